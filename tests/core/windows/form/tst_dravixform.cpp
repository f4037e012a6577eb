// The editor form and the facade a host drives it through: command strings
// run one event-loop turn later and only through the command table, the
// host's document exchange, the relayed command states and the form's keys.
#include "recordingcalls.h"
#include "uicorestrings.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "document/filemessage.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "resources/coreresources.h"
#include "tables/table.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"
#include "windows/dxdravixform.h"
#include "windows/hostexchange.h"

#include "../../../common/testfonts.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// Null until the facade has made the form. The tests reach the form through this pointer, since
// the facade itself hands out a plain QWidget.
extern CDXDravixForm* g_pDravixWin2;

namespace {

// Keeps the state reports as "id:type:value" lines, a bool written as 1 or 0. It is a QObject so
// that it can be the context of the connections: they end when a test's local log is destroyed,
// while the facade lives on into the next test.
struct StateLog : QObject
{
    QStringList reports;
    void attach(DravixQtCore& core)
    {
        QObject::connect(&core, &DravixQtCore::updateMenuStateByTypeset, this,
                         [this](bool v, ushort id, int type) {
                             reports << QStringLiteral("%1:%2:%3").arg(id).arg(type).arg(v ? 1 : 0);
                         });
        QObject::connect(&core, &DravixQtCore::updateMenuStrStateByTypeset, this,
                         [this](const QString& text, ushort id, int type) {
                             // The text is filled in last, so a percent sign followed by a digit
                             // inside it is not taken for a place marker.
                             reports << QStringLiteral("%1:%2:%3").arg(id).arg(type).arg(text);
                         });
    }
    // Gives the latest value reported for an id and type, as later reports override earlier ones.
    // After "9213:1:10.5" and "9213:1:22" it returns "22". With no matching report the result is
    // an empty string, which differs from a reported "0".
    QString value(ushort id, int type) const
    {
        // The closing colon is part of the match, so type 1 does not also find the reports of a
        // type 12.
        const QString head = QStringLiteral("%1:%2:").arg(id).arg(type);
        QString last;
        for (const QString& r : reports)
            if (r.startsWith(head))
                last = r.mid(head.size());
        return last;
    }
    // Lists the ids in the order reported, with a run of the same id counted once: reports for
    // 9084, 9084, 9085 give 9084, 9085. An id that returns after another one is listed again.
    QList<int> order() const
    {
        QList<int> ids;
        for (const QString& r : reports) {
            const int id = r.section(QLatin1Char(':'), 0, 0).toInt();
            if (ids.isEmpty() || ids.last() != id)
                ids << id;
        }
        return ids;
    }
};

// Answers the insert-table dialog with a table of two rows of three cells.
struct TableDialog : CDXCommandDialogs
{
    // Takes effect from construction to destruction, so the object must still exist when the event
    // loop gets to the queued table command.
    TableDialog() { Install(this); }
    ~TableDialog() override { Install(nullptr); }
    bool Provides(Kind) const override { return true; }
    bool RunInsertTable(tagInsertTableDialogData& data) override
    {
        data.nRows = 2;
        data.nCols = 3;
        return true;
    }
};

// Answers the save question with a prepared button and records it.
struct QuestionDialogs : CDXCommandDialogs
{
    // Initialised before the constructor's body runs, so it holds the dialogs installed earlier
    // and not this object; the destructor puts them back.
    CDXCommandDialogs* previous = Instance();
    QuestionDialogs() { Install(this); }
    ~QuestionDialogs() override { Install(previous); }
    QMessageBox::StandardButton Message(const QString& key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString&) override
    {
        asked << key;
        return answer;
    }
    // A test that prepares no button answers Cancel.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QStringList asked;
};

// At file scope because the handler is a free function and has no object to write to. It keeps its
// content between data rows, so a test clears it first.
QStringList g_fileMessages;
void recordFileMessage(DXFileMessageKind, const QString&, const QString& text)
{
    g_fileMessages << text;
}

// Picks the path in the next file dialog as soon as it is up: typed into
// its name field as a user types a full path, and accepted at once, before
// the dialog's folder model answers and puts another name there.
void chooseInFileDialog(const QString& path)
{
    // Has to be called before the command that opens the dialog, because that command does not
    // return until the dialog closes. The timer then ticks inside the dialog's own event loop. It
    // has no parent and deletes itself after its one choice.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        // Until a file dialog is the active modal widget the cast gives null, and the next tick
        // tries again. Another kind of modal dialog is left alone in the same way.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        // Once only: the timer is deleted in the next event loop, which may
        // be that of a later file dialog, where a second tick would choose
        // this path there.
        timer->stop();
        timer->deleteLater();
        name->setText(path);
        // QFileDialog declares accept as protected, so it is reached by name through the
        // meta-object. The direct connection runs it within this tick.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    timer->start(10);
}

// Builds a document in memory with one font record and one paragraph record and returns it as file
// bytes, or an empty array when saving fails. A caller that needs a certain flavour must set it
// before the call.
QByteArray documentBytes(const QString& text, const QString& family = QString())
{
    CDXDraTypesetArea root;
    auto* font = new CFontDescr;
    if (!family.isEmpty())
        font->m_Font.setFamily(family);
    root.m_arrFontDescr << font;
    root.m_arrParaDescr << new CParaDescr;
    root.InsertText(text.toUtf8().constData(), 0);
    QBuffer buffer;
    return root.SaveFile(&buffer) ? buffer.data() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and all of them share one facade
// and one form. The order therefore matters: facadeBeforeForm needs a process without a form, and
// facadeMakesOneForm creates the one that later tests use. Tests that depend on the content start
// by loading a new document.
class TestDravixForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void facadeBeforeForm();
    void facadeMakesOneForm();
    void commandStrings_data();
    void commandStrings();
    void uiCoreStrings_data();
    void uiCoreStrings();
    void commandsRunOnTheViewCurrentThen();
    void shortcuts_data();
    void shortcuts();
    void failedLoadShowsCleanDocument_data();
    void failedLoadShowsCleanDocument();
    void hostRoundTrip();
    void openRefusedFileKeepsDocument_data();
    void openRefusedFileKeepsDocument();
    void saveNamesTheFileItsFlavour_data();
    void saveNamesTheFileItsFlavour();
    void pictureNamedAsPng_data();
    void pictureNamedAsPng();
    void contextMenuKeptByTheFormsOwnOpen_data();
    void contextMenuKeptByTheFormsOwnOpen();
    void tabKeepsTheFocus_data();
    void tabKeepsTheFocus();
    void openAsksForModifiedWork_data();
    void openAsksForModifiedWork();
    void fontFamiliesKeptThroughFiles_data();
    void fontFamiliesKeptThroughFiles();
    void stateReports();
    void relaysFollowNewView();
    void commandsReachTheRoot();
    void fontSizeKeepsTheDocumentSavable_data();
    void fontSizeKeepsTheDocumentSavable();
    void sizeBoxFollowsTheSelection_data();
    void sizeBoxFollowsTheSelection();
    void screenshot();

private:
    // Reads the global on each call. The result is null before facadeMakesOneForm has run, and
    // most callers use it unchecked.
    CDXDravixForm* form() { return g_pDravixWin2; }
    DravixQtCore m_core;
};

// Runs once ahead of the other slots, so the resources and the test font are in place before a
// form is made.
void TestDravixForm::initTestCase()
{
    DravixInitCoreResources();
    TestFonts::latin();
}

// Host calls that arrive too early must be dropped quietly. Both ways of sending a command, the
// context menu and the bar update are tried while the global pointer is still null, and it must be
// null afterwards too.
void TestDravixForm::facadeBeforeForm()
{
    QVERIFY(!g_pDravixWin2);
    m_core.DrawContent(QStringLiteral("OnDrawObject+3700"));
    m_core.FuncByTBManager(QStringLiteral("OnCopy+0"));
    QMap<QString, QAction*> none;
    m_core.SetContextMenuAction(none);
    m_core.DeriveBarForceUpdateSlot();
    QVERIFY2(!g_pDravixWin2, "commands before the form must not make it");
    QCOMPARE(m_core.TestSum(2, 3), 5);
    QSignalSpy spy(&m_core, &DravixQtCore::testSIG);
    m_core.testSLOT(QStringLiteral("x"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("==data by core signal, data=x"));
}

// A second request must return the same widget. The test also fixes what a host may look up from
// outside: the class name, the view's object name and the places in the grid.
void TestDravixForm::facadeMakesOneForm()
{
    QWidget* first = m_core.GetDravixFrom();
    QVERIFY(first);
    QCOMPARE(m_core.GetDravixFrom(), first);
    QCOMPARE(QByteArray(first->metaObject()->className()), QByteArray("CDXDravixForm"));
    CDXDocument* view = form()->GetDocument();
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("docName"));
    QCOMPARE(first->findChild<CDXDocument*>(QStringLiteral("docName")), view);
    QVERIFY(form()->GetRootArea());
    auto* grid = qobject_cast<QGridLayout*>(first->layout());
    QVERIFY(grid);
    // The view sits at row 0, column 0, with the vertical bar to its right and the horizontal bar
    // below it. The corner where the bars would meet stays empty. The casts give both sides of
    // QCOMPARE the same type.
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), static_cast<QWidget*>(view));
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), static_cast<QWidget*>(view->m_pVScrollBar));
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), static_cast<QWidget*>(view->m_pHScrollBar));
    QVERIFY(!grid->itemAtPosition(1, 1));
}

