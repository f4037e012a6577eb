#include "hvotoolbarmanager.h"

#include "hvodataconfig.h"
#include "hvoiconfirstuse.h"
#include "hvosimpletoolbar.h"
#include "toolbartables.h"
#include "toolboxtables.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QMetaMethod>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

namespace {

const QString kImages = QStringLiteral(":/CoreUIRes/images/");
constexpr QKeySequence::StandardKey kNoKey = QKeySequence::UnknownKey;

// The actions have no parent and are shared with the host for the life of
// the process; they go with the application object, not before.
QAction* keptAction(QAction* action)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QObject::destroyed, action, [action] { delete action; });
    return action;
}

// The texts write a menu row's shortcut after "\t" (a backslash and a t, as
// the resources hold them, or a tab): the row shows it in the menu's own
// column, so the action takes it as its shortcut.
void setTextAndShortcut(QAction* action, const QString& text)
{
    // The keys work only in the open menu: elsewhere the editor handles them.
    action->setShortcutContext(Qt::WidgetShortcut);
    int at = text.indexOf(QLatin1String("\\t"));
    int skip = 2;
    if (at < 0) {
        at = text.indexOf(QLatin1Char('\t'));
        skip = 1;
    }
    if (at < 0) {
        action->setText(text);
        return;
    }
    action->setText(text.left(at));
    action->setShortcut(QKeySequence::fromString(text.mid(at + skip).trimmed(), QKeySequence::PortableText));
}

// PNG images alone: other formats may have engines of their own.
QIcon fileIcon(const QString& path)
{
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        || QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
        return QIcon(path);
    // Read when first drawn, measured or asked about (hvoiconfirstuse.h).
    return QIcon(new HvoIconOnFirstUse([path] { return QIcon(path); }));
}

} // namespace

HvoToolBarManager::HvoToolBarManager() : QObject(nullptr) {}

// The bars belong to whoever laid them out, and the actions outlive the
// manager, because implicitly shared copies of the context map are held
// elsewhere.
HvoToolBarManager::~HvoToolBarManager() = default;

QAction* HvoToolBarManager::createBarAction(const ToolBarActionRow& row)
{
    QAction* action = keptAction(new QAction(HvoDataConfig::getTextResource(QString::number(row.id)), nullptr));
    if (row.text)
        action->setText(QString::fromUtf8(row.text));
    if (row.standardKey != kNoKey)
        action->setShortcut(QKeySequence(row.standardKey));
    else if (row.key)
        action->setShortcut(QKeySequence(row.key));
    action->setIcon(fileIcon(kImages + QLatin1String(row.icon)));
    if (row.carriesId)
        action->setData(row.id);
    action->setCheckable(row.checkable);
    action->setChecked(row.checked);
    // The rows name their slots; an unknown name is a fault of the table.
    const int slot = metaObject()->indexOfSlot(QByteArray(row.slot).append("()").constData());
    Q_ASSERT(slot >= 0);
    if (slot >= 0)
        connect(action, QMetaMethod::fromSignal(&QAction::triggered), this, metaObject()->method(slot));
    m_mapBarActions.insert(row.id, action);
    return action;
}

QWidget* HvoToolBarManager::GetFormattingToolBar()
{
    if (m_pFormattingToolBar)
        return m_pFormattingToolBar;

    auto* bar = new HvoSimpleToolBar(HvoDataConfig::getTextResource(QStringLiteral("Formatting")), nullptr);
    bar->setIconSize(QSize(16, 16));

    QList<QAction*> actions;
    for (const ToolBarActionRow& row : DXUI::formattingRows)
        actions << createBarAction(row);

    m_pParaStyleCombo = new QComboBox(bar);
    m_pParaStyleCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pParaStyleCombo->setMinimumWidth(140);
    m_pFontNameCombo = new QFontComboBox(bar);
    m_pFontSizeCombo = new QComboBox(bar);
    m_pFontSizeCombo->setMinimumWidth(90);

    for (const FontSizeItem& size : HvoDataConfig::s_FontSize)
        m_pFontSizeCombo->addItem(size.dis, size.size);
    // The styles carry no number, so the style command sends 0.
    for (const TextStyleItem& style : HvoDataConfig::s_textStyle)
        m_pParaStyleCombo->addItem(style.style);

    bar->addWidget(m_pFontNameCombo);
    bar->addSeparator();
    bar->addWidget(m_pFontSizeCombo);
    bar->addSeparator();
    for (int i = 0; i < actions.size(); ++i) {
        if (!DXUI::formattingRows[i].placed) {
            actions[i]->setVisible(false);
            continue;
        }
        bar->addAction(actions[i]);
        if (QWidget* button = bar->widgetForAction(actions[i]))
            button->setObjectName(QStringLiteral("TBFormat"));
    }
    m_pParaStyleCombo->hide();

    // Only activated, which user interaction alone raises, sends a command.
    connect(m_pFontNameCombo, SIGNAL(activated(QString)), this, SLOT(OnFontname()));
    connect(m_pFontSizeCombo, SIGNAL(activated(QString)), this, SLOT(OnFontsize()));
    connect(m_pParaStyleCombo, SIGNAL(activated(QString)), this, SLOT(OnParaStyle()));

    HvoDataConfig::insertUIObject(1, m_pParaStyleCombo);
    HvoDataConfig::insertUIObject(2, m_pFontNameCombo);
    HvoDataConfig::insertUIObject(3, m_pFontSizeCombo);

    m_pFontNameCombo->setEditable(false);
    m_pFontNameCombo->setCurrentText(QStringLiteral("HvoSimSun"));
    m_pFontSizeCombo->setCurrentText(QStringLiteral("四号"));

    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
        windows->setParent(bar);
        m_pParaStyleCombo->setStyle(windows);
        m_pFontSizeCombo->setStyle(windows);
    }
    bar->setStyleSheet(QStringLiteral("QComboBox{border: 1px; background:white;}")
                       + QStringLiteral("QComboBox QAbstractItemView {border: 1px solid lightgray;"
                                        "selection-background-color: #19CAAD;}"));

    m_pFormattingToolBar = bar;
    return bar;
}

