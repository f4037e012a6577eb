#ifndef APPARATUSPARTS_H
#define APPARATUSPARTS_H

// What the drawn apparatus that hold no liquid share: their derived-property
// blocks as lists of fields, and the fill-and-stroke steps of their
// outlines (device pixels, Bezier chains of 3k + 1 points).

#include "foundation/propertyrecords.h"

#include <QtCore/QPoint>
#include <QtGui/QPainterPath>

#include <initializer_list>

class CGeometryObject;
class QIODevice;
class QPainter;

// One field of a block: a line or fill record, a byte or a double.
struct tagApparatusField
{
    enum Kind { Line, Fill, Byte, Double };
    Kind kind;
    void *field;

    tagApparatusField(tagPropertyLine &l) : kind(Line), field(&l) {}
    tagApparatusField(tagPropertyFill &f) : kind(Fill), field(&f) {}
    tagApparatusField(quint8 &b) : kind(Byte), field(&b) {}
    tagApparatusField(double &d) : kind(Double), field(&d) {}
};
using DXApparatusFields = std::initializer_list<tagApparatusField>;

// Writes the fields as one block of the tag, in the current file flavour.
void DXWriteApparatusBlock(QIODevice *pDevice, quint16 nTag, DXApparatusFields fields);
// Reads the fields of a block of nLength bytes in order; a field cut short
// and every one after it keep what they had.
void DXReadApparatusBlock(QIODevice *pDevice, quint32 nLength, DXApparatusFields fields);

// A Bezier chain or a polygon as a path (closed when filled).
QPainterPath DXChainPath(std::initializer_list<QPoint> chain);
QPainterPath DXPolygonPath(std::initializer_list<QPoint> polygon);

// Fills a path with a fill record (no brush while a drag shape is drawn).
void DXFillApparatusPath(QPainter &painter, CGeometryObject *object, tagPropertyFill &fill, const QPainterPath &path);
// Selects a line record's pen with no brush.
void DXSelectApparatusPen(QPainter &painter, CGeometryObject *object, const tagPropertyLine &line);
// Strokes a chain as an open curve with the pen selected.
void DXStrokeChain(QPainter &painter, std::initializer_list<QPoint> chain);
// Outlines a polygon (closed) with the pen selected and no brush.
void DXStrokePolygon(QPainter &painter, std::initializer_list<QPoint> polygon);
// False when a part within the points, filled or outlined with the
// painter's pen, can put no pixel where the painter's device shows
// (DXCanShow over the points' box), so it need not be drawn.
bool DXApparatusPartShows(const QPainter &painter, const QPoint *p, int n);

// The corners of a frame as its drawing receives them (device pixels,
// unrotated): x0, y0 of corner 0, x1 of corner 1, y3 of corner 3, and
// W = x1 - x0, H = y3 - y0. A frame past kWidest pixels is drawn as that
// large, so that the proportions' products stay inside 32 bits.
struct DXApparatusFrame
{
    static constexpr int kWidest = 1 << 22;
    int x0, y0, x1, y3, W, H;
    explicit DXApparatusFrame(const QPoint *p);
};

// The device points of an object in its unrotated frame (as its drawing
// receives them, but not about the centre) and the tested point turned
// into that frame: what the outline hit tests measure in.
QPoint DXUnrotatedDevicePoints(CGeometryObject *object, QPoint point, QPoint *out, int n);
// True when p lies within 5 pixels of one of the segments (pairs of points).
bool DXNearSegments(QPoint p, std::initializer_list<QPoint> ends);

// A fill record of a solid colour.
tagPropertyFill DXSolidFill(quint32 colour);

#endif // APPARATUSPARTS_H
