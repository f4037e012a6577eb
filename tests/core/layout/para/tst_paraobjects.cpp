// Objects of paragraph areas: filing, pasting with wrap blocks, objects
// drawn on the page, the Tab walk, stacked objects under a click, pick mode
// and following text hyperlinks.

#include "paratestutil.h"

#include "layout/hyperlinkopen.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

namespace {

// Drives paragraph areas through filing, pasting, drawing, clicking, tabbing and link calls, then
// compares the object lists, geometry, focus and undo count with fixed expectations. Each test
// builds its own root and area, so the only state shared between tests is static. The record
// functions are installed once as the link hooks and write what they are given into the string
// lists here, so a link test opens nothing and reads the lists back. Those lists and the static
// mouse mode are reset after every run, while the answer to a confirmation and the list of painted
// names are set by the tests that use them.
QStringList s_opened;
QStringList s_asked;
// The answer recordAsk gives. cleanup leaves it alone, so a test whose link may ask must set it
// before following the link.
bool s_confirm = false;
QStringList s_reported;

bool recordOpen(const QUrl &url)
{
    s_opened << url.toString();
    return true;
}

// Notes the question before answering it, so a target that is refused still shows up as asked.
bool recordAsk(const QString &target)
{
    s_asked << target;
    return s_confirm;
}

void recordFailure(const QString &target) { s_reported << target; }

// Builds one record in the form PasteObject reads: a tagged block holding the class id as qint32,
// then the object's own data. The id comes first because a reader must know the class before it
// can make the object that reads the rest. The block is closed before the bytes are taken.
QByteArray objectBlock(CDrawObject &o)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    CSaveFileBlockTag tag;
    tag.Begin(&b, DX_TAG_OBJECT);
    DxWrite<qint32>(&b, o.GetClass());
    o.Write(&b);
    tag.End();
    return b.data();
}

// Lines that run beside an object never run through it.
QString lineThroughObject(CDXParaTypesetArea &a, CDrawObject *o)
{
    const QRect r = o->GetRegionRect();
    for (long i = 0; i < a.GetLineCount(); ++i) {
        const QRect rc = a.GetLineRect(i);
        // Touching is not overlapping: for an object from 1000 to 2500, a line whose bottom is
        // 1000 or whose top is 2500 is passed over.
        if (rc.bottom() <= r.top() || rc.top() >= r.bottom())
            continue;
        // Both comparisons are strict, so a line may end exactly at the object's edge. With the
        // object at 2000..4500, a line ending at 2000 is fine and one ending at 2001 is a fault.
        if (rc.right() > r.left() && rc.left() < r.right())
            return QStringLiteral("line %1 (%2..%3) runs through the object (%4..%5)")
                    .arg(i).arg(rc.left()).arg(rc.right()).arg(r.left()).arg(r.right());
    }
    // An empty string means no fault, so callers can print the result as their failure message.
    return QString();
}

// Names in the order of painting. cleanup does not empty it, so a test clears it just before it
// paints.
QStringList s_painted;

// A shape that notes when it is painted.
class PaintedShape : public TestShape
{
public:
    PaintedShape(const QString &name, bool first) : m_strName(name), m_bFirst(first) {}
    // Leaves the painter untouched: the test compares the order of calls, not pixels.
    void Draw(QPainter &) override { s_painted << m_strName; }
    bool IsDrawnFirst() override { return m_bFirst; }
    QString m_strName;
    bool m_bFirst;
};

// Files a 500 x 500 shape straight into the list its relation selects, then positions it from the
// area's corner. The parent and relation are set before either step. Shapes with the default y all
// lie on the same spot, so position cannot explain their painting order.
PaintedShape *addPainted(CDXParaTypesetArea &a, unsigned char rel, const QString &name, bool first, int y = 500)
{
    auto *s = new PaintedShape(name, first);
    s->m_pParent = &a;
    s->SetTextRelation(rel);
    s->m_nWidth = 500;
    s->m_nHeight = 500;
    a.GetObjectList(rel)->append(s);
    a.SetDrawObjectPos(QPoint(a.GetRect().left() + 1000, a.GetRect().top() + y), s);
    return s;
}

} // namespace

