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

class CDXShownValue
{
public:
    void Watch(QDoubleSpinBox* spin) { m_pSpin = spin; }
    // Shows the value as the spin box can (clamped to its range).
    void Show(double value);
    // The spin box holds another value than it was given.
    bool Touched() const;
    // The spin box's value into member, only when it was changed.
    template <class T>
    void Take(T& member) const
    {
        if (Touched())
            member = T(spinValue());
    }

private:
    double spinValue() const;
    QDoubleSpinBox* m_pSpin = nullptr;
    double m_dShown = 0.0;
};

// The same for an integer spin box (counts, turns, percentages).
class CDXShownCount
{
public:
    void Watch(QSpinBox* spin) { m_pSpin = spin; }
    void Show(int value);
    bool Touched() const;
    template <class T>
    void Take(T& member) const
    {
        if (Touched())
            member = T(spinValue());
    }

private:
    int spinValue() const;
    QSpinBox* m_pSpin = nullptr;
    int m_nShown = 0;
};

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
