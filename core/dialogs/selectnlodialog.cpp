/*
 * Polls the tree's current item once a second and rebuilds a small preview document when that item
 * has changed. A tick leads to OnChangePreview, which empties the preview; previewFile then loads
 * the file as a group or a picture, and DXPreviewGroup or DXPreviewPicture places it in the
 * floating list, which holds it from then on. While the chooser is up, it changes static switches
 * that other typeset areas share, so leaving it has to pass through restoreSwitches, by way of
 * done or closeEvent.
 */
#include "dialogs/selectnlodialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/dialogquillet.h"
#include "document/dxdocument.h"
#include "foundation/geometrycombo.h"
#include "shapes/picture.h"
#include "solids/loadgroup.h"
#include "windows/dxconfig.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QImage>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include <cstdio>

using namespace DXDialogControls;

namespace {

// Used both as the text relation given to a previewed object and as the key of the list that takes
// it.
constexpr quint8 kFloating = 0x40;
constexpr int kGroupCombination = 999;
// The preview document's place in the chooser, in pixels.
const QRect kPreviewRect(QPoint(330, 40), QPoint(650, 288));

// Sets a four-point frame of w x h at (x, y) on the first line.
void placeFrame(CGeometryObject* object, int x, int y, int w, int h)
{
    object->m_nX = x;
    object->m_nY = y;
    object->m_nAnchorLine = 0;
    object->m_nWidth = w;
    object->m_nHeight = h;
    // The corners are relative to the object's own position, so moving the object needs no change
    // to them. An object with fewer than four points gets only its place and size.
    if (object->m_nPointCount >= 4 && object->m_ptPoints) {
        object->m_ptPoints[0] = QPoint(0, 0);
        object->m_ptPoints[1] = QPoint(w, 0);
        object->m_ptPoints[2] = QPoint(w, h);
        object->m_ptPoints[3] = QPoint(0, h);
    }
}

} // namespace

QVariant MyQFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft);
    if (role == Qt::DecorationRole && section == 0) {
        // A transparent strip 16 pixels wide takes the place of an icon in the first header.
        QImage blank(16, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        switch (section) {
        case 0:
            return QCoreApplication::translate("QFileSystemModel", "名称");
        case 1:
            return QCoreApplication::translate("QFileSystemModel", "大小");
        case 2:
            return QCoreApplication::translate("QFileSystemModel", "类型", "Match OS X Finder");
        case 3:
            return QCoreApplication::translate("QFileSystemModel", "修改日期");
        default:
            return QVariant();
        }
    }
    // This goes past QFileSystemModel to the abstract model, so the file model's own header
    // answers are not used for the remaining cases. For a vertical header the display text is the
    // section number plus one.
    return QAbstractItemModel::headerData(section, orientation, role);
}

