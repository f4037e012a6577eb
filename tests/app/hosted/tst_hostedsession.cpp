// A hosted session end to end: the window over the core library's facade
// and the stand-in SDK, which hands out a saved document as start content
// and records what the window hands back: the document it was given, with
// its text and objects.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvobottombar.h"
#include "hvosimpleform.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QByteArray kHead = QByteArray::fromHex("0100230000006500110000004e6f726c69746820446f63756d656e7400");

// The core library's facade as the window uses it, noting what each open of
// content answered.
class OpeningCore : public HvoFacadeCore
{
public:
    using HvoFacadeCore::HvoFacadeCore;
    bool OpenDravixForm(const QString &data) override
    {
        const bool opened = HvoFacadeCore::OpenDravixForm(data);
        m_opened << opened;
        return opened;
    }
    QVector<bool> m_opened;
};

// What a native document holds as the core reads it (nlfdump): its text
// and one line per object with its list, class, size and points. Where an
// object stands is left out: the editor lays the text out again in its own
// fonts after opening, and the objects move with their lines.
QString DocumentContent(const QString &path)
{
    QProcess dump;
    dump.start(QStringLiteral(NLFDUMP_PATH), {path});
    if (!dump.waitForFinished(60000) || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        return QString();
    const QRegularExpression place(QStringLiteral(" at -?\\d+,-?\\d+"));
    return QString::fromUtf8(dump.readAllStandardOutput()).remove(place);
}

} // namespace

class tst_HostedSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellTestInit(); }

    // The editor form is one per process: one session per test program.
    void startSaveAndShutDown()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.path();
        // The seed's first byte picks the flavour for the fuzzer; the document follows.
        const QByteArray seed = HostedReadFile(QStringLiteral(DRAVIX_SAMPLE_DOCUMENT));
        QVERIFY(seed.size() > 1);
        const QString document = out + QStringLiteral("/start.nlf");
        {
            QFile f(document);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(seed.mid(1));
        }
        qputenv("ZORSDK_OUTPUT_DIR", QFile::encodeName(out));
        qputenv("ZORSDK_DOCUMENT", QFile::encodeName(document));
        qunsetenv("ZORSDK_NO_INIT_DATA");

        const QString given = DocumentContent(document);
        QVERIFY2(given.contains(QStringLiteral("\nobject: ")), qPrintable(given));

        HostedParts parts;
        QVERIFY(parts.started);
        OpeningCore core(parts.facade);
        {
            HvoSimpleForm form(&core, &parts.manager, &parts.platform);
            QVERIFY(form.EditForm());
            QVERIFY2(HvoSimpleForm::IsNativeContent(core.EmptyDocument()),
                     "the empty document is a native document");
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));

            const QString start = parts.platform.GetFormulaToolData();
            QVERIFY2(HvoSimpleForm::IsNativeContent(start), "the start content is a native document");
            form.DealQNJYAppStartContent(start);
            // Half a second later the window opens the start content.
            QTRY_COMPARE_WITH_TIMEOUT(core.m_opened.size(), 1, 5000);
            QVERIFY2(core.m_opened.first(), "the start content opens");
            QTRY_COMPARE(form.focusWidget() != nullptr && (form.focusWidget() == form.EditForm()
                                                           || form.EditForm()->isAncestorOf(form.focusWidget())),
                         true);
            ShellSaveShot(&form, QStringLiteral("hosted-session"));

            form.findChild<HvoSimpleTailForm *>()->save();
            QVERIFY2(!form.isVisible(), "a saved window closes");
        }
        const QByteArray saved = HostedReadFile(out + QStringLiteral("/document.nlf"));
        QVERIFY2(saved.startsWith(kHead), "the platform gets a native document");
        // ... the one it was given: the same text and objects.
        QCOMPARE(DocumentContent(out + QStringLiteral("/document.nlf")), given);
        QVERIFY(HostedReadFile(out + QStringLiteral("/preview.png")).startsWith("\x89PNG"));
        QVERIFY(HostedReadFile(out + QStringLiteral("/imgData.txt")).startsWith("data:image/png;base64,"));

        parts.platform.Shutdown();
        const QByteArray calls = HostedReadFile(out + QStringLiteral("/calls.log"));
        QCOMPARE(calls.count("NotifyNewData"), 1);
        QVERIFY(calls.contains("UninitQNEduPlatformSDK"));
    }
};

QTEST_MAIN(tst_HostedSession)
#include "tst_hostedsession.moc"
