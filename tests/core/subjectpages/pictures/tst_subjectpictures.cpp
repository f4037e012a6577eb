// The pictures of the bond-type picker (111 x 22) and of the electron
// arrangements (91 x 22), pixel for pixel: the expected black pixels are
// built here from the pictures' geometry (x0 27, x1 73, ym 10 for the
// bonds), and where the toolkit's rasteriser decides the slanted edges,
// the features are checked instead.
#include "subjectpages/comboboxchemistrybond.h"
#include "subjectpages/propertychemistryelectronformula.h"

#include <QtTest>

#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>; // (x, y)

constexpr int X0 = 27, X1 = 73, YM = 10, XM = 50;

// The black pixels; a pixel neither black nor white counts as black, so
// that grey edges do not pass unseen.
Pixels black(const QImage& image)
{
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff)
                out.insert({x, y});
    return out;
}

void hline(Pixels& p, int x1, int x2, int y)
{
    for (int x = x1; x <= x2; ++x)
        p.insert({x, y});
}

void vline(Pixels& p, int x, int y1, int y2)
{
    for (int y = y1; y <= y2; ++y)
        p.insert({x, y});
}

void block(Pixels& p, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        hline(p, x1, x2, y);
}

void dashes(Pixels& p, int y)
{
    for (int x = X0; x < X1 - 2; x += 4)
        hline(p, x, x + 2, y);
}

// The bonds drawn with straight horizontal and vertical strokes only.
Pixels expectedBond(int type)
{
    Pixels p;
    switch (type) {
    case 0: hline(p, X0, X1, YM); break;
    case 1: hline(p, X0, X1, YM - 2); hline(p, X0, X1, YM + 1); break;
    case 2: for (int y : {YM, YM + 3, YM - 3}) hline(p, X0, X1, y); break;
    case 3: block(p, X0, YM - 2, X1 - 1, YM); break;
    case 4: block(p, X0, YM - 3, X1 - 1, YM - 1); hline(p, X0, X1, YM + 2); break;
    case 8: for (int x = X0; x < X1; x += 6) block(p, x, YM - 2, x + 3, YM + 1); break;
    case 9: dashes(p, YM); break;
    case 10: dashes(p, YM); dashes(p, YM + 3); break;
    case 11: hline(p, X0, X1, YM); dashes(p, YM + 3); break;
    case 12: for (int x = X0; x <= X1; x += 3) vline(p, x, YM - 4, YM + 4); break;
    case 13:
        for (int g = 0; X0 + g <= X1; g += 3) {
            const int t = int(g * (5.0 / (X1 - X0)));
            vline(p, X0 + g, YM - 1 - t, YM + 1 + t);
        }
        break;
    case 16:
    case 17: {
        const int s = type == 16 ? 1 : -1;
        hline(p, X0, X1, YM);
        hline(p, std::min(XM, XM + 2 * s), std::max(XM, XM + 2 * s), YM - 6);
        vline(p, XM, YM - 6, YM + 6);
        hline(p, std::min(XM, XM + 3 * s), std::max(XM, XM + 3 * s), YM + 6);
        break;
    }
    }
    return p;
}

// Connected runs of columns holding black pixels on one side of ym.
int humps(const Pixels& p, bool above)
{
    std::set<int> columns;
    for (const auto& [x, y] : p)
        if (above ? y < YM : y > YM)
            columns.insert(x);
    int runs = 0, last = -10;
    for (int x : columns) {
        runs += x != last + 1;
        last = x;
    }
    return runs;
}

// Arrangements 1 to 12: cross first, dots, crosses.
struct Arrangement
{
    bool crossFirst;
    int dots, crosses;
};
const Arrangement kCodes[13] = {{false, 0, 0}, {false, 1, 0}, {true, 0, 1}, {false, 2, 0}, {true, 0, 2},
                                {false, 1, 1}, {true, 1, 1},  {false, 3, 0}, {true, 0, 3}, {false, 2, 1},
                                {true, 1, 2},  {false, 1, 2}, {true, 2, 1}};
// Where the marks start, as the page's table gives them.
const QVector<int> kDotSquares[13] = {{}, {9}, {}, {9, 17}, {}, {9}, {19}, {9, 17, 25}, {}, {9, 17}, {29}, {9}, {19, 24}};
const QVector<int> kCrosses[13] = {{}, {}, {8}, {}, {8, 18}, {18}, {8}, {}, {8, 18, 28}, {28}, {8, 18}, {18, 28}, {8}};

} // namespace

class tst_SubjectPictures : public QObject
{
    Q_OBJECT

private slots:
    void straightBonds_data();
    void straightBonds();
    void slantedBonds();
    void pickerItems();
    void arrangements_data();
    void arrangements();
};

