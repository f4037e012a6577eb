#include "shapes/shapepages.h"

#include "foundation/geometryobject.h"
#include "properties/propertyarrow.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/propertyrotate.h"

void DXCreateShapePages(const DXShapePages& list, QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    for (const tagShapePage& entry : list) {
        if (entry.line)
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
    if (auto* line = qobject_cast<CPropertyLine*>(page); line && entry.line)
        line->m_propertyLine = *entry.line;
    else if (auto* fill = qobject_cast<CPropertyFill*>(page); fill && entry.fill)
        fill->m_propertyFill = *entry.fill;
    else if (auto* arrow = qobject_cast<CPropertyLineArrow*>(page); arrow && entry.arrow)
        arrow->m_propertyLineArrow = *entry.arrow;
    else if (auto* head = qobject_cast<CPropertyArrow*>(page); head && entry.arrowHead)
        head->m_propertyArrow = *entry.arrowHead;
    else if (qobject_cast<CPropertyRotate*>(page))
        object->CGeometryObject::OnInitPropertyDialogData(index, page);
}

bool DXTakeShapePage(CGeometryObject* object, const DXShapePages& list, int index, CObjectPropertySheet* page)
{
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
    else if (qobject_cast<CPropertyRotate*>(page))
        object->CGeometryObject::OnSavePropertyDialogData(index, page);
    return true;
}
