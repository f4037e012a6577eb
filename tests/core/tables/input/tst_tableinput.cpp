// The mouse and the caret keys over a table in a real view: arrows walk the
// cells, borders show their pointer shapes, dragged column edges move in
// every row, clicks and drags select cells.

#include "../../document/view/viewtestutil.h"
#include "../edit/tablecmdtestutil.h"

#include <QtTest>

namespace {

// A form with a two-row, three-column table on lines 1 and 2.
struct TableView
{
    // Members are destroyed in reverse order, so dialogs goes before form. The destructor body
    // runs ahead of both and takes the pointer out of CDXCommandDialogs while the object behind it
    // still exists.
    HostForm form;
    TableDialogs dialogs;

    // The dialogs object has to be installed and filled in before TableInsertTable(), because the
    // table's size comes from its rows and cols. OnIdle() then runs before a test reads any
    // geometry.
    TableView()
    {
        CDXCommandDialogs::Install(&dialogs);
        dialogs.rows = 2;
        dialogs.cols = 3;
        form.show();
        root()->TableInsertTable();
        root()->OnIdle();
    }
    ~TableView() { CDXCommandDialogs::Install(nullptr); }
    // The view's page has no margins, so the table starts at the widget's
    // left edge: the canvas is shifted right to reach the zones left of it.
    void roomOnTheLeft() { root()->m_nScrollX = -20; }

    CDXDraTypesetArea *root() { return form.root(); }
    // The row is looked up by line on each call. Tests that undo a step ask for it again
    // afterwards instead of reusing a pointer taken earlier.
    CTable *row(long line) { return root()->IsTableLine(line); }
    // A document point as a point of the view widget.
    QPoint toView(QPoint logic)
    {
        // Subtracting the scroll offset turns device coordinates into widget coordinates. With
        // m_nScrollX at -20 a point lands 20 px further right, which is how roomOnTheLeft()
        // uncovers the strip beside the table.
        return root()->LogicCoordToDeviceCoord(logic) - QPoint(int(root()->m_nScrollX), int(root()->m_nScrollY));
    }
    QPoint cellCentre(long line, int col) { return toView(row(line)->GetCellRect(col).center()); }
    // A view point on edge k of a row, dx pixels beside it, half way down.
    QPoint edgePoint(long line, int k, int dx)
    {
        // m_pColX holds edge offsets from the row's left in document units, so three columns have
        // edges 0 to 3. dx is added after the conversion and therefore stays in view pixels
        // whatever the scale.
        CTable *r = row(line);
        const QRect rc = r->GetRect();
        return toView(QPoint(rc.left() + r->m_pColX.at(k), rc.center().y())) + QPoint(dx, 0);
    }
    // Moves as the window system sends them, without or with the left
    // button held (the test's own cursor moves only when its position
    // changes, and never with a button held).
    void move(QPoint p, Qt::MouseButtons buttons)
    {
        // sendEvent() delivers the event before it returns, so the cursor and the drag kind can be
        // checked on the next line. The button argument is NoButton because a move changes no
        // button; the held ones go in buttons.
        QMouseEvent e(QEvent::MouseMove, p, form.view->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(form.view, &e);
    }
    void hover(QPoint p) { move(p, Qt::NoButton); }
    void moveHeld(QPoint p) { move(p, Qt::LeftButton); }
    void drag(QPoint from, QPoint to)
    {
        // The pointer arrives without a button first, as a real one would, and that move sets the
        // drag kind. The last held move already reaches the end point, so the release adds no
        // further movement.
        hover(from);
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, from);
        moveHeld((from + to) / 2);
        moveHeld(to);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, to);
    }
    QString current()
    {
        // The answer is "line:column", for example "2:0" for the first cell of the lower row, or
        // "text" when the caret's area is not a table cell. In a vertical merge it names the
        // source cell, since that is where the caret goes.
        auto *c = dynamic_cast<CTableCell *>(root()->m_pCurTypesetArea);
        CTable *r = c ? c->GetTable() : nullptr;
        return r ? QStringLiteral("%1:%2").arg(r->m_nAnchorLine).arg(r->GetCol(c)) : QStringLiteral("text");
    }
};

