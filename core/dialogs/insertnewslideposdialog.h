#ifndef INSERTNEWSLIDEPOSDIALOG_H
#define INSERTNEWSLIDEPOSDIALOG_H

// A file-system tree beside a preview of the picture in the clicked file,
// shown at its own size from the preview's corner. It hands nothing back.

#include "textdialogs/dxdialog.h"

class QFileSystemModel;
class QFrame;
class QLabel;
class QScrollArea;
class QTreeView;

class CInsertNewSlidePosDialog : public CDXDialog
{
    Q_OBJECT
public:
    explicit CInsertNewSlidePosDialog(QWidget* parent = nullptr);

    QFileSystemModel* Model() const { return m_pModel; }
    QTreeView* Tree() const { return m_pTree; }
    QLabel* Preview() const { return m_pPicture; }

private slots:
    void tree_clicked(const QModelIndex& index) const;

private:
    void setupUi();

    QFileSystemModel* m_pModel = nullptr;
    QTreeView* m_pTree = nullptr;
    QScrollArea* m_pTreeArea = nullptr;
    QFrame* m_pFrame = nullptr;
    QLabel* m_pPicture = nullptr;
};

#endif // INSERTNEWSLIDEPOSDIALOG_H
