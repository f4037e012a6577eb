// The main window: how it is put together and taken apart, the action
// dispatcher, keys and input method, and the dialogs no command opens.
#include "windows/dxmainwindow.h"

#include "document/commanddialogs.h"
#include "document/dracaret.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "windows/dockhide.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxdravixform.h"
#include "windows/dxeditortab.h"
#include "windows/dxmenubar.h"
#include "windows/dxtoolbarmanager.h"
#include "windows/dxtoolbox.h"
#include "windows/toolbar.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>

namespace {

// The toolbox's strip at the left: the tabs are this much narrower than
// the window.
constexpr int kToolBoxStrip = 154;

} // namespace

// The order matters: the text resource is loaded before the title is read from it, and the tool
// bars are made before the first newItem. That call names its page from the same resource and, as
// the first page, sets the enabled state of every action in the action map.
CDXMainWindow::CDXMainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    CDXConfig::setMainWindow(this);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    CDXConfig::initConfig();
    CDXConfig::initRelatedData();
    setWindowTitle(CDXConfig::getTextResource(QStringLiteral("ProgramTitle")));
    setWindowIcon(QIcon(QStringLiteral(":/DravixCore/images/QuilletProg.ico")));
    // QMainWindow makes itself a window of its own; this replaces that flag, so with a parent the
    // editor sits inside the host's window and window() finds the host in watchTopLevel.
    setWindowFlags(Qt::SubWindow);

    m_pEditorTab = new CDXEditorTab(this);
    m_pMenuBar = new CDXMenuBar(this);
    setMenuBar(m_pMenuBar);
    m_pToolBox = new CDXToolBox(this);
    initToolBar();
    initStatusBar();

    m_pWindowHide = new CWindowHide(m_pToolBox, Qt::LeftArrow, 0, nullptr);
    setCentralWidget(m_pEditorTab);
    m_pDockHide = new CDockHide(m_pToolBox, Qt::LeftArrow, this, this);

    setContentsMargins(0, 0, 0, 0);
    // The dock and its separator take the toolbox's strip exactly.
    setStyleSheet(QStringLiteral("QMainWindow::separator{width: 5px; height: 5px;}"));
    m_pEditorTab->resize(width() - kToolBoxStrip, height());

    m_pEditorTab->newItem(QString(), true);
    if (CDXDraTypesetArea* root = currentRoot())
        root->SetModifiedFlag(false);

    // Set on the application, not on this window, so it reaches the host's own widgets too.
    qApp->setStyleSheet(CDXConfig::loadStyleSheet(QStringLiteral("coffee")));
    setFocus(Qt::OtherFocusReason);
    watchTopLevel();
}

CDXMainWindow::~CDXMainWindow()
{
    if (m_pWatchedTopLevel)
        m_pWatchedTopLevel->removeEventFilter(this);
    // The documents first: their views reach the window through the focus
    // proxy and the command states.
    delete m_pEditorTab;
    // Null from here on: currentDocument, resizeEvent and closeAllDocuments test this pointer, so
    // an event that arrives while the other parts go finds no document instead of a deleted one.
    m_pEditorTab = nullptr;
    delete m_pMenuBar;
    m_pMenuBar = nullptr;
    delete m_pToolBox;
    m_pToolBox = nullptr;
    delete m_pDockHide;
    m_pDockHide = nullptr;
    delete m_pToolBarManager;
    m_pToolBarManager = nullptr;
    delete m_pWindowHide;
    m_pWindowHide = nullptr;
}

void CDXMainWindow::initToolBar()
{
    m_pToolBarManager = new CDXToolBarManager(this);
    for (int i = 0; i < 4; ++i) {
        m_pToolBarManager->LoadToolBar(i, this);
        m_lstToolBars.append(m_pToolBarManager->getToolBar(i));
    }
    // Standard and formatting bars in the first row, drawing and line
    // property in the second.
    addToolBar(Qt::TopToolBarArea, m_lstToolBars.at(0));
    addToolBar(Qt::TopToolBarArea, m_lstToolBars.at(1));
    addToolBar(Qt::TopToolBarArea, m_lstToolBars.at(2));
    // The break is put in front of a bar that is already in the area, so this follows the
    // addToolBar of bar 2. Bar 3 is added behind it and lands in the same second row.
    insertToolBarBreak(m_lstToolBars.at(2));
    addToolBar(Qt::TopToolBarArea, m_lstToolBars.at(3));
}

