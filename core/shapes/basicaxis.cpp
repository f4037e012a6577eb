/*
 * Draws a number axis on top of an arrow line and keeps its settings, which travel through the
 * file record, the property page and Assign. Ticks are numbered from the origin point, negative
 * towards the start; TickRange turns lengths into these indices, and both DrawNormal and
 * GetLabelTexts build on it. Drawing works in frames rotated along the axis, one for ticks and
 * another for labels, so that text stays readable. Changes to the ends carry the origin along,
 * either at its fraction of the length or pinned to the start.
 */
#include "shapes/basicaxis.h"

#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicpolygon.h"
#include "shapes/pixelwalk.h"
#include "shapes/shapesupport.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Largest value the 16-bit settings fields can hold; SetAxisPageValues rejects anything beyond it.
constexpr int kMaxShort = std::numeric_limits<qint16>::max();

// Floor division, also for negative numerators.
qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

// --- settings record -------------------------------------------------------------------------

void tagAxisSettings::Write(QIODevice* device) const
{
    // Fields are written one by one, so struct padding never reaches the file. The widths add up
    // to kRecordLength: 2 + 2 + 8 + 2 + 4 x 1 + 8 + 2 x 1 = 28. Read must keep the same order.
    DxWrite<qint16>(device, nTickSpace);
    DxWrite<qint16>(device, nSubdivision);
    DxWrite<double>(device, dTickIncrement);
    DxWrite<qint16>(device, nTickHeight);
    DxWrite<quint8>(device, byLabelMode);
    DxWrite<quint8>(device, byLabelPos);
    DxWrite<quint8>(device, byFontSize);
    DxWrite<quint8>(device, byDecimals);
    DxWrite<double>(device, dOrigin);
    DxWrite<quint8>(device, bOriginAtStart);
    DxWrite<quint8>(device, bShowOriginLabel);
}

bool tagAxisSettings::Read(QIODevice* device, quint32 length)
{
    // A longer block is accepted, and the bytes after the known fields are not read here.
    if (length < kRecordLength)
        return false;
    // Reading goes into a temporary, so a stream that ends midway leaves the current settings
    // untouched.
    tagAxisSettings s;
    const bool whole = DxRead(device, s.nTickSpace) && DxRead(device, s.nSubdivision) && DxRead(device, s.dTickIncrement)
                       && DxRead(device, s.nTickHeight) && DxRead(device, s.byLabelMode) && DxRead(device, s.byLabelPos)
                       && DxRead(device, s.byFontSize) && DxRead(device, s.byDecimals) && DxRead(device, s.dOrigin)
                       && DxRead(device, s.bOriginAtStart) && DxRead(device, s.bShowOriginLabel);
    if (whole)
        *this = s;
    return whole;
}

// --- axis ----------------------------------------------------------------------------------

CDrawObject_Basic_Coordinate_Axis::CDrawObject_Basic_Coordinate_Axis(unsigned short n, long width, long height)
    : CDrawObject_Basic_ArrowLine(n, width, height)
{
    if (m_nPointCount >= 3)
        m_ptPoints[2] = CenterPoint(m_ptPoints[0], m_ptPoints[1]);
}

int CDrawObject_Basic_Coordinate_Axis::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    // The two ends report their own index; the origin point and a request with a negative index
    // report -1.
    if (reverse)
        *reverse = index >= 0 && index < 2 ? short(index) : short(-1);
    return DXCopyJoinPoints(this, points, index, source, 3);
}

void CDrawObject_Basic_Coordinate_Axis::Assign(CDrawObject* source)
{
    // A source of another class still passes on what the base class copies, and the axis settings
    // stay as they are.
    CDrawObject_Basic_ArrowLine::Assign(source);
    if (auto* axis = dynamic_cast<CDrawObject_Basic_Coordinate_Axis*>(source))
        m_settings = axis->m_settings;
}

bool CDrawObject_Basic_Coordinate_Axis::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag == DX_TAG_AXIS)
        return m_settings.Read(device, length);
    return CDrawObject_Basic_ArrowLine::OnLoadDeriveProperty(device, tag, length);
}

