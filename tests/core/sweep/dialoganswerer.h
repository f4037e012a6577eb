#ifndef DIALOGANSWERER_H
#define DIALOGANSWERER_H

// Answers, while it lives, every modal dialog that opens as a user who
// accepts what it offers: message boxes with their default button, other
// dialogs with their OK button. A dialog can be handed to a handler first
// (which changes a field, then presses OK itself); a dialog that stays open
// after OK was pressed (a page refused its values) is cancelled, and the
// refusal is kept, so that nothing ever waits for a hand at the keyboard.

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

class DialogAnswerer
{
public:
    DialogAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(0);
    }

    // Called once for each dialog (not message box) that opens; true when
    // the handler answers it (closes it, or presses OK with pressOkLater).
    std::function<bool(QDialog*)> handler;

    QStringList opened;   // class names of the dialogs answered, in order
    QStringList messages; // texts of the message boxes
    QStringList refused;  // dialogs that stayed open after OK

    static QAbstractButton* okButton(QDialog* dialog)
    {
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
                return ok;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isVisible() && (b->text() == QStringLiteral("确定") || b->text() == QStringLiteral("OK")))
                return b;
        return nullptr;
    }

    // Presses the dialog's OK button once the caller has returned, so that
    // the message box a refusal opens is answered by the next turn.
    static void pressOkLater(QDialog* dialog)
    {
        QPointer<QDialog> d(dialog);
        QTimer::singleShot(0, dialog, [d] {
            if (!d || !d->isVisible())
                return;
            if (QAbstractButton* ok = okButton(d))
                ok->click();
            else
                d->accept();
        });
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            messages << box->text();
            QPointer<QMessageBox> b(box);
            QTimer::singleShot(0, box, [b] {
                if (b && b->isVisible())
                    b->done(b->defaultButton() ? int(b->standardButton(b->defaultButton())) : int(QMessageBox::Ok));
            });
            return;
        }
        for (Answered& a : m_answered) {
            if (a.dialog != dialog)
                continue;
            // Still open some turns after OK: a page refused its values.
            if (++a.turns > 8) {
                refused << QString::fromLatin1(dialog->metaObject()->className());
                dialog->done(-1);
            }
            return;
        }
        m_answered.append({QPointer<QDialog>(dialog), 0});
        opened << QString::fromLatin1(dialog->metaObject()->className());
        if (handler && handler(dialog))
            return;
        pressOkLater(dialog);
    }

    struct Answered
    {
        QPointer<QDialog> dialog;
        int turns;
    };
    QTimer m_timer;
    QList<Answered> m_answered;
};

#endif // DIALOGANSWERER_H
