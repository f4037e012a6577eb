#include "properties/dxcoredialogs.h"

#include "dialogs/circuitlinkcountdialogs.h"
#include "dialogs/countdialogs.h"
#include "properties/dlgproperty.h"
#include "properties/propertyfont.h"

bool CDXCoreDialogs::Provides(Kind kind) const
{
    switch (kind) {
    case ObjectProperty:
    case Font:
    case InputNumber:
    case PolygonBorderCount:
    case Dimension:
    case MapFrameCount:
    case CircuitLinkCount:
    case CircuitLinkUMCount:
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

int CDXCoreDialogs::RunInputNumber(const QString& title, const QString& label, int min, int max, int initial)
{
    return ::InputNumber(title, label, min, max, initial);
}

bool CDXCoreDialogs::RunPolygonBorderCount(tagPolygonBorderCountDialogData& data)
{
    CPolygonBorderCountDialog dialog(nullptr);
    dialog.m_nBorderCount = data.nBorderCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nBorderCount = dialog.m_nBorderCount;
    return true;
}

bool CDXCoreDialogs::RunDimension(tagDimensionDialogData& data)
{
    CDXDimensionDialog dialog(nullptr);
    dialog.m_nColumnCount = data.nColumnCount;
    dialog.m_nRowCount = data.nRowCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nColumnCount = dialog.m_nColumnCount;
    data.nRowCount = dialog.m_nRowCount;
    return true;
}

bool CDXCoreDialogs::RunMapFrameCount(tagMapFrameCountDialogData& data)
{
    CDXMapFrameCountDialog dialog(nullptr);
    dialog.m_nShape = data.nShape;
    dialog.m_nCount = data.nCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nShape = dialog.m_nShape;
    data.nCount = dialog.m_nCount;
    return true;
}

bool CDXCoreDialogs::RunCircuitLinkCount(tagCircuitLinkCountDialogData& data)
{
    CCircuitLinkCountDialog dialog(nullptr);
    dialog.m_nLeftCount = data.nLeftCount;
    dialog.m_nRightCount = data.nRightCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nLeftCount = dialog.m_nLeftCount;
    data.nRightCount = dialog.m_nRightCount;
    return true;
}

bool CDXCoreDialogs::RunCircuitLinkUMCount(tagCircuitLinkUMCountDialogData& data)
{
    CCircuitLinkUMCountDialog dialog(nullptr);
    dialog.m_nLineCount = data.nLineCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nLineCount = dialog.m_nLineCount;
    return true;
}
