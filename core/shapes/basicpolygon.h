#ifndef BASICPOLYGON_H
#define BASICPOLYGON_H

// Root of the closed figures whose outline is the polygon through their
// control points: polygon hit testing, edge picking and hot-join points.

#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "shapes/shapepages.h"

class CDrawObject_Basic_Polygon_Base : public CGeometryObject
{
public:
    using CGeometryObject::CGeometryObject;

    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void Init2() override {}
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsInitMinSize() override { return true; }
    int GetPickPointCount() override = 0;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    // Rigid body of a figure in a rigid-body frame (basicbodies.cpp): a
    // polygon body of the outline's convex hull.
    bool OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length) override;
    void CreateB2Body() override;
    void CDrawObjectAdjustActive() override;
    void adjustshape() override;
    void ActiveAdjustCDrawObject() override;
    // The shape of the body read with the object.
    virtual void adjustshapeFromFile();

    // Device point against the polygon of the first n defining points (all
    // for n = 0 or n not below the count). Works for any geometry object.
    bool PtInPloygon(QPoint devicePoint, int n) { return PtInPloygon(this, devicePoint, n); }
    static bool PtInPloygon(CGeometryObject* object, QPoint devicePoint, int n);
    // The edge among the first n points (all for n < 0) whose line lies
    // nearest to a document point.
    bool GetPloygonPickLine(QPoint* point, unsigned short* first, unsigned short* second, int n);
};

// A closed polygon whose number of sides is asked for when it is created;
// made empty by the factory and filled in by Init. Its vertices start on a
// circle, some shifted so that it does not look regular.
class CDrawObject_Basic_Polygon : public CDrawObject_Basic_Polygon_Base
{
public:
    CDrawObject_Basic_Polygon(unsigned short n, long width, long height);

    int GetClass() override { return 141; }
    bool Init(int fontSize) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    int GetPickPointCount() override { return m_nPointCount; }
    // The number of sides asked for through the dialog provider; -1 when
    // none is given.
    virtual int GetBorderCount();

protected:
    // Vertices drawn, hit and picked: all points here, the regular polygon
    // keeps its centre after them.
    virtual int VertexCount() { return m_nPointCount; }
};

// A regular polygon of n vertices followed by its centre (N = n + 1):
// dragging a vertex turns and scales it about the centre, dragging the
// centre moves it.
class CDrawObject_Basic_Polygon_Equilateral : public CDrawObject_Basic_Polygon
{
public:
    CDrawObject_Basic_Polygon_Equilateral(unsigned short n, long width, long height);

    int GetClass() override { return 140; }
    bool Init(int fontSize) override;
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    void GetFillRgn(QRegion& region, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    int GetPickPointCount() override { return VertexCount(); }
    bool IsSizeHWRelate() override { return true; }
    void ChangingSize(int dx, int dy) override;

protected:
    int VertexCount() override { return m_nPointCount > 0 ? m_nPointCount - 1 : 0; }
};

// Join points of a figure: all n for index < 0, else the point of index;
// source defaults to the defining points. Answers n.
int DXCopyJoinPoints(CGeometryObject* object, QPoint* out, int index, QPoint* source, int n);
// The one join point of a figure kept at point 0 (a point's or a circle's
// centre): reverse index 0 for index 0. Answers 1 (0 without points).
int DXCentreJoin(CGeometryObject* object, QPoint* out, int index, short* reverse, QPoint* source);
// Device position of defining point i (object position + point).
QPoint DXDevicePoint(CGeometryObject* object, int i);
// Distance from p to the nearest of the segments between consecutive
// points of a closed (or open) polyline, in the units of the points.
double DXDistanceToOutline(QPoint p, const QPoint* points, int n, bool closed);

#endif // BASICPOLYGON_H
