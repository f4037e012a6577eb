/*
 * Checks pinyin lookup from the table up to the text functions built on it. The table class is
 * tested on its compiled-in data and on small byte tables assembled by the helpers, which also
 * supply the damaged input that loading must refuse. Single-character conversion, splitting a run
 * into pieces and planning labels in a text are tested through a chooser callback that picks among
 * several readings. That callback is state shared between tests, so a test installs its own before
 * converting and cleanup() resets it afterwards.
 */
#include "document/pinyin.h"

#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

namespace {

// Small tables built by hand: syllables and (character, index) records.
QByteArray pinyinBytes(const QStringList& syllables)
{
    // A record takes 12 bytes: the UTF-8 text zero-padded to 10, then the syllable's own position
    // as a 16-bit little-endian number. "a3" at position 3 becomes 'a', '3', eight zeros, 3, 0.
    // Longer text would be cut at 10 bytes, so the record size holds for any input.
    QByteArray bytes;
    for (int i = 0; i < syllables.size(); ++i) {
        QByteArray record = syllables[i].toUtf8().leftJustified(10, '\0', true);
        char index[2];
        qToLittleEndian<quint16>(quint16(i), index);
        bytes += record + QByteArray(index, 2);
    }
    return bytes;
}

// A record takes 8 bytes: the UTF-8 character zero-padded to 6, then a signed 16-bit little-endian
// syllable index. Signed, so that a test can store -1. A table ends with a record of eight zeros;
// passing false for terminate leaves it out.
QByteArray hanziBytes(const QVector<QPair<QString, int>>& records, bool terminate = true)
{
    QByteArray bytes;
    for (const auto& r : records) {
        char index[2];
        qToLittleEndian<qint16>(qint16(r.second), index);
        bytes += r.first.toUtf8().leftJustified(6, '\0', true) + QByteArray(index, 2);
    }
    if (terminate)
        bytes += QByteArray(8, '\0');
    return bytes;
}

QVector<QPair<QString, int>> records(const QString& spec)
{
    // "X0 X1 Y2": character then index
    QVector<QPair<QString, int>> list;
    // Whatever follows the first character is read as a number, so "X10" gives index 10 and "X-1"
    // gives -1. An empty spec gives an empty list.
    for (const QString& item : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append({item.left(1), item.mid(1).toInt()});
    return list;
}

// Each name carries its own position, and valid indices run from 0 to 9. X10 is therefore the
// first index out of range.
const QStringList kSyllables = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};

// Tone of a syllable (1-4, 0 toneless) and its letters without the mark.
struct Tone
{
    // Becomes -1 when the syllable carries more than one tone mark.
    int tone = 0;
    // Index in letters of the character that carries the mark; stays -1 for a toneless syllable.
    int markAt = -1;
    QString letters;
};

// Decomposes the syllable so that tone marks stand apart from their letters. For "nǚ" the sequence
// is n, u, diaeresis, caron: the diaeresis is joined back to the u, the caron is taken out, and
// the result is letters "nü", tone 3, markAt 1.
Tone toneOf(const QString& syllable)
{
    Tone t;
    const QString nfd = syllable.normalized(QString::NormalizationForm_D);
    for (const QChar ch : nfd) {
        // The marks are listed in tone order (macron, acute, caron, grave), so the position found
        // plus one is the tone.
        const int mark = QStringLiteral("\u0304\u0301\u030C\u0300").indexOf(ch);
        if (mark >= 0) {
            t.tone = t.tone ? -1 : mark + 1;   // -1: two marks
            // In decomposed text a mark follows its base letter, which is the last one collected
            // so far.
            t.markAt = t.letters.size() - 1;
        } else if (ch.isMark() && !t.letters.isEmpty()) {
            // A mark that is not a tone belongs to the letter, as in ü and ê. Recomposing keeps
            // the letter one character long, so markAt and markPosition() count alike.
            t.letters = QString(t.letters + ch).normalized(QString::NormalizationForm_C);
        } else {
            t.letters += ch;
        }
    }
    return t;
}

// Where the tone mark belongs: on a or e, on the o of ou, else on the last
// vowel; on the nasal of a syllable without vowels.
int markPosition(QString letters)
{
    // Works on a copy, and swaps one character for one character, so the position returned is
    // valid in the caller's string too.
    letters.replace(QChar(0x0251), QLatin1Char('a'));
    // The first match wins: "liao" gives 2, the a, although an o comes after it.
    for (const QChar v : QStringLiteral("aeê")) {
        if (letters.contains(v))
            return letters.indexOf(v);
    }
    if (letters.contains(QStringLiteral("ou")))
        return letters.indexOf(QStringLiteral("ou"));
    // Searching from the end puts the mark on the second vowel of a pair: "liu" gives 2, the u,
    // and "gui" gives 2, the i.
    for (int i = letters.size() - 1; i >= 0; --i) {
        if (QStringLiteral("iouü").contains(letters[i]))
            return i;
    }
    // Without a vowel the first letter counts, which is the nasal in "n" or "ng".
    return 0;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a test once for each row its
// _data partner adds. The column names there must match the QFETCH names in the test.
class tst_Pinyin : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, even a failed one. chooser() installs a lambda that refers to its
    // local variables, so it must not stay installed once that function has returned.
    void cleanup() { SetPinyinChooser({}); }

    void readings_data();
    void readings();
    void tellingSyllables_data();
    void tellingSyllables();
    void builtinCharacterRecords();
    void builtinSyllables();
    void chooser_data();
    void chooser();
    void window_data();
    void window();
    void damagedTables_data();
    void damagedTables();
    void framePieces_data();
    void framePieces();
    void labelSteps_data();
    void labelSteps();
};

void tst_Pinyin::readings_data()
{
    // The expected texts use the typographic ɑ (U+0251) and ɡ (U+0261) where the table does. A
    // plain a or g typed in their place looks much the same but fails the comparison.
    QTest::addColumn<QString>("character");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("了") << "了" << QStringList{"le", "liǎo", "liào"};
    QTest::newRow("啊 starts with ā") << "啊" << QStringList{"ā", "á", "ǎ", "à", "ɑ"};
    QTest::newRow("阿") << "阿" << QStringList{"ā", "ɑ", "ē"};
    QTest::newRow("和") << "和" << QStringList{"hé", "hè", "hú", "huó", "huò"};
    QTest::newRow("行 sorted, not in record order") << "行" << QStringList{"hánɡ", "hànɡ", "xínɡ", "xìnɡ"};
    QTest::newRow("one reading") << "我" << QStringList{"wǒ"};
    QTest::newRow("ü") << "女" << QStringList{"nǚ"};
    QTest::newRow("last GB2312 hanzi") << "齄" << QStringList{"zhā"};
    QTest::newRow("radical read from the customary field") << "丨" << QStringList{"ɡǔn"};
    QTest::newRow("traditional form outside GB2312") << "們" << QStringList{};
    QTest::newRow("Latin letter") << "a" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("two characters") << "了啊" << QStringList{};
    // In UTF-8 this is 了 followed by a zero byte, which is just how a zero-padded character field
    // begins. The lookup must still treat it as two characters and find nothing.
    QTest::newRow("character and padding") << QString("了") + QChar(0) << QStringList{};
}

void tst_Pinyin::readings()
{
    QFETCH(QString, character);
    QFETCH(QStringList, expected);

    QCOMPARE(CPinyinTable::Builtin().ReadingTexts(character), expected);
}

void tst_Pinyin::tellingSyllables_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("syllable");

