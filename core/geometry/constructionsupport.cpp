/*
 * Answers four questions about a drawing object by asking the document root it belongs to. A null
 * object or one without a root gets a fallback answer, so callers need not check first.
 */
#include "geometry/constructionsupport.h"

#include "layout/documentroot.h"
#include "foundation/geometrycombo.h"

namespace DXConstructionRoot {

namespace {

CDXDocumentRoot* rootOf(CDrawObject* object) { return object ? object->GetDocumentRoot() : nullptr; }

} // namespace

bool IsOutputDrawing(CDrawObject* object)
{
    // The picture state is static, so it counts even for an object that has no root.
    if (CDXDocumentRoot::m_prcMeta)
        return true;
    CDXDocumentRoot* root = rootOf(object);
    return root && root->m_nDisplayPage >= 0;
}

QVector<CGeometryObject*> TempSelection(CDrawObject* object)
{
    CDXDocumentRoot* root = rootOf(object);
    return root && root->m_pTempCombo ? root->m_pTempCombo->Members() : QVector<CGeometryObject*>();
}

bool IsPointInPage(CDrawObject* object, QPoint pt, QPoint ref)
{
    CDXDocumentRoot* root = rootOf(object);
    return !root || root->IsPointInPage(pt, ref);
}

bool IsBeingCreated(CDrawObject* object)
{
    CDXDocumentRoot* root = rootOf(object);
    return root && object && static_cast<CDrawObject*>(root->m_pInsertDrawObject) == object;
}

} // namespace DXConstructionRoot
