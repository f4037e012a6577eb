// The main window's documents: tabs made and closed, opening and saving
// with the recent-file list, the host exchange, printing, full screen, the
// slide show, help, and the facade's main-window operations.
#include "mainwindowtestutil.h"


#include "foundation/filetag.h"
#include "layout/floattypesetarea.h"
#include "layout/typesetarea.h"
#include "shapes/textframe.h"
#include "windows/dockhide.h"
#include "windows/dravixqtcore.h"
#include "windows/dxaction.h"
#include "windows/dxmenubar.h"
#include "windows/toolbar.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>

#include <cmath>

// Drives a main window through whole user workflows and checks what a user would notice: tab
// titles, document text, files on disk and the recent-file list. Dialogs are scripted: a test
// fills m_dialogs->paths and answers, runs a window command, then reads back what was asked,
// proposed or reported. The printing tests write a PDF and judge it by its page count or rendered
// pixels, and skip where the external tools are missing. The configuration, the ruler flags,
// g_bNlfFileFlag and g_DravixMainWin outlive a single window, so the order of setup and teardown
// matters.
extern QPointer<CDXMainWindow> g_DravixMainWin;

class tst_MainWindowDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untitledPagesCountEveryPage();
    void openReplacesOnlyAnUntouchedDocument();
    void showingAndResizingChangeNothingToSave();
    void closeAsksAndKeepsWhatWasNotSaved_data();
    void closeAsksAndKeepsWhatWasNotSaved();
    void savingNamesTheTab();
    void saveAsAddsTheChosenFlavour_data();
    void saveAsAddsTheChosenFlavour();
    void lastCloseLeavesTheCommandsWithoutDocument();
    void recentFiles();
    void recentFilesFromTheStore();
    void failedOpensAndTheLabelRecordNothing();
    void pathsWithAmpersands();
    void exchangeRoundTrip();
    void exchangeRefusesWhatIsNoDocument();
    void closingTheHostAsksForEachDocument_data();
    void closingTheHostAsksForEachDocument();
    void printsTheChosenPagesAtOneScale();
    void printsTheFooterOnLaterPages();
    void printsNoEditMarks();
    void printPreviewShowsAPage();
    void fullScreen();
    void slideShowRunsOnACopy();
    void helpLooksBesideTheProgram();
    void facade();

private:
    // Writes a document holding text to path with a window of its own.
    void writeDocument(const QString& path, const QString& text);
    // Lists the titles in tab order, so one comparison checks the number of tabs, their order and
    // their names together.
    QStringList tabTitles() const;

    // Declared in the order init() fills them. Members are destroyed in reverse, so even without
    // cleanup() the window would go before the fixtures it was built on.
    std::unique_ptr<ToolBoxFixture> m_tables;
    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<FileMessages> m_fileMessages;
    std::unique_ptr<HostedWindow> m_hosted;
};

// Runs once, before the first test. The tests type Chinese text, so a missing CJK font fails here,
// and Qt Test then runs none of the test functions.
void tst_MainWindowDocuments::initTestCase()
{
    DravixInitCoreResources();
    QVERIFY(!TestFonts::cjk().isEmpty());
}

// Qt Test calls this before each test function and before each data row, so a row never sees tabs
// or scripted answers left by the one before.
void tst_MainWindowDocuments::init()
{
    m_tables.reset(new ToolBoxFixture);
    m_dialogs.reset(new WindowDialogs);
    m_fileMessages.reset(new FileMessages);
    m_hosted.reset(new HostedWindow);
}

void tst_MainWindowDocuments::cleanup()
{
    // The reverse of init(): the window goes first, while the dialogs, messages and tables still
    // exist for anything it does on its way out.
    m_hosted.reset();
    m_fileMessages.reset();
    m_dialogs.reset();
    m_tables.reset();
    // These flags are static and survive the window. They are reset here because a failed check
    // returns from a test at once, which could leave the rulers on for the next test.
    CDXDraTypesetArea::m_bShowHorzRuler = CDXDraTypesetArea::m_bShowVertRuler = false;
}

// Types the text into a typeset area that has no parent and belongs to no tab, so the file appears
// without touching the window under test or its scripted dialogs.
void tst_MainWindowDocuments::writeDocument(const QString& path, const QString& text)
{
    CDXDraTypesetArea root(nullptr);
    root.NewFile();
    root.CalcLayout();
    for (QChar c : text)
        root.OnChar(c);
    // Save gets a local copy because path is const; whatever it does to the string, the caller's
    // path stays as it was.
    QString name = path;
    // A failed check leaves only this helper. The test is marked as failed, but the calling
    // function carries on.
    QVERIFY(root.Save(name));
}

QStringList tst_MainWindowDocuments::tabTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_hosted->tabs()->count(); ++i)
        titles << m_hosted->tabs()->tabText(i);
    return titles;
}

// The number in an untitled name counts pages opened from a file as well: a.dvx is the second
// page, so the next new page is 3 and not 2.
void tst_MainWindowDocuments::untitledPagesCountEveryPage()
{
    const QString file = m_hosted->path("a.dvx");
    writeDocument(file, QStringLiteral("a"));
    m_hosted->type(QStringLiteral("x")); // keeps 未命名1 open
    m_hosted->window->pubOpenFile(file);
    m_hosted->window->newDocument();
    QCOMPARE(tabTitles(), (QStringList{"未命名1", "a.dvx", "未命名3"}));
    QVERIFY2(!m_hosted->tabs()->tabBar()->isHidden(), "several pages show the tab bar");
}

void tst_MainWindowDocuments::openReplacesOnlyAnUntouchedDocument()
{
    const QString first = m_hosted->path("first.dvx");
    const QString second = m_hosted->path("second.dvx");
    writeDocument(first, QStringLiteral("one"));
    writeDocument(second, QStringLiteral("two"));
    // Each dialog takes the next path. The first open gets first.dvx, the second gets second.dvx,
    // and the third finds the list empty, which stands for a cancelled dialog.
    m_dialogs->paths = {first, second};
    m_hosted->window->openDocument();
    QCOMPARE(tabTitles(), QStringList{"first.dvx"});
    QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.startsWith(QLatin1String("one")));
    QCOMPARE(m_hosted->root()->m_strPathName, first);
    // One typed character is enough to make the document modified, so the next open must add a tab
    // where the previous one replaced the page.
    m_hosted->type(QStringLiteral("!"));
    m_hosted->window->openDocument();
    QCOMPARE(tabTitles(), (QStringList{"first.dvx", "second.dvx"}));
    // Each dialog is logged as its title key and its command key joined by a bar, which also tells
    // the two open commands apart.
    QCOMPARE(m_dialogs->asked.first(), QStringLiteral("OPEN_Title|Typesetareadra_Command_FileMenuOpen"));
    // A cancelled dialog changes nothing.
    m_hosted->window->openDocumentMode();
    QCOMPARE(m_hosted->tabs()->count(), 2);
    QCOMPARE(m_dialogs->asked.last(), QStringLiteral("OPEN_Title|Typesetareadra_Command_FileMenuopenDocumentMode"));
}