    const QStringList first = {"ā", "á", "ǎ", "à", "ɑ", "āi", "ái", "ǎi", "ài", "ān"};
    for (int i = 0; i < first.size(); ++i)
        QTest::addRow("%d", i) << i << first[i];
    QTest::newRow("out of range") << -1 << QString();
}

void tst_Pinyin::tellingSyllables()
{
    QFETCH(int, index);
    QFETCH(QString, syllable);

    QCOMPARE(CPinyinTable::Builtin().Syllable(index), syllable);
}

// Every GB2312 hanzi once, in GB2312 order, its records adjacent and few
// enough for the lookup window.
void tst_Pinyin::builtinCharacterRecords()
{
    const CPinyinTable& table = CPinyinTable::Builtin();
    QVERIFY2(!table.IsEmpty(), "the compiled-in tables did not load");
    QCOMPARE(table.HanziAt(0), QStringLiteral("啊"));
    QTextCodec* gb = QTextCodec::codecForName("GB2312");
    QVERIFY(gb);

    QSet<QString> seen;
    QByteArray previous;
    int run = 0;
    for (int i = 0; i < table.HanziCount(); ++i) {
        const QString ch = table.HanziAt(i);
        QVERIFY2(ch.size() == 1 && IsHanziChar(ch[0]), qPrintable(QString("record %1").arg(i)));
        // Repeats of a character are its further readings. run counts them without the first
        // record, so the limit of 7 repeats means at most 8 records, the reach that window()
        // tests.
        if (i > 0 && ch == table.HanziAt(i - 1)) {
            QVERIFY2(++run < 8, qPrintable(ch + " has more readings than the lookup reaches"));
            continue;
        }
        run = 0;
        // A character seen before but not in the preceding record has its records in two places,
        // and a lookup from the first place could miss the second.
        QVERIFY2(!seen.contains(ch), qPrintable(ch + " is split into two runs"));
        seen.insert(ch);
        const QByteArray code = gb->fromUnicode(ch);
        QVERIFY2(code.size() == 2 && quint8(code[0]) >= 0xB0, qPrintable(ch + " is not a GB2312 hanzi"));
        // Two-byte codes compared byte by byte follow GB2312 order. previous starts out empty, so
        // the first code passes.
        QVERIFY2(code > previous, qPrintable(ch + " is out of GB2312 order"));
        previous = code;
        QVERIFY(table.ReadingAt(i) >= 0 && table.ReadingAt(i) < table.SyllableCount());
    }
    // GB2312 defines 6763 hanzi. With the checks above, which admit only distinct GB2312 hanzi,
    // this count shows that none is left out.
    QCOMPARE(seen.size(), 6763);
}

