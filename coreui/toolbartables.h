#ifndef TOOLBARTABLES_H
#define TOOLBARTABLES_H

#include <QKeySequence>

// The actions of the formatting and drawing bars, written once. The rows are
// plain data: the image generator reads their image names as the tool-bar
// manager reads everything.
struct ToolBarActionRow
{
    int id;
    const char* icon;                      // under ":/CoreUIRes/images/"
    const char* slot;                      // manager slot without arguments
    bool placed;                           // false: exists and works, shown nowhere
    bool checkable;
    bool checked;
    QKeySequence::StandardKey standardKey; // QKeySequence::UnknownKey for none
    int key;                               // key-sequence integer, 0 for none
    const char* text;                      // replaces the resource text when set
    bool carriesId;                        // the action's data is its id
};

namespace DXUI {

constexpr int formattingRowCount = 7;
constexpr int drawingRowCount = 23;

// Bold, italic and underline, then the hidden alignment actions.
extern const ToolBarActionRow formattingRows[formattingRowCount];
// In bar order; the rows that are not placed follow the placed ones.
extern const ToolBarActionRow drawingRows[drawingRowCount];

} // namespace DXUI

#endif // TOOLBARTABLES_H
