// Table layout: row heights from cell content and merged blocks, table
// lines as high as their rows, cell rectangles and splitting.

#include "tablefixture.h"

#include "foundation/geometryobject.h"

#include "../../../common/referenceimage.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

class tst_TableLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initEdges_data();
    void initEdges();
    void rowHeights_data();
    void rowHeights();
    void mergedBlockGrowsAtBottom();
    void mergeSource_data();
    void mergeSource();
    void split_data();
    void split();
    void titleUnits_data();
    void titleUnits();
    void biasHeadLines_data();
    void biasHeadLines();
    void drawingMatchesReference();
    void drawingIgnoresAClipOfTheWholeView_data();
    void drawingIgnoresAClipOfTheWholeView();
    void bottomBorders_data();
    void bottomBorders();
    void cellCoordinates();
    void dragFeedback_data();
    void dragFeedback();
    void setAlign_data();
    void setAlign();
};

void tst_TableLayout::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_TableLayout::initEdges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QVector<qint32>>("edges");
    QTest::newRow("10001 in 3") << 10001 << 3 << QVector<qint32>{0, 3333, 6666, 10001};
    QTest::newRow("2000 in 4") << 2000 << 4 << QVector<qint32>{0, 500, 1000, 1500, 2000};
}

void tst_TableLayout::initEdges()
{
    QFETCH(int, width);
    QFETCH(int, cells);
    QFETCH(QVector<qint32>, edges);
    TableDoc t(2, cells, width);
    for (int r = 0; r < 2; ++r) {
        CTable *row = t.row(r);
        QVERIFY(row);
        QCOMPARE(row->m_pColX, edges);
        QCOMPARE(row->m_nHeight, t.oneLine() + 100);
        QCOMPARE(t.lineHeight(r), long(row->m_nHeight));
        for (int c = 0; c < cells; ++c) {
            const QRect rc = row->GetCellRect(c);
            QCOMPARE(rc.left() - row->GetRect().left(), edges.at(c));
            QCOMPARE(rc.right() - row->GetRect().left(), edges.at(c + 1));
            // The cell's text lies inside its column, a margin in.
            const QRect text = t.cell(r, c)->GetRect();
            QCOMPARE(text.left(), rc.left() + 50);
            QCOMPARE(text.top(), rc.top() + 50);
        }
    }
    // Rows stack without gaps.
    QCOMPARE(t.row(1)->GetRect().top(), t.row(0)->GetRect().top() + t.row(0)->m_nHeight);
}

void tst_TableLayout::rowHeights_data()
{
    QTest::addColumn<int>("minHeight");
    QTest::newRow("content") << 0;
    QTest::newRow("minimum") << 5000;
}

void tst_TableLayout::rowHeights()
{
    QFETCH(int, minHeight);
    TableDoc t(2, 3);
    const long one = t.oneLine();
    t.row(0)->m_nMinHeight = minHeight;
    t.type(0, 0, "a");
    t.type(0, 1, "a\rb\rc");
    t.type(0, 2, "a\rb");
    const long three = t.cell(0, 1)->m_nHeight;
    QVERIFY2(three > 2 * one, "three lines are higher than two");
    const long expected = std::max<long>(three + 100, minHeight);
    QCOMPARE(long(t.row(0)->m_nHeight), expected);
    QCOMPARE(t.lineHeight(0), expected);
    QCOMPARE(long(t.row(1)->m_nHeight), one + 100);
    QCOMPARE(t.row(1)->GetRect().top(), t.row(0)->GetRect().top() + int(expected));
}

