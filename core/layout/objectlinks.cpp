// Links of the text engine to object families it does not own.

#include "layout/objectlinks.h"

#include "document/dratypesetarea.h"
#include "layout/chartypesetarea.h"
#include "layout/linetypesetarea.h"

namespace {

// The engine's own areas, which may stand in text as objects.
struct AreaClass
{
    int nClass;
    CDrawObject *(*create)();
};

const AreaClass kAreaClasses[] = {
    {9801, [] { return static_cast<CDrawObject *>(new CDXCharTypesetArea(nullptr)); }},
    {9802, [] { return static_cast<CDrawObject *>(new CDXLineTypesetArea(nullptr)); }},
};

} // namespace

CDrawObject *DXCreateListObject(int nClass)
{
    for (const AreaClass &c : kAreaClasses)
        if (c.nClass == nClass)
            return c.create();
    return nullptr;
}

QVector<CDrawObject *> DXDeriveChildrenOf(CDrawObject *)
{
    return {};
}

bool DXLinkDeriveChild(CDrawObject *pParent, CDrawObject *pChild)
{
    return pParent && pChild && pParent != pChild && false;
}

void DXResolveGroupJoins(CDrawObject *) {}
bool DXIsGroup(CDrawObject *) { return false; }
bool DXIsHeaderFooterBox(CDrawObject *) { return false; }
bool DXIsFloatTextBox(CDrawObject *) { return false; }
bool DXIsTableRow(CDrawObject *) { return false; }

CDrawObject *DXRootTempCombo(CDXDraTypesetArea *)
{
    return nullptr;
}
