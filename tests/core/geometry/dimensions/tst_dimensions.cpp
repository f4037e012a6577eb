// Dimension marks on lines, points, circles and two lines, and dimension
// lines drawn with the mouse: their value texts, the geometry they follow,
// drags of their handles, their records and how they look.
#include "../constructionchecks.h"

#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"
#include "geometry/dimensions.h"
#include "layout/fontmetricscache.h"
#include "properties/objectpropertysheet.h"
#include "windows/dravixqtcore.h"

#include "../../../common/testfonts.h"

#include <QtTest>

#include <cmath>

namespace {

QString text(CGeometryObject* mark)
{
    CDXTypesetArea* area = mark->GetFloatTypesetArea();
    return area ? area->m_strText.chopped(1) : QString();
}

// Where defining point i is shown: turned by the mark's rotation about its
// rotation centre.
QPoint shown(CGeometryObject* mark, int i)
{
    QPoint centre;
    const double angle = mark->GetRotateInfo(centre);
    return RotatePoint(ConstructionDoc::at(mark, i), centre, angle);
}

QString pointText(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// Whether two page points are within a few hundredths of each other (the
// truncations of turning).
bool near(QPoint a, QPoint b, int tolerance = 3)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The user types into the mark's text (as an edit leaves it).
void typeInto(CGeometryObject* mark, const QString& s)
{
    CDXTypesetArea* area = mark->GetFloatTypesetArea();
    area->m_strText.insert(0, s);
    area->m_arrwFontDsr.insert(0, s.size(), area->m_arrwFontDsr.value(0));
    area->ChangeBehindCaretLine(s.size(), 0);
    area->Typeset(0, -1);
}

// A document whose body is laid out before figures are placed in it (a
// mark's text lays the body out again).
struct DimensionDoc : ConstructionDoc
{
    DimensionDoc()
    {
        // The document's first font, as a new document has it.
        auto* font = new CFontDescr;
        font->m_Font = QFont(TestFonts::latin());
        font->m_Font.setPointSizeF(10);
        root.m_arrFontDescr.append(font);
        area->Typeset(0, -1);
    }
};

QPoint device(ConstructionDoc& d, QPoint page) { return d.root.LogicCoordToDeviceCoord(page); }

// A dimension line drawn with the mouse from a page point by a device
// offset.
CGeometryObject* drawLine(ConstructionDoc& d, int id, QPoint from, QPoint offset)
{
    if (d.root.InsertDrawObject(id, 64) != 1)
        return nullptr;
    auto* line = static_cast<CGeometryObject*>(d.root.m_pInsertDrawObject);
    const QPoint start = device(d, from);
    d.root.OnLButtonDown(start);
    d.root.OnMouseMove(start + offset / 2);
    d.root.OnMouseMove(start + offset);
    d.root.OnLButtonUp(start + offset);
    return line;
}

} // namespace

class tst_Dimensions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valueTexts_data();
    void valueTexts();
    void linearMarks_data();
    void linearMarks();
    void linearMarkFollowsUntilEdited();
    void linearMarkSlidesAcrossItsLine();
    void circleMarks_data();
    void circleMarks();
    void diameterHandleSwingsTheDiameter();
    void angleMarks_data();
    void angleMarks();
    void angleMarkHandleChoosesTheAngle();
    void angleMarkOfParallelLines();
    void freeLines_data();
    void freeLines();
    void freeLineMeasuredPointStaysOnItsPerpendicular();
    void symbolGlyphs();
    void recordBytes_data();
    void recordBytes();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void pages_data();
    void pages();
    void pictures_data();
    void pictures();
};

void tst_Dimensions::initTestCase()
{
    TestFonts::cjk();
    TestFonts::maths();
    DravixQtCore core;
    core.LoadNeedFonts();
}

void tst_Dimensions::valueTexts_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12.34 mm") << 1234.0 << "12.3";
    QTest::newRow("12.35 mm, halves up") << 1235.0 << "12.4";
    QTest::newRow("0.05 mm") << 5.0 << "0.1";
    QTest::newRow("nothing") << 0.0 << "0.0";
    QTest::newRow("30 mm") << 3000.0 << "30.0";
}

