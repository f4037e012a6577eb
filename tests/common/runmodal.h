#ifndef RUNMODAL_H
#define RUNMODAL_H

// Runs a dialog's modal loop with an action inside it. A dialog the action
// leaves open is ended with -1, so a dialog that fails to close fails the
// test instead of hanging it.

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

template <class Action>
int RunModal(QDialog &dialog, Action action)
{
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        action();
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (dialog.isVisible())
                dialog.done(-1);
        });
    });
    return dialog.exec();
}

// Runs exec() of the handle with an action inside the modal loop of
// whatever dialog it opens.
template <class Exec, class Action>
int RunModalExec(Exec exec, Action action)
{
    QTimer::singleShot(0, [action] {
        QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        action(dialog);
        QTimer::singleShot(0, [] {
            if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                open->done(-1);
        });
    });
    return exec();
}

#endif // RUNMODAL_H
