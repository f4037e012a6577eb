#ifndef SWEEPMAKER_H
#define SWEEPMAKER_H

// What the sweep does with one object: make it as the user does, and the
// common operations, each answering what went wrong (empty when nothing).

#include "sweeprows.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class CDrawObject;
class SweepUser;

namespace Sweep {

struct Made
{
    CDrawObject* object = nullptr;
    QVector<CDrawObject*> parents;
    bool embedded = false; // stands in the text as a character
    bool selected = false; // the focus, or the caret in its text, after making
    QString problem;
};

// Makes the row's object in the user's document: draws and selects its
// parents or frame, then uses its toolbox item or command. beforeMaking runs
// once the parents stand, before they are selected.
Made makeObject(SweepUser& user, const Row& row, const std::function<void()>& beforeMaking = {});

// The ids of the root's derived-object bar, as the view reports them.
QVector<int> deriveBarIds(SweepUser& user);

// The dialog's pages against the row's list; OK without a change records
// nothing and changes no byte.
QString checkPages(SweepUser& user, const Row& row, const Made& made);
// One field changed on each page: one undo step; undo and redo give back
// the saved bytes of before and after.
QString editPages(SweepUser& user, const Row& row, const Made& made);

enum class DragKind { Move, Resize, Turn };
// One mouse drag on the focused object: one undo step; undo and redo give
// back the bytes.
QString dragStep(SweepUser& user, const Made& made, DragKind kind);
// Grouped with a rectangle: the group moves, undoes, redoes, and ungroups.
QString groupStep(SweepUser& user, const Made& made);
// Copy (or cut) and paste: the pasted object writes what the original wrote
// but for its place.
QString clipboardStep(SweepUser& user, const Made& made, bool cut);
// Delete, then undo: the saved bytes of before; redo: of after.
QString deleteStep(SweepUser& user, const Made& made);
// Saved in both flavours, read into a fresh view as the open command reads,
// saved again: the same bytes, twice.
QString filesStep(SweepUser& user);

} // namespace Sweep

#endif // SWEEPMAKER_H