void tst_Dimensions::valueTexts()
{
    QFETCH(double, length);
    QFETCH(QString, expected);
    QCOMPARE(DXDimension::LengthText(length), expected);
    QCOMPARE(DXDimension::DegreeText(45.5), QString("46") + QChar(0x00B0));
    QCOMPARE(DXDimension::DegreeText(90.0), QString("90") + QChar(0x00B0));
}

void tst_Dimensions::linearMarks_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QPoint>("lineFrom");
    QTest::addColumn<QPoint>("lineTo");

    QTest::newRow("320 two points 12.34 mm apart") << 320 << false << QPoint(2000, 3000) << QPoint(3234, 2500)
                                                   << QPoint(2500, 5000) << "12.3" << QPoint(2000, 5000) << QPoint(3234, 5000);
    QTest::newRow("320 12.35 mm, points in the other order") << 320 << false << QPoint(3235, 3000) << QPoint(2000, 2500)
                                                             << QPoint(2500, 1000) << "12.4" << QPoint(2000, 1000)
                                                             << QPoint(3235, 1000);
    QTest::newRow("320 coincident points") << 320 << false << QPoint(2000, 3000) << QPoint(2000, 3000)
                                           << QPoint(2500, 4000) << "0.0" << QPoint(2000, 4000) << QPoint(2000, 4000);
    QTest::newRow("320 on a slanted line: the horizontal extent") << 320 << true << QPoint(1000, 1000) << QPoint(4000, 5000)
                                                                  << QPoint(2000, 7000) << "30.0" << QPoint(1000, 7000)
                                                                  << QPoint(4000, 7000);
    QTest::newRow("321 on a slanted line: the vertical extent") << 321 << true << QPoint(1000, 1000) << QPoint(4000, 5000)
                                                                << QPoint(6000, 3000) << "40.0" << QPoint(6000, 5000)
                                                                << QPoint(6000, 1000);
    QTest::newRow("322 on a slanted line: the true length") << 322 << true << QPoint(1000, 5000) << QPoint(4000, 1000)
                                                            << QPoint(1000, 5000) << "50.0" << QPoint(1000, 5000)
                                                            << QPoint(4000, 1000);
}

// The value and the dimension line as shown: at the click's height (x for
// a vertical mark), spanning the measured extent; a slanted mark lies along
// the segment.
void tst_Dimensions::linearMarks()
{
    QFETCH(int, id);
    QFETCH(bool, onLine);
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    QFETCH(QPoint, click);
    QFETCH(QString, expected);
    QFETCH(QPoint, lineFrom);
    QFETCH(QPoint, lineTo);
    DimensionDoc d;
    QVector<CGeometryObject*> parents;
    if (onLine)
        parents << d.line(p, q);
    else
        parents << d.point(p) << d.point(q);
    CGeometryObject* mark = d.build(id, parents, click);
    QVERIFY(mark);
    QCOMPARE(mark->GetClass(), id);
    QCOMPARE(text(mark), expected);
    QCOMPARE(mark->m_propLine.m_nStyle, 1);
    QVERIFY2(near(shown(mark, 4), lineFrom) && near(shown(mark, 5), lineTo),
             qPrintable(pointText(shown(mark, 4)) + " " + pointText(shown(mark, 5))));
    // The extension lines reach the measured points.
    const QPoint n = id == 321 ? (p.y() >= q.y() ? p : q) : (p.x() <= q.x() ? p : q);
    QVERIFY2(near(shown(mark, 6), n), qPrintable(pointText(shown(mark, 6))));
    // The text area lies in the text box.
    CDXTypesetArea* area = mark->GetFloatTypesetArea();
    QCOMPARE(QPoint(area->m_nX, area->m_nY), QPoint(mark->m_nX, mark->m_nY) + mark->m_ptPoints[0]);
    QVERIFY(area->m_nWidth >= 211);
}

