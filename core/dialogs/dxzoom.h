#ifndef DXZOOM_H
#define DXZOOM_H

#include <QtCore/QVector>
#include <QtWidgets/QDialog>

class QRadioButton;

// What the previewing zoom dialog needs of the window that opens it: the
// zoom of its editor tab. The full main window implements it.
class CDXZoomTarget
{
public:
    virtual ~CDXZoomTarget() = default;
    virtual double scale() const = 0;
    virtual void setScaleDouble(const double& scale) = 0;
};

// A zoom dialog that applies each choice at once to the parent's editor tab
// (when the parent is a CDXZoomTarget) and puts the former zoom back when it
// is rejected in any way: Cancel, Escape or the title-bar close.
class CDXZoom : public QDialog
{
    Q_OBJECT

public:
    explicit CDXZoom(QWidget* parent = nullptr);

    void reject() override;

    double oldZoom = 1.0;

private slots:
    void updatePreview();
    bool closeIndependentProcess();

private:
    CDXZoomTarget* m_pTarget;
    QVector<QRadioButton*> m_vecChoices; // in the zoom kinds' order
};

#endif // DXZOOM_H