void tst_MainWindowDocuments::showingAndResizingChangeNothingToSave()
{
    QWidget* host = m_hosted->host.get();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    for (int width : {700, 1100}) {
        host->resize(width, 650);
        // The window is resized along with the host, so the test does not depend on the host
        // passing its size on. Events are then processed so that the layout has run before the
        // flag is read.
        m_hosted->window->resize(width, 650);
        QApplication::processEvents();
        QVERIFY2(!m_hosted->root()->IsModified(), "laying out for a new size is no edit");
    }
    const QString file = m_hosted->path("shown.dvx");
    writeDocument(file, QStringLiteral("s"));
    // A second proof that the page still counts as untouched: the opened file takes its place,
    // leaving one tab and raising no question.
    m_hosted->window->pubOpenFile(file);
    QCOMPARE(tabTitles(), QStringList{"shown.dvx"});
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_MainWindowDocuments::closeAsksAndKeepsWhatWasNotSaved_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("savePath"); // empty: the save dialog is cancelled
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QString() << false;
    QTest::newRow("discard") << int(QMessageBox::Discard) << QString() << true;
    QTest::newRow("save, dialog cancelled") << int(QMessageBox::Save) << QString() << false;
    // Saving into a folder that does not exist fails after the user chose Save. The page must then
    // stay open, or the text would be lost.
    QTest::newRow("save fails") << int(QMessageBox::Save) << QStringLiteral("no/such/folder/x.dvx") << false;
    QTest::newRow("save") << int(QMessageBox::Save) << QStringLiteral("kept.dvx") << true;
}

void tst_MainWindowDocuments::closeAsksAndKeepsWhatWasNotSaved()
{
    QFETCH(int, answer);
    QFETCH(QString, savePath);
    QFETCH(bool, closed);
    // Closes the untouched page the fixture starts with, which leaves no tab. newDocument() below
    // then supplies the single page that each row works on.
    m_hosted->window->closeDocument();
    QVERIFY2(m_dialogs->messages.isEmpty(), "an untouched document closes without a question");
    m_hosted->window->newDocument();
    m_hosted->type(QString::fromUtf8("课文"));
    // Becomes null when the page is deleted, which is how the test later tells a destroyed page
    // from one that was merely taken out of the tabs.
    QPointer<CDXDocument> view = m_hosted->tabs()->currentDocument();
    m_dialogs->answers = {QMessageBox::StandardButton(answer)};
    if (!savePath.isEmpty())
        m_dialogs->paths = {m_hosted->path(savePath)};
    m_hosted->window->closeDocument();
    QCOMPARE(m_dialogs->messages, QStringList{"CDXEditorTabcloseDocMessage"});
    QCOMPARE(m_hosted->tabs()->count(), closed ? 0 : 1);
    // The test processes no events between the close and this check, so a deletion put off to the
    // event loop would still show a live pointer here.
    QVERIFY2(closed == view.isNull(), "a closed page goes with its document");
    if (!closed)
        QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.startsWith(QString::fromUtf8("课文")));
    // True only for the last row. The rows "save, dialog cancelled" and "save fails" also answer
    // Save but leave the page open, so they must neither create kept.dvx nor list it as recent.
    const bool saved = answer == QMessageBox::Save && closed;
    QCOMPARE(QFile::exists(m_hosted->path("kept.dvx")), saved);
    QCOMPARE(CDXConfig::isExistsRecentFile(m_hosted->path("kept.dvx")), saved);
}

void tst_MainWindowDocuments::savingNamesTheTab()
{
    m_hosted->type(QStringLiteral("a"));
    // One path for each dialog: c.dvx answers the first save and d.dvx the save under another
    // name.
    m_dialogs->paths = {m_hosted->path("c.dvx"), m_hosted->path("d.dvx")};
    m_hosted->window->saveDocument();
    QCOMPARE(tabTitles(), QStringList{"c.dvx"});
    QVERIFY(!m_hosted->root()->IsModified());
    QCOMPARE(m_dialogs->asked, QStringList{"SAVE_Title|Typesetareadra_Command_FileMenuSave"});
    // A document without a path is proposed under the bare untitled name, without the tab's
    // number. Once saved, it is proposed under its full path.
    QCOMPARE(m_dialogs->proposals, QStringList{QString::fromUtf8("未命名")});
    // Saved under another name, the document is that file, and its tab
    // says so.
    m_hosted->window->saveAsDocument();
    QCOMPARE(m_dialogs->asked.last(), QStringLiteral("SAVEAS_Title|Typesetareadra_Command_FileMenuSave"));
    QCOMPARE(m_dialogs->proposals.last(), m_hosted->path("c.dvx"));
    QCOMPARE(tabTitles(), QStringList{"d.dvx"});
    QCOMPARE(m_hosted->root()->m_strPathName, m_hosted->path("d.dvx"));
    QVERIFY(QFile::exists(m_hosted->path("d.dvx")));
    QVERIFY(CDXConfig::isExistsRecentFile(m_hosted->path("d.dvx")));
    // A document with a path saves without a dialog.
    m_hosted->type(QStringLiteral("b"));
    m_hosted->window->saveDocument();
    // Still two: one dialog from the first save, one from saving under another name, and none from
    // this last save.
    QCOMPARE(m_dialogs->asked.size(), 2);
}

