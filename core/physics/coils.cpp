#include "physics/coils.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/dxshowncurves.h"
#include "foundation/filetag.h"
#include "subjectpages/electricspages.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

// --- box coils ----------------------------------------------------------------------------

DXShapePages CDrawObject_Physics_Coil_Up::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXRotatePage()};
}

int CDrawObject_Physics_Coil_Up::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (reverse)
        *reverse = -1;
    if (m_nPointCount < 4)
        return 0;
    int first = 0, second = 0;
    LeadCorners(first, second);
    const QPoint* from = source ? source : m_ptPoints;
    if (points) {
        if (index < 0) {
            points[0] = from[first];
            points[1] = from[second];
        } else if (index < 2) {
            *points = from[index == 0 ? first : second];
        }
    }
    return 2;
}

void CDrawObject_Physics_Coil_Up::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    const Side side = Orientation();
    const bool horizontal = side == TurnsUp || side == TurnsDown;
    // Every turn 3 mm high at any size; the leads 0.5 mm in.
    const int a = int(ToPixel(300) / 2), d = int(ToPixel(50));
    const qint64 from = horizontal ? p[0].x() : p[0].y(), to = horizontal ? p[1].x() : p[3].y();
    const qint64 lax = std::abs(to - from);
    const qint64 count = a > 0 ? (lax - 2 * d) / (2 * a) : 0;
    if (count < 1) {
        static const int kSides[4][4] = {{3, 0, 1, 2}, {0, 3, 2, 1}, {1, 0, 3, 2}, {0, 1, 2, 3}};
        const QPoint sides[4] = {p[kSides[side][0]], p[kSides[side][1]], p[kSides[side][2]], p[kSides[side][3]]};
        DXDrawShownPolyline(painter, sides, 4);
        return;
    }
    const double step = double(lax - 2 * d) / double(count);
    const int dd = to < from ? -d : d;
    const double b = double(std::min(from, to) + d);
    auto lead = [&](QPoint corner, QPoint bend, QPoint end) {
        const QPoint l[3] = {corner, bend, end};
        DXDrawShownPolyline(painter, l, 3);
    };
    double startAngle = 180;
    switch (side) {
    case TurnsUp:
        lead(p[3], QPoint(p[3].x(), p[0].y() + a), QPoint(p[3].x() + dd, p[0].y() + a));
        lead(p[2], QPoint(p[2].x(), p[1].y() + a), QPoint(p[2].x() - dd, p[1].y() + a));
        startAngle = 180;
        break;
    case TurnsDown:
        lead(p[0], QPoint(p[3].x(), p[3].y() - a), QPoint(p[3].x() + dd, p[3].y() - a));
        lead(p[1], QPoint(p[2].x(), p[2].y() - a), QPoint(p[2].x() - dd, p[2].y() - a));
        startAngle = 0;
        break;
    case TurnsLeft:
        lead(p[1], QPoint(p[0].x() + a, p[0].y()), QPoint(p[0].x() + a, p[0].y() + dd));
        lead(p[2], QPoint(p[3].x() + a, p[3].y()), QPoint(p[3].x() + a, p[3].y() - dd));
        startAngle = 90;
        break;
    case TurnsRight:
        lead(p[0], QPoint(p[1].x() - a, p[1].y()), QPoint(p[1].x() - a, p[1].y() + dd));
        lead(p[3], QPoint(p[2].x() - a, p[2].y()), QPoint(p[2].x() - a, p[2].y() - dd));
        startAngle = 270;
        break;
    }
    // The turns that can show.
    const QRectF visible = DXVisibleRect(painter);
    qint64 first = 0, last = -1;
    if (visible.isEmpty())
        return;
    DXIndexRange(b, step, count, (horizontal ? visible.left() : visible.top()) - step - 1,
                 (horizontal ? visible.right() : visible.bottom()) + 1, first, last);
    for (qint64 i = first; i <= last; ++i) {
        const double s0 = b + std::trunc(double(i) * step), s1 = b + std::trunc(double(i) * step + step);
        QRectF r;
        switch (side) {
        case TurnsUp: r = QRectF(s0, p[0].y(), s1 - s0, 2.0 * a); break;
        case TurnsDown: r = QRectF(s0, double(p[3].y()) - 2 * a, s1 - s0, 2.0 * a); break;
        case TurnsLeft: r = QRectF(p[0].x(), s0, 2.0 * a, s1 - s0); break;
        case TurnsRight: r = QRectF(double(p[1].x()) - 2 * a, s0, 2.0 * a, s1 - s0); break;
        }
        DxQtCorrect_Painter_drawArc(painter, r, startAngle, 180);
    }
}

