#ifndef SHAPEPAGES_H
#define SHAPEPAGES_H

// The property pages of the basic figures, listed per class in the order
// its pages take: each entry names its tab and the record it edits, or the
// page of its own with the figure's exchange (a size, the arc mode, a grid,
// a point's form); an entry with neither is the rotation or the physics
// page, which the geometry object exchanges. Since an entry's position is
// its place in the list, exchanges follow the list and never a fixed index.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <algorithm>
#include <initializer_list>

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

// A page of its own made with no parent.
template <class Page>
CObjectPropertySheet* DXMakePage()
{
    return new Page(nullptr);
}

// The figure and its page of an exchange; false when either is of another
// kind.
template <class Figure, class Page>
bool DXPagePair(CGeometryObject* object, CObjectPropertySheet* sheet, Figure*& figure, Page*& page)
{
    figure = dynamic_cast<Figure*>(object);
    page = qobject_cast<Page*>(sheet);
    return figure && page;
}

// Whether OK gives back every value of a page as the figure showed it.
// The pages show their numbers rounded but give back a field left alone
// as it came; a figure rebuilds itself from a page only when this is
// false, so that OK without a change leaves it exactly where it is.
inline bool DXPageValuesAsShown(std::initializer_list<double> shown, std::initializer_list<double> taken)
{
    return std::equal(shown.begin(), shown.end(), taken.begin(), taken.end());
}

// The width and height page (mm) of a figure sized by its
// Get/SetUserDefineSize.
template <class Figure, class Page>
void DXTakeUserDefineSize(Figure& figure, const Page& page)
{
    double length = 0;
    double height = 0;
    figure.GetUserDefineSize(length, height);
    if (!DXPageValuesAsShown({length, height}, {page.m_dLength, page.m_dHeight}))
        figure.SetUserDefineSize(page.m_dLength, page.m_dHeight);
}

// A figure's exchange with a page of its own: showBody puts the figure's
// values (f) into the page (p), takeBody rebuilds the figure from them on
// OK; name##Page(title) is the list entry. The page's class need only be
// complete where this stands.
#define DX_OWN_PAGE(name, Figure, Sheet, showBody, takeBody)                                                   \
    void show##name(CGeometryObject* object, CObjectPropertySheet* sheet)                                      \
    {                                                                                                          \
        Figure* f = nullptr;                                                                                   \
        Sheet* p = nullptr;                                                                                    \
        if (DXPagePair(object, sheet, f, p)) {                                                                 \
            showBody;                                                                                          \
        }                                                                                                      \
    }                                                                                                          \
    void take##name(CGeometryObject* object, CObjectPropertySheet* sheet)                                      \
    {                                                                                                          \
        Figure* f = nullptr;                                                                                   \
        Sheet* p = nullptr;                                                                                    \
        if (DXPagePair(object, sheet, f, p)) {                                                                 \
            takeBody;                                                                                          \
        }                                                                                                      \
    }                                                                                                          \
    tagShapePage name##Page(const char* title) { return DXOwnPage(title, &DXMakePage<Sheet>, &show##name, &take##name); }

// The pages of the list with their title keys.
void DXCreateShapePages(const DXShapePages& list, QVector<CObjectPropertySheet*>& pages, QStringList& titles);
// Copies the record of entry index to its page, or back; the rotation
// page goes through the geometry object's own exchange.
void DXShowShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page);
bool DXTakeShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page);

// The three page operations of a class whose pages are its list Pages().
#define DX_SHAPE_PAGES(Class)                                                                         \
    void Class::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) \
    {                                                                                                 \
        DXCreateShapePages(Pages(), pages, titles);                                                   \
    }                                                                                                 \
    void Class::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)                       \
    {                                                                                                 \
        DXShowShapePage(this, Pages(), page, sheet);                                                  \
    }                                                                                                 \
    bool Class::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)                       \
    {                                                                                                 \
        return DXTakeShapePage(this, Pages(), page, sheet);                                           \
    }

#endif // SHAPEPAGES_H
