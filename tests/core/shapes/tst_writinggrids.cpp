// A writing grid as a teacher makes it: the toolbox item opens the grid's
// property dialog, its characters page first; OK arms the grid with the
// characters and rows chosen and the mouse draws it, Cancel arms nothing;
// the object-properties command opens the same pages on the drawn grid.
#include "../properties/propertytestutil.h"

#include "dialogs/propertytianziframe.h"
#include "shapes/writinggrid.h"
#include "windows/dxconfig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

class tst_WritingGrids : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void madeThroughItsDialog_data();
    void madeThroughItsDialog();
};

void tst_WritingGrids::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_WritingGrids::madeThroughItsDialog_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("grid");
    QTest::newRow("田字格") << 45500 << 5600;
    QTest::newRow("米字格") << 45501 << 5601;
}

void tst_WritingGrids::madeThroughItsDialog()
{
    QFETCH(int, item);
    QFETCH(int, grid);
    CoreDialogs dialogs;
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();

    // Cancelled: nothing waits to be drawn.
    QVERIFY(inDialog([&] { root->OnDrawObject(unsigned(item)); }, [](QDialog*) {}, QStringLiteral("取消")));
    QVERIFY(!root->m_pInsertDrawObject);

    QVERIFY(inDialog([&] { root->OnDrawObject(unsigned(item)); },
                     [](QDialog* dialog) {
                         QCOMPARE(tabTitles(dialog), (QStringList{"田字格", "外框线", "内部线", "填充", "字体"}));
                         auto* page = dialog->findChild<CPropertyTianZiFrame*>();
                         QVERIFY(page);
                         auto* chars = page->findChild<QLineEdit*>(QStringLiteral("chars"));
                         auto* rows = page->findChild<QComboBox*>(QStringLiteral("rows"));
                         // A new grid: one row, no characters.
                         QCOMPARE(rows->currentText(), QStringLiteral("1"));
                         QCOMPARE(chars->text(), QString());
                         chars->setText(QStringLiteral("  永字八法  "));
                         rows->setCurrentIndex(1);
                     },
                     QStringLiteral("确定")));
    QVERIFY(root->m_pInsertDrawObject);
    QCOMPARE(root->m_pInsertDrawObject->GetClass(), grid);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
    QTest::mouseMove(form.view, QPoint(260, 160));
    QTest::mouseMove(form.view, QPoint(400, 200));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    auto* drawn = dynamic_cast<CDrawObject_Art_TianZiFrame*>(root->m_pFocusDrawObject);
    QVERIFY(drawn);
    QCOMPARE(drawn->GetClass(), grid);
    QCOMPARE(drawn->m_strText, QStringLiteral("永字八法"));
    QCOMPARE(int(drawn->m_byRows), 2);

    // Its properties show what it holds; OK with other rows stores them.
    const int undo = root->m_undoHistory.Count();
    QVERIFY(inDialog([&] { root->OnObjectProperty(); },
                     [](QDialog* dialog) {
                         auto* page = dialog->findChild<CPropertyTianZiFrame*>();
                         QVERIFY(page);
                         QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("chars"))->text(), QStringLiteral("永字八法"));
                         auto* rows = page->findChild<QComboBox*>(QStringLiteral("rows"));
                         QCOMPARE(rows->currentText(), QStringLiteral("2"));
                         rows->setCurrentIndex(3);
                     },
                     QStringLiteral("确定")));
    QCOMPARE(int(drawn->m_byRows), 4);
    QCOMPARE(root->m_undoHistory.Count(), undo + 1);
    QVERIFY(roundTripsUnchanged(root));
}

QTEST_MAIN(tst_WritingGrids)
#include "tst_writinggrids.moc"
