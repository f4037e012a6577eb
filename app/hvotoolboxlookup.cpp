#include "hvotoolboxlookup.h"

namespace HvoToolBox {

const SubjectTabStruct* FindTab(const QString& index)
{
    for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
        if (QString::number(tab.index) == index)
            return &tab;
    }
    return nullptr;
}

const ToolBoxGroupStruct* FindGroup(const SubjectTabStruct& tab, const QString& id)
{
    if (!tab.groups)
        return nullptr;
    for (int i = 0; i < tab.groupCount; ++i) {
        if (QString::number(tab.groups[i].id) == id)
            return &tab.groups[i];
    }
    return nullptr;
}

bool IsItem(const ToolBoxItemStruct& item)
{
    return item.id != 0 && !item.handlerName.isEmpty();
}

QString ItemCommand(const ToolBoxItemStruct& item)
{
    return QStringLiteral("%1+%2").arg(item.handlerName).arg(item.id);
}

} // namespace HvoToolBox
