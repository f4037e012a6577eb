// The find-object dialog over the shipped toolbox tables, as the program
// runs it: its menus, the sample objects it hands over, the order in which
// Find next visits what they find, the sample text the search keeps after
// it has closed, its keys, and what it leaves behind (rulers, action ids).
#include "mainwindowtestutil.h"

#include "../../../common/messagecatcher.h"
#include "../../../common/runmodal.h"

#include "layout/typesetarea.h"
#include "properties/dxcoredialogs.h"
#include "windows/dxaction.h"
#include "windows/dxtoolbox.h"
#include "windows/findobjectdialog.h"

#include <QtGui/QClipboard>
#include <QtGui/QInputMethodEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

// Walks all push buttons below the dialog and takes the first whose text matches exactly. The
// result is nullptr when none matches, so the text passed in must be the one the button shows.
QPushButton* dialogButton(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test and around each row of a
// data table, so no test sees another's window.
class tst_FindObjectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusFromTheDialogTabs();
    void handsOverFreshObjectsOfTheDrawnClasses();
    void findNextVisitsEachObjectOnce_data();
    void findNextVisitsEachObjectOnce();
    void findNextAfterClosingSearchesTheCopiedText();
    void typedTextIsSearched_data();
    void typedTextIsSearched();
    void eachOkReplacesTheSamples();
    void cancelKeepsTheSearch();
    void controlKeysActOnTheSample();
    void leavesRulersAndIdsAsTheyWere();

private:
    // Arms the sample area with the menu entry of id and drags an object.
    void draw(CFindObjectDialog& dialog, int id, QPoint from, QPoint to);
    // Gives nullptr when the dialog has no entry with that id.
    CDXAction* entry(CFindObjectDialog& dialog, int id);

    // Rebuilt in init for each test and destroyed first in cleanup.
    std::unique_ptr<HostedWindow> m_hosted;
    // Installed by address, so it has to outlive the window. As a member of the test object it
    // does.
    CDXCoreDialogs m_coreDialogs;
};

void tst_FindObjectDialog::initTestCase()
{
    DravixInitCoreResources();
    // The sample texts are Chinese. A failure here ends the run before the first test, instead of
    // letting every test fail on a missing font.
    QVERIFY(!TestFonts::cjk().isEmpty());
}

void tst_FindObjectDialog::init()
{
    // The dialogs are in place before the window is built and are taken away in cleanup after it
    // is gone, so the window does not exist without them.
    CDXCommandDialogs::Install(&m_coreDialogs);
    m_hosted.reset(new HostedWindow);
}

void tst_FindObjectDialog::cleanup()
{
    m_hosted.reset();
    CDXCommandDialogs::Install(nullptr);
    // These two are static and outlive the window. Left set, a search begun in one test would
    // carry over into the next, and cancelKeepsTheSearch expects to find 0.
    CDXDraTypesetArea::m_fContinueFindOrReplace = 0;
    CDXDraTypesetArea::m_fFindDirection = 0;
}

// Searches the dialog's children and not CDXConfig::getAction, because the toolbox of the window
// may hold an action with the same id.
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
    // A failing QVERIFY returns from draw alone. The calling test is marked as failed but runs on.
    QVERIFY(action);
    action->trigger();
    QWidget* view = dialog.sampleDocument();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // The drag passes through its middle before it reaches the end: from (40, 40) to (120, 120)
    // the first move goes to (80, 80).
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