// --- drawn coils -------------------------------------------------------------------------

CDrawObject_Physics_Coil_Base::CDrawObject_Physics_Coil_Base(unsigned short n, long width, long height)
    : CDXPhysicsPages(n, width, height)
{
    m_lineBack.m_nStyle = 0;
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(0, int(height / 2));
        m_ptPoints[1] = QPoint(int(width), int(height / 2));
        m_ptPoints[2] = QPoint(int(width / 2), 0);
    }
}

CDrawObject_Physics_Coil_HalfCircle::CDrawObject_Physics_Coil_HalfCircle(unsigned short n, long width, long height)
    : CDrawObject_Physics_Coil_Base(n, width, height)
{
    m_byCoilType = HalfCircle;
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(0, int(height));
        m_ptPoints[1] = QPoint(int(width), int(height));
    }
}

void DXPhysicsRowValues(CDrawObject_Physics_Coil_Base* object, const DXClassIdRow& row)
{
    if (!row.builtAs)
        return;
    object->m_byCoilType = quint8(row.value1);
    object->m_lineBack.m_nStyle = row.value2;
}

namespace {

// A wide dashed pen (not cosmetic) is dashed by Qt along the whole of a
// path, however far it runs outside the device, each dash stroked and
// filled; an arc millions of pixels long makes thousands of dashes. Here
// the path is first made the lines Qt's dasher walks (its curves flattened
// as the dasher flattens them) and cut to the runs that come within the
// pen's reach of what shows. Qt starts the pattern anew at each figure's
// start, so a run starts where the pattern starts again along the whole
// line, and it ends in the middle of a gap: its dashes are the whole
// line's, end to end (the rasterizer walks each edge from its start, so a
// dash cut short would move its edge by a rounding). The runs are stroked
// in one call, so that dashes overlapping one another are filled once, as
// in the whole stroke. False where the plain stroke is left to Qt (nothing
// to cut, a painter or pen this cannot follow).
bool strokeDashesShown(QPainter& painter, const QPainterPath& path)
{
    const QPen pen = painter.pen();
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (pen.style() < Qt::DashLine || pen.style() > Qt::DashDotDotLine || pen.dashOffset() != 0 || pen.isCosmetic()
        || !engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1
        || (pen.brush().gradient() && pen.brush().gradient()->coordinateMode() != QGradient::LogicalMode))
        return false;
    // A frame that turns and scales alike keeps a pen's width along and
    // across; a pen of a device pixel or less is dashed by another stroker.
    const QTransform t = painter.combinedTransform();
    const double across = t.m11() * t.m11() + t.m12() * t.m12(), down = t.m21() * t.m21() + t.m22() * t.m22();
    const double w = pen.widthF(), scale = std::sqrt(across);
    qreal qtScale = 0;
    qt_scaleForTransform(t, &qtScale);
    if (t.type() > QTransform::TxShear || std::abs(across - down) > 1e-9 * (across + down)
        || std::abs(t.m11() * t.m21() + t.m12() * t.m22()) > 1e-9 * (across + down) || !(w * scale > 1.001)
        || !(qtScale > 0) || !t.isInvertible())
        return false;
    // The pattern's dashes and gaps in the frame, from their start. Qt draws
    // a pattern repeating more than 10000 times along the box as a faint
    // solid line.
    const QVector<qreal> pattern = pen.dashPattern();
    std::vector<double> bounds{0};
    for (qreal dash : pattern)
        bounds.push_back(bounds.back() + std::max(dash, qreal(0)) * w);
    const double period = bounds.back();
    const QRectF box = path.controlPointRect().adjusted(-w, -w, w, w);
    const double extent = std::max(box.width(), box.height());
    if (pattern.size() % 2 != 0 || !(period > 0) || !std::isfinite(extent) || qFuzzyIsNull(extent)
        || extent / period > 10000)
        return false;
    // The middle of the first gap at or after s along a figure.
    auto inGap = [&](double s) {
        const double base = std::floor(s / period) * period;
        for (int k = 1; k < 2 * pattern.size(); k += 2) {
            const int i = k % pattern.size();
            const double middle = base + (k / pattern.size()) * period + (bounds[size_t(i)] + bounds[size_t(i) + 1]) / 2;
            if (bounds[size_t(i) + 1] > bounds[size_t(i)] && middle >= s)
                return middle;
        }
        return qInf();
    };
    QRectF shown(0, 0, device->width(), device->height());
    if (painter.hasClipping())
        shown &= t.mapRect(painter.clipBoundingRect());
    const double reach = DXPenReach(pen) * scale + 4;
    const QRectF near = shown.adjusted(-reach, -reach, reach, reach);
    const QPainterPath lines = DXFlattenedPath(path, 0.5 / qtScale);
    QPainterPath runs;
    bool cut = false, joinNear = false;
    const int n = lines.elementCount();
    for (int first = 0; first < n;) {
        int end = first + 1;
        while (end < n && lines.elementAt(end).isLineTo())
            ++end;
        // The figure's points first .. end - 1, the length along it to each
        // as the dasher sums it, and the runs to keep (from, to).
        std::vector<double> along(size_t(end - first), 0.0);
        for (int i = first; i + 1 < end; ++i)
            along[size_t(i + 1 - first)] = along[size_t(i - first)] + QLineF(lines.elementAt(i), lines.elementAt(i + 1)).length();
        const double total = along.back();
        std::vector<std::pair<double, double>> kept;
        for (int i = first; i + 1 < end; ++i) {
            double t0 = 0, t1 = 0;
            if (!DXSegmentWithin(t.map(QPointF(lines.elementAt(i))), t.map(QPointF(lines.elementAt(i + 1))), near, t0, t1))
                continue;
            joinNear = joinNear || (i > first && t0 == 0);
            const double at = along[size_t(i - first)], length = along[size_t(i + 1 - first)] - at;
            const double from = std::floor((at + t0 * length) / period) * period;
            const double to = std::min(total, inGap(t1 == 1 ? at + length : at + t1 * length));
            if (!kept.empty() && from <= kept.back().second)
                kept.back().second = std::max(kept.back().second, to);
            else
                kept.emplace_back(from, to);
        }
        cut = cut || !(kept.size() == 1 && kept[0].first == 0 && kept[0].second == total);
        // The point at a length s along the figure, on its segment k.
        auto pointAt = [&](double s, int k) {
            const QPointF a = lines.elementAt(first + k), b = lines.elementAt(first + k + 1);
            const double length = along[size_t(k + 1)] - along[size_t(k)];
            if (s <= along[size_t(k)] || length <= 0)
                return a;
            if (s >= along[size_t(k + 1)])
                return b;
            return a + (b - a) * ((s - along[size_t(k)]) / length);
        };
        for (const auto& [from, to] : kept) {
            int k = 0;
            while (k + 2 < end - first && along[size_t(k + 1)] <= from)
                ++k;
            runs.moveTo(pointAt(from, k));
            for (; k + 2 < end - first && along[size_t(k + 1)] < to; ++k)
                runs.lineTo(lines.elementAt(first + k + 1));
            runs.lineTo(pointAt(to, k));
        }
        first = end;
    }
    if (!cut)
        return false;
    if (runs.isEmpty())
        return true;
    // A path of lone lines is dashed and filled by Qt's line dasher, which
    // places its dashes otherwise: the last point made twice keeps the
    // runs from being one (a line of no length adds no dash).
    const QPointF last = runs.currentPosition();
    runs.lineTo(last + QPointF(1, 0));
    runs.setElementPositionAt(runs.elementCount() - 1, last.x(), last.y());
    // Qt leaves out a dashed stroke whose box, widened by the pen, misses
    // the device; of the whole line only a join's miter could reach the
    // device from there.
    const QRectF runBox = runs.controlPointRect().adjusted(-w, -w, w, w);
    if (!runBox.intersects(t.inverted().mapRect(QRectF(0, 0, device->width(), device->height()))))
        return !joinNear;
    painter.strokePath(runs, pen);
    return true;
}

// An arc of turns a step apart, stroked with the painter's pen (a wide
// dashed one only along the runs that can show). Turns closer than their
// pen is wide overlap into one band, which covers the view about them as
// often as turns cross it; Qt strokes each of those as quickly as the
// shown curves do, which split its wide outline where it meets the view at
// a cost that grows with the turns.
void strokeTurnArc(QPainter& painter, const QRectF& r, double start, double sweep, double step)
{
    const QPainterPath arc = DXArcPath(r, start, sweep);
    if (strokeDashesShown(painter, arc))
        return;
    if (painter.pen().widthF() >= step)
        DXStrokeShownPath(painter, arc, painter.pen());
    else
        DXStrokeShownCurves(painter, arc, painter.pen());
}

DX_OWN_PAGE(CoilType, CDrawObject_Physics_Coil_Base, CPropertyElectricsCoil, f->GetCoilPage(p->m_nCoilType, p->m_nCoilTurns),
            f->SetCoilPage(p->m_nCoilType, p->m_nCoilTurns))

} // namespace

