// Structural formulas drawn in a document as the toolbox draws them: bonds,
// labels at their ends, rings that turn into bonds of one group, undo.
#include "chemistrypage.h"

#include "chemistry/chemistrybond.h"
#include "chemistry/chemistryring.h"
#include "chemistry/moleculaformula.h"
#include "foundation/geometrycombo.h"

#include <QtTest>

#include <cmath>
#include <memory>


// Bonds, rings and labels are drawn on a Page, and the tests then look at the objects left in the
// document rather than at pixels. An object's points are relative to its rectangle, so page
// positions are computed as the rectangle's top left plus the point. Moving a bond takes a fixed
// order: InitPt1 prepares the working points, they are changed by a drag or directly, and
// ChangePos applies them. Focus and temporary groups live in the page's root and are cleared
// between drawings so that one does not influence the next.
class tst_ChemistryStructure : public QObject
{
    Q_OBJECT

private slots:
    void newBondHasDefaultLength();
    void ringBecomesBondsOfOneGroup_data();
    void ringBecomesBondsOfOneGroup();
    void ringOnBondReusesIt();
    void bondEndKeepsLengthAndSnaps_data();
    void bondEndKeepsLengthAndSnaps();
    void labelDirection_data();
    void labelDirection();
};

void tst_ChemistryStructure::newBondHasDefaultLength()
{
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4800));
    auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(object.get());
    QVERIFY(bond);
    const QPoint d = bond->m_ptPoints[1] - bond->m_ptPoints[0];
    // The ends are whole coordinates, so the distance may miss 600 by a fraction and is rounded
    // before the comparison.
    QCOMPARE(int(std::lround(std::hypot(d.x(), d.y()))), 600);
}

void tst_ChemistryStructure::ringBecomesBondsOfOneGroup_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("doubles");
    QTest::newRow("triangle") << 4900 << 3 << 0;
    QTest::newRow("hexagon") << 4903 << 6 << 0;
    QTest::newRow("benzene") << 4906 << 6 << 3;
}

void tst_ChemistryStructure::ringBecomesBondsOfOneGroup()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(int, doubles);
    Page page;
    CDrawObject *selected = page.draw(id, QPoint(3000, 3000), QPoint(3600, 3000));
    auto *group = dynamic_cast<CGeometryCombo *>(selected);
    QVERIFY2(group, "the ring's group is selected");
    const QVector<CDrawObject_Chemistry_Bond *> bonds = page.all<CDrawObject_Chemistry_Bond>();
    QCOMPARE(bonds.size(), sides);
    QCOMPARE(group->Members().size(), sides);
    int doubled = 0;
    for (CDrawObject_Chemistry_Bond *b : bonds) {
        QCOMPARE(b->GetComboParent(), static_cast<CGeometryObject *>(group));
        // Integer division makes kinds 2 and 3 both count as double; benzene must give 3 of its 6
        // bonds.
        doubled += b->m_byKind / 2 == 1;
    }
    QCOMPARE(doubled, doubles);
    // The ring object itself must be gone, leaving only its bonds and their group.
    QVERIFY(page.all<CDrawObject_Chemistry_Ring>().isEmpty());
    // One undo step takes the whole ring back, and redo puts it again.
    page.root.OnUndo();
    QVERIFY(page.all<CDrawObject_Chemistry_Bond>().isEmpty());
    QVERIFY(page.all<CGeometryCombo>().isEmpty());
    page.root.OnRedo();
    QCOMPARE(page.all<CDrawObject_Chemistry_Bond>().size(), sides);
    // Bonds and group are fetched again after the redo instead of using the earlier pointers, and
    // each bond must name the new group as its parent.
    const QVector<CGeometryCombo *> groups = page.all<CGeometryCombo>();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->Members().size(), sides);
    for (CDrawObject_Chemistry_Bond *b : page.all<CDrawObject_Chemistry_Bond>())
        QCOMPARE(b->GetComboParent(), static_cast<CGeometryObject *>(groups.first()));
    page.root.m_pFocusDrawObject = nullptr;
    page.root.OnUndo();
    QVERIFY(page.all<CDrawObject_Chemistry_Bond>().isEmpty());
}

