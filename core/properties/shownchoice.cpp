/*
 * Records what a control displays right after it is filled, so that Touched can tell a user's
 * change from a value the control could not represent. Watch comes first, then Show for the value,
 * then Touched, or Take where the class has it, when values are read back. The combo and spin
 * classes use their stored pointer unchecked, so Watch must precede the rest.
 */
#include "properties/shownchoice.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

#include <cmath>
#include <type_traits>

void CDXShownChoice::Watch(QComboBox* combo)
{
    m_pCombo = combo;
    // Qt emits activated for user picks, not for setCurrentIndex, so Show does not mark itself as
    // a pick. The lambda holds this, which must stay valid while the combo lives.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this](int) { m_bPicked = true; });
}

void CDXShownChoice::Show(int index)
{
    m_nShown = index >= 0 && index < m_pCombo->count() ? index : 0;
    m_pCombo->setCurrentIndex(m_nShown);
    m_bPicked = false;
}

bool CDXShownChoice::Touched() const { return m_bPicked || m_pCombo->currentIndex() != m_nShown; }

template <class Spin, class Value>
void CDXShownSpin<Spin, Value>::Show(Value value)
{
    m_pSpin->setValue(value);
    // Read back after clamping: with a range of 0 to 100, Show(250) stores 100, so Touched stays
    // false and Take leaves the member at 250.
    m_shown = m_pSpin->value();
}

template <class Spin, class Value>
bool CDXShownSpin<Spin, Value>::Touched() const
{
    const Value v = m_pSpin->value();
    if constexpr (std::is_floating_point_v<Value>)
        return v != m_shown && !(std::isnan(v) && std::isnan(m_shown));
    else
        return v != m_shown;
}

template <class Spin, class Value>
Value CDXShownSpin<Spin, Value>::current() const
{
    return m_pSpin->value();
}

// The template bodies live in this source file, so another spin box type needs its own
// instantiation here.
template class CDXShownSpin<QDoubleSpinBox, double>;
template class CDXShownSpin<QSpinBox, int>;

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
    // With three buttons, Show(7) checks none and stores -1, not 7; Touched then stays false until
    // a button is checked.
    m_nShown = Checked();
}

int CDXShownRadio::Checked() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i)->isChecked())
            return i;
    return -1;
}
