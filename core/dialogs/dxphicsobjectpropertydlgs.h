#ifndef DXPHICSOBJECTPROPERTYDLGS_H
#define DXPHICSOBJECTPROPERTYDLGS_H

// Pages of simulated bodies: the initial force, torque and impulse of a body
// and when the force applies, and the launch of the simulated cannon. A
// value the user leaves alone goes back as it came, also one beyond what its
// box shows.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;

class dxphicsobjectftipropertydlg : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit dxphicsobjectftipropertydlg(QWidget* parent = nullptr);

    void OnInitDialog() override;
    // A force that is not applied keeps its continuous flag.
    void DoDataExchange() override;

    double m_dForce = 0;
    double m_dForceAngle = 0; // degrees
    double m_dTorque = 0;
    double m_dImpulse = 0;
    double m_dImpulseAngle = 0;
    quint8 m_bApply = 1;
    quint8 m_bContinuous = 0; // at every step rather than once

private slots:
    // The parameters are edited only while the force applies.
    void ifable(bool);

private:
    QRadioButton* m_pNotApplied;
    QRadioButton* m_pAtStart;
    QRadioButton* m_pContinuous;
    QGroupBox* m_pParameters;
    QDoubleSpinBox* m_pBoxes[5]; // force, its angle, torque, impulse, its angle
    CDXShownValue m_shown[5];
};

class dxphicsobjectartillerypropertydlg : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit dxphicsobjectartillerypropertydlg(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void DoDataExchange() override;

    double m_dAngle = 0; // degrees anticlockwise from the right
    double m_dRecoil = 0;
    double m_dShellMass = 0;

private:
    QDoubleSpinBox* m_pBoxes[3];
    CDXShownValue m_shown[3];
};

#endif // DXPHICSOBJECTPROPERTYDLGS_H
