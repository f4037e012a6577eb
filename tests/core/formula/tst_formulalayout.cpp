// Layout of the formula families under the pinned fonts: sizes, slot
// places and baselines, and where the fixed figures are drawn (recorded in
// device pixels at 100 % zoom).

#include "formulatestutil.h"
#include "../../common/recordingpainter.h"

#include "formula/formulaareas.h"
#include "formula/formulaarithmetic.h"
#include "formula/formulabracket.h"
#include "formula/formuladivision.h"
#include "formula/formulafraction.h"
#include "formula/formulalabel.h"
#include "formula/formulaline.h"
#include "formula/formulamapframe.h"
#include "formula/formulamatrix.h"
#include "formula/formulaoperator.h"
#include "formula/formularadical.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

// One measured figure of a case and the value it must have.
struct Figure
{
    // Printed in front of the two numbers when they differ, so it should tell the figure apart
    // from the others in its row.
    QString name;
    // Either a logical length in hundredths of a millimetre, a device pixel position, a count, or
    // a condition turned into 1 or 0. Both numbers of a figure must be of the same kind.
    long actual;
    long expected;
};
using Measure = std::function<QVector<Figure>(Doc &)>;
// Makes the std::function type known to Qt's meta-type system, which a QTest data column and
// QFETCH need.
Q_DECLARE_METATYPE(Measure)

class tst_FormulaLayout : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the other slots. The _data slots then fill the tables for the
    // tests of the same name.
    void initTestCase();
    void layoutNumbers_data();
    void layoutNumbers();
    void baselines_data();
    void baselines();
    void radicalHeadWidth_data();
    void radicalHeadWidth();
    void editedSlotKeepsLayout_data();
    void editedSlotKeepsLayout();
};

namespace {

// Draws a formula on the recording device and answers its engine.
RecordingEngine &record(RecordingDevice &device, CDrawObject *f)
{
    // Clearing first means the engine holds the drawing of this one formula, even when a test uses
    // its device again. The painter is gone when the function returns, but the engine belongs to
    // the device, so the reference stays good as long as the caller keeps the device.
    device.engine().clear();
    QPainter painter(&device);
    f->DrawNormal(painter, nullptr);
    return device.engine();
}

// Drawn figures are recorded in pixels while the layout works in logical units, so expected
// positions pass through this conversion before they are compared.
QPoint dev(Doc &d, QPoint logic) { return DXRoot::LogicToDevice(d.area.get(), logic); }

// The other coordinate is handed in as 0 and dropped from the result, so devY and devX each
// convert a single axis.
int devY(Doc &d, long y) { return dev(d, QPoint(0, int(y))).y(); }
int devX(Doc &d, long x) { return dev(d, QPoint(int(x), 0)).x(); }

// In a QRect, bottom() is top() + height() - 1 and right() is left() + width() - 1. Expectations
// built on these edges are therefore one unit short of the sum of position and size.
QRect rectOf(CDXTypesetArea *a) { return a->GetRect(); }

// The lines drawn with the formula's figure pen (not the slot boxes).
QVector<QLineF> figureLines(const RecordingEngine &e)
{
    // The pens are stored in step with the lines, so index i names the same stroke in both. The
    // result keeps the drawing order, which the tests rely on when they pick a line by number;
    // they mostly use value(i), which gives a zero line instead of failing when one is missing.
    QVector<QLineF> out;
    for (int i = 0; i < e.lines.size(); ++i)
        if (e.linePens.at(i).style() == Qt::SolidLine)
            out << e.lines.at(i);
    return out;
}

CDXTypesetArea *slot(CDrawObject_Formula *f, int i) { return f->m_arrSubArea.at(i); }

} // namespace

void tst_FormulaLayout::initTestCase()
{
    // Sizes such as the 211 of an empty slot follow from the font in use, so the fonts are fixed
    // before a measure runs.
    pinFormulaFonts();
}

