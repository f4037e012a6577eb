#ifndef CIRCUITFIXTURE_H
#define CIRCUITFIXTURE_H

// A circuit-lab frame on a document root with live elements dropped into
// it and hot joins between their terminals, as the editor makes them when
// an end snaps onto another.

#include "simtestutil.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "simulation/circuitlab.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

struct CircuitLab
{
    SimDoc doc;
    CDrawObject_Active_Circuit *frame = nullptr;
    CGeometryCombo *group = nullptr;

    explicit CircuitLab(QPoint at = QPoint(1000, 2000), long width = 18000, long height = 21000)
    {
        frame = static_cast<CDrawObject_Active_Circuit *>(DXCreateDrawObject(8010));
        frame->m_propLine.m_nWidth = 0;
        placeFrame(doc.root, frame, at);
        // A bigger frame than the toolbox gives, for whole circuits.
        frame->InitPt1();
        CGeometryObject::m_nDragType = 2;
        frame->ChangingSize(int(width - 3000), int(height - 4000));
        CGeometryObject::m_nDragType = -1;
        frame->ChangePos();
    }

    template <typename T = CGeometryObject>
    T *add(int id, QPoint inArea)
    {
        auto *object = dynamic_cast<T *>(DXCreateDrawObject(id));
        if (!object)
            return nullptr;
        object->Init(0);
        return drop(frame, object, inArea);
    }

    // Point cp of the container joined by point ap of the actor.
    void join(CGeometryObject *container, int cp, CGeometryObject *actor, int ap)
    {
        if (!group) {
            group = new CGeometryCombo;
            CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
            group->m_pParent = area;
            group->SetTextRelation(0x40);
            area->m_arrFloatObject.append(group);
        }
        group->AddMember(container);
        group->AddMember(actor);
        auto *j = new CHotJoin;
        j->m_pContainer = container;
        j->m_nContainerPoint = short(cp);
        j->m_pActor = actor;
        j->m_nActorPoint = short(ap);
        group->m_listHotJoin.append(j);
    }

    Engine_Circuit_World *world() const { return frame->CircuitWorld(); }

    // One paint of the frame, which reads every element's result.
    QImage paint(QRect *where = nullptr)
    {
        const QRect box = frame->GetRect();
        const QPoint topLeft = doc.root.LogicCoordToDeviceCoord(box.topLeft()) - QPoint(4, 4);
        const QPoint bottomRight = doc.root.LogicCoordToDeviceCoord(box.bottomRight()) + QPoint(4, 4);
        QImage shot(QRect(topLeft, bottomRight).size(), QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.translate(-topLeft);
        frame->Draw(painter);
        if (where)
            *where = QRect(topLeft, bottomRight);
        return shot;
    }
};

// Moves the object so that its point k stands at a point of the frame's
// area.
inline void moveTerminal(CDrawObject_Active_Box *frame, CGeometryObject *object, int k, QPoint inArea)
{
    const QPoint at = object->GetRect().topLeft() + object->m_ptPoints[k];
    const QPoint want = frame->ActiveArea()->GetRect().topLeft() + inArea;
    object->Offset(want.x() - at.x(), want.y() - at.y());
}

// A handle drag as the root makes it: from the defining points, committed.
inline void dragHandle(CGeometryObject *object, int handle, QPoint delta)
{
    object->InitPt1();
    CGeometryObject::m_nDragType = handle;
    object->ChangingSize(delta.x(), delta.y());
    CGeometryObject::m_nDragType = -1;
    object->ChangePos();
}

#endif // CIRCUITFIXTURE_H

