/*
 * Builds a tabbed customisation dialog together with most of its pages. On the commands page, the
 * menu tables are copied into m_listCategories, a click on a category fills the command list, and
 * a click on a command shows its hint. The tools page joins a list model to slots that react to
 * edits and to rows coming and going. The keyboard, menus, mouse and options pages consist of
 * layout. The outer dialog creates the pages and passes them to its tab widget, which then owns
 * them.
 */
#include "dialogs/customsizedlg.h"

#include "dialogs/dialogcontrols.h"
#include "dialogs/toolbarsdlg.h"
#include "windows/dxconfig.h"
#include "windows/menutables.h"

#include <QtGui/QIcon>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

using namespace DXDialogControls;

namespace {

// Returns the same pointer with its own type, so a widget can be created, positioned and passed on
// in one expression. Ownership stays with the parent given to the widget's constructor.
template <class W>
W* placed(W* widget, const QRect& rect)
{
    widget->setGeometry(rect);
    return widget;
}

QComboBox* emptyCombo(QWidget* parent, const QRect& rect) { return placed(new QComboBox(parent), rect); }
QTextEdit* emptyNotes(QWidget* parent, const QRect& rect) { return placed(new QTextEdit(parent), rect); }

} // namespace

// --- commands ------------------------------------------------------------------

CCommandsDlg::CCommandsDlg(QWidget* parent) : CDXDialog(parent)
{
    // The order matters: the widgets have to exist before anything is shown in them, and the menu
    // texts have to be collected before the lists and the hint are filled from them.
    setupUi();
    initMenuInformation();
    initMainList();
    initCommandsList();
    initTextHint();
}

void CCommandsDlg::setupUi()
{
    setFixedSize(378, 213);
    setWindowTitle(Text("DlgCommandsDlgWindowTitle"));
    m_pCategories = Named(placed(new QListView(this), QRect(10, 30, 131, 121)), "categories");
    m_pCommands = Named(placed(new QListView(this), QRect(150, 30, 218, 121)), "commands");
    m_pHint = Named(placed(new QTextEdit(this), QRect(50, 160, 318, 44)), "hint");
    // Disabling keeps the user from typing here, while setPlainText still works from code.
    m_pHint->setEnabled(false);
    // Standard items are editable by default, so without this a double click would let the user
    // rename an entry in the list.
    m_pCategories->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pCommands->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label(this, "DlgCommandsDlglabel", QRect(10, 8, 131, 20), m_pCategories);
    Label(this, "DlgCommandsDlglabel_2", QRect(150, 8, 131, 20), m_pCommands);
    Label(this, "DlgCommandsDlglabel_3", QRect(10, 162, 38, 20));
    // The view sends clicked only for a valid index, so a click on the empty area below the
    // entries reaches neither slot.
    connect(m_pCategories, &QListView::clicked, this, &CCommandsDlg::refreshCommandsList);
    connect(m_pCommands, &QListView::clicked, this, &CCommandsDlg::refreshTextHint);
}

void CCommandsDlg::initMenuInformation()
{
    // Emptying the list first lets a repeated call rebuild it instead of doubling it.
    m_listCategories.clear();
    for (const DXUI::MenuStruct& menu : DXUI::menus) {
        // A category is added for every menu, even one that ends up without commands, so row n of
        // the category list is always entry n of the menu table.
        tagCommandCategory category;
        category.name = CDXConfig::getTextResource(menu.titleKey);
        for (int i = 0; i < menu.actionCount; ++i) {
            const DXUI::MenuActionStruct& item = menu.actions[i];
            // A separator has no id text, hence no name.
            const QString name = item.idText.isEmpty() ? QString() : CDXConfig::getTextResource(item.idText);
            // Leaves out separators and also actions whose text resource is empty. Command rows
            // therefore count named actions only: in a menu of action, separator, action, the
            // second action is row 1, not 2.
            if (!name.isEmpty())
                category.commands.append({name, name, item.icon});
        }
        m_listCategories.append(category);
    }
}

void CCommandsDlg::initMainList()
{
    auto* model = new QStandardItemModel(m_listCategories.size(), 1, m_pCategories);
    for (int row = 0; row < m_listCategories.size(); ++row)
        model->setItem(row, 0, new QStandardItem(m_listCategories[row].name));
    // setModel does not delete the model it replaces, so that is done here once the view has moved
    // to the new one. On the first call there is no old model, and the parent test limits the
    // deletion to models that belong to this view.
    QAbstractItemModel* old = m_pCategories->model();
    m_pCategories->setModel(model);
    if (old && old->parent() == m_pCategories)
        delete old;
}