void tst_ChemistryStructure::ringOnBondReusesIt()
{
    Page page;
    auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(page.draw(4800, QPoint(3000, 3000), QPoint(3600, 3000)));
    QVERIFY(bond);
    // Both ends are turned into page coordinates, since the ring has to start at the bond's
    // midpoint on the page.
    const QPoint a = bond->GetRect().topLeft() + bond->m_ptPoints[0];
    const QPoint b = bond->GetRect().topLeft() + bond->m_ptPoints[1];
    page.root.m_pFocusDrawObject = nullptr;
    // Drawn from the middle of the bond.
    auto *group = dynamic_cast<CGeometryCombo *>(page.draw(4903, (a + b) / 2, (a + b) / 2 + QPoint(0, 400)));
    QVERIFY(group);
    // A hexagon has six sides and the existing bond serves as one, so five are added; seven bonds
    // would mean that it had been doubled.
    QCOMPARE(page.all<CDrawObject_Chemistry_Bond>().size(), 6);
    QVERIFY(group->Members().contains(bond));
    page.root.OnUndo();
    // Comparing pointers shows that undo leaves the very same bond object, not an equal
    // replacement.
    QCOMPARE(page.all<CDrawObject_Chemistry_Bond>(), QVector<CDrawObject_Chemistry_Bond *>{bond});
}

void tst_ChemistryStructure::bondEndKeepsLengthAndSnaps_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("degrees"); // of the dragged end seen from the other
    // The undragged end lies 600 to the right of the fixed one. Moved by (0, -100) it is at (600,
    // -100), about 9.5 degrees up, and snaps to 15 rather than 0. The next row gives (300, -500),
    // about 59 degrees, which snaps to 60.
    QTest::newRow("a little up") << QPoint(0, -100) << 15;
    QTest::newRow("up and back") << QPoint(-300, -500) << 60;
    QTest::newRow("straight down") << QPoint(-600, 600) << 270;
    // The end goes to (-700, 10), just below the leftward direction and farther away than 600, so
    // both the angle and the length have to be corrected.
    QTest::newRow("back over the other end") << QPoint(-1300, 10) << 180;
}

void tst_ChemistryStructure::bondEndKeepsLengthAndSnaps()
{
    QFETCH(QPoint, delta);
    QFETCH(int, degrees);
    Page page;
    auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(page.draw(4800, QPoint(3000, 3000), QPoint(3600, 3000)));
    QVERIFY(bond);
    const QPoint fixed = bond->GetRect().topLeft() + bond->m_ptPoints[0];
    page.root.m_pFocusDrawObject = bond;
    bond->InitPt1();
    // The drag type is static, shared by all geometry objects. 1 makes the bond's second point the
    // one that moves, and it goes back to -1 once the drag is applied so that later work sees no
    // drag under way.
    CGeometryObject::m_nDragType = 1;
    bond->ChangingSize(delta.x(), delta.y());
    bond->ChangePos();
    CGeometryObject::m_nDragType = -1;
    const QPoint moved = bond->GetRect().topLeft() + bond->m_ptPoints[1];
    QCOMPARE(bond->GetRect().topLeft() + bond->m_ptPoints[0], fixed);
    const QPoint d = moved - fixed;
    // Snapped ends fall on whole coordinates, so the length may be off by up to 2.
    QVERIFY2(std::abs(std::hypot(d.x(), d.y()) - 600) <= 2, qPrintable(QStringLiteral("%1, %2").arg(d.x()).arg(d.y())));
    // Page y grows downwards, so it is negated to count angles anticlockwise.
    const double a = std::atan2(-d.y(), d.x()) * 180 / M_PI;
    // Adding 720 keeps the difference positive before fmod. Straight down gives a = -90 against
    // 270, so 360, which wraps to 0. A difference slightly below zero wraps to almost 360 instead,
    // which the second half accepts.
    QVERIFY2(std::abs(std::fmod(a - degrees + 720, 360.0)) < 0.5 || std::abs(std::fmod(a - degrees + 720, 360.0) - 360) < 0.5,
             qPrintable(QString::number(a)));
}

