// Nets made by the net command from their solids, following them, and the
// sections of cylinder and cone.
#include "../solidtestutil.h"

#include "foundation/geometryhelpers.h"
#include "solids/solidmakers.h"

#include <QtTest>

#include <cmath>

using Points = QVector<QPoint>;

namespace {

// Absolute positions of an object's defining points.
Points placedPoints(CGeometryObject* object)
{
    Points p;
    for (int i = 0; i < object->m_nPointCount; ++i)
        p << object->GetRect().topLeft() + object->m_ptPoints[i];
    return p;
}

Points workOf(CGeometryObject* object)
{
    return Points(object->m_ptWorkPoints, object->m_ptWorkPoints + object->m_nPointCount);
}

// The net the command made for the focused solid (the last front object).
CDrawObject_Geometry_Solid_Spread* netOf(SolidRoot& r, CGeometryObject* solid)
{
    // The net is born as a construction of its solid: it becomes the solid's
    // one new derive child, and the two are joined in one group.
    r.root.m_pFocusDrawObject = solid;
    const int before = solid ? solid->m_arrDeriveChild.size() : 0;
    r.root.OnDrawObject(9247);
    if (!solid || solid->m_arrDeriveChild.size() != before + 1)
        return nullptr;
    return dynamic_cast<CDrawObject_Geometry_Solid_Spread*>(solid->m_arrDeriveChild.last());
}

// The net the command makes for a new solid of class id (asking for the
// side count of a regular one), or null.
CDrawObject_Geometry_Solid_Spread* netOfNew(SolidRoot& r, int id, int sides = 0)
{
    CountDialogs dialogs;
    dialogs.m_nCount = sides;
    CGeometryObject* solid = r.make(id, 10000, 10000);
    if (!solid || (sides && !solid->Init(0)))
        return nullptr;
    return netOf(r, solid);
}

// Drags handle of the focused parent by (dx, dy) as the view does.
void dragHandle(SolidRoot& r, CGeometryObject* parent, int handle, int dx, int dy)
{
    r.root.m_pFocusDrawObject = parent;
    parent->InitPt1();
    for (CGeometryObject* child : parent->m_arrDeriveChild)
        child->InitPt1();
    CGeometryObject::m_nDragType = handle;
    parent->ChangingPos(dx, dy);
    CGeometryObject::m_nDragType = -1;
}

} // namespace

class tst_Nets : public QObject
{
    Q_OBJECT

private slots:
    void netCommand_data();
    void netCommand();
    void layouts();
    void fans_data();
    void fans();
    void followsItsSolid();
    void pyramidNetFoldsIntoItsSolid_data();
    void pyramidNetFoldsIntoItsSolid();
    void frames_data();
    void frames();
    void missingOrWrongParent();
    void coneSection();
    void cylinderSection();
};

void tst_Nets::netCommand_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("net"); // 0: none
    QTest::newRow("cylinder") << 830 << 860;
    QTest::newRow("cone") << 831 << 861;
    QTest::newRow("frustum of a cone") << 832 << 862;
    QTest::newRow("prism") << 812 << 863;
    QTest::newRow("pyramid") << 821 << 864;
    QTest::newRow("frustum of a pyramid") << 824 << 865;
    QTest::newRow("cube") << 800 << 0;
    QTest::newRow("sphere") << 840 << 0;
    QTest::newRow("nothing selected") << 0 << 0;
}