// The first column selects the entry point, DrawContent for the toolbox or FuncByTBManager for the
// bars. An empty expected list means that the string must be dropped without a call.
void TestDravixForm::commandStrings_data()
{
    QTest::addColumn<bool>("toolbox");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    // The command strings carry no colour, so the size row expects opaque black, written as the
    // recorder writes it: 4278190080.
    const QString black = QString::number(0xff000000u);
    QTest::newRow("toolbox object") << true << "OnDrawObject+3700" << QStringList{"OnDrawObject(3700)"};
    // The toolbox form has exactly a name and a number. A third part makes the whole string
    // invalid; it is not cut down to the first two.
    QTest::newRow("toolbox three parts") << true << "OnDrawObject+3700+1" << QStringList();
    QTest::newRow("toolbox array above") << true << "DrawObjectArray+9253" << QStringList();
    QTest::newRow("toolbox array circle") << true << "DrawObjectArray+9251" << QStringList{"OnDrawObjectArrayCircle()"};
    QTest::newRow("toolbox plain slot") << true << "OnCopy+5" << QStringList();
    // deleteLater, close and hide are slots a QWidget inherits. Looking names up among all slots
    // of the form would find them, and the host could destroy or hide the form with a string.
    QTest::newRow("toolbox inherited") << true << "deleteLater+0" << QStringList();
    QTest::newRow("copy") << false << "OnCopy+0" << QStringList{"OnCopy()"};
    QTest::newRow("copy with count") << false << "OnCopy+1+5" << QStringList();
    QTest::newRow("case") << false << "onCopy+0" << QStringList();
    QTest::newRow("unreadable count") << false << "OnCopy+x" << QStringList();
    // Twenty digits do not fit an int. The string must be dropped, not run with a wrapped or zero
    // count.
    QTest::newRow("count past an int") << false << "OnSelectAll+99999999999999999999" << QStringList();
    // In the bars' strings the first number counts the fields after it: 3 for "1", "HvoSimSun" and
    // "10.5". These become the kind, family and size of OnFont.
    QTest::newRow("size") << false << "OnFontsize+3+1+HvoSimSun+10.5"
                          << QStringList{"OnFont(1,HvoSimSun,10.5," + black + ")"};
    // The two kinds of mismatch end differently: a surplus field after the alignment is ignored
    // and the command runs, while a family command that has too few fields is dropped.
    QTest::newRow("align extra") << false << "OnLeftAlign+2+1+x" << QStringList{"OnPara(1)"};
    QTest::newRow("family short") << false << "OnFontname+1+0" << QStringList();
    QTest::newRow("inherited") << false << "deleteLater+0" << QStringList();
    QTest::newRow("inherited close") << false << "close+0" << QStringList();
    QTest::newRow("inherited hide") << false << "hide+0" << QStringList();
}

