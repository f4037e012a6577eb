// The birth of constructions in a document root through its commands and
// the mouse, how they follow, die and come back with their parents, how
// their relations survive saving and loading, and which commands the
// selection offers.
#include "../constructionfixture.h"

#include "document/macrorecords.h"
#include "foundation/deriveclassinfo.h"
#include "geometry/mirrors.h"
#include "layout/objectlinks.h"
#include "layout/paratypesetarea.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace {

QPoint device(ConstructionDoc& d, QPoint page) { return d.root.LogicCoordToDeviceCoord(page); }

QVector<CDrawObject*> front(CDXTypesetArea* area) { return *area->GetObjectList(0x40); }

// The objects of the front list that are no group, by class.
QVector<CGeometryObject*> figures(CDXTypesetArea* area)
{
    QVector<CGeometryObject*> out;
    for (CDrawObject* o : front(area))
        if (!dynamic_cast<CGeometryCombo*>(o))
            out << static_cast<CGeometryObject*>(o);
    return out;
}

CGeometryObject* ofClass(CDXTypesetArea* area, int id, int nth = 0)
{
    for (CGeometryObject* o : figures(area))
        if (o->GetClass() == id && nth-- == 0)
            return o;
    return nullptr;
}

// The parents of an object that are no group.
QVector<CGeometryObject*> plainParents(CGeometryObject* o)
{
    QVector<CGeometryObject*> out;
    for (CGeometryObject* p : o->m_arrDeriveParent)
        if (!dynamic_cast<CGeometryCombo*>(p))
            out << p;
    return out;
}

// The selection of the objects, the first focused, as shift-clicks make it.
void select(ConstructionDoc& d, const QVector<CGeometryObject*>& objects)
{
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = objects.first();
    for (int i = 1; i < objects.size(); ++i)
        d.root.AddTempComboObj(objects.at(i), true);
    if (d.root.m_pTempCombo)
        d.root.m_pFocusDrawObject = d.root.m_pTempCombo;
}

// A press and release at a page point (a click).
void click(ConstructionDoc& d, QPoint page)
{
    d.root.OnLButtonDown(device(d, page));
    d.root.OnLButtonUp(device(d, page));
}

// The user hovers a handle of the focused object, presses, moves by a
// device offset and lets go.
void mouseDrag(ConstructionDoc& d, CGeometryObject* object, QPoint pageHandle, QPoint offset)
{
    d.root.m_pFocusDrawObject = object;
    const QPoint from = device(d, pageHandle);
    CGeometryObject::m_nDragType = object->IsPtInDragTag(from);
    d.root.OnLButtonDown(from);
    d.root.OnMouseMove(from + offset);
    d.root.OnLButtonUp(from + offset);
}

QByteArray saved(CDXDraTypesetArea& root)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    root.SaveFile(&buffer);
    return buffer.data();
}

bool load(CDXDraTypesetArea& root, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return root.LoadFile(&buffer);
}

// Whether a point lies on the circle (within the truncation of its
// computation).
bool onCircle(CGeometryObject* point, CGeometryObject* circle)
{
    const QPoint c = ConstructionDoc::at(circle, 0);
    const int r = circle->m_ptPoints[1].x() - circle->m_ptPoints[0].x();
    return std::abs(Distance(ConstructionDoc::at(point, 0), c) - r) <= 2;
}

bool mirrors(CGeometryObject* image, CGeometryObject* source, CGeometryObject* axis)
{
    return ConstructionDoc::at(image, 0)
           == DXMirrors::Reflect(ConstructionDoc::at(source, 0), ConstructionDoc::at(axis, 0), ConstructionDoc::at(axis, 1));
}

using Selection = std::function<QVector<CGeometryObject*>(ConstructionDoc&)>;

// What follows an object, as a plain walk lists it: depth first over the
// derive children, each object once (searched for in the list), never the
// object asked. The figures here stand in no group, so no joined partners.
void plainRelated(CGeometryObject* object, CGeometryObject* origin, QVector<CGeometryObject*>& list, int depth)
{
    if (depth > 256)
        return;
    for (CGeometryObject* child : object->m_arrDeriveChild) {
        if (!child || child == origin || list.contains(child))
            continue;
        list.append(child);
        plainRelated(child, origin, list, depth + 1);
    }
}

// A scene of constructions and the object whose followers are asked for;
// seeded: the list the caller hands in already holds these.
struct RelatedScene
{
    CGeometryObject* asked = nullptr;
    QVector<CGeometryObject*> seeded;
};
using Scene = std::function<RelatedScene(ConstructionDoc&)>;