// Syllables in alphabetical order with tones 1-4 then toneless, typographic
// ɑ and ɡ, the tone mark where it belongs, every syllable used.
void tst_Pinyin::builtinSyllables()
{
    const CPinyinTable& table = CPinyinTable::Builtin();
    QVERIFY(table.SyllableCount() > 1000);
    QCOMPARE(table.Syllable(table.SyllableCount() - 1), QStringLiteral("zuò"));

    // Starts out all false; a syllable still false after the pass over the character records is
    // one that nothing refers to.
    QVector<bool> used(table.SyllableCount());
    for (int i = 0; i < table.HanziCount(); ++i)
        used[table.ReadingAt(i)] = true;

    QString previousLetters;
    int previousTone = 0;
    for (int i = 0; i < table.SyllableCount(); ++i) {
        const QString s = table.Syllable(i);
        const Tone t = toneOf(s);
        QVERIFY2(used[i], qPrintable(s + " is read by no character"));
        QVERIFY2(t.tone >= 0, qPrintable(s + " has two tone marks"));
        QVERIFY2(!s.contains(QLatin1Char('a')) && !s.contains(QLatin1Char('g')),
                 qPrintable(s + " keeps a plain a or g"));
        if (t.tone > 0)
            QVERIFY2(t.markAt == markPosition(t.letters), qPrintable(s + ": tone mark misplaced"));
        // Builds a key whose plain character order is the table's order. ɑ and ɡ sort as a and g,
        // ü becomes v and so follows u, and ê becomes e plus a character above z, which puts it
        // after syllables such as "er".
        QString key = t.letters;
        key.replace(QChar(0x0251), QLatin1Char('a')).replace(QChar(0x0261), QLatin1Char('g'))
            .replace(QChar(0x00FC), QLatin1Char('v')).replace(QChar(0x00EA), QStringLiteral("e\x7f"));
        // Toneless counts as 5 so that it sorts after the fourth tone: "à" has key "a" and tone 4,
        // "ɑ" has key "a" and tone 5, and "āi" follows with the longer key "ai".
        const int tone = t.tone ? t.tone : 5;
        if (i > 0) {
            // Both comparisons are strict, so a syllable that appears twice in a row fails as
            // well.
            QVERIFY2(previousLetters < key || (previousLetters == key && previousTone < tone),
                     qPrintable(QString("%1 before %2").arg(table.Syllable(i - 1), s)));
        }
        previousLetters = key;
        previousTone = tone;
    }
}