void TestDravixForm::commandStrings()
{
    QFETCH(bool, toolbox);
    QFETCH(QString, command);
    QFETCH(QStringList, expected);

    // Turns null by itself if the form is deleted, which the deleteLater rows would otherwise show
    // only as a crash in a later test.
    QPointer<CDXDravixForm> guard(form());
    RecordingCalls calls;
    form()->SetCommandCalls(&calls);
    if (toolbox)
        m_core.DrawContent(command);
    else
        m_core.FuncByTBManager(command);
    // Checked before the event loop gets a turn: the string has been read by now, but the command
    // may only be queued.
    QVERIFY2(calls.calls.isEmpty(), "a command runs from the event loop, not from the reader");
    QCoreApplication::processEvents();
    // processEvents does not by itself deliver a deferred delete posted at this loop level, so it
    // is sent explicitly. Without this line a form marked for deletion would still look alive
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(guard, "a command string destroyed the form");
    form()->SetCommandCalls(nullptr);
    QCOMPARE(calls.calls, expected);
    QVERIFY(form()->isVisibleTo(nullptr) == false || !form()->isHidden());
}

void TestDravixForm::uiCoreStrings_data()
{
    UiCoreStrings::addRows();
}

void TestDravixForm::uiCoreStrings()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    RecordingCalls calls;
    form()->SetCommandCalls(&calls);
    m_core.FuncByTBManager(command);
    QCoreApplication::processEvents();
    // Detached before the comparison, because a failing QCOMPARE returns at once and would leave
    // the form with a pointer to a destroyed local.
    form()->SetCommandCalls(nullptr);
    QCOMPARE(calls.calls, expected);
}

// A queued command meets the view that is current when it runs: the load
// in between replaces the view, and the command still reaches a root.
void TestDravixForm::commandsRunOnTheViewCurrentThen()
{
    // Only queued here. The load on the next line replaces the view before the event loop can run
    // the command.
    m_core.DrawContent(QStringLiteral("InsertMathSymbol+37001"));
    QVERIFY(form()->LoadDravix(QString()));
    CDXDraTypesetArea* root = form()->GetRootArea();
    QVERIFY(root);
    // A new document holds nothing but its closing "\r", which shows that the command has not run
    // yet.
    QCOMPARE(root->GetRootTextArea()->m_strText, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    QCOMPARE(form()->GetRootArea(), root);
    // One symbol plus the "\r" makes two characters, so the command reached the new root and ran
    // once.
    QCOMPARE(root->GetRootTextArea()->m_strText.size(), 2);
}

void TestDravixForm::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("expected");

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("copy") << int(Qt::Key_C) << ctrl << QStringList{"OnCopy()"};
    // Shift makes no difference to Ctrl+C, but it does to Ctrl+[, where 1203 becomes 1204. The
    // lookup must therefore know which keys tell Shift apart.
    QTest::newRow("copy with shift") << int(Qt::Key_C) << int(ctrl | Qt::ShiftModifier) << QStringList{"OnCopy()"};
    QTest::newRow("fraction") << int(Qt::Key_Minus) << ctrl << QStringList{"OnDrawObject(1001)"};
    QTest::newRow("square brackets") << int(Qt::Key_BracketLeft) << ctrl << QStringList{"OnDrawObject(1203)"};
    QTest::newRow("curly braces") << int(Qt::Key_BracketLeft) << int(ctrl | Qt::ShiftModifier)
                                  << QStringList{"OnDrawObject(1204)"};
    QTest::newRow("line") << int(Qt::Key_H) << ctrl << QStringList{"OnDrawObject(130)"};
    QTest::newRow("find next") << int(Qt::Key_G) << ctrl << QStringList{"OnEditContinue(true)"};
    QTest::newRow("math mode") << int(Qt::Key_M) << ctrl << QStringList{"OptionMathMode(-1)"};
    QTest::newRow("save") << int(Qt::Key_S) << ctrl << QStringList{"form.OnSave()"};
    QTest::newRow("picture") << int(Qt::Key_P) << ctrl << QStringList{"form.OnSavePic()"};
    QTest::newRow("undo") << int(Qt::Key_Z) << ctrl << QStringList{"OnUndo()"};
    QTest::newRow("no shortcut") << int(Qt::Key_Q) << ctrl << QStringList();
    QTest::newRow("plain letter") << int(Qt::Key_C) << 0 << QStringList();
}

