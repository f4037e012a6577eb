#ifndef FILEMESSAGE_H
#define FILEMESSAGE_H

// Messages of the file, picture and group operations. They go through one
// function so that a caller without a user (tests, batch conversion) can
// take them instead of a modal box.

#include <QtCore/QString>

enum class DXFileMessageKind { Warning, Information };

using DXFileMessageFn = void (*)(DXFileMessageKind kind, const QString& title, const QString& text);

// Installs a receiver of the messages; null restores the message boxes.
void DXSetFileMessageHandler(DXFileMessageFn fn);
void DXFileMessage(DXFileMessageKind kind, const QString& title, const QString& text);
// A text resource with %1 replaced.
QString DXFileText(const char* key, const QString& arg = QString());

#endif // FILEMESSAGE_H
