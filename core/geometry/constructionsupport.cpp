#include "geometry/constructionsupport.h"

#include "document/dratypesetarea.h"

namespace DXConstructionRoot {

bool IsOutputDrawing(CDrawObject* object)
{
    if (CDXDraTypesetArea::m_prcMeta)
        return true;
    CDXDraTypesetArea* root = object ? object->GetDraTypesetArea() : nullptr;
    return root && root->m_nDisplayPage >= 0;
}

} // namespace DXConstructionRoot