void CDrawObject_Basic_Coordinate_Axis::OnSaveDeriveProperty(QIODevice* device)
{
    CDrawObject_Basic_ArrowLine::OnSaveDeriveProperty(device);
    CSaveFileBlockTag block;
    // The length is announced before the data, so kRecordLength must change together with Write.
    block.Begin(device, DX_TAG_AXIS, tagAxisSettings::kRecordLength);
    m_settings.Write(device);
    block.End();
}

int CDrawObject_Basic_Coordinate_Axis::GetDragTagPoint(QPoint* points)
{
    // A pinned origin gets no handle of its own. This works because it is the last point: a count
    // of 2 simply leaves it out.
    const int count = std::min(m_settings.bOriginAtStart ? 2 : 3, int(m_nPointCount));
    if (points)
        std::copy(m_ptPoints, m_ptPoints + count, points);
    return count;
}

bool CDrawObject_Basic_Coordinate_Axis::TickRange(double& spacing, int& first, int& last)
{
    if (m_nPointCount < 3)
        return false;
    // A spacing below 0.01 mm would put the ticks nowhere apart.
    spacing = double(std::max<qint16>(m_settings.nTickSpace, 1)) / std::max<qint16>(m_settings.nSubdivision, 1);
    // Truncation keeps the ticks within both ends. With nTickSpace 1000 and 5 subdivisions the
    // spacing is 200; an origin 2500 from the start and 3100 from the end gives ticks -12 to 15.
    first = -DXTruncToInt(Distance(m_ptPoints[2], m_ptPoints[0]) / spacing);
    last = DXTruncToInt(Distance(m_ptPoints[2], m_ptPoints[1]) / spacing);
    return true;
}

QString CDrawObject_Basic_Coordinate_Axis::LabelText(int tick)
{
    // Callers pass multiples of the subdivision count, so the division is exact. Tick 10 with 5
    // subdivisions is major 2; with increment 0.5 and origin value 1 it reads 2, or 3 in mode 2,
    // which adds the whole part of the origin value to the major number.
    const qint64 major = tick / std::max<qint16>(m_settings.nSubdivision, 1);
    if (m_settings.byLabelMode == 2)
        return QStringLiteral("%1").arg(major + DXTruncToInt(m_settings.dOrigin));
    const double v = double(major) * m_settings.dTickIncrement + m_settings.dOrigin;
    if (m_settings.byDecimals > 0)
        return QString::number(v, 'f', m_settings.byDecimals);
    return QString::number(v, 'g', 6);
}

QStringList CDrawObject_Basic_Coordinate_Axis::GetLabelTexts()
{
    QStringList labels;
    double spacing = 0;
    int first = 0, last = 0;
    if (m_settings.byLabelMode == 0 || !TickRange(spacing, first, last))
        return labels;
    const int sub = std::max<qint16>(m_settings.nSubdivision, 1);
    // The start value is first / sub rounded up: first = -12 and sub = 5 give m = -2, tick -10,
    // the first major inside the axis. The limit of 1000 bounds the list for a very long or finely
    // spaced axis.
    for (qint64 m = -floorDiv(-first, sub); m * sub <= last && labels.size() < 1000; ++m) {
        if (m != 0 || m_settings.bShowOriginLabel)
            labels << LabelText(int(m * sub));
    }
    return labels;
}

