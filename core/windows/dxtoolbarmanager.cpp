/*
 * Builds the main window's navigation, formatting, drawing and line-property bars and turns what
 * the user does on them into calls on the current document. LoadToolBar picks the builder, and the
 * builders register their bars, boxes and buttons with CDXConfig, where other code looks them up.
 * Order matters: Formatting connects the zoom box that Navigation makes, and the line-property bar
 * reuses the font-colour action that Formatting makes. The slots reach the document through
 * rootCall or fontCall, through a method of the main window, or, for line and fill, through
 * applyToPages, which writes a record into the focused object and keeps the undo step. Actions
 * made here belong to the manager, while those borrowed from the menus do not.
 */
#include "windows/dxtoolbarmanager.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "document/macrorecords.h"
#include "document/selectionstates.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/propertyrecords.h"
#include "properties/comboboxline.h"
#include "properties/linetables.h"
#include "properties/objectpropertysheet.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/toolbuttoncolor.h"
#include "properties/toolbuttongradient.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"
#include "windows/toolbar.h"

#include <QtCore/QFile>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>

#include <memory>

namespace {

// Ids of the bars, the boxes and the buttons that other code finds in the
// configuration's registries.
enum : int {
    // Some of these numbers are repeated as bare literals further down: the formatting bar creates
    // its actions in a loop from 9211 to 9221, so the ids from kParaStyleCombo to kFontColor have
    // to stay inside that range. An id is also the key of the action's caption, which createAction
    // looks up by the number written as text.
    kNavigationBar = 9027,
    kFormattingBar = 9028,
    kDrawingBar = 9029,
    kLinePropertyBar = 9272,
    kZoomCombo = 9210,
    kParaStyleCombo = 9211,
    kFontNameCombo = 9212,
    kFontSizeCombo = 9213,
    kBold = 9214,
    kItalic = 9215,
    kUnderline = 9216,
    kFontColor = 9217,
    kLineColorButton = 9280,
    kLineTypeCombo = 9281,
    kLineWidthCombo = 9283,
    kFillButton = 9286,
};

// The UI objects the root's refresh sets (line colour to fill are 5 to 8).
enum : int { kUIParaStyle = 1, kUIFontName = 2, kUIFontSize = 3, kUIZoom = 4, kUILineColor = 5, kUILineType = 6,
             kUILineWidth = 7, kUIFill = 8 };

// Opaque black in the same alpha-red-green-blue layout that QColor::rgba() returns. It fills the
// colour argument of font calls that are about something other than colour.
constexpr unsigned int kBlack = 0xff000000u;

const char kHoverStyle[] = "QToolButton:hover{background-color: transparent; border: 1px solid #002D96;}";

QString image(const char* name)
{
    return QStringLiteral(":/DravixCore/images/") + QLatin1String(name);
}

// A bar button's picture. While no image is among the resources the button
// shows the command's name instead of an empty square: the menu text without
// its mnemonic, dots and shortcut.
void setBarPicture(QAction* action, const char* name)
{
    // The check is made on the resource path because a QIcon built from a missing file reports no
    // error; it would just draw nothing.
    const QString path = image(name);
    if (QFile::exists(path)) {
        action->setIcon(QIcon(path));
        return;
    }
    // A menu's picture serves as well; one of a missing file draws nothing.
    if (!action->icon().pixmap(16, 16).isNull())
        return;
    // A tool button falls back to its text when the icon is null, so an icon that draws nothing
    // has to be cleared first.
    action->setIcon(QIcon());
    // Worked example: "Open(&O)...", a tab and "Ctrl+O" loses the part from the tab on, then is
    // cut at "(&" to give "Open". A label such as "&Open..." has no "(&", so it loses its
    // ampersand and then its three dots, with the same result.
    QString label = action->text().section(QLatin1Char('\t'), 0, 0);
    const int mnemonic = label.indexOf(QLatin1String("(&"));
    // A "(&" at position 0 is left alone, since cutting there would leave an empty label.
    if (mnemonic > 0)
        label.truncate(mnemonic);
    label.remove(QLatin1Char('&'));
    if (label.endsWith(QLatin1String("...")))
        label.chop(3);
    // Just the icon text changes, which is what tool buttons show; the action's full text, with
    // mnemonic and shortcut, stays as it was for the menu.
    action->setIconText(label.trimmed());
}

// The bars' keys work wherever the focus is in the application, as the
// menus' do (a torn-off bar or another window of the program).
void setBarShortcut(QAction* action, const QKeySequence& key)
{
    // setShortcut replaces every key the action had. An action that must keep its menu key beside
    // a second one needs setShortcuts instead, as undo and redo do.
    action->setShortcut(key);
    action->setShortcutContext(Qt::ApplicationShortcut);
}

} // namespace

CDXToolBarManager::CDXToolBarManager(CDXMainWindow* mainWindow)
    : QObject(nullptr), m_pMainWindow(mainWindow)
{
}

