/*
 * Joins the form to the editor it drives and hands start messages straight on to the form.
 */
#include "mainwindow.h"

#include "mainform.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_pMainForm(new MainForm)
{
    m_pMainForm->SetEditor(&m_editor);
    setCentralWidget(m_pMainForm);
}

MainWindow::~MainWindow() = default;

void MainWindow::DealAppStartPara(QString para)
{
    m_pMainForm->ReciveUrlSchemeMsg(para);
}
