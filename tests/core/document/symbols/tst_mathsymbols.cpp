/*
 * Checks the fixed table of math symbols and the lookups built on it. An entry ties an id to a
 * font family, a code in that family and the Unicode character shown for it. Sampled rows pin
 * single entries, and looking up by id must agree with looking up by family and code. Three sweeps
 * then walk the whole table for its ids, for characters fit to show, and for glyphs in installed
 * fonts. The sweeps cover entries the samples leave out, so a changed entry can fail in more than
 * one place.
 */
#include "document/mathsymbols.h"

#include <QFile>
#include <QRawFont>
#include <QSet>
#include <QtTest>

namespace {

// Families whose codes are positions in a symbol-encoded font.
const QStringList kSymbolFonts = {"HvoSymbol", "Euclid Extra", "Euclid Math One", "Euclid Math Two",
                                  "Euclid Symbol", "MT Extra", "Torvel Extra"};

} // namespace

class tst_MathSymbols : public QObject
{
    Q_OBJECT

private slots:
    void idRanges();
    void entries_data();
    void entries();
    void find_data();
    void find();
    void isMathSymbol_data();
    void isMathSymbol();
    void unicodeOfEveryPosition();
    void freeFontsShowEverySymbol();
};

// Ten runs of consecutive ids, each id once, nothing else.
void tst_MathSymbols::idRanges()
{
    // First and last id of a run, both included. The vectors are compared in order, so the table
    // must also be sorted by ascending id.
    const QVector<QPair<int, int>> runs = {{37001, 37023}, {37101, 37105}, {37201, 37218}, {37301, 37326},
                                           {37401, 37408}, {37501, 37514}, {37601, 37643}, {37701, 37726},
                                           {37801, 37826}, {37901, 37932}};
    QVector<int> expected;
    for (const auto& run : runs) {
        for (int id = run.first; id <= run.second; ++id)
            expected.append(id);
    }
    QVector<int> ids;
    for (const tagMathSymbolRef& entry : SymbolIDRefArr())
        ids.append(entry.wID);
    QCOMPARE(ids, expected);
    // Pins the total apart from the runs: 23 + 5 + 18 + 26 + 8 + 14 + 43 + 26 + 26 + 32 = 221.
    // Widening a run here and in the table alike still fails until this number is changed too.
    QCOMPARE(ids.size(), 221);
}

