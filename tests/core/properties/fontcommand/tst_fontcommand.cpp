// The font command in a real view with the core's dialogs: the font dialog
// opens on the selection's font, and what it gives back is applied to the
// selection as one undo step.
#include "../../document/view/viewtestutil.h"
#include "properties/dxcoredialogs.h"
#include "properties/propertyfont.h"
#include "windows/dxconfig.h"

#include <QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "runmodal.h"

class tst_FontCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void appliesToTheSelection();
    void stateFollowsTheProvider();

private:
    // initTestCase installs this object by address, so it has to live as long as the class;
    // cleanupTestCase takes the pointer out before the object goes.
    CDXCoreDialogs m_dialogs;
};

void tst_FontCommand::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    // A skip in initTestCase skips the test functions of the whole class, since the family
    // comparison needs this font.
    if (TestFonts::cjk().isEmpty())
        QSKIP("fonts-wqy-microhei is missing");
    CDXCommandDialogs::Install(&m_dialogs);
}

void tst_FontCommand::cleanupTestCase() { CDXCommandDialogs::Install(nullptr); }

void tst_FontCommand::appliesToTheSelection()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea *root = form.root();
    for (QChar c : QStringLiteral("汉字字体"))
        root->OnChar(c);
    CDXTypesetArea *text = form.text();
    const int history = root->m_undoHistory.Count();
    // The block runs from 1 to the caret at 3, so it covers characters 1 and 2; 0 and 3 stay
    // outside to show that nothing spills over.
    root->m_nBlockStart = 1;
    text->m_nCaretPos = 3;
    // Looks the font up afresh at every call, so the same lambda serves before the dialog, after
    // it and after the undo.
    auto fontAt = [&](int pos) { return root->GetFontDescr(text->GetCharFontID(pos))->m_Font; };
    QCOMPARE(fontAt(1).pointSizeF(), 12.0);

    RunModalExec([&] { root->OnFont(); return 0; }, [](QDialog *dialog) {
        auto *page = qobject_cast<CPropertyFont *>(dialog);
        QVERIFY(page);
        // 小四 is the Chinese name of 12 pt, the size checked above; 四号, picked below, is 14 pt.
        QCOMPARE(page->sizeBox()->text(), QStringLiteral("小四"));
        page->styleList()->setCurrentItem(page->styleList()->findItems(QStringLiteral("粗体"), Qt::MatchExactly).first());
        page->sizeList()->setCurrentItem(page->sizeList()->findItems(QStringLiteral("四号"), Qt::MatchExactly).first());
        page->okButton()->click();
    });

    QCOMPARE(form.plain(), QStringLiteral("汉字字体\r"));
    for (int pos : {1, 2}) {
        QCOMPARE(fontAt(pos).pointSizeF(), 14.0);
        QCOMPARE(fontAt(pos).weight(), int(QFont::Bold));
        QCOMPARE(fontAt(pos).family(), TestFonts::cjk());
    }
    for (int pos : {0, 3}) {
        QCOMPARE(fontAt(pos).pointSizeF(), 12.0);
        QCOMPARE(fontAt(pos).weight(), int(QFont::Normal));
    }
    // Size and weight change together but add a single entry, which is why one OnUndo below has to
    // bring both back.
    QCOMPARE(root->m_undoHistory.Count(), history + 1);

    root->OnUndo();
    for (int pos : {1, 2}) {
        QCOMPARE(fontAt(pos).pointSizeF(), 12.0);
        QCOMPARE(fontAt(pos).weight(), int(QFont::Normal));
    }
}

// The font command is offered while the caret is in the text and the core's
// dialogs are installed; not with an object focused, nor without them.
void tst_FontCommand::stateFollowsTheProvider()
{
    HostForm form;
    CDXDraTypesetArea *root = form.root();
    QMap<int, bool> reported;
    connect(form.view, &CDXDocument::updateMenuSlotToUI, this, [&](bool value, ushort command, int type) {
        if (type == 1)
            reported[command] = value;
    });
    root->MenuStateUpdate();
    // The fallback is the opposite of the expected value, so a command that was never reported
    // fails the check too.
    QVERIFY(reported.value(9038, false));
    TestRect rect;
    root->m_pFocusDrawObject = &rect;
    root->MenuStateUpdate();
    QVERIFY(!reported.value(9038, true));
    // Focus is cleared first, so that the missing dialogs are the one reason left for the command
    // to be off.
    root->m_pFocusDrawObject = nullptr;
    CDXCommandDialogs::Install(nullptr);
    root->MenuStateUpdate();
    QVERIFY(!reported.value(9038, true));
    CDXCommandDialogs::Install(&m_dialogs);
}

QTEST_MAIN(tst_FontCommand)
#include "tst_fontcommand.moc"
