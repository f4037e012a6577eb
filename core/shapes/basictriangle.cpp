/*
 * Builds, hit-tests, measures and reshapes triangles held as three vertices. Constructors store
 * the vertices in m_ptPoints relative to the object's position, while a drag or a size entry edits
 * m_ptWorkPoints, which hold full document positions. The general triangle supplies hit testing
 * and labels, and each special triangle adds its starting vertices, a drag rule in ChangingSize
 * and a base edge in GetRotateInfo. ChangingSize picks the dragged vertex from m_nDragType, so
 * that must be set first. Vertex 0 is the top; which end of the base is vertex 1 differs between
 * the classes.
 */
#include "shapes/basictriangle.h"

#include "layout/documentroot.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const double kSqrt3 = std::sqrt(3.0);

} // namespace

CDrawObject_Basic_PureTriangle::CDrawObject_Basic_PureTriangle(unsigned short n, long width, long height)
    : CDrawObject_Basic_Polygon_Base(n, width, height)
{
    // A 400 by 300 frame puts the top at (100, 0). A special triangle's constructor runs later and
    // overwrites these vertices with its own.
    const int w = int(width), h = int(height);
    SetVertices(QPoint(w / 4, 0), QPoint(0, h), QPoint(w, h));
}

void CDrawObject_Basic_PureTriangle::SetVertices(QPoint a, QPoint b, QPoint c)
{
    // Indexes 0 to 2 are written below, so an object with fewer points is left as it is.
    if (m_nPointCount < 3)
        return;
    m_ptPoints[0] = a;
    m_ptPoints[1] = b;
    m_ptPoints[2] = c;
}

// The tolerance argument is ignored: the reach is a fixed 5 units, measured between device points,
// so it does not grow or shrink with the zoom.
bool CDrawObject_Basic_PureTriangle::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint a = DXDevicePoint(this, 0), b = DXDevicePoint(this, 1), c = DXDevicePoint(this, 2);
    return CalculatePointToLineDistance(point, a, b) <= 5.0 || CalculatePointToLineDistance(point, a, c) <= 5.0
           || CalculatePointToLineDistance(point, b, c) <= 5.0;
}

QPoint CDrawObject_Basic_PureTriangle::VertexCentre()
{
    if (m_bDrawDragShape)
        return m_ptRotateCenter;
    if (m_nPointCount < 3)
        return GetRect().center();
    // Summed in 64 bits because three int coordinates can overflow an int. Vertices (100, 0), (0,
    // 300) and (400, 300) give the mean (166, 200), fractions being dropped.
    const qint64 sx = qint64(m_ptPoints[0].x()) + m_ptPoints[1].x() + m_ptPoints[2].x();
    const qint64 sy = qint64(m_ptPoints[0].y()) + m_ptPoints[1].y() + m_ptPoints[2].y();
    return DXAddClamped(GetRect().topLeft(), QPoint(DXClampToInt(sx / 3), DXClampToInt(sy / 3)));
}

// The indexes are not checked and must be 0 to 2. The working points are read just when the caller
// asks for them and a drag shape is being drawn; otherwise the stored vertices count.
double CDrawObject_Basic_PureTriangle::EdgeAngle(int a, int b, bool workingWhileDragShape)
{
    if (m_nPointCount < 3)
        return 0.0;
    const QPoint* p = workingWhileDragShape && m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    return GetAdjustAtanAngle(p[a], p[b]);
}

double CDrawObject_Basic_PureTriangle::BaseFrame(QPoint& centre, int a, int b)
{
    // The qualified call bypasses virtual dispatch. The overrides of GetRotateInfo call BaseFrame,
    // so a virtual call here would recurse without end.
    CGeometryObject::GetRotateInfo(centre);
    return EdgeAngle(a, b, false);
}

// --- general triangle ------------------------------------------------------------

bool CDrawObject_Basic_Triangle::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint device[3] = {DXDevicePoint(this, 0), DXDevicePoint(this, 1), DXDevicePoint(this, 2)};
    return DXDistanceToOutline(point, device, 3, true) <= 5.0;
}