// The code is what the family's font stores, while the last column is the real character. In a
// symbol font they differ (0x61 in HvoSymbol shows α); in the Song families they agree, except for
// private codes such as 0xE7C7, shown as ḿ.
void tst_MathSymbols::entries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");

    QTest::newRow("not equal") << 37015 << "HvoSimSun" << 0x2260 << "≠";
    QTest::newRow("first relation") << 37001 << "Euclid Math Two" << 0x84 << "⩽";
    QTest::newRow("symbol-font less or equal") << 37003 << "HvoSymbol" << 0xA3 << "≤";
    QTest::newRow("last relation") << 37023 << "Torvel Extra" << 0xF9 << "≒";
    QTest::newRow("ellipsis run first") << 37101 << "Euclid Extra" << 0x4B << "…";
    QTest::newRow("ellipsis run last") << 37105 << "Euclid Extra" << 0x4F << "⋱";
    QTest::newRow("centred dot") << 37212 << "Euclid Extra" << 0x67 << "⋅";
    QTest::newRow("angle bracket") << 37215 << "HvoSymbol" << 0xE1 << "⟨";
    // The rows at both ends of a run catch a shift within it: ids 37319 to 37324 go with codes
    // 0x80 to 0x85, and 37325 falls back to 0x61.
    QTest::newRow("equilibrium run first") << 37319 << "Euclid Extra" << 0x80 << "⇄";
    QTest::newRow("equilibrium, forward favoured") << 37320 << "Euclid Extra" << 0x81 << "⥂";
    QTest::newRow("equilibrium run last") << 37324 << "Euclid Extra" << 0x85 << "⇌";
    QTest::newRow("maps-to after the run") << 37325 << "Euclid Extra" << 0x61 << "↦";
    QTest::newRow("big cup") << 37505 << "MT Extra" << 0x55 << "∪";
    QTest::newRow("complement") << 37514 << "Euclid Math One" << 0xF0 << "∁";
    QTest::newRow("double-struck run") << 37610 << "Euclid Extra" << 0xA5 << "ℕ";
    QTest::newRow("prime") << 37625 << "Euclid Symbol" << 0xA2 << "′";
    QTest::newRow("percent in Euclid") << 37627 << "Euclid" << 0x25 << "%";
    QTest::newRow("shapes run last") << 37642 << "Euclid Extra" << 0x59 << "▱";
    QTest::newRow("alpha") << 37701 << "HvoSymbol" << 0x61 << "α";
    QTest::newRow("phi variant at j") << 37710 << "HvoSymbol" << 0x6A << "ϕ";
    QTest::newRow("zeta") << 37726 << "HvoSymbol" << 0x7A << "ζ";
    QTest::newRow("capital alpha") << 37801 << "HvoSymbol" << 0x41 << "Α";
    // The capitals follow the font's letter positions, not the Greek alphabet: 37822 is 21 after
    // 37801, and 0x41 + 21 = 0x56, the place of V.
    QTest::newRow("final sigma at V") << 37822 << "HvoSymbol" << 0x56 << "ς";
    QTest::newRow("capital zeta") << 37826 << "HvoSymbol" << 0x5A << "Ζ";
    QTest::newRow("single-storey a") << 37901 << "HvoSimSun" << 0x0251 << "ɑ";
    QTest::newRow("e grave in the new Song family") << 37913 << "新宋体" << 0x00E8 << "è";
    QTest::newRow("m acute from the private area") << 37928 << "新宋体" << 0xE7C7 << "ḿ";
    QTest::newRow("single-storey g") << 37932 << "HvoSimSun" << 0x0261 << "ɡ";
}

void tst_MathSymbols::entries()
{
    QFETCH(int, id);
    QFETCH(QString, family);
    QFETCH(int, code);
    QFETCH(QString, shown);

    const tagMathSymbolRef* entry = FindMathSymbol(unsigned(id));
    // A null result ends the test here, before the entry is read below.
    QVERIFY(entry);
    QCOMPARE(entry->wID, quint16(id));
    QCOMPARE(entry->strFamily, family);
    QCOMPARE(int(entry->wCode), code);
    QCOMPARE(QString(entry->chUnicode), shown);
    // The way back from family and code must give the same character, so entries that share such a
    // pair may not disagree on it.
    QCOMPARE(MathSymbolUnicode(family, quint16(code)), entry->chUnicode);
}

void tst_MathSymbols::find_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("found");

    QTest::newRow("first") << 37001u << true;
    QTest::newRow("last") << 37932u << true;
    QTest::newRow("gap after relations") << 37024u << false;
    QTest::newRow("below the palettes") << 37000u << false;
    QTest::newRow("far below") << 0u << false;
    QTest::newRow("top of the range, absent") << 39999u << false;
    QTest::newRow("above the range") << 40000u << false;
    // The sum is 102551, whose low 16 bits are 37015. An id cut to 16 bits before it is compared
    // would be found here.
    QTest::newRow("would wrap to 37015 in 16 bits") << (37015u + 65536u) << false;
}

void tst_MathSymbols::find()
{
    QFETCH(uint, id);
    QFETCH(bool, found);

    QCOMPARE(FindMathSymbol(id) != nullptr, found);
}

