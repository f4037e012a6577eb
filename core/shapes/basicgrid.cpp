#include "shapes/basicgrid.h"

#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"
#include "shapes/shapesupport.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxField = std::numeric_limits<quint16>::max();

// Lines of a grid in the unrotated device frame: vertical lines at
// x0 + trunc(i * stepX), i = 0..columns, running from y0 to yEnd;
// horizontal lines at y0 + trunc(j * stepY), j = 0..rows, from x0 to xEnd.
struct GridLines
{
    int x0 = 0;
    int y0 = 0;
    double stepX = 0;
    double stepY = 0;
    int columns = -1;
    int rows = -1;
    int xEnd = 0;
    int yEnd = 0;
    // The filled part: the whole cells.
    int fillWidth = 0;
    int fillHeight = 0;
};

bool usable(double step) { return step > 0 && std::isfinite(step); }

// The counted grid in the frame of corners c0, c1 and c3 (unrotated):
// nx x ny cells stretched over it.
GridLines countedLines(QPoint c0, QPoint c1, QPoint c3, int nx, int ny)
{
    GridLines g;
    g.x0 = c0.x();
    g.y0 = c0.y();
    g.columns = std::max(nx, 1);
    g.rows = std::max(ny, 1);
    g.stepX = std::abs(double(c0.x()) - c1.x()) / g.columns;
    g.stepY = std::abs(double(c0.y()) - c3.y()) / g.rows;
    g.xEnd = c1.x();
    g.yEnd = c3.y();
    g.fillWidth = DXTruncToInt(g.columns * g.stepX);
    g.fillHeight = DXTruncToInt(g.rows * g.stepY);
    return g;
}

// The sized grid: the whole cells of cw x ch device pixels the frame holds;
// the strip beyond them stays empty. No lines for unusable cell sizes.
GridLines sizedLines(QPoint c0, QPoint c1, QPoint c3, double cw, double ch)
{
    GridLines g;
    if (!usable(cw) || !usable(ch))
        return g;
    g.x0 = c0.x();
    g.y0 = c0.y();
    g.stepX = cw;
    g.stepY = ch;
    g.columns = DXTruncToInt(std::abs(double(c1.x()) - c0.x()) / cw);
    g.rows = DXTruncToInt(std::abs(double(c3.y()) - c0.y()) / ch);
    g.fillWidth = DXTruncToInt(g.columns * cw);
    g.fillHeight = DXTruncToInt(g.rows * ch);
    g.xEnd = DXClampToInt(qint64(g.x0) + g.fillWidth);
    g.yEnd = DXClampToInt(qint64(g.y0) + g.fillHeight);
    return g;
}

// Calls f with each distinct offset trunc(i * step), i = 0..n, that lies in
// [lo, hi]. Steps below a pixel hit every offset up to the last, so the
// work is bounded by the span asked for, never by n.
template <typename F>
void forEachOffset(double step, int n, double lo, double hi, F&& f)
{
    if (n < 0 || !usable(step))
        return;
    const double last = std::trunc(n * step);
    lo = std::max(lo, 0.0);
    hi = std::min(hi, last);
    if (!(lo <= hi))
        return;
    if (step <= 1) {
        for (double k = std::ceil(lo); k <= std::floor(hi); ++k)
            f(DXTruncToInt(k));
        return;
    }
    const qint64 first = std::max<qint64>(0, qint64(std::floor(lo / step)) - 1);
    const qint64 end = std::min<qint64>(n, qint64(std::ceil(hi / step)) + 1);
    for (qint64 i = first; i <= end; ++i) {
        const double o = std::trunc(double(i) * step);
        if (o >= lo && o <= hi)
            f(DXTruncToInt(o));
    }
}

// Distance from v to the nearest offset trunc(i * step), i = 0..n.
double nearestOffset(double step, int n, double v)
{
    if (n < 0 || !usable(step))
        return DX_HIT_NONE;
    const double guess = std::floor(v / step);
    double best = DX_HIT_NONE;
    for (double i = guess - 1; i <= guess + 2; ++i) {
        const double k = std::min(std::max(i, 0.0), double(n));
        best = std::min(best, std::abs(v - std::trunc(k * step)));
    }
    return best;
}

