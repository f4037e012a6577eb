/*
 * Draws optics symbols from the control points its caller passes in. Lens bodies and mirrors take
 * one route: the frame gives a half-height and a depth, face turns them into a radius and a half
 * angle, and arcTo strings the arcs into a path that is painted with the object's line and fill.
 * Angles handed to the arc helpers are degrees running clockwise on the screen from the right,
 * since y grows downwards. The double-arrow symbols stand at the x of point 4, which ChangingSize
 * moves along with the frame. The draw methods return without painting when the points are null or
 * too few.
 */
#include "physics/opticssymbols.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A lens or mirror face: a circle of radius R cut by a chord of half-height
// h at depth b; t is the half angle of the face (degrees).
struct Face
{
    qint64 h = 0, b = 0;
    double radius = 0, t = 0;
    // With a depth of zero face returns before computing radius and t, so both stay 0 and callers
    // must test this before using them.
    bool Valid() const { return b > 0; }
};

// Finds the circle through the chord's two ends and the top of the bulge. Callers limit b to at
// most h, so the radius is never less than b and t never passes 90 degrees; at b = h the face is a
// half circle.
Face face(qint64 h, qint64 b, bool truncated)
{
    Face f;
    f.h = h;
    f.b = b;
    if (b <= 0)
        return f;
    // From R² = (R - b)² + h². For h = 200 and b = 100 this is (10000 + 40000) / 200 = 250.
    const double r = (double(b) * b + double(h) * h) / (2.0 * b);
    f.radius = truncated ? std::trunc(r) : r;
    // The chord lies R - b from the centre, so h = 200 over 250 - 100 = 150 gives a half angle of
    // about 53.13 degrees.
    f.t = GetAdjustAtanAngle(f.radius - b, double(h)) * 180 / DX_PI;
    return f;
}

QRectF circleRect(double cx, double cy, double r) { return QRectF(cx - r, cy - r, 2 * r, 2 * r); }

// With newFigure the arc begins a subpath of its own; without it the arc is joined to the path's
// current point, as an outline made of several arcs needs.
void arcTo(QPainterPath& path, const QRectF& r, double start, double sweep, bool newFigure)
{
    if (newFigure)
        DxQtCorrect_Path_arcTo(path, r.x(), r.y(), r.width(), r.height(), start, sweep);
    else
        DxQtCorrect_Path_arcToNoMoveTo(path, r.x(), r.y(), r.width(), r.height(), start, sweep);
}

} // namespace

// --- sun -----------------------------------------------------------------------------------

void CDrawObject_Physics_Optics_Sun::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    // The size comes from the x distance of the two points alone. The body is d across, so its
    // radius is d / 2, while the rays end at d from the centre.
    const qint64 x0 = p[0].x(), y0 = p[0].y(), d = qint64(p[1].x()) - x0;
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // QRect counts its bottom right corner as inside, hence the - 1. For d = 5 the box runs from
    // x0 - 2 to x0 + 2, five pixels; taking d - d / 2 instead of d / 2 keeps the odd pixel.
    painter.drawEllipse(QRect(QPoint(DXClampToInt(x0 - d / 2), DXClampToInt(y0 - d / 2)),
                              QPoint(DXClampToInt(x0 + d - d / 2 - 1), DXClampToInt(y0 + d - d / 2 - 1))));
    painter.setBrush(Qt::NoBrush);
    // Twenty rays every 18 degrees, from 5/8 of the radius to the whole.
    for (int k = 0; k < 20; ++k) {
        const double a = k * DX_PI / 10;
        painter.drawLine(DXPolar(p[0], 0.625 * double(d), a), DXPolar(p[0], double(d), a));
    }
}

// --- lenses ---------------------------------------------------------------------------------

CDrawObject_Physics_Optics_Convex_Mirror::CDrawObject_Physics_Optics_Convex_Mirror(unsigned short n, long width,
                                                                                   long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    // Points 4 and 5 are the middles of the left and right edges. They are set only when the
    // object was made with six points, as the array has no room for them otherwise.
    if (m_nPointCount >= 6) {
        m_ptPoints[4] = QPoint(0, int(height / 2));
        m_ptPoints[5] = QPoint(int(width), int(height / 2));
    }
}

void CDrawObject_Physics_Optics_Convex_Mirror::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y();
    const qint64 h = std::abs(y0 - y3) / 2;
    // Never wider than it is tall; a frame without width or height has no lens.
    const Face f = face(h, std::min(h, std::abs(x0 - x1) / 2), true);
    // A frame 200 wide and 400 high gives h = 200 and b = 100, so each face bulges 100 from the
    // middle and the lens fills the width. A frame wider than it is high leaves space at both
    // sides.
    if (!f.Valid())
        return;
    const double cx = double((x0 + x1) / 2), cy = double((y0 + y3) / 2), r = f.radius;
    QPainterPath lens;
    lens.setFillRule(Qt::OddEvenFill);
    // The left face is the left part of a circle whose centre lies to the right, placed so that
    // its outermost point is at cx - b. The right face mirrors it, and both chords fall on cx.
    // Each arc is its own subpath, so the halves meet at the chord without overlapping.
    arcTo(lens, circleRect(cx - f.b + r, cy, r), 180 - f.t, 2 * f.t, true);
    arcTo(lens, circleRect(cx + f.b - r, cy, r), -f.t, 2 * f.t, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, lens);
}