int keyOf(QChar c)
{
    // 'D' has no case of its own: it takes the default, and so would any mistyped letter in a key
    // string.
    switch (c.unicode()) {
    case 'R': return Qt::Key_Right;
    case 'L': return Qt::Key_Left;
    case 'U': return Qt::Key_Up;
    default: return Qt::Key_Down;
    }
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for one from the slot of the same
// name ending in _data. Every run builds its own TableView, so tables and selections do not carry
// over, but the static CGeometryObject::m_nDragType does.
class tst_TableInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrowsWalkCells_data();
    void arrowsWalkCells();
    void upArrowReachesMergedSource();
    void cursorZones_data();
    void cursorZones();
    void columnEdgeDrag_data();
    void columnEdgeDrag();
    void clickBesideEdgeSelectsCell();
    void dragSelectsCells();
    void rowHeightDrag();
    void shiftArrowsSelectCells();
    void headerClicksSelect_data();
    void headerClicksSelect();
    void wholeTableMoves();
    void edgeDragSkipsRowsWithoutTheEdge();
    void topBorderDragSizesRowAbove();
    void dragBackIntoTheCell();
};

void tst_TableInput::initTestCase()
{
    // A skip in initTestCase() skips all the tests of the class.
    if (TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

// Each row gives the keys to press, starting from cell 1:0, and the place expected after every
// single key, so both lists have the same length.
void tst_TableInput::arrowsWalkCells_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("right across rows") << "RRRR" << QStringList{"1:1", "1:2", "2:0", "2:1"};
    QTest::newRow("left back") << "RRRLL" << QStringList{"1:1", "1:2", "2:0", "1:2", "1:1"};
    QTest::newRow("down and up") << "RDU" << QStringList{"1:1", "2:1", "1:1"};
    // The fifth key reaches 2:2, the last cell, and the sixth has no cell left to go to, so the
    // caret moves into the text after the table.
    QTest::newRow("right from the last cell leaves the table")
            << "RRRRRR" << QStringList{"1:1", "1:2", "2:0", "2:1", "2:2", "text"};
    QTest::newRow("left from the first cell leaves the table") << "L" << QStringList{"text"};
}

void tst_TableInput::arrowsWalkCells()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, cells);
    TableView t;
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(1, 0));
    QCOMPARE(t.current(), QStringLiteral("1:0"));
    QStringList seen;
    for (QChar k : keys) {
        QTest::keyClick(&t.form, Qt::Key(keyOf(k)));
        seen << t.current();
    }
    QCOMPARE(seen, cells);
    if (cells.last() == QLatin1String("text")) {
        // The caret is off the rows' objects.
        const long caret = long(t.root()->m_nCaretPos);
        QVERIFY(!t.root()->GetDrawObject(caret));
    }
}

void tst_TableInput::upArrowReachesMergedSource()
{
    TableView t;
    t.dialogs.rows = 3;
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(2, 1));
    t.root()->TableInsertRow(false);
    // Cells (1,1) and (2,1) merged: (2,1) is covered.
    t.root()->CancelSelectTable();
    // This is a cell selection made by hand: each row holds its own start and count, here one cell
    // from column 1, and the root points to the topmost selected row. TableMergeCell() works from
    // these, so the old selection is cancelled first.
    t.row(1)->m_nSelStart = 1;
    t.row(1)->m_nSelCount = 1;
    t.row(2)->m_nSelStart = 1;
    t.row(2)->m_nSelCount = 1;
    t.root()->m_pSelectTable = t.row(1);
    t.root()->TableMergeCell();
    // A vertical merge keeps the covered cell in its row, marked -2. The columns of row 2
    // therefore keep their numbers, and the cell after it is still 2:2.
    QCOMPARE(t.row(2)->m_ppCell.at(1)->m_nMerge, qint16(-2));
    t.root()->CancelSelectTable();
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(3, 1));
    QCOMPARE(t.current(), QStringLiteral("3:1"));
    QTest::keyClick(&t.form, Qt::Key_Up);
    QCOMPARE(t.current(), QStringLiteral("1:1"));
    // A click on the covered cell reaches its source too.
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(2, 1));
    QCOMPARE(t.current(), QStringLiteral("1:1"));
    // Down from the source skips the covered cell; left and right from
    // beside the block skip it in their direction.
    QTest::keyClick(&t.form, Qt::Key_Down);
    QCOMPARE(t.current(), QStringLiteral("3:1"));
    // Moving sideways passes over the covered cell within the same row: from 2:2 Left gives 2:0,
    // not the source 1:1 that Up reaches from below.
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(2, 2));
    QTest::keyClick(&t.form, Qt::Key_Left);
    QCOMPARE(t.current(), QStringLiteral("2:0"));
    QTest::keyClick(&t.form, Qt::Key_Right);
    QCOMPARE(t.current(), QStringLiteral("2:2"));
}

