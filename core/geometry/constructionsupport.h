#ifndef CONSTRUCTIONSUPPORT_H
#define CONSTRUCTIONSUPPORT_H

// Answers of the document root that the later construction families ask
// beyond construction.h (kept here so that their files need not include
// the root's class).

#include <QtCore/QPoint>
#include <QtCore/QVector>

class CDrawObject;
class CGeometryObject;

namespace DXConstructionRoot {

// The document is printed or rendered into a picture: marks that only
// help editing are left out.
bool IsOutputDrawing(CDrawObject* object);
// The members of the root's temporary multi-selection group (empty when
// there is none).
QVector<CGeometryObject*> TempSelection(CDrawObject* object);
// Whether pt lies inside the page that holds ref (true without a root).
bool IsPointInPage(CDrawObject* object, QPoint pt, QPoint ref);
// Whether the object is the one the current press is drawing.
bool IsBeingCreated(CDrawObject* object);

} // namespace DXConstructionRoot

#endif // CONSTRUCTIONSUPPORT_H
