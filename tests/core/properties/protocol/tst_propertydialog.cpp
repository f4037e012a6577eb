// The property dialog and its page protocol with an object of three
// recording pages, and the standard number validator and range check.
#include "foundation/drawobject.h"
#include "properties/dlgproperty.h"
#include "properties/dxcoredialogs.h"
#include "properties/dxvalidator.h"
#include "properties/objectpropertysheet.h"
#include "windows/dxconfig.h"

#include <QtTest>

#include "runmodal.h"
#include <QtGui/QValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

// Shared by the pages and the object, so one list shows the order of calls across both. It
// outlives the single tests: one that compares it clears it just before the step it measures,
// because building a dialog already logs two entries per page.
QStringList g_log;

// Logs each protocol call and keeps the shown number apart from the public copy, so a test can
// tell whether the exchange took place. OnInitDialog only logs; it changes neither number.
class RecordingPage : public CObjectPropertySheet
{
public:
    explicit RecordingPage(int n) : m_n(n) {}
    void OnInitDialog() override { g_log << QStringLiteral("OnInitDialog(%1)").arg(m_n); }
    void DoDataExchange() override
    {
        g_log << QStringLiteral("exchange(%1)").arg(m_n);
        m_nValue = m_nShown;
    }
    // Logs before answering, so a page that refuses appears in the log as well.
    bool inputValidation() override
    {
        g_log << QStringLiteral("valid(%1)").arg(m_n);
        return m_bValid;
    }

    int m_n;
    int m_nValue = 0; // the page's public copy
    int m_nShown = 0; // what the page's control holds
    bool m_bValid = true;
};

class RecordingObject : public CDrawObject
{
public:
    RecordingObject() : CDrawObject(1000, 1000) {}
    int GetClass() override { return 9999; }
    // Runs while the dialog is being constructed, so m_nPages must be set before that. Pages and
    // titles are appended in step, one title per page. The title is a resource key, which the tab
    // shows as its translated text.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override
    {
        for (int i = 0; i < m_nPages; ++i) {
            pages.append(new RecordingPage(i));
            titles.append(QStringLiteral("IDS_PROPERTY_TITLE_LINE"));
        }
    }
    // Sets both numbers, so a page nobody edits writes back what it was given: 10 is shown,
    // exchanged and saved as 10. The cast holds because this object creates nothing but
    // RecordingPages.
    void OnInitPropertyDialogData(int index, CObjectPropertySheet *page) override
    {
        g_log << QStringLiteral("init(%1)").arg(index);
        static_cast<RecordingPage *>(page)->m_nValue = m_nValues[index];
        static_cast<RecordingPage *>(page)->m_nShown = m_nValues[index];
    }
    bool OnSavePropertyDialogData(int index, CObjectPropertySheet *page) override
    {
        g_log << QStringLiteral("save(%1)").arg(index);
        // Reads the public copy, not the shown number. An edit from 20 to 21 is stored only if
        // DoDataExchange ran on the page first; otherwise 20 would be written back.
        m_nValues[index] = static_cast<RecordingPage *>(page)->m_nValue;
        return true;
    }

    // At most 3, since the page index is used directly as an index into m_nValues.
    int m_nPages = 3;
    int m_nValues[3] = {10, 20, 30};
};

RecordingPage *page(CDlgProperty &dialog, int i) { return static_cast<RecordingPage *>(dialog.m_vecPages.at(i)); }


// Finds a button by its exact caption, so an accelerator mark would count as part of the text.
// Gives nullptr if no caption matches.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class tst_PropertyDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesAreFilledInTabOrder();
    void results_data();
    void results();
    void refusalStoresNothing();
    void pickCellsRunsAgain();
    void noPagesAcceptsAtOnce();
    void layout();
    void coreProvider();
    void checkDefWidget_data();
    void checkDefWidget();
    void validators();
};

