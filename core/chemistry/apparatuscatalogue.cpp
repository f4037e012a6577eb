/*
 * Builds a constant table by expanding an included row list through a macro, and finds a row by
 * scanning it from the front, so the first row with an id wins.
 */
#include "chemistry/apparatuscatalogue.h"

namespace {

// Drops maker, which has no member in the row.
#define DX_APPARATUS_ROW(id, name, built, base, n, w, h, ratio, title, maker) \
    {id, name, built, base, n, w, h, ratio, title},
const DXApparatusRow kRows[] = {
#include "chemistry/apparatuscatalogue.inc"
};
#undef DX_APPARATUS_ROW

} // namespace

const DXApparatusRow *DXApparatusRows(int &count)
{
    count = int(sizeof(kRows) / sizeof(kRows[0]));
    return kRows;
}

const DXApparatusRow *DXFindApparatus(int id)
{
    for (const DXApparatusRow &row : kRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

double DXApparatusMaxRatio(int id)
{
    const DXApparatusRow *row = DXFindApparatus(id);
    return row ? row->maxRatio : 0.0;
}
