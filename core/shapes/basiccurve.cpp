/*
 * Records a freehand stroke, thins it to a limited number of points and draws, fills and hit-tests
 * the result. InitingPos collects offsets in a static path, DrawNormal previews them during the
 * drag, and Init2 turns them into the object's own points and empties the path. Those points are
 * stored as start, end, then the inner points, so code that follows the stroke goes through
 * StrokeOrder first. The last method marks erased points in a row of curve points.
 */
#include "shapes/basiccurve.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicpolygon.h"
#include "shapes/shapesupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <algorithm>

// Offsets from the curve's start in document units, not positions. One recording serves all
// curves, so two strokes cannot be recorded at once.
QVector<QPoint> CDrawObject_Basic_Curve::m_arrInitPath;
int CDrawObject_Basic_Curve::m_nInitPathBegin = 0;

CDrawObject_Basic_Curve::CDrawObject_Basic_Curve(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine_NoHotJoin(n, width, height)
{
    m_nInitPathBegin = 0;
}

CDrawObject_Basic_Curve::~CDrawObject_Basic_Curve()
{
    if (!m_arrInitPath.isEmpty())
        m_arrInitPath.clear();
}

void CDrawObject_Basic_Curve::InitingPos(int dx, int dy)
{
    CDrawObject_Basic_PureLine_NoHotJoin::InitingPos(dx, dy);
    const QPoint p(dx, dy);
    // A repeated position is dropped only when it directly follows itself; a stroke that returns
    // to an earlier place keeps both points.
    if (m_arrInitPath.isEmpty() || m_arrInitPath.constLast() != p)
        m_arrInitPath.append(p);
}

void CDrawObject_Basic_Curve::Init2()
{
    if (m_nPointCount < 1)
        return;
    const QPoint start = DXAddClamped(GetRect().topLeft(), m_ptPoints[0]);
    const int a = m_arrInitPath.size();
    // Takes every b-th point so that n stays below the limit. For a limit of 1000, say, 2500
    // recorded points give b = 3 and n = 833.
    const int b = a < kMaxCurvePoints ? 1 : a / kMaxCurvePoints + 1;
    int n = a / b;
    QVector<QPoint> stroke;
    if (n < 2) {
        // A click without movement leaves the curve at its start.
        n = 2;
        stroke.fill(start, 2);
    } else {
        stroke.resize(n);
        stroke[0] = start;
        stroke[1] = DXAddClamped(start, m_arrInitPath[a - 1]);
        // Five recorded offsets with b = 1 give the start, offset 4, then offsets 1, 2 and 3.
        // Offset 0 is left out because the start stands in for it.
        for (int k = 2; k < n; ++k)
            stroke[k] = DXAddClamped(start, m_arrInitPath[(k - 1) * b]);
    }
    int left = stroke[0].x(), top = stroke[0].y(), right = left, bottom = top;
    for (const QPoint& p : stroke) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    // The point array must have its new size before the loop fills it. The start was read from the
    // old points above for the same reason.
    if (n != m_nPointCount)
        SetPointCount(n);
    for (int i = 0; i < n; ++i)
        m_ptPoints[i] = DXSubClamped(stroke[i], QPoint(left, top));
    // The extra 1 counts both border positions: a stroke from 100 to 150 is 51 wide, and a mere
    // click still has a frame of 1 by 1.
    m_nWidth = DXClampToInt(qint64(right) - left + 1);
    m_nHeight = DXClampToInt(qint64(bottom) - top + 1);
    // The frame moves by as much as the stroke reaches beyond its start: start 100 and leftmost
    // point 80 shift it by -20.
    m_nX = DXClampToInt(qint64(m_nX) + left - start.x());
    m_nY = DXClampToInt(qint64(m_nY) + top - start.y());
    InitPt1();
    m_arrInitPath.clear();
}

QVector<QPoint> CDrawObject_Basic_Curve::StrokeOrder(const QPoint* points, int n)
{
    QVector<QPoint> stroke;
    if (!points || n < 1)
        return stroke;
    stroke.reserve(n);
    // Stored points A, B, C, D come out as A, C, D, B.
    stroke.append(points[0]);
    for (int i = 2; i < n; ++i)
        stroke.append(points[i]);
    if (n > 1)
        stroke.append(points[1]);
    return stroke;
}

void CDrawObject_Basic_Curve::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    const tagDrawModes modes = GetDrawModes();
    if (m_nDragType == -4 && DXShapeRoot::IsDragged(this)) {
        // The live preview while the curve is drawn: every recorded point.
        const int n = m_arrInitPath.size();
        if (n < 2 || m_nInitPathBegin >= n)
            return;
        painter.setRenderHint(QPainter::Antialiasing, true);
        m_propLine.Select(painter, modes);
        QPolygon path;
        path.reserve(n - std::max(m_nInitPathBegin, 0));
        for (int i = std::max(m_nInitPathBegin, 0); i < n; ++i) {
            const QPoint r = m_arrInitPath[i];
            // The recorded offsets are still in document units, while points[0] is already where
            // the start is drawn, so only the offsets are scaled.
            path << points[0] + QPoint(int(ToPixel(r.x())), int(ToPixel(r.y())));
        }
        DXDrawShownPolyline(painter, path);
        return;
    }
    if (!SelectStrokePen(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // When the cap cuts a long stroke, the inner points nearest the end drop out; the end itself
    // survives because it is stored at index 1.
    const QVector<QPoint> stroke = StrokeOrder(points, std::min<int>(m_nPointCount, kMaxPoints));
    DxQtCorrect_Painter_drawLines(painter, stroke.data(), stroke.size());
}

int CDrawObject_Basic_Curve::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 2)
        return 0;
    if (points) {
        // Only the two ends have handles. Storing the end at index 1 keeps handle numbers equal to
        // point numbers.
        points[0] = m_ptPoints[0];
        points[1] = m_ptPoints[1];
    }
    return 2;
}

