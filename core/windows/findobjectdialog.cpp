/*
 * Lets the user draw and type samples in a small document view of the dialog's own, and turns them
 * into search terms on OK: a direction, a list of new objects and a string. The constructor makes
 * the controls, then the menus, then the view, and last puts a special sample area into that view.
 * Menu entries arm the area with an object kind, and the event filter passes it the keys and input
 * method text meant for the view. While the dialog lives it holds command ids and ruler flags that
 * the rest of the program shares; the destructor gives them back.
 */
#include "windows/findobjectdialog.h"

#include "document/dialogquillet.h"
#include "document/dxdocument.h"
#include "foundation/drawobjectfactory.h"
#include "toolbox/toolboxrecords.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxdravixform.h"
#include "windows/dxmainwindow.h"
#include "windows/dxtoolbox.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <utility>

namespace {

// The view ends at y 460 (49 + 411), ten pixels above the row of directions at 470. resizeEvent
// works from these same numbers, so the positions in setupUi have to be changed together with
// them.
const QRect kSampleRect(19, 49, 541, 411);
const QSize kDialogSize(577, 539);

QString text(const char* key)
{
    return CDXConfig::getTextResource(QLatin1String(key));
}

} // namespace

// The ruler flags are static, shared by all typeset areas. They are saved in the initialiser list
// because OnInitDialog, called at the end of the body, switches them off.
CFindObjectDialog::CFindObjectDialog(QWidget* parent)
    : CDXDialog(parent)
    , m_bHorzRuler(CDXDraTypesetArea::m_bShowHorzRuler)
    , m_bVertRuler(CDXDraTypesetArea::m_bShowVertRuler)
{
    setupUi();
    m_pMainWindow = CDXConfig::getMainWindow();
    initFindObjectDlgMenu();
    initFindObjectDlgDocument();
    OnInitDialog();
}

CFindObjectDialog::~CFindObjectDialog()
{
    // The menus' actions go now, and the ids they took go back to the
    // actions (the toolbox's) that held them.
    qDeleteAll(m_vecActions);
    m_vecActions.clear();
    // Runs after the dialog's own actions are gone, as only then does getAction show whether an id
    // is free. The earlier holders are kept as plain pointers, so they must outlive the dialog.
    for (const auto& taken : qAsConst(m_vecTakenIds))
        if (taken.second && !CDXConfig::getAction(taken.first))
            taken.second->setActionMap();
    // Only samples that nobody fetched are still here; those handed out by takeSamples belong to
    // the caller.
    qDeleteAll(m_vecSamples);
    // The sample area goes with its view; the rulers of the documents come
    // back as they were.
    delete m_pDocument;
    m_pDocument = nullptr;
    m_pSampleArea = nullptr;
    CDXDraTypesetArea::m_bShowHorzRuler = m_bHorzRuler;
    CDXDraTypesetArea::m_bShowVertRuler = m_bVertRuler;
}

void CFindObjectDialog::setupUi()
{
    resize(kDialogSize);
    setWindowTitle(text("DlgFindObjectDialogWindowTitle"));
    line = new QFrame(this);
    line->setGeometry(0, 20, 571, 3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("QFrame{border: 1px;background-color: #FFFFFF}"));
    label_2 = new QLabel(text("DlgFindObjectDialoglabel_2"), this);
    label_2->setGeometry(10, 30, 54, 13);
    label_3 = new QLabel(text("DlgFindObjectDialoglabel_3"), this);
    label_3->setGeometry(20, 470, 71, 21);
    radioButton = new QRadioButton(text("DlgFindObjectDialogradioButton"), this);
    radioButton->setGeometry(90, 470, 91, 17);
    radioButton_2 = new QRadioButton(text("DlgFindObjectDialogradioButton_2"), this);
    radioButton_2->setGeometry(200, 470, 91, 17);
    radioButton_3 = new QRadioButton(text("DlgFindObjectDialogradioButton_3"), this);
    radioButton_3->setGeometry(310, 470, 91, 17);
    // One button is checked from the start and the three exclude each other, so DoDataExchange
    // always finds a direction.
    radioButton->setChecked(true);
    pushButton = new QPushButton(text("DlgFindObjectDialogpushButton"), this);
    pushButton->setGeometry(160, 500, 75, 23);
    pushButton_2 = new QPushButton(text("DlgFindObjectDialogpushButton_2"), this);
    pushButton_2->setGeometry(270, 500, 75, 23);
    connect(pushButton, &QPushButton::clicked, this, &CFindObjectDialog::okSlots);
    connect(pushButton_2, &QPushButton::clicked, this, &CFindObjectDialog::closeSlots);
}

