#ifndef DXDRAGPUSHBUTTON_H
#define DXDRAGPUSHBUTTON_H

#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>

class CToolBar;

// The grip of a tool bar, painted as a row of dots. Pressing it and moving
// the mouse tears the bar off into a window of its own that follows the
// pointer. It neither looks pressed nor emits clicks.
class CDXDragPushButton : public QPushButton
{
public:
    CDXDragPushButton(CToolBar* bar, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Q_DISABLE_COPY(CDXDragPushButton)

    bool m_bPressed = false;
    QPointer<CToolBar> m_pToolBar;  // not owned; may go before the grip
    bool m_bFirstMove = false;
};

#endif // DXDRAGPUSHBUTTON_H
