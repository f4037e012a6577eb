#ifndef PROPERTYANALYTICCURVE_H
#define PROPERTYANALYTICCURVE_H

// The equation pages of the typed curves: the user types the expression,
// picks the form and the range of the free variable, checks it with the
// expression compiler and previews the curve on a miniature of its
// coordinate system drawn on the page. The preview paints a curve of the
// page's own, so Cancel leaves the edited curve as it was; OK hands the
// values and the compiled code to the curve through the page values.

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticpagevalues.h"
#include "properties/objectpropertysheet.h"
#include "tables/exprvariables.h"
#include "tables/transexpr.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Appends the names of the functions an expression may call, in order.
void AddAnalyticCurveFunc(QListWidget* list);
// Compiles text (trimmed by the caller) with compiler; the code length, 0
// for an empty text (no message) or an error (a box with the compiler's
// message).
quint16 AnalyticCurveValidateExpr(QString& text, CTransExpr& compiler);

class CPropertyGeometryAnalyticCurve : public CObjectPropertySheet, public tagAnalyticCurveValues
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticCurve(QWidget* parent);

    void OnInitDialog() override;
    // Check, then preview; false keeps the dialog open.
    bool inputValidation() override;
    // Reads the widgets and compiles; true when every expression compiled.
    virtual bool Test() { return true; }
    // The preview curve once it holds compiled code, else null.
    virtual CDrawObject_Geometry_Analytic_Define* GetPreviewCurve();
    // The page's values into the preview curve, then a repaint.
    virtual void Preview();

    // The edited curve's coordinate system and line, for the preview.
    void SetPreviewSource(CDrawObject_Geometry_Analytic_Coordinate* coordinate, const tagPropertyLine& line);

    QListWidget* m_pFuncList = nullptr;
    QRect m_rcPreview; // empty until OnInitDialog
    CDrawObject_Geometry_Analytic_Coordinate_Preview m_coordinate;

public slots:
    void OnTest();
    void OnPreview();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The curve the preview paints (always there, with or without code).
    virtual CDrawObject_Geometry_Analytic_Define& PreviewCurve() = 0;
    // Shows the stored range in the two fields.
    void ShowRange(QLineEdit* from, QLineEdit* to);
    void ReadRange(QLineEdit* from, QLineEdit* to);
    void AddFunctionList(const QRect& list, const QRect& caption, const char* captionKey);

private:
    QString m_shownRange[2]; // the range texts as shown, null before
};

// The pages of one expression in two forms (y = f(x) or x = f(y), r = f(w)
// or w = f(r)): what each form's radio button switches.
class CPropertyGeometryAnalyticFormCurve : public CPropertyGeometryAnalyticCurve
{
    Q_OBJECT
public:
    struct FormTexts
    {
        const char* equationKey;
        const char* rangeKey;
        const char* variable; // the name the compiler resolves
    };

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool Test() override;

    char m_szCode[CTransExpr::TokenTextSize] = {};
    quint16 m_nCodeLen = 0;
    CVariableList m_vars;
    CTransExpr m_trans;

    QRadioButton* m_pForm[2] = {};
    QCheckBox* m_pPi = nullptr; // the polar page's only
    QLabel* m_pEquation = nullptr;
    QLineEdit* m_pExpr = nullptr;
    QLabel* m_pRangeCaption = nullptr;
    QLineEdit* m_pFrom = nullptr;
    QLineEdit* m_pTo = nullptr;

public slots:
    void OnRadioForm();

protected:
    // forms: the texts of the first and of the second button.
    CPropertyGeometryAnalyticFormCurve(const FormTexts* forms, const char* variable);
    // Connects the buttons once setupUi made them.
    void Connect(QPushButton* check, QPushButton* preview);

private:
    void ReadWidgets();
    const FormTexts* m_forms;
};

// y = f(x) or x = f(y).
class CPropertyGeometryAnalyticDigitalCurve : public CPropertyGeometryAnalyticFormCurve
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticDigitalCurve(QWidget* parent);

    CDrawObject_Geometry_Analytic_Define_Digital_Curve m_previewCurve;

protected:
    CDrawObject_Geometry_Analytic_Define& PreviewCurve() override { return m_previewCurve; }
};

// r = f(w) or w = f(r), angles optionally in units of pi.
class CPropertyGeometryAnalyticPolarCurve : public CPropertyGeometryAnalyticFormCurve
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticPolarCurve(QWidget* parent);

    void OnInitDialog() override;

    CDrawObject_Geometry_Analytic_Define_Polar_Curve m_previewCurve;

protected:
    CDrawObject_Geometry_Analytic_Define& PreviewCurve() override { return m_previewCurve; }
};

// x(t) and y(t).
class CPropertyGeometryAnalyticEquationCurve : public CPropertyGeometryAnalyticCurve
{
    Q_OBJECT
public:
    explicit CPropertyGeometryAnalyticEquationCurve(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool Test() override;

    char m_szCodeX[CTransExpr::TokenTextSize] = {};
    char m_szCodeY[CTransExpr::TokenTextSize] = {};
    quint16 m_nCodeLenX = 0;
    quint16 m_nCodeLenY = 0;
    CVariableList m_vars;
    CTransExpr m_transX;
    CTransExpr m_transY;
    CDrawObject_Geometry_Analytic_Define_Equation_Curve m_previewCurve;

    QLineEdit* m_pExprX = nullptr;
    QLineEdit* m_pExprY = nullptr;
    QLineEdit* m_pFrom = nullptr;
    QLineEdit* m_pTo = nullptr;

protected:
    CDrawObject_Geometry_Analytic_Define& PreviewCurve() override { return m_previewCurve; }

private:
    void ReadWidgets();
};

#endif // PROPERTYANALYTICCURVE_H
