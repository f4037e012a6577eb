#ifndef PROPERTYTABLEALIGN_H
#define PROPERTYTABLEALIGN_H

#include "properties/objectpropertysheet.h"

class QComboBox;

// The alignment page of a table's property dialog: the line alignment of
// the selected cells' text. The cell's second alignment byte passes through.
class CPropertyTableAlign : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyTableAlign(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void DoDataExchange() override;

    int m_nHorzAlign = 3;     // 0 left, 1 centre, 2 right, 3 justified, 4 distributed
    int m_nCellAlignByte = 0; // carried

private:
    QComboBox* m_pAlign;
};

#endif // PROPERTYTABLEALIGN_H
