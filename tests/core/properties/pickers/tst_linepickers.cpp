// The line pickers and the line tables: items and data, the width lookup,
// the arrow picker's rebuild for the other end, and the packed dash patterns.
#include "properties/comboboxline.h"
#include "properties/linetables.h"
#include "windows/dxconfig.h"

#include <QtTest>

// Builds the line style, width and arrow combo boxes, reads back their counts, item data and icon
// pixels, and checks how GetLineStyleMask unpacks a dash code. Each picker test makes its own
// boxes, so the text resource loaded at the start is the setup they share. Functions ending in
// _data supply rows, and QtTest runs the matching test once per row.
Q_DECLARE_METATYPE(QVector<unsigned>)

class tst_LinePickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void styleItems();
    void widthItems();
    void setCurrentWidth_data();
    void setCurrentWidth();
    void arrowRebuildForTheOtherEnd();
    void lineStyleMask_data();
    void lineStyleMask();
};

void tst_LinePickers::initTestCase()
{
    // A failure here stops QtTest from running the other tests.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_LinePickers::styleItems()
{
    QWidget parent;
    parent.resize(141, 30);
    CComboBoxLineType combo(&parent);
    QCOMPARE(combo.count(), 0);
    // The style list stays empty until this call fills it, unlike the width picker, which is full
    // once constructed.
    combo.changeArrow();
    QCOMPARE(combo.count(), kLineStyleCount);
    QCOMPARE(combo.itemText(0), QStringLiteral("空线（无线条颜色）"));
    QVERIFY(combo.itemIcon(0).isNull());
    for (int i = 0; i < kLineStyleCount; ++i) {
        // The same item data is read as a pen style and as a number, so each table entry has to
        // match its row.
        QCOMPARE(combo.itemData(i).value<Qt::PenStyle>(), Qt::PenStyle(fLineStyleArr[i]));
        QCOMPARE(combo.itemData(i).toUInt(), unsigned(i));
    }
    QVERIFY(combo.itemText(3).isEmpty());
    QCOMPARE(combo.iconSize(), QSize(141, 16));
    // Moving off row 0 first shows that a second fill replaces the items and resets the selection,
    // rather than appending.
    combo.setCurrentIndex(4);
    combo.changeArrow();
    QCOMPARE(combo.count(), kLineStyleCount);
    QCOMPARE(combo.currentIndex(), 0);
}

void tst_LinePickers::widthItems()
{
    QWidget parent;
    parent.resize(261, 30);
    CComboBoxLineWidth combo(&parent);
    QCOMPARE(combo.count(), kLineWidthCount);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.itemData(16).toInt(), 16);
    QCOMPARE(combo.iconSize(), QSize(261, 16));
    // The sample of 6.00 mm carries a 12-pixel line right of its label.
    const QImage sample = combo.itemIcon(16).pixmap(QSize(261, 16)).toImage();
    // Twelve pixels centred in a 16-pixel icon cover about rows 2 to 13, so rows 8 and 3 are black
    // and row 0 is white. Column 52 lies left of the line.
    QCOMPARE(sample.pixelColor(200, 8), QColor(Qt::black));
    QCOMPARE(sample.pixelColor(200, 3), QColor(Qt::black));
    QCOMPARE(sample.pixelColor(200, 0), QColor(Qt::white));
    QCOMPARE(sample.pixelColor(52, 8), QColor(Qt::white));
}

void tst_LinePickers::setCurrentWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    QTest::newRow("600") << 600 << 16;
    QTest::newRow("25") << 25 << 0;
    QTest::newRow("300") << 300 << 10;
    // A width missing from the table selects row 0.
    QTest::newRow("30, not listed") << 30 << 0;
}

void tst_LinePickers::setCurrentWidth()
{
    QFETCH(int, width);
    QFETCH(int, index);
    CComboBoxLineWidth combo;
    // Starting at row 5 tells a real move to row 0 from a call that did nothing.
    combo.setCurrentIndex(5);
    combo.setCurrentWidth(width);
    QCOMPARE(combo.currentIndex(), index);
}

void tst_LinePickers::arrowRebuildForTheOtherEnd()
{
    CComboBoxLineArrowType rebuilt;
    rebuilt.resize(121, 22);
    rebuilt.m_bArrowAtStart = 1;
    rebuilt.changeArrow();
    // Taken before the flag changes, because the next changeArrow redraws the icons.
    const QImage start = rebuilt.itemIcon(1).pixmap(QSize(121, 16)).toImage();
    rebuilt.m_bArrowAtStart = 0;
    rebuilt.changeArrow();
    QCOMPARE(rebuilt.count(), 6);

    CComboBoxLineArrowType end;
    end.resize(121, 22);
    end.changeArrow();
    for (int kind = 0; kind < 6; ++kind) {
        const QImage a = rebuilt.itemIcon(kind).pixmap(QSize(121, 16)).toImage();
        // A box switched from start to end must match, pixel for pixel, one that only ever drew
        // the end.
        QCOMPARE(a, end.itemIcon(kind).pixmap(QSize(121, 16)).toImage());
        QCOMPARE(rebuilt.itemData(kind).toUInt(), unsigned(kind));
    }
    // The filled triangle's tip: x 8 at the start, d - 27 = 93 at the end.
    QCOMPARE(start.pixelColor(12, 8), QColor(Qt::black));
    QCOMPARE(start.pixelColor(95, 5), QColor(Qt::white));
    const QImage atEnd = end.itemIcon(1).pixmap(QSize(121, 16)).toImage();
    QCOMPARE(atEnd.pixelColor(88, 8), QColor(Qt::black));
    QCOMPARE(atEnd.pixelColor(12, 5), QColor(Qt::white));
}

void tst_LinePickers::lineStyleMask_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<unsigned>>("out"); // empty: untouched
    // The top hex digit is 0, so the result is 0 and the array is not written.
    QTest::newRow("plain style") << 0x0FFFFFFFu << 5 << 0 << QVector<unsigned>{};
    QTest::newRow("three segments") << 0x12300000u << 10 << 3 << QVector<unsigned>{10, 20, 30, 0, 0, 0, 0, 0};
    // Digits are read from the highest down and multiplied by the unit. The count runs to the last
    // non-zero one, so 1, 0, 2 gives 3.
    QTest::newRow("zero inside") << 0x10200000u << 1 << 3 << QVector<unsigned>{1, 0, 2, 0, 0, 0, 0, 0};
    // Unlike the plain style, this also returns 0 but overwrites the array with zeros.
    QTest::newRow("unit 0") << 0x11111111u << 0 << 0 << QVector<unsigned>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("all eight") << 0xF000000Fu << 3 << 8 << QVector<unsigned>{45, 0, 0, 0, 0, 0, 0, 45};
}

void tst_LinePickers::lineStyleMask()
{
    QFETCH(unsigned, code);
    QFETCH(int, unit);
    QFETCH(int, count);
    QFETCH(QVector<unsigned>, out);
    unsigned got[8];
    // The filler value exposes any element the call leaves unwritten.
    std::fill(std::begin(got), std::end(got), 0xDEADu);
    QCOMPARE(GetLineStyleMask(code, got, quint16(unit)), count);
    const QVector<unsigned> expected = out.isEmpty() ? QVector<unsigned>(8, 0xDEADu) : out;
    QCOMPARE(QVector<unsigned>(std::begin(got), std::end(got)), expected);
}

// Supplies the application object that widgets and pixmaps need.
QTEST_MAIN(tst_LinePickers)
#include "tst_linepickers.moc"
