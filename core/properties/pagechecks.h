#ifndef PAGECHECKS_H
#define PAGECHECKS_H

// Checks of the property pages beyond the standard range of the number
// validator: what the object's field can hold, and steps that reach a
// division or a drawing loop and so must be above zero. A failing check
// shows its message with the page as parent, puts the focus on the field
// and answers false.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QLineEdit;
class QWidget;

// A label's text as a field name in a message: without its mnemonic
// ("间隔(&D)" gives "间隔").
QString DXFieldName(const QString& label);

// The text of a number field as the pages read it (0 when it is none).
double DXFieldValue(const QLineEdit* edit);

// A shown length or angle as the 16-bit hundredths objects keep it:
// rounded (0.29 gives 29), within 0 to 65535.
quint16 DXHundredths(double value);

// value > 0.
bool DXCheckPositive(double value, QWidget* field, QWidget* page, const QString& label);
// low <= value <= high.
bool DXCheckRange(double value, double low, double high, QWidget* field, QWidget* page, const QString& label);

// low < value < high.
bool DXCheckOpenRange(double value, double low, double high, QWidget* field, QWidget* page, const QString& label);

#endif // PAGECHECKS_H
