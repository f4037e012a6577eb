#ifndef DOCUMENTMEMBERSHIP_H
#define DOCUMENTMEMBERSHIP_H

// Whether an object still belongs to a document: objects taken out of the
// text live on in undo records, and what points at them must tell.

class CDrawObject;
class CDXDraTypesetArea;

// True when every owner from the object up to the root holds it: in an
// area's text or object lists, in a row's cells, among a group's members or
// among the areas an object owns. An area hung on the root directly counts
// as a top area of the document.
bool DXIsInDocument(CDXDraTypesetArea *pRoot, CDrawObject *pObject);

#endif // DOCUMENTMEMBERSHIP_H
