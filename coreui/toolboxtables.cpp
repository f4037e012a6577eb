// Subject toolbox of the hosted shell: tabs, groups and item rows, each written
// once. A group points into its item table and a tab into its group table.
// Icons are resource paths; an image that is not compiled in shows no icon.

#include "toolboxtables.h"

// An item runs the editor form slot named by its handler with its id; idText
// is the decimal id and the key of its text. The rows are the core's, shared
// with the editor's toolbox.
#define TB_IMG(name) QStringLiteral(":/CoreUIRes/images/" name)
#define TB_HANDLER_Draw "OnDrawObject"
#define TB_HANDLER_Symbol "InsertMathSymbol"
#define TB_HANDLER_Array "DrawObjectArray"
#define TB_HANDLER_AddPinyin "AutoAddPinyin"
#define TB_HANDLER_ConvPinyin "AutoConvPinyin"
#define TB_HANDLER_Transfer "OnChemistryTransfer"

#define DX_TOOLBOX_ITEMS(group) const ToolBoxItemStruct s_items##group[] = {
#define DX_TOOLBOX_ROW(group, id, img, handler, key) \
    { id, 3, QStringLiteral(#id), TB_IMG(img), QString(), 2, QStringLiteral(TB_HANDLER_##handler), key },
#define DX_TOOLBOX_ROW2(group, id, coreImg, img, handler, key) DX_TOOLBOX_ROW(group, id, img, handler, key)
#define DX_TOOLBOX_CORE_ROW(group, id, img, handler, key)
#define DX_TOOLBOX_UI_ROW(group, id, img, handler, key) DX_TOOLBOX_ROW(group, id, img, handler, key)
#define DX_TOOLBOX_EMPTY(group) { 0, 0, QString(), QString(), QString(), 0, QString(), 0 },
#define DX_TOOLBOX_END(group) };

namespace {

#include "../core/toolbox/toolboxrows.inc"

#define TB_GROUP(id, key, img) { id, QStringLiteral(key), TB_IMG(img ".png"), s_items##id, int(sizeof(s_items##id) / sizeof(s_items##id[0])) }

const ToolBoxGroupStruct s_formulaGroups[] = {
    TB_GROUP(46, "118", "ToolBoxFormulaBlanketHua"),
    TB_GROUP(47, "127", "ToolBoxFormulaFenshi"),
    TB_GROUP(48, "1800", "ToolBoxFormulaArithmeticAdditionTwonumber"),
    TB_GROUP(49, "20002", "ToolBoxFormulaMapFrameTwo"),
    TB_GROUP(410, "1316", "ToolBoxFormulaLabel0Rightup"),
    TB_GROUP(411, "139", "ToolBoxFormulaLineArc"),
    TB_GROUP(412, "133", "ToolBoxFormulaArrowRUp"),
    TB_GROUP(413, "137", "ToolBoxFormulaSigma"),
    TB_GROUP(414, "135", "ToolBoxFormulaJifen"),
    TB_GROUP(415, "136", "ToolBoxFormulaChengjiChengji"),
    TB_GROUP(416, "138", "ToolBoxFormulaJuzhenX2y1"),
};

const ToolBoxGroupStruct s_symbolGroups[] = {
    TB_GROUP(517, "149", "ToolBoxSynbolRelation03"),
    TB_GROUP(518, "147", "ToolBoxSymbolOperationMenu"),
    TB_GROUP(519, "9288", "ToolBoxSymbolArrowMenu"),
    TB_GROUP(520, "143", "ToolBoxSymbolLogicMenu"),
    TB_GROUP(521, "148", "ToolBoxSymbolOtherMenu"),
    TB_GROUP(522, "144", "ToolBoxSymbolGreekMenu"),
};

const ToolBoxGroupStruct s_mathGroups[] = {
    TB_GROUP(10, "189", "ToolBoxGeometryPointLineLine"),
    TB_GROUP(11, "391", "ToolBoxGeometryBasicEllipseArc"),
    TB_GROUP(12, "110", "ToolBoxGeometryBasicTriangle"),
    TB_GROUP(13, "157", "ToolBoxGeometryBasicCircle"),
    TB_GROUP(14, "9286", "ToolBoxGeometryBasicRectangle"),
    TB_GROUP(15, "188", "ToolBoxGeometrySolidCubiod"),
    TB_GROUP(16, "162", "ToolBoxGeometryAnalyticCoordinate"),
    TB_GROUP(17, "380", "ToolBoxGeometryBasicDimensionHorZ"),
    TB_GROUP(18, "390", "ToolBoxGeometryDrawObjectArrayRectill"),
    TB_GROUP(19, "9287", "ToolBoxGeometryArrowexRight"),
    TB_GROUP(110, "142", "ToolBoxGeometryFlowchartStorageinside"),
};

const ToolBoxGroupStruct s_physicsGroups[] = {
    TB_GROUP(20, "164", "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringCircle"),
    TB_GROUP(21, "168", "ToolBoxPhysicsElectricsElementSource"),
    TB_GROUP(22, "169", "ToolBoxPhysicsElectromagenticsMagneticFieldIn"),
    TB_GROUP(23, "166", "ToolBoxPhysicsOpticsSun"),
    TB_GROUP(24, "20003", "ToolBoxPhysicsPracticalityLight"),
};

const ToolBoxGroupStruct s_chemistryGroups[] = {
    TB_GROUP(30, "173", "ToolBoxChemistyApparatusChemistryBeaker"),
    TB_GROUP(31, "196", "ToolBoxChemistryStructChemistryEquationTransfer"),
    TB_GROUP(32, "192", "ToolBoxChemistryOrganicBond1"),
    TB_GROUP(33, "20004", "ToolBoxChemistryWholesetMakeOxygen"),
};

const ToolBoxGroupStruct s_chineseGroups[] = {
    TB_GROUP(623, "384", "ToolBoxSymbolPinyinMenu"),
    TB_GROUP(624, "20008", "ToolBoxArtChineseGeomeryFontStroke"),
};

const ToolBoxGroupStruct s_experimentGroups[] = {
    TB_GROUP(725, "88888", "ToolBoxSymbolPinyinMenu"),
    TB_GROUP(726, "88889", "ToolBoxSymbolPinyinMenu"),
};

#define TB_TAB(index, name, img, groups, actionGroup, selected, specialId) \
    { index, QStringLiteral(name), QStringLiteral(":/CoreUIRes/images2/subject/" img), groups, \
      int(sizeof(groups) / sizeof(groups[0])), actionGroup, selected, specialId }

} // namespace

namespace DXUI {

// The format tab stands for the formatting tool bar and the more tab toggles
// the floating tool bar; their groups are carried but not listed.
const SubjectTabStruct subjectTabs[subjectTabCount] = {
    TB_TAB(0, "格式", "s_format.png", s_formulaGroups, 1, false, 9000),
    TB_TAB(1, "公式", "s_gongshi.png", s_formulaGroups, 1, false, -1),
    TB_TAB(2, "符号", "s_symbol2.png", s_symbolGroups, 1, false, -1),
    TB_TAB(3, "数学", "s_math.png", s_mathGroups, 1, true, -1),
    TB_TAB(4, "物理", "s_phy.png", s_physicsGroups, 1, false, -1),
    TB_TAB(5, "化学", "s_chem.png", s_chemistryGroups, 1, false, -1),
    TB_TAB(6, "语文", "s_china2.png", s_chineseGroups, 1, false, -1),
    TB_TAB(7, "更多", "s_more.png", s_experimentGroups, 2, false, 9001),
};

#define TB_CONTEXT(id, img, handler) \
    { id, 3, QStringLiteral(#id), img, QString(), nullptr, 0, 1, nullptr, QStringLiteral(handler), 0 }
#define TB_CORE_IMG(name) QStringLiteral(":/DravixCore/images/" name)

// Images of the core library, which shares the process with this one.
const ContextMenuActionStruct contextMenuActions[contextMenuActionCount] = {
    TB_CONTEXT(9013, TB_CORE_IMG("MenuEditCopy.png"), "OnCopy"),
    TB_CONTEXT(9015, TB_CORE_IMG("MenuEditPaste.png"), "OnPaste"),
    TB_CONTEXT(9014, TB_CORE_IMG("MenuEditCut.png"), "OnCut"),
    TB_CONTEXT(9016, TB_CORE_IMG("MenuEditDelete.png"), "OnDelete"),
    TB_CONTEXT(9243, TB_CORE_IMG("ToolBarRotateGraphic.png"), "OnDrawobjectRotate"),
    TB_CONTEXT(9038, QString(), "OnTypesetFont"),
    TB_CONTEXT(9051, TB_CORE_IMG("ToolBarGraphicsProperties.png"), "OnObjectProperty"),
};

} // namespace DXUI