// No events are processed between the key press and the comparison: a shortcut calls its command
// directly, while a command string waits for the event loop.
void TestDravixForm::shortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, expected);
    RecordingCalls calls;
    form()->SetCommandCalls(&calls);
    QTest::keyClick(form(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    form()->SetCommandCalls(nullptr);
    QCOMPARE(calls.calls, expected);
}

void TestDravixForm::failedLoadShowsCleanDocument_data()
{
    QTest::addColumn<QString>("data");
    QTest::newRow("not base64 of a document") << "Zm9vYmFy";
    QTest::newRow("text") << "garbage!";
    // Holds the bare mark with nothing of the head after it, so a loader that goes on after
    // finding the mark runs out of data.
    QTest::newRow("document head cut short") << QString::fromLatin1(QByteArray("Norlith Document").toBase64());
    // Unescaped, this is "+++", characters that base64 allows but that hold no document.
    QTest::newRow("escaped plus only") << "%2B%2B%2B";
}

void TestDravixForm::failedLoadShowsCleanDocument()
{
    QFETCH(QString, data);
    CDXDraTypesetArea* root = form()->GetRootArea();
    // Typed first so that the old document can be told from a clean one: if the "a" is still there
    // at the end, the load left the old content in place.
    root->OnChar(QLatin1Char('a'));
    QSignalSpy opened(form(), &CDXDravixForm::openedDoc);
    // Two results are wanted together: the caller gets false, and the form still shows a fresh,
    // usable document. openedDoc is emitted even so.
    QVERIFY2(!m_core.OpenDravixForm(data), "a failed load is passed to the caller");
    QVERIFY(!g_bNlfFileFlag);
    QVERIFY(opened.count() >= 1);
    // Fetched again because the load builds a new view; the earlier pointer belongs to the
    // replaced one.
    root = form()->GetRootArea();
    QVERIFY(root);
    QCOMPARE(root->GetRootTextArea()->m_strText, QStringLiteral("\r"));
}

void TestDravixForm::hostRoundTrip()
{
    // The outputs start with values a save would not produce. One that is left untouched shows up
    // as "stale" text, or as a 7 in the sum that must be zero.
    QString data = QStringLiteral("stale");
    QString pic = QStringLiteral("stale");
    int y = 7, base = 7, height = 7;
    form()->GetRootArea()->OnChar(QLatin1Char('x'));
    QVERIFY(m_core.SaveDravixForm(data, pic, y, base, height));
    QVERIFY(!g_bNlfFileFlag);
    QCOMPARE(y + base + height, 0);
    // Both strings write a plus sign as %2B, so a bare one must not occur. A reader has to undo
    // this before decoding base64, as is done below.
    QVERIFY(!data.contains(QLatin1Char('+')));
    QVERIFY(!pic.contains(QLatin1Char('+')));
    QString unescaped = data;
    unescaped.replace(QStringLiteral("%2B"), QStringLiteral("+"));
    // The head block opens the document and carries the mark.
    const QByteArray bytes = QByteArray::fromBase64(unescaped.toLatin1());
    // The mark has 16 characters; the length 17 takes in the terminating zero as well. Mark and
    // zero must lie within the first 40 bytes.
    QVERIFY2(bytes.left(40).contains(QByteArray("Norlith Document", 17)), bytes.left(40).toHex().constData());
    QString picBytes = pic;
    picBytes.replace(QStringLiteral("%2B"), QStringLiteral("+"));
    QImage preview;
    QVERIFY(preview.loadFromData(QByteArray::fromBase64(picBytes.toLatin1()), "PNG"));

    QVERIFY(m_core.OpenDravixForm(data));
    QVERIFY(!g_bNlfFileFlag);
    QString again, pic2;
    QVERIFY(m_core.SaveDravixForm(again, pic2, y, base, height));
    // Saving, loading and saving again has to give the identical string, so a field lost or
    // changed on the way shows up even if the text itself survives.
    QCOMPARE(again, data);
}

void TestDravixForm::openRefusedFileKeepsDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // key of the message; empty when the file opens

    const QByteArray good = documentBytes(QStringLiteral("opened"));
    QVERIFY(!good.isEmpty());
    const QString damaged = QStringLiteral("Typesetareadra_Command_FileLoad_2");
    // The version is a four-byte number at offset 35, lowest byte first, so 0x004CCA34 is stored
    // as 34 CA 4C 00. The rest of the file stays valid, which leaves the version as the one reason
    // to refuse it.
    QByteArray old = good;
    old[35] = 0x34; // version 5032500: 0x004CCA34
    old[36] = char(0xCA);
    old[37] = 0x4C;
    old[38] = 0;
    // The head takes 41 bytes. The block after it starts with 6 bytes of its own, and the last
    // four of these, at offset 43, give its length. With a length of 100 the body would begin at
    // 41 + 6 + 100 = 147.
    const int headAndGlobal = 41 + 6 + int(qFromLittleEndian<quint32>(good.constData() + 43));
    QTest::newRow("document") << good << QString();
    QTest::newRow("not a document") << QByteArray("garbage") << damaged;
    QTest::newRow("head cut short") << good.left(20) << damaged;
    QTest::newRow("version too old") << old << QStringLiteral("Typesetareadra_Command_FileLoadFileHead");
    QTest::newRow("body cut short") << good.left(good.size() - 9) << damaged;
    // Ends after the first block and puts two zero bytes where the body should start, so the head
    // and version are accepted and the failure comes later.
    QTest::newRow("no body") << good.left(headAndGlobal) + QByteArray(2, '\0') << damaged;
    QTest::newRow("empty file") << QByteArray() << damaged;
}

// The open command reads the chosen file; a file it refuses says why and
// leaves the open document as it was.
void TestDravixForm::openRefusedFileKeepsDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVERIFY(form()->LoadDravix(QString()));
    // Kept for comparison after the open: a refused file must leave this very object in place, not
    // a copy with the same text.
    CDXDraTypesetArea* before = form()->GetRootArea();
    for (const QChar ch : QStringLiteral("kept"))
        before->OnChar(ch);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chosen.dvx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    g_fileMessages.clear();
    // Installed for the one open call and removed before the first check, because a failing check
    // leaves the function at once.
    DXSetFileMessageHandler(recordFileMessage);
    QSignalSpy opened(form(), &CDXDravixForm::openedDoc);
    QuestionDialogs dialogs; // the typed words go when a file opens
    dialogs.answer = QMessageBox::Discard;
    chooseInFileDialog(path);
    form()->OnOpen();
    DXSetFileMessageHandler(nullptr);
    CDXDraTypesetArea* after = form()->GetRootArea();
    QVERIFY(after);
    // The row without a message is the counterpart to the refusals: the same path through the
    // dialog must then open the file, emit openedDoc once and take over the path.
    if (message.isEmpty()) {
        QVERIFY2(g_fileMessages.isEmpty(), qPrintable(g_fileMessages.join('|')));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(after->GetRootTextArea()->m_strText, QStringLiteral("opened\r"));
        QCOMPARE(after->m_strPathName, path);
        return;
    }
    QCOMPARE(g_fileMessages.size(), 1);
    QString expected = CDXConfig::getTextResource(message);
    // Message texts come in two shapes. One with "%2" names two versions, the file's and the
    // oldest accepted; the others have only "%1", which takes the path.
    if (expected.contains(QLatin1String("%2")))
        expected.replace(QLatin1String("%1"), QStringLiteral("1.0.3.250")).replace(QLatin1String("%2"), QStringLiteral("1.0.3.251"));
    else
        expected.replace(QLatin1String("%1"), path);
    QCOMPARE(g_fileMessages.at(0), expected);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(after, before);
    QCOMPARE(after->GetRootTextArea()->m_strText, QStringLiteral("kept\r"));
}

