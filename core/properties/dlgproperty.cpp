/*
 * Shows an object's property pages as tabs and carries their values back to it on OK. The
 * constructor has the object create the pages and fill each one before the page's own
 * OnInitDialog() runs; okAction() checks all pages, then exchanges and saves them one by one. A
 * page's position in m_vecPages is the number by which the object knows it, so null entries are
 * skipped but never removed. The first showing enlarges the dialog if a page needs more room.
 */
#include "properties/dlgproperty.h"

#include "foundation/drawobject.h"
#include "properties/objectpropertysheet.h"
#include "properties/propertychartdata.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>

#include <algorithm>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

} // namespace

CDlgProperty::CDlgProperty(CDrawObject* pDrawObject, QWidget* parent)
    : CDXGeneralDialog(parent, Qt::WindowFlags())
    , m_pDrawObject(pDrawObject)
{
    m_pContainer = new QWidget(this);
    m_pContainer->setGeometry(5, 5, 559, 420);
    auto* grid = new QGridLayout(m_pContainer);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pTabWidget = new QTabWidget(m_pContainer);
    // The tabs span all four columns; the expanding spacer in column 0 pushes the buttons to the
    // right.
    grid->addWidget(m_pTabWidget, 0, 0, 1, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_pOkButton = new QPushButton(text("DlgPropertyOkButton"), m_pContainer);
    m_pCancelButton = new QPushButton(text("DlgPropertyCancelButton"), m_pContainer);
    m_pHelpButton = new QPushButton(text("DlgPropertyHelpButton"), m_pContainer);
    grid->addWidget(m_pOkButton, 1, 1);
    grid->addWidget(m_pCancelButton, 1, 2);
    grid->addWidget(m_pHelpButton, 1, 3);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CDlgProperty::cancelAction);
    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgProperty::okAction);
    setWindowTitle(text("DlgPropertyTitle"));
    setGeometry(300, 161, 569, 437);

    if (!m_pDrawObject)
        return;
    QStringList titleKeys;
    m_pDrawObject->CreatePropertyChildDialog(m_vecPages, titleKeys);
    for (int i = 0; i < m_vecPages.size(); ++i) {
        // A null page gets no tab but keeps its number, so i can differ from the tab index.
        CObjectPropertySheet* page = m_vecPages.at(i);
        if (!page)
            continue;
        page->m_pDrawObject = m_pDrawObject;
        m_pTabWidget->addTab(page, DxTextOfKey(titleKeys.value(i)));
        m_pDrawObject->OnInitPropertyDialogData(i, page);
        page->OnInitDialog();
        // The one page that ends the dialog itself (to pick table cells).
        if (auto* data = qobject_cast<CPropertyChartData*>(page))
            data->setDloProperty(this);
    }
    m_pTabWidget->setCurrentIndex(0);
}

CDlgProperty::~CDlgProperty()
{
    // The tab widget is the parent of the pages it shows. Deleting them here takes them out of it,
    // so Qt does not delete them a second time with the dialog's children.
    qDeleteAll(m_vecPages);
    m_vecPages.clear();
}

void CDlgProperty::ReinitPage(int nPage)
{
    // value() gives null for a number out of range, which is then ignored. The object is not asked
    // to fill the page again.
    if (CObjectPropertySheet* page = m_vecPages.value(nPage))
        page->OnInitDialog();
}

void CDlgProperty::cancelAction() { reject(); }

void CDlgProperty::okAction()
{
    // A refusal returns without accept(), so the dialog stays open with the entries as typed.
    for (CObjectPropertySheet* page : qAsConst(m_vecPages))
        if (page && !page->inputValidation())
            return;
    for (int i = 0; i < m_vecPages.size(); ++i) {
        CObjectPropertySheet* page = m_vecPages.at(i);
        if (!page)
            continue;
        page->DoDataExchange();
        if (m_pDrawObject)
            m_pDrawObject->OnSavePropertyDialogData(i, page);
    }
    accept();
}

bool CDlgProperty::inputValidation() { return true; }

// At 569 x 437 the container's corners are (5, 5) and (563, 424), which is the 559 x 420 set in
// the constructor.
void CDlgProperty::resizeEvent(QResizeEvent* event)
{
    CDXGeneralDialog::resizeEvent(event);
    if (m_pContainer)
        m_pContainer->setGeometry(QRect(QPoint(5, 5), QPoint(width() - 6, height() - 13)));
}

void CDlgProperty::showEvent(QShowEvent* event)
{
    // Read before the base class handles the event, so that a change to the flag in there cannot
    // hide the first showing.
    const bool first = !m_bAdapted;
    CDXGeneralDialog::showEvent(event);
    if (first)
        fitLargestPage();
}

void CDlgProperty::fitLargestPage()
{
    // The pages place their widgets at fixed places; the room they need
    // is that of their widgets with the margin they keep at the top left
    // kept at the bottom right as well.
    QSize needed;
    // Widgets spanning x = 10 to 599 need 599 + 1 + 10 = 610 pixels. If no page has widgets,
    // needed stays invalid and nothing is resized.
    for (CObjectPropertySheet* page : qAsConst(m_vecPages)) {
        if (!page)
            continue;
        const QRect used = page->childrenRect();
        if (!used.isEmpty())
            needed = needed.expandedTo(QSize(used.right() + 1 + std::max(0, used.left()),
                                             used.bottom() + 1 + std::max(0, used.top())));
    }
    QWidget* shown = m_pTabWidget ? m_pTabWidget->currentWidget() : nullptr;
    if (!shown || needed.isEmpty())
        return;
    // Brings the layout up to date first; otherwise the page's size measured next could be stale.
    if (QLayout* grid = m_pContainer->layout())
        grid->activate();
    const QSize room = shown->size();
    const QSize grow(std::max(0, needed.width() - room.width()), std::max(0, needed.height() - room.height()));
    if (grow.isNull())
        return;
    // The container follows the dialog at fixed margins, so growing the dialog by the shortfall
    // gives the page the same amount.
    resize(size() + grow);
    if (isWindow())
        DXPlaceDialog(this);
}

void CDlgProperty::mouseMoveEvent(QMouseEvent*) {}
