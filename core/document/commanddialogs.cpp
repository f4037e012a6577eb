#include "document/commanddialogs.h"

#include "windows/dxconfig.h"

#include <QtWidgets/QFileDialog>

namespace {

CDXCommandDialogs* s_pInstalled = nullptr;

} // namespace

bool CDXCommandDialogs::Provides(Kind) const { return false; }
CDXPropertyDialogHandle* CDXCommandDialogs::CreatePropertyDialog(CDrawObject*) { return nullptr; }
bool CDXCommandDialogs::RunTextWrap(quint8&) { return false; }
bool CDXCommandDialogs::RunOptionDrawObject(tagOptionDrawObjectDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayRect(tagArrayRectDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayLine(tagArrayLineDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayCircle(tagArrayCircleDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayBeyondLine(tagArrayBeyondLineDialogData&) { return false; }
bool CDXCommandDialogs::RunPolygonBorderCount(int&) { return false; }
bool CDXCommandDialogs::RunFont(CFontDescr&) { return false; }
bool CDXCommandDialogs::RunParagraph(CParaDescr&) { return false; }
bool CDXCommandDialogs::RunBulletsAndNumber(CItemDescr&, int, int&) { return false; }
bool CDXCommandDialogs::RunTitleNumberStyle(CDXDraTypesetArea*) { return false; }
bool CDXCommandDialogs::RunContent(CDXDraTypesetArea*) { return false; }
bool CDXCommandDialogs::RunFindObject(tagFindObjectDialogData&, QVector<CDrawObject*>&) { return false; }
bool CDXCommandDialogs::RunZoom(tagZoomDialogData&) { return false; }
bool CDXCommandDialogs::RunPageSetup(tagPageSetupDialogData&) { return false; }
bool CDXCommandDialogs::RunSlideSwitch(tagSlideSwitchDialogData&) { return false; }
bool CDXCommandDialogs::RunHyperLink(tagHyperLinkDialogData&) { return false; }
bool CDXCommandDialogs::RunInsertTable(tagInsertTableDialogData&) { return false; }
bool CDXCommandDialogs::RunTableSplitCell(tagTableSplitCellDialogData&) { return false; }
bool CDXCommandDialogs::RunTableBiasHead(tagTableBiasHeadDialogData&) { return false; }
bool CDXCommandDialogs::RunPinyinOption(tagPinyinOptionDialogData&) { return false; }
bool CDXCommandDialogs::RunSnakingColumns(CDXDraTypesetArea*, CColumnAreaInfo&, int&) { return false; }
bool CDXCommandDialogs::RunPageNumber(CDXDraTypesetArea*, CPagenoInterfacialExpressionObject*) { return false; }
bool CDXCommandDialogs::RunCopyRectPicture(tagCopyRectPictureDialogData&) { return false; }

QString CDXCommandDialogs::GetSavePictureFileName()
{
    return QFileDialog::getSaveFileName(nullptr, QObject::tr("Save File"), QStringLiteral("untitled.png"),
                                        CDXConfig::getTextResource(QStringLiteral("CDXDraTypesetAreaCFileDialog")));
}

QMessageBox::StandardButton CDXCommandDialogs::Message(const QString& key, QMessageBox::Icon icon,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const QString& titleKey)
{
    QMessageBox box(icon, titleKey.isEmpty() ? QString() : CDXConfig::getTextResource(titleKey),
                    CDXConfig::getTextResource(key), buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

CDXCommandDialogs* CDXCommandDialogs::Instance()
{
    static CDXCommandDialogs s_builtIn;
    return s_pInstalled ? s_pInstalled : &s_builtIn;
}

void CDXCommandDialogs::Install(CDXCommandDialogs* provider) { s_pInstalled = provider; }