void tst_TableInput::cursorZones_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy"); // -1 one pixel below the row's top, 1 one above its bottom, 0 the middle
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shape");
    // The zones beside an edge are not symmetric. Two pixels to the left the edge can be dragged,
    // two pixels to the right a click selects the cell. The edge drags below therefore start at dx
    // -1 and the selecting click at dx 2.
    QTest::newRow("2 px left of an inner edge") << 2 << 1 << -2 << 0 << -16 << int(Qt::SplitHCursor);
    QTest::newRow("2 px right of an inner edge") << 2 << 1 << 2 << 0 << -13 << int(Qt::ArrowCursor);
    QTest::newRow("inside a cell") << 2 << 1 << 40 << 0 << -1 << int(Qt::IBeamCursor);
    QTest::newRow("top of the first row") << 1 << 1 << 40 << -1 << -11 << int(Qt::ArrowCursor);
    QTest::newRow("top of a lower row") << 2 << 1 << 40 << -1 << -15 << int(Qt::SplitVCursor);
    QTest::newRow("bottom of a row") << 1 << 1 << 40 << 1 << -15 << int(Qt::SplitVCursor);
}

void tst_TableInput::cursorZones()
{
    QFETCH(int, line);
    QFETCH(int, edge);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, kind);
    QFETCH(int, shape);
    TableView t;
    QPoint p = t.edgePoint(line, edge, dx);
    const QRect rc = t.row(line)->GetRect();
    // A non-zero dy replaces the middle height from edgePoint(). The bottom is worked out as top
    // plus m_nHeight in document units, and the one-pixel step inside is taken after the
    // conversion.
    if (dy < 0)
        p.setY(t.toView(QPoint(0, rc.top())).y() + 1);
    else if (dy > 0)
        p.setY(t.toView(QPoint(0, rc.top() + t.row(line)->m_nHeight)).y() - 1);
    t.hover(p);
    QCOMPARE(CGeometryObject::m_nDragType, kind);
    QCOMPARE(int(t.form.view->cursor().shape()), shape);
    // Off the table the table kind is gone again.
    t.hover(QPoint(t.edgePoint(2, 1, 0).x(), 5));
    QVERIFY(CGeometryObject::m_nDragType > -10 || CGeometryObject::m_nDragType < -20);
}

void tst_TableInput::columnEdgeDrag_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("expected"); // 0 by the pixels dragged, 1 5 mm before the next edge, 2 unchanged
    QTest::newRow("inner edge right") << 1 << 40 << 0;
    QTest::newRow("inner edge left") << 2 << -30 << 0;
    // 600 px would carry edge 1 past edge 2, so it stops 500 units, which is 5 mm, short of that
    // edge's old position.
    QTest::newRow("inner edge stops 5 mm before its neighbour") << 1 << 600 << 1;
    QTest::newRow("right end can move left") << 3 << -40 << 0;
    QTest::newRow("right end cannot grow") << 3 << 60 << 2;
}

