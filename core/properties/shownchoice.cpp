#include "properties/shownchoice.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>

void CDXShownChoice::Watch(QComboBox* combo)
{
    m_pCombo = combo;
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this](int) { m_bPicked = true; });
}

void CDXShownChoice::Show(int index)
{
    m_nShown = index >= 0 && index < m_pCombo->count() ? index : 0;
    m_pCombo->setCurrentIndex(m_nShown);
    m_bPicked = false;
}

bool CDXShownChoice::Touched() const { return m_bPicked || m_pCombo->currentIndex() != m_nShown; }

void CDXShownValue::Show(double value)
{
    m_pSpin->setValue(value);
    m_dShown = m_pSpin->value();
}

bool CDXShownValue::Touched() const { return m_pSpin->value() != m_dShown; }
