#ifndef BASICPOLYGON_H
#define BASICPOLYGON_H

// Root of the closed figures whose outline is the polygon through their
// control points: polygon hit testing, edge picking and hot-join points.

#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"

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
    // Rebuilds the rigid body of an object read from a file; nothing to do
    // while no simulation world holds the object.
    virtual void adjustshapeFromFile() {}

    // Device point against the polygon of the first n defining points (all
    // for n = 0 or n not below the count). Works for any geometry object.
    bool PtInPloygon(QPoint devicePoint, int n) { return PtInPloygon(this, devicePoint, n); }
    static bool PtInPloygon(CGeometryObject* object, QPoint devicePoint, int n);
    // The edge among the first n points (all for n < 0) whose line lies
    // nearest to a document point.
    bool GetPloygonPickLine(QPoint* point, unsigned short* first, unsigned short* second, int n);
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
