// Structural formulas drawn in a document as the toolbox draws them: bonds,
// labels at their ends, rings that turn into bonds of one group, undo.
#include "../../common/testfonts.h"

#include "chemistry/chemistrybond.h"
#include "chemistry/chemistryring.h"
#include "chemistry/moleculaformula.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// A document with its body, drawn on by mouse at zoom 1.
struct Page
{
    CDXDraTypesetArea root;
    Page()
    {
        TestFonts::latin();
        root.Init(0);
    }
    ~Page()
    {
        root.m_pFocusDrawObject = nullptr;
        root.RemoveTempCombo();
    }
    QPoint device(QPoint doc) { return root.LogicCoordToDeviceCoord(doc) - QPoint(int(root.m_nScrollX), int(root.m_nScrollY)); }
    // Draws class id from a to b (document units) with the mouse; the
    // object or group the root then holds.
    CDrawObject *draw(int id, QPoint a, QPoint b)
    {
        if (!root.InsertReadyObject(DXCreateDrawObject(id), 64))
            return nullptr;
        const QPoint from = device(a), to = device(b);
        // The pointer comes to the start first, and the page marks what
        // the object would join there.
        root.OnMouseMove(from);
        {
            QImage shot(800, 600, QImage::Format_RGB32);
            QPainter painter(&shot);
            root.DrawJoinPoint(painter);
        }
        root.OnLButtonDown(from);
        root.OnMouseMove(from + (to - from) / 2);
        root.OnMouseMove(to);
        root.OnLButtonUp(to);
        return root.m_pFocusDrawObject;
    }
    QVector<CDrawObject *> objects()
    {
        QVector<CDrawObject *> out;
        if (QVector<CDrawObject *> *list = root.GetRootTextArea()->GetObjectList(0x40))
            out = *list;
        return out;
    }
    template <typename T>
    QVector<T *> all()
    {
        QVector<T *> out;
        for (CDrawObject *o : objects())
            if (auto *t = dynamic_cast<T *>(o))
                out << t;
        return out;
    }
};

} // namespace

class tst_ChemistryStructure : public QObject
{
    Q_OBJECT

private slots:
    void newBondHasDefaultLength();
    void ringBecomesBondsOfOneGroup_data();
    void ringBecomesBondsOfOneGroup();
    void ringOnBondReusesIt();
};

void tst_ChemistryStructure::newBondHasDefaultLength()
{
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4800));
    auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(object.get());
    QVERIFY(bond);
    const QPoint d = bond->m_ptPoints[1] - bond->m_ptPoints[0];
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
        doubled += b->m_byKind / 2 == 1;
    }
    QCOMPARE(doubled, doubles);
    QVERIFY(page.all<CDrawObject_Chemistry_Ring>().isEmpty());
    // One undo step takes the whole ring back.
    page.root.OnUndo();
    QVERIFY(page.all<CDrawObject_Chemistry_Bond>().isEmpty());
    QVERIFY(page.all<CGeometryCombo>().isEmpty());
}

void tst_ChemistryStructure::ringOnBondReusesIt()
{
    Page page;
    auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(page.draw(4800, QPoint(3000, 3000), QPoint(3600, 3000)));
    QVERIFY(bond);
    const QPoint a = bond->GetRect().topLeft() + bond->m_ptPoints[0];
    const QPoint b = bond->GetRect().topLeft() + bond->m_ptPoints[1];
    page.root.m_pFocusDrawObject = nullptr;
    // Drawn from the middle of the bond.
    auto *group = dynamic_cast<CGeometryCombo *>(page.draw(4903, (a + b) / 2, (a + b) / 2 + QPoint(0, 400)));
    QVERIFY(group);
    QCOMPARE(page.all<CDrawObject_Chemistry_Bond>().size(), 6);
    QVERIFY(group->Members().contains(bond));
    page.root.OnUndo();
    QCOMPARE(page.all<CDrawObject_Chemistry_Bond>(), QVector<CDrawObject_Chemistry_Bond *>{bond});
}

QTEST_MAIN(tst_ChemistryStructure)
#include "tst_chemistrystructure.moc"
