#ifndef ACTIVEWORLD_H
#define ACTIVEWORLD_H

// Worlds that the document view steps on its simulation timer, and the
// items that tie drawing objects to them. A frame's inner area owns its
// world; an object owns its item. Each world is listed in the view of its
// document and takes part in ticks while it runs.

#include "foundation/activeitem.h"

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

class CDrawObject;
class CDXDocument;
class CDXParaTypesetArea;
class QIODevice;

class Engine_Active_World
{
public:
    explicit Engine_Active_World(CDXParaTypesetArea *pArea);
    Engine_Active_World(bool bLoading, CDXParaTypesetArea *pArea);

    // Engine to objects, objects to engine, one time step.
    virtual void CDrawObjectAdjustActive();
    virtual void ActiveAdjustCDrawObject();
    virtual void NextStep();
    virtual ~Engine_Active_World();
    // The world record (content of block 9860); false when it is not one
    // this world reads.
    virtual bool read(QIODevice *pDevice);
    virtual void write(QIODevice *pDevice);

    // Starting makes sure the view's timer runs; both keep the state.
    void Start();
    void Stop();
    bool IsRunning() const { return m_byStop == 0; }
    // Joins the view of the area's document when not in one yet (an area
    // read before it was hung in a document finds its view later).
    void AttachToView();

    CDXDocument *m_pDocument = nullptr;
    CDXParaTypesetArea *m_pArea = nullptr;
    QVector<CDrawObject *> m_arrObject; // in order of linking; not owned
    quint8 m_byStop = 1;
    quint8 m_byLoading = 0;

protected:
    // Items of objects that outlive the world (kept by the undo history)
    // let go of it.
    void DetachItems();

private:
    Q_DISABLE_COPY(Engine_Active_World)
};

// The world of the paragraph area holding the object (null when none).
Engine_Active_World *DXParentWorld(CDrawObject *pObject);

#endif // ACTIVEWORLD_H