void CDrawObject_Physics_Optics_Concave_Mirror::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y();
    const qint64 h = std::abs(y0 - y3) / 2;
    // A third of the width is the most either face may cut in, which keeps at least a third as
    // glass at the waist: 300 wide and 400 high gives b = 100 and a waist of 100.
    const Face f = face(h, std::min(h, std::abs(x0 - x1) / 3), true);
    if (!f.Valid())
        return;
    const double cy = double((y0 + y3) / 2), r = f.radius;
    QPainterPath lens;
    // The outline is one closed figure: down the left face from the top left corner, along the
    // bottom to p[2], up the right face, and closeSubpath adds the top edge. The second arc must
    // continue the figure, or the body would fall apart into two segments.
    arcTo(lens, circleRect(double(x0 + f.b) - r, cy, r), -f.t, 2 * f.t, true);
    lens.lineTo(p[2]);
    arcTo(lens, circleRect(double(x1 - f.b) + r, cy, r), 180 - f.t, 2 * f.t, false);
    lens.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, lens);
}

// --- lens symbols -----------------------------------------------------------------------------

CDrawObject_Physics_Optics_Convex_Mirror_Notation::CDrawObject_Physics_Optics_Convex_Mirror_Notation(unsigned short n,
                                                                                                     long width,
                                                                                                     long height)
    : CDXPhysicsPages(n, width, height)
{
    m_lineCenter.m_nStyle = 3;
    // The symbol starts in the middle of its frame; the drawing and dragging code below expects
    // this fifth point.
    if (m_nPointCount >= 5)
        m_ptPoints[4] = QPoint(int(width / 2), int(height / 2));
}

DXShapePages CDrawObject_Physics_Optics_Convex_Mirror_Notation::Pages()
{
    return {DXLinePage("IDS_PROPERTY_FLOOR", m_propLine), DXLinePage("IDS_PROPERTY_CENTERLINE", m_lineCenter),
            DXRotatePage()};
}

bool CDrawObject_Physics_Optics_Convex_Mirror_Notation::OnLoadDeriveProperty(QIODevice* device, quint16 tag,
                                                                            quint32 length)
{
    if (tag != DX_TAG_LENS_SYMBOL)
        return false;
    // Reads into a copy, so that a failed read leaves the present line as it was. The result is
    // true even then, because the tag was this class's own; false is for tags it doesn't know.
    tagPropertyLine line = m_lineCenter;
    if (line.Read(device, device->pos() + length))
        m_lineCenter = line;
    return true;
}

// Writes the centre line under the tag that OnLoadDeriveProperty looks for; the two must keep the
// same layout.
void CDrawObject_Physics_Optics_Convex_Mirror_Notation::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_LENS_SYMBOL, 0);
    m_lineCenter.Write(device);
    block.End();
}

// Works on the work points of a running drag. Handle 4 moves the symbol within the frame, handles
// 0 to 3 resize the frame and carry the symbol along in proportion, and other handles change
// nothing.
void CDrawObject_Physics_Optics_Convex_Mirror_Notation::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        // The symbol stays kInset inside its frame.
        qint64 x = qint64(w[4].x()) + dx, y = qint64(w[4].y()) + dy;
        // The right and bottom limits come last and so win when the frame is too small for both:
        // in a frame from 0 to 200 the x ends at 80, not 120.
        x = std::max<qint64>(x, qint64(w[0].x()) + kInset);
        x = std::min<qint64>(x, qint64(w[1].x()) - kInset);
        y = std::max<qint64>(y, qint64(w[0].y()) + kInset);
        y = std::min<qint64>(y, qint64(w[3].y()) - kInset);
        w[4] = QPoint(DXClampToInt(x), DXClampToInt(y));
        return;
    }
    if (k > 3)
        return;
    // The symbol's relative place has to be taken before the base class moves the corners. With x
    // at 300 in a frame from 0 to 400 fx is 0.75, and after widening to 800 the symbol goes to
    // 600. A frame without extent has no ratio, so the middle is used.
    const qint64 ow = qint64(w[1].x()) - w[0].x(), oh = qint64(w[3].y()) - w[0].y();
    const double fx = ow != 0 ? double(qint64(w[4].x()) - w[0].x()) / double(ow) : 0.5;
    const double fy = oh != 0 ? double(qint64(w[4].y()) - w[0].y()) / double(oh) : 0.5;
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    w[4] = QPoint(DXClampToInt(w[0].x() + qint64(DXTruncToInt((double(w[1].x()) - w[0].x()) * fx))),
                  DXClampToInt(w[0].y() + qint64(DXTruncToInt((double(w[3].y()) - w[0].y()) * fy))));
}

namespace {

// Draws the points as one open polyline, so that the two sides of an arrowhead join at the tip
// instead of being separate lines.
void strokes(QPainter& painter, std::initializer_list<QPoint> points)
{
    const QVector<QPoint> v(points);
    DXDrawShownPolyline(painter, v.constData(), v.size());
}

} // namespace