void drawGrid(QPainter& painter, const GridLines& g)
{
    const QRectF visible = DXVisibleRect(painter);
    if (visible.isEmpty())
        return;
    const int top = std::min(g.y0, g.yEnd), bottom = std::max(g.y0, g.yEnd);
    const int left = std::min(g.x0, g.xEnd), right = std::max(g.x0, g.xEnd);
    if (right >= visible.left() - 1 && left <= visible.right() + 1) {
        forEachOffset(g.stepY, g.rows, visible.top() - g.y0 - 1, visible.bottom() - g.y0 + 1, [&](int o) {
            const int y = DXClampToInt(qint64(g.y0) + o);
            painter.drawLine(QPoint(g.x0, y), QPoint(g.xEnd, y));
        });
    }
    if (bottom >= visible.top() - 1 && top <= visible.bottom() + 1) {
        forEachOffset(g.stepX, g.columns, visible.left() - g.x0 - 1, visible.right() - g.x0 + 1, [&](int o) {
            const int x = DXClampToInt(qint64(g.x0) + o);
            painter.drawLine(QPoint(x, g.y0), QPoint(x, g.yEnd));
        });
    }
}

// The grid's lines are measured as the infinite lines through their ends.
bool isUponGrid(QPoint p, const GridLines& g)
{
    const double d = std::min(nearestOffset(g.stepX, g.columns, double(p.x()) - g.x0),
                              nearestOffset(g.stepY, g.rows, double(p.y()) - g.y0));
    return d <= 5.0;
}

// Device points 0, 1 and 3 of the unrotated frame and the mouse point
// turned into that frame, as Draw shows them.
bool unrotatedFrame(CGeometryObject* object, QPoint& mouse, QPoint* corners)
{
    if (object->m_nPointCount < 4)
        return false;
    QPoint centre;
    const double angle = object->GetRotateInfo(centre);
    const QPoint c = object->ToDevice(centre);
    const QPoint origin = object->GetRect().topLeft();
    const int index[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
        corners[i] = object->ToDevice(RotatePoint(DXAddClamped(origin, object->m_ptPoints[index[i]]), centre, -angle));
    mouse = RotatePoint(mouse, c, -angle);
    return true;
}

// The cells filled, then the lines with the line record's pen.
void drawGridFigure(QPainter& painter, CGeometryObject* object, const GridLines& g)
{
    const tagDrawModes modes = object->GetDrawModes();
    object->m_propFill.Select(painter, modes);
    if (g.fillWidth > 0 && g.fillHeight > 0)
        painter.fillRect(QRectF(g.x0, g.y0, g.fillWidth, g.fillHeight), painter.brush());
    object->m_propLine.Select(painter, modes);
    if (painter.pen().style() != Qt::NoPen)
        drawGrid(painter, g);
}

// Sub-block 2110: the two fields in table order.
void writeFields(QIODevice* device, quint16 first, quint16 second)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_GRID, 4);
    DxWrite<quint16>(device, first);
    DxWrite<quint16>(device, second);
    block.End();
}

// A field of 0 would divide the frame by nothing: it reads as 1.
bool readFields(QIODevice* device, quint16 tag, quint32 length, quint16& first, quint16& second)
{
    if (tag != DX_TAG_GRID)
        return false;
    quint16 a = 0, b = 0;
    if (length < 4 || !DxRead(device, a) || !DxRead(device, b))
        return false;
    first = std::max<quint16>(a, 1);
    second = std::max<quint16>(b, 1);
    return true;
}

quint16 countOf(long length) { return quint16(std::min<long>(std::max<long>(length / 500, 1), kMaxField)); }

} // namespace

// --- fixed count -------------------------------------------------------------------------

CDrawObject_Basic_Grid_FixCount::CDrawObject_Basic_Grid_FixCount(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureRect(n, width, height), m_nColumnCount(countOf(width)), m_nRowCount(countOf(height))
{
}

void CDrawObject_Basic_Grid_FixCount::Assign(CDrawObject* source)
{
    CDrawObject_Basic_PureRect::Assign(source);
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixCount*>(source)) {
        m_nColumnCount = grid->m_nColumnCount;
        m_nRowCount = grid->m_nRowCount;
    }
}

