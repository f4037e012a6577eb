#ifndef BASICLINE_H
#define BASICLINE_H

// The two-point line, base of every line-like object: end drags with Shift
// snapping, segment hit tests, flood-fill sides; the toolbox line with
// arrow heads and the join-restricted variants.

#include "foundation/geometryobject.h"
#include "shapes/shapepages.h"

enum : quint16 { DX_TAG_LINE_ARROW = 2040 };

class CDrawObject_Basic_PureLine : public CGeometryObject
{
public:
    CDrawObject_Basic_PureLine(unsigned short n, long width, long height);

    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    void Init2() override {}
    QRect GetRegionRect() override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsCanBeRotated() override { return false; }
    int GetFloodFillPart(QPoint point) override;
    bool GetFillPartRgn(QRegion& region, QPoint* points, QRect rect, unsigned char part) override;
    void ChangingSize(int dx, int dy) override;
    void ContainAdjust(int dx, int dy) override { CGeometryObject::ChangingSize(dx, dy); }
    int GetPickPointCount() override { return m_nPointCount; }
    int GetInitDragType() override { return 1; }
    int GetInitJoinActorID() override;
    int GetEndJoinActorID();
    // Thin four-corner body along the line (basicbodies.cpp).
    bool OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length) override;
    void CreateB2Body() override;
    void CDrawObjectAdjustActive() override;
    void adjustshape() override;
    void ActiveAdjustCDrawObject() override;
    virtual void adjustshapeFromFile();

    // Selects the line record's pen without a brush for a stroke; false
    // when the line is set to no pen and nothing is to be drawn.
    bool SelectStrokePen(QPainter& painter);

    // Snaps the dragged end's direction to the root's angle step while
    // Shift is held and this line is the object being dragged.
    void ChangingSize_ShiftAdjust();
    // The end moving turned about fixed to the nearest multiple of the
    // step (degrees), its distance kept; coordinates truncated.
    static QPoint SnapDirection(QPoint fixed, QPoint moving, int stepDegrees);

private:
    // Its property pages in their order.
    DXShapePages Pages();
};

class CDrawObject_Basic_Line : public CDrawObject_Basic_PureLine
{
public:
    using CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine;

    int GetClass() override { return 130; }
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void GetExtendStatusInfo(QString& info) override { info.clear(); }
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsInsertContinuable() override { return true; }

    // The size page, offered unless the line follows a parent or an end is
    // held by a hot join: length in mm and direction in degrees, one
    // decimal each; OK keeps point 0.
    bool IsUserDefineSizeOffered();
    void GetUserDefineLine(double& length, double& direction);
    void SetUserDefineLine(double length, double direction);

    tagPropertyLineArrow m_propArrow;

private:
    // Its property pages in their order.
    DXShapePages Pages();
};

class CDrawObject_Basic_ArrowLine : public CDrawObject_Basic_Line
{
public:
    CDrawObject_Basic_ArrowLine(unsigned short n, long width, long height)
        : CDrawObject_Basic_Line(n, width, height)
    {
        m_propArrow.m_nEndKind = DX_ARROW_TRIANGLE;
    }
    int GetClass() override { return 133; }
};

// Ends that never snap to other objects' joints.
class CDrawObject_Basic_Line_NoHotActor : public CDrawObject_Basic_Line
{
public:
    using CDrawObject_Basic_Line::CDrawObject_Basic_Line;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

// Takes no part in hot joins.
class CDrawObject_Basic_PureLine_NoHotJoin : public CDrawObject_Basic_PureLine
{
public:
    using CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine;
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

// An early point-list object kept so documents holding it still load; it
// draws nothing.
class CDrawObject_Basic_Lines : public CGeometryObject
{
public:
    CDrawObject_Basic_Lines(unsigned short n, long width, long height);
    int GetClass() override { return 160; }
    void Init2() override {}
    bool IsInsertContinuable() override { return true; }
};

#endif // BASICLINE_H
