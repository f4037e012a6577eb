#ifndef ACTIVEITEM_H
#define ACTIVEITEM_H

// The item that ties a drawing object to a simulation world. The object
// owns it, writes its record and tells it when it leaves the document; the
// worlds and their kinds of item live with the simulation.

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

class CDrawObject;
class Engine_Active_World;
class QIODevice;

class Engine_Active_Item
{
public:
    Engine_Active_Item(CDrawObject *pObject, Engine_Active_World *pWorld);
    // The item record (content of block 9861 before its closing 0); false
    // when the bytes are not one.
    virtual bool read(QIODevice *pDevice);
    virtual void write(QIODevice *pDevice);
    virtual ~Engine_Active_Item();

    // The world is going away before the object.
    virtual void Detach();
    // The object has left the document (into the undo history): whatever
    // it has in the engine goes until it is bound again.
    virtual void OnObjectRemoved();
    // The values the object's pages edit (material, forces), as bytes an
    // item of the same kind takes back; empty for an item with none.
    // Bytes of another kind leave the item as it is.
    virtual QByteArray PageValues() const;
    virtual void SetPageValues(const QByteArray &values);

    Engine_Active_World *m_pWorld = nullptr;
    CDrawObject *m_pObject = nullptr;

private:
    Q_DISABLE_COPY(Engine_Active_Item)
};

#endif // ACTIVEITEM_H
