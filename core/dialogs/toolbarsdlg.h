#ifndef TOOLBARSDLG_H
#define TOOLBARSDLG_H

// The tool bars page of the customise dialog: every registered tool bar
// as a check box, and New, Rename and Delete for the user's own empty tool
// bars, which dock in the main window.

#include "textdialogs/dxdialog.h"

#include <QtCore/QList>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class CToolbarsDlg;

// Asks the name of a new tool bar, or the new name of one.
class CNewDefienToolBarDialog : public CDXDialog
{
    Q_OBJECT
public:
    CNewDefienToolBarDialog(CToolbarsDlg* parent, const QString& name, int barId = 0);

public slots:
    bool independentProcess() override;
    QString getText(const QString& text);

private:
    QLineEdit* m_pName = nullptr;
    QString m_strText;
    QString m_strInitial;
    CToolbarsDlg* m_pPage = nullptr;
    int m_nBarId = 0; // the bar renamed; 0 for a new one
};

class CToolbarsDlg : public CDXDialog
{
    Q_OBJECT
public:
    static constexpr int kRows = 60;
    static constexpr int kFirstUserId = 9275;

    explicit CToolbarsDlg(QWidget* parent = nullptr);

    void initToolBarsItem();
    void changeUiByQString(const QString& name);
    // Whether a name may be given to the bar barId (0: a new bar): not
    // empty, and no other registered bar has it.
    static bool isFreeName(const QString& name, int barId);
    // The id a new user bar gets: above every registered one, at least
    // the first user id.
    static int nextUserId();

    QList<QAbstractButton*> CheckBoxes() const { return m_listCheckBoxes; }
    int currentRow() const;

public slots:
    void changeToolBarShow(bool) {}
    void reset() {}
    void allReset() {}
    void defineToolBarNew();
    void modifyNameDefineToolBar();
    void deleteDefineToolBar();
    void changeToolBarStyle(bool) {}
    void changeUi(bool);
    void addToolBarsItem(const QString& key);
    void modifyCurrToolBarName(const QString& toolbarName);

private:
    void setupUi();
    void addRow(int id, const QString& title);
    void updateButtons(int row);

    QStandardItemModel* m_pModel = nullptr;
    QListView* m_pList = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pRename = nullptr;
    QPushButton* m_pDelete = nullptr;
    QList<QAbstractButton*> m_listCheckBoxes;
    QList<int> m_listIds; // the tool bar of each check box, by row
};

#endif // TOOLBARSDLG_H