void tst_MainWindowDocuments::saveAsAddsTheChosenFlavour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter"); // the entry chosen in the dialog; empty: the first
    QTest::addColumn<QString>("file");
    const QString dvx = QString::fromUtf8("Dravix文档(*.dvx)");
    const QString nlf = QString::fromUtf8("兼容格式文档(*.nlf)");
    const QString all = QString::fromUtf8("所有文件(*.*)");
    QTest::newRow("native") << "circuit-test" << dvx << "circuit-test.dvx";
    QTest::newRow("compatible") << "circuit-test" << nlf << "circuit-test.nlf";
    QTest::newRow("first entry") << "circuit-test" << QString() << "circuit-test.dvx";
    QTest::newRow("every file, no extension") << "circuit-test" << all << "circuit-test.dvx";
    // With the every-file entry a name's own extension stands, whereas the row above, which has
    // none, gets .dvx.
    QTest::newRow("every file, own extension") << "notes.txt" << all << "notes.txt";
    // A known extension wins over the chosen entry, and case does not matter: lesson.NLF stays as
    // typed although the .dvx entry is chosen.
    QTest::newRow("typed extension kept") << "lesson.NLF" << dvx << "lesson.NLF";
    // Here .v2 does not count as an extension, so the flavour's own is appended and not
    // substituted: circuit.v2 becomes circuit.v2.nlf.
    QTest::newRow("dot in the name") << "circuit.v2" << nlf << "circuit.v2.nlf";
}

// The name typed in the save dialog gets the extension of the flavour
// chosen, so the file is written in that flavour, the open dialog lists it
// and it reads back.
void tst_MainWindowDocuments::saveAsAddsTheChosenFlavour()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, file);
    m_hosted->type(QString::fromUtf8("电路"));
    // A scripted answer may carry the chosen filter after a bar, as in path|filter. Without the
    // bar the dialog's first entry applies.
    m_dialogs->paths = {m_hosted->path(typed) + (filter.isEmpty() ? QString() : QLatin1Char('|') + filter)};
    m_hosted->window->saveAsDocument();
    const QString path = m_hosted->path(file);
    QVERIFY2(QFile::exists(path), qPrintable(QDir(m_hosted->folder.path()).entryList(QDir::Files).join(' ')));
    // In the rows for notes.txt and lesson.NLF the typed name already is the final one, so the
    // file has to exist and this check does not apply.
    if (file != typed)
        QVERIFY2(!QFile::exists(m_hosted->path(typed)), "nothing is written under the bare name");
    QCOMPARE(tabTitles(), QStringList{file});
    QCOMPARE(m_hosted->root()->m_strPathName, path);
    QVERIFY(CDXConfig::isExistsRecentFile(path));
    // Whether the open dialog's patterns would show the file. QDir matches name filters without
    // regard to case, so lesson.NLF is listed and notes.txt is not.
    const bool listed = file.toLower().endsWith(QLatin1String(".dvx")) || file.toLower().endsWith(QLatin1String(".nlf"));
    QCOMPARE(QDir(m_hosted->folder.path()).entryList({"*.dvx", "*.nlf"}, QDir::Files).contains(file), listed);
    // Save as again opens on the file, in its flavour.
    m_dialogs->paths.clear();
    // With no path left this dialog is cancelled and nothing is written, yet it still records the
    // name and the filter it was opened with.
    m_hosted->window->saveAsDocument();
    QCOMPARE(m_dialogs->proposals.last(), path);
    // A .nlf or .dvx file preselects its own entry. For notes.txt no entry is expected.
    QCOMPARE(m_dialogs->shownFilters.last(),
             file.endsWith(QLatin1String(".nlf"), Qt::CaseInsensitive) ? QString::fromUtf8("兼容格式文档(*.nlf)")
             : file.endsWith(QLatin1String(".dvx")) ? QString::fromUtf8("Dravix文档(*.dvx)") : QString());
    // The file reads back in the flavour its name gives.
    m_hosted->window->newDocument();
    m_hosted->window->pubOpenFile(path);
    QCOMPARE(tabTitles().last(), file);
    QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.startsWith(QString::fromUtf8("电路")));
}

void tst_MainWindowDocuments::lastCloseLeavesTheCommandsWithoutDocument()
{
    m_hosted->window->closeDocument();
    QCOMPARE(m_hosted->tabs()->count(), 0);
    QList<int> enabled;
    const QMap<int, CDXAction*> actions = CDXConfig::getActionMap();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        if (it.value()->isEnabled())
            enabled << it.key();
    // QMap iterates in ascending key order, so the collected ids can be compared as a sorted list.
    // Any other command must be disabled without a document, for instance 9007, which opens the
    // print preview.
    QCOMPARE(enabled, (QList<int>{9000, 9001, 9002, 9003, 9010, 9100, 9101}));
    m_hosted->window->newDocument();
    // Everything comes back; the document's own states then follow it.
    for (CDXAction* action : CDXConfig::getActionMap())
        if (action->getId() < 9011 || action->getId() > 9097)
            QVERIFY2(action->isEnabled(), qPrintable(QString::number(action->getId())));
    QVERIFY(CDXConfig::getAction(9015)->isEnabled());
    QVERIFY(!CDXConfig::getAction(9011)->isEnabled());
}