void CDrawObject_Basic_Coordinate_Axis::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    CDrawObject_Basic_Line::DrawNormal(painter, points);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    tagAxisSettings& set = m_settings;
    // This changes the stored settings, not a copy. The value becomes sub below, which floorDiv
    // divides by, so it must not be zero.
    if (set.nSubdivision < 1)
        set.nSubdivision = 1;
    // While a drag shape is shown the line alone is drawn, without ticks or labels.
    if (m_bDrawDragShape || (set.nTickHeight == 0 && set.byLabelMode == 0))
        return;
    double s = 0;
    int first = 0, last = 0;
    if (!TickRange(s, first, last))
        return;
    const int sub = set.nSubdivision;
    const QPoint p0 = points[0], p1 = points[1], p2 = points[2];
    const double theta = GetAdjustAtanAngle(p0, p1) * 180 / DX_PI;
    const int t = int(ToPixel(set.nTickHeight));
    // The sign keeps ticks on the same side of the page when the axis is reversed. At theta 0 they
    // run to -t, which is up; at 180 the frame is upside down, so running to +t is up as well.
    const int f = theta > 120 && theta <= 300 ? -t : t;
    const double d0 = Distance(p0, p2), len = Distance(p0, p1);
    const double step = DXShapeRoot::DblMMToPixel(this, s);

    if (set.nTickHeight > 0) {
        painter.save();
        // From here x runs along the axis from the start point and y across it, so a tick is a
        // vertical line at its distance from p0.
        painter.translate(p0);
        painter.rotate(-theta);
        const QRectF visible = DXVisibleRect(painter);
        const double reach = std::abs(f) + painter.pen().widthF() + 1;
        // Ticks are skipped altogether when the visible part does not touch the band they occupy
        // around the axis.
        if (!visible.isEmpty() && visible.top() <= reach && visible.bottom() >= -reach) {
            DXForEachPixel(
                first, last, step, visible.left() - reach, visible.right() + reach,
                [&](qint64 i) { return DXShapeRoot::DblMMToPixel(this, double(i) * s) + d0 + 0.5; },
                [&](qint64 i, qint64 iEnd, int x) {
                    // A pixel shows a major tick when one of its ticks is one.
                    const bool major = floorDiv(iEnd, sub) * sub >= i;
                    // With 5 subdivisions, a pixel holding ticks 3 to 6 contains tick 5 and gets a
                    // full line; one holding 6 to 8 has no multiple of 5 and gets half the height.
                    painter.drawLine(QPoint(x, 0), QPoint(x, major ? -f : -DXTruncToInt(f / 2.0)));
                });
        }
        painter.restore();
    }
    if (set.byLabelMode == 0)
        return;

    painter.save();
    // The label frame starts at whichever end puts its growing coordinate to the right or
    // downwards, and the rotations below stay within 60 degrees of level, so labels are never
    // upside down. At theta 180 it starts at p1 with rotation 0. Steep axes count as upright:
    // their frame keeps x across the axis and y along it.
    const bool fromStart = theta <= 60 || theta > 240;
    const bool upright = (theta > 60 && theta < 120) || (theta > 240 && theta < 300);
    double rotation = -theta;
    if (theta > 60 && theta < 120)
        rotation = 90 - theta;
    else if (theta >= 120 && theta <= 240)
        rotation = 180 - theta;
    else if (theta > 240 && theta < 300)
        rotation = 270 - theta;
    painter.translate(fromStart ? p0 : p1);
    painter.rotate(rotation);
    const int gap = int(ToPixel(40));
    const int away = int(ToPixel(50));
    int h = 0;
    // h is the offset across the axis at which label boxes begin: a column in the upright case, a
    // row otherwise.
    if (upright)
        h = set.byLabelPos == 0 ? away : -f - away;
    else
        h = set.byLabelPos == 0 ? 0 : -f;
    QFont font(QStringLiteral("Times New Roman"));
    // Qt needs a pixel size above zero, so a small zoom still asks for at least 1.
    font.setPixelSize(std::max(1, DXRoundToInt(std::max<int>(set.byFontSize, 1) * DXShapeRoot::Zoom(this))));
    painter.setFont(font);
    QPen pen = painter.pen();
    pen.setColor(QColor::fromRgba(m_propLine.m_nColor));
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics(font);
    const QRectF visible = DXVisibleRect(painter);
    // Labels reach along the axis by their width; a view's width more
    // covers every label that can show.
    const double along0 = upright ? visible.top() : visible.left();
    const double along1 = upright ? visible.bottom() : visible.right();
    const double reach = along1 - along0 + gap;
    const double majorStep = step * sub;
    // Majors numbered m (tick m * sub), visited in growing frame position.
    const double direction = fromStart ? 1 : -1;
    // When the frame starts at the end point, positions are mirrored: with len 1000 and d0 300 the
    // origin sits at 700, and a major 100 further towards the end at 600.
    const double base = fromStart ? d0 : len - d0;
    // Both bounds round inwards, so ticks -12 to 15 with 5 subdivisions give majors -2 to 3, the
    // same ones GetLabelTexts lists.
    const qint64 mFirst = -floorDiv(-first, sub), mLast = floorDiv(last, sub);
    auto label = [&](qint64 m) {
        const qint64 i = m * sub;
        if (i == 0 && !set.bShowOriginLabel)
            return;
        // Whole pixels kept in doubles: an axis far off the page puts its
        // labels near the ends of the int range.
        const double p = std::trunc(base + direction * DXShapeRoot::DblMMToPixel(this, double(i) * s) + 0.5);
        const QString text = LabelText(int(i));
        const QRect bounds = metrics.boundingRect(text);
        const double w = bounds.width(), H = bounds.height();
        const double halfW = std::trunc(w / 2), halfH = std::trunc(H / 2);
        double left = 0, right = 0, top = 0, bottom = 0;
        if (upright) {
            top = p - halfH;
            bottom = top + H - 1;
            // The box ends at h and is wider than the text by gap. As the text is drawn from the
            // box's left edge, that gap separates it from h.
            if (set.byLabelPos == 1 && theta > 60 && theta < 120) {
                left = h - gap - w;
                right = h - 1;
            } else {
                left = h;
                right = h + gap + w - 1;
            }
        } else {
            left = p - halfW;
            right = left + w + gap - 1;
            if (set.byLabelPos == 0) {
                top = h;
                bottom = h + H - 1;
            } else if (theta > 120 && theta < 240) {
                top = std::trunc(h - 1.5 * H);
                bottom = top + H - 1;
            } else {
                top = h - H;
                bottom = h - 1;
            }
        }
        painter.drawText(QRectF(left, top, right - left + 1, bottom - top + 1), 0, text);
    };
    if (!visible.isEmpty()) {
        // In the mirrored case j stands for -m: majors -2 to 3 are walked as j = -3 to 2, so
        // positions still rise, and label gets -j to restore the number.
        if (fromStart) {
            DXForEachPixel(
                mFirst, mLast, majorStep, along0 - reach, along1 + reach,
                [&](qint64 m) { return base + DXShapeRoot::DblMMToPixel(this, double(m * sub) * s) + 0.5; },
                [&](qint64 m, qint64, int) { label(m); });
        } else {
            // Positions fall as the tick number grows: walk the numbers
            // backwards.
            DXForEachPixel(
                -mLast, -mFirst, majorStep, along0 - reach, along1 + reach,
                [&](qint64 j) { return base + DXShapeRoot::DblMMToPixel(this, double(j * sub) * s) + 0.5; },
                [&](qint64 j, qint64, int) { label(-j); });
        }
    }
    painter.restore();
}

