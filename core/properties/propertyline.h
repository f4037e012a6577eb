#ifndef PROPERTYLINE_H
#define PROPERTYLINE_H

#include "foundation/propertyrecords.h"
#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class CComboBoxLineType;
class CComboBoxLineWidth;
class CMyComboBox;
class QComboBox;

// The page of one line record: colour, pen style, width, end cap and corner
// join. Caps and joins are stored as the toolkit's codes (the combos' item
// data); a value the user did not change goes back as it came, also one the
// lists do not hold. The record's further words pass through.
class CPropertyLine : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyLine(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void DoDataExchange() override;

    tagPropertyLine m_propertyLine;

private:
    CMyComboBox* m_pColor;
    CComboBoxLineType* m_pStyle;
    CComboBoxLineWidth* m_pWidth;
    QComboBox* m_pJoin;
    QComboBox* m_pCap;
    CDXShownChoice m_style, m_width, m_join, m_cap;
};

#endif // PROPERTYLINE_H
