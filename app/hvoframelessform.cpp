/*
 * Moves and resizes a window that has no native frame, using plain mouse events in global
 * coordinates. While no button is down, each pointer move picks an edge zone and its cursor. A
 * left press freezes that zone, and the moves that follow either drag the window or pull the
 * chosen edges until the release.
 */
#include "hvoframelessform.h"

#include "hvoshelllog.h"
#include "hvoshellstyle.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

Qt::CursorShape zoneCursor(int zone)
{
    // Indexed by Zone, so the order must follow the enum: index 5, BottomLeft, gives
    // SizeBDiagCursor and index 8, NoZone, the arrow.
    static const Qt::CursorShape cursors[] = {
        Qt::SizeVerCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
        Qt::ArrowCursor,
    };
    return zone >= 0 && zone < int(sizeof(cursors) / sizeof(cursors[0])) ? cursors[zone] : Qt::ArrowCursor;
}

} // namespace

HvoNoFrameForm::HvoNoFrameForm(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and no zone would be known when
    // the press comes.
    setAttribute(Qt::WA_MouseTracking);
}

void HvoNoFrameForm::AdjustRegionCursor(const QPoint& p)
{
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    // With a border of 1 the band reaches 6 pixels inward: a window whose left edge is at 100
    // takes x from 100 to 106 as left.
    const int d = m_nBorderWidth + 5;
    const bool left = tl.x() <= p.x() && p.x() <= tl.x() + d;
    const bool right = br.x() - d <= p.x() && p.x() <= br.x();
    const bool top = tl.y() <= p.y() && p.y() <= tl.y() + d;
    const bool bottom = br.y() - d <= p.y() && p.y() <= br.y();

    int zone = NoZone;
    // Corners come before edges, because a point in a corner also lies in both of its edges.
    if (top && left)
        zone = TopLeft;
    else if (bottom && right)
        zone = BottomRight;
    else if (bottom && left)
        zone = BottomLeft;
    else if (top && right)
        zone = TopRight;
    else if (left)
        zone = Left;
    else if (right)
        zone = Right;
    else if (top)
        zone = Top;
    else if (bottom)
        zone = Bottom;
    m_moveChangeSize = zone;
    setCursor(zoneCursor(zone));
}

void HvoNoFrameForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_bPressed = true;
    if (m_moveChangeSize != NoZone)
        grabMouse();
    else
        m_ptDragOffset = HvoShellStyle::RoundHalfUp(event->screenPos()) - frameGeometry().topLeft();
}

void HvoNoFrameForm::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint gp = HvoShellStyle::RoundHalfUp(event->screenPos());
    // The zone is chosen only while nothing is pressed, so a fast drag that leaves the band keeps
    // pulling the same edge.
    if (!m_bPressed) {
        AdjustRegionCursor(gp);
        return;
    }
    if (m_moveChangeSize == NoZone) {
        if (m_bMoveEnabled) {
            // A press at (250,130) on a window at (200,100) stores the offset (50,30); moving to
            // (260,135) then puts the window at (210,105).
            move(gp - m_ptDragOffset);
            event->accept();
        }
        return;
    }

    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    QRect r(tl, br);
    // At the minimum height the top edge stays put; moving it further would make Qt hold the size
    // and push the bottom edge down instead.
    const auto moveTop = [&] {
        if (br.y() - gp.y() > minimumSize().height())
            r.setTop(gp.y());
    };
    const auto moveLeft = [&] {
        if (br.x() - gp.x() > minimumSize().width())
            r.setLeft(gp.x());
    };
    switch (m_moveChangeSize) {
    case Top:
        moveTop();
        break;
    case Bottom:
        r.setBottom(gp.y() - 1);
        break;
    case Left:
        moveLeft();
        break;
    case Right:
        r.setRight(gp.x() - 1);
        break;
    case TopLeft:
        moveLeft();
        moveTop();
        break;
    case BottomLeft:
        moveLeft();
        r.setBottom(gp.y() - 1);
        break;
    case BottomRight:
        r.setRight(gp.x() - 1);
        r.setBottom(gp.y() - 1);
        break;
    case TopRight:
        r.setRight(gp.x() - 1);
        moveTop();
        break;
    default:
        return;
    }
    setGeometry(r);
}

void HvoNoFrameForm::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
    releaseMouse();
    setCursor(Qt::ArrowCursor);
}

void HvoNoFrameForm::leaveEvent(QEvent* event)
{
    qCDebug(lcShell) << "HvoNoFrameForm::leaveEvent m_moveChangeSize=" << m_moveChangeSize;
    QWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

void HvoNoFrameForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colorBack);
    painter.setPen(QPen(m_colorBorder, qreal(m_nBorderWidth)));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the minus
    // one that keeps the right and bottom lines visible.
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}
