#ifndef TESTDPIFORM_H
#define TESTDPIFORM_H

#include <QWidget>

#include <memory>

class QPushButton;

// A window with one button for checking the look at other screen
// resolutions; nothing shows it.
class TestDPIForm : public QWidget
{
    Q_OBJECT
public:
    explicit TestDPIForm(QWidget *parent = nullptr);
    ~TestDPIForm() override;

private:
    struct Ui
    {
        QPushButton *pushButton = nullptr;
    };
    std::unique_ptr<Ui> ui;
};

#endif // TESTDPIFORM_H
