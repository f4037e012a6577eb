// The platform binding against the stand-in SDK library: command line,
// loading, the order of calls the platform sees, content handed back, pushes
// from the SDK's own thread, and the listener's reference counting.
#include "formulatoolsdelegate.h"
#include "hvoqnjyhelper.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Settings the SDK library reads from the environment. init() unsets each of them before every
// row, so a setting missing from this list would carry over into later tests.
const char *const kEnvNames[] = {"ZORSDK_DOCUMENT",   "ZORSDK_USER_ID", "ZORSDK_USER_NICKNAME",
                                 "ZORSDK_NO_INIT_DATA", "ZORSDK_OUTPUT_DIR", "ZORSDK_PUSH",
                                 "ZORSDK_PUSH_DOCUMENT"};

// argv as the process would receive it.
class Argv
{
public:
    // The pointers are taken once all strings are stored and refer to buffers held in m_bytes, so
    // they are valid only as long as this object lives. The closing null follows the argv
    // convention and is left out of argc().
    explicit Argv(const QStringList &args)
    {
        for (const QString &a : args)
            m_bytes.append(a.toUtf8());
        for (QByteArray &b : m_bytes)
            m_ptrs.push_back(b.data());
        m_ptrs.push_back(nullptr);
    }
    int argc() const { return int(m_ptrs.size()) - 1; }
    char **argv() { return m_ptrs.data(); }

private:
    QList<QByteArray> m_bytes;
    std::vector<char *> m_ptrs;
};

// The quotes are part of the argument, as no shell strips them here; a path without them is
// ignored by the parser.
QString sdkArg(const QString &path)
{
    return QStringLiteral("--zor-sdk-path=\"%1\"").arg(path);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed check marks the test as failed but returns only from this function, not from the
    // calling test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Base64 as the platform exchanges it, with only "+" escaped: the bytes fb ef be encode to "++++"
// and come out as "%2B%2B%2B%2B".
QString platformText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64()).replace(QLatin1String("+"), QLatin1String("%2B"));
}

// Bytes whose base64 text holds "+", so the "%2B" carriage shows.
const QByteArray kDocument = QByteArray("\xfb\xef\xbe\x01\x00\x65\x00\x40HvoDoc", 14);
// The explicit size keeps the bytes after the embedded zero. Twelve bytes give 16 base64
// characters, and the last four are each "+", so the platform text has 16 + 4 * 2 = 24.
const QByteArray kPicture = QByteArray("\x89PNG\r\n\x1a\n\x00\xfb\xef\xbe", 12);

// The full log of a successful Initialize(), with one query per service identifier and the
// listener set only after all of them. Tests compare the complete list, so an added, missing or
// reordered call fails.
QStringList bindingCalls(int argc)
{
    QStringList calls{QStringLiteral("InitQNEduPlatformSDK argc=%1").arg(argc),
                      QStringLiteral("GetQNEduPlatformSDK")};
    for (const char *iid : zor::kServiceIids)
        calls << QStringLiteral("QueryService ") + QLatin1String(iid);
    calls << QStringLiteral("SetListener listener") << QStringLiteral("GetInfo");
    return calls;
}

const QStringList kStartDataCalls{"GetInitData", "GetString data", "GetString userId", "GetString userNickName",
                                  "ReleaseObject"};
const QStringList kReleaseCalls{"SetListener null", "UninitQNEduPlatformSDK"};

// The log notes the size of each string, or "null", and not its content, hence the text arguments.
// The object is released only after the hand-over.
QStringList saveCalls(const QString &data, const QString &imgData)
{
    return {"GetCommonValueFactory", "CreateCommonObject", "SetString data=" + data, "SetString imgData=" + imgData,
            "NotifyNewData", "ReleaseObject"};
}

} // namespace

