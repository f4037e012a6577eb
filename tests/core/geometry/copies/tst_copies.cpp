// Congruent and similar copies: polygon copies placed beside their source
// and kept in step with it, the similar one scaled by its corners; object
// copies with their inner figure, its record and the damaged records that
// must be refused.
#include "../constructionchecks.h"

#include "geometry/constructions.h"

#include <QtTest>

namespace {

QString pts(CGeometryObject* o)
{
    QStringList s;
    for (int i = 0; i < o->GetPointCount(); ++i) {
        const QPoint p = ConstructionDoc::at(o, i);
        s << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    }
    return s.join(' ');
}

// The points relative to the smallest coordinates among them.
QVector<QPoint> shape(CGeometryObject* o)
{
    QVector<QPoint> p;
    for (int i = 0; i < o->GetPointCount(); ++i)
        p << ConstructionDoc::at(o, i);
    QPoint m = p.first();
    for (const QPoint& q : p)
        m = QPoint(std::min(m.x(), q.x()), std::min(m.y(), q.y()));
    for (QPoint& q : p)
        q -= m;
    return p;
}

QByteArray record(quint16 tag, const QByteArray& body)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    DxWrite<quint16>(&b, tag);
    DxWrite<quint32>(&b, quint32(body.size()));
    b.write(body);
    return b.data();
}

QByteArray innerBody(quint32 id, CDrawObject* inner)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    DxWrite<quint32>(&b, id);
    if (inner)
        inner->Write(&b);
    return b.data();
}

} // namespace

class tst_Copies : public QObject
{
    Q_OBJECT

private slots:
    void congruentCopyBesideItsSource();
    void similarCopyAtTwoThirdsScaledByItsCorner();
    void similarCopyKeepsItsScaleWhileFollowing_data();
    void similarCopyKeepsItsScaleWhileFollowing();
    void offeredOnPolygonsOnly();
    void innerFigureRecord();
    void damagedInnerRecordsRefused_data();
    void damagedInnerRecordsRefused();
    void similarObjectWithoutSourceOrSize();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
};

// 10 mm right of and below the source's box, of its size; a corner of the
// source dragged reshapes the copy alike, its top-left corner staying.
void tst_Copies::congruentCopyBesideItsSource()
{
    for (int id : {605, 409}) {
        ConstructionDoc d;
        CGeometryObject* source = id == 605 ? d.add(100, {1000, 1000}) : d.add(110, {1000, 1000});
        CGeometryObject* copy = d.build(id, {source});
        QVERIFY(copy);
        QCOMPARE(copy->GetPointCount(), source->GetPointCount());
        QCOMPARE(ConstructionDoc::at(copy, 0) - ConstructionDoc::at(source, 0),
                 QPoint(source->m_nWidth + 1000, source->m_nHeight + 1000));
        QCOMPARE(shape(copy), shape(source));
        const QPoint corner = copy->GetRect().topLeft();
        d.drag(source, 2, {700, 400});
        QCOMPARE(shape(copy), shape(source));
        QCOMPARE(copy->GetRect().topLeft(), corner);
        QVERIFY(copy->IsCanBeMoved());
        QVERIFY(!copy->IsCanBeRotated());
        QCOMPARE(copy->GetDragTagPoint(nullptr), 0);
    }
}