DXShapePages CDrawObject_Physics_Coil_Base::Pages()
{
    return {CoilTypePage("IDS_PROPERTY_TYPE"), DXLinePage("IDS_PROPERTY_FRONTLINE", m_propLine), DXLinePage("IDS_PROPERTY_BACKLINE", m_lineBack)};
}

void CDrawObject_Physics_Coil_Base::GetCoilPage(int& type, int& turns) const
{
    type = m_byCoilType;
    turns = m_byCoilTurns;
}

void CDrawObject_Physics_Coil_Base::SetCoilPage(int type, int turns)
{
    if (type >= CurveRight && type <= HalfCircle)
        m_byCoilType = quint8(type);
    m_byCoilTurns = quint8(std::clamp(turns, 0, kMaxTurns));
}

void CDrawObject_Physics_Coil_Base::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    if (auto* coil = dynamic_cast<CDrawObject_Physics_Coil_Base*>(source)) {
        m_byCoilType = coil->m_byCoilType;
        m_byCoilTurns = coil->m_byCoilTurns;
        m_lineBack = coil->m_lineBack;
    }
}

bool CDrawObject_Physics_Coil_Base::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_DRAWN_COIL)
        return false;
    const qint64 end = device->pos() + length;
    quint8 type = 0, turns = 0;
    tagPropertyLine back = m_lineBack;
    if (DxRead(device, type) && DxRead(device, turns) && back.Read(device, end)) {
        m_byCoilType = type;
        m_byCoilTurns = turns;
        m_lineBack = back;
    }
    return true;
}

