#ifndef MENUTABLES_H
#define MENUTABLES_H

// The menus of the main window as data: nine menus of rows, each row a
// command, a separator or a submenu. The menu bar builds its menus and
// actions from them; the customise dialog lists the same rows.

#include "windows/dxaction.h"

#include <QtCore/QString>

namespace DXUI {

// One menu row.
struct MenuActionStruct
{
    enum Kind {
        SubMenu = 0,
        Separator = 1,
        Command = 3,
        CheckedCommand = 6,   // checkable, checked at start
        UncheckedCommand = 7  // checkable, unchecked at start
    };

    int id;                        // command id; -1 for separators and submenus
    int kind;
    QString idText;                // key of the text: the id in decimal, a submenu's title key
    QString icon;                  // resource path of the image, empty for none
    QString activeIcon;            // image of the Active mode, empty for none
    const MenuActionStruct* subMenu; // a submenu's rows
    int subMenuCount;
    int handlerKind;               // CDXAction::HandlerKind
    actionFunctionCDXMainWindowVoidVoid handler;
    int shortcut;                  // Qt key plus modifier bits, 0 for none
};

// One menu of the menu bar.
struct MenuStruct
{
    int index;                     // position, and in decimal the menu's registry key
    QString titleKey;
    const MenuActionStruct* actions;
    int actionCount;
};

constexpr int menuCount = 9;
extern const MenuStruct menus[menuCount];

extern const MenuActionStruct menuFileAction[15];
extern const MenuActionStruct menuEditAction[13];
extern const MenuActionStruct menuViewAction[9];
extern const MenuActionStruct subMenuViewAction[6];
extern const MenuActionStruct menuTypesetAction[15];
extern const MenuActionStruct menuGraphicsAction[23];
extern const MenuActionStruct subMenuGraphicsActionStackingOrder[7];
extern const MenuActionStruct subMenuGraphicsActionAlignment[8];
extern const MenuActionStruct subMenuGraphicsActionManipulation[5];
extern const MenuActionStruct menuTableAction[6];
extern const MenuActionStruct subMenuTableActionInsert[4];
extern const MenuActionStruct subMenuTableActionDelete[2];
extern const MenuActionStruct subMenuTableActionMergeSplit[2];
extern const MenuActionStruct menuProjectionAction[2];
extern const MenuActionStruct menuPhicsWorldAction[3];
extern const MenuActionStruct menuHelpAction[2];

} // namespace DXUI

#endif // MENUTABLES_H
