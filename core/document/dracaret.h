#ifndef DRACARET_H
#define DRACARET_H

// The text caret: a tiny child widget of the view that shows the page
// beneath it, inverts it along the caret line and blinks.

#include <QLine>
#include <QPen>
#include <QPoint>
#include <QWidget>

class QImage;
class QPixmap;

class DraCaret : public QWidget
{
public:
    DraCaret(QImage* image, QWidget* parent);
    DraCaret(QPixmap* pixmap, QWidget* parent);

    void setPos(QPoint p);
    void setCaretHeight(int h);
    void setItalic(int degrees);
    void refreshEndPoint();
    void setCaretWidth(int w);
    void setColor(const QColor& colour);
    QPoint getCaretPos() const { return m_ptPos; }
    int caretHeight() const { return m_nHeight; }
    int caretAngle() const { return m_nAngle; }
    bool isBlinkOn() const { return m_bBlinkOn; }
    int blinkTimerId() const { return m_nTimerID; }
    QLine caretLine() const { return m_lineCaret; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setup();

    int m_nTimerID = 0;
    QPen m_pen;
    int m_nHeight = 20;
    int m_nAngle = 0;
    QLine m_lineCaret;
    QWidget* m_pParentWidget = nullptr;
    bool m_bBlinkOn = false;
    // The pixmap constructor's background; never drawn.
    [[maybe_unused]] QPixmap* m_pPixmap = nullptr;
    QImage* m_pImage = nullptr;
    QPoint m_ptPos;
};

#endif // DRACARET_H
