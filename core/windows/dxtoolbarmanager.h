#ifndef DXTOOLBARMANAGER_H
#define DXTOOLBARMANAGER_H

// The four tool bars of the main window and the slots their boxes and
// buttons run: Navigation (9027: file and edit commands, zoom), Formatting
// (9028: style, font, size, bold, italic, underline, colour, alignments),
// Drawing (9029: mouse modes, options, frames, inserts, object commands)
// and line property (9272: line colour, type, width and fill of the
// selected object). Buttons of commands the menus have are the menus' own
// actions; the others are made here and connected to the slots.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtGui/QIcon>

class CComboBoxLineType;
class CComboBoxLineWidth;
class CDXAction;
class CDXDraTypesetArea;
class CDXMainWindow;
class CMyToolButtonColor;
class CToolBar;
class CToolButtonGradient;
class QComboBox;
class QFontComboBox;

class CDXToolBarManager : public QObject
{
    Q_OBJECT
public:
    explicit CDXToolBarManager(CDXMainWindow* mainWindow);
    ~CDXToolBarManager() override;

    // 0 Navigation, 1 Formatting, 2 Drawing, 3 line property; another type
    // builds nothing. True in every case.
    bool LoadToolBar(int type, CDXMainWindow* mainWindow);
    // 1 Formatting, 2 Drawing, 3 line property, any other the Navigation bar.
    CToolBar* getToolBar(int type) const;
    CDXAction* getMenuAction(int id) const;
    // Active, Normal and Disabled images at 16 x 16.
    QIcon initIcon(const QString& active, const QString& normal, const QString& disabled, int);
    void initToolBar();
    bool initNavigationToolBar();
    bool initFormattingToolBar();
    bool initDrawingToolBar();
    bool initLinePropertyToolBar();
    // The images of the Navigation bar's buttons, in bar order (file names
    // under the core's image root); the other bars share the UI-core's.
    static QStringList NavigationImages();

    QComboBox* zoomCombo() const { return m_pZoomCombo; }
    QComboBox* paraStyleCombo() const { return m_pParaStyleCombo; }
    QFontComboBox* fontNameCombo() const { return m_pFontNameCombo; }
    QComboBox* fontSizeCombo() const { return m_pFontSizeCombo; }
    CMyToolButtonColor* fontColorButton() const { return m_pFontColorButton; }
    CMyToolButtonColor* lineColorButton() const { return m_pLineColorButton; }
    CComboBoxLineType* lineTypeCombo() const { return m_pLineTypeCombo; }
    CComboBoxLineWidth* lineWidthCombo() const { return m_pLineWidthCombo; }
    CToolButtonGradient* fillButton() const { return m_pFillButton; }

public slots:
    void OnZoom(const QString&);
    void OnFontname();
    void OnFontsize();
    void OnFontColor();
    void OnFontBold();
    void OnFontItaitc();
    void OnFontUnderline();
    void OnParaStyle();
    void OnLeftAlign();
    void OnCenterAlign();
    void OnRightAlign();
    void OnJustifyAlign();
    void OnMoveDrawObject();
    void OnMoveDrawObjectHorz();
    void OnMoveDrawObjectVert();
    void OnSelectPickPointOrLine();
    void OnDrawobjectRectSelect();
    void OnSelectPlusMode();
    void OnSelectMinusMode();
    void OnDrawobjectKeyPoint();
    void OnDrawobjectJoinPoint();
    void OnDrawobjectContinue();
    void OnTableInsertTable();
    void OnInsertDiskResource();
    void OnObjectProperty();
    void OnObjectTextRalation();
    void OnPropertyHyperlink();
    void OnDrawobjectRotate();
    void OnInsertGraphTextBox();
    void OnInsertGraphBox();
    void OnInsertTextBox();
    void OnInsertTextBoxVert();
    void OnInsertPicture();
    void OnInsertChart();
    void OnDrawobjectGeometryLabel();
    void OnLinePropertySlot();
    void OnLinePropertyFileSlot();

private:
    CToolBar* makeBar(const char* titleKey, int id, Qt::ToolBarAreas areas);
    CDXAction* createAction(int id, const char* image = nullptr);
    CDXAction* borrowAction(int id, const char* image);
    // Takes the current document's root into m_pArea; null without one.
    CDXDraTypesetArea* area();
    void rootCall(int op, int number = 0);
    void fontCall(int kind, const QString& family, double size, unsigned int colour);
    void focusBack();

    CDXDraTypesetArea* m_pArea = nullptr;
    CDXMainWindow* m_pMainWindow = nullptr;
    CToolBar* m_pNavigationToolBar = nullptr;
    CToolBar* m_pFormattingToolBar = nullptr;
    CToolBar* m_pDrawingToolBar = nullptr;
    CToolBar* m_pLinePropertyToolBar = nullptr;
    CMyToolButtonColor* m_pLineColorButton = nullptr;
    CComboBoxLineType* m_pLineTypeCombo = nullptr;
    CComboBoxLineWidth* m_pLineWidthCombo = nullptr;
    CToolButtonGradient* m_pFillButton = nullptr;
    QComboBox* m_pParaStyleCombo = nullptr;
    QFontComboBox* m_pFontNameCombo = nullptr;
    QComboBox* m_pFontSizeCombo = nullptr;
    QComboBox* m_pZoomCombo = nullptr;
    CMyToolButtonColor* m_pFontColorButton = nullptr;
    // The actions made here, in the order they are deleted.
    QList<CDXAction*> m_lstOwnActions;

    Q_DISABLE_COPY(CDXToolBarManager)
};

#endif // DXTOOLBARMANAGER_H
