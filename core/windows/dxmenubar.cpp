#include "windows/dxmenubar.h"

#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"

#include <QFileInfo>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

namespace {

using Row = DXUI::MenuActionStruct;

bool isCommand(int kind)
{
    return kind == Row::Command || kind == Row::CheckedCommand || kind == Row::UncheckedCommand;
}

constexpr int kRecentFileLabel = 9009;

// The image file a row names; a name without an ending finds the PNG image
// of that name. Empty when there is none, so that the item shows no icon.
QString imageFile(const QString& name)
{
    if (name.isEmpty())
        return QString();
    if (QFileInfo::exists(name))
        return name;
    if (QFileInfo(name).suffix().isEmpty() && QFileInfo::exists(name + QStringLiteral(".png")))
        return name + QStringLiteral(".png");
    return QString();
}

// Some texts write a key after a backslash and "t"; as a tab the menu shows
// it at the right, where the shortcuts stand.
QString menuText(const QString& key)
{
    QString text = CDXConfig::getTextResource(key);
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return text;
}

} // namespace

CDXMenuBar::CDXMenuBar(CDXMainWindow* window)
    : QMenuBar(nullptr), m_pMainWindow(window)
{
    m_bInitializing = true;
    initMenuFromUI();
    initDyanMenuFromUI();
}

CDXMenuBar::~CDXMenuBar() = default;

CDXAction* CDXMenuBar::makeAction(const Row& row)
{
    auto* action = new CDXAction(row.id, menuText(row.idText), m_pMainWindow);
    addActionIcon(action, row);
    action->m_nHandlerKind = row.handlerKind;
    action->m_pfnHandler = row.handler;
    action->setCheckable(row.kind != Row::Command);
    action->setChecked(row.kind == Row::CheckedCommand);
    if (row.shortcut != 0) {
        action->setShortcut(QKeySequence(row.shortcut));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

void CDXMenuBar::initMenuFromUI()
{
    for (const DXUI::MenuStruct& record : DXUI::menus) {
        auto* menu = new QMenu(CDXConfig::getTextResource(record.titleKey), m_pMainWindow);
        for (int i = 0; i < record.actionCount; ++i) {
            const Row& row = record.actions[i];
            if (row.kind == Row::SubMenu) {
                const QString title = CDXConfig::getTextResource(row.idText);
                auto* sub = new QMenu(title, m_pMainWindow);
                // Where the platform has no such style the menu keeps the
                // application's.
                if (QStyle* style = QStyleFactory::create(QStringLiteral("windowsvista"))) {
                    style->setParent(sub);
                    sub->setStyle(style);
                }
                for (int j = 0; j < row.subMenuCount; ++j) {
                    const Row& item = row.subMenu[j];
                    if (item.kind == Row::Separator)
                        sub->addSeparator();
                    else if (isCommand(item.kind))
                        sub->addAction(makeAction(item));
                    CDXConfig::insertMenu(QString::number(item.id), sub);
                }
                menu->addMenu(sub);
                CDXConfig::insertMenu(title, sub);
            } else if (row.kind == Row::Separator) {
                menu->addSeparator();
            } else if (isCommand(row.kind)) {
                menu->addAction(makeAction(row));
            }
        }
        addMenu(menu);
        CDXConfig::insertMenu(QString::number(record.index), menu);
    }
}

void CDXMenuBar::addActionIcon(CDXAction* action, DXUI::MenuActionStruct row)
{
    const QString file = imageFile(row.icon);
    if (file.isEmpty())
        return;
    QIcon icon(file);
    const QString active = imageFile(row.activeIcon);
    if (!active.isEmpty())
        icon.addFile(active, QSize(), QIcon::Active, QIcon::Off);
    action->setIcon(icon);
}

void CDXMenuBar::initDyanMenuFromUI()
{
    for (int i = 0; i < CDXConfig::s_uiRecentFiles.size(); ++i)
        dyanAddRecentFileMenuAction(CDXConfig::getRecentFilePathByPos(i));
    m_bInitializing = false;
    // Shown only while there is no recent file to list.
    if (CDXAction* label = CDXConfig::getAction(kRecentFileLabel))
        label->setVisible(CDXConfig::s_uiRecentFiles.isEmpty());
}

CDXAction* CDXMenuBar::recentFileAction(const QString& path)
{
    // By the stored path: the item's text has its "&" doubled.
    const QMap<int, CDXAction*> actions = CDXConfig::getActionMap();
    for (CDXAction* action : actions)
        if (action && action->data().type() == QVariant::String && action->data().toString() == path)
            return action;
    return nullptr;
}

void CDXMenuBar::dyanAddRecentFileMenuAction(QVariant path)
{
    const QString file = path.toString();
    if (file.isEmpty() || recentFileAction(file))
        return;
    if (!m_bInitializing) {
        // A full list drops the path added longest ago.
        const QString oldest = CDXConfig::getRecentFileLeavingNext();
        CDXAction* leaving = recentFileAction(oldest);
        CDXConfig::updateRecentFiles(file);
        CDXConfig::updateRecentFileData(file);
        if (leaving && !CDXConfig::isExistsRecentFile(oldest)) {
            // It stays in the menu, hidden, as long as the window lives.
            leaving->setVisible(false);
            leaving->setData(QVariant());
            CDXConfig::removeAction(leaving);
        }
    }
    CDXAction* action = createDyanAction(file);
    QMenu* fileMenu = CDXConfig::getMenu(QStringLiteral("0"));
    CDXAction* label = CDXConfig::getAction(kRecentFileLabel);
    if (fileMenu)
        fileMenu->insertAction(label, action);
    if (label)
        label->setVisible(CDXConfig::s_uiRecentFiles.isEmpty());
}

CDXAction* CDXMenuBar::createDyanAction(QVariant path)
{
    const QString file = path.toString();
    QString text = file;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* action = new CDXAction(CDXConfig::getRecentFileID(file), text, m_pMainWindow);
    action->setData(file);
    // Its trigger opens the file instead of running the dispatcher.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, m_pMainWindow, &CDXMainWindow::openRecentFile);
    return action;
}