void tst_TableInput::columnEdgeDrag()
{
    QFETCH(int, edge);
    QFETCH(int, dx);
    QFETCH(int, expected);
    TableView t;
    CTable *r1 = t.row(1);
    CTable *r2 = t.row(2);
    const QVector<qint32> before = r1->m_pColX;
    QCOMPARE(r2->m_pColX, before);
    const QPoint from = t.edgePoint(1, edge, -1);
    t.hover(from);
    QCOMPARE(t.form.view->cursor().shape(), Qt::SplitHCursor);
    t.drag(from, from + QPoint(dx, 0));
    CDXDraTypesetArea *root = t.root();
    // The drag starts one pixel left of the edge and the edge goes to the pointer, so it travels
    // dx - 1 pixels: 39 for a drag of 40. The tolerance of two pixels absorbs rounding between
    // pixels and document units.
    const long want = expected == 1 ? before.at(edge + 1) - 500
            : expected == 2        ? before.at(edge)
                                   : before.at(edge) + root->PixelToMM(dx - 1);
    const long tolerance = root->PixelToMM(2);
    for (CTable *r : {r1, r2}) {
        QVERIFY2(std::abs(r->m_pColX.at(edge) - want) <= tolerance, qPrintable(QStringLiteral("edge at %1, wanted %2")
                                                                              .arg(r->m_pColX.at(edge)).arg(want)));
        for (int k = 0; k <= 3; ++k)
            if (k != edge)
                QCOMPARE(r->m_pColX.at(k), before.at(k));
        // Both neighbours of the edge follow it.
        QCOMPARE(r->m_ppCell.at(edge - 1)->m_nWidth, r->m_pColX.at(edge) - r->m_pColX.at(edge - 1) - 100);
        // A cell is inset 50 units from the edges on both sides. Between edges at 1000 and 3000 it
        // would start at 1050 and be 1900 wide. Edge 3 has no cell to its right, so there the
        // row's own width is checked instead.
        if (edge < 3) {
            QCOMPARE(r->m_ppCell.at(edge)->m_nX, r->m_pColX.at(edge) + 50);
            QCOMPARE(r->m_ppCell.at(edge)->m_nWidth, r->m_pColX.at(edge + 1) - r->m_pColX.at(edge) - 100);
        } else {
            QCOMPARE(r->m_nWidth, r->m_pColX.at(3));
        }
    }
    // In the case where the right end cannot grow the edges stay as they were, and there is
    // nothing for the undo check to restore.
    if (r1->m_pColX == before)
        return;
    // One undo brings back both rows, so a drag that changes several rows counts as a single step.
    t.root()->OnUndo();
    QCOMPARE(t.row(1)->m_pColX, before);
    QCOMPARE(t.row(2)->m_pColX, before);
}

void tst_TableInput::clickBesideEdgeSelectsCell()
{
    TableView t;
    const QPoint p = t.edgePoint(2, 1, 2);
    t.hover(p);
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(t.root()->m_pSelectTable, t.row(2));
    QCOMPARE(int(t.row(2)->m_nSelStart), 1);
    QCOMPARE(int(t.row(2)->m_nSelCount), 1);
    QCOMPARE(int(t.row(1)->m_nSelCount), 0);
    // A press in a cell's text drops the cell selection again.
    const QPoint inside = t.cellCentre(1, 0);
    t.hover(inside);
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, inside);
    // Dropping the selection has two parts, the root's pointer and the count in each row, and both
    // must be cleared.
    QVERIFY(!t.root()->m_pSelectTable);
    QCOMPARE(int(t.row(2)->m_nSelCount), 0);
}

void tst_TableInput::dragSelectsCells()
{
    TableView t;
    t.drag(t.cellCentre(1, 0), t.cellCentre(2, 1));
    QCOMPARE(t.root()->m_pSelectTable, t.row(1));
    // The drag from 1:0 to 2:1 spans a rectangle, so each row holds the same range, two cells from
    // column 0, and the root points to the upper row.
    for (long l : {1, 2}) {
        QCOMPARE(int(t.row(l)->m_nSelStart), 0);
        QCOMPARE(int(t.row(l)->m_nSelCount), 2);
    }
    QVERIFY(!t.root()->m_pMouseTable);
    // The selected block merges as one step.
    t.root()->TableMergeCell();
    // Cells merged sideways are removed from the row, unlike those covered from above: of three
    // cells two remain, and the source carries a merge value of 1.
    QCOMPARE(t.row(1)->m_ppCell.size(), 2);
    QCOMPARE(t.row(1)->m_ppCell.at(0)->m_nMerge, qint16(1));
}