void tst_Pinyin::chooser_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("lookup");
    QTest::addColumn<int>("row");       // the chooser's answer
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("asked");

    // Row 1 would lie beyond an offer of one reading, so getting "wǒ" also shows that the answer
    // was not used.
    QTest::newRow("one reading, never asked") << "我" << true << 1 << "wǒ" << false;
    QTest::newRow("first row") << "了" << true << 0 << "le" << true;
    QTest::newRow("last row of the sorted offer") << "了" << true << 2 << "liào" << true;
    // A declined choice and a row beyond the offer both give an empty result, with no fallback to
    // the first reading.
    QTest::newRow("declined") << "了" << true << -1 << "" << true;
    QTest::newRow("row beyond the offer") << "了" << true << 3 << "" << true;
    QTest::newRow("no lookup") << "了" << false << 0 << "" << false;
    QTest::newRow("no lookup, one reading") << "我" << false << 0 << "" << false;
    QTest::newRow("not in the table") << "們" << true << 0 << "" << false;
}

void tst_Pinyin::chooser()
{
    QFETCH(QString, character);
    QFETCH(bool, lookup);
    QFETCH(int, row);
    QFETCH(QString, result);
    QFETCH(bool, asked);

    bool wasAsked = false;
    SetPinyinChooser([&](const QString& ch, const QStringList& offer) {
        wasAsked = true;
        // A failing QCOMPARE executes a plain return, which does not compile in a lambda that
        // returns int. The inner lambda returns nothing; after a failure there the outer one still
        // answers with row, and the failure stays recorded.
        [&] {
            QCOMPARE(ch, character);
            QCOMPARE(offer, CPinyinTable::Builtin().ReadingTexts(character));
        }();
        return row;
    });
    QCOMPARE(HanziToPinyin(character, lookup), result);
    QCOMPARE(wasAsked, asked);
}

void tst_Pinyin::window_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("sorted by syllable index") << "X3 X1 X2 Y0" << "X" << QList<int>{1, 2, 3};
    QTest::newRow("after another character") << "Y0 X5 X4" << "X" << QList<int>{4, 5};
    QTest::newRow("eight records reach") << "X7 X6 X5 X4 X3 X2 X1 X0" << "X" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    // The lookup covers eight records from the first match, here 8 down to 1. X0 is the ninth and
    // is lost; the rest come back sorted.
    QTest::newRow("the ninth is out of reach") << "X8 X7 X6 X5 X4 X3 X2 X1 X0" << "X"
                                               << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // A different character within reach is skipped and does not end the search.
    QTest::newRow("a stray record in reach") << "X1 Y0 X2" << "X" << QList<int>{1, 2};
    QTest::newRow("absent") << "X1 Y0" << "Z" << QList<int>{};
    QTest::newRow("last record") << "Y0 Y1 X9" << "X" << QList<int>{9};
}

void tst_Pinyin::window()
{
    QFETCH(QString, records);
    QFETCH(QString, character);
    QFETCH(QList<int>, expected);

    CPinyinTable table;
    // The local variable records hides the helper of the same name, hence the :: in the call.
    QVERIFY(table.Load(hanziBytes(::records(records)), pinyinBytes(kSyllables)));
    QCOMPARE(table.Readings(character).toList(), expected);
}

