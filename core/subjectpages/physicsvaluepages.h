#ifndef PHYSICSVALUEPAGES_H
#define PHYSICSVALUEPAGES_H

// Small pages of one object each: the angles of a meter dial, the hatched
// band of an arc-shaped floor, the gap of a sound wave, and the incidence
// angle and refractive index of a light ray's medium. The dial, floor and
// wave keep their values as 16-bit hundredths (DXHundredths) and step by
// the unit angle, band width or gap, which must lie above 0 and within
// 655.35.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

class CPropertyMeterDial : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyMeterDial(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    // Edits of start, end and unit angle.
    QLineEdit* edit(int i) const { return m_pEdits[i]; }
    QCheckBox* frameBox() const { return m_pFrame; }
    QCheckBox* digitBox() const { return m_pDigits; }

    bool m_bFrameLine = true;
    bool m_bDigitMarks = true;
    double m_dEndAngle = 0;   // degrees, counter-clockwise
    double m_dStartAngle = 0; // degrees, counter-clockwise
    double m_dUnitAngle = 0.1; // degrees between ticks

private:
    double* member(int i);
    QLabel* m_pLabels[3];
    QLineEdit* m_pEdits[3];
    QString m_strShown[3];
    QCheckBox* m_pFrame;
    QCheckBox* m_pDigits;
};

class CPropertyShadowline : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyShadowline(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QLineEdit* lengthEdit() const { return m_pLength; }
    QCheckBox* flipBox() const { return m_pFlip; }

    double m_dHatchLength = 0; // mm
    bool m_bFlipSide = false;  // on OK the band moves to the other side

private:
    QLabel* m_pLabel;
    QLineEdit* m_pLength;
    QString m_strShown;
    QCheckBox* m_pFlip;
};

class CPropertyWaveGap : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyWaveGap(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QLineEdit* gapEdit() const { return m_pGap; }

    double m_dWaveGap = 0; // mm

private:
    void setupUi();
    QLabel* m_pLabel;
    QLineEdit* m_pGap;
    QString m_strShown;
};

class CPropertyRefractionpropertydlg : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyRefractionpropertydlg(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;

    QDoubleSpinBox* angleSpin() const { return m_pAngle; }
    QDoubleSpinBox* indexSpin() const { return m_pIndex; }

    // What the fields let the user give: an angle of incidence up to 90
    // degrees either side, an index from 1 (the medium outside) to 99.99.
    static constexpr double kAngleMost = 90.0;
    static constexpr double kIndexLeast = 1.0;
    static constexpr double kIndexMost = 99.99;

    double m_dIncidentAngle = 0;     // degrees from the normal
    double m_dRefractiveIndex = 1.0; // the medium outside has 1.0

private:
    void setupUi();
    QDoubleSpinBox* m_pAngle;
    QDoubleSpinBox* m_pIndex;
    CDXShownValue m_angle, m_index;
};

#endif // PHYSICSVALUEPAGES_H
