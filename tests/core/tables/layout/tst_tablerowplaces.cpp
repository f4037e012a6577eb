// Rows that grow or shrink as their cells do: after every key, undo and
// redo, the document's lines, pages, rows and objects stand exactly where a
// layout of the whole document from its first line puts them, whether they
// are read at once (the key leaves the lines below the pages it needs to
// be placed by their first reader) or after the event loop placed them.

#include "tablefixture.h"

#include "foundation/geometryobject.h"

#include "../../../common/unbuilttableid.h"

#include <QtCore/QCoreApplication>
#include <QtTest>

namespace {

// A plain shape, inline in the text or floating over it.
class Shape : public CGeometryObject
{
public:
    Shape() : CGeometryObject(2, 800, 600), m_nClass(UnbuiltTableId()) {}
    int GetClass() override { return m_nClass; }
    QRect GetRegionRect() override { return CDrawObject::GetRect(); }
    QRect GetRect() override { return CDrawObject::GetRect(); }
    int m_nClass;
};

// Where everything of the body stands.
struct Places
{
    QVector<long> ends, ys, heights, ascents;
    QVector<qint32> pages;
    QVector<QRect> rows;    // the row on each table line, top to bottom
    QVector<QRect> objects; // every object of every list
    QVector<long> anchors;

    static Places of(CDXDraTypesetArea &root)
    {
        Places p;
        for (long i = 0; i < root.GetLineCount(); ++i) {
            p.ends << root.GetLineEnd(i);
            p.ys << root.GetLineYPos(i);
            p.heights << root.GetLineHeight(i);
            p.ascents << root.GetLineAscent(i);
            if (CTable *row = root.IsTableLine(i))
                p.rows << row->GetRect();
        }
        p.pages = root.PageEnds();
        for (int l = 0; l < root.GetObjectListCount(); ++l)
            for (CDrawObject *o : *root.GetObjectListAt(l)) {
                p.objects << o->GetRect();
                p.anchors << o->m_nAnchorLine;
            }
        return p;
    }
};

template <typename T>
QString firstApart(const char *what, const QVector<T> &now, const QVector<T> &fresh)
{
    if (now.size() != fresh.size())
        return QStringLiteral("%1: %2 entries, a fresh layout has %3").arg(what).arg(now.size()).arg(fresh.size());
    for (int i = 0; i < now.size(); ++i)
        if (!(now.at(i) == fresh.at(i))) {
            QString a, b;
            QDebug(&a) << now.at(i);
            QDebug(&b) << fresh.at(i);
            return QStringLiteral("%1 %2 is%3, a fresh layout has%4").arg(what).arg(i).arg(a, b);
        }
    return QString();
}

// Empty when the body stands as a layout from its first line puts it and
// every row is as high as its cells make it.
QString placesFault(CDXDraTypesetArea &root)
{
    for (long i = 0; i < root.GetLineCount(); ++i) {
        CTable *row = root.IsTableLine(i);
        if (!row)
            continue;
        if (row->m_nHeight != row->CalcHeight(true))
            return QStringLiteral("row on line %1 is %2 high, its cells make %3")
                    .arg(i).arg(row->m_nHeight).arg(row->CalcHeight(true));
        for (CTableCell *cell : qAsConst(row->m_ppCell))
            if (cell->m_nHeight != cell->MeasureContentHeight())
                return QStringLiteral("a cell on line %1 is %2 high, its lines make %3")
                        .arg(i).arg(cell->m_nHeight).arg(cell->MeasureContentHeight());
    }
    const Places now = Places::of(root);
    root.Typeset(DX_TYPESET_ALL, -1);
    const Places fresh = Places::of(root);
    for (const QString &f : {firstApart("line end", now.ends, fresh.ends), firstApart("line y", now.ys, fresh.ys),
                             firstApart("line height", now.heights, fresh.heights),
                             firstApart("line ascent", now.ascents, fresh.ascents),
                             firstApart("page end", now.pages, fresh.pages), firstApart("row", now.rows, fresh.rows),
                             firstApart("object", now.objects, fresh.objects),
                             firstApart("object anchor", now.anchors, fresh.anchors)})
        if (!f.isEmpty())
            return f;
    return QString();
}

// Two paragraphs, a table of 90 rows over three pages (or more rows over
// more pages; rows 5 to 7 of its first column one block), paragraphs with
// an inline shape, a floating shape on one of them, a second table of 4
// rows and a last paragraph.
struct LongTable
{
    DocRoot d;
    QVector<CTable *> first, second;

