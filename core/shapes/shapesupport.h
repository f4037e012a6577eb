#ifndef SHAPESUPPORT_H
#define SHAPESUPPORT_H

// What the figures need beyond the conversions of CGeometryObject: a few
// answers of the document root (kept here so that figure files need not
// include the root's class) and the part of the page a painter shows.

#include <QtCore/QPoint>
#include <QtCore/QRectF>

class CDrawObject;
class QPainter;

namespace DXShapeRoot {

// The object the user is handling.
bool IsFocused(CDrawObject* object);
// The object the user is handling in the document of object (null without
// a document).
CDrawObject* FocusObject(CDrawObject* object);
// The object the user drags directly: the one being placed, else the
// focused one.
bool IsDragged(CDrawObject* object);
// A length in 0.01 mm as device pixels at the current zoom, unrounded
// (the length itself without a document).
double DblMMToPixel(CDrawObject* object, double length);
// Device pixels as whole 0.01 mm at the current zoom, truncated as the
// root converts them (the pixels themselves without a document).
long PixelToMM(CDrawObject* object, long pixels);
// The zoom of the document (1 without one).
double Zoom(CDrawObject* object);
// Device positions of n page points, each offset by origin (saturating).
void ToDevice(CDrawObject* object, QPoint origin, const QPoint* points, int n, QPoint* out);

} // namespace DXShapeRoot

// The rectangle of the paint device (within the clip when one is set) in
// the painter's current coordinates: what lies outside it cannot show, so
// figures with many pieces skip those. Empty when the painter is inactive;
// unbounded on a picture, which has no size while it is recorded.
QRectF DXVisibleRect(const QPainter& painter);
// That rectangle as whole pixels of the painter's frame, a pixel or two
// about it: the window (DXRegionWindow) a figure builds the regions it
// fills in. A painter that shows nothing of itself limits nothing.
QRect DXShownWindow(const QPainter& painter);

#endif // SHAPESUPPORT_H