// The value follows the measured points until the user edits the text;
// the geometry follows always.
void tst_Dimensions::linearMarkFollowsUntilEdited()
{
    for (int id : {320, 321, 322}) {
        DimensionDoc d;
        CGeometryObject* a = d.point({2000, 3000});
        CGeometryObject* b = d.point({4000, 3000});
        CGeometryObject* mark = d.build(id, {a, b}, {2500, 5000});
        QVERIFY(mark);
        d.drag(b, 0, {1000, id == 320 ? 0 : 1000});
        const QString afterDrag = text(mark);
        QCOMPARE(afterDrag, id == 320 ? QString("30.0") : id == 321 ? QString("10.0") : QString("31.6"));
        typeInto(mark, "x");
        d.drag(b, 0, {1000, 0});
        QCOMPARE(text(mark), "x" + afterDrag);
        QVERIFY2(near(shown(mark, 7), ConstructionDoc::at(b, 0)) || near(shown(mark, 6), ConstructionDoc::at(b, 0)),
                 qPrintable(QString::number(id)));
    }
}

// Dragged as a whole by the user, a horizontal mark only slides up or down.
void tst_Dimensions::linearMarkSlidesAcrossItsLine()
{
    DimensionDoc d;
    CGeometryObject* line = d.line({1000, 3000}, {4000, 3000});
    CGeometryObject* mark = d.build(320, {line}, {2000, 5000});
    const QPoint before4 = shown(mark, 4), before6 = shown(mark, 6);
    d.drag(mark, -2, {700, 0});
    QCOMPARE(shown(mark, 4), before4);
    d.drag(mark, -2, {0, 600});
    QCOMPARE(shown(mark, 4), before4 + QPoint(0, 600));
    QCOMPARE(shown(mark, 6), before6);
    QCOMPARE(text(mark), QString("30.0"));
}

void tst_Dimensions::circleMarks_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPoint>("clickFromCentre");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("diameter of 30 mm, click to the right") << 324 << 1500 << QPoint(2500, 0) << "f30.0" << false;
    QTest::newRow("diameter of 30 mm, click to the left") << 324 << 1500 << QPoint(-2500, 0) << "f30.0" << false;
    QTest::newRow("diameter of 30 mm, click straight below") << 324 << 1500 << QPoint(0, 2500) << "f30.0" << true;
    QTest::newRow("diameter, slanted click") << 324 << 1500 << QPoint(1500, -1500) << "f30.0" << false;
    QTest::newRow("radius of a 25 mm circle") << 325 << 1250 << QPoint(2000, 0) << "r12.5" << false;
    QTest::newRow("radius, click above") << 325 << 1250 << QPoint(0, -2000) << "r12.5" << true;
}

// The diameter runs through the centre toward the click, the radius from
// the centre to the circle; "f" is in the symbol family.
void tst_Dimensions::circleMarks()
{
    QFETCH(int, id);
    QFETCH(int, radius);
    QFETCH(QPoint, clickFromCentre);
    QFETCH(QString, expected);
    QFETCH(bool, vertical);
    DimensionDoc d;
    const QPoint centre(5000, 5000);
    CGeometryObject* circle = d.circle(centre, radius);
    CGeometryObject* mark = d.build(id, {circle}, centre + clickFromCentre);
    QVERIFY(mark);
    QCOMPARE(text(mark), expected);
    const QPoint a = ConstructionDoc::at(mark, 4), b = ConstructionDoc::at(mark, 5);
    QVERIFY(a.x() <= b.x());
    if (vertical)
        QVERIFY2(std::abs(a.x() - b.x()) <= 2, qPrintable(pointText(a) + pointText(b)));
    const double ra = std::hypot(a.x() - centre.x(), a.y() - centre.y());
    const double rb = std::hypot(b.x() - centre.x(), b.y() - centre.y());
    if (id == 324) {
        QVERIFY2(std::abs(ra - radius) <= 3 && std::abs(rb - radius) <= 3, qPrintable(pointText(a) + pointText(b)));
    } else {
        QVERIFY((ra <= 2 && std::abs(rb - radius) <= 3) || (rb <= 2 && std::abs(ra - radius) <= 3));
    }
    // The sign's own font: the first character of a diameter, none of a
    // radius.
    CDXTypesetArea* area = mark->GetFloatTypesetArea();
    CFontDescr* sign = area->GetFontDescr(area->m_arrwFontDsr.at(0));
    CFontDescr* digit = area->GetFontDescr(area->m_arrwFontDsr.at(1));
    QVERIFY2(sign && digit, qPrintable(QStringLiteral("%1 %2 of %3").arg(area->m_arrwFontDsr.at(0)).arg(area->m_arrwFontDsr.at(1)).arg(d.root.m_arrFontDescr.size())));
    QCOMPARE(sign->m_Font.family() == QLatin1String("HvoSymbol"), id == 324);
    QVERIFY(digit->m_Font.family() != QLatin1String("HvoSymbol"));
    // The text box sits on the middle of the line, the text along it.
    QPoint mid;
    mark->GetRotateInfo(mid);
    QCOMPARE(mark->GetRotateInfo(mid), 0.0);
    QVERIFY(std::abs(ConstructionDoc::at(mark, 3).y() - mid.y()) <= 1);
}

