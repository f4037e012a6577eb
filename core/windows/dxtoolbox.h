#ifndef DXTOOLBOX_H
#define DXTOOLBOX_H

// The subject toolbox at the main window's left edge: a tab per subject,
// tabs on the left; each tab a scrolling column of groups, each group a
// header that opens a wrap-around field of small buttons, one per item. It
// is built lazily: the tabs at once, a tab's headers when the tab is first
// shown, a group's buttons when its header is first clicked. Every group is
// also a hidden tool bar that its drag handle tears off.

#include "toolbox/toolboxrecords.h"

#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtWidgets/QTabWidget>

class CDXAction;
class CDXFlowLayout;
class CDXMainWindow;
class CToolBar;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// What has been built: a tab's page (empty group name) or a group's items.
struct InitFlagStruct
{
    int tabIndex = 0;
    QString groupName;
    bool operator==(const InitFlagStruct& other) const
    {
        return tabIndex == other.tabIndex && groupName == other.groupName;
    }
};

// Gives the action the item's image (and its Active image); nothing for an
// item without an image.
void addActionIcon(CDXAction* action, DXUI::ToolBoxActionStruct item);

class CDXToolBox : public QTabWidget
{
    Q_OBJECT
public:
    explicit CDXToolBox(CDXMainWindow* mainWindow);

    void createToolBox();
    QPushButton* createLabelPushButton(const QString& caption, QWidget* content, QScrollArea* area, CToolBar* bar,
                                       QVBoxLayout* layout);
    QToolButton* createQToolButton(CDXAction* action, QWidget* parent);
    void addActionIcon(CDXAction* action, DXUI::ToolBoxActionStruct item);
    bool isToolBoxInit(InitFlagStruct flag) const;
    CToolBar* getToolBar(QString caption) const;
    CDXFlowLayout* getFlowLayout(QString caption) const;
    QLabel* createLabel(const QString& text);
    QToolButton* createLabelButton(const QString& text, QWidget* content, QScrollArea* area);
    // Builds every tab completely at once; never together with the lazy
    // building on one toolbox.
    void initToolBoxFromUIByOwnDrawer();

    const QVector<QWidget*>& tabPages() const { return m_tabPages; }
    const QVector<QWidget*>& groupWidgets() const { return m_groupWidgets; }

public slots:
    void createTabWidgetLabel(int tabIndex);
    void createTabWidgetLabelButton();
    void adjustCurrentWidgetSize();

private:
    const DXUI::ToolBoxTabStruct* tab(int index) const;
    CToolBar* makeGroupBar(const DXUI::ToolBoxGroupStruct& group, const QString& caption);
    CDXAction* makeItemAction(const DXUI::ToolBoxActionStruct& item);
    void addSubjectTab(QScrollArea* area, const DXUI::ToolBoxTabStruct& tab);
    QWidget* makePage(QScrollArea* area, QVBoxLayout** layout);
    // A group's field of item buttons, with its flow layout.
    QWidget* makeGroupField(QWidget* page, const QString& title);
    void finishPage(QWidget* page, QVBoxLayout* layout, QScrollArea* area);

    QVector<QWidget*> m_tabPages;
    QVector<QWidget*> m_groupWidgets;
    QMap<QString, CToolBar*> m_mapToolBar;
    QMap<QString, CDXFlowLayout*> m_mapFlowLayout;
    QVector<InitFlagStruct> m_initFlags;
    CDXMainWindow* m_pMainWindow = nullptr;
};

#endif // DXTOOLBOX_H
