#ifndef EDITORDOC_H
#define EDITORDOC_H

// A document in a real view as the editor form builds it, edited through
// the root's commands, the keyboard and the mouse, with the dialogs
// answered by prepared values. Documents are saved and opened through the
// root as the program does, so tests compare the bytes the user would get.

#include "../view/viewtestutil.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "document/filemessage.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

// Answers the dialogs the edits open; records the messages shown.
class PreparedDialogs : public CDXCommandDialogs
{
public:
    // File messages are recorded too, never shown.
    PreparedDialogs()
    {
        Install(this);
        fileMessages().clear();
        DXSetFileMessageHandler([](DXFileMessageKind, const QString &title, const QString &text) {
            fileMessages() << title + QLatin1Char('|') + text;
        });
    }
    ~PreparedDialogs() override
    {
        Install(nullptr);
        DXSetFileMessageHandler(nullptr);
    }
    static QStringList &fileMessages()
    {
        static QStringList list;
        return list;
    }
    bool Provides(Kind) const override { return true; }
    bool RunInsertTable(tagInsertTableDialogData &data) override
    {
        data.nRows = rows;
        data.nCols = cols;
        return true;
    }
    bool RunTableSplitCell(tagTableSplitCellDialogData &data) override
    {
        data.nRows = 1;
        data.nCols = splitCols;
        return true;
    }
    bool RunSelectObjectFile(QString &path) override
    {
        path = objectFile;
        return !path.isEmpty();
    }
    QMessageBox::StandardButton Message(const QString &key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString &) override
    {
        messages << key;
        return QMessageBox::Ok;
    }

    int rows = 2, cols = 3, splitCols = 2;
    QString objectFile;
    QStringList messages;
};

struct EditorDoc
{
    HostForm form;

    CDXDraTypesetArea *root() const { return form.root(); }
    CDXParaTypesetArea *body() const { return dynamic_cast<CDXParaTypesetArea *>(form.text()); }

    void type(const QString &text)
    {
        for (QChar c : text)
            root()->OnChar(c);
        root()->OnIdle();
    }
    void key(int k)
    {
        root()->OnKey(k);
        root()->OnIdle();
    }
    // The caret in the body with [from, to) selected (from == to: none).
    void selectBody(long from, long to)
    {
        root()->m_pFocusDrawObject = nullptr;
        root()->m_pCurTypesetArea = body();
        body()->m_nCaretPos = to;
        root()->m_nBlockStart = from == to ? -1 : from;
    }
    // The caret at the end of the body's text.
    void toEnd() { selectBody(body()->m_strText.size() - 1, body()->m_strText.size() - 1); }

    // A toolbox object drawn with the mouse from a to b (view pixels).
    CDrawObject *draw(int id, QPoint a, QPoint b)
    {
        root()->OnDrawObject(unsigned(id));
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(form.view, b);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, b);
        root()->OnIdle();
        return root()->m_pFocusDrawObject;
    }
    void click(QPoint at)
    {
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, at);
        root()->OnIdle();
    }
    // A press at a, the mouse moved to b in steps, a release there.
    void drag(QPoint a, QPoint b)
    {
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(form.view, (a + b) / 2);
        QTest::mouseMove(form.view, b);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, b);
        root()->OnIdle();
    }
    // The same as a hand drags: the pointer comes to a first (over a handle
    // it picks the handle), and the button is held while the mouse moves,
    // so that the object follows each move before the release.
    void pull(QPoint a, QPoint b)
    {
        auto move = [this](QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(QEvent::MouseMove, at, form.view->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(form.view, &event);
        };
        move(a, Qt::NoButton);
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, a);
        move((a + b) / 2, Qt::LeftButton);
        move(b, Qt::LeftButton);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, b);
        root()->OnIdle();
    }
    // The centre of an object in view pixels.
    QPoint centreOf(CDrawObject *object) const
    {
        return root()->LogicCoordToDeviceCoord(object->GetRect().center());
    }

    // Saved through the root to path (its name sets the flavour), read back.
    QByteArray save(const QString &path)
    {
        QString name = path;
        if (!root()->Save(name))
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opens path into a new root of the view, as the editor's open does.
    bool open(const QString &path)
    {
        form.view->OnNewDocument(false);
        QString name = path;
        const bool ok = root()->Load(name);
        root()->OnIdle();
        return ok;
    }
};

#endif // EDITORDOC_H
