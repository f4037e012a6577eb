/*
 * Builds the toolbox's tables at compile time from one shared list of row macros. The list expands
 * into one item array per group; group records point at the item arrays, tab records at the group
 * arrays, and one top record at the two tab arrays. Readers start at toolBoxTables() and follow
 * raw pointers and counts downwards. The built-in arrays have static storage, so nothing here is
 * allocated or freed. setToolBoxTables() swaps the top pointer alone.
 */
#include "toolbox/toolboxrecords.h"

#include "windows/dxmainwindow.h"

namespace DXUI {

namespace {

// Adjacent literals are joined, so name has to be a string literal: "MenuFileNew.png" gives
// ":/DravixCore/images/MenuFileNew.png".
#define TB_IMG(name) QStringLiteral(":/DravixCore/images/" name)

// Item tables, from the rows both toolboxes share. Each record's handler is
// the main window member its command calls with the id.
#define TB_HANDLER_Draw &CDXMainWindow::OnDrawObject
#define TB_HANDLER_Symbol &CDXMainWindow::InsertMathSymbol
#define TB_HANDLER_Array &CDXMainWindow::DrawObjectArray
#define TB_HANDLER_AddPinyin &CDXMainWindow::AutoAddPinyin
#define TB_HANDLER_ConvPinyin &CDXMainWindow::AutoConvPinyin
// The transfer arrow is an object to the editor's toolbox; OnDrawObject
// hands its id on to the root's transfer command.
#define TB_HANDLER_Transfer &CDXMainWindow::OnDrawObject

// The row macros must exist before the include below. Group 10 opens an array named s_items10, its
// rows each end in a comma, and DX_TOOLBOX_END closes it.
#define DX_TOOLBOX_ITEMS(group) const ToolBoxActionStruct s_items##group[] = {
// #id turns the id into text as it is spelled, so rows need plain decimal ids for strID to match
// nID. The handler word is pasted onto TB_HANDLER_, so a new word needs a define above.
#define DX_TOOLBOX_ROW(group, id, img, handler, key) \
    { id, 3, QStringLiteral(#id), TB_IMG(img), QString(), 2, TB_HANDLER_##handler, key },
#define DX_TOOLBOX_ROW2(group, id, img, uiImg, handler, key) DX_TOOLBOX_ROW(group, id, img, handler, key)
#define DX_TOOLBOX_CORE_ROW(group, id, img, handler, key) DX_TOOLBOX_ROW(group, id, img, handler, key)
// Expands to nothing, so these rows leave no record in the core's tables.
#define DX_TOOLBOX_UI_ROW(group, id, img, handler, key)
// A default record with id 0 and a null handler. As a group's only row it still makes the item
// count 1, not 0.
#define DX_TOOLBOX_EMPTY(group) ToolBoxActionStruct(),
#define DX_TOOLBOX_END(group) };

#include "toolbox/toolboxrows.inc"

// Fills two fields at once, pItems and nItemCount. The sizeof division needs the array itself, not
// a pointer to it.
#define TB_ITEMS(group) s_items##group, int(sizeof(s_items##group) / sizeof(s_items##group[0]))
// The id does double duty: it is the tool bar id and also selects the item array, so 517 needs an
// s_items517.
#define TB_GROUP(id, key, img) { id, QStringLiteral(key), TB_IMG(img), TB_ITEMS(id) }
#define TB_SUBJECT_GROUP(id, key) TB_GROUP(id, key, "MenuFileNew.png")

} // namespace

// The header's extern declarations give these const arrays external linkage. Their sizes must
// agree with it: a surplus row does not compile, while a missing one leaves a default group with
// null items.
const ToolBoxGroupStruct toolBoxsGeometry[11] = {
    TB_SUBJECT_GROUP(10, "189"),
    TB_SUBJECT_GROUP(11, "391"),
    TB_SUBJECT_GROUP(12, "110"),
    TB_SUBJECT_GROUP(13, "157"),
    TB_SUBJECT_GROUP(14, "9286"),
    TB_SUBJECT_GROUP(15, "188"),
    TB_SUBJECT_GROUP(16, "162"),
    TB_SUBJECT_GROUP(17, "380"),
    TB_SUBJECT_GROUP(18, "390"),
    TB_SUBJECT_GROUP(19, "9287"),
    TB_SUBJECT_GROUP(110, "142"),
};

const ToolBoxGroupStruct toolBoxsPhysics[5] = {
    TB_SUBJECT_GROUP(20, "164"),
    TB_SUBJECT_GROUP(21, "168"),
    TB_SUBJECT_GROUP(22, "169"),
    TB_SUBJECT_GROUP(23, "166"),
    TB_SUBJECT_GROUP(24, "20003"),
};

const ToolBoxGroupStruct toolBoxsChemistry[4] = {
    TB_SUBJECT_GROUP(30, "173"),
    TB_SUBJECT_GROUP(31, "196"),
    TB_SUBJECT_GROUP(32, "192"),
    TB_SUBJECT_GROUP(33, "20004"),
};

const ToolBoxGroupStruct toolBoxsFormula[11] = {
    TB_SUBJECT_GROUP(46, "118"),
    TB_SUBJECT_GROUP(47, "127"),
    TB_SUBJECT_GROUP(48, "1800"),
    TB_SUBJECT_GROUP(49, "20002"),
    TB_SUBJECT_GROUP(410, "1316"),
    TB_SUBJECT_GROUP(411, "139"),
    TB_SUBJECT_GROUP(412, "133"),
    TB_SUBJECT_GROUP(413, "137"),
    TB_SUBJECT_GROUP(414, "135"),
    TB_SUBJECT_GROUP(415, "136"),
    TB_SUBJECT_GROUP(416, "138"),
};

const ToolBoxGroupStruct toolBoxsSynbol[6] = {
    TB_GROUP(517, "149", "ToolBoxSynbolRelationMenu.png"),
    TB_GROUP(518, "147", "ToolBoxSymbolOperationMenu.png"),
    TB_GROUP(519, "9288", "ToolBoxSymbolArrowMenu.png"),
    TB_GROUP(520, "143", "ToolBoxSymbolLogicMenu.png"),
    TB_GROUP(521, "148", "ToolBoxSymbolOtherMenu.png"),
    TB_GROUP(522, "144", "ToolBoxSymbolGreekMenu.png"),
};

const ToolBoxGroupStruct toolBoxsArtChinese[2] = {
    TB_GROUP(623, "384", "ToolBoxSymbolPinyinMenu.png"),
    TB_GROUP(624, "20008", "ToolBoxArtChineseMenu.png"),
};

const ToolBoxGroupStruct toolBoxsActiveView[2] = {
    TB_GROUP(725, "88888", "ToolBoxSymbolPinyinMenu.png"),
    TB_GROUP(726, "88889", "ToolBoxSymbolPinyinMenu.png"),
};

// Written out in full because the tool bar ids 2, 37 and 38 differ from the item arrays they
// borrow, 30, 21 and 22.
const ToolBoxGroupStruct toolBoxs[3] = {
    {2, QStringLiteral("173"), TB_IMG("ToolBoxChemistyApparatusMenu.png"), TB_ITEMS(30)},
    {37, QStringLiteral("168"), TB_IMG("ToolBoxPhysicsElectricsElementMenu.png"), TB_ITEMS(21)},
    {38, QStringLiteral("169"), TB_IMG("ToolBoxPhysicsElectromagenticsMenu.png"), TB_ITEMS(22)},
};

#define TB_TAB(index, key, img, groups) \
    { index, QStringLiteral(key), TB_IMG(img), groups, int(sizeof(groups) / sizeof(groups[0])) }

const ToolBoxTabStruct toolBoxTabs[toolBoxTabCount] = {
    TB_TAB(0, "Geometry", "ToolBoxGeometryPointLineMenu.png", toolBoxsGeometry),
    TB_TAB(1, "Physics", "ToolBoxPhysicsMechanicsMenu.png", toolBoxsPhysics),
    TB_TAB(2, "Chemistry", "ToolBoxChemistyApparatusMenu.png", toolBoxsChemistry),
    TB_TAB(3, "Formula", "ToolBoxFormulaBlanketMenu.png", toolBoxsFormula),
    TB_TAB(4, "Symbol", "ToolBoxSynbolRelationMenu.png", toolBoxsSynbol),
    TB_TAB(5, "ArtChinese", "ToolBoxArtChineseMenu.png", toolBoxsArtChinese),
    TB_TAB(6, "Experimental", "ToolBoxExperimentMenu.png", toolBoxsActiveView),
};

// Shares the group arrays with the main tabs but numbers them differently: the formula groups are
// tab 0 here and tab 3 there.
const ToolBoxTabStruct toolBoxTabsDlg[toolBoxTabDlgCount] = {
    TB_TAB(0, "FormulaGraphic", "ToolBoxFormulaBlanketMenu.png", toolBoxsFormula),
    TB_TAB(1, "GeomeryGraphic", "ToolBoxGeometryPointLineMenu.png", toolBoxsGeometry),
    TB_TAB(2, "PhysicsGraphic", "ToolBoxPhysicsMechanicsMenu.png", toolBoxsPhysics),
    TB_TAB(3, "ChemistyGraphic", "ToolBoxChemistyApparatusMenu.png", toolBoxsChemistry),
};

namespace {

const ToolBoxTables kBuiltIn{toolBoxTabs, toolBoxTabCount, toolBoxTabsDlg, toolBoxTabDlgCount};

// Borrowed, not owned; null selects kBuiltIn.
const ToolBoxTables* s_pTables = nullptr;

} // namespace

// A reference kept across a setToolBoxTables() call still refers to the earlier tables, so fetch
// it anew after a swap.
const ToolBoxTables& toolBoxTables()
{
    return s_pTables ? *s_pTables : kBuiltIn;
}

// The caller keeps the tables alive until they are replaced. No reader is told of the change.
void setToolBoxTables(const ToolBoxTables* tables)
{
    s_pTables = tables;
}

} // namespace DXUI
