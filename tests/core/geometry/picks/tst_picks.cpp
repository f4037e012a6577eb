// Picked points and lines made by presses in the pick mode on a triangle:
// where they stand, that a second press takes the same one, how they follow
// and are drawn, and their records (also damaged ones).
#include "../constructionchecks.h"

#include "geometry/constructions.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

namespace {

CGeometryObject* triangle(ConstructionDoc& d, QPoint a, QPoint b, QPoint c)
{
    const QPoint corner(std::min({a.x(), b.x(), c.x()}), std::min({a.y(), b.y(), c.y()}));
    CGeometryObject* t = d.add(110, corner);
    t->m_ptPoints[0] = a - corner;
    t->m_ptPoints[1] = b - corner;
    t->m_ptPoints[2] = c - corner;
    t->m_nWidth = std::max({a.x(), b.x(), c.x()}) - corner.x();
    t->m_nHeight = std::max({a.y(), b.y(), c.y()}) - corner.y();
    t->InitPt1();
    return t;
}

// A press in the pick mode at a device offset from a page point.
CDrawObject* pickAt(ConstructionDoc& d, QPoint page, QPoint offset = QPoint())
{
    const qint16 mode = CDXDraTypesetArea::m_fMouseLButtonMode;
    CDXDraTypesetArea::m_fMouseLButtonMode = 10;
    d.root.LoseFocus();
    const QPoint device = d.root.LogicCoordToDeviceCoord(page) + offset;
    d.root.OnLButtonDown(device);
    d.root.OnLButtonUp(device);
    CDXDraTypesetArea::m_fMouseLButtonMode = mode;
    return d.root.m_pFocusDrawObject;
}

QVector<CGeometryObject*> ofClass(ConstructionDoc& d, int id)
{
    QVector<CGeometryObject*> out;
    for (CDrawObject* o : *d.area->GetObjectList(0x40))
        if (o->GetClass() == id)
            out << static_cast<CGeometryObject*>(o);
    return out;
}

QImage drawn(ConstructionDoc& d, CGeometryObject* o)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    o->Draw(painter);
    return image;
}

int inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

} // namespace

class tst_Picks : public QObject
{
    Q_OBJECT

private slots:
    void pickedPointOnceAtAVertex();
    void pressFarFromEverythingMakesNothing();
    void pickedLineInvisibleAndNeverShort();
    void recordBytes();
    void indexesOutOfRange_data();
    void indexesOutOfRange();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
};

