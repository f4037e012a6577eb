// The menu images, written once. A menu item that runs the same command as
// a tool-bar button shows that button's pictogram.

#include "menuimages.h"

// A table of three rows and two columns; the row and column commands light
// the part they work on before it is drawn.
#define TABLE_GRID "@k R 1.5 1.5 13 13 L 1.5 5.5 14.5 5.5 L 1.5 10.5 14.5 10.5 L 8 1.5 8 14.5"

// buildTable() in pictograms.cpp walks these rows after its bar images are in the table, and a
// non-empty script wins over sameAs. Otherwise the row copies the script stored under sameAs,
// which must include ".png", while name must not: MenuFileNew becomes the key
// "image:MenuFileNew.png" with the script of "image:ToolBarNewFile.png". A sameAs that matches no
// key yields an empty script without any error. The size is repeated in the header, so change both
// with the rows; a missing row would leave null pointers, which that loop dereferences.
// MenuTableMergeCell spells out its grid because its column line starts at 5.5, leaving the top
// row one cell.
const MenuImage kMenuImages[33] = {
    {"MenuFileNew", "", "ToolBarNewFile.png"},
    {"MenuFileOpen", "", "ToolBarOpenFile.png"},
    {"MenuFileSave", "", "ToolBarSaveFile.png"},
    {"MenuFilePreviewAndPrint", "", "ToolBarPrintOrPriviewFile.png"},
    {"MenuEditUndo", "", "ToolBarUndo.png"},
    {"MenuEditRedo", "", "ToolBarRedo.png"},
    {"MenuEditCopy", "", "ToolBarPaste.png"},
    {"MenuEditCut", "", "ToolBarCut.png"},
    {"MenuEditPaste", "", "ToolBarRedoJust.png"},
    {"MenuEditScreenShot", "", "ToolBarScreenShot.png"},
    {"MenuTypesetInsertGraphTextBox", "", "ToolBarGraphicTextBox.png"},
    {"MenuTypesetInsertGraphBox", "", "ToolBarGraphicBox.png"},
    {"MenuTypesetInsertTextBox", "", "ToolBarTextBox.png"},
    {"MenuGraphicsGraphicsProperties", "", "ToolBarGraphicsProperties.png"},
    {"MenuGraphicsTextWrapping", "", "ToolBarTextWrappingStyle.png"},
    {"MenuGraphicsSuperLink", "", "ToolBarMediaLink.png"},
    {"MenuGraphicsRotaryGraphics", "", "ToolBarRotateGraphic.png"},
    {"MenuGraphicsInsertClassificationResources", "", "ToolBarInsertCategoriesResources.png"},
    {"MenuGraphicsInsertPicture", "", "ToolBarInsertPicture.png"},
    {"MenuGraphicsInsertChart", "", "ToolBarChart.png"},
    {"MenuGraphicsEnableLinkedKeyPoints", "@k L 2 13.5 8 5 14 12 @b S 8 5 S 2 13.5 S 14 12", ""},
    {"MenuGraphicsEnableHotLinkedKeyPoints", "@k L 2 13.5 8 6 14 12 @r = C 8 6 3 = +F C 8 6 1", ""},
    {"MenuTableInsertTable", "", "ToolBarInsertTable.png"},
    {"MenuTableSlashHeader", TABLE_GRID " @b L 1.5 1.5 8 5.5", ""},
    {"MenuTableProperties", TABLE_GRID " @b +F R 9.5 7 3.5 2", ""},
    {"MenuTableInsertRowTop", "@b +f R 1.5 1.5 13 4 -f " TABLE_GRID, ""},
    {"MenuTableInsertRowBottom", "@b +f R 1.5 10.5 13 4 -f " TABLE_GRID, ""},
    {"MenuTableInsertColumnLeft", "@b +f R 1.5 1.5 6.5 13 -f " TABLE_GRID, ""},
    {"MenuTableInsertColumnRight", "@b +f R 8 1.5 6.5 13 -f " TABLE_GRID, ""},
    {"MenuTableDeleteRow", "@r +f R 1.5 5.5 13 5 -f " TABLE_GRID, ""},
    {"MenuTableDeleteColumn", "@r +f R 8 1.5 6.5 13 -f " TABLE_GRID, ""},
    {"MenuTableMergeCell", "@b +f R 1.5 1.5 13 4 -f @k R 1.5 1.5 13 13 L 1.5 5.5 14.5 5.5 L 1.5 10.5 14.5 10.5 "
                           "L 8 5.5 8 14.5", ""},
    {"MenuTableSplitCell", "@k R 1.5 1.5 13 13 L 1.5 8 14.5 8 @b ~ L 8 1.5 8 8", ""},
};
