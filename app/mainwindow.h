#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

class MainForm;

// The window of the web-start shell; its central widget is the form.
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
    MainForm *m_pMainForm;
};

#endif // MAINWINDOW_H
