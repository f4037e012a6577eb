#ifndef HVOTOOLBARMANAGER_H
#define HVOTOOLBARMANAGER_H

#include "coreuiglobal.h"

#include <QIcon>
#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class CDXAction;
struct ToolBarActionRow;
class HvoSimpleToolBar;
class QAction;
class QComboBox;
class QFontComboBox;
class QWidget;

// Hands the host a formatting bar, a drawing bar and the editor's context
// actions. None of them calls the editor: every user action becomes a command
// string sent through tbFuncProxy, which the host passes on to the editor.
// The host connects by signature text, so the names and parameter types of
// the signal and of the two update slots must not change.
class DRAVIXCOREUI_EXPORT HvoToolBarManager : public QObject
{
    Q_OBJECT
public:
    HvoToolBarManager();
    ~HvoToolBarManager() override;

    // Built on the first call; later calls hand out the same widget while it
    // lives. The bars have no parent: whoever lays one out owns it.
    QWidget* GetFormattingToolBar();
    QWidget* GetDrawingToolBar();
    QMap<QString, QAction*>* GetContextMenuActions();

    CDXAction* getMenuAction(int id);
    QIcon initIcon(const QString& active, const QString& normal, const QString& disabled, int);

signals:
    void tbFuncProxy(const QString& strFuncInfo);

private slots:
    void OnFontsize();
    void OnFontname();
    void OnFontBold();
    void OnFontItaitc();
    void OnFontUnderline();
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
    void OnInsertGraphTextBox();
    void OnInsertGraphBox();
    void OnInsertTextBox();
    void OnInsertTextBoxVert();
    void OnInsertPicture();
    void OnInsertChart();
    void OnTableInsertTable();
    void OnInsertDiskResource();
    void OnObjectProperty();
    void OnObjectTextRalation();
    void OnPropertyHyperlink();
    void OnDrawobjectRotate();
    void OnDrawobjectGeometryLabel();
    void OnParaStyle();
    void OnUpdateFontUIFamliySlot(QString fontfamliy);
    void OnUpdateFontUISizeSlot(QString fontSize);
    void OnContextMenuActions(bool);

private:
    Q_DISABLE_COPY(HvoToolBarManager)
    friend class TestToolBarManager;  // reaches the actions that no bar shows

    QAction* createBarAction(const ToolBarActionRow& row);
    QString familyText() const;
    void sendFontCommand(const QString& name, int kind);
    void sendParaCommand(const QString& name, int number);
    void sendPlainCommand(const QString& name);

    QMap<QString, QAction*> m_mapContextMenuActions;
    // The host owns the bars and may delete them; the guards then read null
    // and the next Get... call builds a fresh bar.
    QPointer<HvoSimpleToolBar> m_pFormattingToolBar;
    QPointer<HvoSimpleToolBar> m_pDrawingToolBar;
    QPointer<QComboBox> m_pParaStyleCombo;
    QPointer<QFontComboBox> m_pFontNameCombo;
    QPointer<QComboBox> m_pFontSizeCombo;
    QMap<int, QAction*> m_mapBarActions;  // both bars' actions by command id
};

#endif // HVOTOOLBARMANAGER_H
