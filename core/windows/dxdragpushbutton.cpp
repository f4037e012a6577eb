/*
 * Turns a press and drag on the button into moving its tool bar: the press arms the drag, the
 * first move makes the bar a top-level window, and further moves place it at the pointer until the
 * release.
 */
#include "windows/dxdragpushbutton.h"

#include "windows/toolbar.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

CDXDragPushButton::CDXDragPushButton(CToolBar* bar, QWidget* parent)
    : QPushButton(parent), m_pToolBar(bar)
{
}

void CDXDragPushButton::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    m_bFirstMove = true;
    event->accept();
}

void CDXDragPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    event->accept();
}

void CDXDragPushButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_bPressed || !m_pToolBar)
        return;
    if (m_bFirstMove && m_pToolBar->windowFlags() != Qt::Window) {
        m_pToolBar->setWindowFlags(Qt::Window);
        m_bFirstMove = false;
    }
    // Qt hides a widget when its window flags change, so the bar has to be shown again here.
    m_pToolBar->setVisible(true);
    m_pToolBar->move(mapToGlobal(event->pos()));
}

void CDXDragPushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const int y = height() / 2;
    for (int x = 5; x < width() - 10; x += 4) {
        painter.fillRect(QRect(x, y, 3, 3), Qt::white);
        painter.fillRect(QRect(x, y, 2, 2), Qt::darkGray);
    }
}
