#ifndef HVOFRAMELESSFORM_H
#define HVOFRAMELESSFORM_H

#include <QColor>
#include <QPoint>
#include <QWidget>

// A top-level window without a native frame: it paints its background and a
// thin border, resizes from eight zones along its edges and moves when
// dragged anywhere else.
class HvoNoFrameForm : public QWidget
{
    Q_OBJECT
public:
    // Zones of m_moveChangeSize.
    enum Zone { Top, Bottom, Left, Right, TopLeft, BottomLeft, BottomRight, TopRight, NoZone };

    explicit HvoNoFrameForm(QWidget* parent = nullptr);

    // The zone and cursor for a global pointer position.
    void AdjustRegionCursor(const QPoint& globalPos);
    int CurrentZone() const { return m_moveChangeSize; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Q_DISABLE_COPY(HvoNoFrameForm)

    int m_nBorderWidth = 1;
    QColor m_colorBack = Qt::white;
    QColor m_colorBorder = QColor(194, 194, 194);
    bool m_bMoveEnabled = true;
    bool m_bPressed = false;
    QPoint m_ptDragOffset;
    int m_moveChangeSize = NoZone;
};

#endif // HVOFRAMELESSFORM_H
