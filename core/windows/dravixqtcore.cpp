#include "windows/dravixqtcore.h"

#include "document/dxdocument.h"
#include "windows/dxconfig.h"
#include "windows/dxdravixform.h"

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QSet>

// The facade's traces; off by default.
Q_LOGGING_CATEGORY(lcFacade, "dravix.facade", QtInfoMsg)

// The one editor form; it belongs to the widget whose layout the host puts
// it into and is never deleted here.
CDXDravixForm* g_pDravixWin2 = nullptr;

namespace {

const char* const kFontFiles[] = {
    "euclid.ttf",  "eucsym.ttf",  "euextra.ttf", "eufrak.ttf",       "eumat1.ttf",    "eumat2.ttf",
    "mtextra.ttf", "dravix.ttf",  "dravixsimkai.ttf", "HvoSymbol.ttf", "HvoSimSun.ttf",
};

// The families the documents and the symbol table name, and the free face
// standing in for each where the family itself is not installed: the Song
// families take WenQuanYi Micro Hei, the Kai families AR PL UKai, the symbol
// and maths families STIX. Without a stand-in the font matching of the
// machine picks some face, which the family box then cannot name.
struct FontStandIn
{
    const char* family;
    const char* standIn;
};

const FontStandIn kFontStandIns[] = {
    {"HvoSimSun", "WenQuanYi Micro Hei"},
    {"新宋体", "WenQuanYi Micro Hei"},
    {"宋体", "WenQuanYi Micro Hei"},
    {"dravixsimkai", "AR PL UKai CN"},
    {"楷体_GB2312", "AR PL UKai CN"},
    {"HvoSymbol", "STIXGeneral"},
    {"Euclid", "STIXGeneral"},
    {"Euclid Symbol", "STIXGeneral"},
    {"Euclid Extra", "STIXGeneral"},
    {"Euclid Math One", "STIXGeneral"},
    {"Euclid Math Two", "STIXGeneral"},
    {"Euclid Fraktur", "STIXGeneral"},
    {"MT Extra", "STIXGeneral"},
    {"Torvel Extra", "STIXGeneral"},
};

} // namespace

DravixQtCore::DravixQtCore()
    : QObject(nullptr)
{
}

QWidget* DravixQtCore::GetDravixFrom()
{
    if (g_pDravixWin2)
        return g_pDravixWin2;
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    CDXConfig::initConfig();
    CDXConfig::initRelatedData();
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
    // One list of the installed families: asking the font database family by
    // family runs the machine's font matching each time.
    const QStringList installed = QFontDatabase().families();
    const QSet<QString> families(installed.cbegin(), installed.cend());
    for (const FontStandIn& f : kFontStandIns) {
        const QString family = QString::fromUtf8(f.family), standIn = QString::fromUtf8(f.standIn);
        if (!families.contains(family) && families.contains(standIn))
            QFont::insertSubstitution(family, standIn);
    }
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