void CDXMainWindow::initStatusBar()
{
    m_pStatusLabel = new QLabel(QStringLiteral("test statusbar"));
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    m_pStatusLabel->setMinimumSize(m_pStatusLabel->sizeHint());
    statusBar()->addWidget(m_pStatusLabel, 0);
}

// The constructor makes these parts itself; nothing calls the steps again.
void CDXMainWindow::initEditorTab() {}
void CDXMainWindow::initMenu() {}
void CDXMainWindow::initToolBox() {}
void CDXMainWindow::initWindowHide() {}
void CDXMainWindow::initProperty() {}

// --- the current document --------------------------------------------------------------

CDXDocument* CDXMainWindow::currentDocument() const
{
    return m_pEditorTab ? m_pEditorTab->currentDocument() : nullptr;
}

// Null without pages and also for a view that has no root yet; callers test for it.
CDXDraTypesetArea* CDXMainWindow::currentRoot() const
{
    CDXDocument* view = currentDocument();
    return view ? view->GetTypesetArea() : nullptr;
}

// The one gate for calls to the document from keys and input method. With a hook set, the hook
// gets the call and the document is left alone, but a root must exist either way: without one the
// hook is not called.
void CDXMainWindow::RootCall(const DXRootCall& call)
{
    CDXDraTypesetArea* root = currentRoot();
    if (!root)
        return;
    if (m_rootCallHook)
        m_rootCallHook(call);
    else
        DXRunRootCall(root, call);
}

void CDXMainWindow::RootCall(DXRootCall::Op op, int number)
{
    RootCall(DXRootCall(op, number));
}

// An empty function sends the calls to the document again.
void CDXMainWindow::SetRootCallHook(std::function<void(const DXRootCall&)> hook)
{
    m_rootCallHook = std::move(hook);
}

// --- dispatcher --------------------------------------------------------------------------

void CDXMainWindow::slotsDXAction(bool checked)
{
    // sender() is set only while a signal is being delivered to this slot, so a direct call ends
    // here.
    auto* action = qobject_cast<CDXAction*>(sender());
    if (!action)
        return;
    if (m_pEditorTab) {
        // newItem made this window the focus proxy of each view, so focusing the view brings the
        // focus here. After a click on a tool bar the next keys then reach keyPressEvent again.
        m_pEditorTab->setFocus(Qt::OtherFocusReason);
        if (CDXDocument* view = currentDocument())
            view->setFocus(Qt::OtherFocusReason);
    }
    const actionFunctionCDXMainWindowVoidVoid handler = action->m_pfnHandler;
    const actionFunctionCDXMainWindowVoidUNIT idHandler = action->m_pfnIdHandler;
    const unsigned int id = unsigned(action->getId());
    // A window handler takes no argument; an id handler gets the action's id, so several actions
    // can share one function; a tool bar action uses its id as the bar's number and the checked
    // state to show or hide it.
    switch (action->m_nHandlerKind) {
    case CDXAction::WindowHandler:
        if (handler)
            (this->*handler)();
        break;
    case CDXAction::IdHandler:
        if (idHandler)
            (this->*idHandler)(id);
        break;
    case CDXAction::ToolBarHandler:
        CToolBar::ShowOrHideToolBar(int(id), checked);
        break;
    default:
        break;
    }
}

void CDXMainWindow::slotsUIObject()
{
    CDXConfig::getIDByUIObject(sender());
}

// --- keys and input method ---------------------------------------------------------------

bool CDXMainWindow::event(QEvent* event)
{
    // Caught here because QWidget moves the focus on Tab before keyPressEvent would run. Shift+Tab
    // is also sent on as Key_Tab.
    if (IsTabKeyPress(event)) {
        // Tab stays in the document instead of moving the focus on.
        RootCall(DXRootCall::OnKey, Qt::Key_Tab);
        return true;
    }
    // The host may put the editor into another window after it was built, so the window to watch
    // is looked up anew.
    if (event->type() == QEvent::ParentChange)
        watchTopLevel();
    return QMainWindow::event(event);
}

