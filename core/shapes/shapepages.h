#ifndef SHAPEPAGES_H
#define SHAPEPAGES_H

// The property pages of the basic figures, listed per class in the order
// its pages take: each entry names its tab and the record it edits, or the
// page of its own with the figure's exchange (a size, the arc mode, a grid,
// a point's form); an entry with neither is the rotation or the physics
// page, which the geometry object exchanges. Since an entry's position is
// its place in the list, exchanges follow the list and never a fixed index.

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
    // A page of its own: how it is made, filled and taken back.
    CObjectPropertySheet* (*make)() = nullptr;
    void (*show)(CGeometryObject*, CObjectPropertySheet*) = nullptr;
    void (*take)(CGeometryObject*, CObjectPropertySheet*) = nullptr;
    tagPropertyArrow* arrowHead = nullptr; // one arrowhead (CPropertyArrow)
};
using DXShapePages = QVector<tagShapePage>;

inline tagShapePage DXLinePage(const char* title, tagPropertyLine& line) { return {title, &line, nullptr, nullptr}; }
inline tagShapePage DXFillPage(const char* title, tagPropertyFill& fill) { return {title, nullptr, &fill, nullptr}; }
inline tagShapePage DXArrowPage(const char* title, tagPropertyLineArrow& arrow) { return {title, nullptr, nullptr, &arrow}; }
inline tagShapePage DXArrowHeadPage(const char* title, tagPropertyArrow& arrow)
{
    return {title, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &arrow};
}
inline tagShapePage DXRotatePage() { return {"IDS_PROPERTY_TITLE_ROTATE", nullptr, nullptr, nullptr}; }
// The physics-world page, while the figure is bound to a rigid body.
tagShapePage DXPhysicsPage();
inline tagShapePage DXOwnPage(const char* title, CObjectPropertySheet* (*make)(),
                              void (*show)(CGeometryObject*, CObjectPropertySheet*),
                              void (*take)(CGeometryObject*, CObjectPropertySheet*))
{
    return {title, nullptr, nullptr, nullptr, make, show, take};
}
// Appends the physics-world page when the figure has a rigid body.
void DXAddPhysicsPage(CGeometryObject* object, DXShapePages& list);

// The pages of the list with their title keys.
void DXCreateShapePages(const DXShapePages& list, QVector<CObjectPropertySheet*>& pages, QStringList& titles);
// Copies the record of entry index to its page, or back; the rotation
// page goes through the geometry object's own exchange.
void DXShowShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page);
bool DXTakeShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page);

#endif // SHAPEPAGES_H
