#ifndef PROPERTYLINE_H
#define PROPERTYLINE_H

#include "foundation/propertyrecords.h"
#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class CComboBoxLineType;
class CComboBoxLineWidth;
class CMyComboBox;
class QComboBox;

// The colour, pen-style and width controls of a line record, shared by the
// line page and the line dialog: a style or width the user left alone goes
// back as it came, also one the tables lack.
class CDXLineControls
{
public:
    void Watch(CMyComboBox* color, CComboBoxLineType* style, CComboBoxLineWidth* width);
    void Show(const tagPropertyLine& line);
    void Take(tagPropertyLine& line) const;

    CMyComboBox* m_pColor = nullptr;
    CComboBoxLineType* m_pStyle = nullptr;
    CComboBoxLineWidth* m_pWidth = nullptr;

private:
    CDXShownChoice m_style, m_width;
};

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
    CDXLineControls m_line;
    QComboBox* m_pJoin;
    QComboBox* m_pCap;
    CDXShownChoice m_join, m_cap;
};

#endif // PROPERTYLINE_H
