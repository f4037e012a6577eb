/*
 * Fills the numbering combos and composes and parses the number format texts. A format is an own
 * part followed by parts for earlier levels, each introduced by "#"; within a part, single "%"
 * signs enclose the number and a literal "%" is doubled. CLevelFormat splits such a text, lets
 * SetPart exchange one level's part and joins the pieces again in Text. LengthBox and Hundredths
 * convert between millimetre boxes and fields of 0.01 mm.
 */
#include "textdialogs/numberformat.h"

#include "foundation/textresourcehook.h"

#include <QtCore/QRect>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>

#include <cmath>

namespace DXNumberFormat {

namespace {

// Resource keys count from 1 but item data from 0: entry 0 takes the key ending in "Item_1".
void fill(QComboBox* combo, const char* keyPattern, int count)
{
    for (int i = 0; i < count; ++i)
        combo->addItem(DxTextOfKey(QString::fromLatin1(keyPattern).arg(i + 1)), i);
}

QString unescape(QString text) { return text.replace(QStringLiteral("%%"), QStringLiteral("%")); }

// Position of the first "%" that is not half of a "%%", or -1.
int firstSingle(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        // Pairs are consumed from the left, so in "%%%2.0%" the first two signs are a literal and
        // position 2 is returned.
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('%')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// The limit of four digits keeps toInt from overflowing, and the digit test rejects signs and
// spaces. value is left untouched on failure.
bool readNumber(const QString& text, int& value)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    value = text.toInt();
    return true;
}

} // namespace

void FillStyles(QComboBox* combo) { fill(combo, "DlgBulletsAndNumberDialogComboBox_3Item_%1", kStyleCount); }
void FillSymbols(QComboBox* combo) { fill(combo, "DlgBulletsAndNumberDialogComboBox_2Item_%1", kSymbolCount); }
void FillAlignments(QComboBox* combo) { fill(combo, "DlgBulletsAndNumberDialogComboBox_4Item_%1", kAlignCount); }

void ShowListed(QComboBox* combo, int listed, const QString& text, bool emptyKeeps)
{
    // Read before the surplus entries go, because removing the selected one changes the selection.
    const int current = combo->currentIndex();
    while (combo->count() > listed)
        combo->removeItem(combo->count() - 1);
    if (text.isEmpty()) {
        // With emptyKeeps and 13 listed entries, a current index of 4 stays, while 13 (the dropped
        // extra entry) or -1 becomes 0.
        combo->setCurrentIndex(emptyKeeps && current >= 0 && current < listed ? current : (emptyKeeps ? 0 : -1));
        return;
    }
    int index = -1;
    for (int i = 0; i < combo->count() && index < 0; ++i)
        if (combo->itemText(i) == text)
            index = i;
    if (index < 0) {
        // The data -1 tells this extra entry from the listed ones, whose data is their index.
        combo->addItem(text, -1);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

QString Escape(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString OwnPart(const QString& prefix, int style, const QString& suffix)
{
    return Escape(prefix) + QLatin1Char('%') + QString::number(style) + QLatin1Char('%') + Escape(suffix);
}

QString LevelPart(const QString& prefix, int style, int level, const QString& suffix)
{
    return Escape(prefix) + QLatin1Char('%') + QString::number(style) + QLatin1Char('.') + QString::number(level)
           + QLatin1Char('%') + Escape(suffix);
}

// "%1%#%2.0%." gives the own part "%1%" and one part "%2.0%." for level 0. Pieces are stored
// verbatim, so Text returns the same string as long as nothing is set.
CLevelFormat::CLevelFormat(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('#'));
    m_strOwn = pieces.value(0);
    for (int i = 1; i < pieces.size(); ++i) {
        int style = 0, level = -1;
        QString prefix, suffix;
        if (!ParsePart(pieces.at(i), style, level, prefix, suffix))
            level = -1;
        m_parts.append({level, pieces.at(i)});
    }
}

QString CLevelFormat::Text() const
{
    QString text = m_strOwn;
    for (const Part& part : m_parts)
        text += QLatin1Char('#') + part.strText;
    return text;
}

bool CLevelFormat::HasPart(int level) const
{
    for (const Part& part : m_parts)
        if (part.nLevel == level)
            return true;
    return false;
}

bool CLevelFormat::ReadPart(int level, int& style, QString& prefix, QString& suffix) const
{
    for (const Part& part : m_parts) {
        int j = -1;
        if (part.nLevel == level && ParsePart(part.strText, style, j, prefix, suffix))
            return true;
    }
    return false;
}

void CLevelFormat::SetPart(int level, const QString& text)
{
    int at = -1;
    // Going backwards keeps the remaining indexes valid during removal and leaves in at the lowest
    // place found, where the new text then goes.
    for (int i = m_parts.size() - 1; i >= 0; --i) {
        if (m_parts.at(i).nLevel == level) {
            m_parts.remove(i);
            at = i;
        }
    }
    if (text.isEmpty())
        return;
    // For a new level the part goes before the first one of a higher level; unreadable parts (-1)
    // are stepped over. With levels 0, -1, 2, level 1 is inserted at index 2.
    if (at < 0) {
        at = 0;
        while (at < m_parts.size() && m_parts.at(at).nLevel < level)
            ++at;
    }
    m_parts.insert(at, {level, text});
}

// "No. %3.1%%%)" reads as prefix "No. ", style 3, level 1 and suffix "%)": the first "%" after the
// opening one closes the number, and only the rest is unescaped. On failure prefix and suffix are
// untouched, but style may already have been overwritten.
bool CLevelFormat::ParsePart(const QString& part, int& style, int& level, QString& prefix, QString& suffix)
{
    const int open = firstSingle(part);
    if (open < 0)
        return false;
    const int close = part.indexOf(QLatin1Char('%'), open + 1);
    if (close < 0)
        return false;
    const QString number = part.mid(open + 1, close - open - 1);
    const int dot = number.indexOf(QLatin1Char('.'));
    if (dot < 0 || !readNumber(number.left(dot), style) || !readNumber(number.mid(dot + 1), level))
        return false;
    prefix = unescape(part.left(open));
    suffix = unescape(part.mid(close + 1));
    return true;
}

QDoubleSpinBox* LengthBox(QWidget* parent, const QRect& rect, Field field)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setGeometry(rect);
    box->setDecimals(2);
    // These are the limits of quint16 and qint16 divided by 100, so that every box value fits its
    // field.
    if (field == Field::U16)
        box->setRange(0.0, 655.35);
    else
        box->setRange(-327.68, 327.67);
    return box;
}

// Rounds because products can fall just short: 0.29 * 100 is slightly below 29 in a double and
// would truncate to 28. A value that is not finite gives 0.
int Hundredths(double mm) { return std::isfinite(mm) ? int(std::lround(mm * 100.0)) : 0; }

} // namespace DXNumberFormat