bool CDrawObject_Basic_Grid_FixCount::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    return readFields(device, tag, length, m_nColumnCount, m_nRowCount);
}

void CDrawObject_Basic_Grid_FixCount::OnSaveDeriveProperty(QIODevice* device)
{
    writeFields(device, m_nColumnCount, m_nRowCount);
}

void CDrawObject_Basic_Grid_FixCount::DrawNormal(QPainter& painter, QPoint* points)
{
    if (points && m_nPointCount >= 4)
        drawGridFigure(painter, this, countedLines(points[0], points[1], points[3], m_nColumnCount, m_nRowCount));
}

bool CDrawObject_Basic_Grid_FixCount::IsUponLine(QPoint point, double)
{
    QPoint p[3];
    return unrotatedFrame(this, point, p) && isUponGrid(point, countedLines(p[0], p[1], p[2], m_nColumnCount, m_nRowCount));
}

bool CDrawObject_Basic_Grid_FixCount::SetGridFixCount(double width, double height, int columns, int rows)
{
    if (columns > kMaxField || rows > kMaxField)
        return false;
    m_nColumnCount = quint16(std::max(columns, 1));
    m_nRowCount = quint16(std::max(rows, 1));
    RebuildAboutCorner0(DXRoundToInt(width * 100), DXRoundToInt(height * 100));
    return true;
}

// --- fixed cell size ---------------------------------------------------------------------

CDrawObject_Basic_Grid_FixUnit::CDrawObject_Basic_Grid_FixUnit(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureRect(n, width, height)
{
}

void CDrawObject_Basic_Grid_FixUnit::Assign(CDrawObject* source)
{
    CDrawObject_Basic_PureRect::Assign(source);
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixUnit*>(source)) {
        m_nCellWidth = grid->m_nCellWidth;
        m_nCellHeight = grid->m_nCellHeight;
    }
}

bool CDrawObject_Basic_Grid_FixUnit::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    return readFields(device, tag, length, m_nCellWidth, m_nCellHeight);
}

void CDrawObject_Basic_Grid_FixUnit::OnSaveDeriveProperty(QIODevice* device)
{
    writeFields(device, m_nCellWidth, m_nCellHeight);
}

double CDrawObject_Basic_Grid_FixUnit::CellPixels(quint16 cell)
{
    return DXShapeRoot::DblMMToPixel(this, std::max<int>(cell, 1));
}

void CDrawObject_Basic_Grid_FixUnit::DrawNormal(QPainter& painter, QPoint* points)
{
    if (points && m_nPointCount >= 4)
        drawGridFigure(painter, this,
                       sizedLines(points[0], points[1], points[3], CellPixels(m_nCellWidth), CellPixels(m_nCellHeight)));
}

bool CDrawObject_Basic_Grid_FixUnit::IsUponLine(QPoint point, double)
{
    QPoint p[3];
    return unrotatedFrame(this, point, p)
           && isUponGrid(point, sizedLines(p[0], p[1], p[2], CellPixels(m_nCellWidth), CellPixels(m_nCellHeight)));
}

int CDrawObject_Basic_Grid_FixUnit::GetColumnCount()
{
    return m_nPointCount < 4 ? 0 : int(Distance(m_ptPoints[0], m_ptPoints[1])) / std::max<int>(m_nCellWidth, 1);
}

int CDrawObject_Basic_Grid_FixUnit::GetRowCount()
{
    return m_nPointCount < 4 ? 0 : int(Distance(m_ptPoints[0], m_ptPoints[3])) / std::max<int>(m_nCellHeight, 1);
}

bool CDrawObject_Basic_Grid_FixUnit::SetGridFixUnit(double width, double height, double cellWidth, double cellHeight)
{
    const double w = std::trunc(cellWidth * 100), h = std::trunc(cellHeight * 100);
    if (!(w <= kMaxField) || !(h <= kMaxField))
        return false;
    m_nCellWidth = quint16(std::max(w, 1.0));
    m_nCellHeight = quint16(std::max(h, 1.0));
    RebuildAboutCorner0(DXRoundToInt(width * 100), DXRoundToInt(height * 100));
    return true;
}