void CFindObjectDialog::initFindObjectDlgMenu()
{
    m_pMenuBar = new QMenuBar(this);
    const DXUI::ToolBoxTables& tables = DXUI::toolBoxTables();
    for (int t = 0; t < tables.nDialogTabCount; ++t) {
        const DXUI::ToolBoxTabStruct& tab = tables.pDialogTabs[t];
        // Everything belongs to the dialog and goes with it.
        auto* menu = new QMenu(CDXConfig::getTextResource(tab.strTitleKey), this);
        for (int g = 0; g < tab.nGroupCount; ++g) {
            const DXUI::ToolBoxGroupStruct& group = tab.pGroups[g];
            auto* groupMenu = new QMenu(CDXConfig::getTextResource(group.strTitleKey), this);
            for (int i = 0; i < group.nItemCount; ++i) {
                const DXUI::ToolBoxActionStruct& item = group.pItems[i];
                // Has to be asked before the new action is made: that action takes the id over,
                // and the lookup would then no longer give the earlier holder.
                if (CDXAction* holder = CDXConfig::getAction(item.nID))
                    m_vecTakenIds.append({item.nID, holder});
                auto* action = new CDXAction(item.nID, CDXConfig::getTextResource(item.strID), nullptr);
                // The destructor deletes these actions itself, ahead of Qt's clean-up of children.
                // A deleted action leaves its parent's list, so none is deleted twice.
                action->setParent(this);
                action->m_nHandlerKind = item.nFuncType;
                action->m_pfnIdHandler = item.pfnFunc;
                addActionIcon(action, item);
                // An entry arms the sample area; it never runs a command of
                // the window.
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                // Must follow the disconnect, which cuts every receiver of triggered and would
                // remove this connection too.
                connect(action, &QAction::triggered, this, &CFindObjectDialog::OnDrawObject);
                groupMenu->addAction(action);
                m_vecActions.append(action);
            }
            menu->addMenu(groupMenu);
        }
        m_pMenuBar->addMenu(menu);
    }
}

void CFindObjectDialog::initFindObjectDlgDocument()
{
    m_pDocument = new CDXDocument(nullptr);
    auto* vertical = new QScrollBar(Qt::Vertical);
    auto* horizontal = new QScrollBar(Qt::Horizontal);
    for (QScrollBar* bar : {vertical, horizontal}) {
        bar->setRange(0, 1000);
        bar->setPageStep(200);
    }
    m_pDocument->SetScrollBars(vertical, horizontal);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pDocument, 0, 0);
    m_pSampleBox = new QWidget(this);
    // The view was made without a parent; setting the layout makes it a child of the box, so it
    // moves and is clipped with it.
    m_pSampleBox->setLayout(grid);
    m_pSampleBox->setGeometry(kSampleRect);
    // The filter sees the view's events before the view does. That is how typed keys reach the
    // sample area instead of being handled by the view alone.
    m_pDocument->installEventFilter(this);
}

void CFindObjectDialog::OnInitDialog()
{
    // Replaces the area the document came with. The document's pointer is cleared before the
    // delete, so nothing that runs during it can reach the dying area through the document.
    CDXDraTypesetArea* old = m_pDocument->m_pTypesetArea;
    m_pDocument->m_pTypesetArea = nullptr;
    delete old;
    m_pSampleArea = new CDialogQuillet(m_pDocument, kSampleRect);
    m_pDocument->m_pTypesetArea = m_pSampleArea;
    CDXDraTypesetArea::m_bShowHorzRuler = false;
    CDXDraTypesetArea::m_bShowVertRuler = false;
    m_pSampleArea->m_bFloatDeriveBar = false;
    m_pSampleArea->m_nScrollX = 15;
    // Comes after the area is in the document and the rulers and flags are set, so the new file
    // starts out under those settings.
    m_pSampleArea->NewFile();
    m_pDocument->setFocus(Qt::OtherFocusReason);
    m_pSampleArea->OnIdle();
}

void CFindObjectDialog::okSlots()
{
    // The results are collected before accept ends the dialog, so a caller finds them ready.
    // Cancel skips this and leaves the results of the last exchange as they were.
    DoDataExchange();
    accept();
}

void CFindObjectDialog::closeSlots()
{
    reject();
}

void CFindObjectDialog::DoDataExchange()
{
    if (radioButton->isChecked())
        m_nFindDirection = 0;
    else if (radioButton_2->isChecked())
        m_nFindDirection = 1;
    else if (radioButton_3->isChecked())
        m_nFindDirection = 2;
    // Each OK names the samples afresh.
    qDeleteAll(m_vecSamples);
    m_vecSamples.clear();
    m_strSampleText.clear();
    // The old results are gone by now, so without a sample area the search terms are empty rather
    // than stale.
    if (!m_pSampleArea)
        return;
    // Objects drawn with the mouse, not those embedded in the text.
    for (CDrawObject* object : qAsConst(m_pSampleArea->m_arrFloatObject))
        if (object)
            if (CDrawObject* fresh = DXCreateDrawObject(object->GetClass()))
                m_vecSamples.append(fresh);
    if (CDXTypesetArea* body = m_pSampleArea->GetRootTextArea()) {
        const QString& all = body->m_strText;
        // Stops one short, so the last character is never taken and an empty text gives nothing. A
        // character whose font entry is 0x8000 or more is skipped; one beyond the end of the
        // entries counts as text. With four characters, the third marked 0x8001, indexes 0 and 1
        // are kept, 2 is skipped and 3 is not looked at.
        for (int i = 0; i + 1 < all.size(); ++i)
            if (i >= body->m_arrwFontDsr.size() || body->m_arrwFontDsr.at(i) < 0x8000)
                m_strSampleText.append(all.at(i));
    }
    m_pSampleArea->m_bFloatDeriveBar = true;
}