void CDrawObject_Physics_Coil_Base::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_DRAWN_COIL, 0);
    DxWrite<quint8>(device, m_byCoilType);
    DxWrite<quint8>(device, m_byCoilTurns);
    m_lineBack.Write(device);
    block.End();
}

void CDrawObject_Physics_Coil_Base::GetRgnExtra(int& along, int& across)
{
    CDXPhysicsPages::GetRgnExtra(along, across);
    if (m_byCoilType != HalfCircle && m_nPointCount >= 3)
        across = DXClampToInt(qint64(across) + ToPixel(DXTruncToInt(Distance(DXMid(m_ptPoints[0], m_ptPoints[1]), m_ptPoints[2]))));
}

QRect CDrawObject_Physics_Coil_Base::GetChangeRect()
{
    QRect r = CDXPhysicsPages::GetChangeRect();
    if (m_byCoilType == HalfCircle || m_nPointCount < 3)
        return r;
    // The turns swing to both sides of the axis.
    const QPoint* w = m_ptWorkPoints;
    const QPoint mirror = DXSubClamped(DXAddClamped(w[0], w[1]), w[2]);
    return r.united(QRect(mirror, mirror));
}

bool CDrawObject_Physics_Coil_Base::PtInRegion(QPoint devicePoint)
{
    if (m_byCoilType == HalfCircle)
        return CDXPhysicsPages::PtInRegion(devicePoint);
    return CDrawObject_Basic_PureLine::PtInRegion(devicePoint);
}

