// The hosted window over a fake editor and the stand-in platform SDK: its
// composition and sizing, the content check, start content, saving from the
// bottom bar and the title bar, pushes with their save question and while a
// dialog is open, tool-bar commands, and the start-up font choice.
#include "shelltestutil.h"

#include "formulatoolsdelegate.h"
#include "hvobottombar.h"
#include "hvoeditorcore.h"
#include "hvofloattoolbar.h"
#include "hvopopuptoolbar.h"
#include "hvoqnjyhelper.h"
#include "hvosimpleform.h"
#include "hvostartup.h"
#include "hvosubjecttoolbar.h"
#include "hvotitlebar.h"
#include "hvotoolbarmanager.h"
#include "toolboxtables.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <vector>

// Stands for the core library's editor form; the window tests focus with
// the form's class name.
class CDXDravixForm : public QWidget
{
    Q_OBJECT
public:
    // The focus policy of a plain QWidget is NoFocus; this one takes focus by Tab and by click.
    // startContent() and push() expect the window's focus to end up here.
    CDXDravixForm() { setFocusPolicy(Qt::StrongFocus); }
};

// The facade's part the window uses: records what it is asked.
class FakeCore : public QObject, public HvoEditorCore
{
    Q_OBJECT
public:
    // Every document handed to OpenDravixForm(), in order, refused ones included.
    QStringList opened;
    // Command strings as they arrive, kept apart from funcs so that commands() can tell by which
    // of the two calls one came.
    QStringList drawn;
    QStringList funcs;
    // Counts only hand-overs of a map that is not empty.
    int contextHandOvers = 0;
    int deriveRequests = 0;
    // Read at the moment of the call, so a test may set it before or after it makes the window.
    bool saveOk = true;
    bool openOk = true;
    // The window becomes the parent of this widget and deletes it with itself; the guarded pointer
    // then turns null instead of dangling. Tests declare the core before the window, so the window
    // goes first.
    QPointer<CDXDravixForm> form;

    // Begins like a native document, while its tail tells it apart from the documents the tests
    // build with documentHead().
    static QString empty() { return HvoSimpleForm::StartDataPrefix() + QStringLiteral("EMPTYDOC=="); }

    // The fake is its own signal object, so a test that emits a signal on the core reaches
    // whatever the window connected to it.
    QObject *SignalObject() override { return this; }
    void LoadNeedFonts() override {}
    QWidget *GetDravixFrom() override
    {
        // Made on first request and the same widget after that; a new one is made only when the
        // window has already deleted the old.
        if (!form)
            form = new CDXDravixForm;
        return form;
    }
    bool OpenDravixForm(const QString &data) override
    {
        // Recorded before the answer is worked out, so that refusedDocument() can see the refused
        // document and the one opened in its place.
        opened << data;
        // The empty document is accepted even with openOk off, so the fallback after a refusal
        // succeeds and does not count as a second refusal.
        return openOk || data == empty();
    }
    bool SaveDravixForm(QString &data, QString &img, int &, int &, int &) override
    {
        // A failed save leaves the caller's strings as they were; the three integers are not
        // written in either case.
        if (!saveOk)
            return false;
        // Holds an escaped plus sign on purpose: tailSave() expects these very characters in
        // data.txt, which shows that nothing on the way decodes them or escapes them again.
        data = QStringLiteral("DOC%2BTEXT");
        img = QStringLiteral("PNG%2BTEXT");
        return true;
    }
    void DrawContent(const QString &cmd) override { drawn << cmd; }
    void FuncByTBManager(const QString &cmd) override { funcs << cmd; }
    void SetContextMenuAction(QMap<QString, QAction *> &actions) override
    {
        // An empty map carries nothing for the editor, so counting it would let composition() pass
        // without real actions.
        if (!actions.isEmpty())
            ++contextHandOvers;
    }
    QString EmptyDocument() override { return empty(); }

signals:
    // commands() looks this signal up by its signature text, SIGNAL(testSIG(QString)), which the
    // compiler does not check; a change of the parameter type has to be made there too.
    void testSIG(QString data);
    void updateMenuStateByTypeset(bool data, ushort ID, int type);
    void updateMenuStrStateByTypeset(QString data, ushort ID, int type);
    // The array comes with its own count and may be empty: floatBarReachable() sends a count of 0
    // and fills only the list.
    void updateDeriveBarByTypeset(ushort *arrIDs, int arrIDCount, QVector<ushort> driveArrIDs);
    void updateCommonByTypeset();

public slots:
    // Answers through testSIG, so a single emit on the window's side proves the way in and the way
    // back.
    void testSLOT(QString data) { emit testSIG(QStringLiteral("==data by core signal, data=") + data); }
    // popupBars() expects one such request for one bar shown.
    void DeriveBarForceUpdateSlot() { ++deriveRequests; }
};