// Two thirds of the source; its bottom-right handle dragged outward in any
// direction grows it uniformly about its top-left corner.
void tst_Copies::similarCopyAtTwoThirdsScaledByItsCorner()
{
    ConstructionDoc d;
    CGeometryObject* source = d.add(100, {1000, 1000});
    CGeometryObject* copy = d.build(606, {source});
    QCOMPARE(pts(copy), QString("(6000,4000) (8666,4000) (8666,5333) (6000,5333)"));
    QCOMPARE(copy->GetDragTagPoint(nullptr), 4);
    d.drag(copy, 2, {900, 300});
    // The handle slides to its foot on the diagonal (9506,5753): the scale
    // is (9506 - 6000 + 1) / (8666 - 6000 + 1).
    QCOMPARE(pts(copy), QString("(6000,4000) (9505,4000) (9505,5752) (6000,5752)"));
    d.drag(copy, 0, {-300, 200});
    const QVector<QPoint> s = shape(copy);
    // The opposite corner stays (up to the truncation of the scaled points).
    QVERIFY((ConstructionDoc::at(copy, 2) - QPoint(9505, 5752)).manhattanLength() <= 2);
    QVERIFY(std::abs(s[2].x() - 2 * s[2].y()) <= 2);
    // The source reshaped: the copy keeps its place and its scale.
    d.drag(source, 1, {2000, 0});
    QCOMPARE(ConstructionDoc::at(copy, 0), ConstructionDoc::at(copy, 3) - QPoint(0, s[3].y()));
    QVERIFY(shape(copy)[1].x() > s[1].x());
}

void tst_Copies::similarCopyKeepsItsScaleWhileFollowing_data()
{
    QTest::addColumn<bool>("resized"); // the copy's corner dragged first
    QTest::addColumn<QVector<QPoint>>("drags"); // of the source's corner, ending where they began
    QVector<QPoint> rest(10, QPoint(0, 0));
    QVector<QPoint> thereAndBack, steps;
    for (int i = 0; i < 20; ++i)
        thereAndBack << QPoint(1234, 567) << QPoint(-1234, -567);
    for (int i = 0; i < 7; ++i)
        steps << QPoint(333, 111);
    steps << QPoint(-7 * 333, -7 * 111);
    QTest::newRow("source at rest") << false << rest;
    QTest::newRow("there and back") << false << thereAndBack;
    QTest::newRow("out in steps, back at once") << false << steps;
    QTest::newRow("resized copy, there and back") << true << thereAndBack;
}

// However often it follows, the copy stays two thirds of its source per
// axis (or the scale its corner gave it) in the same place, and comes back
// to its size when the source does.
void tst_Copies::similarCopyKeepsItsScaleWhileFollowing()
{
    QFETCH(bool, resized);
    QFETCH(QVector<QPoint>, drags);
    ConstructionDoc d;
    CGeometryObject* source = d.add(100, {1000, 1000});
    CGeometryObject* copy = d.build(606, {source});
    if (resized)
        d.drag(copy, 2, {900, 300});
    const QVector<QPoint> start = shape(copy);
    const QPoint corner = ConstructionDoc::at(copy, 0);
    auto extent = [](CGeometryObject* o) {
        const QVector<QPoint> p = shape(o);
        return QPoint(std::max({p[0].x(), p[1].x(), p[2].x(), p[3].x()}), std::max({p[0].y(), p[1].y(), p[2].y(), p[3].y()}));
    };
    QCOMPARE(extent(copy), resized ? QPoint(3505, 1752) : QPoint(2666, 1333));
    for (int i = 0; i < drags.size(); ++i) {
        d.drag(source, 2, drags[i]);
        QCOMPARE(ConstructionDoc::at(copy, 0), corner);
        if (!resized) {
            const QPoint s = extent(source);
            QVERIFY2(extent(copy) == QPoint(2 * s.x() / 3, 2 * s.y() / 3),
                     qPrintable(QStringLiteral("after drag %1: %2 of %3").arg(i).arg(pts(copy)).arg(pts(source))));
        }
    }
    QCOMPARE(shape(copy), start);
}

void tst_Copies::offeredOnPolygonsOnly()
{
    ConstructionDoc d;
    CGeometryObject* ellipse = d.add(122, {1000, 1000});
    CGeometryObject* triangle = d.add(110, {6000, 1000});
    for (auto [id, on, offered] : {std::tuple{605, ellipse, false}, {606, ellipse, false}, {409, triangle, true},
                                   {410, triangle, true}, {605, triangle, true}}) {
        d.root.LoseFocus();
        d.root.m_pFocusDrawObject = on;
        QCOMPARE(d.root.InsertDrawObject(id, 64) == 1, offered);
        d.root.m_undoHistory.Clear();
    }
}

