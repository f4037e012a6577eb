#ifndef HVOSUBJECTTOOLBAR_H
#define HVOSUBJECTTOOLBAR_H

#include "hvotitlebar.h"

#include <QMap>
#include <QString>

class HvoSimpleToolBar;
class HvoToolBarManager;
class QAction;
class QVBoxLayout;

// The two-row bar under the title bar: the subject tabs, then the bar of
// the chosen tab (a group button per toolbox group, or the formatting bar).
// It edits nothing: group clicks ask for pop-up bars, the More tab for the
// floating bar, all through signals that the hosted window connects.
class HvoBarActionIndex;

class HvoSimpleFixedToolBarForm : public HvoGenenralForm
{
    Q_OBJECT
public:
    // manager hands out the formatting bar and takes the font reports.
    explicit HvoSimpleFixedToolBarForm(HvoToolBarManager* manager, QWidget* parent = nullptr);

    void AdjustWindowSize();
    // Shows the group bar of the tab whose decimal index is index.
    void TBSubjectChanged(QString index);
    void TBSubjectChangedFormat();
    // Toggles the floating bar as the More tab does; action takes the new state.
    void ChangedMoreTBVisible(QAction* action);

signals:
    void showPopTB(QString strKey);
    void showPopTBInPos(QPoint pt, QString strKey);
    void closePopTB();
    void showMoreTB();
    void closeMoreTB();
    void updateFontFamliySignal(QString fongfamliy);
    void updateFontSizeSignal(QString fontSize);

public slots:
    void MWlogicalDotsPerInchChanged(double dpi);
    void OnTBSubject(bool bTog);
    void OnTBSubjectContent(bool tag);
    void MenuStateByTypesetUpdate(bool data, ushort ID, int type);
    void MenuStrStateByTypesetUpdate(QString data, ushort ID, int type);

private:
    Q_DISABLE_COPY(HvoSimpleFixedToolBarForm)

    void placeBar(QWidget* bar);
    bool formattingShown() const;

    HvoToolBarManager* m_pManager;
    HvoSimpleToolBar* m_tbSubject;
    QWidget* m_pFormattingBar = nullptr;
    // Its actions by id, for the editor's state reports.
    HvoBarActionIndex* m_formattingActions = nullptr;
    QWidget* m_pCurrentBar = nullptr;
    QMap<QString, QWidget*> m_mapSubjectBar;
    QVBoxLayout* m_layout;
    QAction* m_pMoreAction = nullptr;
    bool m_bBarShown = false;
    bool m_bMoreShown = false;
    // Whether the floating bar shows because the editor asked for it.
    bool m_bMoreByEditor = false;
    bool m_bFontSignalsConnected = false;
};

#endif // HVOSUBJECTTOOLBAR_H
