#ifndef HVOMESSAGEBOX_H
#define HVOMESSAGEBOX_H

#include <QMessageBox>
#include <QString>

class QWidget;

// The shell's message boxes. Their standard buttons carry the UI-core text
// resources' texts (the shell installs no translator, so Qt's own would be
// English) and their text keeps a margin from the box's edge. With
// DRAVIX_AUTO_CLOSE_BOXES=1 in the environment a box closes itself once
// shown, with its escape button, else its default (unattended runs).
namespace HvoMessageBox {

// Readies a box built by the caller: texts of its standard buttons, margin,
// closing itself in unattended runs.
void Prepare(QMessageBox &box);

// Runs a box with one OK button.
void Inform(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

} // namespace HvoMessageBox

#endif // HVOMESSAGEBOX_H