void tst_Pinyin::damagedTables_data()
{
    QTest::addColumn<QByteArray>("hanzi");
    QTest::addColumn<QByteArray>("pinyin");

    const QByteArray goodHanzi = hanziBytes(records("X1 X2"));
    const QByteArray goodPinyin = pinyinBytes(kSyllables);
    QByteArray wrongSelfIndex = goodPinyin;
    // Byte 22 is the low byte of the index in the second 12-byte record. It turns that record's
    // own index from 1 into 7.
    wrongSelfIndex[12 + 10] = 7;
    QByteArray junkAfterPadding = goodPinyin;
    // Record 0 holds "a0" in bytes 0 and 1, so byte 4 lies behind the zeros that end its text.
    junkAfterPadding[4] = 'x';
    QByteArray badUtf8 = goodHanzi;
    // 0xE4 opens a three-byte UTF-8 sequence, and 0x41 cannot continue one.
    badUtf8[0] = char(0xE4);
    badUtf8[1] = char(0x41);
    QByteArray unterminated = goodHanzi;
    // Only the index part of the end record changes; its character field stays empty.
    unterminated[goodHanzi.size() - 1] = 1;

    QTest::newRow("no syllables") << goodHanzi << QByteArray();
    QTest::newRow("syllables cut short") << goodHanzi << goodPinyin.left(goodPinyin.size() - 1);
    QTest::newRow("no characters at all") << QByteArray() << goodPinyin;
    QTest::newRow("characters cut short") << goodHanzi.left(goodHanzi.size() - 3) << goodPinyin;
    // The length is still a whole number of records, so only the absent end record can give this
    // table away.
    QTest::newRow("no end record") << hanziBytes(records("X1 X2"), false) << goodPinyin;
    QTest::newRow("end record not zero") << unterminated << goodPinyin;
    QTest::newRow("index past the syllables") << hanziBytes(records("X10")) << goodPinyin;
    QTest::newRow("negative index") << hanziBytes(records("X-1")) << goodPinyin;
    // Differs from an end record only by its index of 1, and a proper end record follows it.
    QTest::newRow("empty character field") << hanziBytes({{QString(), 1}}) << goodPinyin;
    QTest::newRow("broken UTF-8 character") << badUtf8 << goodPinyin;
    QTest::newRow("syllable's own index wrong") << goodHanzi << wrongSelfIndex;
    QTest::newRow("bytes after the padding") << goodHanzi << junkAfterPadding;
    QTest::newRow("empty syllable") << goodHanzi << pinyinBytes({"a0", ""});
}

// A damaged table is refused whole and the loaded one stays in use.
void tst_Pinyin::damagedTables()
{
    QFETCH(QByteArray, hanzi);
    QFETCH(QByteArray, pinyin);

    CPinyinTable table;
    // The loaded table uses Y and the damaged ones are built from X, so data left over from a
    // refused load would show. The end record is not part of HanziCount().
    QVERIFY(table.Load(hanziBytes(records("Y3 Y4")), pinyinBytes(kSyllables)));
    QVERIFY(!table.Load(hanzi, pinyin));
    QCOMPARE(table.HanziCount(), 2);
    QCOMPARE(table.Readings("Y").toList(), (QList<int>{3, 4}));

    // A refused first load must leave an empty table whose lookups still answer, with no readings
    // and an empty syllable.
    CPinyinTable fresh;
    QVERIFY(!fresh.Load(hanzi, pinyin));
    QVERIFY(fresh.IsEmpty());
    QVERIFY(fresh.Readings("X").isEmpty());
    QCOMPARE(fresh.Syllable(0), QString());
}

void tst_Pinyin::framePieces_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("expected");   // words as [char:pinyin], plain characters as they are

    // A space is added only between two adjacent words. A letter, punctuation mark, existing space
    // or character without a reading separates them already, so nothing is added beside it.
    QTest::newRow("two words get one space") << "中文" << "[中:zhōnɡ] [文:wén]";
    QTest::newRow("word then a letter") << "中a" << "[中:zhōnɡ]a";
    QTest::newRow("letter then a word") << "a中" << "a[中:zhōnɡ]";
    QTest::newRow("punctuation between") << "中，文" << "[中:zhōnɡ]，[文:wén]";
    QTest::newRow("a space stays single") << "中 文" << "[中:zhōnɡ] [文:wén]";
    QTest::newRow("no reading stays plain") << "中們文" << "[中:zhōnɡ]們[文:wén]";
    QTest::newRow("declined reading stays plain") << "中了文" << "[中:zhōnɡ]了[文:wén]";
    QTest::newRow("three words") << "中中中" << "[中:zhōnɡ] [中:zhōnɡ] [中:zhōnɡ]";
    QTest::newRow("empty") << "" << "";
}

