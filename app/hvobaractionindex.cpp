/*
 * Answers id lookups from a hash built on the first find and marked stale by events filtered from
 * the bar, so a run of changes costs one rebuild at the next lookup.
 */
#include "hvobaractionindex.h"

#include <QAction>
#include <QActionEvent>
#include <QWidget>

HvoBarActionIndex::HvoBarActionIndex(QWidget* bar, QObject* parent) : QObject(parent), m_bar(bar)
{
    if (bar)
        bar->installEventFilter(this);
}

QAction* HvoBarActionIndex::find(ushort id)
{
    if (!m_bar)
        return nullptr;
    if (!m_read)
        read();
    return m_byId.value(id, nullptr);
}

bool HvoBarActionIndex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && m_read) {
        if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
            m_read = false;
        } else if (event->type() == QEvent::ActionChanged) {
            // ActionChanged also fires for changes such as enabled or checked state; comparing the
            // data keeps the index through those.
            QAction* action = static_cast<QActionEvent*>(event)->action();
            if (m_idOf.value(action) != action->data().toString())
                m_read = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HvoBarActionIndex::read()
{
    m_byId.clear();
    m_idOf.clear();
    for (QAction* action : m_bar->actions()) {
        const QString data = action->data().toString();
        m_idOf.insert(action, data);
        // Only the ids a report can name: a number written as QString::number writes it.
        bool ok = false;
        const ushort id = data.toUShort(&ok);
        // "007" reads as 7 but fails the comparison, and "65536" overflows ushort, so neither is
        // indexed.
        if (ok && QString::number(id) == data && !m_byId.contains(id))
            m_byId.insert(id, action);
    }
    m_read = true;
}
