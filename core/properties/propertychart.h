#ifndef PROPERTYCHART_H
#define PROPERTYCHART_H

// The first three pages of the statistics chart: its kind (a list with a
// picture of the picked kind), its data groups (propertychartdata.h), and
// its title, axis captions and axis and grid switches.

#include "properties/objectpropertysheet.h"

#include <QtCore/QRect>
#include <QtCore/QString>

class QCheckBox;
class QLineEdit;
class QListWidget;

// One kind of chart: its name key, its kind number and its picture.
struct tagChartType
{
    const char* key;
    quint16 kind;
    const char* picture;
};
extern const tagChartType _ChartType[4];

class CPropertyChartType : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChartType(QWidget* parent);

    // Selects the row of m_nChartType (row 0 for a kind no row has).
    void OnInitDialog() override;
    // m_nChartType becomes the kind of the picked row; a kind no row has
    // stays while the user picks no row.
    void DoDataExchange() override;

    QListWidget* typeList() const { return m_pList; }
    QWidget* preview() const { return m_pPreview; }

    int m_nTypeIndex = 0;     // row of _ChartType
    quint16 m_nChartType = 0; // the chart's kind; the chart stores it back
    QRect m_rcPreview;

public slots:
    void OnSelchangeListType(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QListWidget* m_pList;
    QWidget* m_pPreview;
    int m_nShownRow = 0;
    bool m_bKnownKind = true;
    bool m_bPicked = false; // the user picked a row, the shown one included
};

class CPropertyChartAxis : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChartAxis(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    QLineEdit* titleEdit() const { return m_pTitle; }
    QCheckBox* flagBox(int i) const { return m_pFlags[i]; }

    QString m_strTitle;
    QString m_strXAxisTitle;
    QString m_strYAxisTitle;
    // Show X axis, show Y axis, X major and minor grid lines, Y major and
    // minor grid lines.
    bool m_bAxisFlags[6] = {false, false, false, false, false, false};

private:
    QLineEdit* m_pTitle;
    QLineEdit* m_pXTitle;
    QLineEdit* m_pYTitle;
    QCheckBox* m_pFlags[6];
};

#endif // PROPERTYCHART_H