// Checks the dialog's menus against the toolbox tables it is built from, then its layout when it
// is made lower than its first size.
void tst_FindObjectDialog::menusFromTheDialogTabs()
{
    CFindObjectDialog dialog;
    QCOMPARE(dialog.size(), QSize(577, 539));
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("查找对象"));
    const QList<QAction*> menus = dialog.objectMenuBar()->actions();
    QStringList titles;
    QList<int> groups;
    for (QAction* menu : menus) {
        titles << menu->text();
        // Counts the submenus under each title, one for each toolbox group.
        groups << menu->menu()->actions().size();
    }
    QCOMPARE(titles, QStringList({"公式", "几何图形", "物理图形", "化学图形"}));
    QCOMPARE(groups, (QList<int>{11, 11, 5, 4}));
    // Each group's entries are its toolbox items: the shapes group holds
    // the circle among its own.
    QMenu* shapes = menus.at(1)->menu()->actions().at(3)->menu();
    QCOMPARE(shapes->title(), CDXConfig::getTextResource(QStringLiteral("157")));
    // Menu 1 and its entry 3 correspond to tab 1 and group 3 of the table, so the menus must keep
    // the order of the table.
    QCOMPARE(shapes->actions().size(), DXUI::toolBoxTabsDlg[1].pGroups[3].nItemCount);
    CDXAction* circle = entry(dialog, 121);
    // The dialog is the parent of its entries, so they are destroyed together with it.
    // leavesRulersAndIdsAsTheyWere counts on that.
    QVERIFY(circle && circle->parent() == &dialog);
    QVERIFY(shapes->actions().contains(circle));
    QVERIFY2(!circle->mainWindow(), "entries never run a command of the window");
    // findChild gives the first radio button it meets, and that one has to be the checked one.
    QVERIFY(dialog.findChild<QRadioButton*>() && dialog.findChild<QRadioButton*>()->isChecked());

    // Squeezed onto a low screen (scale 2 on 1000 pixels) the sample view
    // gives up the height and the buttons stay in sight.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(577, 480);
    for (const char* key : {"DlgFindObjectDialogpushButton", "DlgFindObjectDialogpushButton_2"}) {
        QPushButton* b = dialogButton(&dialog, CDXConfig::getTextResource(QLatin1String(key)));
        // geometry() is relative to a widget's parent, so it can be compared with the dialog's
        // rect.
        QVERIFY(b && dialog.rect().contains(b->geometry()));
    }
    QVERIFY(dialog.rect().contains(dialog.sampleDocument()->parentWidget()->geometry()));
    // The dialog went from 539 to 480 pixels, which is 59 less, and the view has to lose all of
    // it: 411 - 59 = 352.
    QCOMPARE(dialog.sampleDocument()->parentWidget()->height(), 411 - 59);
}

// Checks what OK hands over: one new object for each drawn one, in drawing order and of the same
// class.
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
    // Copies the list of pointers before OK, so that the samples can be compared with it
    // afterwards.
    const QVector<CDrawObject*> drawn = dialog.sampleArea()->m_arrFloatObject;
    // Four entries were triggered but three objects are drawn, since the fraction went into the
    // text.
    QCOMPARE(drawn.size(), 3);
    // Relies on OK being the first push button among the dialog's children.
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
    // takeSamples passes ownership to the caller, who deletes the objects. A second call finds the
    // list empty.
    qDeleteAll(samples);
    QVERIFY(dialog.takeSamples().isEmpty());
}

// Objects drawn in the document: class id and the drag that draws it in
// the view. Find next goes through them in the order of their tops, and in
// drawing order on equal tops, each once, then says there is no more.
void tst_FindObjectDialog::findNextVisitsEachObjectOnce_data()
{
    QTest::addColumn<QList<int>>("samples");
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<QList<QRect>>("drags");
    QTest::addColumn<QList<int>>("visits"); // indexes of the drawn objects

    // Each QRect is x, y, width and height. The drag runs from topLeft to bottomRight, so {100,
    // 200, 60, 60} goes from (100, 200) to (159, 259).
    QTest::newRow("three circles at one height")
        << QList<int>{121} << QList<int>{121, 121, 121}
        << QList<QRect>{{100, 200, 60, 60}, {250, 200, 60, 60}, {400, 200, 60, 60}} << QList<int>{0, 1, 2};
    // The tops are 300, 300 and 150. The third object comes first, and the two equal ones follow
    // in drawing order: 2, 0, 1.
    QTest::newRow("two circles at one height below a third")
        << QList<int>{121} << QList<int>{121, 121, 121}
        << QList<QRect>{{100, 300, 60, 60}, {250, 300, 60, 60}, {400, 150, 60, 60}} << QList<int>{2, 0, 1};
    // The circle is the first sample, yet the triangle is visited first because its top is 120.
    // The order comes from the positions and not from the list of samples.
    QTest::newRow("a triangle above circles, the circle sampled first")
        << QList<int>{121, 110} << QList<int>{121, 121, 110}
        << QList<QRect>{{100, 300, 60, 60}, {250, 400, 60, 60}, {400, 120, 80, 60}} << QList<int>{2, 0, 1};
}

