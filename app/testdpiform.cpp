/*
 * Builds a 400 by 300 window in code, with one button at a fixed place; the window owns the
 * button, and the Ui holder just keeps a pointer to it.
 */
#include "testdpiform.h"

#include <QCoreApplication>
#include <QPushButton>

TestDPIForm::TestDPIForm(QWidget *parent) : QWidget(parent), ui(new Ui)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TestDPIForm"));
    resize(400, 300);
    ui->pushButton = new QPushButton(this);
    ui->pushButton->setObjectName(QStringLiteral("pushButton"));
    ui->pushButton->setGeometry(QRect(120, 100, 100, 60));
    setWindowTitle(QCoreApplication::translate("TestDPIForm", "Form"));
    ui->pushButton->setText(QCoreApplication::translate("TestDPIForm", "PushButton"));
    QMetaObject::connectSlotsByName(this);
}

TestDPIForm::~TestDPIForm() = default;
