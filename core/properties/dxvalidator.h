#ifndef DXVALIDATOR_H
#define DXVALIDATOR_H

// The standard number validator of the property pages' line edits and the
// range check with its message: values from -1000000 to 1000000.

#include <QtCore/QString>

#include <functional>

class QValidator;
class QWidget;

namespace DXValidator {

enum enumValidatorType {
    Integer = 0,
    Real = 1,
};

// Where checkDefWidget's message goes: a modal "About Validator" box by
// default. Tests put their own receiver; an empty one puts the box back.
using MessageHandler = std::function<void(QWidget* parent, const QString& text)>;
void SetMessageHandler(MessageHandler handler);

} // namespace DXValidator

// Sets an integer, regular-expression or real validator on a line edit;
// false for anything else. A validator without parent comes to the edit.
// Number validators are put on the C notation without group separators,
// which is what the pages read back.
bool initValidate(QWidget* widget, QValidator* validator);

// Puts the standard validator of the kind on a line edit (real: 3 decimals).
// Always answers false; callers ignore it.
bool initDefValidate(QWidget* widget, DXValidator::enumValidatorType type);

// Checks a line edit's value against the standard range; outside it shows
// "请在" + label + the case text and answers false. An empty or unreadable
// field reads as 0 and passes.
bool checkDefWidget(QWidget* widget, DXValidator::enumValidatorType type, QWidget* parent, QString label);

#endif // DXVALIDATOR_H
