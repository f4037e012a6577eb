// The region fills of a group of figures and the path fill of its lines
// and arcs: made through the root from a selection, they agree pixel by
// pixel with regions built independently (shapely, filloracle.py), follow
// their parents once a change is committed, keep their part codes in
// record 2050 (refusing a count the record cannot hold), and the curves of
// a coordinate system bound the region each kind describes.
#include "../constructionchecks.h"

#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "geometry/regionfills.h"
#include "properties/dlgproperty.h"
#include "properties/dxcoredialogs.h"
#include "properties/propertyline.h"
#include "properties/fillcolor.h"

#include "runmodal.h"

#include <QtCore/QProcess>
#include <QtGui/QPainterPath>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

QPoint dev(ConstructionDoc& d, QPoint page) { return d.root.LogicCoordToDeviceCoord(page); }

// The newest object of the class in the front list.
CGeometryObject* ofClass(ConstructionDoc& d, int id)
{
    const QVector<CDrawObject*>& list = *d.area->GetObjectList(0x40);
    for (int i = list.size() - 1; i >= 0; --i)
        if (auto* g = dynamic_cast<CGeometryObject*>(list[i]); g && g->GetClass() == id)
            return g;
    return nullptr;
}

// The command id given with the figures selected, and (for the region
// fill) a click at a page point: the fill made, or null.
CGeometryObject* birth(ConstructionDoc& d, int id, const QVector<CGeometryObject*>& figures, QPoint press)
{
    d.select(figures);
    if (d.root.InsertDrawObject(id, 64) != 1)
        return nullptr;
    if (d.root.m_pInsertDrawObject) {
        d.root.OnLButtonDown(dev(d, press));
        d.root.OnLButtonUp(dev(d, press));
    }
    d.root.LoseFocus();
    return ofClass(d, id == 901 ? 900 : id);
}

CGeometryObject* triangle(ConstructionDoc& d, QPoint a, QPoint b, QPoint c) { return d.shape(110, {a, b, c}); }
// The arc from a through m to b.
CGeometryObject* arc(ConstructionDoc& d, QPoint a, QPoint b, QPoint m) { return d.shape(151, {a, b, m}); }

// A scene's figures in the oracle's words, in device pixels.
QString oracleFigure(ConstructionDoc& d, CGeometryObject* o)
{
    auto p = [&](int i) {
        const QPoint q = dev(d, ConstructionDoc::at(o, i));
        return QStringLiteral("%1 %2").arg(q.x()).arg(q.y());
    };
    switch (o->GetClass()) {
    case 121: {
        const QPoint c = dev(d, ConstructionDoc::at(o, 0));
        const int r = int(Distance(dev(d, ConstructionDoc::at(o, 1)), c));
        return QStringLiteral("circle %1 %2 %3").arg(c.x()).arg(c.y()).arg(r);
    }
    case 110: return QStringLiteral("polygon ") + p(0) + ' ' + p(1) + ' ' + p(2);
    case 151: return QStringLiteral("arc ") + p(0) + ' ' + p(1) + ' ' + p(2);
    default: return QStringLiteral("line ") + p(0) + ' ' + p(1);
    }
}

struct Scene
{
    int id = 900;
    QVector<CGeometryObject*> figures;
    QPoint press;
};

using SceneMaker = std::function<Scene(ConstructionDoc&)>;

const QVector<SceneMaker>& scenes()
{
    static const QVector<SceneMaker> made = {
        // The lens of two circles.
        [](ConstructionDoc& d) {
            return Scene{900, {d.circle({3000, 3000}, 2000), d.circle({5500, 3000}, 2000)}, {4250, 3000}};
        },
        // The first disc without the second.
        [](ConstructionDoc& d) {
            return Scene{901, {d.circle({3000, 3000}, 2000), d.circle({5500, 3000}, 2000)}, {1800, 3300}};
        },
        // A triangle above a line across it.
        [](ConstructionDoc& d) {
            return Scene{900, {triangle(d, {1000, 5000}, {7000, 5000}, {4000, 500}), d.line({500, 3500}, {7500, 2500})},
                         {4000, 2000}};
        },
        // The box outside every figure, on the click's side of the line.
        [](ConstructionDoc& d) {
            return Scene{900,
                         {d.circle({2500, 2500}, 1500), triangle(d, {5000, 1000}, {8000, 1000}, {6500, 4000}),
                          d.line({500, 5500}, {8500, 5000})},
                         {4000, 4500}};
        },
        // A disc cut by a steep line (one pixel across its length), whose
        // half-plane reaches far beyond the box.
        [](ConstructionDoc& d) {
            return Scene{900, {d.circle({4000, 3000}, 2500), d.line({4200, 200}, {4240, 5800})}, {3000, 3000}};
        },
        // Four lines closing a quadrilateral, three of them drawn against
        // the way round.
        [](ConstructionDoc& d) {
            return Scene{902,
                         {d.line({1000, 1000}, {6000, 1500}), d.line({6000, 5000}, {6000, 1500}),
                          d.line({1500, 5500}, {6000, 5000}), d.line({1000, 1000}, {1500, 5500})},
                         {}};
        },
        // A line, an arc (given end first) and a line.
        [](ConstructionDoc& d) {
            return Scene{902,
                         {d.line({2000, 7000}, {2000, 3000}), arc(d, {6000, 3000}, {2000, 3000}, {4000, 1000}),
                          d.line({6000, 3000}, {6000, 7000})},
                         {}};
        },
    };
    return made;
}

