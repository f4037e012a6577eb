/*
 * Turns list numbers into display text and stores the item and contents descriptors that carry the
 * numbering pattern. A pattern such as "(%3%)" is split into prefix, style code and suffix; the
 * style code selects a converter in the free GetNumberString, and the three pieces are joined
 * again. Below that sit word builders for English and Chinese, which work on blocks of up to 999
 * and 9999 and are combined into larger numbers by helpers. Reading and writing follow one fixed
 * field order, so Write and Read of a class must change together. Reads fill a temporary first,
 * which leaves the target unchanged when a record is too short.
 */
#include "foundation/itemdescr.h"

#include "foundation/filetag.h"
#include "foundation/textresourcehook.h"

namespace {

// Byte count of the fixed-size fields behind the symbol string: start number 2, alignment 1,
// hanging indent 1, then five 16-bit fields, 14 in total. ReadItemFields checks it once before
// reading them, so it must grow with any field added there.
constexpr qint64 kItemFieldsAfterSymbol = 2 + 1 + 1 + 5 * 2;
// The same for the contents record behind its three strings: two single bytes, two 16-bit fields
// and one 32-bit field, 10 bytes.
constexpr qint64 kContentFieldsAfterStrings = 1 + 1 + 2 + 2 + 4;

// ---- number tables

const char *const kRomanHundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
const char *const kRomanTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
const char *const kRomanUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

// The index is the number itself, so slot 0 is blank. The table runs to 19 because the words below
// twenty are not composed from tens and units.
const char *const kEnglishUnits[] = {"",        "One",     "Two",       "Three",    "Four",
                                     "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                     "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                     "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Slots 0 and 1 stay blank: values below 20 come from the units table, so the tens digit used here
// is at least 2.
const char *const kEnglishTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty",
                                    "Ninety"};
const char *const kEnglishUnitsTh[] = {"",           "First",      "Second",      "Third",      "Fourth",
                                       "Fifth",      "Sixth",      "Seventh",     "Eighth",     "Ninth",
                                       "Tenth",      "Eleventh",   "Twelfth",     "Thirteenth", "Fourteenth",
                                       "Fifteenth",  "Sixteenth",  "Seventeenth", "Eighteenth", "Nineteenth"};
// Used only for round tens, as in "Fortieth". With a units digit the tens word stays cardinal and
// the unit takes the ordinal form: "Forty-second".
const char *const kEnglishTensTh[] = {"",          "",         "Twentieth", "Thirtieth", "Fortieth",
                                      "Fiftieth",  "Sixtieth", "Seventieth", "Eightieth", "Ninetieth"};

// Chinese number words: text-resource keys with the texts they hold.
struct TextEntry
{
    const char *pKey;
    const char *pText;
};
const TextEntry kZero = {"TypesetAreaBaseGetNumberString_1", "零"};
const TextEntry kTenThousand = {"TypesetAreaBaseGetNumberString_2", "万"};
const TextEntry kStems = {"TypesetAreaBaseGetNumberString_3", "甲,乙,丙,丁,戊,己,庚,辛,壬,癸"};
const TextEntry kBranches = {"TypesetAreaBaseGetNumberString_4", "子,丑,寅,卯,辰,巳,午,未,申,酉,戌,亥"};
// Position matters: entries 0 to 8 are the digits 1 to 9 and entry 9 is the word for ten, which
// PrintHZWanStr picks out by index.
const TextEntry kDigits = {"TypesetAreaBaseGetNumberStringPrintHZWanStrhz", "一,二,三,四,五,六,七,八,九,十"};
const TextEntry kDigitsFinancial = {"TypesetAreaBaseGetNumberStringPrintHZWanStrhz1",
                                    "壹,贰,叁,肆,伍,陆,柒,捌,玖,拾"};
const TextEntry kThousand = {"TypesetAreaBaseGetNumberStringPrintHZWanStr4", "千"};
const TextEntry kHundred = {"TypesetAreaBaseGetNumberStringPrintHZWanStr6", "百"};
const TextEntry kThousandFinancial = {"TypesetAreaBaseGetNumberStringPrintHZWanStr3", "仟"};
const TextEntry kHundredFinancial = {"TypesetAreaBaseGetNumberStringPrintHZWanStr5", "佰"};

QString text(const TextEntry &e) { return DxTextResource(e.pKey, QString::fromUtf8(e.pText)); }

// A comma-separated list of at least nCount entries; the built-in one when
// the resources give fewer.
QStringList list(const TextEntry &e, int nCount)
{
    QStringList items = text(e).split(QLatin1Char(','));
    // Callers index up to nCount - 1 without a further check, so a shorter resource list is
    // replaced as a whole, not padded.
    if (items.size() < nCount)
        items = QString::fromUtf8(e.pText).split(QLatin1Char(','));
    return items;
}

// Circled, parenthesized and full-stop numbers sit in a row of GB2312.
QString gb2312Symbol(int nSecondByte)
{
    // 0xA2 is the lead byte of the row; the caller picks the symbol through the second byte.
    const char bytes[2] = {char(0xA2), char(nSecondByte)};
    return DxGbkToString(QByteArray(bytes, 2));
}

QString lowerFirst(const char *pWord)
{
    QString s = QString::fromLatin1(pWord);
    if (!s.isEmpty())
        s[0] = s.at(0).toLower();
    return s;
}

QString word(const char *pWord, bool bCapital)
{
    return bCapital ? QString::fromLatin1(pWord) : lowerFirst(pWord);
}

// Joins the numeral for each decimal digit; thousands are simply repeated M. 1994 gives M + CM +
// XC + IV = MCMXCIV, and 10000, the largest value the caller lets through, gives ten Ms.
QString roman(int n)
{
    QString s(n / 1000, QLatin1Char('M'));
    s += QLatin1String(kRomanHundreds[(n / 100) % 10]);
    s += QLatin1String(kRomanTens[(n / 10) % 10]);
    s += QLatin1String(kRomanUnits[n % 10]);
    return s;
}

// In a pattern "%%" stands for a literal percent sign, since a single one opens a number slot.
QString unescapePercent(QString s) { return s.replace(QLatin1String("%%"), QLatin1String("%")); }

// Style 13 (cardinal) and 14 (ordinal) words for n below a million.
QString englishWords(int n, bool bOrdinal)
{
    // Only the last group may be ordinal, so the choice applies to the part below 1000, while the
    // thousands count is always cardinal.
    auto part = bOrdinal ? PrintHundredStrTh : PrintHundredStr;
    QString out;
    if (n < 1000) {
        part(out, n, true);
        return out;
    }
    PrintHundredStr(out, n / 1000, true);
    out += QLatin1String(" thousand");
    // The second group is lower case because the sentence-style capital was already spent on the
    // thousands: 21005 gives "Twenty-one thousand five". A round ordinal has no second group to
    // carry the ending, so "th" goes on the thousand: 12000 gives "Twelve thousandth".
    if (n % 1000 > 0) {
        QString rest;
        part(rest, n % 1000, false);
        out += QLatin1Char(' ') + rest;
    } else if (bOrdinal) {
        out += QLatin1String("th");
    }
    return out;
}

// Expects 1 to 99999999, so that both the count of ten-thousands and the remainder fit the four
// digits PrintHZWanStr handles.
QString chineseNumber(int n, bool bFinancial)
{
    if (n < 10000) {
        QString out;
        PrintHZWanStr(out, n, bFinancial);
        return out;
    }
    QString out;
    PrintHZWanStr(out, n / 10000, bFinancial);
    out += text(kTenThousand);
    const int r = n % 10000;
    if (r != 0) {
        // A remainder below 1000 leaves the thousands place empty, which is spoken as a zero:
        // 10500 is 一万零五百, but 12000 is 一万二千.
        if (r < 1000)
            out += text(kZero);
        QString rest;
        PrintHZWanStr(rest, r, bFinancial);
        out += rest;
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------- words

void PrintHundredStr(QString &out, int n, bool bCapital)
{
    // Only the last three digits count and the sign is dropped; a multiple of 1000 leaves out
    // empty.
    n = qAbs(n % 1000);
    const int d = n % 100;
    const int h = n / 100;
    // The capital belongs to the first word only. With hundreds present, the tens are therefore
    // lower case: 342 gives "Three hundred forty-two", 42 gives "Forty-two".
    const bool bCapTens = bCapital && n < 100;
    QString tens;
    if (d >= 20) {
        tens = word(kEnglishTens[d / 10], bCapTens);
        if (d % 10 != 0)
            tens += QLatin1Char('-') + lowerFirst(kEnglishUnits[d % 10]);
    } else if (d >= 1) {
        tens = word(kEnglishUnits[d], bCapTens);
    }
    if (h > 0) {
        out = QStringLiteral("%1 hundred").arg(word(kEnglishUnits[h], bCapital));
        if (d > 0)
            out += QLatin1Char(' ') + tens;
    } else {
        out = tens;
    }
}

// Same composition as PrintHundredStr, with the ordinal ending on the last word only: 342 gives
// "Three hundred forty-second", 340 "Three hundred fortieth" and 300 "Three hundredth".
void PrintHundredStrTh(QString &out, int n, bool bCapital)
{
    n = qAbs(n % 1000);
    const int d = n % 100;
    const int h = n / 100;
    const bool bCapTens = bCapital && n < 100;
    QString tens;
    if (d >= 20) {
        if (d % 10 != 0)
            tens = word(kEnglishTens[d / 10], bCapTens) + QLatin1Char('-') + lowerFirst(kEnglishUnitsTh[d % 10]);
        else
            tens = word(kEnglishTensTh[d / 10], bCapTens);
    } else if (d >= 1) {
        tens = word(kEnglishUnitsTh[d], bCapTens);
    }
    if (h > 0) {
        out = QStringLiteral("%1 hundred").arg(word(kEnglishUnits[h], bCapital));
        if (d > 0)
            out += QLatin1Char(' ') + tens;
        else
            out += QLatin1String("th");
    } else {
        out = tens;
    }
}

// Writes the last four digits of n from the thousands down, shrinking m as it goes. Zero gives an
// empty string, so callers wanting a word for zero must supply it themselves.
void PrintHZWanStr(QString &out, int n, bool bFinancial)
{
    const QStringList digits = list(bFinancial ? kDigitsFinancial : kDigits, 10);
    const QString ten = digits.at(9);
    const QString zero = text(kZero);
    // Valid for 1 to 10 only; the branches below make sure a zero digit never gets here.
    auto D = [&digits](int d) { return digits.at(d - 1); };

    int m = qAbs(n % 10000);
    out.clear();
    bool bTens = true; // step 3 still to do
    if (m >= 1000) {
        out += D(m / 1000) + text(bFinancial ? kThousandFinancial : kThousand);
        m %= 1000;
        // A round thousand ends here; going on would append a zero word for the empty hundreds
        // place.
        if (m == 0)
            return;
        // One zero word covers the gap, even when both hundreds and tens are missing: 1005 is 一千零五
        // and 1020 is 一千零二十.
        if (m < 100)
            out += zero;
    }
    if (m >= 100) {
        out += D(m / 100) + text(bFinancial ? kHundredFinancial : kHundred);
        m %= 100;
        if (m == 0)
            return;
        if (m < 10) {
            out += zero;
            // The tens place is already settled here, by the zero word: 105 is 一百零五.
            bTens = false;
        } else if (m <= 19) {
            // After a hundred, ten is spoken with a leading one: 115 is 一百一十五, while plain 15 is
            // 十五. Clearing bTens keeps the block below from adding a second ten.
            out += D(1) + ten;
            bTens = false;
        }
    }
    if (bTens) {
        if (m >= 20)
            out += D(m / 10) + ten;
        else if (m >= 10)
            out += ten;
    }
    if (m % 10 > 0)
        out += D(m % 10);
}

// Formats n in the given style. Numbers a style cannot express come back as plain decimal digits,
// so an item past the end of a symbol set still shows its number. Only an unknown style gives an
// empty string, and then only for n of zero or more.
QString GetNumberString(int nStyle, int n)
{
    const QString decimal = QString::number(n);
    // Negative numbers leave here for every style, so the cases below can rely on n being at least
    // 0.
    if (nStyle == 0 || n < 0)
        return decimal;
    switch (nStyle) {
    case 1:
    case 2: {
        if (n == 0 || n > 10000)
            return decimal;
        const QString s = roman(n);
        return nStyle == 1 ? s : s.toLower();
    }
    case 3:
    case 4: {
        if (n == 0 || n > 780)
            return decimal;
        // The letter cycles through the alphabet and is repeated once more per full round: 26 is
        // Z, 27 is AA, 28 is BB, and the limit 780 is thirty Zs.
        const QChar letter(QLatin1Char(char((nStyle == 3 ? 'A' : 'a') + (n - 1) % 26)));
        return QString((n - 1) / 26 + 1, letter);
    }
    case 5:
    case 6:
        if (n == 0)
            return text(kZero);
        // From here on the count of ten-thousands would need five digits, which PrintHZWanStr
        // would cut to the last four.
        if (n >= 100000000)
            return decimal;
        return chineseNumber(n, nStyle == 6);
    case 7:
    case 8: {
        const QStringList names = nStyle == 7 ? list(kStems, 10) : list(kBranches, 12);
        const int nCount = nStyle == 7 ? 10 : 12;
        // The minimum length requested from list() is the same as nCount, which keeps the index in
        // range.
        return (n < 1 || n > nCount) ? decimal : names.at(n - 1);
    }
    case 9:
        // Circled numbers 1 to 10 follow one another from 0xD9, so 3 maps to 0xDB. The next two
        // styles work alike with runs of 20: parenthesized from 0xC5, full-stop from 0xB1.
        return (n < 1 || n > 10) ? decimal : gb2312Symbol(0xD9 + n - 1);
    case 10:
        return (n < 1 || n > 20) ? decimal : gb2312Symbol(0xC5 + n - 1);
    case 11:
        return (n < 1 || n > 20) ? decimal : gb2312Symbol(0xB1 + n - 1);
    case 12: {
        const char *pSuffix = "th";
        // Numbers ending in 11, 12 and 13 keep "th" despite their last digit: 21st, but 111th.
        if (n % 10 == 1 && n % 100 != 11)
            pSuffix = "st";
        else if (n % 10 == 2 && n % 100 != 12)
            pSuffix = "nd";
        else if (n % 10 == 3 && n % 100 != 13)
            pSuffix = "rd";
        return decimal + QLatin1String(pSuffix);
    }
    case 13:
    case 14:
        if (n >= 1000000)
            return decimal;
        if (n == 0)
            return nStyle == 13 ? QStringLiteral("Zero") : QStringLiteral("Zeroth");
        return englishWords(n, nStyle == 14);
    case 15:
        // The width is a minimum: 7 becomes "07", while 123 stays "123". The next style pads to
        // three digits.
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    case 16:
        return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    default:
        return QString();
    }
}

// ---------------------------------------------------------------- item

CItemDescr::CItemDescr() : m_strSymbol(QString::fromUtf8("※")) {}

// QObject cannot be copied, so the base starts fresh and only the descriptor fields are taken
// over; parent, object name and connections stay with the source.
CItemDescr::CItemDescr(const CItemDescr &other) : QObject() { *this = other; }

CItemDescr &CItemDescr::operator=(const CItemDescr &other)
{
    m_nKind = other.m_nKind;
    m_strSymbol = other.m_strSymbol;
    m_nStartNumber = other.m_nStartNumber;
    m_nAlign = other.m_nAlign;
    m_nLength = other.m_nLength;
    m_nTextIndent = other.m_nTextIndent;
    m_nFontID = other.m_nFontID;
    m_nParaFormat = other.m_nParaFormat;
    m_nHangIndent = other.m_nHangIndent;
    m_nListSerial = other.m_nListSerial;
    return *this;
}

// Compares the same fields that operator= copies; a new field has to be added to both, and to
// Write and ReadItemFields if it is stored.
bool CItemDescr::operator==(const CItemDescr &other) const
{
    return m_nKind == other.m_nKind && m_strSymbol == other.m_strSymbol && m_nStartNumber == other.m_nStartNumber
        && m_nAlign == other.m_nAlign && m_nLength == other.m_nLength && m_nTextIndent == other.m_nTextIndent
        && m_nFontID == other.m_nFontID && m_nParaFormat == other.m_nParaFormat
        && m_nHangIndent == other.m_nHangIndent && m_nListSerial == other.m_nListSerial;
}

// The order is that of the stored record, not of operator=: the hanging indent comes right after
// the alignment. ReadItemFields depends on it.
void CItemDescr::Write(QIODevice *pDevice) const
{
    DxWrite<quint8>(pDevice, m_nKind);
    WriteString(m_strSymbol, pDevice);
    DxWrite<quint16>(pDevice, m_nStartNumber);
    DxWrite<quint8>(pDevice, m_nAlign);
    DxWrite<quint8>(pDevice, m_nHangIndent);
    DxWrite<quint16>(pDevice, m_nLength);
    DxWrite<quint16>(pDevice, m_nTextIndent);
    DxWrite<quint16>(pDevice, m_nFontID);
    DxWrite<quint16>(pDevice, m_nParaFormat);
    DxWrite<quint16>(pDevice, m_nListSerial);
    DxWriteEndMark(pDevice);
}

// Reads the item part of a record that ends at nEnd, for plain items and as the first part of a
// contents record. On false the descriptor keeps its old values, but the device may already have
// moved forward.
bool CItemDescr::ReadItemFields(QIODevice *pDevice, qint64 nEnd)
{
    DxTracePos("[CItemDescr::Read] pFile->pos 1 =", pDevice);
    if (!DxHasBytes(pDevice, 1, nEnd))
        return false;
    CItemDescr r;
    DxRead(pDevice, r.m_nKind);
    ReadString(r.m_strSymbol, pDevice, nEnd);
    DxTracePos("[CItemDescr::Read] pFile->pos 2 =", pDevice);
    // The symbol has variable length, so the remaining fixed fields can be checked only once it
    // has been read.
    if (!DxHasBytes(pDevice, kItemFieldsAfterSymbol, nEnd))
        return false;
    DxRead(pDevice, r.m_nStartNumber);
    DxRead(pDevice, r.m_nAlign);
    DxRead(pDevice, r.m_nHangIndent);
    DxRead(pDevice, r.m_nLength);
    DxRead(pDevice, r.m_nTextIndent);
    DxRead(pDevice, r.m_nFontID);
    DxRead(pDevice, r.m_nParaFormat);
    DxRead(pDevice, r.m_nListSerial);
    DxSkipTrailingBlocks(pDevice, nEnd);
    // The qualified call assigns the item fields alone, also when the object is a CContentDescr.
    CItemDescr::operator=(r);
    return true;
}

bool CItemDescr::Read(QIODevice *pDevice, qint64 nEnd) { return ReadItemFields(pDevice, nEnd); }

// Splits a pattern around its first number slot and returns the style code between the percent
// signs. "(%3%)" gives prefix "(", suffix ")" and style 3. Text in the slot that is not a number
// converts to 0, the decimal style. For kinds other than Number the outputs are left untouched, so
// callers must pass them in cleared.
int CItemDescr::_AnalyseSymbol(const QString &symbol, QString &prefix, QString &suffix) const
{
    if (m_nKind != Number)
        return 0;
    int nOpen = -1;
    for (int i = 0; i < symbol.size(); ++i) {
        if (symbol.at(i) != QLatin1Char('%'))
            continue;
        // Skipping both characters of a doubled sign keeps the second one from being taken as the
        // start of a slot: "%%%1%" has the prefix "%" and style 1.
        if (i + 1 < symbol.size() && symbol.at(i + 1) == QLatin1Char('%')) {
            ++i; // a literal "%"
            continue;
        }
        nOpen = i;
        break;
    }
    if (nOpen < 0) {
        // No number slot: the whole pattern stands before a decimal number.
        prefix = unescapePercent(symbol);
        suffix.clear();
        return 0;
    }
    int nClose = symbol.indexOf(QLatin1Char('%'), nOpen + 1);
    // An unclosed slot extends to the end of the pattern, so "No. %5" still gives style 5, with an
    // empty suffix.
    if (nClose < 0)
        nClose = symbol.size();
    prefix = unescapePercent(symbol.left(nOpen));
    suffix = unescapePercent(symbol.mid(nClose + 1));
    return symbol.mid(nOpen + 1, nClose - nOpen - 1).toInt();
}

int CItemDescr::AnalyseSymbol(QString &prefix, QString &suffix) const
{
    return _AnalyseSymbol(m_strSymbol, prefix, suffix);
}

// Only a single level is analysed: when a and b differ the result is -1 with the outputs cleared.
// Otherwise the part of the symbol before the first '#' is used.
int CItemDescr::AnalyseMultiSymbol(int a, int b, QString &prefix, QString &suffix, QString &rest) const
{
    prefix.clear();
    suffix.clear();
    rest.clear();
    if (a != b)
        return -1;
    const int nHash = m_strSymbol.indexOf(QLatin1Char('#'));
    return _AnalyseSymbol(nHash < 0 ? m_strSymbol : m_strSymbol.left(nHash), prefix, suffix);
}

QString CItemDescr::GetNumberString(int n) const
{
    QString prefix;
    QString suffix;
    const int nStyle = AnalyseSymbol(prefix, suffix);
    // The suffix may still hold what follows a '#', which is not part of the shown number. With
    // the symbol "%1%.#x" and n = 4 the result is "IV.".
    const int nHash = suffix.indexOf(QLatin1Char('#'));
    if (nHash >= 0)
        suffix.truncate(nHash);
    return prefix + GetNumberString(nStyle, n) + suffix;
}

QString CItemDescr::GetNumberString(int nStyle, int n) const
{
    // The leading :: is required: without it the call would find this member again and recurse
    // without end. Kinds other than Number give an empty string.
    return m_nKind == Number ? ::GetNumberString(nStyle, n) : QString();
}

// The two extra arguments have no influence on the result.
QString CItemDescr::GetNumberString(int n, int, int *) const { return GetNumberString(n); }

// Shows how the first item would look: its start number formatted through the pattern, or the
// bullet symbol itself.
QString CItemDescr::GetStyleSample() const
{
    if (m_nKind == Number)
        return GetNumberString(int(m_nStartNumber));
    if (m_nKind == Bullet)
        return m_strSymbol;
    return QString();
}

// ---------------------------------------------------------------- contents

CContentDescr::CContentDescr(const CContentDescr &other) : CItemDescr(other) { *this = other; }

CContentDescr &CContentDescr::operator=(const CContentDescr &other)
{
    CItemDescr::operator=(other);
    m_strLeader = other.m_strLeader;
    m_strPagePrefix = other.m_strPagePrefix;
    m_strPageSuffix = other.m_strPageSuffix;
    m_nShowPageNumber = other.m_nShowPageNumber;
    m_nPageNumberRight = other.m_nPageNumberRight;
    m_nPageNumberWidth = other.m_nPageNumberWidth;
    m_nReserved1 = other.m_nReserved1;
    m_nReserved2 = other.m_nReserved2;
    return *this;
}

// The item part is written as a complete record with its own end mark, and the contents fields
// follow with a second one. Read relies on this, since ReadItemFields consumes the first part on
// its own.
void CContentDescr::Write(QIODevice *pDevice) const
{
    CItemDescr::Write(pDevice);
    WriteString(m_strLeader, pDevice);
    WriteString(m_strPagePrefix, pDevice);
    WriteString(m_strPageSuffix, pDevice);
    DxWrite<quint8>(pDevice, m_nShowPageNumber);
    DxWrite<quint8>(pDevice, m_nPageNumberRight);
    DxWrite<qint16>(pDevice, m_nPageNumberWidth);
    DxWrite<quint16>(pDevice, m_nReserved1);
    DxWrite<quint32>(pDevice, m_nReserved2);
    DxWriteEndMark(pDevice);
}

// Everything goes into r and is taken over only at the end, so a record that breaks off after a
// valid item part does not leave a half-updated descriptor.
bool CContentDescr::Read(QIODevice *pDevice, qint64 nEnd)
{
    CContentDescr r;
    if (!r.ReadItemFields(pDevice, nEnd))
        return false;
    ReadString(r.m_strLeader, pDevice, nEnd);
    ReadString(r.m_strPagePrefix, pDevice, nEnd);
    ReadString(r.m_strPageSuffix, pDevice, nEnd);
    if (!DxHasBytes(pDevice, kContentFieldsAfterStrings, nEnd))
        return false;
    DxRead(pDevice, r.m_nShowPageNumber);
    DxRead(pDevice, r.m_nPageNumberRight);
    DxRead(pDevice, r.m_nPageNumberWidth);
    DxRead(pDevice, r.m_nReserved1);
    DxRead(pDevice, r.m_nReserved2);
    DxSkipTrailingBlocks(pDevice, nEnd);
    *this = r;
    return true;
}
