#ifndef SHAPEPAGES_H
#define SHAPEPAGES_H

// The property pages of the basic figures, listed per class in the order
// its pages take: each entry names its tab and the record it edits (none:
// the rotation page). Pages another part of the editor builds later (sizes,
// arc mode, grid, axis, physics) join the lists when they exist; since an
// entry's position is its place in the list, exchanges follow the list and
// never a fixed index.

#include <QtCore/QStringList>
#include <QtCore/QVector>

class CGeometryObject;
class CObjectPropertySheet;
struct tagPropertyFill;
struct tagPropertyLine;
struct tagPropertyLineArrow;
struct tagPropertyArrow;

struct tagShapePage
{
    const char* title;
    tagPropertyLine* line = nullptr;
    tagPropertyFill* fill = nullptr;
    tagPropertyLineArrow* arrow = nullptr;
    tagPropertyArrow* arrowHead = nullptr; // one arrowhead (CPropertyArrow)
};
using DXShapePages = QVector<tagShapePage>;

inline tagShapePage DXLinePage(const char* title, tagPropertyLine& line) { return {title, &line, nullptr, nullptr}; }
inline tagShapePage DXFillPage(const char* title, tagPropertyFill& fill) { return {title, nullptr, &fill, nullptr}; }
inline tagShapePage DXArrowPage(const char* title, tagPropertyLineArrow& arrow) { return {title, nullptr, nullptr, &arrow}; }
inline tagShapePage DXArrowHeadPage(const char* title, tagPropertyArrow& arrow)
{
    return {title, nullptr, nullptr, nullptr, &arrow};
}
inline tagShapePage DXRotatePage() { return {"IDS_PROPERTY_TITLE_ROTATE", nullptr, nullptr, nullptr}; }

// The pages of the list with their title keys.
void DXCreateShapePages(const DXShapePages& list, QVector<CObjectPropertySheet*>& pages, QStringList& titles);
// Copies the record of entry index to its page, or back; the rotation
// page goes through the geometry object's own exchange.
void DXShowShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page);
bool DXTakeShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page);

#endif // SHAPEPAGES_H
