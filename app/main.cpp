#include "hvofacadecore.h"
#include "hvonativewindowstyle.h"
#include "hvoqnjyhelper.h"
#include "hvoshelllog.h"
#include "hvoshellstyle.h"
#include "hvosimpleform.h"
#include "hvostartup.h"
#include "hvotoolbarmanager.h"
#include "hvodataconfig.h"
#include "hvouserinfocollectservice.h"

#include <QAction>
#include <QApplication>
#include <QtPlugin>
#include <QFont>
#include <QFontDatabase>
#include <QTextCodec>

#include "resources/coreresources.h"
#include "windows/dravixqtcore.h"


// The built-in PNG images load no image plug-in (hvoresourcepng.h).
Q_IMPORT_PLUGIN(HvoResourcePngPlugin)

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

DravixQtCore g_qtcore;


namespace {

void printLine(const char *text)
{
    qCDebug(lcShell) << text;
}

} // namespace

int main(int argc, char *argv[])
{
    // Both libraries' texts are read on threads of their own while the
    // program starts.
    HvoDataConfig::readTextResourceAhead(QStringLiteral("TextResource_zh_CN.xml"));
    DravixQtCore::ReadTextsAhead();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    HvoShellStyle::InstallApplicationStyle();
    QApplication::setApplicationName(QStringLiteral("DravixQtApp"));
    // Qt's own buttons and file dialogs in Chinese, when the translation is installed.
    DravixLoadQtTranslation();
    Q_UNUSED(SubjectExtendActions);
    // The texts first: the start-up boxes show their buttons' texts.
    HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));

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

    const QStringList chineseFamilies = HvoSystemChineseFamilies();
    qCDebug(lcShell) << "当前系统字体 中文（如下）：" << chineseFamilies;
    const QStringList armenianFamilies = QFontDatabase().families(QFontDatabase::Armenian);
    qCDebug(lcShell) << "当前系统字体 Armenian（如下）：" << armenianFamilies;
    const QString family = HvoStartupFontFamily(chineseFamilies, QApplication::font().family());
    qCDebug(lcShell) << "软件使用的系统字体：" << family;
    const QFont appFont(family, 12);
    HvoSetApplicationFont(appFont);

    if (QTextCodec *codec = QTextCodec::codecForName("UTF8"))
        QTextCodec::setCodecForLocale(codec);

    HvoDataConfig::initConfig();
    HvoDataConfig::initRelatedData();

    HvoFacadeCore core(g_qtcore);
    HvoSimpleForm form(&core, &g_tbManager, &g_QNYJHelper);
    form.SetStartupFontFamily(family);
    InitUI(&form);
    form.setWindowTitle(QStringLiteral("学科内容编辑工具"));
    form.show();

    QObject::connect(&g_QNYJHelper, SIGNAL(CollectUserInfo(QString,QString)),
                     HvoUserInfoCollectService::GetUserInfoCollectServiceInstance(),
                     SLOT(OnCollectUserInfo(QString,QString)));

    qCDebug(lcShell) << "g_QNYJHelper.GetFormulaToolData 1";
    const QString startData = g_QNYJHelper.GetFormulaToolData();
    qCDebug(lcShell) << "g_QNYJHelper.GetFormulaToolData 2";
    form.DealQNJYAppStartContent(startData, g_QNYJHelper.StartDataGiven());
    qCDebug(lcShell) << "g_QNYJHelper.GetFormulaToolData 3";

    const int result = app.exec();

    g_QNYJHelper.Shutdown();
    HvoUserInfoCollectService::ReleaseUserInfoCollectServiceInstance();
    return result;
}
