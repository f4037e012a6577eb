#ifndef MESSAGECATCHER_H
#define MESSAGECATCHER_H

// Answers every message box that opens while it lives (with its default
// button) and keeps their texts and titles, so that a page's refusal can
// be read without a hand at the keyboard.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

class MessageCatcher
{
public:
    MessageCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible()) {
                    texts << box->text();
                    titles << box->windowTitle();
                    icons << box->icon();
                    box->done(box->defaultButton() ? int(box->standardButton(box->defaultButton()))
                                                   : int(QMessageBox::Ok));
                }
            }
        });
        m_timer.start(0);
    }

    QString last() const { return texts.value(texts.size() - 1); }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};

#endif // MESSAGECATCHER_H
