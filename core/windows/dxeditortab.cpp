#include "windows/dxeditortab.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/fontdescr.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QGridLayout>
#include <QtCore/QModelIndex>
#include <QtWidgets/QScrollBar>

namespace {

// What stays enabled without a document: new, the three opens, exit, help
// and about.
const int kWithoutDocument[] = {9000, 9001, 9002, 9003, 9010, 9100, 9101};

// The window's actions and formatting boxes follow the document shown.
void showStates(CDXDocument* view)
{
    CDXDraTypesetArea* root = view ? view->GetTypesetArea() : nullptr;
    if (!root)
        return;
    root->MenuStateSlot();
    if (CFontDescr* font = root->GetFontDescr(root->GetCurrentCaretFontID()))
        root->OnUpdateFont(*font);
}

} // namespace

CDXSingleDocWidget::CDXSingleDocWidget(QWidget* parent)
    : QWidget(parent)
{
}

CDXEditorTab::CDXEditorTab(CDXMainWindow* window)
    : QTabWidget(nullptr), m_pMainWindow(window)
{
    connect(this, &QTabWidget::tabCloseRequested, this, &CDXEditorTab::closeDoc);
    // The commands follow the document shown.
    connect(this, &QTabWidget::currentChanged, this, [this] { showStates(currentDocument()); });
    initTab();
    setContentsMargins(0, 0, 0, 0);
}

void CDXEditorTab::initTab()
{
    m_nNewCount = 0;
    setObjectName(QStringLiteral("m_tabWidgetHTextEditorText"));
    setGeometry(0, 30, width(), height());
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QString());
}

CDXDocument* CDXEditorTab::currentDocument() const
{
    QWidget* page = currentWidget();
    return page ? page->findChild<CDXDocument*>(QStringLiteral("docName")) : nullptr;
}

void CDXEditorTab::setCurrentDocument(CDXDocument* document)
{
    setCurrentWidget(document);
}

double CDXEditorTab::scale() const
{
    return 1.0;
}

void CDXEditorTab::setScaleDouble(const double&) {}
void CDXEditorTab::redoPaint() {}
void CDXEditorTab::printDocument() {}
void CDXEditorTab::addRectShape() {}
void CDXEditorTab::addCircleShape() {}
void CDXEditorTab::addTriangleShape() {}
void CDXEditorTab::changeShape(QModelIndex, QModelIndex) {}

void CDXEditorTab::propertyDialog()
{
    currentDocument();
}

void CDXEditorTab::zoomDialogShow()
{
    CDXCommandDialogs::Instance()->Show(CDXCommandDialogs::Zoom, this);
}

void CDXEditorTab::changeCurrentDoc()
{
    if (CDXDocument* view = currentDocument())
        view->update();
}

void CDXEditorTab::newItem(QString filename, bool openMode)
{
    ++m_nNewCount;
    // An untitled page is named as the save dialog names a new document,
    // with its number: 未命名1, 未命名2, ...
    const QString title = filename.isEmpty()
        ? CDXConfig::getTextResource(QStringLiteral("SAVE_DefaultName")) + QString::number(m_nNewCount)
        : filename;

    auto* view = new CDXDocument(this);
    view->setFocusProxy(m_pMainWindow);
    view->setObjectName(QStringLiteral("docName"));
    view->MakeScrollBars();
    QScrollBar* vertical = view->m_pVScrollBar;
    QScrollBar* horizontal = view->m_pHScrollBar;

    // The view comes first among the page's children: it deletes its bars
    // itself when the page goes.
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(view, 0, 0, 1, 1);
    grid->addWidget(vertical, 0, 1, 1, 1);
    grid->addWidget(horizontal, 1, 0, 1, 1);
    auto* page = new CDXSingleDocWidget(this);
    page->setLayout(grid);
    page->resize(size());

    addTab(page, title);
    setTabBarAutoHide(true);
    setCurrentWidget(page);

    view->OnNewDocument(openMode);
    CDXDraTypesetArea* root = view->GetTypesetArea();
    // An empty new document holds nothing to save.
    if (openMode && root)
        root->SetModifiedFlag(false);
    connect(vertical, &QScrollBar::valueChanged, view, [view](int v) {
        if (CDXDraTypesetArea* r = view->GetTypesetArea())
            r->setVScrollValue(v);
    });
    connect(horizontal, &QScrollBar::valueChanged, view, [view](int v) {
        if (CDXDraTypesetArea* r = view->GetTypesetArea())
            r->setHScrollValue(v);
    });
    // After each idle step of the document shown, the window's actions take
    // its command states.
    connect(view, &CDXDocument::updateCommonToUI, this, [this, view] {
        if (view == currentDocument())
            showStates(view);
    });

    if (count() == 1)
        applyCommandStates();
    if (root)
        root->OnIdle();
}

bool CDXEditorTab::closeDoc()
{
    CDXDocument* view = currentDocument();
    CDXDraTypesetArea* root = view ? view->GetTypesetArea() : nullptr;
    // The page goes only once its document is in a file, or dropped.
    if (root && root->IsModified()
        && !CDXCommandDialogs::MayDropModifiedWork([this] { return m_pMainWindow && m_pMainWindow->saveCurrentDocument(); }))
        return false;
    removeCurrentPage();
    return true;
}

void CDXEditorTab::removeCurrentPage()
{
    QWidget* page = currentWidget();
    if (page) {
        removeTab(currentIndex());
        // With its document: its timers and simulations stop with it.
        delete page;
    }
    if (count() == 0)
        applyCommandStates();
}

void CDXEditorTab::applyCommandStates()
{
    const bool pages = count() > 0;
    const QMap<int, CDXAction*> actions = CDXConfig::getActionMap();
    for (CDXAction* action : actions)
        if (action)
            action->setEnabled(pages);
    if (!pages)
        for (int id : kWithoutDocument)
            CDXConfig::setActionEnAbled(id, true);
    // A command whose dialog is not offered stays disabled.
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        if (it.value() && !CDXCommandDialogs::IsCommandAvailable(it.key()))
            it.value()->setEnabled(false);
}

void CDXEditorTab::resizeEvent(QResizeEvent* event)
{
    // The tab widget lays out its bar and pages itself: a page made as large
    // as the whole widget would cover the bar of a second document.
    QTabWidget::resizeEvent(event);
    if (CDXDocument* view = currentDocument())
        if (CDXDraTypesetArea* root = view->GetTypesetArea())
            root->ChangeImageByResizeDocWin(event->size());
}
