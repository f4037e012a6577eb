#ifndef PROPERTYGEOMETRYANALYTIC_H
#define PROPERTYGEOMETRYANALYTIC_H

// The equation pages of the fixed-form curves. A page is its values (the
// curve's parameters fill and read them) and the widgets showing them; it
// never touches a curve.

#include "analytic/analyticpagevalues.h"
#include "properties/objectpropertysheet.h"

class QLabel;
class QLineEdit;

// A number as the pages show it: the shortest text that reads back as the
// same double (0.1, 1e-07).
QString DXAnalyticNumberText(double value);

class CPropertyGeometryAnalyticPoint : public CObjectPropertySheet, public tagAnalyticPointValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticPoint(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    // false: the values into the edits; true: the edits into the values.
    void updateData(bool bSave);

    QLabel* m_pLabel = nullptr;
    QLabel* m_pLabelX = nullptr;
    QLabel* m_pLabelY = nullptr;
    QLineEdit* m_pEditX = nullptr;
    QLineEdit* m_pEditY = nullptr;

private:
    void setupUi();
};

#endif // PROPERTYGEOMETRYANALYTIC_H