void tst_SubjectPictures::straightBonds_data()
{
    QTest::addColumn<int>("type");
    for (int t : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 16, 17})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void tst_SubjectPictures::straightBonds()
{
    QFETCH(int, type);
    const QImage picture = CComboBoxChemistryBond::BondPicture(type, 111, 22).toImage();
    QCOMPARE(picture.size(), QSize(111, 22));
    const Pixels shown = black(picture);
    QVERIFY2(shown == expectedBond(type), qPrintable(QStringLiteral("%1 black pixels").arg(shown.size())));
}

void tst_SubjectPictures::slantedBonds()
{
    auto at = [](const Pixels& p, int x, int y) { return p.count({x, y}) > 0; };
    // The arrow's head on the line's end.
    const Pixels arrow = black(CComboBoxChemistryBond::BondPicture(5, 111, 22).toImage());
    QVERIFY(at(arrow, X0, YM) && at(arrow, X1, YM) && at(arrow, X1 - 8, YM - 4) && at(arrow, X1 - 8, YM + 4));
    QVERIFY(at(arrow, X1 - 4, YM + 2) && !at(arrow, X1 - 9, YM - 1));
    // The wedge filled, the hollow one only outlined.
    const Pixels wedge = black(CComboBoxChemistryBond::BondPicture(6, 111, 22).toImage());
    const Pixels hollow = black(CComboBoxChemistryBond::BondPicture(7, 111, 22).toImage());
    for (const Pixels* p : {&wedge, &hollow})
        QVERIFY(at(*p, X0, YM) && at(*p, X1, YM - 4) && at(*p, X1, YM));
    QVERIFY(at(wedge, 60, YM));
    QVERIFY(!at(hollow, 60, YM));
    for (const auto& [x, y] : hollow)
        QVERIFY(at(wedge, x, y));
    // Eight full waves: half waves of 3 pixels from x0, above and below,
    // the last running past x1.
    const Pixels wave = black(CComboBoxChemistryBond::BondPicture(14, 111, 22).toImage());
    QCOMPARE(humps(wave, true), 8);
    QCOMPARE(humps(wave, false), 8);
    for (int k = 0; k < 8; ++k) {
        QVERIFY(at(wave, X0 + 6 * k, YM) && at(wave, X0 + 3 + 6 * k, YM));
        QVERIFY(at(wave, X0 + 1 + 6 * k, YM - 3) && at(wave, X0 + 3 + 6 * k, YM + 2));
    }
    QVERIFY(at(wave, 75, YM) && !at(wave, 76, YM));
    for (const auto& [x, y] : wave)
        QVERIFY(x >= X0 && x <= 75 && y >= YM - 3 && y <= YM + 3);
    // The cross from corner to corner.
    const Pixels cross = black(CComboBoxChemistryBond::BondPicture(15, 111, 22).toImage());
    for (int x : {X0, X1})
        QVERIFY(at(cross, x, YM - 4) && at(cross, x, YM + 4));
    QVERIFY(at(cross, XM, YM));
}

void tst_SubjectPictures::pickerItems()
{
    QWidget page;
    CComboBoxChemistryBond picker(&page);
    picker.setGeometry(110, 10, 111, 22);
    picker.drawChemistryBond();
    picker.drawChemistryBond();
    QCOMPARE(picker.count(), 18);
    QCOMPARE(picker.currentIndex(), 0);
    QCOMPARE(picker.iconSize(), QSize(111, 22));
    QCOMPARE(picker.itemText(9), QString());
    QCOMPARE(black(picker.itemIcon(9).pixmap(111, 22).toImage()), expectedBond(9));
}

void tst_SubjectPictures::arrangements_data()
{
    QTest::addColumn<int>("code");
    for (int c = 1; c <= 12; ++c)
        QTest::newRow(qPrintable(QString::number(c))) << c;
}

void tst_SubjectPictures::arrangements()
{
    QFETCH(int, code);
    Pixels expected;
    for (int x : kCrosses[code])
        for (int i = 0; i <= 5; ++i)
            expected.insert({{x + i, 8 + i}, {x + 5 - i, 8 + i}});
    // Dots drawn before a cross is stroked are outlined by it as well.
    const bool outlined = !kCodes[code].crossFirst && kCodes[code].crosses > 0;
    for (int x : kDotSquares[code])
        block(expected, x, 9, x + (outlined ? 3 : 2), outlined ? 12 : 11);
    QCOMPARE(kDotSquares[code].size(), kCodes[code].dots);
    QCOMPARE(kCrosses[code].size(), kCodes[code].crosses);
    const QImage picture = CPropertyChemistryElectronFormula::ArrangementPicture(code, 91, 22).toImage();
    QCOMPARE(picture.size(), QSize(91, 22));
    QVERIFY(black(picture) == expected);
}

QTEST_MAIN(tst_SubjectPictures)
#include "tst_subjectpictures.moc"
