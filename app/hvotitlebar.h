#ifndef HVOTITLEBAR_H
#define HVOTITLEBAR_H

#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

// A plain widget that paints its style background, so that a style sheet's
// background, border and radius show on it. Base of the shell's bars.
class HvoGenenralForm : public QWidget
{
    Q_OBJECT
public:
    explicit HvoGenenralForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Turns a drag with the left button into movement reports; whoever connects
// moveFrame moves its window by the reported amount. Presses that a child
// widget takes (a button) never start a drag.
class HvoMoveFrameForm : public QWidget
{
    Q_OBJECT
public:
    explicit HvoMoveFrameForm(QWidget* parent = nullptr);

signals:
    // The movement in global coordinates since the press or the last report.
    void moveFrame(QPoint pt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bPressed = false;
    QPoint m_ptLast;
};

// The hosted window's own title bar: the title, then maximise, minimise and
// close. The bar only reports the clicks; the window acts on them.
class HvoSimpleHeadForm : public HvoMoveFrameForm
{
    Q_OBJECT
public:
    explicit HvoSimpleHeadForm(QWidget* parent = nullptr);

    // The bar's maximum height for the current dpi (30 at 72 dpi).
    void AdjustWindowSize();

signals:
    void closeHead();
    void minHead();
    void maxHead();

public slots:
    void BtnMax_Event();
    void BtnMin_Event();
    void BtnClose_Event();
    void MWlogicalDotsPerInchChanged(double dpi);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Q_DISABLE_COPY(HvoSimpleHeadForm)

    QLabel* m_labelTitle;
    QToolButton* m_btnMax;
    QToolButton* m_btnMin;
    QToolButton* m_btnClose;
    QWidget* m_widgetSpace;
    QHBoxLayout* m_layout;
};

#endif // HVOTITLEBAR_H
