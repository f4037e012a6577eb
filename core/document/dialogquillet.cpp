/*
 * The constructor fixes the page geometry once, and each OnDraw only turns on antialiasing and
 * hands the painter to DrawNormal.
 */
#include "document/dialogquillet.h"

#include <QtGui/QPainter>

namespace {

// Practically endless: the area never starts a second page.
constexpr qint32 kEndlessPage = 0x40000000;

} // namespace

CDialogQuillet::CDialogQuillet(CDXDocument* document, QRect rect) : CDXDraTypesetArea(document)
{
    // QRect::right() is the last column inside, so edges 10 and 209 give 200 pixels to convert.
    m_nPageWidth = qint32(PixelToMM(long(rect.right()) - rect.left() + 1));
    m_nPageHeight = kEndlessPage;
    m_nPageLeftGap = 0;
    m_nPageGap = 0;
    m_nScrollX = 0;
    m_nScrollY = 0;
    m_nLeftMargin = m_nRightMargin = m_nTopMargin = m_nBottomMargin = 0;
}

void CDialogQuillet::OnDraw(QPainter& painter, CPrintInfo*)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawNormal(painter, nullptr);
}
