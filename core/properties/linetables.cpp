/*
 * Turns stored pen styles and widths into table indices by linear search, and unpacks dash codes
 * into segment lengths.
 */
#include "properties/linetables.h"

const int fLineStyleArr[kLineStyleCount] = {0, 1, 2, 3, 4, 5, 6};
const unsigned short fLineWidthArr[kLineWidthCount] = {25,  50,  75,  100, 125, 150, 175, 200, 225,
                                                       250, 300, 350, 400, 450, 500, 550, 600};

int DXLineStyleIndex(int style)
{
    for (int i = 0; i < kLineStyleCount; ++i)
        if (fLineStyleArr[i] == style)
            return i;
    return -1;
}

int DXLineWidthIndex(int width)
{
    for (int i = 0; i < kLineWidthCount; ++i)
        if (fLineWidthArr[i] == width)
            return i;
    return -1;
}

int GetLineStyleMask(unsigned int code, unsigned int* out, unsigned short unit)
{
    if (code < 0x10000000u || !out)
        return 0;
    // Zeros between segments count, trailing ones do not: 0x30100000 with unit 2 writes 6, 0, 2
    // and five zeros and gives 3. Eight entries are written, so out needs room for eight.
    int count = 0;
    for (int k = 0; k < 8; ++k) {
        out[k] = unsigned(unit) * ((code >> (28 - 4 * k)) & 0xFu);
        if (out[k] != 0)
            count = k + 1;
    }
    return count;
}
