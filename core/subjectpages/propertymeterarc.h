#ifndef PROPERTYMETERARC_H
#define PROPERTYMETERARC_H

// The scale page of the arc meter: its outer and inner tick scales (drawn
// or not, start value, major ticks with their height and step, medium and
// minor ticks, label size and decimals), the gap and ruling between them
// and the pointer. A value the user left alone goes back as it came, also
// one a spin box cannot show or a size no entry of the size list has.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

class CPropertyMeterArc : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyMeterArc(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    void updateData(bool bSave);

    // The label size as the meter keeps it: twice the size in points, in
    // a signed byte ("10.5" gives 21); and back as the page shows it.
    static qint8 FontSizeToByte(const QString& size);
    static QString FontSizeFromByte(qint8 doubled);

    bool m_bOuterScale = false;
    bool m_bInnerScale = false;
    float m_fOuterStart = 0;
    float m_fInnerStart = 0;
    int m_nOuterMajorCount = 0;
    int m_nInnerMajorCount = 0;
    float m_fOuterMajorHeight = 0; // mm
    float m_fInnerMajorHeight = 0; // mm
    float m_fOuterIncrement = 0;
    float m_fInnerIncrement = 0;
    int m_nOuterMediumCount = 0;
    int m_nInnerMediumCount = 0;
    int m_nOuterMinorCount = 0;
    int m_nInnerMinorCount = 0;
    int m_nOuterDecimals = 0;
    int m_nInnerDecimals = 0;
    QString m_strOuterFontSize; // points, "12", "10.5"
    QString m_strInnerFontSize;
    float m_fScaleGap = 0; // mm
    int m_nLinkLineType = 0; // 0 to 4
    bool m_bHasPointer = false;

    // The controls of one column (0 outer, 1 inner).
    struct Column
    {
        QCheckBox* scale = nullptr;
        QLineEdit* start = nullptr;
        QSpinBox* majorCount = nullptr;
        QDoubleSpinBox* majorHeight = nullptr;
        QDoubleSpinBox* increment = nullptr;
        QSpinBox* mediumCount = nullptr;
        QSpinBox* minorCount = nullptr;
        QComboBox* fontSize = nullptr;
        QSpinBox* decimals = nullptr;
    };
    const Column& column(int i) const { return m_columns[i]; }
    QDoubleSpinBox* gapSpin() const { return m_pGap; }
    QComboBox* rulingCombo() const { return m_pRuling; }
    QCheckBox* pointerBox() const { return m_pPointer; }

private:
    // What a column showed, to tell the values the user changed.
    struct Shown
    {
        QString start;
        CDXShownCount majorCount, mediumCount, minorCount, decimals;
        CDXShownValue majorHeight, increment;
        int fontSize = -1;
    };
    void setupUi();
    Column m_columns[2];
    Shown m_shown[2];
    QDoubleSpinBox* m_pGap;
    CDXShownValue m_gap;
    QComboBox* m_pRuling;
    int m_nShownRuling = -1;
    QCheckBox* m_pPointer;
};

#endif // PROPERTYMETERARC_H