// Deleting a QAction takes it off the widgets that show it, so the bars hold no stale actions when
// they are deleted afterwards. Borrowed actions are not in m_lstOwnActions and so outlive the
// manager.
CDXToolBarManager::~CDXToolBarManager()
{
    m_pMainWindow = nullptr;
    m_pArea = nullptr;
    // The actions made here, then the bars with their boxes and buttons;
    // the menus' actions are not ours.
    qDeleteAll(m_lstOwnActions);
    m_lstOwnActions.clear();
    delete m_pNavigationToolBar;
    delete m_pFormattingToolBar;
    delete m_pDrawingToolBar;
    delete m_pLinePropertyToolBar;
}

bool CDXToolBarManager::LoadToolBar(int type, CDXMainWindow* mainWindow)
{
    // Set before the switch because the builders read m_pMainWindow when they make bars and
    // actions, and connect signals to it.
    m_pMainWindow = mainWindow;
    switch (type) {
    case 0: initNavigationToolBar(); break;
    case 1: initFormattingToolBar(); break;
    case 2: initDrawingToolBar(); break;
    case 3: initLinePropertyToolBar(); break;
    default: break;
    }
    // The result is true even for a type outside 0 to 3, for which nothing is built, so it does
    // not tell whether a bar exists.
    return true;
}

// Uses the same numbers as LoadToolBar, except that 0 and any unknown type give the navigation
// bar.
CToolBar* CDXToolBarManager::getToolBar(int type) const
{
    switch (type) {
    case 1: return m_pFormattingToolBar;
    case 2: return m_pDrawingToolBar;
    case 3: return m_pLinePropertyToolBar;
    default: return m_pNavigationToolBar;
    }
}

CDXAction* CDXToolBarManager::getMenuAction(int id) const
{
    return CDXConfig::getAction(id);
}

// Combines one picture per state into a single 16 by 16 icon, so that Qt swaps pictures when a
// button is hovered or disabled. The last parameter is ignored.
QIcon CDXToolBarManager::initIcon(const QString& active, const QString& normal, const QString& disabled, int)
{
    QIcon icon;
    icon.addFile(active, QSize(16, 16), QIcon::Active, QIcon::Off);
    icon.addFile(normal, QSize(16, 16), QIcon::Normal, QIcon::Off);
    icon.addFile(disabled, QSize(16, 16), QIcon::Disabled, QIcon::Off);
    return icon;
}

void CDXToolBarManager::initToolBar() {}

CToolBar* CDXToolBarManager::makeBar(const char* titleKey, int id, Qt::ToolBarAreas areas)
{
    auto* bar = new CToolBar(CDXConfig::getTextResource(QLatin1String(titleKey)), m_pMainWindow, 0);
    // insertToolBar receives nothing but the bar, so the id and type are set before the bar is
    // registered.
    bar->setToolBarId(id);
    bar->setToolBarType(CToolBar::MainWindowBar);
    CDXConfig::insertToolBar(bar);
    bar->setIconSize(QSize(16, 16));
    bar->setAllowedAreas(areas);
    return bar;
}

// Makes an action that the manager owns and later deletes. Without an image name the action keeps
// its caption and gets no picture; the formatting toggles are created that way and receive theirs
// when they are put on the bar.
CDXAction* CDXToolBarManager::createAction(int id, const char* imageName)
{
    auto* action = new CDXAction(id, CDXConfig::getTextResource(QString::number(id)), m_pMainWindow);
    if (imageName)
        setBarPicture(action, imageName);
    m_lstOwnActions.append(action);
    return action;
}

// Fetches an action that exists already and gives it the bar's picture. It returns null when the
// id is not registered, so callers have to test the result. The action is not added to
// m_lstOwnActions, since deleting it would take it away from the menu.
CDXAction* CDXToolBarManager::borrowAction(int id, const char* imageName)
{
    CDXAction* action = CDXConfig::getAction(id);
    if (action)
        setBarPicture(action, imageName);
    return action;
}

// --- Navigation -------------------------------------------------------------------

namespace {

// The Navigation bar's buttons: the menu's own actions, with the bar's image
// and the main-window handler. The copy and paste buttons name the images
// "ToolBarPaste.png" and "ToolBarRedoJust.png".
struct NavigationButton
{
    int id;
    const char* image;
    actionFunctionCDXMainWindowVoidVoid handler;
};

// The order of the rows is the order of the buttons on the bar.
const NavigationButton kNavigationButtons[] = {
    {9000, "ToolBarNewFile.png", &CDXMainWindow::newDocument},
    {9001, "ToolBarOpenFile.png", &CDXMainWindow::openDocument},
    {9005, "ToolBarSaveFile.png", &CDXMainWindow::saveDocument},
    {9007, "ToolBarPrintOrPriviewFile.png", &CDXMainWindow::OnFilePrintPreview},
    {9011, "ToolBarUndo.png", &CDXMainWindow::OnEditUndo},
    {9012, "ToolBarRedo.png", &CDXMainWindow::OnEditRedo},
    {9014, "ToolBarCut.png", &CDXMainWindow::OnUpdateHasSelection},
    {9013, "ToolBarPaste.png", &CDXMainWindow::OnUpdateEditCopy},
    {9015, "ToolBarRedoJust.png", &CDXMainWindow::OnUpdateEditPaste},
    {9018, "ToolBarScreenShot.png", &CDXMainWindow::OnEditCopyRectPicture},
};

} // namespace

