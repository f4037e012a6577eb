/*
 * Gives drawing code a painter set to device coordinates and puts the caller's state back
 * afterwards. The two transform guards share one pair of helpers: one saves and resets, the other
 * restores and forgets the painter. The clip guard works without save and restore and merely
 * switches its own clip off again.
 */
#include "foundation/painterguards.h"

#include "layout/documentroot.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

namespace {

// save() keeps the whole painter state, so pens, brushes and clips set under a guard also end with
// it.
void resetToDevice(QPainter *pPainter, qint64 nScrollX, qint64 nScrollY)
{
    pPainter->save();
    pPainter->resetTransform();
    pPainter->translate(-double(nScrollX), -double(nScrollY));
}

// Clearing the caller's pointer makes a second call do nothing; otherwise Restore() followed by
// the destructor would pop a state saved by someone else.
void restoreOnce(QPainter *&pPainter)
{
    if (pPainter) {
        pPainter->restore();
        pPainter = nullptr;
    }
}

} // namespace

CCancelTransformMatrix::CCancelTransformMatrix(QPainter *pPainter, qint64 nScrollX, qint64 nScrollY)
    : m_pPainter(pPainter)
{
    if (m_pPainter)
        resetToDevice(m_pPainter, nScrollX, nScrollY);
}

CCancelTransformMatrix::CCancelTransformMatrix(CDXDocumentRoot *pRoot, QPainter *pPainter)
    : CCancelTransformMatrix(pPainter, pRoot ? pRoot->m_nScrollX : 0, pRoot ? pRoot->m_nScrollY : 0)
{
}

CCancelTransformMatrix::~CCancelTransformMatrix()
{
    restoreOnce(m_pPainter);
}

void CCancelTransformMatrix::Restore()
{
    restoreOnce(m_pPainter);
}

CDXTypesetAreaRotateState::CDXTypesetAreaRotateState(QPainter &painter, quint16 nRotation,
                                                     const QPoint &ptDeviceCentre, qint64 nScrollX,
                                                     qint64 nScrollY)
    : m_pPainter(&painter)
{
    resetToDevice(m_pPainter, nScrollX, nScrollY);
    m_pPainter->translate(ptDeviceCentre);
    // The division is on integers: 4575 gives 45 and the painter turns by -45, since Qt's positive
    // angles run clockwise.
    if (nRotation != 0)
        m_pPainter->rotate(-double(nRotation / 100)); // whole degrees only
}

CDXTypesetAreaRotateState::~CDXTypesetAreaRotateState()
{
    restoreOnce(m_pPainter);
}

void CDXTypesetAreaRotateState::Restore()
{
    restoreOnce(m_pPainter);
}

CDXDeviceClip::CDXDeviceClip(QPainter &painter)
{
    const QPaintEngine *pEngine = painter.paintEngine();
    const QPaintDevice *pDevice = painter.device();
    // The clip is mapped as everything drawn is, by the whole transform.
    const QTransform t = painter.deviceTransform();
    if (painter.hasClipping() || !pEngine || pEngine->type() != QPaintEngine::Raster || !pDevice
        || t.type() > QTransform::TxTranslate)
        return;
    // The offsets cancel the translation, so the rectangle lands on the device from (0, 0).
    painter.setClipRect(QRectF(-t.dx(), -t.dy(), pDevice->width(), pDevice->height()));
    m_pPainter = &painter;
}

CDXDeviceClip::~CDXDeviceClip()
{
    if (m_pPainter)
        m_pPainter->setClipping(false);
}
