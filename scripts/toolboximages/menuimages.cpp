// The menu images, written once. A menu item that runs the same command as
// a tool-bar button shows that button's pictogram.

#include "menuimages.h"

// A table of three rows and two columns; the row and column commands light
// the part they work on before it is drawn.
#define TABLE_GRID "@k R 1.5 1.5 13 13 L 1.5 5.5 14.5 5.5 L 1.5 10.5 14.5 10.5 L 8 1.5 8 14.5"

const MenuImage kMenuImages[33] = {
    {"MenuFileNew", "@k +f Z 3.5 1.5 9.5 1.5 12.5 4.5 12.5 14.5 3.5 14.5 -f L 9.5 1.5 9.5 4.5 12.5 4.5", ""},
    {"MenuFileOpen", "@k +f Z 1.5 3.5 5.5 3.5 7 5 14.5 5 14.5 13.5 1.5 13.5 -f @b V 8 12 8 6.5", ""},
    {"MenuFileSave", "@k +f R 1.5 1.5 13 13 -f @b +F R 4.5 1.5 7 4 -f @k R 4 9.5 8 5", ""},
    {"MenuFilePreviewAndPrint", "@k R 4.5 1.5 7 4 +f R 1.5 5.5 13 6 -f R 4.5 9.5 7 5 @b +F C 12 7.5 0.8", ""},
    {"MenuEditUndo", "@b J 8 10 5 0 160", ""},
    {"MenuEditRedo", "@b J 8 10 5 180 -160", ""},
    {"MenuEditCopy", "@k +f R 1.5 1.5 8 10 R 6.5 4.5 8 10", ""},
    {"MenuEditCut", "@k C 4.5 11.5 2.5 C 11.5 11.5 2.5 L 6 9.5 11.5 1.5 L 10 9.5 4.5 1.5", ""},
    {"MenuEditPaste", "@k +f R 2.5 3.5 11 11 -f @b +F R 5.5 1.5 5 3 -f @k L 5 8.5 11 8.5 L 5 11.5 11 11.5", ""},
    {"MenuEditScreenShot", "@k +f R 1.5 4.5 13 9 -f R 5.5 2.5 5 2 C 8 9 3 @b +F C 8 9 1.5", ""},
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
