/*
 * Stores and loads line, fill and arrow records and turns them into pens, brushes and drawn heads.
 * The global g_bNlfFileFlag picks between two byte layouts for lines and fills, so it must have
 * the same value when a record is read as when it was written; the arrow records have a single
 * layout. The draw modes passed in decide how drag shapes and highlighted objects differ from the
 * stored look. DrawArrowLine works out both heads first, draws the shortened line and then passes
 * each head to DrawArrow, which single arrows use too.
 */
#include "foundation/propertyrecords.h"

#include "foundation/filetag.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Codes that differ between memory and the Windows-compatible flavour;
// every other value is stored as it is. Dash-dot-dot gets a code of its
// own, since 5 is what that flavour stores for "no pen"; a reader that
// does not know the code still draws it as dash-dot-dot (styles above 5 are).
struct CodePair
{
    int nMemory;
    int nFile;
};
// Reading back, 0 gives 1, 5 gives 0 and 105 gives 5; styles 2 to 4 pass through unchanged.
constexpr CodePair kLineStyleCodes[] = {{1, 0}, {0, 5}, {5, 105}};
constexpr CodePair kFillPatternCodes[] = {{12, 0}, {7, 32}};

// The array is taken by reference so that N follows from the table and a new pair needs no other
// change. A value without a pair is returned as it came.
template <size_t N>
int toFile(const CodePair (&codes)[N], int nValue)
{
    for (const CodePair &c : codes)
        if (c.nMemory == nValue)
            return c.nFile;
    return nValue;
}

template <size_t N>
int fromFile(const CodePair (&codes)[N], int nValue)
{
    for (const CodePair &c : codes)
        if (c.nFile == nValue)
            return c.nMemory;
    return nValue;
}

// Qt's enumerators are not consecutive, so a stored number is accepted only if it equals one of
// them; anything else falls back to the flat cap.
Qt::PenCapStyle capStyle(quint16 n)
{
    return (n == Qt::SquareCap || n == Qt::RoundCap) ? Qt::PenCapStyle(n) : Qt::FlatCap;
}

Qt::PenJoinStyle joinStyle(quint16 n)
{
    return (n == Qt::BevelJoin || n == Qt::RoundJoin || n == Qt::SvgMiterJoin) ? Qt::PenJoinStyle(n)
                                                                                : Qt::MiterJoin;
}

// QColor built from a QRgb ignores the alpha byte, so 0x000000ff gives solid blue. Fills and arrow
// heads use QColor::fromRgba instead, which keeps the alpha.
QColor opaque(quint32 nColor) { return QColor(QRgb(nColor)); }

// Byte counts that Read demands before it takes a field; they must change together with Write. A
// native line is 4 + 4 + 2 + 1 + 1 = 12 and the Windows layout adds two 16-bit extras. A fill is 4
// + 4 + 1 + 1 = 10, or 16 with its extras of 4 and 2 bytes. The arrow pair is 2 * 1 + 4 * 2 + 4 *
// 4 = 26, the single arrow 1 + 2 * 2 + 2 * 4 = 13.
constexpr qint64 kLineNativeSize = 12;
constexpr qint64 kLineWindowsSize = 16;
constexpr qint64 kFillNativeSize = 10;
constexpr qint64 kFillWindowsSize = 16;
constexpr qint64 kLineArrowSize = 26;
constexpr qint64 kArrowSize = 13;

} // namespace

// ---------------------------------------------------------------- line

bool tagPropertyLine::operator==(const tagPropertyLine &o) const
{
    // The extra fields are only carried for the file and do not take part, so lines that differ in
    // them alone are equal.
    return m_nStyle == o.m_nStyle && m_nColor == o.m_nColor && m_nWidth == o.m_nWidth
        && m_nCapStyle == o.m_nCapStyle && m_nJoinStyle == o.m_nJoinStyle;
}

qint32 tagPropertyLine::StyleToFile(qint32 nStyle) { return toFile(kLineStyleCodes, nStyle); }
qint32 tagPropertyLine::StyleFromFile(qint32 nCode) { return fromFile(kLineStyleCodes, nCode); }