// Reads the table rather than the bar, so it works before the bar is built and also lists the
// images of rows whose action was not found. The names come without the resource path.
QStringList CDXToolBarManager::NavigationImages()
{
    QStringList images;
    for (const NavigationButton& row : kNavigationButtons)
        images << QString::fromLatin1(row.image);
    return images;
}

bool CDXToolBarManager::initNavigationToolBar()
{
    m_pNavigationToolBar = makeBar("Navigation", kNavigationBar, Qt::TopToolBarArea | Qt::BottomToolBarArea);
    CToolBar* bar = m_pNavigationToolBar;
    bar->addSeparator();

    for (const NavigationButton& row : kNavigationButtons) {
        CDXAction* action = borrowAction(row.id, row.image);
        if (!action)
            continue;
        // The kind and the handler are set as a pair, and no signal is connected here. Since this
        // is the menu's own action object, the change applies to its menu entry as well.
        action->m_nHandlerKind = CDXAction::WindowHandler;
        action->m_pfnHandler = row.handler;
        bar->addAction(action);
    }
    // Alt+Backspace joins the menu's Ctrl+Z (and Alt+Shift+Backspace its
    // Ctrl+Y) rather than replacing it.
    if (CDXAction* undo = CDXConfig::getAction(9011)) {
        undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
        undo->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (CDXAction* redo = CDXConfig::getAction(9012)) {
        redo->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace)});
        redo->setShortcutContext(Qt::ApplicationShortcut);
    }

    // The bar is the parent of its boxes, so deleting the bar in the destructor deletes them too.
    m_pZoomCombo = new QComboBox(bar);
    m_pZoomCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CDXConfig::insertCombo(kZoomCombo, m_pZoomCombo);
    for (const ZoomItem& item : qAsConst(CDXConfig::s_Zoom))
        m_pZoomCombo->addItem(item.zoomPerc, item.id);
    // Selects the entry whose data is 100, whatever its text says. If there is none, the box stays
    // on the entry it already shows.
    for (int i = 0; i < m_pZoomCombo->count(); ++i)
        if (m_pZoomCombo->itemData(i).toInt() == 100)
            m_pZoomCombo->setCurrentIndex(i);
    // textActivated is emitted when the user picks an entry, not when code calls setCurrentIndex,
    // so a refresh that sets the box does not zoom the document again.
    connect(m_pZoomCombo, &QComboBox::textActivated, this, &CDXToolBarManager::OnZoom);
    bar->addWidget(m_pZoomCombo);
    // Stands in the registry for the box; on no bar.
    createAction(kZoomCombo);

    CToolBar::addToolBar(kNavigationBar, bar);
    return true;
}

// --- Formatting --------------------------------------------------------------------

