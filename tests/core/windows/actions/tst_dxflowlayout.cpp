// The flow layout: rows that wrap at the width, the spacing between items
// and rows, and the height it reports for a width.
#include "windows/dxflowlayout.h"

#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <QtTest>

using Sizes = QList<QSize>;
using Rects = QList<QRect>;

namespace {
// The layout takes ownership of the spacers. A spacer reports exactly the size it was given, so
// rows can be computed by hand, even for a height of zero.
void fill(CDXFlowLayout& layout, const Sizes& sizes)
{
    for (const QSize& size : sizes)
        layout.addItem(new QSpacerItem(size.width(), size.height()));
}

// Reads back the rectangles that the last setGeometry() assigned, in the order the items were
// added.
Rects geometries(const CDXFlowLayout& layout)
{
    Rects rects;
    for (int i = 0; i < layout.count(); ++i)
        rects << layout.itemAt(i)->geometry();
    return rects;
}
} // namespace

// Most cases use bare spacers and call setGeometry() directly, so no window is needed; the last
// one checks the same arithmetic with real buttons on a shown widget.
class tst_DXFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void emptyLayout_data();
    void emptyLayout();
    void minimumSizeAndHint();
    void styleSpacing();
    void itemAccess();
    void widgetsOnAWidget();
};

void tst_DXFlowLayout::rows_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<Rects>("expected");
    QTest::addColumn<int>("height");

    const QPoint o(0, 0);
    // Three items and two gaps take 30 + 5 + 30 + 5 + 30 = 100 pixels. They stay together at width
    // 101 and wrap at 100, because the sum is held against QRect::right(), which is width - 1.
    QTest::newRow("right edge on the last pixel stays")
        << o << 101 << 5 << Sizes{{30, 10}, {30, 10}, {30, 10}}
        << Rects{{0, 0, 30, 10}, {35, 0, 30, 10}, {70, 0, 30, 10}} << 10;
    QTest::newRow("one pixel more wraps")
        << o << 100 << 5 << Sizes{{30, 10}, {30, 10}, {30, 10}}
        << Rects{{0, 0, 30, 10}, {35, 0, 30, 10}, {0, 15, 30, 10}} << 25;
    // An item too wide for the row is not moved when nothing stands before it; otherwise an empty
    // row would precede it.
    QTest::newRow("wide item alone at the start of a row")
        << o << 50 << 5 << Sizes{{80, 10}, {20, 10}}
        << Rects{{0, 0, 80, 10}, {0, 15, 20, 10}} << 25;
    // Each row starts below the last one: 10 + 5 = 15, then 15 + 12 + 5 = 32, and the height is 32
    // + 10 = 42.
    QTest::newRow("wide item after another stands alone")
        << o << 50 << 5 << Sizes{{20, 10}, {80, 12}, {20, 10}}
        << Rects{{0, 0, 20, 10}, {0, 15, 80, 12}, {0, 32, 20, 10}} << 42;
    // The second row starts at 20 + 5 = 25, below the taller item, and the total is 25 + 5 = 30.
    QTest::newRow("row as tall as its tallest item")
        << o << 70 << 5 << Sizes{{30, 10}, {30, 20}, {30, 5}}
        << Rects{{0, 0, 30, 10}, {35, 0, 30, 20}, {0, 25, 30, 5}} << 30;
    // A row wraps only once it has some height, so these items run on to x = 90 although the width
    // is 50.
    QTest::newRow("items without height never wrap")
        << o << 50 << 5 << Sizes{{40, 0}, {40, 0}, {40, 0}}
        << Rects{{0, 0, 40, 0}, {45, 0, 40, 0}, {90, 0, 40, 0}} << 0;
    QTest::newRow("no spacing")
        << o << 60 << 0 << Sizes{{20, 8}, {20, 8}, {20, 8}, {20, 8}}
        << Rects{{0, 0, 20, 8}, {20, 0, 20, 8}, {0, 8, 20, 8}, {20, 8, 20, 8}} << 16;
    // Positions include the origin, as in 20 + 10 + 4 = 34 for the second row, while the height of
    // 24 does not.
    QTest::newRow("placed from the rectangle's corner")
        << QPoint(10, 20) << 100 << 4 << Sizes{{50, 10}, {50, 10}}
        << Rects{{10, 20, 50, 10}, {10, 34, 50, 10}} << 24;
}

void tst_DXFlowLayout::rows()
{
    QFETCH(QPoint, origin);
    QFETCH(int, width);
    QFETCH(int, spacing);
    QFETCH(Sizes, sizes);
    QFETCH(Rects, expected);
    QFETCH(int, height);

    // The margin of 3 is there to show that it shifts nothing: the expected rectangles start right
    // at the origin, and the height leaves it out too.
    CDXFlowLayout layout(nullptr, 3, spacing);
    fill(layout, sizes);
    QCOMPARE(layout.heightForWidth(width), height);
    layout.setGeometry(QRect(origin, QSize(width, 500)));
    QCOMPARE(geometries(layout), expected);

    // Works out the height a second time from the expected rectangles, so that a row whose height
    // disagrees with its own rectangles fails too.
    int bottom = origin.y();
    for (const QRect& rect : expected)
        bottom = qMax(bottom, rect.y() + rect.height());
    QVERIFY2(layout.heightForWidth(width) == bottom - origin.y(),
             "the height for a width is the height that the same width lays out");
}