// OK in the dialog makes the first search, and each OnEditContinue makes the next one. The found
// object is read from the root's focus.
void tst_FindObjectDialog::findNextVisitsEachObjectOnce()
{
    QFETCH(QList<int>, samples);
    QFETCH(QList<int>, classes);
    QFETCH(QList<QRect>, drags);
    QFETCH(QList<int>, visits);

    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    CDXDraTypesetArea* root = m_hosted->root();
    QWidget* view = root->m_pDocument;
    QVERIFY(view);
    for (int i = 0; i < classes.size(); ++i) {
        // The class is armed again before each drag.
        root->OnDrawObject(unsigned(classes[i]));
        const QRect r = drags[i];
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, r.topLeft());
        QTest::mouseMove(view, r.center());
        QTest::mouseMove(view, r.bottomRight());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, r.bottomRight());
    }
    // Copied so that its indexes, which are the drawing order, stay fixed while the searches
    // change the focus. The expected visits are indexes into this list.
    const QVector<CDrawObject*> drawn = *root->GetRootTextArea()->GetObjectList(0x40);
    QCOMPARE(drawn.size(), classes.size());
    // The caret goes back to the start of the text before the search begins.
    root->GetRootTextArea()->m_nCaretPos = 0;

    MessageCatcher messages;
    // The first callable opens the dialog and stays inside it until it closes. The second works on
    // the open dialog meanwhile.
    RunModalExec([&] {
        root->OnEditFind();
        return 0;
    }, [&](QDialog* dialog) {
        auto* find = qobject_cast<CFindObjectDialog*>(dialog);
        QVERIFY(find);
        // The samples are drawn side by side: the first from (40, 40) to (100, 100), the second
        // from (160, 40) to (220, 100).
        for (int i = 0; i < samples.size(); ++i)
            draw(*find, samples[i], QPoint(40 + 120 * i, 40), QPoint(100 + 120 * i, 100));
        dialogButton(find, QStringLiteral("确定"))->click();
    });
    QList<int> seen;
    // Allows one round more than there are visits. With three objects, rounds 0 to 2 find them and
    // round 3 must bring the message. An object found twice would make the list too long.
    for (int round = 0; round <= visits.size() && messages.texts.isEmpty(); ++round) {
        if (round > 0)
            m_hosted->window->OnEditContinue();
        // Asked again because the message may have come from the call just made, which then found
        // nothing to note.
        if (messages.texts.isEmpty())
            seen << drawn.indexOf(root->m_pFocusDrawObject);
    }
    QCOMPARE(seen, visits);
    QCOMPARE(messages.texts, QStringList{CDXConfig::getTextResource(QStringLiteral("CDXDraTypesetAreaIDS_OBJECT_NOT_FIND"))});
}

void tst_FindObjectDialog::findNextAfterClosingSearchesTheCopiedText()
{
    CDXDraTypesetArea* root = m_hosted->root();
    // The word stands at 0 to 2 and again at 8 to 10, with five other characters between.
    m_hosted->type(QString::fromUtf8("三角形与圆，圆与三角形"));
    root->GetRootTextArea()->m_nCaretPos = 0;
    QApplication::clipboard()->setText(QString::fromUtf8("三角形"));
    const int result = RunModalExec([&] {
        root->OnEditFind();
        return 0;
    }, [](QDialog* dialog) {
        auto* find = qobject_cast<CFindObjectDialog*>(dialog);
        QVERIFY(find);
        // The sample text comes from the clipboard here, so no key event is needed inside the
        // dialog.
        find->sampleArea()->OnPaste();
        find->okSlots();
    });
    Q_UNUSED(result);
    // The first place is selected by the search of the dialog's OK.
    CDXTypesetArea* text = root->GetRootTextArea();
    // The selection runs from the block start to the caret: 0 to 3 for the first place, then 8 to
    // 11 for the second.
    QCOMPARE(root->m_nBlockStart, 0LL);
    QCOMPARE(text->m_nCaretPos, 3LL);
    // The dialog and its sample area are gone; Find next uses the copy.
    m_hosted->window->OnEditContinue();
    QCOMPARE(root->m_nBlockStart, 8LL);
    QCOMPARE(text->m_nCaretPos, 11LL);
}

// Text typed into the sample view, by keys or through the input method, is
// what OK looks for; afterwards the window has the keyboard again, so its
// Find shortcut opens the dialog once more.
void tst_FindObjectDialog::typedTextIsSearched_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byInputMethod");
    QTest::addColumn<qint64>("found"); // where the text stands in the document

    // In the document "C1" begins at index 6 and the two Chinese characters at index 9, with
    // spaces at 3, 5 and 8.
    QTest::newRow("latin keys") << QStringLiteral("C1") << false << qint64(6);
    QTest::newRow("chinese keys") << QString::fromUtf8("春风") << false << qint64(9);
    QTest::newRow("input method") << QString::fromUtf8("春风") << true << qint64(9);
    QTest::newRow("a space between") << QString::fromUtf8("C1 春风") << false << qint64(6);
}