void TestDravixForm::saveNamesTheFileItsFlavour_data()
{
    QTest::addColumn<QString>("typed");  // the name typed into the save dialog
    QTest::addColumn<QString>("stored"); // the file the document goes to
    QTest::newRow("no extension: the offered filter's") << "lesson" << "lesson.nlf";
    QTest::newRow("nlf as typed") << "lesson.nlf" << "lesson.nlf";
    QTest::newRow("dvx as typed") << "lesson.dvx" << "lesson.dvx";
    // ".3" is not an extension the editor knows, so it counts as part of the name and the result
    // is "unit.3.nlf", not "unit.nlf".
    QTest::newRow("a dot inside the name") << "unit.3" << "unit.3.nlf";
}

// Saving a new document asks for a name; what is stored can be opened
// again through the open command's own filter.
void TestDravixForm::saveNamesTheFileItsFlavour()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QVERIFY(m_core.GetDravixFrom());
    QVERIFY(form()->LoadDravix(QString()));
    CDXDraTypesetArea* root = form()->GetRootArea();
    for (const QChar ch : QStringLiteral("saved"))
        root->OnChar(ch);
    QTemporaryDir dir;
    chooseInFileDialog(dir.filePath(typed));
    form()->OnSave();
    // Compares the whole directory, so a second file left under the typed name would fail the test
    // as well.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{stored});
    QCOMPARE(root->m_strPathName, dir.filePath(stored));
    // Also needed for the next step: the open command asks about modified work, and no prepared
    // answer is installed in this test.
    QVERIFY(!root->IsModified());

    chooseInFileDialog(dir.filePath(stored));
    form()->OnOpen();
    QCOMPARE(form()->GetRootArea()->GetRootTextArea()->m_strText, QStringLiteral("saved\r"));
}

void TestDravixForm::pictureNamedAsPng_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the proposed kind of name") << "t14-05-09-123" << "t14-05-09-123.png";
    QTest::newRow("png as typed") << "board.png" << "board.png";
    // The extension is recognised whatever its case, so the name is kept and does not become
    // "BOARD.PNG.png".
    QTest::newRow("upper case as typed") << "BOARD.PNG" << "BOARD.PNG";
}

// The picture command writes a PNG under a name that says so.
void TestDravixForm::pictureNamedAsPng()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QVERIFY(m_core.GetDravixFrom());
    QVERIFY(form()->LoadDravix(QString()));
    for (const QChar ch : QStringLiteral("picture"))
        form()->GetRootArea()->OnChar(ch);
    QTemporaryDir dir;
    chooseInFileDialog(dir.filePath(typed));
    form()->OnSavePic();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{stored});
    QImage picture;
    // Naming the format makes the reader go by the content; a file in another format under a .png
    // name would not load.
    QVERIFY(picture.load(dir.filePath(stored), "PNG"));
}

void TestDravixForm::contextMenuKeptByTheFormsOwnOpen_data()
{
    QTest::addColumn<QString>("how"); // what replaces the view without the host
    QTest::newRow("open command") << "open";
    QTest::newRow("openDoc command string") << "openDoc";
}

// The host hands its context actions once and again after each of its own
// loads; a view the form replaces by itself keeps offering them.
void TestDravixForm::contextMenuKeptByTheFormsOwnOpen()
{
    QFETCH(QString, how);
    QVERIFY(m_core.GetDravixFrom());
    QVERIFY(form()->LoadDravix(QString()));
    QMap<QString, QAction*> actions;
    // Parent of the actions, so they are deleted when the test ends while the form lives on. The
    // form must therefore notice that actions are gone and not keep bare pointers to them.
    QObject owner;
    for (int id : {9013, 9014, 9015, 9016, 9038, 9039, 9040})
        actions.insert(QString::number(id), new QAction(QString::number(id), &owner));
    m_core.SetContextMenuAction(actions);
    // Asks the form for its view on each call, since the view is replaced between calls.
    // Separators are left out because they have no text to compare.
    auto menu = [this] {
        QStringList out;
        CDXDocument* view = form()->GetDocument();
        view->RebuildContextMenu();
        for (QAction* a : view->actions())
            if (!a->isSeparator())
                out << a->text();
        return out;
    };
    const QStringList before = menu();
    // Guards the comparison further down: two empty menus would also be equal.
    QVERIFY(before.contains(QStringLiteral("9015")));

    QTemporaryDir dir;
    if (how == QLatin1String("open")) {
        QFile file(dir.filePath(QStringLiteral("lesson.dvx")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(documentBytes(QStringLiteral("opened")));
        file.close();
        CDXDocument* old = form()->GetDocument();
        chooseInFileDialog(file.fileName());
        form()->OnOpen();
        QVERIFY(form()->GetDocument() != old);
    } else {
        m_core.FuncByTBManager(QStringLiteral("openDoc+0"));
        QCoreApplication::processEvents();
    }
    QCOMPARE(menu(), before);

    // Actions gone with their owner are not offered to a later view.
    delete actions.value(QStringLiteral("9015"));
    QVERIFY(form()->LoadDravix(QString()));
    QVERIFY(!menu().contains(QStringLiteral("9015")));
    // Only the deleted action may disappear; the others have to reach the new view.
    QVERIFY(menu().contains(QStringLiteral("9013")));
}

void TestDravixForm::tabKeepsTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0;
    QTest::newRow("Shift+Tab as the keyboard reports it") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier, and the form has
    // to treat both alike.
    QTest::newRow("Tab with Shift") << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
}

// In the host's window, Tab with or without Shift stays in the document:
// it indents there and the next key is typed there too.
void TestDravixForm::tabKeepsTheFocus()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(m_core.GetDravixFrom());
    QVERIFY(form()->LoadDravix(QString()));
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // One line edit stands before the form and one after it, so a focus change in either direction
    // has a widget to go to and would be noticed.
    auto* before = new QLineEdit(&host);
    layout->addWidget(before);
    layout->addWidget(form());
    auto* after = new QLineEdit(&host);
    layout->addWidget(after);
    host.resize(640, 480);
    host.show();
    QApplication::setActiveWindow(&host);
    // A widget has the keyboard focus only in an active window, so the checks on hasFocus would
    // mean nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    form()->setFocus();
    QVERIFY(form()->hasFocus());
    QTest::keyClick(form(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const bool kept = form()->hasFocus();
    // Sent to whichever widget has the focus now. Had the Tab moved it, the "x" would land in a
    // line edit and be missing from the document.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    const QString text = form()->GetRootArea()->GetRootTextArea()->m_strText;
    // The layout made the host window the form's parent, and the host is a local that deletes its
    // children. The form is taken back before the first check, since a failing one would return
    // and destroy the form that later tests need.
    form()->setParent(nullptr);
    QVERIFY2(kept, "the focus moved to another widget");
    // All three key rows give four spaces, so Shift does not reverse the indent.
    QCOMPARE(text, QStringLiteral("    x\r"));
}

void TestDravixForm::openAsksForModifiedWork_data()
{
    QTest::addColumn<QString>("before"); // new, host (a document the host loaded), typed
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("saved"); // the typed work is in its file
    // Cancel is prepared on purpose: if the question were asked after all, the file would not open
    // and the row would fail.
    QTest::newRow("a new document: no question") << "new" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("the host's document: no question") << "host" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("typed, saved first") << "typed" << int(QMessageBox::Save) << true << true;
    QTest::newRow("typed, discarded") << "typed" << int(QMessageBox::Discard) << true << false;
    QTest::newRow("typed, cancelled") << "typed" << int(QMessageBox::Cancel) << false << false;
}

// The open command replaces the one document of the form: typed work is
// saved, dropped or kept as the user answers, never lost unasked.
void TestDravixForm::openAsksForModifiedWork()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, saved);
    QVERIFY(m_core.GetDravixFrom());
    QVERIFY(form()->LoadDravix(QString()));
    if (before == QLatin1String("host")) {
        // The lambda confines the flavour scope to building the bytes, so it has ended before the
        // form loads them.
        const QByteArray host = [] {
            const CDXFlavourScope windows(true); // the exchange's flavour
            return documentBytes(QStringLiteral("host"));
        }();
        QVERIFY(m_core.OpenDravixForm(DXEncodeExchange(host)));
    }
    QTemporaryDir dir;
    CDXDraTypesetArea* root = form()->GetRootArea();
    // With a path set, answering Save can write the work without a save dialog. That matters
    // because the one file choice armed below is meant for the open dialog.
    root->m_strPathName = dir.filePath(QStringLiteral("work.dvx"));
    const bool typed = before == QLatin1String("typed");
    if (typed) {
        for (const QChar ch : QStringLiteral("work"))
            root->OnChar(ch);
    }
    QFile file(dir.filePath(QStringLiteral("lesson.dvx")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(documentBytes(QStringLiteral("opened")));
    file.close();

    QuestionDialogs dialogs;
    dialogs.answer = QMessageBox::StandardButton(answer);
    chooseInFileDialog(file.fileName());
    form()->OnOpen();
    // The list is compared whole, so a question asked twice fails just like one that is missing.
    QCOMPARE(dialogs.asked, typed ? QStringList{"CDXEditorTabcloseDocMessage"} : QStringList());
    QCOMPARE(form()->GetRootArea()->GetRootTextArea()->m_strText,
             opened ? QStringLiteral("opened\r") : QStringLiteral("work\r"));
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("work.dvx"))), saved);
    // What was opened is as its file holds it, also once it is laid out: a
    // further open asks nothing.
    QCOMPARE(form()->GetRootArea()->IsModified(), !opened);
    // Gives delayed layout work time to run. Laying out a document that was just opened must not
    // mark it as modified.
    QTest::qWait(300);
    QCOMPARE(form()->GetRootArea()->IsModified(), !opened);
}

