// The find-object dialog: its menus from the toolbox tables, the sample
// objects it hands over, the sample text the search keeps after it has
// closed, its keys, and what it leaves behind (rulers, action ids).
#include "mainwindowtestutil.h"

#include "../../../common/runmodal.h"

#include "layout/typesetarea.h"
#include "properties/dxcoredialogs.h"
#include "windows/dxaction.h"
#include "windows/dxtoolbox.h"
#include "windows/findobjectdialog.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

class tst_FindObjectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusFromTheDialogTabs();
    void handsOverFreshObjectsOfTheDrawnClasses();
    void findNextAfterClosingSearchesTheCopiedText();
    void eachOkReplacesTheSamples();
    void cancelKeepsTheSearch();
    void controlKeysActOnTheSample();
    void leavesRulersAndIdsAsTheyWere();

private:
    // Arms the sample area with the menu entry of id and drags an object.
    void draw(CFindObjectDialog& dialog, int id, QPoint from, QPoint to);
    CDXAction* entry(CFindObjectDialog& dialog, int id);

    std::unique_ptr<ToolBoxFixture> m_tables;
    std::unique_ptr<HostedWindow> m_hosted;
    CDXCoreDialogs m_coreDialogs;
};

void tst_FindObjectDialog::initTestCase()
{
    DravixInitCoreResources();
    QVERIFY(!TestFonts::cjk().isEmpty());
}

void tst_FindObjectDialog::init()
{
    m_tables.reset(new ToolBoxFixture);
    CDXCommandDialogs::Install(&m_coreDialogs);
    m_hosted.reset(new HostedWindow);
}

void tst_FindObjectDialog::cleanup()
{
    m_hosted.reset();
    CDXCommandDialogs::Install(nullptr);
    m_tables.reset();
    CDXDraTypesetArea::m_fContinueFindOrReplace = 0;
}

CDXAction* tst_FindObjectDialog::entry(CFindObjectDialog& dialog, int id)
{
    for (CDXAction* action : dialog.findChildren<CDXAction*>())
        if (action->getId() == id)
            return action;
    return nullptr;
}

void tst_FindObjectDialog::draw(CFindObjectDialog& dialog, int id, QPoint from, QPoint to)
{
    CDXAction* action = entry(dialog, id);
    QVERIFY(action);
    action->trigger();
    QWidget* view = dialog.sampleDocument();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

void tst_FindObjectDialog::menusFromTheDialogTabs()
{
    CFindObjectDialog dialog;
    QCOMPARE(dialog.size(), QSize(577, 539));
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("查找对象"));
    const QList<QAction*> menus = dialog.objectMenuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0)->text(), CDXConfig::getTextResource(QStringLiteral("FormulaGraphic")));
    QMenu* geometry = menus.at(1)->menu();
    QCOMPARE(geometry->actions().size(), 2);
    QCOMPARE(geometry->actions().at(1)->menu()->actions().size(), 3);
    CDXAction* circle = entry(dialog, 121);
    QVERIFY(circle && circle->parent() == &dialog);
    QVERIFY2(!circle->mainWindow(), "entries never run a command of the window");
    QVERIFY(dialog.findChild<QRadioButton*>() && dialog.findChild<QRadioButton*>()->isChecked());
}

void tst_FindObjectDialog::handsOverFreshObjectsOfTheDrawnClasses()
{
    CFindObjectDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    draw(dialog, 121, QPoint(40, 40), QPoint(120, 120));
    draw(dialog, 121, QPoint(200, 40), QPoint(260, 100));
    draw(dialog, 110, QPoint(40, 200), QPoint(160, 300));
    // A fraction sits in the sample text, not among the drawn objects.
    entry(dialog, 1001)->trigger();
    const QVector<CDrawObject*> drawn = dialog.sampleArea()->m_arrFloatObject;
    QCOMPARE(drawn.size(), 3);
    dialog.findChildren<QPushButton*>().first()->click(); // OK
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVector<CDrawObject*> samples = dialog.takeSamples();
    QCOMPARE(samples.size(), 3);
    QList<int> classes;
    for (int i = 0; i < samples.size(); ++i) {
        classes << samples.at(i)->GetClass();
        QVERIFY2(!drawn.contains(samples.at(i)), "fresh objects, not the drawn ones");
    }
    QCOMPARE(classes, (QList<int>{121, 121, 110}));
    qDeleteAll(samples);
    QVERIFY(dialog.takeSamples().isEmpty());
}

