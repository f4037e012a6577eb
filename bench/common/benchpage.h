#ifndef BENCHPAGE_H
#define BENCHPAGE_H

// A bare root for the table and chart benchmarks: one 10.5 pt font, a page
// of 400 x 600 mm, its text area current.

#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"

inline void BenchPlainPage(CDXDraTypesetArea& root)
{
    auto* font = new CFontDescr;
    font->m_Font.setPointSizeF(10.5);
    root.m_arrFontDescr.append(font);
    root.m_nPageWidth = 40000;
    root.m_nPageHeight = 60000;
    root.Init(0);
    root.m_pCurTypesetArea = &root;
}

#endif // BENCHPAGE_H
