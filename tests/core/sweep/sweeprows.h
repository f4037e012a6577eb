#ifndef SWEEPROWS_H
#define SWEEPROWS_H

// The rows of the sweep: one per id of the class-id table, read through the
// table's own access, with what differs between ids (how the user makes the
// object, its parents or frame, the pages its dialog offers) and what the
// sweep leaves out for an id and why, or expects to fail and why.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

struct DXClassIdRow;

namespace Sweep {

// The operations every row goes through.
enum Step : unsigned {
    Create = 1u << 0,    // made, selected, drawn at 100 % and 200 %
    Pages = 1u << 1,     // the property dialog's pages; OK without a change
    PageEdits = 1u << 2, // one field on each page: one step, undo, redo
    Move = 1u << 3,
    Resize = 1u << 4,
    Turn = 1u << 5,
    Group = 1u << 6,
    CopyPaste = 1u << 7,
    CutPaste = 1u << 8,
    DeleteUndo = 1u << 9,
    Files = 1u << 10,
    AllSteps = (1u << 11) - 1,
};
QString stepName(Step step);

// How the user makes the object.
enum class Making {
    None,     // nothing offers it
    Drawn,    // a toolbox item or command arms it, the mouse draws it
    Embedded, // inserted at the caret (formulas, chemistry texts)
    Derived,  // a construction on selected parents
    InFrame,  // a simulated object drawn inside its simulation frame
    Command,  // a command of its own makes it
};

struct Row
{
    int id = 0;
    const DXClassIdRow* table = nullptr;
    QString family;  // the CTest family
    Making making = Making::None;
    // The class of what the user gets: the id's answer, or the group that a
    // whole set or a ring turns into once placed.
    int result = 0;
    // Derived: the toolbox ids of the parents, drawn in order and selected
    // together; InFrame: the frame's id.
    QVector<int> parents;
    // The title keys of the property pages the object offers, in order; empty
    // when the object offers no dialog.
    QStringList pages;
    bool pagesKnown = false; // false: the list above is not stated for this id
    // Pages whose changes the object's record does not keep (by its
    // file form), left out of the page edits, and why.
    QStringList unkeptPages;
    QString unkeptWhy;
    // What the user types into the text fields of the creation dialog, in
    // order, where an empty field is refused (the typed curves).
    QStringList typed;
    // Why a command leaves the new object unselected (empty: it selects).
    QString unselectedWhy;
    // A construction that does its work when made and removes itself.
    bool leaves = false;
    // Why the object draws nothing while not selected (the picture check is
    // left out); empty for objects that draw.
    QString undrawnWhy;
    // Steps left out, and why.
    unsigned excluded = 0;
    QString excludedWhy[11];
    // Faults expected in a step (mended in another branch, or described
    // for later): each with the text its failure shows.
    struct Known
    {
        unsigned steps;
        QString why;
        QString match;
    };
    QVector<Known> known;
    // The fault a step's failure shows, or empty.
    QString knownFault(Step step, const QString& problem) const
    {
        for (const Known& k : known)
            if ((k.steps & step) && !problem.isEmpty() && problem.contains(k.match))
                return k.why;
        return QString();
    }

    QString name() const;
    int index(Step step) const;
    bool isExcluded(Step step) const { return excluded & step; }
    QString why(Step step) const { return excludedWhy[index(step)]; }
};

// The rows of one family (all families for an empty name), in table
// order; deriveBar holds the ids of the root's derived-object bar.
QVector<Row> rowsOf(const QString& family, const QVector<int>& deriveBar);
// The names of the families, as the CTest entries name them.
QStringList families();

} // namespace Sweep

#endif // SWEEPROWS_H
