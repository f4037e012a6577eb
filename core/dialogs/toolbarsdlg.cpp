/*
 * Lists the registered tool bars as check boxes and lets the user add, rename and delete bars of
 * his own. The page keeps a check box and a bar id per row, and looks the bar up in
 * CDXConfig::s_uiToolBarMap by that id whenever it needs it. New and Rename open the name dialog
 * with show() and return at once; on OK the dialog checks the name and calls back into the page,
 * which then changes the bar and its row. The current row of the list links the steps: ticking a
 * box sets it, and Rename and Delete read it.
 */
#include "dialogs/toolbarsdlg.h"

#include "dialogs/dialogcontrols.h"
#include "windows/dxconfig.h"
#include "windows/toolbar.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>

using namespace DXDialogControls;

namespace {

// The tool bar type that marks a bar as the user's own; renaming and deleting are refused for
// other types.
constexpr int kUserBar = 2;

// Gives null for an id that is not registered, and does not add an entry to the map as operator[]
// would.
CToolBar* barOf(int id) { return CDXConfig::s_uiToolBarMap.value(id, nullptr); }

} // namespace

// --- the name dialog -----------------------------------------------------------

CNewDefienToolBarDialog::CNewDefienToolBarDialog(CToolbarsDlg* parent, const QString& name, int barId)
    : CDXDialog(parent), m_strText(name), m_strInitial(name), m_pPage(parent), m_nBarId(barId)
{
    setFixedSize(336, 74);
    setWindowTitle(Text("DefineNewToolBarWindowTitle"));
    m_pName = Named(new QLineEdit(name, this), "name");
    m_pName->setGeometry(10, 36, 221, 23);
    Label(this, "DefineNewToolBarlable", QRect(10, 12, 221, 20), m_pName);
    QPushButton* ok = Named(Button(this, "DefineNewToolBarpushButton", QRect(250, 10, 75, 23)), "ok");
    ok->setDefault(true);
    QPushButton* cancel = Named(Button(this, "DefineNewToolBarpushButton_2", QRect(250, 40, 75, 23)), "cancel");
    connect(ok, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
    // textEdited fires on the user's typing, not on setText. m_strText starts as the given name,
    // so an OK without typing still has a text to check.
    connect(m_pName, &QLineEdit::textEdited, this, &CNewDefienToolBarDialog::getText);
}

QString CNewDefienToolBarDialog::getText(const QString& text)
{
    m_strText = text;
    return m_strText;
}

// The checks come before the page is touched, so a refused name changes no bar.
bool CNewDefienToolBarDialog::independentProcess()
{
    // A bar is found by its id, never by its title; still, two bars of one
    // name could not be told apart on this page or in the window's menus.
    if (m_strText.trimmed().isEmpty())
        return Refuse("DefineNewToolBarEmptyName", m_pName);
    // The bar's own id is passed along, so a rename that keeps the old title is not taken for a
    // duplicate.
    if (!CToolbarsDlg::isFreeName(m_strText, m_nBarId))
        return Refuse("DefineNewToolBarDuplicateName", m_pName);
    if (!m_pPage)
        return true;
    // defineToolBarNew passes an empty name and leaves the id at 0, which means add;
    // modifyNameDefineToolBar passes the title and id of a bar, which means rename.
    if (m_strInitial.isEmpty() && m_nBarId == 0)
        m_pPage->addToolBarsItem(m_strText);
    else
        m_pPage->modifyCurrToolBarName(m_strText);
    return true;
}

// --- the page ------------------------------------------------------------------

CToolbarsDlg::CToolbarsDlg(QWidget* parent) : CDXDialog(parent)
{
    // The order matters: initToolBarsItem sets its model on the list view that setupUi creates.
    setupUi();
    initToolBarsItem();
}

void CToolbarsDlg::setupUi()
{
    setFixedSize(390, 211);
    setWindowTitle(Text("DlgToolbarsDlgWindowTitle"));
    m_pList = Named(new QListView(this), "bars");
    m_pList->setGeometry(10, 30, 201, 171);
    Label(this, "DlgToolbarsDlglabel", QRect(10, 8, 201, 20), m_pList);
    QPushButton* reset = Named(Button(this, "DlgToolbarsDlgpushButton", QRect(230, 30, 140, 23)), "reset");
    QPushButton* all = Named(Button(this, "DlgToolbarsDlgpushButton_2", QRect(230, 60, 140, 23)), "resetAll");
    m_pNew = Named(Button(this, "DlgToolbarsDlgpushButton_3", QRect(230, 90, 140, 23)), "new");
    m_pRename = Named(Button(this, "DlgToolbarsDlgpushButton_4", QRect(230, 120, 140, 23)), "rename");
    m_pDelete = Named(Button(this, "DlgToolbarsDlgpushButton_5", QRect(230, 150, 140, 23)), "delete");
    QCheckBox* text = Named(CheckBox(this, "DlgToolbarsDlgcheckBox", QRect(230, 180, 140, 20)), "showText");
    m_pRename->setEnabled(false);
    m_pDelete->setEnabled(false);
    // User bars dock in the main window: without one there is nowhere to
    // put them.
    m_pNew->setEnabled(CDXConfig::getMainWindowWidget() != nullptr);
    connect(reset, &QPushButton::clicked, this, &CToolbarsDlg::reset);
    connect(all, &QPushButton::clicked, this, &CToolbarsDlg::allReset);
    connect(m_pNew, &QPushButton::clicked, this, &CToolbarsDlg::defineToolBarNew);
    connect(m_pRename, &QPushButton::clicked, this, &CToolbarsDlg::modifyNameDefineToolBar);
    connect(m_pDelete, &QPushButton::clicked, this, &CToolbarsDlg::deleteDefineToolBar);
    connect(text, &QCheckBox::toggled, this, &CToolbarsDlg::changeToolBarStyle);
}

// The box and the id are appended together, so index row in both lists means the same bar. The id
// is stored rather than the pointer, so a bar gone from the map reads as null through barOf.
void CToolbarsDlg::addRow(int id, const QString& title)
{
    // The size before the append is the index of the new row: with 5 boxes present the new one
    // becomes row 5.
    const int row = m_listCheckBoxes.size();
    auto* box = new QCheckBox(title);
    if (row < m_pModel->rowCount())
        m_pList->setIndexWidget(m_pModel->index(row, 0), box);
    m_listCheckBoxes.append(box);
    m_listIds.append(id);
    connect(box, &QCheckBox::toggled, this, &CToolbarsDlg::changeToolBarShow);
    connect(box, &QCheckBox::toggled, this, &CToolbarsDlg::changeUi);
}

// Fills the page once, from the constructor; the two lists are appended to, not cleared first.
// Null map entries get no row, and rows stop at kRows, the number the model is made with.
void CToolbarsDlg::initToolBarsItem()
{
    m_pModel = new QStandardItemModel(kRows, 1, this);
    m_pList->setModel(m_pModel);
    for (auto it = CDXConfig::s_uiToolBarMap.cbegin(); it != CDXConfig::s_uiToolBarMap.cend(); ++it) {
        if (it.value() && m_listCheckBoxes.size() < kRows)
            addRow(it.key(), it.value()->windowTitle());
    }
}

// The model starts with 60 rows whatever the number of bars, so a valid index may have no bar
// behind it. With 5 bars, row 7 gives -1, as does a list without a current row.
int CToolbarsDlg::currentRow() const
{
    const int row = m_pList->currentIndex().row();
    return row >= 0 && row < m_listCheckBoxes.size() ? row : -1;
}

// Callers may pass -1 or a row past the end: the bar is then null and both buttons go off.
void CToolbarsDlg::updateButtons(int row)
{
    CToolBar* bar = row >= 0 && row < m_listIds.size() ? barOf(m_listIds[row]) : nullptr;
    const bool user = bar && bar->getToolBarType() == kUserBar;
    m_pRename->setEnabled(user);
    m_pDelete->setEnabled(user);
}

// Takes the first row whose box has exactly this text; when none matches, Rename and Delete are
// disabled.
void CToolbarsDlg::changeUiByQString(const QString& name)
{
    for (int row = 0; row < m_listCheckBoxes.size(); ++row) {
        if (m_listCheckBoxes[row]->text() == name) {
            updateButtons(row);
            return;
        }
    }
    updateButtons(-1);
}

void CToolbarsDlg::changeUi(bool)
{
    // The box sits on its row as a widget of its own, so a click on it
    // does not reach the list: the row is made current here, for Rename
    // and Delete act on the current row.
    const int row = m_listCheckBoxes.indexOf(qobject_cast<QAbstractButton*>(sender()));
    if (row >= 0 && row < m_pModel->rowCount())
        m_pList->setCurrentIndex(m_pModel->index(row, 0));
    updateButtons(row);
}

// The comparison is exact and case-sensitive. With bar 9275 titled "A", the name "A" is free for
// id 9275 but taken for id 0.
bool CToolbarsDlg::isFreeName(const QString& name, int barId)
{
    if (name.trimmed().isEmpty())
        return false;
    for (auto it = CDXConfig::s_uiToolBarMap.cbegin(); it != CDXConfig::s_uiToolBarMap.cend(); ++it)
        if (it.value() && it.key() != barId && it.value()->windowTitle() == name)
            return false;
    return true;
}

// Gaps are not filled: with ids 9275 and 9280 registered the next is 9281. With no bar at 9275 or
// above it is 9275.
int CToolbarsDlg::nextUserId()
{
    int next = kFirstUserId;
    for (auto it = CDXConfig::s_uiToolBarMap.cbegin(); it != CDXConfig::s_uiToolBarMap.cend(); ++it)
        if (it.value())
            next = std::max(next, it.key() + 1);
    return next;
}

void CToolbarsDlg::defineToolBarNew()
{
    if (!CDXConfig::getMainWindowWidget())
        return;
    auto* dialog = new CNewDefienToolBarDialog(this, QString());
    dialog->show();
}

// Runs when the name dialog is accepted, some time after New was pressed, so the main window is
// looked up again here.
void CToolbarsDlg::addToolBarsItem(const QString& key)
{
    QMainWindow* window = CDXConfig::getMainWindowWidget();
    if (!window)
        return;
    // Asked before the new bar is registered, because nextUserId goes by the bars already in the
    // map.
    const int id = nextUserId();
    auto* bar = new CToolBar(key, this, kUserBar);
    bar->setToolBarId(id);
    bar->setToolBarType(kUserBar);
    CDXConfig::insertToolBar(bar);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // The window becomes the bar's parent in place of this page, so the bar stays when the page is
    // destroyed.
    window->addToolBar(Qt::TopToolBarArea, bar);
    const int row = m_listCheckBoxes.size();
    addRow(id, key);
    m_pList->setCurrentIndex(m_pModel->index(row, 0));
    // The map is measured against the rows of the page: at 60 entries New is switched off.
    if (CDXConfig::s_uiToolBarMap.size() >= kRows)
        m_pNew->setEnabled(false);
    updateButtons(row);
}

void CToolbarsDlg::modifyNameDefineToolBar()
{
    const int row = currentRow();
    CToolBar* bar = row >= 0 ? barOf(m_listIds[row]) : nullptr;
    if (!bar || bar->getToolBarType() != kUserBar)
        return;
    auto* dialog = new CNewDefienToolBarDialog(this, m_listCheckBoxes[row]->text(), m_listIds[row]);
    dialog->show();
}

void CToolbarsDlg::modifyCurrToolBarName(const QString& toolbarName)
{
    const int row = currentRow();
    if (row < 0)
        return;
    CToolBar* bar = barOf(m_listIds[row]);
    if (!bar || bar->getToolBarType() != kUserBar)
        return;
    // Box text and window title change together: changeUiByQString searches the first, isFreeName
    // the second.
    m_listCheckBoxes[row]->setText(toolbarName);
    bar->setWindowTitle(toolbarName);
    if (CDXConfig::s_uiToolBarMap.size() >= kRows)
        m_pNew->setEnabled(false);
}

void CToolbarsDlg::deleteDefineToolBar()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int id = m_listIds[row];
    CToolBar* bar = barOf(id);
    if (!bar || bar->getToolBarType() != kUserBar)
        return;
    // The bar leaves the map before it is deleted, so barOf cannot hand out a dead pointer.
    CDXConfig::s_uiToolBarMap.remove(id);
    delete bar;
    // The same row must go from the boxes, the ids and the model, or later rows would point at the
    // wrong bar.
    QAbstractButton* box = m_listCheckBoxes.takeAt(row);
    m_listIds.removeAt(row);
    delete box;
    m_pModel->removeRow(row);
    // The row above becomes current: deleting row 3 selects row 2, deleting row 0 stays on row 0.
    // If no box is left there, -1 disables both buttons.
    const int current = std::max(0, row - 1);
    m_pList->setCurrentIndex(m_pModel->index(current, 0));
    updateButtons(current < m_listCheckBoxes.size() ? current : -1);
}
