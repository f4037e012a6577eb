// The main window's editing, view, formatting, object and table commands:
// each one call on the current document's root.
#include "windows/dxmainwindow.h"

#include "document/commanddialogs.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QStatusBar>

using Op = DXRootCall;

namespace {
// The one toolbox id that OnDrawObject sends to a different root command; it is compared there
// before the id is passed on as a number.
constexpr unsigned int kChemistryTransferItem = 9271;
}

// Without a number the call carries RootCall's default, 0. With no current document RootCall does
// nothing, so these one-line commands need no check of their own, and a root call hook sees them
// instead of the root.
void CDXMainWindow::OnEditUndo() { RootCall(Op::OnUndo); }
void CDXMainWindow::OnEditRedo() { RootCall(Op::OnRedo); }
// Runs the copy itself; it returns no state, so it can't be used to ask whether copying is
// possible.
void CDXMainWindow::OnUpdateEditCopy() { RootCall(Op::OnCopy); }
// This is the cut command: it sends OnCut and reports nothing about the selection.
void CDXMainWindow::OnUpdateHasSelection() { RootCall(Op::OnCut); }
void CDXMainWindow::OnUpdateEditPaste() { RootCall(Op::OnPaste); }
void CDXMainWindow::OnEditDelete() { RootCall(Op::OnDelete); }
void CDXMainWindow::OnEditSelectAll() { RootCall(Op::OnSelectAll); }
void CDXMainWindow::OnEditCopyRectPicture() { RootCall(Op::OnEditCopyRectPicture); }
void CDXMainWindow::OnEditFind() { RootCall(Op::OnEditFind); }
void CDXMainWindow::OnEditContinue() { RootCall(Op::OnEditContinue, 0); }

// Flips the status bar of this window directly. It does not pass through RootCall, so a root call
// hook never sees it, and the document check has to be made here.
void CDXMainWindow::OnStatusBar()
{
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the window around it is not shown, and the flip would then ask to show a bar that is already
    // on.
    if (currentRoot())
        statusBar()->setVisible(statusBar()->isHidden());
}

// The -1 has to be written out on these view commands: leaving it off would send the default 0,
// which is a different request to the root.
void CDXMainWindow::OnViewParaMark() { RootCall(Op::ViewParaMark, -1); }
void CDXMainWindow::OnViewRulerHorz() { RootCall(Op::ViewRulerHorz, -1); }
void CDXMainWindow::OnViewRulerVert() { RootCall(Op::ViewRulerVert, -1); }
void CDXMainWindow::OnViewDisplayScale() { RootCall(Op::OnZoom); }

// Opens through showDialog instead of a root call, and makes no check for a current document here.
void CDXMainWindow::customsizeDialog()
{
    showDialog(CDXCommandDialogs::Customise);
}