void tagPropertyLine::Write(QIODevice *pDevice) const
{
    if (g_bNlfFileFlag) {
        DxWrite<qint32>(pDevice, StyleToFile(m_nStyle));
        DxWrite<quint32>(pDevice, m_nColor);
        DxWrite<quint16>(pDevice, m_nWidth);
        DxWrite<quint16>(pDevice, m_nExtra1);
        DxWrite<quint8>(pDevice, quint8(m_nCapStyle));
        DxWrite<quint8>(pDevice, quint8(m_nJoinStyle));
        DxWrite<quint16>(pDevice, m_nExtra2);
    } else {
        DxWrite<qint32>(pDevice, m_nStyle);
        DxWrite<quint32>(pDevice, m_nColor);
        DxWrite<quint16>(pDevice, m_nWidth);
        DxWrite<quint8>(pDevice, quint8(m_nCapStyle));
        DxWrite<quint8>(pDevice, quint8(m_nJoinStyle));
    }
    DxWriteEndMark(pDevice);
}

bool tagPropertyLine::Read(QIODevice *pDevice, qint64 nEnd)
{
    const bool bWindows = g_bNlfFileFlag;
    if (!DxHasBytes(pDevice, bWindows ? kLineWindowsSize : kLineNativeSize, nEnd))
        return false;
    // Working on a copy keeps the present extras when the native layout, which has none, is read.
    tagPropertyLine r = *this;
    // Cap and join take one byte each in the file, so they pass through byte variables before they
    // reach the fields.
    quint8 nCap = 0;
    quint8 nJoin = 0;
    DxRead(pDevice, r.m_nStyle);
    DxRead(pDevice, r.m_nColor);
    DxRead(pDevice, r.m_nWidth);
    if (bWindows)
        DxRead(pDevice, r.m_nExtra1);
    DxRead(pDevice, nCap);
    DxRead(pDevice, nJoin);
    if (bWindows) {
        DxRead(pDevice, r.m_nExtra2);
        r.m_nStyle = StyleFromFile(r.m_nStyle);
    }
    r.m_nCapStyle = nCap;
    r.m_nJoinStyle = nJoin;
    *this = r;
    DxSkipTrailingBlocks(pDevice, nEnd);
    return true;
}

// Starts from "no pen", so each early return without a new pen means that no line is drawn. A drag
// shape gets a one-pixel solid pen in the drag colour, except that with drag type -4 a line whose
// style is not 0 goes on: it keeps its own look, or gets no pen if highlighted as well.
void tagPropertyLine::GetPen(QPen &pen, const tagDrawModes &modes) const
{
    pen = QPen(Qt::NoPen);
    if (modes.bDrawDragShape && (modes.nDragType != -4 || m_nStyle == 0)) {
        pen = QPen(opaque(modes.colorDragShape), 1, Qt::SolidLine);
        return;
    }
    tagPropertyLine line = *this;
    if (modes.bHighLight) {
        if (modes.bDrawDragShape)
            return;
        // The changes go to the local copy, so the stored line stays as it is. Style 1 makes even
        // a line of style 0 show up, in opaque blue.
        if (modes.bFocusHasNoDragTags) {
            line.m_nColor = 0xff0000ff;
            line.m_nStyle = 1;
        }
    }
    if (line.m_nStyle <= 0)
        return;
    pen.setColor(opaque(line.m_nColor));
    const long nPixels = modes.MMToPixel(line.m_nWidth);
    // Thin lines never fall below one pixel: a width that converts to 0 still gives 1.
    pen.setWidth(nPixels >= 2 ? int(nPixels) : 1);
    pen.setCapStyle(capStyle(line.m_nCapStyle));
    pen.setJoinStyle(joinStyle(line.m_nJoinStyle));
    // Styles above 5 are drawn as dash-dot-dot, so an unknown code such as 105 still gives a valid
    // Qt style.
    pen.setStyle(Qt::PenStyle(std::min<qint32>(line.m_nStyle, Qt::DashDotDotLine)));
}

void tagPropertyLine::Select(QPainter &painter, const tagDrawModes &modes) const
{
    QPen pen;
    SelectPen(painter, pen, modes);
}

