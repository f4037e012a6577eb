// Property pages of physics and apparatus objects drawn in a document view, through the
// object-properties command: what the page shows, what OK, Cancel, undo and
// redo make of the object, and the document written, read and written again
// to the same bytes in both file flavours.
#include "../propertytestutil.h"

#include "chemistry/beaker.h"
#include "foundation/filetag.h"
#include "physics/floors.h"
#include "subjectpages/physicsvaluepages.h"
#include "windows/dxconfig.h"

#include <QCheckBox>
#include <QtTest>

namespace {

const QString kOk = QStringLiteral("确定");

struct PhysicsDoc
{
    CoreDialogs dialogs;
    HostForm form;
    CGeometryObject* object = nullptr;

    explicit PhysicsDoc(int id)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        object = drawFigure(form, id);
    }
    CDXDraTypesetArea* root() { return form.root(); }
    int undoSteps() const { return form.root()->m_undoHistory.Count(); }
    // The object on the page after an undo or redo put a copy back.
    template <class T>
    T* current()
    {
        return dynamic_cast<T*>(root()->GetRootTextArea()->GetObjectList(0x40)->value(0));
    }

    template <class Page>
    void run(const std::function<void(Page*)>& action, const QString& press)
    {
        root()->m_pFocusDrawObject = object;
        QVERIFY(inDialog([&] { root()->OnObjectProperty(); },
                         [&](QDialog* dialog) {
                             Page* page = dialog->findChild<Page*>();
                             QVERIFY2(page, "the page is offered");
                             action(page);
                         },
                         press));
    }

    void roundTrips()
    {
        for (bool windows : {false, true}) {
            const bool flavour = g_bNlfFileFlag;
            g_bNlfFileFlag = windows;
            QVERIFY(roundTripsUnchanged(root()));
            g_bNlfFileFlag = flavour;
        }
    }
};


} // namespace

class tst_PhysicsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void untouchedHatchKeepsItsRecord_data();
    void untouchedHatchKeepsItsRecord();
    void readHatchKeepsItsRecord();
    void hatchFlip();
};

void tst_PhysicsDialogs::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_PhysicsDialogs::untouchedHatchKeepsItsRecord_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("ground") << 3104;
    QTest::newRow("arc ground") << 3113;
    QTest::newRow("beaker") << 4001;
    QTest::newRow("side-arm test tube") << 4113;
    QTest::newRow("drying tube") << 4106;
    QTest::newRow("elicitation") << 4304;
}

// The object's hatches are painted while the dialog is open: OK on pages
// left as they were is no step and leaves the document's bytes as they were.
void tst_PhysicsDialogs::untouchedHatchKeepsItsRecord()
{
    QFETCH(int, id);
    PhysicsDoc d(id);
    QVERIFY(d.object);
    const QByteArray before = saveDocument(d.root());
    const int undo = d.undoSteps();
    d.run<CObjectPropertySheet>([](CObjectPropertySheet*) {}, kOk);
    QCOMPARE(d.undoSteps(), undo);
    QCOMPARE(saveDocument(d.root()).toHex(), before.toHex());
}

// A file may hold a hatch the brush draws as another (pattern 9, drawn as
// 7): the document read and painted saves what it read, and OK on its pages
// left as they were is no step.
void tst_PhysicsDialogs::readHatchKeepsItsRecord()
{
    PhysicsDoc d(4001);
    auto* beaker = dynamic_cast<CDrawObject_Chemistry_Beaker*>(d.object);
    QVERIFY(beaker);
    beaker->m_fillLiquid.m_nKind = 3;
    beaker->m_fillLiquid.m_nPattern = 9;
    QBuffer file;
    file.setData(saveDocument(d.root()));
    file.open(QIODevice::ReadOnly);
    d.root()->m_pFocusDrawObject = nullptr;
    QVERIFY(d.root()->LoadFile(&file));
    d.object = d.current<CDrawObject_Chemistry_Beaker>();
    QVERIFY(d.object);
    const QByteArray read = saveDocument(d.root());
    d.form.view->repaint();
    QCOMPARE(saveDocument(d.root()).toHex(), read.toHex());
    const int undo = d.undoSteps();
    d.run<CObjectPropertySheet>([](CObjectPropertySheet*) {}, kOk);
    QCOMPARE(d.undoSteps(), undo);
    QCOMPARE(saveDocument(d.root()).toHex(), read.toHex());
    d.roundTrips();
}

void tst_PhysicsDialogs::hatchFlip()
{
    using Floor = CDrawObject_Physics_Mechanics_Floor_Arc;
    PhysicsDoc d(3113);
    QVERIFY(dynamic_cast<Floor*>(d.object));
    const int undo = d.undoSteps();
    d.run<CPropertyShadowline>([](CPropertyShadowline* page) { QVERIFY(!page->findChild<QCheckBox*>()->isChecked()); },
                               kOk);
    QCOMPARE(d.undoSteps(), undo);
    d.run<CPropertyShadowline>([](CPropertyShadowline* page) { page->findChild<QCheckBox*>()->click(); }, kOk);
    QCOMPARE(d.undoSteps(), undo + 1);
    QCOMPARE(int(d.current<Floor>()->m_bShadowReverse), 1);
    d.roundTrips();
    d.object = d.current<Floor>();
    d.run<CPropertyShadowline>(
        [](CPropertyShadowline* page) {
            QVERIFY(!page->findChild<QCheckBox*>()->isChecked());
            page->findChild<QCheckBox*>()->click();
        },
        kOk);
    QCOMPARE(int(d.current<Floor>()->m_bShadowReverse), 0);
    d.root()->OnUndo();
    QCOMPARE(int(d.current<Floor>()->m_bShadowReverse), 1);
    d.root()->OnUndo();
    QCOMPARE(int(d.current<Floor>()->m_bShadowReverse), 0);
    d.root()->OnRedo();
    QCOMPARE(int(d.current<Floor>()->m_bShadowReverse), 1);
}

QTEST_MAIN(tst_PhysicsDialogs)
#include "tst_physicsdialogs.moc"