void tst_Nets::netCommand()
{
    QFETCH(int, id);
    QFETCH(int, net);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_nCount = 5;
    CGeometryObject* solid = id ? r.make(id, 10000, 10000) : nullptr;
    if (solid && (id == 812 || id == 821 || id == 824))
        QVERIFY(solid->Init(0));
    CDrawObject_Geometry_Solid_Spread* made = netOf(r, solid);
    QCOMPARE(made ? made->GetClass() : 0, net);
    if (!made)
        return;
    // Its solid first, then the group both stand in.
    QCOMPARE(made->m_arrDeriveParent.size(), 2);
    QCOMPARE(made->m_arrDeriveParent.first(), solid);
    QVERIFY(made->GetComboParent());
    QCOMPARE(made->GetComboParent(), solid->GetComboParent());
    QCOMPARE(solid->m_arrDeriveChild, QVector<CGeometryObject*>{made});
    QCOMPARE(int(made->GetTextRelation()), 0x40);
    QCOMPARE(made->GetDragTagPoint(nullptr), 0);
    QVERIFY(made->IsCanBeMoved());
    QVERIFY(made->m_nWidth > 0 && made->m_nHeight > 0);
}

void tst_Nets::layouts()
{
    SolidRoot r;
    // The cylinder's rectangle starts at its top-right end.
    auto* cylinder = r.make(830, 10000, 10000);
    auto* band = netOf(r, cylinder);
    QVERIFY(band);
    QCOMPARE(placedPoints(band), (Points{{12000, 10500}, {18283, 10500}, {18283, 13500}, {12000, 13500}}));
    // The cone's sector: radius the slant height, angle base circumference
    // over it.
    auto* cone = r.make(831, 30000, 10000);
    auto* sector = netOf(r, cone);
    QVERIFY(sector);
    const Points s = placedPoints(sector);
    QCOMPARE(s[0], QPoint(31500, 10000));
    QCOMPARE(qRound(Distance(s[0], s[1])), 4272);
    double angle = std::abs(GetAdjustAtanAngle(s[0], s[2]) - GetAdjustAtanAngle(s[0], s[1]));
    if (angle > DX_PI)
        angle = DX_2PI - angle;
    QVERIFY2(std::abs(angle - 2.206) < 0.002, qPrintable(QString::number(angle)));
    // A hexagonal prism of base edge 1000 and lateral edge 3000: 6000 x 3000
    // in six faces.
    CountDialogs dialogs;
    dialogs.m_nCount = 6;
    auto* prism = r.make<CDrawObject_Geometry_Solid_Regular_Prism>(812, 50000, 10000);
    QVERIFY(prism->Init(0));
    prism->m_ptPoints[1] = prism->m_ptPoints[0] + QPoint(1000, 0);
    prism->m_ptPoints[3] = prism->m_ptPoints[1] + QPoint(0, 3000);
    auto* strip = netOf(r, prism);
    QVERIFY(strip);
    const Points p = placedPoints(strip);
    QCOMPARE(p[1] - p[0], QPoint(6000, 0));
    QCOMPARE(p[3] - p[0], QPoint(0, 3000));
    RecordingDevice device;
    {
        QPainter painter(&device);
        strip->DrawNormal(painter, strip->m_ptPoints);
    }
    QCOMPARE(device.engine().m_nPolygons, 1);
    QCOMPARE(device.engine().m_lines.size(), 5);
}

void tst_Nets::fans_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("faces");
    QTest::newRow("square pyramid: four triangles") << 821 << 4 << 4;
    QTest::newRow("pentagonal frustum: five trapezoids") << 824 << 5 << 5;
    QTest::newRow("frustum of a cone: one annular sector") << 832 << 0 << 1;
}

void tst_Nets::fans()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(int, faces);
    SolidRoot r;
    auto* net = netOfNew(r, id, sides);
    QVERIFY(net);
    RecordingDevice device;
    {
        QPainter painter(&device);
        net->DrawNormal(painter, net->m_ptPoints);
    }
    QCOMPARE(device.engine().m_nPaths, faces);
    // The frame holds everything drawn, and a point of the first face hits.
    const QRect frame = net->GetRect();
    const Points p = placedPoints(net);
    const QPoint inside = (p[0] + p[1] + 2 * p[2]) / 4;
    QVERIFY(frame.contains(inside));
    QVERIFY(net->PtInRegion(r.device(inside)));
}