// Qt Test runs these slots in the order declared. A slot ending in _data supplies the rows for its
// namesake, which then runs once for each row; cleanup follows every such run.
class tst_ParaObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void listChoice_data();
    void listChoice();
    void deletedFromTheListItStandsIn();
    void pastedWrappedObjectsEachPushText();
    void pasteSkipsUnknownRecords();
    void drawnOnThePage_data();
    void drawnOnThePage();
    void anchoring();
    void tabWalk();
    void clickCyclesThroughStackedObjects();
    void pointsAndLinesComeFirst_data();
    void pointsAndLinesComeFirst();
    void hoverInPickModeMakesNothing();
    void iteratorPastTheEnd();
    void paintingOrder();
    void followLinks_data();
    void followLinks();
    void pressOnLinkedText();
};

void tst_ParaObjects::initTestCase()
{
    // Line breaks and heights depend on the fonts, so expectations hold only with the pinned ones.
    // A skip at this point skips all the tests of the class.
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
    DXSetHyperLinkOpener(recordOpen);
    DXSetHyperLinkConfirm(recordAsk);
    DXSetHyperLinkFailure(recordFailure);
}

void tst_ParaObjects::cleanup()
{
    // The mode is a static member and outlives the area of the test that set it; left at 10, it
    // would put later tests in pick mode.
    CDXDraTypesetArea::m_fMouseLButtonMode = 0;
    s_opened.clear();
    s_asked.clear();
    s_reported.clear();
}

void tst_ParaObjects::listChoice_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("list"); // 0 embedded, 1 front, 2 behind, 3 wrapped
    QTest::newRow("in line") << 1 << 0;
    QTest::newRow("top and bottom") << 3 << 0;
    QTest::newRow("in front") << 0x40 << 1;
    QTest::newRow("behind") << 0x80 << 2;
    // 0x30 is 0x10 and 0x20 together, so wrapping on both sides or on either one leads to the same
    // list.
    QTest::newRow("both sides") << 0x30 << 3;
    QTest::newRow("left side") << 0x10 << 3;
    QTest::newRow("right side") << 0x20 << 3;
}

void tst_ParaObjects::listChoice()
{
    QFETCH(int, relation);
    QFETCH(int, list);
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    TestShape s;
    s.SetTextRelation(quint8(relation));
    QCOMPARE(a->GetObjectList(quint8(relation)), a->GetObjectListAt(list));
    QVector<CDrawObject *> *pList = nullptr;
    // An object that is not filed gives -1, yet the list pointer is still set, to the list its
    // relation selects. The code below relies on that to append to it.
    QCOMPARE(a->GetDrawObjectID(&s, pList), -1);
    QCOMPARE(pList, a->GetObjectListAt(list));
    QVERIFY(!a->DeleteDrawObject(&s));
    if (list != 0) {
        pList->append(&s);
        QVector<CDrawObject *> *pFound = nullptr;
        QCOMPARE(a->GetDrawObjectID(&s, pFound), pList->size() - 1);
        // The shape lives on the stack, so deleting may only take its pointer out of the list, not
        // destroy it.
        QVERIFY(a->DeleteDrawObject(&s));
        QVERIFY(!pList->contains(&s));
    }
}

void tst_ParaObjects::deletedFromTheListItStandsIn()
{
    // A damaged file can put an object that says "in line" into the front
    // list; deleting it must take it out of that list.
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    TestShape s;
    s.SetTextRelation(1);
    a->GetObjectListAt(1)->append(&s);
    // The relation points to list 0 while the object stands in list 1, so a search through the
    // relation alone would miss it.
    QVERIFY(a->DeleteDrawObject(&s));
    QVERIFY(!a->GetObjectListAt(1)->contains(&s));
    QVERIFY(!a->DeleteDrawObject(&s));
}