// The oracle's pixels of each scene (one string per scene), or a reason
// to skip.
QStringList askOracle(const QStringList& scenes, QString& skip)
{
    QProcess python;
    python.start(QStringLiteral(DRAVIX_TEST_PYTHON), {QStringLiteral(DRAVIX_FILL_ORACLE)});
    if (!python.waitForStarted(10000)) {
        skip = QStringLiteral("python3 does not start");
        return {};
    }
    python.write(scenes.join('\n').toUtf8() + '\n');
    python.closeWriteChannel();
    python.waitForFinished(-1);
    if (python.exitCode() == 77)
        skip = QStringLiteral("python3-shapely is not installed");
    return QString::fromLatin1(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;
using Curve = CDrawObject_Geometry_Analytic_Define;
using CurveSetup = std::function<void(CAnalyticGeometryArgu*)>;

} // namespace

Q_DECLARE_METATYPE(CurveSetup)

class tst_RegionFills : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        CGeometryObject::m_nDragType = -1;
        CGeometryObject::m_bDrawDragShape = false;
    }
    void factory();
    void agreesWithTheOracle_data();
    void agreesWithTheOracle();
    void partsInStackingOrder();
    void hugeFigures();
    void followsACommittedChange();
    void changeRectOfTheLastParent();
    void recordBytes();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void damagedCount_data();
    void damagedCount();
    void reloadsAsRegionFill();
    void pageChangeUndoneAndRedone();
    void curveRegions_data();
    void curveRegions();
    void curveBehindAnotherFirstParent();
    void hitTestAgreesWithTheWholeRegion_data();
    void hitTestAgreesWithTheWholeRegion();
    void hitTestOnAHugeCoordinateSystem();
    void referencePictures_data();
    void referencePictures();
};

void tst_RegionFills::factory()
{
    for (int id : {900, 901, 902}) {
        std::unique_ptr<CDrawObject> o(DXCreateDrawObject(id));
        auto* g = dynamic_cast<CGeometryObject*>(o.get());
        QVERIFY2(g, qPrintable(QString::number(id)));
        QCOMPARE(g->GetClass(), id == 901 ? 900 : id);
        QCOMPARE(g->GetPointCount(), 0);
        QCOMPARE(g->GetDragTagPoint(nullptr), 0);
    }
    // Made on a group of a circle and a line: hatched, without outline, in
    // the group's box, which stays the figures' box and its margin.
    ConstructionDoc d;
    CGeometryObject* circle = d.circle({3000, 3000}, 2000);
    CGeometryObject* line = d.line({0, 3000}, {6000, 3000});
    CGeometryObject* fill = birth(d, 900, {circle, line}, {3000, 2000});
    QVERIFY(fill);
    QCOMPARE(fill->m_propLine.m_nStyle, 0);
    QCOMPARE(int(fill->m_propFill.m_nKind), 3);
    QCOMPARE(int(fill->m_propFill.m_nPattern), 3);
    CGeometryObject* group = fill->GetComboParent();
    QVERIFY(group && group != fill);
    QCOMPARE(fill->GetRect(), group->GetRect());
    // The box of a group of the two figures alone, and it stays so.
    ConstructionDoc bare;
    bare.select({bare.circle({3000, 3000}, 2000), bare.line({0, 3000}, {6000, 3000})});
    CGeometryCombo* figures = bare.root.CreateDrawObjectGroup();
    QVERIFY(figures);
    QCOMPARE(group->GetRect(), figures->GetRect());
    static_cast<CGeometryCombo*>(group)->CalcSize();
    QCOMPARE(group->GetRect(), figures->GetRect());
    QCOMPARE(static_cast<CDrawObject_Geometry_Fill_Intersect*>(fill)->m_arrPart, QByteArray("\0\0", 2));
    // One point among the figures refuses the command.
    QVERIFY(!birth(d, 900, {d.circle({9000, 3000}, 500), d.point({9000, 3000})}, {9000, 3000}));
}

void tst_RegionFills::agreesWithTheOracle_data()
{
    QTest::addColumn<int>("scene");
    const char* names[] = {"lens", "disc minus disc", "triangle above a line", "outside everything",
                           "disc and a steep line", "quadrilateral of four lines", "line arc line"};
    for (int i = 0; i < scenes().size(); ++i)
        QTest::newRow(names[i]) << i;
}

