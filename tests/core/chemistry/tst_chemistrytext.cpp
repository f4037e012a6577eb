// Chemistry text: the typing rule of the chemistry areas (subscripts, the
// nearest letter's format, maths symbols), the label filter, the fixed
// labels' digits and the inline chemical formula.
#include "../document/commands/commandtestutil.h"

#include "chemistry/chemistryequation.h"
#include "chemistry/moleculaformula.h"
#include "document/mathsymbols.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"

#include <QtTest>

#include <memory>

namespace {

// Size (points) and vertical offset code of one typed character.
struct Typed
{
    double points;
    int offset;
    bool operator==(const Typed &o) const { return qFuzzyCompare(points, o.points) && offset == o.offset; }
};
using TypedList = QVector<Typed>;

char *toString(const TypedList &list)
{
    QStringList parts;
    for (const Typed &t : list)
        parts << QStringLiteral("%1/%2").arg(t.points).arg(t.offset);
    return qstrdup(qPrintable(parts.join(QStringLiteral(" "))));
}

TypedList typedOf(CDXTypesetArea *a, CDXDraTypesetArea &root)
{
    TypedList out;
    for (int i = 0; i + 1 < a->m_strText.size(); ++i) {
        CFontDescr *f = root.GetFontDescr(a->m_arrwFontDsr.at(i));
        out << Typed{f ? f->m_Font.pointSizeF() : -1.0, f ? int(f->m_nDnOff) : -1};
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(TypedList)

class tst_ChemistryText : public QObject
{
    Q_OBJECT

private slots:
    void typingRule_data();
    void typingRule();
    void digitAtStartKeepsTypingFont();
    void mathSymbolTakesNearestLetter();
    void labelFilter();
    void fixedLabelDigits();
    void labelFontPageSetsEveryCharacter();
    void formulaTakesChemistryArea();

private:
    // An equation frame in the body of d with document font 0 at points.
    CDrawObject_Chemistry_Equation *equation(Doc &d, double points);
    std::vector<std::unique_ptr<CDrawObject>> m_owned;
};

CDrawObject_Chemistry_Equation *tst_ChemistryText::equation(Doc &d, double points)
{
    d.root().m_arrFontDescr.at(0)->m_Font.setPointSizeF(points);
    auto *eq = dynamic_cast<CDrawObject_Chemistry_Equation *>(DXCreateDrawObject(4600));
    eq->m_pParent = d.area.get();
    eq->m_nAnchorLine = -1;
    eq->Init(0);
    eq->Init2();
    m_owned.emplace_back(eq);
    d.root().m_pCurTypesetArea = eq->GetFloatTypesetArea();
    return eq;
}

void tst_ChemistryText::typingRule_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypedList>("expected");
    QTest::newRow("H2O") << 14.0 << "H2O" << TypedList{{14, 0}, {8, 16}, {14, 0}};
    // Only the first digit after a letter is set low.
    QTest::newRow("C12") << 14.0 << "C12" << TypedList{{14, 0}, {8, 16}, {14, 0}};
    QTest::newRow("(OH)2") << 14.0 << "(OH)2" << TypedList{{14, 0}, {14, 0}, {14, 0}, {14, 0}, {8, 16}};
    // The size is truncated before the three fifths.
    QTest::newRow("10.5 pt") << 10.5 << "H2" << TypedList{{10.5, 0}, {6, 16}};
    QTest::newRow("a digit after a space") << 12.0 << "H 2" << TypedList{{12, 0}, {12, 0}, {12, 0}};
    QTest::newRow("after the subscript, the letter's format") << 12.0 << "CO2+H2O"
        << TypedList{{12, 0}, {12, 0}, {7, 16}, {12, 0}, {12, 0}, {7, 16}, {12, 0}};
}

void tst_ChemistryText::typingRule()
{
    QFETCH(double, points);
    QFETCH(QString, text);
    QFETCH(TypedList, expected);
    Doc d;
    CDXTypesetArea *a = equation(d, points)->GetFloatTypesetArea();
    QCOMPARE(a->GetClass(), 9810);
    for (QChar c : text)
        a->Char(c, 0);
    QCOMPARE(a->m_strText, text + QChar(13));
    QCOMPARE(typedOf(a, d.root()), expected);
}

void tst_ChemistryText::digitAtStartKeepsTypingFont()
{
    Doc d;
    CDXTypesetArea *a = equation(d, 14.0)->GetFloatTypesetArea();
    a->Char(QLatin1Char('2'), 0);
    a->Char(QLatin1Char('H'), 0);
    QCOMPARE(typedOf(a, d.root()), (TypedList{{14, 0}, {14, 0}}));
    QCOMPARE(a->m_arrwFontDsr.at(0), a->m_arrwFontDsr.last());
}

void tst_ChemistryText::mathSymbolTakesNearestLetter()
{
    Doc d;
    // The document types in a family of the symbol palettes, so that its
    // first symbol is a maths symbol in it.
    const tagMathSymbolRef &symbol = SymbolIDRefArr().first();
    d.root().m_arrFontDescr.at(0)->m_Font.setFamily(symbol.strFamily);
    CDXTypesetArea *a = equation(d, 12.0)->GetFloatTypesetArea();
    a->Char(QLatin1Char('H'), 0);
    // The letter turned red and larger after it was typed: the symbol takes
    // its size and colour, not the document font's.
    auto *red = new CFontDescr(*d.root().GetFontDescr(a->m_arrwFontDsr.at(0)));
    red->m_Font.setPointSizeF(20);
    red->m_nColor = 0xffff0000;
    a->m_arrwFontDsr[0] = quint16(d.root().GetFontDsrID(red, true));
    delete red;
    const QChar sign = symbol.chUnicode;
    const QString family = d.root().GetFontDescr(a->m_arrwFontDsr.last())->m_Font.family();
    QVERIFY(IsMathSymbol(sign, family));
    a->Char(sign, 0);
    CFontDescr *f = d.root().GetFontDescr(a->m_arrwFontDsr.at(1));
    QCOMPARE(f->m_Font.pointSizeF(), 20.0);
    QCOMPARE(f->m_nColor, 0xffff0000u);
    QCOMPARE(f->m_Font.family(), family);
    QCOMPARE(d.root().GetFontDescr(a->m_arrwFontDsr.at(0))->m_Font.pointSizeF(), 20.0);
}

void tst_ChemistryText::labelFilter()
{
    Doc d;
    auto *label = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(DXCreateDrawObject(4700));
    m_owned.emplace_back(label);
    label->m_pParent = d.area.get();
    label->m_nAnchorLine = -1;
    QVERIFY(label->Init(0));
    label->Init2();
    CDXTypesetArea *a = label->GetFloatTypesetArea();
    QCOMPARE(a->GetClass(), 9830);
    d.root().m_pCurTypesetArea = a;
    // Typed text goes through the keys a teacher presses.
    for (QChar c : QStringLiteral("(OH)2-"))
        d.root().OnChar(c);
    QCOMPARE(a->m_strText, QStringLiteral("(OH)2-\r"));
    // Backspace leaves the label's text as it is; Delete takes the
    // character after the caret.
    d.root().OnKey(Qt::Key_Backspace);
    QCOMPARE(a->m_strText, QStringLiteral("(OH)2-\r"));
    a->m_nCaretPos = 0;
    d.root().OnKey(Qt::Key_Delete);
    QCOMPARE(a->m_strText, QStringLiteral("OH)2-\r"));
}

void tst_ChemistryText::fixedLabelDigits()
{
    Doc d;
    d.root().m_arrFontDescr.at(0)->m_Font.setPointSizeF(14.0);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4711));
    auto *label = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(object.get());
    QVERIFY(label);
    label->m_pParent = d.area.get();
    label->m_nAnchorLine = -1;
    QVERIFY(label->Init(0));
    CDXTypesetArea *a = label->GetFloatTypesetArea();
    QCOMPARE(a->m_strText, QStringLiteral("NO2\r"));
    const TypedList typed = typedOf(a, d.root());
    QCOMPARE(typed.size(), 3);
    QCOMPARE(typed.at(0), (Typed{14, 0}));
    QCOMPARE(typed.at(2).offset, 16);
    QVERIFY(qAbs(typed.at(2).points - 8.4) < 1e-9);
}

