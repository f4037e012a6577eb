#include "properties/dxcoredialogs.h"

#include "properties/dlgproperty.h"
#include "properties/propertyfont.h"
#include "windows/findobjectdialog.h"

bool CDXCoreDialogs::Provides(Kind kind) const
{
    switch (kind) {
    case ObjectProperty:
    case Font:
    case FindObject:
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

bool CDXCoreDialogs::RunFindObject(tagFindObjectDialogData& data, QVector<CDrawObject*>& samples)
{
    CFindObjectDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.byDirection = quint8(dialog.m_nFindDirection);
    data.strText = dialog.sampleText();
    samples = dialog.takeSamples();
    return true;
}