void tst_RegionFills::agreesWithTheOracle()
{
    QFETCH(int, scene);
    ConstructionDoc d;
    const Scene s = scenes().at(scene)(d);
    CGeometryObject* fill = birth(d, s.id, s.figures, s.press);
    QVERIFY(fill);
    CGeometryObject* group = fill->GetComboParent();
    QVERIFY(group);
    const QRect box(dev(d, group->GetRect().topLeft()), dev(d, group->GetRect().bottomRight()));
    const QPoint click = dev(d, s.press);
    QStringList words{QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(s.id == 902 ? "path" : "region")
                          .arg(box.left())
                          .arg(box.top())
                          .arg(box.right())
                          .arg(box.bottom())
                          .arg(click.x())
                          .arg(click.y())};
    for (CGeometryObject* o : s.figures)
        words << oracleFigure(d, o);
    QString skip;
    const QStringList answer = askOracle({words.join(QStringLiteral(" ; "))}, skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QCOMPARE(answer.size(), 1);
    const QString pixels = answer.first();
    QCOMPARE(pixels.size(), box.width() * box.height());
    // The region or path once, the hit test itself at every 13th pixel.
    QRegion region;
    QPainterPath path;
    if (auto* f = dynamic_cast<CDrawObject_Geometry_Fill_Intersect*>(fill))
        f->GetFillRgn(region);
    else
        static_cast<CDrawObject_Geometry_Path_Intersect*>(fill)->GetGraphicsPath(path);
    int inside = 0, wrong = 0;
    QString first;
    for (int y = box.top(), k = 0; y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x, ++k) {
            const QChar want = pixels[k];
            if (want == '?')
                continue;
            const QPoint p(x, y);
            const bool hit = s.id == 902 ? path.contains(QPointF(p)) : region.contains(p);
            if (k % 13 == 0)
                QCOMPARE(fill->PtInRegion(p), hit);
            inside += hit;
            if (hit != (want == '1') && wrong++ == 0)
                first = QStringLiteral("(%1, %2) should be %3").arg(x).arg(y).arg(want == '1' ? "inside" : "outside");
        }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(wrong).arg(first)));
    QVERIFY2(inside > 100, "the region is (nearly) empty");
}

void tst_RegionFills::partsInStackingOrder()
{
    // Selected line first, circle second; the circle stands first in the
    // list: the fill reads them circle, line, with their codes in that order.
    ConstructionDoc d;
    CGeometryObject* circle = d.circle({3000, 3000}, 2000);
    CGeometryObject* line = d.line({0, 3000}, {6000, 3000});
    auto* fill = static_cast<CDrawObject_Geometry_Fill_Intersect*>(birth(d, 900, {line, circle}, {3000, 4000}));
    QVERIFY(fill);
    QVector<CGeometryObject*> figures;
    for (CGeometryObject* p : fill->m_arrDeriveParent)
        if (!dynamic_cast<CGeometryCombo*>(p))
            figures << p;
    QCOMPARE(figures, (QVector<CGeometryObject*>{circle, line}));
    QVERIFY(dynamic_cast<CGeometryCombo*>(fill->m_arrDeriveParent.last()));
    // Inside the circle (0), below the line (1).
    QCOMPARE(fill->m_arrPart, QByteArray("\0\1", 2));
}

void tst_RegionFills::hugeFigures()
{
    // A circle and an ellipse 60 m wide (far beyond what Qt's own ellipse
    // regions take) whose left ends touch the page's first centimetres,
    // right of a line: the part of each near its left end is filled.
    ConstructionDoc d;
    const int r = 3000000;
    CGeometryObject* circle = d.circle({3000 + r, 3000}, r);
    CGeometryObject* fill = birth(d, 900, {circle, d.line({1000, 0}, {1000, 6000})}, {4000, 3000});
    QVERIFY(fill);
    QVERIFY(fill->PtInRegion(dev(d, {4000, 3000})));
    QVERIFY(!fill->PtInRegion(dev(d, {2500, 3000})));
    CGeometryObject* ellipse = d.shape(122, {{3000 + r, 1000}, {3000 + 2 * r, 3000}, {3000 + r, 5000}, {3000, 3000},
                                             {3000 + r, 3000}});
    CGeometryObject* inside = birth(d, 900, {ellipse, d.line({1000, 0}, {1000, 6000})}, {33000, 3000});
    QVERIFY(inside);
    QVERIFY(inside->PtInRegion(dev(d, {33000, 3000})));
    QVERIFY(!inside->PtInRegion(dev(d, {33000, 3500})));
    QVERIFY(!inside->PtInRegion(dev(d, {2500, 3000})));
    // A triangle as wide, cut by a line steep enough that its half of the
    // box reaches millions of pixels up and down.
    CGeometryObject* wide = triangle(d, {3000, 1000}, {3000 + 2 * r, 3000}, {3000, 5000});
    CGeometryObject* cut = birth(d, 900, {wide, d.line({20000, 0}, {20100, 6000})}, {10000, 3000});
    QVERIFY(cut);
    QVERIFY(cut->PtInRegion(dev(d, {10000, 3000})));
    QVERIFY(!cut->PtInRegion(dev(d, {30000, 3000})));
    QVERIFY(!cut->PtInRegion(dev(d, {10000, 500})));
}