// A line, then images of a point on a circle mirrored in it, each image the
// mirror of the one before: the line first, then the images.
QVector<CGeometryObject*> mirrorChain(ConstructionDoc& d, int images)
{
    CGeometryObject* c = d.circle({6000, 6000}, 2000);
    CGeometryObject* l = d.line({1000, 11000}, {12000, 12000});
    QVector<CGeometryObject*> out{l};
    CGeometryObject* source = d.build(501, {c}, {10000, 6000});
    for (int i = 0; i < images; ++i)
        out << (source = d.build(610, {source, l}));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Selection)
Q_DECLARE_METATYPE(Scene)

class tst_ConstructionProtocol : public QObject
{
    Q_OBJECT

private slots:
    void birthFollowDeathAndUndo();
    void inlineMarkInTheFrontList();
    void relationsSurviveSaving_data();
    void relationsSurviveSaving();
    void toolLeavesAfterItsWork();
    void parentRules_data();
    void parentRules();
    void derivedBar_data();
    void derivedBar();
    void followersListedOnceInWalkOrder_data();
    void followersListedOnceInWalkOrder();
};

// A circle, a point on it, a line and the mirror image of the point: the
// births leave no history, a radius drag moves both constructions, Delete
// takes the circle with both and one Undo brings all three back linked.
void tst_ConstructionProtocol::birthFollowDeathAndUndo()
{
    ConstructionDoc d;
    CGeometryObject* circle = d.circle({6000, 6000}, 2000);
    CGeometryObject* line = d.line({1000, 11000}, {12000, 12000});
    d.root.AddUndoMacro(new CMacroDrawObject(d.area, 0, line, true));
    QVERIFY(d.root.m_undoHistory.CanUndo());

    select(d, {circle});
    QCOMPARE(d.root.InsertDrawObject(501, 64), 1);
    QVERIFY2(d.root.m_pInsertDrawObject, "the point waits for its press");
    click(d, {10000, 6000});
    QVERIFY(!d.root.m_pInsertDrawObject);
    CGeometryObject* point = ofClass(d.area, 501);
    QVERIFY(point);
    QCOMPARE(plainParents(point), QVector<CGeometryObject*>{circle});
    QVERIFY2(onCircle(point, circle), "placed on the circle towards the press");
    QVERIFY2(!d.root.m_undoHistory.CanUndo(), "a birth clears the history");
    CGeometryObject* group = point->GetComboParent();
    QVERIFY2(group && circle->GetComboParent() == group, "the circle and the point make one group");

    select(d, {line, point});
    QCOMPARE(d.root.InsertDrawObject(610, 64), 1);
    QVERIFY2(!d.root.m_pInsertDrawObject, "made at once");
    CGeometryObject* image = ofClass(d.area, 610);
    QVERIFY(image);
    QCOMPARE(plainParents(image), (QVector<CGeometryObject*>{point, line}));
    QVERIFY(mirrors(image, point, line));
    QVERIFY(!d.root.m_undoHistory.CanUndo());
    QCOMPARE(image->GetComboParent(), point->GetComboParent());
    QCOMPARE(line->GetComboParent(), point->GetComboParent());

    // The radius handle: both constructions recompute.
    const QPoint before = ConstructionDoc::at(image, 0);
    mouseDrag(d, circle, ConstructionDoc::at(circle, 1), {40, 0});
    QVERIFY(circle->m_ptPoints[1].x() - circle->m_ptPoints[0].x() > 2000);
    QVERIFY(onCircle(point, circle));
    QVERIFY(mirrors(image, point, line));
    QVERIFY(ConstructionDoc::at(image, 0) != before);

    d.root.m_undoHistory.Clear();
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = circle;
    d.root.OnKey(Qt::Key_Delete);
    QCOMPARE(figures(d.area), QVector<CGeometryObject*>{line});
    d.root.LoseFocus();
    d.root.OnUndo();
    QCOMPARE(figures(d.area).size(), 4);
    QVERIFY(figures(d.area).contains(circle) && figures(d.area).contains(point) && figures(d.area).contains(image));
    QCOMPARE(plainParents(point), QVector<CGeometryObject*>{circle});
    QCOMPARE(plainParents(image), (QVector<CGeometryObject*>{point, line}));
    QVERIFY(circle->m_arrDeriveChild.contains(point) && point->m_arrDeriveChild.contains(image));
    d.root.LoseFocus();
    mouseDrag(d, circle, ConstructionDoc::at(circle, 1), {-60, 0});
    QVERIFY(onCircle(point, circle));
    QVERIFY(mirrors(image, point, line));
}