void tst_MainWindowDocuments::recentFiles()
{
    QStringList files;
    for (const char* name : {"r1.dvx", "r2.dvx", "r3.dvx", "r4.dvx", "r5.dvx", "r6.dvx"}) {
        files << m_hosted->path(QLatin1String(name));
        writeDocument(files.last(), QLatin1String(name));
    }
    QMenu* fileMenu = CDXConfig::getMenu("0");
    CDXAction* label = CDXConfig::getAction(9009);
    // Fills the list to its limit of five. An opened file that nobody edits is an untouched
    // document, so each open replaces the last and the tabs do not pile up.
    for (int i = 0; i < 5; ++i) {
        m_dialogs->paths = {files.at(i)};
        m_hosted->window->openDocument();
    }
    QVERIFY2(!label->isVisible(), "the label goes once a file is listed");
    // A guarded pointer, because the test later has to tell an item that was hidden from one that
    // was deleted.
    QPointer<CDXAction> first = CDXMenuBar::recentFileAction(files.at(0));
    QVERIFY(first);
    QCOMPARE(first->text(), files.at(0));
    // Opening the same file again lists it once.
    m_dialogs->paths = {files.at(2)};
    m_hosted->window->openDocument();
    // r3.dvx was already listed, so the list stays at five and no older entry is pushed out.
    QCOMPARE(CDXConfig::s_uiRecentFiles.size(), 5);

    m_dialogs->paths = {files.at(5)};
    m_hosted->window->openDocument();
    QVERIFY2(!CDXConfig::isExistsRecentFile(files.at(0)), "a sixth file drops the one listed longest ago");
    QVERIFY(CDXConfig::isExistsRecentFile(files.at(5)));
    QVERIFY2(first && !first->isVisible(), "its item stays hidden in the menu");
    QVERIFY(!CDXMenuBar::recentFileAction(files.at(0)));
    // The dropped item still exists as a hidden menu entry, but it must be gone from the action
    // map, or code that walks the commands would still meet it.
    QVERIFY(!CDXConfig::getActionMap().values().contains(first.data()));

    // The items stand above the label, in the order they were added.
    QStringList shown;
    // Collects the paths of the visible items above the label. Entries with no data and the hidden
    // item of r1.dvx are passed over.
    const QList<QAction*> items = fileMenu->actions();
    for (int i = 0; i < items.indexOf(label); ++i)
        if (items.at(i)->isVisible() && !items.at(i)->data().toString().isEmpty())
            shown << items.at(i)->data().toString();
    // Opening r3.dvx a second time did not move it: it still stands between r2.dvx and r4.dvx,
    // where it was first added.
    QCOMPARE(shown, (QStringList{files.at(1), files.at(2), files.at(3), files.at(4), files.at(5)}));

    // The store: a big-endian count and each path as a byte count and UTF-16.
    QByteArray expected;
    {
        // r1.dvx has been dropped, so the expected bytes start from r2.dvx. They are built in
        // sorted path order, which for r2 to r6 is also the order in which they were added.
        QStringList stored = files.mid(1);
        stored.sort();
        // QDataStream writes big-endian unless told otherwise, which is the byte order the store
        // is compared against.
        QDataStream out(&expected, QIODevice::WriteOnly);
        out << qint32(stored.size());
        for (const QString& path : stored) {
            // The length counts bytes and not characters. A path of 20 characters gives a length
            // of 40 followed by 20 two-byte units, 44 bytes in all.
            out << quint32(path.size() * 2);
            for (QChar c : path)
                out << quint16(c.unicode());
        }
    }
    QFile store(m_hosted->path("recentfiles.dat"));
    QVERIFY(store.open(QIODevice::ReadOnly));
    QCOMPARE(store.readAll(), expected);

    // An item opens its file.
    m_hosted->tabs()->removeCurrentPage();
    CDXMenuBar::recentFileAction(files.at(3))->trigger();
    QCOMPARE(m_hosted->root()->m_strPathName, files.at(3));
}

void tst_MainWindowDocuments::recentFilesFromTheStore()
{
    const QString a = m_hosted->path("store-a.dvx");
    const QString b = m_hosted->path("store-b.dvx");
    CDXConfig::updateRecentFiles(a);
    CDXConfig::updateRecentFiles(b);
    CDXConfig::updateRecentFileData(QString());
    QFile store(m_hosted->path("recentfiles.dat"));
    QVERIFY(store.open(QIODevice::ReadOnly));
    // Kept as the reference: the bytes must be the same after the second window has read the
    // store.
    const QByteArray before = store.readAll();
    store.close();
    // A new window lists the stored files without writing the store.
    m_hosted->host.reset(new QWidget);
    // The list is static and would survive the old window. Once it is emptied, the items found
    // below can only come from the store.
    CDXConfig::clearRecentFiles();
    // Building the window is the step under test. The host owns it as its parent, so it is not
    // deleted here.
    auto* window = new CDXMainWindow(m_hosted->host.get());
    QVERIFY(CDXMenuBar::recentFileAction(a) && CDXMenuBar::recentFileAction(b));
    QVERIFY(!CDXConfig::getAction(9009)->isVisible());
    QVERIFY(store.open(QIODevice::ReadOnly));
    QCOMPARE(store.readAll(), before);
    Q_UNUSED(window);
}

void tst_MainWindowDocuments::failedOpensAndTheLabelRecordNothing()
{
    QFile broken(m_hosted->path("broken.dvx"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a document at all");
    broken.close();
    // Typed text makes the page modified, so the loop can check that a failed open neither adds a
    // tab nor loses what was there.
    m_hosted->type(QStringLiteral("kept"));
    // Two ways to fail: a path with no file behind it, and a file that exists but holds no
    // document.
    for (const QString& path : {m_hosted->path("missing.dvx"), m_hosted->path("broken.dvx")}) {
        m_dialogs->paths = {path};
        m_hosted->window->openDocument();
        QVERIFY2(!CDXConfig::isExistsRecentFile(path), qPrintable(path));
        QCOMPARE(tabTitles(), QStringList{"未命名1"});
        QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.startsWith(QLatin1String("kept")));
    }
    QVERIFY(CDXConfig::s_uiRecentFiles.isEmpty());
    // The label of the empty list opens nothing.
    CDXConfig::getAction(9009)->trigger();
    QCOMPARE(tabTitles(), QStringList{"未命名1"});
    QVERIFY(CDXConfig::s_uiRecentFiles.isEmpty());
}

void tst_MainWindowDocuments::pathsWithAmpersands()
{
    const QString path = m_hosted->path("Q&A.dvx");
    writeDocument(path, QStringLiteral("q"));
    m_dialogs->paths = {path};
    m_hosted->window->openDocument();
    CDXAction* item = CDXMenuBar::recentFileAction(path);
    QVERIFY(item);
    // Qt reads a single ampersand in a menu text as the mark of a shortcut letter, so it has to be
    // doubled to be shown: Q&A.dvx becomes Q&&A.dvx. The item is still looked up by the plain
    // path.
    QCOMPARE(item->text(), QString(path).replace(QLatin1String("&"), QLatin1String("&&")));
    // Opened again from its item, and not listed twice.
    m_hosted->tabs()->removeCurrentPage();
    // The item has to open the real path and not its displayed text, because a file named Q&&A.dvx
    // does not exist. Opening the wrong name would also show up as a second list entry.
    item->trigger();
    QCOMPARE(m_hosted->root()->m_strPathName, path);
    QCOMPARE(CDXConfig::s_uiRecentFiles.size(), 1);
}

void tst_MainWindowDocuments::exchangeRoundTrip()
{
    m_hosted->type(QString::fromUtf8("数学课本"));
    QString data, picture;
    // Started at 1 so that the later check proves something: left alone they add up to 3, and
    // SaveDravix has to bring the sum to 0.
    int y = 1, base = 1, height = 1;
    QVERIFY(m_hosted->window->SaveDravix(data, picture, y, base, height));
    // Form decoding turns a plus sign into a space, which would damage the text on its way through
    // a web page, so neither string may hold one.
    QVERIFY(!data.contains(QLatin1Char('+')) && !picture.contains(QLatin1Char('+')));
    QCOMPARE(y + base + height, 0);
    // The flag is shared by the whole process, so an exchange must not leave it set. It is checked
    // again after the second save and after each refused load.
    QVERIFY(!g_bNlfFileFlag);

    // Handed out, the document counts as saved: the loaded copy replaces it.
    QVERIFY(!m_hosted->root()->IsModified());
    QVERIFY(m_hosted->window->LoadDravix(data));
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(tabTitles(), QStringList{"webdata"});
    QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.startsWith(QString::fromUtf8("数学课本")));
    QString again, picture2;
    QVERIFY(m_hosted->window->SaveDravix(again, picture2, y, base, height));
    // Saving the loaded copy gives the same string again, so nothing was lost on the way and
    // saving the same content twice gives the same data.
    QCOMPARE(again, data);
    QVERIFY(!g_bNlfFileFlag);

    // A modified document is asked about; Cancel keeps it beside the new tab.
    m_hosted->type(QStringLiteral("!"));
    // No answer is scripted here, and the question is then treated as cancelled. The load still
    // succeeds, in a tab of its own.
    QVERIFY(m_hosted->window->LoadDravix(data));
    QCOMPARE(m_dialogs->messages, QStringList{"CDXEditorTabcloseDocMessage"});
    QCOMPARE(tabTitles(), (QStringList{"webdata", "webdata"}));
    QCOMPARE(m_hosted->tabs()->currentIndex(), 1);
}