void tst_RegionFills::followsACommittedChange()
{
    ConstructionDoc d;
    CGeometryObject* a = d.circle({3000, 3000}, 2000);
    CGeometryObject* b = d.circle({5500, 3000}, 2000);
    CGeometryObject* fill = birth(d, 900, {a, b}, {4250, 3000});
    QVERIFY(fill);
    const QPoint lens = dev(d, {4250, 3000});
    QVERIFY(fill->PtInRegion(lens));
    // The second circle dragged away: the lens is gone at the next query.
    d.drag(b, -2, QPoint(6000, 0));
    QCOMPARE(ConstructionDoc::at(b, 0), QPoint(11500, 3000));
    QVERIFY(!fill->PtInRegion(lens));
    QVERIFY(!fill->PtInRegion(dev(d, {3000, 3000})));
}

void tst_RegionFills::changeRectOfTheLastParent()
{
    ConstructionDoc d;
    CGeometryObject* circle = d.circle({3000, 3000}, 2000);
    CGeometryObject* line = d.line({0, 3000}, {6000, 3500});
    for (int id : {900, 902}) {
        std::unique_ptr<CGeometryObject> lone(static_cast<CGeometryObject*>(DXCreateDrawObject(id)));
        QCOMPARE(lone->GetChangeRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    }
    CGeometryObject* fill = birth(d, 900, {circle, line}, {3000, 2000});
    QVERIFY(fill);
    line->InitPt1();
    QCOMPARE(fill->GetChangeRect(), line->GetChangeRect());
}

void tst_RegionFills::recordBytes()
{
    CDrawObject_Geometry_Fill_Intersect fill(0, 0, 0);
    fill.m_arrPart = QByteArray("\0\1\1", 3);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    fill.OnSaveDeriveProperty(&out);
    QCOMPARE(out.data().toHex(), QByteArray("0208" "07000000" "03000000" "000101"));
    CDrawObject_Geometry_Path_Intersect path(0, 0, 0);
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    path.OnSaveDeriveProperty(&none);
    QVERIFY(none.data().isEmpty());
}

void tst_RegionFills::recordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (bool windows : {false, true})
        for (int id : {900, 902})
            QTest::addRow("%d %s", id, windows ? "windows" : "native") << id << windows;
}

void tst_RegionFills::recordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    const QString fault = RecordRoundTripFault(id, windows, [](CGeometryObject* o) {
        o->m_propFill.m_nKind = 3;
        o->m_propFill.m_nPattern = 3;
        o->m_propLine.m_nStyle = 0;
        if (auto* fill = dynamic_cast<CDrawObject_Geometry_Fill_Intersect*>(o))
            fill->m_arrPart = QByteArray("\1\0\1\1", 4);
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_RegionFills::damagedCount_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("taken");
    QTest::newRow("count as long as the codes") << QByteArray::fromHex("02000000" "0001") << true;
    QTest::newRow("no codes") << QByteArray::fromHex("00000000") << true;
    QTest::newRow("count beyond the record") << QByteArray::fromHex("03000000" "0001") << false;
    QTest::newRow("huge count") << QByteArray::fromHex("ffffffff" "00") << false;
    QTest::newRow("no count") << QByteArray::fromHex("0100") << false;
}

void tst_RegionFills::damagedCount()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, taken);
    CDrawObject_Geometry_Fill_Intersect fill(0, 0, 0);
    QBuffer in;
    in.setData(payload);
    in.open(QIODevice::ReadOnly);
    QCOMPARE(fill.OnLoadDeriveProperty(&in, DX_TAG_REGION_FILL, quint32(payload.size())), taken);
    QCOMPARE(fill.m_arrPart, taken ? payload.mid(4) : QByteArray());
    QVERIFY(!fill.OnLoadDeriveProperty(&in, 2051, 0));
}