// A block over three rows: typing into its source grows only the bottom
// row, by what the two rows above do not already give.
void tst_TableLayout::mergedBlockGrowsAtBottom()
{
    TableDoc t(4, 2);
    t.cell(0, 0)->m_nMerge = 2;
    t.cell(1, 0)->m_nMerge = -1;
    t.cell(2, 0)->m_nMerge = -2;
    const long plain = t.row(0)->m_nHeight;
    t.type(0, 0, "1\r2\r3\r4\r5\r6");
    const long source = t.cell(0, 0)->m_nHeight;
    QVERIFY(source > 3 * plain);
    QCOMPARE(long(t.row(0)->m_nHeight), plain);
    QCOMPARE(long(t.row(1)->m_nHeight), plain);
    QCOMPARE(long(t.row(2)->m_nHeight), source - 2 * plain + 100);
    QCOMPARE(t.lineHeight(2), long(t.row(2)->m_nHeight));
    QCOMPARE(long(t.row(3)->m_nHeight), plain);
    // The block together is as high as its text and its margins.
    QCOMPARE(t.lineHeight(0) + t.lineHeight(1) + t.lineHeight(2), source + 100);
    QCOMPARE(t.row(3)->GetRect().top(), t.row(0)->GetRect().top() + int(source + 100));
    // A covered cell adds nothing to its row: the plain cell beside it
    // alone decides.
    t.type(1, 1, "x\ry");
    QCOMPARE(long(t.row(1)->m_nHeight), t.cell(1, 1)->m_nHeight + 100);
}

void tst_TableLayout::mergeSource_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sourceRow"); // -1: none
    QTest::addColumn<int>("aboveRows");
    QTest::addColumn<int>("belowRows");
    QTest::newRow("plain cell") << 3 << -1 << 0 << 0;
    QTest::newRow("source") << 1 << -1 << 0 << 0;
    QTest::newRow("covered") << 2 << 1 << 1 << 1;
    QTest::newRow("bottom") << 3 << 1 << 2 << 0;
}

void tst_TableLayout::mergeSource()
{
    QFETCH(int, row);
    QFETCH(int, sourceRow);
    QFETCH(int, aboveRows);
    QFETCH(int, belowRows);
    // Rows 1 to 3 of column 1 are one block; row 3's cell is a plain one
    // in the "plain cell" case.
    TableDoc t(5, 2);
    if (QByteArray(QTest::currentDataTag()) != "plain cell") {
        t.cell(1, 1)->m_nMerge = 2;
        t.cell(2, 1)->m_nMerge = -1;
        t.cell(3, 1)->m_nMerge = -2;
    }
    t.type(0, 0, "a\rb"); // rows of different heights
    int above = -1, below = -1;
    CTableCell *source = t.row(row)->GetMergeSourceCell(1, &above, &below);
    QCOMPARE(source, sourceRow < 0 ? nullptr : t.cell(sourceRow, 1));
    long expectAbove = 0, expectBelow = 0;
    for (int k = 1; k <= aboveRows; ++k)
        expectAbove += t.lineHeight(row - k);
    for (int k = 1; k <= belowRows; ++k)
        expectBelow += t.lineHeight(row + k);
    QCOMPARE(long(above), expectAbove);
    QCOMPARE(long(below), expectBelow);
}

void tst_TableLayout::split_data()
{
    QTest::addColumn<int>("bodyWidth");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QVector<qint32>>("edges");
    // Three columns of a third of the body each; the middle one is split.
    QTest::newRow("3000 in 3") << 9000 << 3 << QVector<qint32>{0, 3000, 4000, 5000, 6000, 9000};
    QTest::newRow("2000 in 3") << 6000 << 3 << QVector<qint32>{0, 2000, 2666, 3332, 4000, 6000};
    // Parts never get narrower than 500: the row widens.
    QTest::newRow("1000 in 3") << 3000 << 3 << QVector<qint32>{0, 1000, 1500, 2000, 2500, 3500};
    // One part keeps the cell and selects it.
    QTest::newRow("3000 in 1") << 9000 << 1 << QVector<qint32>{0, 3000, 6000, 9000};
}