void CDXMainWindow::OnFont() { RootCall(Op::OnFontDialog); }
void CDXMainWindow::OnPara() { RootCall(Op::OnParaDialog); }
void CDXMainWindow::OnItemSignAndNumber() { RootCall(Op::ItemSignAndNumber); }
void CDXMainWindow::OnMultiLevelNumber() { RootCall(Op::MultiLevelNumber); }
// Sends 1, not the default 0, so the number must stay.
void CDXMainWindow::OnInsertContent() { RootCall(Op::InsertContent, 1); }
void CDXMainWindow::OnMultiColumn() { RootCall(Op::ColumnTypeset); }
void CDXMainWindow::OnInsertSeparator() { RootCall(Op::InsertSeparator); }
void CDXMainWindow::OnInsertPageNumber() { RootCall(Op::InsertPageNumber); }
// The box commands reuse OnDrawObject with a fixed item id, so menu and toolbox end in the same
// root call: this one arrives as Op::OnDrawObject with number 993.
void CDXMainWindow::OnInsertHeaderFooterBox() { OnDrawObject(993); }
void CDXMainWindow::OnInsertGraphTextBox() { OnDrawObject(997); }
void CDXMainWindow::OnInsertGraphBox() { OnDrawObject(990); }
void CDXMainWindow::OnInsertTextBox() { OnDrawObject(989); }
void CDXMainWindow::OnInsertTextBoxVert() { OnDrawObject(987); }
// Carries -1 like the ruler and paragraph mark commands, as do the key point and join point modes
// below.
void CDXMainWindow::OnOptionMathmode() { RootCall(Op::OptionMathMode, -1); }
void CDXMainWindow::OnObjectProperty() { RootCall(Op::OnObjectProperty); }
void CDXMainWindow::OnObjectTextRalation() { RootCall(Op::OnObjectTextRalation); }
void CDXMainWindow::OnPropertyHyperlink() { RootCall(Op::OnPropertyHyperlink); }
void CDXMainWindow::OnDrawobjectRotate() { RootCall(Op::OnDrawObjectRotate); }
void CDXMainWindow::OnDrawobjectGroup() { RootCall(Op::OnDrawObjectGroup); }
void CDXMainWindow::OnDrawobjectGroupCancel() { RootCall(Op::OnDrawObjectGroupCancel); }
// The four order commands share one op and differ only in the number: 1 top, 2 last, 3 up, 4 down.
// The root receives nothing else to tell them apart.
void CDXMainWindow::OnOrderTop() { RootCall(Op::ObjectOrder, 1); }
void CDXMainWindow::OnOrderLast() { RootCall(Op::ObjectOrder, 2); }
void CDXMainWindow::OnOrderUp() { RootCall(Op::ObjectOrder, 3); }
void CDXMainWindow::OnOrderDown() { RootCall(Op::ObjectOrder, 4); }
// Above and below text go through a different op than the order among objects, with the values
// 0x40 and 0x80 instead of a running number.
void CDXMainWindow::OnOrderAboveText() { RootCall(Op::ChangeObjectTextRalation, 0x40); }
void CDXMainWindow::OnOrderBelowText() { RootCall(Op::ChangeObjectTextRalation, 0x80); }
void CDXMainWindow::OnDrawObjectAlignLeft() { RootCall(Op::OnDrawObjectAlignLeft); }
void CDXMainWindow::OnDrawObjectAlignCenter() { RootCall(Op::OnDrawObjectAlignCenter); }
void CDXMainWindow::OnDrawObjectAlignRight() { RootCall(Op::OnDrawObjectAlignRight); }
void CDXMainWindow::OnDrawObjectAlignTop() { RootCall(Op::OnDrawObjectAlignTop); }
void CDXMainWindow::OnDrawObjectAlignMiddle() { RootCall(Op::OnDrawObjectAlignMiddle); }
void CDXMainWindow::OnDrawObjectAlignBottom() { RootCall(Op::OnDrawObjectAlignBottom); }
void CDXMainWindow::OnDrawObjectAverageHorz() { RootCall(Op::OnDrawObjectAverageHorz); }
void CDXMainWindow::OnDrawObjectAverageVert() { RootCall(Op::OnDrawObjectAverageVert); }
// One op for flips and turns. The number is a plain code, not a count of quarter turns: 2 is 90
// degrees, 3 is 270 and 4 is 180.
void CDXMainWindow::OnImageFlipX() { RootCall(Op::ImageRotateFlip, 0); }
void CDXMainWindow::OnImageFlipY() { RootCall(Op::ImageRotateFlip, 1); }
void CDXMainWindow::OnImageRotate90() { RootCall(Op::ImageRotateFlip, 2); }
void CDXMainWindow::OnImageRotate270() { RootCall(Op::ImageRotateFlip, 3); }
void CDXMainWindow::OnImageRotate180() { RootCall(Op::ImageRotateFlip, 4); }
void CDXMainWindow::OnDrawObjectSaveAsPicture() { RootCall(Op::OnDrawObjectSaveAsPicture); }
void CDXMainWindow::OnFileSaveAsDrawobjectGroup() { RootCall(Op::SaveAsDrawObjectGroup); }
void CDXMainWindow::OnInsertFileObject() { RootCall(Op::InsertFileObject); }
void CDXMainWindow::OnInsertDiskResource() { RootCall(Op::InsertDiskResource, -1); }
// Picture and chart, like the hot spot and geometry label below, are item ids handed to
// OnDrawObject, not ops of their own.
void CDXMainWindow::OnInsertPicture() { OnDrawObject(994); }
void CDXMainWindow::OnInsertChart() { OnDrawObject(995); }
void CDXMainWindow::OnConstructVirtualHotSpot() { OnDrawObject(988); }
void CDXMainWindow::OnGeometryHotPointMove() { RootCall(Op::HotPointMove); }
void CDXMainWindow::OnDrawobjectKeyPoint() { RootCall(Op::OptionKeyPointMode, -1); }
void CDXMainWindow::OnDrawobjectJoinPoint() { RootCall(Op::OptionHotJoinMode, -1); }
void CDXMainWindow::OnOptionDrawobject() { RootCall(Op::OnOptionDrawObject); }
void CDXMainWindow::OnDrawobjectGeometryLabel() { OnDrawObject(998); }
void CDXMainWindow::OnTableInsertTable() { RootCall(Op::TableInsertTable); }
void CDXMainWindow::OnTableBiasHead() { RootCall(Op::TableBiasHead); }
void CDXMainWindow::OnTableCellProperty() { RootCall(Op::TableCellProperty); }
// For rows and columns alike, 1 inserts before (above, left) and 0 after (below, right).
void CDXMainWindow::OnTableInsertRowAbove() { RootCall(Op::TableInsertRow, 1); }
void CDXMainWindow::OnTableInsertRowBelow() { RootCall(Op::TableInsertRow, 0); }
void CDXMainWindow::OnTableInsertColLeft() { RootCall(Op::TableInsertCol, 1); }
void CDXMainWindow::OnTableInsertColRight() { RootCall(Op::TableInsertCol, 0); }
void CDXMainWindow::OnTableDeleteRow() { RootCall(Op::TableDeleteRow); }
void CDXMainWindow::OnTableDeleteCol() { RootCall(Op::TableDeleteCol); }
void CDXMainWindow::OnTableMergeCell() { RootCall(Op::TableMergeCell); }
void CDXMainWindow::OnTableSplitCell() { RootCall(Op::TableSplitCell); }

