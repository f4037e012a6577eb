// The two bars of the tool-bar manager. Bold, italic and underline are
// placed; the alignment actions exist but are hidden. The formatting texts
// replace empty resource texts.

#include "toolbartables.h"

namespace {
constexpr QKeySequence::StandardKey kNoKey = QKeySequence::UnknownKey;
} // namespace

namespace DXUI {

const ToolBarActionRow formattingRows[formattingRowCount] = {
    {9214, "ToolBarFontBold.png", "OnFontBold", true, true, false,
     QKeySequence::Bold, 0, "加粗", true},
    {9215, "ToolBarFontItatic.png", "OnFontItaitc", true, true, false,
     QKeySequence::Italic, 0, "斜体", true},
    {9216, "ToolBarFontUnderLine.png", "OnFontUnderline", true, true, false,
     kNoKey, 0, "下划线", true},
    {9218, "ToolBarLeftAlign.png", "OnLeftAlign", false, true, false,
     kNoKey, 0, nullptr, false},
    {9219, "ToolBarCenteAlign.png", "OnCenterAlign", false, true, false,
     kNoKey, 0, nullptr, false},
    {9220, "ToolBarRightAlign.png", "OnRightAlign", false, true, false,
     kNoKey, 0, nullptr, false},
    {9221, "ToolBarJustifyAlign.png", "OnJustifyAlign", false, true, false,
     kNoKey, 0, nullptr, false},
};

const ToolBarActionRow drawingRows[drawingRowCount] = {
    {9225, "ToolBarSelectVerticesOrEdges.png", "OnSelectPickPointOrLine",
     true, false, false, kNoKey, 0, nullptr, false},
    {9226, "ToolBarPullBoxSelectGraphics.png", "OnDrawobjectRectSelect",
     true, false, false, kNoKey, 0, nullptr, false},
    {9084, "ToolBarEnableKeyPointConnection.png", "OnDrawobjectKeyPoint",
     true, true, true, kNoKey, 0, nullptr, false},
    {9085, "ToolBarEnableConjunctionPointHotLink.png", "OnDrawobjectJoinPoint",
     true, true, true, kNoKey, int(Qt::CTRL) | Qt::Key_J, nullptr, false},
    {9231, "ToolBarContinueDrawLineOrPoint.png", "OnDrawobjectContinue",
     true, true, false, kNoKey, 0, nullptr, false},
    {9047, "ToolBarGraphicTextBox.png", "OnInsertGraphTextBox",
     true, false, false, kNoKey, 0, nullptr, false},
    {9048, "ToolBarGraphicBox.png", "OnInsertGraphBox",
     true, false, false, kNoKey, 0, nullptr, false},
    {9049, "ToolBarTextBox.png", "OnInsertTextBox",
     true, false, false, kNoKey, 0, nullptr, false},
    {9235, "ToolBarVerticalTextBox.png", "OnInsertTextBoxVert",
     true, false, false, kNoKey, 0, nullptr, false},
    {9051, "ToolBarGraphicsProperties.png", "OnObjectProperty",
     true, false, false, kNoKey, 0, nullptr, false},
    {9054, "ToolBarRotateGraphic.png", "OnDrawobjectRotate",
     true, false, false, kNoKey, 0, nullptr, false},
    {9244, "ToolBarAnnotationText.png", "OnDrawobjectGeometryLabel",
     true, false, false, kNoKey, 0, nullptr, false},
    {9222, "ToolBarMobileGraphics.png", "OnMoveDrawObject",
     false, false, false, kNoKey, 0, nullptr, false},
    {9223, "ToolBarMoveObjectsOrPointInLevel.png", "OnMoveDrawObjectHorz",
     false, false, false, kNoKey, 0, nullptr, false},
    {9224, "ToolBarMoveObjectsOrPointInVertical.png", "OnMoveDrawObjectVert",
     false, false, false, kNoKey, 0, nullptr, false},
    {9227, "ToolBarCheckGraph.png", "OnSelectPlusMode",
     false, false, false, kNoKey, 0, nullptr, false},
    {9228, "ToolBarElectionGraphic.png", "OnSelectMinusMode",
     false, false, false, kNoKey, 0, nullptr, false},
    {9080, "ToolBarInsertPicture.png", "OnInsertPicture",
     false, false, false, kNoKey, int(Qt::SHIFT) | Qt::Key_Insert, nullptr, false},
    {9087, "ToolBarInsertTable.png", "OnTableInsertTable",
     false, false, false, kNoKey, 0, nullptr, false},
    {9081, "ToolBarChart.png", "OnInsertChart",
     false, false, false, kNoKey, 0, nullptr, false},
    {9239, "ToolBarInsertCategoriesResources.png", "OnInsertDiskResource",
     false, false, false, kNoKey, 0, nullptr, false},
    {9052, "ToolBarTextWrappingStyle.png", "OnObjectTextRalation",
     false, false, false, kNoKey, 0, nullptr, false},
    {9053, "ToolBarMediaLink.png", "OnPropertyHyperlink",
     false, false, false, kNoKey, 0, nullptr, false},
};

} // namespace DXUI
