/*
 * Finds the pinyin readings of Chinese characters in two fixed-record tables and prepares them for
 * labelling text. Character records point by number into the syllable table; both are checked
 * completely when loaded, so later lookups can decode them without further checks. HanziToPinyin
 * settles characters with several readings through a replaceable chooser. The label and frame
 * functions walk a text and use it, unless the caller passes a reading function of its own.
 */
#include "document/pinyin.h"

#include "resources/coreresources.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

const char kHanziResource[] = ":/DravixCore/pinyin/HanziCodedf.dat";
const char kPinyinResource[] = ":/DravixCore/pinyin/PinyinCodedf.dat";
// Byte widths of the text part of a record; a little-endian 16-bit number follows directly after
// it in both tables.
constexpr int kHanziField = 6;
constexpr int kPinyinField = 10;

PinyinChooser& chooser()
{
    static PinyinChooser s_chooser;
    return s_chooser;
}

// A resource that cannot be opened gives an empty array, which Load rejects.
QByteArray readResource(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A zero-padded UTF-8 field: at least one byte, nothing but zeros after the
// first zero, and well-formed UTF-8 (it decodes and encodes back the same).
bool validField(const char* field, int size)
{
    // The length is bounded because a text that fills the whole field has no closing zero.
    const int length = int(qstrnlen(field, uint(size)));
    if (length == 0)
        return false;
    for (int i = length; i < size; ++i) {
        if (field[i] != 0)
            return false;
    }
    const QByteArray bytes(field, length);
    // Decoding puts a replacement character in place of malformed bytes, so encoding again gives
    // different bytes.
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

QByteArray fieldBytes(const char* field, int size)
{
    return QByteArray(field, int(qstrnlen(field, uint(size))));
}

} // namespace

const CPinyinTable& CPinyinTable::Builtin()
{
    // Loaded once, on first use. After a failed load the table stays empty, lookups find no
    // readings, and the warning is not repeated.
    static const CPinyinTable s_table = [] {
        DravixInitCoreResources();
        CPinyinTable table;
        if (!table.Load(readResource(kHanziResource), readResource(kPinyinResource)))
            qWarning("pinyin tables in the resources are damaged; no readings");
        return table;
    }();
    return s_table;
}

// All or nothing: the members are assigned only after both tables pass, so a failed load leaves
// the earlier content in place.
bool CPinyinTable::Load(const QByteArray& hanzi, const QByteArray& pinyin)
{
    if (pinyin.isEmpty() || pinyin.size() % kPinyinRecord != 0)
        return false;
    if (hanzi.size() < kHanziRecord || hanzi.size() % kHanziRecord != 0)
        return false;
    const int syllables = pinyin.size() / kPinyinRecord;
    if (syllables > 32768)   // indexes are i16 in the character records
        return false;
    for (int i = 0; i < syllables; ++i) {
        const char* record = pinyin.constData() + i * kPinyinRecord;
        // Each syllable record carries its own position, so a missing or misplaced record is
        // noticed here.
        if (!validField(record, kPinyinField) || qFromLittleEndian<quint16>(record + kPinyinField) != i)
            return false;
    }
    // The last record is a terminator that must be all zeros and is not counted, so a file of 101
    // records holds 100 characters.
    const int characters = hanzi.size() / kHanziRecord - 1;
    const char* end = hanzi.constData() + characters * kHanziRecord;
    if (std::any_of(end, end + kHanziRecord, [](char c) { return c != 0; }))
        return false;
    for (int i = 0; i < characters; ++i) {
        const char* record = hanzi.constData() + i * kHanziRecord;
        const qint16 index = qFromLittleEndian<qint16>(record + kHanziField);
        if (!validField(record, kHanziField) || index < 0 || index >= syllables)
            return false;
    }
    m_baHanzi = hanzi;
    m_baPinyin = pinyin;
    m_nHanziCount = characters;
    m_nSyllableCount = syllables;
    return true;
}

QString CPinyinTable::HanziAt(int record) const
{
    if (record < 0 || record >= m_nHanziCount)
        return QString();
    return QString::fromUtf8(fieldBytes(m_baHanzi.constData() + record * kHanziRecord, kHanziField));
}

int CPinyinTable::ReadingAt(int record) const
{
    if (record < 0 || record >= m_nHanziCount)
        return -1;
    return qFromLittleEndian<qint16>(m_baHanzi.constData() + record * kHanziRecord + kHanziField);
}

QString CPinyinTable::Syllable(int index) const
{
    if (index < 0 || index >= m_nSyllableCount)
        return QString();
    return QString::fromUtf8(fieldBytes(m_baPinyin.constData() + index * kPinyinRecord, kPinyinField));
}

// Every field was checked to be well-formed UTF-8, so comparing the bytes
// is comparing the decoded characters.
bool CPinyinTable::recordIs(int record, const QByteArray& utf8) const
{
    // Does no range check; callers must keep record between 0 and m_nHanziCount - 1.
    return fieldBytes(m_baHanzi.constData() + record * kHanziRecord, kHanziField) == utf8;
}

QVector<int> CPinyinTable::Readings(const QString& character) const
{
    QVector<int> readings;
    const QByteArray utf8 = character.toUtf8();
    // A text longer than the field cannot equal a record, so the scan is spared.
    if (utf8.isEmpty() || utf8.size() > kHanziField)
        return readings;
    int start = 0;
    while (start < m_nHanziCount && !recordIs(start, utf8))
        ++start;
    if (start == m_nHanziCount)
        return readings;
    // The records of a character are adjacent, so the window holds them all
    // as long as a character has no more than eight readings.
    for (int i = start; i >= 0 && i >= start - kWindowBack; --i) {
        if (recordIs(i, utf8))
            readings.append(ReadingAt(i));
    }
    for (int i = start + 1; i < m_nHanziCount && i <= start + kWindowAhead; ++i) {
        if (recordIs(i, utf8))
            readings.append(ReadingAt(i));
    }
    // Readings are ordered by syllable number, not by record. This order decides the rows the
    // chooser gets and which reading comes first without one.
    std::sort(readings.begin(), readings.end());
    return readings;
}

QStringList CPinyinTable::ReadingTexts(const QString& character) const
{
    QStringList texts;
    for (int index : Readings(character))
        texts.append(Syllable(index));
    return texts;
}

void SetPinyinChooser(PinyinChooser newChooser)
{
    chooser() = std::move(newChooser);
}

// No reading gives an empty string and a single one is returned without asking. With several, the
// chooser picks the row, or the first is used if none is set. A row outside the list, such as -1,
// also gives an empty string.
QString HanziToPinyin(QString character, bool lookup)
{
    if (!lookup)
        return QString();
    const QStringList readings = CPinyinTable::Builtin().ReadingTexts(character);
    if (readings.size() < 2)
        return readings.value(0);
    const int row = chooser() ? chooser()(character, readings) : 0;
    return readings.value(row);
}

// Plans the labels without changing the text. Positions assume the steps are applied in order,
// each adding prefix and suffix: with lengths 3 and 2, two labelled characters at 0 and 1 get
// positions 0 and 6, and an end of 2 becomes 12.
QVector<tagPinyinLabelStep> PinyinLabelSteps(const QString& text, const QVector<quint16>& fontIds,
                                             int start, int end, int prefixLength, int suffixLength,
                                             int* newEnd, const std::function<QString(const QString&)>& reading)
{
    QVector<tagPinyinLabelStep> steps;
    // Start is clamped first because it is the lower bound for end; an end before start gives an
    // empty range.
    start = qBound(0, start, text.size());
    end = qBound(start, end, text.size());
    const int growth = qMax(0, prefixLength) + qMax(0, suffixLength);
    for (int i = start; i < end; ++i) {
        const QChar ch = text[i];
        // Characters whose font id has the top bit set are passed over. Where fontIds is shorter
        // than the text, the bit counts as clear.
        if ((i < fontIds.size() && (fontIds[i] & 0x8000)) || !IsHanziChar(ch))
            continue;
        const QString pinyin = reading ? reading(QString(ch)) : HanziToPinyin(QString(ch), true);
        // An empty reading ends the whole walk, but the steps gathered so far are kept and counted
        // in newEnd.
        if (pinyin.isEmpty())
            break;
        steps.append({i + steps.size() * growth, ch, pinyin});
    }
    if (newEnd)
        *newEnd = end + steps.size() * growth;
    return steps;
}

// Unlike PinyinLabelSteps, a character without a reading does not stop the walk; it becomes a
// piece with empty pinyin.
QVector<tagPinyinPiece> PinyinFramePieces(const QString& run,
                                          const std::function<QString(const QString&)>& reading)
{
    QVector<tagPinyinPiece> pieces;
    for (const QChar ch : run) {
        QString pinyin;
        if (IsHanziChar(ch))
            pinyin = reading ? reading(QString(ch)) : HanziToPinyin(QString(ch), true);
        // The space goes only between two neighbouring pieces with readings, so their syllables do
        // not run together: two such characters give three pieces.
        if (!pinyin.isEmpty() && !pieces.isEmpty() && pieces.constLast().IsWord())
            pieces.append({QLatin1Char(' '), QString()});
        pieces.append({ch, pinyin});
    }
    return pieces;
}