void tst_ParaObjects::pastedWrappedObjectsEachPushText()
{
    TestRoot t;
    auto a = makePara(t, 400);
    a->m_strText = QString();
    for (int i = 0; i < 150; ++i)
        a->m_strText += QStringLiteral("word%1 ").arg(i % 10);
    a->m_strText += QChar(13);
    // The arrays must match the text before Typeset: one font entry for each character and a
    // paragraph end just past the last one. Here 150 words of 6 characters and the closing return
    // make 901 entries and an end of 901.
    a->m_arrwFontDsr = QVector<quint16>(a->m_strText.size(), 0);
    a->m_arrdwEndCharOfPara = {qint32(a->m_strText.size())};
    a->Typeset(DX_TYPESET_ALL, -1);
    t.root.m_pCurTypesetArea = a.get();
    // Three wrapped shapes as a clipboard holds them, spread over the text.
    QByteArray clip;
    // With the base of (2000, 1000) added below, the shapes span 1000..2500, 4000..5500 and
    // 7000..8500 vertically. None overlaps another in height, so text must give way at three
    // separate places.
    const QPoint at[3] = {QPoint(0, 0), QPoint(6000, 3000), QPoint(2000, 6000)};
    for (const QPoint &p : at) {
        // Pasting makes objects of classes the factory knows: rectangles.
        TestShape s(100);
        s.SetTextRelation(0x30);
        s.m_nAnchorLine = -1;
        s.m_nX = 2000 + p.x();
        s.m_nY = 1000 + p.y();
        s.m_nWidth = 2500;
        s.m_nHeight = 1500;
        clip += objectBlock(s);
    }
    // Two zero bytes stand where the next record's 16-bit tag would be and end the sequence.
    clip += QByteArray(2, '\0');
    QBuffer in;
    in.setData(clip);
    in.open(QIODevice::ReadOnly);
    QVector<CDrawObject *> pasted;
    // Counted before the paste, so a step recorded too early by PasteObject would show in the
    // total as well.
    const int steps = t.root.m_undoHistory.Count();
    QVERIFY(a->PasteObject(&in, pasted));
    QCOMPARE(pasted.size(), 3);
    // Both rectangles are taken now because AppendObjects moves the objects.
    const QRect lastBefore = pasted.last()->GetRect();
    const QRect firstBefore = pasted.first()->GetRect();
    // PasteObject has only to deliver the objects in the vector; after this call they stand in the
    // wrapped list, one of them has the focus and each has its undo step.
    a->AppendObjects(pasted);
    QCOMPARE(a->m_arrAroundObject.size(), 3);
    // Recorded once they stand in their list, where undo finds them.
    QCOMPARE(t.root.m_undoHistory.Count(), steps + 3);
    QCOMPARE(t.root.m_pFocusDrawObject, pasted.last());
    // The last lands 10 px inside the visible corner; the others keep their
    // offsets to it.
    const QPoint corner = t.root.DeviceCoordToLogicCoord(QPoint(10, 10));
    QCOMPARE(pasted.last()->GetRect().topLeft(), corner);
    // By the coordinates written above, the first shape starts 2000 to the left of the last and
    // 6000 above it, and must still do so after the move.
    QCOMPARE(pasted.first()->GetRect().topLeft() - pasted.last()->GetRect().topLeft(),
             firstBefore.topLeft() - lastBefore.topLeft());
    for (CDrawObject *o : qAsConst(pasted)) {
        QVERIFY2(a->GetAroundBlock(o), "every pasted wrapped object is in a wrap block");
        const QString fault = lineThroughObject(*a, o);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QCOMPARE(invariantFault(*a), QString());
}

void tst_ParaObjects::pasteSkipsUnknownRecords()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // A record is a 16-bit tag, a 32-bit length and that many bytes. This one has an unknown tag
    // and 2 bytes of data, which the reader must step over by the length to find the next tag.
    DxWrite<quint16>(&b, 4321);
    DxWrite<quint32>(&b, 2);
    DxWrite<quint16>(&b, 7);
    DxWrite<quint16>(&b, DX_TAG_OBJECT);
    // The length of 4 covers just the class id, so the record is well formed and fails only for
    // want of a class.
    DxWrite<quint32>(&b, 4);
    DxWrite<qint32>(&b, 987654); // no class answers this id
    DxWriteEndMark(&b);
    b.seek(0);
    QVector<CDrawObject *> pasted;
    // The flag is global. It is cleared first so that finding it set proves this paste set it, and
    // cleared again afterwards so that no later test sees it.
    g_bMissingHigherInfo = false;
    a->PasteObject(&b, pasted);
    QVERIFY(pasted.isEmpty());
    QVERIFY(g_bMissingHigherInfo);
    g_bMissingHigherInfo = false;
    a->AppendObjects(pasted); // nothing happens
}

void tst_ParaObjects::drawnOnThePage_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("list");
    QTest::newRow("in line becomes in front") << 1 << 1;
    QTest::newRow("top and bottom becomes in front") << 3 << 1;
    QTest::newRow("both sides for a shape becomes in front") << 0x30 << 1;
    // Unlike 0x30, a one-sided relation is kept when a shape is drawn, so this is the row that
    // expects a wrap block.
    QTest::newRow("left side stays wrapped") << 0x10 << 3;
    QTest::newRow("behind") << 0x80 << 2;
}

