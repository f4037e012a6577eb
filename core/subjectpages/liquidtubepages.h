#ifndef LIQUIDTUBEPAGES_H
#define LIQUIDTUBEPAGES_H

// How the liquid in a drawn tube looks: the shape of its surface and the
// number of liquid segments, and for a U-tube the shape of each end. Each
// row of buttons is exclusive by itself.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QButtonGroup;
class QRadioButton;

class CPropertyCalorificsTubeBase : public CObjectPropertySheet
{
    Q_OBJECT
public:
    void OnInitDialog() override;
    void DoDataExchange() override;

    // Row 0 surface, 1 segments, 2 and 3 the U-tube's left and right end.
    QRadioButton* button(int row, int value) const { return m_rows.value(row).buttons.value(value); }

    int m_nSurfaceType = 0;   // 0 flat, 1 convex, 2 concave
    int m_nLiquidSegment = 0; // segments minus one

protected:
    CPropertyCalorificsTubeBase(const char* prefix, int rows);
    virtual int* member(int row);

private:
    struct Row
    {
        QVector<QRadioButton*> buttons;
        QButtonGroup* group = nullptr;
        CDXShownRadio shown;
    };
    QVector<Row> m_rows;
};

class CPropertyCalorificsTube : public CPropertyCalorificsTubeBase
{
    Q_OBJECT
public:
    explicit CPropertyCalorificsTube(QWidget* parent);
};

class CPropertyCalorificsUTube : public CPropertyCalorificsTubeBase
{
    Q_OBJECT
public:
    explicit CPropertyCalorificsUTube(QWidget* parent);

    int m_nLeftEndType = 0;  // 0 flat mouth, 1 round bottom
    int m_nRightEndType = 0;

protected:
    int* member(int row) override;
};

#endif // LIQUIDTUBEPAGES_H