int CDrawObject_Basic_Triangle::GetShortestPoint(QPoint point)
{
    // Index 0 is also the answer when there are too few points, so the result alone does not tell
    // the two cases apart.
    if (m_nPointCount < 3)
        return 0;
    const QPoint origin = GetRect().topLeft();
    int best = 0;
    int nearest = 0;
    for (int i = 0; i < 3; ++i) {
        // Distances are cut to whole units and compared strictly, so near ties go to the lower
        // index: 12.9 to vertex 0 and 12.1 to vertex 1 both count as 12, and vertex 0 wins.
        const int d = DXTruncToInt(Distance(point, DXAddClamped(origin, m_ptPoints[i])));
        if (i == 0 || d < nearest) {
            best = i;
            nearest = d;
        }
    }
    return best;
}

void CDrawObject_Basic_Triangle::SetUserDefineTriangle(double a, double c, double theta)
{
    if (m_nPointCount < 3)
        return;
    // Document units are hundredths of a millimetre and y grows downwards, hence the factor 100
    // and the negated sine. With a = 4, c = 3 and theta = 90 the vertices 1, 2 and 0 become (0,
    // 0), (400, 0) and (0, -300).
    const double t = theta * DX_PI / 180;
    QPoint* w = m_ptWorkPoints;
    w[1] = QPoint(0, 0);
    w[2] = QPoint(DXRoundToInt(a * 100), 0);
    w[0] = QPoint(DXTruncToInt(c * 100 * std::cos(t)), -DXTruncToInt(c * 100 * std::sin(t)));
    // The minimum is taken over all three vertices because an obtuse theta puts vertex 0 left of
    // vertex 1. In the example above the shift is the position plus (0, 300), so vertex 0 lands on
    // the position itself.
    const QPoint shift = GetRect().topLeft()
                         - QPoint(std::min({w[0].x(), w[1].x(), w[2].x()}), std::min({w[0].y(), w[1].y(), w[2].y()}));
    for (int i = 0; i < 3; ++i)
        w[i] = DXAddClamped(w[i], shift);
    // Called last, when the working points hold the finished triangle.
    AfterUserDefineSize();
}

bool CDrawObject_Basic_Triangle::ShowsMeasurements()
{
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!root || root->m_pFocusDrawObject != this)
        return false;
    // Each setting covers one state: the size setting works during a drag, the focus setting
    // outside one. Drag types -1 to -3 show nothing, since the final test fails while the button
    // is down.
    const bool dragging = root->m_bLButtonDown != 0;
    if (CDXDocumentRoot::m_bDispInfoWhenChangingSize && dragging && (m_nDragType >= 0 || m_nDragType <= -4))
        return true;
    return CDXDocumentRoot::m_bDispInfoWhenFocusDrawObject && !dragging;
}

void CDrawObject_Basic_Triangle::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    DXDrawShownPolygon(painter, points, 3);
    // Drawn after the polygon so that the fill does not cover the labels.
    if (ShowsMeasurements())
        DrawMeasurements(painter, points);
}

