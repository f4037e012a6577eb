// Time from a program's start to the first paint of its window: the hosted
// window over the core library and the stand-in SDK, as the program starts
// it, beside an empty QWidget window, in the same run. Run without
// arguments the benchmark starts itself as a child for each window, in
// turn, several times; each child takes its start time from the parent
// (steady clock, shared by the processes) and reports the time of its first
// paint, so loading the program and its libraries counts. The goal is a
// hosted window within 1.5 times the empty one.
#include "hvofacadecore.h"
#include "hvonativewindowstyle.h"
#include "hvoqnjyhelper.h"
#include "hvoshellstyle.h"
#include "hvosimpleform.h"
#include "hvostartup.h"
#include "hvotoolbarmanager.h"
#include "hvodataconfig.h"
#include "windows/dravixqtcore.h"

#include <QApplication>
#include <QProcess>
#include <QtPlugin>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

HvoQNJYHelper g_QNYJHelper;
// As in the program: the built-in PNG images load no image plug-in.
Q_IMPORT_PLUGIN(HvoResourcePngPlugin)

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 7;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Reports the first paint of a window: milliseconds since start, then quits.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, qint64 startNs) : m_start(startNs) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("%.2f\n", double(nowNs() - m_start) / 1e6);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    qint64 m_start;
    bool m_done = false;
};

int emptyWindow(int argc, char **argv, qint64 start)
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    FirstPaint paint(&window, start);
    window.show();
    return app.exec();
}

// The program's own start: the platform binding, the interface face, the
// UI-core's texts and configuration, the hosted window over the facade.
int hostedWindow(int argc, char **argv, qint64 start, const QByteArray &sdk)
{
    HvoDataConfig::readTextResourceAhead(QStringLiteral("TextResource_zh_CN.xml"));
    DravixQtCore::ReadTextsAhead();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    HvoShellStyle::InstallApplicationStyle();
    HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    QByteArray a0("DravixQtApp"), a1("--formula-tools"), a2("--zor-sdk-path=\"" + sdk + "\"");
    char *args[] = {a0.data(), a1.data(), a2.data(), nullptr};
    g_QNYJHelper.ParseCommandLine(3, args);
    g_QNYJHelper.Initialize(3, args);
    if (!g_QNYJHelper.IsLoadedQNJY())
        return 2;
    const QString family = HvoStartupFontFamily(HvoSystemChineseFamilies(), QApplication::font().family());
    HvoSetApplicationFont(QFont(family, 12));
    HvoDataConfig::initConfig();
    HvoDataConfig::initRelatedData();
    HvoToolBarManager manager;
    DravixQtCore facade;
    HvoFacadeCore core(facade);
    HvoSimpleForm form(&core, &manager, &g_QNYJHelper);
    FirstPaint paint(&form, start);
    InitUI(&form);
    form.show();
    form.DealQNJYAppStartContent(g_QNYJHelper.GetFormulaToolData(), g_QNYJHelper.StartDataGiven());
    const int result = app.exec();
    g_QNYJHelper.Shutdown();
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One child run: its reported milliseconds, or a negative value.
double runChild(const QString &self, const QString &kind, const QString &sdk)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir output;
    env.insert(QStringLiteral("ZORSDK_OUTPUT_DIR"), output.path());
    env.remove(QStringLiteral("ZORSDK_DOCUMENT"));
    child.setProcessEnvironment(env);
    child.start(self, {QStringLiteral("--child"), kind, QString::number(nowNs()), sdk});
    if (!child.waitForFinished(60000))
        return -1;
    bool ok = false;
    const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "--child") {
        const qint64 start = QByteArray(argv[3]).toLongLong();
        int childArgc = 1;
        if (QByteArray(argv[2]) == "empty")
            return emptyWindow(childArgc, argv, start);
        return hostedWindow(childArgc, argv, start, QByteArray(argv[4]));
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString sdk = QStringLiteral(ZORSDK_LIBRARY_PATH);
    std::vector<double> empty, hosted;
    // The first of each warms the caches of the files, as a second start does.
    for (int round = 0; round <= kRounds; ++round) {
        const double e = runChild(self, QStringLiteral("empty"), sdk);
        const double h = runChild(self, QStringLiteral("hosted"), sdk);
        if (e < 0 || h < 0) {
            std::fprintf(stderr, "a child did not report its first paint\n");
            return 1;
        }
        if (round > 0) {
            empty.push_back(e);
            hosted.push_back(h);
        }
    }
    const double e = median(empty), h = median(hosted);
    std::printf("start to first paint, median of %d runs:\n", kRounds);
    std::printf("  empty QWidget window  %8.1f ms\n", e);
    std::printf("  hosted window         %8.1f ms\n", h);
    std::printf("  ratio                 %8.2f (goal: at most 1.50)\n", e > 0 ? h / e : 0.0);
    return 0;
}