namespace {

// The native document head every exchanged document begins with.
QByteArray documentHead()
{
    // The pieces come to 29, 6, 4 and 2 bytes, 41 in all, which is 56 characters of base64. That
    // is well past the 25 characters of StartDataPrefix(), so a document built on this head is
    // recognised whatever follows it.
    QByteArray head = QByteArray::fromHex("0100230000006500110000004e6f726c69746820446f63756d656e7400");
    head += QByteArray::fromHex("660004000000");
    head += QByteArray::fromHex("2cbcf800");
    head += QByteArray::fromHex("0000");
    return head;
}

// Base64 with only the plus sign escaped, since a bare plus reads as a space in form-encoded text.
// Slashes and the closing equals signs stay as they are.
QString exchangeText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64()).replace(QLatin1String("+"), QLatin1String("%2B"));
}

// Returns the result instead of checking it here: a QVERIFY inside a helper would leave only the
// helper, and the test would run on with a window that never showed.
bool showAndWait(QWidget &w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// A missing file and an empty one both give an empty array. Tests that care about the difference
// ask QFile::exists() as well.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers modal boxes as they appear: each entry is the text of the button
// to click, "" accepts whatever box it is. Records the texts shown.
class BoxAnswerer : public QObject
{
public:
    // A modal box blocks the call that opened it, so the test cannot click it after that call. The
    // timer fires inside the box's own event loop and clicks from there, which is why the answerer
    // has to exist before the call under test.
    explicit BoxAnswerer(QStringList answers) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(10);
    }
    // Texts of the boxes met, in order; its size is the number of questions the user was asked.
    QStringList shown;

private:
    void poll()
    {
        // Only message boxes are answered. A plain QDialog, such as the one in
        // pushWhileDialogOpen(), is left open.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With the answers used up, a further box is left alone, so a test has to list one answer
        // for each box it expects.
        if (!box || !box->isVisible() || m_answers.isEmpty())
            return;
        shown << box->text();
        // Taken off before the click: a click may lead straight to a second box, and the next poll
        // must then find the next answer, not this one again.
        const QString answer = m_answers.takeFirst();
        for (QAbstractButton *b : box->buttons()) {
            // An empty answer takes the first button of the box; any other must equal the button's
            // text exactly, inner spaces included.
            if (answer.isEmpty() || b->text() == answer) {
                b->click();
                return;
            }
        }
        // No button has that text, so the box is dismissed as if the user had closed it. The row
        // "box closed" of titleClose_data() uses this with a text that no button carries.
        box->reject();
    }
    QStringList m_answers;
    QTimer m_timer;
};

} // namespace

