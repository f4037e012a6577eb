#ifndef PROPERTYCIRCLEARC_H
#define PROPERTYCIRCLEARC_H

// Whether a circle or an ellipse is drawn whole or only as the arc between
// its two arc-end handles.

#include "properties/objectpropertysheet.h"

class QRadioButton;

class CPropertyCircleArc : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyCircleArc(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    QRadioButton* wholeButton() const { return m_pWhole; }
    QRadioButton* arcButton() const { return m_pArc; }

    int m_nArcType = -1; // 0 whole, 1 arc only

private:
    QRadioButton* m_pWhole;
    QRadioButton* m_pArc;
};

#endif // PROPERTYCIRCLEARC_H
