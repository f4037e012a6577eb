#ifndef SHOWNCHOICE_H
#define SHOWNCHOICE_H

// What a page or dialog showed in one control, so that a value the user
// left alone goes back exactly as it came, also one the control cannot show
// (a width outside the table, a length beyond the spin box's range).

class QComboBox;
class QDoubleSpinBox;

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

private:
    QDoubleSpinBox* m_pSpin = nullptr;
    double m_dShown = 0.0;
};

#endif // SHOWNCHOICE_H