void tst_PropertyDialog::initTestCase()
{
    // Tabs, buttons and messages are compared with Chinese texts, so the resource has to be loaded
    // first. A failure here makes Qt Test skip the test functions.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_PropertyDialog::pagesAreFilledInTabOrder()
{
    g_log.clear();
    RecordingObject object;
    CDlgProperty dialog(&object, nullptr);
    // Each page gets the object's data before its own OnInitDialog, so it can set up its controls
    // from that data. One page is finished before the next begins.
    QCOMPARE(g_log, (QStringList{"init(0)", "OnInitDialog(0)", "init(1)", "OnInitDialog(1)", "init(2)",
                                 "OnInitDialog(2)"}));
    QCOMPARE(dialog.tabWidget()->count(), 3);
    QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
    QCOMPARE(dialog.tabWidget()->tabText(1), QStringLiteral("线条"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(page(dialog, i)->m_pDrawObject, static_cast<CDrawObject *>(&object));
        // QTabWidget keeps its pages in an inner stacked widget, hence two steps up from the page
        // to the tab widget.
        QCOMPARE(page(dialog, i)->parentWidget()->parentWidget(), static_cast<QWidget *>(dialog.tabWidget()));
    }
}

void tst_PropertyDialog::results_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("stored");
    // All pages are validated before the first exchange, and each page is then exchanged and saved
    // in turn. The 21 shown on page 1 passes through m_nValue into m_nValues[1].
    QTest::newRow("OK") << "ok" << 1
                        << QStringList{"valid(0)", "valid(1)", "valid(2)", "exchange(0)", "save(0)", "exchange(1)",
                                       "save(1)", "exchange(2)", "save(2)"}
                        << 21;
    QTest::newRow("Cancel") << "cancel" << 0 << QStringList{} << 20;
    QTest::newRow("Escape") << "escape" << 0 << QStringList{} << 20;
    QTest::newRow("Escape on a page") << "escape-page" << 0 << QStringList{} << 20;
    // Leaving to pick cells ends the dialog with its own result code and neither validates nor
    // saves, so the object keeps 20.
    QTest::newRow("pick cells") << "pick" << 1447 << QStringList{} << 20;
}

void tst_PropertyDialog::results()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QStringList, log);
    QFETCH(int, stored);
    RecordingObject object;
    CDlgProperty dialog(&object, nullptr);
    // Stands for a user's edit: only the control's number changes, and the object still holds 20.
    page(dialog, 1)->m_nShown = 21;
    g_log.clear();
    const int answer = RunModal(dialog, [&] {
        if (action == "ok")
            button(dialog, QStringLiteral("确定"))->click();
        else if (action == "cancel")
            button(dialog, QStringLiteral("取消"))->click();
        else if (action == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (action == "escape-page")
            QTest::keyClick(page(dialog, 0), Qt::Key_Escape);
        else
            dialog.done(CDXPropertyDialogHandle::kPickCells);
    });
    QCOMPARE(answer, result);
    QCOMPARE(g_log, log);
    QCOMPARE(object.m_nValues[1], stored);
    // isHidden reports a hide of the page itself, not of a parent, so the closed dialog does not
    // trip it. Page 0 is the current tab; the stacked widget hides the others anyway.
    QVERIFY2(!page(dialog, 0)->isHidden(), "Escape on a page closes the dialog, not the page");
}

void tst_PropertyDialog::refusalStoresNothing()
{
    RecordingObject object;
    CDlgProperty dialog(&object, nullptr);
    for (int i = 0; i < 3; ++i)
        page(dialog, i)->m_nShown = 100 + i;
    // The last page refuses after two have agreed. If pages were saved as they were validated, 100
    // and 101 would already be in the object.
    page(dialog, 2)->m_bValid = false;
    // A tab other than the first and the refusing one, so the later check shows that a refusal
    // leaves the current tab alone.
    dialog.tabWidget()->setCurrentIndex(1);
    g_log.clear();
    bool open = false;
    int tab = -1;
    const int answer = RunModal(dialog, [&] {
        dialog.okAction();
        open = dialog.isVisible();
        tab = dialog.tabWidget()->currentIndex();
        // The refused OK does not end the modal run, so the action must cancel it. Visibility and
        // tab are read before this, while the dialog is still open.
        dialog.cancelAction();
    });
    QVERIFY2(open, "a refused page keeps the dialog open");
    QCOMPARE(tab, 1);
    QCOMPARE(answer, 0);
    QCOMPARE(g_log, (QStringList{"valid(0)", "valid(1)", "valid(2)"}));
    QCOMPARE(object.m_nValues[0], 10);
    QCOMPARE(object.m_nValues[1], 20);
    QCOMPARE(object.m_nValues[2], 30);
}

