#ifndef FORMSLOTS_H
#define FORMSLOTS_H

#include "windows/formcommands.h"

#include <QString>
#include <QStringList>

// The command slots of the editor form, read from the form's own command
// table: the two libraries do not link each other, so the tests compile the
// table's source (core/windows/formcommands.cpp) and check their strings
// against it.
namespace FormSlots {

inline QStringList signatures()
{
    QStringList list;
    for (const FormCommandRow& row : FormCommands::table()) {
        if (!row.formSlot)
            list << FormCommands::signature(row);
    }
    return list;
}

inline bool has(const QString& signature)
{
    return signatures().contains(signature);
}

// The slot a tool-bar command string ("name+count+args") reaches, as the
// form's reader resolves it; empty when the reader would run nothing.
inline QString toolBarTarget(const QString& command)
{
    FormCommand parsed;
    if (!FormCommands::parseToolBar(command, &parsed) || parsed.row->formSlot)
        return QString();
    return FormCommands::signature(*parsed.row);
}

// The slot a toolbox command ("name+id") reaches; empty when none.
inline QString toolboxTarget(const QString& name)
{
    FormCommand parsed;
    if (!FormCommands::parseToolbox(name + QStringLiteral("+0"), &parsed))
        return QString();
    return FormCommands::signature(*parsed.row);
}

} // namespace FormSlots

#endif // FORMSLOTS_H