void tst_ChemistryStructure::labelDirection_data()
{
    // Bonds from the label's hot point: far ends relative to it.
    QTest::addColumn<QVector<QPoint>>("bonds");
    QTest::addColumn<int>("direction");
    using L = CDrawObject_Chemistry_Molecula_Formula;
    QTest::newRow("none") << QVector<QPoint>{} << int(L::Right);
    QTest::newRow("from the left") << QVector<QPoint>{{-600, 0}} << int(L::Right);
    QTest::newRow("from the right") << QVector<QPoint>{{600, 0}} << int(L::Left);
    // (-520, -300) is a bond of about 600 running up and to the left at 30 degrees. With both
    // sides taken, a bond below sends the group up, and without one it goes down.
    QTest::newRow("both sides, one down") << QVector<QPoint>{{600, 0}, {-520, -300}, {0, 600}} << int(L::UpRight);
    QTest::newRow("both sides, none down") << QVector<QPoint>{{600, 0}, {-520, -300}} << int(L::DownRight);
}

// Each bond starts at the label's hot point and joins the label there;
// the label arranges its group away from them.
void tst_ChemistryStructure::labelDirection()
{
    QFETCH(QVector<QPoint>, bonds);
    QFETCH(int, direction);
    Page page;
    page.draw(4709, QPoint(5000, 5000), QPoint(5000, 5000));
    auto *label = page.all<CDrawObject_Chemistry_Molecula_Formula>().value(0);
    QVERIFY(label);
    // Makes the page's root area the current one before the bonds are drawn.
    page.root.m_pCurTypesetArea = page.root.GetRootTextArea();
    const QPoint hot = label->GetRect().topLeft() + label->m_ptPoints[CDrawObject_Chemistry_Molecula_Formula::kHotPoint];
    for (const QPoint &far : bonds) {
        page.root.m_pFocusDrawObject = nullptr;
        page.root.RemoveTempCombo();
        // Drawn with a drag of a single unit merely to obtain a bond; its real ends are set below.
        auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(page.draw(4800, hot + far, hot + far + QPoint(1, 0)));
        QVERIFY(bond);
        // Its first end put on the hot point, then joined to the label.
        bond->InitPt1();
        // Point 0 has to lie on the hot point before the join, as this is the end that meets the
        // label.
        bond->m_ptWorkPoints[0] = hot;
        bond->m_ptWorkPoints[1] = hot + far;
        bond->ChangePos();
        page.root.m_pFocusDrawObject = label;
        label->AddHotJoin(bond, 0, 0);
    }
    page.root.m_pFocusDrawObject = nullptr;
    page.root.RemoveTempCombo();
    QCOMPARE(int(label->CalcDirection()), direction);
    QRect first, second;
    const int rects = label->GetRgnRect(first, second);
    // The device x of the label's text area, against which the hit rectangles are measured.
    const int x0 = page.root.LogicCoordToDeviceCoord(label->GetFloatTypesetArea()->GetRect().topLeft()).x();
    if (direction == CDrawObject_Chemistry_Molecula_Formula::Left) {
        // H3C, ending where C starts when read left to right.
        QCOMPARE(rects, 1);
        // Left plus width is the true edge; QRect::right() would be one less.
        QCOMPARE(first.left() + first.width(), x0);
    } else if (direction == CDrawObject_Chemistry_Molecula_Formula::UpRight
               || direction == CDrawObject_Chemistry_Molecula_Formula::DownRight) {
        // C on the bonds' row, H3 above or below it: both rows can be hit.
        QCOMPARE(rects, 2);
        // A width above 1 rules out an empty or sliver rectangle that would pass the position
        // checks without being hittable.
        QVERIFY(first.width() > 1 && second.width() > 1);
        QCOMPARE(first.left(), x0);
        // The second rectangle is the H3 row, and a smaller top means higher on the page.
        QVERIFY(direction == CDrawObject_Chemistry_Molecula_Formula::UpRight ? second.top() < first.top()
                                                                             : second.top() > first.top());
    }
}

QTEST_MAIN(tst_ChemistryStructure)
#include "tst_chemistrystructure.moc"