void tst_TableLayout::split()
{
    QFETCH(int, bodyWidth);
    QFETCH(int, parts);
    QFETCH(QVector<qint32>, edges);
    TableDoc t(2, 3, bodyWidth);
    CTable *row = t.row(0);
    CTableCell *last = t.cell(0, 2);
    t.cell(0, 1)->m_nMerge = 0;
    t.cell(0, 1)->m_border[CTableCell::Top].m_nWidth = 70;
    row->m_nMinHeight = 4000;
    const qint32 height = row->Split(1, parts);
    QCOMPARE(row->m_pColX, edges);
    QCOMPARE(row->m_ppCell.size(), 2 + parts);
    QCOMPARE(int(row->m_nCellCount), 2 + parts);
    QCOMPARE(row->m_nWidth, edges.last());
    QCOMPARE(row->m_ppCell.at(2 + parts - 1), last);
    for (int i = 0; i < row->m_ppCell.size(); ++i) {
        CTableCell *cell = row->m_ppCell.at(i);
        QCOMPARE(cell->m_pParent, static_cast<CDrawObject *>(row));
        QCOMPARE(cell->m_nX, edges.at(i) + 50);
        QCOMPARE(cell->m_nWidth, edges.at(i + 1) - edges.at(i) - 100);
        if (i >= 1 && i <= parts)
            QCOMPARE(int(cell->m_border[CTableCell::Top].m_nWidth), 70);
    }
    QCOMPARE(int(row->m_nSelStart), 1);
    QCOMPARE(int(row->m_nSelCount), parts);
    QCOMPARE(row->m_nMinHeight, 0);
    QCOMPARE(height, t.oneLine() + 100);
}

void tst_TableLayout::titleUnits_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("latin word and a character") << QStringLiteral("AB\u4E2D")
                                                << QStringList{"AB", QStringLiteral("\u4E2D")};
    QTest::newRow("characters with spaces") << QStringLiteral("\u59D3 \u540D")
                                            << QStringList{QStringLiteral("\u59D3 "), QStringLiteral("\u540D")};
    QTest::newRow("empty") << QString() << QStringList();
}

void tst_TableLayout::titleUnits()
{
    QFETCH(QString, title);
    QFETCH(QStringList, units);
    QCOMPARE(CTable::GetWholeWordCount(title), units.size());
    int pos = 0;
    for (const QString &u : units) {
        const int n = CTable::GetNextWholeWordLen(title, pos);
        QCOMPARE(title.mid(pos, n), u);
        pos += n;
    }
    QCOMPARE(CTable::GetNextWholeWordLen(title, pos), 0);
}

// A table with a block merged over three rows, a split cell, a shaded cell,
// a selected cell and a diagonal header, drawn as the reviewed picture
// shows it; a few pixels of glyph smoothing may differ, the layout may not.
void tst_TableLayout::biasHeadLines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("lines"); // corners: L, M(iddle), R across; T, C(entre), B down
    QTest::newRow("0") << 0 << QStringList{"LT-RB"};
    QTest::newRow("1") << 1 << QStringList{"LC-RB", "RB-MT"};
    QTest::newRow("2") << 2 << QStringList{"LT-RB", "LT-RC"};
    QTest::newRow("3") << 3 << QStringList{"LT-RB", "LT-MB"};
    QTest::newRow("4") << 4 << QStringList{"LT-RB", "LT-RC", "LT-MB"};
}

// Each header style draws its own lines and no other.
void tst_TableLayout::biasHeadLines()
{
    QFETCH(int, style);
    QFETCH(QStringList, lines);
    TableDoc t(2, 2);
    CDXDraTypesetArea &root = t.d.root;
    root.m_nPageLeftGap = 8;
    auto *head = new tagTableBiasHead;
    head->m_nStyle = quint8(style);
    head->m_line.m_nColor = 0xff00c000;
    t.cell(0, 0)->m_pBiasHead = head;
    t.row(0)->m_nMinHeight = 2000;
    t.row(0)->m_nHeight = t.row(0)->CalcHeight(true);
    t.row(0)->SetParentLineHeight();
    root.Typeset(0, -1);
    QImage shot(int(root.MMToPixel(11000)), 200, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        root.PaintPageLayer(painter, shot.size());
    }
    const QRect cell = root.LogicCoordToDeviceCoord(t.row(0)->GetCellRect(0));
    const int L = cell.left(), R = cell.right() - 1, T = cell.top(), B = cell.bottom();
    auto at = [&](QChar c) {
        switch (c.unicode()) {
        case 'L': return L;
        case 'M': return (L + R) / 2;
        case 'R': return R;
        case 'T': return T;
        case 'C': return (T + B) / 2;
        default: return B;
        }
    };
    auto green = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb p = shot.pixel(x + dx, y + dy);
                if (qGreen(p) > 120 && qRed(p) < 100 && qBlue(p) < 100)
                    return true;
            }
        return false;
    };
    for (const QString line : {"LT-RB", "LC-RB", "RB-MT", "LT-RC", "LT-MB"}) {
        const int x = (at(line.at(0)) + at(line.at(3))) / 2, y = (at(line.at(1)) + at(line.at(4))) / 2;
        QVERIFY2(green(x, y) == lines.contains(line), qPrintable(line));
    }
}