CSelectNloDialog::CSelectNloDialog(QWidget* parent)
    : CDXDialog(parent), m_pView(new CDXDocument(nullptr))
{
    // Ticks are delivered by the event loop, so none arrives before setupUi below has built the
    // tree and the preview that OnChangePreview uses.
    m_nTimer = startTimer(1000);
    // During construction a virtual call stops at this class: overrides of setupUi or OnInitDialog
    // in a derived class are not reached from here.
    setupUi();
    connect(m_pOk, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(m_pCancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
    connect(m_pTree, &QTreeView::clicked, this, &CSelectNloDialog::tree_clicked);
    CDXConfig::setDeriveFloatBarEnable(false);
}

CSelectNloDialog::~CSelectNloDialog()
{
    // The view is the host's child once the preview is built; a view that
    // never got there goes here, with its document.
    if (m_pView && !m_pView->parent())
        delete m_pView;
}

void CSelectNloDialog::setupUi()
{
    setFixedSize(740, 340);
    m_pModel = new MyQFileSystemModel(this);
    m_pModel->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    m_pModel->setRootPath(QStringLiteral("/"));
    m_pTreeArea = new QScrollArea(this);
    m_pTreeArea->setGeometry(20, 40, 400, 251);
    m_pTreeArea->setWidgetResizable(true);
    m_pTree = Named(new QTreeView, "tree");
    m_pTree->setModel(m_pModel);
    m_pTree->setAnimated(false);
    m_pTree->setIndentation(20);
    m_pTree->setSortingEnabled(true);
    m_pTree->setColumnWidth(0, 400);
    m_pTree->resize(400, 249);
    m_pTreeArea->setWidget(m_pTree);
    m_pListLabel = Label(this, "DlgInsertNewSlidePosDialogLabel", QRect(20, 14, 200, 20));
    m_pPreviewLabel = Label(this, "DlgInsertNewSlidePosDialogLabel_2", QRect(430, 14, 200, 20));
    m_pOk = Named(Button(this, "DlgInsertNewSlidePosDialogPushButton", QRect(540, 303, 75, 23)), "ok");
    m_pOk->setDefault(true);
    m_pCancel = Named(Button(this, "DlgInsertNewSlidePosDialogPushButton_2", QRect(630, 303, 75, 23)), "cancel");
    OnInitDialog();
    m_pListLabel->setBuddy(m_pTreeArea);
    setWindowTitle(Text("DlgInsertNewSlidePosDialogWindoxTitle"));
}

void CSelectNloDialog::OnInitDialog()
{
    m_nPreviewHeight = 249;
    m_pView->MakeScrollBars();
    m_pView->resize(321, 249);
    if (!m_pPreviewHost) {
        m_pPreviewHost = Named(new QWidget(this), "preview");
        auto* grid = new QGridLayout(m_pPreviewHost);
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(m_pView, 0, 0);
        m_pPreviewHost->setGeometry(430, 40, 291, 249);
    }
    // The view's pointer is cleared before the delete, so it does not refer to a half-destroyed
    // area while the destructor runs.
    CDXDraTypesetArea* old = m_pView->m_pTypesetArea;
    m_pView->m_pTypesetArea = nullptr;
    delete old;
    m_pPreview = new CDialogQuillet(m_pView, kPreviewRect);
    m_pView->m_pTypesetArea = m_pPreview;
    // The ruler switches are static. They must be read before they are cleared below, since
    // restoreSwitches puts back these saved values.
    m_bHorzRuler = CDXDraTypesetArea::m_bShowHorzRuler;
    m_bVertRuler = CDXDraTypesetArea::m_bShowVertRuler;
    CDXDraTypesetArea::m_bShowHorzRuler = false;
    CDXDraTypesetArea::m_bShowVertRuler = false;
    m_pPreview->NewFile();
    m_pPreview->CalcLayout();
    // Makes the next tick build the preview even if the current item has not changed.
    m_bPreviewed = false;
}

void CSelectNloDialog::SetTreeRoot(const QString& path)
{
    // setRootPath returns the model index of the path, which becomes the top of the tree.
    m_pTree->setRootIndex(m_pModel->setRootPath(path));
}

bool CSelectNloDialog::IsPictureExtension() const { return DXIsPictureFileName(m_strFilePath); }

void CSelectNloDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimer)
        OnChangePreview();
}

void CSelectNloDialog::clearPreview()
{
    // The lists own their objects: whatever a preview appended is deleted here, and the emptied
    // lists stay for the next one.
    for (int i = 0; i < m_pPreview->GetObjectListCount(); ++i) {
        if (QVector<CDrawObject*>* list = m_pPreview->GetObjectListAt(i)) {
            qDeleteAll(*list);
            list->clear();
        }
    }
    // These pointers may refer to objects just deleted, so they are dropped with them.
    m_pPreview->m_pInsertDrawObject = nullptr;
    m_pPreview->m_pFocusDrawObject = nullptr;
    m_pPreview->m_pTempCombo = nullptr;
}

void CSelectNloDialog::OnChangePreview()
{
    const QModelIndex current = m_pTree->currentIndex();
    // With nothing selected, both indexes are invalid and compare equal; m_bPreviewed is what lets
    // the first tick through.
    if (m_bPreviewed && QPersistentModelIndex(current) == m_lastPreviewed)
        return;
    m_bPreviewed = true;
    m_lastPreviewed = current;
    clearPreview();
    // The path has to be set before previewFile, which picks the loader by it.
    m_strFilePath = m_pModel->filePath(current);
    if (current.row() >= 0 && !m_strFilePath.isEmpty()) {
        const QRect r = m_pPreview->GetRect();
        // The frame is set in by 10 units, 0.1 mm, at the left, top and right. Its height comes
        // from the pixel height of the preview, not from the area's rectangle.
        const QRect frame(r.left() + 10, r.top() + 10, r.width() - 20, int(m_pPreview->PixelToMM(m_nPreviewHeight)));
        previewFile(frame);
    }
    // The preview shows; nothing in it is selected or waits to be placed.
    m_pPreview->m_pInsertDrawObject = nullptr;
    m_pPreview->m_pFocusDrawObject = nullptr;
    m_pPreview->m_pTempCombo = nullptr;
    m_pPreview->m_bRedraw = true;
    m_pView->update();
}