void tst_Pinyin::framePieces()
{
    QFETCH(QString, run);
    QFETCH(QString, expected);

    // 了 is declined, every other choice takes the first reading.
    SetPinyinChooser([](const QString& ch, const QStringList&) { return ch == QStringLiteral("了") ? -1 : 0; });
    QString text;
    for (const tagPinyinPiece& piece : PinyinFramePieces(run))
        text += piece.IsWord() ? QString("[%1:%2]").arg(piece.chText).arg(piece.strPinyin) : QString(piece.chText);
    QCOMPARE(text, expected);
}

void tst_Pinyin::labelSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fontIds");   // one per character: o an object, c a character
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<int>("suffix");
    QTest::addColumn<QString>("steps");     // "position:character:reading" ...
    QTest::addColumn<int>("newEnd");

    // Positions count the labels made before them. A label adds prefix plus suffix characters,
    // here 2, so 文 moves from 2 to 4 and the end from 3 to 3 + 2 * 2 = 7. The reading itself adds
    // no length.
    QTest::newRow("prefix and suffix around two labels") << "中a文" << "ccc" << 0 << 3 << 1 << 1
                                                         << "0:中:zhōnɡ 4:文:wén" << 7;
    QTest::newRow("no prefix or suffix") << "中文" << "cc" << 0 << 2 << 0 << 0 << "0:中:zhōnɡ 1:文:wén" << 2;
    QTest::newRow("suffix only") << "中文" << "cc" << 0 << 2 << 0 << 2 << "0:中:zhōnɡ 3:文:wén" << 6;
    QTest::newRow("inside a longer text") << "ab中文cd" << "cccccc" << 2 << 4 << 1 << 0 << "2:中:zhōnɡ 4:文:wén" << 6;
    // An object is skipped without ending the work, as are characters that are not Chinese. A
    // Chinese character without a reading, or a declined choice, stops it, and the steps already
    // made are kept.
    QTest::newRow("object passed over") << "中文" << "oc" << 0 << 2 << 1 << 1 << "1:文:wén" << 4;
    QTest::newRow("stops at a character without reading") << "中們文" << "ccc" << 0 << 3 << 1 << 1 << "0:中:zhōnɡ" << 5;
    QTest::newRow("stops at a declined choice") << "了中" << "cc" << 0 << 2 << 1 << 1 << "" << 2;
    QTest::newRow("not Chinese") << "a〇1" << "ccc" << 0 << 3 << 1 << 1 << "" << 3;
    // The end is first cut to the text length, 1, and the one suffix character then makes it 2.
    QTest::newRow("selection past the text") << "中" << "c" << 0 << 9 << 0 << 1 << "0:中:zhōnɡ" << 2;
    // The end is never left before the start: with start 1 and end 0 the result is 1.
    QTest::newRow("reversed selection is empty") << "中" << "c" << 1 << 0 << 0 << 1 << "" << 1;
    // A character beyond the end of the font ids is handled as an ordinary character.
    QTest::newRow("font ids shorter than the text") << "中文" << "c" << 0 << 2 << 0 << 0 << "0:中:zhōnɡ 1:文:wén" << 2;
}

void tst_Pinyin::labelSteps()
{
    QFETCH(QString, text);
    QFETCH(QString, fontIds);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, prefix);
    QFETCH(int, suffix);
    QFETCH(QString, steps);
    QFETCH(int, newEnd);

    QVector<quint16> ids;
    for (const QChar kind : fontIds)
        ids.append(kind == QLatin1Char('o') ? 0x8000 : 3);
    SetPinyinChooser([](const QString& ch, const QStringList&) { return ch == QStringLiteral("了") ? -1 : 0; });

    // No row expects -1, so the comparison below fails if the call leaves the new end unset.
    int end2 = -1;
    QStringList made;
    for (const tagPinyinLabelStep& step : PinyinLabelSteps(text, ids, start, end, prefix, suffix, &end2))
        made << QString("%1:%2:%3").arg(step.nPos).arg(step.chHanzi).arg(step.strPinyin);
    QCOMPARE(made.join(QLatin1Char(' ')), steps);
    QCOMPARE(end2, newEnd);
}

// Creates a main() with a core application only, so the tests need no display. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Pinyin)
#include "tst_pinyin.moc"