    explicit LongTable(int nRows = 90)
    {
        CDXDraTypesetArea &root = d.root;
        d.setText(DocRoot::paragraphs(2) + DocRoot::paragraphs(6) + DocRoot::paragraphs(1));
        first = DXTableRows(root.InsertTable(int(root.GetLineStart(2)), 3, nRows, false));
        first.at(5)->m_ppCell.at(0)->m_nMerge = 2;
        first.at(6)->m_ppCell.at(0)->m_nMerge = -1;
        first.at(7)->m_ppCell.at(0)->m_nMerge = -2;
        const long after = first.last()->m_nAnchorLine + 1;
        root.m_nCaretPos = root.GetLineStart(after + 1) + 1;
        auto *inlineShape = new Shape;
        inlineShape->SetTextRelation(1);
        root.InsertEmbedObjectAtCaret(inlineShape);
        auto *floating = new Shape;
        floating->SetTextRelation(0x40);
        floating->m_pParent = &root;
        root.GetObjectList(0x40)->append(floating);
        const QRect line = root.GetLineRect(after + 3);
        root.SetDrawObjectPos(QPoint(line.left() + 300, line.top() + 100), floating);
        second = DXTableRows(root.InsertTable(int(root.GetLineStart(after + 5)), 2, 4, false));
        root.Typeset(DX_TYPESET_ALL, -1);
        root.m_undoHistory.Clear();
        root.m_pCurTypesetArea = &root;
    }
    // Puts the caret at the end of a cell's text and makes it current.
    CTableCell *enter(CTable *row, int col)
    {
        CTableCell *cell = row->m_ppCell.at(col);
        d.root.m_nBlockStart = -1;
        d.root.m_pCurTypesetArea = cell;
        cell->m_nCaretPos = cell->GetTextLength() - 1;
        return cell;
    }
    // The row whose line ends page nPage.
    CTable *lastOnPage(int nPage) { return d.root.IsTableLine(d.root.m_arrdwEndLineOfPage.at(nPage) - 1); }
};

} // namespace

class tst_TableRowPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsMoveWithTheirCells_data();
    void rowsMoveWithTheirCells();
    void keyThatKeepsTheRow();
    void pointerFindsTheRow_data();
    void pointerFindsTheRow();
};

void tst_TableRowPlaces::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_TableRowPlaces::rowsMoveWithTheirCells_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("lines"); // how many lines the cell grows by
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("idle"); // the event loop runs after every step
    QTest::newRow("first row") << "first" << 1 << 1 << 90 << false;
    QTest::newRow("middle row") << "middle" << 1 << 1 << 90 << false;
    QTest::newRow("last row") << "last" << 2 << 1 << 90 << false;
    QTest::newRow("last row of page 1") << "page end" << 1 << 1 << 90 << false;
    QTest::newRow("first row of page 2") << "page start" << 1 << 1 << 90 << false;
    QTest::newRow("last row of page 1, four lines") << "page end" << 2 << 4 << 90 << false;
    QTest::newRow("block source") << "block source" << 0 << 3 << 90 << false;
    QTest::newRow("beside a block") << "beside block" << 1 << 2 << 90 << false;
    QTest::newRow("second table") << "second" << 0 << 2 << 90 << false;
    // Tables over many pages: a key places a few of them.
    for (bool idle : {false, true}) {
        const char *when = idle ? ", idle" : "";
        QTest::newRow(qPrintable(QStringLiteral("first row of a long table%1").arg(when)))
                << "first" << 1 << 2 << 600 << idle;
        QTest::newRow(qPrintable(QStringLiteral("middle row of a long table%1").arg(when)))
                << "middle" << 1 << 2 << 600 << idle;
        QTest::newRow(qPrintable(QStringLiteral("last row of a long table%1").arg(when)))
                << "last" << 2 << 2 << 600 << idle;
        QTest::newRow(qPrintable(QStringLiteral("last row of page 1 of a long table%1").arg(when)))
                << "page end" << 1 << 3 << 600 << idle;
    }
}