// Dragging an end swings the diameter about the centre; both ends stay on
// the circle. A handle dragged onto the centre leaves the ends.
void tst_Dimensions::diameterHandleSwingsTheDiameter()
{
    DimensionDoc d;
    const QPoint centre(5000, 5000);
    CGeometryObject* circle = d.circle(centre, 1500);
    CGeometryObject* mark = d.build(324, {circle}, centre + QPoint(2500, 0));
    d.drag(mark, 1, {-1500, -1500});
    const QPoint a = ConstructionDoc::at(mark, 4), b = ConstructionDoc::at(mark, 5);
    QVERIFY2(std::abs(std::hypot(a.x() - centre.x(), a.y() - centre.y()) - 1500) <= 3, qPrintable(pointText(a)));
    QVERIFY2(std::abs((a.x() + b.x()) / 2 - centre.x()) <= 1 && std::abs((a.y() + b.y()) / 2 - centre.y()) <= 1,
             qPrintable(pointText(a) + pointText(b)));
    QVERIFY2(std::abs(a.x() - b.x()) < 3000 && std::abs(a.y() - b.y()) > 100, "the diameter turned");
    QCOMPARE(text(mark), QString("f30.0"));
    // Grabbed at the other end and dropped on the centre: nothing moves.
    const QPoint handle = ConstructionDoc::at(mark, 5);
    d.drag(mark, 1, centre - handle);
    QCOMPARE(ConstructionDoc::at(mark, 4), a);
    // The circle grows: the diameter keeps its direction, the text follows.
    d.drag(circle, 1, {500, 0});
    QCOMPARE(text(mark), QString("f40.0"));
}

void tst_Dimensions::angleMarks_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("expected");
    const QString deg(QChar(0x00B0));
    QTest::newRow("perpendicular, upper right") << 90 << QPoint(1000, -1000) << "90" + deg;
    QTest::newRow("perpendicular, upper left") << 90 << QPoint(-1000, -1000) << "90" + deg;
    QTest::newRow("perpendicular, lower left") << 90 << QPoint(-1000, 1000) << "90" + deg;
    QTest::newRow("perpendicular, lower right") << 90 << QPoint(1000, 1000) << "90" + deg;
    QTest::newRow("30 degrees, inside") << 30 << QPoint(2000, -400) << "30" + deg;
    QTest::newRow("30 degrees, the neighbouring angle") << 30 << QPoint(-400, -2000) << "150" + deg;
}

// Two lines through one vertex, the second at `degrees` to the first: the
// click picks the angle, its distance the arc's radius.
void tst_Dimensions::angleMarks()
{
    QFETCH(int, degrees);
    QFETCH(QPoint, click);
    QFETCH(QString, expected);
    DimensionDoc d;
    const QPoint v(5000, 5000);
    const double a = degrees * DX_PI / 180;
    CGeometryObject* first = d.line(v - QPoint(3000, 0), v + QPoint(3000, 0));
    CGeometryObject* second = d.line(v, v + QPoint(int(std::cos(a) * 3000), -int(std::sin(a) * 3000)));
    CGeometryObject* mark = d.build(323, {first, second}, v + click);
    QVERIFY(mark);
    QCOMPARE(text(mark), expected);
    QCOMPARE(ConstructionDoc::at(mark, 4), v);
    const int r = int(std::hypot(click.x(), click.y()));
    for (int i : {5, 6, 7}) {
        const QPoint p = ConstructionDoc::at(mark, i);
        QVERIFY2(std::abs(std::hypot(p.x() - v.x(), p.y() - v.y()) - r) <= 2, qPrintable(pointText(p)));
    }
    // The degree sign is in the symbol family.
    CDXTypesetArea* area = mark->GetFloatTypesetArea();
    QCOMPARE(area->GetFontDescr(area->m_arrwFontDsr.at(expected.size() - 1))->m_Font.family(), QString("HvoSymbol"));
    // The text lies beyond the handle, outside the arc.
    const QPoint h = ConstructionDoc::at(mark, 5);
    const QRect box(ConstructionDoc::at(mark, 0), ConstructionDoc::at(mark, 2));
    QVERIFY2(std::hypot(box.center().x() - v.x(), box.center().y() - v.y()) > r - 1, qPrintable(pointText(h)));
}

