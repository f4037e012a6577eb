#ifndef GEOMETRYCOMBO_H
#define GEOMETRYCOMBO_H

#include "foundation/geometryobject.h"
#include "foundation/hotjoin.h"

#include <QList>

struct DXClassIdRow;

// A group: its members are its derive children (each member lists the
// group among its derive parents), it owns the hot joins between them, and
// its four points are the corners of its frame (top-left, top-right,
// bottom-right, bottom-left). The frame keeps a 2.5 mm margin around the
// members. Like every derive parent, a deleted group takes its members
// with it. The rectangle behaviour that the shape family gives other
// frame objects (corner points, frame handles, turning from the first
// corner to the second) is part of the group itself.
class CGeometryCombo : public CGeometryObject
{
public:
    CGeometryCombo(unsigned short n = 4, long width = 4000, long height = 2000);
    ~CGeometryCombo() override;

    int GetClass() override { return 999; }
    void Assign(CDrawObject* source) override;
    void ResetContent() override;
    QRect GetRegionRect() override;
    bool PtInRegion(QPoint devicePoint) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawSaveAsPicture(QPainter& painter) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsFrameDragTags() override { return true; }
    bool IsCanBeRotated() override;
    bool IsSizeHWRelate() override;
    int GetDragTagPoint(QPoint* points) override;
    double GetRotateInfo(QPoint& centre) override;
    void ChangingSize(int dx, int dy) override;
    void ChangingPos(int dx, int dy) override;
    using CGeometryObject::ChangingPos;
    void ChangePos() override;
    void ChangeAllPos() override;
    int GetPickPointCount() override { return 4; }

    void CalcSize();
    bool IsPureDeriveParentCombo() { return false; }

    // Members and joins.
    const QVector<CGeometryObject*>& Members() const { return m_arrDeriveChild; }
    bool AddMember(CGeometryObject* member);
    // AddMember for each in turn, with one look-up table of the members in
    // place of a search of the list per object; answers how many joined.
    int AddMembers(const QVector<CGeometryObject*>& members);
    void RemoveMember(CGeometryObject* member);
    // Deletes every join that names object on either side (last to first).
    void RemoveJoinsOf(CGeometryObject* object);
    // Links the joins read from the record to the members at their stored
    // positions; a join naming a position outside the member list is
    // dropped. Areas call it once the members are linked after reading.
    void ResolveJoinMembers();
    int FindMember(CGeometryObject* object) const { return m_arrDeriveChild.indexOf(object); }

    QList<CHotJoin*> m_listHotJoin;

private:
    // Whether the group stands in a document: its members name it among
    // their parents. A copy only lists them.
    bool IsLinked();

    // A copy's own copies of its members' states, in member order (empty
    // for a group in the document).
    QVector<CDrawObject*> m_arrMemberState;
};

CDrawObject* DXMakeGeometryCombo(const DXClassIdRow& row);

#endif // GEOMETRYCOMBO_H
