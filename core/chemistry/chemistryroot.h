#ifndef CHEMISTRYROOT_H
#define CHEMISTRYROOT_H

// What the chemistry objects ask of the document root beyond the text
// engine's conversions (layout/typesetroot.h): the typing font, the
// selection, the hot-join mode, the creation dialog and the undo step of a
// ring. Kept here so that the family's files need not include the root.

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

class CDrawObject;
class CDXTypesetArea;

namespace DXChemistryRoot {

// The font id the next character typed into area takes: the root's typing
// font while the caret stands where it was last typed at, else the font of
// the character before the caret.
quint16 TypingFontID(CDXTypesetArea *area);
// Makes id the typing font at area's caret.
void SetTypingFontID(CDXTypesetArea *area, quint16 id);

// The selected object and the text area the caret is in (null outside a
// document).
CDrawObject *SelectedObject(CDrawObject *object);
void SetSelectedObject(CDrawObject *object, CDrawObject *selected);
CDXTypesetArea *ActiveArea(CDrawObject *object);
void SetActiveArea(CDrawObject *object, CDXTypesetArea *area);

// Whether drawn objects snap to and join each other's points.
bool IsHotJoinMode();
// The colour a join candidate is marked in while an object is placed.
quint32 PreHotJoinColour(CDrawObject *object);
// Whether Shift is held (read as the text engine reads it).
bool IsShiftDown();
// Whether object is the one being drawn from the toolbox (its creation drag).
bool IsBeingDrawn(CDrawObject *object);

// Runs the property dialog of a new object through the dialog provider;
// true on OK, and true without a dialog when none is provided (objects stay
// creatable without a screen).
bool RunCreationDialog(CDrawObject *object);
// Runs the property dialog of an object that is already on the page: true
// when the changes were applied.
bool RunPropertyDialog(CDrawObject *object);

// Records the objects just put on the page (appended to their areas' lists
// and joined to each other) as one undo step: undo takes them off again,
// with the joins between them and a group they leave with one member.
void RecordPlacedObjects(const QVector<CDrawObject *> &objects);

} // namespace DXChemistryRoot

#endif // CHEMISTRYROOT_H
