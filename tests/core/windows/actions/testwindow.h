#ifndef TESTWINDOW_H
#define TESTWINDOW_H

#include <QKeyEvent>
#include <QList>
#include <QMainWindow>
#include <QPair>

class QAction;

// Stands in for the editor's main window: it has the dispatcher slot that
// command actions connect to, and records what reaches it.
class TestWindow : public QMainWindow
{
    Q_OBJECT
public:
    QList<QPair<QObject*, bool>> dispatched;
    QList<int> keys;

public slots:
    void slotsDXAction(bool checked = false) { dispatched.append(qMakePair(sender(), checked)); }

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

#endif // TESTWINDOW_H