// Sorts a key into one of three routes: with Ctrl as a shortcut and key code, a special key as a
// key code, the rest as typed characters. Without a document the event is ignored, so Qt offers it
// to the parent widget.
void CDXMainWindow::keyPressEvent(QKeyEvent* event)
{
    CDXDocument* view = currentDocument();
    if (!view || !view->GetTypesetArea()) {
        event->ignore();
        return;
    }
    const int key = event->key();
    // Taken from the application's keyboard state, not from the event.
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (mods & Qt::ControlModifier) {
        if (const unsigned int id = FindShortcutObject(key, mods & Qt::ShiftModifier))
            RootCall(DXRootCall::OnDrawObject, int(id));
        // Sent even when the shortcut above has inserted an object; no text is typed while Ctrl is
        // held.
        RootCall(DXRootCall::OnKey, key);
        return;
    }
    if (FindSpecialKey(key)) {
        RootCall(DXRootCall::OnKey, key);
        return;
    }
    // Qt's codes for keys without a character start at Key_Escape. Those that FindSpecialKey did
    // not take, such as a modifier pressed alone, end here.
    if (key >= Qt::Key_Escape)
        return;
    // Holds back painting until all characters are in. The attribute is set directly because
    // setUpdatesEnabled(true) would ask for a repaint of the whole view after each key.
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
    // trimmed() leaves nothing of a lone space, so the space key can reach the document only as a
    // key code, through FindSpecialKey above.
    const QString text = event->text().trimmed();
    for (const QChar ch : text)
        RootCall(DXRootCall::OnChar, ch.unicode());
    view->setAttribute(Qt::WA_UpdatesDisabled, false);
    // What the typing changed may reach past the square around the caret (a
    // chemical equation or a formula grows, the line wraps anew): the
    // repaint it asked for while updates were off comes now, for the view.
    CDXDraTypesetArea* root = currentRoot();
    // Read before repaint(), which paints at once, so this is the value the typing left.
    const bool redraw = root && root->m_bRedraw;
    QPoint caret;
    if (root)
        if (DraCaret* c = root->GetCaret())
            caret = c->getCaretPos();
    // A caret at (200, 120) repaints the 100 x 100 square from (150, 70). Without a caret the
    // point stays (0, 0) and the square lies around the view's corner.
    view->repaint(QRect(caret - QPoint(50, 50), QSize(100, 100)));
    if (redraw)
        view->update();
}

void CDXMainWindow::inputMethodEvent(QInputMethodEvent* event)
{
    if (!currentRoot())
        return;
    // Only committed text goes in; text still being composed sends nothing. Spaces are kept here,
    // unlike in keyPressEvent. The loop walks UTF-16 units, so U+1F600 arrives as two calls,
    // 0xD83D and 0xDE00.
    for (const QChar ch : event->commitString())
        RootCall(DXRootCall::OnChar, ch.unicode());
    event->accept();
}

void CDXMainWindow::resizeEvent(QResizeEvent* event)
{
    if (!m_pEditorTab)
        return;
    // A window 1000 wide gives the tabs 846.
    m_pEditorTab->resize(event->size().width() - kToolBoxStrip, event->size().height());
    m_pEditorTab->update();
    m_pEditorTab->hide();
    m_pEditorTab->show();
}

// --- closing the host's window -------------------------------------------------------------

void CDXMainWindow::watchTopLevel()
{
    // Keeps the event filter on one window at most. When the editor is itself the top level
    // nothing is watched; when the host changes, the old window loses the filter before the new
    // one gets it, so closing the old one no longer asks here.
    QWidget* top = window();
    QObject* watched = top != this ? top : nullptr;
    if (watched == m_pWatchedTopLevel)
        return;
    if (m_pWatchedTopLevel)
        m_pWatchedTopLevel->removeEventFilter(this);
    m_pWatchedTopLevel = watched;
    if (m_pWatchedTopLevel)
        m_pWatchedTopLevel->installEventFilter(this);
}