void tst_RegionFills::reloadsAsRegionFill()
{
    for (bool windows : {false, true}) {
        ConstructionDoc d;
        g_bNlfFileFlag = windows;
        CGeometryObject* fill = birth(d, 901, {d.circle({3000, 3000}, 2000), d.circle({5500, 3000}, 2000)}, {1800, 3300});
        QVERIFY(fill);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(d.root.SaveFile(&out));
        ConstructionDoc again;
        g_bNlfFileFlag = windows;
        out.open(QIODevice::ReadOnly);
        QVERIFY(again.root.LoadFile(&out));
        g_bNlfFileFlag = false;
        auto* back = dynamic_cast<CDrawObject_Geometry_Fill_Intersect*>(ofClass(again, 900));
        QVERIFY(back);
        QCOMPARE(back->m_arrPart, QByteArray("\0\1", 2));
        // The loaded fill fills the first disc without the second.
        QVERIFY(back->PtInRegion(dev(again, {1800, 3300})));
        QVERIFY(!back->PtInRegion(dev(again, {4250, 3000})));
    }
}

// A change on the fill's line page, through the property command, undone
// and redone: each replay gives the fill its record as it was, part codes
// included (the replay assigns a copy to the fill in the document).
void tst_RegionFills::pageChangeUndoneAndRedone()
{
    ConstructionDoc d;
    CDXCoreDialogs provider;
    CDXCommandDialogs::Install(&provider);
    auto* fill = static_cast<CDrawObject_Geometry_Fill_Intersect*>(
        birth(d, 901, {d.circle({3000, 3000}, 2000), d.circle({5500, 3000}, 2000)}, {1800, 3300}));
    QVERIFY(fill);
    d.root.m_pFocusDrawObject = fill;
    const QByteArray before = recordOf(fill);
    bool opened = false;
    RunModalExec([&] { d.root.OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
        opened = true;
        auto* page = dialog->findChild<CPropertyLine*>();
        auto* colour = page ? page->findChild<CMyComboBox*>() : nullptr;
        if (colour) {
            colour->SetColor(0xFFFF0000u);
            emit colour->currentIndexChanged(colour->currentIndex());
        }
        // The OK button's slot.
        if (auto* sheet = qobject_cast<CDlgProperty*>(dialog))
            sheet->okAction();
    });
    CDXCommandDialogs::Install(nullptr);
    QVERIFY(opened);
    const QByteArray changed = recordOf(fill);
    QVERIFY(changed != before);
    QVERIFY(d.root.m_undoHistory.CanUndo());
    for (int round = 0; round < 2; ++round) {
        d.root.OnUndo();
        QCOMPARE(fill->m_arrPart, QByteArray("\0\1", 2));
        QCOMPARE(recordOf(fill).toHex(), before.toHex());
        d.root.OnRedo();
        QCOMPARE(fill->m_arrPart, QByteArray("\0\1", 2));
        QCOMPARE(recordOf(fill).toHex(), changed.toHex());
    }
    QVERIFY(fill->PtInRegion(dev(d, {1800, 3300})));
}

