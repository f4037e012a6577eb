#ifndef ZOOMWINDOW_H
#define ZOOMWINDOW_H

// A window whose editor tab's zoom the previewing zoom dialog sets; it
// keeps every zoom it was given.

#include "dialogs/dxzoom.h"

#include <QtCore/QVector>
#include <QtWidgets/QWidget>

class ZoomWindow : public QWidget, public CDXZoomTarget
{
public:
    double scale() const override { return m_dScale; }
    void setScaleDouble(const double &scale) override
    {
        m_dScale = scale;
        m_set << scale;
    }
    double m_dScale = 1.25;
    QVector<double> m_set;
};

#endif // ZOOMWINDOW_H