void TestDravixForm::fontFamiliesKeptThroughFiles_data()
{
    QTest::addColumn<QString>("family");
    // The families documents and the editor's own objects name.
    for (const char* family : {"HvoSimSun", "HvoSymbol", "Euclid", "Euclid Symbol", "Euclid Extra",
                               "Euclid Fraktur", "Euclid Math One", "Euclid Math Two", "MT Extra",
                               "Tesvo Extra", "Torvel Extra", "Times New Roman", "Arial", "Courier New",
                               "MS Sans Serif", "Symbol", "新宋体", "楷体", "楷体_GB2312",
                               "微软雅黑", "PingFang SC", "Songti SC"})
        QTest::newRow(family) << QString::fromUtf8(family);
}

// A document read back keeps the families it names, so saving it again
// writes the same bytes.
void TestDravixForm::fontFamiliesKeptThroughFiles()
{
    QFETCH(QString, family);
    // Loaded before the first document is built, so the names are tested with the editor's fonts
    // present, when a substitution could happen.
    m_core.LoadNeedFonts();
    // The flavour is a global that saving and loading both depend on. It is set for each round and
    // put back at the end, so that later tests start as before.
    const bool nlf = g_bNlfFileFlag;
    for (bool windows : {false, true}) {
        g_bNlfFileFlag = windows;
        const QByteArray first = documentBytes(QStringLiteral("x"), family);
        CDXDraTypesetArea loaded;
        QBuffer in;
        in.setData(first);
        QVERIFY(loaded.LoadFile(&in));
        // Checked apart from the bytes: it shows whether a family was replaced while reading,
        // where the byte comparison alone would not tell reading from writing.
        QCOMPARE(loaded.m_arrFontDescr.at(0)->m_Font.family(), family);
        QBuffer out;
        QVERIFY(loaded.SaveFile(&out));
        // Compared as hex so that a failure prints readable text.
        QCOMPARE(out.data().toHex(), first.toHex());
    }
    g_bNlfFileFlag = nlf;
}

