#ifndef APPARATUSCATALOGUE_H
#define APPARATUSCATALOGUE_H

// The laboratory apparatus of the chemistry toolbox (apparatuscatalogue.inc).

struct DXApparatusRow
{
    int id;
    const char *className;
    const char *builtAs;
    const char *base;
    int points;
    int width;  // 0.01 mm
    int height; // 0.01 mm
    double maxRatio; // widest width / height (0: no limit)
    const char *name; // UTF-8, the toolbox text
};

// All rows in table order.
const DXApparatusRow *DXApparatusRows(int &count);
// The row of an id, or null.
const DXApparatusRow *DXFindApparatus(int id);
// The widest an apparatus may be for its height (0 for no limit and for
// ids that are no apparatus).
double DXApparatusMaxRatio(int id);

#endif // APPARATUSCATALOGUE_H