namespace {

// A table of every kind of cell: a diagonal head, a block merged over three
// rows, a shaded cell, wide borders, a split row and a selected cell.
void DressEveryKindOfCell(TableDoc &t)
{
    auto *head = new tagTableBiasHead;
    head->m_nStyle = 2;
    head->m_strTitle[0] = QStringLiteral("\u79D1\u76EE");
    head->m_strTitle[1] = QStringLiteral("\u6210\u7EE9");
    head->m_strTitle[2] = QStringLiteral("\u59D3\u540D");
    head->m_font.m_Font = QFont(TestFonts::cjk());
    head->m_font.m_Font.setPointSizeF(9.0);
    t.cell(0, 0)->m_pBiasHead = head;
    t.row(0)->m_nMinHeight = 1600;
    t.cell(1, 0)->m_nMerge = 2;
    t.cell(2, 0)->m_nMerge = -1;
    t.cell(3, 0)->m_nMerge = -2;
    t.cell(0, 1)->m_fill.m_nKind = 1;
    t.cell(0, 1)->m_fill.m_nColor = 0xffc8d8f0;
    t.cell(1, 3)->m_border[CTableCell::Left].m_nWidth = 100;
    t.cell(1, 2)->m_border[CTableCell::Right].m_nWidth = 100;
    t.row(2)->Split(2, 2);
    t.row(2)->m_nSelCount = 0;
    t.row(3)->m_nSelStart = 3;
    t.row(3)->m_nSelCount = 1;
    t.type(0, 1, "Maths");
    t.type(0, 2, "Physics");
    t.type(0, 3, "Total");
    t.type(1, 0, "Merged\rblock");
    t.type(1, 1, "91");
    t.type(2, 2, "8");
    t.type(2, 3, "7");
    t.type(3, 3, "188");
    for (int r = 0; r < 4; ++r) {
        t.row(r)->m_nHeight = t.row(r)->CalcHeight(true);
        t.row(r)->SetParentLineHeight();
    }
    t.d.root.Typeset(0, -1);
}

} // namespace

void tst_TableLayout::drawingMatchesReference()
{
    if (TestFonts::cjk().isEmpty())
        QSKIP("the pinned CJK font is not installed");
    TableDoc t(4, 4, 9000);
    // Placed on the canvas as a view places the page, paragraph marks off.
    t.d.root.m_dZoom = 1.5;
    t.d.root.m_nPageLeftGap = 8;
    t.d.root.m_nPageGap = 8;
    const bool marks = CDXDraTypesetArea::m_bShowParaMark;
    CDXDraTypesetArea::m_bShowParaMark = false;
    DressEveryKindOfCell(t);
    QCOMPARE(t.lineHeight(0), 1600L);

    QImage shot(460, 230, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        t.d.root.PaintPageLayer(painter, shot.size());
    }
    CDXDraTypesetArea::m_bShowParaMark = marks;
    const QString mismatch =
        ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/table_reference.png"), QStringLiteral("table_reference.png"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_TableLayout::drawingIgnoresAClipOfTheWholeView_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("marks");
    QTest::newRow("150 %, unscrolled") << 1.5 << QPoint(0, 0) << false;
    QTest::newRow("100 %, scrolled, marks") << 1.0 << QPoint(37, 23) << true;
    QTest::newRow("200 %, scrolled up to the cut") << 2.0 << QPoint(-5, 61) << false;
}