// The font chosen on the label's font page reaches its characters; the
// digits set low stay subscripts of it.
void tst_ChemistryText::labelFontPageSetsEveryCharacter()
{
    Doc d;
    d.root().m_arrFontDescr.at(0)->m_Font.setPointSizeF(14.0);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4709));
    auto *label = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(object.get());
    label->m_pParent = d.area.get();
    label->m_nAnchorLine = -1;
    QVERIFY(label->Init(0));
    CFontDescr chosen(*d.root().GetFontDescr(0));
    chosen.m_Font.setPointSizeF(20.5);
    chosen.m_nColor = 0xff0000ff;
    label->ApplyFont(chosen);
    CDXTypesetArea *a = label->GetFloatTypesetArea();
    QCOMPARE(typedOf(a, d.root()), (TypedList{{20.5, 0}, {20.5, 0}, {12, 16}}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.root().GetFontDescr(a->m_arrwFontDsr.at(i))->m_nColor, 0xff0000ffu);
}

void tst_ChemistryText::formulaTakesChemistryArea()
{
    Doc d;
    d.root().m_arrFontDescr.at(0)->m_Font.setPointSizeF(14.0);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(2901));
    auto *f = dynamic_cast<CDrawObject_Chemistry_Formula *>(object.get());
    QVERIFY(f);
    f->m_pParent = d.area.get();
    QVERIFY(f->Init(240));
    QCOMPARE(f->m_arrSubArea.size(), 1);
    CDXTypesetArea *a = f->m_arrSubArea.at(0);
    QCOMPARE(a->GetClass(), 9810);
    QCOMPARE(f->m_nWidth, a->m_nWidth + f->GetLeftGap() + f->GetRightGap());
    d.root().m_pCurTypesetArea = a;
    for (QChar c : QStringLiteral("SO2"))
        a->Char(c, 0);
    QCOMPARE(typedOf(a, d.root()), (TypedList{{14, 0}, {14, 0}, {8, 16}}));
    // The slot's area is made again from its class id when read.
    QVERIFY(f->IsSubAreaListValid());
    std::unique_ptr<CDXTypesetArea> made(CDrawObject_Formula::DXCreateCDXTypesetArea(9810));
    QVERIFY(dynamic_cast<CChemistryEquationTypesetArea *>(made.get()));
}

QTEST_MAIN(tst_ChemistryText)
#include "tst_chemistrytext.moc"