// Dragging the handle across a line marks the neighbouring angle; the text
// follows while unedited.
void tst_Dimensions::angleMarkHandleChoosesTheAngle()
{
    DimensionDoc d;
    const QPoint v(5000, 5000);
    CGeometryObject* first = d.line(v - QPoint(3000, 0), v + QPoint(3000, 0));
    CGeometryObject* second = d.line(v, v + QPoint(2598, -1500));
    CGeometryObject* mark = d.build(323, {first, second}, v + QPoint(2000, -400));
    QCOMPARE(text(mark), QString("30") + QChar(0x00B0));
    const QPoint handle = ConstructionDoc::at(mark, 5);
    d.drag(mark, 0, (v + QPoint(-400, -2000)) - handle);
    QCOMPARE(text(mark), QString("150") + QChar(0x00B0));
    // Edited, it keeps the text when the lines move.
    typeInto(mark, "a");
    d.drag(second, 1, {0, -1000});
    QCOMPARE(text(mark), QString("a150") + QChar(0x00B0));
    QCOMPARE(ConstructionDoc::at(mark, 4), v);
}

// Parallel lines give a mark that is never drawn nor hit.
void tst_Dimensions::angleMarkOfParallelLines()
{
    DimensionDoc d;
    CGeometryObject* first = d.line({1000, 1000}, {5000, 1000});
    CGeometryObject* second = d.line({1000, 2000}, {5000, 2000});
    CGeometryObject* mark = d.build(323, {first, second}, {3000, 3000});
    QVERIFY(mark);
    QCOMPARE(mark->m_nX, int(INT_MIN));
    QVERIFY(!mark->PtInRegion(device(d, {3000, 3000})));
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        mark->Draw(painter);
    }
    QCOMPARE(image.pixel(100, 100), QColor(Qt::white).rgb());
    // Once the lines cross, the mark is shown again.
    d.drag(second, 1, {0, 1500});
    QVERIFY(mark->m_nX != int(INT_MIN));
}

void tst_Dimensions::freeLines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("leftEnd");

    // 85 pixels at 72 dpi are 29.99 mm.
    QTest::newRow("horizontal, dragged leftwards") << 170 << QPoint(-85, 0) << 0 << true;
    QTest::newRow("horizontal, dragged rightwards and a little down") << 170 << QPoint(85, 20) << 0 << true;
    QTest::newRow("vertical, dragged upwards") << 171 << QPoint(0, -85) << 9000 << false;
    QTest::newRow("vertical, dragged downwards") << 171 << QPoint(0, 85) << 9000 << false;
    QTest::newRow("slanted at 45 degrees up and right") << 172 << QPoint(60, -60) << 4500 << false;
}

// Drawn with the mouse: the length of the drag (along the line's own
// direction) in mm, the line's rotation; a horizontal line's point 4 is
// its left end; vertical lines show their extension lines on the same side
// whichever way they were dragged.
void tst_Dimensions::freeLines()
{
    QFETCH(int, id);
    QFETCH(QPoint, offset);
    QFETCH(int, rotation);
    QFETCH(bool, leftEnd);
    DimensionDoc d;
    const QPoint from(6000, 6000);
    CGeometryObject* line = drawLine(d, id, from, offset);
    QVERIFY(line);
    QCOMPARE(line->GetClass(), id);
    QCOMPARE(line->m_nWidth > 0, true);
    const double px = 2540.0 / 72;
    const double expected = id == 172 ? std::hypot(offset.x(), offset.y()) * px
                            : id == 170 ? std::abs(offset.x()) * px
                                        : std::abs(offset.y()) * px;
    QCOMPARE(text(line), DXDimension::LengthText(expected));
    QCOMPARE(int(line->m_wRotateAngle), rotation);
    const QPoint a = shown(line, 4), b = shown(line, 5);
    if (leftEnd)
        QVERIFY2(a.x() < b.x(), qPrintable(pointText(a) + pointText(b)));
    if (id == 171) {
        // The extension lines stand to the left of the line.
        QVERIFY2(shown(line, 6).x() < a.x() - 900, qPrintable(pointText(shown(line, 6))));
        QVERIFY2(near(a, from, 40) || near(b, from, 40), qPrintable(pointText(a) + pointText(b)));
    }
    if (id == 172)
        QVERIFY2(near(b - a, QPoint(int(60 * px), -int(60 * px)), 40), qPrintable(pointText(b - a)));
    // Moved as a whole it keeps its rotation and its text.
    d.drag(line, -2, {500, 500});
    QCOMPARE(int(line->m_wRotateAngle), rotation);
    QCOMPARE(text(line), DXDimension::LengthText(expected));
}

