/*
 * Sends messages to an installed handler or else to a modal box, and fills the argument into text
 * resources.
 */
#include "document/filemessage.h"

#include "foundation/textresourcehook.h"

#include <QtWidgets/QMessageBox>

namespace {
DXFileMessageFn s_fnMessage = nullptr;
}

void DXSetFileMessageHandler(DXFileMessageFn fn) { s_fnMessage = fn; }

void DXFileMessage(DXFileMessageKind kind, const QString& title, const QString& text)
{
    if (s_fnMessage) {
        s_fnMessage(kind, title, text);
        return;
    }
    QMessageBox box(kind == DXFileMessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok);
    box.exec();
}

QString DXFileText(const char* key, const QString& arg)
{
    QString text = DxTextOfKey(QString::fromLatin1(key));
    // The default argument is null and leaves %1 standing; an empty but non-null one removes it.
    if (!arg.isNull())
        text.replace(QLatin1String("%1"), arg);
    return text;
}
