#ifndef HVOTOOLBOXLOOKUP_H
#define HVOTOOLBOXLOOKUP_H

#include "toolboxtables.h"

#include <QString>

// Reading the subject toolbox tables by the texts the shell's bars carry.
namespace HvoToolBox {

// The tab whose decimal index is index, or null.
const SubjectTabStruct* FindTab(const QString& index);
// The group of tab whose decimal id is id, or null.
const ToolBoxGroupStruct* FindGroup(const SubjectTabStruct& tab, const QString& id);
// Tables end in empty records, which stand for no item.
bool IsItem(const ToolBoxItemStruct& item);
// What an item's button sends to the editor: "handler+id".
QString ItemCommand(const ToolBoxItemStruct& item);

} // namespace HvoToolBox

#endif // HVOTOOLBOXLOOKUP_H
