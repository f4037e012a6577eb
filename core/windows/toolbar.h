#ifndef TOOLBAR_H
#define TOOLBAR_H

#include <QtCore/QMap>
#include <QtWidgets/QToolBar>

#include <limits>

// A tool bar of the framed main window. It carries the command id of the
// menu command that shows or hides it and a type (0 main-window bar, 1 tool
// box group, 2 user-defined, 3 derived-object bar), keeps a registry from id
// to bar, gets a native title bar when it floats, and makes its own check-able
// menu entry the first time it floats after being docked.
class CToolBar : public QToolBar
{
    Q_OBJECT
public:
    enum Type { MainWindowBar = 0, ToolBoxGroupBar = 1, UserBar = 2, DeriveBar = 3 };
    // The id of a bar before setToolBarId: no action is ever made under it.
    static constexpr int NoToolBarId = std::numeric_limits<int>::min();

    CToolBar(const QString& title, QWidget* parent, int type);
    ~CToolBar() override;

    void setToolBarId(int id);
    int getToolBarId() const;
    void setToolBarType(int type);
    int getToolBarType() const;

    static bool addToolBar(int id, CToolBar* bar);
    static bool ShowOrHideToolBar(int id, bool show);
    static bool findToolBar(CToolBar* bar);
    static bool deleteToolBar(CToolBar* bar);
    static int toolBarCount();

public slots:
    // Shows or hides the bar registered under this bar's id.
    bool ShowOrHideToolBar(bool flag = true);
    void dynCreateAction();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Q_DISABLE_COPY(CToolBar)

    bool m_bReshowing = false;
    int m_nRecordedHeight = 0;
    int m_nToolBarType = MainWindowBar;
    int m_nToolBarId = NoToolBarId;
    bool m_bNeedMenuAction = false;

    static QMap<int, CToolBar*> m_mapToolBarShowOrHide;
};

#endif // TOOLBAR_H
