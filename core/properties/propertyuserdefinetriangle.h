#ifndef PROPERTYUSERDEFINETRIANGLE_H
#define PROPERTYUSERDEFINETRIANGLE_H

// The triangle's size page: its sides and angles as measured, and a custom
// triangle defined by three sides (a, b, c), by two sides and the angle
// between them (a, c, B), or by one side and the angles at its ends (a, B,
// C). A is point 1, B point 2, C point 3; side a = BC, b = CA, c = AB. With
// the custom switch on, entries that form no triangle keep the dialog open.

#include "properties/objectpropertysheet.h"

class CGeometryObject;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPropertyUserDefineTriangle : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefineTriangle(QWidget* parent);

    void UpdateData(bool save);
    void Enable();
    // Completes the triangle from the current method's entries; true when
    // they form none (the focus then goes to the entry at fault, where the
    // method names one).
    bool DataCheck();
    bool inputValidation() override;
    void DoDataExchange() override;

    // The measures of three points (0.01 mm): sides in mm to 0.01, angles
    // in degrees to 0.01, as the page opens with them.
    static void Measure(const QPoint& A, const QPoint& B, const QPoint& C, double sides[3], double angles[3]);

    QCheckBox* userDefineBox() const { return m_pUserDefine; }
    QRadioButton* methodButton(int i) const { return m_pMethods[i]; }
    // Edits a, b, c, A, B, C.
    QLineEdit* edit(int i) const { return m_pEdits[i]; }
    QPushButton* checkButton() const { return m_pCheck; }

    CGeometryObject* m_pTriangle = nullptr; // not owned
    double m_dSideA = 0, m_dSideB = 0, m_dSideC = 0;    // mm
    double m_dAngleA = 0, m_dAngleB = 0, m_dAngleC = 0; // degrees
    bool m_bUserDefine = false;
    int m_nMethod = 0; // 0 a, b, c; 1 a, c, B; 2 a, B, C

public slots:
    void OnInitDialog() override;
    void OnCheckUserdefine(bool on);
    void OnRadio1(bool);
    void OnRadio2(bool);
    void OnRadio3(bool);
    void OnCheck();

private:
    void showError();
    double* member(int i);
    QCheckBox* m_pUserDefine;
    QRadioButton* m_pMethods[3];
    QGroupBox* m_pSides;
    QGroupBox* m_pAngles;
    QLabel* m_pLabels[6];
    QLineEdit* m_pEdits[6];
    QLabel* m_pUnits[6];
    QPushButton* m_pCheck;
};

#endif // PROPERTYUSERDEFINETRIANGLE_H
