#ifndef DXMAINWINDOW_H
#define DXMAINWINDOW_H

// The full editor window: a tab per open document, the menu bar, four tool
// bars, the subject toolbox in a collapsible panel at the left and a status
// bar. Every command of its menus, bars and toolbox is a member function
// run by the dispatcher slotsDXAction; nearly every one is a single call on
// the current document's root. The window lives inside a host's widget.

#include "windows/mainwindowcalls.h"

#include <QtCore/QList>
#include <QtWidgets/QMainWindow>

#include <functional>

class CDXDocument;
class CDXDraTypesetArea;
class CDXEditorTab;
class CDXMenuBar;
class CDXToolBarManager;
class CDXToolBox;
class CDockHide;
class CWindowHide;
class QLabel;
class QPrinter;
class QToolBar;

class CDXMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CDXMainWindow(QWidget* parent = nullptr);
    ~CDXMainWindow() override;

    CDXEditorTab* editorTab() const { return m_pEditorTab; }
    CDXMenuBar* dxMenuBar() const { return m_pMenuBar; }
    CDXToolBarManager* toolBarManager() const { return m_pToolBarManager; }
    CDXToolBox* toolBox() const { return m_pToolBox; }
    CDockHide* dockHide() const { return m_pDockHide; }
    const QList<QToolBar*>& toolBars() const { return m_lstToolBars; }
    CDXDocument* currentDocument() const;
    CDXDraTypesetArea* currentRoot() const;

    // Runs a call on the current document's root; nothing without one.
    void RootCall(const DXRootCall& call);
    void RootCall(DXRootCall::Op op, int number = 0);
    // Takes the root calls instead of running them (tests); an empty
    // function runs them again.
    void SetRootCallHook(std::function<void(const DXRootCall&)> hook);

    // Asks for each modified document whether to save it, saves or drops
    // it, and closes every tab; false, leaving every tab open, when the user
    // cancels (or a save does not go through).
    bool closeAllDocuments();

    // --- construction (the constructor runs the steps itself) ---------------
    void initToolBar();
    void initStatusBar();
    void initEditorTab();
    void initMenu();
    void initToolBox();
    void initWindowHide();
    void initProperty();

    // --- documents, printing, presentation ----------------------------------
    void newDocument();
    void openDocument();
    void openDocumentMode();
    void openRTFDocument();
    void closeDocument();
    void saveDocument();
    void saveAsDocument();
    // saveDocument's work: true once the current document is in its file.
    bool saveCurrentDocument();
    void OnFilePrintPreview();
    void OnFilePageSetup();
    void exitExe();
    void OnViewFullScreen();
    void OnSlideSwitchPage();
    void OnSlideRun();
    void HelpRun();
    void aboutDialog();
    void phicsWorldStart();
    void phicsWorldEnd();
    void phicsWorldArtilleryFire();
    // Opens path like the open commands, without a dialog and without a
    // recent-file entry; an empty path does nothing. Invokable by name, for
    // hosts that see only the facade (the editor program's command line).
    Q_INVOKABLE void pubOpenFile(QString path);
    // The host exchange: base64 of a document in the Windows-compatible
    // flavour, "+" written "%2B", read into a new tab "webdata".
    bool LoadDravix(const QString& dataBase64Info);
    bool SaveDravix(QString& dataBase64Info, QString& picBase64Info, int& picFirstLineY,
                    int& picFirstLineBaseYPos, int& picFirstLineHeight);

    // --- editing, formatting, objects, tables --------------------------------
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditCopy();
    void OnUpdateHasSelection();
    void OnUpdateEditPaste();
    void OnEditDelete();
    void OnEditSelectAll();
    void OnEditCopyRectPicture();
    void OnEditFind();
    void OnEditContinue();
    void OnStatusBar();
    void OnViewParaMark();
    void OnViewRulerHorz();
    void OnViewRulerVert();
    void OnViewDisplayScale();
    void customsizeDialog();
    void OnFont();
    void OnPara();
    void OnItemSignAndNumber();
    void OnMultiLevelNumber();
    void OnInsertContent();
    void OnMultiColumn();
    void OnInsertSeparator();
    void OnInsertPageNumber();
    void OnInsertHeaderFooterBox();
    void OnInsertGraphTextBox();
    void OnInsertGraphBox();
    void OnInsertTextBox();
    void OnInsertTextBoxVert();
    void OnOptionMathmode();
    void OnObjectProperty();
    void OnObjectTextRalation();
    void OnPropertyHyperlink();
    void OnDrawobjectRotate();
    void OnDrawobjectGroup();
    void OnDrawobjectGroupCancel();
    void OnOrderTop();
    void OnOrderLast();
    void OnOrderUp();
    void OnOrderDown();
    void OnOrderAboveText();
    void OnOrderBelowText();
    void OnDrawObjectAlignLeft();
    void OnDrawObjectAlignCenter();
    void OnDrawObjectAlignRight();
    void OnDrawObjectAlignTop();
    void OnDrawObjectAlignMiddle();
    void OnDrawObjectAlignBottom();
    void OnDrawObjectAverageHorz();
    void OnDrawObjectAverageVert();
    void OnImageFlipX();
    void OnImageFlipY();
    void OnImageRotate90();
    void OnImageRotate270();
    void OnImageRotate180();
    void OnDrawObjectSaveAsPicture();
    void OnFileSaveAsDrawobjectGroup();
    void OnInsertFileObject();
    void OnInsertDiskResource();
    void OnInsertPicture();
    void OnInsertChart();
    void OnConstructVirtualHotSpot();
    void OnGeometryHotPointMove();
    void OnDrawobjectKeyPoint();
    void OnDrawobjectJoinPoint();
    void OnOptionDrawobject();
    void OnDrawobjectGeometryLabel();
    void OnTableInsertTable();
    void OnTableBiasHead();
    void OnTableCellProperty();
    void OnTableInsertRowAbove();
    void OnTableInsertRowBelow();
    void OnTableInsertColLeft();
    void OnTableInsertColRight();
    void OnTableDeleteRow();
    void OnTableDeleteCol();
    void OnTableMergeCell();
    void OnTableSplitCell();
    // Toolbox items: the item's id.
    void OnDrawObject(unsigned int id);
    void InsertMathSymbol(unsigned int id);
    void DrawObjectArray(unsigned int id);
    void AutoAddPinyin(unsigned int id);
    void AutoConvPinyin(unsigned int id);

    // --- dialogs no command opens: each shown without waiting ---------------
    void slideSwitchDialog();
    void insertTableDialog();
    void pageSetUpDialog();
    void tableSplitCellDialog();
    void hyperLinkDialog();
    void insertNewSlidePosDialog();
    void typesetFormatDialog();
    void paragraphPropertDialog();
    void bulletsAndNumberDialog();
    void snakingColumnsDialog();
    void dimensionDialog();
    void mapFrameCountDialog();
    void tableBiasHeadDialog();
    void zoomDialogShow();
    void typesetFontDialog();
    void levelCountDialog();
    void printDocument();
    void propertyDialog();
    void activeViewShow(unsigned int id);
    void activeViewShowVideoWidget(unsigned int id);
    void findObjectDialog();
    void tableProperty();
    void insertDiskResourceDlg();
    void titleNumberStyleDialog();
    void RedoJust();