// Character and family count together. A symbol is recognised by its stored code as well as by the
// character shown, so both "a" and "α" are symbols in HvoSymbol and neither is in HvoSimSun.
void tst_MathSymbols::isMathSymbol_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("symbol");

    QTest::newRow("a in HvoSimSun") << "a" << "HvoSimSun" << false;
    QTest::newRow("a in HvoSymbol") << "a" << "HvoSymbol" << true;
    QTest::newRow("alpha in HvoSymbol") << "α" << "HvoSymbol" << true;
    QTest::newRow("alpha in HvoSimSun") << "α" << "HvoSimSun" << false;
    QTest::newRow("not equal") << "≠" << "HvoSimSun" << true;
    QTest::newRow("family compared case-sensitively") << "≠" << "hvosimsun" << false;
    QTest::newRow("family of another symbol") << "≠" << "HvoSymbol" << false;
    QTest::newRow("e grave in the new Song family") << "è" << "新宋体" << true;
    QTest::newRow("e grave in HvoSimSun") << "è" << "HvoSimSun" << false;
    QTest::newRow("m acute by its private code") << QString(QChar(0xE7C7)) << "新宋体" << true;
    QTest::newRow("percent in Euclid") << "%" << "Euclid" << true;
    QTest::newRow("empty family") << "a" << "" << false;
}

void tst_MathSymbols::isMathSymbol()
{
    QFETCH(QString, character);
    QFETCH(QString, family);
    QFETCH(bool, symbol);

    // Reads the first UTF-16 unit, so a row needs a character that is not empty and fits in one
    // unit.
    QCOMPARE(IsMathSymbol(character.at(0), family), symbol);
}

// Every position a symbol-encoded family uses has a character of its own:
// none is left as an ASCII or Latin-1 letter, a control or a private code.
void tst_MathSymbols::unicodeOfEveryPosition()
{
    for (const tagMathSymbolRef& entry : SymbolIDRefArr()) {
        const QChar ch = entry.chUnicode;
        // Names the entry at fault, since the sweep stops at the first failure. Id 37003 reads
        // "37003 (HvoSymbol 0xa3) shown as U+2264".
        const QString what = QString("%1 (%2 0x%3) shown as U+%4")
                                 .arg(entry.wID).arg(entry.strFamily).arg(entry.wCode, 0, 16)
                                 .arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        const QChar::Category category = ch.category();
        QVERIFY2(category != QChar::Other_Control && category != QChar::Other_PrivateUse
                     && category != QChar::Other_NotAssigned && category != QChar::Other_Surrogate,
                 qPrintable(what));
        // A code left unmapped would show up as itself, for example "a" in place of α. U+0080 to
        // U+00BF passes this pair of checks unless the category check above refuses it; the whole
        // of U+00C0 to U+00FF fails, signs like U+00D7 included.
        if (kSymbolFonts.contains(entry.strFamily)) {
            QVERIFY2(ch.unicode() > 0x7F, qPrintable(what));
            QVERIFY2(!(ch.unicode() >= 0xC0 && ch.unicode() <= 0xFF), qPrintable(what));
        } else if (entry.wCode < 0xE000 || entry.wCode > 0xF8FF) {
            QVERIFY2(ch.unicode() == entry.wCode, qPrintable(what));
        }
    }
}

// The free fonts that stand in for the symbol families can show every
// symbol, so no mapping points at a character nothing draws.
void tst_MathSymbols::freeFontsShowEverySymbol()
{
    const QStringList files = {"/usr/share/fonts/opentype/stix/STIXGeneral-Regular.otf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    QVector<QRawFont> fonts;
    for (const QString& file : files) {
        // One missing font skips the whole test: the fonts cover the table jointly, so a symbol
        // could seem undrawable just because its font is absent.
        if (!QFile::exists(file))
            QSKIP(qPrintable(file + " is not installed"));
        fonts.append(QRawFont(file, 12));
    }
    for (const tagMathSymbolRef& entry : SymbolIDRefArr()) {
        // One font that has the character is enough. A file that exists but failed to load counts
        // as having none.
        const bool shown = std::any_of(fonts.begin(), fonts.end(), [&](const QRawFont& font) {
            return font.isValid() && font.supportsCharacter(entry.chUnicode);
        });
        QVERIFY2(shown, qPrintable(QString("%1: U+%2").arg(entry.wID).arg(entry.chUnicode.unicode(), 4, 16)));
    }
}

QTEST_MAIN(tst_MathSymbols)
#include "tst_mathsymbols.moc"
