#include "windows/dravixqtcore.h"

#include "document/dxdocument.h"
#include "layout/fontmetricscache.h"
#include "properties/dxcoredialogs.h"
#include "windows/dxconfig.h"
#include "windows/dxdravixform.h"
#include "windows/dxmainwindow.h"

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QPointer>

// The facade's traces; off by default.
Q_LOGGING_CATEGORY(lcFacade, "dravix.facade", QtInfoMsg)

// The one editor form; it belongs to the widget whose layout the host puts
// it into and is never deleted here.
CDXDravixForm* g_pDravixWin2 = nullptr;

// The main window of OpenDravix. Its host widget owns it, so it is held by
// a guard that clears when the host goes first.
QPointer<CDXMainWindow> g_DravixMainWin;

namespace {

const char kTextFile[] = "TextResource_zh_CN.xml";

// Before a form is made: the configuration, and the core's dialogs for the
// form's commands.
void loadConfiguration()
{
    CDXConfig::iniTexttResource(QLatin1String(kTextFile));
    CDXConfig::initConfig();
    CDXConfig::initRelatedData();
    static CDXCoreDialogs s_coreDialogs;
    CDXCommandDialogs::Install(&s_coreDialogs);
    CDXCoreDialogs::InstallCellAndReadingDialogs();
}

const char* const kFontFiles[] = {
    "euclid.ttf",  "eucsym.ttf",  "euextra.ttf", "eufrak.ttf",       "eumat1.ttf",    "eumat2.ttf",
    "mtextra.ttf", "dravix.ttf",  "dravixsimkai.ttf", "HvoSymbol.ttf", "HvoSimSun.ttf",
};

// The families documents and the editor's objects name, each drawn with a
// free font of a Debian package. A mapped family counts as installed, so a
// document read back keeps the name it was written with. One row per
// family; the names are UTF-8.
struct FontMapping
{
    const char* family;
    const char* font;
};

const FontMapping kFontMappings[] = {
    // Song, Hei and Kai families (fonts-wqy-microhei, fonts-arphic-ukai)
    {"HvoSimSun", "WenQuanYi Micro Hei"},
    {"新宋体", "WenQuanYi Micro Hei"},
    {"宋体", "WenQuanYi Micro Hei"},
    {"Songti SC", "WenQuanYi Micro Hei"},
    {"微软雅黑", "WenQuanYi Micro Hei"},
    {"PingFang SC", "WenQuanYi Micro Hei"},
    {"楷体", "AR PL UKai CN"},
    {"楷体_GB2312", "AR PL UKai CN"},
    // Latin families (fonts-liberation2, fonts-urw-base35)
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Nimbus Mono PS"},
    {"Times", "Nimbus Roman"}, // the letter of the colour buttons
    // Symbol, formula and maths families (fonts-stix). The editor types
    // their signs as Unicode, so they need a Unicode font, not one in the
    // symbol encoding.
    {"Symbol", "STIXGeneral"},
    {"HvoSymbol", "STIXGeneral"},
    {"Euclid", "STIXGeneral"},
    {"Euclid Symbol", "STIXGeneral"},
    {"Euclid Extra", "STIXGeneral"},
    {"Euclid Fraktur", "STIXGeneral"},
    {"Euclid Math One", "STIXGeneral"},
    {"Euclid Math Two", "STIXGeneral"},
    {"MT Extra", "STIXGeneral"},
    {"Tesvo Extra", "STIXGeneral"},
    {"Torvel Extra", "STIXGeneral"},
};

} // namespace

DravixQtCore::DravixQtCore()
    : QObject(nullptr)
{
}

void DravixQtCore::ReadTextsAhead()
{
    CDXConfig::readTextResourceAhead(QLatin1String(kTextFile));
}

QWidget* DravixQtCore::GetDravixFrom()
{
    if (g_pDravixWin2)
        return g_pDravixWin2;
    loadConfiguration();
    g_pDravixWin2 = new CDXDravixForm;
    connect(g_pDravixWin2, &CDXDravixForm::openedDoc, this, &DravixQtCore::OpenedDocFinish);
    g_pDravixWin2->openDoc();
    return g_pDravixWin2;
}

void DravixQtCore::LoadNeedFonts()
{
    const QString prefix = QStringLiteral(":/DravixCore/fonts/");
    for (const char* file : kFontFiles) {
        const QString path = prefix + QLatin1String(file);
        const int id = QFontDatabase::addApplicationFont(path);
        qCDebug(lcFacade).noquote() << "DravixQtCore::LoadNeedFonts fontName=" + path << "fontID=" << id
                           << "strFontFamilies=" << QFontDatabase::applicationFontFamilies(id);
    }
    for (const FontMapping& row : kFontMappings)
        QFont::insertSubstitution(QString::fromUtf8(row.family), QString::fromUtf8(row.font));
    // Families may resolve to other fonts now: what was measured goes.
    CDXFontMetricsCache::FontsChanged();
}

