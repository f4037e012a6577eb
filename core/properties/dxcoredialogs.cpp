#include "properties/dxcoredialogs.h"

#include "properties/dlgproperty.h"

bool CDXCoreDialogs::Provides(Kind kind) const
{
    switch (kind) {
    case ObjectProperty:
        return true;
    default:
        return false;
    }
}

CDXPropertyDialogHandle* CDXCoreDialogs::CreatePropertyDialog(CDrawObject* object)
{
    return object ? new CDlgProperty(object, nullptr) : nullptr;
}
