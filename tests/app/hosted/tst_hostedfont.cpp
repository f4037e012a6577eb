// The interface font as the program sets it at start (HvoSetApplicationFont)
// against the plain application font: the application font reads back as
// the family asked for, the widgets name the face that family stands for,
// and the hosted window over the real editor looks the same. The editor
// form is one per process and a font changed under a shown window leaves
// it otherwise than a start with that font, so each start is a process of
// its own: this test run again with the variable below naming a folder.
// The program's start also reads the texts on threads of their own.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvosimpleform.h"
#include "hvostartup.h"

#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char kStartVariable[] = "DRAVIX_FONT_START";

// One start: the font set plainly or as the program sets it, the window's
// picture without the blinking caret, and what the fonts report.
int startOnce(int argc, char **argv)
{
    const bool bProgram = qEnvironmentVariable("DRAVIX_FONT_MODE") == QLatin1String("program");
    if (bProgram) {
        HvoDataConfig::readTextResourceAhead(QStringLiteral("TextResource_zh_CN.xml"));
        DravixQtCore::ReadTextsAhead();
    }
    QApplication app(argc, argv);
    ShellTestInit();
    const QString folder = qEnvironmentVariable(kStartVariable);
    const QString family = HvoStartupFontFamily(HvoSystemChineseFamilies(), QApplication::font().family());
    const QFont font(family, 12);
    if (bProgram)
        HvoSetApplicationFont(font);
    else
        QApplication::setFont(font);
    HostedParts parts;
    if (!parts.started)
        return 2;
    HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
    form.SetStartupFontFamily(family);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    form.DealQNJYAppStartContent(QString());
    QTest::qWait(600);
    for (QWidget *w : form.findChildren<QWidget *>())
        if (QByteArray(w->metaObject()->className()) == "DraCaret")
            w->hide();
    const QString mode = bProgram ? QStringLiteral("program") : QStringLiteral("plain");
    if (!form.grab().save(QDir(folder).filePath(mode + QStringLiteral(".png"))))
        return 4;
    QFile report(QDir(folder).filePath(mode + QStringLiteral(".txt")));
    if (!report.open(QIODevice::WriteOnly))
        return 5;
    report.write(QStringList{QApplication::font().family(), form.font().family(), QFontInfo(form.font()).family(),
                             QFontInfo(QApplication::font()).family()}
                     .join(QLatin1Char('\n'))
                     .toUtf8());
    return 0;
}

} // namespace

class tst_HostedFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellTestInit();
        if (HvoStartupFontFamily(HvoSystemChineseFamilies(), QString()) != QStringLiteral("PingFang SC"))
            QSKIP("fonts-wqy-microhei is not installed: no face stands in for the interface family");
    }

    void startLooksAsWithThePlainFont()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QMap<QString, QStringList> reports;
        QMap<QString, QImage> pictures;
        for (const QString &mode : {QStringLiteral("plain"), QStringLiteral("program")}) {
            QProcess start;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kStartVariable), folder.path());
            env.insert(QStringLiteral("DRAVIX_FONT_MODE"), mode);
            start.setProcessEnvironment(env);
            start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            start.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY2(start.waitForFinished(60000), qPrintable(mode));
            QCOMPARE(start.exitCode(), 0);
            QFile report(QDir(folder.path()).filePath(mode + QStringLiteral(".txt")));
            QVERIFY(report.open(QIODevice::ReadOnly));
            reports[mode] = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
            pictures[mode] = QImage(QDir(folder.path()).filePath(mode + QStringLiteral(".png")));
            QVERIFY(!pictures[mode].isNull());
        }
        const QString face = QStringLiteral("WenQuanYi Micro Hei");
        QCOMPARE(reports[QStringLiteral("plain")],
                 (QStringList{QStringLiteral("PingFang SC"), QStringLiteral("PingFang SC"), face, face}));
        QCOMPARE(reports[QStringLiteral("program")], (QStringList{QStringLiteral("PingFang SC"), face, face, face}));
        QVERIFY2(pictures[QStringLiteral("program")] == pictures[QStringLiteral("plain")],
                 "the window looks otherwise with the widgets naming the face");
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kStartVariable))
        return startOnce(argc, argv);
    QApplication app(argc, argv);
    tst_HostedFont test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostedfont.moc"