void tst_TableInput::rowHeightDrag()
{
    TableView t;
    CTable *r1 = t.row(1);
    // No height has been set by hand yet, so the new row's height is that of its content, the
    // floor for the second drag.
    const qint32 content = r1->m_nHeight;
    const qint32 lower = t.row(2)->m_nHeight;
    const int bottom = t.toView(QPoint(0, r1->GetRect().top() + r1->m_nHeight)).y() - 1;
    const QPoint from(t.cellCentre(1, 1).x(), bottom);
    t.hover(from);
    QCOMPARE(CGeometryObject::m_nDragType, -15);
    t.drag(from, from + QPoint(0, 30));
    // The drag is 30 px but 25 are enough to pass, which leaves room for rounding. The row is also
    // a line of the document, so GetLineHeight() has to agree with m_nHeight after the drag, the
    // undo and the redo.
    QVERIFY2(r1->m_nHeight > content + t.root()->PixelToMM(25), "the row follows the border");
    QCOMPARE(r1->m_nMinHeight, r1->m_nHeight);
    QCOMPARE(t.root()->GetLineHeight(1), long(r1->m_nHeight));
    QCOMPARE(t.row(2)->m_nHeight, lower);
    // Above its content the row keeps the content height.
    const QPoint again(from.x(), t.toView(QPoint(0, r1->GetRect().top() + r1->m_nHeight)).y() - 1);
    // The border has moved, so the grab point is worked out anew. The drag ends 4 px below the
    // row's top, far less than the content needs, and the height stops at the content.
    t.hover(again);
    t.drag(again, QPoint(again.x(), t.toView(QPoint(0, r1->GetRect().top())).y() + 4));
    QCOMPARE(r1->m_nHeight, content);
    t.root()->OnUndo();
    QVERIFY(t.row(1)->m_nHeight > content);
    QCOMPARE(t.root()->GetLineHeight(1), long(t.row(1)->m_nHeight));
    t.root()->OnRedo();
    QCOMPARE(t.row(1)->m_nHeight, content);
    QCOMPARE(t.root()->GetLineHeight(1), long(content));
}

