#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "hvofacadewebeditor.h"

#include <QMainWindow>

class MainForm;

// The window of the web-start shell; its central widget is the form, whose
// editor window is the core library's.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    MainForm *Form() const { return m_pMainForm; }

public slots:
    void DealAppStartPara(QString para);

private:
    HvoFacadeWebEditor m_editor;
    MainForm *m_pMainForm;
};

#endif // MAINWINDOW_H
