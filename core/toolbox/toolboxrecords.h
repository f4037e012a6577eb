#ifndef TOOLBOXRECORDS_H
#define TOOLBOXRECORDS_H

// The records of the main window's toolbox: tabs of groups of items. The
// toolbox frame builds its tabs, group headers and buttons from them, the
// find dialog its object menus. Both read the tables through
// DXUI::toolBoxTables(), never by name, so that tests can put a small
// fixture in place of the full tables.
//
// The core's records live in DXUI: the UI-core library has records of its
// own with some of the same names and another layout.

#include <QtCore/QString>

class CDXMainWindow;

namespace DXUI {

// One item: a button of the toolbox and an entry of the find dialog.
struct ToolBoxActionStruct
{
    int nID = 0;             // command id handed to the handler (a class, symbol or command id)
    int nStyle = 0;          // 3 in every item; not read
    QString strID;           // nID in decimal, the key of the item's text
    QString strIcon;         // resource path of the icon, empty for none
    QString strIconActive;   // image for the active mode, empty for none
    int nFuncType = 0;       // handler kind of the item's action (2: the handler takes the id)
    void (CDXMainWindow::*pfnFunc)(unsigned int) = nullptr;
    int nShortcut = 0;       // Qt key plus modifier bits, 0 for none
};

// One group: a header, a field of buttons and a tool bar of its own.
struct ToolBoxGroupStruct
{
    int nToolBarID = 0;      // id of the group's tool bar
    QString strTitleKey;     // key of the caption; captions are unique over all groups
    QString strIcon;         // not shown
    const ToolBoxActionStruct* pItems = nullptr;
    int nItemCount = 0;
};

// One tab.
struct ToolBoxTabStruct
{
    int nIndex = 0;
    QString strTitleKey;     // key of the title, shown when there is no icon
    QString strIcon;         // 64 x 16 picture of the title
    const ToolBoxGroupStruct* pGroups = nullptr;
    int nGroupCount = 0;
};

// The tabs of the toolbox frame and of the find dialog's menus.
struct ToolBoxTables
{
    const ToolBoxTabStruct* pTabs = nullptr;
    int nTabCount = 0;
    const ToolBoxTabStruct* pDialogTabs = nullptr;
    int nDialogTabCount = 0;
};

// The built-in tables: the main window's seven tabs, the find dialog's four,
// and the group tables they point at. The item tables are reached through
// their groups.
constexpr int toolBoxTabCount = 7;
constexpr int toolBoxTabDlgCount = 4;
extern const ToolBoxTabStruct toolBoxTabs[toolBoxTabCount];
extern const ToolBoxTabStruct toolBoxTabsDlg[toolBoxTabDlgCount];
extern const ToolBoxGroupStruct toolBoxsGeometry[11];
extern const ToolBoxGroupStruct toolBoxsPhysics[5];
extern const ToolBoxGroupStruct toolBoxsChemistry[4];
extern const ToolBoxGroupStruct toolBoxsFormula[11];
extern const ToolBoxGroupStruct toolBoxsSynbol[6];
extern const ToolBoxGroupStruct toolBoxsArtChinese[2];
extern const ToolBoxGroupStruct toolBoxsActiveView[2];
// Three more groups that no reader uses.
extern const ToolBoxGroupStruct toolBoxs[3];

// The tables in use: the built-in ones unless a fixture was set.
const ToolBoxTables& toolBoxTables();
// Puts tables in place of the built-in ones (not taken over); null puts the
// built-in ones back.
void setToolBoxTables(const ToolBoxTables* tables);

} // namespace DXUI

#endif // TOOLBOXRECORDS_H