void tst_ParaObjects::drawnOnThePage()
{
    QFETCH(int, relation);
    QFETCH(int, list);
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("some words to wrap around the shape and more words\r"));
    // The corners are relative to the rectangle's top left, not to the page.
    QPoint pts[4] = {QPoint(0, 0), QPoint(2000, 0), QPoint(2000, 1000), QPoint(0, 1000)};
    // A group frame is a geometry class the factory makes.
    CDrawObject *o = a->InsertGeometryObject(999, quint8(relation), 0, QRect(QPoint(3000, 300), QPoint(4999, 1299)), pts);
    QVERIFY(o);
    // A QRect made from two points includes both: 4999 - 3000 + 1 is 2000, and 1299 - 300 + 1 is
    // 1000.
    QCOMPARE(o->m_nWidth, 2000);
    QCOMPARE(o->m_nHeight, 1000);
    QVERIFY(a->GetObjectListAt(list)->contains(o));
    QCOMPARE(bool(a->GetAroundBlock(o)), list == 3);
    // The qualified name calls the base class version, whatever the object's own class overrides.
    QCOMPARE(o->CDrawObject::GetRect().topLeft(), QPoint(3000, 300));
    // A class that only stands in text (a pinyin word) is not drawn on the page.
    QVERIFY(!a->InsertGeometryObject(1352, quint8(relation), 0, QRect(0, 0, 100, 100), nullptr));
}

void tst_ParaObjects::anchoring()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("one\rtwo\rthree\rfour\r"));
    const QRect area = a->GetRect();
    TestShape s;
    s.m_pParent = a.get();
    s.SetTextRelation(0x40);
    // The first line whose bottom lies below the point takes the object; x
    // is from the area's edge, y from the line's top.
    const long y2 = a->GetLineYPos(2);
    a->SetDrawObjectPos(QPoint(area.left() + 700, area.top() + int(y2) + 10), &s);
    QCOMPARE(s.m_nAnchorLine, 2);
    QCOMPARE(s.m_nX, 700);
    QCOMPARE(s.m_nY, 10);
    // Below the last line: the last line.
    a->SetDrawObjectPos(QPoint(area.left(), area.top() + 90000), &s);
    QCOMPARE(s.m_nAnchorLine, 3);
    // A derived object hangs on its first parent's line.
    TestShape child;
    child.m_pParent = a.get();
    child.SetTextRelation(0x40);
    s.m_nAnchorLine = 1;
    child.m_arrDeriveParent.append(&s);
    a->SetDrawObjectPos(QPoint(area.left(), area.top() + 90000), &child);
    QCOMPARE(child.m_nAnchorLine, 1);
    child.m_arrDeriveParent.clear();
}

void tst_ParaObjects::tabWalk()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    // These four shapes share the area from (2500, 1800) to (3000, 3000), so each one meets the
    // other three and the walk can reach them across the front, wrapped and behind lists.
    TestShape *f1 = addShape(*a, 0x40, 1000, 1000, 2000, 2000);
    TestShape *f2 = addShape(*a, 0x40, 1500, 1500, 2000, 2000);
    TestShape *w1 = addShape(*a, 0x30, 2000, 1200, 2000, 2000);
    TestShape *b1 = addShape(*a, 0x80, 2500, 1800, 2000, 2000);
    addShape(*a, 0x40, 9000, 9000, 500, 500); // meets no other
    t.root.m_pFocusDrawObject = f2;
    QVector<CDrawObject *> order;
    for (int i = 0; i < 5; ++i) {
        a->SelectNextTabObject();
        order << t.root.m_pFocusDrawObject;
    }
    // Starting from f2, the walk visits each of the other three once, comes back to f2 on the
    // fourth step and begins the same round again on the fifth.
    QCOMPARE(order, (QVector<CDrawObject *>{f1, w1, b1, f2, f1}));
    t.root.m_pFocusDrawObject = nullptr;
    a->SelectNextTabObject(); // nothing selected: nothing happens
    QVERIFY(!t.root.m_pFocusDrawObject);
}