void tst_PropertyDialog::pickCellsRunsAgain()
{
    RecordingObject object;
    CDlgProperty dialog(&object, nullptr);
    page(dialog, 1)->m_nShown = 7;
    QCOMPARE(RunModal(dialog, [&] { dialog.done(CDXPropertyDialogHandle::kPickCells); }),
             CDXPropertyDialogHandle::kPickCells);
    g_log.clear();
    // Repeats OnInitDialog alone. The object's data is not loaded again, so the 7 typed before the
    // first run is not overwritten with 20.
    dialog.ReinitPage(1);
    dialog.ReinitPage(5); // no such page
    QCOMPARE(g_log, QStringList{"OnInitDialog(1)"});
    // The pages keep their state for the second run.
    QTimer::singleShot(0, &dialog, [&] { dialog.okAction(); });
    // Exec blocks until the dialog ends, so the OK had to be queued beforehand; the timer fires
    // once the event loop runs.
    QCOMPARE(dialog.Exec(), 1);
    QCOMPARE(object.m_nValues[1], 7);
}

void tst_PropertyDialog::noPagesAcceptsAtOnce()
{
    RecordingObject object;
    object.m_nPages = 0;
    CDlgProperty dialog(&object, nullptr);
    QCOMPARE(dialog.tabWidget()->count(), 0);
    QCOMPARE(RunModal(dialog, [&] { dialog.okAction(); }), 1);
}

void tst_PropertyDialog::layout()
{
    RecordingObject object;
    CDlgProperty dialog(&object, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("对象属性"));
    QCOMPARE(dialog.size(), QSize(569, 437));
    QVERIFY(button(dialog, QStringLiteral("帮助")));
    dialog.resize(700, 500);
    // Qt holds back the resize event of a hidden widget until it is shown, so the geometry can be
    // checked only after this.
    dialog.show();
    QWidget *container = dialog.tabWidget()->parentWidget();
    // QRect built from two points includes both corners: 5 to 694 is 690 wide, 5 to 487 is 483
    // high. In 700 x 500 that leaves 5 pixels at the left, top and right and 12 below.
    QCOMPARE(container->geometry(), QRect(QPoint(5, 5), QPoint(694, 487)));
}

void tst_PropertyDialog::coreProvider()
{
    CDXCoreDialogs provider;
    QVERIFY(provider.Provides(CDXCommandDialogs::ObjectProperty));
    QVERIFY(provider.Provides(CDXCommandDialogs::TableProperty));
    QVERIFY(!provider.CreatePropertyDialog(nullptr));
    RecordingObject object;
    g_log.clear();
    std::unique_ptr<CDXPropertyDialogHandle> handle(provider.CreatePropertyDialog(&object));
    // The same object seen as its concrete type; the unique_ptr remains the owner.
    auto *dialog = dynamic_cast<CDlgProperty *>(handle.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->m_vecPages.size(), 3);
    QTimer::singleShot(0, dialog, [dialog] { dialog->okAction(); });
    QCOMPARE(handle->Exec(), 1);
    g_log.clear();
    handle->ReinitPage(2);
    QCOMPARE(g_log, QStringList{"OnInitDialog(2)"});
}

