// Laying out and painting the chart, afresh at each paint in view pixels.
#include "solids/chart.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "layout/typesetroot.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A double formatted this way keeps six significant digits, so rounding noise from min + i * step
// stays hidden: 0.30000000000000004 prints as 0.3, while 1234567 prints as 1.23457e+06.
QString valueText(double v) { return QStringLiteral("%1").arg(v); }

int textWidth(const QFontMetrics& fm, const QString& text) { return fm.horizontalAdvance(text); }

// Whole pixels of a value times a scale, saturating.
int pixels(double v) { return DXTruncToInt(v); }

} // namespace

// The free rectangle (left, top, right, bottom) shrinks step by step as title, axis texts and
// labels claim their room. What remains is the plot area, which the grid and the groups then
// share. Each stage relies on the rectangle the previous one left, so the order of the blocks
// matters, and the method gives up as soon as no area remains.
void CDrawObject_Geometry_Chart::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    CDrawObject_Basic_RectShapeObject::DrawNormal(painter, points);
    if (m_bDrawDragShape || m_arrGroupValue.isEmpty())
        return;
    const QVector<QVector<double>> values = ReadValues(ValueCount());
    // Clears m_pPaintValues on every way out, the early returns included. It is declared after
    // values and so destroyed before it, which means the member never points at a vector that is
    // already gone.
    struct Shown
    {
        const QVector<QVector<double>>*& p;
        ~Shown() { p = nullptr; }
    } shown{m_pPaintValues};
    m_pPaintValues = &values;
    const tagDrawModes modes = GetDrawModes();
    CDXTypesetArea* area = GetParentTypesetArea();
    const int margin = int(DXRoot::TwipsToPixel(area, 180));
    painter.setBackgroundMode(Qt::TransparentMode);
    QFont font = m_fontChart.m_Font;
    // Sizes are pixels at the logical 72 dpi: a point is a pixel at zoom 1.
    const int size = int(std::trunc(DXRoot::Zoom(area) * font.pointSizeF())) * 2 / 3;
    font.setPixelSize(std::max(1, size));
    painter.setFont(font);
    const QFontMetrics fm(font);
    const int h = fm.height();

    int left = points[0].x() + margin, right = points[1].x() - margin;
    int top = points[0].y() + margin, bottom = points[2].y() - margin;
    if (!m_strTitle.isEmpty()) {
        painter.drawText(QPoint((points[0].x() + points[1].x()) / 2 - textWidth(fm, m_strTitle) / 2, top + h / 2),
                         m_strTitle);
        top += h;
    }
    if (top >= bottom)
        return;
    double min = 0, max = 0;
    const int count = CalcValueCount(min, max);

    double step = 1, unit = 0;
    int n = 1;
    if (m_wChartKind == 3) {
        // Makes the pie's rectangle square, to within a pixel, around its centre. When it is
        // taller than wide, half is negative and the else branch shrinks the height: 100 by 160
        // gives d = -60 and half = -30, so top moves down 30 and bottom up 30.
        const int d = (right - left) - (bottom - top), half = d / 2;
        if (d >= 2) {
            left += half;
            right -= half;
        } else {
            top -= half;
            bottom += half;
        }
        if (top >= bottom || right - left <= 0)
            return;
        if (m_bShowData && !FitPieLabels(painter, left, right, top, bottom, count))
            return;
    } else {
        step = CalcYScale(min, max);
        // Steps counted apart, so that limits near the largest doubles give
        // no infinite range.
        n = std::max(1, pixels(std::round(max / step - min / step)));
        // Room for the wider of the two end labels plus 480 twips. The labels later end 240 twips
        // left of the plot, so the rest stays free on their left.
        left += std::max(textWidth(fm, valueText(max)), textWidth(fm, valueText(min))) + int(DXRoot::TwipsToPixel(area, 480));
        if (!m_strYAxisText.isEmpty()) {
            painter.drawText(QPoint(left - textWidth(fm, m_strYAxisText), top), m_strYAxisText);
            top += h;
        }
        if (!m_strXAxisText.isEmpty()) {
            painter.drawText(QPoint(right - textWidth(fm, m_strXAxisText), bottom), m_strXAxisText);
            bottom -= h;
        }
        // Only the height of the column labels is reserved here. They are drawn further down, at
        // bottom + h, once the column width is known.
        if (!m_strXLabel.isEmpty())
            bottom -= h;
        if (left >= right || top >= bottom)
            return;
    }

    m_fillPlot.Select(painter, modes);
    m_linePlotFrame.Select(painter, modes);
    painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    painter.setBackgroundMode(Qt::TransparentMode);
    if (m_wChartKind == 3) {
        DrawChart_Pie(painter, left, right, top, bottom, count, 10);
        return;
    }

    // The value axis: each label ends left of the plot with its base line on
    // its line. Lines closer than a label is high would stack the labels
    // into one another: then only every stride-th line, counted from the
    // zero line, is labelled.
    m_lineYGridMajor.Select(painter, modes);
    // An integer division, so all intervals have the same whole number of pixels and the remainder
    // stays free at the top: 203 pixels for 5 intervals give 40 each and leave 3. More intervals
    // than pixels give 0.
    unit = (bottom - top) / n;
    const int labelRight = left - int(DXRoot::TwipsToPixel(area, 240));
    // With h = 15 and unit = 6 the stride is ceil(2.5) = 3, so every third line is labelled. If
    // unit is 0 all lines coincide, and the huge stride leaves only the zero line's label.
    const int stride = unit > 0 ? std::max(1, int(std::ceil(h / unit))) : std::numeric_limits<int>::max();
    // Index of the line where the value is 0, for example 1 for min = -10 and step = 10. The clamp
    // keeps it an existing line when 0 lies outside the axis, so that at least one label appears.
    const int zero = std::clamp(pixels(std::round(-min / step)), 0, n);
    for (int i = 0; i <= n; ++i) {
        const int y = bottom - pixels(i * unit);
        // The remainder of a negative multiple is 0 too, so lines below zero are labelled in the
        // same rhythm.
        if ((i - zero) % stride == 0) {
            const QString text = valueText(min + i * step);
            painter.drawText(QPoint(labelRight - textWidth(fm, text), y), text);
        }
        if (m_bYGridMajor && i != 0 && i != n && m_lineYGridMajor.m_nStyle != 0)
            painter.drawLine(left, y, right, y);
    }
    m_lineYGridMinor.Select(painter, modes);
    if (m_bYGridMinor && m_lineYGridMinor.m_nStyle != 0) {
        const double s = unit / 5.0;
        // Four lines divide each interval into fifths. Each offset is cut to pixels from its own
        // product, so errors do not add up: unit = 12 gives 2, 4, 7 and 9.
        const int offsets[4] = {pixels(s), pixels(2 * s), pixels(3 * s), pixels(4 * s)};
        for (int i = 0; i < n; ++i) {
            const int y0 = bottom - pixels(i * unit);
            for (int o : offsets)
                painter.drawLine(left, y0 - o, right, y0 - o);
        }
    }
    // Column width, again in whole pixels; count is at least 1. Labels, vertical grid lines and
    // groups all place column i from i * cw, so a change here moves them together.
    const double cw = (right - left) / count;
    if (!m_strXLabel.isEmpty()) {
        const QStringList parts = m_strXLabel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < count; ++i) {
            // Labels are matched to columns by position. Columns without a word get an empty text,
            // and words beyond the last column are not drawn.
            const QString text = i < parts.size() ? parts[i] : QString();
            painter.drawText(QPoint(left + pixels(i * cw + cw / 2 - textWidth(fm, text) / 2), bottom + h), text);
        }
    }
    m_lineXGridMajor.Select(painter, modes);
    if (m_bXGridMajor && m_lineXGridMajor.m_nStyle != 0 && count >= 2) {
        // Major lines separate neighbouring columns, so count columns have count - 1 of them. The
        // minor lines below run through the column centres, where the line chart puts its points.
        for (int i = 1; i < count; ++i) {
            const int x = left + pixels(i * cw);
            painter.drawLine(x, top, x, bottom);
        }
    }
    m_lineXGridMinor.Select(painter, modes);
    if (m_bXGridMinor && m_lineXGridMinor.m_nStyle != 0) {
        for (int i = 0; i < count; ++i) {
            const int x = pixels(cw / 2) + left + pixels(i * cw);
            painter.drawLine(x, top, x, bottom);
        }
    }
    // Pixels per unit of value: unit = 40 and step = 10 give 4, so a value of 25 is 100 pixels
    // high. With min = -10 the zero line then lies 40 pixels above the bottom.
    const double ppu = unit / step;
    const int zeroY = min < 0 ? bottom + pixels(min / step * unit) : bottom;
    switch (m_wChartKind) {
    case 0: DrawChart_Line(painter, left, zeroY, count, cw, ppu); break;
    case 1: DrawChart_VertRect(painter, left, zeroY, count, cw, ppu); break;
    case 2: DrawChart_VertRectAdd(painter, left, zeroY, count, cw, ppu, 10); break;
    default: break;
    }
}