void tst_ParaObjects::clickCyclesThroughStackedObjects()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    TestShape *big = addShape(*a, 0x40, 1000, 1000, 6000, 6000);
    TestShape *small = addShape(*a, 0x80, 3000, 3000, 1000, 1000);
    const QPoint pt = t.root.LogicCoordToDeviceCoord(small->GetRect().center());
    // With no previous object the small shape wins, although it lies behind the text and the big
    // one in front. Handing in the last result moves on to the other object, and after the big one
    // the round starts again.
    QCOMPARE(a->GetMouseOverDrawObject(pt, nullptr), static_cast<CDrawObject *>(small));
    QCOMPARE(a->GetMouseOverDrawObject(pt, small), static_cast<CDrawObject *>(big));
    QCOMPARE(a->GetMouseOverDrawObject(pt, big), static_cast<CDrawObject *>(small));
    const QPoint outside = t.root.LogicCoordToDeviceCoord(QPoint(12000, 12000));
    QCOMPARE(a->GetMouseOverDrawObject(outside, nullptr), static_cast<CDrawObject *>(nullptr));
}

void tst_ParaObjects::pointsAndLinesComeFirst_data()
{
    QTest::addColumn<int>("lower"); // class of the object filed first
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("lowerWins");
    // Equal classes leave the choice to the filing order, and the one filed later lies on top.
    QTest::newRow("two shapes: the upper") << 100 << 100 << false;
    QTest::newRow("a line before a shape") << 130 << 100 << true;
    QTest::newRow("an arc before a shape") << 151 << 100 << true;
    QTest::newRow("an arrow head before a shape") << 132 << 100 << true;
    // An arrow head beats even a line filed above it, so it ranks with the points and not with the
    // lines.
    QTest::newRow("an arrow head before a line") << 132 << 130 << true;
    QTest::newRow("a shape under a point") << 100 << 120 << false;
}

// Where two objects overlap, neither inside the other, points win over
// lines and lines over shapes, whatever class they are built as.
void tst_ParaObjects::pointsAndLinesComeFirst()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(bool, lowerWins);
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    TestShape *first = addShape(*a, 0x40, 1000, 1000, 3000, 3000);
    TestShape *second = addShape(*a, 0x40, 2000, 2000, 3000, 3000);
    // The class number is changed after filing, and both objects remain TestShape. The ranking
    // must therefore go by the number and not by the C++ type.
    first->m_nClass = lower;
    second->m_nClass = upper;
    // The shapes cover 1000..4000 and 2000..5000 both ways from the area's corner, so (3000, 3000)
    // lies in both and in the middle of their overlap.
    const QPoint pt = t.root.LogicCoordToDeviceCoord(a->GetRect().topLeft() + QPoint(3000, 3000));
    QCOMPARE(a->GetMouseOverDrawObject(pt, nullptr), static_cast<CDrawObject *>(lowerWins ? first : second));
}

void tst_ParaObjects::hoverInPickModeMakesNothing()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    TestShape *s = addShape(*a, 0x40, 1000, 1000, 3000, 3000);
    CDXDraTypesetArea::m_fMouseLButtonMode = 10;
    const QPoint pt = t.root.LogicCoordToDeviceCoord(s->GetRect().center());
    const int steps = t.root.m_undoHistory.Count();
    // Repeated because a hover comes with every mouse move: anything made by a single call would
    // pile up in the list or in the undo history.
    for (int i = 0; i < 5; ++i)
        a->GetMouseOverDrawObject(pt, nullptr);
    QCOMPARE(a->m_arrFloatObject.size(), 1);
    QCOMPARE(t.root.m_undoHistory.Count(), steps);
}

void tst_ParaObjects::iteratorPastTheEnd()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    TestShape *f = addShape(*a, 0x40, 0, 0, 100, 100);
    TestShape *b = addShape(*a, 0x80, 0, 0, 100, 100);
    int i = 0;
    QCOMPARE(a->FindNextFloatOrBackObject(i), static_cast<CDrawObject *>(f));
    QCOMPARE(a->FindNextFloatOrBackObject(i), static_cast<CDrawObject *>(b));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(a->FindNextFloatOrBackObject(i), static_cast<CDrawObject *>(nullptr));
    // The index moves on by one with every call, also past the end: two objects found and three
    // null results make 5.
    QCOMPARE(i, 5);
}

