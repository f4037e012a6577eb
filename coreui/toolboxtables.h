#ifndef TOOLBOXTABLES_H
#define TOOLBOXTABLES_H

#include <QString>

// Records of the subject toolbox. Texts shown to the user never stand here:
// idText fields are text-resource keys. The tables are built when the library
// is loaded and are read-only afterwards.

// One button of a group's pop-up tool bar. A click sends "handlerName+id".
struct ToolBoxItemStruct
{
    int id;              // class id, symbol id or command id; 0 in an empty record
    int kind;            // 3: plain command entry; 0 in an empty record
    QString idText;      // decimal id, key of the button text
    QString icon;        // resource path of the image
    QString activeIcon;  // unused, empty
    int handlerKind;     // 2: the handler takes the id; 0 in an empty record
    QString handlerName; // slot of the editor form
    int shortcut;        // Qt key plus modifier bits, 0 for none; not bound
};

// One button of a subject's group bar.
struct ToolBoxGroupStruct
{
    int id;                         // unique within its tab
    QString idText;                 // key of the caption
    QString icon;
    const ToolBoxItemStruct* items;
    int itemCount;                  // records, empty trailing ones included
};

// One subject tab.
struct SubjectTabStruct
{
    int index;                        // equals the row's position
    QString name;                     // caption as written
    QString icon;
    const ToolBoxGroupStruct* groups;
    int groupCount;
    int actionGroup;                  // tabs of equal value exclude each other
    bool selected;                    // selected when the bar is built
    int specialId;                    // -1 subject, 9000 formatting bar, 9001 floating bar
};

// One action of the editor's context menu; shaped like a menu row.
struct ContextMenuActionStruct
{
    int id;
    int kind;                                // 3
    QString idText;                          // decimal id, key of the text
    QString icon;                            // core library image, or empty
    QString activeIcon;                      // empty
    const ContextMenuActionStruct* subMenu;  // null
    int subMenuCount;                        // 0
    int handlerKind;                         // 1: handler without argument
    const void* reserved;                    // null, unused
    QString handlerName;                     // slot of the editor form
    int shortcut;                            // 0
};

namespace DXUI {

constexpr int subjectTabCount = 8;
constexpr int contextMenuActionCount = 7;

extern const SubjectTabStruct subjectTabs[subjectTabCount];
extern const ContextMenuActionStruct contextMenuActions[contextMenuActionCount];

} // namespace DXUI

#endif // TOOLBOXTABLES_H
