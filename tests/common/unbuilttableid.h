#ifndef UNBUILTTABLEID_H
#define UNBUILTTABLEID_H

// A class id of the class-id table whose class is not built yet (no maker):
// the factory keeps a record of it as it stands, so records written for it
// read back whole. 0 once every class of the table is built.

#include "foundation/drawobjectfactory.h"

inline int UnbuiltTableId()
{
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i)
        if (!rows[i].maker && rows[i].id == rows[i].answeredId)
            return rows[i].id;
    return 0;
}

#endif // UNBUILTTABLEID_H