void tst_ParaObjects::paintingOrder()
{
    TestRoot t;
    t.root.m_nPageHeight = 20000;
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    addPainted(*a, 0x40, "front", false);
    addPainted(*a, 0x40, "front-first", true);
    addPainted(*a, 0x80, "back", false);
    // Drawn-first but selected, so it loses its lead: the third shape filed behind the text is
    // painted before "back", and this one follows in its filing order.
    PaintedShape *sel = addPainted(*a, 0x80, "back-first-selected", true);
    addPainted(*a, 0x80, "back-first", true);
    addPainted(*a, 0x30, "wrapped", false);
    // With pages 20000 high, y 45000 is beyond what is shown, so this name must not turn up among
    // those painted.
    addPainted(*a, 0x40, "off the shown pages", false, 45000);
    t.root.m_pFocusDrawObject = sel;
    QImage img(200, 200, QImage::Format_ARGB32);
    QPainter p(&img);
    s_painted.clear();
    a->DrawNormal(p, nullptr);
    // Behind the text first, wrapped objects next, in front last; in each
    // list the objects drawn first lead, except the selected one.
    QCOMPARE(s_painted, (QStringList{"back-first", "back", "back-first-selected", "wrapped", "front-first", "front"}));
}

void tst_ParaObjects::followLinks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    QTest::addColumn<bool>("reported");  // the user is told the target was not found

    QTest::newRow("web address") << 1 << "https://example.org/x" << false << false << "https://example.org/x" << false;
    QTest::newRow("bare www address") << 1 << "www.example.org" << false << false << "http://www.example.org" << false;
    QTest::newRow("mail address") << 1 << "someone@example.org" << false << false << "mailto:someone@example.org" << false;
    // A refusal by the user is not a failure: the target is asked about, not opened, and no report
    // follows.
    QTest::newRow("local program refused") << 1 << "/usr/bin/xterm" << false << true << "" << false;
    QTest::newRow("local file confirmed") << 1 << "/tmp/notes.txt" << true << true << "file:///tmp/notes.txt" << false;
    QTest::newRow("other scheme refused") << 1 << "javascript:alert(1)" << false << true << "" << false;
    // The confirmation would say yes here, yet the question must not even be put: kind 2 is turned
    // down before that.
    QTest::newRow("embedded content never runs") << 2 << "setup.exe" << true << false << "" << false;
    QTest::newRow("empty target") << 1 << "" << true << false << "" << true;
}

void tst_ParaObjects::followLinks()
{
    QFETCH(int, kind);
    QFETCH(QString, target);
    QFETCH(bool, confirm);
    QFETCH(bool, asked);
    QFETCH(QString, opened);
    QFETCH(bool, reported);
    TestRoot t;
    tagHyperLink link;
    link.m_nKind = quint8(kind);
    link.m_strTarget = target;
    // Must be set before ShellLink, which calls recordAsk while it runs.
    s_confirm = confirm;
    t.root.ShellLink(&link);
    QCOMPARE(!s_asked.isEmpty(), asked);
    // Compares the whole list, so opening the right target twice would fail too.
    QCOMPARE(s_opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(s_reported.size(), reported ? 1 : 0);
}

void tst_ParaObjects::pressOnLinkedText()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("linked words and plain words\r"));
    t.root.m_pCurTypesetArea = a.get();
    auto *link = new tagHyperLink;
    link->m_nKind = tagHyperLink::PathLink;
    link->m_nStart = 0;
    // "linked words" has 12 characters, at 0 to 11, so 12 is the position just past the link.
    link->m_nEnd = 12;
    link->m_strTarget = QStringLiteral("http://example.org/linked");
    a->m_listHyperLink.append(link);
    const QRect rc = a->GetLineRect(0);
    // 300 units in from the line's left edge and halfway down it, which falls on the linked words.
    // LButtonDown takes device coordinates, hence the conversion.
    const QPoint onLink = t.root.LogicCoordToDeviceCoord(QPoint(rc.left() + 300, rc.center().y()));
    // A plain click does not follow the link; a double click does.
    a->LButtonDown(onLink);
    QVERIFY(s_opened.isEmpty());
    // LButtonDown tells a double click from a plain one by this flag, so the test sets it by hand
    // and repeats the same press.
    t.root.m_bDblClick = 1;
    a->LButtonDown(onLink);
    QCOMPARE(s_opened, QStringList{QStringLiteral("http://example.org/linked")});
    t.root.m_bDblClick = 0;
}

// Supplies main() and creates the application object before any slot runs, which fonts and text
// layout need.
QTEST_MAIN(tst_ParaObjects)
#include "tst_paraobjects.moc"
