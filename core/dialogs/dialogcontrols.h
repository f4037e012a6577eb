#ifndef DIALOGCONTROLS_H
#define DIALOGCONTROLS_H

// Building blocks of the fixed-layout dialogs: controls placed at their
// rectangle with their text fetched by key, and the refusal of a value.

#include <QtCore/QRect>
#include <QtWidgets/QMessageBox>

class CDXDialog;
class QAbstractButton;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace DXDialogControls {

QString Text(const char* key);
// A label; with a buddy, its mnemonic moves the focus there.
QLabel* Label(QWidget* parent, const char* key, const QRect& rect, QWidget* buddy = nullptr);
QPushButton* Button(QWidget* parent, const char* key, const QRect& rect);
QCheckBox* CheckBox(QWidget* parent, const char* key, const QRect& rect);
QRadioButton* RadioButton(QWidget* parent, const char* key, const QRect& rect);
QSpinBox* SpinBox(QWidget* parent, const QRect& rect, int min, int max);
QDoubleSpinBox* DoubleSpinBox(QWidget* parent, const QRect& rect, double min, double max, int decimals = 2,
                              double step = 1.0);
// The widget with its object name, by which tests and scripts find it.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
// OK and Cancel side by side from (x, y), 75 x 23 with a gap of gap, wired
// to the dialog's okSlots and cancelSlots; OK is the default button.
void OkCancel(CDXDialog* dialog, const char* okKey, const char* cancelKey, int x, int y, int gap = 15);

// Shows the message of key (with a title key, if any) through the
// command dialogs' message box, then puts the focus on the control (its
// text selected); always false, for the check that refuses.
bool Refuse(const char* key, QWidget* focus, QMessageBox::Icon icon = QMessageBox::Warning,
            const char* titleKey = nullptr);

} // namespace DXDialogControls

#endif // DIALOGCONTROLS_H