// A damaged file files a line that says "in line" among the objects in
// front of the text. Loaded, it stands in front like its list; deleting it
// with its construction, undoing and redoing leave each object in one place
// (once the undo record owned the construction while it stayed on the page).
void tst_ConstructionProtocol::inlineMarkInTheFrontList()
{
    QByteArray bytes;
    {
        ConstructionDoc d;
        CGeometryObject* line = d.line({0, 0}, {4000, 1000});
        d.build(308, {line}, {1000, 600});
        line->SetTextRelation(0x41);
        bytes = saved(d.root);
    }
    ConstructionDoc d;
    QVERIFY(load(d.root, bytes));
    CGeometryObject* line = ofClass(d.area, 130);
    QVERIFY(line && ofClass(d.area, 308));
    QCOMPARE(int(line->GetTextRelation()), 0x40);
    d.root.m_pFocusDrawObject = line;
    d.root.OnKey(Qt::Key_Delete);
    QVERIFY(figures(d.area).isEmpty());
    d.root.LoseFocus();
    d.root.OnUndo();
    QCOMPARE(figures(d.area).size(), 2);
    d.root.LoseFocus();
    d.root.OnRedo();
    QVERIFY(figures(d.area).isEmpty());
    d.root.LoseFocus();
    d.root.OnUndo();
    QCOMPARE(figures(d.area).size(), 2);
    QVERIFY(d.area->m_arrEmbedObject.isEmpty());
}

void tst_ConstructionProtocol::relationsSurviveSaving_data()
{
    QTest::addColumn<bool>("lineFirst");
    QTest::addColumn<bool>("windows");
    QTest::newRow("parents in order") << false << false;
    QTest::newRow("axis made first") << true << false;
    QTest::newRow("axis made first, nlf") << true << true;
}

// After saving and loading, the object list's links put the parents in
// list order; each construction finds them again in the order it reads.
void tst_ConstructionProtocol::relationsSurviveSaving()
{
    QFETCH(bool, lineFirst);
    QFETCH(bool, windows);
    QByteArray bytes;
    QByteArray block;
    {
        ConstructionDoc d;
        g_bNlfFileFlag = windows;
        CGeometryObject* axis = lineFirst ? d.line({0, 8000}, {9000, 9000}) : nullptr;
        CGeometryObject* source = d.line({1000, 1000}, {4000, 3000});
        CGeometryObject* point = d.point({6000, 2000});
        if (!axis)
            axis = d.line({0, 8000}, {9000, 9000});
        select(d, {source, axis});
        QCOMPARE(d.root.InsertDrawObject(611, 64), 1);
        select(d, {axis, point});
        QCOMPARE(d.root.InsertDrawObject(610, 64), 1);
        QCOMPARE(plainParents(ofClass(d.area, 610)), (QVector<CGeometryObject*>{point, axis}));
        bytes = saved(d.root);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        d.area->SaveObjects(&out, *d.area->GetObjectList(0x40), DX_TAG_FLOATOBJECTS, true);
        block = out.data();
        // Record 1037 names each parent's children by their list places.
        QVector<CDrawObject*> list = front(d.area);
        QBuffer in(&block);
        in.open(QIODevice::ReadOnly);
        quint16 tag = 0;
        quint32 length = 0;
        QVERIFY(DxRead(&in, tag) && DxRead(&in, length));
        QCOMPARE(tag, quint16(DX_TAG_FLOATOBJECTS));
        CLoadFileBlockTag cursor(in.pos() + length);
        int records = 0;
        QString links;
        while (cursor.Next(&in, tag, length)) {
            if (tag == DX_TAG_OBJECT) {
                qint32 id = 0;
                DxRead(&in, id);
                QCOMPARE(id, qint32(list.at(records)->GetClass()));
                ++records;
            } else if (tag == DX_TAG_DERIVE) {
                qint32 count = 0;
                DxRead(&in, count);
                for (int i = 0; i < count; ++i) {
                    qint32 parent = 0;
                    quint16 n = 0;
                    DxRead(&in, parent);
                    DxRead(&in, n);
                    QStringList children;
                    for (int k = 0; k < n; ++k) {
                        qint32 c = 0;
                        DxRead(&in, c);
                        children << QString::number(c);
                    }
                    links += QStringLiteral("%1:%2 ").arg(parent).arg(children.join(','));
                }
            }
        }
        QCOMPARE(records, list.size());
        QString expected;
        for (int i = 0; i < list.size(); ++i) {
            QStringList children;
            for (CDrawObject* c : DXDeriveChildrenOf(list.at(i)))
                children << QString::number(list.indexOf(c));
            if (!children.isEmpty())
                expected += QStringLiteral("%1:%2 ").arg(i).arg(children.join(','));
        }
        QCOMPARE(links, expected);
    }
    ConstructionDoc e;
    g_bNlfFileFlag = windows;
    QVERIFY(load(e.root, bytes));
    CGeometryObject* image = ofClass(e.area, 611);
    CGeometryObject* pointImage = ofClass(e.area, 610);
    QVERIFY(image && pointImage);
    const QVector<CGeometryObject*> lineParents = plainParents(image);
    QCOMPARE(lineParents.size(), 2);
    CGeometryObject* source = lineParents.at(0);
    CGeometryObject* axis = lineParents.at(1);
    QCOMPARE(ConstructionDoc::at(source, 0), QPoint(1000, 1000));
    QCOMPARE(plainParents(pointImage).at(1), axis);
    CGeometryObject* point = plainParents(pointImage).at(0);
    QCOMPARE(point->GetClass(), 120);
    // Dragging the axis still moves both images, as mirrors of their sources.
    e.drag(axis, 1, {0, 2000});
    QCOMPARE(ConstructionDoc::at(image, 0),
             DXMirrors::Reflect(ConstructionDoc::at(source, 0), ConstructionDoc::at(axis, 0), ConstructionDoc::at(axis, 1)));
    QVERIFY(mirrors(pointImage, point, axis));
    g_bNlfFileFlag = false;
}