void CDrawObject_Basic_Coordinate_Axis::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    // Drag type 2 means the origin point itself is being moved; other drags move the ends and take
    // the origin along.
    if (m_nDragType == 2) {
        // The origin stays on the segment from start to end.
        w[2] = GetUprightPoint(DXAddClamped(w[2], QPoint(dx, dy)), w[0], w[1]);
        // Positions are compared along the longer direction, since on a vertical axis x is equal
        // at both ends and could not order them. On an axis from (0, 0) to (1000, 0) an origin
        // dragged to x = 1200 is put on (1000, 0).
        const bool steep = std::abs(qint64(w[0].x()) - w[1].x()) < std::abs(qint64(w[0].y()) - w[1].y());
        auto coord = [steep](QPoint p) { return steep ? p.y() : p.x(); };
        const QPoint& low = coord(w[0]) <= coord(w[1]) ? w[0] : w[1];
        const QPoint& high = coord(w[0]) <= coord(w[1]) ? w[1] : w[0];
        if (coord(w[2]) < coord(low))
            w[2] = low;
        else if (coord(w[2]) > coord(high))
            w[2] = high;
        return;
    }
    // The origin keeps its fraction of the length; an axis of no length
    // has none, and its origin stays.
    const double length = Distance(w[0], w[1]);
    // The fraction must be taken before the base class moves the ends. An origin 250 along a
    // length of 1000 gives 0.25 and lands at 500 once the axis is 2000 long; a pinned origin gives
    // 0 and stays on the start.
    const double k = length > 0 ? Distance(w[0], w[2]) / length : -1;
    CDrawObject_Basic_ArrowLine::ChangingSize(dx, dy);
    if (k < 0)
        return;
    w[2] = QPoint(DXClampToInt(qint64(w[0].x()) + DXTruncToInt((double(w[1].x()) - w[0].x()) * k)),
                  DXClampToInt(qint64(w[0].y()) + DXTruncToInt((double(w[1].y()) - w[0].y()) * k)));
}