public slots:
    void slotsDXAction(bool checked = false);
    void slotsUIObject();
    void openRecentFile();
    void printDocument(QPrinter* printer);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opening: the path of a dialog, a recent item or the caller.
    void openPath(const QString& path, bool recordRecent);
    void openWithDialog(const char* filterKey);
    // The open commands and 9009 go through openRecentFile; this is the
    // one that reads the path of its action.
    void recordRecentFile(const QString& path);
    // The save dialog of the current document under a caption key: the
    // chosen path with its flavour's extension; empty when cancelled.
    QString askSavePath(const QString& captionKey);
    void showDialog(int kind);
    // Keeps the close question on the window the host shows.
    void watchTopLevel();

    CDXMenuBar* m_pMenuBar = nullptr;
    CDXToolBox* m_pToolBox = nullptr;
    CDXEditorTab* m_pEditorTab = nullptr;
    QList<QToolBar*> m_lstToolBars;
    CDXToolBarManager* m_pToolBarManager = nullptr;
    CWindowHide* m_pWindowHide = nullptr;
    CDockHide* m_pDockHide = nullptr;

    QLabel* m_pStatusLabel = nullptr;
    QObject* m_pWatchedTopLevel = nullptr;
    std::function<void(const DXRootCall&)> m_rootCallHook;

    Q_DISABLE_COPY(CDXMainWindow)
};

#endif // DXMAINWINDOW_H
