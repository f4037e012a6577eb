#ifndef PROPERTYRECORDS_H
#define PROPERTYRECORDS_H

// Line, fill and arrow property records: value types that compare, write
// and read themselves in both file flavours, and select pens and brushes.

#include "foundation/dxunits.h"

#include <QtCore/QPoint>
#include <QtCore/QtGlobal>
#include <QtGui/QPixmap>

class QBrush;
class QIODevice;
class QPainter;
class QPen;

// The drawing modes and root settings that decide pens and brushes. The
// geometry-object base fills it from its statics (drag outline, highlight,
// drag type) and the document root from its zoom, colours and focus.
struct tagDrawModes
{
    bool bDrawDragShape = false;       // the drag outline is being drawn
    bool bHighLight = false;           // objects are drawn highlighted
    int nDragType = -1;                // -4 while a new object is sized by the drag
    bool bFocusHasNoDragTags = false;  // the focused object answers no drag tags
    double dZoom = 1.0;
    quint32 colorDragShape = 0xff6666cc;
    quint32 colorHighLight = 0xffff0000;
    quint32 colorHighLight1 = 0xff0000ff; // for objects already drawn in the first
    // The configuration's fill bitmap for a pattern id (100 to 105).
    QPixmap (*pfnFillBitmap)(int nId) = nullptr;

    long MMToPixel(long nMM) const { return DxMMToPixel(nMM, dZoom); }
    quint32 HighlightColor(quint32 color) const
    {
        return color == colorHighLight ? colorHighLight1 : colorHighLight;
    }
};

struct tagPropertyLine
{
    qint32 m_nStyle = 1;            // Qt pen style: 0 none, 1 solid ... 5 dash-dot-dot
    quint32 m_nColor = 0xff000000;  // alpha not used
    quint16 m_nWidth = 25;          // 0.01 mm
    quint16 m_nCapStyle = 0;        // Qt cap style (0, 0x10, 0x20)
    quint16 m_nJoinStyle = 0;       // Qt join style (0, 0x40, 0x80)
    quint16 m_nExtra1 = 0;          // carried by the Windows-compatible flavour only
    quint16 m_nExtra2 = 0;

    bool operator==(const tagPropertyLine &o) const;
    bool operator!=(const tagPropertyLine &o) const { return !(*this == o); }

    void Write(QIODevice *pDevice) const;
    // False, leaving the record as it was, when the fields are cut short.
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    void GetPen(QPen &pen, const tagDrawModes &modes = tagDrawModes()) const;
    void Select(QPainter &painter, const tagDrawModes &modes = tagDrawModes()) const;
    void SelectPen(QPainter &painter, QPen &pen, const tagDrawModes &modes = tagDrawModes()) const;

    // Pen style codes of the Windows-compatible flavour.
    static qint32 StyleToFile(qint32 nStyle);
    static qint32 StyleFromFile(qint32 nCode);
};

struct tagPropertyFill
{
    quint32 m_nColor = 0xff000000;   // alpha honoured
    quint32 m_nBkColor = 0xffffffff; // painted between hatch lines
    quint32 m_nExtra1 = 0;           // carried by the Windows-compatible flavour only
    quint16 m_nExtra2 = 0;
    quint8 m_nKind = 0;              // 0 none, 1 solid, 2 gradient, 3 hatch, 4 bitmap
    quint8 m_nPattern = 0;           // kind 3: Qt brush style; kind 4: fill-bitmap id

    bool operator==(const tagPropertyFill &o) const;
    bool operator!=(const tagPropertyFill &o) const { return !(*this == o); }

    void Write(QIODevice *pDevice) const;
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    // A hatch record normalises its stored pattern here.
    void GetBrush(QBrush &brush, const tagDrawModes &modes = tagDrawModes());
    // The hatch pattern a kind-3 fill is drawn and kept with.
    static quint8 DrawnHatch(quint8 nPattern);
    void Select(QPainter &painter, const tagDrawModes &modes = tagDrawModes());
    void SelectBrush(QPainter &painter, QBrush &brush, const tagDrawModes &modes = tagDrawModes());

    static quint8 PatternToFile(quint8 nPattern);
    static quint8 PatternFromFile(quint8 nCode);
};

// Arrowhead kinds of both arrow records.
enum
{
    DX_ARROW_NONE = 0,
    DX_ARROW_TRIANGLE = 1,
    DX_ARROW_OPEN = 2,
    DX_ARROW_NOTCHED = 3,
    DX_ARROW_DIAMOND = 4,
    DX_ARROW_CIRCLE = 5
};

struct tagPropertyLineArrow
{
    quint8 m_nStartKind = 0;
    quint8 m_nEndKind = 0;
    quint16 m_nStartLength = 300;   // along the line, 0.01 mm
    quint16 m_nEndLength = 300;
    quint16 m_nStartWidth = 300;    // full width across the line, 0.01 mm
    quint16 m_nEndWidth = 300;
    quint32 m_nStartColor = 0xff000000;
    quint32 m_nEndColor = 0xff000000;
    quint32 m_nStartStyle = 1;      // pen style of an open arrowhead's strokes
    quint32 m_nEndStyle = 1;

    bool operator==(const tagPropertyLineArrow &o) const;
    bool operator!=(const tagPropertyLineArrow &o) const { return !(*this == o); }

    void Write(QIODevice *pDevice) const;
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    // Draws the line with the painter's pen, shortened under its arrowheads,
    // then both arrowheads at the unshortened ends.
    void DrawArrowLine(QPainter &painter, QPoint start, QPoint end,
                       const tagDrawModes &modes = tagDrawModes()) const;
    // One arrowhead at tip, pointing away from angle; lengths in pixels.
    // The head's outline is turned by the painter's rotate of HeadDegrees.
    static void DrawArrow(QPainter &painter, QPoint tip, quint8 nKind, double dAngle, int nLength,
                          int nHalfWidth, double dPenWidth, quint32 nColor, quint32 nStyle,
                          const tagDrawModes &modes = tagDrawModes());
    // The outline of a filled arrowhead in its own frame (tip at the origin,
    // body towards +x); empty for the kinds that are not polygons.
    static QPolygon HeadOutline(quint8 nKind, int nLength, int nHalfWidth);
    // The degrees DrawArrow turns the painter by for a head pointing away
    // from angle.
    static double HeadDegrees(double dAngle);
    // The colour a filled arrowhead of colour nColor is painted in.
    static quint32 HeadFill(quint32 nColor, const tagDrawModes &modes);
    // Direction (radians, counter-clockwise on screen, [0, 2pi)) from p toward q.
    static double DirectionAngle(QPoint p, QPoint q);
    // How far the line end under an arrowhead moves toward the other end,
    // in pixels; kind 5 first makes length and half width the smaller one.
    static double ShortenBy(quint8 nKind, long &nLength, long &nHalfWidth);
};

struct tagPropertyArrow
{
    quint8 m_nKind = 0;
    quint16 m_nLength = 300;
    quint16 m_nWidth = 300;
    quint32 m_nColor = 0xff000000;  // edited and saved; drawing takes the caller's
    quint32 m_nStyle = 1;

    bool operator==(const tagPropertyArrow &o) const;
    bool operator!=(const tagPropertyArrow &o) const { return !(*this == o); }

    void Write(QIODevice *pDevice) const;
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    // nLineWidth in 0.01 mm.
    void DrawArrow(QPainter &painter, QPoint tip, double dAngle, int nLineWidth, quint32 nColor,
                   const tagDrawModes &modes = tagDrawModes()) const;
};

#endif // PROPERTYRECORDS_H
