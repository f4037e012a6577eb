#ifndef TYPESETROOT_H
#define TYPESETROOT_H

// The text engine's view of the document root: unit conversions at the
// logical resolution, the zoom, page geometry and editing state. An area
// outside any document (scratch areas, tests of nested areas) gets the
// neutral answers: 72 dpi, zoom 1.0, no selection.

#include <QtCore/QPoint>
#include <QtGui/QFont>

class CDXTypesetArea;
class CDXDraTypesetArea;
class CFontDescr;
class CParaDescr;
class CDXScreenFont;
class QFont;

namespace DXRoot {

long MMToPixel(CDXTypesetArea *pArea, long nMM);
long PixelToMM(CDXTypesetArea *pArea, long nPixels);
double DblMMToPixel(CDXTypesetArea *pArea, double dMM);
long TwipsToPixel(CDXTypesetArea *pArea, long nTwips);
long FontMM(CDXTypesetArea *pArea, CFontDescr *pFont);
long LogicXToDevice(CDXTypesetArea *pArea, long nX);
long DeviceXToLogic(CDXTypesetArea *pArea, long nX);
long LogicYToDevice(CDXTypesetArea *pArea, long nY);
long DeviceYToLogic(CDXTypesetArea *pArea, long nY);
QPoint LogicToDevice(CDXTypesetArea *pArea, QPoint pt);

// The screen font a descriptor is measured and drawn with: its pixel size
// comes from the conversion at the logical resolution and the zoom. Null
// stands for the application's default font as it is.
CDXScreenFont &ScreenFont(CDXTypesetArea *pArea, CFontDescr *pFont);
// The same at a pixel size of the caller's (a sign sized to its formula);
// the descriptor's font carries that size, so that each size is a font of
// its own.
CDXScreenFont &ScreenFont(CDXTypesetArea *pArea, CFontDescr *pFont, int nPixels);

double Zoom(CDXTypesetArea *pArea);
void SetZoom(CDXTypesetArea *pArea, double dZoom);

// Right edge of the page's text in document x (page width less the left
// margin); -1 without a document.
long PageRightEdge(CDXTypesetArea *pArea);
long ViewHeightMM(CDXTypesetArea *pArea);

// Editing state kept by the root.
qint64 SelectionAnchor(CDXTypesetArea *pArea);
void SetSelectionAnchor(CDXTypesetArea *pArea, qint64 nAnchor);
bool IsActiveArea(CDXTypesetArea *pArea);
void SetActiveArea(CDXTypesetArea *pArea, CDXTypesetArea *pActive);
CDXTypesetArea *ActiveArea(CDXTypesetArea *pArea);

// What objects inside text ask of the document-wide state: whether the
// document is being rendered into a picture; the maths input switch.
bool IsOutputDrawing();
void SetMathMode(bool bMathMode);
// Whether pArea's document is drawn on the screen: neither rendered into a
// picture (an export, the host's preview) nor printed page by page.
bool IsDrawingOnScreen(CDXTypesetArea *pArea);
// Whether the marks that only help editing are drawn: paragraph ends, page
// breaks and the boxes of empty slots, all on the paragraph-mark switch,
// and only on the screen.
bool IsShowingEditMarks(CDXTypesetArea *pArea);
// The id of a descriptor equal to pFont in the document's font table, added
// when absent; -1 outside a document.
int FindOrAddFont(CDXTypesetArea *pArea, CFontDescr *pFont);

// Keeps the root's zoom at 1.0 while it lives: layout measures at zoom 1.
class ZoomOne
{
public:
    explicit ZoomOne(CDXTypesetArea *pArea) : m_pArea(pArea), m_dOld(Zoom(pArea)) { SetZoom(pArea, 1.0); }
    ~ZoomOne() { SetZoom(m_pArea, m_dOld); }
    ZoomOne(const ZoomOne &) = delete;
    ZoomOne &operator=(const ZoomOne &) = delete;

private:
    CDXTypesetArea *m_pArea;
    double m_dOld;
};

} // namespace DXRoot

// What the engine reads of the descriptors.
QFont DXFontOf(CFontDescr *pFont);
quint32 DXFontColor(CFontDescr *pFont);
// Vertical offset code (32766 subscript, -32766 superscript, else percent).
int DXFontVerticalOffset(CFontDescr *pFont);
// Twips by which a font's base line moves down (negative: up).
long DXFontDnOffTwips(CFontDescr *pFont);
void DXParaSpacing(CParaDescr *pPara, int &nLineSpacing, int &nBefore, int &nAfter);

#endif // TYPESETROOT_H