void tst_PropertyDialog::checkDefWidget_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caseKey"); // empty: passes

    const int i = DXValidator::Integer, r = DXValidator::Real;
    QTest::newRow("integer upper bound") << i << "1000000" << "";
    QTest::newRow("integer lower bound") << i << "-1000000" << "";
    QTest::newRow("integer above") << i << "1000001" << "CDxValidateMessageBox_1";
    QTest::newRow("integer below") << i << "-1000001" << "CDxValidateMessageBox_2";
    // A number too large for any 64-bit integer is still reported as above the upper bound, not
    // treated like text that is no number.
    QTest::newRow("integer beyond 64 bits") << i << "99999999999999999999" << "CDxValidateMessageBox_1";
    QTest::newRow("integer empty") << i << "" << "";
    QTest::newRow("integer not a number") << i << "abc" << "";
    QTest::newRow("real upper bound") << r << "1000000" << "";
    QTest::newRow("real above") << r << "1000000.5" << "CDxValidateMessageBox_3";
    QTest::newRow("real below") << r << "-1000000.5" << "CDxValidateMessageBox_4";
    QTest::newRow("real empty") << r << "" << "";
    // A type that is neither Integer nor Real is not checked, so even 5000000 passes.
    QTest::newRow("other kind") << 7 << "5000000" << "";
}

void tst_PropertyDialog::checkDefWidget()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, caseKey);
    QWidget parent;
    QLineEdit edit;
    edit.setText(text);
    QStringList shown;
    QWidget *shownParent = nullptr;
    DXValidator::SetMessageHandler([&](QWidget *p, const QString &t) {
        shown << t;
        shownParent = p;
    });
    // The leading :: is needed: inside this class the plain name finds the test slot, which takes
    // no arguments.
    const bool ok = ::checkDefWidget(&edit, DXValidator::enumValidatorType(type), &parent, QStringLiteral("角度(&A)"));
    // The handler refers to local variables, so it is removed before the first comparison, which
    // returns from the function when it fails.
    DXValidator::SetMessageHandler(nullptr);
    QCOMPARE(ok, caseKey.isEmpty());
    if (caseKey.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownParent, &parent);
    QCOMPARE(shown.first(), QStringLiteral("请在角度(&A)") + CDXConfig::getTextResource(caseKey));
    // Keys ending in 1 and 3 belong to the upper bound, 2 and 4 to the lower one; the text must
    // name the bound that was crossed.
    QVERIFY2(shown.first().contains(caseKey.endsWith('1') || caseKey.endsWith('3') ? "1000000" : "-1000000"),
             qPrintable(shown.first()));
}

void tst_PropertyDialog::validators()
{
    QLineEdit edit;
    QLabel label;
    QVERIFY(!initValidate(&label, new QIntValidator(&label)));
    QVERIFY(!initValidate(&edit, nullptr));
    auto *own = new QIntValidator(0, 9);
    QVERIFY(initValidate(&edit, own));
    QCOMPARE(edit.validator(), own);
    // The validator was created without a parent; initValidate makes it a child of the edit, which
    // then deletes it.
    QCOMPARE(own->parent(), &edit);

    // A false result does not mean that nothing was installed: the edit has a real validator
    // afterwards.
    QVERIFY(!initDefValidate(&edit, DXValidator::Real));
    auto *real = qobject_cast<const QDoubleValidator *>(edit.validator());
    QVERIFY(real);
    QCOMPARE(real->bottom(), -1000000.0);
    QCOMPARE(real->top(), 1000000.0);
    QCOMPARE(real->decimals(), 3);
    initDefValidate(&edit, DXValidator::Integer);
    auto *integer = qobject_cast<const QIntValidator *>(edit.validator());
    QVERIFY(integer);
    QCOMPARE(integer->bottom(), -1000000);
    QCOMPARE(integer->top(), 1000000);
    initDefValidate(&label, DXValidator::Integer); // not a line edit: nothing
}

QTEST_MAIN(tst_PropertyDialog)
#include "tst_propertydialog.moc"
