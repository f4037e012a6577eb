// The text engine's access to the document root and to the descriptors.

#include "layout/typesetroot.h"

#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetarea.h"

#include <algorithm>

namespace {

// Conversions of an area outside any document: 72 dpi, zoom 1.0.
CDXDraTypesetArea &Neutral()
{
    // One instance serves every area that has no root. The zoom is written again on each call, so
    // a value left on the shared object cannot reach the next caller.
    static CDXDraTypesetArea s_neutral;
    s_neutral.m_dZoom = 1.0;
    return s_neutral;
}

CDXDraTypesetArea *RootOf(CDXTypesetArea *pArea)
{
    return pArea ? pArea->GetRoot() : nullptr;
}

// Both a null area and an area without a root end at the neutral object, so the conversions below
// need no null check. The result refers to the live root, not to a copy, and follows its current
// zoom and resolution.
CDXDraTypesetArea &Conv(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    return pRoot ? *pRoot : Neutral();
}

} // namespace

namespace DXRoot {

long MMToPixel(CDXTypesetArea *pArea, long nMM) { return Conv(pArea).MMToPixel(nMM); }
long PixelToMM(CDXTypesetArea *pArea, long nPixels) { return Conv(pArea).PixelToMM(nPixels); }
double DblMMToPixel(CDXTypesetArea *pArea, double dMM) { return Conv(pArea).DblMMToPixel(dMM); }
long TwipsToPixel(CDXTypesetArea *pArea, long nTwips) { return Conv(pArea).TwipsToPixel(nTwips); }
long FontMM(CDXTypesetArea *, CFontDescr *pFont)
{
    // Point size x 20 twips, in 0.01 mm, truncated.
    if (!pFont)
        return 423;
    // pointSizeF() is -1 for a font sized in pixels, and such a font counts as 12 points. 12
    // points are 240 twips, 240 x 2540 / 1440 = 423.3, hence 423, the same answer as for a null
    // descriptor.
    const double dPoints = pFont->m_Font.pointSizeF() > 0 ? pFont->m_Font.pointSizeF() : 12.0;
    return long(dPoints * 20.0 * 2540.0 / 1440.0);
}
long LogicXToDevice(CDXTypesetArea *pArea, long nX) { return Conv(pArea).LogicXCoordToDeviceCoord(nX); }
long DeviceXToLogic(CDXTypesetArea *pArea, long nX) { return Conv(pArea).DeviceXCoordToLogicCoord(nX); }
long LogicYToDevice(CDXTypesetArea *pArea, long nY) { return Conv(pArea).LogicYCoordToDeviceCoord(nY); }
long DeviceYToLogic(CDXTypesetArea *pArea, long nY) { return Conv(pArea).DeviceYCoordToLogicCoord(nY); }
QPoint LogicToDevice(CDXTypesetArea *pArea, QPoint pt) { return Conv(pArea).LogicCoordToDeviceCoord(pt); }

CDXScreenFont &ScreenFont(CDXTypesetArea *pArea, CFontDescr *pFont)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    CDXDraTypesetArea &conv = pRoot ? *pRoot : Neutral();
    // The size goes in as a function, so the conversion runs only if Get calls it. The floor of 1
    // keeps a tiny font at a small zoom from ending up with no pixels.
    return conv.FontMetrics().Get(pFont, pRoot ? pRoot->m_dZoom : 1.0, conv.m_nLogPixelsX, [&] {
        return int(std::max<long>(1, conv.MMToPixel(FontMM(pArea, pFont))));
    });
}

CDXScreenFont &ScreenFont(CDXTypesetArea *pArea, CFontDescr *pFont, int nPixels)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    CDXDraTypesetArea &conv = pRoot ? *pRoot : Neutral();
    // The caller's size is already in pixels and is not converted or scaled here; 0 and negative
    // sizes become 1.
    return conv.FontMetrics().Get(pFont, pRoot ? pRoot->m_dZoom : 1.0, conv.m_nLogPixelsX,
                                  [nPixels] { return std::max(1, nPixels); });
}

double Zoom(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    return pRoot ? pRoot->m_dZoom : 1.0;
}

