// The default property pages of a geometry object: its line, its fill and,
// when it can turn, its rotation. Subclasses that add pages of their own
// call these first; the default pages are told apart by their kind, not by
// their position, since the rotation page is not always there.
#include "foundation/geometryobject.h"

#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/propertyrotate.h"

void CGeometryObject::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TITLE_LINE"));
    pages.append(new CPropertyFill(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TITLE_FILL"));
    if (IsCanBeRotated()) {
        pages.append(new CPropertyRotate(nullptr));
        titles.append(QStringLiteral("IDS_PROPERTY_TITLE_ROTATE"));
    }
    // The physics page of an object bound to a physics item comes with the
    // subject pages.
}

void CGeometryObject::OnInitPropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* line = qobject_cast<CPropertyLine*>(sheet))
        line->m_propertyLine = m_propLine;
    else if (auto* fill = qobject_cast<CPropertyFill*>(sheet))
        fill->m_propertyFill = m_propFill;
    else if (auto* rotate = qobject_cast<CPropertyRotate*>(sheet))
        rotate->m_dAngle = CPropertyRotate::FromHundredths(GetRotateAngle());
}

bool CGeometryObject::OnSavePropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* line = qobject_cast<CPropertyLine*>(sheet)) {
        m_propLine = line->m_propertyLine;
    } else if (auto* fill = qobject_cast<CPropertyFill*>(sheet)) {
        m_propFill = fill->m_propertyFill;
    } else if (auto* rotate = qobject_cast<CPropertyRotate*>(sheet)) {
        // An angle left as it was shown keeps the rotation, and the points of
        // an object that turns its points, exactly as they are.
        const quint16 shown = GetRotateAngle();
        if (rotate->m_dAngle != CPropertyRotate::FromHundredths(shown))
            SetRotateAngle(CPropertyRotate::ToHundredths(rotate->m_dAngle));
    }
    return true;
}