void tst_FormulaLayout::layoutNumbers_data()
{
    // Each row carries a function instead of numbers. It runs later, in layoutNumbers, on a Doc
    // made for that row, so most expected values can be worked out from the slots' real sizes.
    QTest::addColumn<Measure>("measure");

    // The 150 between the slots is split by the rule, 75 below the numerator. The rule stops 70
    // short of each edge, while the formula is 280 wider than its wider slot. The empty slot's 211
    // is half of 423, the size of 12 pt text in hundredths of a millimetre, rounded down.
    QTest::newRow("empty fraction") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1001);
        CDXTypesetArea *u = slot(f.get(), 0), *n = slot(f.get(), 1);
        RecordingDevice device;
        const QVector<QLineF> rules = figureLines(record(device, f.get()));
        const QRect rc = f->GetRect();
        return QVector<Figure>{
                {"half-font box", u->m_nWidth, 211},
                {"width", f->m_nWidth, 280 + std::max(u->m_nWidth, n->m_nWidth)},
                {"height", f->m_nHeight, u->m_nHeight + n->m_nHeight + 150},
                {"rules", rules.size(), 1},
                {"rule y", long(rules.value(0).y1()), devY(d, rectOf(u).bottom() + 75) + 1},
                {"rule from", long(rules.value(0).x1()), devX(d, rc.left() + 70)},
                {"rule to", long(rules.value(0).x2()), devX(d, rc.right() - 70)},
                {"denominator below the gap", slot(f.get(), 1)->m_nY, u->m_nY + u->m_nHeight + 150}};
    });
    // Centres are compared doubled, 2 * x + width, so no half is lost. The tolerance of 1 covers
    // an odd remainder: a part 5 wide in a formula 10 wide starts at 2, and 2 * 2 + 5 is 9 against
    // 10.
    QTest::newRow("fraction keeps its parts centred") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1001, {"12345", "6"});
        CDXTypesetArea *u = slot(f.get(), 0), *n = slot(f.get(), 1);
        const long centre = 2 * f->m_nX + f->m_nWidth;
        return QVector<Figure>{{"numerator centred", qAbs(2 * u->m_nX + u->m_nWidth - centre) <= 1, 1},
                               {"denominator centred", qAbs(2 * n->m_nX + n->m_nWidth - centre) <= 1, 1},
                               {"width", f->m_nWidth, u->m_nWidth + 280}};
    });
    // The shaft runs 75 below the top and the first barb's first point is the tip, 211 short of
    // the right edge. With a lower label alone the formula has a single slot.
    QTest::newRow("arrow with a lower label") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1082);
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        const QVector<QLineF> shaft = figureLines(e);
        return QVector<Figure>{{"slots", f->m_arrSubArea.size(), 1},
                               {"shaft y", long(shaft.value(0).y1()), devY(d, f->GetRect().top() + 75) + 1},
                               {"barbs", e.polygons.size(), 2},
                               {"tip", long(e.polygons.value(0).first().x()), devX(d, f->GetRect().right() - 211)}};
    });
    // The distance is checked in device pixels, between the two recorded lines, and not in logical
    // units.
    QTest::newRow("equals sign lines 2 pixels apart") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1090);
        RecordingDevice device;
        const QVector<QLineF> lines = figureLines(record(device, f.get()));
        return QVector<Figure>{{"lines", lines.size(), 2}, {"apart", long(lines.value(1).y1() - lines.value(0).y1()), 2}};
    });
    // Each of the two shafts has a full head made of two barbs, which gives four polygons.
    QTest::newRow("full arrows 4 pixels apart") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1092);
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        const QVector<QLineF> lines = figureLines(e);
        return QVector<Figure>{{"shafts", lines.size(), 2},
                               {"apart", long(lines.value(1).y1() - lines.value(0).y1()), 4},
                               {"barbs", e.polygons.size(), 4}};
    });
    // The operand's height is set by hand to get round numbers. RecalcSize must come first,
    // because ResetSubAreaPos places the slots within the new size. 500 gives a formula 600 high
    // and a sign 600 wide; the operand starts 49 below the top, which leaves 51 beneath it.
    QTest::newRow("sum over an operand 500 high") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1400);
        auto *s = static_cast<CDrawObject_Formula_Sigma *>(f.get());
        CDXTypesetArea *o = slot(f.get(), 0);
        o->m_nHeight = 500;
        f->RecalcSize();
        f->ResetSubAreaPos();
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        const RecordedText sign = e.texts.value(0);
        return QVector<Figure>{{"W", s->GetSigmaWidth(), 600},
                               {"width", f->m_nWidth, o->m_nWidth + 700},
                               {"height", f->m_nHeight, 600},
                               {"operand below the top", o->m_nY - f->m_nY, 49},
                               {"signs drawn", e.texts.size(), 1},
                               {"sign baseline", long(sign.pos.y()), devY(d, rectOf(o).bottom() - 24)},
                               {"sign black", long(sign.color.rgba()), long(0xff000000)}};
    });
    // The slots are operand, lower limit, upper limit. Both limits start where the sign's width
    // ends, and the operand follows the wider one, here the upper with 12345 against 0. This sign
    // is half as wide as the operand is high.
    QTest::newRow("integral with limits right of the sign") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1504, {"x", "0", "12345"});
        auto *s = static_cast<CDrawObject_Formula_Sigma *>(f.get());
        CDXTypesetArea *o = slot(f.get(), 0), *lo = slot(f.get(), 1), *up = slot(f.get(), 2);
        return QVector<Figure>{{"W", s->GetSigmaWidth(), o->m_nHeight / 2},
                               {"lower x", lo->m_nX, f->m_nX + s->GetSigmaWidth()},
                               {"upper x", up->m_nX, f->m_nX + s->GetSigmaWidth()},
                               {"operand after the wider limit", o->m_nX, f->m_nX + up->m_nWidth + s->GetSigmaWidth()}};
    });
    // When the lower limit is wide, it takes the left edge and the sign moves to the middle of it,
    // at half the limit's width.
    QTest::newRow("sum with a wide lower limit") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1401, {"x", "i=1234567"});
        auto *s = static_cast<CDrawObject_Formula_Sigma *>(f.get());
        CDXTypesetArea *lo = slot(f.get(), 1);
        return QVector<Figure>{{"limit at the left edge", lo->m_nX, f->m_nX},
                               {"sign over the limit", s->GetSigmaPos(), lo->m_nWidth / 2}};
    });
    // A radicand 500 high makes the formula 80 higher. At 580 the head is 330 wide, as in the
    // radicalHeadWidth row, and the radicand starts right behind it with 10 left over at the end.
    QTest::newRow("square root of height 580") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1101);
        CDXTypesetArea *r = slot(f.get(), 0);
        r->m_nHeight = 500;
        f->RecalcSize();
        f->ResetSubAreaPos();
        auto *g = static_cast<CDrawObject_Formula_Genshi *>(f.get());
        return QVector<Figure>{{"height", f->m_nHeight, 580},
                               {"head width", g->GetGenhaoHeadWidth(), 330},
                               {"radicand x", r->m_nX - f->m_nX, 330},
                               {"width", f->m_nWidth, 330 + r->m_nWidth + 10}};
    });
    // Slot 0 is the radicand and slot 1 the index. An empty index still keeps a width of at least
    // a quarter of the font size, and it sits in the formula's top left corner.
    QTest::newRow("n-th root's empty index") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1100);
        CDXTypesetArea *r = slot(f.get(), 0), *i = slot(f.get(), 1);
        return QVector<Figure>{{"index at least a quarter font wide", i->m_nWidth >= r->GetDefaultFontSize() / 4, 1},
                               {"index at the corner", i->m_nX - f->m_nX, 0},
                               {"index top", i->m_nY - f->m_nY, 0}};
    });
    // Each bracket is drawn as two quarter circles joined by a straight part, so the pair gives
    // four paths and two lines. The slot has 211 on either side and the formula is 120 higher than
    // it.
    QTest::newRow("round brackets around one line") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1202, {"x"});
        CDXTypesetArea *a = slot(f.get(), 0);
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        return QVector<Figure>{{"left gap", a->m_nX - f->m_nX, 211},
                               {"right gap", f->m_nWidth - a->m_nWidth - 211, 211},
                               {"height", f->m_nHeight, a->m_nHeight + 120},
                               {"quarter circles", e.paths.size(), 4},
                               {"straight parts", figureLines(e).size(), 2}};
    });
    // Three formulas share one Doc and are compared by their side gaps: 60 with no bracket, none
    // on the open side of a single left bracket, and 105 with bars, against 211 for round
    // brackets.
    QTest::newRow("plain slot and single brackets") << Measure([](Doc &d) {
        auto n = makeFormula(d, 1201);
        auto l = makeFormula(d, 1213);
        auto bar = makeFormula(d, 1206);
        RecordingDevice device;
        return QVector<Figure>{{"null gap", slot(n.get(), 0)->m_nX - n->m_nX, 60},
                               {"null figures", record(device, n.get()).paths.size(), 0},
                               {"single left bracket ends at the slot",
                                l->m_nX + l->m_nWidth - slot(l.get(), 0)->m_nX - slot(l.get(), 0)->m_nWidth, 0},
                               {"bars in narrow margins", slot(bar.get(), 0)->m_nX - bar->m_nX, 105}};
    });
    // The right line is drawn before the bottom one, and the figures pick them by that order. The
    // right line lies 2 pixels inside the edge, the bottom line on it.
    QTest::newRow("right-bottom frame") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1254, {"x"});
        RecordingDevice device;
        const QVector<QLineF> lines = figureLines(record(device, f.get()));
        const QRect rc = f->GetRect();
        return QVector<Figure>{{"gap", slot(f.get(), 0)->m_nX - f->m_nX, 100},
                               {"lines", lines.size(), 2},
                               {"right line x", long(lines.value(0).x1()), devX(d, rc.right()) - 2},
                               {"bottom line y", long(lines.value(1).y1()), devY(d, rc.bottom())}};
    });
    QTest::newRow("right script after x in 12 pt text") << Measure([](Doc &d) {
        // The script takes its size from the text before it, so this row builds the line by hand
        // instead of calling makeFormula: x and the closing \r, one font index for each, laid out,
        // with the caret behind the x. The new object then stands at index 1.
        d.area->m_strText = QStringLiteral("x\r");
        d.area->m_arrwFontDsr = {0, 0};
        d.area->Typeset(DX_TYPESET_ALL, -1);
        d.area->m_nCaretPos = 1;
        d.root().OnDrawObject(1316);
        auto *f = static_cast<CDrawObject_Formula_Label_LR *>(d.area->GetDrawObject(1));
        long a = 0;
        // GetRefHeight returns the height of the reference text and hands back its ascent through
        // the pointer. Adding the ascent to a slot's y, which counts from the baseline, gives its
        // distance from the reference's top: the superscript ends at 169 and the subscript starts
        // at 170, so the two meet without overlapping.
        const long r = f->GetRefHeight(&a);
        CDXTypesetArea *up = slot(f, 0), *dn = slot(f, 1);
        // The reference's top lies its ascent above the line's baseline.
        return QVector<Figure>{{"r", r, 423},
                               {"ascent", a, DXFontAscentMM(d.area.get(), d.root().GetFontDescr(0))},
                               {"superscript bottom below the top", up->m_nY + up->m_nHeight + a, 169},
                               {"subscript top below the top", dn->m_nY + a, 170},
                               {"slots at the formula's x", up->m_nX, f->m_nX}};
    });
    // The scripts have their right ends on the base's left edge, so the shorter 4 starts further
    // right than 123. The base begins after the wider script.
    QTest::newRow("left scripts right-aligned on the base") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1306, {"A", "123", "4"});
        CDXTypesetArea *b = slot(f.get(), 0), *up = slot(f.get(), 1), *dn = slot(f.get(), 2);
        return QVector<Figure>{{"superscript end", up->m_nX + up->m_nWidth, b->m_nX},
                               {"subscript end", dn->m_nX + dn->m_nWidth, b->m_nX},
                               {"base after the wider script", b->m_nX - f->m_nX, up->m_nWidth}};
    });
    // The slots are stored as body, upper note, lower note, though the upper note is placed first
    // on the page. The empty lower note is still centred under the body.
    QTest::newRow("stacked notes centred") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1303, {"lim", "n", ""});
        CDXTypesetArea *b = slot(f.get(), 0), *up = slot(f.get(), 1), *dn = slot(f.get(), 2);
        return QVector<Figure>{{"upper note on top", up->m_nY, f->m_nY},
                               {"body below it", b->m_nY, f->m_nY + up->m_nHeight},
                               {"lower note below", dn->m_nY, b->m_nY + b->m_nHeight},
                               {"empty note centred", qAbs(2 * dn->m_nX + dn->m_nWidth - 2 * b->m_nX - b->m_nWidth) <= 1, 1}};
    });
    // The band above the slot is 100 high and the line is drawn on its lower edge, where the slot
    // begins.
    QTest::newRow("overline at 100 %") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1601, {"AB"});
        RecordingDevice device;
        const QVector<QLineF> lines = figureLines(record(device, f.get()));
        const QRect rc = f->GetRect();
        return QVector<Figure>{{"line at the band's lower edge", long(lines.value(0).y1()), devY(d, rc.top() + 100)},
                               {"slot below the band", slot(f.get(), 0)->m_nY - f->m_nY, 100}};
    });
    // g is half the height of the band in pixels, rounded up from an odd count, and the head is 4
    // * g / 3 long in whole numbers. A band 6 pixels high gives g = 3 and a head of 4. The ten
    // letters make the arrow long, yet its head depends on the band alone.
    QTest::newRow("arrow above keeps its head") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1622, {"ABCDEFGHIJ"});
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        const QPolygonF head = e.polygons.value(0);
        const QRect rc = f->GetRect();
        const int g = (devY(d, rc.top() + 150) - devY(d, rc.top()) + 1) / 2;
        return QVector<Figure>{{"heads", e.polygons.size(), 1},
                               {"head length", long(head.at(0).x() - head.at(1).x()), 4 * g / 3}};
    });
    // The cells are stored row by row, three to a row: slot 1 is right of slot 0, and slot 3 is
    // below it. The names give the column first, then the row. The height is tested against 2 * g
    // so that an odd font size, halved and rounded down, doesn't matter.
    QTest::newRow("3 x 3 matrix") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1706);
        const long g = slot(f.get(), 0)->GetDefaultFontSize() / 2;
        CDXTypesetArea *c00 = slot(f.get(), 0), *c10 = slot(f.get(), 1), *c01 = slot(f.get(), 3);
        return QVector<Figure>{{"cells", f->m_arrSubArea.size(), 9},
                               {"column gap", c10->m_nX - c00->m_nX - c00->m_nWidth, g},
                               {"row gap", c01->m_nY - c00->m_nY - c00->m_nHeight, g},
                               {"empty cell a font high", c00->m_nHeight >= 2 * g, 1},
                               {"empty cell half a font wide", c00->m_nWidth >= g, 1}};
    });
    // Slots 0 and 2 are the two cells of the first column. The 12345 sets the column's width and
    // starts at the formula's left edge, and the 1 above it is centred over it.
    QTest::newRow("a wide cell widens its column") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1703, {"1", "2", "12345", "3"});
        CDXTypesetArea *a = slot(f.get(), 0), *b = slot(f.get(), 2);
        return QVector<Figure>{{"centred", qAbs(2 * a->m_nX + a->m_nWidth - 2 * b->m_nX - b->m_nWidth) <= 1, 1},
                               {"column start", b->m_nX, f->m_nX}};
    });
    QTest::newRow("addition ends its rows 1.4 mm from the edge") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1801, {"123", "45"});
        auto *a = static_cast<CDrawObject_Formula_Arithmetic_Addition_TwoNumber *>(f.get());
        CDXTypesetArea *r0 = slot(f.get(), 0), *r1 = slot(f.get(), 1);
        const long right = f->m_nX + f->m_nWidth - 140;
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        // The operator is the last text drawn, after the digits. last() must not be called on an
        // empty list, so a drawing without text gives an empty record and the figures fail
        // normally.
        const RecordedText sign = e.texts.isEmpty() ? RecordedText() : e.texts.last();
        return QVector<Figure>{{"first row end", r0->m_nX + r0->m_nWidth, right},
                               {"operator row end", r1->m_nX + r1->m_nWidth, right},
                               {"left gap", a->GetLeftGap(), 423 + 280},
                               {"sign", sign.text == QStringLiteral("＋"), 1},
                               {"sign on the operator row's bottom", long(sign.pos.y()),
                                devY(d, f->GetRect().top() + r0->m_nHeight + 100 + r1->m_nHeight)},
                               {"rules", figureLines(e).size(), 1}};
    });
    // The \r splits the first row into two lines. The gap between them is 100, as between the rows
    // of 1801.
    QTest::newRow("two-line first row of 1800") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1800, {"12\r34", "5"});
        CDXTypesetArea *r0 = slot(f.get(), 0);
        return QVector<Figure>{{"lines", r0->GetLineCount(), 2},
                               {"apart", r0->GetLineYPos(1) - r0->GetLineYPos(0) - r0->GetLineHeight(0), 100}};
    });
    // The slots are the two factors, two partial products and the result. One rule lies 75 below
    // the second factor, counted from the top over the row gap of 100; the other lies 75 above the
    // result, counted from the bottom.
    QTest::newRow("multiplication rules") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1805, {"12", "34", "48", "36", "408"});
        RecordingDevice device;
        const QVector<QLineF> rules = figureLines(record(device, f.get()));
        const QRect rc = f->GetRect();
        const long top = rc.top() + slot(f.get(), 0)->m_nHeight + 100 + slot(f.get(), 1)->m_nHeight + 75;
        const long bottom = rc.bottom() - slot(f.get(), 4)->m_nHeight - 75;
        return QVector<Figure>{{"rules", rules.size(), 2},
                               {"first", long(rules.value(0).y1()), devY(d, top)},
                               {"second", long(rules.value(1).y1()), devY(d, bottom)},
                               {"inset", long(rules.value(0).x1()), devX(d, rc.left() + 35)}};
    });
    // Without a result slot there is just one rule, 75 above the bottom edge.
    QTest::newRow("no-result layout") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1909, {"12", "3"});
        RecordingDevice device;
        const QVector<QLineF> rules = figureLines(record(device, f.get()));
        return QVector<Figure>{{"rules", rules.size(), 1},
                               {"rule y", long(rules.value(0).y1()), devY(d, f->GetRect().bottom() - 75)}};
    });
    QTest::newRow("long division of one step") << Measure([](Doc &d) {
        // The number of steps has to be set before makeFormula, because it decides how many slots
        // are made: divisor, quotient and dividend, then a product and a remainder for each step,
        // so 3 + 2 * 1 = 5.
        d.dialogs.m_nNumber = 1;
        auto f = makeFormula(d, 1807, {"7", "3", "21", "21", "0"});
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        const QVector<QLineF> lines = figureLines(e);
        return QVector<Figure>{{"slots", f->m_arrSubArea.size(), 5},
                               {"vinculum and one rule", lines.size(), 2},
                               {"bracket", e.paths.size(), 1},
                               {"rule above the remainder", long(lines.value(1).y1()),
                                devY(d, rectOf(slot(f.get(), 4)).top() - 75)}};
    });
    // Three steps make 3 + 2 * 3 = 9 slots and four lines, the vinculum first. Rule k lies above
    // slot 2 + 2k, so the third is above slot 8, the last remainder. Divisor and dividend must
    // share a baseline whatever their own positions are.
    QTest::newRow("long division of three steps") << Measure([](Doc &d) {
        d.dialogs.m_nNumber = 3;
        auto f = makeFormula(d, 1807, {"7", "123", "861", "7", "16", "14", "21", "21", "0"});
        RecordingDevice device;
        const QVector<QLineF> lines = figureLines(record(device, f.get()));
        CDXTypesetArea *divisor = slot(f.get(), 0), *dividend = slot(f.get(), 2);
        return QVector<Figure>{
                {"rules", lines.size(), 4},
                {"third rule", long(lines.value(3).y1()), devY(d, rectOf(slot(f.get(), 8)).top() - 75)},
                {"rule end", long(lines.value(3).x2()), devX(d, f->GetRect().right() - 35)},
                {"one baseline", divisor->m_nY + divisor->GetLineAscent(0), dividend->m_nY + dividend->GetLineAscent(0)}};
    });
    QTest::newRow("short division of two levels") << Measure([](Doc &d) {
        d.dialogs.m_nNumber = 2;
        auto f = makeFormula(d, 1808, {"2", "12 18", "3", "6 9", "2 3"});
        auto *b = static_cast<CDrawObject_Formula_Arithmetic_BriefDivision *>(f.get());
        CDXTypesetArea *d0 = slot(f.get(), 0), *d1 = slot(f.get(), 2);
        RecordingDevice device;
        const QVector<QLineF> lines = figureLines(record(device, f.get()));
        const long bar = f->GetRect().left() + 100 + b->GetLeftWidth() + 100;
        return QVector<Figure>{{"second divisor ends 2 mm further right",
                                (d1->m_nX + d1->m_nWidth) - (d0->m_nX + d0->m_nWidth), 200},
                               {"numbers in one column", slot(f.get(), 1)->m_nX, slot(f.get(), 3)->m_nX},
                               {"bars and rules", lines.size(), 4},
                               {"first bar", long(lines.value(0).x1()), devX(d, bar)},
                               {"second bar 2 mm further right", long(lines.value(2).x1()), devX(d, bar + 200)}};
    });
    // The bracket takes 350 on the left of the dividend and adds 150 to its height.
    QTest::newRow("division bracket") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1261, {"144"});
        return QVector<Figure>{{"dividend x", slot(f.get(), 0)->m_nX - f->m_nX, 350},
                               {"height", f->m_nHeight, slot(f.get(), 0)->m_nHeight + 150}};
    });
    // Each frame is its content plus the same extra on both sides. Taking both frames and the
    // outer margins, 200 together, from the width leaves the 800 gap. The slots come three to a
    // frame, so slot 3 is the second frame's first element.
    QTest::newRow("two frames 8 mm apart") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1901);
        auto *m = static_cast<CDrawObject_Formula_MapFrame_One *>(f.get());
        const long w0 = m->GetColumnCoreWidth(0) + 2 * m->GetColumnHExtra(0);
        const long w1 = m->GetColumnCoreWidth(1) + 2 * m->GetColumnHExtra(1);
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        return QVector<Figure>{{"slots", f->m_arrSubArea.size(), 6},
                               {"gap", f->m_nWidth - 200 - w0 - w1, 800},
                               {"arrows", figureLines(e).size(), 3},
                               {"second frame's elements", slot(f.get(), 3)->m_nX - slot(f.get(), 0)->m_nX, w0 + 800}};
    });
    // The label sits in the list behind the first frame's three elements, as slot 3, which makes
    // seven slots. The gap between the frames then follows the label, 500 plus its width, instead
    // of the fixed 800.
    QTest::newRow("head label over the gap") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1902, {"a", "b", "c", "f"});
        auto *m = static_cast<CDrawObject_Formula_MapFrame_One *>(f.get());
        CDXTypesetArea *label = slot(f.get(), 3);
        const long v = m->GetColumnVExtra();
        return QVector<Figure>{{"slots", f->m_arrSubArea.size(), 7},
                               {"label id", m->GetHeadLabelID(0), 3},
                               {"gap", m->GetColumnGap(0), 500 + label->m_nWidth},
                               {"label on the first row", label->m_nY + label->m_nHeight,
                                f->m_nY + m->GetColumnVOuter() + v}};
    });
    QTest::newRow("frame rows of no height") << Measure([](Doc &d) {
        auto f = makeFormula(d, 1901);
        auto *m = static_cast<CDrawObject_Formula_MapFrame_One *>(f.get());
        // qAsConst keeps the range loop from detaching the shared slot vector; the slots are
        // reached through pointers, so they can still be changed.
        for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea))
            a->m_nHeight = 0;
        f->RecalcSize();
        // The mean row height V is 0: the frame keeps no width beside its
        // content rather than dividing by it.
        return QVector<Figure>{{"V", m->GetColumnVExtra(), 0},
                               {"E", m->GetColumnHExtra(0), 0},
                               {"width", f->m_nWidth, 200 + 2 * m->GetColumnCoreWidth(0) + 800}};
    });
    // Each box is 600 higher than its text, and one width serves the whole column: the widest text
    // plus 400. A single rectangle frames the column, so three boxes need two separators.
    QTest::newRow("box column") << Measure([](Doc &d) {
        d.dialogs.m_nNumber = 3;
        auto f = makeFormula(d, 1910, {"1", "22", "333"});
        long h = 0, w = 0;
        for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea)) {
            h += a->m_nHeight + 600;
            w = std::max<long>(w, a->m_nWidth);
        }
        RecordingDevice device;
        RecordingEngine &e = record(device, f.get());
        const QRect rc = f->GetRect();
        return QVector<Figure>{{"height", f->m_nHeight, h},
                               {"box width", (rc.right() - 100) - (rc.left() + 100), w + 400},
                               {"outer rectangles", e.rects.size(), 1},
                               {"separators", figureLines(e).size(), 2}};
    });
}

