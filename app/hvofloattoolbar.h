#ifndef HVOFLOATTOOLBAR_H
#define HVOFLOATTOOLBAR_H

#include "hvotitlebar.h"

#include <QMap>
#include <QString>
#include <QVector>

class HvoBarActionIndex;
class HvoSimpleToolBar;
class HvoToolBarManager;
class QAction;
class QBoxLayout;
class QScrollArea;

// The bar the hosted window shows beside the editor, so that it covers
// nothing of the page and moves nothing: two columns, the drawing bar, then
// About and one button per object the editor can derive from the current
// selection; the columns scroll when the window is too low for them. A
// derived-object button sends "handler+id" through toolFunc, as
// a pop-up bar's button does.
class HvoSimpleFloatToolBarSimple : public HvoGenenralForm
{
    Q_OBJECT
public:
    // manager hands out the drawing bar.
    explicit HvoSimpleFloatToolBarSimple(HvoToolBarManager* manager, QWidget* parent = nullptr);

    // Sizes the bar for the screen; a hidden bar takes its style sheet when
    // it is next shown.
    void AdjustWindowSize();
    void setVisible(bool visible) override;
    // The context actions the editor shows, keyed by decimal command id; they
    // follow the same state reports as the drawing bar's actions.
    void SetContextMenuAction(QMap<QString, QAction*>& actions);

signals:
    void aboutApp();
    void toolFunc(QString strData);

public slots:
    void MWlogicalDotsPerInchChanged(double dpi);
    void MenuStateByTypesetUpdate(bool data, ushort ID, int type);
    void DeriveBarByTypesetUpdate(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs);
    void OnToolFunc(bool);
    void OnAboutApp(bool);

private:
    Q_DISABLE_COPY(HvoSimpleFloatToolBarSimple)

    void ApplyStyleSheet();
    void FitColumns();
    void resizeEvent(QResizeEvent* event) override;

    QWidget* m_pDrawingBar = nullptr;
    HvoBarActionIndex* m_drawingActions = nullptr;
    HvoSimpleToolBar* m_tbDerive;
    QBoxLayout* m_layout;
    QScrollArea* m_pScroll;
    QMap<QString, QAction*> m_mapContextAction;
    bool m_bSheetPending = false;
};

#endif // HVOFLOATTOOLBAR_H
