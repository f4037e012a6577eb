/*
 * Runs the concrete dialogs behind the program's dialog requests and moves values between them and
 * plain data structures. A typical function builds its dialog on the stack, passes in starting
 * values where it has them, runs exec(), and writes the results to the caller's data only after
 * QDialog::Accepted. Where OnInitDialog() is called here, the dialog's members are filled before
 * it. The About and Customise windows work differently: they are created on the heap, shown
 * without waiting and deleted when closed. Provides() is a separate list of kinds and has to be
 * kept in step with the functions by hand.
 */
#include "properties/dxcoredialogs.h"

#include "dialogs/circuitlinkcountdialogs.h"
#include "dialogs/copyrectpicturedialog.h"
#include "dialogs/countdialogs.h"
#include "dialogs/customsizedlg.h"
#include "dialogs/drawobjectarraydialogs.h"
#include "dialogs/dxaboutdialog.h"
#include "dialogs/hyperlinkdialog.h"
#include "dialogs/kelvraslidedlg.h"
#include "dialogs/optiondrawobjectdialog.h"
#include "dialogs/pagedlgsetup.h"
#include "dialogs/selectnlodialog.h"
#include "dialogs/slideswitchdialog.h"
#include "dialogs/zoomdialog.h"
#include "properties/dlgproperty.h"
#include "properties/propertyfont.h"
#include "tables/tabletypesetarea.h"
#include "textdialogs/bulletsandnumberdialog.h"
#include "textdialogs/contentdialog.h"
#include "textdialogs/expressionpagenodialog.h"
#include "textdialogs/paragraphpropertdialog.h"
#include "textdialogs/pinyindialogs.h"
#include "textdialogs/snakingcolumnsdialog.h"
#include "textdialogs/tablebiasheaddialog.h"
#include "textdialogs/tabledialogs.h"
#include "textdialogs/tableformuladialog.h"
#include "textdialogs/titlenumberstyledialog.h"
#include "textdialogs/typesetformatdialog.h"
#include "windows/findobjectdialog.h"