// Each test function, and each row of its data, runs between its own init() and cleanup(), with a
// fresh tool-bar manager, platform helper and output folder. The tests make the core and then the
// window as locals, so both are gone before cleanup() deletes what the window points to.
class tst_HvoSimpleForm : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, removed with the test object; each test writes to a folder of
    // its own below it.
    QTemporaryDir m_dir;
    QString m_out;
    HvoToolBarManager *m_manager = nullptr;
    HvoQNJYHelper *m_platform = nullptr;

    QString outputFile(const char *name) const { return m_out + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void initTestCase()
    {
        ShellTestInit();
    }

    // Runs before every data row too, not just once for each function. When a check in here fails,
    // the test itself is not run.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The row "save fails" of titleClose() gets out-titleClose-save_fails; a test without rows
        // ends in a bare hyphen. With a folder for each row, a data.txt left by one row cannot
        // pass for the output of the next.
        m_out = m_dir.path() + QLatin1String("/out-") + QString::fromLatin1(QTest::currentTestFunction()) + "-"
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(QDir().mkpath(m_out));
        // Set before the helper loads the SDK library, so the library finds the folder from the
        // start. A ZORSDK_PUSH inherited from the caller's environment is cleared so that it
        // cannot act on these tests.
        qputenv("ZORSDK_OUTPUT_DIR", QFile::encodeName(m_out));
        qunsetenv("ZORSDK_PUSH");
        // The manager hands out its bars once, to one window: one per window.
        m_manager = new HvoToolBarManager;
        m_platform = new HvoQNJYHelper;
        // These arrays own the characters argv points to and have to outlive both calls below. The
        // quotes around the path are part of the argument itself, as no shell strips them here.
        QByteArray a0("app"), a1("--formula-tools"),
            a2(QStringLiteral("--zor-sdk-path=\"%1\"").arg(QStringLiteral(ZORSDK_LIBRARY_PATH)).toUtf8());
        // Shaped like the argv of main(): three arguments, then a null that is not counted.
        char *argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
        m_platform->ParseCommandLine(3, argv);
        m_platform->Initialize(3, argv);
        // Checked here so that a library that does not load shows as a failed set-up and not as
        // output files missing later.
        QVERIFY(m_platform->IsLoadedQNJY());
    }

    // The window was a local of the test and is already destroyed, so nothing still uses the
    // helper or the manager.
    void cleanup()
    {
        delete m_platform;
        m_platform = nullptr;
        delete m_manager;
        m_manager = nullptr;
    }

    void composition()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        auto *grid = qobject_cast<QGridLayout *>(form.layout());
        QVERIFY(grid);
        QVERIFY(qobject_cast<HvoSimpleHeadForm *>(grid->itemAtPosition(0, 0)->widget()));
        QVERIFY(qobject_cast<HvoSimpleFixedToolBarForm *>(grid->itemAtPosition(1, 0)->widget()));
        QCOMPARE(grid->itemAtPosition(2, 0)->widget(), static_cast<QWidget *>(core.form));
        QVERIFY(qobject_cast<HvoSimpleTailForm *>(grid->itemAtPosition(3, 0)->widget()));
        QCOMPARE(form.property("topwin").toBool(), true);
        // The window has taken over the core's widget, and with it the duty to delete it.
        QCOMPARE(core.form->parentWidget(), &form);
        QVERIFY2(core.contextHandOvers >= 1, "the editor gets the context actions after creation");
        QVERIFY(showAndWait(form));
        QVERIFY(grid->itemAtPosition(0, 0)->widget()->height() <= ShellScaled(30));
        QVERIFY(grid->itemAtPosition(3, 0)->widget()->height() <= ShellScaled(82));
        ShellSaveShot(&form, QStringLiteral("hosted-window"));
    }

    void withoutEditor()
    {
        // Without the editor the window still shows its bars around an empty area.
        HvoSimpleForm form(nullptr, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        QVERIFY(!form.EditForm());
        // Stands by in case the save raises a box, which would otherwise block the test; whether
        // one comes up is not checked.
        BoxAnswerer answers({QString()});
        QVERIFY(!form.SaveDataToWeb());
        form.OpenDravixByWebData(QStringLiteral("anything"));
        QVERIFY(!QFile::exists(outputFile("data.txt")));
    }

    // The window is as large as its base size at the screen's resolution,
    // up to the available area less 10 pixels each way (both in the
    // screen's logical pixels), and centred in that area. The offscreen
    // screen is a small one (800 x 600 at 96 dpi): the window takes the
    // whole area, and the subject bar shows every tab and group.
    void sizeLimits()
    {
        QSize minSize, maxSize;
        HvoSimpleForm::CalcSizeByDPI(QSize(800, 600), minSize, maxSize);
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect avail = screen->availableGeometry();
        const QSize expectedMax = avail.size() - QSize(10, 10);
        QCOMPARE(maxSize, expectedMax);
        // With 800 x 600 available the maximum is 790 x 590. A base width of 800 is cut to 790 and
        // a height of 600 to 590, so minimum and maximum meet and the window has one possible
        // size.
        QCOMPARE(minSize, QSize(qMin(ShellScaled(800), expectedMax.width()), qMin(ShellScaled(600), expectedMax.height())));

        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        QCOMPARE(form.minimumSize(), minSize);
        QCOMPARE(form.maximumSize(), maxSize);
        QVERIFY2(avail.contains(form.frameGeometry()), "the window lies inside the available area");
        // Centred as the window was placed, before it had a frame.
        const QSize frame = form.frameGeometry().size() - form.size();
        // The frame is added after the window is placed and may shift the centre by up to its own
        // thickness; the extra pixel allows for rounding in the halves.
        QVERIFY(qAbs(form.frameGeometry().center().x() - avail.center().x()) <= frame.width() + 1);
        QVERIFY(qAbs(form.frameGeometry().center().y() - avail.center().y()) <= frame.height() + 1);
        // Only where the window has to fill the area is the room for the tool bars at its
        // tightest, so only there is the extension checked. qt_toolbar_ext_button is the name Qt
        // gives the button that holds what does not fit.
        if (ShellScaled(800) >= expectedMax.width()) {
            QCOMPARE(form.size(), expectedMax);
            for (QToolBar *bar : form.findChildren<QToolBar *>()) {
                auto *more = bar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
                QVERIFY2(!bar->isVisible() || !more || !more->isVisible(),
                         qPrintable(bar->objectName() + QStringLiteral(" hides buttons behind its extension")));
            }
        }
        form.resize(maxSize);
        QTRY_COMPARE(form.size(), maxSize);
        QApplication::processEvents();
        // The layout is brought up to date first, or the geometry noted below could still be that
        // of the size before the resize.
        form.layout()->activate();
        // The floating bar stands beside the editor, not over it.
        const QRect before = form.EditForm()->geometry();
        form.ShowFloatToolBarForm();
        QTRY_VERIFY(form.FloatToolBar()->isVisible());
        QTRY_VERIFY(form.EditForm()->geometry().right() < form.FloatToolBar()->geometry().left());
        QCOMPARE(form.FloatToolBar()->geometry().top(), before.top());
        // The editor gives up room on its right only; its top left corner must not move.
        QCOMPARE(form.EditForm()->geometry().topLeft(), before.topLeft());
    }

    // However low the window, every button of the floating bar can be
    // reached: the drawing column, About and a long derived column (a
    // coordinate system offers 14 curves) scroll into sight, none hides
    // behind a tool bar's extension.
    void floatBarReachable()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        QAction *more = nullptr;
        // The data of a special tab is its index and its special number; this one brings up the
        // floating bar.
        for (QAction *a : form.findChildren<QAction *>())
            if (a->data().toString() == QStringLiteral("7+9001"))
                more = a;
        QVERIFY(more);
        more->trigger();
        HvoSimpleFloatToolBarSimple *bar = form.FloatToolBar();
        QTRY_VERIFY(bar->isVisible());
        // Up to 24 different ids from the tab with index 3, more than the 14 of a coordinate
        // system. Entries without a positive id are passed over, and so are repeats, because the
        // count at the end expects one button for each id.
        QVector<ushort> derivable;
        for (const SubjectTabStruct &tab : DXUI::subjectTabs) {
            for (int g = 0; tab.index == 3 && g < tab.groupCount; ++g)
                for (int i = 0; i < tab.groups[g].itemCount && derivable.size() < 24; ++i)
                    if (tab.groups[g].items[i].id > 0 && !derivable.contains(ushort(tab.groups[g].items[i].id)))
                        derivable << ushort(tab.groups[g].items[i].id);
        }
        // The count sent is 0, so the array is not meant to be read; it has one element because
        // C++ has no arrays of length zero.
        ushort managed[1] = {0};
        emit core.updateDeriveBarByTypeset(managed, 0, derivable);
        form.layout()->activate();
        QApplication::processEvents();
        // Where the bar scrolls, what its pane shows.
        auto *pane = bar->findChild<QScrollArea *>();
        // Without a scroll area the bar itself is the visible part, and each button has to lie in
        // it as it stands.
        QWidget *shows = pane ? pane->viewport() : static_cast<QWidget *>(bar);
        int derived = 0;
        for (QToolBar *column : bar->findChildren<QToolBar *>()) {
            auto *extension = column->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY2(!extension || !extension->isVisible(), "no button hides behind the extension");
            for (QAction *action : column->actions()) {
                QWidget *button = column->widgetForAction(action);
                if (!button || action->isSeparator())
                    continue;
                // Scrolls just far enough to show the whole button; the events after it let the
                // move take effect before the place is measured.
                if (pane)
                    pane->ensureWidgetVisible(button, 0, 0);
                QApplication::processEvents();
                // Both rectangles are put in the window's coordinates, since the button and the
                // pane have different parents.
                const QRect place(button->mapTo(&form, QPoint()), button->size());
                const QRect view(shows->mapTo(&form, QPoint()), shows->size());
                QVERIFY2(button->isVisible() && view.contains(place) && form.rect().contains(place),
                         qPrintable(QStringLiteral("%1 at %2,%3 outside the pane %4,%5 %6x%7")
                                        .arg(action->text()).arg(place.x()).arg(place.y())
                                        .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height())));
                // The derived buttons share a column with 关于, which comes first in it and is
                // counted too. With 24 ids the total must be 25, hence the 1 in the comparison
                // below.
                if (column->actions().first()->text() == QStringLiteral("关于"))
                    ++derived;
            }
        }
        QCOMPARE(derived, 1 + derivable.size());
        // The scroll bar takes no button's room.
        for (QToolBar *column : bar->findChildren<QToolBar *>())
            QVERIFY(column->geometry().right() < shows->width());
    }

    // The column native is what IsNativeContent() must say, told whether the user gets a message.
    // Empty content is the one case where both are false: it opens the empty document without a
    // word.
    void contentCheck_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("native");
        QTest::addColumn<bool>("told");
        // The length is given because the text holds a zero byte, at which a plain C string would
        // end: two bytes and the four letters make 6.
        const QString doc = exchangeText(documentHead() + QByteArray("\x02\x00rest", 6));
        QTest::newRow("native document") << doc << true << false;
        // Base64 tells capitals from small letters, so the lowered text stands for other bytes.
        QTest::newRow("other letter case") << doc.toLower() << false << true;
        QTest::newRow("empty: new content") << QString() << false << false;
        // One character short of the 25 the check needs.
        QTest::newRow("head cut short") << doc.left(24) << false << true;
        QTest::newRow("plain text") << QStringLiteral("hello, world") << false << true;
        // The first 12 bytes, 16 characters of base64, equal those of documentHead() and the text
        // after them does not. A check that compared only the beginning of the prefix would let
        // this through.
        QTest::newRow("other mark") << exchangeText(QByteArray::fromHex("010023000000650011000000") + "Other Document") << false << true;
    }

    void contentCheck()
    {
        QFETCH(QString, content);
        QFETCH(bool, native);
        QFETCH(bool, told);
        QCOMPARE(HvoSimpleForm::StartDataPrefix().size(), 25);
        QCOMPARE(HvoSimpleForm::IsNativeContent(content), native);

        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        // Making the window hands the actions over already, so only a rise above this count
        // belongs to the open.
        const int handOvers = core.contextHandOvers;
        BoxAnswerer answers({QString()});
        form.OpenDravixByWebData(content);
        QCOMPARE(core.opened, QStringList{native ? content : FakeCore::empty()});
        QVERIFY2(core.contextHandOvers > handOvers, "every open hands the context actions over again");
        // Content that is no document is no silent blank: the teacher would
        // save the blank over the platform's content.
        QCOMPARE(answers.shown.size(), told ? 1 : 0);
    }

    void refusedDocument()
    {
        // A document the reader refuses: the user is told and gets the empty document.
        FakeCore core;
        // The document below has a proper head and passes the content check; it is the core that
        // turns it down, which is a different path from contentCheck().
        core.openOk = false;
        HvoSimpleForm form(&core, m_manager, m_platform);
        const QString doc = exchangeText(documentHead());
        BoxAnswerer answers({QString()});
        form.OpenDravixByWebData(doc);
        QCOMPARE(answers.shown.size(), 1);
        QCOMPARE(core.opened, (QStringList{doc, FakeCore::empty()}));
    }

    void startContent()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        const QString doc = exchangeText(documentHead());
        form.DealQNJYAppStartContent(doc);
        // Looked at before the event loop runs again, so an open made directly inside the call
        // would show here.
        QVERIFY2(core.opened.isEmpty(), "the start content waits for the window to settle");
        QTRY_COMPARE(core.opened, QStringList{doc});
        QTRY_COMPARE(form.focusWidget(), static_cast<QWidget *>(core.form));
    }

    void tailSave_data()
    {
        QTest::addColumn<bool>("saveOk");
        QTest::newRow("saved") << true;
        QTest::newRow("save fails") << false;
    }

    void tailSave()
    {
        QFETCH(bool, saveOk);
        FakeCore core;
        core.saveOk = saveOk;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        BoxAnswerer answers({QString()});
        form.findChild<HvoSimpleTailForm *>()->save();
        // After a failed save the window stays open, so the user's work is still there to be saved
        // again.
        QCOMPARE(form.isVisible(), !saveOk);
        QCOMPARE(answers.shown, saveOk ? QStringList() : QStringList{QStringLiteral("保存信息失败")});
        if (saveOk) {
            QCOMPARE(readFile(outputFile("data.txt")), QByteArray("DOC%2BTEXT"));
            QCOMPARE(readFile(outputFile("imgData.txt")), QByteArray("data:image/png;base64,PNG%2BTEXT"));
        } else {
            QVERIFY2(!QFile::exists(outputFile("data.txt")), "a failed save hands nothing over");
        }
    }

    void tailDiscard()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        form.findChild<HvoSimpleTailForm *>()->dropAndQuit();
        QVERIFY(!form.isVisible());
        // Discarding still notifies the platform; what must not reach it is the document text. A
        // data.txt that was never written reads as empty and passes as well.
        QVERIFY(QFile::exists(outputFile("calls.log")));
        QVERIFY(readFile(outputFile("calls.log")).contains("NotifyNewData"));
        QVERIFY(!readFile(outputFile("data.txt")).contains("DOC"));
    }

    void titleClose_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saveOk");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("handedOver");
        // The button texts have a space between the two characters, and BoxAnswerer compares them
        // exactly.
        QTest::newRow("discard") << QStringLiteral("放 弃") << true << true << false;
        QTest::newRow("save") << QStringLiteral("保 存") << true << true << true;
        QTest::newRow("save fails") << QStringLiteral("保 存") << false << false << false;
        // The close can be called off, with the cancel button or by closing the box.
        QTest::newRow("cancel") << QStringLiteral("取消") << true << false << false;
        QTest::newRow("box closed") << QStringLiteral("(closed)") << true << false << false;
    }

    void titleClose()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saveOk);
        QFETCH(bool, closed);
        QFETCH(bool, handedOver);
        FakeCore core;
        core.saveOk = saveOk;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        // The second answer is for the message that follows a failed save. In the rows where only
        // the question appears it is left unused.
        BoxAnswerer answers({answer, QString()});
        form.findChild<HvoSimpleHeadForm *>()->closeHead();
        // value(0) gives an empty string when no box came up, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(answers.shown.value(0), QStringLiteral("是否保存当前内容"));
        QCOMPARE(form.isVisible(), !closed);
        QCOMPARE(readFile(outputFile("data.txt")) == "DOC%2BTEXT", handedOver);
    }

    void push_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << QStringLiteral("保 存") << true;
        QTest::newRow("discard") << QStringLiteral("放 弃") << false;
    }

    void push()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        // Shown first so that the check below can see the load hide it.
        form.ShowFloatToolBarForm();
        BoxAnswerer answers({answer});
        const QString doc = exchangeText(documentHead() + "new");
        m_platform->ChangeFormulaToolDataByDelegate(doc.toStdString());
        // Checked without waiting: the call has to return only after the question is answered and
        // the new document opened. Either answer opens the document; only saving writes data.txt.
        QCOMPARE(answers.shown, QStringList{QStringLiteral("使用了新的内容，是否保存当前内容")});
        QCOMPARE(core.opened, QStringList{doc});
        QCOMPARE(QFile::exists(outputFile("data.txt")), saved);
        QVERIFY(!form.FloatToolBar()->isVisible());
        QTRY_COMPARE(form.focusWidget(), static_cast<QWidget *>(core.form));
    }

    void pushWhileDialogOpen()
    {
        // The load would delete what the open dialog edits: it waits.
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        const QString first = exchangeText(documentHead() + "first");
        const QString second = exchangeText(documentHead() + "second");
        QDialog dialog(&form);
        QStringList openedWhileDialog;
        // With a delay of 0 this runs as soon as the dialog's own event loop turns, so both pushes
        // arrive while it is open.
        QTimer::singleShot(0, &dialog, [&] {
            m_platform->ChangeFormulaToolDataByDelegate(first.toStdString());
            m_platform->ChangeFormulaToolDataByDelegate(second.toStdString());
        });
        // The pushes come through the platform's queued signal: the dialog
        // closes once both have been taken (held or, wrongly, opened), not
        // after a fixed time a loaded machine may not keep.
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            if (!form.HasHeldContent() && core.opened.isEmpty() && waited.elapsed() < 10000)
                return;
            poll.stop();
            // Once the first push is seen, another 300 ms give the second one, or a load that
            // should not happen, time to show. The list is copied before accept(), as loading is
            // allowed from the moment the dialog closes.
            QTimer::singleShot(300, &dialog, [&] {
                openedWhileDialog = core.opened;
                dialog.accept();
            });
        });
        poll.start(20);
        dialog.exec();
        QVERIFY2(openedWhileDialog.isEmpty(), "nothing is loaded while the dialog is open");
        // Closing the dialog does not load by itself; the held content is opened later, from the
        // event loop that QTRY_COMPARE runs.
        QVERIFY(form.HasHeldContent());
        BoxAnswerer answers({QStringLiteral("放 弃")});
        // Only the later push is opened. It replaced the first while both waited, so the user is
        // asked once and not twice.
        QTRY_COMPARE(core.opened, QStringList{second});
        QCOMPARE(answers.shown.size(), 1);
        QVERIFY(!form.HasHeldContent());
    }

    void directCallAsksNothing()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        // Here to record a box that should not appear; without it such a box would block the test
        // instead of failing it.
        BoxAnswerer answers({QString()});
        const QString doc = exchangeText(documentHead());
        form.QNJYChangeDravixData(doc);
        QVERIFY(answers.shown.isEmpty());
        QCOMPARE(core.opened, QStringList{doc});
    }

    void commands()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        // The floating bar's commands go to DrawContent() and the manager's to FuncByTBManager(),
        // each with its text unchanged.
        emit form.FloatToolBar()->toolFunc(QStringLiteral("OnDrawObject+3700"));
        emit m_manager->tbFuncProxy(QStringLiteral("OnFontBold+2+0+3"));
        QCOMPARE(core.drawn, QStringList{QStringLiteral("OnDrawObject+3700")});
        QCOMPARE(core.funcs, QStringList{QStringLiteral("OnFontBold+2+0+3")});
        QSignalSpy echo(&core, SIGNAL(testSIG(QString)));
        emit form.testDravixQtCoreSIG(QStringLiteral("x"));
        // Exactly one: a second connection of the same signal would echo twice.
        QCOMPARE(echo.count(), 1);
    }

    void popupBars()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        const QString key = QStringLiteral("3+10+key");
        form.ShowPopToolBarForm(QPoint(100, 100) + form.mapToGlobal(QPoint()), key);
        QVERIFY(form.PopToolBar(key));
        QVERIFY(form.PopToolBar(key)->isVisible());
        QCOMPARE(core.deriveRequests, 1);
        form.OnClosePopTB(key);
        QVERIFY(!form.PopToolBar(key));
        // Closing a bar that is already gone must do nothing.
        form.OnClosePopTB(key);
    }

    // Every group of every subject tab, opened from its button as the
    // teacher does, lies whole inside the window under the subject tool bar.
    void popUpsStayInside_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("group");
        for (const SubjectTabStruct &tab : DXUI::subjectTabs) {
            // Tabs with a special number do not open pop-up bars from their groups, so they give
            // no rows.
            if (tab.specialId != -1)
                continue;
            for (int g = 0; g < tab.groupCount; ++g)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(tab.name).arg(tab.groups[g].id)))
                    << tab.index << tab.groups[g].id;
        }
    }

    void popUpsStayInside()
    {
        QFETCH(int, tab);
        QFETCH(int, group);
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        auto *subjects = form.findChild<HvoSimpleFixedToolBarForm *>();
        subjects->TBSubjectChanged(QString::number(tab));
        QAction *button = nullptr;
        for (QAction *a : form.findChildren<QAction *>()) {
            // The plus sign after the group keeps group 1 from matching group 10, and the
            // visibility test leaves out buttons of tabs not on show.
            if (a->data().toString().startsWith(QStringLiteral("%1+%2+").arg(tab).arg(group)) && a->isVisible())
                button = a;
        }
        QVERIFY(button);
        button->trigger();
        HvoSimplePopToolBarForm *bar = form.PopToolBar(button->data().toString());
        QVERIFY(bar && bar->isVisible());
        QRect inside = form.rect().adjusted(1, 1, -1, -1);
        // bottom() of a QRect is its last row, not the one after: a bar at 30 that is 60 high ends
        // at 89, and 90 is the first row free for a pop-up.
        inside.setTop(subjects->geometry().bottom() + 1);
        QVERIFY2(inside.contains(bar->geometry()),
                 qPrintable(QStringLiteral("bar at %1,%2 %3x%4 outside %5,%6 %7x%8")
                                .arg(bar->x()).arg(bar->y()).arg(bar->width()).arg(bar->height())
                                .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height())));
        // Its buttons are all there: in rows, or to scroll to.
        QWidget *buttons = bar->findChild<QScrollArea *>()->widget();
        // Buttons with a minimum height set need a scroll bar with some range; otherwise part of
        // them could not be reached.
        QVERIFY(buttons->minimumHeight() == 0 || bar->findChild<QScrollArea *>()->verticalScrollBar()->maximum() > 0);
    }

    void escapeClosesPopUps()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        QVERIFY(showAndWait(form));
        const QString once = QStringLiteral("3+10+once"), kept = QStringLiteral("3+12+kept");
        form.ShowPopToolBarForm(form.mapToGlobal(QPoint(100, 160)), once);
        form.ShowPopToolBarForm(form.mapToGlobal(QPoint(300, 160)), kept);
        // Pinned, so that it would outlast a command; Escape has to close it all the same.
        form.PopToolBar(kept)->findChild<HvoSimplePopToolBarHeadForm *>()->OnBtnUseFixed();
        // Sent to the editor and not to a bar, since the editor is where the focus is while
        // someone types.
        QTest::keyClick(core.form, Qt::Key_Escape);
        QTRY_VERIFY2(!form.PopToolBar(once) && !form.PopToolBar(kept), "Escape closes every pop-up bar on show");

        // Without a pop-up bar Escape is the editor's.
        struct KeyLog : QObject {
            int escapes = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape)
                    ++escapes;
                // Only watches: returning false lets the key travel on to the editor.
                return false;
            }
        } log;
        // Installed after the first Escape, so the count covers only the one pressed with no bar
        // on show.
        core.form->installEventFilter(&log);
        QTest::keyClick(core.form, Qt::Key_Escape);
        QCOMPARE(log.escapes, 1);
    }

    void resolutionKeepsFamily()
    {
        FakeCore core;
        HvoSimpleForm form(&core, m_manager, m_platform);
        // The font belongs to the whole application and would otherwise carry over into the tests
        // that follow.
        const QFont before = QApplication::font();
        form.SetStartupFontFamily(QStringLiteral("Startup Family"));
        form.MWlogicalDotsPerInchChanged(144);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Startup Family"));
        // At 144 dots per inch 28 pixels are 14 points, 28 x 72 / 144. The size follows the
        // resolution while the family set at start-up stays.
        QCOMPARE(QApplication::font().pixelSize(), 28);
        QApplication::setFont(before);
    }

    // PingFang SC wins wherever it stands in the list and whatever its letter case, and comes back
    // spelled as listed. Without it the first family is taken, and an empty list gives the
    // fallback.
    void startupFamily_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("expected");
        QTest::newRow("PingFang SC later in the list")
            << QStringList{"WenQuanYi Micro Hei", "PingFang SC"} << "PingFang SC";
        QTest::newRow("first family") << QStringList{"WenQuanYi Micro Hei", "AR PL UKai CN"} << "WenQuanYi Micro Hei";
        QTest::newRow("case differs") << QStringList{"pingfang sc", "Other"} << "pingfang sc";
        QTest::newRow("no Chinese family") << QStringList{} << "Fallback";
    }

    void startupFamily()
    {
        QFETCH(QStringList, families);
        QFETCH(QString, expected);
        QCOMPARE(HvoStartupFontFamily(families, QStringLiteral("Fallback")), expected);
    }
};

// Makes the application object and runs the private slots. The moc file has to be included after
// it because the classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(tst_HvoSimpleForm)
#include "tst_hvosimpleform.moc"