void CDrawObject_Basic_Coordinate_Axis::GetAxisPageValues(tagAxisPageValues& values)
{
    const tagAxisSettings& s = m_settings;
    values.bOriginAtStart = s.bOriginAtStart != 0;
    values.bShowOriginLabel = s.bShowOriginLabel != 0;
    values.dOrigin = s.dOrigin;
    // The record holds hundredths of a millimetre and the page shows millimetres: 1000 becomes 10.
    // SetAxisPageValues converts back.
    values.dTickSpace = s.nTickSpace / 100.0;
    values.dTickHeight = s.nTickHeight / 100.0;
    values.dTickIncrement = s.dTickIncrement;
    values.nSubdivision = s.nSubdivision;
    values.nLabelMode = s.byLabelMode;
    values.nLabelPos = s.byLabelPos;
    values.strFontSize = PointToCHFontString(s.byFontSize);
    values.nDecimals = s.byDecimals;
}

bool CDrawObject_Basic_Coordinate_Axis::SetAxisPageValues(const tagAxisPageValues& values)
{
    // Millimetres to hundredths, rounded: 1.15 mm is 115, not 114.
    const double space = std::round(values.dTickSpace * 100);
    const double height = std::round(values.dTickHeight * 100);
    // The comparisons are negated so that a NaN, for which each comparison is false, is refused
    // too. All checks come before the first assignment, so a refusal changes nothing. The limit of
    // 32767 corresponds to 327.67 mm.
    if (!(space <= kMaxShort) || !(std::abs(height) <= kMaxShort) || values.nSubdivision > kMaxShort)
        return false;
    tagAxisSettings& s = m_settings;
    s.nTickSpace = qint16(std::max(space, 1.0));
    s.nTickHeight = qint16(height);
    s.nSubdivision = qint16(std::max(values.nSubdivision, 1));
    s.dTickIncrement = values.dTickIncrement;
    s.dOrigin = values.dOrigin;
    // Clamping avoids wrap-around in the byte fields: 300 becomes 255 instead of 44, and -1
    // becomes 0.
    auto byte = [](int v) { return quint8(std::min(std::max(v, 0), 255)); };
    s.byLabelMode = byte(values.nLabelMode);
    s.byLabelPos = byte(values.nLabelPos);
    s.byDecimals = byte(values.nDecimals);
    QString size = values.strFontSize;
    s.byFontSize = byte(std::max(CHFontStringToPoint(size), 1));
    s.bShowOriginLabel = values.bShowOriginLabel ? 1 : 0;
    // Going through the setter moves the origin point along with the flag; setting the flag alone
    // would leave the point where it was.
    SetOriginAtStart(values.bOriginAtStart);
    return true;
}

void CDrawObject_Basic_Coordinate_Axis::SetOriginAtStart(bool atStart)
{
    m_settings.bOriginAtStart = atStart ? 1 : 0;
    // Releasing the pin does not restore an earlier place: the origin stays at the start until it
    // is dragged. While it is there, the first tick index is 0.
    if (atStart && m_nPointCount >= 3)
        m_ptPoints[2] = m_ptPoints[0];
}
