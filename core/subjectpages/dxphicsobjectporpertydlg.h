#ifndef DXPHICSOBJECTPORPERTYDLG_H
#define DXPHICSOBJECTPORPERTYDLG_H

// How a figure behaves as a rigid body in a physics world: fixed or
// movable, and for a movable body its restitution, friction and either a
// fixed mass or a density. A value the user left alone goes back as it
// came, also one beyond its spin box.

#include "foundation/physicsbody.h"
#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;

class dxphicsobjectporpertydlg : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit dxphicsobjectporpertydlg(QWidget* parent = nullptr);
    dxphicsobjectporpertydlg(PhicsObjectPorpertyStuct values, QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QRadioButton* fixedButton() const { return m_pFixed; }
    QRadioButton* movableButton() const { return m_pMovable; }
    QRadioButton* fixedMassButton() const { return m_pFixedMass; }
    QRadioButton* densityButton() const { return m_pDensityButton; }
    QGroupBox* groupBox() const { return m_pGroup; }
    QDoubleSpinBox* restitutionSpin() const { return m_pRestitution; }
    QDoubleSpinBox* frictionSpin() const { return m_pFriction; }
    QDoubleSpinBox* massSpin() const { return m_pMass; }
    QDoubleSpinBox* densitySpin() const { return m_pDensity; }

    PhicsObjectPorpertyStuct m_physicsProperty;

private slots:
    void updateUI(bool);

private:
    void setupUi();
    QRadioButton* m_pFixed;
    QRadioButton* m_pMovable;
    QGroupBox* m_pGroup;
    QDoubleSpinBox* m_pRestitution;
    QDoubleSpinBox* m_pFriction;
    QRadioButton* m_pFixedMass;
    QDoubleSpinBox* m_pMass;
    QRadioButton* m_pDensityButton;
    QDoubleSpinBox* m_pDensity;
    CDXShownValue m_restitution, m_friction, m_mass, m_density;
};

#endif // DXPHICSOBJECTPORPERTYDLG_H