void tst_FormulaLayout::layoutNumbers()
{
    QFETCH(Measure, measure);
    Doc d;
    // The measured figures are checked in order and QVERIFY2 leaves the test at the first
    // mismatch, so later figures of that row go unreported.
    for (const Figure &f : measure(d))
        QVERIFY2(f.actual == f.expected,
                 qPrintable(QStringLiteral("%1: %2, expected %3").arg(f.name).arg(f.actual).arg(f.expected)));
}

void tst_FormulaLayout::baselines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("texts");
    // The value GetBaseLine must write into its argument. In these rows it is 1 where the formula
    // is placed by its axis and 3 where a slot's first line gives the baseline.
    QTest::addColumn<int>("mode");
    // The slot whose first line sits on the text's baseline; -1: the axis
    // runs through the middle, -2: through the gap under the upper slot.
    QTest::addColumn<int>("slot");
    // For this fraction the axis is the numerator's height plus 75, the middle of the 150 gap. It
    // isn't half the formula's height unless both slots are equally high.
    QTest::newRow("fraction on the axis") << 1001 << QStringList{"1", "2"} << 1 << -2;
    QTest::newRow("inline fraction of one-line slots") << 1005 << QStringList{"1", "2"} << 3 << 0;
    QTest::newRow("root") << 1101 << QStringList{"x"} << 3 << 0;
    QTest::newRow("one-line bracket") << 1202 << QStringList{"x"} << 3 << 0;
    QTest::newRow("two-line bracket on the axis") << 1204 << QStringList{"x\ry"} << 1 << -1;
    QTest::newRow("underline") << 1603 << QStringList{"x"} << 3 << 0;
    QTest::newRow("arrow above") << 1623 << QStringList{"x"} << 3 << 0;
    QTest::newRow("sum") << 1403 << QStringList{"x", "i", "n"} << 3 << 0;
    QTest::newRow("one-row matrix") << 1704 << QStringList{"1", "2", "3"} << 3 << 0;
    QTest::newRow("two-row matrix on the axis") << 1702 << QStringList{"1", "2"} << 1 << -1;
    // Additions take the baseline of their last row, slot 1 with two numbers and slot 2 with
    // three.
    QTest::newRow("addition on its operator row") << 1801 << QStringList{"12", "3"} << 3 << 1;
    QTest::newRow("three-number addition") << 1802 << QStringList{"1", "2", "3"} << 3 << 2;
    QTest::newRow("long division on its dividend") << 1262 << QStringList{"144", "12"} << 3 << 0;
    QTest::newRow("mapping frame on the axis") << 1900 << QStringList{"a", "b", "c"} << 1 << -1;
    QTest::newRow("label on its body") << 1302 << QStringList{"x", "n"} << 3 << 0;
    QTest::newRow("script with its base") << 1309 << QStringList{"x", "2", "i"} << 3 << 0;
}

