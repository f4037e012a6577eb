// Start documents that are no documents: a text file, random bytes, an
// empty file, a PNG and a truncated document, handed over as the platform
// hands out start content. Each gets the refused
// content's message (closed by itself here) and a blank document, and the
// platform gets nothing back while the teacher has not saved. The session
// ends by writing a document of more than 1 MB for the console test that
// follows (HOSTED_BIG_DOCUMENT).
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvosimpleform.h"

#include <QBuffer>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The texts of the message boxes shown, as they show.
class BoxWatch : public QObject
{
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                shown << box->text();
        return false;
    }
};

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray randomBytes()
{
    QRandomGenerator random(17);
    QByteArray bytes(4096, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

QByteArray decoded(QString exchange)
{
    return QByteArray::fromBase64(exchange.replace(QStringLiteral("%2B"), QStringLiteral("+")).toLatin1());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class tst_HostedStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellTestInit();
        qputenv("DRAVIX_AUTO_CLOSE_BOXES", "1");
    }

    // The editor form is one per process: one session runs every start.
    void startDocuments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.path();
        qputenv("ZORSDK_OUTPUT_DIR", QFile::encodeName(out));
        qunsetenv("ZORSDK_DOCUMENT");
        qunsetenv("ZORSDK_NO_INIT_DATA");
        HostedParts parts;
        QVERIFY(parts.started);
        HvoFacadeCore &core = parts.core;
        HvoSimpleForm form(&core, &parts.manager, &parts.platform);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The blank document as this window saves it (the page follows the view).
        QVERIFY(core.OpenDravixForm(core.EmptyDocument()));
        QTest::qWait(300);
        QByteArray blank;
        {
            QString data, img;
            int a = 0, b = 0, c = 0;
            QVERIFY(core.SaveDravixForm(data, img, a, b, c));
            blank = decoded(data);
        }
        QVERIFY(blank.size() > 100);

        struct Start {
            const char *name;
            QByteArray bytes;
        };
        const Start starts[] = {
            {"text", QByteArray("一篇课文\nnot a document\n")},
            {"random bytes", randomBytes()},
            {"empty file", QByteArray()},
            {"png", pngBytes()},
            {"truncated document", blank.left(blank.size() / 2)},
        };
        for (const Start &start : starts) {
            // As the platform hands a document out: base64, "+" written "%2B"
            // (the stand-in SDK's own form of it is checked with the binding).
            const QString data = QString::fromLatin1(start.bytes.toBase64()).replace(QLatin1Char('+'), QStringLiteral("%2B"));
            const bool given = true;
            // The teacher's edit of the document before, which must go.
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("旧的内容"));
            QApplication::sendEvent(form.EditForm(), &commit);

            BoxWatch boxes;
            form.DealQNJYAppStartContent(data, given);
            QTRY_COMPARE_WITH_TIMEOUT(boxes.shown.size(), 1, 3000);
            QVERIFY2(boxes.shown.first().contains(QStringLiteral("内容无法打开")), start.name);
            QTest::qWait(300);
            QString now, img;
            int a = 0, b = 0, c = 0;
            QVERIFY(core.SaveDravixForm(now, img, a, b, c));
            QVERIFY2(decoded(now) == blank, qPrintable(QStringLiteral("%1 leaves no blank document").arg(start.name)));
        }
        // Nothing went back to the platform.
        QVERIFY(!HostedReadFile(out + QStringLiteral("/calls.log")).contains("NotifyNewData"));

        // New content (the platform gives no document) is no refusal.
        {
            BoxWatch boxes;
            form.DealQNJYAppStartContent(QString(), false);
            QTest::qWait(800);
            QVERIFY(boxes.shown.isEmpty());
        }

        // A start document of more than 1 MB for the console test: a picture
        // of noise pasted into it.
        QImage noise(700, 700, QImage::Format_RGB32);
        QRandomGenerator random(3);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000u);
        QApplication::clipboard()->setImage(noise);
        core.FuncByTBManager(QStringLiteral("OnPaste+0"));
        QTest::qWait(300);
        QString big, img;
        int a = 0, b = 0, c = 0;
        QVERIFY(core.SaveDravixForm(big, img, a, b, c));
        const QByteArray document = decoded(big);
        QVERIFY2(document.size() > 1024 * 1024, qPrintable(QString::number(document.size())));
        writeFile(QStringLiteral(HOSTED_BIG_DOCUMENT), document);
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedStart)
#include "tst_hostedstart.moc"
