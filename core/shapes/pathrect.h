#ifndef PATHRECT_H
#define PATHRECT_H

// Frames whose outline is computed from their control points: the subclass
// supplies the outline (a path, or a vertex list), the bases draw it, fill
// it and hit-test it. The first four points are the frame corners; points
// from the fifth on are the class's handles.

#include "foundation/geometryhelpers.h"
#include "shapes/basicrect.h"

#include <QVector>

#include <algorithm>

class QPainterPath;

class CDrawObject_Abstract_PathRect : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;

    // Inside the outline, tested in the unrotated frame.
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    // Adds the outline computed from the points (the control points in any
    // one coordinate system) to the path.
    virtual void GetPath(QPainterPath& path, QPoint* points) = 0;
};

class CDrawObject_Abstract_LinePathRect : public CDrawObject_Abstract_PathRect
{
public:
    using CDrawObject_Abstract_PathRect::CDrawObject_Abstract_PathRect;

    // Within 5 pixels of the line of an outline edge.
    bool IsUponLine(QPoint point, double tolerance) override;
    // The vertices as one unclosed polygon: filling closes it, the stroke
    // runs as written.
    void GetPath(QPainterPath& path, QPoint* points) override;
    // Writes the outline's vertices (at most kMaxPoints; a closed outline
    // repeats its first vertex) and answers their number.
    virtual int GetPathPoint(QPoint* points, QPoint* outline) = 0;
};

// The notation of the framed outlines for the points handed to them: left,
// right, top and bottom of the frame corners, their integer middles and the
// mirror of a position; 64-bit, so that points read from a file cannot
// overflow the sums.
struct DXFrame
{
    explicit DXFrame(const QPoint* p);
    qint64 L, R, T, B, MX, MY;
    // Aspect ratio (B - T) / (R - L) from corners 0 and 2; 0 for a frame of
    // no width or height, which has no outline.
    double k;
    bool Flat() const { return k == 0.0; }
    qint64 MirrorX(qint64 x) const { return L + R - x; }
    qint64 MirrorY(qint64 y) const { return T + B - y; }
};

// Writes outline vertices, each coordinate brought into the int range.
class DXVertexWriter
{
public:
    explicit DXVertexWriter(QPoint* out) : m_out(out) {}
    DXVertexWriter& operator()(qint64 x, qint64 y);
    DXVertexWriter& operator()(QPoint p)
    {
        m_out[m_n++] = p;
        return *this;
    }
    int Count() const { return m_n; }

private:
    QPoint* m_out;
    int m_n = 0;
};

// Room for the vertices of one outline (kMaxPoints of them), one per
// thread: outlines are asked for on every paint and mouse move. What is
// written there lasts until the next outline is written.
QPoint* DXOutlineBuffer();

// Device positions of every defining point with the frame's turn taken
// back about its centre, so that the outline is built in the frame it is
// drawn in; the device point to be tested is taken back with it.
QVector<QPoint> DXUnturnedDevicePoints(CGeometryObject* object, QPoint& point);

// Corner drag of a frame with handles: the frame's own corner rule, then
// every point from the fifth on put back at its old proportion of the
// frame. A frame of no width or height keeps its handles.
void DXCornerDragKeepingHandles(CDrawObject_Basic_PureRect* object, int dx, int dy);

// Sets defining point i, when the object has it.
inline void DXSetPoint(CGeometryObject* object, int i, long x, long y)
{
    if (i < object->m_nPointCount)
        object->m_ptPoints[i] = QPoint(DXClampToInt(x), DXClampToInt(y));
}

// Moves a handle by a drag's offset.
inline void DXMoveBy(QPoint& p, int dx, int dy) { p = DXAddClamped(p, QPoint(dx, dy)); }

// A coordinate kept within a bound. Applied in the order a handle's rules
// name them, so that a later bound wins: AtMost(x, a) then AtLeast(x, b).
inline void DXAtMost(int& v, qint64 limit) { v = DXClampToInt(std::min<qint64>(v, limit)); }
inline void DXAtLeast(int& v, qint64 limit) { v = DXClampToInt(std::max<qint64>(v, limit)); }

#endif // PATHRECT_H