void SetZoom(CDXTypesetArea *pArea, double dZoom)
{
    // Without a root nothing is stored, and Zoom() goes on answering 1.0; the neutral object is
    // not touched.
    if (CDXDraTypesetArea *pRoot = RootOf(pArea))
        pRoot->m_dZoom = dZoom;
}

long PageRightEdge(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    return pRoot ? long(pRoot->m_nPageWidth) - pRoot->m_nLeftMargin : -1;
}

long ViewHeightMM(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    return pRoot ? pRoot->PixelToMM(long(pRoot->GetViewRect().height())) : 0;
}

qint64 SelectionAnchor(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    // The root keeps one anchor for the whole document, and it counts only for the active area.
    // Other areas of the same document read -1 even while a selection exists.
    return pRoot && pRoot->m_pCurTypesetArea == pArea ? pRoot->m_nBlockStart : -1;
}

void SetSelectionAnchor(CDXTypesetArea *pArea, qint64 nAnchor)
{
    // The value is stored whether or not pArea is active, and is then read back through whichever
    // area is active.
    if (CDXDraTypesetArea *pRoot = RootOf(pArea))
        pRoot->m_nBlockStart = nAnchor;
}

bool IsActiveArea(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    // The root test comes first: a null pArea must not match a root whose active area is null.
    return pRoot && pRoot->m_pCurTypesetArea == pArea;
}

void SetActiveArea(CDXTypesetArea *pArea, CDXTypesetArea *pActive)
{
    // pArea only leads to the root. The anchor stays as it was, so the newly active area reads the
    // old one until it is set again.
    if (CDXDraTypesetArea *pRoot = RootOf(pArea))
        pRoot->m_pCurTypesetArea = pActive;
}

CDXTypesetArea *ActiveArea(CDXTypesetArea *pArea)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    return pRoot ? pRoot->m_pCurTypesetArea : nullptr;
}

bool IsOutputDrawing() { return CDXDraTypesetArea::m_prcMeta != nullptr; }

void SetMathMode(bool bMathMode)
{
    CDXDraTypesetArea::m_bMathMode = bMathMode;
}

bool IsDrawingOnScreen(CDXTypesetArea *pArea)
{
    // The picture state is static, so while it is set the answer is false for areas of all
    // documents.
    if (CDXDraTypesetArea::m_prcMeta)
        return false;
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    // A negative display page means that no page is being printed; page 0 already counts as
    // printing. An area without a root counts as on the screen.
    return !pRoot || pRoot->m_nDisplayPage < 0;
}

bool IsShowingEditMarks(CDXTypesetArea *pArea)
{
    return CDXDraTypesetArea::m_bShowParaMark && IsDrawingOnScreen(pArea);
}

int FindOrAddFont(CDXTypesetArea *pArea, CFontDescr *pFont)
{
    CDXDraTypesetArea *pRoot = RootOf(pArea);
    return pRoot ? pRoot->GetFontDsrID(pFont, true) : -1;
}

} // namespace DXRoot

QFont DXFontOf(CFontDescr *pFont) { return pFont ? pFont->m_Font : QFont(); }
quint32 DXFontColor(CFontDescr *pFont) { return pFont ? pFont->m_nColor : 0xff000000u; }
int DXFontVerticalOffset(CFontDescr *pFont) { return pFont ? pFont->m_nDnOff : 0; }
long DXFontDnOffTwips(CFontDescr *pFont) { return pFont ? pFont->GetDnOffTwips() : 0; }

// All three outputs are written in every case, with 0 for a null descriptor. Line spacing keeps
// its sign, while a stored space before of -120 comes out as 0.
void DXParaSpacing(CParaDescr *pPara, int &nLineSpacing, int &nBefore, int &nAfter)
{
    // A stored format may hold negative spacing, which would lift a
    // paragraph over the one before it or above its page: it lays out as 0.
    nLineSpacing = pPara ? int(pPara->m_nLineSpace) : 0;
    nBefore = pPara ? std::max(0, int(pPara->m_nSpaceBefore)) : 0;
    nAfter = pPara ? std::max(0, int(pPara->m_nSpaceAfter)) : 0;
}
