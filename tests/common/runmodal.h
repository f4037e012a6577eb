#ifndef RUNMODAL_H
#define RUNMODAL_H

// Runs a modal dialog with an action inside its loop. A dialog the action
// leaves open is ended with -1, so a dialog that fails to close fails the
// test instead of hanging it; a later run is never ended by it.

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <memory>

namespace RunModalDetail {

template <class Exec, class Action>
int run(Exec exec, Action action)
{
    auto running = std::make_shared<bool>(true);
    QTimer::singleShot(0, [action, running] {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        action(dialog.data());
        QTimer::singleShot(0, [dialog, running] {
            if (*running && dialog && dialog->isVisible())
                dialog->done(-1);
        });
    });
    const int result = exec();
    *running = false;
    return result;
}

} // namespace RunModalDetail

// Runs the dialog's exec() with an action inside its loop.
template <class Action>
int RunModal(QDialog &dialog, Action action)
{
    return RunModalDetail::run([&dialog] { return dialog.exec(); }, [action](QDialog *) { action(); });
}

// Runs exec, which opens a modal dialog, with an action inside that
// dialog's loop; the action gets the dialog (null when none opened).
template <class Exec, class Action>
int RunModalExec(Exec exec, Action action)
{
    return RunModalDetail::run(exec, action);
}

#endif // RUNMODAL_H
