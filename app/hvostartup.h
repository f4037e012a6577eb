#ifndef HVOSTARTUP_H
#define HVOSTARTUP_H

#include <QString>
#include <QStringList>

// The application font's family: "PingFang SC" when the system's
// Simplified-Chinese families hold exactly that name, else the first of
// them, else fallback (a system without any Chinese family).
QString HvoStartupFontFamily(const QStringList &chineseFamilies, const QString &fallback);

// The shell's information box without parent: title, text, one OK button.
// The text also goes to standard output. With DRAVIX_AUTO_CLOSE_BOXES=1 in
// the environment the box closes itself once shown (unattended runs).
void HvoInfoBox(const QString &title, const QString &text);

#endif // HVOSTARTUP_H