QWidget* HvoToolBarManager::GetDrawingToolBar()
{
    if (m_pDrawingToolBar)
        return m_pDrawingToolBar;

    auto* bar = new HvoSimpleToolBar(HvoDataConfig::getTextResource(QStringLiteral("Drawing")), nullptr);
    bar->setIconSize(QSize(16, 16));
    for (const ToolBarActionRow& row : DXUI::drawingRows) {
        QAction* action = createBarAction(row);
        // The editor's state reports find the drawing actions by their ids.
        action->setData(row.id);
        if (row.placed)
            bar->addAction(action);
    }
    m_pDrawingToolBar = bar;
    return bar;
}

QMap<QString, QAction*>* HvoToolBarManager::GetContextMenuActions()
{
    for (const ContextMenuActionStruct& row : DXUI::contextMenuActions) {
        const QString key = QString::number(row.id);
        if (m_mapContextMenuActions.value(key, nullptr))
            continue;
        QAction* action = keptAction(row.icon.isEmpty() ? new QAction(nullptr) : new QAction(fileIcon(row.icon), QString(), nullptr));
        setTextAndShortcut(action, HvoDataConfig::getTextResource(row.idText));
        action->setData(QStringLiteral("%1+%2").arg(row.handlerName).arg(0));
        connect(action, &QAction::triggered, this, &HvoToolBarManager::OnContextMenuActions);
        m_mapContextMenuActions.insert(key, action);
    }
    return &m_mapContextMenuActions;
}

CDXAction* HvoToolBarManager::getMenuAction(int id)
{
    return HvoDataConfig::getAction(id);
}

QIcon HvoToolBarManager::initIcon(const QString& active, const QString& normal,
                                  const QString& disabled, int)
{
    QIcon icon;
    const QSize size(16, 16);
    icon.addFile(active, size, QIcon::Active, QIcon::On);
    icon.addFile(normal, size, QIcon::Normal, QIcon::On);
    icon.addFile(disabled, size, QIcon::Disabled, QIcon::On);
    return icon;
}

QString HvoToolBarManager::familyText() const
{
    return m_pFontNameCombo ? m_pFontNameCombo->currentText() : QString();
}

// The family goes out as it stands: a "+" in it is not escaped.
void HvoToolBarManager::sendFontCommand(const QString& name, int kind)
{
    emit tbFuncProxy(QStringLiteral("%1+%2+%3+%4")
                         .arg(name, QString::number(2), QString::number(kind), familyText()));
}

void HvoToolBarManager::sendParaCommand(const QString& name, int number)
{
    emit tbFuncProxy(
        QStringLiteral("%1+%2+%3").arg(name, QString::number(1), QString::number(number)));
}

void HvoToolBarManager::sendPlainCommand(const QString& name)
{
    emit tbFuncProxy(QStringLiteral("%1+%2").arg(name, QString::number(0)));
}

void HvoToolBarManager::OnFontsize()
{
    const double points = m_pFontSizeCombo ? m_pFontSizeCombo->currentData().toDouble() : 0.0;
    emit tbFuncProxy(QStringLiteral("%1+%2+%3+%4+%5")
                         .arg(QStringLiteral("OnFontsize"), QString::number(3), QString::number(1),
                              familyText(), QString::number(points, 'g', 6)));
}

void HvoToolBarManager::OnFontname() { sendFontCommand(QStringLiteral("OnFontname"), 0); }
void HvoToolBarManager::OnFontBold() { sendFontCommand(QStringLiteral("OnFontBold"), 3); }
void HvoToolBarManager::OnFontItaitc() { sendFontCommand(QStringLiteral("OnFontItaitc"), 4); }
void HvoToolBarManager::OnFontUnderline() { sendFontCommand(QStringLiteral("OnFontUnderline"), 5); }