// A cell grows by some lines (Enter), is taken back with undo, grows again
// with redo and shrinks with Backspace: every step leaves the body as a
// fresh layout of it.
void tst_TableRowPlaces::rowsMoveWithTheirCells()
{
    QFETCH(QString, where);
    QFETCH(int, col);
    QFETCH(int, lines);
    QFETCH(int, rows);
    QFETCH(bool, idle);
    LongTable t(rows);
    CDXDraTypesetArea &root = t.d.root;
    QVERIFY2(root.GetPageCount() >= 3, "the table runs over pages");
    QVERIFY(placesFault(root).isEmpty());
    // The first fault, read at once or after the event loop placed every
    // line; a key on the first page of a long table leaves most pages.
    bool bWaited = false;
    auto faultNow = [&]() {
        bWaited = bWaited || root.GetPlacedPageCount() > root.m_arrdwEndLineOfPage.size();
        if (idle) {
            QCoreApplication::processEvents();
            if (root.GetPlacedPageCount() != root.m_arrdwEndLineOfPage.size())
                return QStringLiteral("lines wait after the event loop ran");
        }
        return placesFault(root);
    };
    CTable *row = nullptr;
    if (where == "first")
        row = t.first.first();
    else if (where == "middle")
        row = t.first.at(rows / 2);
    else if (where == "last")
        row = t.first.last();
    else if (where == "page end")
        row = t.lastOnPage(0);
    else if (where == "page start")
        row = root.IsTableLine(root.m_arrdwEndLineOfPage.at(0));
    else if (where == "block source")
        row = t.first.at(5);
    else if (where == "beside block")
        row = t.first.at(6);
    else
        row = t.second.first();
    QVERIFY(row);
    // The row that takes the block's growth.
    CTable *grows = where == "block source" ? t.first.at(7) : row;
    const qint32 before = grows->m_nHeight;
    const long page = root.GetPageNo(unsigned(grows->m_nAnchorLine));

    t.enter(row, col);
    for (int k = 0; k < lines; ++k) {
        root.OnChar(QChar(13));
        root.OnIdle();
        const QString fault = faultNow();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Enter %1: %2").arg(k + 1).arg(fault)));
    }
    QVERIFY2(grows->m_nHeight > before, "the row grew");
    if (where == "page end")
        QVERIFY2(root.GetPageNo(unsigned(grows->m_nAnchorLine)) == page + 1, "the row went to the next page");

    for (int k = 0; k < lines; ++k) {
        root.OnUndo();
        QString fault = faultNow();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("undo %1: %2").arg(k + 1).arg(fault)));
    }
    QCOMPARE(grows->m_nHeight, before);
    QCOMPARE(root.GetPageNo(unsigned(grows->m_nAnchorLine)), page);
    for (int k = 0; k < lines; ++k) {
        root.OnRedo();
        QString fault = faultNow();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("redo %1: %2").arg(k + 1).arg(fault)));
    }
    QVERIFY(grows->m_nHeight > before);

    t.enter(row, col);
    for (int k = 0; k < lines; ++k) {
        root.OnKey(Qt::Key_Backspace);
        root.OnIdle();
        const QString fault = faultNow();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Backspace %1: %2").arg(k + 1).arg(fault)));
    }
    QCOMPARE(grows->m_nHeight, before);
    QCOMPARE(root.GetPageNo(unsigned(grows->m_nAnchorLine)), page);
    if (rows > 90 && where == "first")
        QVERIFY2(bWaited, "the keys placed only the pages they needed");
}

// A key that changes a cell's height but not its row's (the other cells are
// higher) leaves the body as it was.
void tst_TableRowPlaces::keyThatKeepsTheRow()
{
    LongTable t;
    CDXDraTypesetArea &root = t.d.root;
    CTable *row = t.first.at(20);
    t.enter(row, 2);
    root.OnChar(QChar(13));
    root.OnChar(QChar(13));
    QVERIFY(placesFault(root).isEmpty());
    const Places grown = Places::of(root);
    // Cell 1 grows by a line and shrinks again, below cell 2's height.
    for (QChar c : {QChar(13), QChar('x'), QChar(8), QChar(8)}) {
        t.enter(row, 1);
        if (c == QChar(8))
            root.OnKey(Qt::Key_Backspace);
        else
            root.OnChar(c);
        root.OnIdle();
        const Places now = Places::of(root);
        QVERIFY(now.ys == grown.ys && now.rows == grown.rows && now.pages == grown.pages);
        const QString fault = placesFault(root);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void tst_TableRowPlaces::pointerFindsTheRow_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("gap"); // pixels between pages
    QTest::newRow("100 %, pages apart") << 1.0 << 12;
    QTest::newRow("150 %, pages touching") << 1.5 << 0;
    QTest::newRow("75 %, pages apart") << 0.75 << 7;
}

// The object under the pointer, found among the text's objects, is the one
// every object's own test in list order finds: over the rows of both tables
// and their border zones, across page ends, beside and between the rows.
void tst_TableRowPlaces::pointerFindsTheRow()
{
    QFETCH(double, zoom);
    QFETCH(int, gap);
    LongTable t;
    CDXDraTypesetArea &root = t.d.root;
    root.m_dZoom = zoom;
    root.m_nPageGap = gap;
    // A row taller than the rest, as after typing.
    t.enter(t.first.at(28), 1);
    root.OnChar(QChar(13));
    root.m_pCurTypesetArea = &root;
    auto plain = [&](QPoint pt) -> CDrawObject * {
        for (CDrawObject *o : qAsConst(root.m_arrEmbedObject))
            if (o && o->IsEmbedObject() && o->PtInRegion(pt)) {
                CDrawObject *inner = o->GetMouseOverDrawObject(pt, nullptr);
                return inner ? inner : o;
            }
        return nullptr;
    };
    const QRect first = root.LogicCoordToDeviceCoord(t.first.first()->GetRect());
    const QRect last = root.LogicCoordToDeviceCoord(t.second.last()->GetRect());
    const int xs[] = {first.left() - 9, first.left() - 5, first.left() + 2, first.center().x(),
                      first.right() + 2, first.right() + 4};
    int rowsHit = 0;
    for (int y = first.top() - 20; y <= last.bottom() + 20; ++y)
        for (int x : xs) {
            const QPoint pt(x, y);
            CDrawObject *expected = plain(pt);
            CDrawObject *found = root.CDXTypesetArea::GetMouseOverDrawObject(pt, nullptr);
            QVERIFY2(found == expected, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            rowsHit += expected != nullptr;
        }
    QVERIFY2(rowsHit > 1000, "the sweep went over the rows");
}

QTEST_MAIN(tst_TableRowPlaces)
#include "tst_tablerowplaces.moc"