void tagPropertyLine::SelectPen(QPainter &painter, QPen &pen, const tagDrawModes &modes) const
{
    GetPen(pen, modes);
    painter.setPen(pen);
}

// ---------------------------------------------------------------- fill

bool tagPropertyFill::operator==(const tagPropertyFill &o) const
{
    return m_nColor == o.m_nColor && m_nBkColor == o.m_nBkColor && m_nPattern == o.m_nPattern
        && m_nKind == o.m_nKind;
}

quint8 tagPropertyFill::PatternToFile(quint8 nPattern) { return quint8(toFile(kFillPatternCodes, nPattern)); }
quint8 tagPropertyFill::PatternFromFile(quint8 nCode) { return quint8(fromFile(kFillPatternCodes, nCode)); }

void tagPropertyFill::Write(QIODevice *pDevice) const
{
    DxWrite<quint32>(pDevice, m_nColor);
    DxWrite<quint32>(pDevice, m_nBkColor);
    // The two layouts also differ in the order of the last two bytes: pattern before kind here,
    // kind before pattern in the native one. Read has to branch the same way.
    if (g_bNlfFileFlag) {
        DxWrite<quint32>(pDevice, m_nExtra1);
        DxWrite<quint16>(pDevice, m_nExtra2);
        DxWrite<quint8>(pDevice, PatternToFile(m_nPattern));
        DxWrite<quint8>(pDevice, m_nKind);
    } else {
        DxWrite<quint8>(pDevice, m_nKind);
        DxWrite<quint8>(pDevice, m_nPattern);
    }
    DxWriteEndMark(pDevice);
}

bool tagPropertyFill::Read(QIODevice *pDevice, qint64 nEnd)
{
    const bool bWindows = g_bNlfFileFlag;
    if (!DxHasBytes(pDevice, bWindows ? kFillWindowsSize : kFillNativeSize, nEnd))
        return false;
    tagPropertyFill r = *this;
    DxRead(pDevice, r.m_nColor);
    DxRead(pDevice, r.m_nBkColor);
    if (bWindows) {
        DxRead(pDevice, r.m_nExtra1);
        DxRead(pDevice, r.m_nExtra2);
        DxRead(pDevice, r.m_nPattern);
        DxRead(pDevice, r.m_nKind);
        r.m_nPattern = PatternFromFile(r.m_nPattern);
    } else {
        DxRead(pDevice, r.m_nKind);
        DxRead(pDevice, r.m_nPattern);
    }
    // Read in the hatch the brush draws, so that painting the object does
    // not change what it saves.
    if (r.m_nKind == 3)
        r.m_nPattern = DrawnHatch(r.m_nPattern);
    *this = r;
    DxSkipTrailingBlocks(pDevice, nEnd);
    return true;
}

// Applying this twice changes nothing more (20 gives 14 and 14 stays; 9 gives 7 and 7 stays), so
// Read and GetBrush can both call it.
quint8 tagPropertyFill::DrawnHatch(quint8 nPattern)
{
    // Hatches end at the diagonal cross; pattern 9 is drawn and kept as 7.
    if (nPattern > Qt::DiagCrossPattern)
        return Qt::DiagCrossPattern;
    return nPattern == 9 ? 7 : nPattern;
}

// Not const, because a hatch is written back in the form it is drawn. The kinds without a case,
// and a bitmap fill that yields no pixmap, leave the brush as the caller passed it in; Select
// passes an empty one.
void tagPropertyFill::GetBrush(QBrush &brush, const tagDrawModes &modes)
{
    if (modes.bDrawDragShape) {
        brush = QBrush(Qt::NoBrush);
        return;
    }
    switch (m_nKind) {
    case 0:
        brush = QBrush(Qt::NoBrush);
        break;
    case 1:
        brush = QBrush(QColor::fromRgba(m_nColor));
        break;
    case 3:
        // This matters for patterns set since loading, as Read has already done the same to those
        // from a file.
        m_nPattern = DrawnHatch(m_nPattern);
        brush = QBrush(QColor::fromRgba(m_nColor), Qt::BrushStyle(m_nPattern));
        break;
    case 4:
        if (modes.pfnFillBitmap) {
            const QPixmap pixmap = modes.pfnFillBitmap(m_nPattern);
            if (!pixmap.isNull())
                brush.setTexture(pixmap);
        }
        break;
    default: // gradients are painted by their owners
        break;
    }
}