void tst_Nets::followsItsSolid()
{
    SolidRoot r;
    auto* cylinder = r.make(830, 10000, 10000);
    auto* band = netOf(r, cylinder);
    QVERIFY(band);
    // The cylinder grows to 3000 wide: the rectangle to 3000 pi.
    dragHandle(r, cylinder, 1, 1000, 0);
    QCOMPARE(band->m_ptWorkPoints[1].x() - band->m_ptWorkPoints[0].x(), 9424);
    QCOMPARE(band->m_ptWorkPoints[0], QPoint(13000, 10500));
    // Half the display scale, half the length.
    band->m_byScale = 50;
    dragHandle(r, cylinder, 1, 1000, 0);
    QCOMPARE(band->m_ptWorkPoints[1].x() - band->m_ptWorkPoints[0].x(), 4712);
    // Turning the solid by its handle leaves the net alone.
    band->InitPt1();
    const Points before = workOf(band);
    r.root.m_pFocusDrawObject = cylinder;
    CGeometryObject::m_nDragType = -3;
    band->ChangingSize(0, 0);
    CGeometryObject::m_nDragType = -1;
    QCOMPARE(workOf(band), before);
}

void tst_Nets::pyramidNetFoldsIntoItsSolid_data()
{
    QTest::addColumn<int>("sides");
    QTest::newRow("three sides") << 3;
    QTest::newRow("square") << 4;
    QTest::newRow("six sides") << 6;
}

// Each triangle of the net has the angle at the apex of a face of the solid
// (base edge s, height 30 mm over the base centre, apothem s / (2 tan(pi/n))),
// so that the fan folds into that pyramid.
void tst_Nets::pyramidNetFoldsIntoItsSolid()
{
    QFETCH(int, sides);
    SolidRoot r;
    auto* net = netOfNew(r, 821, sides);
    QVERIFY(net);
    const Points pp = placedPoints(net->GetSolid());
    const double s = Distance(pp[0], pp[1]);
    const double apothem = s / (2 * std::tan(DX_PI / sides));
    const double face = 2 * std::atan2(s / 2, std::hypot(3000.0, apothem));
    const Points n = placedPoints(net);
    double drawn = std::abs(GetAdjustAtanAngle(n[0], n[2]) - GetAdjustAtanAngle(n[0], n[1]));
    if (drawn > DX_PI)
        drawn = DX_2PI - drawn;
    QVERIFY2(std::abs(drawn - face) < 0.002, qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(face)));
}

void tst_Nets::frames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("framed"); // how many of the net's points span its frame
    QTest::newRow("cone: its three points") << 831 << 0 << 3;
    QTest::newRow("frustum of a cone: the ends of its arcs") << 832 << 0 << 4;
    QTest::newRow("pentagonal frustum of a pyramid: its first face and the turned corners") << 824 << 5 << 0;
}

// The frame of a new net, and again after it followed its solid, is the box
// of the points that span it: the cone's sector by its three points, the
// annular sector by points 0 to 3, and the frustum's fan by its first face
// and the images of its points 1 and 2 turned by k face angles about the
// apex. The net is drawn where it was: only its frame is chosen.
void tst_Nets::frames()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(int, framed);
    SolidRoot r;
    auto* net = netOfNew(r, id, sides);
    QVERIFY(net);
    CGeometryObject* solid = net->GetSolid();
    auto box = [&]() {
        Points corners = placedPoints(net).mid(0, framed ? framed : 4);
        if (!framed) {
            const Points p = placedPoints(net);
            const double psi = 2 * std::asin(Distance(p[0], p[1]) / 2 / Distance(p[1], p[4])) * (p[0].y() < p[4].y() ? -1 : 1);
            for (int k = 1; k < sides; ++k)
                corners << RotatePoint(p[1], p[4], k * psi) << RotatePoint(p[2], p[4], k * psi);
        }
        QRect b(corners.first(), corners.first());
        for (const QPoint& c : corners)
            b = b.united(QRect(c, c));
        return b;
    };
    for (int round = 0; round < 2; ++round) {
        const QRect frame(net->GetRect().topLeft(), QSize(net->m_nWidth, net->m_nHeight));
        QCOMPARE(frame, box());
        // The solid grows by a handle; the net follows and is committed.
        dragHandle(r, solid, 1, 300, 0);
        solid->ChangeAllPos();
    }
}

