#ifndef DIALOGTESTUTIL_H
#define DIALOGTESTUTIL_H

// The core's dialogs as a user drives them: a provider that records the
// message boxes instead of showing them, and a short script of actions on
// controls found by object name.

#include "properties/dxcoredialogs.h"

#include <QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

// The core provider, with each message box recorded and answered OK.
class RecordingDialogs : public CDXCoreDialogs
{
public:
    RecordingDialogs() { Install(this); }
    ~RecordingDialogs() override { Install(nullptr); }
    QMessageBox::StandardButton Message(const QString &key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString &) override
    {
        m_messages << key;
        return QMessageBox::Ok;
    }
    QStringList m_messages;
};

namespace DialogScript {

inline QWidget *control(QWidget *dialog, const QString &name)
{
    QWidget *w = dialog->findChild<QWidget *>(name);
    if (!w)
        qWarning("no control named %s", qPrintable(name));
    return w;
}

// What a control shows: the value of a spin box, the text of a line edit
// or combo box, "checked"/"clear" for a check or radio button; "-" after
// it when the control is disabled.
inline QString shown(QWidget *w)
{
    QString text;
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        text = QString::number(spin->value());
    else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w))
        text = QString::number(dspin->value());
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        text = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        text = combo->currentText();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        text = button->isCheckable() ? QString::fromLatin1(button->isChecked() ? "checked" : "clear") : button->text();
    return w->isEnabled() ? text : text + QLatin1Char('-');
}

// Runs a script of space-separated actions on the dialog:
//   name=text   types text into a spin box or line edit (all selected first),
//               or picks the combo box entry of that text; ~ types a space
//   name        clicks a button (a radio button, check box, OK, Cancel)
//   ?name=text  checks what the control shows (see shown)
//   @name       checks that the control has the keyboard focus
//   open / closed  checks whether the dialog is still open
// A failed check fails the test.
inline void run(QWidget *dialog, const QString &script)
{
    QVERIFY2(dialog, "no dialog opened");
    for (const QString &action : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (action == QLatin1String("open") || action == QLatin1String("closed")) {
            QVERIFY2(dialog->isVisible() == (action == QLatin1String("open")), qPrintable(action));
            continue;
        }
        if (action.startsWith(QLatin1Char('@'))) {
            // The dialog's focus widget: the window need not be active.
            QWidget *w = control(dialog, action.mid(1));
            QWidget *focus = dialog->window()->focusWidget();
            QVERIFY2(w && focus && (focus == w || w->isAncestorOf(focus)), qPrintable(action));
            continue;
        }
        const bool check = action.startsWith(QLatin1Char('?'));
        const QString name = action.mid(check ? 1 : 0).section(QLatin1Char('='), 0, 0);
        const QString value = action.section(QLatin1Char('='), 1).replace(QLatin1Char('~'), QLatin1Char(' '));
        QWidget *w = control(dialog, name);
        QVERIFY2(w, qPrintable(name));
        if (check) {
            QCOMPARE(shown(w), value);
        } else if (!action.contains(QLatin1Char('='))) {
            auto *button = qobject_cast<QAbstractButton *>(w);
            QVERIFY2(button, qPrintable(name));
            // A check or radio button takes clicks on its indicator and text
            // only; its box may be wider.
            const QPoint at = button->isCheckable() ? QPoint(8, button->height() / 2) : button->rect().center();
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, value);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // Typed as one insertion: key clicks know ASCII only.
            edit->setFocus();
            edit->selectAll();
            edit->insert(value);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            const int index = combo->findText(value);
            QVERIFY2(index >= 0, qPrintable(action));
            combo->setCurrentIndex(index);
        } else {
            QFAIL(qPrintable(action));
        }
    }
}

} // namespace DialogScript

#endif // DIALOGTESTUTIL_H
