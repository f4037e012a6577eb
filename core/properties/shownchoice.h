#ifndef SHOWNCHOICE_H
#define SHOWNCHOICE_H

// What a page or dialog showed in one control, so that a value the user
// left alone goes back exactly as it came, also one the control cannot show
// (a width outside the table, a length beyond the spin box's range).

#include <QtCore/QVector>

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

class CDXShownChoice
{
public:
    // Once, when the control is built: a pick of any entry, the shown one
    // included, counts as a choice.
    void Watch(QComboBox* combo);
    // Shows entry index; a value the combo does not list (-1) shows entry 0.
    void Show(int index);
    // The user picked an entry, or another entry is current.
    bool Touched() const;

private:
    QComboBox* m_pCombo = nullptr;
    int m_nShown = 0;
    bool m_bPicked = false;
};

// What a spin box showed: its value as it could show it (clamped to its
// range); Take gives the member the box's value only when the user changed
// it. CDXShownValue for real and CDXShownCount for integer spin boxes.
template <class Spin, class Value>
class CDXShownSpin
{
public:
    void Watch(Spin* spin) { m_pSpin = spin; }
    void Show(Value value);
    bool Touched() const;
    template <class T>
    void Take(T& member) const
    {
        if (Touched())
            member = T(current());
    }

private:
    Value current() const;
    Spin* m_pSpin = nullptr;
    Value m_shown = Value();
};

using CDXShownValue = CDXShownSpin<QDoubleSpinBox, double>;
using CDXShownCount = CDXShownSpin<QSpinBox, int>;

// An exclusive set of buttons standing for one integer: the value is the
// position of the checked button. A value with no button shows none
// checked and goes back as it came while the user picks none.
class CDXShownRadio
{
public:
    void Watch(const QVector<QAbstractButton*>& buttons) { m_buttons = buttons; }
    void Show(int value);
    // Position of the checked button, -1 for none.
    int Checked() const;
    bool Touched() const { return Checked() != m_nShown; }
    template <class T>
    void Take(T& member) const
    {
        if (Touched())
            member = T(Checked());
    }

private:
    QVector<QAbstractButton*> m_buttons;
    int m_nShown = -1;
};

#endif // SHOWNCHOICE_H