void CDrawObject_Physics_Coil_Base::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    QPen back;
    m_lineBack.GetPen(back, modes);
    // A back line of no style never shows, also not highlighted.
    const bool drawBack = !m_bDrawDragShape && !(m_bHighLight && m_lineBack.m_nStyle == 0) && back.style() != Qt::NoPen;
    const QPoint m = DXMid(p[0], p[1]);
    const double h = Distance(m, p[2]), l = Distance(p[0], p[1]);
    painter.save();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    switch (m_byCoilType) {
    case CurveRight:
    case CurveLeft: DrawCurve(painter, p, h, l, back, drawBack); break;
    case CircleRight:
    case CircleLeft: DrawLoops(painter, p, h, l, back, drawBack); break;
    case HalfCircle: DrawHalves(painter, p, h, l); break;
    default: break;
    }
    painter.restore();
}

void CDrawObject_Physics_Coil_Base::DrawCurve(QPainter& painter, const QPoint* p, double h, double l, const QPen& back,
                                              bool drawBack)
{
    const int turns = m_byCoilTurns;
    if (turns == 0)
        return;
    const QPoint m = DXMid(p[0], p[1]);
    const double g = (p[2].y() >= m.y()) == (m_byCoilType == CurveRight) ? 1 : -1;
    const double pitch = l / turns;
    const double kappa = 0.8500000238418579;
    auto y = [&](double x) { return g * h * std::sin(DX_2PI * x / pitch); };
    const qint64 e = qint64(0.16169908882255538 * pitch), f = qint64(pitch - 0.16169908882255538 * pitch);
    const QPen front = painter.pen();
    // The turns that can show, in the frame along the axis.
    const QRectF visible = DXVisibleRect(painter);
    qint64 first = 0, last = -1;
    if (visible.isEmpty()
        || !DXIndexRange(0, pitch, turns, visible.left() - pitch - 1, visible.right() + 1, first, last))
        return;
    // A turn many views wide: its points one pixel apart are made only
    // where the pen's stroke can reach what shows, with one point more on
    // each side, so that the segments there stay as they are. A dashed pen
    // counts its dashes along its line from the start: a line cut before
    // what shows starts its dashes as far into their pattern as the part
    // left out is long.
    const double reach = std::max(front.widthF(), back.widthF()) * std::max(front.miterLimit(), back.miterLimit()) + 4;
    const double right = visible.right() + reach;
    const double scale = DXLeastScale(painter.deviceTransform());
    // But a pen of a device pixel or less on an image is dashed by Qt's
    // cosmetic stroker, which steps its dashes between pixels along only
    // the segments it draws, and passes over a segment wholly outside the
    // device without a step: that line is cut a few pixels before the
    // device, its dashes as they are. beyond: where, in the frame along
    // the axis (nowhere, where the stroker's frame is not a plain turn and
    // scale).
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    double beyond = -qInf();
    if (raster && target && target->devicePixelRatioF() == 1) {
        bool invertible = false;
        const QTransform t = painter.deviceTransform(), back = t.inverted(&invertible);
        const double across = t.m11() * t.m11() + t.m21() * t.m21(), down = t.m12() * t.m12() + t.m22() * t.m22();
        if (invertible && std::abs(across - down) <= 1e-9 * (across + down))
            beyond = back.mapRect(QRectF(-4, -4, target->width() + 8.0, target->height() + 8.0)).left() - reach;
    }
    // Where a piece may start (-inf: at its start), and whether its dashes
    // move on by what is cut off there.
    auto cutAt = [&](const QPen& pen, bool& along) {
        along = pen.style() != Qt::SolidLine;
        if (!along)
            return visible.left() - reach;
        const double w = pen.widthF() > 0 ? pen.widthF() : 1;
        if (raster && (pen.isCosmetic() ? w <= 1 : w * scale <= 1)) {
            along = false;
            return beyond;
        }
        // A wider cosmetic pen is dashed in device pixels.
        return pen.isCosmetic() ? -qInf() : visible.left() - reach;
    };
    for (qint64 k = first; k <= last; ++k) {
        const double x0 = double(k) * pitch;
        auto at = [&](qint64 i) { return QPointF(x0 + i, y(double(i))); };
        // Indices from..to of the points x0 + i, cut to the reach; lead:
        // the point before them, if any. The piece's pen, its dashes
        // moved on by the length cut off.
        bool cut = false;
        auto span = [&](qint64 from, qint64 to, const QPen& pen, qint64& a, qint64& b, const QPointF* lead) {
            a = from;
            b = to;
            QPen piece = pen;
            bool along = false;
            const double left = cutAt(pen, along);
            if (x0 + double(a) < left) {
                a = std::min(b + 1, qint64(std::floor(left - x0)));
                if (along && a > from) {
                    // The sines stepped by the turn between points, each
                    // block of them started from its own sine: millions of
                    // points may lie before what shows.
                    constexpr qint64 kBlock = 1024;
                    const double step = DX_2PI / pitch, cs = std::cos(step), sn = std::sin(step);
                    QPointF last = at(from);
                    double skipped = lead ? QLineF(*lead, last).length() : 0;
                    double sine = 0, cosine = 0;
                    for (qint64 i = from; i < std::min(a, b); ++i) {
                        if ((i - from) % kBlock == 0) {
                            sine = std::sin(DX_2PI * double(i) / pitch);
                            cosine = std::cos(DX_2PI * double(i) / pitch);
                        }
                        const double next = sine * cs + cosine * sn;
                        cosine = cosine * cs - sine * sn;
                        sine = next;
                        const double dx = (x0 + double(i + 1)) - last.x(), dy = g * h * sine - last.y();
                        skipped += std::sqrt(dx * dx + dy * dy);
                        last = QPointF(x0 + double(i + 1), g * h * sine);
                    }
                    piece.setDashOffset(pen.dashOffset() + skipped / std::max(pen.widthF(), 1.0));
                }
            }
            if (x0 + double(b) > right)
                b = std::max(a - 1, qint64(std::ceil(right - x0)));
            cut = cut || a != from || b != to;
            return piece;
        };
        QPolygonF rising, crest, falling;
        qint64 a = 0, b = 0;
        const QPen risingPen = span(0, e, back, a, b, nullptr);
        for (qint64 i = a; i <= b; ++i)
            rising << at(i);
        if (b == e)
            rising << QPointF(x0 + e + 1, kappa * g * h);
        const QPointF crestLead(x0 + e + 1, kappa * g * h);
        const QPen crestPen = span(e + 1, f - 1, front, a, b, &crestLead);
        if (a == e + 1)
            crest << crestLead;
        for (qint64 j = a; j <= b; ++j)
            crest << at(j);
        if (b == f - 1)
            crest << QPointF(x0 + f, -kappa * g * h);
        const QPen fallingPen = span(f, qint64(pitch) - 1, back, a, b, nullptr);
        for (qint64 i = a; i <= b; ++i)
            falling << at(i);
        if (b == qint64(pitch) - 1)
            falling << QPointF(double(k + 1) * pitch, 0);
        // A piece cut to less than a segment lies wholly beyond the reach.
        for (QPolygonF* piece : {&rising, &crest, &falling})
            if (cut && piece->size() < 2)
                piece->clear();
        if (drawBack) {
            painter.setPen(risingPen);
            DXDrawShownPolyline(painter, rising);
            painter.setPen(fallingPen);
            DXDrawShownPolyline(painter, falling);
        }
        painter.setPen(crestPen);
        DXDrawShownPolyline(painter, crest);
    }
}