void tagPropertyFill::Select(QPainter &painter, const tagDrawModes &modes)
{
    QBrush brush;
    SelectBrush(painter, brush, modes);
    // In opaque mode the gaps of a hatch are painted in the background colour. SelectBrush alone
    // leaves the painter's background as it was.
    painter.setBackground(QBrush(opaque(m_nBkColor)));
    painter.setBackgroundMode(Qt::OpaqueMode);
}

void tagPropertyFill::SelectBrush(QPainter &painter, QBrush &brush, const tagDrawModes &modes)
{
    GetBrush(brush, modes);
    painter.setBrush(brush);
}

// ---------------------------------------------------------------- arrows

bool tagPropertyLineArrow::operator==(const tagPropertyLineArrow &o) const
{
    return m_nStartKind == o.m_nStartKind && m_nEndKind == o.m_nEndKind && m_nStartLength == o.m_nStartLength
        && m_nEndLength == o.m_nEndLength && m_nStartWidth == o.m_nStartWidth && m_nEndWidth == o.m_nEndWidth
        && m_nStartColor == o.m_nStartColor && m_nEndColor == o.m_nEndColor && m_nStartStyle == o.m_nStartStyle
        && m_nEndStyle == o.m_nEndStyle;
}

void tagPropertyLineArrow::Write(QIODevice *pDevice) const
{
    DxWrite<quint8>(pDevice, m_nStartKind);
    DxWrite<quint8>(pDevice, m_nEndKind);
    DxWrite<quint16>(pDevice, m_nStartLength);
    DxWrite<quint16>(pDevice, m_nEndLength);
    DxWrite<quint16>(pDevice, m_nStartWidth);
    DxWrite<quint16>(pDevice, m_nEndWidth);
    DxWrite<quint32>(pDevice, m_nStartColor);
    DxWrite<quint32>(pDevice, m_nEndColor);
    DxWrite<quint32>(pDevice, m_nStartStyle);
    DxWrite<quint32>(pDevice, m_nEndStyle);
    DxWriteEndMark(pDevice);
}

bool tagPropertyLineArrow::Read(QIODevice *pDevice, qint64 nEnd)
{
    if (!DxHasBytes(pDevice, kLineArrowSize, nEnd))
        return false;
    DxRead(pDevice, m_nStartKind);
    DxRead(pDevice, m_nEndKind);
    DxRead(pDevice, m_nStartLength);
    DxRead(pDevice, m_nEndLength);
    DxRead(pDevice, m_nStartWidth);
    DxRead(pDevice, m_nEndWidth);
    DxRead(pDevice, m_nStartColor);
    DxRead(pDevice, m_nEndColor);
    DxRead(pDevice, m_nStartStyle);
    DxRead(pDevice, m_nEndStyle);
    DxSkipTrailingBlocks(pDevice, nEnd);
    return true;
}

// Direction from p to q. atan covers only the right half-plane, so directions to the left gain pi,
// and those to the lower right gain 2 * pi to stay non-negative. From (0, 0) to (10, 10), dy is
// -10, atan gives -pi / 4 and the result is 7 * pi / 4.
double tagPropertyLineArrow::DirectionAngle(QPoint p, QPoint q)
{
    const double dy = double(p.y()) - q.y();
    const double dx = double(q.x()) - p.x();
    if (dx != 0) {
        double a = std::atan(dy / dx);
        if (dx < 0)
            a += kPi;
        else if (dy < 0)
            a += 2 * kPi;
        return a;
    }
    // Vertical directions are settled apart to avoid dividing by zero; two equal points give 0.
    if (dy > 0)
        return kPi / 2;
    return dy < 0 ? 3 * kPi / 2 : 0.0;
}