// Frames and borders are drawn under a clip of the whole view when the
// painter has none: the picture is the one a painter clipped by its caller
// to far beyond the view gets, byte for byte.
void tst_TableLayout::drawingIgnoresAClipOfTheWholeView()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(bool, marks);
    TableDoc t(4, 4, 9000);
    t.d.root.m_dZoom = zoom;
    t.d.root.m_nPageLeftGap = 8;
    t.d.root.m_nPageGap = 8;
    t.d.root.m_nScrollX = scroll.x();
    t.d.root.m_nScrollY = scroll.y();
    const bool wasMarks = CDXDraTypesetArea::m_bShowParaMark;
    CDXDraTypesetArea::m_bShowParaMark = marks;
    DressEveryKindOfCell(t);
    auto paint = [&](bool bClipped) {
        QImage shot(300, 170, QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::darkGray);
        QPainter painter(&shot);
        if (bClipped)
            painter.setClipRect(QRect(-4000, -4000, 8000, 8000));
        t.d.root.PaintPageLayer(painter, shot.size());
        return shot;
    };
    const QImage plain = paint(false), clipped = paint(true);
    CDXDraTypesetArea::m_bShowParaMark = wasMarks;
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            differing += plain.pixel(x, y) != clipped.pixel(x, y);
    QCOMPARE(differing, 0);
}

void tst_TableLayout::bottomBorders_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<bool>("narrowBelow");
    QTest::addColumn<bool>("underFirst");  // row 0's bottom under its first cell
    QTest::addColumn<bool>("underLast");   // and under its last cell
    QTest::newRow("one page") << 20000 << false << false << false;
    QTest::newRow("row below on the next page") << 2000 << false << true << true;
    QTest::newRow("row below narrower") << 20000 << true << false << true;
}

// Between two rows of one page only the lower row's top border is drawn;
// the upper row draws its bottom where a page ends below it, and where it
// sticks out beyond the row below.
void tst_TableLayout::bottomBorders()
{
    QFETCH(int, pageHeight);
    QFETCH(bool, narrowBelow);
    QFETCH(bool, underFirst);
    QFETCH(bool, underLast);
    TableDoc t(2, 3, 9000, pageHeight);
    CDXDraTypesetArea &root = t.d.root;
    root.m_nPageLeftGap = 8;
    if (narrowBelow) {
        CTable *below = t.row(1);
        below->m_pColX = {0, 2000, 4000, 6000};
        below->m_nWidth = 6000;
    }
    QCOMPARE(root.GetPageNo(1) != root.GetPageNo(0), pageHeight < 5000);
    QImage shot(300, int(root.MMToPixel(2 * pageHeight)) + 40, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        root.PaintPageLayer(painter, shot.size());
    }
    CTable *row = t.row(0);
    const QRect rc = row->GetRect();
    const int bottom = int(root.LogicYCoordToDeviceCoord(rc.top() + row->m_nHeight)) - 1;
    auto inked = [&](long x) {
        return qGray(shot.pixel(int(root.LogicXCoordToDeviceCoord(rc.left() + x)), bottom)) < 128;
    };
    QCOMPARE(inked(1500), underFirst);
    QCOMPARE(inked(7500), underLast);
}

// While a formula is edited every cell of the page shows its coordinate at
// its top left, except the cells a merged block covers.
void tst_TableLayout::cellCoordinates()
{
    TableDoc t(3, 2);
    t.cell(1, 0)->m_nMerge = 1;
    t.cell(2, 0)->m_nMerge = -2;
    CDXDraTypesetArea &root = t.d.root;
    QImage shot(int(root.MMToPixel(11000)), 200, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.setFont(QFont(TestFonts::latin(), 9));
        t.row(2)->DrawCellCoord(painter);
    }
    auto redNear = [&](int r, int c) {
        const QRect cell = root.LogicCoordToDeviceCoord(t.row(r)->GetCellRect(c));
        int n = 0;
        for (int y = cell.top(); y < cell.top() + 14 && y < shot.height(); ++y)
            for (int x = cell.left(); x < cell.left() + 30; ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qRed(p) > 150 && qGreen(p) < 120 && qBlue(p) < 120)
                    ++n;
            }
        return n > 0;
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            QVERIFY2(redNear(r, c) == !(r == 2 && c == 0), qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
}

void tst_TableLayout::dragFeedback_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("column edge past the right limit") << -16 << QPoint(500, 7) << QPoint(120, 7);
    QTest::newRow("column edge before the left limit") << -16 << QPoint(3, 7) << QPoint(40, 7);
    QTest::newRow("row height below the limit") << -15 << QPoint(7, 900) << QPoint(7, 120);
    QTest::newRow("table move") << -10 << QPoint(500, 900) << QPoint(500, 900);
}

