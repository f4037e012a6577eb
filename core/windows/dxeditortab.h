#ifndef DXEDITORTAB_H
#define DXEDITORTAB_H

// The document tabs of the main window: one page per open document, each a
// view named "docName" beside a vertical and above a horizontal scroll bar.
// When the last page closes only the commands that need no document stay
// enabled; the first page back enables them all.

#include <QtWidgets/QTabWidget>

class CDXDocument;
class CDXMainWindow;
class QModelIndex;

// The page of one document; it only carries the page's layout.
class CDXSingleDocWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CDXSingleDocWidget(QWidget* parent);
};

class CDXEditorTab : public QTabWidget
{
    Q_OBJECT
public:
    explicit CDXEditorTab(CDXMainWindow* window);

    void initTab();
    // The view of the current page, null without pages.
    CDXDocument* currentDocument() const;
    void setCurrentDocument(CDXDocument* document);
    // The zoom of the previewing zoom dialog: a stub.
    double scale() const;
    void setScaleDouble(const double& scale);
    void redoPaint();
    // Removes the current page without a question and frees it; the
    // commands' states follow the number of pages left.
    void removeCurrentPage();
    // The number of newItem calls since initTab.
    int newCount() const { return m_nNewCount; }

public slots:
    void changeCurrentDoc();
    // A page with a new view; openMode starts an empty document in it,
    // otherwise the caller loads one. An empty name gives "DravixN~~".
    void newItem(QString filename = QString(), bool openMode = true);
    void printDocument();
    void propertyDialog();
    void zoomDialogShow();
    void addRectShape();
    void addCircleShape();
    void addTriangleShape();
    void changeShape(QModelIndex current, QModelIndex previous);
    // Closes the current page, asking first to save a modified document;
    // false when the page stays (Cancel, or the save did not go through).
    bool closeDoc();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every action enabled, those whose dialog is not offered excepted; or,
    // without pages, only the commands that need no document.
    void applyCommandStates();

    int m_nNewCount = 0;
    CDXMainWindow* m_pMainWindow = nullptr;
};

#endif // DXEDITORTAB_H
