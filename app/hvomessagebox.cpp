/*
 * Gives message boxes their button texts and text margin, and lets them close themselves when the
 * environment asks for it. Inform builds a box, passes it through Prepare and runs it.
 */
#include "hvomessagebox.h"

#include "hvodataconfig.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QLabel>
#include <QTimer>

namespace HvoMessageBox {

void Prepare(QMessageBox &box)
{
    const struct {
        QMessageBox::StandardButton button;
        const char *key;
    } texts[] = {
        {QMessageBox::Ok, "HvoMessageBoxOk"},
        {QMessageBox::Cancel, "HvoMessageBoxCancel"},
    };
    for (const auto &t : texts) {
        // A button the box does not have comes back null and is skipped, so a box with only OK is
        // fine.
        if (QAbstractButton *button = box.button(t.button))
            button->setText(HvoDataConfig::getTextResource(QLatin1String(t.key)));
    }
    // Qt lays the text out flush with the box's right edge.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setContentsMargins(0, 0, 12, 0);
    if (qEnvironmentVariableIntValue("DRAVIX_AUTO_CLOSE_BOXES") == 1) {
        // The zero timer fires once exec runs its event loop. With the box as context, the call is
        // dropped if the box is destroyed first.
        QTimer::singleShot(0, &box, [&box] {
            QAbstractButton *button = box.escapeButton();
            if (!button)
                button = box.defaultButton();
            if (button)
                button->click();
            else
                box.done(0);
        });
    }
}

void Inform(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    Prepare(box);
    box.exec();
}

} // namespace HvoMessageBox