void CDrawObject_Basic_Triangle::DrawMeasurements(QPainter& painter, QPoint* points)
{
    // Values come from the points being shown (the working points while a
    // handle is dragged), positions from the device points drawn.
    const bool working = m_bDrawDragShape;
    QPoint doc[3];
    const QPoint origin = GetRect().topLeft();
    for (int i = 0; i < 3; ++i)
        doc[i] = working ? m_ptWorkPoints[i] : origin + m_ptPoints[i];
    CDXDocumentRoot* root = GetDocumentRoot();
    // A missing root or a zoom that is not positive falls back to 1, which keeps the font sizes
    // below usable.
    const double zoom = root && root->m_dZoom > 0 ? root->m_dZoom : 1.0;

    // Paired with the restore at the end, so the label pen, fonts and background mode do not reach
    // whatever is painted next.
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(Qt::black));
    const QPoint offset(9, -18);
    auto text = [&painter](QPoint at, const QString& s) {
        painter.drawText(QRect(at, QSize(400, 100)), Qt::AlignLeft | Qt::AlignTop, s);
    };
    QFont symbol(QStringLiteral("HvoSymbol"));
    // Qt needs a pixel size above zero; at zoom 0.04 the rounding gives 0 and the lower bound
    // makes it 1.
    symbol.setPixelSize(std::max(1, int(std::lround(10 * zoom))));
    painter.setFont(symbol);
    // Row i names the two vertices that the angle at vertex i opens towards.
    const int rays[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        const double angle = GetAngle(doc[i], doc[rays[i][0]], doc[rays[i][1]]);
        text(points[i] + offset, QString::number(angle, 'g', 6) + QChar(0x00B0));
    }
    QFont times(QStringLiteral("Times"));
    times.setPixelSize(std::max(1, int(std::lround(10 * zoom))));
    painter.setFont(times);
    const int sides[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& s : sides) {
        // Measured in document units, so the zoom does not change the figure: 2500 units read as
        // 25mm.
        const double mm = Distance(doc[s[0]], doc[s[1]]) / 100.0;
        const QPoint mid((points[s[0]].x() + points[s[1]].x()) / 2, (points[s[0]].y() + points[s[1]].y()) / 2);
        text(mid + offset, QString::number(mm, 'g', 6) + QStringLiteral("mm"));
    }
    painter.restore();
}

// --- equilateral ------------------------------------------------------------------

CDrawObject_Basic_Triangle_Equilateral::CDrawObject_Basic_Triangle_Equilateral(unsigned short n, long side)
    : CDrawObject_Basic_Triangle(n, side, DXTruncToInt(double(side) * kSqrt3 / 2))
{
    // The height is read back from the base, so the vertices fit the frame after truncation: side
    // 400 gives 346, not 346.41.
    const int s = int(side), t = m_nHeight;
    SetVertices(QPoint(s / 2, 0), QPoint(0, t), QPoint(s, t));
}

double CDrawObject_Basic_Triangle_Equilateral::GetRotateInfo(QPoint& centre)
{
    return BaseFrame(centre, 1, 2);
}

void CDrawObject_Basic_Triangle_Equilateral::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k >= m_nPointCount || m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    // The apex takes the vertical, a base vertex the horizontal displacement.
    if (k == 0) {
        w[0].ry() += dy;
        // Half the base of an equilateral triangle is its height divided by the root of 3. Raising
        // the top by 173 moves each base end outwards by 99.
        const int d = DXTruncToInt(dy / kSqrt3);
        w[1].rx() += d;
        w[2].rx() -= d;
        return;
    }
    // Both ends and the top move so that the base stays level and the top stays above its middle.
    // With k = 1 and dx = 30, g is 17 and third is 10: the base shrinks by 40 and the height by
    // 34, which is 40 times half the root of 3, less truncation. The vertical displacement is not
    // used.
    const int g = DXTruncToInt(dx / kSqrt3);
    const int third = dx / 3;
    if (k == 1) {
        w[1] += QPoint(dx, -g);
        w[0] += QPoint(third, g);
        w[2] += QPoint(-third, -g);
    } else {
        w[2] += QPoint(dx, g);
        w[0] += QPoint(third, -g);
        w[1] += QPoint(-third, g);
    }
}

// --- isosceles ---------------------------------------------------------------------

CDrawObject_Basic_Triangle_Isoceles::CDrawObject_Basic_Triangle_Isoceles(unsigned short n, long width, long height)
    : CDrawObject_Basic_Triangle(n, width, height)
{
    const int w = int(width), h = int(height);
    SetVertices(QPoint(w / 2, 0), QPoint(0, h), QPoint(w, h));
}

