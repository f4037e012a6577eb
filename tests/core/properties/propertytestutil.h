#ifndef PROPERTYTESTUTIL_H
#define PROPERTYTESTUTIL_H

// What the tests of the property dialog in a document view share: the
// core's dialogs installed, a figure drawn with the mouse, a dialog's
// button by its text, and the document written to bytes.

#include "../document/view/viewtestutil.h"

#include "properties/dxcoredialogs.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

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

// Draws a figure of the class id with the mouse; it keeps the focus.
inline CGeometryObject* drawFigure(HostForm& form, int id)
{
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(id);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    QTest::mouseMove(form.view, QPoint(260, 160));
    QTest::mouseMove(form.view, QPoint(320, 200));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(320, 200));
    return dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject);
}

inline QByteArray saveDocument(CDXDraTypesetArea* root)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return root->SaveFile(&buffer) ? buffer.data() : QByteArray();
}

#endif // PROPERTYTESTUTIL_H