// A kind that is not listed is reported as not provided, even if a function for it exists, so a
// new dialog needs an entry here too.
bool CDXCoreDialogs::Provides(Kind kind) const
{
    switch (kind) {
    case ObjectProperty:
    case Font:
    case FindObject:
    case TextWrap:
    case Paragraph:
    case BulletsAndNumber:
    case TitleNumberStyle:
    case Content:
    case SnakingColumns:
    case PageNumber:
    case InsertTable:
    case TableSplitCell:
    case TableBiasHead:
    case PinyinOption:
    case TableProperty:
    case OptionDrawObject:
    case ArrayRect:
    case ArrayLine:
    case ArrayCircle:
    case ArrayBeyondLine:
    case Zoom:
    case PageSetup:
    case HyperLink:
    case CopyRectPicture:
    case SelectObjectFile:
    case SlideSwitch:
    case SlideShow:
    case Customise:
    case About:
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

// Only builds the dialog; the caller runs it through Exec(). It has no parent that would delete
// it, so the caller must see to that as well. A null object gives null.
CDXPropertyDialogHandle* CDXCoreDialogs::CreatePropertyDialog(CDrawObject* object)
{
    return object ? new CDlgProperty(object, nullptr) : nullptr;
}

bool CDXCoreDialogs::RunFont(CFontDescr& font)
{
    CPropertyFont dialog(font, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // GetFontDescr() gives a pointer, so the description is copied out while the local dialog
    // still exists.
    font = *dialog.GetFontDescr();
    return true;
}

// Nothing from data is shown in the dialog; both arguments only receive. After OK samples is
// replaced, not appended to, so pointers it held before are no longer in it.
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

// Both dialogs set themselves up through a static call of their own; no Run function here opens
// them.
void CDXCoreDialogs::InstallCellAndReadingDialogs()
{
    CTableFormulaDialog::Install();
    CSelectPinyinDialog::Install();
}

bool CDXCoreDialogs::RunTextWrap(quint8& byPlacement)
{
    // The current placement goes in through the constructor and the chosen one comes back as
    // m_nRelation.
    CDXTypesetFormatDialog dialog(byPlacement, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    byPlacement = dialog.m_nRelation;
    return true;
}

bool CDXCoreDialogs::RunParagraph(CParaDescr& format)
{
    // The dialog is given the address of the caller's format, but the result is taken from its own
    // m_paraDescr, and only after OK.
    CDXParagraphPropertDialog dialog(&format, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    format = dialog.m_paraDescr;
    return true;
}

// nAction is written only after OK; when the answer is false it still holds what the caller put
// there, so it must not be acted on.
bool CDXCoreDialogs::RunBulletsAndNumber(CItemDescr& item, int nMode, int& nAction)
{
    CDXBulletsAndNumberDialog dialog(&item, nMode, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    item = dialog.m_itemDescr;
    nAction = dialog.m_nAction;
    return true;
}

// Nothing is copied back here, nor in RunContent and RunPageNumber: the dialog is handed the root
// itself, and the answer tells only whether it was accepted.
bool CDXCoreDialogs::RunTitleNumberStyle(CDXDraTypesetArea* root)
{
    CDXTitleNumberStyleDialog dialog(root, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool CDXCoreDialogs::RunContent(CDXDraTypesetArea* root)
{
    CContentDialog dialog(root, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

// info is purely a result. Its incoming value is not passed on, so the root is the only thing the
// dialog has to start from.
bool CDXCoreDialogs::RunSnakingColumns(CDXDraTypesetArea* root, CColumnAreaInfo& info, int& nAction)
{
    CDXSnakingColumnsDialog dialog(root, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    info = dialog.m_columnInfo;
    nAction = dialog.m_nAction;
    return true;
}

bool CDXCoreDialogs::RunPageNumber(CDXDraTypesetArea* root, CPagenoInterfacialExpressionObject* field)
{
    CExpressionPagenoDialog dialog(root, field, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

// The counts in data are not offered as starting values; the dialog opens with its own.
bool CDXCoreDialogs::RunInsertTable(tagInsertTableDialogData& data)
{
    CInsertTableDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nRows = dialog.m_nRows;
    data.nCols = dialog.m_nCols;
    return true;
}

bool CDXCoreDialogs::RunTableSplitCell(tagTableSplitCellDialogData& data)
{
    CTableSplitCellDialog dialog(nullptr);
    // The only value that goes in, and it must be set before exec(); nRows and nCols are results.
    dialog.m_nCoveredRows = data.nBlockRows;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nRows = dialog.m_nRows;
    data.nCols = dialog.m_nCols;
    return true;
}

bool CDXCoreDialogs::RunTableBiasHead(tagTableBiasHeadDialogData& data)
{
    // Declared outside the condition because the dialog receives its address, so it has to outlive
    // the dialog. Without a font or line from the caller, head keeps its own defaults for them.
    tagTableBiasHead head;
    if (data.bDefined) {
        head.m_nStyle = data.nStyle;
        for (int i = 0; i < 4; ++i)
            head.m_strTitle[i] = data.strTitle[i];
        if (data.pFont)
            head.m_font = *data.pFont;
        if (data.pLine)
            head.m_line = *data.pLine;
    }
    // A null head tells the dialog that none is defined yet.
    CTableBiasHeadDialog dialog(data.bDefined ? &head : nullptr, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The answer true means only that the dialog was accepted; whether there is a head now is read
    // from bDefined.
    data.bDefined = dialog.m_bDefine;
    data.nStyle = quint8(dialog.m_nStyle);
    const QString titles[4] = {dialog.m_strTitle1, dialog.m_strTitle2, dialog.m_strTitle3, dialog.m_strTitle4};
    for (int i = 0; i < 4; ++i)
        data.strTitle[i] = titles[i];
    // These pointers are optional. Where one is set, the result is written through it into the
    // caller's own object.
    if (data.pFont)
        *data.pFont = dialog.m_fontDescr;
    if (data.pLine)
        *data.pLine = dialog.m_propertyLine;
    return true;
}

// The old mode, prefix and suffix are not passed in, so the dialog does not start from them; data
// only receives.
bool CDXCoreDialogs::RunPinyinOption(tagPinyinOptionDialogData& data)
{
    CPinyinOptionDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nMode = dialog.m_nDisplayMode;
    data.strPrefix = dialog.m_strPrefix;
    data.strSuffix = dialog.m_strSuffix;
    return true;
}

bool CDXCoreDialogs::RunOptionDrawObject(tagOptionDrawObjectDialogData& data)
{
    COptionDrawObjectDialog dialog(nullptr);
    dialog.m_bShowSizeInfo = data.bDispInfoWhenChangingSize;
    dialog.m_bShowFocusInfo = data.bDispInfoWhenFocusDrawObject;
    dialog.m_nStepAngle = COptionDrawObjectDialog::AngleIndex(data.byLineShiftStepAngle);
    // Comes after the members are filled and before exec(); a value set later would miss this
    // step.
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.bDispInfoWhenChangingSize = dialog.m_bShowSizeInfo;
    data.bDispInfoWhenFocusDrawObject = dialog.m_bShowFocusInfo;
    data.byLineShiftStepAngle = quint8(dialog.m_nStepAngle);
    return true;
}

// Like the three array functions after it, this one gives the dialog no starting values and uses
// data only for the results.
bool CDXCoreDialogs::RunArrayRect(tagArrayRectDialogData& data)
{
    CDrawObjectArrayRectDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nHorzCount = dialog.m_nHorzCount;
    data.nVertCount = dialog.m_nVertCount;
    data.dHorzSpace = dialog.m_dHorzInterval;
    data.dVertSpace = dialog.m_dVertInterval;
    return true;
}

bool CDXCoreDialogs::RunArrayLine(tagArrayLineDialogData& data)
{
    CDrawObjectArrayLineDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nCount = dialog.m_nCount;
    data.dHorzSpace = dialog.m_dHorzInterval;
    data.dVertSpace = dialog.m_dVertInterval;
    return true;
}

bool CDXCoreDialogs::RunArrayCircle(tagArrayCircleDialogData& data)
{
    CDrawObjectArrayCircleDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nCount = dialog.m_nCount;
    data.dRadius = dialog.m_dRadius;
    return true;
}

bool CDXCoreDialogs::RunArrayBeyondLine(tagArrayBeyondLineDialogData& data)
{
    CDrawObjectArrayBeyondLineDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nCount = dialog.m_nCount;
    data.bStart = dialog.m_bStartPoint;
    data.bEnd = dialog.m_bEndPoint;
    return true;
}

// After a cancel path keeps its old value, so the caller has to go by the answer and not by
// whether path is filled.
bool CDXCoreDialogs::RunSelectObjectFile(QString& path)
{
    CSelectNloDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    path = dialog.m_strFilePath;
    return true;
}

bool CDXCoreDialogs::RunSlideSwitch(tagSlideSwitchDialogData& data)
{
    CSlideSwitchDialog dialog(nullptr);
    dialog.m_bDefault = data.bDefault;
    dialog.m_bClickSwitch = data.bClick;
    dialog.m_bTimeSwitch = data.bTimed;
    // Bounded before the cast, because an unsigned char would wrap: 300 would turn into 44 and -1
    // into 255, whereas here they become 99 and 0. The page range is held to 0 to 2 in the same
    // way.
    dialog.m_nSeconds = (unsigned char)qBound(0, data.nSeconds, 99);
    dialog.m_nPageRange = (unsigned char)qBound(0, data.nScope, 2);
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.bDefault = dialog.m_bDefault;
    data.bClick = dialog.m_bClickSwitch;
    data.bTimed = dialog.m_bTimeSwitch;
    data.nSeconds = dialog.m_nSeconds;
    data.nScope = dialog.m_nPageRange;
    return true;
}

bool CDXCoreDialogs::RunSlideShow(CDXDraTypesetArea* root)
{
    if (!root)
        return false;
    // Gone before the caller frees the root.
    CKelvraSlideDlg show(root);
    // The result of exec() is not used, so true says only that there was a root and the show has
    // ended.
    show.exec();
    return true;
}

bool CDXCoreDialogs::RunZoom(tagZoomDialogData& data)
{
    // The constructor takes a factor, so 150 percent goes in as 1.5, while m_nZoom is written back
    // to dPercent without scaling.
    CZoomDialog dialog(data.byKind, data.dPercent / 100.0, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.byKind = dialog.m_nZoomKind;
    data.dPercent = dialog.m_nZoom;
    return true;
}

bool CDXCoreDialogs::RunPageSetup(tagPageSetupDialogData& data)
{
    CPageDlgSetup dialog(nullptr);
    dialog.m_nLeft = data.nLeftMargin;
    dialog.m_nRight = data.nRightMargin;
    dialog.m_nTop = data.nTopMargin;
    dialog.m_nBottom = data.nBottomMargin;
    dialog.m_nWidth = data.nPaperWidth;
    dialog.m_nHeight = data.nPaperHeight;
    // Landscape travels as 1 and anything else as 0; on the way back every nonzero orientation
    // counts as landscape.
    dialog.m_nOrientation = data.bLandscape ? 1 : 0;
    dialog.m_bSymmetricMargins = data.bySwitch != 0;
    dialog.m_nPaperType = data.byPaperType;
    // All nine members are set by now, the paper type as well as the lengths, so the page starts
    // from the caller's complete setup.
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The checks keep every length within the page's range.
    data.nLeftMargin = qint32(dialog.m_nLeft);
    data.nRightMargin = qint32(dialog.m_nRight);
    data.nTopMargin = qint32(dialog.m_nTop);
    data.nBottomMargin = qint32(dialog.m_nBottom);
    data.nPaperWidth = qint32(dialog.m_nWidth);
    data.nPaperHeight = qint32(dialog.m_nHeight);
    data.bLandscape = dialog.m_nOrientation ? 1 : 0;
    data.bySwitch = dialog.m_bSymmetricMargins ? 1 : 0;
    data.byPaperType = quint8(dialog.m_nPaperType);
    return true;
}

// All four values go both ways, so an existing link can be edited as well as a new one entered.
bool CDXCoreDialogs::RunHyperLink(tagHyperLinkDialogData& data)
{
    CHyperLinkDialog dialog(nullptr);
    dialog.m_nLinkKind = data.nKind;
    dialog.m_bEmbed = data.bEmbed;
    dialog.m_strTargetPath = data.strTarget;
    dialog.m_strExtraText = data.strSecond;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nKind = dialog.m_nLinkKind;
    data.bEmbed = dialog.m_bEmbed;
    data.strTarget = dialog.m_strTargetPath;
    data.strSecond = dialog.m_strExtraText;
    return true;
}

bool CDXCoreDialogs::RunCopyRectPicture(tagCopyRectPictureDialogData& data)
{
    CCopyRectPictureDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Clipboard and file are separate flags, so the caller has to test each one and not treat them
    // as alternatives.
    data.bClipboard = dialog.m_bToClipboard;
    data.bFile = dialog.m_bToFile;
    data.nResolution = dialog.m_nResolution;
    return true;
}

// Returns while the box is still open. Closing it deletes it, so a caller that keeps the pointer
// needs a guarded one such as QPointer.
QDialog* CDXCoreDialogs::RunAbout(QWidget* parent)
{
    auto* box = new CDXAboutDialog(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return box;
}

QDialog* CDXCoreDialogs::Show(Kind kind, QWidget* parent)
{
    // Customise is the only kind opened here. Every other kind goes to the base class, even one
    // that has a Run function above.
    if (kind != Customise)
        return CDXCommandDialogs::Show(kind, parent);
    auto* dialog = new CCustomsizeDlg(parent);
    // As with the About box, the returned pointer is valid only until the window is closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

// There is no separate flag for a cancelled dialog: the caller gets just a number and has to judge
// from it whether to go on.
int CDXCoreDialogs::RunInputNumber(const QString& title, const QString& label, int min, int max, int initial)
{
    return CDXLevelCountDialog::Run(title, label, min, max, initial);
}

// The count goes in as the starting value and comes back as the answer. The four functions after
// this one work the same way; none of them checks a range, so limits are left to the dialog and
// the caller.
bool CDXCoreDialogs::RunPolygonBorderCount(int& nBorderCount)
{
    CPolygonBorderCountDialog dialog(nullptr);
    dialog.m_nBorderCount = nBorderCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    nBorderCount = dialog.m_nBorderCount;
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
    // Written together after OK, so the caller never ends up with a new column count beside an old
    // row count.
    data.nColumnCount = dialog.m_nColumnCount;
    data.nRowCount = dialog.m_nRowCount;
    return true;
}

bool CDXCoreDialogs::RunMapFrameCount(tagMapFrameCountDialogData& data)
{
    CDXMapFrameCountDialog dialog(nullptr);
    // Shape and count are both handed over before OnInitDialog(), so the dialog starts from a
    // matching pair.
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
    // The left and right counts are independent values; nothing here makes them equal.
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
    // Passed on as it stands, so the caller must give nLineCount a sensible value even for a new
    // object.
    dialog.m_nLineCount = data.nLineCount;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.nLineCount = dialog.m_nLineCount;
    return true;
}