void tst_Nets::missingOrWrongParent()
{
    SolidRoot r;
    for (CGeometryObject* parent : {static_cast<CGeometryObject*>(nullptr), r.make(831, 10000, 10000)}) {
        auto* net = r.make<CDrawObject_Geometry_Solid_Spread>(860);
        if (parent)
            QVERIFY(net->AddDeriveParent(parent));
        net->Init2();
        QCOMPARE(workOf(net), Points(4));
        QCOMPARE(net->m_nWidth, 0);
        net->ChangingSize(100, 100);
        QCOMPARE(workOf(net), Points(4));
        QImage image(40, 40, QImage::Format_RGB32);
        QPainter painter(&image);
        net->Draw(painter);
    }
}

void tst_Nets::coneSection()
{
    SolidRoot r;
    auto* cone = r.make(831, 10000, 10000);
    auto* section = r.make<CDrawObject_Geometry_Solid_Cone_Section>(834);
    QVERIFY(section->AddDeriveParent(cone));
    section->Init2();
    QCOMPARE(placedPoints(section), (Points{{11500, 14750}, {13000, 14000}}));
    QCOMPARE(section->m_nHeight, 750);
    QVERIFY(!section->IsCanBeMoved());
    // Half-way up the cone; the apex rises 2000: still half-way, on the
    // contour lines.
    section->m_ptPoints[0] = QPoint(750, 2000);
    section->m_ptPoints[1] = QPoint(2250, 2000);
    dragHandle(r, cone, 0, 0, -2000);
    QCOMPARE(workOf(section), (Points{{10750, 11000}, {12250, 11000}}));
    // Its own end slides along its contour, and no further than the apex.
    cone->InitPt1();
    section->InitPt1();
    r.root.m_pFocusDrawObject = section;
    CGeometryObject::m_nDragType = 0;
    section->ChangingSize(0, 500);
    QCOMPARE(section->m_ptWorkPoints[0], QPoint(10562, 12500));
    section->InitPt1();
    section->ChangingSize(0, -9000);
    QCOMPARE(section->m_ptWorkPoints[0], QPoint(11500, 10000));
    CGeometryObject::m_nDragType = -1;
    RecordingDevice device;
    {
        QPainter painter(&device);
        section->DrawNormal(painter, section->m_ptPoints);
    }
    QCOMPARE(device.engine().m_lines.size(), 1);
}

void tst_Nets::cylinderSection()
{
    SolidRoot r;
    auto* cylinder = r.make(830, 10000, 10000);
    auto* section = r.make<CDrawObject_Geometry_Solid_Cylinder_Section>(833);
    QVERIFY(section->AddDeriveParent(cylinder));
    section->Init2();
    QCOMPARE(placedPoints(section), (Points{{12000, 10500}, {12000, 13500}}));
    QCOMPARE(section->m_nHeight, 3000); // top to bottom: a height, not its negative
    // A parent without height leaves the section where it is.
    cylinder->m_ptPoints[3].ry() = cylinder->m_ptPoints[0].y();
    section->InitPt1();
    const Points before = workOf(section);
    dragHandle(r, cylinder, 4, 0, 100);
    QCOMPARE(workOf(section), before);
    RecordingDevice device;
    {
        QPainter painter(&device);
        section->DrawNormal(painter, section->m_ptPoints);
    }
    QCOMPARE(device.engine().m_lines.size(), 0);
}

QTEST_MAIN(tst_Nets)
#include "tst_nets.moc"
