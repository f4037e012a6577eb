#ifndef FORMULAFUZZIDS_H
#define FORMULAFUZZIDS_H

// The formula ids the fuzz target's selector byte picks from (7 bits): the
// table's formula ids with the pinyin formulas first and the operator signs
// other than the sum last, so that every layout is within reach.
#include "foundation/drawobjectfactory.h"

#include <QtCore/QVector>

#include <algorithm>

// The formula rows' ids in table order.
inline QVector<int> DXFormulaTableIds()
{
    int n = 0;
    const DXClassIdRow *rows = DXClassIdRows(n);
    QVector<int> ids;
    for (int i = 0; i < n; ++i)
        if (rows[i].family == DXClassFamily::MathFormula)
            ids << rows[i].id;
    return ids;
}

inline QVector<int> DXFuzzFormulaIds()
{
    QVector<int> ids = DXFormulaTableIds();
    auto rank = [](int id) {
        if (id >= 1351 && id <= 1353)
            return 0;
        return id >= 1410 && id <= 1572 ? 2 : 1;
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return ids;
}

#endif // FORMULAFUZZIDS_H