void tst_MainWindowDocuments::exchangeRefusesWhatIsNoDocument()
{
    m_hosted->type(QStringLiteral("kept"));
    // An empty text and two strings that hold no document must be refused alike.
    for (const QString& text : {QString(), QStringLiteral("bm90IGEgZG9jdW1lbnQ="), QStringLiteral("%%%")}) {
        QVERIFY(!m_hosted->window->LoadDravix(text));
        QCOMPARE(tabTitles(), QStringList{"未命名1"});
        QVERIFY(m_hosted->root()->GetRootTextArea()->m_strText.startsWith(QLatin1String("kept")));
        // The page is modified, yet no question appears: the data has to be found unusable before
        // the user is asked about the current document.
        QVERIFY(m_dialogs->messages.isEmpty());
        QVERIFY(!g_bNlfFileFlag);
    }
    // Without a document nothing is handed out.
    m_hosted->tabs()->removeCurrentPage();
    // Prefilled so that a failed save is seen to clear both strings. The facade behaves
    // differently when it has no window at all: there the arguments keep their values.
    QString data = QStringLiteral("old"), picture = QStringLiteral("old");
    int y = 1, base = 1, height = 1;
    QVERIFY(!m_hosted->window->SaveDravix(data, picture, y, base, height));
    QVERIFY(data.isEmpty() && picture.isEmpty());
}

void tst_MainWindowDocuments::closingTheHostAsksForEachDocument_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("closing the host") << false;
    QTest::newRow("exit") << true;
}

// Runs the same two attempts for each way of closing. Of the three pages the middle one is never
// typed in, so two questions are expected and not three.
void tst_MainWindowDocuments::closingTheHostAsksForEachDocument()
{
    QFETCH(bool, byExit);
    QWidget* host = m_hosted->host.get();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    m_hosted->type(QStringLiteral("one"));
    m_hosted->window->newDocument();
    m_hosted->window->newDocument();
    m_hosted->type(QStringLiteral("three"));
    auto close = [&] {
        if (byExit)
            m_hosted->window->exitExe();
        else
            host->close();
    };
    // Discard for the first, Cancel for the third: everything stays.
    m_dialogs->answers = {QMessageBox::Discard, QMessageBox::Cancel};
    close();
    QCOMPARE(m_dialogs->messages.size(), 2);
    QVERIFY(host->isVisible());
    QCOMPARE(m_hosted->tabs()->count(), 3);
    // Save the first, drop the third: the host closes.
    m_dialogs->messages.clear();
    // The first page is asked about again, so its earlier Discard was not remembered. It has no
    // path yet, which is why Save needs a scripted one.
    m_dialogs->answers = {QMessageBox::Save, QMessageBox::Discard};
    m_dialogs->paths = {m_hosted->path("one.dvx")};
    close();
    QVERIFY2(m_dialogs->messages.size() == 2, qPrintable(m_dialogs->messages.join(" ")));
    QVERIFY(!host->isVisible());
    QVERIFY(QFile::exists(m_hosted->path("one.dvx")));
}

