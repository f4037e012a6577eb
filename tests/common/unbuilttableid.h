#ifndef UNBUILTTABLEID_H
#define UNBUILTTABLEID_H

// A class id the editor keeps as its record: one of the class-id table
// whose class is not built yet (no maker), or, once every class is built, a
// geometry id the table does not name (a class of a later version). Records
// written for it read back whole.

#include "foundation/drawobjectfactory.h"

inline int UnbuiltTableId()
{
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i)
        if (!rows[i].maker && rows[i].id == rows[i].answeredId)
            return rows[i].id;
    for (int id = 100; id < 1000; ++id)
        if (!DXFindClassIdRow(id))
            return id;
    return 0;
}

#endif // UNBUILTTABLEID_H
