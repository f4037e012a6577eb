#ifndef LINETABLES_H
#define LINETABLES_H

// The choices of every line picker: the seven pen styles and the seventeen
// line widths. Records hold the table values; pickers and tool bars convert
// between them and combo indices through these tables only.

#include "foundation/dravixglobal.h"

constexpr int kLineStyleCount = 7;
constexpr int kLineWidthCount = 17;

// Pen-style codes as the toolkit numbers them: none, solid, dash, dot,
// dash-dot, dash-dot-dot, custom dash.
extern const int fLineStyleArr[kLineStyleCount];
// Line widths, 0.01 mm: 0.25 mm to 2.50 mm by 0.25, then to 6.00 mm by 0.50.
extern const unsigned short fLineWidthArr[kLineWidthCount];

// The first index holding the value, or -1 when the table has none.
int DXLineStyleIndex(int style);
int DXLineWidthIndex(int width);

// Decodes a packed dash pattern: eight 4-bit segment lengths, most
// significant first, each times unit, into out[0..7]; answers the number of
// segments up to the last nonzero one. A code with its top four bits clear
// is a plain pen style: the answer is 0 and out is left alone.
DRAVIXCORE_EXPORT int GetLineStyleMask(unsigned int code, unsigned int* out, unsigned short unit);

#endif // LINETABLES_H