// Unlike the other special triangles, this one follows the working points during a drag, so the
// angle is that of the shape being dragged.
double CDrawObject_Basic_Triangle_Isoceles::GetRotateInfo(QPoint& centre)
{
    centre = VertexCentre();
    return EdgeAngle(1, 2, true);
}

void CDrawObject_Basic_Triangle_Isoceles::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k >= m_nPointCount || m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    // The top moves just vertically and the base ends move in mirror image, so the middle of the
    // base stays under the top and the two sides stay equal.
    if (k == 0) {
        w[0].ry() += dy;
    } else if (k == 1) {
        w[1] += QPoint(dx, dy);
        w[2] += QPoint(-dx, dy);
    } else {
        w[2] += QPoint(dx, dy);
        w[1] += QPoint(-dx, dy);
    }
}

// --- right triangle -----------------------------------------------------------------

CDrawObject_Basic_Triangle_RightAngled::CDrawObject_Basic_Triangle_RightAngled(unsigned short n, long width,
                                                                               long height)
    : CDrawObject_Basic_Triangle(n, width, height)
{
    const int w = int(width), h = int(height);
    // The right angle is vertex 2, at the bottom left, so the base runs from 2 to 1 in
    // GetRotateInfo.
    SetVertices(QPoint(0, 0), QPoint(w, h), QPoint(0, h));
}

double CDrawObject_Basic_Triangle_RightAngled::GetRotateInfo(QPoint& centre)
{
    return BaseFrame(centre, 2, 1);
}

void CDrawObject_Basic_Triangle_RightAngled::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k >= m_nPointCount || m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 0) {
        w[0].ry() += dy;
    } else if (k == 1) {
        w[1].rx() += dx;
    } else {
        // The right-angle vertex: the legs stay horizontal and vertical and
        // the hypotenuse keeps its line. A leg of no length carries nothing.
        const double legW = double(m_ptPoints[1].x()) - m_ptPoints[2].x();
        const double legH = double(m_ptPoints[2].y()) - m_ptPoints[0].y();
        w[2] += QPoint(dx, dy);
        // With legs 400 wide and 300 high, dx = 40 moves the top by (40, 30), still on the old
        // hypotenuse; dy = -30 moves vertex 1 by (-40, -30), also on it. The slope comes from the
        // stored points, which the drag does not edit.
        w[0] += QPoint(dx, legW != 0 ? DXTruncToInt(legH * dx / legW) : 0);
        w[1] += QPoint(legH != 0 ? DXTruncToInt(dy / legH * legW) : 0, dy);
    }
}

// --- isosceles right triangle ---------------------------------------------------------

CDrawObject_Basic_Triangle_Isoceles_RightAngled::CDrawObject_Basic_Triangle_Isoceles_RightAngled(unsigned short n,
                                                                                                 long width,
                                                                                                 long height)
    : CDrawObject_Basic_Triangle(n, width, height)
{
    const int w = int(width), h = int(height);
    // The right angle is at the top and needs a height of half the width, as in 400 by 200. That
    // ratio comes in with the arguments, and the drags below preserve it.
    SetVertices(QPoint(w / 2, 0), QPoint(w, h), QPoint(0, h));
}

double CDrawObject_Basic_Triangle_Isoceles_RightAngled::GetRotateInfo(QPoint& centre)
{
    return BaseFrame(centre, 2, 1);
}

void CDrawObject_Basic_Triangle_Isoceles_RightAngled::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k >= m_nPointCount || m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    // Each branch changes the width by twice the change in height. Lowering the top by 10 takes 10
    // off the height and 20 off the width; a base drag uses dx alone, so moving vertex 1 by 10
    // adds 20 to the width and 10 to the height.
    if (k == 0) {
        w[0].ry() += dy;
        w[1].rx() -= dy;
        w[2].rx() += dy;
    } else if (k == 1) {
        w[1] += QPoint(dx, dx);
        w[2] += QPoint(-dx, dx);
    } else {
        w[1] += QPoint(-dx, -dx);
        w[2] += QPoint(dx, -dx);
    }
}