// Returns how far the line's end moves back from the tip so that it does not show beyond the head.
// It may also change the sizes, so it has to run before the head is drawn. Open and unknown heads
// leave the line at full length.
double tagPropertyLineArrow::ShortenBy(quint8 nKind, long &nLength, long &nHalfWidth)
{
    switch (nKind) {
    case DX_ARROW_TRIANGLE:
        return double(nLength);
    case DX_ARROW_CIRCLE:
        // A circle needs equal measures, so the smaller one wins: length 12 and half width 5
        // become 5 and 5, and the line ends 2.5 behind the tip, within the circle.
        nLength = nHalfWidth = std::min(nLength, nHalfWidth);
        return nLength * 0.5;
    case DX_ARROW_NOTCHED:
    case DX_ARROW_DIAMOND:
        return nLength * 0.5;
    default:
        return 0.0;
    }
}

// Both heads are measured before anything is drawn, because the line needs both shortened ends.
// The tips stay on the original points. For a line from (0, 0) to (100, 0) with triangles 10
// pixels long, the angles are 0 and pi and the line runs from (10, 0) to (90, 0).
void tagPropertyLineArrow::DrawArrowLine(QPainter &painter, QPoint start, QPoint end,
                                         const tagDrawModes &modes) const
{
    struct Head
    {
        quint8 nKind;
        QPoint tip;
        QPoint other;
        quint16 nLength, nWidth;
        quint32 nColor, nStyle;
        long nL = 0, nW = 0;
        double dAngle = 0;
    };
    Head heads[2] = {{m_nStartKind, start, end, m_nStartLength, m_nStartWidth, m_nStartColor, m_nStartStyle},
                     {m_nEndKind, end, start, m_nEndLength, m_nEndWidth, m_nEndColor, m_nEndStyle}};
    QPoint ends[2] = {start, end};
    for (int i = 0; i < 2; ++i) {
        Head &h = heads[i];
        if (h.nKind == DX_ARROW_NONE)
            continue;
        h.nL = modes.MMToPixel(h.nLength);
        // Halved in file units, before the conversion to pixels.
        h.nW = modes.MMToPixel(h.nWidth / 2);
        h.dAngle = DirectionAngle(h.tip, h.other);
        const double d = ShortenBy(h.nKind, h.nL, h.nW);
        ends[i].rx() += int(std::cos(h.dAngle) * d);
        // Subtracted because the angle counts y upwards while the painter's y grows downwards.
        ends[i].ry() -= int(std::sin(h.dAngle) * d);
    }
    painter.drawLine(ends[0], ends[1]);
    const double dPenWidth = painter.pen().widthF();
    // Drawn after the line, so that the heads cover its ends.
    for (const Head &h : heads)
        if (h.nKind != DX_ARROW_NONE)
            DrawArrow(painter, h.tip, h.nKind, h.dAngle, int(h.nL), int(h.nW), dPenWidth, h.nColor, h.nStyle,
                      modes);
}

// Draws one head in a coordinate system of its own: the tip is the origin and the head extends
// along positive x towards the rest of the line. The save and restore around it keep the moved
// origin, the pen and the brush from reaching the caller.
void tagPropertyLineArrow::DrawArrow(QPainter &painter, QPoint tip, quint8 nKind, double dAngle, int nLength,
                                     int nHalfWidth, double dPenWidth, quint32 nColor, quint32 nStyle,
                                     const tagDrawModes &modes)
{
    const int L = nLength;
    const int W = nHalfWidth;
    painter.save();
    painter.translate(tip);
    painter.rotate(HeadDegrees(dAngle));
    if (nKind == DX_ARROW_OPEN) {
        tagPropertyLine line;
        // The cap keeps a large unsigned style from turning negative, which GetPen would treat as
        // no line.
        line.m_nStyle = qint32(std::min<quint32>(nStyle, 0x7fffffff));
        line.m_nColor = nColor;
        line.m_nWidth = quint16(std::clamp(dPenWidth, 0.0, 65535.0));
        line.m_nCapStyle = 0;
        line.m_nJoinStyle = 0;
        QPen pen;
        // Going through GetPen gives the open head the same drag and highlight rules as a line;
        // with style 0 it is normally not drawn.
        line.GetPen(pen, modes);
        painter.setPen(pen);
        painter.drawLine(QPoint(L, -W), QPoint(0, 0));
        painter.drawLine(QPoint(L, W), QPoint(0, 0));
    } else {
        painter.setBrush(QBrush(QColor::fromRgba(HeadFill(nColor, modes))));
        // The corners of such a QRect are inclusive, hence the -1: a half width of 5 runs from (0,
        // -5) to (9, 4), which is 10 by 10 pixels. The circle keeps the painter's current pen as
        // its outline, unlike the polygons.
        if (nKind == DX_ARROW_CIRCLE)
            painter.drawEllipse(QRect(QPoint(0, -W), QPoint(2 * W - 1, W - 1)));
        const QPolygon polygon = HeadOutline(nKind, L, W);
        if (!polygon.isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(polygon);
        }
    }
    painter.restore();
}

