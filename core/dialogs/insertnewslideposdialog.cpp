/*
 * Shows the file system in a tree and previews the clicked file as a picture. The tree displays a
 * QFileSystemModel, and tree_clicked uses the same model to turn the clicked index back into a
 * path. The model reads folders in the background, so rows can appear after the dialog is shown. A
 * click changes only the preview; no member records the path.
 */
#include "dialogs/insertnewslideposdialog.h"

#include "dialogs/dialogcontrols.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileSystemModel>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTreeView>

#include <cstdio>

using namespace DXDialogControls;

CInsertNewSlidePosDialog::CInsertNewSlidePosDialog(QWidget* parent)
    : CDXDialog(parent), m_pModel(new QFileSystemModel(this)), m_pTree(new QTreeView)
{
    setupUi();
    connect(m_pTree, &QTreeView::clicked, this, &CInsertNewSlidePosDialog::tree_clicked);
}

void CInsertNewSlidePosDialog::setupUi()
{
    setFixedSize(640, 340);
    // Where the drive root of this name does not exist the tree shows the
    // file system from its top.
    m_pTree->setModel(m_pModel);
    // setRootPath makes the model load and watch a folder and returns its index. Only the first
    // branch hands that index to the tree; in the other the tree keeps an invalid root index,
    // which stands for the model's top.
    const QString drive = QStringLiteral("\\:");
    if (QFileInfo(drive).isDir())
        m_pTree->setRootIndex(m_pModel->setRootPath(drive));
    else
        m_pModel->setRootPath(QStringLiteral("/"));
    m_pTree->setObjectName(QStringLiteral("tree"));
    m_pTree->setAnimated(false);
    m_pTree->setIndentation(20);
    m_pTree->setSortingEnabled(true);
    m_pTree->resize(299, 249);
    m_pTreeArea = new QScrollArea(this);
    m_pTreeArea->setGeometry(20, 40, 301, 251);
    // With this on, the area fits the tree to its viewport, so the size given to the tree above
    // does not last.
    m_pTreeArea->setWidgetResizable(true);
    // The tree was made without a parent; the scroll area takes ownership here, so it is freed
    // with the dialog.
    m_pTreeArea->setWidget(m_pTree);
    m_pFrame = Named(new QFrame(this), "previewFrame");
    m_pFrame->setGeometry(330, 40, 291, 251);
    m_pFrame->setBackgroundRole(QPalette::Light);
    m_pFrame->setAutoFillBackground(true);
    m_pPicture = Named(new QLabel(m_pFrame), "preview");
    // The label covers the whole frame and does not scale: of a picture 400 by 300 pixels, the
    // left 291 by the top 251 are visible.
    m_pPicture->setGeometry(0, 0, 291, 251);
    m_pPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label(this, "DlgInsertNewSlidePosDialogLabel", QRect(20, 14, 200, 20), m_pTreeArea);
    Label(this, "DlgInsertNewSlidePosDialogLabel_2", QRect(330, 14, 200, 20));
    QPushButton* ok = Named(Button(this, "DlgInsertNewSlidePosDialogPushButton", QRect(440, 303, 75, 23)), "ok");
    ok->setDefault(true);
    QPushButton* cancel = Named(Button(this, "DlgInsertNewSlidePosDialogPushButton_2", QRect(530, 303, 75, 23)), "cancel");
    connect(ok, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
    setWindowTitle(Text("DlgInsertNewSlidePosDialogWindoxTitle"));
}

void CInsertNewSlidePosDialog::tree_clicked(const QModelIndex& index) const
{
    const QString path = m_pModel->filePath(index);
    // qPrintable converts to the local 8-bit encoding, so characters it lacks are lost in the
    // printed line; the preview loads from the unconverted path. The flush makes the line appear
    // at once even when output is buffered.
    std::printf("path = %s\n", qPrintable(path));
    std::fflush(stdout);
    // A folder or a file without a readable picture empties the preview.
    m_pPicture->setPixmap(QPixmap(path));
    m_pFrame->update();
}
