#ifndef HVOSTARTUP_H
#define HVOSTARTUP_H

#include <QFont>
#include <QString>
#include <QStringList>

// The application font's family: "PingFang SC" when the system's
// Simplified-Chinese families hold exactly that name, else the first of
// them, else fallback (a system without any Chinese family).
QString HvoStartupFontFamily(const QStringList &chineseFamilies, const QString &fallback);

// The system's Simplified-Chinese font families. The platform's interface
// family "PingFang SC" is not on Linux machines; where the free face
// WenQuanYi Micro Hei is installed it stands in under that name (a font
// substitution) and comes first, so that every widget of the shell and of
// the UI-core gets the one sans face, not the first family of the list
// (a brush face on Debian).
QStringList HvoSystemChineseFamilies();

// Makes font the application font at start, before the first widget
// (QApplication::font() gives it back as it is). Where its family is not
// installed and stands in for a face that is (a font substitution), the
// widgets get the same font naming that face: Qt tries a substitute only
// after it has failed to find the family and sorted the system's fall-back
// fonts for it, once for each script the interface shows, and the widgets
// draw with that same face either way. Widgets polished by a style sheet
// keep parts of the font they had, so a later change of the font sets the
// application font alone, as before.
void HvoSetApplicationFont(const QFont &font);

// The shell's information box without parent: title, text, one OK button
// (HvoMessageBox). The text also goes to standard output.
void HvoInfoBox(const QString &title, const QString &text);

#endif // HVOSTARTUP_H
