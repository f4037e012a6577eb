// The default property pages of a geometry object: its line, its fill,
// when it can turn its rotation, and while it is bound to a rigid body in
// a physics world that body's values. Subclasses that add pages of their own
// call these first; the default pages are told apart by their kind, not by
// their position, since the rotation page is not always there.
#include "subjectpages/dxphicsobjectporpertydlg.h"

#include "foundation/geometryobject.h"
#include "foundation/physicsbody.h"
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
    if (DXPhysicsBody(this)) {
        pages.append(new dxphicsobjectporpertydlg(nullptr));
        titles.append(QStringLiteral("IDS_PROPERTY_PHICS_WORLD"));
    }
}

void CGeometryObject::OnInitPropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* line = qobject_cast<CPropertyLine*>(sheet))
        line->m_propertyLine = m_propLine;
    else if (auto* fill = qobject_cast<CPropertyFill*>(sheet))
        fill->m_propertyFill = m_propFill;
    else if (auto* rotate = qobject_cast<CPropertyRotate*>(sheet))
        rotate->m_dAngle = CPropertyRotate::FromHundredths(GetRotateAngle());
    else if (auto* physics = qobject_cast<dxphicsobjectporpertydlg*>(sheet)) {
        if (PhicsObjectPorpertyStuct* body = DXPhysicsBody(this))
            physics->m_physicsProperty = *body;
    }
}

bool CGeometryObject::OnSavePropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* line = qobject_cast<CPropertyLine*>(sheet)) {
        m_propLine = line->m_propertyLine;
    } else if (auto* fill = qobject_cast<CPropertyFill*>(sheet)) {
        m_propFill = fill->m_propertyFill;
    } else if (auto* rotate = qobject_cast<CPropertyRotate*>(sheet)) {
        // An angle left as it was shown keeps the rotation, and the points of
        // an object that turns its points, exactly as they are (also after a
        // size page rebuilt them).
        if (rotate->Changed())
            SetRotateAngle(CPropertyRotate::ToHundredths(rotate->m_dAngle));
    } else if (auto* physics = qobject_cast<dxphicsobjectporpertydlg*>(sheet)) {
        if (PhicsObjectPorpertyStuct* body = DXPhysicsBody(this)) {
            *body = physics->m_physicsProperty;
            adjustshape();
        }
    }
    return true;
}
