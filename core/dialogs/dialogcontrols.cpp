/*
 * Builds the captioned controls that the dialogs assemble in their setup code. A caller passes a
 * text key and a rectangle; the text is looked up, and the widget becomes a child of the given
 * parent, which then owns and deletes it. OkCancel finishes a form by wiring its two buttons to
 * the dialog's slots, and Refuse can stand as the return value of a failed check.
 */
#include "dialogs/dialogcontrols.h"

#include "document/commanddialogs.h"
#include "textdialogs/dxdialog.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

namespace DXDialogControls {

QString Text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

QLabel* Label(QWidget* parent, const char* key, const QRect& rect, QWidget* buddy)
{
    auto* label = new QLabel(Text(key), parent);
    label->setGeometry(rect);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* Button(QWidget* parent, const char* key, const QRect& rect)
{
    auto* button = new QPushButton(Text(key), parent);
    button->setGeometry(rect);
    return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* key, const QRect& rect)
{
    auto* box = new QCheckBox(Text(key), parent);
    box->setGeometry(rect);
    return box;
}

QRadioButton* RadioButton(QWidget* parent, const char* key, const QRect& rect)
{
    auto* button = new QRadioButton(Text(key), parent);
    button->setGeometry(rect);
    return button;
}

QSpinBox* SpinBox(QWidget* parent, const QRect& rect, int min, int max)
{
    auto* box = new QSpinBox(parent);
    box->setGeometry(rect);
    box->setRange(min, max);
    return box;
}

QDoubleSpinBox* DoubleSpinBox(QWidget* parent, const QRect& rect, double min, double max, int decimals, double step)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setGeometry(rect);
    // Decimals come first because setRange rounds both limits to the precision in force: with
    // three decimals wanted, a limit of 0.125 would otherwise be rounded to the default two.
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    return box;
}

void OkCancel(CDXDialog* dialog, const char* okKey, const char* cancelKey, int x, int y, int gap)
{
    QPushButton* ok = Button(dialog, okKey, QRect(x, y, 75, 23));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    // Cancel starts one button width and the gap after OK: x 60 with gap 45 puts it at 180.
    QPushButton* cancel = Button(dialog, cancelKey, QRect(x + 75 + gap, y, 75, 23));
    cancel->setObjectName(QStringLiteral("cancel"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &CDXDialog::okSlots);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &CDXDialog::cancelSlots);
}

bool Refuse(const char* key, QWidget* focus, QMessageBox::Icon icon, const char* titleKey)
{
    // Message receives the key itself, not the text fetched for it.
    CDXCommandDialogs::Instance()->Message(QLatin1String(key), icon, QMessageBox::Ok, QMessageBox::NoButton,
                                           titleKey ? QLatin1String(titleKey) : QString());
    // A null focus leaves the focus where it is. The QAbstractSpinBox cast covers integer and
    // double boxes alike; a control that is neither a spin box nor a line edit just gets the
    // focus.
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
            spin->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(focus))
            edit->selectAll();
    }
    return false;
}

} // namespace DXDialogControls
