// Stacking order, rubber-band selection, view switches, the zoom dialog
// and page setup.
#include "commandtestutil.h"

#include <QtTest>

namespace {

// The list order is the stacking order, with the frontmost object last. The result is a copy, so a
// list taken before a command doesn't change with it.
QVector<CDrawObject *> frontList(Doc &d) { return d.area->m_arrFloatObject; }

// A box filed in the document's own text area.
Box *bodyBox(Doc &d, int x, int y, int w, int h, unsigned char relation = 0x40)
{
    auto *body = static_cast<CDXParaTypesetArea *>(d.root().GetRootTextArea());
    auto *b = new Box;
    b->place(x, y, w, h);
    b->m_pParent = body;
    b->m_byTextRelation = relation;
    // The relation selects the list the box is filed in. Boxes with 0x40 and 0x80 thus stand in
    // different lists, which decides their order in a band selection.
    body->GetObjectList(relation)->append(b);
    d.root().m_pCurTypesetArea = body;
    return b;
}

} // namespace

// Some switches used here are static members of CDXDraTypesetArea and outlive a Doc. A test that
// sets one has to leave it at its resting value, or the next test starts in the wrong mode.
class tst_DocumentCommands : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void rectSelect();
    void rectSelectSubtractive();
    void rectSelectJoinsTheSelection_data();
    void rectSelectJoinsTheSelection();
    void rulers();
    void zoomDialog_data();
    void zoomDialog();
    void pageSetup();
    void selectAll();
};

// The second number is the command: 1 to front, 2 to back, 3 one step forward, 4 one step back. A
// step changes places with the nearest overlapping box, or with the direct neighbour if nothing
// overlaps: box 0 forward meets box 3 and gives 3, 1, 2, 0, 4.
void tst_DocumentCommands::order_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("how");
    QTest::addColumn<QVector<int>>("expected"); // list order by box number
    QTest::addColumn<bool>("recorded");

    // Boxes 0..4; box 3 overlaps box 0, the others overlap nothing.
    QTest::newRow("to front") << 1 << 1 << QVector<int>{0, 2, 3, 4, 1} << true;
    QTest::newRow("to back") << 3 << 2 << QVector<int>{3, 0, 1, 2, 4} << true;
    QTest::newRow("step forward past nothing") << 1 << 3 << QVector<int>{0, 2, 1, 3, 4} << true;
    QTest::newRow("step forward to the overlap") << 0 << 3 << QVector<int>{3, 1, 2, 0, 4} << true;
    QTest::newRow("step back to the overlap") << 3 << 4 << QVector<int>{3, 1, 2, 0, 4} << true;
    QTest::newRow("front already") << 4 << 1 << QVector<int>{0, 1, 2, 3, 4} << false;
    QTest::newRow("back already") << 0 << 4 << QVector<int>{0, 1, 2, 3, 4} << false;
}

void tst_DocumentCommands::order()
{
    QFETCH(int, focus);
    QFETCH(int, how);
    QFETCH(QVector<int>, expected);
    QFETCH(bool, recorded);

    Doc d;
    // Box 0 reaches to about 1000 and box 3 starts at 500 in both directions, which makes them the
    // one overlapping pair.
    QVector<CDrawObject *> boxes{d.box(0, 0, 1000, 1000), d.box(3000, 0, 100, 100), d.box(5000, 0, 100, 100),
                                 d.box(500, 500, 1000, 1000), d.box(8000, 0, 100, 100)};
    d.root().m_pFocusDrawObject = boxes[focus];
    d.root().ObjectOrder(how);

    QVector<CDrawObject *> want;
    for (int i : expected)
        want << boxes[i];
    QCOMPARE(frontList(d), want);
    // A command that leaves the order as it was must not add an undo step that would do nothing.
    QCOMPARE(d.root().m_undoHistory.Count(), recorded ? 1 : 0);
    if (recorded) {
        d.root().OnUndo();
        QCOMPARE(frontList(d), boxes);
        d.root().OnRedo();
        QCOMPARE(frontList(d), want);
    }
}

// A band takes the objects that lie wholly inside it and joins them in a temporary group, which
// gets the focus. The box at 2800 is 500 wide and crosses the band's right edge at 3000, so it
// stays out.
void tst_DocumentCommands::rectSelect()
{
    Doc d;
    Box *a = bodyBox(d, 1000, 1000, 500, 500);
    Box *b = bodyBox(d, 2000, 1000, 500, 500);
    Box *c = bodyBox(d, 1000, 2000, 500, 500, 0x80);
    Box *partly = bodyBox(d, 2800, 2000, 500, 500);
    CDXDraTypesetArea::m_fMouseLButtonMode = 2;
    // The boxes are placed relative to the body area, but the band is given in the coordinates
    // around it. Hence the body's top left corner is added to both points.
    const QRect origin = d.root().GetRootTextArea()->GetRect();
    d.root().SelectRectInner(QRect(origin.topLeft() + QPoint(900, 900), origin.topLeft() + QPoint(3000, 2499)));

    QVERIFY(d.root().m_pTempCombo);
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(d.root().m_pTempCombo));
    // The box c comes last because it is filed in the 0x80 list; a and b share the 0x40 list.
    QCOMPARE(d.root().m_pTempCombo->Members(), (QVector<CGeometryObject *>{a, b, c}));
    QVERIFY(!d.root().m_pTempCombo->Members().contains(partly));
    QCOMPARE(int(CDXDraTypesetArea::m_fMouseLButtonMode), 0);
}