namespace {

// The rectangle of ink (not white) on page 1 of a PDF, rendered at 30 dpi.
// The first page of a PDF as pdftoppm draws it at dpi; null when it cannot.
QImage firstPage(const QString& pdf, const QString& folder, int dpi)
{
    // pdftoppm appends a page number and .png to this prefix and may pad the number with zeros, so
    // the result is found by pattern and not by a fixed name.
    const QString prefix = folder + QStringLiteral("/page");
    // A nonzero result covers a tool that reports an error as well as one that crashes or cannot
    // be started.
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", pdf, prefix}) != 0)
        return QImage();
    QDir dir(folder);
    const QStringList pages = dir.entryList({QStringLiteral("page*.png")});
    const QImage image = pages.isEmpty() ? QImage() : QImage(dir.filePath(pages.first()));
    // The image is already in memory. Leftover pages would match the pattern on the next call,
    // which could then return the picture of an earlier PDF.
    for (const QString& page : pages)
        dir.remove(page);
    return image;
}

// Unites the pixels with a grey value below 200 into one bounding rectangle, which leaves out the
// palest edges of smoothed text. At 30 dpi a pixel is about 0.85 mm. A null image has no pixels to
// visit, so the result is empty, and the callers check for that.
QRect inkOfFirstPage(const QString& pdf, const QString& folder)
{
    const QImage image = firstPage(pdf, folder, 30);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Prints pages from .. to of the current document into the PDF file pdf.
void printToPdf(CDXMainWindow* window, QPrinter& printer, const QString& pdf, int from, int to)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Qt merely stores this range; choosing the pages is up to printDocument. Tests that print one
    // page pass it as both ends, so it becomes the first page of the PDF.
    printer.setFromTo(from, to);
    window->printDocument(&printer);
}

// Reads the count from pdfinfo's line that starts with "Pages:". The label is six characters long,
// so mid(6) followed by trimming turns "Pages:   2" into 2. The result is -1 when the tool does
// not finish or prints no such line.
int pdfPages(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished())
        return -1;
    for (const QString& line : QString::fromLatin1(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

void tst_MainWindowDocuments::printsTheChosenPagesAtOneScale()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftoppm) is not installed");
    CDXDraTypesetArea* root = m_hosted->root();
    // Five pages: a text on each, a page break after each but the last.
    for (int page = 1; page <= 5; ++page) {
        m_hosted->type(QStringLiteral("Page %1 text").arg(page));
        if (page < 5)
            root->InsertSeparator();
    }
    QCOMPARE(root->GetPageCount(), 5L);

    QRect first;
    // The two zooms differ by a factor of two. If the view's zoom leaked into the print, ink 60
    // pixels wide at 0.75 would be about 120 wide at 1.5, far beyond the tolerance below.
    for (double zoom : {0.75, 1.5}) {
        root->m_dZoom = zoom;
        const QString pdf = m_hosted->path(QStringLiteral("print-%1.pdf").arg(zoom));
        QPrinter printer(QPrinter::HighResolution);
        printToPdf(m_hosted->window, printer, pdf, 2, 3);
        // An exact comparison is meant: the old value has to be put back, since dividing a scaled
        // value back could miss it by a rounding error.
        QVERIFY2(root->m_dZoom == zoom, "the view's zoom comes back exactly");
        QCOMPARE(printer.fromPage(), 2);
        QCOMPARE(printer.toPage(), 3);
        // Pages 2 to 3 make two sheets, so the first page of the PDF, measured below, is page 2 of
        // the document.
        QCOMPARE(pdfPages(pdf), 2);
        // When set, the variable names a folder that receives a copy for viewing. QFile::copy does
        // not overwrite, so a copy kept by an earlier run stays.
        if (qEnvironmentVariableIsSet("DRAVIX_KEEP_PRINT"))
            QFile::copy(pdf, QStringLiteral("%1/print-%2.pdf").arg(qEnvironmentVariable("DRAVIX_KEEP_PRINT")).arg(zoom));
        const QRect ink = inkOfFirstPage(pdf, m_hosted->folder.path());
        QVERIFY2(!ink.isEmpty(), "page 2 is drawn");
        // The first zoom supplies the reference. The second may differ from it by one pixel each
        // way, which allows for rounding at 30 dpi.
        if (first.isNull())
            first = ink;
        else
            QVERIFY2(std::abs(ink.width() - first.width()) <= 1 && std::abs(ink.height() - first.height()) <= 1,
                     qPrintable(QStringLiteral("%1x%2 against %3x%4")
                                    .arg(ink.width()).arg(ink.height()).arg(first.width()).arg(first.height())));
    }
    QCOMPARE(root->m_nDisplayPage, -1);
}

// The marks that help editing (paragraph ends, the page-break line, the
// boxes of a formula's empty slots) stay on the screen: a printed page is
// the same with them shown or hidden.
void tst_MainWindowDocuments::printsNoEditMarks()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftoppm) is not installed");
    CDXDraTypesetArea* root = m_hosted->root();
    m_hosted->type(QStringLiteral("ab "));
    CDXTypesetArea* body = root->GetRootTextArea();
    // The object takes the place where the caret stands now. Remembering that position lets the
    // test check that it arrived and put the caret just behind it, at one position further.
    const qint64 at = body->m_nCaretPos;
    root->OnDrawObject(1001);
    QVERIFY(body->GetDrawObject(at));
    // Makes the body the current area again with the caret after the object, so that the next
    // characters go into the body text and the formula's slots stay empty.
    root->m_pCurTypesetArea = body;
    body->m_nCaretPos = at + 1;
    m_hosted->type(QStringLiteral(" c"));
    // Puts a page break on page 1, so that its line is among the marks that must not be printed.
    // The letter typed next falls on page 2 and is not part of the comparison.
    root->InsertSeparator();
    m_hosted->type(QStringLiteral("d"));
    auto print = [&](int marks) {
        root->ViewParaMark(marks);
        const QString pdf = m_hosted->path(QStringLiteral("marks-%1.pdf").arg(marks));
        QPrinter printer(QPrinter::HighResolution);
        printToPdf(m_hosted->window, printer, pdf, 1, 1);
        // Rendered at 100 dpi, finer than the 30 dpi used for measuring ink, so that thin marks
        // are not lost in the scaling.
        return firstPage(pdf, m_hosted->folder.path(), 100);
    };
    const QImage hidden = print(0);
    const QImage shown = print(1);
    // Two null images compare equal, and so do two blank pages. This check and the next keep a
    // failed rendering or an empty print from passing as a match.
    QVERIFY(!shown.isNull());
    QVERIFY2(!inkOfFirstPage(m_hosted->path("marks-1.pdf"), m_hosted->folder.path()).isEmpty(), "the page is printed");
    QVERIFY2(shown == hidden, "the paragraph-mark switch changes nothing on paper");
}