// A measured point of a slanted line dragged sideways only lengthens its
// extension line.
void tst_Dimensions::freeLineMeasuredPointStaysOnItsPerpendicular()
{
    DimensionDoc d;
    CGeometryObject* line = drawLine(d, 172, {6000, 6000}, {60, -60});
    QVERIFY(line);
    const QPoint end = shown(line, 4), before = shown(line, 6);
    d.drag(line, 2, {800, 0});
    const QPoint after = shown(line, 6);
    // Still on the perpendicular through point 4, i.e. on the line through
    // end and the old point.
    const double cross = double(before.x() - end.x()) * (after.y() - end.y()) - double(before.y() - end.y()) * (after.x() - end.x());
    QVERIFY2(std::abs(cross) / std::hypot(before.x() - end.x(), before.y() - end.y()) <= 3,
             qPrintable(pointText(before) + pointText(after)));
    QVERIFY(after != before);
    QCOMPARE(shown(line, 4), end);
}

// Characters of a symbol-encoded family show and measure as their glyphs.
void tst_Dimensions::symbolGlyphs()
{
    const MathSymbolGlyphTable* glyphs = MathSymbolGlyphs(QStringLiteral("HvoSymbol"));
    QVERIFY(glyphs);
    QCOMPARE(MathSymbolGlyph(glyphs, QChar('f')), QChar(0x03C6));
    QCOMPARE(MathSymbolGlyph(glyphs, QChar(0xF066)), QChar(0x03C6));
    QCOMPARE(MathSymbolGlyph(glyphs, QChar(0x00B0)), QChar(0x00B0));
    QCOMPARE(MathSymbolGlyph(glyphs, QChar('1')), QChar('1'));
    // The font's arrow is at 0xAC, its negation at 0xD8.
    QCOMPARE(MathSymbolGlyph(glyphs, QChar(0x00AC)), QChar(0x2190));
    QCOMPARE(MathSymbolGlyph(glyphs, QChar(0x00D8)), QChar(0x00AC));
    // A character of the font's own glyphs above 0xFF shows as itself.
    QCOMPARE(MathSymbolGlyph(glyphs, QChar(0x2190)), QChar(0x2190));
    QVERIFY(!MathSymbolGlyphs(QStringLiteral("HvoSimSun")));
    // The new Song family keeps m with acute in its private area; its other
    // codes are Unicode, those of the symbol area too.
    const MathSymbolGlyphTable* song = MathSymbolGlyphs(QStringLiteral("新宋体"));
    QVERIFY(song);
    QCOMPARE(MathSymbolGlyph(song, QChar(0xE7C7)), QChar(0x1E3F));
    QCOMPARE(MathSymbolGlyph(song, QChar(0xE7C8)), QChar(0xE7C8));
    QCOMPARE(MathSymbolGlyph(song, QChar(0xF066)), QChar(0xF066));
    QCOMPARE(MathSymbolGlyph(song, QChar(0x00E8)), QChar(0x00E8));
    QVERIFY(!MathSymbolGlyphs(QStringLiteral("宋体")));
    QFont symbol(QStringLiteral("HvoSymbol"));
    symbol.setPixelSize(40);
    CDXScreenFont font(symbol);
    QFontMetrics metrics(symbol);
    QCOMPARE(font.CharWidth('f'), metrics.horizontalAdvance(QString(QChar(0x03C6))));
    QCOMPARE(font.TextWidth(QStringLiteral("f3")), metrics.horizontalAdvance(QString(QChar(0x03C6)) + "3"));
}

