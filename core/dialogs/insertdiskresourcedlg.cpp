/*
 * Builds the chooser's widgets and manages the lifetime of a private preview document. The
 * constructor makes the view and a separate preview area; OnInitDialog installs that area as the
 * view's root. The destructor compares the two pointers to learn whether this handover has
 * happened, so the dialog can be destroyed before or after OnInitDialog.
 */
#include "dialogs/insertdiskresourcedlg.h"

#include "dialogs/dialogcontrols.h"
#include "document/dialogquillet.h"
#include "document/dxdocument.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace DXDialogControls;

CInsertDiskResourceDlg::CInsertDiskResourceDlg(int kind, CDXDocument* parent)
    : CDXDialog(parent), m_pView(new CDXDocument(nullptr)), m_nKind(kind)
{
    m_pPreview = new CDialogQuillet(nullptr, QRect());
    setupUi();
}

CInsertDiskResourceDlg::~CInsertDiskResourceDlg()
{
    // Until OnInitDialog hands it over, the preview document is ours.
    if (m_pView->m_pTypesetArea != m_pPreview)
        delete m_pPreview;
    // After the handover this frees the preview area as well, so deleting m_pPreview too would
    // free it twice.
    delete m_pView;
}

void CInsertDiskResourceDlg::setupUi()
{
    setFixedSize(694, 375);
    setWindowTitle(Text("DlgInsertDiskResourceDlgWindowTitle"));
    m_pCategories = Named(new QListWidget(this), "categories");
    m_pCategories->setGeometry(20, 30, 171, 261);
    m_pFiles = Named(new QTreeWidget(this), "files");
    m_pFiles->setGeometry(200, 30, 171, 261);
    m_pFiles->setHeaderHidden(true);
    auto* frame = Named(new QFrame(this), "previewFrame");
    frame->setGeometry(380, 30, 291, 261);
    // A child widget normally lets its parent's background show through; the Light role is painted
    // only because auto-fill is switched on.
    frame->setBackgroundRole(QPalette::Light);
    frame->setAutoFillBackground(true);
    Label(this, "DlgInsertDiskResourceDlgLabel", QRect(20, 8, 171, 20), m_pCategories);
    // These label keys carry another dialog's name but hold the texts of this one, so changing
    // them changes what is shown here.
    Label(this, "DlgHyperLinkDialogLabel_2", QRect(200, 8, 171, 20), m_pFiles);
    Label(this, "DlgHyperLinkDialogLabel_3", QRect(380, 8, 171, 20));
    Label(this, "DlgHyperLinkDialogLabel_4", QRect(20, 300, 651, 20));
    QPushButton* ok = Named(Button(this, "DlgHyperLinkDialogPushButton", QRect(500, 335, 75, 23)), "ok");
    ok->setDefault(true);
    QPushButton* cancel = Named(Button(this, "DlgHyperLinkDialogPushButton_2", QRect(596, 335, 75, 23)), "cancel");
    connect(ok, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
    connect(m_pCategories, &QListWidget::currentTextChanged, this, &CInsertDiskResourceDlg::OnLbnSelchangeList1);
    connect(m_pFiles, &QTreeWidget::currentItemChanged, this, &CInsertDiskResourceDlg::OnTvnSelchangedTree1);
}

void CInsertDiskResourceDlg::OnInitDialog()
{
    // The test makes the swap happen once. On a second call the root already is m_pPreview, and
    // without the test it would be deleted while the view still points to it.
    if (m_pView->m_pTypesetArea != m_pPreview) {
        CDXDraTypesetArea* old = m_pView->m_pTypesetArea;
        // The new area is installed before the old one is deleted, so the view never holds a
        // pointer to a freed area.
        m_pView->m_pTypesetArea = m_pPreview;
        delete old;
    }
    m_strResourceDir += QStringLiteral("resource\\") + GetKindDir();
    m_bSelected = false;
}
