#ifndef CUSTOMSIZEDLG_H
#define CUSTOMSIZEDLG_H

// The customise dialog and its pages: the commands of the main menus, the
// user tool bars, and the forms of tools, keyboard, menus, mouse and
// options, which hold their controls only.

#include "textdialogs/dxdialog.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QListView;
class QStandardItemModel;
class QTabWidget;
class QTextEdit;
class QLineEdit;
class QModelIndex;

struct tagCommandItem
{
    QString name;
    QString hint;
    QString icon;
};

struct tagCommandCategory
{
    QString name;
    QList<tagCommandItem> commands;
};

// The main menus' commands by category, with a description of the one
// clicked; it changes nothing.
class CCommandsDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CCommandsDlg(QWidget* parent = nullptr);

    void initMenuInformation();
    void initMainList();
    void setCommandsListData(int category);
    void initCommandsList();
    void initTextHint();

    QList<tagCommandCategory> m_listCategories;

public slots:
    void refreshCommandsList(const QModelIndex& index);
    void refreshTextHint(const QModelIndex& index);

private:
    void setupUi();

    QListView* m_pCategories = nullptr;
    QListView* m_pCommands = nullptr;
    QTextEdit* m_pHint = nullptr;
    int m_nShownCategory = 0;
};

class CKeyboardsDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CKeyboardsDlg(QWidget* parent = nullptr);

private:
    void setupUi();
};

// The tools-menu editor; only New acts, making the first row current.
class CToolsDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CToolsDlg(QWidget* parent = nullptr);

    void setListViewModel();
    void setLineEditEnable(bool enable);
    QList<QString> getToolsDlgInfo() const { return m_listTools; }

public slots:
    bool insertToolsItemMenu();
    bool deleteToolsItemMenu() { return true; }
    bool upToolsItemMenu() { return true; }
    bool downToolsItemMenu() { return true; }
    bool addToolsItemCommand() { return true; }
    bool changeToolsItemMenu(const QModelIndex&, const QModelIndex&) { return true; }
    bool rowsRemovedChange(const QModelIndex&, int, int) { return true; }
    bool rowsInsertedChange(const QModelIndex&, int, int) { return true; }
    bool clickedListView(const QModelIndex&) { return true; }

private:
    void setupUi();

    QListView* m_pList = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QLineEdit* m_pFields[3] = {nullptr, nullptr, nullptr};
    QList<QString> m_listTools;
};

class CMenusDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CMenusDlg(QWidget* parent = nullptr);

private:
    void setupUi();
};

class CMouseDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CMouseDlg(QWidget* parent = nullptr);

private:
    void setupUi();
};

class COptionsDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit COptionsDlg(QWidget* parent = nullptr);

private:
    void setupUi();
};

class CCustomsizeDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CCustomsizeDlg(QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return m_pTabs; }

private:
    void setupUi();

    QTabWidget* m_pTabs = nullptr;
};

#endif // CUSTOMSIZEDLG_H
