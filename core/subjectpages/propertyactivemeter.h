#ifndef PROPERTYACTIVEMETER_H
#define PROPERTYACTIVEMETER_H

// The result pages of the circuit lab's meters: the value (which the user
// may change until the next solve), the two ranges, and a preview of the
// dial with the needle at the value on the chosen range.

#include "properties/objectpropertysheet.h"

class QLineEdit;
class QRadioButton;

// Keys of one meter page's texts and its two ranges.
struct tagMeterPageTexts
{
    const char *label;
    const char *unit;
    const char *group;
    const char *radio1;
    const char *radio2;
    double range1;
    double range2;
};

class CPropertyActiveMeter : public CObjectPropertySheet
{
    Q_OBJECT

public:
    CPropertyActiveMeter(const tagMeterPageTexts &texts, double range, QWidget *parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    // The preview's needle: degrees past zero for the page value, which is
    // first cut to the range.
    double PreviewAngle();

    double m_dPageValue = 0.0;
    double m_dPageRange;

public slots:
    void ReDraw1();
    void ReDraw2();
    void ReDraw3();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setup();
    double editValue() const;

    const tagMeterPageTexts &m_texts;
    QLineEdit *m_pEdit = nullptr;
    QRadioButton *m_pRadio[2] = {};
    // The value as the page opened and the six digits that show it.
    double m_dShownValue = 0.0;
    QString m_strShownValue;
};

class CPropertyActiveAmmeter : public CPropertyActiveMeter
{
    Q_OBJECT

public:
    explicit CPropertyActiveAmmeter(QWidget *parent = nullptr);
};

class CPropertyActiveVoltmeter : public CPropertyActiveMeter
{
    Q_OBJECT

public:
    explicit CPropertyActiveVoltmeter(QWidget *parent = nullptr);
};

#endif // PROPERTYACTIVEMETER_H
