/*
 * Keeps a caret line and a widget just large enough for it, and blinks it over the page image.
 * Position, height and slant changes all end in refreshEndPoint(), which derives both line and
 * geometry. Showing starts a timer whose ticks flip m_bBlinkOn and repaint; hiding stops it.
 */
#include "document/dracaret.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

#include <cmath>
#include <cstdlib>

DraCaret::DraCaret(QImage* image, QWidget* parent) : QWidget(parent), m_pParentWidget(parent), m_pImage(image)
{
    setup();
}

DraCaret::DraCaret(QPixmap* pixmap, QWidget* parent) : QWidget(parent), m_pParentWidget(parent), m_pPixmap(pixmap)
{
    setup();
}

void DraCaret::setup()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_pen = QPen(Qt::white, 2);
    m_lineCaret = QLine(QPoint(0, 0), QPoint(0, 20));
    setGeometry(QRect(QPoint(0, 0), QPoint(0, 20)));
    // The parent becomes the filter, so it sees the caret's events before the caret does.
    if (m_pParentWidget)
        installEventFilter(m_pParentWidget);
}

void DraCaret::setPos(QPoint p)
{
    if (p == m_ptPos)
        return;
    m_ptPos = p;
    refreshEndPoint();
}

void DraCaret::setCaretHeight(int h)
{
    // Heights outside 1 to 50 are dropped, not clamped: 51 leaves the old height.
    if (h < 1 || h > 50 || h == m_nHeight)
        return;
    m_nHeight = h;
    refreshEndPoint();
}

void DraCaret::setItalic(int degrees)
{
    if (degrees == m_nAngle)
        return;
    m_nAngle = degrees;
    refreshEndPoint();
}

void DraCaret::refreshEndPoint()
{
    const double a = m_nAngle * 2 * 3.14159265359 / 360;
    const int bx = int(std::trunc(std::sin(a) * m_nHeight));
    const int by = int(std::trunc(std::cos(a) * m_nHeight));
    // The line starts at m_ptPos for either slant. Height 20 at -12 degrees gives bx = -4 and by =
    // 19, so the line runs from (4, 0) to (0, 19) and the widget moves 4 pixels left.
    const int ex = bx >= 0 ? bx : 0, sx = bx >= 0 ? 0 : -bx;
    const int ey = by >= 0 ? by : 0, sy = by >= 0 ? 0 : -by;
    m_lineCaret = QLine(QPoint(sx, sy), QPoint(ex, ey));
    const QPoint p = m_ptPos;
    setGeometry(QRect(QPoint(p.x() - sx, p.y() - sy), QPoint(p.x() + std::abs(bx) - sx, p.y() + std::abs(by) - sy)));
    update();
}

void DraCaret::setCaretWidth(int w)
{
    if (w >= 1 && w <= 10)
        m_pen.setWidth(w);
}

void DraCaret::setColor(const QColor& colour) { m_pen.setColor(colour); }

void DraCaret::showEvent(QShowEvent*)
{
    // One blink timer, whatever the number of shows; a caret that moved
    // shows at once.
    m_bBlinkOn = true;
    if (m_nTimerID)
        killTimer(m_nTimerID);
    m_nTimerID = startTimer(500, Qt::CoarseTimer);
}

void DraCaret::hideEvent(QHideEvent*)
{
    if (m_nTimerID)
        killTimer(m_nTimerID);
    m_nTimerID = 0;
}

void DraCaret::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerID)
        return;
    m_bBlinkOn = !m_bBlinkOn;
    repaint();
}

void DraCaret::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_pImage && !m_pImage->isNull())
        painter.drawImage(rect(), *m_pImage, geometry());
    // Difference with a white pen inverts what lies beneath: a channel of 200 becomes 55.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    if (m_bBlinkOn) {
        painter.setPen(m_pen);
        painter.drawLine(m_lineCaret);
    }
}
