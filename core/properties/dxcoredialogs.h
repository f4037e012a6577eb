#ifndef DXCOREDIALOGS_H
#define DXCOREDIALOGS_H

#include "document/commanddialogs.h"

// The dialogs of the editor core as the root's commands ask for them. The
// facade installs one when it creates the editor form; tests keep the empty
// built-in provider unless they install their own.
class CDXCoreDialogs : public CDXCommandDialogs
{
public:
    // The dialogs that are asked for outside the commands: the cell-formula
    // dialog and the reading chooser of the pinyin conversion.
    static void InstallCellAndReadingDialogs();

    bool Provides(Kind kind) const override;
    // A CDlgProperty of the object's pages.
    CDXPropertyDialogHandle* CreatePropertyDialog(CDrawObject* object) override;
    // The font dialog on the copy; the copy changes only on OK.
    bool RunFont(CFontDescr& font) override;
    // The find dialog: its fresh sample objects and its sample text.
    bool RunFindObject(tagFindObjectDialogData& data, QVector<CDrawObject*>& samples) override;

    // Text, paragraph and table dialogs; each changes what it is given only
    // on OK (the numbering, contents and page-number dialogs write the root's
    // levels or the field themselves).
    bool RunTextWrap(quint8& byPlacement) override;
    bool RunParagraph(CParaDescr& format) override;
    bool RunBulletsAndNumber(CItemDescr& item, int nMode, int& nAction) override;
    bool RunTitleNumberStyle(CDXDraTypesetArea* root) override;
    bool RunContent(CDXDraTypesetArea* root) override;
    bool RunSnakingColumns(CDXDraTypesetArea* root, CColumnAreaInfo& info, int& nAction) override;
    bool RunPageNumber(CDXDraTypesetArea* root, CPagenoInterfacialExpressionObject* field) override;
    bool RunInsertTable(tagInsertTableDialogData& data) override;
    bool RunTableSplitCell(tagTableSplitCellDialogData& data) override;
    bool RunTableBiasHead(tagTableBiasHeadDialogData& data) override;
    bool RunPinyinOption(tagPinyinOptionDialogData& data) override;
    bool RunSelectObjectFile(QString& path) override;

    // The drawing options on the data's settings.
    bool RunOptionDrawObject(tagOptionDrawObjectDialogData& data) override;
    // The array dialogs open on their own defaults, whatever the data holds.
    bool RunArrayRect(tagArrayRectDialogData& data) override;
    bool RunArrayLine(tagArrayLineDialogData& data) override;
    bool RunArrayCircle(tagArrayCircleDialogData& data) override;
    bool RunArrayBeyondLine(tagArrayBeyondLineDialogData& data) override;

    bool RunZoom(tagZoomDialogData& data) override;
    bool RunPageSetup(tagPageSetupDialogData& data) override;
    bool RunHyperLink(tagHyperLinkDialogData& data) override;
    bool RunSlideSwitch(tagSlideSwitchDialogData& data) override;
    bool RunSlideShow(CDXDraTypesetArea* root) override;
    // Opens on the clipboard and 300 dpi, whatever the data holds.
    bool RunCopyRectPicture(tagCopyRectPictureDialogData& data) override;
    QDialog* RunAbout(QWidget* parent) override;
    // The customise dialog over parent, deleted when closed.
    QDialog* Show(Kind kind, QWidget* parent) override;

    // Counts, each in its dialog.
    int RunInputNumber(const QString& title, const QString& label, int min, int max, int initial) override;
    bool RunPolygonBorderCount(int& nBorderCount) override;
    bool RunDimension(tagDimensionDialogData& data) override;
    bool RunMapFrameCount(tagMapFrameCountDialogData& data) override;
    bool RunCircuitLinkCount(tagCircuitLinkCountDialogData& data) override;
    bool RunCircuitLinkUMCount(tagCircuitLinkUMCountDialogData& data) override;
};

#endif // DXCOREDIALOGS_H
