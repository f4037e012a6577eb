#ifndef INSERTDISKRESOURCEDLG_H
#define INSERTDISKRESOURCEDLG_H

// The frame of the chooser of resources shipped in the resource folder: a
// category list, a file tree and a preview. Its lists stay empty and it
// hands nothing back.

#include "textdialogs/dxdialog.h"

#include <QtCore/QStringList>

class CDXDocument;
class CDialogQuillet;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CInsertDiskResourceDlg : public CDXDialog
{
    Q_OBJECT
public:
    CInsertDiskResourceDlg(int kind, CDXDocument* parent);
    ~CInsertDiskResourceDlg() override;

    virtual void OnInitDialog();
    QString GetKindDir() const { return QString(); }
    void ResetList() {}
    void ConstructTree(const char*) {}
    void DoDataExchange() override {}
    bool IsPictureExtension() const { return false; }

    QString ResourceFolder() const { return m_strResourceDir; }
    CDXDocument* PreviewView() const { return m_pView; }

private slots:
    void OnLbnSelchangeList1() {}
    void OnTvnSelchangedTree1() {}

private:
    void setupUi();

    QString m_strFirst;
    QString m_strResourceDir;
    // The view owns its root area: the preview document is made on the
    // heap and freed by the view alone.
    CDialogQuillet* m_pPreview = nullptr;
    CDXDocument* m_pView = nullptr;
    QStringList m_listFileNames;
    bool m_bSelected = false;
    int m_nKind = 0;
    QListWidget* m_pCategories = nullptr;
    QTreeWidget* m_pFiles = nullptr;
};

#endif // INSERTDISKRESOURCEDLG_H