// The session tests follow one path: settings go into the environment, ParseCommandLine() picks
// mode and library path, Initialize() loads and binds the library, and Shutdown() sends any
// outstanding answer and releases it. The library writes the calls it receives to calls.log and
// the saved content to files beside it, and the tests check the helper through these as well as
// through its signals. Settings are made before Initialize(), and the log is read from disk anew
// at each look.
class tst_HvoQNJYHelper : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole class, deleted with the test object; files written directly into
    // it are shared by the rows of a test and overwritten by each.
    QTemporaryDir m_dir;
    QString m_out;

    void setEnv(const char *name, const QByteArray &value) { qputenv(name, value); }
    QStringList callLog() const
    {
        const QString text = QString::fromUtf8(readFile(m_out + "/calls.log"));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString outputFile(const char *name) const { return m_out + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void init()
    {
        // Must come first: ZORSDK_OUTPUT_DIR is in the list too and is set again at the end.
        for (const char *name : kEnvNames)
            qunsetenv(name);
        QVERIFY(m_dir.isValid());
        // A directory per test and row keeps calls.log from mixing the calls of several sessions.
        // Tests without rows have a null tag, which leaves the name ending in "-".
        m_out = m_dir.path() + QLatin1String("/out-") + QString::fromLatin1(QTest::currentTestFunction()) + "-"
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(QDir().mkpath(m_out));
        setEnv("ZORSDK_OUTPUT_DIR", QFile::encodeName(m_out));
    }

    void parseCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("hosted");
        QTest::addColumn<QString>("path");

        // 1018 characters, which shows that the path is not cut to a small fixed buffer.
        const QString longPath = "/opt/" + QString(1000, QLatin1Char('p')) + "/libzorsdk.so";
        QTest::newRow("formula-tools and quoted path")
            << QStringList{"app", "--formula-tools", sdkArg("/opt/zor/libzorsdk.so")} << true
            << "/opt/zor/libzorsdk.so";
        QTest::newRow("appid") << QStringList{"app", "--zor-appid=formula_tools"} << true << "";
        // The options must match in full: a trailing blank, other case or an extra letter leaves
        // the process unhosted.
        QTest::newRow("appid with trailing space") << QStringList{"app", "--zor-appid=formula_tools "} << false
                                                   << "";
        QTest::newRow("appid in upper case") << QStringList{"app", "--ZOR-APPID=FORMULA_TOOLS"} << false << "";
        QTest::newRow("mode option as a prefix") << QStringList{"app", "--formula-toolsx"} << false << "";
        QTest::newRow("later path wins")
            << QStringList{sdkArg("/a/first.so"), "--formula-tools", sdkArg("/b/second.so")} << true
            << "/b/second.so";
        // After the opening quote the last character is dropped, whatever it is. A lone quote and
        // a quoted nothing thus both give an empty path, and a path /a/lib.so without its closing
        // quote gives /a/lib.s.
        QTest::newRow("bare quote gives empty path") << QStringList{"app", "--zor-sdk-path=\""} << false << "";
        QTest::newRow("empty quoted path") << QStringList{"app", "--zor-sdk-path=\"\""} << false << "";
        QTest::newRow("unclosed quote loses last character")
            << QStringList{"app", "--zor-sdk-path=\"/a/lib.so"} << false << "/a/lib.s";
        QTest::newRow("unquoted path ignored") << QStringList{"app", "--zor-sdk-path=/a/lib.so"} << false << "";
        QTest::newRow("UTF-8 path") << QStringList{"app", sdkArg("/tmp/平台/libzorsdk.so")} << false
                                    << "/tmp/平台/libzorsdk.so";
        QTest::newRow("long path") << QStringList{"app", sdkArg(longPath)} << false << longPath;
    }
    void parseCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, hosted);
        QFETCH(QString, path);
        Argv argv(args);
        HvoQNJYHelper helper;
        helper.ParseCommandLine(argv.argc(), argv.argv());
        QCOMPARE(helper.IsDravixByQNJY(), hosted);
        QCOMPARE(helper.SDKPath(), path);
    }

    void defaultSdkPath()
    {
        const std::string dir = GetExeDir();
        QVERIFY(!dir.empty());
        QCOMPARE(dir.back(), '/');
        QCOMPARE(QString::fromStdString(dir), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        // Only the start is compared, as the library's extension differs between platforms.
        QVERIFY(QString::fromStdString(GetSDKPath()).startsWith(QString::fromStdString(dir) + "libzorsdk."));
    }

    // The whole exchange as the platform sees it.
    void session()
    {
        const QString docPath = m_dir.path() + "/start.nlf";
        writeFile(docPath, kDocument);
        setEnv("ZORSDK_DOCUMENT", QFile::encodeName(docPath));
        setEnv("ZORSDK_USER_ID", "u-42");
        // Non-ASCII letters, a space and "&" must come back unchanged: unlike the document, user
        // values carry no escaping.
        setEnv("ZORSDK_USER_NICKNAME", "王老师 A&B");

        Argv argv({"DravixQtApp", "--formula-tools", sdkArg(ZORSDK_LIBRARY_PATH)});
        // Live listeners are compared with the count before, not with zero, so the check holds
        // whatever other tests left behind.
        const int liveBefore = FormulaToolsDelegate::LiveCount();
        {
            HvoQNJYHelper helper;
            QSignalSpy users(&helper, &HvoQNJYHelper::CollectUserInfo);
            QSignalSpy messages(&helper, &HvoQNJYHelper::informationRequested);
            helper.ParseCommandLine(argv.argc(), argv.argv());
            helper.Initialize(argv.argc(), argv.argv());
            QVERIFY(helper.IsLoadedQNJY());
            QVERIFY(helper.IsDravixByQNJY());
            QCOMPARE(messages.count(), 0);
            // No GetInitData yet: start data is fetched when it is asked for, not during binding.
            QCOMPARE(callLog(), bindingCalls(argv.argc()));

            const QString start = helper.GetFormulaToolData();
            QCOMPARE(start, platformText(kDocument));
            QVERIFY(start.contains("%2B"));
            QCOMPARE(users.count(), 1);
            QCOMPARE(users.at(0).at(0).toString(), QStringLiteral("u-42"));
            QCOMPARE(users.at(0).at(1).toString(), QStringLiteral("王老师 A&B"));
            QCOMPARE(helper.UserId(), QStringLiteral("u-42"));

            const QString data = platformText(kDocument);
            const QString img = platformText(kPicture);
            // The helper puts the data URL prefix before the picture text. The library stores the
            // texts as received and, decoded, as document.nlf and preview.png, so comparing with
            // the original bytes checks the whole carriage.
            helper.SaveFormulaToolData(data, img);
            const QByteArray imgData = readFile(outputFile("imgData.txt"));
            QVERIFY(imgData.startsWith("data:image/png;base64,"));
            QCOMPARE(imgData, "data:image/png;base64," + img.toLatin1());
            QCOMPARE(readFile(outputFile("data.txt")), data.toLatin1());
            QCOMPARE(readFile(outputFile("document.nlf")), kDocument);
            QCOMPARE(readFile(outputFile("preview.png")), kPicture);

            helper.Shutdown();
            QVERIFY(!helper.IsLoadedQNJY());
            const QString imgLength = QString::number(imgData.size());
            // With these constants the log reads data=28 and imgData=46: 14 document bytes make 20
            // base64 characters plus 8 for four escapes, and the picture's 24 follow a
            // 22-character prefix.
            QCOMPARE(callLog(), bindingCalls(argv.argc()) + kStartDataCalls
                                    + saveCalls(QString::number(data.size()), imgLength) + kReleaseCalls);
            // Released for good: neither a second shutdown nor a new binding
            // reaches the platform.
            const QStringList after = callLog();
            helper.Shutdown();
            helper.Initialize(argv.argc(), argv.argv());
            QCOMPARE(callLog(), after);
        }
        // The SDK dropped its reference on the listener, which went with it.
        QCOMPARE(FormulaToolsDelegate::LiveCount(), liveBefore);
    }

    void saveBack_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("img");
        QTest::addColumn<bool>("documentSent");
        QTest::addColumn<QString>("imgData");

        const QString doc = platformText(kDocument);
        const QString png = platformText(kPicture);
        QTest::newRow("document and preview") << doc << png << true << "data:image/png;base64," + png;
        // A missing preview still sends the bare prefix, 22 characters, and not null.
        QTest::newRow("document without preview") << doc << "" << true << "data:image/png;base64,";
        // Without a document the preview is dropped and the answer is the same as for a discard:
        // both strings null.
        QTest::newRow("preview without document") << "" << png << false << "";
        QTest::newRow("discard") << "" << "" << false << "";
    }
    void saveBack()
    {
        QFETCH(QString, data);
        QFETCH(QString, img);
        QFETCH(bool, documentSent);
        QFETCH(QString, imgData);

        Argv argv({"app", "--zor-appid=formula_tools", sdkArg(ZORSDK_LIBRARY_PATH)});
        HvoQNJYHelper helper;
        helper.ParseCommandLine(argv.argc(), argv.argv());
        helper.Initialize(argv.argc(), argv.argv());
        QVERIFY(helper.IsLoadedQNJY());
        helper.SaveFormulaToolData(data, img);
        helper.Shutdown();

        const QStringList expected = bindingCalls(argv.argc())
                                     + (documentSent ? saveCalls(QString::number(data.toUtf8().size()),
                                                                 QString::number(imgData.toUtf8().size()))
                                                     : saveCalls("null", "null"))
                                     + kReleaseCalls;
        // One answer only: after any save, shutdown sends nothing more.
        QCOMPARE(callLog(), expected);
        QCOMPARE(QFile::exists(outputFile("document.nlf")), documentSent);
        if (documentSent) {
            QCOMPARE(readFile(outputFile("document.nlf")), kDocument);
            QCOMPARE(readFile(outputFile("imgData.txt")), imgData.toUtf8());
        }
    }

    void shutdownWithoutSaveAnswersEmpty()
    {
        Argv argv({"app", "--formula-tools", sdkArg(ZORSDK_LIBRARY_PATH)});
        HvoQNJYHelper helper;
        helper.ParseCommandLine(argv.argc(), argv.argv());
        helper.Initialize(argv.argc(), argv.argv());
        // Shutdown() itself sends the null answer when nothing was saved, and does so before it
        // withdraws the listener.
        helper.Shutdown();
        QCOMPARE(callLog(), bindingCalls(argv.argc()) + saveCalls("null", "null") + kReleaseCalls);
        QVERIFY(!QFile::exists(outputFile("data.txt")));
    }

    void startData_data()
    {
        QTest::addColumn<bool>("withObject");
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<QByteArray>("userId");
        QTest::addColumn<QByteArray>("nickName");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("given");

        QTest::newRow("no start object") << false << true << QByteArray("u") << QByteArray("n") << "" << kDocument << false;
        QTest::newRow("empty values") << true << false << QByteArray() << QByteArray() << "" << kDocument << false;
        QTest::newRow("document and user") << true << true << QByteArray("7") << QByteArray("李")
                                           << platformText(kDocument) << kDocument << true;
        // A document file that holds nothing is handed out, empty.
        QTest::newRow("empty document") << true << true << QByteArray("7") << QByteArray("李") << "" << QByteArray() << true;
    }
    void startData()
    {
        QFETCH(bool, withObject);
        QFETCH(bool, withDocument);
        QFETCH(QByteArray, userId);
        QFETCH(QByteArray, nickName);
        QFETCH(QString, result);
        QFETCH(QByteArray, document);
        QFETCH(bool, given);

        const QString docPath = m_dir.path() + "/start-data.nlf";
        writeFile(docPath, document);
        if (withDocument)
            setEnv("ZORSDK_DOCUMENT", QFile::encodeName(docPath));
        if (!withObject)
            setEnv("ZORSDK_NO_INIT_DATA", "1");
        setEnv("ZORSDK_USER_ID", userId);
        setEnv("ZORSDK_USER_NICKNAME", nickName);

        Argv argv({"app", "--formula-tools", sdkArg(ZORSDK_LIBRARY_PATH)});
        HvoQNJYHelper helper;
        QSignalSpy users(&helper, &HvoQNJYHelper::CollectUserInfo);
        helper.ParseCommandLine(argv.argc(), argv.argv());
        helper.Initialize(argv.argc(), argv.argv());
        QCOMPARE(helper.GetFormulaToolData(), result);
        // An empty result alone can't tell an empty document from none; this flag does.
        QCOMPARE(helper.StartDataGiven(), given);
        // Without a start object no user is known, so none is reported.
        QCOMPARE(users.count(), withObject ? 1 : 0);
        // With a start object the user is reported even when both values are empty.
        if (withObject) {
            QCOMPARE(users.at(0).at(0).toString(), QString::fromUtf8(userId));
            QCOMPARE(users.at(0).at(1).toString(), QString::fromUtf8(nickName));
        }
        helper.Shutdown();
    }

    void bindingFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("hosted");
        QTest::addColumn<QStringList>("messages");

        const QString missing = m_dir.path() + "/nowhere/libzorsdk.so";
        // A library that loads but lacks the SDK's functions, so the load error is absent and only
        // the second message appears.
        const QString noEntryPoints = QLibraryInfo::location(QLibraryInfo::LibrariesPath) + "/libQt5Core.so.5";
        // The mode option doesn't decide on loading: the library is bound without it, and only
        // IsDravixByQNJY() stays false.
        QTest::newRow("without mode option")
            << QStringList{"app", sdkArg(ZORSDK_LIBRARY_PATH)} << true << false << QStringList();
        QTest::newRow("library missing")
            << QStringList{"app", "--formula-tools", sdkArg(missing)} << false << true
            << QStringList{"load zorsdk error info=", "sdk is not exist=" + missing};
        QTest::newRow("library without entry points")
            << QStringList{"app", "--formula-tools", sdkArg(noEntryPoints)} << false << true
            << QStringList{"sdk is not exist=" + noEntryPoints};
    }
    void bindingFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, loaded);
        QFETCH(bool, hosted);
        QFETCH(QStringList, messages);

        Argv argv(args);
        HvoQNJYHelper helper;
        QSignalSpy boxes(&helper, &HvoQNJYHelper::informationRequested);
        helper.ParseCommandLine(argv.argc(), argv.argv());
        helper.Initialize(argv.argc(), argv.argv());
        QCOMPARE(helper.IsLoadedQNJY(), loaded);
        QCOMPARE(helper.IsDravixByQNJY(), hosted);
        QCOMPARE(boxes.count(), messages.count());
        for (int i = 0; i < messages.count(); ++i) {
            QCOMPARE(boxes.at(i).at(0).toString(), QStringLiteral("info"));
            const QString text = boxes.at(i).at(1).toString();
            // Compared by prefix because the loader's own error text follows, which varies by
            // system.
            QVERIFY2(text.startsWith(messages.at(i)), qPrintable(text));
        }
        // Nothing to release when nothing was bound; a bound SDK still gets
        // its empty answer.
        helper.Shutdown();
        if (!loaded)
            QVERIFY(!QFile::exists(outputFile("calls.log")));
    }

    void pushCrossesToGuiThread_data()
    {
        QTest::addColumn<QByteArray>("push");
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QString>("content");

        QTest::newRow("document") << QByteArray("document") << true << true << platformText(kDocument);
        QTest::newRow("null object") << QByteArray("null") << false << true << "";
        // The two empty cases differ: a push with a null object arrives as an empty string,
        // whereas an object with empty data sends no signal.
        QTest::newRow("empty data is ignored") << QByteArray("document") << false << false << "";
    }
    void pushCrossesToGuiThread()
    {
        QFETCH(QByteArray, push);
        QFETCH(bool, withDocument);
        QFETCH(bool, delivered);
        QFETCH(QString, content);

        const QString docPath = m_dir.path() + "/pushed.nlf";
        writeFile(docPath, kDocument);
        setEnv("ZORSDK_PUSH", push);
        if (withDocument)
            setEnv("ZORSDK_PUSH_DOCUMENT", QFile::encodeName(docPath));

        Argv argv({"app", "--formula-tools", sdkArg(ZORSDK_LIBRARY_PATH)});
        HvoQNJYHelper helper;
        QObject receiver;
        std::atomic<bool> emittedOnGui{false};
        // The direct connection runs this on the thread that emits, so it records where the push
        // came from. The flag is atomic since that thread writes it and the test thread reads it.
        connect(&helper, &HvoQNJYHelper::FormualToolDataChanged, this,
                [&] { emittedOnGui = QThread::currentThread() == QCoreApplication::instance()->thread(); }, Qt::DirectConnection);
        QStringList received;
        QList<QThread *> threads;
        // The receiver lives in the test thread, so an emission from another thread is queued and
        // run by the event loop. The two lists are thus touched by one thread and need no lock.
        connect(&helper, &HvoQNJYHelper::FormualToolDataChanged, &receiver, [&](const QString &text) {
            received << text;
            threads << QThread::currentThread();
        });
        // The spy records on the emitting thread, so it is read only after Shutdown() has waited
        // for that thread.
        QSignalSpy spy(&helper, &HvoQNJYHelper::FormualToolDataChanged);
        helper.ParseCommandLine(argv.argc(), argv.argv());
        helper.Initialize(argv.argc(), argv.argv());
        // Keeps the event loop running until the queued call arrives or the wait times out. The
        // ignored push has no arrival to wait for.
        if (delivered)
            QTRY_COMPARE(received.count(), 1);
        // Shutdown waits for the push thread; anything it sent is queued by now.
        helper.Shutdown();
        // Delivers what is still queued, so a second or unwanted signal would show up in the
        // count.
        QCoreApplication::processEvents();
        QCOMPARE(received.count(), delivered ? 1 : 0);
        // Proves for the ignored row that a push did happen and was not merely absent.
        QVERIFY(callLog().contains("DataAvailable 0"));
        if (delivered) {
            QCOMPARE(received.at(0), content);
            QCOMPARE(threads.at(0), QCoreApplication::instance()->thread());
            QVERIFY2(!emittedOnGui, "the push must come from the SDK's own thread");
            QCOMPARE(spy.count(), 1);
        }
    }

    // The account self-test logs in once through the fourth service.
    void selfTest()
    {
        qputenv("DRAVIX_QNJY_TEST_LOGIN", "00000000-0000-0000-0000-000000000000");
        Argv argv({"app", "--formula-tools", sdkArg(ZORSDK_LIBRARY_PATH)});
        HvoQNJYHelper helper;
        helper.ParseCommandLine(argv.argc(), argv.argv());
        helper.Initialize(argv.argc(), argv.argv());
        std::vector<TestResult> results;
        helper.TestOtherSDK(results);
        // Unset before the checks, because a failing QCOMPARE leaves the function at once and
        // init() does not clear this variable.
        qunsetenv("DRAVIX_QNJY_TEST_LOGIN");
        QCOMPARE(int(results.size()), 1);
        QCOMPARE(results.at(0).strCaseName, std::wstring(L"IQNAccountService::Login"));
        QCOMPARE(results.at(0).nErrCode, 0u);
        QCOMPARE(callLog().mid(bindingCalls(argv.argc()).count()), QStringList{"Login"});
        helper.Shutdown();
    }

    void listenerQueryInterface_data()
    {
        QTest::addColumn<QByteArray>("iid");
        QTest::addColumn<bool>("nullOut");
        QTest::addColumn<qint64>("status");

        QTest::newRow("unknown") << QByteArray(zor::IUnknown::kIid) << false << qint64(zor::ZR_OK);
        QTest::newRow("delegate") << QByteArray(zor::IQNServiceDelegate::kIid) << false << qint64(zor::ZR_OK);
        // Identifiers are compared as exact text, so case and braces count.
        QTest::newRow("lower case") << QByteArray(zor::IQNServiceDelegate::kIid).toLower() << false
                                    << qint64(zor::ZR_NOINTERFACE);
        QTest::newRow("without braces") << QByteArray("709CB022-3CCA-4B66-80A6-84009A38DA7D") << false
                                        << qint64(zor::ZR_NOINTERFACE);
        QTest::newRow("a service") << QByteArray(zor::kServiceIids[5]) << false << qint64(zor::ZR_NOINTERFACE);
        QTest::newRow("null identifier") << QByteArray() << false << qint64(zor::ZR_INVALIDARG);
        QTest::newRow("null out") << QByteArray(zor::IUnknown::kIid) << true << qint64(zor::ZR_INVALIDARG);
    }
    void listenerQueryInterface()
    {
        QFETCH(QByteArray, iid);
        QFETCH(bool, nullOut);
        QFETCH(qint64, status);

        // A new listener has no references. A successful query takes the first, so the one
        // Release() returns 0 and deletes it; a refused query takes none and the object must be
        // deleted directly.
        auto *listener = new FormulaToolsDelegate(nullptr);
        // Any known address will do: out still equal to it proves that a refused query did not
        // write the result.
        void *marker = &iid;
        void *out = marker;
        const qint64 result = listener->QueryInterface(iid.isNull() ? nullptr : iid.constData(),
                                                       nullOut ? nullptr : &out);
        QCOMPARE(result, status);
        if (status == zor::ZR_OK) {
            // The base-class pointer is compared, since its address may differ from the object's
            // own.
            QCOMPARE(out, static_cast<void *>(static_cast<zor::IQNServiceDelegate *>(listener)));
            QCOMPARE(listener->Release(), 0); // the reference QueryInterface took
        } else {
            QCOMPARE(out, marker);
            delete listener;
        }
    }

    // References taken and dropped on many threads: deleted once, at the end.
    void listenerReleasedOnceAcrossThreads()
    {
        const int liveBefore = FormulaToolsDelegate::LiveCount();
        auto *listener = new FormulaToolsDelegate(nullptr);
        // This reference is held throughout the threads' work. Without it the count could fall to
        // zero after one thread's pair, and the object would be deleted while others still use it.
        listener->AddRef();
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([listener] {
                for (int i = 0; i < 2000; ++i) {
                    listener->AddRef();
                    listener->Release();
                }
            });
        }
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(FormulaToolsDelegate::LiveCount(), liveBefore + 1);
        QCOMPARE(listener->Release(), 0);
        QCOMPARE(FormulaToolsDelegate::LiveCount(), liveBefore);
    }

    // A helper that never handed its listener to an SDK does not leak it.
    void unboundListenerFreed()
    {
        const int liveBefore = FormulaToolsDelegate::LiveCount();
        {
            HvoQNJYHelper helper;
            // The constructor creates the listener, with no reference from an SDK, so the helper's
            // destructor must delete it.
            QCOMPARE(FormulaToolsDelegate::LiveCount(), liveBefore + 1);
        }
        QCOMPARE(FormulaToolsDelegate::LiveCount(), liveBefore);
    }
};

// Runs without a GUI; the thread of its QCoreApplication is what the push test calls the GUI
// thread.
QTEST_GUILESS_MAIN(tst_HvoQNJYHelper)
#include "tst_hvoqnjyhelper.moc"
