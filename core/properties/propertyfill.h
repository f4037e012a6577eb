#ifndef PROPERTYFILL_H
#define PROPERTYFILL_H

// The fill page: a solid tab (colour and opacity) and a hatch tab (pattern,
// foreground and background colour). The tab current at OK decides the kind
// of fill stored; an OK that changed nothing gives the record back as it
// came, so a bitmap fill or an alpha the scroll bar cannot show survives.

#include "foundation/propertyrecords.h"
#include "properties/objectpropertysheet.h"

class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class CFillColor;
class CFillGradient;
class CMyComboBox;

class CPropertyFillSolidDialog : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyFillSolidDialog(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    // Whether the user left every control as OnInitDialog showed it.
    bool Untouched() const;

    QRadioButton* noFillButton() const { return m_pNoFill; }
    QRadioButton* fillButton() const { return m_pFill; }
    CFillColor* colorPalette() const { return m_pPalette; }
    QScrollBar* opacityBar() const { return m_pOpacity; }
    QSpinBox* opacitySpin() const { return m_pOpacitySpin; }

    tagPropertyFill m_propertyFill;

private:
    QRadioButton* m_pNoFill;
    QRadioButton* m_pFill;
    CFillColor* m_pPalette;
    QScrollBar* m_pOpacity;
    QSpinBox* m_pOpacitySpin;
    // What OnInitDialog showed.
    bool m_bShownFill = true;
    unsigned int m_nShownColor = 0;
    int m_nShownPercent = 0;
};

class CPropertyFillGradientDialog : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyFillGradientDialog(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool Untouched() const;

    CMyComboBox* foreColorComboBox() const { return m_pForeColor; }
    CMyComboBox* backColorComboBox() const { return m_pBackColor; }
    CFillGradient* gradient() const { return m_pGradient; }

    tagPropertyFill m_propertyFill;

public slots:
    void foreColorComboBoxSlot();
    void backColorComboBoxSlot();

private:
    CMyComboBox* m_pForeColor;
    CMyComboBox* m_pBackColor;
    CFillGradient* m_pGradient;
};

class CPropertyFill : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyFill(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    QTabWidget* tabWidget() const { return m_pTabWidget; }
    CPropertyFillSolidDialog* solidPage() const { return m_pSolid; }
    CPropertyFillGradientDialog* gradientPage() const { return m_pGradient; }

    tagPropertyFill m_propertyFill;

private:
    QTabWidget* m_pTabWidget;
    CPropertyFillSolidDialog* m_pSolid = nullptr;
    CPropertyFillGradientDialog* m_pGradient = nullptr;
    int m_nShownTab = 0;
};

#endif // PROPERTYFILL_H