// The tool that extends a line to a circle changes the line and leaves at
// the end of its birth, without an undo step; the line is focused.
void tst_ConstructionProtocol::toolLeavesAfterItsWork()
{
    ConstructionDoc d;
    CGeometryObject* circle = d.circle({8000, 3000}, 1000);
    CGeometryObject* line = d.line({1000, 3000}, {4000, 3000});
    select(d, {line, circle});
    QCOMPARE(d.root.InsertDrawObject(331, 64), 1);
    click(d, {3900, 3100});
    QVERIFY(!ofClass(d.area, 331));
    QCOMPARE(d.root.m_pFocusDrawObject, static_cast<CDrawObject*>(line));
    QCOMPARE(ConstructionDoc::at(line, 1), QPoint(7000, 3000));
    QCOMPARE(ConstructionDoc::at(line, 0), QPoint(1000, 3000));
    QVERIFY(!d.root.m_undoHistory.CanUndo());
}

void tst_ConstructionProtocol::parentRules_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("order");
    auto pointCircle = Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.point({0, 0}), d.circle({3000, 0}, 1000)};
    });
    QTest::newRow("507 point, circle") << 507 << pointCircle << true << "121,120";
    QTest::newRow("513 point, circle") << 513 << pointCircle << true << "121,120";
    QTest::newRow("508 line, circle") << 508 << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.line({0, 0}, {10, 10}), d.circle({3000, 0}, 1000)};
    }) << true << "121,130";
    QTest::newRow("610 line, point") << 610 << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.line({0, 0}, {10, 10}), d.point({3000, 0})};
    }) << true << "120,130";
    QTest::newRow("311 point, line") << 311 << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.point({3000, 0}), d.line({0, 0}, {10, 10})};
    }) << true << "130,120";
    QTest::newRow("509 circle, point refused") << 509 << pointCircle << false << "";
    QTest::newRow("601 one polygon") << 601 << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.polygon({2000, 2000}, 1000, 5)};
    }) << true << "";
    QTest::newRow("602 two polygons refused") << 602 << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.polygon({2000, 2000}, 1000, 5), d.polygon({6000, 2000}, 1000, 6)};
    }) << false << "";
    QTest::newRow("307 two points refused") << 307 << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.point({0, 0}), d.point({100, 0})};
    }) << false << "";
}

// The selection rules of the construction table; a pair in the other order
// is taken and put into the order the class reads.
void tst_ConstructionProtocol::parentRules()
{
    QFETCH(int, id);
    QFETCH(Selection, selection);
    QFETCH(bool, accepted);
    QFETCH(QString, order);
    ConstructionDoc d;
    select(d, selection(d));
    auto* tested = d.root.m_pTempCombo ? static_cast<CGeometryObject*>(d.root.m_pTempCombo)
                                       : static_cast<CGeometryObject*>(d.root.m_pFocusDrawObject);
    char flag = 9;
    QCOMPARE(CheckDeriveParentValid(id, tested, flag), accepted);
    long kind = 0;
    char rowFlag = 0;
    QVERIFY(GetDeriveClassInfo(id, kind, rowFlag));
    QCOMPARE(flag, rowFlag);
    if (!order.isEmpty()) {
        QStringList classes;
        for (CGeometryObject* m : d.root.m_pTempCombo->Members())
            classes << QString::number(m->GetClass());
        QCOMPARE(classes.join(','), order);
    }
}