void tst_FormulaLayout::baselines()
{
    QFETCH(int, id);
    QFETCH(QStringList, texts);
    QFETCH(int, mode);
    // This variable hides the helper function slot() in here, so the body reads m_arrSubArea
    // directly.
    QFETCH(int, slot);
    Doc d;
    auto f = makeFormula(d, id, texts);
    QVERIFY(f);
    // 0 is not a mode that a row expects, so a GetBaseLine that leaves m alone fails the next
    // check.
    int m = 0;
    const long b = f->GetBaseLine(m);
    QCOMPARE(m, mode);
    if (slot == -1) {
        QCOMPARE(b, long(f->m_nHeight / 2));
        return;
    }
    if (slot == -2) {
        QCOMPARE(b, long(f->m_arrSubArea.first()->m_nHeight + 75));
        return;
    }
    CDXTypesetArea *a = f->m_arrSubArea.at(slot);
    // The slot's place is absolute and the baseline counts from the formula's top, so the
    // formula's y is taken off before the first line's ascent is added.
    QCOMPARE(b, long(a->m_nY - f->m_nY + a->GetLineAscent(0)));
}

// The head widens from 210 at a height of 300 to 375 at 800 and then stays there. Fractions are
// dropped: 301 still gives 210, and 799 gives 374. The growth isn't a straight line, as 580 is 280
// of the 500 units along but already has 120 of the 165 gained.
void tst_FormulaLayout::radicalHeadWidth_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("head");
    QTest::newRow("300") << 300 << 210;
    QTest::newRow("301") << 301 << 210;
    QTest::newRow("580") << 580 << 330;
    QTest::newRow("799") << 799 << 374;
    QTest::newRow("800") << 800 << 375;
    QTest::newRow("2000") << 2000 << 375;
}

