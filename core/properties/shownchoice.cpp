#include "properties/shownchoice.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

#include <cmath>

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

bool CDXShownValue::Touched() const
{
    const double v = m_pSpin->value();
    return v != m_dShown && !(std::isnan(v) && std::isnan(m_dShown));
}

double CDXShownValue::spinValue() const { return m_pSpin->value(); }

void CDXShownCount::Show(int value)
{
    m_pSpin->setValue(value);
    m_nShown = m_pSpin->value();
}

bool CDXShownCount::Touched() const { return m_pSpin->value() != m_nShown; }

int CDXShownCount::spinValue() const { return m_pSpin->value(); }

void CDXShownRadio::Show(int value)
{
    // Exclusive buttons refuse to clear the checked one: exclusivity is
    // off while they are cleared, and the clearing is not signalled (only
    // the shown value's button reports its change).
    for (QAbstractButton* button : qAsConst(m_buttons)) {
        QButtonGroup* group = button->group();
        const bool exclusive = button->autoExclusive();
        const bool groupExclusive = group && group->exclusive();
        button->setAutoExclusive(false);
        if (group)
            group->setExclusive(false);
        {
            const QSignalBlocker quiet(button);
            button->setChecked(false);
        }
        if (group)
            group->setExclusive(groupExclusive);
        button->setAutoExclusive(exclusive);
    }
    if (QAbstractButton* button = m_buttons.value(value))
        button->setChecked(true);
    m_nShown = Checked();
}

int CDXShownRadio::Checked() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i)->isChecked())
            return i;
    return -1;
}
