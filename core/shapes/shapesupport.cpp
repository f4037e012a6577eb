/*
 * Answers figures' questions about their document root and works out which part of the page a
 * painter can show. The root helpers look the root up on each call and fall back to a neutral
 * answer when the object is null or has no document, so callers need no check of their own.
 * DXShownWindow builds on DXVisibleRect and turns its result into bounded whole pixels.
 */
#include "shapes/shapesupport.h"

#include "layout/documentroot.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"

#include <QPaintDevice>
#include <QPainter>

namespace DXShapeRoot {

bool IsFocused(CDrawObject* object)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    return root && root->m_pFocusDrawObject == object;
}

CDrawObject* FocusObject(CDrawObject* object)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    return root ? root->m_pFocusDrawObject : nullptr;
}

bool IsDragged(CDrawObject* object)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    if (!root)
        return false;
    // An object being placed takes precedence, so the focused object does not count as dragged
    // meanwhile.
    CDrawObject* dragged = root->m_pInsertDrawObject ? static_cast<CDrawObject*>(root->m_pInsertDrawObject)
                                                     : root->m_pFocusDrawObject;
    return dragged == object;
}

double DblMMToPixel(CDrawObject* object, double length)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    return root ? root->DblMMToPixel(length) : length;
}

long PixelToMM(CDrawObject* object, long pixels)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    return root ? root->PixelToMM(pixels) : pixels;
}

double Zoom(CDrawObject* object)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    // A zoom of zero or less also gives 1, so callers can divide by the result.
    return root && root->m_dZoom > 0 ? root->m_dZoom : 1.0;
}

void ToDevice(CDrawObject* object, QPoint origin, const QPoint* points, int n, QPoint* out)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    for (int i = 0; i < n; ++i) {
        // The origin is added in page units, before the conversion. The sum is held in a local, so
        // out may be the points array itself.
        const QPoint p = DXAddClamped(origin, points[i]);
        out[i] = root ? root->LogicCoordToDeviceCoord(p) : p;
    }
}

} // namespace DXShapeRoot

QRectF DXVisibleRect(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device || !painter.isActive())
        return QRectF();
    // A picture being recorded has no size yet: nothing can be left out but
    // what lies beyond any page (which keeps pixel sums within an int).
    const QRectF everything(-(1 << 28), -(1 << 28), 1 << 29, 1 << 29);
    if (device->devType() == QInternal::Picture || device->width() <= 0 || device->height() <= 0)
        return everything;
    bool invertible = false;
    const QTransform back = painter.worldTransform().inverted(&invertible);
    // A transform that flattens the page, such as a scale of 0, shows nothing.
    if (!invertible)
        return QRectF();
    // The device's own size in its units covers at least what the world
    // coordinates reach (an image of a higher pixel ratio shows less).
    QRectF visible = back.mapRect(QRectF(0, 0, device->width(), device->height()));
    // The clip's bounds are in the painter's logical coordinates, hence the intersection after
    // mapping back. Without a clip Qt returns an empty rectangle, which would hide everything.
    if (painter.hasClipping())
        visible = visible.intersected(painter.clipBoundingRect());
    return visible;
}

QRect DXShownWindow(const QPainter& painter)
{
    const double reach = 1 << 28;
    const QRectF everything(-reach, -reach, 2 * reach, 2 * reach);
    // Bounding the rectangle first keeps the conversion to whole pixels within an int.
    const QRectF shown = DXVisibleRect(painter).intersected(everything);
    if (shown.isEmpty())
        return everything.toRect();
    // Edges from 10.3 to 20.2 align outward to 10 and 21, then widen to 8 and 23.
    return shown.toAlignedRect().adjusted(-2, -2, 2, 2);
}
