#ifndef PROPERTYARROW_H
#define PROPERTYARROW_H

#include "foundation/propertyrecords.h"
#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class CComboBoxLineArrowType;
class CComboBoxLineType;
class CMyComboBox;
class QDoubleSpinBox;

// The five rows of one arrowhead: kind, length and width in millimetres
// (0 to 327.67, stored rounded to 0.01 mm), colour and pen style. A value
// the user left alone goes back as it came.
class CDXArrowControls
{
public:
    // Label keys in row order: shape, length, its unit, width, its unit,
    // colour, style. Labels stand at labelX, controls at controlX, the unit
    // labels at unitX; rows at y 30, 60, 90, 120 and 150 of parent.
    void Build(QWidget* parent, const char* const labelKeys[7], int labelX, int controlX, int unitX, bool atStart);
    void Show(quint8 kind, quint16 length, quint16 width, quint32 colour, quint32 style);
    void Take(quint8& kind, quint16& length, quint16& width, quint32& colour, quint32& style) const;

    CComboBoxLineArrowType* m_pKind = nullptr;
    QDoubleSpinBox* m_pLength = nullptr;
    QDoubleSpinBox* m_pWidth = nullptr;
    CMyComboBox* m_pColor = nullptr;
    CComboBoxLineType* m_pStyle = nullptr;

private:
    CDXShownChoice m_kind, m_style;
    CDXShownValue m_length, m_width;
};

// The page of one arrowhead record.
class CPropertyArrow : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyArrow(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void DoDataExchange() override;

    tagPropertyArrow m_propertyArrow;

private:
    CDXArrowControls m_controls;
};

// The page of the arrowheads at both ends of a line, one group per end. The
// pen styles are shown but cannot be changed here.
class CPropertyLineArrow : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyLineArrow(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void DoDataExchange() override;

    tagPropertyLineArrow m_propertyLineArrow;

private:
    CDXArrowControls m_start, m_end;
};

#endif // PROPERTYARROW_H
