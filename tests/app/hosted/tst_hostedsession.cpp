// A hosted session end to end: the window over the core library's facade
// and the stand-in SDK, which hands out a saved document as start content
// and records what the window hands back.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvobottombar.h"
#include "hvosimpleform.h"

#include <QTemporaryDir>

namespace {

const QByteArray kHead = QByteArray::fromHex("0100230000006500110000004e6f726c69746820446f63756d656e7400");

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

        HostedParts parts;
        QVERIFY(parts.started);
        {
            HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
            QVERIFY(form.EditForm());
            QVERIFY2(HvoSimpleForm::IsNativeContent(parts.core.EmptyDocument()),
                     "the empty document is a native document");
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));

            const QString start = parts.platform.GetFormulaToolData();
            QVERIFY2(HvoSimpleForm::IsNativeContent(start), "the start content is a native document");
            form.DealQNJYAppStartContent(start);
            QTRY_COMPARE(form.focusWidget() != nullptr && (form.focusWidget() == form.EditForm()
                                                           || form.EditForm()->isAncestorOf(form.focusWidget())),
                         true);
            ShellSaveShot(&form, QStringLiteral("hosted-session"));

            form.findChild<HvoSimpleTailForm *>()->save();
            QVERIFY2(!form.isVisible(), "a saved window closes");
        }
        const QByteArray saved = HostedReadFile(out + QStringLiteral("/document.nlf"));
        QVERIFY2(saved.startsWith(kHead), "the platform gets a native document");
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