// The preview and print command opens its dialog as large as the screen's
// free area, with room for a page, also where nothing maximises it (its
// own size was a strip of tool buttons then).
void tst_MainWindowDocuments::printPreviewShowsAPage()
{
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    m_hosted->type(QString::fromUtf8("第一页"));
    // Both start out as invalid sizes with negative sides, so if the dialog is never found the
    // size checks at the end fail.
    QSize dialogSize, pageRoom;
    // The preview paints its pages (with the print's progress box) before
    // its own loop runs: it is looked for until it runs modally.
    int ticks = 0;
    QTimer poll;
    // The triggered command blocks while its dialog is open, so the dialog can only be examined
    // from a timer that its event loop serves.
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // Waits for up to 200 ticks of 20 ms, about four seconds, before falling back to a dialog
        // that exists as a child of the window but is not the active modal one.
        if (!dialog && ++ticks < 200)
            return;
        // Stopped before events are processed below, or another tick could enter this function
        // again while it is still at work.
        poll.stop();
        if (!dialog)
            dialog = qobject_cast<QPrintPreviewDialog*>(m_hosted->window->findChild<QPrintPreviewDialog*>());
        if (!dialog)
            return;
        // Its size when nothing maximises it (no window manager).
        dialog->showNormal();
        // Lets the change to the normal state take effect before the size is read.
        QApplication::processEvents();
        dialogSize = dialog->size();
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            pageRoom = preview->size();
        // Ends the dialog's loop, which lets the trigger() call below return.
        dialog->reject();
    });
    poll.start(20);
    CDXConfig::getAction(9007)->trigger();
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // On a free area of 1920 by 1040, for example, the dialog must be at least 1440 by 780 and the
    // page view at least 520 high.
    QVERIFY2(dialogSize.width() >= screen.width() * 3 / 4 && dialogSize.height() >= screen.height() * 3 / 4,
             qPrintable(QStringLiteral("%1 x %2").arg(dialogSize.width()).arg(dialogSize.height())));
    QVERIFY2(pageRoom.height() >= screen.height() / 2,
             qPrintable(QStringLiteral("%1 x %2").arg(pageRoom.width()).arg(pageRoom.height())));
}

// A footer box of page 1 shown on every page is printed at the foot of
// each printed page, the later ones as well.
void tst_MainWindowDocuments::printsTheFooterOnLaterPages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftoppm) is not installed");
    CDXDraTypesetArea* root = m_hosted->root();
    for (int page = 1; page <= 3; ++page) {
        m_hosted->type(QStringLiteral("Page %1 text").arg(page));
        if (page < 3)
            root->InsertSeparator();
    }
    QCOMPARE(root->GetPageCount(), 3L);
    const qint64 scroll = root->m_nScrollY;
    // Prints a single page into a file of its own. The second round uses the same names and
    // replaces the files of the first, whose ink has been measured by then.
    auto print = [&](int page) {
        const QString pdf = m_hosted->path(QStringLiteral("footer-%1.pdf").arg(page));
        QPrinter printer(QPrinter::HighResolution);
        printToPdf(m_hosted->window, printer, pdf, page, page);
        return inkOfFirstPage(pdf, m_hosted->folder.path());
    };
    // The ink of each page before the box exists, which is what the later prints are compared
    // with.
    QVector<QRect> bodies;
    for (int page : {1, 2, 3})
        bodies << print(page);

    auto* box = new CDrawObject_Geometry_HeaderFooterBox(3000, 900);
    box->m_pParent = root;
    root->m_arrFloatObject.append(box);
    // The box starts 2000 units above the page height and is 900 high, so it ends 1100 units short
    // of the foot.
    root->SetDrawObjectPos(QPoint(1000, int(root->m_nPageHeight) - 2000), box);
    box->Init(240);
    box->Init2();
    // No border: what shows is the box's text.
    box->m_propLine.m_nStyle = 0;
    // Page 1 is a first page, page 2 an even one and page 3 an odd one, so the loop below needs
    // all three flags.
    box->m_byShowFirst = box->m_byShowOdd = box->m_byShowEven = 1;
    CFloatTypesetArea* area = box->Area();
    area->m_strText = QStringLiteral("HHHH\r");
    // One font entry for each character, the closing paragraph mark included: HHHH and \r need
    // five entries.
    area->m_arrwFontDsr = QVector<quint16>(area->m_strText.size(), 0);
    // The text was set directly and not typed, so nothing has laid it out yet; this call does.
    area->Typeset(DX_TYPESET_ALL_NO_PARENT, -1);
    for (int page : {1, 2, 3}) {
        const QRect body = bodies.at(page - 1);
        // At 30 dpi the required 100 pixels are more than eight centimetres. If the box were
        // missing on a page, the ink would end where the body ends and the check would fail.
        const QRect ink = print(page);
        // The box's text lies near the foot, far below the page's one line.
        QVERIFY2(!body.isEmpty() && ink.bottom() > body.bottom() + 100,
                 qPrintable(QStringLiteral("page %1: ink to y %2, body to %3").arg(page).arg(ink.bottom()).arg(body.bottom())));
    }
    // Pages further down were printed in between, and the view must still stand where it stood.
    QCOMPARE(root->m_nScrollY, scroll);
}

void tst_MainWindowDocuments::fullScreen()
{
    QWidget* host = m_hosted->host.get();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    CDockHide* dock = m_hosted->window->dockHide();
    // One bar is hidden beforehand, with its menu check removed to match, so that leaving full
    // screen can be seen to show bars regardless of their earlier state.
    CToolBar::ShowOrHideToolBar(9029, false);
    CDXConfig::getAction(9029)->setChecked(false);
    // The same command enters and leaves full screen; the second call below is the way back.
    m_hosted->window->OnViewFullScreen();
    QVERIFY(host->isFullScreen());
    for (int id : {9027, 9028, 9029, 9272}) {
        QVERIFY2(!CDXConfig::getAction(id)->isChecked(), qPrintable(QString::number(id)));
        QVERIFY(CDXConfig::getToolBar(id)->isHidden());
    }
    // Equal minimum and maximum widths pin the collapsed dock to a strip 5 pixels wide, which the
    // layout cannot widen.
    QCOMPARE(dock->minimumWidth(), 5);
    QCOMPARE(dock->maximumWidth(), 5);
    QVERIFY(!dock->isExpanded());
    m_hosted->window->OnViewFullScreen();
    QVERIFY(!host->isFullScreen());
    for (int id : {9027, 9028, 9029, 9272}) {
        QVERIFY2(CDXConfig::getAction(id)->isChecked(), "leaving shows every bar, also one hidden before");
        QVERIFY(!CDXConfig::getToolBar(id)->isHidden());
    }
    QVERIFY(dock->isExpanded());
    QCOMPARE(dock->minimumWidth(), 149);
    // The width follows only when the layout has run, so it is polled, while the minimum above is
    // set at once.
    QTRY_VERIFY(dock->width() >= 149);
}