bool CDXToolBarManager::initFormattingToolBar()
{
    m_pFormattingToolBar = makeBar("Formatting", kFormattingBar, Qt::TopToolBarArea | Qt::BottomToolBarArea);
    CToolBar* bar = m_pFormattingToolBar;
    // These actions must exist before the rest of the builder runs: addToggle looks its actions up
    // by id and uses them without a null test, and the colour button takes 9217 as its default
    // action.
    for (int id = 9211; id <= 9221; ++id)
        createAction(id);

    m_pParaStyleCombo = new QComboBox(bar);
    m_pParaStyleCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The document's list holds long entries (the heading levels with their
    // samples); the box stays narrow enough for the font boxes beside it.
    m_pParaStyleCombo->setMaximumWidth(180);
    // The shipped styles stand for the document's first paragraph formats;
    // the document's own list replaces them at its first refresh.
    for (const TextStyleItem& item : qAsConst(CDXConfig::s_textStyle))
        m_pParaStyleCombo->addItem(item.style, item.id.toInt() - 1);
    CDXConfig::insertCombo(kParaStyleCombo, m_pParaStyleCombo);
    CDXConfig::insertUIObject(kUIParaStyle, m_pParaStyleCombo);
    connect(m_pParaStyleCombo, &QComboBox::textActivated, this,
            &CDXToolBarManager::OnParaStyle);
    bar->addWidget(m_pParaStyleCombo);
    bar->addSeparator();

    m_pFontNameCombo = new QFontComboBox(bar);
    // A QFontComboBox is editable by default. Turning that off limits the choice to listed
    // families, so OnFontname does not receive half-typed names.
    m_pFontNameCombo->setEditable(false);
    // findText gives -1 when the family is not installed; the box then keeps its own first choice.
    const int songti = m_pFontNameCombo->findText(QStringLiteral("Songti SC"));
    if (songti >= 0)
        m_pFontNameCombo->setCurrentIndex(songti);
    CDXConfig::insertCombo(kFontNameCombo, m_pFontNameCombo);
    CDXConfig::insertUIObject(kUIFontName, m_pFontNameCombo);
    connect(m_pFontNameCombo, &QComboBox::textActivated, this,
            &CDXToolBarManager::OnFontname);
    bar->addWidget(m_pFontNameCombo);

    m_pFontSizeCombo = new QComboBox(bar);
    // The shown text and the size are separate values: the text is for the user, and OnFontsize
    // reads the number stored as the entry's data.
    for (const FontSizeItem& item : qAsConst(CDXConfig::s_FontSize))
        m_pFontSizeCombo->addItem(item.dis, item.size);
    const int size24 = m_pFontSizeCombo->findText(QStringLiteral("24"));
    if (size24 >= 0)
        m_pFontSizeCombo->setCurrentIndex(size24);
    CDXConfig::insertCombo(kFontSizeCombo, m_pFontSizeCombo);
    CDXConfig::insertUIObject(kUIFontSize, m_pFontSizeCombo);
    connect(m_pFontSizeCombo, &QComboBox::textActivated, this,
            &CDXToolBarManager::OnFontsize);
    bar->addWidget(m_pFontSizeCombo);

    struct Toggle
    {
        int id;
        const char* image;
        void (CDXToolBarManager::*slot)();
    };
    // Finds the action made above, makes it a checkable button and connects its slot. The slot
    // hangs on triggered, which setChecked does not emit, so code can update the button's state
    // without running the command. The action is returned so that a caller can add a shortcut.
    auto addToggle = [this, bar](const Toggle& row) {
        CDXAction* action = CDXConfig::getAction(row.id);
        setBarPicture(action, row.image);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, row.slot);
        bar->addAction(action);
        return action;
    };
    setBarShortcut(addToggle({kBold, "ToolBarFontBold.png", &CDXToolBarManager::OnFontBold}), QKeySequence::Bold);
    setBarShortcut(addToggle({kItalic, "ToolBarFontItatic.png", &CDXToolBarManager::OnFontItaitc}),
                   QKeySequence::Italic);
    addToggle({kUnderline, "ToolBarFontUnderLine.png", &CDXToolBarManager::OnFontUnderline});

    m_pFontColorButton = new CMyToolButtonColor(bar);
    m_pFontColorButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_pFontColorButton->setDefaultAction(CDXConfig::getAction(kFontColor));
    CDXConfig::insertToolButton(kFontColor, m_pFontColorButton);
    connect(m_pFontColorButton, &CMyToolButtonColor::currColorChange, this, &CDXToolBarManager::OnFontColor);
    bar->addWidget(m_pFontColorButton);

    addToggle({9218, "ToolBarLeftAlign.png", &CDXToolBarManager::OnLeftAlign});
    addToggle({9219, "ToolBarCenteAlign.png", &CDXToolBarManager::OnCenterAlign});
    addToggle({9220, "ToolBarRightAlign.png", &CDXToolBarManager::OnRightAlign});
    addToggle({9221, "ToolBarJustifyAlign.png", &CDXToolBarManager::OnJustifyAlign});

    // The zoom box is made by the navigation bar, so that bar has to be loaded first for the box
    // to be registered and connected here.
    CDXConfig::insertUIObject(kUIZoom, m_pZoomCombo);
    // The boxes now have two receivers for one choice. Qt calls them in the order of connection,
    // so the manager's own slot applies the change before slotsUIObject runs on the main window.
    for (QComboBox* box : {m_pParaStyleCombo, static_cast<QComboBox*>(m_pFontNameCombo), m_pFontSizeCombo, m_pZoomCombo})
        if (box)
            connect(box, &QComboBox::textActivated, m_pMainWindow,
                    &CDXMainWindow::slotsUIObject);

    CToolBar::addToolBar(kFormattingBar, bar);
    return true;
}

// --- Drawing -----------------------------------------------------------------------

