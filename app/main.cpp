#include "hvoeditorcore.h"
#include "hvonativewindowstyle.h"
#include "hvoqnjyhelper.h"
#include "hvosimpleform.h"
#include "hvostartup.h"
#include "hvotoolbarmanager.h"
#include "hvodataconfig.h"
#include "hvouserinfocollectservice.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QTextCodec>

#include <cstdio>
#include <type_traits>

#if __has_include("windows/dravixqtcore.h")
#include "windows/dravixqtcore.h"
#define DRAVIX_HAVE_FACADE 1
#else
#define DRAVIX_HAVE_FACADE 0
#endif

// Process-wide objects, in the order they must be built.
HvoQNJYHelper g_QNYJHelper;

namespace {
struct SubjectExtendAction
{
    int nIndex;
    QString strName;
    QString strIcon;
    QAction *pAction;
};
} // namespace

// One row per subject tab; kept for the tabs' extension actions, read by nothing yet.
static const SubjectExtendAction SubjectExtendActions[8] = {
    {0, QStringLiteral("格式"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {1, QStringLiteral("公式"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {2, QStringLiteral("符号"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {3, QStringLiteral("数学"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {4, QStringLiteral("物理"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {5, QStringLiteral("化学"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {6, QStringLiteral("语文"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
    {7, QStringLiteral("更多"), QStringLiteral(":/DravixCore/images/ToolBoxGeometryPointLineMenu.png"), nullptr},
};

HvoToolBarManager g_tbManager;

#if DRAVIX_HAVE_FACADE
DravixQtCore g_qtcore;

namespace {

// The program's editor: the core library's facade.
class FacadeCore : public HvoEditorCore
{
public:
    QObject *SignalObject() override { return &g_qtcore; }
    void LoadNeedFonts() override { g_qtcore.LoadNeedFonts(); }
    QWidget *GetDravixFrom() override
    {
        QWidget *form = g_qtcore.GetDravixFrom();
        // The form starts with a new document: its text is the empty
        // document every refused content is replaced by.
        if (form && m_strEmpty.isEmpty()) {
            QString img;
            int a = 0, b = 0, c = 0;
            if (!g_qtcore.SaveDravixForm(m_strEmpty, img, a, b, c))
                m_strEmpty.clear();
        }
        return form;
    }
    bool OpenDravixForm(const QString &data) override
    {
        return open([&data] { return g_qtcore.OpenDravixForm(data); });
    }
    bool SaveDravixForm(QString &data, QString &img, int &a, int &b, int &c) override
    {
        return g_qtcore.SaveDravixForm(data, img, a, b, c);
    }
    void DrawContent(const QString &cmd) override { g_qtcore.DrawContent(cmd); }
    void FuncByTBManager(const QString &cmd) override { g_qtcore.FuncByTBManager(cmd); }
    void SetContextMenuAction(QMap<QString, QAction *> &actions) override { g_qtcore.SetContextMenuAction(actions); }
    QString EmptyDocument() override { return m_strEmpty; }

private:
    // A load that reports nothing counts as done.
    template <typename F> static bool open(F f)
    {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            return true;
        } else {
            return bool(f());
        }
    }
    QString m_strEmpty;
};

} // namespace
#endif

namespace {

void printLine(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DravixQtApp"));
    Q_UNUSED(SubjectExtendActions);

    QObject::connect(&g_QNYJHelper, &HvoQNJYHelper::informationRequested, &g_QNYJHelper,
                     [](const QString &title, const QString &text) { HvoInfoBox(title, text); });

    printLine("start parese command...");
    g_QNYJHelper.ParseCommandLine(argc, argv);
    printLine("end parese command...");
    printLine("start Initialize command...");
    g_QNYJHelper.Initialize(argc, argv);
    printLine("end.. Initialize command...");

    if (!g_QNYJHelper.IsLoadedQNJY()) {
        HvoInfoBox(QStringLiteral("info"), QStringLiteral("load dravixqtapp qnjy failed,app will exit"));
        return 0;
    }
    if (!g_QNYJHelper.IsDravixByQNJY()) {
        g_QNYJHelper.Shutdown();
        HvoInfoBox(QStringLiteral("info"), QStringLiteral("load dravixqtapp qnjy dravix failed,app will exit"));
        return 0;
    }

    const QStringList chineseFamilies = QFontDatabase().families(QFontDatabase::SimplifiedChinese);
    qDebug() << "当前系统字体 中文（如下）：" << chineseFamilies;
    const QStringList armenianFamilies = QFontDatabase().families(QFontDatabase::Armenian);
    qDebug() << "当前系统字体 Armenian（如下）：" << armenianFamilies;
    const QString family = HvoStartupFontFamily(chineseFamilies, QApplication::font().family());
    qDebug() << "软件使用的系统字体：" << family;
    const QFont appFont(family, 12);
    QApplication::setFont(appFont);

    if (QTextCodec *codec = QTextCodec::codecForName("UTF8"))
        QTextCodec::setCodecForLocale(codec);

    HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    HvoDataConfig::initConfig();
    HvoDataConfig::initRelatedData();

#if DRAVIX_HAVE_FACADE
    FacadeCore core;
    HvoEditorCore *editor = &core;
#else
    HvoEditorCore *editor = nullptr;
#endif
    HvoSimpleForm form(editor, &g_tbManager, &g_QNYJHelper);
    form.SetStartupFontFamily(family);
    InitUI(&form);
    form.setWindowTitle(QStringLiteral("学科内容编辑工具"));
    form.show();

    QObject::connect(&g_QNYJHelper, SIGNAL(CollectUserInfo(QString,QString)),
                     HvoUserInfoCollectService::GetUserInfoCollectServiceInstance(),
                     SLOT(OnCollectUserInfo(QString,QString)));

    qDebug() << "g_QNYJHelper.GetFormulaToolData 1";
    const QString startData = g_QNYJHelper.GetFormulaToolData();
    qDebug() << "g_QNYJHelper.GetFormulaToolData 2";
    form.DealQNJYAppStartContent(startData);
    qDebug() << "g_QNYJHelper.GetFormulaToolData 3";

    const int result = app.exec();

    g_QNYJHelper.Shutdown();
    HvoUserInfoCollectService::ReleaseUserInfoCollectServiceInstance();
    return result;
}
