// The text engine's links to the frame classes, which come with their family.
#include "shapes/textframe.h"

#include "layout/objectlinks.h"

bool DXIsHeaderFooterBox(CDrawObject *pObject)
{
    // The class is final: its id tells it, without a cast (asked of every
    // shape on the page at every key).
    return pObject && pObject->GetClass() == 993;
}
bool DXHeaderFooterShownOn(CDrawObject *pObject, long nPage)
{
    auto *pBox = dynamic_cast<CDrawObject_Geometry_HeaderFooterBox *>(pObject);
    return pBox && pBox->IsDisplay(nPage);
}
bool DXIsFloatTextBox(CDrawObject *pObject)
{
    return dynamic_cast<CDrawObject_Geometry_FloatText *>(pObject) != nullptr;
}
