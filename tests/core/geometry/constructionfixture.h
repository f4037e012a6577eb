#ifndef CONSTRUCTIONFIXTURE_H
#define CONSTRUCTIONFIXTURE_H

// A document root whose body area holds figures placed at page points, and
// constructions made on them as the root links and places them (with exact
// press points, which a press in device pixels cannot give).

#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "geometry/construction.h"
#include "layout/typesetarea.h"

#include <QtCore/QBuffer>

// The user drags handle k of object (or the whole object, k = -2) by
// (dx, dy) and lets go: the object and everything following it move through
// the root's protocol, then commit.
inline void dragThroughProtocol(CDXDraTypesetArea& root, CGeometryObject* object, int k, QPoint delta)
{
    QVector<CGeometryObject*> related{object};
    object->GetPosRelObject(related);
    for (CGeometryObject* o : related) {
        o->InitPt1();
        for (CGeometryObject* p : o->m_arrDeriveParent)
            if (p)
                p->InitPt1();
    }
    root.m_pFocusDrawObject = object;
    CGeometryObject::m_nDragType = k;
    object->ChangingPos(delta.x(), delta.y());
    object->ChangeAllPos();
    CGeometryObject::m_nDragType = -1;
    root.m_pFocusDrawObject = nullptr;
}

struct ConstructionDoc
{
    CDXDraTypesetArea root;
    CDXTypesetArea* area = nullptr;

    ConstructionDoc()
    {
        g_bNlfFileFlag = false;
        root.m_nPageGap = 0;
        area = root.GetRootTextArea();
        CGeometryObject::m_nDragType = -1;
        CGeometryObject::m_bDrawDragShape = false;
    }
    ~ConstructionDoc()
    {
        root.m_pFocusDrawObject = nullptr;
        root.RemoveTempCombo();
        root.m_undoHistory.Clear();
        CGeometryObject::m_nDragType = -1;
    }

    // An object of the factory filed in front of the text with its box
    // corner at a page point.
    CGeometryObject* add(int id, QPoint corner)
    {
        CDrawObject* made = DXCreateDrawObject(id);
        auto* o = dynamic_cast<CGeometryObject*>(made);
        if (!o) {
            delete made;
            return nullptr;
        }
        o->m_pParent = area;
        o->SetTextRelation(0x40);
        o->m_nAnchorLine = -1;
        area->GetObjectList(0x40)->append(o);
        area->SetDrawObjectPos(o, corner);
        o->InitPt1();
        return o;
    }
    // A line from a to b (or another class built on a line, e.g. a ground).
    CGeometryObject* line(QPoint a, QPoint b, int id = 130)
    {
        const QPoint corner(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
        CGeometryObject* l = add(id, corner);
        l->m_ptPoints[0] = a - corner;
        l->m_ptPoints[1] = b - corner;
        l->m_nWidth = std::abs(a.x() - b.x()) + 1;
        l->m_nHeight = std::abs(a.y() - b.y()) + 1;
        l->InitPt1();
        return l;
    }
    CGeometryObject* circle(QPoint centre, int r)
    {
        CGeometryObject* c = add(121, centre - QPoint(r, r));
        const int m = int(0.7071067811865476 * r);
        c->m_nWidth = c->m_nHeight = 2 * r;
        c->m_ptPoints[0] = QPoint(r, r);
        c->m_ptPoints[1] = QPoint(2 * r, r);
        c->m_ptPoints[2] = QPoint(r + m, r + m);
        c->m_ptPoints[3] = QPoint(r + m, r - m);
        c->InitPt1();
        return c;
    }
    CGeometryObject* point(QPoint centre) { return add(120, centre - QPoint(50, 50)); }
    // A figure of class id whose first points are the page points, in their
    // box.
    CGeometryObject* shape(int id, const QVector<QPoint>& page)
    {
        const QRect box = DXConstruction::BoxOf(page.constData(), page.size());
        CGeometryObject* o = add(id, box.topLeft());
        for (int i = 0; i < page.size() && i < o->GetPointCount(); ++i)
            o->m_ptPoints[i] = page[i] - box.topLeft();
        o->m_nWidth = box.width();
        o->m_nHeight = box.height();
        o->InitPt1();
        return o;
    }
    // The selection of the figures, the first focused, as shift-clicks
    // make it.
    void select(const QVector<CGeometryObject*>& figures)
    {
        root.LoseFocus();
        root.m_pFocusDrawObject = figures.first();
        for (int i = 1; i < figures.size(); ++i)
            root.AddTempComboObj(figures.at(i), true);
        if (root.m_pTempCombo)
            root.m_pFocusDrawObject = root.m_pTempCombo;
    }
    // A regular polygon of n vertices about a centre (its last point).
    CGeometryObject* polygon(QPoint centre, int r, int n)
    {
        CGeometryObject* p = add(140, centre - QPoint(r, r));
        p->SetPointCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * 3.141592653589793 * i / n - 3.141592653589793 / 2;
            p->m_ptPoints[i] = QPoint(r + int(std::cos(a) * r), r + int(std::sin(a) * r));
        }
        p->m_ptPoints[n] = QPoint(r, r);
        p->m_nWidth = p->m_nHeight = 2 * r + 1;
        p->InitPt1();
        return p;
    }

    // A construction of class id on its parents (in the order given, which
    // is the canonical one), placed by a press at a page point (flag 1) or
    // in its first parent's place (flag 0), then computed.
    CGeometryObject* build(int id, const QVector<CGeometryObject*>& parents, QPoint press = QPoint())
    {
        CGeometryObject* c = add(id, press);
        for (CGeometryObject* p : parents)
            c->AddDeriveParent(p);
        if (press.isNull() && !parents.isEmpty()) {
            c->m_nAnchorLine = parents.first()->m_nAnchorLine;
            c->m_nX = parents.first()->m_nX;
            c->m_nY = parents.first()->m_nY;
        } else {
            area->SetDrawObjectPos(c, press);
            CGeometryObject::m_nDragType = -4;
        }
        c->Init2();
        CGeometryObject::m_nDragType = -1;
        c->InitPt1();
        return c;
    }

    void drag(CGeometryObject* object, int k, QPoint delta) { dragThroughProtocol(root, object, k, delta); }

    // Page position of defining point i.
    static QPoint at(CGeometryObject* o, int i) { return o->GetRect().topLeft() + o->m_ptPoints[i]; }
};

inline QByteArray recordOf(CDrawObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->Write(&buffer);
    return buffer.data();
}

#endif // CONSTRUCTIONFIXTURE_H
