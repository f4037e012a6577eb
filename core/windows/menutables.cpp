/*
 * Builds the constant rows of the nine menus when the program loads. Small helpers in the unnamed
 * namespace fill in one MenuActionStruct per row, the arrays collect those rows, and menus points
 * at the top-level arrays with their lengths. Submenu rows point at further arrays in the same
 * way, so a reader walks from menus to actions to subMenu. The rows hold QStrings and are filled
 * at run time, so static initialisers in other source files must not read them.
 */
#include "windows/menutables.h"

#include "windows/dxmainwindow.h"

namespace DXUI {

namespace {

using W = CDXMainWindow;
using Row = MenuActionStruct;

// The Ctrl modifier bit as a plain int, so that or-ing it with a Qt::Key gives an int for the
// shortcut field: with Key_N (0x4E) the result is 0x0400004E.
constexpr int kCtrl = 0x04000000;

// Turns a bare image name into a resource path: "MenuFileNew.png" becomes
// ":/DravixCore/images/MenuFileNew.png". The name is used as written, with no extension added.
QString image(const char* name)
{
    // The null test has to come before the dereference, since rows without an image pass nullptr.
    // Null and "" both give an empty string, which the row reads as no icon.
    return name && *name ? QStringLiteral(":/DravixCore/images/") + QLatin1String(name) : QString();
}

// Makes a row handled by a main window method. The kind comes last, so a caller that sets it must
// also give a shortcut, if only 0.
Row command(int id, const char* icon, actionFunctionCDXMainWindowVoidVoid handler, int shortcut = 0,
            int kind = Row::Command)
{
    // The values follow the field order of MenuActionStruct; a field added or moved there must be
    // matched in each helper here. The id also becomes the text key, so 9000 is looked up as
    // "9000".
    return {id, kind, QString::number(id), image(icon), QString(), nullptr, 0, CDXAction::WindowHandler, handler,
            shortcut};
}

// The check state is only the starting one, carried by the row's kind. There is no shortcut
// parameter; a checkable row that needs one calls command() with the kind, as 9050 does.
Row checkable(int id, bool checked, const char* icon, actionFunctionCDXMainWindowVoidVoid handler)
{
    return command(id, icon, handler, 0, checked ? Row::CheckedCommand : Row::UncheckedCommand);
}

// A View entry that shows or hides the tool bar of its id.
Row toolBar(int id)
{
    // The handler is null because ToolBarHandler marks the row as one that works through its id,
    // not through a window method.
    return {id, Row::CheckedCommand, QString::number(id), QString(), QString(), nullptr, 0, CDXAction::ToolBarHandler,
            nullptr, 0};
}

// All separators share the id -1 with the submenu rows, so that id can't be used to find a row.
Row separator()
{
    return {-1, Row::Separator, QString(), QString(), QString(), nullptr, 0, CDXAction::NoHandler, nullptr, 0};
}

// Keeps the pointer and the count without copying the rows, so the array must live as long as the
// row does. The count isn't checked against the array and must equal its length, separators
// included.
Row subMenu(const char* titleKey, const Row* rows, int count)
{
    return {-1, Row::SubMenu, QLatin1String(titleKey), QString(), QString(), rows, count, CDXAction::NoHandler,
            nullptr, 0};
}

} // namespace

// The bound here must match the header and the count in menus. Too many rows fail to compile, but
// too few leave zeroed rows at the end, and kind 0 means SubMenu, here with a null row pointer.
const MenuActionStruct menuFileAction[15] = {
    command(9000, "MenuFileNew.png", &W::newDocument, kCtrl | Qt::Key_N),
    command(9001, "MenuFileOpen.png", &W::openDocument, kCtrl | Qt::Key_O),
    command(9002, "MenuFileOpenMode.png", &W::openDocumentMode),
    command(9003, "MenuFileOpenRTF.png", &W::openRTFDocument),
    command(9004, "MenuFileClose.png", &W::closeDocument),
    separator(),
    command(9005, "MenuFileSave.png", &W::saveDocument, kCtrl | Qt::Key_S),
    command(9006, "MenuFileSaveAs.png", &W::saveAsDocument),
    separator(),
    command(9007, "MenuFilePreviewAndPrint.png", &W::OnFilePrintPreview, kCtrl | Qt::Key_P),
    command(9008, "MenuFilePageSetup.png", &W::OnFilePageSetup),
    separator(),
    command(9009, "MenuFileRecentFile.png", &W::openRecentFile),
    separator(),
    command(9010, "MenuFileRecentExit.png", &W::exitExe),
};

// Ten commands, 9011 to 9020, and three separators make the 13 rows. F3 stands without kCtrl, as a
// key with no modifier.
const MenuActionStruct menuEditAction[13] = {
    command(9011, "MenuEditUndo.png", &W::OnEditUndo, kCtrl | Qt::Key_Z),
    command(9012, "MenuEditRedo.png", &W::OnEditRedo, kCtrl | Qt::Key_Y),
    separator(),
    command(9013, "MenuEditCopy.png", &W::OnUpdateEditCopy, kCtrl | Qt::Key_C),
    command(9014, "MenuEditCut.png", &W::OnUpdateHasSelection, kCtrl | Qt::Key_X),
    command(9015, "MenuEditPaste.png", &W::OnUpdateEditPaste, kCtrl | Qt::Key_V),
    command(9016, "MenuEditDelete.png", &W::OnEditDelete),
    command(9017, "MenuEditSelect.png", &W::OnEditSelectAll, kCtrl | Qt::Key_A),
    separator(),
    command(9018, "MenuEditScreenShot.png", &W::OnEditCopyRectPicture),
    separator(),
    command(9019, "MenuEditFind.png", &W::OnEditFind, kCtrl | Qt::Key_F),
    command(9020, "MenuEditFindAgain.png", &W::OnEditContinue, Qt::Key_F3),
};

// subMenuViewAction is defined further down; the extern declaration in the header lets its address
// be taken here before its rows are filled. Of the checkable rows, only 9025 starts unchecked.
const MenuActionStruct menuViewAction[9] = {
    checkable(9021, true, nullptr, &W::OnStatusBar),
    subMenu("ToolBar", subMenuViewAction, 6),
    separator(),
    checkable(9022, true, nullptr, &W::OnViewParaMark),
    checkable(9023, true, nullptr, &W::OnViewRulerHorz),
    checkable(9024, true, nullptr, &W::OnViewRulerVert),
    separator(),
    checkable(9025, false, nullptr, &W::OnViewFullScreen),
    command(9026, "MenuViewZoom", &W::OnViewDisplayScale),
};

// The ids needn't be consecutive: 9272 follows 9029 here. They are keys, not offsets into an
// array.
const MenuActionStruct subMenuViewAction[6] = {
    toolBar(9027), toolBar(9028), toolBar(9029), toolBar(9272), separator(),
    command(9037, nullptr, &W::customsizeDialog),
};

const MenuActionStruct menuTypesetAction[15] = {
    command(9038, "MenuTypesetFont", &W::OnFont),
    command(9039, "MenuTypesetParagraph", &W::OnPara),
    command(9040, "MenuTypesetBulletsAndNumber", &W::OnItemSignAndNumber),
    command(9041, "MenuTypesetTitleNumberStyle", &W::OnMultiLevelNumber),
    command(9042, "MenuTypesetDirectory", &W::OnInsertContent),
    command(9043, "MenuTypesetColumn", &W::OnMultiColumn),
    separator(),
    command(9044, "MenuTypesetInsertPageBreaks", &W::OnInsertSeparator),
    command(9045, "MenuTypesetInsertPageNumber", &W::OnInsertPageNumber),
    command(9046, "MenuTypesetInsertHeaderFooter", &W::OnInsertHeaderFooterBox),
    command(9047, "MenuTypesetInsertGraphTextBox", &W::OnInsertGraphTextBox),
    command(9048, "MenuTypesetInsertGraphBox", &W::OnInsertGraphBox),
    command(9049, "MenuTypesetInsertTextBox", &W::OnInsertTextBox),
    separator(),
    command(9050, nullptr, &W::OnOptionMathmode, kCtrl | Qt::Key_M, Row::UncheckedCommand),
};

// The ids jump from 9056 to 9076 because the three submenus take the 19 between: 9057 to 9062,
// 9063 to 9070 and 9071 to 9075.
const MenuActionStruct menuGraphicsAction[23] = {
    command(9051, "MenuGraphicsGraphicsProperties", &W::OnObjectProperty),
    command(9052, "MenuGraphicsTextWrapping", &W::OnObjectTextRalation),
    command(9053, "MenuGraphicsSuperLink", &W::OnPropertyHyperlink),
    command(9054, "MenuGraphicsRotaryGraphics", &W::OnDrawobjectRotate),
    separator(),
    command(9055, "MenuGraphicsGraphicsCombo", &W::OnDrawobjectGroup),
    command(9056, "MenuGraphicsCancelGraphicsCombo", &W::OnDrawobjectGroupCancel),
    subMenu("Graphics Stacking Order", subMenuGraphicsActionStackingOrder, 7),
    subMenu("Graphical Alignment", subMenuGraphicsActionAlignment, 8),
    subMenu("Graphics Manipulation", subMenuGraphicsActionManipulation, 5),
    separator(),
    command(9076, "MenuGraphicsSaveAsPicture", &W::OnDrawObjectSaveAsPicture),
    command(9077, "MenuGraphicsSaveAsGraphicCombo", &W::OnFileSaveAsDrawobjectGroup),
    command(9078, "MenuGraphicsInsertGraphicCombo", &W::OnInsertFileObject),
    command(9079, "MenuGraphicsInsertClassificationResources", &W::OnInsertDiskResource),
    command(9080, "MenuGraphicsInsertPicture", &W::OnInsertPicture),
    command(9081, "MenuGraphicsInsertChart", &W::OnInsertChart),
    separator(),
    command(9082, "MenuGraphicsConstructVirtualHotSpot", &W::OnConstructVirtualHotSpot),
    command(9083, "MenuGraphicsLinkedKeyPoints", &W::OnGeometryHotPointMove),
    checkable(9084, true, "MenuGraphicsEnableLinkedKeyPoints", &W::OnDrawobjectKeyPoint),
    checkable(9085, true, "MenuGraphicsEnableHotLinkedKeyPoints", &W::OnDrawobjectJoinPoint),
    command(9086, "MenuGraphicsSetProperties", &W::OnOptionDrawobject),
};

// Six commands and a separator, hence the 7 passed to subMenu().
const MenuActionStruct subMenuGraphicsActionStackingOrder[7] = {
    command(9057, "MenuGraphicsPlacedTop", &W::OnOrderTop),
    command(9058, "MenuGraphicsNearTheBottom", &W::OnOrderLast),
    command(9059, "MenuGraphicsMoveLayer", &W::OnOrderUp),
    command(9060, "MenuGraphicsDownlayer", &W::OnOrderDown),
    separator(),
    command(9061, "MenuGraphicsPlacedInTextTop", &W::OnOrderAboveText),
    command(9062, "MenuGraphicsPlacedInTextBottom", &W::OnOrderBelowText),
};

const MenuActionStruct subMenuGraphicsActionAlignment[8] = {
    command(9063, "MenuGraphicsAlignLeft", &W::OnDrawObjectAlignLeft),
    command(9064, "MenuGraphicsLevelAlignCenter", &W::OnDrawObjectAlignCenter),
    command(9065, "MenuGraphicsAlignRight", &W::OnDrawObjectAlignRight),
    command(9066, "MenuGraphicsAlignTop", &W::OnDrawObjectAlignTop),
    command(9067, "MenuGraphicsVerticalAlignMiddle", &W::OnDrawObjectAlignMiddle),
    command(9068, "MenuGraphicsBottomAlignment", &W::OnDrawObjectAlignBottom),
    command(9069, "MenuGraphicsLevelUniformDistribution", &W::OnDrawObjectAverageHorz),
    command(9070, "MenuGraphicsVerticalUniformDistribution", &W::OnDrawObjectAverageVert),
};

// A 270-degree turn ends where a quarter turn the other way does, so 9073 and 9074 undo each
// other.
const MenuActionStruct subMenuGraphicsActionManipulation[5] = {
    command(9071, "MenuGraphicsHorizontalFlip", &W::OnImageFlipX),
    command(9072, "MenuGraphicsVerticalFlip", &W::OnImageFlipY),
    command(9073, "MenuGraphicsClockwise90Degrees", &W::OnImageRotate90),
    command(9074, "MenuGraphicsRotate90Degrees", &W::OnImageRotate270),
    command(9075, "MenuGraphicsRotated180Degrees", &W::OnImageRotate180),
};

// The submenus use 9090 to 9097, above this menu's own 9087 to 9089, so ids don't follow the order
// on screen.
const MenuActionStruct menuTableAction[6] = {
    command(9087, "MenuTableInsertTable", &W::OnTableInsertTable),
    subMenu("Table Insert", subMenuTableActionInsert, 4),
    subMenu("Table Delete", subMenuTableActionDelete, 2),
    subMenu("Table Merge Split", subMenuTableActionMergeSplit, 2),
    command(9088, "MenuTableSlashHeader", &W::OnTableBiasHead),
    command(9089, "MenuTableProperties", &W::OnTableCellProperty),
};

const MenuActionStruct subMenuTableActionInsert[4] = {
    command(9090, "MenuTableInsertRowTop", &W::OnTableInsertRowAbove),
    command(9091, "MenuTableInsertRowBottom", &W::OnTableInsertRowBelow),
    command(9092, "MenuTableInsertColumnLeft", &W::OnTableInsertColLeft),
    command(9093, "MenuTableInsertColumnRight", &W::OnTableInsertColRight),
};

const MenuActionStruct subMenuTableActionDelete[2] = {
    command(9094, "MenuTableDeleteRow", &W::OnTableDeleteRow),
    command(9095, "MenuTableDeleteColumn", &W::OnTableDeleteCol),
};

const MenuActionStruct subMenuTableActionMergeSplit[2] = {
    command(9096, "MenuTableMergeCell", &W::OnTableMergeCell),
    command(9097, "MenuTableSplitCell", &W::OnTableSplitCell),
};

const MenuActionStruct menuProjectionAction[2] = {
    command(9098, "MenuProjectionSwitchMode", &W::OnSlideSwitchPage),
    command(9099, "MenuProjectionProjection", &W::OnSlideRun),
};

// These ids come after those of the Help menu, though this menu stands before it in menus.
const MenuActionStruct menuPhicsWorldAction[3] = {
    command(9102, "MenuPhicsWorldStart", &W::phicsWorldStart),
    command(9103, "MenuPhicsWorldEnd", &W::phicsWorldEnd),
    command(9104, "MenuPhicsWorldEnd", &W::phicsWorldArtilleryFire),
};

const MenuActionStruct menuHelpAction[2] = {
    command(9100, "MenuHelpHelp", &W::HelpRun),
    command(9101, "MenuHelpAbout", &W::aboutDialog),
};

// Each index equals the entry's place in the array, 0 to 8, so inserting a menu means renumbering
// those after it and raising menuCount. The last number repeats the array's bound, because the
// pointer carries no length.
const MenuStruct menus[menuCount] = {
    {0, QStringLiteral("File"), menuFileAction, 15},
    {1, QStringLiteral("Eidt"), menuEditAction, 13},
    {2, QStringLiteral("View"), menuViewAction, 9},
    {3, QStringLiteral("TypeSet"), menuTypesetAction, 15},
    {4, QStringLiteral("Graphic"), menuGraphicsAction, 23},
    {5, QStringLiteral("Table"), menuTableAction, 6},
    {6, QStringLiteral("Show"), menuProjectionAction, 2},
    {7, QStringLiteral("PhicsWorld"), menuPhicsWorldAction, 3},
    {8, QStringLiteral("Help"), menuHelpAction, 2},
};

} // namespace DXUI