void tst_MainWindowDocuments::slideShowRunsOnACopy()
{
    CDXDraTypesetArea::m_bShowHorzRuler = CDXDraTypesetArea::m_bShowVertRuler = false;
    m_dialogs->paths = {m_hosted->path("lesson.dvx")};
    m_hosted->type(QString::fromUtf8("第一页"));
    m_hosted->window->saveDocument();
    // Typed after saving, so lesson.dvx lacks it. Finding it in the show proves that the copy is
    // taken from the document in memory and not from the file.
    m_hosted->type(QStringLiteral("!"));
    CDXDraTypesetArea* source = m_hosted->root();
    QString seen;
    int tabsDuringShow = 0;
    // Called while the show is running. The text and the tab count are taken here because the
    // copy's tab is gone once OnSlideRun returns; afterwards its address is only compared.
    m_dialogs->duringShow = [&](CDXDraTypesetArea* copy) {
        seen = copy->GetRootTextArea()->m_strText;
        tabsDuringShow = m_hosted->tabs()->count();
    };
    m_hosted->window->OnSlideRun();
    QCOMPARE(m_dialogs->shownRoots.size(), 1);
    QVERIFY(m_dialogs->shownRoots.first() != source);
    QVERIFY2(seen.startsWith(QString::fromUtf8("第一页!")), qPrintable(seen));
    // The copy occupies a tab of its own during the show and must give it up again, leaving the
    // source as the current document.
    QCOMPARE(tabsDuringShow, 2);
    QCOMPARE(m_hosted->tabs()->count(), 1);
    QCOMPARE(m_hosted->root(), source);
    QCOMPARE(source->m_strPathName, m_hosted->path("lesson.dvx"));
    QVERIFY2(source->IsModified(), "the show leaves the modified flag as it was");
    // The temporary file behind the copy is removed, and the check before this one makes sure the
    // source has not taken over its name.
    QVERIFY(!QFile::exists(m_hosted->path("SlideTem.dvx")));
    QVERIFY2(!CDXDraTypesetArea::m_bShowHorzRuler && !CDXDraTypesetArea::m_bShowVertRuler,
             "the show leaves the rulers off as they were");
    // Shown before the show, they show after it.
    CDXDraTypesetArea::m_bShowHorzRuler = CDXDraTypesetArea::m_bShowVertRuler = true;
    m_hosted->window->OnSlideRun();
    QCOMPARE(m_dialogs->shownRoots.size(), 2);
    QVERIFY(CDXDraTypesetArea::m_bShowHorzRuler && CDXDraTypesetArea::m_bShowVertRuler);
    CDXDraTypesetArea::m_bShowHorzRuler = CDXDraTypesetArea::m_bShowVertRuler = false;

    // Without a show to offer nothing happens.
    m_dialogs->refused = {CDXCommandDialogs::SlideShow};
    m_hosted->window->OnSlideRun();
    QCOMPARE(m_dialogs->shownRoots.size(), 2);
}

void tst_MainWindowDocuments::helpLooksBesideTheProgram()
{
    // No help file is built beside the tests, whatever the working folder
    // holds.
    QDir(m_hosted->folder.path()).mkpath(QStringLiteral("dialog"));
    // An empty decoy. A search that started from the working folder would find it and report
    // nothing, so the expected message shows that the search looks elsewhere.
    QFile decoy(m_hosted->path("dialog/66688.chm"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.close();
    m_hosted->window->HelpRun();
    QCOMPARE(m_dialogs->messages, QStringList{"CDXMainWindowHelpMissing"});
}

void tst_MainWindowDocuments::facade()
{
    // The facade creates a window of its own, so the fixture's has to go first. cleanup() copes
    // with that, as resetting an empty pointer does nothing.
    m_hosted.reset();
    QTemporaryDir folder;
    const QString oldFolder = QDir::currentPath();
    // Files written relative to the working folder land in a temporary one. The old folder is
    // restored at the end, before the temporary one is deleted.
    QDir::setCurrent(folder.path());
    DravixQtCore core;
    QString data = QStringLiteral("kept"), picture = QStringLiteral("kept");
    int y = 7, base = 7, height = 7;
    // Without a window the call fails and leaves its arguments alone: both strings still read
    // "kept" and three times 7 makes 21.
    QVERIFY(!core.SaveDravix(data, picture, y, base, height));
    QCOMPARE(data + picture + QString::number(y + base + height), QStringLiteral("keptkept21"));
    // Closing when nothing is open must be harmless.
    core.CloseDravix();

    QWidget host;
    host.resize(900, 600);
    core.OpenDravix(QString(), &host);
    // A guarded copy of the global pointer. After CloseDravix both must be null, which shows that
    // the window was deleted and not just forgotten.
    QPointer<CDXMainWindow> window = g_DravixMainWin.data();
    QVERIFY(window && window->parent() == &host);
    // The window takes the host's size at the time of opening as its minimum.
    QCOMPARE(window->minimumSize(), QSize(900, 600));
    QCOMPARE(window->editorTab()->count(), 1);
    window->currentRoot()->OnChar(QChar('x'));
    QVERIFY(core.SaveDravix(data, picture, y, base, height));
    QVERIFY(!data.isEmpty());
    core.CloseDravix();
    QVERIFY(!window && !g_DravixMainWin);

    // A further open reuses the window and loads into it.
    core.OpenDravix(data, &host);
    window = g_DravixMainWin.data();
    // The document loaded by the first open is unmodified, so the second load replaces it without
    // a question and one tab remains.
    core.OpenDravix(data, &host);
    QCOMPARE(g_DravixMainWin.data(), window.data());
    QCOMPARE(host.findChildren<CDXMainWindow*>().size(), 1);
    QStringList titles;
    for (int i = 0; i < window->editorTab()->count(); ++i)
        titles << window->editorTab()->tabText(i);
    QCOMPARE(titles, QStringList{"webdata"});
    // With every tab closed there is nothing to hand out.
    while (window->editorTab()->count() > 0)
        window->editorTab()->removeCurrentPage();
    // Unlike the first call in this test, there is a window now but no page in it, and the save
    // must fail all the same.
    QVERIFY(!core.SaveDravix(data, picture, y, base, height));
    core.CloseDravix();
    QVERIFY(!window);
    QDir::setCurrent(oldFolder);
}

// Supplies main() with an application object, which the widgets need. The class is declared in a
// source file, so its generated meta-object code has to be included here to be compiled.
QTEST_MAIN(tst_MainWindowDocuments)
#include "tst_mainwindowdocuments.moc"
