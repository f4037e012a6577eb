#ifndef TOOLBAR_H
#define TOOLBAR_H

#include <QMap>
#include <QToolBar>

// The library's tool-bar class: a tool bar with a command id and a type
// (0 main-window bar, 1 toolbox group, 2 user-defined, 3 derived-object bar)
// and a registry from id to bar through which commands show and hide bars.
// Unlike the editor's bar it does no docking work and swallows key presses.
class CToolBar : public QToolBar
{
    Q_OBJECT
public:
    CToolBar(const QString& title, QWidget* parent, int type);
    ~CToolBar() override;

    void setToolBarId(int id) { m_nToolBarId = id; }
    int getToolBarId() const { return m_nToolBarId; }
    void setToolBarType(int type) { m_nToolBarType = type; }
    int getToolBarType() const { return m_nToolBarType; }

    static void addToolBar(int id, CToolBar* bar);
    static int toolBarCount();
    static bool findToolBar(CToolBar* bar);
    static void deleteToolBar(CToolBar* bar);
    static void ShowOrHideToolBar(int id, bool show);

    void dynCreateAction();

public slots:
    void ShowOrHideToolBar(bool show);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static QMap<int, CToolBar*> m_mapToolBarShowOrHide;

    int m_nToolBarId = -1;
    int m_nToolBarType = 0;
    bool m_bReshowing = false;
};

#endif // TOOLBAR_H