// 3 pixels from a vertex: one picked point, centred on it; a second press
// takes the same one. It follows the vertex, stays when dragged itself,
// and shows a 2 mm square only while selected, never in print.
void tst_Picks::pickedPointOnceAtAVertex()
{
    ConstructionDoc d;
    CGeometryObject* t = triangle(d, {2000, 2000}, {6000, 2000}, {3000, 5000});
    CDrawObject* first = pickAt(d, {6000, 2000}, {-3, 0});
    auto* pick = dynamic_cast<CDrawObject_Geometry_Pick_Point*>(first);
    QVERIFY(pick);
    QCOMPARE(int(pick->m_nPickIndex), 1);
    QCOMPARE(ConstructionDoc::at(pick, 0), QPoint(6000, 2000));
    QCOMPARE(pick->m_arrDeriveParent.first(), t);
    QCOMPARE(pickAt(d, {6000, 2000}, {0, 3}), first);
    QCOMPARE(ofClass(d, 992).size(), 1);
    QVERIFY(pick->IsCanBeRotatedInCombo());

    d.drag(t, 1, {500, 700});
    QCOMPARE(ConstructionDoc::at(pick, 0), QPoint(6500, 2700));
    d.drag(pick, 0, {300, 300});
    QCOMPARE(ConstructionDoc::at(pick, 0), QPoint(6500, 2700));

    d.root.LoseFocus();
    QCOMPARE(inked(drawn(d, pick)), 0);
    d.root.m_pFocusDrawObject = pick;
    const QImage selected = drawn(d, pick);
    // The outline of a square of 2 mm about the vertex (a = 1 mm in pixels
    // each way), hollow.
    const int a = int(d.root.MMToPixel(100));
    const QPoint c = d.root.LogicCoordToDeviceCoord(ConstructionDoc::at(pick, 0));
    QRect box;
    for (int y = 0; y < selected.height(); ++y)
        for (int x = 0; x < selected.width(); ++x)
            if (selected.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    QVERIFY2(std::abs(box.width() - 2 * a) <= 2 && std::abs(box.height() - 2 * a) <= 2 && box.contains(c),
             qPrintable(QStringLiteral("%1x%2 at (%3,%4)").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
    QCOMPARE(selected.pixel(c), qRgb(255, 255, 255));
    d.root.m_nDisplayPage = 0;
    QCOMPARE(inked(drawn(d, pick)), 0);
    d.root.m_nDisplayPage = -1;
    d.root.m_pFocusDrawObject = nullptr;
}

void tst_Picks::pressFarFromEverythingMakesNothing()
{
    ConstructionDoc d;
    triangle(d, {2000, 2000}, {6000, 2000}, {3000, 5000});
    // Inside the triangle, far from its vertices and sides.
    pickAt(d, {3500, 2900});
    QVERIFY(ofClass(d, 992).isEmpty());
    QVERIFY(ofClass(d, 991).isEmpty());
}

// A press on a side makes a picked line there, without a pen; shrinking
// the side keeps it 150 long in the side's direction.
void tst_Picks::pickedLineInvisibleAndNeverShort()
{
    ConstructionDoc d;
    CGeometryObject* t = triangle(d, {2000, 2000}, {6000, 2000}, {3000, 5000});
    auto* line = dynamic_cast<CDrawObject_Geometry_Pick_Line*>(pickAt(d, {4000, 2000}, {0, 1}));
    QVERIFY(line);
    QCOMPARE(int(line->m_nPickIndex1), 0);
    QCOMPARE(int(line->m_nPickIndex2), 1);
    QCOMPARE(ConstructionDoc::at(line, 0), QPoint(2000, 2000));
    QCOMPARE(ConstructionDoc::at(line, 1), QPoint(6000, 2000));
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = nullptr;
    QCOMPARE(inked(drawn(d, line)), 0);
    line->m_propLine.m_nStyle = 1;
    QVERIFY(inked(drawn(d, line)) > 0);
    QCOMPARE(pickAt(d, {4000, 2000}, {0, -1}), static_cast<CDrawObject*>(line));
    QCOMPARE(ofClass(d, 991).size(), 1);

    d.drag(t, 1, {-3950, 0});
    QCOMPARE(ConstructionDoc::at(line, 0), QPoint(2000, 2000));
    QCOMPARE(ConstructionDoc::at(line, 1), QPoint(2150, 2000));
}

// Records 1910 and 1920, hand-computed; the picked point writes no point
// style record (1900) and the picked line no arrow record (2040).
void tst_Picks::recordBytes()
{
    CDrawObject_Geometry_Pick_Point point(2, 50);
    point.m_nPickIndex = 2;
    point.m_byStyle = 3;
    QBuffer a;
    a.open(QIODevice::WriteOnly);
    point.OnSaveDeriveProperty(&a);
    QCOMPARE(a.data().toHex(), QByteArray("7607020000000200"));
    CDrawObject_Geometry_Pick_Line line(2, 4000, 0);
    line.m_nPickIndex1 = 1;
    line.m_nPickIndex2 = -1;
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    line.OnSaveDeriveProperty(&b);
    QCOMPARE(b.data().toHex(), QByteArray("8007040000000100ffff"));
    QCOMPARE(int(line.m_propLine.m_nStyle), 0);
}

void tst_Picks::indexesOutOfRange_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("point at 3 of 3") << 992 << 3 << 0;
    QTest::newRow("point at 32767") << 992 << 32767 << 0;
    QTest::newRow("point at -5") << 992 << -5 << 0;
    QTest::newRow("line 0 to 3") << 991 << 0 << 3;
    QTest::newRow("line -2 to 1") << 991 << -2 << 1;
}

// An index beyond the figure's pick points picks nothing: the object
// follows nothing and draws nothing.
void tst_Picks::indexesOutOfRange()
{
    QFETCH(int, id);
    QFETCH(int, first);
    QFETCH(int, second);
    ConstructionDoc d;
    CGeometryObject* t = triangle(d, {2000, 2000}, {6000, 2000}, {3000, 5000});
    CGeometryObject* pick = d.add(id, {1000, 1000});
    pick->AddDeriveParent(t);
    if (auto* p = dynamic_cast<CDrawObject_Geometry_Pick_Point*>(pick))
        p->m_nPickIndex = qint16(first);
    if (auto* l = dynamic_cast<CDrawObject_Geometry_Pick_Line*>(pick)) {
        l->m_nPickIndex1 = qint16(first);
        l->m_nPickIndex2 = qint16(second);
        l->m_propLine.m_nStyle = 1;
    }
    const QPoint before = ConstructionDoc::at(pick, 0);
    d.drag(t, 0, {100, 100});
    d.drag(t, 1, {-300, 200});
    QCOMPARE(ConstructionDoc::at(pick, 0), before);
    d.root.m_pFocusDrawObject = pick;
    QCOMPARE(inked(drawn(d, pick)), 0);
    d.root.m_pFocusDrawObject = nullptr;
}

void tst_Picks::recordsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : {991, 992})
        for (bool windows : {false, true})
            QTest::addRow("%d %s", id, windows ? "nlf" : "native") << id << windows;
}

void tst_Picks::recordsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    const QString fault = RecordRoundTripFault(id, windows, [](CGeometryObject* o) {
        if (auto* p = dynamic_cast<CDrawObject_Geometry_Pick_Point*>(o))
            p->m_nPickIndex = 2;
        if (auto* l = dynamic_cast<CDrawObject_Geometry_Pick_Line*>(o)) {
            l->m_nPickIndex1 = 2;
            l->m_nPickIndex2 = 0;
        }
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_Picks)
#include "tst_picks.moc"
