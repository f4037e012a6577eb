#ifndef OBJECTLINKS_H
#define OBJECTLINKS_H

// What the text engine needs to know of object families it does not own:
// creating list objects by class id, derive links between the objects of one
// list, groups, and the frame classes whose areas behave differently.

#include <QtCore/QVector>

class CDrawObject;
class CDXDocumentRoot;

// Creates an object of a list record: the object factory, and the engine's
// own areas (which the factory does not create) for areas embedded in text.
CDrawObject *DXCreateListObject(int nClass);
// A copy of an object of a list, for copying an area: the engine's own
// areas and the factory's objects as they are; an object of a class the
// editor does not know is kept as its record, as reading keeps it.
CDrawObject *DXCopyListObject(CDrawObject *pSource);
// Only the engine's own areas; null for other ids.
CDrawObject *DXCreateEngineArea(int nClass);

// The derive children of an object (empty for objects without them).
QVector<CDrawObject *> DXDeriveChildrenOf(CDrawObject *pObject);
// Links child under parent as read from an object list. Refuses a link of
// an object to itself and one that would close a cycle; answers false then.
// bNotListed: the caller knows the parent does not list the child yet, so
// its children are not searched.
bool DXLinkDeriveChild(CDrawObject *pParent, CDrawObject *pChild, bool bNotListed = false);
// Takes an object out of the derive relations of the objects it is linked
// with (a group's joins of it included), so that it can be deleted while
// they stay.
void DXUnlinkDeriveRelations(CDrawObject *pObject);
// After a list was read: a group turns its stored member indexes into
// member pointers.
void DXResolveGroupJoins(CDrawObject *pObject);
// After a list was read: an object puts its parents back into the order its
// class reads them.
void DXRestoreDeriveParentOrder(CDrawObject *pObject);

bool DXIsGroup(CDrawObject *pObject);
bool DXIsHeaderFooterBox(CDrawObject *pObject);
// Whether a header/footer box shows on a page (false for other objects).
bool DXHeaderFooterShownOn(CDrawObject *pObject, long nPage);
bool DXIsFloatTextBox(CDrawObject *pObject);
bool DXIsTableRow(CDrawObject *pObject);
// Table rows as they are made and deleted, and whether any of those alive
// has pArea for its parent: the area whose text a row stands in is its
// parent, so an area holds rows only if one is its own. 1 or 0; -1 where
// more than nAtMost rows are alive (the area's own objects are then fewer
// to ask). Far fewer rows are alive than objects stand in a long text.
void DXTableRowMade(CDrawObject *pRow);
void DXTableRowGone(CDrawObject *pRow);
int DXAnyTableRowOf(const CDrawObject *pArea, int nAtMost);
CDrawObject *DXRootTempCombo(CDXDocumentRoot *pRoot);

#endif // OBJECTLINKS_H
