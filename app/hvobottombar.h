#ifndef HVOBOTTOMBAR_H
#define HVOBOTTOMBAR_H

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QToolButton;

// The hosted window's bottom row: a grey line above "放弃并关闭" and
// "保存修改". The bar only reports the clicks; the window saves or discards
// and closes.
class HvoSimpleTailForm : public QWidget
{
    Q_OBJECT
public:
    explicit HvoSimpleTailForm(QWidget* parent = nullptr);

    // The bar's maximum height and the buttons' minimum size for the current dpi.
    void AdjustWindowSize();

signals:
    void save();
    void dropAndQuit();

public slots:
    void MWlogicalDotsPerInchChanged(double dpi);
    void OnBtnSave();
    void OnBtnDropAndQuit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Q_DISABLE_COPY(HvoSimpleTailForm)

    QToolButton* m_btnSave;
    QToolButton* m_btnDropAndQuit;
    QHBoxLayout* m_pBtnLayout;
    QGridLayout* m_layout;
};

#endif // HVOBOTTOMBAR_H
