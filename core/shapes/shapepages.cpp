/*
 * Creates, fills and takes back a figure's property pages from one list of entries. The place in
 * the list is the page index throughout, so the list must keep its order between creating the
 * pages and exchanging their data. Records are copied into a page when it is shown and copied back
 * by DXTakeShapePage, so edits stay in the page until then.
 */
#include "shapes/shapepages.h"

#include "foundation/geometryobject.h"
#include "foundation/physicsbody.h"
#include "properties/propertyarrow.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/propertyrotate.h"
#include "subjectpages/dxphicsobjectporpertydlg.h"

namespace {

CObjectPropertySheet* makePhysicsPage() { return new dxphicsobjectporpertydlg(nullptr); }

} // namespace

// With a maker but no exchange functions, this entry falls through to the geometry object's own
// exchange.
tagShapePage DXPhysicsPage() { return {"IDS_PROPERTY_PHICS_WORLD", nullptr, nullptr, nullptr, &makePhysicsPage}; }

void DXAddPhysicsPage(CGeometryObject* object, DXShapePages& list)
{
    // Appended last, so the indices of the figure's other pages stay the same with or without a
    // body.
    if (DXPhysicsBody(object))
        list << DXPhysicsPage();
}

void DXCreateShapePages(const DXShapePages& list, QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    for (const tagShapePage& entry : list) {
        // The maker is tested first; an entry with neither maker nor record becomes the rotation
        // page. Pages have no parent, so whoever receives the vector must see to their deletion.
        if (entry.make)
            pages.append(entry.make());
        else if (entry.line)
            pages.append(new CPropertyLine(nullptr));
        else if (entry.fill)
            pages.append(new CPropertyFill(nullptr));
        else if (entry.arrow)
            pages.append(new CPropertyLineArrow(nullptr));
        else if (entry.arrowHead)
            pages.append(new CPropertyArrow(nullptr));
        else
            pages.append(new CPropertyRotate(nullptr));
        titles.append(QString::fromLatin1(entry.title));
    }
}

void DXShowShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page)
{
    if (index < 0 || index >= list.size() || !page)
        return;
    const tagShapePage& entry = list.at(index);
    // Both the page's type and the entry's record must match before anything is copied.
    if (auto* line = qobject_cast<CPropertyLine*>(page); line && entry.line)
        line->m_propertyLine = *entry.line;
    else if (auto* fill = qobject_cast<CPropertyFill*>(page); fill && entry.fill)
        fill->m_propertyFill = *entry.fill;
    else if (auto* arrow = qobject_cast<CPropertyLineArrow*>(page); arrow && entry.arrow)
        arrow->m_propertyLineArrow = *entry.arrow;
    else if (auto* head = qobject_cast<CPropertyArrow*>(page); head && entry.arrowHead)
        head->m_propertyArrow = *entry.arrowHead;
    else if (entry.show)
        entry.show(object, page);
    else if (qobject_cast<CPropertyRotate*>(page) || qobject_cast<dxphicsobjectporpertydlg*>(page))
        object->CGeometryObject::OnInitPropertyDialogData(index, page);
}

bool DXTakeShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page)
{
    // The result is true on every path, also when there is nothing to take.
    if (index < 0 || index >= list.size() || !page)
        return true;
    const tagShapePage& entry = list.at(index);
    if (auto* line = qobject_cast<CPropertyLine*>(page); line && entry.line)
        *entry.line = line->m_propertyLine;
    else if (auto* fill = qobject_cast<CPropertyFill*>(page); fill && entry.fill)
        *entry.fill = fill->m_propertyFill;
    else if (auto* arrow = qobject_cast<CPropertyLineArrow*>(page); arrow && entry.arrow)
        *entry.arrow = arrow->m_propertyLineArrow;
    else if (auto* head = qobject_cast<CPropertyArrow*>(page); head && entry.arrowHead)
        *entry.arrowHead = head->m_propertyArrow;
    else if (entry.take)
        entry.take(object, page);
    else if (qobject_cast<CPropertyRotate*>(page) || qobject_cast<dxphicsobjectporpertydlg*>(page))
        object->CGeometryObject::OnSavePropertyDialogData(index, page);
    return true;
}
