#ifndef DXDRAVIXFORM_H
#define DXDRAVIXFORM_H

// The whole editor as one widget a host puts into its own window: one
// document view with its two scroll bars, the host's document exchange
// (base64 with "+" written "%2B") and the command strings of the host's
// tool bars and toolbox buttons.

#include "windows/formcommands.h"

#include <QGridLayout>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <memory>

class CDXDocument;
class CDXDraTypesetArea;
class QAction;

// Keys that go to the document as key codes, not as typed text.
bool FindSpecialKeyOnCombo(int key);
bool FindSpecialKey(int key);
// The class id that Ctrl with the key inserts (with Shift also held for
// the rows that ask it), 0 for none.
unsigned int FindShortcutObject(int key, bool shift);
// A press of the Tab key, with Shift or without (Qt reports Shift+Tab as
// Backtab): the document takes it, so the focus never moves on.
bool IsTabKeyPress(const QEvent* event);

class CDXDravixForm : public QWidget
{
    Q_OBJECT
public:
    CDXDravixForm();
    ~CDXDravixForm() override;

    // Toolbox form "name+id" and tool-bar form "name+count+args": the named
    // slot of the command table runs on the next turn of the event loop.
    void DrawContent(const QString& command);
    void FuncByTBManager(const QString& command);
    void SetContextMenuAction(QMap<QString, QAction*>& actions);
    void DeriveBarForceUpdate();

    CDXDocument* GetDocument() const { return m_pDocument; }
    CDXDraTypesetArea* GetRootArea() const;
    // What the command slots call; null goes back to the current view.
    // Tests record the calls through it.
    void SetCommandCalls(CFormRootCalls* calls);

signals:
    void openedDoc(QWidget* pDoc);

public slots:
    void updateDocAfterLoadData();
    void openDoc();
    void closeDoc();
    bool SaveDravix(QString& dataBase64Info, QString& picBase64Info, int& picFirstLineY,
                    int& picFirstLineBaseYPos, int& picFirstLineHeight);
    bool LoadDravix(QString dataBase64Info);
    void OnSave();
    void OnSavePic();
    void OnOpen();

    // Command slots; each runs its row of the command table.
    void OnDrawObject(uint id);
    void DrawObjectArray(uint id);
    void AutoAddPinyin(uint id);
    void AutoConvPinyin(uint id);
    void InsertMathSymbol(uint id);
    void OnFontsize(int type, QString fontfamily, double fontSize);
    void OnFontname(int type, QString fontfamily);
    void OnFontBold(int type, QString fontfamily);
    void OnFontItaitc(int type, QString fontfamily);
    void OnFontUnderline(int type, QString fontfamily);
    void OnLeftAlign(int alignStyle);
    void OnCenterAlign(int alignStyle);
    void OnRightAlign(int alignStyle);
    void OnJustifyAlign(int alignStyle);
    void OnParaStyle(int paraStyle);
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
    void OnInsertGraphTextBox();
    void OnInsertGraphBox();
    void OnInsertTextBox();
    void OnInsertTextBoxVert();
    void OnInsertPicture();
    void OnInsertChart();
    void OnDrawobjectGeometryLabel();
    void OnTableInsertTable();
    void OnInsertDiskResource();
    void OnObjectProperty();
    void OnObjectTextRalation();
    void OnPropertyHyperlink();
    void OnDrawobjectRotate();
    void OnSelectAll();
    void OnCopy();
    void OnPaste();
    void OnCut();
    void OnDelete();
    void OnFind();
    void OnFindGoTo();
    void OnUndo();
    void OnRedo();
    void OnMathMode();
    void OnTypesetFont();
    void OnTypesetParagraph();
    void OnTypesetBulletsAndNumber();
    void OnChemistryTransfer();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    friend class CFormViewCalls;

    // Builds a new view in place of the current one; newFile starts an
    // empty document in it, otherwise the root waits for a load.
    void openDocument(bool newFile);
    // A view with its scroll bars and a new root, not shown yet.
    CDXDocument* makeView(bool newFile);
    // Puts the view in place of the current one, which is deleted.
    void showView(CDXDocument* view);
    void handContextMenuAction(CDXDocument* view);
    // Saves the document, asking for a name when it has none; false when
    // cancelled or not written.
    bool saveDocument();
    // True when the document may be replaced: not modified, or saved or
    // dropped as the user answers.
    bool keepOrSaveModifiedWork();
    void runSlot(const char* name, const FormCommandArgs& args = FormCommandArgs());
    void queueCommand(const FormCommand& command);
    void runShortcut(int key, bool shift);
    CFormRootCalls& calls();

    CDXDocument* m_pDocument = nullptr;
    QGridLayout m_gridLayout;
    std::unique_ptr<CFormRootCalls> m_pViewCalls;
    CFormRootCalls* m_pCalls = nullptr;
    // The host's context actions, handed to every view the form builds: the
    // host hands them again only after its own loads, not after the form's
    // open command. Guarded, so an action gone is not offered.
    QMap<QString, QPointer<QAction>> m_mapContextMenuAction;

    Q_DISABLE_COPY(CDXDravixForm)
};

#endif // DXDRAVIXFORM_H