// The feedback keeps the drag point inside the drag's limits; the release
// takes the last point kept.
void tst_TableLayout::dragFeedback()
{
    QFETCH(int, kind);
    QFETCH(QPoint, point);
    QFETCH(QPoint, kept);
    TableDoc t(2, 2);
    const int oldKind = CGeometryObject::m_nDragType;
    CGeometryObject::m_nDragType = kind;
    CTable::m_nAdjustMin = 40;
    CTable::m_nAdjustMax = 120;
    QImage shot(200, 200, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    t.row(0)->DrawAdjust(point, 2, painter);
    CGeometryObject::m_nDragType = oldKind;
    QCOMPARE(CGeometryObject::m_ptDragCur, kept);
}

void tst_TableLayout::setAlign_data()
{
    QTest::addColumn<int>("horz");
    QTest::addColumn<bool>("collapses");
    QTest::newRow("alignment it has") << 3 << false;
    QTest::newRow("new alignment") << 1 << true;
}

// A new horizontal alignment makes the cell one paragraph; that change is
// recorded, so undo gives the paragraphs back instead of replaying older
// records at positions that are gone.
void tst_TableLayout::setAlign()
{
    QFETCH(int, horz);
    QFETCH(bool, collapses);
    TableDoc t(2, 2);
    CDXDraTypesetArea &root = t.d.root;
    if (root.m_arrParaDescr.isEmpty())
        root.m_arrParaDescr.append(new CParaDescr);
    root.m_arrParaDescr.at(0)->m_nAlign = 3;
    t.type(0, 1, "ab\rcd");
    CTableCell *cell = t.cell(0, 1);
    CParaDescr centred(*root.m_arrParaDescr.at(0));
    centred.m_nAlign = 2;
    const quint16 second = quint16(root.GetParaDsrID(&centred, true));
    cell->m_arrwParaDsr = {0, second};
    cell->m_arrdwEndCharOfPara = {3, qint32(cell->m_strText.size())};
    const QVector<quint16> runs = cell->m_arrwParaDsr;
    const QVector<qint32> ends = cell->m_arrdwEndCharOfPara;
    root.m_undoHistory.Clear();
    cell->SetAlign(horz, 2);
    QCOMPARE(int(cell->m_byVertAlign), 2);
    if (!collapses) {
        QCOMPARE(cell->m_arrwParaDsr, runs);
        QCOMPARE(root.m_undoHistory.Count(), 0);
        return;
    }
    QCOMPARE(cell->m_arrwParaDsr.size(), 1);
    QCOMPARE(cell->m_arrdwEndCharOfPara, QVector<qint32>{qint32(cell->m_strText.size())});
    QCOMPARE(int(root.GetParaDescr(cell->m_arrwParaDsr.first())->m_nAlign), horz);
    QCOMPARE(root.m_undoHistory.Count(), 1);
    root.OnUndo();
    QCOMPARE(root.m_undoHistory.Count(), 1);
    QCOMPARE(cell->m_arrwParaDsr, runs);
    QCOMPARE(cell->m_arrdwEndCharOfPara, ends);
    QVERIFY(cell->CheckContent(false));
    root.OnRedo();
    QCOMPARE(cell->m_arrwParaDsr.size(), 1);
}

QTEST_MAIN(tst_TableLayout)
#include "tst_tablelayout.moc"