void TestDravixForm::stateReports()
{
    StateLog log;
    log.attach(m_core);
    QVERIFY(form()->LoadDravix(QString()));
    CDXDraTypesetArea* root = form()->GetRootArea();
    root->OnIdle();

    const QList<int> order = {9011, 9012, 9013, 9014, 9015, 9016, 9020, 9022, 9023, 9024, 9038, 9039, 9040,
                              9043, 9044, 9050, 9051, 9052, 9053, 9054, 9055, 9056, 9057, 9058, 9059, 9060,
                              9061, 9062, 9063, 9064, 9065, 9066, 9067, 9068, 9069, 9070, 9071, 9072, 9073,
                              9074, 9075, 9076, 9077, 9078, 9079, 9083, 9084, 9085, 9087, 9090, 9091, 9092,
                              9093, 9094, 9095, 9096, 9097, 9088, 9089, 9214, 9215, 9216, 9212, 9213, 9001};
    const QList<int> seen = log.order();
    QVERIFY2(seen.size() >= order.size(), qPrintable(QString::number(seen.size())));
    // Loading may have sent reports already, so only the tail is compared: the last ids, as many
    // as the list has, must be the full round from OnIdle in this order.
    QCOMPARE(seen.mid(seen.size() - order.size()), order);

    // A new, unedited document.
    QCOMPARE(log.value(9011, 1), QStringLiteral("0"));
    QCOMPARE(log.value(9012, 1), QStringLiteral("0"));
    QCOMPARE(log.value(9013, 1), QStringLiteral("0"));
    QCOMPARE(log.value(9014, 1), QStringLiteral("0"));
    QCOMPARE(log.value(9015, 1), QStringLiteral("1"));
    QCOMPARE(log.value(9016, 1), QStringLiteral("1"));
    QCOMPARE(log.value(9079, 1), QStringLiteral("0"));

    // The key-point switch shows on 9084, the hot-join switch on 9085.
    const bool keyPoint = CDXDraTypesetArea::m_bDrawObjectKeyPointMode;
    const bool hotJoin = CDXDraTypesetArea::m_bDrawObjectHotJoinMode;
    // The two switches are static and shared by all documents. They are set to opposite values so
    // that a mix-up of 9084 and 9085 would show, and restored before the first check that could
    // return early.
    CDXDraTypesetArea::m_bDrawObjectKeyPointMode = true;
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = false;
    log.reports.clear();
    root->OnIdle();
    CDXDraTypesetArea::m_bDrawObjectKeyPointMode = keyPoint;
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = hotJoin;
    QCOMPARE(log.value(9084, 2), QStringLiteral("1"));
    QCOMPARE(log.value(9085, 2), QStringLiteral("0"));

    // A selection enables Copy and Cut.
    root->OnChar(QLatin1Char('a'));
    root->OnChar(QLatin1Char('b'));
    CDXTypesetArea* text = root->m_pCurTypesetArea;
    QVERIFY(text);
    // Two characters are typed and the caret stands after them, so a block starting at 0 selects
    // both.
    root->m_nBlockStart = 0;
    log.reports.clear();
    root->MenuStateUpdate();
    QCOMPARE(log.value(9013, 1), QStringLiteral("1"));
    QCOMPARE(log.value(9014, 1), QStringLiteral("1"));
    QCOMPARE(log.value(9011, 1), QStringLiteral("1"));
    // A block that starts at the caret is empty and must count as no selection, although a start
    // is set.
    root->m_nBlockStart = text->m_nCaretPos;
    log.reports.clear();
    root->MenuStateUpdate();
    QCOMPARE(log.value(9013, 1), QStringLiteral("0"));
    root->m_nBlockStart = -1;

    // 五号 is 10.5 pt, and the size box must follow it.
    const int id = root->GetChangedFontDsrID(root->m_wCaretFontID, 1, QString(), 10.5, 0, false, false, false);
    // Checked before the cast, because a negative id would turn into a large valid-looking number:
    // -1 becomes 65535.
    QVERIFY(id >= 0);
    root->m_wCaretFontID = quint16(id);
    log.reports.clear();
    root->MenuStateUpdate();
    // The box gets the fraction too; a size rounded to whole points would read "10" or "11".
    QCOMPARE(log.value(9213, 1), QStringLiteral("10.5"));
}

// Each load builds a new view; the facade relays the states of that view
// without the host doing anything.
void TestDravixForm::relaysFollowNewView()
{
    StateLog log;
    log.attach(m_core);
    QVERIFY(form()->LoadDravix(QString()));
    log.reports.clear();
    form()->GetRootArea()->OnIdle();
    QVERIFY(!log.value(9015, 1).isEmpty());
    const int once = log.reports.size();
    log.reports.clear();
    form()->GetRootArea()->OnIdle();
    // Nothing changed between the two passes, yet the second sends as many reports as the first: a
    // pass repeats the states in full and does not just send differences.
    QCOMPARE(log.reports.size(), once);
}

void TestDravixForm::sizeBoxFollowsTheSelection_data()
{
    QTest::addColumn<bool>("backward"); // the caret at the start of the selection
    QTest::newRow("selected forward") << false;
    QTest::newRow("selected backward") << true;
}

// 二号 applied to a selection from the host's size box: the command's
// state report, and the next one before the caret moves, give the box
// 22 pt back.
void TestDravixForm::sizeBoxFollowsTheSelection()
{
    QFETCH(bool, backward);
    StateLog log;
    log.attach(m_core);
    QVERIFY(form()->LoadDravix(QString()));
    CDXDraTypesetArea* root = form()->GetRootArea();
    for (QChar c : QStringLiteral("春眠不觉晓"))
        root->OnChar(c);
    root->OnIdle();
    CDXTypesetArea* text = root->m_pCurTypesetArea;
    QVERIFY(text);
    // Both rows select the same five characters. Forward, the block starts at 0 with the caret at
    // 5; backward, it starts at 5 with the caret at 0.
    root->m_nBlockStart = backward ? 5 : 0;
    text->m_nCaretPos = backward ? 0 : 5;
    log.reports.clear();
    m_core.FuncByTBManager(QStringLiteral("OnFontsize+3+1+HvoSimSun+22"));
    QCoreApplication::processEvents();
    // Reads a character in the middle of the selection, so a size applied only next to the caret
    // would not pass.
    QCOMPARE(CDXDraTypesetArea::GetFontPointSize(root->GetFontDescr(text->GetFontDsr(2))), 22.0);
    // The command's own report is the last the box gets until the caret moves.
    QCOMPARE(log.value(9213, 1), QStringLiteral("22"));
    log.reports.clear();
    root->OnIdle();
    QCOMPARE(log.value(9213, 1), QStringLiteral("22"));
}