void tst_ConstructionProtocol::derivedBar_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<bool>("physics");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("a line") << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.line({0, 0}, {4000, 1000})};
    }) << false << "308,309,310,341,340,342,320,321,322";
    QTest::newRow("two points") << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.point({0, 0}), d.point({3000, 0})};
    }) << false << "303,304,305,320,321,322";
    QTest::newRow("a regular polygon") << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.polygon({2000, 2000}, 1000, 5)};
    }) << false << "601,602";
    QTest::newRow("a line bound to a physics item") << Selection([](ConstructionDoc& d) {
        return QVector<CGeometryObject*>{d.line({0, 0}, {4000, 1000})};
    }) << true << "";
}

void tst_ConstructionProtocol::derivedBar()
{
    QFETCH(Selection, selection);
    QFETCH(bool, physics);
    QFETCH(QString, enabled);
    ConstructionDoc d;
    select(d, selection(d));
    int item = 0;
    if (physics)
        d.root.m_pFocusDrawObject->m_pPhysicsItem = reinterpret_cast<Engine_Active_Item*>(&item);
    QStringList ids;
    for (ushort id : d.root.DeriveBarEnabledIds())
        ids << QString::number(id);
    d.root.m_pFocusDrawObject->m_pPhysicsItem = nullptr;
    QCOMPARE(ids.join(','), enabled);
}

void tst_ConstructionProtocol::followersListedOnceInWalkOrder_data()
{
    QTest::addColumn<Scene>("scene");
    // 300 points on one circle, as a drag of its radius collects them.
    QTest::newRow("fan of 300 points, the circle itself seeded") << Scene([](ConstructionDoc& d) {
        CGeometryObject* c = d.circle({20000, 20000}, 8000);
        for (int i = 0; i < 300; ++i) {
            const double a = 2 * 3.141592653589793 * i / 300;
            d.build(501, {c}, QPoint(20000 + int(std::cos(a) * 9000), 20000 - int(std::sin(a) * 9000)));
        }
        return RelatedScene{c, {c}};
    });
    // A point on a circle, a circle about the point, a point on that ...
    QTest::newRow("chain of depth 40") << Scene([](ConstructionDoc& d) {
        CGeometryObject* c = d.circle({20000, 20000}, 5000);
        CGeometryObject* parent = c;
        QPoint at(25000, 20000);
        for (int depth = 0; depth < 40; ++depth) {
            const bool point = depth % 2 == 0;
            parent = d.build(point ? 501 : 302, {parent}, at);
            at += point ? QPoint(300, 0) : QPoint(1000, 0);
        }
        return RelatedScene{c, {}};
    });
    // The line's images, each mirroring the one before: the walk meets
    // each under the image before it and again as the line's own child.
    QTest::newRow("one object reached twice") << Scene([](ConstructionDoc& d) {
        const QVector<CGeometryObject*> m = mirrorChain(d, 3);
        return RelatedScene{m.first(), {}};
    });
    QTest::newRow("a follower already in the list") << Scene([](ConstructionDoc& d) {
        const QVector<CGeometryObject*> m = mirrorChain(d, 2);
        return RelatedScene{m.first(), {m.at(1)}};
    });
}

// The objects a drag moves are those a plain walk lists, in its order,
// each once, whatever the list held before.
void tst_ConstructionProtocol::followersListedOnceInWalkOrder()
{
    QFETCH(Scene, scene);
    ConstructionDoc d;
    const RelatedScene s = scene(d);
    QVector<CGeometryObject*> expected = s.seeded;
    plainRelated(s.asked, s.asked, expected, 0);
    QVector<CGeometryObject*> related = s.seeded;
    s.asked->GetPosRelObject(related);
    QCOMPARE(related, expected);
    QVERIFY2(QSet<CGeometryObject*>(related.cbegin(), related.cend()).size() == related.size(),
             "every follower is listed once");
    QVERIFY2(expected.size() > s.seeded.size(), "the scene has followers");
}

QTEST_MAIN(tst_ConstructionProtocol)
#include "tst_constructionprotocol.moc"