bool CDXMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window that holds the editor asks before modified documents go.
    if (watched == m_pWatchedTopLevel && event->type() == QEvent::Close && !closeAllDocuments()) {
        // Both are needed: ignore() keeps the window open, and true keeps the event from the
        // host's own closeEvent, which could accept it. closeAllDocuments stands last in the
        // condition because it removes the pages; when it succeeds they are gone before the host
        // handles the close.
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CDXMainWindow::closeAllDocuments()
{
    if (!m_pEditorTab)
        return true;
    // Every question first: Cancel at any of them keeps every tab open.
    for (int i = 0; i < m_pEditorTab->count(); ++i) {
        // currentRoot and saveCurrentDocument work on the page shown, so each page is brought to
        // the front before its question.
        m_pEditorTab->setCurrentIndex(i);
        CDXDraTypesetArea* root = currentRoot();
        if (root && root->IsModified() && !CDXCommandDialogs::MayDropModifiedWork([this] { return saveCurrentDocument(); }))
            return false;
    }
    // removeCurrentPage asks nothing, where closeDoc would ask again about changes the user has
    // agreed to drop. Each removal moves the rest down, so index 0 is taken until none is left.
    while (m_pEditorTab->count() > 0) {
        m_pEditorTab->setCurrentIndex(0);
        m_pEditorTab->removeCurrentPage();
    }
    return true;
}

// --- dialogs no command opens ----------------------------------------------------------------

void CDXMainWindow::showDialog(int kind)
{
    // The number is cast without a check; the methods below pass enumerators of Kind.
    CDXCommandDialogs::Instance()->Show(CDXCommandDialogs::Kind(kind), this);
}

void CDXMainWindow::slideSwitchDialog() { showDialog(CDXCommandDialogs::SlideSwitch); }
void CDXMainWindow::insertTableDialog() { showDialog(CDXCommandDialogs::InsertTable); }
void CDXMainWindow::pageSetUpDialog() { showDialog(CDXCommandDialogs::PageSetup); }
void CDXMainWindow::tableSplitCellDialog() { showDialog(CDXCommandDialogs::TableSplitCell); }
void CDXMainWindow::hyperLinkDialog() { showDialog(CDXCommandDialogs::HyperLink); }
void CDXMainWindow::insertNewSlidePosDialog() { showDialog(CDXCommandDialogs::InsertNewSlidePos); }
void CDXMainWindow::typesetFormatDialog() { showDialog(CDXCommandDialogs::TypesetFormat); }
void CDXMainWindow::paragraphPropertDialog() { showDialog(CDXCommandDialogs::Paragraph); }
void CDXMainWindow::bulletsAndNumberDialog() { showDialog(CDXCommandDialogs::BulletsAndNumber); }
void CDXMainWindow::snakingColumnsDialog() { showDialog(CDXCommandDialogs::SnakingColumns); }
void CDXMainWindow::dimensionDialog() { showDialog(CDXCommandDialogs::Dimension); }
void CDXMainWindow::mapFrameCountDialog() { showDialog(CDXCommandDialogs::MapFrameCount); }
void CDXMainWindow::tableBiasHeadDialog() { showDialog(CDXCommandDialogs::TableBiasHead); }
void CDXMainWindow::zoomDialogShow() { showDialog(CDXCommandDialogs::Zoom); }

// Uses Qt's own modal font dialog, not CDXCommandDialogs as the methods above do; getFont returns
// once it is closed.
void CDXMainWindow::typesetFontDialog()
{
    bool ok = false;
    QFontDialog::getFont(&ok, QFont(QStringLiteral("Helvetica [Cronyx]"), 10), this);
}

void CDXMainWindow::levelCountDialog() {}

void CDXMainWindow::printDocument()
{
    if (m_pEditorTab)
        m_pEditorTab->printDocument();
}

void CDXMainWindow::propertyDialog()
{
    if (m_pEditorTab)
        m_pEditorTab->propertyDialog();
}

void CDXMainWindow::activeViewShow(unsigned int) {}
void CDXMainWindow::activeViewShowVideoWidget(unsigned int) {}
void CDXMainWindow::findObjectDialog() {}
void CDXMainWindow::tableProperty() {}
void CDXMainWindow::insertDiskResourceDlg() {}
void CDXMainWindow::titleNumberStyleDialog() {}
void CDXMainWindow::RedoJust() {}
