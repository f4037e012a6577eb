#ifndef PROPERTYCHARTDATA_H
#define PROPERTYCHARTDATA_H

// The chart's data page: one to six data groups, each a name and a text of
// values (numbers, or cell ranges such as A1:C2), the X-axis marks and the
// data-label and legend switches. The select-cells button ends the dialog
// with 1447; the document keeps it, and when the user has selected cells or
// text it runs the dialog again, this page taking the selection into the
// group that waits for it.

#include "properties/objectpropertysheet.h"

#include <QtCore/QStringList>

class CDlgProperty;
class CDXDraTypesetArea;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CPropertyChartData : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChartData(QWidget* parent);

    void setDloProperty(CDlgProperty* dlg) { m_pDlgProperty = dlg; }
    // Also where the dialog comes back after a pick.
    void OnInitDialog() override;
    void DoDataExchange() override;

    // The values text of the root's selection: its selected cells as range
    // texts, or the selected text of the focused area up to its first
    // paragraph end. False, with values unchanged, when nothing is
    // selected.
    static bool SelectionValues(CDXDraTypesetArea* root, QString& values);
    // "数据组n" for position i (from 0).
    static QString DefaultLabel(int i);

    QComboBox* groupCombo() const { return m_pGroups; }
    QLineEdit* nameEdit() const { return m_pName; }
    QLineEdit* valueEdit() const { return m_pValue; }
    QLineEdit* markEdit() const { return m_pMarks; }
    QPushButton* addButton() const { return m_pAdd; }
    QPushButton* removeButton() const { return m_pRemove; }
    QPushButton* selectCellButton() const { return m_btnSelectCell; }
    QComboBox* legendCombo() const { return m_pLegendPos; }

    QString m_strXAxisMark;
    int m_nLegendPos = -1;
    bool m_bShowData = false;
    bool m_bShowLegend = false;
    QStringList m_listGroupName;  // empty: unnamed
    QStringList m_listGroupValue; // as long as the names
    int m_nSelectCellGroup = -1;  // the group waiting for a pick
    CDlgProperty* m_pDlgProperty = nullptr;

public slots:
    void OnSelchangeComboDatagroup();
    void OnDatagroupAdd();
    void OnDatagroupRemove();
    void OnChangeEditName();
    void OnChangeEditValue();
    void OnTableCell();

private:
    static constexpr int kMaxGroups = 6;
    QComboBox* m_pGroups;
    QLineEdit* m_pName;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
    QLineEdit* m_pValue;
    QPushButton* m_btnSelectCell;
    QLineEdit* m_pMarks;
    QPushButton* m_pReselect;
    QCheckBox* m_pShowData;
    QCheckBox* m_pShowLegend;
    QComboBox* m_pLegendPos;
    int m_nShownLegendPos = -1;
};

#endif // PROPERTYCHARTDATA_H
