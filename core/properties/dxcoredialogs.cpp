#include "properties/dxcoredialogs.h"

#include "properties/dlgproperty.h"
#include "properties/propertyfont.h"

bool CDXCoreDialogs::Provides(Kind kind) const
{
    switch (kind) {
    case ObjectProperty:
    case Font:
        return true;
    default:
        return false;
    }
}

CDXPropertyDialogHandle* CDXCoreDialogs::CreatePropertyDialog(CDrawObject* object)
{
    return object ? new CDlgProperty(object, nullptr) : nullptr;
}

bool CDXCoreDialogs::RunFont(CFontDescr& font)
{
    CPropertyFont dialog(font, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = *dialog.GetFontDescr();
    return true;
}
