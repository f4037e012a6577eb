/*
 * Shows one number for editing: initData writes it to the line edit and exchangeData reads it
 * back, both doing nothing before setup.
 */
#include "dialogs/usertocircuit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

UsertoCircuit::UsertoCircuit(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void UsertoCircuit::setup()
{
    resize(141, 36);
    auto* label = new QLabel(this);
    label->setGeometry(4, 8, 40, 20);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setGeometry(48, 7, 88, 22);
}

void UsertoCircuit::initData()
{
    // 1234567 shows as 1.23457e+06.
    if (m_pEdit)
        m_pEdit->setText(QString::number(m_dValue, 'g', 6));
}

void UsertoCircuit::exchangeData()
{
    if (m_pEdit)
        m_dValue = m_pEdit->text().toDouble();
}
