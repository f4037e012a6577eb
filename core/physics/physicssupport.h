#ifndef PHYSICSSUPPORT_H
#define PHYSICSSUPPORT_H

// What the physics symbol families share: points at a distance and
// direction, the conversions of the document root they draw with, their
// property pages listed per class, the class-id table's values a maker puts
// into an object, the guard of records whose point count carries data, and
// the range of repeated marks (ticks, turns, symbols) that can show on the
// painter's device, so that a document value never drives a loop past what
// a view can show.

#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "shapes/pathrect.h"
#include "shapes/shapepages.h"
#include "shapes/shapesupport.h"

#include <QtCore/QPair>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QVector>

#include <climits>
#include <cmath>

class CDXScreenFont;
class QPainter;
struct DXClassIdRow;

// The point at distance r in direction a (radians, counter-clockwise with y
// up) from z, each offset truncated.
inline QPoint DXPolar(QPoint z, double r, double a)
{
    return DXAddClamped(z, QPoint(DXTruncToInt(r * std::cos(a)), -DXTruncToInt(r * std::sin(a))));
}

// The same from a floating centre, each coordinate truncated once.
inline QPoint DXPolarF(QPointF z, double r, double a)
{
    return QPoint(DXTruncToInt(z.x() + r * std::cos(a)), DXTruncToInt(z.y() - r * std::sin(a)));
}

// Integer mean of two points per coordinate (halves truncated).
inline QPoint DXMid(QPoint a, QPoint b)
{
    return QPoint(DXClampToInt((qint64(a.x()) + b.x()) / 2), DXClampToInt((qint64(a.y()) + b.y()) / 2));
}

// r grown by d on every side, saturating (QRect::adjusted overflows at the
// int range's ends).
inline QRect DXGrownClamped(const QRect& r, int d)
{
    return QRect(DXSubClamped(r.topLeft(), QPoint(d, d)), DXAddClamped(r.bottomRight(), QPoint(d, d)));
}

// (ka * a + kb * b) / div per coordinate in 64 bits, truncated.
inline QPoint DXBlend(qint64 ka, QPoint a, qint64 kb, QPoint b, qint64 div)
{
    if (div == 0)
        return a;
    return QPoint(DXClampToInt((ka * a.x() + kb * b.x()) / div), DXClampToInt((ka * a.y() + kb * b.y()) / div));
}

// a * b / c truncated toward zero, exactly for any 64-bit operands, brought
// into the int range; 0 for c = 0.
inline int DXMulDiv(qint64 a, qint64 b, qint64 c)
{
    if (c == 0)
        return 0;
    const __int128 q = static_cast<__int128>(a) * b / c;
    return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : int(q);
}

// Opaque colour of a record's ARGB value (line colours ignore alpha).
QColor DXOpaque(quint32 argb);

namespace DXPhysicsRoot {

// Conversions of the object's document root (72 dpi at zoom 1 without one).
long PixelToTwips(CDrawObject* object, long pixels);
long TwipsToPixel(CDrawObject* object, long twips);
double DblTwipsToPixel(CDrawObject* object, double twips);
inline long MMToTwips(long length) { return long(double(length) * 1440.0 / 2540.0); }

// A font of family at a pixel size, measured by the document's metrics.
CDXScreenFont& ScreenFont(CGeometryObject* object, const QString& family, int pixels);
// The same for the family of a new document font.
CDXScreenFont& DefaultScreenFont(CGeometryObject* object, int pixels);

} // namespace DXPhysicsRoot

// Property pages of the class listed by Pages().
template <typename Base>
class CDXPhysicsPages : public Base
{
public:
    using Base::Base;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override
    {
        DXCreateShapePages(Pages(), pages, titles);
    }
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override
    {
        DXShowShapePage(this, Pages(), page, sheet);
    }
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override
    {
        return DXTakeShapePage(this, Pages(), page, sheet);
    }

protected:
    virtual DXShapePages Pages() = 0;
};

// What the class-id table's row sets in a new object beyond its
// constructor; families with a kind byte or a table text overload it for
// their base class.
inline void DXPhysicsRowValues(CGeometryObject*, const DXClassIdRow&) {}

// The points of an object kept while its record is read: a stored point
// count that disagrees with what the class draws from it is refused, and
// the object keeps the points it had.
class DXPointKeeper
{
public:
    explicit DXPointKeeper(CGeometryObject* object);
    void Restore();

private:
    CGeometryObject* m_pObject;
    QVector<QPoint> m_points;
};

// Indices i from 0 to count - 1 of marks at origin + i * step (step > 0)
// whose position lies within [low, high]; false when there are none.
bool DXIndexRange(double origin, double step, qint64 count, double low, double high, qint64& first, qint64& last);

// The visible part of the painter's device projected on an axis from
// origin in direction angle (radians counter-clockwise, y up): positions
// along the axis and across it (positive to the axis's right on the
// screen). False when the painter shows nothing.
bool DXVisibleAlong(const QPainter& painter, QPointF origin, double angle, double& alongMin, double& alongMax,
                    double& acrossMin, double& acrossMax);

// Directions (radians counter-clockwise, y up) about a centre in which a
// ring between two radii meets a rectangle.
struct DXAngleWindow
{
    bool none = true;
    bool full = false;
    double from = 0; // from <= to < from + 2 pi
    double to = 0;

    static DXAngleWindow Of(QPointF centre, double innerRadius, double outerRadius, const QRectF& rect);
    // Ranges [first, last] of i in [0, count] whose direction a0 - i * d
    // (d > 0) lies in the window, ascending and disjoint.
    QVector<QPair<qint64, qint64>> Indices(double a0, double d, qint64 count) const;
};

// Draws the part of an arc about centre that lies in the window: start and
// sweep in screen degrees clockwise from 3 o'clock, as
// DxQtCorrect_Painter_drawArc takes them. A circle far larger than the
// device would otherwise be flattened (and dashed) along its whole length.
void DXDrawArcInWindow(QPainter& painter, QPointF centre, double radius, double start, double sweep,
                       const DXAngleWindow& window);

#endif // PHYSICSSUPPORT_H
