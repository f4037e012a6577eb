#ifndef MODALCHAIN_H
#define MODALCHAIN_H

// Runs a command that opens modal dialogs one after another, with one
// action per dialog in the order they open. A dialog no action is left for,
// or one an action leaves open, is ended with -1 so that the test fails
// instead of hanging.

#include "layout/macrobase.h"
#include "document/undohistory.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <functional>
#include <memory>

using DialogAction = std::function<void(QDialog *)>;

template <class Command>
void RunDialogs(Command command, const QVector<DialogAction> &actions)
{
    int next = 0;
    QPointer<QDialog> current;
    // Ends only the dialogs of this run: one shown again by a later run is
    // not the leftover of this one.
    auto running = std::make_shared<bool>(true);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == current)
            return;
        current = dialog;
        if (next < actions.size())
            actions.at(next++)(dialog);
        QTimer::singleShot(0, [guard = QPointer<QDialog>(dialog), running] {
            if (*running && guard && guard->isVisible())
                guard->done(-1);
        });
    });
    poll.start();
    command();
    poll.stop();
    *running = false;
}

// Undo steps in the history: records that start one.
inline int UndoSteps(const CUndoHistory &history)
{
    int steps = 0;
    for (const CMacroBase *record : history.m_listUndoMacro)
        steps += record->m_bStepStart ? 1 : 0;
    return steps;
}

#endif // MODALCHAIN_H