// Joins the values of each group by straight segments between column centres. A group with fewer
// values than count still gets a point in every column, on the zero line, because GetValue answers
// 0 for a missing index.
void CDrawObject_Geometry_Chart::DrawChart_Line(QPainter& painter, int left, int zeroY, int count, double cw, double ppu)
{
    const double width = DXRoot::DblMMToPixel(GetParentTypesetArea(), 25);
    for (int g = 0; g < m_arrGroupValue.size(); ++g) {
        const QColor colour = QColor::fromRgba(rgbChartDataGroup[g % 12]);
        painter.setPen(QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        QPoint previous;
        for (int j = 0; j < count; ++j) {
            const double v = GetValue(g, j);
            const QPoint p(left + pixels(cw / 2) + pixels(j * cw), zeroY - pixels(v * ppu));
            if (j > 0)
                painter.drawLine(previous, p);
            if (m_bShowData)
                painter.drawText(p, valueText(v));
            previous = p;
        }
    }
}

void CDrawObject_Geometry_Chart::DrawChart_VertRect(QPainter& painter, int left, int zeroY, int count, double cw,
                                                    double ppu)
{
    const QFontMetrics fm(painter.font());
    const int groups = m_arrGroupValue.size();
    // A column is shared by one bar per group plus a gap of m_byBarGap bar widths, half of it on
    // either side. With cw = 60, three groups and a gap of 1, a bar is 15 wide and the bars start
    // 7, 22 and 37 pixels into the column. The caller returns early without groups, so groups is
    // at least 1.
    const double bw = cw / (groups + m_byBarGap);
    for (int g = 0; g < groups; ++g) {
        const QBrush brush(QColor::fromRgba(rgbChartDataGroup[g % 12]));
        const int gx = pixels(g * bw) + left + pixels(m_byBarGap * bw * 0.5);
        for (int j = 0; j < count; ++j) {
            const double v = GetValue(g, j);
            const int x = pixels(j * cw) + gx;
            // Negative for a negative value. The bar then starts at the zero line and hangs below
            // it, which is why the rectangle takes the smaller y and the absolute height.
            const int hp = pixels(v * ppu);
            if (hp != 0)
                painter.fillRect(QRect(x, std::min(zeroY - hp, zeroY), pixels(bw), std::abs(hp)), brush);
            if (m_bShowData) {
                const QString text = valueText(v);
                painter.drawText(QPoint(x + pixels(bw / 2) - fm.horizontalAdvance(text) / 2, zeroY - hp - fm.height() / 2),
                                 text);
            }
        }
    }
}

void CDrawObject_Geometry_Chart::DrawChart_VertRectAdd(QPainter& painter, int left, int zeroY, int count, double cw,
                                                       double ppu, int offset)
{
    const QFontMetrics fm(painter.font());
    const double bw = cw / (m_byBarGap + 1);
    const double off = m_byBarGap * bw * 0.5;
    for (int j = 0; j < count; ++j) {
        const int x = pixels(j * cw + off) + left;
        const int xc = (pixels(bw) + 2 * x) / 2;
        // Positive and negative values pile up separately, away from the zero line on either side:
        // 3, -2, 4 cover 0 to 3, 0 to -2 and 3 to 7.
        double positive = 0, negative = 0;
        for (int g = 0; g < m_arrGroupValue.size(); ++g) {
            const double v = GetValue(g, j);
            if (v == 0)
                continue;
            double& sum = v > 0 ? positive : negative;
            const double from = sum, to = sum + v;
            sum = to;
            // Both edges come from the running sums, not from added pixel heights, so neighbouring
            // parts share an edge exactly and rounding does not accumulate.
            const int yA = zeroY - pixels(from * ppu), yB = zeroY - pixels(to * ppu);
            painter.fillRect(QRect(x, std::min(yA, yB), pixels(bw), std::abs(yB - yA)),
                             QBrush(QColor::fromRgba(rgbChartDataGroup[g % 12])));
            if (m_bShowData) {
                const QString text = valueText(v);
                const int y = v > 0 ? (yA + yB + offset) / 2 : (yA + yB - offset) / 2;
                painter.drawText(QPoint(xc - fm.horizontalAdvance(text) / 2, y), text);
            }
        }
    }
}

// Collects a box for each value text around the circle and pulls every side in by as much as the
// boxes stick out there. A zero sum leaves the rectangle as it is, which also avoids dividing by
// zero. After false the rectangle is already changed and must not be used for drawing.
bool CDrawObject_Geometry_Chart::FitPieLabels(QPainter& painter, int& left, int& right, int& top, int& bottom,
                                              int count)
{
    const QFontMetrics fm(painter.font());
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += std::abs(GetValue(0, i));
    if (sum == 0)
        return true;
    QRect bounds(QPoint(left, top), QPoint(right, bottom));
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double r = (right - left) / 2;
    double a = 15 * DX_PI / 180;
    for (int i = 0; i < count; ++i) {
        const double v = GetValue(0, i);
        const QString text = valueText(v);
        const int w = fm.horizontalAdvance(text), th = fm.height();
        const double span = std::abs(v) / sum * DX_2PI;
        double mid = a + span / 2;
        // The slices start at 15 degrees and end at 375, so a middle angle can pass the full turn
        // and has to come back into the range the bands below test.
        if (mid >= DX_2PI)
            mid -= DX_2PI;
        const int sx = cx + pixels(std::cos(mid) * r), sy = cy - pixels(std::sin(mid) * r);
        const double deg = mid * 180 / DX_PI;
        QRect box;
        if (deg <= 15 || deg >= 345)
            box = QRect(QPoint(right, sy - th / 2), QPoint(right + w, sy + th / 2));
        else if (deg <= 75)
            box = QRect(QPoint(sx, sy - th), QPoint(sx + w, sy));
        else if (deg <= 105)
            box = QRect(QPoint(cx - w / 2, top - th), QPoint(cx + w / 2, top));
        else if (deg <= 165)
            box = QRect(QPoint(sx - w, sy - th / 2), QPoint(sx, sy));
        else if (deg <= 195)
            box = QRect(QPoint(left - w, sy - th / 2), QPoint(left, sy + th / 2));
        else if (deg <= 255)
            box = QRect(QPoint(sx - w, sy), QPoint(sx, sy + th));
        else if (deg <= 285)
            box = QRect(QPoint(cx - w / 2, sy), QPoint(cx + w / 2, sy + th));
        else
            box = QRect(QPoint(sx, sy), QPoint(sx + w, sy + th));
        bounds |= box;
        a += span;
    }
    // Moves the side inwards by its overhang: left = 100 with bounds starting at 80 gives 120.
    left = 2 * left - bounds.left();
    right = 2 * right - bounds.right();
    top = 2 * top - bounds.top();
    bottom = 2 * bottom - bounds.bottom();
    if (!(right > left && top < bottom))
        return false;
    // The sides may have moved by different amounts, so the rectangle is made square again around
    // its new centre.
    const int d = (right - left) - (bottom - top), half = d / 2;
    if (d >= 2) {
        left += half;
        right -= half;
    } else {
        top -= half;
        bottom += half;
    }
    return true;
}

// Slices of the first group take their share of the sum of absolute values, so a negative value
// gets a slice of its size but keeps its sign in the text. Values 30, 10, 40, 20 span 108, 36, 144
// and 72 degrees, the first from 15 to 123. A zero value has no area, yet its text is still drawn.
void CDrawObject_Geometry_Chart::DrawChart_Pie(QPainter& painter, int left, int right, int top, int bottom, int count,
                                               int offset)
{
    const int x1 = left + (right - left) / 8, x2 = right - (right - x1) / 8;
    const int y1 = top + (bottom - top) / 8, y2 = bottom - (bottom - y1) / 8;
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += std::abs(GetValue(0, i));
    // Values that add up to nothing have no slices to show.
    if (sum == 0)
        return;
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double r = (x2 - x1) / 2;
    double a = 15;
    for (int i = 0; i < count; ++i) {
        painter.setBrush(QBrush(QColor::fromRgba(rgbChartDataGroup[i % 12])));
        const double v = GetValue(0, i);
        const double span = std::abs(v) / sum * 360;
        DxQtCorrect_Painter_drawPie(painter, x1, y1, x2 - x1, y2 - y1, a, span);
        if (m_bShowData) {
            const double midDeg = a + span / 2, mid = midDeg * DX_PI / 180;
            // Screen y grows downwards, so the text for 90 degrees belongs at the lower edge y2
            // and the one for 270 at y1.
            int y = cy + pixels(std::sin(mid) * r), x = cx + pixels(std::cos(mid) * r);
            // The angle is not wrapped here: middle angles end at 375 at most, and 345 to 375 is
            // exactly the band at the right edge.
            if (midDeg <= 15 || midDeg >= 345) {
                x = x2;
                y -= offset / 2;
            } else if (midDeg > 75 && midDeg <= 105) {
                y = y2;
            } else if (midDeg > 165 && midDeg <= 195) {
                x = x1;
                y -= offset / 2;
            } else if (midDeg > 255 && midDeg <= 285) {
                y = y1;
            }
            painter.drawText(QPoint(x, y), valueText(v));
        }
        a += span;
    }
}
