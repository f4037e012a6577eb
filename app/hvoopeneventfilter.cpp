/*
 * Catches file-open events, emits their URL as text unless it is empty, and consumes them either
 * way; other events pass through.
 */
#include "hvoopeneventfilter.h"

#include <QFileOpenEvent>

HvoOpenEventFilter::HvoOpenEventFilter(QObject *parent) : QObject(parent)
{
}

bool HvoOpenEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!event || event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    const QUrl url = static_cast<QFileOpenEvent *>(event)->url();
    if (!url.isEmpty())
        emit fileopen(url.toString());
    return true;
}
