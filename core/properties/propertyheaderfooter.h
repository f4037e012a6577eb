#ifndef PROPERTYHEADERFOOTER_H
#define PROPERTYHEADERFOOTER_H

// The page of a header or footer box: on which pages it shows (first, odd,
// even) and whether it shows, or does not show, on the pages of headings
// of a chosen level.

#include "properties/objectpropertysheet.h"

#include <QtCore/QtGlobal>

class QCheckBox;
class QComboBox;
class QLabel;

class CPropertyHeaderFooter : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyHeaderFooter(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    QCheckBox* checkBox(int i) const { return m_pChecks[i]; }
    QComboBox* levelCombo() const { return m_pLevel; }
    QComboBox* appearCombo() const { return m_pAppear; }
    QLabel* pagesLabel() const { return m_pLabel; }

    int m_nTitleLevel = -1;  // 0 to 2: heading level 1 to 3
    int m_nTitleAppear = -1; // 0 shown on those pages, 1 not shown
    quint8 m_bFirstPage = 1;
    quint8 m_bOddPage = 1;
    quint8 m_bEvenPage = 1;
    quint8 m_bTitleRelated = 0;

public slots:
    void OnCheckTitle();

private:
    QCheckBox* m_pChecks[4];
    QComboBox* m_pAppear;
    QComboBox* m_pLevel;
    QLabel* m_pLabel;
    int m_nShownLevel = -1;
    int m_nShownAppear = -1;
};

#endif // PROPERTYHEADERFOOTER_H