// An unknown category changes neither the list nor m_nShownCategory. This covers row -1 of an
// invalid index as well as category 0 when there are no menus at all.
void CCommandsDlg::setCommandsListData(int category)
{
    if (category < 0 || category >= m_listCategories.size())
        return;
    const QList<tagCommandItem>& commands = m_listCategories[category].commands;
    auto* model = new QStandardItemModel(commands.size(), 2, m_pCommands);
    for (int row = 0; row < commands.size(); ++row) {
        model->setItem(row, 0, new QStandardItem(commands[row].name));
        model->setItem(row, 1, new QStandardItem(commands[row].name));
    }
    // Same replacement as in initMainList: without the delete, each click on a category would
    // leave another model behind until the view is destroyed.
    QAbstractItemModel* old = m_pCommands->model();
    m_pCommands->setModel(model);
    if (old && old->parent() == m_pCommands)
        delete old;
    // refreshTextHint combines this number with the clicked row, so it must change together with
    // the model. If it lagged behind, a click would show the hint of a command from another menu.
    m_nShownCategory = category;
}

void CCommandsDlg::initCommandsList() { setCommandsListData(0); }

void CCommandsDlg::initTextHint()
{
    // Matches the category that initCommandsList opens on. Both tests are needed, since a first
    // menu without named actions gives a category with no commands.
    if (!m_listCategories.isEmpty() && !m_listCategories[0].commands.isEmpty())
        m_pHint->setPlainText(m_listCategories[0].commands[0].hint);
}

// The hint is left alone here, so it keeps showing the previous command until one in the new list
// is clicked.
void CCommandsDlg::refreshCommandsList(const QModelIndex& index) { setCommandsListData(index.row()); }

void CCommandsDlg::refreshTextHint(const QModelIndex& index)
{
    // value() returns an empty category for a number out of range, and the row test below then
    // fails. It returns a copy, but binding the const reference to a member of that copy keeps the
    // whole copy alive until the method ends.
    const QList<tagCommandItem>& commands = m_listCategories.value(m_nShownCategory).commands;
    if (index.row() >= 0 && index.row() < commands.size())
        m_pHint->setPlainText(commands[index.row()].hint);
}

// --- keyboard ------------------------------------------------------------------

CKeyboardsDlg::CKeyboardsDlg(QWidget* parent) : CDXDialog(parent) { setupUi(); }

void CKeyboardsDlg::setupUi()
{
    setFixedSize(400, 211);
    setWindowTitle(Text("DlgKeyboardsDlgWindowTitle"));
    // Each control is created inside the call that labels it, with the page as its parent. No
    // pointer has to be kept, because Qt deletes the control along with the page.
    Label(this, "DlgKeyboardsDlglabel", QRect(10, 6, 130, 18), emptyCombo(this, QRect(10, 24, 130, 22)));
    Label(this, "DlgKeyboardsDlglabel_2", QRect(150, 6, 130, 18), emptyCombo(this, QRect(150, 24, 130, 22)));
    Label(this, "DlgKeyboardsDlglabel_3", QRect(10, 50, 130, 18), placed(new QListView(this), QRect(10, 68, 130, 70)));
    Label(this, "DlgKeyboardsDlglabel_4", QRect(150, 50, 130, 18), placed(new QListView(this), QRect(150, 68, 130, 70)));
    Label(this, "DlgKeyboardsDlglabel_6", QRect(10, 142, 130, 18), emptyNotes(this, QRect(10, 160, 130, 44)));
    Label(this, "DlgKeyboardsDlglabel_8", QRect(150, 142, 130, 18), placed(new QLineEdit(this), QRect(150, 160, 130, 22)));
    Label(this, "DlgKeyboardsDlglabel_7", QRect(292, 6, 100, 18));
    Button(this, "DlgKeyboardsDlgpushButton", QRect(300, 30, 90, 23));
    Button(this, "DlgKeyboardsDlgpushButton_2", QRect(300, 62, 90, 23));
    Button(this, "DlgKeyboardsDlgpushButton_3", QRect(300, 94, 90, 23));
}

// --- tools ---------------------------------------------------------------------

CToolsDlg::CToolsDlg(QWidget* parent) : CDXDialog(parent)
{
    // setupUi creates m_pList, which setListViewModel needs for attaching the model.
    setupUi();
    setListViewModel();
}