// 9271 is the transfer arrow's item: no object of its own, the root's
// transfer command hangs the arrow on an equation.
void CDXMainWindow::OnDrawObject(unsigned int id)
{
    // Id 9271 becomes OnChemistryTransfer with number 0, the id itself being dropped; any other
    // id, such as 994, goes on as the number of OnDrawObject.
    if (id == kChemistryTransferItem)
        RootCall(Op::OnChemistryTransfer);
    else
        RootCall(Op::OnDrawObject, int(id));
}
void CDXMainWindow::InsertMathSymbol(unsigned int id) { RootCall(Op::InsertMathSymbol, int(id)); }

// Unlike OnDrawObject, each array item has an op of its own, so the id only picks the case and is
// not sent on: 9250 becomes OnDrawObjectArrayRect with number 0.
void CDXMainWindow::DrawObjectArray(unsigned int id)
{
    switch (id) {
    case 9248: RootCall(Op::OnDrawObjectArrayRectFill); break;
    case 9249: RootCall(Op::OnDrawObjectArrayLine); break;
    case 9250: RootCall(Op::OnDrawObjectArrayRect); break;
    case 9251: RootCall(Op::OnDrawObjectArrayCircle); break;
    case 9252: RootCall(Op::OnDrawObjectArrayBeyondLine); break;
    // An id without a case is ignored silently, so a new array item does nothing until it is added
    // above.
    default: break;
    }
}

// Both pinyin commands take the item's id like the other toolbox commands but leave it unnamed,
// since the op alone says what to do.
void CDXMainWindow::AutoAddPinyin(unsigned int) { RootCall(Op::AutoAddPinyin); }
void CDXMainWindow::AutoConvPinyin(unsigned int) { RootCall(Op::AutoConvPinyin); }