void CDrawObject_Physics_Optics_Convex_Mirror_Notation::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 5)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    // The line spans the full height of the frame at the x of point 4; that point's y has no part
    // in the drawing. The heads reach s to each side, the same distance the drag keeps free beside
    // the symbol.
    const int s = int(ToPixel(kInset)), x = p[4].x(), y0 = p[0].y(), y3 = p[3].y();
    // Arrowheads pointing outwards from the ends.
    painter.drawLine(QPoint(x, y0), QPoint(x, y3));
    strokes(painter, {QPoint(x - s, y0 + s), QPoint(x, y0), QPoint(x + s, y0 + s)});
    strokes(painter, {QPoint(x - s, y3 - s), QPoint(x, y3), QPoint(x + s, y3 - s)});
}

void CDrawObject_Physics_Optics_Concave_Mirror_Notation::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 5)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    // The line is shortened by s at both ends, so the heads' open sides end level with the frame's
    // top and bottom.
    const int s = int(ToPixel(kInset)), x = p[4].x(), y0 = p[0].y(), y3 = p[3].y();
    // Arrowheads pointing inwards, their tips on the line's ends.
    painter.drawLine(QPoint(x, y0 + s), QPoint(x, y3 - s));
    strokes(painter, {QPoint(x - s, y0), QPoint(x, y0 + s), QPoint(x + s, y0)});
    strokes(painter, {QPoint(x - s, y3), QPoint(x, y3 - s), QPoint(x + s, y3)});
}

// --- mirrors ------------------------------------------------------------------------------

CDrawObject_Physics_Optics_Convex_Face::CDrawObject_Physics_Optics_Convex_Face(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    // Starting values of the fill that DrawMirror paints the band behind the mirror with.
    m_propFill.m_nKind = 3;
    m_propFill.m_nPattern = 7;
}

// Reads points 0, 1 and 3 unchecked; the callers test the pointer and the count first.
void CDrawObject_Physics_Optics_Convex_Face::DrawMirror(QPainter& painter, const QPoint* p, bool convex)
{
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y();
    const long s = ToPixel(200);
    const qint64 h = std::abs(y0 - y3) / 2;
    const Face f = face(h, std::min(h, std::abs(x0 - x1 - s) / 2), false);
    if (!f.Valid())
        return;
    const double cy = double((y0 + y3) / 2), r = f.radius;
    // The mirror's circle, and the same moved by the band's width behind it.
    const double cx = convex ? double(x1) - r : double(x0 + f.b) - r;
    const double back = convex ? -double(s) : double(s);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_Painter_drawArc(painter,
                                QRectF(std::trunc(cx - r), std::trunc(cy - r), std::trunc(2 * r), std::trunc(2 * r)), -f.t,
                                2 * f.t);
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    arcTo(band, circleRect(cx, cy, r), -f.t, 2 * f.t, true);
    // The second arc is the first one shifted sideways, so the band is equally wide along every
    // horizontal. It runs backwards to start at the end where the first stopped; in the same
    // direction the outline would cross itself.
    arcTo(band, circleRect(cx + back, cy, r), f.t, -2 * f.t, false);
    band.closeSubpath();
    m_propFill.Select(painter, modes);
    // The curve itself is already drawn, and the band must not get an outline of its own.
    painter.setPen(Qt::NoPen);
    DXDrawShownPath(painter, band);
}

void CDrawObject_Physics_Optics_Convex_Face::DrawNormal(QPainter& painter, QPoint* p)
{
    if (p && m_nPointCount >= 4)
        DrawMirror(painter, p, true);
}

void CDrawObject_Physics_Optics_Concave_Face::DrawNormal(QPainter& painter, QPoint* p)
{
    if (p && m_nPointCount >= 4)
        DrawMirror(painter, p, false);
}

// --- schematic lens lines ----------------------------------------------------------------------

void CDXLensNotationLine::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Tested before save, so that leaving here doesn't unbalance the painter's state stack.
    if (!SelectStrokePen(painter))
        return;
    const int s = int(ToPixel(150)), l = DXTruncToInt(Distance(p[0], p[1]));
    painter.save();
    // From here on the line is laid along the x axis, from (0, 0) to (l, 0), so one set of
    // coordinates serves every slope. The restore at the end takes the rotation off again.
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    // Inward heads have their open sides s beyond the ends, outward heads s inside them; in both
    // cases the tips touch the ends and the line keeps its full length.
    if (HeadsInward()) {
        strokes(painter, {QPoint(-s, -s), QPoint(0, 0), QPoint(-s, s)});
        strokes(painter, {QPoint(l + s, -s), QPoint(l, 0), QPoint(l + s, s)});
    } else {
        strokes(painter, {QPoint(s, s), QPoint(0, 0), QPoint(s, -s)});
        strokes(painter, {QPoint(l - s, s), QPoint(l, 0), QPoint(l - s, -s)});
    }
    painter.drawLine(QPoint(0, 0), QPoint(l, 0));
    painter.restore();
}
