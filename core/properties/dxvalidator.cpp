/*
 * Limits what line edits take as numbers and checks their values against one fixed range.
 * initDefValidate builds a number validator and passes it to initValidate, which sets its locale
 * and, where needed, its owner. checkDefWidget reads the text back through readInteger or readReal
 * and reports a value out of range through showMessage. The message handler is shared state for
 * the whole process, so a replaced one stays until SetMessageHandler is called again.
 */
#include "properties/dxvalidator.h"

#include "windows/dxconfig.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtGui/QDoubleValidator>
#include <QtGui/QIntValidator>
#include <QtGui/QRegExpValidator>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <limits>

namespace {

constexpr int kBound = 1000000;

DXValidator::MessageHandler& messageHandler()
{
    // Created at the first call, so it exists even when a handler is set during static
    // initialisation.
    static DXValidator::MessageHandler s_handler;
    return s_handler;
}

void showMessage(QWidget* parent, const QString& text)
{
    if (messageHandler())
        messageHandler()(parent, text);
    else
        QMessageBox::about(parent, QStringLiteral("About Validator"), text);
}

// The text as a base-10 integer, 0 when it is none; digits beyond the
// 64-bit range read as the bound on their side, so they are refused.
qint64 readInteger(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (ok)
        return v;
    // toLongLong fails alike for "abc" and for too many digits; the pattern tells them apart.
    // "-99999999999999999999" becomes the 64-bit minimum and is refused as too small, while "12.5"
    // gives 0.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (digits.match(t).hasMatch())
        return t.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                              : std::numeric_limits<qint64>::max();
    return 0;
}

double readReal(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// The pages read their fields with QString::toDouble and toLongLong: C
// notation, no group separators. A validator of the process's locale would
// pass "1,000" (or, in another locale, "1,5"), which then reads as 0.
QLocale numberLocale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return c;
}

// Number validators take only what the pages can read.
void readable(QValidator* validator)
{
    if (qobject_cast<QIntValidator*>(validator) || qobject_cast<QDoubleValidator*>(validator))
        validator->setLocale(numberLocale());
}

} // namespace

void DXValidator::SetMessageHandler(MessageHandler handler) { messageHandler() = std::move(handler); }

bool initValidate(QWidget* widget, QValidator* validator)
{
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit || !validator)
        return false;
    // The kind is checked before anything is changed, so a refused validator is neither reparented
    // nor installed and stays with its caller.
    if (!qobject_cast<QIntValidator*>(validator) && !qobject_cast<QRegExpValidator*>(validator)
        && !qobject_cast<QRegularExpressionValidator*>(validator) && !qobject_cast<QDoubleValidator*>(validator))
        return false;
    // QLineEdit::setValidator takes no ownership, hence the parent here; a validator that already
    // has one keeps it.
    if (!validator->parent())
        validator->setParent(edit);
    readable(validator);
    edit->setValidator(validator);
    return true;
}

bool initDefValidate(QWidget* widget, DXValidator::enumValidatorType type)
{
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit)
        return false;
    if (type == DXValidator::Real)
        initValidate(edit, new QDoubleValidator(-kBound, kBound, 3, edit));
    else if (type == DXValidator::Integer)
        initValidate(edit, new QIntValidator(-kBound, kBound, edit));
    return false;
}

// A line edit lets intermediate text stand while the user types, so a validator alone does not
// keep the value in range. The limits themselves pass: 1000000 is accepted, 1000001 gives case 1.
// A widget that is null or no line edit passes too.
bool checkDefWidget(QWidget* widget, DXValidator::enumValidatorType type, QWidget* parent, QString label)
{
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit)
        return true;
    // Serves as result and text key at once: empty means in range.
    QString caseKey;
    if (type == DXValidator::Integer) {
        const qint64 v = readInteger(edit->text());
        if (v > kBound)
            caseKey = QStringLiteral("CDxValidateMessageBox_1");
        else if (v < -kBound)
            caseKey = QStringLiteral("CDxValidateMessageBox_2");
    } else if (type == DXValidator::Real) {
        const double v = readReal(edit->text());
        if (v > kBound)
            caseKey = QStringLiteral("CDxValidateMessageBox_3");
        else if (v < -kBound)
            caseKey = QStringLiteral("CDxValidateMessageBox_4");
    }
    if (caseKey.isEmpty())
        return true;
    showMessage(parent, CDXConfig::getTextResource(QStringLiteral("CDxValidateMessageBox")) + label
                            + CDXConfig::getTextResource(caseKey));
    return false;
}
