#ifndef DERIVECLASSINFO_H
#define DERIVECLASSINFO_H

#include "foundation/drawobjectfactory.h" // the kind keys the rules test

#include <QtCore/QVector>

class CGeometryObject;

// One row: the class of a derived object, how the document root places a
// new one (0 at once from its parents, 1 one press then computed, 2 press
// and drag, 255 at once without parents) and which parent it needs (a class
// id of 110 or more; 0 the members of the multi-selection; -1 or 1 the
// selected object checked by a rule; -2 no parent link).
struct DXDeriveClassInfo
{
    long classId;
    unsigned char flag;
    long parent;
};

extern const DXDeriveClassInfo arrDeriveClassInfo[];
extern const int nDeriveClassInfoCount;

bool GetDeriveClassInfo(long classId, long& parent, char& flag);
// Whether selection (the selected object, or the multi-selection group) can
// be the parents of a new object of classId; may put a two-member group into
// the order the construction expects. flag is set once the row is found.
bool CheckDeriveParentValid(long classId, CGeometryObject* selection, char& flag);
// Puts the first two parents of an object of classId (groups at the end of
// the list left where they are) into the order the class reads them, for a
// class whose two parents differ in kind; true when they were exchanged.
bool DXPutDeriveParentsInOrder(long classId, QVector<CGeometryObject*>& parents);

#endif // DERIVECLASSINFO_H
