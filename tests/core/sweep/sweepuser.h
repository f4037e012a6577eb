#ifndef SWEEPUSER_H
#define SWEEPUSER_H

// A teacher at a real view: the editor form's view with the core's dialogs,
// driven only by the mouse on the view, the root's commands and the dialogs
// those open (answered as an immediate OK).

#include "../document/view/viewtestutil.h"
#include "../properties/propertytestutil.h"

#include "dialoganswerer.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <functional>
#include <memory>

class CDrawObject;
class CGeometryObject;

// The saved document with the records of its objects, to tell what differs.
struct Snapshot
{
    QByteArray bytes;
    QVector<int> classes;
    QVector<QByteArray> records;
    bool operator==(const Snapshot& o) const { return bytes == o.bytes; }
    bool operator!=(const Snapshot& o) const { return bytes != o.bytes; }
};
class SweepUser
{
public:
    SweepUser();
    ~SweepUser();
    SweepUser(const SweepUser&) = delete;
    SweepUser& operator=(const SweepUser&) = delete;

    CDXDraTypesetArea* root() const { return m_form->root(); }
    CDXTypesetArea* text() const { return m_form->text(); }
    CDXDocument* view() const { return m_form->view; }
    DialogAnswerer& dialogs() { return *m_answerer; }

    // --- the mouse on the view (view pixels) ---------------------------------
    // Hovers without a button and answers the drag kind the root chose.
    int hover(QPoint p);
    void press(QPoint p);
    void moveTo(QPoint p);
    void release(QPoint p);
    // Press, two moves and release; a short drag is a click.
    void drag(QPoint from, QPoint to);
    void click(QPoint p) { drag(p, p); }
    // The first point of the object's view rectangle (grown by margin)
    // over which hovering gives the drag kind wanted; null when none.
    QPoint findHover(CDrawObject* object, int wanted, int margin = 6);
    // A point of the view where a press finds the object (and not the
    // object to avoid); null when none.
    QPoint clickPoint(CDrawObject* object, CDrawObject* avoid = nullptr) const;
    // A click that gives the object the focus (a rubber band around it
    // when no click does); false when neither does.
    bool focusByClick(CDrawObject* object);
    bool focusByBand(CDrawObject* object);
    // Clicks the object in the additive selection mode, as the "select
    // more" command lets the user do.
    bool addToSelection(CDrawObject* object);

    // --- the toolbox and the commands ----------------------------------------
    // Arms (or inserts) the toolbox id as a toolbox click does.
    void arm(unsigned id);
    // Arms the id and draws it over the view rectangle.
    void drawTool(unsigned id, QRect rect);
    void undo();
    void redo();
    // The steps undo can replay.
    int undoCount() const;
    void escape();

    // --- what the document holds --------------------------------------------
    // Every object of the body text and of the boxes' inner areas, in list
    // order.
    QVector<CDrawObject*> objects() const;
    // The objects that answer the class id.
    QVector<CDrawObject*> objectsOf(int classId) const;
    // The document as the file command writes it, in the flavour set.
    QByteArray saved() const;
    Snapshot snapshot() const;
    // The object's view rectangle (pixels).
    QRect viewRect(CDrawObject* object) const;
    QRect viewRect(QRect logic) const;
    QPoint viewPoint(QPoint logic) const;

    // The page layer as the view paints it, at the view's size.
    QImage picture() const;
    // The object alone as the page layer draws it, on white.
    QImage pictureOf(CDrawObject* object) const;
    void zoom(int percent);

    // Writes and reads files as the open and save commands do.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A new empty document on the same view.
    void newDocument();

private:
    std::unique_ptr<CoreDialogs> m_dialogs;
    std::unique_ptr<HostForm> m_form;
    std::unique_ptr<DialogAnswerer> m_answerer;
    QTemporaryDir m_dir;
};

// Empty when the same (the descriptor tables may have gained entries,
// which undo leaves unused); else which object's record differs and where.
QString describeDifference(const Snapshot& wanted, const Snapshot& now);

// Record of an object as its container writes it.
QByteArray recordOf(CDrawObject* object);
// The same with its anchor line and position set to those of another
// object, to compare two objects but where they stand.
QByteArray recordAt(CDrawObject* object, CDrawObject* place);
// The first differing byte of two byte strings, for messages.
QString firstDifference(const QByteArray& a, const QByteArray& b);

#endif // SWEEPUSER_H