void tst_RegionFills::curveRegions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<CurveSetup>("setup");
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");
    const CurveSetup none = [](CAnalyticGeometryArgu*) {};
    // The frame for the kinds that bound no region of their own.
    for (int id : {701, 722, 723, 761, 762, 763})
        QTest::addRow("%d frame", id) << id << none << QPointF(0.5, 0.5) << QPointF(9, 0);
    // x + y = 0: the side above it.
    QTest::newRow("702 general") << 702 << none << QPointF(1, 0.5) << QPointF(-1, -0.5);
    QTest::newRow("702 horizontal y = 1") << 702 << CurveSetup([](CAnalyticGeometryArgu* a) {
        auto* l = static_cast<CAnalyticGeometryArgu_Line*>(a);
        l->m_dA = 0, l->m_dB = 1, l->m_dC = -1;
    }) << QPointF(0, 1.5) << QPointF(0, 0.5);
    QTest::newRow("702 vertical x = 1") << 702 << CurveSetup([](CAnalyticGeometryArgu* a) {
        auto* l = static_cast<CAnalyticGeometryArgu_Line*>(a);
        l->m_dA = 1, l->m_dB = 0, l->m_dC = -1;
    }) << QPointF(1.5, 0) << QPointF(0.5, 0);
    // y = x + 0.5 rising from the bottom edge: the side of the bottom right.
    QTest::newRow("702 rising") << 702 << CurveSetup([](CAnalyticGeometryArgu* a) {
        auto* l = static_cast<CAnalyticGeometryArgu_Line*>(a);
        l->m_byForm = 1, l->m_dA = 1, l->m_dB = 0.5;
    }) << QPointF(1, 0) << QPointF(-1, 0);
    // y = x²: between the arc and its chord.
    QTest::newRow("711 y = x*x") << 711 << none << QPointF(0, 1) << QPointF(1.2, 0.5);
    QTest::newRow("711 x = y*y") << 711 << CurveSetup([](CAnalyticGeometryArgu* a) {
        static_cast<CAnalyticGeometryArgu_Parabola*>(a)->m_byForm = 1;
    }) << QPointF(1, 0) << QPointF(0.5, 1.2);
    QTest::newRow("712 ellipse") << 712 << CurveSetup([](CAnalyticGeometryArgu* a) {
        auto* e = static_cast<CAnalyticGeometryArgu_Ellipse*>(a);
        e->m_dA = 2, e->m_dB = 1;
    }) << QPointF(1.5, 0.2) << QPointF(1.5, 0.8);
    QTest::newRow("713 right branch") << 713 << none << QPointF(2, 0.5) << QPointF(0, 0);
    QTest::newRow("713 left branch") << 713 << none << QPointF(-2, -0.5) << QPointF(2, 1.9);
    QTest::newRow("713 opening up") << 713 << CurveSetup([](CAnalyticGeometryArgu* a) {
        static_cast<CAnalyticGeometryArgu_Hyperbola*>(a)->m_byForm = 1;
    }) << QPointF(0.5, 2) << QPointF(2, 0);
    // A vertex far beyond the frame: the branch still fills up to the
    // frame's side between its arms (about y = +-1 or x = +-1 here).
    auto farVertex = [](double h, quint8 form) {
        return CurveSetup([h, form](CAnalyticGeometryArgu* a) {
            auto* hy = static_cast<CAnalyticGeometryArgu_Hyperbola*>(a);
            hy->m_byForm = form, hy->m_dH = h, hy->m_dK = 0, hy->m_dA = 1, hy->m_dB = 1e-6;
        });
    };
    QTest::newRow("713 vertex far right") << 713 << farVertex(1e6, 0) << QPointF(2, 0.9) << QPointF(2, 1.2);
    QTest::newRow("713 vertex far left") << 713 << farVertex(-1e6, 0) << QPointF(-2, -0.9) << QPointF(-2, -1.2);
    QTest::newRow("713 vertex far above") << 713 << farVertex(1e6, 1) << QPointF(0.9, 2) << QPointF(1.2, 2);
    QTest::newRow("720 exponential") << 720 << none << QPointF(0, 2) << QPointF(0, 0.5);
    QTest::newRow("721 sine") << 721 << none << QPointF(1.5, 0) << QPointF(0.5, 0.5);
}

void tst_RegionFills::curveRegions()
{
    QFETCH(int, id);
    QFETCH(CurveSetup, setup);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    ConstructionDoc d;
    auto* system = static_cast<Coordinate*>(d.add(700, QPoint(1000, 1000)));
    auto* curve = static_cast<Curve*>(d.build(id, {system}));
    setup(curve->GetArgu());
    QPoint in, out;
    QVERIFY(system->ConvToPt1(in, inside.x(), inside.y()));
    system->ConvToPt1(out, outside.x(), outside.y());
    QCOMPARE(curve->GetFloodFillPart(in), 0);
    QCOMPARE(curve->GetFloodFillPart(out), 1);
    // The region the fill cuts with is the one asked for the part code.
    QVector<QPoint> points(system->GetPointCount());
    for (int i = 0; i < points.size(); ++i)
        points[i] = dev(d, ConstructionDoc::at(system, i));
    QRegion region;
    curve->GetFillRgn(region, points.data());
    QVERIFY(region.contains(dev(d, in)));
    QVERIFY(!region.contains(dev(d, out)));
}

void tst_RegionFills::curveBehindAnotherFirstParent()
{
    // A damaged file can put a point before a curve's coordinate system, or
    // give a curve points of its own: those are what a fill hands over, and
    // the curve answers no region instead of reading beyond them.
    ConstructionDoc d;
    auto* system = static_cast<Coordinate*>(d.add(700, QPoint(1000, 1000)));
    CGeometryObject* point = d.point({500, 500});
    for (int id : {702, 711, 712, 713, 720, 722}) {
        auto* curve = static_cast<Curve*>(d.build(id, {point, system}));
        QCOMPARE(curve->GetCoordinate(), system);
        QPoint in;
        system->ConvToPt1(in, 0.5, 0.5);
        QCOMPARE(curve->GetFloodFillPart(in), 1);
    }
    // A curve read with a point of its own hands over that one point.
    auto* line = static_cast<Curve*>(d.build(702, {system}));
    QVERIFY(line->SetPointCount(1));
    QPoint in;
    system->ConvToPt1(in, 1, 0.5);
    QCOMPARE(line->GetFloodFillPart(in), 1);
    std::unique_ptr<CDrawObject> frame(DXCreateDrawObject(761));
    auto* typed = static_cast<Curve*>(frame.get());
    typed->m_pParent = d.area;
    typed->m_arrDeriveParent << system;
    QVERIFY(typed->SetPointCount(1));
    QCOMPARE(typed->GetFloodFillPart(in), 1);
    typed->m_arrDeriveParent.clear();
}