// With the mode at -1 the band takes objects out of the group. It covers only b, and as one member
// isn't a group, the group is dissolved and a gets the focus itself.
void tst_DocumentCommands::rectSelectSubtractive()
{
    Doc d;
    Box *a = bodyBox(d, 1000, 1000, 500, 500);
    Box *b = bodyBox(d, 2000, 1000, 500, 500);
    d.select({a, b});
    CDXDraTypesetArea::m_fObjectMouseSelectMode = -1;
    const QRect origin = d.root().GetRootTextArea()->GetRect();
    d.root().SelectRectInner(QRect(origin.topLeft() + QPoint(1900, 900), origin.topLeft() + QPoint(2600, 1600)));
    QVERIFY(!d.root().m_pTempCombo);
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(a));
    QCOMPARE(int(CDXDraTypesetArea::m_fObjectMouseSelectMode), 0);

    // Without a group a subtractive band changes nothing, modes included.
    CDXDraTypesetArea::m_fObjectMouseSelectMode = -1;
    d.root().SelectRectInner(QRect(0, 0, 100000, 100000));
    QCOMPARE(int(CDXDraTypesetArea::m_fObjectMouseSelectMode), -1);
    CDXDraTypesetArea::m_fObjectMouseSelectMode = 0;
}

void tst_DocumentCommands::rectSelectJoinsTheSelection_data()
{
    QTest::addColumn<QVector<int>>("selected"); // boxes selected before the band
    QTest::addColumn<int>("from");              // the band covers boxes from..to
    QTest::addColumn<int>("to");
    QTest::addColumn<QVector<int>>("members");
    QTest::newRow("one focused, the band over it and two more") << QVector<int>{0} << 0 << 2 << QVector<int>{0, 1, 2};
    QTest::newRow("a group, the band over a member and one more") << QVector<int>{0, 1} << 1 << 2 << QVector<int>{0, 1, 2};
    // The members keep their order 2, 0. The band covers all three boxes but adds only box 1, at
    // the end.
    QTest::newRow("a group, the band over its members only") << QVector<int>{2, 0} << 0 << 2 << QVector<int>{2, 0, 1};
    QTest::newRow("nothing selected, the band over two") << QVector<int>{} << 1 << 2 << QVector<int>{1, 2};
}

// A band adds each object it covers once, after the members already
// selected, in the order of the page's lists.
void tst_DocumentCommands::rectSelectJoinsTheSelection()
{
    QFETCH(QVector<int>, selected);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QVector<int>, members);
    Doc d;
    const QVector<CGeometryObject *> boxes{bodyBox(d, 1000, 1000, 500, 500), bodyBox(d, 2000, 1000, 500, 500),
                                           bodyBox(d, 3000, 1000, 500, 500)};
    QVector<CGeometryObject *> before;
    for (int i : selected)
        before << boxes[i];
    if (!before.isEmpty())
        d.select(before);
    const QPoint origin = d.root().GetRootTextArea()->GetRect().topLeft();
    // The boxes start at 1000, 2000 and 3000 and are 500 wide. For 1 to 2 the band runs from 1900
    // to 3600 and so leaves out box 0.
    d.root().SelectRectInner(QRect(origin + QPoint(900 + 1000 * from, 900), origin + QPoint(1600 + 1000 * to, 1600)));
    QVector<CGeometryObject *> want;
    for (int i : members)
        want << boxes[i];
    QVERIFY(d.root().m_pTempCombo);
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(d.root().m_pTempCombo));
    QCOMPARE(d.root().m_pTempCombo->Members(), want);
    // The link back to the group is counted, not just looked up: a member that the band covers
    // again would otherwise be entered twice unnoticed.
    for (CGeometryObject *box : boxes)
        QCOMPARE(box->m_arrDeriveParent.count(d.root().m_pTempCombo), members.contains(boxes.indexOf(box)) ? 1 : 0);
}

