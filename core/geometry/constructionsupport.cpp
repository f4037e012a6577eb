#include "geometry/constructionsupport.h"

#include "document/dratypesetarea.h"
#include "foundation/geometrycombo.h"

namespace DXConstructionRoot {

namespace {

CDXDraTypesetArea* rootOf(CDrawObject* object) { return object ? object->GetDraTypesetArea() : nullptr; }

} // namespace

bool IsOutputDrawing(CDrawObject* object)
{
    if (CDXDraTypesetArea::m_prcMeta)
        return true;
    CDXDraTypesetArea* root = rootOf(object);
    return root && root->m_nDisplayPage >= 0;
}

QVector<CGeometryObject*> TempSelection(CDrawObject* object)
{
    CDXDraTypesetArea* root = rootOf(object);
    return root && root->m_pTempCombo ? root->m_pTempCombo->Members() : QVector<CGeometryObject*>();
}

bool IsPointInPage(CDrawObject* object, QPoint pt, QPoint ref)
{
    CDXDraTypesetArea* root = rootOf(object);
    return !root || root->IsPointInPage(pt, ref);
}

bool IsBeingCreated(CDrawObject* object)
{
    CDXDraTypesetArea* root = rootOf(object);
    return root && object && static_cast<CDrawObject*>(root->m_pInsertDrawObject) == object;
}

} // namespace DXConstructionRoot