bool CDXToolBarManager::initDrawingToolBar()
{
    m_pDrawingToolBar = makeBar("Drawing", kDrawingBar, Qt::AllToolBarAreas);
    CToolBar* bar = m_pDrawingToolBar;

    // One row per button. The flag made says whether the action is created here or borrowed from
    // the menus, and so who deletes it.
    struct Button
    {
        int id;
        const char* image;
        void (CDXToolBarManager::*slot)(); // null: a menu action, or nothing (9239)
        bool made;
    };
    const Button buttons[] = {
        {9222, "ToolBarMobileGraphics.png", &CDXToolBarManager::OnMoveDrawObject, true},
        {9223, "ToolBarMoveObjectsOrPointInLevel.png", &CDXToolBarManager::OnMoveDrawObjectHorz, true},
        {9224, "ToolBarMoveObjectsOrPointInVertical.png", &CDXToolBarManager::OnMoveDrawObjectVert, true},
        {9225, "ToolBarSelectVerticesOrEdges.png", &CDXToolBarManager::OnSelectPickPointOrLine, true},
        {9226, "ToolBarPullBoxSelectGraphics.png", &CDXToolBarManager::OnDrawobjectRectSelect, true},
        {9227, "ToolBarCheckGraph.png", &CDXToolBarManager::OnSelectPlusMode, true},
        {9228, "ToolBarElectionGraphic.png", &CDXToolBarManager::OnSelectMinusMode, true},
        {9084, "ToolBarEnableKeyPointConnection.png", nullptr, false},
        {9085, "ToolBarEnableConjunctionPointHotLink.png", nullptr, false},
        {9231, "ToolBarContinueDrawLineOrPoint.png", &CDXToolBarManager::OnDrawobjectContinue, true},
        {9047, "ToolBarGraphicTextBox.png", nullptr, false},
        {9048, "ToolBarGraphicBox.png", nullptr, false},
        {9049, "ToolBarTextBox.png", nullptr, false},
        {9235, "ToolBarVerticalTextBox.png", &CDXToolBarManager::OnInsertTextBoxVert, true},
        {9080, "ToolBarInsertPicture.png", nullptr, false},
        {9087, "ToolBarInsertTable.png", nullptr, false},
        {9081, "ToolBarChart.png", nullptr, false},
        {9239, "ToolBarInsertCategoriesResources.png", nullptr, true},
        {9051, "ToolBarGraphicsProperties.png", nullptr, false},
        {9052, "ToolBarTextWrappingStyle.png", nullptr, false},
        {9053, "ToolBarMediaLink.png", nullptr, false},
        {9054, "ToolBarRotateGraphic.png", nullptr, false},
        {9244, "ToolBarAnnotationText.png", &CDXToolBarManager::OnDrawobjectGeometryLabel, true},
    };
    for (const Button& row : buttons) {
        // A borrowed action may be missing, in which case its button is left out and the rest of
        // the bar is still built.
        CDXAction* action = row.made ? createAction(row.id, row.image) : borrowAction(row.id, row.image);
        if (!action)
            continue;
        // In the table, a slot is given just for actions created here. A slot on a borrowed action
        // would run in addition to whatever the menu already does with it.
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        bar->addAction(action);
    }
    // The action is made checkable first, since a checked state has no meaning without it.
    // setChecked emits toggled but not triggered, so setting the starting state does not count as
    // a click.
    for (int id : {9084, 9085}) {
        if (CDXAction* option = CDXConfig::getAction(id)) {
            option->setCheckable(true);
            option->setChecked(true);
        }
    }
    if (CDXAction* hot = CDXConfig::getAction(9085))
        setBarShortcut(hot, QKeySequence(Qt::CTRL | Qt::Key_J));
    if (CDXAction* picture = CDXConfig::getAction(9080))
        setBarShortcut(picture, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    // Unlike the two options above, this one starts unchecked.
    if (CDXAction* continued = CDXConfig::getAction(9231))
        continued->setCheckable(true);

    CToolBar::addToolBar(kDrawingBar, bar);
    return true;
}

// --- line property ------------------------------------------------------------------

bool CDXToolBarManager::initLinePropertyToolBar()
{
    m_pLinePropertyToolBar =
        makeBar("LinePropertyToolBar", kLinePropertyBar, Qt::TopToolBarArea | Qt::BottomToolBarArea);
    CToolBar* bar = m_pLinePropertyToolBar;
    // This action is made by the formatting bar. If that bar has not been loaded the lookup gives
    // null, and the colour and fill buttons are built without a default action.
    CDXAction* fontColour = CDXConfig::getAction(kFontColor);

    m_pLineColorButton = new CMyToolButtonColor(bar);
    m_pLineColorButton->setPopupMode(QToolButton::MenuButtonPopup);
    if (fontColour)
        m_pLineColorButton->setDefaultAction(fontColour);
    m_pLineColorButton->setStyleSheet(QLatin1String(kHoverStyle));
    CDXConfig::insertToolButton(kLineColorButton, m_pLineColorButton);
    CDXConfig::insertUIObject(kUILineColor, m_pLineColorButton);
    connect(m_pLineColorButton, &CMyToolButtonColor::currColorChange, this, &CDXToolBarManager::OnLinePropertySlot);
    bar->addWidget(m_pLineColorButton);

    m_pLineTypeCombo = new CComboBoxLineType(bar);
    m_pLineTypeCombo->changeArrow();
    CDXConfig::insertCombo(kLineTypeCombo, m_pLineTypeCombo);
    CDXConfig::insertUIObject(kUILineType, m_pLineTypeCombo);
    // currentIndexChanged is also emitted when code changes the index, unlike the textActivated
    // used by the other bars. Code that sets this box or the width box to match the document must
    // block its signals, or the value is written back to the focused object. Connecting after
    // construction keeps the filling of the list from firing the slot.
    connect(m_pLineTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDXToolBarManager::OnLinePropertySlot);
    bar->addWidget(m_pLineTypeCombo);

    m_pLineWidthCombo = new CComboBoxLineWidth(bar);
    CDXConfig::insertCombo(kLineWidthCombo, m_pLineWidthCombo);
    CDXConfig::insertUIObject(kUILineWidth, m_pLineWidthCombo);
    connect(m_pLineWidthCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDXToolBarManager::OnLinePropertySlot);
    bar->addWidget(m_pLineWidthCombo);

    m_pFillButton = new CToolButtonGradient(bar);
    m_pFillButton->setPopupMode(QToolButton::MenuButtonPopup);
    if (fontColour)
        m_pFillButton->setDefaultAction(fontColour);
    m_pFillButton->setStyleSheet(QLatin1String(kHoverStyle));
    CDXConfig::insertToolButton(kFillButton, m_pFillButton);
    CDXConfig::insertUIObject(kUIFill, m_pFillButton);
    connect(m_pFillButton, &CToolButtonGradient::currPropertyFillChange, this,
            &CDXToolBarManager::OnLinePropertyFileSlot);
    bar->addWidget(m_pFillButton);

    CToolBar::addToolBar(kLinePropertyBar, bar);
    return true;
}

// --- slots ----------------------------------------------------------------------------

CDXDraTypesetArea* CDXToolBarManager::area()
{
    // Asked anew on every call because the current document can change between two clicks. The
    // stored pointer is just the latest answer, so callers should go through area() rather than
    // read m_pArea.
    m_pArea = m_pMainWindow ? m_pMainWindow->currentRoot() : nullptr;
    return m_pArea;
}

// Sends one command to the current root by way of the main window. Without a window or a root the
// command is silently dropped.
void CDXToolBarManager::rootCall(int op, int number)
{
    if (area())
        m_pMainWindow->RootCall(DXRootCall::Op(op), number);
}

// The kind selects what changes: 0 family, 1 size, 2 colour, 3 bold, 4 italic, 5 underline. The
// slots pass placeholders for what does not apply, such as size 0 and black when the family
// changes. Like rootCall, it does nothing without a current root.
void CDXToolBarManager::fontCall(int kind, const QString& family, double size, unsigned int colour)
{
    if (!area())
        return;
    DXRootCall call(DXRootCall::OnFont, kind);
    call.text = family;
    call.real = size;
    call.colour = colour;
    m_pMainWindow->RootCall(call);
}

// After a choice the box would keep the keyboard focus, and the next keys typed would change its
// entry instead of reaching the window.
void CDXToolBarManager::focusBack()
{
    if (m_pMainWindow)
        m_pMainWindow->setFocus(Qt::OtherFocusReason);
}

void CDXToolBarManager::OnZoom(const QString&)
{
    // The text argument is not parsed; the percentage comes from the data of the chosen entry, so
    // the wording of the list can change freely.
    if (m_pZoomCombo)
        rootCall(DXRootCall::OnToolbarZoom, m_pZoomCombo->currentData().toInt());
}

void CDXToolBarManager::OnFontname()
{
    fontCall(0, m_pFontNameCombo->currentText(), 0, kBlack);
    focusBack();
}

void CDXToolBarManager::OnFontsize()
{
    fontCall(1, m_pFontNameCombo->currentText(), m_pFontSizeCombo->currentData().toDouble(), kBlack);
    // Changes just the look of the bold button: setChecked does not emit triggered, so OnFontBold
    // is not run and no second font call is sent.
    if (CDXAction* bold = CDXConfig::getAction(kBold))
        bold->setChecked(false);
    m_pFontSizeCombo->clearFocus();
    focusBack();
}

void CDXToolBarManager::OnFontColor()
{
    // rgba() keeps the alpha byte, so an opaque red is sent as 0xffff0000.
    fontCall(2, m_pFontNameCombo->currentText(), 0, m_pFontColorButton->getColor().rgba());
    focusBack();
}

void CDXToolBarManager::OnFontBold()
{
    fontCall(3, QString(), 0, kBlack);
    focusBack();
}

void CDXToolBarManager::OnFontItaitc()
{
    fontCall(4, QString(), 0, kBlack);
    focusBack();
}

void CDXToolBarManager::OnFontUnderline()
{
    fontCall(5, m_pFontNameCombo->currentText(), 0, kBlack);
    focusBack();
}

void CDXToolBarManager::OnParaStyle()
{
    // The number sent is the entry's data, not its row. For the styles loaded at start it is the
    // style's id less one, so id 3 is sent as 2.
    rootCall(DXRootCall::ChangeCurrentPara, m_pParaStyleCombo->currentData().toInt());
    focusBack();
}

void CDXToolBarManager::OnLeftAlign()
{
    // The alignment slots share one command and differ in the number: 0 left, 1 centre, 2 right, 3
    // justified.
    rootCall(DXRootCall::OnPara, 0);
    focusBack();
}

void CDXToolBarManager::OnCenterAlign()
{
    rootCall(DXRootCall::OnPara, 1);
    focusBack();
}

void CDXToolBarManager::OnRightAlign()
{
    rootCall(DXRootCall::OnPara, 2);
    focusBack();
}

void CDXToolBarManager::OnJustifyAlign()
{
    rootCall(DXRootCall::OnPara, 3);
    focusBack();
}

// The slots from here to OnDrawobjectRotate forward a single command through rootCall and leave
// the focus where it is.
void CDXToolBarManager::OnMoveDrawObject() { rootCall(DXRootCall::OnMoveObject); }
void CDXToolBarManager::OnMoveDrawObjectHorz() { rootCall(DXRootCall::OnMoveObjectHorz); }
void CDXToolBarManager::OnMoveDrawObjectVert() { rootCall(DXRootCall::OnMoveObjectVert); }
void CDXToolBarManager::OnSelectPickPointOrLine() { rootCall(DXRootCall::OnMousePickPointOrLine); }
void CDXToolBarManager::OnDrawobjectRectSelect() { rootCall(DXRootCall::DrawobjectRectSelect); }
void CDXToolBarManager::OnSelectPlusMode() { rootCall(DXRootCall::OnSelectPlusMode); }
void CDXToolBarManager::OnSelectMinusMode() { rootCall(DXRootCall::OnSelectMinusMode); }
void CDXToolBarManager::OnDrawobjectKeyPoint() { rootCall(DXRootCall::OptionKeyPointMode, -1); }
void CDXToolBarManager::OnDrawobjectJoinPoint() { rootCall(DXRootCall::OptionHotJoinMode, -1); }
void CDXToolBarManager::OnDrawobjectContinue() { rootCall(DXRootCall::OptionInsertObjectContinue, -1); }
void CDXToolBarManager::OnTableInsertTable() { rootCall(DXRootCall::TableInsertTable); }
void CDXToolBarManager::OnInsertDiskResource() { rootCall(DXRootCall::InsertDiskResource, -1); }
void CDXToolBarManager::OnObjectProperty() { rootCall(DXRootCall::OnObjectProperty); }
void CDXToolBarManager::OnObjectTextRalation() { rootCall(DXRootCall::OnObjectTextRalation); }
void CDXToolBarManager::OnPropertyHyperlink() { rootCall(DXRootCall::OnPropertyHyperlink); }
void CDXToolBarManager::OnDrawobjectRotate() { rootCall(DXRootCall::OnDrawObjectRotate); }

// From here on the slots call the main window directly. They check that there is a window but not
// that it has a current root, which is left to the called method.
void CDXToolBarManager::OnInsertGraphTextBox()
{
    if (m_pMainWindow)
        m_pMainWindow->OnInsertGraphTextBox();
}

void CDXToolBarManager::OnInsertGraphBox()
{
    if (m_pMainWindow)
        m_pMainWindow->OnInsertGraphBox();
}

void CDXToolBarManager::OnInsertTextBox()
{
    if (m_pMainWindow)
        m_pMainWindow->OnInsertTextBox();
}

void CDXToolBarManager::OnInsertTextBoxVert()
{
    if (m_pMainWindow)
        m_pMainWindow->OnInsertTextBoxVert();
}

void CDXToolBarManager::OnInsertPicture()
{
    if (m_pMainWindow)
        m_pMainWindow->OnInsertPicture();
}

void CDXToolBarManager::OnInsertChart()
{
    if (m_pMainWindow)
        m_pMainWindow->OnInsertChart();
}

void CDXToolBarManager::OnDrawobjectGeometryLabel()
{
    if (m_pMainWindow)
        m_pMainWindow->OnDrawobjectGeometryLabel();
}

namespace {

// The focused object's pages of class Page get the record (all of them, or
// only the first) and the object takes their values, as one undo step when
// that changed it; false without a focused object. For a multi-selection,
// what the bar changed of the record it showed goes to each member that has
// such a page, and the step is recorded on the members.
template <class Page, class Record>
bool applyToPages(CDXDraTypesetArea* root, const Record& record, Record Page::*field, bool firstOnly)
{
    // A null root gives a null object, so past the next test both pointers are valid.
    CDrawObject* object = root ? root->m_pFocusDrawObject : nullptr;
    if (!object)
        return false;
    // A multi-selection is focused as one combined object, the root's m_pTempCombo. Here selection
    // is non-null in just that case, and it decides below between the two ways of saving and
    // recording.
    CGeometryCombo* selection = object == root->m_pTempCombo ? root->m_pTempCombo : nullptr;
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    object->CreatePropertyChildDialog(pages, titles);
    // Takes ownership of the created pages so that they are freed on every way out. The raw
    // pointers in pages stay usable for access by index as long as owned lives.
    std::vector<std::unique_ptr<CObjectPropertySheet>> owned(pages.begin(), pages.end());
    const QVector<int> chosen = DXPagesOf<Page>(pages);
    // The copy has to be taken before any page is saved, as it is the state that undo returns to.
    // A multi-selection needs none because its step is built from the members' states, and neither
    // does an object without a matching page.
    std::unique_ptr<CDrawObject> backup(chosen.isEmpty() || selection ? nullptr : DXCloneDrawObject(object));
    // The object's written form is kept so that it can be compared after saving. Choosing the
    // value the object already has then leaves no empty undo step and does not mark the document
    // as modified.
    const QByteArray recordBefore = chosen.isEmpty() ? QByteArray() : DXWrittenRecord(object);
    DXSelectedStates membersBefore = selection && !chosen.isEmpty() ? DXSelectedStatesOf(selection) : DXSelectedStates();
    // Starts equal to the new record and is replaced by what the selection really holds when its
    // first matching page is read.
    Record shown = record;
    for (int index : chosen) {
        auto* page = static_cast<Page*>(pages.at(index));
        // The page is tied to its object before any data is exchanged between them.
        page->m_pDrawObject = object;
        // Reading the selection first is what allows a partial change. If it shows a red thin line
        // and the bar says red and thick, just the width differs between shown and record, and
        // members of other colours can keep theirs.
        if (selection && index == chosen.first()) {
            object->OnInitPropertyDialogData(index, page);
            shown = page->*field;
        }
        // The record is replaced as a whole, and this must come after the read above, which would
        // otherwise overwrite it with the old values.
        page->*field = record;
        object->OnSavePropertyDialogData(index, page);
        if (firstOnly)
            break;
    }
    if (selection) {
        if (!chosen.isEmpty()) {
            // The members are changed first and the edit is closed afterwards, with the states
            // saved before the change as the other half of the undo step.
            DXGiveToMembers<Page>(selection->Members(), shown, record, field, firstOnly);
            DXEndSelectionEdit(root, selection, membersBefore);
        }
    } else if (!chosen.isEmpty() && DXWrittenRecord(object) != recordBefore) {
        // An object without a parent area has its undo step recorded against the root's text area.
        CDXTypesetArea* area = object->GetParentTypesetArea();
        // The undo step is added when a copy exists and has the same class as the object.
        // release() hands the copy to the macro; otherwise the unique_ptr frees it here.
        if (backup && backup->GetClass() == object->GetClass())
            root->AddUndoMacro(
                new CMacroModifyDrawObject(area ? area : root->GetRootTextArea(), backup.release(), object, true));
        // Marked as modified whenever the written form changed, even if no undo step could be
        // made.
        root->SetModifiedFlag(true);
    }
    // The redraw is requested, and true returned, even when the object has no matching page or
    // nothing changed: the result means that there was a focused object.
    root->m_bRedraw = true;
    if (root->m_pDocument)
        root->m_pDocument->update();
    return true;
}

} // namespace

void CDXToolBarManager::OnLinePropertySlot()
{
    // The three controls are read together into one record, so a change in one of them also sends
    // the current values of the other two.
    if (!m_pLineColorButton || !m_pLineTypeCombo || !m_pLineWidthCombo)
        return;
    tagPropertyLine line;
    line.m_nColor = m_pLineColorButton->getColor().rgba();
    // The cast keeps the low 16 bits, so the index lies between 0 and 65535 and needs just an
    // upper check: 0x10002 becomes 2. An entry without data reads as 0 and picks the first style.
    const int style = int(quint16(m_pLineTypeCombo->currentData().toUInt()));
    const int width = int(quint16(m_pLineWidthCombo->currentData().toUInt()));
    // An index past the table leaves the style that a new tagPropertyLine starts with; the width
    // below is treated the same way.
    if (style < kLineStyleCount)
        line.m_nStyle = fLineStyleArr[style];
    if (width < kLineWidthCount)
        line.m_nWidth = fLineWidthArr[width];
    // The final true limits the change to the object's first line page, whereas the fill slot
    // passes false and writes to every fill page. The result is ignored, so without a focused
    // object the choice has no effect on the document.
    applyToPages<CPropertyLine>(area(), line, &CPropertyLine::m_propertyLine, true);
}

void CDXToolBarManager::OnLinePropertyFileSlot()
{
    if (!m_pFillButton)
        return;
    const tagPropertyFill fill = m_pFillButton->GetPropertyFill();
    applyToPages<CPropertyFill>(area(), fill, &CPropertyFill::m_propertyFill, false);
}
