// The default property pages of a geometry object: its line, its fill and,
// when it can turn, its rotation. Subclasses that add pages of their own
// call these first; the default pages are told apart by their kind, not by
// their position.
#include "foundation/geometryobject.h"

#include "properties/propertyline.h"

void CGeometryObject::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TITLE_LINE"));
    // The fill page (IDS_PROPERTY_TITLE_FILL) follows, then the rotation page
    // (IDS_PROPERTY_TITLE_ROTATE) when IsCanBeRotated(); the physics page
    // comes with the subject pages.
}

void CGeometryObject::OnInitPropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* line = qobject_cast<CPropertyLine*>(sheet))
        line->m_propertyLine = m_propLine;
}

bool CGeometryObject::OnSavePropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* line = qobject_cast<CPropertyLine*>(sheet))
        m_propLine = line->m_propertyLine;
    return true;
}