// Outline with the tip at the origin, empty for kinds that are no polygon. With length 12 the
// notch lies at x = 8 and the diamond is widest at x = 6; ShortenBy ends the line at 6 for both,
// inside the filled part.
QPolygon tagPropertyLineArrow::HeadOutline(quint8 nKind, int nLength, int nHalfWidth)
{
    const int L = nLength;
    const int W = nHalfWidth;
    QPolygon polygon;
    switch (nKind) {
    case DX_ARROW_TRIANGLE:
        polygon << QPoint(0, 0) << QPoint(L, -W) << QPoint(L, W);
        break;
    case DX_ARROW_NOTCHED:
        polygon << QPoint(0, 0) << QPoint(L, -W) << QPoint(2 * L / 3, 0) << QPoint(L, W);
        break;
    case DX_ARROW_DIAMOND:
        polygon << QPoint(0, 0) << QPoint(L / 2, -W) << QPoint(L, 0) << QPoint(L / 2, W);
        break;
    default:
        break;
    }
    return polygon;
}

// QPainter turns clockwise for positive degrees, so the sign flips: pi / 2 becomes -90 and the
// head points its body upwards.
double tagPropertyLineArrow::HeadDegrees(double dAngle) { return -dAngle * 180.0 / kPi; }

quint32 tagPropertyLineArrow::HeadFill(quint32 nColor, const tagDrawModes &modes)
{
    return modes.bHighLight ? modes.HighlightColor(nColor) : nColor;
}

bool tagPropertyArrow::operator==(const tagPropertyArrow &o) const
{
    return m_nKind == o.m_nKind && m_nLength == o.m_nLength && m_nWidth == o.m_nWidth && m_nColor == o.m_nColor
        && m_nStyle == o.m_nStyle;
}

void tagPropertyArrow::Write(QIODevice *pDevice) const
{
    DxWrite<quint8>(pDevice, m_nKind);
    DxWrite<quint16>(pDevice, m_nLength);
    DxWrite<quint16>(pDevice, m_nWidth);
    DxWrite<quint32>(pDevice, m_nColor);
    DxWrite<quint32>(pDevice, m_nStyle);
    DxWriteEndMark(pDevice);
}

bool tagPropertyArrow::Read(QIODevice *pDevice, qint64 nEnd)
{
    // One layout for both file flavours, so the flag is not consulted here.
    if (!DxHasBytes(pDevice, kArrowSize, nEnd))
        return false;
    DxRead(pDevice, m_nKind);
    DxRead(pDevice, m_nLength);
    DxRead(pDevice, m_nWidth);
    DxRead(pDevice, m_nColor);
    DxRead(pDevice, m_nStyle);
    DxSkipTrailingBlocks(pDevice, nEnd);
    return true;
}

// Draws the head alone: no line is shortened, and the colour comes from the caller, not from
// m_nColor. The width is halved after the conversion, so 7 pixels give a half width of 3.
void tagPropertyArrow::DrawArrow(QPainter &painter, QPoint tip, double dAngle, int nLineWidth, quint32 nColor,
                                 const tagDrawModes &modes) const
{
    tagPropertyLineArrow::DrawArrow(painter, tip, m_nKind, dAngle, int(modes.MMToPixel(m_nLength)),
                                    int(modes.MMToPixel(m_nWidth) / 2), nLineWidth, nColor, m_nStyle, modes);
}