void HvoToolBarManager::OnLeftAlign() { sendParaCommand(QStringLiteral("OnLeftAlign"), 0); }
void HvoToolBarManager::OnCenterAlign() { sendParaCommand(QStringLiteral("OnCenterAlign"), 1); }
void HvoToolBarManager::OnRightAlign() { sendParaCommand(QStringLiteral("OnRightAlign"), 2); }
void HvoToolBarManager::OnJustifyAlign() { sendParaCommand(QStringLiteral("OnJustifyAlign"), 3); }

void HvoToolBarManager::OnParaStyle()
{
    sendParaCommand(QStringLiteral("OnParaStyle"),
                    m_pParaStyleCombo ? m_pParaStyleCombo->currentData().toInt() : 0);
}

// Every drawing command names the editor form's slot of the same name.
void HvoToolBarManager::OnMoveDrawObject() { sendPlainCommand(QStringLiteral("OnMoveDrawObject")); }
void HvoToolBarManager::OnMoveDrawObjectHorz() { sendPlainCommand(QStringLiteral("OnMoveDrawObjectHorz")); }
void HvoToolBarManager::OnMoveDrawObjectVert() { sendPlainCommand(QStringLiteral("OnMoveDrawObjectVert")); }
void HvoToolBarManager::OnSelectPickPointOrLine() { sendPlainCommand(QStringLiteral("OnSelectPickPointOrLine")); }
void HvoToolBarManager::OnDrawobjectRectSelect() { sendPlainCommand(QStringLiteral("OnDrawobjectRectSelect")); }
void HvoToolBarManager::OnSelectPlusMode() { sendPlainCommand(QStringLiteral("OnSelectPlusMode")); }
void HvoToolBarManager::OnSelectMinusMode() { sendPlainCommand(QStringLiteral("OnSelectMinusMode")); }
void HvoToolBarManager::OnDrawobjectKeyPoint() { sendPlainCommand(QStringLiteral("OnDrawobjectKeyPoint")); }
void HvoToolBarManager::OnDrawobjectJoinPoint() { sendPlainCommand(QStringLiteral("OnDrawobjectJoinPoint")); }
void HvoToolBarManager::OnDrawobjectContinue() { sendPlainCommand(QStringLiteral("OnDrawobjectContinue")); }
void HvoToolBarManager::OnInsertGraphTextBox() { sendPlainCommand(QStringLiteral("OnInsertGraphTextBox")); }
void HvoToolBarManager::OnInsertGraphBox() { sendPlainCommand(QStringLiteral("OnInsertGraphBox")); }
void HvoToolBarManager::OnInsertTextBox() { sendPlainCommand(QStringLiteral("OnInsertTextBox")); }
void HvoToolBarManager::OnInsertTextBoxVert() { sendPlainCommand(QStringLiteral("OnInsertTextBoxVert")); }
void HvoToolBarManager::OnInsertPicture() { sendPlainCommand(QStringLiteral("OnInsertPicture")); }
void HvoToolBarManager::OnInsertChart() { sendPlainCommand(QStringLiteral("OnInsertChart")); }
void HvoToolBarManager::OnTableInsertTable() { sendPlainCommand(QStringLiteral("OnTableInsertTable")); }
void HvoToolBarManager::OnInsertDiskResource() { sendPlainCommand(QStringLiteral("OnInsertDiskResource")); }
void HvoToolBarManager::OnObjectProperty() { sendPlainCommand(QStringLiteral("OnObjectProperty")); }
void HvoToolBarManager::OnObjectTextRalation() { sendPlainCommand(QStringLiteral("OnObjectTextRalation")); }
void HvoToolBarManager::OnPropertyHyperlink() { sendPlainCommand(QStringLiteral("OnPropertyHyperlink")); }
void HvoToolBarManager::OnDrawobjectRotate() { sendPlainCommand(QStringLiteral("OnDrawobjectRotate")); }
void HvoToolBarManager::OnDrawobjectGeometryLabel() { sendPlainCommand(QStringLiteral("OnDrawobjectGeometryLabel")); }

void HvoToolBarManager::OnUpdateFontUIFamliySlot(QString fontfamliy)
{
    if (!m_pFontNameCombo || fontfamliy.isEmpty())
        return;
    // The family the document names, also when a free font stands in for
    // it on this machine: the box would otherwise show the stand-in's name.
    int i = m_pFontNameCombo->findText(fontfamliy);
    if (i < 0) {
        m_pFontNameCombo->insertItem(0, fontfamliy);
        i = m_pFontNameCombo->findText(fontfamliy);
    }
    if (i >= 0 && i != m_pFontNameCombo->currentIndex())
        m_pFontNameCombo->setCurrentIndex(i);
}

// A size that matches no configured entry leaves the box as it is: the box
// is not editable, so an empty text selects nothing.
void HvoToolBarManager::OnUpdateFontUISizeSlot(QString fontSize)
{
    if (!m_pFontSizeCombo)
        return;
    QString name;
    for (const FontSizeItem& size : HvoDataConfig::s_FontSize) {
        if (QString::number(size.size, 'g', 6) == fontSize) {
            name = size.dis;
            break;
        }
    }
    m_pFontSizeCombo->setCurrentText(name);
}

void HvoToolBarManager::OnContextMenuActions(bool)
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        emit tbFuncProxy(action->data().toString());
}