void tst_DocumentCommands::rulers()
{
    Doc d;
    CDXDraTypesetArea::m_bShowVertRuler = true;
    // An odd scroll value and a cleared redraw flag serve as markers. Showing a ruler that is
    // already shown must leave both alone, while hiding it, with -1 to toggle, resets the scroll
    // and asks for a redraw.
    d.root().m_nScrollX = -28;
    d.root().m_bRedraw = false;
    d.root().ViewRulerVert(1);
    QCOMPARE(d.root().m_nScrollX, qint64(-28));
    QVERIFY(!d.root().m_bRedraw);
    d.root().ViewRulerVert(-1);
    QVERIFY(!CDXDraTypesetArea::m_bShowVertRuler);
    QCOMPARE(d.root().m_nScrollX, qint64(0));
    QVERIFY(d.root().m_bRedraw);
    const bool marks = CDXDraTypesetArea::m_bShowParaMark;
    d.root().ViewParaMark(-1);
    QCOMPARE(CDXDraTypesetArea::m_bShowParaMark, !marks);
    d.root().ViewParaMark(-1);
    CDXDraTypesetArea::m_bShowVertRuler = false;
}

// Kinds 0 and 1 give 200 % and 150 %, and 7 takes the typed percentage. The factor can overrule
// the stored kind on the way in: 0.75 is shown as kind 3 although 0 is stored.
void tst_DocumentCommands::zoomDialog_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shownKind");
    QTest::addColumn<int>("chosenKind");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("expected");

    QTest::newRow("shown as it is") << 1.2 << 0 << 0 << 1 << 0.0 << 1.5;
    QTest::newRow("preset recognised") << 0.75 << 0 << 3 << 0 << 0.0 << 2.0;
    QTest::newRow("custom 250") << 1.0 << 2 << 2 << 7 << 250.0 << 2.5;
    // The custom value is held to 10 % .. 1200 % as the tool-bar zoom is.
    QTest::newRow("custom too large") << 1.0 << 2 << 2 << 7 << 5000.0 << 12.0;
    QTest::newRow("custom zero") << 1.0 << 2 << 2 << 7 << 0.0 << 0.1;
    // An unknown kind leaves the zoom at the 1.0 it started with, yet the kind itself is stored.
    QTest::newRow("unknown kind") << 1.0 << 2 << 2 << 9 << 0.0 << 1.0;
}

void tst_DocumentCommands::zoomDialog()
{
    QFETCH(double, factor);
    QFETCH(int, kind);
    QFETCH(int, shownKind);
    QFETCH(int, chosenKind);
    QFETCH(double, percent);
    QFETCH(double, expected);

    Doc d;
    d.root().m_dZoom = factor;
    d.root().m_byZoomMode = quint8(kind);
    d.dialogs.m_zoom = {quint8(chosenKind), percent};
    d.root().OnZoom();
    QCOMPARE(int(d.dialogs.m_zoomIn.byKind), shownKind);
    QCOMPARE(d.dialogs.m_zoomIn.dPercent, factor * 100.0);
    QCOMPARE(d.root().m_dZoom, expected);
    QCOMPARE(int(d.root().m_byZoomMode), chosenKind);
}

// Toggling landscape swaps the stored size; one record whose undo gives
// the page back; an unchanged dialog records nothing.
void tst_DocumentCommands::pageSetup()
{
    Doc d;
    d.root().m_nPageWidth = 21000;
    d.root().m_nPageHeight = 29700;
    d.root().m_bLandscape = 0;
    d.root().OnPageSetup();
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
    QCOMPARE(d.dialogs.m_pageIn.nPaperWidth, 21000);

    // Only the landscape flag is edited. The command itself has to turn 21000 x 29700 into 29700 x
    // 21000.
    d.dialogs.m_editPage = [](tagPageSetupDialogData &p) { p.bLandscape = 1; };
    d.root().OnPageSetup();
    QCOMPARE(d.root().m_nPageWidth, 29700);
    QCOMPARE(d.root().m_nPageHeight, 21000);
    QCOMPARE(d.root().m_undoHistory.Count(), 1);
    // Shown in portrait order while landscape.
    d.dialogs.m_editPage = nullptr;
    d.root().OnPageSetup();
    QCOMPARE(d.dialogs.m_pageIn.nPaperWidth, 21000);
    QCOMPARE(d.dialogs.m_pageIn.nPaperHeight, 29700);
    QCOMPARE(d.root().m_undoHistory.Count(), 1);
    d.root().OnUndo();
    QCOMPARE(d.root().m_nPageWidth, 21000);
    QCOMPARE(int(d.root().m_bLandscape), 0);
}

void tst_DocumentCommands::selectAll()
{
    Doc d;
    d.root().OnSelectAll();
    CDXTypesetArea *body = d.root().GetRootTextArea();
    QCOMPARE(d.root().m_pCurTypesetArea, body);
    QCOMPARE(body->m_nCaretPos, qint64(0));
    // The selection runs backwards, with its anchor at the end and the caret at 0. The - 1 leaves
    // the last paragraph end outside it.
    QCOMPARE(d.root().m_nBlockStart, qint64(body->GetTextLength() - 1));
}

QTEST_MAIN(tst_DocumentCommands)
#include "tst_documentcommands.moc"