// Record 2060: u16 tag, u32 length, u32 class id, the inner record.
void tst_Copies::innerFigureRecord()
{
    CDrawObject_Geometry_Object_Congruence copy(0, 0, 0);
    CDrawObject* point = DXCreateDrawObject(120);
    QVERIFY(copy.SetInner(point));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    copy.OnSaveDeriveProperty(&out);
    QCOMPARE(out.data().toHex(), record(2060, innerBody(120, point)).toHex());
    QVERIFY(out.data().startsWith(QByteArray::fromHex("0c08")));

    CDrawObject_Geometry_Object_Similitude back(0, 0, 0);
    QBuffer in;
    in.setData(out.data().mid(6));
    in.open(QIODevice::ReadOnly);
    QVERIFY(back.OnLoadDeriveProperty(&in, 2060, quint32(out.data().size() - 6)));
    QVERIFY(back.Inner());
    QCOMPARE(back.Inner()->GetClass(), 120);
}

void tst_Copies::damagedInnerRecordsRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<quint32>("length");
    CDrawObject_Geometry_Object_Congruence nested(0, 0, 0);
    QVERIFY(nested.SetInner(DXCreateDrawObject(120)));
    std::unique_ptr<CDrawObject> formula(DXCreateDrawObject(1201));
    std::unique_ptr<CDrawObject> point(DXCreateDrawObject(120));
    QTest::newRow("a copy inside") << innerBody(603, &nested) << quint32(0);
    QTest::newRow("a similar copy inside") << innerBody(604, &nested) << quint32(0);
    QTest::newRow("a formula") << innerBody(1201, formula.get()) << quint32(0);
    QTest::newRow("no class of that id") << innerBody(65000, point.get()) << quint32(0);
    QTest::newRow("a huge id") << innerBody(0xffffffffu, point.get()) << quint32(0);
    QTest::newRow("shorter than its id") << QByteArray("\x78\x00", 2) << quint32(2);
    QTest::newRow("point record cut short") << innerBody(120, point.get()).left(9) << quint32(0);
}

// Only a figure that is no object copy is taken; anything else is refused
// and leaves no inner object.
void tst_Copies::damagedInnerRecordsRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(quint32, length);
    CDrawObject_Geometry_Object_Congruence copy(0, 0, 0);
    QBuffer in;
    in.setData(body);
    in.open(QIODevice::ReadOnly);
    QVERIFY(!copy.OnLoadDeriveProperty(&in, 2060, length ? length : quint32(body.size())));
    QVERIFY(!copy.Inner());
}

// A similar object copy read without its source, or with a source of no
// size, does not change when dragged.
void tst_Copies::similarObjectWithoutSourceOrSize()
{
    ConstructionDoc d;
    for (bool withSource : {false, true}) {
        auto* copy = static_cast<CDrawObject_Geometry_Object_Similitude*>(d.add(604, {1000, 1000}));
        QVERIFY(copy->SetInner(DXCreateDrawObject(100)));
        copy->ChangePos();
        copy->m_nWidth = 4000;
        copy->m_nHeight = 2000;
        if (withSource) {
            CGeometryObject* source = d.add(100, {8000, 1000});
            source->m_nWidth = source->m_nHeight = 0;
            copy->AddDeriveParent(source);
        }
        const QString before = pts(copy);
        d.drag(copy, 2, {500, 500});
        QCOMPARE(pts(copy), before);
    }
}

void tst_Copies::recordsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : {409, 410, 603, 604, 605, 606, 607, 608})
        for (bool windows : {false, true})
            QTest::addRow("%d %s", id, windows ? "nlf" : "native") << id << windows;
}

// Each reads back what it wrote (an object copy with a triangle inside),
// in both file flavours.
void tst_Copies::recordsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    const QString fault = RecordRoundTripFault(id, windows, [](CGeometryObject* o) {
        if (auto* copy = dynamic_cast<CDrawObject_Geometry_Object_Congruence*>(o)) {
            copy->SetInner(DXCreateDrawObject(110));
            copy->Inner()->m_nX = 300;
        }
        o->SetPointCount(3);
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_Copies)
#include "tst_copies.moc"