void tst_TableInput::shiftArrowsSelectCells()
{
    TableView t;
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(1, 0));
    // The first Shift+Right selects just the cell the caret is in, and the second extends to its
    // neighbour, so the count goes from 0 to 1 to 2. Down then repeats the same columns in row 2,
    // while the caret stays in 1:0.
    QTest::keyClick(&t.form, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(t.root()->m_pSelectTable, t.row(1));
    QCOMPARE(int(t.row(1)->m_nSelCount), 1);
    QTest::keyClick(&t.form, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(int(t.row(1)->m_nSelStart), 0);
    QCOMPARE(int(t.row(1)->m_nSelCount), 2);
    QCOMPARE(int(t.row(2)->m_nSelCount), 0);
    QTest::keyClick(&t.form, Qt::Key_Down, Qt::ShiftModifier);
    for (long l : {1, 2}) {
        QCOMPARE(int(t.row(l)->m_nSelStart), 0);
        QCOMPARE(int(t.row(l)->m_nSelCount), 2);
    }
    QCOMPARE(t.current(), QStringLiteral("1:0"));
}

void tst_TableInput::headerClicksSelect_data()
{
    QTest::addColumn<int>("zone"); // 0 above the first row, 1 left of a row
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("selection"); // start+count of rows 1 and 2
    QTest::newRow("top of the first row selects a column") << 0 << -11 << "1+1 1+1";
    QTest::newRow("left of a row selects the row") << 1 << -12 << "0+3 0+0";
}

void tst_TableInput::headerClicksSelect()
{
    QFETCH(int, zone);
    QFETCH(int, kind);
    QFETCH(QString, selection);
    TableView t;
    // The shift must come before any point is computed, since toView() reads the scroll offset.
    // Without it the point 5 px left of edge 0 would lie outside the widget.
    t.roomOnTheLeft();
    CTable *r1 = t.row(1);
    const QRect rc = r1->GetRect();
    const QPoint top = t.toView(QPoint(r1->GetCellRect(1).center().x(), rc.top()));
    const QPoint p = zone == 0 ? top + QPoint(0, 1) : t.edgePoint(1, 0, -5);
    t.hover(p);
    QCOMPARE(CGeometryObject::m_nDragType, kind);
    QTest::mouseClick(t.form.view, Qt::LeftButton, Qt::NoModifier, p);
    const QString got = QStringLiteral("%1+%2 %3+%4").arg(t.row(1)->m_nSelStart).arg(t.row(1)->m_nSelCount)
                                .arg(t.row(2)->m_nSelStart).arg(t.row(2)->m_nSelCount);
    QCOMPARE(got, selection);
    QCOMPARE(t.root()->m_pSelectTable, t.row(1));
}

void tst_TableInput::wholeTableMoves()
{
    TableView t;
    t.roomOnTheLeft();
    CDXDraTypesetArea *root = t.root();
    const QVector<qint32> before = t.row(1)->m_pColX;
    const qint32 cellX = t.row(2)->m_ppCell.at(1)->m_nX;
    CTable *r1 = t.row(1);
    // The handle for the whole table is at its top left corner, here 2 px left of edge 0 and 1 px
    // below the top.
    const QPoint from = t.toView(QPoint(r1->GetRect().left() + r1->m_pColX.first(), r1->GetRect().top())) + QPoint(-2, 1);
    t.hover(from);
    QCOMPARE(CGeometryObject::m_nDragType, -10);
    QCOMPARE(t.form.view->cursor().shape(), Qt::SizeAllCursor);
    t.drag(from, from + QPoint(50, 0));
    const qint32 dx = qint32(root->PixelToMM(50));
    for (long l : {1, 2}) {
        CTable *r = t.row(l);
        QVERIFY(r);
        for (int k = 0; k <= 3; ++k)
            QCOMPARE(r->m_pColX.at(k), before.at(k) + dx);
        // The row's width is the offset of its last edge, not the distance between first and last,
        // so it grows by dx although the columns keep their sizes.
        QCOMPARE(r->m_nWidth, r->m_pColX.last());
        QCOMPARE(int(r->m_nSelCount), 3);
    }
    QCOMPARE(t.row(2)->m_ppCell.at(1)->m_nX, cellX + dx);
    // The moved table still lays out and draws its lines.
    QCOMPARE(root->GetLineHeight(2), long(t.row(2)->m_nHeight));
    const QVector<qint32> moved = t.row(1)->m_pColX;
    root->OnUndo();
    QCOMPARE(t.row(1)->m_pColX, before);
    QCOMPARE(t.row(2)->m_pColX, before);
    QCOMPARE(t.row(2)->m_ppCell.at(1)->m_nX, cellX);
    root->OnRedo();
    QCOMPARE(t.row(1)->m_pColX, moved);
    QCOMPARE(t.row(2)->m_pColX, moved);
    QCOMPARE(t.row(2)->m_ppCell.at(1)->m_nX, cellX + dx);
}

void tst_TableInput::edgeDragSkipsRowsWithoutTheEdge()
{
    TableView t;
    CDXDraTypesetArea *root = t.root();
    // Row 2's first two cells become one: row 1's edge 1 is its own.
    t.row(2)->m_nSelStart = 0;
    // Merging the first two cells removes edge 1 from row 2. Its edge list is now one shorter, and
    // the position that row 1 has at index 2 sits at index 1 there.
    t.row(2)->m_nSelCount = 2;
    root->m_pSelectTable = t.row(2);
    root->TableMergeCell();
    QCOMPARE(t.row(2)->m_ppCell.size(), 2);
    const QVector<qint32> lower = t.row(2)->m_pColX;
    const QVector<qint32> upper = t.row(1)->m_pColX;
    QVERIFY(!lower.contains(upper.at(1)));
    QVERIFY(lower.contains(upper.at(2)));
    root->OnIdle();
    // Edge 1 of row 1 belongs to row 1 alone.
    QPoint from = t.edgePoint(1, 1, -1);
    t.hover(from);
    t.drag(from, from + QPoint(20, 0));
    QVERIFY(t.row(1)->m_pColX.at(1) != upper.at(1));
    QCOMPARE(t.row(2)->m_pColX, lower);
    // Edge 2 is shared: both rows follow.
    from = t.edgePoint(1, 2, -1);
    t.hover(from);
    t.drag(from, from + QPoint(-20, 0));
    const qint32 moved = t.row(1)->m_pColX.at(2);
    QVERIFY(moved != upper.at(2));
    // The shared edge is found by its old position, not by its index, because the two rows number
    // it differently after the merge.
    QCOMPARE(t.row(2)->m_pColX.at(lower.indexOf(upper.at(2))), moved);
}

void tst_TableInput::topBorderDragSizesRowAbove()
{
    TableView t;
    CTable *r1 = t.row(1);
    CTable *r2 = t.row(2);
    const qint32 h1 = r1->m_nHeight, h2 = r2->m_nHeight;
    // One pixel below the top of row 2 gives the same kind, -15, as the bottom border of row 1,
    // and dragging there sizes row 1 while row 2 keeps its height.
    const QPoint from = t.toView(QPoint(r2->GetCellRect(1).center().x(), r2->GetRect().top())) + QPoint(0, 1);
    t.hover(from);
    QCOMPARE(CGeometryObject::m_nDragType, -15);
    t.drag(from, from + QPoint(0, 30));
    QVERIFY2(t.row(1)->m_nHeight > h1 + t.root()->PixelToMM(25),
             qPrintable(QStringLiteral("row 1 %1 -> %2, row 2 %3 -> %4").arg(h1).arg(t.row(1)->m_nHeight).arg(h2).arg(t.row(2)->m_nHeight)));
    QCOMPARE(t.row(2)->m_nHeight, h2);
}

// A drag that leaves its cell selects cells; back in the cell it selects
// text again, and out again cells again.
void tst_TableInput::dragBackIntoTheCell()
{
    TableView t;
    const QPoint from = t.cellCentre(1, 0);
    t.hover(from);
    // The press and the moves are sent one by one instead of through drag(), because the selection
    // has to be checked while the button is still down.
    QTest::mousePress(t.form.view, Qt::LeftButton, Qt::NoModifier, from);
    t.moveHeld(from + QPoint(4, 0));
    t.moveHeld(t.cellCentre(2, 1));
    t.moveHeld(t.cellCentre(2, 1) + QPoint(1, 1));
    QCOMPARE(t.root()->m_pSelectTable, t.row(1));
    QCOMPARE(int(t.row(2)->m_nSelCount), 2);
    t.moveHeld(from + QPoint(6, 0));
    // Back in the starting cell, the selection is gone from the root and from both rows, although
    // the button was not released.
    QVERIFY(!t.root()->m_pSelectTable);
    QCOMPARE(int(t.row(1)->m_nSelCount), 0);
    QCOMPARE(int(t.row(2)->m_nSelCount), 0);
    t.moveHeld(t.cellCentre(1, 2));
    t.moveHeld(t.cellCentre(1, 2) + QPoint(1, 0));
    QTest::mouseRelease(t.form.view, Qt::LeftButton, Qt::NoModifier, t.cellCentre(1, 2));
    // Leaving again for 1:2 selects from the original cell 1:0, which gives three cells in row 1.
    // Row 2 must stay at 0, with nothing left from the earlier excursion to 2:1.
    QCOMPARE(t.root()->m_pSelectTable, t.row(1));
    QCOMPARE(int(t.row(1)->m_nSelStart), 0);
    QCOMPARE(int(t.row(1)->m_nSelCount), 3);
    QCOMPARE(int(t.row(2)->m_nSelCount), 0);
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc include goes
// with it because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(tst_TableInput)
#include "tst_tableinput.moc"
