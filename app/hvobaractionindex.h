#ifndef HVOBARACTIONINDEX_H
#define HVOBARACTIONINDEX_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// The actions of a bar by the command id each carries as its data, the
// first in the bar's order where two carry one id. The editor's state
// reports come by the hundred on every idle step and mostly name ids the
// bar does not hold; the index is read again whenever an action joins or
// leaves the bar or carries another id.
class HvoBarActionIndex : public QObject
{
public:
    // bar may be null; the index then finds nothing.
    HvoBarActionIndex(QWidget* bar, QObject* parent);

    QAction* find(ushort id);
    QWidget* bar() const { return m_bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(HvoBarActionIndex)

    void read();

    QPointer<QWidget> m_bar;
    QHash<ushort, QAction*> m_byId;
    QHash<QAction*, QString> m_idOf; // each action's data as read
    bool m_read = false;
};

#endif // HVOBARACTIONINDEX_H
