/*
 * Stores lists of typed fields as tagged blocks, and paints, culls and hit-tests outlines. The
 * writer and the reader walk a field list in its given order and store no field number, so both
 * need the same list. Strokes use the pen already on the painter, so DXSelectApparatusPen has to
 * run before them, while a fill restores the painter and leaves that pen in place.
 */
#include "chemistry/apparatusparts.h"

#include "foundation/dxpainter.h"
#include "foundation/dxshowncurves.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "foundation/hittest.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>

void DXWriteApparatusBlock(QIODevice *pDevice, quint16 nTag, DXApparatusFields fields)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, nTag, 0);
    for (const tagApparatusField &f : fields) {
        // The constructors set kind and pointer together, which is what makes these casts from
        // void valid.
        switch (f.kind) {
        case tagApparatusField::Line: static_cast<tagPropertyLine *>(f.field)->Write(pDevice); break;
        case tagApparatusField::Fill: static_cast<tagPropertyFill *>(f.field)->Write(pDevice); break;
        case tagApparatusField::Byte: DxWrite<quint8>(pDevice, *static_cast<quint8 *>(f.field)); break;
        case tagApparatusField::Double: DxWrite<double>(pDevice, *static_cast<double *>(f.field)); break;
        }
    }
    block.End();
}

void DXReadApparatusBlock(QIODevice *pDevice, quint32 nLength, DXApparatusFields fields)
{
    // The device must stand at the block's first content byte. From position 100 with length 9 the
    // end is 109: a double takes 100 to 107, a byte takes 108, and a further byte is refused.
    const qint64 nEnd = pDevice->pos() + nLength;
    for (const tagApparatusField &f : fields) {
        bool read = false;
        switch (f.kind) {
        case tagApparatusField::Line: read = static_cast<tagPropertyLine *>(f.field)->Read(pDevice, nEnd); break;
        case tagApparatusField::Fill: read = static_cast<tagPropertyFill *>(f.field)->Read(pDevice, nEnd); break;
        case tagApparatusField::Byte:
            read = pDevice->pos() + 1 <= nEnd && DxRead(pDevice, *static_cast<quint8 *>(f.field));
            break;
        case tagApparatusField::Double:
            read = pDevice->pos() + 8 <= nEnd && DxRead(pDevice, *static_cast<double *>(f.field));
            break;
        }
        // Going on would read the later fields from the wrong offset.
        if (!read)
            return;
    }
}

QPainterPath DXChainPath(std::initializer_list<QPoint> chain)
{
    // Seven points give two cubic pieces sharing the fourth; closing adds a straight edge if the
    // ends differ.
    QPainterPath path;
    DxQtCorrect_Path_AddBezier(path, chain.begin(), long(chain.size()));
    path.closeSubpath();
    return path;
}

QPainterPath DXPolygonPath(std::initializer_list<QPoint> polygon)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QPolygon(QVector<QPoint>(polygon))));
    path.closeSubpath();
    return path;
}

void DXFillApparatusPath(QPainter &painter, CGeometryObject *object, tagPropertyFill &fill, const QPainterPath &path)
{
    if (CGeometryObject::m_bDrawDragShape)
        return;
    // Select changes the painter, so its state is kept for the strokes that follow.
    painter.save();
    fill.Select(painter, object->GetDrawModes());
    if (painter.brush().style() != Qt::NoBrush)
        DXFillShownCurves(painter, path, painter.brush());
    painter.restore();
}

void DXSelectApparatusPen(QPainter &painter, CGeometryObject *object, const tagPropertyLine &line)
{
    line.Select(painter, object->GetDrawModes());
    painter.setBrush(Qt::NoBrush);
}

void DXStrokeChain(QPainter &painter, std::initializer_list<QPoint> chain)
{
    QPainterPath path;
    DxQtCorrect_Path_AddBezier(path, chain.begin(), long(chain.size()));
    DXStrokeShownCurves(painter, path, painter.pen());
}

void DXStrokePolygon(QPainter &painter, std::initializer_list<QPoint> polygon)
{
    painter.setBrush(Qt::NoBrush);
    DXDrawShownPolygon(painter, polygon.begin(), int(polygon.size()));
}

bool DXApparatusPartShows(const QPainter &painter, const QPoint *p, int n)
{
    if (n <= 0)
        return false;
    // The box starts from the first point, hence the earlier return for an empty list.
    int left = p[0].x(), right = left, top = p[0].y(), bottom = top;
    for (int i = 1; i < n; ++i) {
        left = std::min(left, p[i].x());
        right = std::max(right, p[i].x());
        top = std::min(top, p[i].y());
        bottom = std::max(bottom, p[i].y());
    }
    return DXCanShow(painter, QRectF(QPointF(left, top), QPointF(right, bottom)), painter.pen());
}

// The differences are taken in 64 bits because two int coordinates can lie too far apart for an
// int. Sizes come from the unclamped corners: 5000000 and 5000100 give x0 = 4194304, W = 100 and
// x1 = 4194404. A mirrored frame keeps its negative W or H.
DXApparatusFrame::DXApparatusFrame(const QPoint *p)
    : x0(std::clamp(p[0].x(), -kWidest, kWidest)), y0(std::clamp(p[0].y(), -kWidest, kWidest)),
      W(int(std::clamp<qint64>(qint64(p[1].x()) - p[0].x(), -kWidest, kWidest))),
      H(int(std::clamp<qint64>(qint64(p[3].y()) - p[0].y(), -kWidest, kWidest)))
{
    x1 = x0 + W;
    y3 = y0 + H;
}

QPoint DXUnrotatedDevicePoints(CGeometryObject *object, QPoint point, QPoint *out, int n)
{
    QPoint centre;
    const double theta = object->GetRotateInfo(centre);
    const QPoint c = object->GetDeviceRotateCenter();
    const QPoint origin = object->GetRect().topLeft();
    // Entries of out beyond the object's own point count are left untouched.
    for (int i = 0; i < n && i < object->m_nPointCount; ++i)
        out[i] = RotatePoint(object->ToDevice(DXAddClamped(origin, object->m_ptPoints[i])), c, -theta);
    return RotatePoint(point, c, -theta);
}

// Ends are taken in pairs, so a bent line a, b, c is passed as a, b, b, c; an odd last point is
// ignored.
bool DXNearSegments(QPoint p, std::initializer_list<QPoint> ends)
{
    // To the pieces themselves, not to their lines' extensions.
    for (const QPoint *e = ends.begin(); e + 1 < ends.end(); e += 2)
        if (CalculatePointToLineDistanceWithOutExtensionLine(p, e[0], e[1]) <= 5.0)
            return true;
    return false;
}

tagPropertyFill DXSolidFill(quint32 colour)
{
    // Members not set here keep the record's defaults.
    tagPropertyFill fill;
    fill.m_nKind = 1;
    fill.m_nColor = colour;
    return fill;
}
