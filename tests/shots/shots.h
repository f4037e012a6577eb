#ifndef SHOTS_H
#define SHOTS_H

// Pictures of the editor's dialogs and pages for a look by eye, written by
// the dialogshots tool (not a test: nothing is compared). Each area's step
// writes its pictures into a folder and answers the names of the pictures
// it could not make.

#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

namespace Shots {

// Shows the widget, waits until it is on the screen and saves what it
// draws as <dir>/<name>.png; false when it could not.
bool Save(QWidget *widget, const QString &dir, const QString &name);

QStringList TextDialogs(const QString &dir);
QStringList PropertyPages(const QString &dir);
QStringList DocumentDialogs(const QString &dir);
QStringList CountDialogs(const QString &dir);
QStringList Choosers(const QString &dir);
QStringList Customise(const QString &dir);

} // namespace Shots

#endif // SHOTS_H