void tst_FindObjectDialog::typedTextIsSearched()
{
    QFETCH(QString, typed);
    QFETCH(bool, byInputMethod);
    QFETCH(qint64, found);

    QWidget* host = m_hosted->host.get();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    // A shortcut reaches its action when its window is active, so being exposed is not enough.
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host));
    CDXDraTypesetArea* root = m_hosted->root();
    m_hosted->type(QString::fromUtf8("第一课 二 C1 春风又绿"));
    CDXTypesetArea* text = root->GetRootTextArea();
    text->m_nCaretPos = 0;
    QString sample;
    MessageCatcher messages;
    RunModalExec([&] {
        // Sent to the document's view, so the test covers the way from the key to the dialog and
        // not just OnEditFind.
        QTest::keyClick(root->m_pDocument, Qt::Key_F, Qt::ControlModifier);
        return 0;
    }, [&](QDialog* dialog) {
        auto* find = qobject_cast<CFindObjectDialog*>(dialog);
        QVERIFY(find);
        QWidget* view = find->sampleDocument();
        if (byInputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(view, &commit);
        } else {
            // Each character as its key, as the keyboard without an input
            // method sends it (QTest::keyClicks takes ASCII only).
            for (const QChar ch : typed)
                QTest::sendKeyEvent(QTest::Click, view, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
        }
        // Read before the click, because OK closes the dialog and its sample area goes with it.
        sample = find->sampleArea()->GetRootTextArea()->m_strText;
        dialogButton(find, QStringLiteral("确定"))->click();
    });
    // The start is compared and not the whole, since a text area can hold a paragraph end after
    // what was typed.
    QVERIFY2(sample.startsWith(typed), qPrintable(sample));
    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(' ')));
    QCOMPARE(root->m_nBlockStart, found);
    // The caret ends behind the match: for the five characters "C1 春风" it is 6 + 5 = 11.
    QCOMPARE(text->m_nCaretPos, found + typed.size());

    // The keyboard is the window's again: its shortcut opens the dialog.
    QVERIFY2(QTest::qWaitForWindowActive(host), "the window is active again");
    bool again = false;
    RunModalExec([&] {
        QTest::keyClick(root->m_pDocument, Qt::Key_F, Qt::ControlModifier);
        return 0;
    }, [&](QDialog* dialog) {
        again = qobject_cast<CFindObjectDialog*>(dialog);
        // The dialog has to be closed here, or the call that opened it would not return.
        if (dialog)
            dialog->reject();
    });
    QVERIFY2(again, "Ctrl+F opens the dialog after its first use");
    QVERIFY(QTest::qWaitForWindowActive(host));
}

// Two OKs without takeSamples between them must leave one sample and not two.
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

// Closing the dialog without OK starts no search, so the continue flag stays 0 and action 9020
// stays disabled.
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

// The sample area has an undo history of its own. The hosted window is there too, and its document
// must not receive these keys.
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
    // Delete works on the focused object, so the object that redo brought back is focused by hand.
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
        if (header->text() == CDXConfig::getTextResource(QStringLiteral("157")))
            header->click();
    // A QPointer turns null if the action is destroyed, so the comparison after the dialog cannot
    // match a stale address.
    QPointer<CDXAction> toolbox = CDXConfig::getAction(121);
    QVERIFY(toolbox);
    // The two rulers get different values, so restoring both to one fixed value, or swapping them,
    // would be noticed.
    CDXDraTypesetArea::m_bShowHorzRuler = true;
    CDXDraTypesetArea::m_bShowVertRuler = false;
    const int windowActions = m_hosted->window->findChildren<CDXAction*>().size();
    {
        // The inner block ends the dialog's life, and its destructor has to put back the rulers
        // and the id.
        CFindObjectDialog dialog;
        QVERIFY(!CDXDraTypesetArea::m_bShowHorzRuler);
        // While the dialog lives, id 121 leads to the dialog's own circle.
        QVERIFY(CDXConfig::getAction(121) != toolbox);
    }
    QVERIFY(CDXDraTypesetArea::m_bShowHorzRuler);
    QVERIFY(!CDXDraTypesetArea::m_bShowVertRuler);
    QCOMPARE(CDXConfig::getAction(121), toolbox.data());
    QVERIFY2(m_hosted->window->findChildren<CDXAction*>().size() == windowActions,
             "the dialog's actions went with it");
    // The ruler switch is static and cleanup leaves it alone, so it is set back here.
    CDXDraTypesetArea::m_bShowHorzRuler = false;
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(tst_FindObjectDialog)
#include "tst_findobjectdialog.moc"
