#ifndef VIEWTESTUTIL_H
#define VIEWTESTUTIL_H

// A host form as the editor builds it around a view (scroll bars in a grid,
// keys routed to the root), pinned fonts and a test rectangle shape.

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"

#include "../../../common/testfonts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

// A plain rectangle drawn by the mouse: four corner points.
class TestRect : public CGeometryObject
{
public:
    TestRect() : CGeometryObject(4, 4000, 2000)
    {
        m_byTextRelation = 0x40;
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(3999, 0);
        m_ptPoints[2] = QPoint(3999, 1999);
        m_ptPoints[3] = QPoint(0, 1999);
        for (int i = 0; i < 4; ++i)
            m_ptWorkPoints[i] = m_ptPoints[i];
    }
    int GetClass() override { return 100; }
    bool IsFrameDragTags() override { return true; }
    // Draw hands the points in pixels around the painter's origin.
    void DrawNormal(QPainter& painter, QPoint* points) override
    {
        if (!points)
            return;
        QPolygon poly;
        for (int i = 0; i < 4; ++i)
            poly << points[i];
        painter.save();
        painter.setPen(QPen(Qt::darkBlue, 2));
        painter.setBrush(QColor(120, 160, 230, 120));
        painter.drawPolygon(poly);
        painter.restore();
    }
};

class HostForm : public QWidget
{
public:
    explicit HostForm(const QSize& size = QSize(640, 480))
    {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        view = new CDXDocument(this);
        view->setObjectName(QStringLiteral("docName"));
        setFocusProxy(view);
        auto* v = new QScrollBar(Qt::Vertical);
        auto* h = new QScrollBar(Qt::Horizontal);
        for (QScrollBar* bar : {v, h}) {
            bar->setRange(0, 1000);
            bar->setPageStep(200);
        }
        view->SetScrollBars(v, h);
        grid->addWidget(view, 0, 0);
        grid->addWidget(v, 0, 1);
        grid->addWidget(h, 1, 0);
        resize(size);
        view->OnNewDocument(true);
        CDXDraTypesetArea* r = root();
        // Pinned fonts: 0 the CJK face (it has Latin too), 12 pt.
        r->m_arrFontDescr[0]->m_Font = QFont(TestFonts::cjk());
        r->m_arrFontDescr[0]->m_Font.setPointSizeF(12.0);
        QObject::connect(v, &QScrollBar::valueChanged, r, [r](int value) { r->setVScrollValue(value); });
        QObject::connect(h, &QScrollBar::valueChanged, r, [r](int value) { r->setHScrollValue(value); });
        layout()->activate();
        r->CalcLayout();
        text()->Typeset(0, -1);
        r->OnIdle();
    }
    CDXDraTypesetArea* root() const { return view->GetTypesetArea(); }
    CDXTypesetArea* text() const { return root()->GetRootTextArea(); }
    QString plain() const { return text()->m_strText; }

    CDXDocument* view = nullptr;

protected:
    // Routing of the editor form: shortcuts here, control keys to OnKey,
    // typed text to OnChar one character at a time.
    void keyPressEvent(QKeyEvent* e) override
    {
        CDXDraTypesetArea* r = root();
        if (e->modifiers() & Qt::ControlModifier) {
            if (e->key() == Qt::Key_Z)
                r->OnUndo();
            else if (e->key() == Qt::Key_Y)
                r->OnRedo();
            r->OnIdle();
            view->update();
            return;
        }
        static const int control[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                                      Qt::Key_Home,  Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown,
                                      Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_Tab,   Qt::Key_Escape, Qt::Key_Shift,    Qt::Key_Control,
                                      Qt::Key_Space};
        for (int k : control) {
            if (e->key() == k) {
                r->OnKey(k);
                return;
            }
        }
        for (QChar c : e->text())
            r->OnChar(c);
    }
};

#endif // VIEWTESTUTIL_H