void CDrawObject_Physics_Coil_Base::DrawLoops(QPainter& painter, const QPoint* p, double h, double l, const QPen& back,
                                              bool drawBack)
{
    const QPoint m = DXMid(p[0], p[1]);
    const double s = p[2].y() <= m.y() ? 1 : -1;
    const int n = m_byCoilTurns;
    const double overlap = 0.3499999940395355;
    const double w = l / ((n + 1) - overlap * n);
    const double o = overlap * w, q = w - o;
    const double alpha = std::atan(0.7599342025803262 * h / (0.22749999821186062 * w * 0.5)) * 180 / DX_PI;
    const double beta = std::atan(2 * 0.7599342025803262 * h / q) * 180 / DX_PI;
    const QPen front = painter.pen();
    auto rect = [&](double x, double width) { return QRectF(x, -h, width, 3 * h); };
    auto arc = [&](bool isFront, const QRectF& r, double start, double sweep) {
        if (!isFront && !drawBack)
            return;
        painter.setPen(isFront ? front : back);
        strokeTurnArc(painter, r, start, sweep, q);
    };
    if (m_byCoilType == CircleRight) {
        arc(true, rect(0, w), 180, 180 * s);
        for (int k = 1; k <= n; ++k) {
            arc(true, rect(k * q, o), 0, (180 - alpha) * s);
            arc(false, rect(k * q, o), (180 - alpha) * s, alpha * s);
            arc(false, rect(k * q, w), 180, beta * s);
            arc(true, rect(k * q, w), 180 + beta * s, (180 - beta) * s);
        }
    } else {
        for (int k = 1; k <= n; ++k) {
            arc(true, rect((k - 1) * q, w), 180, (180 - beta) * s);
            arc(false, rect((k - 1) * q, w), -beta * s, beta * s);
            arc(false, rect(k * q, w), 0, alpha * s);
            arc(true, rect(k * q, w), alpha * s, (180 - alpha) * s);
        }
        arc(true, rect(n * q, w), 180, 180 * s);
    }
    painter.setPen(front);
}

void CDrawObject_Physics_Coil_Base::DrawHalves(QPainter& painter, const QPoint* p, double h, double l)
{
    const int turns = m_byCoilTurns;
    if (turns == 0)
        return;
    const QPoint m = DXMid(p[0], p[1]);
    const QPoint turned = RotatePoint(p[2], m, -GetAdjustAtanAngle(m, p[1]));
    const double sweep = turned.y() < m.y() ? 180 : -180;
    const double pitch = l / turns;
    for (int k = 0; k < turns; ++k)
        strokeTurnArc(painter, QRectF(k * pitch, -h, pitch, 3 * h), 180, sweep, pitch);
}
