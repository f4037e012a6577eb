// Over- and under-lines.

#include "formula/formulaline.h"

#include "foundation/dxpainter.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {

// A band 27 pixels high or more keeps its mark 12 pixels off the slot and
// off its outer edge.
QRect shrinkBand(QRect rc)
{
    if (rc.bottom() - rc.top() >= 26)
        rc.adjust(0, 12, 0, -12);
    return rc;
}

} // namespace

void CDrawObject_Formula_Line_Null::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    const QRect top = ToDevice(QRect(rc.topLeft(), QPoint(rc.right(), int(rc.top() + GetTopGap()))));
    const QRect bottom = ToDevice(QRect(QPoint(rc.left(), int(rc.bottom() - GetBottomGap())), rc.bottomRight()));
    painter.save();
    painter.setPen(GetFigurePen());
    painter.setBrush(QColor::fromRgba(m_argbColor));
    DrawTop(painter, shrinkBand(top));
    DrawBottom(painter, shrinkBand(bottom));
    painter.restore();
}

void CDrawObject_Formula_Line_Null::DrawTop(QPainter &, QRect) {}
void CDrawObject_Formula_Line_Null::DrawBottom(QPainter &, QRect) {}

void CDrawObject_Formula_Line_Null::DrawArrow(QPainter &painter, QRect rcBand, bool bLeft, bool bRight)
{
    const int x1 = rcBand.left(), x2 = rcBand.right(), y1 = rcBand.top(), y2 = rcBand.bottom();
    const int m = (y1 + y2) / 2;
    const int g = (y2 - y1 + 1) / 2;
    const int l = 4 * g / 3;
    painter.drawLine(x1, m, x2, m);
    if (bLeft) {
        const QPoint head[3] = {QPoint(x1, m), QPoint(x1 + l, m - g), QPoint(x1 + l, m + g)};
        painter.drawPolygon(head, 3);
    }
    if (bRight) {
        const QPoint head[3] = {QPoint(x2, m), QPoint(x2 - l, m - g), QPoint(x2 - l, m + g)};
        painter.drawPolygon(head, 3);
    }
}

void CDrawObject_Formula_Line_Top::DrawTop(QPainter &painter, QRect rcBand)
{
    painter.drawLine(rcBand.left(), rcBand.bottom(), rcBand.right(), rcBand.bottom());
}

void CDrawObject_Formula_Line_Top2::DrawTop(QPainter &painter, QRect rcBand)
{
    painter.drawLine(rcBand.left(), rcBand.top(), rcBand.right(), rcBand.top());
    painter.drawLine(rcBand.left(), rcBand.bottom(), rcBand.right(), rcBand.bottom());
}

void CDrawObject_Formula_Line_Bottom::DrawBottom(QPainter &painter, QRect rcBand)
{
    painter.drawLine(rcBand.left(), rcBand.top(), rcBand.right(), rcBand.top());
}

void CDrawObject_Formula_Line_Bottom2::DrawBottom(QPainter &painter, QRect rcBand)
{
    painter.drawLine(rcBand.left(), rcBand.top(), rcBand.right(), rcBand.top());
    painter.drawLine(rcBand.left(), rcBand.bottom(), rcBand.right(), rcBand.bottom());
}

void CDrawObject_Formula_Line_Arc::DrawTop(QPainter &painter, QRect rcBand)
{
    const double b = rcBand.bottom() - rcBand.top() + 1;
    const double c = (rcBand.right() - rcBand.left() + 1) / 2.0;
    const double r = (b * b + c * c) / (2 * b);
    const double theta = std::asin((r - b) / r) * 180.0 / M_PI;
    const double cx = (rcBand.left() + rcBand.right()) / 2;
    DxQtCorrect_Painter_drawArc(painter, QRectF(cx - r, rcBand.top(), 2 * r, 2 * r), 180 + theta, 180 - 2 * theta);
}