QPainterPath CDrawObject_Basic_Curve::EnclosedPath(const QPoint* points, int n)
{
    const QVector<QPoint> stroke = StrokeOrder(points, std::min(n, int(kMaxPoints)));
    QPainterPath path;
    // Fewer than two points enclose nothing; the empty path tells GetFillRgn to add no region.
    if (stroke.size() < 2)
        return path;
    // The stroke as a smooth curve, closed by its chord.
    DxQtCorrect_Path_AddCurve(path, stroke.data(), long(stroke.size()));
    path.lineTo(QPointF(stroke.constFirst()));
    path.closeSubpath();
    return path;
}

void CDrawObject_Basic_Curve::GetFillRgn(QRegion& region, QPoint* points)
{
    QPainterPath path = EnclosedPath(points, m_nPointCount);
    if (path.isEmpty())
        return;
    const QRegion enclosed = DxQtCorrect_PathToRegion(path);
    // Adds to what the caller's region already holds, unlike the circle's GetFillRgn, which
    // replaces it.
    DxQtCorrect_CombineRgn(&region, &enclosed, DX_RGN_OR);
}

bool CDrawObject_Basic_Curve::PtInRegion(QPoint devicePoint)
{
    const int n = std::min<int>(m_nPointCount, kMaxPoints);
    if (n < 2)
        return false;
    // The enclosed area of the fill region, tested on its path: building
    // the region of a long stroke for every mouse move would cost far more
    // than the path's own test. The path is kept while the stroke, its
    // place and the view's scale stay as they were.
    const QPoint origin = GetRect().topLeft();
    // Two fixed document points converted to device pixels reveal a change of place or scale
    // without converting the whole stroke.
    QPoint probe[2] = {QPoint(0, 0), QPoint(100000, 100000)};
    DXShapeRoot::ToDevice(this, origin, probe, 2, probe);
    quint64 sum = quint64(n);
    // The multiplication makes the sum depend on the order of the points as well as on their
    // values; unsigned overflow simply wraps.
    for (int i = 0; i < n; ++i)
        sum = sum * 1000003u + quint32(m_ptPoints[i].x()) * 31u + quint32(m_ptPoints[i].y());
    const HitKey key{probe[0], probe[1], sum};
    // The empty test forces a build the first time, whatever the initial key holds.
    if (!(key == m_hitKey) || m_hitPath.isEmpty()) {
        QVector<QPoint> device(n);
        DXShapeRoot::ToDevice(this, origin, m_ptPoints, n, device.data());
        m_hitKey = key;
        m_hitPath = EnclosedPath(device.constData(), n);
    }
    return m_hitPath.contains(QPointF(devicePoint));
}

// --- erased points --------------------------------------------------------------------------

int tagCurveEraseInfo::MarkErasePoint(bool* marks, int row) const
{
    // For an unknown or empty row the marks stay untouched and the result is 0. Otherwise the
    // array must have room for every point of the row.
    if (!marks || row < 0 || row >= m_rows.size())
        return 0;
    const QVector<QPoint>& points = m_rows[row];
    const int n = int(points.size());
    if (n <= 0)
        return 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        marks[i] = points[i].x() == kErased || points[i].y() == kErased;
        count += marks[i];
    }
    // A point left alone between erased points, or at an end beside one,
    // forms no segment: it goes too (and counts as erased for the next).
    for (int i = 0; i < n; ++i) {
        // With points 0 and 2 of five erased, point 1 stands alone and is marked, raising the
        // count from 2 to 3, while 3 and 4 still form a segment. A row of one point is always
        // marked. A count equal to the row's size means that nothing is left to draw.
        if (!marks[i] && (i == 0 || marks[i - 1]) && (i == n - 1 || marks[i + 1])) {
            marks[i] = true;
            ++count;
        }
    }
    return count;
}
