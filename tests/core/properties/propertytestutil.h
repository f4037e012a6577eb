#ifndef PROPERTYTESTUTIL_H
#define PROPERTYTESTUTIL_H

// What the tests of the property dialog in a document view share: the
// core's dialogs installed, a figure drawn with the mouse, a dialog's
// button by its text, and the document written to bytes.

#include "../document/view/viewtestutil.h"

#include "properties/dxcoredialogs.h"

#include "runmodal.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <functional>
#include <memory>

struct CoreDialogs
{
    CoreDialogs() { CDXCommandDialogs::Install(&provider); }
    ~CoreDialogs() { CDXCommandDialogs::Install(nullptr); }
    CDXCoreDialogs provider;
};

inline QPushButton* dialogButton(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Draws a figure of the class id with the mouse, from one view point to
// another; it keeps the focus.
inline CGeometryObject* drawFigure(HostForm& form, int id, QPoint from = QPoint(200, 120),
                                   QPoint to = QPoint(320, 200))
{
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(id);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(form.view, (from + to) / 2);
    QTest::mouseMove(form.view, to);
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, to);
    return dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject);
}

inline QByteArray saveDocument(CDXDraTypesetArea* root)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return root->SaveFile(&buffer) ? buffer.data() : QByteArray();
}

// Whether the document written, read back and written again gives the same
// bytes.
inline bool roundTripsUnchanged(CDXDraTypesetArea* root)
{
    const QByteArray first = saveDocument(root);
    CDXDraTypesetArea back;
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    return !first.isEmpty() && back.LoadFile(&in) && saveDocument(&back) == first;
}

// The tab titles of a property dialog.
inline QStringList tabTitles(QDialog* dialog)
{
    QStringList titles;
    if (auto* tabs = dialog ? dialog->findChild<QTabWidget*>() : nullptr)
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
    return titles;
}

// Runs command, which opens a modal dialog: action gets the dialog, then
// the button named press is clicked. Whether a dialog opened.
inline bool inDialog(const std::function<void()>& command, const std::function<void(QDialog*)>& action,
                     const QString& press)
{
    auto opened = std::make_shared<bool>(false);
    RunModalExec([&] { command(); return 0; }, [opened, action, press](QDialog* dialog) {
        QVERIFY(dialog);
        *opened = true;
        action(dialog);
        if (QPushButton* button = dialogButton(dialog, press))
            button->click();
    });
    return *opened;
}

#endif // PROPERTYTESTUTIL_H