// A region fill on a coordinate system and one of its curves, made by a
// press at a point of the system's own units.
static CGeometryObject* curveFill(ConstructionDoc& d, Coordinate* system, int id, QPointF at)
{
    CGeometryObject* curve = d.build(id, {system});
    QPoint press;
    system->ConvToPt1(press, at.x(), at.y());
    return birth(d, 900, {system, curve}, press);
}

void tst_RegionFills::hitTestAgreesWithTheWholeRegion_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("zoom");
    const char* names[] = {"lens", "disc minus disc", "triangle above a line", "outside everything",
                           "disc and a steep line"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i << 0 << QPointF() << 1.0;
    QTest::newRow("lens at 300 %") << 0 << 0 << QPointF() << 3.0;
    QTest::newRow("above a sine") << -1 << 721 << QPointF(-1, 1.5) << 1.0;
    QTest::newRow("beside a line") << -1 << 702 << QPointF(2, 0.5) << 1.0;
    QTest::newRow("inside a hyperbola's branch") << -1 << 713 << QPointF(2, 0.3) << 1.0;
    QTest::newRow("inside an ellipse") << -1 << 712 << QPointF(0.2, 0.1) << 1.0;
    QTest::newRow("inside a parabola at 200 %") << -1 << 711 << QPointF(0, 1) << 2.0;
    QTest::newRow("above an exponential") << -1 << 720 << QPointF(-2, 2) << 1.0;
}

void tst_RegionFills::hitTestAgreesWithTheWholeRegion()
{
    // The hit test builds its regions about the point alone: it must answer
    // what the whole region answers, at a grid of points and on both sides
    // of every edge the region has along the grid's rows.
    QFETCH(int, scene);
    QFETCH(int, curve);
    QFETCH(QPointF, at);
    QFETCH(double, zoom);
    ConstructionDoc d;
    d.root.m_dZoom = zoom;
    CGeometryObject* fill = nullptr;
    if (scene >= 0) {
        const Scene s = scenes().at(scene)(d);
        fill = birth(d, s.id, s.figures, s.press);
    } else {
        fill = curveFill(d, static_cast<Coordinate*>(d.add(700, QPoint(1000, 1000))), curve, at);
    }
    auto* regionFill = dynamic_cast<CDrawObject_Geometry_Fill_Intersect*>(fill);
    QVERIFY(regionFill);
    QRegion whole;
    regionFill->GetFillRgn(whole);
    QVERIFY2(whole.rectCount() > 0, "the region is empty");
    const QRect box = whole.boundingRect().adjusted(-3, -3, 3, 3);
    int inside = 0, asked = 0;
    for (int y = box.top(); y <= box.bottom(); y += 3) {
        QVector<int> xs;
        for (int x = box.left(); x <= box.right(); x += 5)
            xs << x;
        for (int x = box.left() + 1; x <= box.right(); ++x)
            if (whole.contains(QPoint(x - 1, y)) != whole.contains(QPoint(x, y)))
                xs << x - 1 << x;
        for (int x : qAsConst(xs)) {
            const QPoint p(x, y);
            const bool hit = whole.contains(p);
            QVERIFY2(regionFill->PtInRegion(p) == hit,
                     qPrintable(QStringLiteral("(%1, %2) should be %3").arg(x).arg(y).arg(hit ? "inside" : "outside")));
            inside += hit;
            ++asked;
        }
    }
    QVERIFY2(inside > 20 && inside < asked, "the grid meets only one side of the region");
}

void tst_RegionFills::hitTestOnAHugeCoordinateSystem()
{
    // A coordinate system grown 300 times (tens of thousands of pixels each
    // way) and turned, as a damaged file can give it, with a fill above its
    // sine: the mouse passing over it is answered at once, where each hit
    // once built the whole turned frame's region (tens of seconds).
    ConstructionDoc d;
    auto* system = static_cast<Coordinate*>(d.add(700, QPoint(1000, 1000)));
    const int grow = 300;
    for (int i = 0; i < system->GetPointCount(); ++i)
        system->m_ptPoints[i] *= grow;
    system->m_nWidth *= grow;
    system->m_nHeight *= grow;
    system->InitPt1();
    system->SetRotateAngle(3000);
    system->InitPt1();
    CGeometryObject* fill = curveFill(d, system, 721, QPointF(-1, 1.5));
    QVERIFY(fill);
    for (int x = -3; x <= 3; ++x) {
        QPoint above, below;
        QVERIFY(system->ConvToPt1(above, x, 1.5));
        QVERIFY(system->ConvToPt1(below, x, -1.5));
        QVERIFY2(fill->PtInRegion(dev(d, above)), qPrintable(QStringLiteral("above the sine at x = %1").arg(x)));
        QVERIFY2(!fill->PtInRegion(dev(d, below)), qPrintable(QStringLiteral("below the sine at x = %1").arg(x)));
    }
    QVERIFY(!fill->PtInRegion(dev(d, QPoint(500, 500))));
    // Drawn, it builds its region only over what the picture shows, and
    // fills there what the hit test answers.
    fill->m_propFill.m_nKind = 1;
    fill->m_propFill.m_nColor = 0xff3070c0;
    QPoint above, below;
    system->ConvToPt1(above, 0, 1.5);
    system->ConvToPt1(below, 0, -1.5);
    const QPoint corner = (dev(d, above) + dev(d, below)) / 2 - QPoint(200, 150);
    QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.translate(-corner);
        fill->Draw(painter);
    }
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7) {
            const bool filled = picture.pixel(x, y) != qRgb(255, 255, 255);
            QVERIFY2(filled == fill->PtInRegion(corner + QPoint(x, y)),
                     qPrintable(QStringLiteral("(%1, %2) is drawn otherwise than hit").arg(x).arg(y)));
        }
    QVERIFY(picture.pixel(dev(d, above) - corner) != qRgb(255, 255, 255));
}