void tst_Dimensions::recordBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray arrow = QByteArray::fromHex("01c800c800000000ff010000000000");
    QTest::newRow("2040 of a diameter") << 324 << QByteArray::fromHex("f8070f000000") + arrow;
    QTest::newRow("2040 of an angle") << 323 << QByteArray::fromHex("f8070f000000") + arrow;
    // Arrowheads outside, text position 2, gap, overshoot, spacing, leader,
    // the end line (style 3, red, 0.4 mm), the arrowhead.
    QTest::newRow("2090") << 322
                          << QByteArray::fromHex("2a0827000000" "0102" "6400" "9600" "2003" "9001"
                                                 "03000000" "0000ffff" "2800" "0000" "0000")
                                 + arrow;
}

// The derived records, byte for byte.
void tst_Dimensions::recordBytes()
{
    QFETCH(int, id);
    QFETCH(QByteArray, expected);
    g_bNlfFileFlag = false;
    std::unique_ptr<CDrawObject> o(DXCreateDrawObject(id));
    if (auto* linear = dynamic_cast<CDrawObject_Geometry_Dimension_Horz*>(o.get())) {
        linear->m_byArrowOutside = 1;
        linear->m_byTextPosition = 2;
        linear->m_wOvershoot = 150;
        linear->m_propEndLine.m_nStyle = 3;
        linear->m_propEndLine.m_nColor = 0xffff0000;
        linear->m_propEndLine.m_nWidth = 40;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    o->OnSaveDeriveProperty(&buffer);
    QCOMPARE(buffer.data().toHex(), expected.toHex());
    // Read back into a fresh mark and written again.
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(id));
    QBuffer in;
    in.setData(buffer.data().mid(6));
    in.open(QIODevice::ReadOnly);
    QVERIFY(back->OnLoadDeriveProperty(&in, quint16(expected.at(0) & 0xff) | quint16((expected.at(1) & 0xff) << 8),
                                       quint32(expected.size() - 6)));
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    back->OnSaveDeriveProperty(&again);
    QCOMPARE(again.data().toHex(), expected.toHex());
    // Another tag is not the mark's; a record cut short is refused.
    in.seek(0);
    QVERIFY(!back->OnLoadDeriveProperty(&in, 2091, quint32(expected.size() - 6)));
    QBuffer cut;
    cut.setData(buffer.data().mid(6, 8));
    cut.open(QIODevice::ReadOnly);
    QVERIFY(!back->OnLoadDeriveProperty(&cut, quint16(id == 322 ? 2090 : 2040), 8));
}

void tst_Dimensions::recordsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : {170, 171, 172, 320, 321, 322, 323, 324, 325})
        for (bool windows : {false, true})
            QTest::addRow("%d %s", id, windows ? "nlf" : "native") << id << windows;
}