void tst_DXFlowLayout::emptyLayout_data()
{
    QTest::addColumn<int>("margin");
    QTest::newRow("no margin") << 0;
    QTest::newRow("margin 7") << 7;
}

void tst_DXFlowLayout::emptyLayout()
{
    QFETCH(int, margin);
    CDXFlowLayout layout(nullptr, margin, 2);
    QCOMPARE(layout.heightForWidth(100), 0);
    // An empty layout keeps the -1 by -1 of an invalid QSize and adds the margin on both sides:
    // margin 0 gives -1 and margin 7 gives 13.
    QCOMPARE(layout.minimumSize(), QSize(2 * margin - 1, 2 * margin - 1));
    QCOMPARE(layout.count(), 0);
    QVERIFY(layout.hasHeightForWidth());
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
}

// The minimum joins the largest width, 30, with the largest height, 25, though they come from
// different items. Twice the margin of 4 is added; the spacing of 6 is not.
void tst_DXFlowLayout::minimumSizeAndHint()
{
    CDXFlowLayout layout(nullptr, 4, 6);
    fill(layout, Sizes{{30, 10}, {12, 25}, {20, 20}});
    QCOMPARE(layout.minimumSize(), QSize(30 + 8, 25 + 8));
    QCOMPARE(layout.sizeHint(), layout.minimumSize());
}

// A spacing of -1 defers to the style of the widget that holds the layout, so the layout must be
// set on the host before spacing() is read.
void tst_DXFlowLayout::styleSpacing()
{
    QWidget host;
    auto* layout = new CDXFlowLayout(-1);
    host.setLayout(layout);
    const int styleSpacing = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
    if (styleSpacing < 0)
        QSKIP("the style leaves layout spacing to its widgets");
    QCOMPARE(layout->spacing(), styleSpacing);

    fill(*layout, Sizes{{30, 10}, {30, 10}, {30, 10}});
    // The extra pixel is needed because a row has to end at or before right(), which is one less
    // than the width.
    const int width = 30 + styleSpacing + 30 + 1;  // room for two on a row
    layout->setGeometry(QRect(0, 0, width, 100));
    const Rects rects = geometries(*layout);
    // QRect::right() is x + width - 1, so a further 1 is subtracted to get the gap. With a spacing
    // of 6, the second item starts at 36 and 36 - 29 - 1 = 6.
    QCOMPARE(rects.at(1).x() - rects.at(0).right() - 1, styleSpacing);
    QCOMPARE(rects.at(2).y() - rects.at(0).bottom() - 1, styleSpacing);
}

// Indexes outside the range give null and leave the items alone; taking an item moves the later
// ones down by one.
void tst_DXFlowLayout::itemAccess()
{
    CDXFlowLayout layout(nullptr, 0, 0);
    fill(layout, Sizes{{1, 1}, {2, 2}});
    QVERIFY(!layout.itemAt(-1));
    QVERIFY(!layout.itemAt(2));
    QVERIFY(!layout.takeAt(-1));
    QVERIFY(!layout.takeAt(layout.count()));
    QCOMPARE(layout.count(), 2);

    QLayoutItem* taken = layout.takeAt(0);
    QVERIFY(taken);
    QCOMPARE(taken->sizeHint(), QSize(1, 1));
    QCOMPARE(layout.count(), 1);
    QCOMPARE(layout.itemAt(0)->sizeHint(), QSize(2, 2));
    delete taken;  // the caller owns what it takes; the layout deletes the rest

    // A null item is ignored rather than stored, so the count stays at the one item left.
    layout.addItem(nullptr);
    QCOMPARE(layout.count(), 1);
}

void tst_DXFlowLayout::widgetsOnAWidget()
{
    QWidget host;
    auto* layout = new CDXFlowLayout(&host, 0, 4);
    QList<QPushButton*> buttons;
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(&host);
        button->setFixedSize(40, 20);
        layout->addWidget(button);
        buttons << button;
    }
    // Two buttons end at 84 and a third would end at 128, so width 100 holds two to a row. The
    // height is 3 * 20 + 2 * 4 = 68.
    host.resize(100, layout->heightForWidth(100));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Carries out a pending layout pass now, so that the button geometries below are final.
    layout->activate();

    QCOMPARE(host.height(), 68);  // three rows of two, two and one
    QCOMPARE(buttons.at(1)->geometry(), QRect(44, 0, 40, 20));
    QCOMPARE(buttons.at(2)->geometry(), QRect(0, 24, 40, 20));
    QCOMPARE(buttons.at(4)->geometry(), QRect(0, 48, 40, 20));
}

QTEST_MAIN(tst_DXFlowLayout)
#include "tst_dxflowlayout.moc"