void tst_RegionFills::referencePictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

void tst_RegionFills::referencePictures()
{
    QFETCH(double, zoom);
    ConstructionDoc d;
    d.root.m_dZoom = zoom;
    QVector<CDrawObject*> shown;
    const int w = 9000, h = 8000, cols = 4;
    auto panel = [&](int i) { return QPoint((i % cols) * w, (i / cols) * h); };
    // Scene k in panel k, then a sine on a coordinate system
    // filled above the curve within the frame.
    for (int k = 0; k < scenes().size(); ++k) {
        const QPoint offset = panel(k);
        Scene s = scenes().at(k)(d);
        for (CGeometryObject* o : s.figures) {
            o->m_nX += offset.x();
            o->m_nY += offset.y();
            o->InitPt1();
            shown << o;
        }
        CGeometryObject* fill = birth(d, s.id, s.figures, s.press + offset);
        QVERIFY(fill);
        fill->m_propFill.m_nColor = 0xff3070c0;
        shown.prepend(fill);
    }
    auto* system = static_cast<Coordinate*>(d.add(700, panel(scenes().size()) + QPoint(1000, 1500)));
    auto* sine = d.build(721, {system});
    auto* line = d.build(702, {system});
    CGeometryObject* above = birth(d, 900, {system, sine}, ConstructionDoc::at(system, 4) + QPoint(-1000, -1500));
    QVERIFY(above);
    above->m_propFill.m_nKind = 1;
    above->m_propFill.m_nColor = 0xffa0d0a0;
    CGeometryObject* side = birth(d, 900, {system, line}, ConstructionDoc::at(system, 4) + QPoint(2000, 500));
    QVERIFY(side);
    side->m_propFill.m_nColor = 0xffc04040;
    shown << above << side << system << sine << line;
    // Inside a hyperbola's branches and an ellipse; inside a parabola and
    // above an exponential.
    auto fillInside = [&](Coordinate* on, CGeometryObject* curve, QPointF at, quint32 colour) {
        QPoint press;
        on->ConvToPt1(press, at.x(), at.y());
        CGeometryObject* fill = birth(d, 900, {on, curve}, press);
        QVERIFY(fill);
        fill->m_propFill.m_nKind = 1;
        fill->m_propFill.m_nColor = colour;
        shown.prepend(fill);
    };
    auto* conics = static_cast<Coordinate*>(d.add(700, panel(scenes().size() + 1) + QPoint(1000, 1500)));
    auto* hyperbola = static_cast<Curve*>(d.build(713, {conics}));
    auto* ellipse = static_cast<Curve*>(d.build(712, {conics}));
    auto* e = static_cast<CAnalyticGeometryArgu_Ellipse*>(ellipse->GetArgu());
    e->m_dA = 0.8, e->m_dB = 0.5;
    fillInside(conics, hyperbola, {2, 0.3}, 0xffa0c0f0);
    fillInside(conics, hyperbola, {-2, 0.3}, 0xffa0c0f0);
    fillInside(conics, ellipse, {0.2, 0.1}, 0xfff0c080);
    auto* graphs = static_cast<Coordinate*>(d.add(700, panel(scenes().size() + 2) + QPoint(1000, 1500)));
    auto* parabola = static_cast<Curve*>(d.build(711, {graphs}));
    auto* exponential = static_cast<Curve*>(d.build(720, {graphs}));
    fillInside(graphs, parabola, {0, 1}, 0xfff0a0a0);
    fillInside(graphs, exponential, {-2, 2}, 0xffa0e0a0);
    shown << conics << hyperbola << ellipse << graphs << parabola << exponential;
    const QString name = QStringLiteral("regionfills_%1.png").arg(int(zoom * 100));
    const QString fault = PanelPictureFault(d, shown, cols, 3, w, h, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_RegionFills)
#include "tst_regionfills.moc"