// Every mark reads back what it wrote, text included, in both flavours.
void tst_Dimensions::recordsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    const QString fault = RecordRoundTripFault(id, windows, [](CGeometryObject* o) {
        o->m_ptPoints[4] = QPoint(100, 300);
        o->m_ptPoints[5] = QPoint(2500, 300);
        CDXTypesetArea* area = o->GetFloatTypesetArea();
        area->m_strText = QStringLiteral("f12.5") + QChar(13);
        area->m_arrwFontDsr = QVector<quint16>(area->m_strText.size(), 0);
        area->CheckContent(true);
        if (auto* linear = dynamic_cast<CDrawObject_Geometry_Dimension_Horz*>(o))
            linear->m_wLeaderLength = 777;
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_Dimensions::pages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("titles");
    const QStringList linear{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_ENDLINE", "IDS_PROPERTY_TITLE_FILL"};
    const QStringList others{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_TITLE_FILL"};
    for (int id : {170, 171, 172, 320, 321, 322})
        QTest::addRow("%d", id) << id << linear;
    for (int id : {323, 324, 325})
        QTest::addRow("%d", id) << id << others;
}

// Their pages in order; the end-line page edits the extension lines.
void tst_Dimensions::pages()
{
    QFETCH(int, id);
    QFETCH(QStringList, titles);
    std::unique_ptr<CGeometryObject> o(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVector<CObjectPropertySheet*> pages;
    QStringList keys;
    o->CreatePropertyChildDialog(pages, keys);
    QCOMPARE(keys, titles);
    QCOMPARE(pages.size(), titles.size());
    QVERIFY(!o->OnSavePropertyDialogData(int(titles.size()), pages.first()));
    if (auto* linear = dynamic_cast<CDrawObject_Geometry_Dimension_Horz*>(o.get())) {
        o->OnInitPropertyDialogData(1, pages.at(1));
        linear->m_propEndLine.m_nWidth = 99;
        QVERIFY(o->OnSavePropertyDialogData(1, pages.at(1)));
        QCOMPARE(int(linear->m_propEndLine.m_nWidth), int(tagPropertyLine().m_nWidth));
        QCOMPARE(int(o->m_propLine.m_nWidth), int(tagPropertyLine().m_nWidth));
    }
    qDeleteAll(pages);
}

void tst_Dimensions::pictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// One panel per mark: horizontal, vertical and slanted on a line,
// arrowheads outside, diameter, radius, angle, and the three free lines.
void tst_Dimensions::pictures()
{
    QFETCH(double, zoom);
    DimensionDoc d;
    d.root.m_dZoom = zoom;
    QVector<CDrawObject*> shownObjects;
    const int w = 6000, h = 5000;
    auto panel = [](int i) { return QPoint((i % 3) * 6000, (i / 3) * 5000); };
    {
        const QPoint o = panel(0);
        CGeometryObject* l = d.line(o + QPoint(1000, 3500), o + QPoint(4500, 2500));
        shownObjects << l << d.build(320, {l}, o + QPoint(2000, 4500));
    }
    {
        const QPoint o = panel(1);
        CGeometryObject* l = d.line(o + QPoint(1500, 1000), o + QPoint(2500, 4000));
        shownObjects << l << d.build(321, {l}, o + QPoint(4500, 2000));
    }
    {
        const QPoint o = panel(2);
        CGeometryObject* l = d.line(o + QPoint(1000, 4000), o + QPoint(4500, 2000));
        shownObjects << l << d.build(322, {l}, o + QPoint(1500, 2500));
    }
    {
        const QPoint o = panel(3);
        CGeometryObject* a = d.point(o + QPoint(2500, 3500));
        CGeometryObject* b = d.point(o + QPoint(3300, 3000));
        auto* mark = static_cast<CDrawObject_Geometry_Dimension_Horz*>(d.build(320, {a, b}, o + QPoint(2800, 1500)));
        mark->m_byArrowOutside = 1;
        mark->RecalcSize();
        d.drag(a, 0, {0, 100});
        shownObjects << a << b << mark;
    }
    {
        const QPoint o = panel(4);
        CGeometryObject* c = d.circle(o + QPoint(3000, 2500), 1500);
        shownObjects << c << d.build(324, {c}, o + QPoint(5000, 1500));
    }
    {
        const QPoint o = panel(5);
        CGeometryObject* c = d.circle(o + QPoint(3000, 2500), 1250);
        shownObjects << c << d.build(325, {c}, o + QPoint(5000, 3500));
    }
    {
        const QPoint o = panel(6);
        const QPoint v = o + QPoint(1500, 4000);
        CGeometryObject* a = d.line(v, v + QPoint(4000, 0));
        CGeometryObject* b = d.line(v, v + QPoint(2598, -3000));
        shownObjects << a << b << d.build(323, {a, b}, v + QPoint(2000, -700));
    }
    d.root.m_dZoom = 1.0;
    shownObjects << drawLine(d, 170, panel(7) + QPoint(4500, 3500), {-85, 0});
    shownObjects << drawLine(d, 171, panel(7) + QPoint(5000, 1000), {0, 60});
    shownObjects << drawLine(d, 172, panel(8) + QPoint(1000, 4000), {100, -60});
    d.root.m_dZoom = zoom;
    for (CDrawObject* o : shownObjects)
        QVERIFY(o);
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = nullptr;
    const QString name = QStringLiteral("dimensions_%1.png").arg(int(zoom * 100));
    const QString fault = PanelPictureFault(d, shownObjects, 3, 3, w, h, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_Dimensions)
#include "tst_dimensions.moc"