void CToolsDlg::setupUi()
{
    setFixedSize(384, 212);
    setWindowTitle(Text("DlgToolsDlgWindowTitle"));
    auto* group = placed(new QGroupBox(this), QRect(10, 6, 361, 31));
    Label(group, "DlgToolsDlglabel", QRect(8, 6, 150, 20));
    const char* const icons[] = {":/DravixCore/images/new-dra.bmp", ":/DravixCore/images/delete-dra.bmp",
                                 ":/DravixCore/images/up-dra.bmp", ":/DravixCore/images/down-dra.bmp"};
    const char* const names[] = {"new", "delete", "up", "down"};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        // Buttons 41 wide at steps of 41 sit edge to edge: they start at x 196, 237, 278 and 319,
        // and the last ends at 360, just inside the group's width of 361.
        buttons[i] = Named(placed(new QPushButton(group), QRect(196 + i * 41, 0, 41, 31)), names[i]);
        buttons[i]->setIcon(QIcon(QLatin1String(icons[i])));
        buttons[i]->setIconSize(QSize(41, 31));
    }
    m_pList = Named(placed(new QListView(this), QRect(10, 42, 361, 72)), "entries");
    const char* const labels[] = {"DlgToolsDlglabel_2", "DlgToolsDlglabel_3", "DlgToolsDlglabel_4"};
    for (int i = 0; i < 3; ++i) {
        // The first field is shorter to make room for the browse button: it ends at 100 + 240 =
        // 340, and the button runs from 344 to 371. The other two end at 100 + 271 = 371, flush
        // with it. The rows lie 30 apart, at y 122, 152 and 182.
        m_pFields[i] = placed(new QLineEdit(this), QRect(100, 122 + i * 30, i == 0 ? 240 : 271, 22));
        m_pFields[i]->setEnabled(false);
        Label(this, labels[i], QRect(10, 124 + i * 30, 88, 20), m_pFields[i]);
    }
    QPushButton* browse = Named(Button(this, "DlgToolsDlgpushButton_5", QRect(344, 122, 27, 22)), "browse");
    // Buttons are told apart by index alone, so these connections have to keep the order of the
    // icons and names arrays.
    connect(buttons[0], &QPushButton::clicked, this, &CToolsDlg::insertToolsItemMenu);
    connect(buttons[1], &QPushButton::clicked, this, &CToolsDlg::deleteToolsItemMenu);
    connect(buttons[2], &QPushButton::clicked, this, &CToolsDlg::upToolsItemMenu);
    connect(buttons[3], &QPushButton::clicked, this, &CToolsDlg::downToolsItemMenu);
    connect(browse, &QPushButton::clicked, this, &CToolsDlg::addToolsItemCommand);
    connect(m_pList, &QListView::clicked, this, &CToolsDlg::clickedListView);
}

void CToolsDlg::setListViewModel()
{
    // The 20 rows are there from the start, whatever the length of m_listTools. The dialog is the
    // model's parent, so the model is freed with it.
    m_pModel = new QStandardItemModel(20, 1, this);
    m_pList->setModel(m_pModel);
    // Connected only after the model has its rows, so creating the first 20 does not call
    // rowsInsertedChange.
    connect(m_pModel, &QStandardItemModel::dataChanged, this, &CToolsDlg::changeToolsItemMenu);
    connect(m_pModel, &QStandardItemModel::rowsInserted, this, &CToolsDlg::rowsInsertedChange);
    connect(m_pModel, &QStandardItemModel::rowsRemoved, this, &CToolsDlg::rowsRemovedChange);
}

void CToolsDlg::setLineEditEnable(bool enable)
{
    for (QLineEdit* field : m_pFields)
        field->setEnabled(enable);
}

bool CToolsDlg::insertToolsItemMenu()
{
    // The row after the stored tools becomes current: with 3 tools, rows 0 to 2 are taken and row
    // 3 is chosen. m_listTools itself does not grow here.
    m_pList->setCurrentIndex(m_pModel->index(m_listTools.size(), 0));
    return true;
}

// --- menus, mouse, options -----------------------------------------------------

CMenusDlg::CMenusDlg(QWidget* parent) : CDXDialog(parent) { setupUi(); }

void CMenusDlg::setupUi()
{
    setFixedSize(379, 212);
    setWindowTitle(Text("DlgMenusDlgWindowTitle"));
    auto* frame = new QGroupBox(Text("DlgMenusDlggroupBox"), this);
    // The controls inside are positioned relative to this box and move with it. It ends at 10 +
    // 186 = 196, 4 pixels short of the second box.
    frame->setGeometry(10, 6, 186, 150);
    Label(frame, "DlgMenusDlglabel", QRect(8, 22, 80, 20));
    emptyCombo(frame, QRect(88, 20, 90, 22));
    Button(frame, "DlgMenusDlgpushButton", QRect(8, 50, 84, 23));
    Label(frame, "DlgMenusDlglabel_2", QRect(96, 52, 87, 20));
    emptyNotes(frame, QRect(8, 80, 170, 62));
    auto* context = new QGroupBox(Text("DlgMenusDlggroupBox_2"), this);
    context->setGeometry(200, 6, 169, 150);
    Label(context, "DlgMenusDlglabel_4", QRect(8, 22, 80, 20));
    emptyCombo(context, QRect(88, 20, 77, 22));
    Button(context, "DlgMenusDlgpushButton_2", QRect(8, 50, 84, 23));
    emptyNotes(context, QRect(8, 80, 157, 62));
    Label(this, "DlgMenusDlglabel_3", QRect(10, 160, 80, 20));
    emptyCombo(this, QRect(90, 158, 100, 22));
    Named(CheckBox(this, "DlgMenusDlgcheckBox", QRect(10, 182, 120, 20)), "shadow");
}

