// Typing palette symbols into a document's text.
#include "../../layout/layouttestutil.h"

#include "document/mathsymbols.h"

#include <QtTest>

namespace {

// A document whose body reads "ab" in font 0, the caret between a and b.
struct Doc
{
    TestRoot t;
    std::unique_ptr<FixedArea> area = makeArea(t, 400, QStringLiteral("ab\r"));

    Doc()
    {
        t.root.m_pCurTypesetArea = area.get();
        area->m_nCaretPos = 1;
    }
    QString family(int pos) const { return t.root.m_arrFontDescr.at(area->m_arrwFontDsr.at(pos))->m_Font.family(); }
};

} // namespace

class tst_InsertMathSymbol : public QObject
{
    Q_OBJECT

private slots:
    void types_data();
    void types();
    void ignored_data();
    void ignored();
    void familyAlreadyThere();
    void nextCharacterKeepsTheFont();
    void replacesTheSelection();
    void staleCaretFontIsNotRestored();
    void noCurrentArea();
};

void tst_InsertMathSymbol::types_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("family");

    // A symbol is typed as its code in its family: the font positions of
    // the symbol fonts, Unicode in the Song families.
    QTest::newRow("not equal") << 37015u << "≠" << "HvoSimSun";
    QTest::newRow("alpha of the symbol font") << 37701u << "a" << "HvoSymbol";
    QTest::newRow("left arrow of the symbol font") << 37303u << QString(QChar(0xAC)) << "HvoSymbol";
    QTest::newRow("up-down arrow of Euclid Extra") << 37304u << "b" << "Euclid Extra";
    QTest::newRow("e grave") << 37913u << "è" << "新宋体";
    QTest::newRow("m acute in the private area") << 37928u << QString(QChar(0xE7C7)) << "新宋体";
    QTest::newRow("first id") << 37001u << QString(QChar(0x84)) << "Euclid Math Two";
    QTest::newRow("last id") << 37932u << "ɡ" << "HvoSimSun";
}

// The symbol goes in at the caret in a copy of the caret's font that
// differs only in its family; the table grows by that one descriptor.
void tst_InsertMathSymbol::types()
{
    QFETCH(uint, id);
    QFETCH(QString, character);
    QFETCH(QString, family);

    Doc d;
    const int fonts = d.t.root.m_arrFontDescr.size();
    d.t.root.InsertMathSymbol(id);

    QCOMPARE(d.area->m_strText, QString("a" + character + "b\r"));
    QCOMPARE(d.area->m_nCaretPos, qint64(2));
    QCOMPARE(d.t.root.m_arrFontDescr.size(), fonts + 1);
    QCOMPARE(d.family(1), family);
    CFontDescr expected(*d.t.root.m_arrFontDescr.at(0));
    expected.m_Font.setFamily(family);
    QVERIFY(*d.t.root.m_arrFontDescr.at(d.area->m_arrwFontDsr.at(1)) == expected);
    QCOMPARE(d.t.root.m_wCaretFontID, quint16(0));
    QCOMPARE(invariantFault(*d.area), QString());
}

void tst_InsertMathSymbol::ignored_data()
{
    QTest::addColumn<uint>("id");
    QTest::newRow("gap after the relations") << 37024u;
    QTest::newRow("below the palettes") << 37000u;
    QTest::newRow("above the range") << 40000u;
    QTest::newRow("in range, not a symbol") << 39999u;
}

void tst_InsertMathSymbol::ignored()
{
    QFETCH(uint, id);

    Doc d;
    const int fonts = d.t.root.m_arrFontDescr.size();
    d.t.root.InsertMathSymbol(id);
    QCOMPARE(d.area->m_strText, QStringLiteral("ab\r"));
    QCOMPARE(d.t.root.m_arrFontDescr.size(), fonts);
    QVERIFY(!d.t.root.m_undoHistory.CanUndo());
}

void tst_InsertMathSymbol::familyAlreadyThere()
{
    Doc d;
    const int simsun = d.t.addFont(QStringLiteral("HvoSimSun"), 12.0);
    d.area->m_arrwFontDsr[0] = quint16(simsun);
    const int fonts = d.t.root.m_arrFontDescr.size();
    d.t.root.InsertMathSymbol(37015);
    QCOMPARE(d.area->m_arrwFontDsr.at(1), quint16(simsun));
    QCOMPARE(d.t.root.m_arrFontDescr.size(), fonts);
}

void tst_InsertMathSymbol::nextCharacterKeepsTheFont()
{
    Doc d;
    d.t.root.InsertMathSymbol(37701);
    d.area->Char(QLatin1Char('x'), 0);
    QCOMPARE(d.area->m_strText, QStringLiteral("aaxb\r"));
    QCOMPARE(d.area->m_arrwFontDsr.at(2), quint16(0));
}

// Typing over a selection replaces it, still in the symbol's family, as
// one undo step.
void tst_InsertMathSymbol::replacesTheSelection()
{
    Doc d;
    d.t.root.m_nBlockStart = 0;   // caret at the selection's far end
    d.area->m_nCaretPos = 2;
    d.t.root.InsertMathSymbol(37015);
    QCOMPARE(d.area->m_strText, QStringLiteral("≠\r"));
    QCOMPARE(d.family(0), QStringLiteral("HvoSimSun"));
    QCOMPARE(invariantFault(*d.area), QString());
    d.t.root.OnUndo();
    QCOMPARE(d.area->m_strText, QStringLiteral("ab\r"));
    QVERIFY(!d.t.root.m_undoHistory.CanUndo());
}

// A caret font left from another place is not what the next character
// gets: the font of the text at the caret is.
void tst_InsertMathSymbol::staleCaretFontIsNotRestored()
{
    Doc d;
    d.area->m_arrwFontDsr = {1, 1, 1};
    d.t.root.m_wCaretFontID = 0;
    d.t.root.m_pCaretFontArea = nullptr;
    d.t.root.InsertMathSymbol(37015);
    d.area->Char(QLatin1Char('x'), 0);
    QCOMPARE(d.area->m_arrwFontDsr.at(2), quint16(1));
    QCOMPARE(d.t.root.m_arrFontDescr.at(d.area->m_arrwFontDsr.at(1))->m_Font.pointSizeF(), 12.0);
}

void tst_InsertMathSymbol::noCurrentArea()
{
    Doc d;
    d.t.root.m_pCurTypesetArea = nullptr;
    d.t.root.InsertMathSymbol(37015);
    QCOMPARE(d.area->m_strText, QStringLiteral("ab\r"));
}

QTEST_MAIN(tst_InsertMathSymbol)
#include "tst_insertmathsymbol.moc"
