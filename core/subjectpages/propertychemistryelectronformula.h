#ifndef PROPERTYCHEMISTRYELECTRONFORMULA_H
#define PROPERTYCHEMISTRYELECTRONFORMULA_H

// The page of an electron-dot formula: for each side of its symbols an
// arrangement of dots and crosses (codes 0 to 12), and whether it is joined
// to a further formula above or below.

#include "properties/objectpropertysheet.h"

#include <QtGui/QPainterPath>

class QCheckBox;
class QComboBox;

class CPropertyChemistryElectronFormula : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChemistryElectronFormula(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    void CDrawItem(int w, int h);
    static QPainterPath CDrawDot(QPainterPath path, int x, int y);
    static QPainterPath CDrawCross(QPainterPath path, int x1, int y1, int x2, int y2);
    // The picture of arrangement code 1 to 12 on a w x h pixmap.
    static QPixmap ArrangementPicture(int code, int w, int h);

    // Pickers of the top, left, bottom and right sides.
    QComboBox* picker(int side) const { return m_pPickers[side]; }
    QCheckBox* linkAboveBox() const { return m_pLinkAbove; }
    QCheckBox* linkBelowBox() const { return m_pLinkBelow; }

    int m_nTopElectron = -1;
    int m_nLeftElectron = -1;
    int m_nBottomElectron = -1;
    int m_nRightElectron = -1;
    bool m_bLinkAbove = false;
    bool m_bLinkBelow = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int* member(int side);
    QComboBox* m_pPickers[4];
    int m_nShown[4] = {-1, -1, -1, -1};
    QCheckBox* m_pLinkAbove;
    QCheckBox* m_pLinkBelow;
};

#endif // PROPERTYCHEMISTRYELECTRONFORMULA_H
