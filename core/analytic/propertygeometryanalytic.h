#ifndef PROPERTYGEOMETRYANALYTIC_H
#define PROPERTYGEOMETRYANALYTIC_H

// The equation pages of the fixed-form curves. A page is its values (the
// curve's parameters fill and read them) and the widgets showing them; it
// never touches a curve.

#include "analytic/analyticpagevalues.h"
#include "properties/objectpropertysheet.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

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

// The straight line in five forms, optionally limited to an x or a y range
// (not both). Numbers are checked before the exchange, so that the dialog
// stays open on one out of range.
class CPropertyGeometryAnalyticLine : public CObjectPropertySheet, public tagAnalyticLineValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticLine(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QGroupBox* m_pGroup = nullptr;
    QRadioButton* m_pForm[5] = {};
    QLabel* m_pEquation = nullptr;
    QLabel* m_pParamLabel[4] = {};
    QLineEdit* m_pParam[4] = {};
    QCheckBox* m_pLimitX = nullptr;
    QCheckBox* m_pLimitY = nullptr;
    QLineEdit* m_pXFrom = nullptr;
    QLineEdit* m_pXTo = nullptr;
    QLineEdit* m_pYFrom = nullptr;
    QLineEdit* m_pYTo = nullptr;

public slots:
    void OnRadioForm();
    void OnCheckLimitX(bool bChecked);
    void OnCheckLimitY(bool bChecked);

private:
    void setupUi();
};

// The parabola in four forms, each a picture on its radio button.
class CPropertyGeometryAnalyticParabola : public CObjectPropertySheet, public tagAnalyticParabolaValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticParabola(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QRadioButton* m_pForm[4] = {};
    QLabel* m_pParamLabel[3] = {};
    QLineEdit* m_pParam[3] = {};
    QLabel* m_pRangeLetter = nullptr;
    QLineEdit* m_pFrom = nullptr;
    QLineEdit* m_pTo = nullptr;

public slots:
    void OnRadioForm();
};

// The ellipse of one form, its picture in the group.
class CPropertyGeometryAnalyticEllipse : public CObjectPropertySheet, public tagAnalyticEllipseValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticEllipse(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QLabel* m_pPicture = nullptr;
    QLineEdit* m_pEdit[4] = {}; // h, k, a, b
};

// The hyperbola opening left and right or up and down.
class CPropertyGeometryAnalyticHyperbola : public CObjectPropertySheet, public tagAnalyticHyperbolaValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticHyperbola(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QRadioButton* m_pForm[2] = {};
    QLineEdit* m_pEdit[4] = {}; // h, k, a, b
    QLabel* m_pRangeLetter = nullptr;
    QLineEdit* m_pFrom = nullptr;
    QLineEdit* m_pTo = nullptr;

public slots:
    void OnRadioForm();
};

// The exponential or the logarithm, each picture beside its radio button.
class CPropertyGeometryAnalyticExpLog : public CObjectPropertySheet, public tagAnalyticExpLogValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticExpLog(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QRadioButton* m_pForm[2] = {};
    QLabel* m_pPicture[2] = {};
    QLineEdit* m_pEdit[5] = {}; // A, a, k, b, c
    QLineEdit* m_pXFrom = nullptr;
    QLineEdit* m_pXTo = nullptr;
};

// Numbers of the trigonometric pages: 'g' with 6 significant digits.
QString DXAnalyticShortNumber(double value);
// A range shown in units of pi (toPi) or back in plain units.
void DXConvertPiRange(QLineEdit* from, QLineEdit* to, bool toPi);

// y = A sin(Fx + P) + D or cos; a click on the pi box converts the x range.
class CPropertyGeometryAnalyticSinCos : public CObjectPropertySheet, public tagAnalyticSinCosValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticSinCos(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QRadioButton* m_pForm[2] = {};
    QLineEdit* m_pEdit[4] = {}; // A, F, P, D
    QCheckBox* m_pPi = nullptr;
    QLineEdit* m_pXFrom = nullptr;
    QLineEdit* m_pXTo = nullptr;

public slots:
    void OnCheckPi();

private:
    QString m_strShown[6]; // the texts shown in A, F, P, D and the range
};

// y = arcsin(x) or arccos(x); the pi box is only stored.
class CPropertyGeometryAnalyticArcsinArccos : public CObjectPropertySheet, public tagAnalyticArcsinValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticArcsinArccos(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QRadioButton* m_pForm[2] = {};
    QCheckBox* m_pPi = nullptr;
    QLineEdit* m_pXFrom = nullptr;
    QLineEdit* m_pXTo = nullptr;

private:
    QString m_strShown[2];
};

// tan, cot, arctan, arccot; the period row shows for tan and cot, and a
// click on the pi box converts it.
class CPropertyGeometryAnalyticTgCtgArctgArcctg : public CObjectPropertySheet, public tagAnalyticTangentValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticTgCtgArctgArcctg(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QRadioButton* m_pForm[4] = {};
    QCheckBox* m_pPi = nullptr;
    QLabel* m_pRangeLabel = nullptr;
    QLineEdit* m_pFrom = nullptr;
    QLineEdit* m_pTo = nullptr;
    QWidget* m_pPeriodRow[3] = {}; // its label and the two small labels
    QLineEdit* m_pPeriodFrom = nullptr;
    QLineEdit* m_pPeriodTo = nullptr;

public slots:
    void OnRadioForm();
    void OnCheckPi();

private:
    bool IsPeriodic() const;
    QString m_strShown[4]; // the range, then the period range
};

#endif // PROPERTYGEOMETRYANALYTIC_H
