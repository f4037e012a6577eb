#ifndef PAINTERGUARDS_H
#define PAINTERGUARDS_H

// Scope guards that replace a painter's transform so that an object can draw
// in the view's device coordinates whatever transform the caller had set,
// and one that gives an unclipped painter Qt's faster line path.
// The transform guards save the painter state on construction and restore
// it exactly once: early through Restore() or at the end of the scope. They
// own nothing.
//
// The guards undo the view's scroll position (pixels), taken from the
// document root or given as values; the rotation guard takes the enclosing
// frame's rotation and its centre already converted to device pixels.

#include <QtCore/QPoint>
#include <QtCore/QtGlobal>

class CDXDocumentRoot;
class QPainter;

class CCancelTransformMatrix
{
public:
    CCancelTransformMatrix(CDXDocumentRoot *pRoot, QPainter *pPainter);
    CCancelTransformMatrix(QPainter *pPainter, qint64 nScrollX, qint64 nScrollY);
    ~CCancelTransformMatrix();
    void Restore();

private:
    Q_DISABLE_COPY(CCancelTransformMatrix)
    QPainter *m_pPainter = nullptr;
};

class CDXTypesetAreaRotateState
{
public:
    // nRotation: 1/100 degree; only whole degrees are applied, and a positive
    // rotation turns the drawing counter-clockwise on the screen.
    // ptDeviceCentre: the rotation centre in device pixels; the caller draws
    // at its device coordinates minus this centre.
    CDXTypesetAreaRotateState(QPainter &painter, quint16 nRotation, const QPoint &ptDeviceCentre,
                              qint64 nScrollX, qint64 nScrollY);
    ~CDXTypesetAreaRotateState();
    void Restore();

private:
    Q_DISABLE_COPY(CDXTypesetAreaRotateState)
    QPainter *m_pPainter = nullptr;
};

// Qt's thin-line stroker stores a solid line's pixels directly only under a
// rectangular clip; on a painter without a clip it blends every pixel as a
// span of its own, some thirty times slower. While this guard lives, a
// raster painter that is unclipped and at most moved holds a clip of its
// whole device, which leaves every pixel as it was. Any other painter is
// left alone. Draw under it only what does not choose its way by the
// painter's clip (frames and rules, not objects).
class CDXDeviceClip
{
public:
    explicit CDXDeviceClip(QPainter &painter);
    ~CDXDeviceClip();

private:
    Q_DISABLE_COPY(CDXDeviceClip)
    QPainter *m_pPainter = nullptr;
};

#endif // PAINTERGUARDS_H