void tst_FormulaLayout::radicalHeadWidth()
{
    QFETCH(int, height);
    QFETCH(int, head);
    // The formula has no document or slots, so the head width must come from m_nHeight alone.
    CDrawObject_Formula_Genshi g;
    g.m_nHeight = height;
    QCOMPARE(g.GetGenhaoHeadWidth(), long(head));
}

void tst_FormulaLayout::editedSlotKeepsLayout_data()
{
    QTest::addColumn<int>("id");
    // The id doubles as the row's name. The list mixes formulas of fixed slot count with those
    // that take it from a dialog, such as 1807, 1808 and 1910.
    for (int id : {1001, 1003, 1005, 1098, 1100, 1204, 1306, 1316, 1403, 1504, 1610, 1712, 1806, 1807, 1808, 1904, 1910})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// After typing into a slot the formula's size update places the slots where
// a fresh placement puts them, so text stays on its baseline.
void tst_FormulaLayout::editedSlotKeepsLayout()
{
    QFETCH(int, id);
    Doc d;
    // Has to be set before makeFormula, since the formulas that ask for a number build their slots
    // from it.
    d.dialogs.m_nNumber = 2;
    auto f = makeFormula(d, id);
    QVERIFY(f);
    // Slot i gets i + 1 sevens, so slot 0 holds 7 and slot 2 holds 777. The unequal widths make it
    // show when two slots trade places or alignment is lost.
    for (int i = 0; i < f->m_arrSubArea.size(); ++i)
        setSlotText(f.get(), i, QString(i + 1, QChar('7')));
    // Size first, then places: the positions are worked out from the size just computed. What this
    // pass leaves behind is the reference for the second one.
    f->RecalcSize();
    f->ResetSubAreaPos();
    QVector<QRect> placed;
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea))
        placed << QRect(a->m_nX, a->m_nY, a->m_nWidth, a->m_nHeight);
    const QSize size(f->m_nWidth, f->m_nHeight);
    // RecalcSize answers whether the size changed. With the same texts it must answer false; a
    // size that crept up with every update would be caught here.
    QVERIFY2(!f->RecalcSize(), "a second size update changed the size");
    f->ResetSubAreaPos();
    QCOMPARE(QSize(f->m_nWidth, f->m_nHeight), size);
    for (int i = 0; i < f->m_arrSubArea.size(); ++i) {
        CDXTypesetArea *a = f->m_arrSubArea.at(i);
        QCOMPARE(QRect(a->m_nX, a->m_nY, a->m_nWidth, a->m_nHeight), placed.at(i));
        // The slot must lie between the formula's left and right edges. Heights are not tested
        // here.
        QVERIFY2(a->m_nX >= f->m_nX && a->m_nX + a->m_nWidth <= f->m_nX + f->m_nWidth,
                 qPrintable(QStringLiteral("slot %1 leaves the formula across").arg(i)));
    }
}

// As in other widget tests, the application object comes before the test object, and the number of
// failures is the exit code.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_FormulaLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formulalayout.moc"