CMouseDlg::CMouseDlg(QWidget* parent) : CDXDialog(parent) { setupUi(); }

void CMouseDlg::setupUi()
{
    setFixedSize(384, 210);
    setWindowTitle(Text("DlgMouseDlgWindowTitle"));
    Label(this, "DlgMouseDlglabel", QRect(10, 6, 120, 20));
    placed(new QListView(this), QRect(10, 28, 150, 172));
    // Qt treats radio buttons with the same parent as one exclusive set. Moving one of the pair
    // into the group box would let both be on.
    RadioButton(this, "DlgMouseDlgradioButton", QRect(172, 6, 200, 20));
    RadioButton(this, "DlgMouseDlgradioButton_2", QRect(172, 30, 200, 20));
    auto* group = new QGroupBox(Text("DlgMouseDlggroupBox"), this);
    group->setGeometry(172, 54, 202, 146);
    placed(new QListView(group), QRect(8, 20, 186, 70));
    emptyNotes(group, QRect(8, 96, 186, 42));
}

COptionsDlg::COptionsDlg(QWidget* parent) : CDXDialog(parent) { setupUi(); }

void COptionsDlg::setupUi()
{
    setFixedSize(373, 300);
    setWindowTitle(Text("DlgOptionsDlgWindowTitle"));
    // The line continues the heading to its right: the label ends at 10 + 48 = 58, and the line
    // starts at 60 near the label's mid-height.
    auto* rule = placed(new QFrame(this), QRect(60, 16, 303, 3));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    Label(this, "DlgOptionsDlglabel", QRect(10, 8, 48, 20));
    CheckBox(this, "DlgOptionsDlgcheckBox", QRect(20, 36, 300, 20));
    // Starts 20 pixels further right than its neighbours, so it reads as a sub-option of the box
    // above.
    CheckBox(this, "DlgOptionsDlgcheckBox_2", QRect(40, 62, 300, 20));
    CheckBox(this, "DlgOptionsDlgcheckBox_3", QRect(20, 88, 300, 20));
}

// --- the dialog ----------------------------------------------------------------

CCustomsizeDlg::CCustomsizeDlg(QWidget* parent) : CDXDialog(parent) { setupUi(); }

void CCustomsizeDlg::setupUi()
{
    setFixedSize(410, 276);
    auto* help = Named(placed(new QPushButton(this), QRect(8, 240, 32, 32)), "help");
    auto* close = Named(Button(this, "DlgCustomsizeDlgpushButton_2", QRect(326, 244, 75, 23)), "close");
    m_pTabs = Named(placed(new QTabWidget(this), QRect(4, 4, 402, 234)), "tabs");
    // The pages are created without a parent. addTab gives each one to the tab widget, which also
    // embeds it as a child instead of leaving it a window of its own.
    auto* commands = new CCommandsDlg;
    auto* keyboard = new CKeyboardsDlg;
    auto* menus = new CMenusDlg;
    auto* mouse = new CMouseDlg;
    auto* options = new COptionsDlg;
    auto* toolbars = new CToolbarsDlg;
    auto* tools = new CToolsDlg;
    // The order of these calls, not the order of creation above, sets the order of the tabs. The
    // titles reuse window-title keys, so a page and its tab share one text.
    m_pTabs->addTab(commands, Text("DlgCommandsDlgWindowTitle"));
    m_pTabs->addTab(toolbars, Text("DlgToolbarsDlgWindowTitle"));
    m_pTabs->addTab(tools, Text("DlgToolsDlgWindowTitle"));
    m_pTabs->addTab(keyboard, Text("DlgKeyboardsDlgWindowTitle"));
    m_pTabs->addTab(menus, Text("DlgMenusDlgWindowTitle"));
    m_pTabs->addTab(mouse, Text("DlgMouseDlgWindowTitle"));
    m_pTabs->addTab(options, Text("DlgOptionsDlgWindowTitle"));
    setWindowTitle(Text("DlgCustomsizeDlgWindowTilte"));
    help->setIconSize(QSize(20, 20));
    help->setIcon(QIcon(QStringLiteral(":/DravixCore/images/help-dra.bmp")));
    connect(close, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
}