bool DXPreviewGroup(CDXDraTypesetArea* preview, CDrawObject_Geometry_LoadGroup* group, const QRect& frame)
{
    // Placing needs the saved group's size: a file whose last object is
    // not a group cannot be placed.
    QVector<CDrawObject*>* list = preview->GetObjectList(kFloating);
    // The empty test comes first because last() needs at least one element. Both refusals come
    // before the append, so on false the caller still owns the group.
    if (!list || group->LoadedObjects().isEmpty() || group->LoadedObjects().last()->GetClass() != kGroupCombination)
        return false;
    group->m_pParent = preview;
    group->SetTextRelation(kFloating);
    // From here the list owns the group, and clearPreview deletes it.
    list->append(group);
    const CDrawObject* combo = group->LoadedObjects().last();
    const double w = combo->m_nWidth, h = combo->m_nHeight;
    // Never enlarged: the factor only centres a group narrower than the frame.
    const double s = w > 0 ? qMin(1.0, frame.width() / w) : 1.0;
    // In a frame 8000 wide, a group of 16000 x 4000 gives s = 0.5, so gw = 8000, gh = 2000 and the
    // left offset is 0. One 6000 wide keeps s = 1 and is moved in by 1000.
    const int gw = int(s * w), gh = int(s * h);
    placeFrame(group, frame.left() + (frame.width() - gw) / 2, frame.top() + (frame.height() - gh) / 2, gw, gh);
    group->Init2();
    preview->m_pInsertDrawObject = nullptr;
    preview->m_pFocusDrawObject = nullptr;
    preview->m_pTempCombo = nullptr;
    return true;
}

bool DXPreviewPicture(CDXDraTypesetArea* preview, CDrawObject_Geometry_Picture* picture, const QRect& frame)
{
    QVector<CDrawObject*>* list = preview->GetObjectList(kFloating);
    // A size of 0 would be a divisor below. As with a group, false is returned only before the
    // list takes the object.
    if (!list || picture->m_nWidth <= 0 || picture->m_nHeight <= 0)
        return false;
    picture->m_pParent = preview;
    picture->SetTextRelation(kFloating);
    list->append(picture);
    int w = picture->m_nWidth, h = picture->m_nHeight;
    const int W = frame.width(), Hp = frame.height();
    // For a frame of 8000 x 6000, a picture of 16000 x 16000 becomes 8000 x 8000 here and 6000 x
    // 6000 in the next step, then sits 1000 from the left. The second step can only shrink, so the
    // width still fits.
    if (w >= W) {
        h = int(double(W) * h / w);
        w = W;
    }
    if (h >= Hp && h > 0) {
        w = int(double(Hp) * w / h);
        h = Hp;
    }
    placeFrame(picture, frame.left() + (W - w) / 2, frame.top() + (Hp - h) / 2, w, h);
    return true;
}

void CSelectNloDialog::previewFile(const QRect& frame)
{
    if (DXIsGroupFileName(m_strFilePath)) {
        auto* group = new CDrawObject_Geometry_LoadGroup(4, 4000, 2000);
        group->m_pParent = m_pPreview;
        group->SetTextRelation(kFloating);
        QString path = m_strFilePath;
        // Placing is tried only after a successful load. Either failure leaves the group outside
        // the list, so deleting it here frees it once. A file of neither kind leaves the preview
        // empty.
        if (!group->LoadFromFile(path) || !DXPreviewGroup(m_pPreview, group, frame))
            delete group;
    } else if (IsPictureExtension()) {
        auto* picture = new CDrawObject_Geometry_Picture(4, 6000, 4000);
        picture->m_pParent = m_pPreview;
        picture->SetTextRelation(kFloating);
        if (!picture->LoadFromFile(m_strFilePath) || !DXPreviewPicture(m_pPreview, picture, frame))
            delete picture;
    }
}

void CSelectNloDialog::DoDataExchange()
{
    // The timer stops first, so no further tick rebuilds the preview while the dialog is closing.
    killTimer(m_nTimer);
    m_nTimer = 0;
    // Closing reaches closeEvent, which restores the switches.
    close();
    // Read from the tree again: the timer may not have ticked since the last change of item, and
    // m_strFilePath could still name the earlier one.
    m_strFilePath = m_pModel->filePath(m_pTree->currentIndex());
}

void CSelectNloDialog::restoreSwitches()
{
    CDXDraTypesetArea::m_bShowHorzRuler = m_bHorzRuler;
    CDXDraTypesetArea::m_bShowVertRuler = m_bVertRuler;
    CDXConfig::setDeriveFloatBarEnable(true);
}

void CSelectNloDialog::done(int result)
{
    // Cancelling restores the switches here, while DoDataExchange gets there through close(). A
    // second call would just set the same values again.
    if (result == QDialog::Rejected)
        restoreSwitches();
    CDXDialog::done(result);
}

void CSelectNloDialog::closeEvent(QCloseEvent* event)
{
    // QDialog's own handler, which calls reject() on a visible dialog, is not run, so the close()
    // in DoDataExchange does not turn into a cancel.
    restoreSwitches();
    event->accept();
}

void CSelectNloDialog::tree_clicked(const QModelIndex& index)
{
    // A click only prints the path; the preview follows the current item through the timer, so
    // keyboard moves count as well.
    std::printf("path = %s\n", qPrintable(m_pModel->filePath(index)));
    std::fflush(stdout);
}
