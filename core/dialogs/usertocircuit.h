#ifndef USERTOCIRCUIT_H
#define USERTOCIRCUIT_H

#include <QtWidgets/QWidget>

class QLineEdit;

// One value of a circuit element in a line edit, six significant digits.
class UsertoCircuit : public QWidget
{
    Q_OBJECT

public:
    explicit UsertoCircuit(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Creates the label and the line edit.
    void setup();
    void initData();
    // A text that is not a number reads as 0.
    void exchangeData();

    double m_dValue = 0.0;

private:
    QLineEdit* m_pEdit = nullptr;
};

#endif // USERTOCIRCUIT_H