void tst_FindObjectDialog::findNextAfterClosingSearchesTheCopiedText()
{
    CDXDraTypesetArea* root = m_hosted->root();
    m_hosted->type(QString::fromUtf8("三角形与圆，圆与三角形"));
    root->GetRootTextArea()->m_nCaretPos = 0;
    QApplication::clipboard()->setText(QString::fromUtf8("三角形"));
    const int result = RunModalExec([&] {
        root->OnEditFind();
        return 0;
    }, [](QDialog* dialog) {
        auto* find = qobject_cast<CFindObjectDialog*>(dialog);
        QVERIFY(find);
        find->sampleArea()->OnPaste();
        find->okSlots();
    });
    Q_UNUSED(result);
    // The first place is selected by the search of the dialog's OK.
    CDXTypesetArea* text = root->GetRootTextArea();
    QCOMPARE(root->m_nBlockStart, 0LL);
    QCOMPARE(text->m_nCaretPos, 3LL);
    // The dialog and its sample area are gone; Find next uses the copy.
    m_hosted->window->OnEditContinue();
    QCOMPARE(root->m_nBlockStart, 8LL);
    QCOMPARE(text->m_nCaretPos, 11LL);
}

void tst_FindObjectDialog::eachOkReplacesTheSamples()
{
    CFindObjectDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    draw(dialog, 121, QPoint(40, 40), QPoint(120, 120));
    dialog.okSlots();
    dialog.okSlots();
    QVector<CDrawObject*> samples = dialog.takeSamples();
    QCOMPARE(samples.size(), 1);
    qDeleteAll(samples);
}

void tst_FindObjectDialog::cancelKeepsTheSearch()
{
    CDXDraTypesetArea* root = m_hosted->root();
    RunModalExec([&] {
        root->OnEditFind();
        return 0;
    }, [](QDialog* dialog) { static_cast<CFindObjectDialog*>(dialog)->closeSlots(); });
    QCOMPARE(int(CDXDraTypesetArea::m_fContinueFindOrReplace), 0);
    QVERIFY2(!CDXConfig::getAction(9020)->isEnabled(), "no search to continue");
}

void tst_FindObjectDialog::controlKeysActOnTheSample()
{
    CFindObjectDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    draw(dialog, 121, QPoint(40, 40), QPoint(120, 120));
    CDXDraTypesetArea* sample = dialog.sampleArea();
    QCOMPARE(sample->m_arrFloatObject.size(), 1);
    QWidget* view = dialog.sampleDocument();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(sample->m_arrFloatObject.isEmpty(), "Ctrl+Z undoes in the sample area");
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(sample->m_arrFloatObject.size(), 1);
    sample->m_pFocusDrawObject = sample->m_arrFloatObject.first();
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY2(sample->m_arrFloatObject.isEmpty(), "Delete removes the focused sample");
    // The document's own text is untouched.
    QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.size() <= 1);
}

void tst_FindObjectDialog::leavesRulersAndIdsAsTheyWere()
{
    // The toolbox's circle holds id 121 before the dialog opens.
    for (QPushButton* header : m_hosted->window->toolBox()->findChildren<QPushButton*>())
        if (header->text() == QLatin1String("Shapes"))
            header->click();
    QPointer<CDXAction> toolbox = CDXConfig::getAction(121);
    QVERIFY(toolbox);
    CDXDraTypesetArea::m_bShowHorzRuler = true;
    CDXDraTypesetArea::m_bShowVertRuler = false;
    const int windowActions = m_hosted->window->findChildren<CDXAction*>().size();
    {
        CFindObjectDialog dialog;
        QVERIFY(!CDXDraTypesetArea::m_bShowHorzRuler);
        QVERIFY(CDXConfig::getAction(121) != toolbox);
    }
    QVERIFY(CDXDraTypesetArea::m_bShowHorzRuler);
    QVERIFY(!CDXDraTypesetArea::m_bShowVertRuler);
    QCOMPARE(CDXConfig::getAction(121), toolbox.data());
    QVERIFY2(m_hosted->window->findChildren<CDXAction*>().size() == windowActions,
             "the dialog's actions went with it");
    CDXDraTypesetArea::m_bShowHorzRuler = false;
}

QTEST_MAIN(tst_FindObjectDialog)
#include "tst_findobjectdialog.moc"