// The strings of the host's bars, run for real: the size box's 五号 and the
// key-point switch come back through the state reports.
void TestDravixForm::commandsReachTheRoot()
{
    StateLog log;
    log.attach(m_core);
    QVERIFY(form()->LoadDravix(QString()));
    // Nothing is typed or selected, so the size goes to the font at the caret, which the next
    // character would take.
    m_core.FuncByTBManager(QStringLiteral("OnFontsize+3+1+HvoSimSun+10.5"));
    QCoreApplication::processEvents();
    CDXDraTypesetArea* root = form()->GetRootArea();
    CFontDescr* font = root->GetFontDescr(root->m_wCaretFontID);
    QVERIFY(font);
    QCOMPARE(CDXDraTypesetArea::GetFontPointSize(font), 10.5);
    log.reports.clear();
    root->OnIdle();
    QCOMPARE(log.value(9213, 1), QStringLiteral("10.5"));

    const bool keyPoint = CDXDraTypesetArea::m_bDrawObjectKeyPointMode;
    m_core.FuncByTBManager(QStringLiteral("OnDrawobjectKeyPoint+0"));
    QCoreApplication::processEvents();
    QCOMPARE(CDXDraTypesetArea::m_bDrawObjectKeyPointMode, !keyPoint);
    log.reports.clear();
    root->OnIdle();
    QCOMPARE(log.value(9084, 2), QString::number(int(!keyPoint)));
    // The switch toggles on each command and is shared by all documents; the second command checks
    // the way back and also restores the state for later tests.
    m_core.FuncByTBManager(QStringLiteral("OnDrawobjectKeyPoint+0"));
    QCoreApplication::processEvents();
    QCOMPARE(CDXDraTypesetArea::m_bDrawObjectKeyPointMode, keyPoint);

    // The table command of the drawing bar inserts a table at the caret.
    TableDialog dialog;
    // The table goes in at the caret's area, so that area is first set to the main text.
    root->m_pCurTypesetArea = root->GetRootTextArea();
    m_core.FuncByTBManager(QStringLiteral("OnTableInsertTable+0"));
    QCoreApplication::processEvents();
    auto* text = dynamic_cast<CDXParaTypesetArea*>(root->GetRootTextArea());
    CTable* row = text ? text->IsTableLine(1) : nullptr;
    QVERIFY2(row, "no table was inserted");
    QCOMPARE(row->m_ppCell.size(), 3);
    QVERIFY(text->IsTableLine(2));
}

// Checks that the form can be painted after real typing. It needs a writable /tmp, and hides the
// form again because the same one serves the whole run.
void TestDravixForm::screenshot()
{
    QVERIFY(form()->LoadDravix(QString()));
    form()->resize(640, 480);
    form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    CDXDraTypesetArea* root = form()->GetRootArea();
    for (const QChar ch : QStringLiteral("Form grab 1234"))
        root->OnChar(ch);
    root->OnIdle();
    const QPixmap shot = form()->grab();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QStringLiteral("/tmp/dravixform.png")));
    form()->hide();
}

// A font size sent as the tool bar sends it: what the font record cannot
// hold, or the size box cannot show, changes nothing; whatever the string,
// the document can still be handed back and read again with its sizes.
void TestDravixForm::fontSizeKeepsTheDocumentSavable_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("characters"); // typed and selected; 0: the caret's font
    QTest::addColumn<double>("points");  // the size after; 0: unchanged

    QTest::newRow("1e308 at the caret") << "1e308" << 0 << 0.0;
    QTest::newRow("1e308 selected") << "1e308" << 2 << 0.0;
    QTest::newRow("a million points") << "1000000" << 2 << 0.0;
    QTest::newRow("1e-300") << "1e-300" << 2 << 0.0;
    // Together with the row for one point this marks the lower limit: 1 is accepted and 0.5
    // changes nothing.
    QTest::newRow("half a point") << "0.5" << 0 << 0.0;
    QTest::newRow("negative") << "-12" << 2 << 0.0;
    QTest::newRow("one point") << "1" << 2 << 1.0;
    // The upper limit must be taken exactly, fraction included, both at the caret and on selected
    // text.
    QTest::newRow("the largest at the caret") << "3276.75" << 0 << 3276.75;
    QTest::newRow("the largest selected") << "3276.75" << 2 << 3276.75;
}

void TestDravixForm::fontSizeKeepsTheDocumentSavable()
{
    QFETCH(QString, size);
    QFETCH(int, characters);
    QFETCH(double, points);

    QVERIFY(m_core.GetDravixFrom());
    form()->resize(800, 600);
    form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    QVERIFY(form()->LoadDravix(QString()));
    CDXDraTypesetArea* root = form()->GetRootArea();
    for (int i = 0; i < characters; ++i)
        root->OnChar(QLatin1Char('a' + i % 26));
    if (characters > 0)
        root->OnSelectAll();
    CDXTypesetArea* text = root->GetRootTextArea();
    // Captures by reference, so after root and text are set to the reloaded document the same call
    // reads the size there. It returns -1 when there is no font record, which no row expects.
    auto sizeNow = [&] {
        CFontDescr* font = root->GetFontDescr(characters > 0 ? text->GetCharFontID(0) : root->m_wCaretFontID);
        return font ? CDXDraTypesetArea::GetFontPointSize(font) : -1.0;
    };
    const double before = sizeNow();
    m_core.FuncByTBManager(QStringLiteral("OnFontsize+3+1+HvoSimSun+") + size);
    QCoreApplication::processEvents();
    // A row with 0 points is a refusal: the size must equal the one read before the command.
    QCOMPARE(sizeNow(), points > 0 ? points : before);
    root->OnIdle();

    QString data, pic;
    int y = 0, base = 0, height = 0;
    QVERIFY2(m_core.SaveDravixForm(data, pic, y, base, height), "the document is handed back");
    QString picBytes = pic;
    picBytes.replace(QStringLiteral("%2B"), QStringLiteral("+"));
    QImage preview;
    QVERIFY(preview.loadFromData(QByteArray::fromBase64(picBytes.toLatin1()), "PNG"));
    QVERIFY(m_core.OpenDravixForm(data));
    // The load replaced the document, so both pointers have to be fetched again before sizeNow is
    // used.
    root = form()->GetRootArea();
    text = root->GetRootTextArea();
    // The rows at the caret typed no text, so the reloaded document has no character whose size
    // could be compared.
    if (characters > 0)
        QCOMPARE(sizeNow(), points > 0 ? points : before);
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestDravixForm)
#include "tst_dravixform.moc"
