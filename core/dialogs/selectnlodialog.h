#ifndef SELECTNLODIALOG_H
#define SELECTNLODIALOG_H

// The chooser of the insert-file-object command: a tree of the file system
// beside a live preview of the object-group file or picture under the
// tree's current item. The caller reads m_strFilePath after OK.

#include "textdialogs/dxdialog.h"

#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QFileSystemModel>

class CDXDocument;
class CDXDraTypesetArea;
class CDialogQuillet;
class CDrawObject_Geometry_LoadGroup;
class CDrawObject_Geometry_Picture;
class QLabel;
class QPushButton;
class QScrollArea;
class QTreeView;

// A file-system model with Chinese column headers.
class MyQFileSystemModel : public QFileSystemModel
{
    Q_OBJECT
public:
    using QFileSystemModel::QFileSystemModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

class CSelectNloDialog : public CDXDialog
{
    Q_OBJECT
public:
    explicit CSelectNloDialog(QWidget* parent = nullptr);
    ~CSelectNloDialog() override;

    virtual void setupUi();
    virtual void OnInitDialog();
    void OnChangePreview();
    // Whether m_strFilePath names a picture by its ending, in any case.
    bool IsPictureExtension() const;
    void DoDataExchange() override;
    void done(int result) override;

    // The tree shows the file system from path (the program's is "/").
    void SetTreeRoot(const QString& path);
    QTreeView* Tree() const { return m_pTree; }
    MyQFileSystemModel* Model() const { return m_pModel; }
    CDialogQuillet* PreviewDocument() const { return m_pPreview; }

    QString m_strFilePath;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void tree_clicked(const QModelIndex& index);

private:
    void clearPreview();
    void restoreSwitches();
    void previewFile(const QRect& frame);

    int m_nPreviewHeight = 249;
    int m_nTimer = 0;
    // The item last previewed; an item of another folder in the same row
    // is another item.
    QPersistentModelIndex m_lastPreviewed;
    bool m_bPreviewed = false;
    CDXDocument* m_pView = nullptr;
    CDialogQuillet* m_pPreview = nullptr; // the view's root area, owned by it
    bool m_bHorzRuler = true;
    bool m_bVertRuler = true;

    MyQFileSystemModel* m_pModel = nullptr;
    QTreeView* m_pTree = nullptr;
    QScrollArea* m_pTreeArea = nullptr;
    QWidget* m_pPreviewHost = nullptr;
    QLabel* m_pListLabel = nullptr;
    QLabel* m_pPreviewLabel = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};

// The preview's placing of a loaded group or picture in frame (0.01 mm):
// a group is centred at its own size (a wider one starts at the left), a
// picture is shrunk to the frame's width and then its height. False (the
// caller keeps and deletes the object) for a group whose last object is no
// saved group and a picture without a size.
bool DXPreviewGroup(CDXDraTypesetArea* preview, CDrawObject_Geometry_LoadGroup* group, const QRect& frame);
bool DXPreviewPicture(CDXDraTypesetArea* preview, CDrawObject_Geometry_Picture* picture, const QRect& frame);

#endif // SELECTNLODIALOG_H
