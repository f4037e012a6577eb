/*
 * Reads number fields and tests their values. A test passes quietly with true or ends in refuse(),
 * which returns false, so a page can hand the result on from its inputValidation().
 */
#include "properties/pagechecks.h"

#include "foundation/textresourcehook.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <cmath>

namespace {

bool refuse(const QString& text, QWidget* field, QWidget* page)
{
    // warning() blocks until the user closes it, so the focus moves to the field afterwards.
    QMessageBox::warning(page, QString(), text);
    if (field)
        field->setFocus(Qt::OtherFocusReason);
    return false;
}

QString number(double v) { return QString::number(v, 'g', 15); }

} // namespace

QString DXFieldName(const QString& label)
{
    // Without the bracketed alternative, "(&D)" would leave "(D)" behind; "&Width" gives "Width".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&(?=.)"));
    QString name = label;
    name.remove(mnemonic);
    return name.trimmed();
}

double DXFieldValue(const QLineEdit* edit)
{
    bool ok = false;
    const double v = edit ? edit->text().trimmed().toDouble(&ok) : 0.0;
    return ok ? v : 0.0;
}

quint16 DXHundredths(double value)
{
    // 0.29 * 100 comes out just below 29, so cutting off would give 28. A NaN fails v > 0 and
    // becomes 0; 700 gives 70000 and is held at 65535.
    const double v = std::round(value * 100);
    return v > 0 ? (v < 65535 ? quint16(v) : quint16(65535)) : quint16(0);
}

bool DXCheckPositive(double value, QWidget* field, QWidget* page, const QString& label)
{
    if (value > 0)
        return true;
    return refuse(DxTextOfKey(QStringLiteral("CDxValidateMessageBoxPositive")).arg(DXFieldName(label)),
                  field, page);
}

bool DXCheckRange(double value, double low, double high, QWidget* field, QWidget* page, const QString& label)
{
    if (value >= low && value <= high)
        return true;
    return refuse(DxTextOfKey(QStringLiteral("CDxValidateMessageBoxRange"))
                      .arg(DXFieldName(label), number(low), number(high)),
                  field, page);
}

bool DXCheckOpenRange(double value, double low, double high, QWidget* field, QWidget* page, const QString& label)
{
    if (value > low && value < high)
        return true;
    return refuse(DxTextOfKey(QStringLiteral("CDxValidateMessageBoxOpenRange"))
                      .arg(DXFieldName(label), number(low), number(high)),
                  field, page);
}