// The swap hands the objects over with their ownership: the caller must delete them, and neither
// the next OK nor the destructor touches them. A second call before another OK returns an empty
// list.
QVector<CDrawObject*> CFindObjectDialog::takeSamples()
{
    QVector<CDrawObject*> out;
    out.swap(m_vecSamples);
    return out;
}

// The id of the menu entry that sent the signal tells the sample area what to draw. Called
// directly, with no sender, it does nothing.
void CFindObjectDialog::OnDrawObject()
{
    auto* action = qobject_cast<CDXAction*>(sender());
    if (action && m_pSampleArea)
        m_pSampleArea->OnDrawObject(unsigned(action->getId()));
}

void CFindObjectDialog::OnEditDelete()
{
    if (m_pSampleArea)
        m_pSampleArea->OnDelete();
}

void CFindObjectDialog::resizeEvent(QResizeEvent* event)
{
    CDXDialog::resizeEvent(event);
    if (!m_pSampleBox)
        return;
    // On a screen lower than the dialog (a large scale factor) the sample
    // view gives up the height; the directions and the buttons stay at the
    // bottom, in sight.
    const int dy = std::min(0, height() - kDialogSize.height());
    // Worked out from the fixed rectangle, not the current one, so repeated resizes do not add up.
    // At a height of 500, dy is -39: the view becomes 372 high and ends at 421, the directions
    // move to 431 and the buttons to 461. A dialog taller than planned gives dy 0.
    m_pSampleBox->setGeometry(kSampleRect.adjusted(0, 0, 0, dy));
    const std::pair<QWidget*, int> bottom[] = {{label_3, 470},      {radioButton, 470}, {radioButton_2, 470},
                                               {radioButton_3, 470}, {pushButton, 500},  {pushButton_2, 500}};
    for (const auto& [widget, y] : bottom)
        widget->move(widget->x(), y + dy);
}

// Returning true ends the event here; returning false lets the view handle it as well.
bool CFindObjectDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDocument && m_pSampleArea && event->type() == QEvent::InputMethod) {
        // Words of the input method are what the search looks for.
        auto* input = static_cast<QInputMethodEvent*>(event);
        // Only committed text goes in, one character at a time; a composition still in progress
        // adds nothing to the sample.
        for (const QChar ch : input->commitString())
            m_pSampleArea->OnChar(ch);
        input->accept();
        return true;
    }
    if (watched != m_pDocument || event->type() != QEvent::KeyPress || !m_pSampleArea)
        return CDXDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Tested ahead of typeInSample, which trims the key's text and would drop a space.
    if (key->text() == QLatin1String(" ")) {
        m_pSampleArea->OnKey(Qt::Key_Space);
        return true;
    }
    // By key code: with Control held the platform gives control characters
    // as the key's text.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        // With Control held, typeInSample is not reached, so a combination not listed here adds no
        // letter to the sample.
        switch (key->key()) {
        case Qt::Key_Z: m_pSampleArea->OnUndo(); break;
        case Qt::Key_Y: m_pSampleArea->OnRedo(); break;
        case Qt::Key_X: m_pSampleArea->OnCut(); break;
        case Qt::Key_V: m_pSampleArea->OnPaste(); break;
        case Qt::Key_C: m_pSampleArea->OnCopy(); break;
        default:
            if (key->key() == Qt::Key_Delete)
                m_pSampleArea->OnDelete();
            break;
        }
    } else if (key->key() == Qt::Key_Delete) {
        m_pSampleArea->OnDelete();
    } else if (typeInSample(key)) {
        return true;
    }
    // The view sees every other key as well.
    return false;
}

// Returns true if the sample area took the key, which keeps it from the view.
bool CFindObjectDialog::typeInSample(QKeyEvent* key)
{
    // Escape, Return and Tab stay the dialog's: cancel, OK, the next control.
    const int code = key->key();
    if (code == Qt::Key_Escape || code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Tab)
        return false;
    // Moving and erasing keys edit the sample text; typed characters go in.
    if (FindSpecialKey(code)) {
        m_pSampleArea->OnKey(code);
        return true;
    }
    const QString typed = key->text().trimmed();
    // Qt numbers its non-character keys from Key_Escape upwards, so this drops function and
    // modifier keys. The A key (0x41) with the text "a" passes and enters "a"; F1 lies above the
    // limit and is refused. Keys whose text is only white space are refused too.
    if (code >= Qt::Key_Escape || typed.isEmpty())
        return false;
    for (const QChar ch : typed)
        m_pSampleArea->OnChar(ch);
    return true;
}
