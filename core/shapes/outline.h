#ifndef OUTLINE_H
#define OUTLINE_H

// The drawn pieces of a figure built once and used twice: for painting (a
// path per part, filled and stroked or only stroked) and for the outline
// hit test (the distance to the nearest drawn piece). Arcs take the painter
// library's angles (degrees, 0 at three o'clock, counter-clockwise on the
// screen); the hit test converts them to its own convention.

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QVector>
#include <QtGui/QPainterPath>

#include <functional>

class CGeometryObject;
class QPainter;

class CDXOutline
{
public:
    CDXOutline() { NewPart(true); }

    // Starts the next part: filled parts are filled with the painter's
    // brush and outlined with its pen, the others only take the pen.
    void NewPart(bool filled);

    void MoveTo(QPointF p);
    void LineTo(QPointF p);
    // Like QPainterPath::arcTo, joining the current point to the arc's start
    // by a line. The hit test measures a sweep of hitSweep when it is given.
    void ArcTo(QRectF rect, double start, double sweep, double hitSweep = 0);
    void CubicTo(QPointF c1, QPointF c2, QPointF end);
    void Close();
    // A closed polygon (its points, then back to the first).
    void Polygon(const QPointF* points, int n);
    void Ellipse(QRectF rect);
    // A closed rectangle whose corners are quarter circles of radius r.
    void RoundedRect(QRectF rect, double r);
    // A single line or arc of its own, in a stroke-only part.
    void Line(QPointF a, QPointF b);
    void Arc(QRectF rect, double start, double sweep);

    // The filled parts as one path.
    QPainterPath FilledPath() const;
    // Every part, in order, with the painter's pen and brush.
    void Draw(QPainter& painter) const;
    // Distance from a device point to the nearest piece: pixels for lines
    // and curves, the sampled grade (1 to 5, 10 for a miss) for arcs and
    // ellipses; a large value when there is no piece.
    double Distance(QPoint point) const;
    bool IsEmpty() const { return m_pieces.isEmpty(); }

    // The distance from a device point to the outline that build gives for
    // the object's defining points in device pixels, in the frame's own
    // unturned position.
    static double DeviceDistance(CGeometryObject* object, QPoint point,
                                 const std::function<void(CDXOutline&, const QPoint*)>& build);

private:
    enum Kind : quint8 { KindSegment, KindArc, KindBezier, KindEllipse };
    struct Piece
    {
        Kind kind;
        QPointF a, b, c, d; // segment a-b; bezier a, c, d, b
        QRectF rect;        // arc or ellipse box
        double start;       // arc, painter convention
        double sweep;
    };
    struct Part
    {
        QPainterPath path;
        bool filled;
    };
    void Add(const Piece& piece) { m_pieces.append(piece); }

    QVector<Part> m_parts;
    QVector<Piece> m_pieces;
};

#endif // OUTLINE_H