bool DravixQtCore::OpenDravixForm(const QString& data)
{
    auto* form = qobject_cast<CDXDravixForm*>(GetDravixFrom());
    if (!form)
        return false;
    return data.isEmpty() || form->LoadDravix(data);
}

bool DravixQtCore::SaveDravixForm(QString& data, QString& pic, int& picFirstLineY, int& picFirstLineBaseYPos,
                                  int& picFirstLineHeight)
{
    auto* form = qobject_cast<CDXDravixForm*>(GetDravixFrom());
    data.clear();
    pic.clear();
    picFirstLineY = picFirstLineBaseYPos = picFirstLineHeight = 0;
    return form && form->SaveDravix(data, pic, picFirstLineY, picFirstLineBaseYPos, picFirstLineHeight);
}

void DravixQtCore::DrawContent(const QString& command)
{
    if (g_pDravixWin2)
        g_pDravixWin2->DrawContent(command);
}

void DravixQtCore::FuncByTBManager(const QString& command)
{
    if (g_pDravixWin2)
        g_pDravixWin2->FuncByTBManager(command);
}

void DravixQtCore::SetContextMenuAction(QMap<QString, QAction*>& actions)
{
    if (g_pDravixWin2)
        g_pDravixWin2->SetContextMenuAction(actions);
}

// A further call reuses the open window: it is the one that can be saved
// and closed.
void DravixQtCore::OpenDravix(const QString& data, QWidget* parent)
{
    loadConfiguration();
    CDXMainWindow* window = g_DravixMainWin;
    if (!window) {
        window = new CDXMainWindow(parent);
        g_DravixMainWin = window;
        if (parent)
            window->setMinimumSize(parent->width(), parent->height());
    }
    window->show();
    if (!data.isEmpty())
        window->LoadDravix(data);
}

bool DravixQtCore::SaveDravix(QString& data, QString& pic, int& picFirstLineY, int& picFirstLineBaseYPos,
                              int& picFirstLineHeight)
{
    if (!g_DravixMainWin)
        return false;
    // With no document, or one that could not be written, the caller would
    // store nothing over the user's work: false.
    return g_DravixMainWin->SaveDravix(data, pic, picFirstLineY, picFirstLineBaseYPos, picFirstLineHeight);
}

void DravixQtCore::CloseDravix()
{
    if (!g_DravixMainWin)
        return;
    CDXMainWindow* window = g_DravixMainWin;
    g_DravixMainWin = nullptr;
    window->close();
    delete window;
}

int DravixQtCore::TestSum(int a, int b)
{
    return a + b;
}

void DravixQtCore::OpenedDocFinish(QWidget*)
{
    CDXDocument* view = g_pDravixWin2 ? g_pDravixWin2->GetDocument() : nullptr;
    if (!view)
        return;
    connect(view, &CDXDocument::updateMenuSlotToUI, this, &DravixQtCore::MenuStateUpdateByTypeset);
    connect(view, &CDXDocument::updateDeriveBarToUI, this, &DravixQtCore::DeriveBarUpdateByTypeset);
    connect(view, &CDXDocument::updateCommonToUI, this, &DravixQtCore::CommonUpdateByTypeset);
    connect(view, &CDXDocument::updateMenuStrSlotToUI, this, &DravixQtCore::MenuStateStrUpdateByTypeset);
}

void DravixQtCore::testSLOT(const QString& data)
{
    qCDebug(lcFacade).noquote() << "DravixQtCore::testSLOT data=" + data;
    emit testSIG(QStringLiteral("==data by core signal, data=") + data);
}

void DravixQtCore::MenuStateUpdateByTypeset(bool data, ushort ID, int type)
{
    emit updateMenuStateByTypeset(data, ID, type);
}

void DravixQtCore::DeriveBarUpdateByTypeset(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs)
{
    emit updateDeriveBarByTypeset(arrIDs, arrIDCount, driveArrIDs);
}

void DravixQtCore::MenuStateStrUpdateByTypeset(const QString& data, ushort ID, int type)
{
    emit updateMenuStrStateByTypeset(data, ID, type);
}

void DravixQtCore::CommonUpdateByTypeset()
{
    emit updateCommonByTypeset();
}

void DravixQtCore::DeriveBarForceUpdateSlot()
{
    if (g_pDravixWin2)
        g_pDravixWin2->DeriveBarForceUpdate();
}
