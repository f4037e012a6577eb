#ifndef COMBOBOXCHEMISTRYBOND_H
#define COMBOBOXCHEMISTRYBOND_H

// The bond-type picker of the chemical-bond page: 18 items without text,
// each a black-on-white picture of its bond type (the item index).

#include <QtWidgets/QComboBox>

class QPainter;

class CComboBoxChemistryBond : public QComboBox
{
public:
    explicit CComboBoxChemistryBond(QWidget* parent);
    ~CComboBoxChemistryBond() override;

    static constexpr int kTypeCount = 18;

    // Replaces the items by the pictures at the combo's present size.
    void drawChemistryBond();
    // The picture of one bond type on a w x h pixmap.
    static QPixmap BondPicture(int type, int w, int h);
    // An arc of the ellipse inscribed in the rectangle (x1, y1) - (x2, y2),
    // from the direction of (x3, y3) over the angle to that of (x4, y4),
    // both seen from the rectangle's centre.
    static void DXCorrectCDCArc(QPainter& painter, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
};

#endif // COMBOBOXCHEMISTRYBOND_H
