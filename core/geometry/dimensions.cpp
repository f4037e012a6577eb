// Dimension marks on figures and free dimension lines.

#include "geometry/dimensions.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/hittest.h"
#include "geometry/arcsandmarks.h"
#include "geometry/construction.h"
#include "geometry/constructionsupport.h"
#include "layout/typesetarea.h"
#include "layout/typesetroot.h"
#include "shapes/shapepages.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

using namespace DXConstruction;

namespace {

// RecalcSize widens a narrower text area to this.
constexpr long kMinAreaWidth = 211;
// The family whose "f" shows the diameter sign and which holds the degree
// sign; files store these characters as they stand.
const char kSymbolFamily[] = "HvoSymbol";

tagPropertyArrow DefaultDimensionArrow()
{
    tagPropertyArrow arrow;
    arrow.m_nKind = 1;
    arrow.m_nLength = 200;
    arrow.m_nWidth = 200;
    return arrow;
}

// Points of parents out of sight (no crossing) or of a damaged file are
// not measured: sums of such coordinates leave the int range.
constexpr qint64 kFar = qint64(1) << 28;
// Widened before the absolute value is taken, because that of the smallest int does not fit an
// int. With this bound even the sum of seven coordinates stays in the int range.
bool IsFar(QPoint p) { return std::abs(qint64(p.x())) > kFar || std::abs(qint64(p.y())) > kFar; }
bool AnyFar(const QPoint *p, int n)
{
    return std::any_of(p, p + n, [](QPoint q) { return IsFar(q); });
}

// Points 0-3 as the box (left, top) of size w x h, saturating.
void SetBox(QPoint *pts, qint64 left, qint64 top, qint64 w, qint64 h)
{
    // Each edge is clamped after its 64-bit sum. The corners run clockwise from the top left, and
    // PlaceTextBoxX relies on it: 0 and 3 are the left side, 1 and 2 the right.
    const int l = DXClampToInt(left), t = DXClampToInt(top), r = DXClampToInt(left + w), b = DXClampToInt(top + h);
    pts[0] = QPoint(l, t);
    pts[1] = QPoint(r, t);
    pts[2] = QPoint(r, b);
    pts[3] = QPoint(l, b);
}

// Hundredths of a degree, the unit of m_wRotateAngle, truncated: half of pi gives 9000.
int ToDegrees100(double radians) { return DXTruncToInt(radians / DX_PI * 18000.0); }

// Added in 64 bits; an odd sum is truncated toward zero, so 3 and 4 give 3.
QPoint Mid(QPoint a, QPoint b) { return QPoint(int((qint64(a.x()) + b.x()) / 2), int((qint64(a.y()) + b.y()) / 2)); }

// The text ends with character 13 even when nothing is written in it, so only a size above 1 is
// real text. An embedded object counts as text as well.
bool HasText(CDXTypesetArea *area)
{
    if (!area)
        return false;
    if (area->m_strText.size() > 1)
        return true;
    return !area->m_arrEmbedObject.isEmpty();
}

// Empties the area and puts the text in at its start with the font of the
// first character it had; the character at symbolAt (when >= 0) takes a
// copy of that font in the symbol family.
void FillArea(CDXTypesetArea *area, const QString &text, int symbolAt)
{
    if (!area)
        return;
    // Read before the reset, after which the old fonts may be gone. An area without characters
    // falls back to font 0.
    const quint16 first = area->m_arrwFontDsr.isEmpty() ? 0 : area->m_arrwFontDsr.first();
    area->ResetContent();
    // The closing character 13 has to be there, with one font entry for each character; the text
    // goes in front of it.
    if (area->m_strText.isEmpty()) {
        area->m_strText = QString(QChar(13));
        area->m_arrwFontDsr = QVector<quint16>(1, first);
    }
    area->m_strText.insert(0, text);
    area->m_arrwFontDsr.insert(0, text.size(), first);
    if (symbolAt >= 0 && symbolAt < text.size()) {
        if (CFontDescr *font = area->GetFontDescr(first)) {
            // The symbol font is a changed copy, so the characters that keep the first font are
            // not affected. If it cannot be registered, the symbol stays in the first font.
            CFontDescr symbol(*font);
            symbol.m_Font.setFamily(QString::fromLatin1(kSymbolFamily));
            const int id = DXRoot::FindOrAddFont(area, &symbol);
            if (id >= 0)
                area->m_arrwFontDsr[symbolAt] = quint16(id);
        }
    }
    area->ChangeBehindCaretLine(text.size(), 0);
    area->Typeset(0, -1);
}

// True while the area holds exactly this text and its closing character. ChangePos uses it to tell
// a value the mark filled in from a text that was edited since.
bool IsAreaText(CDXTypesetArea *area, const QString &text)
{
    return area && area->m_arrEmbedObject.isEmpty() && area->m_strText == text + QChar(13);
}

// The page rectangle corner of a parent's defining points (its working
// points while a drag runs).
QPoint PositionOf(CGeometryObject *o, int i, bool working)
{
    return working ? Working(o, i) : Committed(o, i);
}

// Reads a record of one arrowhead (2040).
bool ReadArrowRecord(QIODevice *device, quint16 tag, quint32 length, tagPropertyArrow &arrow)
{
    if (tag != DX_TAG_DIMENSION_ARROW)
        return false;
    // Read into a copy, so that a short or damaged record leaves the arrow as it was.
    tagPropertyArrow read = arrow;
    if (!read.Read(device, device->pos() + qint64(length)))
        return false;
    arrow = read;
    return true;
}

void WriteArrowRecord(QIODevice *device, const tagPropertyArrow &arrow)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_DIMENSION_ARROW, 0);
    arrow.Write(device);
    block.End();
}


} // namespace

namespace DXDimension {

QString LengthText(double length)
{
    // Rounds to whole tenths of a millimetre first and then splits off the last digit: 1234 gives
    // 123 and "12.3", 1235 gives 124 and "12.4". A negative length counts as 0.
    const int v = DXTruncToInt(std::max(0.0, length) / 10.0 + 0.5);
    return QString::asprintf("%d.%d", v / 10, v % 10);
}

// Rounded to whole degrees, so 44.6 gives 45. The degree sign is the last character, where
// FillDegree looks for it.
QString DegreeText(double degrees) { return QString::number(DXTruncToInt(degrees + 0.5)) + QChar(0x00B0); }

} // namespace DXDimension

// --- linear marks -------------------------------------------------------------------------

CDrawObject_Geometry_Dimension_Horz::CDrawObject_Geometry_Dimension_Horz(unsigned short points, long width,
                                                                         long height)
    : CDXDimensionFrame(points, width, height), m_propArrow(DefaultDimensionArrow())
{
}

QPoint CDrawObject_Geometry_Dimension_Horz::RectCorner() { return GetRect().topLeft(); }

// Finds the two points to measure: both points of a single line parent, or one point from each of
// two parents. False means there is nothing to measure, because a parent is missing, has too few
// points or lies far out; callers then leave the mark as it is or fall back to the committed
// angle.
bool CDrawObject_Geometry_Dimension_Horz::Measured(bool working, QPoint &p, QPoint &q)
{
    CGeometryObject *a = Parent(this, 0);
    if (!a)
        return false;
    if (a->IsKindOfClass(DX_KIND_PURE_LINE)) {
        if (a->GetPointCount() < 2)
            return false;
        p = PositionOf(a, 0, working);
        q = PositionOf(a, 1, working);
        return !IsFar(p) && !IsFar(q);
    }
    CGeometryObject *b = Parent(this, 1);
    if (!b || a->GetPointCount() < 1 || b->GetPointCount() < 1)
        return false;
    p = DXArcs::PointOf(a, working);
    q = DXArcs::PointOf(b, working);
    return !IsFar(p) && !IsFar(q);
}

// Orders the pair so that the far point lies to the right once the mark is laid level. For a
// vertical mark the near point is the lower one, with the greater y; otherwise it is the left one.
// On equal coordinates p counts as near.
void CDrawObject_Geometry_Dimension_Horz::NearFar(QPoint p, QPoint q, QPoint &n, QPoint &f) const
{
    if (GetDirection() == Vertical) {
        const bool pBottom = p.y() >= q.y();
        n = pBottom ? p : q;
        f = pBottom ? q : p;
        return;
    }
    const bool pNear = p.x() <= q.x();
    n = pNear ? p : q;
    f = pNear ? q : p;
}

// Sets the sides of the text box from the ends of the dimension line. With ends at 100 and 900 and
// a text 300 wide, the box starts at 350, in the middle; with ends at 100 and 300 the text does
// not fit and starts at 100. With outside arrows it stands beyond one end, at the text spacing
// from it: a spacing of 50 puts it at 950, or at -250 for the positions above 1.
void CDrawObject_Geometry_Dimension_Horz::PlaceTextBoxX(QPoint *pts)
{
    const qint64 w = m_pArea ? m_pArea->m_nWidth : 0;
    const qint64 lo = std::min(pts[4].x(), pts[5].x()), hi = std::max(pts[4].x(), pts[5].x());
    qint64 left = 0;
    if (m_byArrowOutside)
        left = m_byTextPosition > 1 ? lo - m_wTextSpacing - w : hi + m_wTextSpacing;
    else
        left = hi - lo > w ? (lo + hi) / 2 - w / 2 : lo;
    const int l = DXClampToInt(left), r = DXClampToInt(left + w);
    pts[0].setX(l);
    pts[3].setX(l);
    pts[1].setX(r);
    pts[2].setX(r);
}

// Makes the frame from eight page points and stores them relative to its corner. Only points 0 to
// 5 count for the frame; the measured points 6 and 7 may lie outside it. With a figure given, the
// corner is placed in that figure's terms, otherwise the mark moves by the distance between its
// present corner and the new one.
void CDrawObject_Geometry_Dimension_Horz::PlaceOnPoints(const QPoint *pts, CGeometryObject *frame)
{
    const QRect box = BoxOf(pts, 6);
    const QPoint corner = box.topLeft();
    if (frame) {
        MoveCornerTo(this, frame, corner);
    } else {
        const QPoint moved = DXAddClamped(QPoint(m_nX, m_nY), DXSubClamped(corner, RectCorner()));
        m_nX = moved.x();
        m_nY = moved.y();
    }
    m_nWidth = DXClampToInt(qint64(box.right()) + 1 - box.left());
    m_nHeight = DXClampToInt(qint64(box.bottom()) + 1 - box.top());
    for (int i = 0; i < 8; ++i)
        m_ptPoints[i] = DXSubClamped(pts[i], corner);
}

void CDrawObject_Geometry_Dimension_Horz::FillValue(double length) { FillText(DXDimension::LengthText(length), -1); }


// Builds the mark lying level, whatever its direction: points 0 to 3 are the text box, 4 and 5 the
// ends of the dimension line, 6 and 7 the measured points. GetRotateInfo tells how far to turn it
// for showing. m_bBuilding keeps RecalcSize from placing the text box on unfinished points, so
// every way out has to clear it.
void CDrawObject_Geometry_Dimension_Horz::Init2()
{
    m_bBuilding = true;
    CDrawObject_Geometry_AbstractFloatText::Init2();
    QPoint p, q;
    CGeometryObject *first = Parent(this, 0);
    if (!IsPointsValid() || !m_pArea || !Measured(false, p, q)) {
        m_bBuilding = false;
        return;
    }
    // The first parent cannot be null here, as Measured fails without it.
    m_nAnchorLine = first->m_nAnchorLine;
    // The corner of the frame from before the mark is built; the dimension line is to run through
    // it.
    const QPoint k = GetRect().topLeft();
    QPoint n, f;
    NearFar(p, q, n, f);
    QPoint np, fp, kp;
    if (GetDirection() == Vertical) {
        // The pivot lies on the vertical through the corner, level with the near point. After the
        // turn point 4 falls on this pivot, which is why the vertical mark is turned about point 4
        // when shown.
        const QPoint g(k.x(), n.y());
        np = RotatePoint(n, g, -DX_PI / 2);
        fp = RotatePoint(f, g, -DX_PI / 2);
        kp = RotatePoint(k, g, -DX_PI / 2);
    } else {
        // The angle has to be stored before the turn is computed from it. Turning back by it about
        // the near point brings the far point level with it.
        if (GetDirection() == Slanted)
            m_wRotateAngle = NormalizeRotation(ToDegrees100(GetAdjustAtanAngle(n, f)));
        const double turn = -double(m_wRotateAngle) * DX_PI / 18000.0;
        np = n;
        fp = RotatePoint(f, n, turn);
        kp = RotatePoint(k, n, turn);
    }
    // The text comes before the box, because the box takes its size from the filled area.
    FillValue(double(fp.x()) - np.x());
    const int y0 = kp.y();
    const qint64 w = m_pArea->m_nWidth, h = m_pArea->m_nHeight;
    const qint64 left = std::max<qint64>(0, (qint64(np.x()) + fp.x()) / 2 - w / 2);
    QPoint pts[8] = {{}, {}, {}, {}, QPoint(np.x(), y0), QPoint(fp.x(), y0), np, fp};
    // Half the height is used twice, so that the box is even about the dimension line: a height of
    // 45 gives 22 above and 22 below.
    SetBox(pts, left, y0 - h / 2, w, h / 2 * 2);
    PlaceOnPoints(pts, first);
    m_propLine.m_nStyle = 1;
    m_bBuilding = false;
    ResetSubAreaPos();
}

// A held mark shifts its dimension line while the measured points stay. Otherwise the parents have
// moved, and the ends are laid out again from their working points. Points stay in the level frame
// throughout.
void CDrawObject_Geometry_Dimension_Horz::ChangingSize(int dx, int dy)
{
    if (!IsPointsValid())
        return;
    QPoint *w = m_ptWorkPoints;
    const double turn = -double(m_wRotateAngle) * DX_PI / 18000.0;
    QPoint p, q;
    if (IsHeld(this)) {
        // The mark slides across its dimension line only.
        switch (GetDirection()) {
        case Horizontal:
            // Points 6 and 7 are left out: they stand for the measured points, which this drag
            // does not move.
            for (int i = 0; i < 6; ++i)
                w[i].ry() = DXClampToInt(qint64(w[i].y()) + dy);
            break;
        case Slanted: {
            // The step is turned into the level frame, so that only its part across the line
            // counts.
            const QPoint t = RotatePoint(QPoint(dx, dy), QPoint(0, 0), turn);
            for (int i = 0; i < 6; ++i)
                w[i].ry() = DXClampToInt(qint64(w[i].y()) + t.y());
            break;
        }
        case Vertical:
            // Moving the whole mark also moves point 4, the pivot, so the measured points have to
            // be turned again about its new place.
            CGeometryObject::MovingPos(dx, 0);
            if (Measured(true, p, q)) {
                QPoint n, f;
                NearFar(p, q, n, f);
                w[6] = RotatePoint(n, w[4], -DX_PI / 2);
                w[7] = RotatePoint(f, w[4], -DX_PI / 2);
            }
            break;
        }
        return;
    }
    if (!Measured(true, p, q))
        return;
    QPoint n, f;
    NearFar(p, q, n, f);
    switch (GetDirection()) {
    case Horizontal:
        // Only the x of the ends follows; the line keeps its height, and the extension lines grow
        // or shrink instead.
        w[4].setX(n.x());
        w[5].setX(f.x());
        w[6] = n;
        w[7] = f;
        break;
    case Slanted: {
        // The mark first moves along with the near point, which keeps the line's distance from it.
        // Then the far point is laid level for the parents' present angle, so a turned parent
        // changes only the length here and the angle elsewhere.
        const QPoint shift = DXSubClamped(n, w[6]);
        for (int i = 0; i < 6; ++i)
            w[i] = DXAddClamped(w[i], shift);
        const QPoint fp = RotatePoint(f, n, -GetChangingAngle());
        w[4].setX(n.x());
        w[5].setX(fp.x());
        w[6] = n;
        w[7] = fp;
        break;
    }
    case Vertical: {
        // Point 4 is left out of the loop because it is set directly below. Its new y must be in
        // place before the two turns, as it is their pivot; the shift has to be taken before that,
        // from its old y.
        const int d = DXClampToInt(qint64(n.y()) - w[4].y());
        for (int i : {0, 1, 2, 3, 5})
            w[i].ry() = DXClampToInt(qint64(w[i].y()) + d);
        w[4].setY(n.y());
        const QPoint np = RotatePoint(n, w[4], -DX_PI / 2);
        const QPoint fp = RotatePoint(f, w[4], -DX_PI / 2);
        w[4].setX(np.x());
        w[5].setX(fp.x());
        w[6] = np;
        w[7] = fp;
        break;
    }
    }
    // Comes last, since it reads the new ends of the line.
    PlaceTextBoxX(w);
}

void CDrawObject_Geometry_Dimension_Horz::MovingPos(int dx, int dy)
{
    // A held mark stays tied to what it measures, so moving it is the same as sliding its line.
    if (IsHeld(this))
        ChangingSize(dx, dy);
    else
        CGeometryObject::MovingPos(dx, dy);
}


// In the level frame the length is a plain distance in x, whichever way the mark is shown. Point 5
// may lie left of point 4, hence the absolute value.
QString CDrawObject_Geometry_Dimension_Horz::ValueText()
{
    return DXDimension::LengthText(std::abs(double(m_ptPoints[5].x()) - m_ptPoints[4].x()));
}

// Fits the text box to the area's present size and the frame to the box. It needs a text area,
// which RecalcSize has checked before calling.
void CDrawObject_Geometry_Dimension_Horz::PlaceTextBox()
{
    const QPoint corner = RectCorner();
    QPoint pts[8];
    for (int i = 0; i < 8; ++i)
        pts[i] = DXAddClamped(corner, m_ptPoints[i]);
    PlaceTextBoxX(pts);
    // The text box takes the area's height: the dimension line stays in the
    // middle of the text, or at its bottom for text standing on the line.
    const int h = m_pArea->m_nHeight;
    const int y0 = pts[4].y();
    int top = pts[0].y();
    // With the line at 500 and a height of 60, text in the middle of the line starts at 440 + 30 =
    // 470, and text standing on it starts at 440. In the remaining cases the top edge stays and
    // only the bottom follows the height.
    const bool onBottom = (!m_byArrowOutside && m_byTextPosition == 1)
                          || (m_byArrowOutside == 1 && m_byTextPosition % 2 == 0);
    if (!m_byArrowOutside && m_byTextPosition == 0)
        top = y0 - h / 2;
    else if (onBottom)
        top = y0 - h;
    pts[0].setY(top);
    pts[1].setY(top);
    pts[2].setY(top + h);
    pts[3].setY(top + h);
    PlaceOnPoints(pts, nullptr);
}

// The same six points that PlaceOnPoints makes the frame from.
QRect CDrawObject_Geometry_Dimension_Horz::GetChangeRect()
{
    if (!IsPointsValid())
        return CGeometryObject::GetChangeRect();
    return BoxOf(m_ptWorkPoints, 6);
}

// Draws the lines level, in the frame the points are kept in; no turn is applied here. Points out
// of range are refused before any sum is made with them.
void CDrawObject_Geometry_Dimension_Horz::DrawNormal(QPainter &painter, QPoint *points)
{
    if (!points || m_nPointCount < 8 || IsOutOfSight(this) || AnyFar(points, 8))
        return;
    QPoint pts[8];
    std::copy(points, points + 8, pts);
    QPoint def[8];
    std::copy(m_ptPoints, m_ptPoints + 8, def);
    // Puts the left end first, as the arrows and the outside leaders below assume. A free line
    // dragged to the left has its point 5 left of point 4. The defining points are swapped along,
    // because they decide the sides of the extension lines.
    if (pts[5].x() < pts[4].x()) {
        std::swap(pts[4], pts[5]);
        std::swap(pts[6], pts[7]);
        std::swap(def[4], def[5]);
        std::swap(def[6], def[7]);
    }
    const tagDrawModes modes = GetDrawModes();
    const int g = int(ToPixel(m_wExtensionGap)), o = int(ToPixel(m_wOvershoot));
    painter.save();
    m_propEndLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    for (int k : {0, 1}) {
        const QPoint m = pts[6 + k], e = pts[4 + k];
        const QPoint dm = def[6 + k], de = def[4 + k];
        // The extension line starts one gap away from the measured point and ends the overshoot
        // beyond the dimension line. At equal scale, with the point at 0, the line at 1000, a gap
        // of 100 and an overshoot of 200, it runs from 100 to 1200. A point closer to the line
        // than the gap gets only the overshoot. The sides are chosen in defining units, like the
        // gap itself.
        int s = e.y();
        if (dm.y() < de.y() - m_wExtensionGap)
            s = m.y() + g;
        else if (dm.y() > de.y() + m_wExtensionGap)
            s = m.y() - g;
        const int end = de.y() < dm.y() ? e.y() - o : e.y() + o;
        painter.drawLine(QPoint(m.x(), s), QPoint(e.x(), end));
    }
    m_propLine.Select(painter, modes);
    const int lw = m_propLine.m_nWidth;
    const quint32 colour = GetPenColor(m_propArrow.m_nColor);
    if (!m_byArrowOutside) {
        // Text in the middle of the line interrupts it between the sides of the box; an empty area
        // leaves it in one piece.
        if (m_byTextPosition == 0 && HasText(m_pArea)) {
            painter.drawLine(pts[4], QPoint(pts[0].x(), pts[4].y()));
            painter.drawLine(QPoint(pts[1].x(), pts[5].y()), pts[5]);
        } else {
            painter.drawLine(pts[4], pts[5]);
        }
        m_propArrow.DrawArrow(painter, pts[4], 0.0, lw, colour, modes);
        m_propArrow.DrawArrow(painter, pts[5], DX_PI, lw, colour, modes);
    } else {
        // Outside arrows stand on leaders running away from the line. The one on the text's side
        // grows by the text spacing and width: a leader of 500, a spacing of 50 and a width of 300
        // make 850. The other keeps its length.
        const long t = HasText(m_pArea) ? long(m_wTextSpacing) + m_pArea->m_nWidth : 0;
        const int shortLeader = int(ToPixel(m_wLeaderLength)), longLeader = int(ToPixel(m_wLeaderLength + t));
        const int right = m_byTextPosition > 1 ? shortLeader : longLeader;
        const int left = m_byTextPosition > 1 ? longLeader : shortLeader;
        painter.drawLine(pts[5], pts[5] + QPoint(right, 0));
        painter.drawLine(pts[4], pts[4] - QPoint(left, 0));
        // The arrowheads are turned by half a circle against the inside case.
        m_propArrow.DrawArrow(painter, pts[4], DX_PI, lw, colour, modes);
        m_propArrow.DrawArrow(painter, pts[5], 0.0, lw, colour, modes);
    }
    painter.restore();
    DrawTextFrame(painter, points);
}

// Hits the text box, or the dimension line together with its outside leaders. The extension lines
// do not count.
bool CDrawObject_Geometry_Dimension_Horz::PtInRegion(QPoint pt)
{
    if (m_nPointCount < 8 || IsOutOfSight(this) || IsFar(RectCorner()) || AnyFar(m_ptPoints, 8))
        return false;
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    // The click is turned back about the same centre the mark is shown turned about, so the tests
    // below can work on the level points.
    const QPoint q = RotatePoint(pt, ToDevice(centre), -angle);
    if (InTextBox(q))
        return true;
    const QPoint corner = RectCorner();
    const QPoint a = ToDevice(DXAddClamped(corner, m_ptPoints[4]));
    const QPoint b = ToDevice(DXAddClamped(corner, m_ptPoints[5]));
    int lo = std::min(a.x(), b.x()), hi = std::max(a.x(), b.x());
    if (m_byArrowOutside == 1) {
        const long t = HasText(m_pArea) ? long(m_wTextSpacing) + m_pArea->m_nWidth : 0;
        const int shortLeader = int(ToPixel(m_wLeaderLength)), longLeader = int(ToPixel(m_wLeaderLength + t));
        // The same lengths as in DrawNormal, so that what is drawn as a leader can also be hit.
        lo -= m_byTextPosition > 1 ? longLeader : shortLeader;
        hi += m_byTextPosition > 1 ? shortLeader : longLeader;
    }
    int tx = 0, ty = 0;
    GetRgnExtra(tx, ty);
    const int y = a.x() <= b.x() ? a.y() : b.y();
    return q.x() >= lo && q.x() <= hi && std::abs(q.y() - y) <= ty;
}

// Tests only the two pieces of the line between its ends and the text box, within 5 device units.
// The click is turned back first, as in PtInRegion.
bool CDrawObject_Geometry_Dimension_Horz::IsUponLine(QPoint pt, double)
{
    if (m_nPointCount < 8)
        return false;
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    const QPoint q = RotatePoint(pt, ToDevice(centre), -angle);
    const QPoint corner = RectCorner();
    auto dev = [&](int i) { return ToDevice(DXAddClamped(corner, m_ptPoints[i])); };
    const QPoint p4 = dev(4), p5 = dev(5);
    return CalculatePointToLineDistanceWithOutExtensionLine(q, p4, QPoint(dev(0).x(), p4.y())) <= 5
           || CalculatePointToLineDistanceWithOutExtensionLine(q, QPoint(dev(1).x(), p5.y()), p5) <= 5;
}

unsigned short CDrawObject_Geometry_Dimension_Horz::GetTypesetAreaRotateInfo(QPoint &centre)
{
    const double angle = GetRotateInfo(centre);
    return NormalizeRotation(ToDegrees100(angle));
}

// The label part is copied first; the settings of a linear mark follow only when the source is one
// itself.
void CDrawObject_Geometry_Dimension_Horz::Assign(CDrawObject *pSrc)
{
    CDrawObject_Geometry_Label::Assign(pSrc);
    auto *p = dynamic_cast<CDrawObject_Geometry_Dimension_Horz *>(pSrc);
    if (!p)
        return;
    m_byArrowOutside = p->m_byArrowOutside;
    m_byTextPosition = p->m_byTextPosition;
    m_wExtensionGap = p->m_wExtensionGap;
    m_wOvershoot = p->m_wOvershoot;
    m_wTextSpacing = p->m_wTextSpacing;
    m_wLeaderLength = p->m_wLeaderLength;
    m_propEndLine = p->m_propEndLine;
    m_propArrow = p->m_propArrow;
}

DXShapePages CDrawObject_Geometry_Dimension_Horz::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXLinePage("IDS_PROPERTY_ENDLINE", m_propEndLine),
            DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill)};
}

// Everything is read into locals and taken over only when the whole record was good, so a failed
// load changes nothing. The minimum of 10 bytes is the fixed part: two single bytes and four
// 16-bit values. The order has to match OnSaveDeriveProperty.
bool CDrawObject_Geometry_Dimension_Horz::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_DIMENSION_LINEAR || !pDevice)
        return false;
    const qint64 end = pDevice->pos() + qint64(nLength);
    quint8 outside = 0, position = 0;
    quint16 gap = 0, overshoot = 0, spacing = 0, leader = 0;
    tagPropertyLine endLine = m_propEndLine;
    tagPropertyArrow arrow = m_propArrow;
    if (nLength < 10 || !DxRead(pDevice, outside) || !DxRead(pDevice, position) || !DxRead(pDevice, gap)
        || !DxRead(pDevice, overshoot) || !DxRead(pDevice, spacing) || !DxRead(pDevice, leader)
        || !endLine.Read(pDevice, end) || !arrow.Read(pDevice, end))
        return false;
    m_byArrowOutside = outside;
    m_byTextPosition = position;
    m_wExtensionGap = gap;
    m_wOvershoot = overshoot;
    m_wTextSpacing = spacing;
    m_wLeaderLength = leader;
    m_propEndLine = endLine;
    m_propArrow = arrow;
    return true;
}

void CDrawObject_Geometry_Dimension_Horz::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_DIMENSION_LINEAR, 0);
    DxWrite<quint8>(pDevice, m_byArrowOutside);
    DxWrite<quint8>(pDevice, m_byTextPosition);
    DxWrite<quint16>(pDevice, m_wExtensionGap);
    DxWrite<quint16>(pDevice, m_wOvershoot);
    DxWrite<quint16>(pDevice, m_wTextSpacing);
    DxWrite<quint16>(pDevice, m_wLeaderLength);
    m_propEndLine.Write(pDevice);
    m_propArrow.Write(pDevice);
    block.End();
}

CDrawObject_Geometry_Dimension_Vert::CDrawObject_Geometry_Dimension_Vert(unsigned short points, long width,
                                                                         long height)
    : CDrawObject_Geometry_Dimension_Horz(points, width, height)
{
    // A right angle in hundredths of a degree.
    m_wRotateAngle = 9000;
}

// A vertical mark turns about point 4, the pivot that Init2 and ChangingSize lay it level with.
// Working points are page positions already, while committed ones need the frame's corner added.
double CDrawObject_Geometry_Dimension_Vert::GetRotateInfo(QPoint &centre)
{
    if (m_nPointCount < 5)
        return CDrawObject_Geometry_Dimension_Horz::GetRotateInfo(centre);
    centre = m_bDrawDragShape && m_ptWorkPoints ? m_ptWorkPoints[4] : DXAddClamped(RectCorner(), m_ptPoints[4]);
    return DX_PI / 2;
}

// A slanted mark turns about the near measured point, the pivot of its level frame. While a drag
// is shown the angle comes from the parents' working points, because m_wRotateAngle changes only
// on commit.
double CDrawObject_Geometry_Dimension_Bevel::GetRotateInfo(QPoint &centre)
{
    QPoint p, q;
    if (!Measured(m_bDrawDragShape, p, q))
        return CDrawObject_Geometry_Dimension_Horz::GetRotateInfo(centre);
    QPoint f;
    NearFar(p, q, centre, f);
    return m_bDrawDragShape ? GetChangingAngle() : double(m_wRotateAngle) * DX_PI / 18000.0;
}

// The angle between the parents' working points, or the committed angle when there is nothing to
// measure.
double CDrawObject_Geometry_Dimension_Bevel::GetChangingAngle()
{
    QPoint p, q;
    if (!Measured(true, p, q))
        return double(m_wRotateAngle) * DX_PI / 18000.0;
    QPoint n, f;
    NearFar(p, q, n, f);
    return GetAdjustAtanAngle(n, f);
}

void CDrawObject_Geometry_Dimension_Bevel::ChangePos()
{
    CDrawObject_Geometry_Dimension_Horz::ChangePos();
    // Stores the angle that was shown during the drag, so that the committed mark is turned the
    // same way.
    m_wRotateAngle = NormalizeRotation(ToDegrees100(GetChangingAngle()));
}

// --- free dimension lines -----------------------------------------------------------------

quint16 CDrawObject_Basic_Dimension_Bevel::m_wTempRotateAngle = 0;

// A free line starts level along the top of its frame, with its measured points 1000 units, 10 mm,
// above the ends. The text box is a single point in the middle until Init2 knows the size of the
// text.
CDrawObject_Basic_Dimension_Bevel::CDrawObject_Basic_Dimension_Bevel(unsigned short points, long width, long height)
    : CDrawObject_Geometry_Dimension_Bevel(points, width, height)
{
    if (m_nPointCount < 8)
        return;
    const int w = int(width);
    for (int i = 0; i < 4; ++i)
        m_ptPoints[i] = QPoint(w / 2, 0);
    m_ptPoints[4] = QPoint(0, 0);
    m_ptPoints[5] = QPoint(w, 0);
    m_ptPoints[6] = QPoint(0, -1000);
    m_ptPoints[7] = QPoint(w, -1000);
}

double CDrawObject_Basic_Dimension_Bevel::ShownAngle()
{
    // The temporary angle is one value for the whole class and is meant for the mark being
    // dragged; the committed angle belongs to the object.
    return (m_bDrawDragShape ? m_wTempRotateAngle : m_wRotateAngle) * DX_PI / 18000.0;
}

double CDrawObject_Basic_Dimension_Bevel::GetRotateInfo(QPoint &centre)
{
    if (m_nPointCount < 5)
        return CDrawObject_Geometry_Dimension_Horz::GetRotateInfo(centre);
    centre = m_bDrawDragShape && m_ptWorkPoints ? m_ptWorkPoints[4] : DXAddClamped(RectCorner(), m_ptPoints[4]);
    return ShownAngle();
}

int CDrawObject_Basic_Dimension_Bevel::GetDragTagPoint(QPoint *points)
{
    if (m_nPointCount < 8)
        return 0;
    // Handles 0 and 1 are the ends of the line, 2 and 3 the measured points. ChangingSize tells
    // them apart by the same numbers.
    if (points)
        std::copy(m_ptPoints + 4, m_ptPoints + 8, points);
    return 4;
}

void CDrawObject_Basic_Dimension_Bevel::MovingPos(int dx, int dy)
{
    // Without this a plain move would be shown at the angle that the last drag of such a line left
    // behind.
    m_wTempRotateAngle = m_wRotateAngle;
    CGeometryObject::MovingPos(dx, dy);
}

// Handles 0 and 1 set length and angle of the line; 2 and 3 change only how far a measured point
// lies from it. There is no parent to follow, so other drag types do nothing.
void CDrawObject_Basic_Dimension_Bevel::ChangingSize(int dx, int dy)
{
    if (!IsPointsValid() || AnyFar(m_ptWorkPoints, 8))
        return;
    QPoint *w = m_ptWorkPoints;
    const Direction direction = GetDirection();
    if (m_nDragType == 0 || m_nDragType == 1) {
        // The whole way since the press is used, not the step passed in. A horizontal line takes
        // only its x part and a vertical one only its y part.
        QPoint d(int(ToMM(m_ptDragCur.x() - m_ptDragOrg.x())), int(ToMM(m_ptDragCur.y() - m_ptDragOrg.y())));
        if (direction == Horizontal)
            d.setY(0);
        else if (direction == Vertical)
            d.setX(0);
        // A line being created already has its first width in point 5. Taking that off makes the
        // end of a level line start from its beginning and follow the pointer.
        if (DXConstructionRoot::IsBeingCreated(this))
            d.rx() -= m_ptPoints[5].x();
        // Point 5 is kept level; this is where the end is shown. The factor turns hundredths of a
        // degree into radians.
        const QPoint r = RotatePoint(w[5], w[4], double(m_wRotateAngle) * 0.00017453292519943294);
        QPoint a = w[4], b = DXAddClamped(r, d);
        // Dragging the start moves all the points, and the length is then measured to the old
        // shown end, so that end stands still.
        if (m_nDragType == 0) {
            for (int i = 0; i < 8; ++i)
                w[i] = DXAddClamped(w[i], d);
            a = w[4];
            b = r;
        }
        int angle = ToDegrees100(GetAdjustAtanAngle(a, b));
        int length = DXTruncToInt(Distance(a, b));
        // Horizontal and vertical lines keep their angle and show the direction by the sign of the
        // length. A horizontal line from 1000 whose end is dragged to 400 has the angle 18000 and
        // the length -600, which puts point 5 at 400. For a vertical line an angle above 18000, an
        // end below its start, gives the negative length.
        if (direction == Horizontal) {
            if (angle >= 9001 && angle <= 26999)
                length = -length;
            angle = 0;
        } else if (direction == Vertical) {
            if (angle > 18000)
                length = -length;
            angle = 9000;
        }
        m_wTempRotateAngle = NormalizeRotation(angle);
        w[5].setX(DXClampToInt(qint64(w[4].x()) + length));
        // The second measured point stays square to its end of the line; the text box is then
        // placed between the new ends.
        w[7].setX(w[5].x());
        PlaceTextBoxX(w);
        return;
    }
    if (m_nDragType != 2 && m_nDragType != 3)
        return;
    const int k = 6 + (m_nDragType - 2);
    if (direction == Horizontal) {
        w[k].ry() = DXClampToInt(qint64(w[k].y()) + dy);
    } else if (direction == Vertical) {
        // In the level frame of a vertical line, y runs across the line, which is x on the page.
        w[k].ry() = DXClampToInt(qint64(w[k].y()) + dx);
    } else {
        // Shown, the measured point moves on the perpendicular through its
        // end only.
        QPoint centre;
        // For a slanted line points 4 to 7 are turned to where they are shown, changed there, and
        // turned back about the same centre and angle.
        const double angle = GetRotateInfo(centre);
        QPoint shown[4];
        for (int i = 0; i < 4; ++i)
            shown[i] = RotatePoint(w[4 + i], centre, angle);
        QPoint &m = shown[k - 4];
        m = DXAddClamped(m, QPoint(dx, dy));
        const QPoint end = shown[k - 6];
        // Moves the point along the line until its foot meets the end it belongs to. With a line
        // from (0,0) to (1000,0), a first point dragged to (30,-500) has its foot at (30,0) and
        // goes back to (0,-500).
        m = DXAddClamped(m, DXSubClamped(end, GetUprightPoint(m, shown[0], shown[1])));
        for (int i = 0; i < 4; ++i)
            w[4 + i] = RotatePoint(shown[i], centre, -angle);
    }
}

void CDrawObject_Basic_Dimension_Bevel::Init2()
{
    // The frame the creation drag left, before the text sizes the frame.
    const QRect rect = GetRect();
    m_bBuilding = true;
    CDrawObject_Geometry_AbstractFloatText::Init2();
    if (!IsPointsValid() || !m_pArea) {
        m_bBuilding = false;
        return;
    }
    const int left = rect.left(), top = rect.top(), right = rect.right();
    QPoint *w = m_ptWorkPoints;
    w[4] = QPoint(left, top);
    w[5] = QPoint(right, top);
    w[6] = QPoint(left, top - 1000);
    w[7] = QPoint(right, top - 1000);
    const Direction direction = GetDirection();
    if (direction == Horizontal) {
        m_wTempRotateAngle = 0;
    } else if (direction == Vertical) {
        m_wTempRotateAngle = 9000;
        // Drawn downwards, a vertical line has its end on the left in the level frame, just as
        // ChangingSize gives it a negative length.
        if (m_ptDragOrg.y() < m_ptDragCur.y()) {
            w[4].setX(right);
            w[6].setX(right);
            w[5].setX(left);
            w[7].setX(left);
        }
    }
    // A slanted line takes the angle that its creation drag left here; the other two have just set
    // theirs.
    m_wRotateAngle = m_wTempRotateAngle;
    // QRect's right edge is the last unit inside, so 1 is added: edges 0 and 999 give 1000, shown
    // as "10.0".
    FillValue(double(right) + 1 - left);
    const qint64 aw = m_pArea->m_nWidth, ah = m_pArea->m_nHeight;
    const qint64 left0 = std::max<qint64>(0, (qint64(w[4].x()) + w[5].x()) / 2 - aw / 2);
    SetBox(w, left0, qint64(top) - ah / 2, aw, ah / 2 * 2);
    PlaceOnPoints(w, nullptr);
    m_propLine.m_nStyle = 1;
    m_bBuilding = false;
    ResetSubAreaPos();
}

// --- what the marks share ---------------------------------------------------------------

CDXDimensionFrame::CDXDimensionFrame(unsigned short points, long width, long height)
    : CDrawObject_Geometry_Label(points, width, height)
{
    m_nExactPointCount = m_nPointCount;
}

// The text area stands at point 0 of the mark and shares its anchor line. This has to follow a
// change of the frame or of the text box, or the text stays behind.
void CDXDimensionFrame::ResetSubAreaPos()
{
    if (!m_pArea || m_nPointCount < 4)
        return;
    m_pArea->m_pParent = this;
    m_pArea->m_nAnchorLine = m_nAnchorLine;
    m_pArea->m_nX = DXClampToInt(qint64(m_nX) + m_ptPoints[0].x());
    m_pArea->m_nY = DXClampToInt(qint64(m_nY) + m_ptPoints[0].y());
}

// Laying out the text must not make RecalcSize place the box while the text is half filled. The
// flag gets its earlier value back instead of being cleared, because Init2 calls this while it is
// still building.
void CDXDimensionFrame::FillText(const QString &text, int symbolAt)
{
    const bool building = m_bBuilding;
    m_bBuilding = true;
    FillArea(m_pArea, text, symbolAt);
    m_bBuilding = building;
}

// The label draws with line style 0. The style is the mark's own property, so it has to be back
// before anything else reads it.
void CDXDimensionFrame::DrawTextFrame(QPainter &painter, QPoint *points)
{
    const qint32 style = m_propLine.m_nStyle;
    m_propLine.m_nStyle = 0;
    CDrawObject_Geometry_Label::DrawNormal(painter, points);
    m_propLine.m_nStyle = style;
}

// Tests the box as it is stored, without a turn; linear marks turn the click back before they ask.
bool CDXDimensionFrame::InTextBox(QPoint pt)
{
    const QPoint corner = GetRect().topLeft();
    QPolygon box(4);
    for (int i = 0; i < 4; ++i)
        box[i] = ToDevice(DXAddClamped(corner, m_ptPoints[i]));
    return box.containsPoint(pt, Qt::OddEvenFill);
}

void CDXDimensionFrame::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(Pages(), pages, titles);
}

void CDXDimensionFrame::OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    DXShowShapePage(this, Pages(), nPage, pSheet);
}

bool CDXDimensionFrame::OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    const DXShapePages pages = Pages();
    // A page number outside the mark's own pages is refused before the list is used.
    return nPage >= 0 && nPage < pages.size() && DXTakeShapePage(this, pages, nPage, pSheet);
}

// Commits the points and renews the value shown. An area still holding the old value gets the new
// one, while an edited text such as "about 12" stays as it is.
void CDXDimensionFrame::ChangePos()
{
    if (!IsPointsValid()) {
        CGeometryObject::ChangePos();
        return;
    }
    // Taken before the commit, as it is computed from the points that the commit replaces.
    const QString before = ValueText();
    // The area keeps its own size: it stands in the text box, not
    // stretched over the mark as in other frames.
    CGeometryObject::ChangePos();
    ResetSubAreaPos();
    if (IsAreaText(m_pArea, before)) {
        const QString now = ValueText();
        FillText(now, SymbolAt(now));
        // FillText held RecalcSize back, so the box is fitted to the new text here.
        RecalcSize();
    }
}

// Returns whether the frame changed its size. While the mark is being built only the least width
// is applied, since the points are not ready for placing the box.
bool CDXDimensionFrame::RecalcSize()
{
    if (!m_pArea || !IsPointsValid())
        return false;
    if (m_pArea->m_nWidth < kMinAreaWidth)
        m_pArea->m_nWidth = qint32(kMinAreaWidth);
    if (m_bBuilding)
        return false;
    const qint32 w = m_nWidth, h = m_nHeight;
    PlaceTextBox();
    ResetSubAreaPos();
    return w != m_nWidth || h != m_nHeight;
}

CDXDimensionArrowMark::CDXDimensionArrowMark(unsigned short points, long width, long height)
    : CDXDimensionFrame(points, width, height), m_propArrow(DefaultDimensionArrow())
{
}

DXShapePages CDXDimensionArrowMark::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill)};
}

void CDXDimensionArrowMark::Assign(CDrawObject *pSrc)
{
    CDrawObject_Geometry_Label::Assign(pSrc);
    if (auto *p = dynamic_cast<CDXDimensionArrowMark *>(pSrc))
        m_propArrow = p->m_propArrow;
}

bool CDXDimensionArrowMark::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    return pDevice && ReadArrowRecord(pDevice, nTag, nLength, m_propArrow);
}

void CDXDimensionArrowMark::OnSaveDeriveProperty(QIODevice *pDevice) { WriteArrowRecord(pDevice, m_propArrow); }

// --- diameter and radius ------------------------------------------------------------------

QString CDrawObject_Geometry_Dimension_Diameter::ValueText(double length)
{
    return QStringLiteral("f") + DXDimension::LengthText(length);
}

QString CDrawObject_Geometry_Dimension_Radius::ValueText(double length)
{
    return QStringLiteral("r") + DXDimension::LengthText(length);
}

double CDrawObject_Geometry_Dimension_Diameter::MeasuredLength()
{
    return m_nPointCount >= 6 ? Distance(m_ptPoints[4], m_ptPoints[5]) : 0.0;
}

void CDrawObject_Geometry_Dimension_Diameter::FillNumber()
{
    // The first character of a diameter takes the symbol font; a radius has no symbol.
    FillText(ValueText(MeasuredLength()), IsRadius() ? -1 : 0);
}

// The box stands with its bottom edge at the middle of the line. Ends at (0,0) and (1000,0) with a
// text of 301 by 60 give a left edge of 350, a top of -60 and a width of 300.
void CDrawObject_Geometry_Dimension_Diameter::CentreTextBox(QPoint *pts)
{
    const qint64 w = m_pArea ? m_pArea->m_nWidth : 0, h = m_pArea ? m_pArea->m_nHeight : 0;
    const QPoint m = Mid(pts[4], pts[5]);
    SetBox(pts, m.x() - w / 2, m.y() - h, w / 2 * 2, h);
}

// Lays a diameter through the circle's centre in the direction of the corner where the mark was
// put. Points 4 and 5 are its ends, the left one first.
void CDrawObject_Geometry_Dimension_Diameter::Init2()
{
    m_bBuilding = true;
    CDrawObject_Geometry_AbstractFloatText::Init2();
    CGeometryObject *circle = Parent(this, 0);
    if (!IsPointsValid() || !m_pArea || !circle || circle->GetPointCount() < 1) {
        m_bBuilding = false;
        return;
    }
    const QRect c = circle->GetRect();
    const QPoint k = GetRect().topLeft();
    if (IsFar(c.topLeft()) || IsFar(c.bottomRight()) || IsFar(k)) {
        m_bBuilding = false;
        return;
    }
    const double theta = GetAdjustAtanAngle(double(k.x()) - (qint64(c.left()) + c.right()) / 2,
                                            double(k.y()) - (qint64(c.top()) + c.bottom()) / 2);
    const double diameter = double(c.right()) + 1 - c.left();
    const int d = DXTruncToInt(std::cos(theta) * diameter), g = DXTruncToInt(std::sin(theta) * diameter);
    m_nAnchorLine = circle->m_nAnchorLine;
    // The circle's point 0 is its centre; the frame reaches half the line's extent to each side of
    // it.
    m_nX = DXClampToInt(qint64(circle->m_ptPoints[0].x()) + circle->m_nX - std::abs(d) / 2);
    m_nY = DXClampToInt(qint64(circle->m_ptPoints[0].y()) + circle->m_nY - std::abs(g) / 2);
    m_nWidth = std::abs(d);
    m_nHeight = std::abs(g);
    // The signs of d and g choose the diagonal of the frame. For d = 600 and g = -800 the ends are
    // (600,0) and (0,800), swapped so that point 4 is (0,800); the length is 1000.
    QPoint e1(d >= 0 ? d : 0, g >= 0 ? g : 0), e2(d < 0 ? -d : 0, g < 0 ? -g : 0);
    if (e2.x() < e1.x())
        std::swap(e1, e2);
    m_ptPoints[4] = e1;
    m_ptPoints[5] = e2;
    // The number needs points 4 and 5, and the box below needs the size of the filled area, so
    // this order has to stay.
    FillNumber();
    const qint64 w = m_pArea->m_nWidth, h = m_pArea->m_nHeight;
    const qint64 hw = m_nWidth / 2, hh = m_nHeight / 2;
    SetBox(m_ptPoints, hw - w / 2, hh - h, w / 2 * 2, h);
    m_propLine.m_nStyle = 1;
    m_bBuilding = false;
    ResetSubAreaPos();
}

// Point 4 is the circle's centre and point 5 lies on its rim, towards the corner where the mark
// was put. Unlike in a diameter, the two are not sorted by x, since point 5 carries the arrow and
// the handle.
void CDrawObject_Geometry_Dimension_Radius::Init2()
{
    m_bBuilding = true;
    CDrawObject_Geometry_AbstractFloatText::Init2();
    CGeometryObject *circle = Parent(this, 0);
    if (!IsPointsValid() || !m_pArea || !circle) {
        m_bBuilding = false;
        return;
    }
    const QRect r = circle->GetRect();
    const QPoint c(int((qint64(r.left()) + r.right()) / 2), int((qint64(r.top()) + r.bottom()) / 2));
    const QPoint k = GetRect().topLeft();
    if (IsFar(r.topLeft()) || IsFar(r.bottomRight()) || IsFar(k)) {
        m_bBuilding = false;
        return;
    }
    const double theta = GetAdjustAtanAngle(c, k);
    const double half = double(circle->m_nWidth) * 0.5;
    const QPoint e = DXAddClamped(c, QPoint(DXTruncToInt(std::cos(theta) * half), -DXTruncToInt(std::sin(theta) * half)));
    // The frame is the box of the centre and the rim point; the text box does not widen it.
    const QPoint both[2] = {c, e};
    const QRect box = BoxOf(both, 2);
    m_nAnchorLine = circle->m_nAnchorLine;
    MoveCornerTo(this, circle, box.topLeft());
    m_nWidth = DXClampToInt(qint64(box.right()) - box.left() + 1);
    m_nHeight = DXClampToInt(qint64(box.bottom()) - box.top() + 1);
    m_ptPoints[4] = DXSubClamped(c, box.topLeft());
    m_ptPoints[5] = DXSubClamped(e, box.topLeft());
    FillNumber();
    const qint64 w = m_pArea->m_nWidth, h = m_pArea->m_nHeight;
    const qint64 hw = m_nWidth / 2, hh = m_nHeight / 2;
    SetBox(m_ptPoints, hw - w / 2, hh - h, w / 2 * 2, h);
    m_propLine.m_nStyle = 1;
    m_bBuilding = false;
    ResetSubAreaPos();
}

// Held, the diameter turns after the dragged handle; otherwise it keeps its committed direction
// and takes the circle's working centre and radius. Both ends stay on the circle.
void CDrawObject_Geometry_Dimension_Diameter::ChangingSize(int dx, int dy)
{
    CGeometryObject *circle = Parent(this, 0);
    if (!IsPointsValid() || !circle || circle->GetPointCount() < 2)
        return;
    QPoint *w = m_ptWorkPoints;
    const QPoint m = Working(circle, 0);
    if (IsFar(m) || IsFar(Working(circle, 1)) || AnyFar(w + 4, 2))
        return;
    if (IsHeld(this)) {
        if (m_nDragType != 0 && m_nDragType != 1)
            return;
        const double r = double(circle->m_ptPoints[1].x()) - circle->m_ptPoints[0].x();
        const QPoint hd = DXAddClamped(w[4 + m_nDragType], QPoint(dx, dy));
        const double len = Distance(hd, m);
        // A handle dragged onto the centre leaves both ends where they are.
        if (len > 0) {
            // Brings the handle back onto the circle and mirrors it through the centre for the
            // other end. With the centre at (1000,1000), a radius of 500 and the handle at
            // (1600,1800), the ends are (1300,1400) and (700,600).
            w[4] = DXAddClamped(m, QPoint(DXTruncToInt((double(hd.x()) - m.x()) * r / len),
                                          DXTruncToInt((double(hd.y()) - m.y()) * r / len)));
            w[5] = DXSubClamped(DXAddClamped(m, m), w[4]);
        }
    } else {
        const double phi = GetAdjustAtanAngle(m_ptPoints[4], m_ptPoints[5]);
        const double r = double(Working(circle, 1).x()) - m.x();
        w[4] = Up(m, phi, r);
        w[5] = DXSubClamped(DXAddClamped(m, m), w[4]);
    }
    // The left end comes first again, as the text takes its angle from point 4 to point 5 and
    // would stand on its head otherwise.
    if (w[5].x() < w[4].x())
        std::swap(w[4], w[5]);
    CentreTextBox(w);
}

void CDrawObject_Geometry_Dimension_Radius::ChangingSize(int dx, int dy)
{
    CGeometryObject *circle = Parent(this, 0);
    if (!IsPointsValid() || !circle || circle->GetPointCount() < 2)
        return;
    QPoint *w = m_ptWorkPoints;
    if (IsFar(Working(circle, 0)) || IsFar(Working(circle, 1)) || AnyFar(w + 4, 2))
        return;
    if (IsHeld(this))
        w[5] = DXAddClamped(w[5], QPoint(dx, dy));
    // The direction has to be taken before point 4 goes to the circle's centre. The dragged
    // distance does not matter, as point 5 is put back at the radius.
    const double phi = GetAdjustAtanAngle(w[4], w[5]);
    const QPoint m = Working(circle, 0);
    const double r = double(Working(circle, 1).x()) - m.x();
    w[4] = m;
    w[5] = Up(m, phi, r);
    CentreTextBox(w);
}



int CDrawObject_Geometry_Dimension_Diameter::GetDragTagPoint(QPoint *points)
{
    if (m_nPointCount < 6)
        return 0;
    if (points) {
        points[0] = m_ptPoints[4];
        points[1] = m_ptPoints[5];
    }
    return 2;
}

int CDrawObject_Geometry_Dimension_Radius::GetDragTagPoint(QPoint *points)
{
    if (m_nPointCount < 6)
        return 0;
    // Only the rim end can be dragged; the other one is tied to the centre.
    if (points)
        points[0] = m_ptPoints[5];
    return 1;
}

QRect CDrawObject_Geometry_Dimension_Diameter::GetChangeRect()
{
    if (!IsPointsValid())
        return CGeometryObject::GetChangeRect();
    return BoxOf(m_ptWorkPoints + 4, 2);
}

// The angle is 0 because these marks keep their points where they are shown. Only the text is
// turned, by GetTypesetAreaRotateInfo.
double CDrawObject_Geometry_Dimension_Diameter::GetRotateInfo(QPoint &centre)
{
    if (m_nPointCount < 6)
        return CDrawObject_Geometry_Label::GetRotateInfo(centre);
    if (m_bDrawDragShape && m_ptWorkPoints)
        centre = Mid(m_ptWorkPoints[4], m_ptWorkPoints[5]);
    else
        centre = Mid(DXAddClamped(GetRect().topLeft(), m_ptPoints[4]), DXAddClamped(GetRect().topLeft(), m_ptPoints[5]));
    return 0.0;
}

unsigned short CDrawObject_Geometry_Dimension_Diameter::GetTypesetAreaRotateInfo(QPoint &centre)
{
    GetRotateInfo(centre);
    if (m_nPointCount < 6)
        return 0;
    return NormalizeRotation(ToDegrees100(GetAdjustAtanAngle(m_ptPoints[4], m_ptPoints[5])));
}

unsigned short CDrawObject_Geometry_Dimension_Radius::GetTypesetAreaRotateInfo(QPoint &centre)
{
    GetRotateInfo(centre);
    if (m_nPointCount < 6)
        return 0;
    // The centre may lie on either side of the rim point, so the ends are sorted by x here. With
    // the centre at 500 and the rim at 0 on one level, the text gets the angle 0 instead of 18000.
    const bool fourFirst = m_ptPoints[4].x() <= m_ptPoints[5].x();
    const QPoint a = fourFirst ? m_ptPoints[4] : m_ptPoints[5], b = fourFirst ? m_ptPoints[5] : m_ptPoints[4];
    return NormalizeRotation(ToDegrees100(GetAdjustAtanAngle(a, b)));
}

void CDrawObject_Geometry_Dimension_Diameter::TypesetAreaDrawNormal(QPainter &painter, QPoint *pCorners)
{
    // The text runs along the line, turned about the line's middle.
    QPoint centre;
    const unsigned short turn = GetTypesetAreaRotateInfo(centre);
    painter.save();
    if (turn != 0) {
        const QPoint c = ToDevice(centre);
        painter.translate(c);
        // The painter turns clockwise for positive degrees, while the mark's angle counts the
        // other way and in hundredths.
        painter.rotate(-double(turn) / 100.0);
        painter.translate(-c);
    }
    CDrawObject_Geometry_Label::TypesetAreaDrawNormal(painter, pCorners);
    painter.restore();
}

void CDrawObject_Geometry_Dimension_Diameter::DrawNormal(QPainter &painter, QPoint *points)
{
    if (!points || m_nPointCount < 6 || AnyFar(points, 6))
        return;
    const tagDrawModes modes = GetDrawModes();
    const double angle = GetAdjustAtanAngle(points[4], points[5]);
    const quint32 colour = GetPenColor(m_propArrow.m_nColor);
    painter.save();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(points[4], points[5]);
    m_propArrow.DrawArrow(painter, points[4], angle, m_propLine.m_nWidth, colour, modes);
    // The second arrowhead is turned by half a circle, so that the two mirror each other.
    m_propArrow.DrawArrow(painter, points[5], angle + DX_PI, m_propLine.m_nWidth, colour, modes);
    painter.restore();
    DrawTextFrame(painter, points);
}

void CDrawObject_Geometry_Dimension_Radius::DrawNormal(QPainter &painter, QPoint *points)
{
    if (!points || m_nPointCount < 6 || AnyFar(points, 6))
        return;
    const tagDrawModes modes = GetDrawModes();
    painter.save();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(points[4], points[5]);
    // Only the rim end has an arrowhead.
    m_propArrow.DrawArrow(painter, points[5], GetAdjustAtanAngle(points[4], points[5]) + DX_PI, m_propLine.m_nWidth,
                          GetPenColor(m_propArrow.m_nColor), modes);
    painter.restore();
    DrawTextFrame(painter, points);
}

bool CDrawObject_Geometry_Dimension_Diameter::PtInRegion(QPoint pt)
{
    if (m_nPointCount < 6 || IsFar(GetRect().topLeft()) || AnyFar(m_ptPoints, 6))
        return false;
    const QPoint corner = GetRect().topLeft();
    // The points are not turned in storage, so the click is tested as it is.
    return InTextBox(pt)
           || PtInLineExtra(pt, ToDevice(DXAddClamped(corner, m_ptPoints[4])), ToDevice(DXAddClamped(corner, m_ptPoints[5])));
}

// --- angle --------------------------------------------------------------------------------

double CDrawObject_Geometry_Dimension_Angle::Sweep(const QPoint *pts)
{
    // Both angles are taken as 360 minus themselves, as DrawNormal does for the arc, so that the
    // number shown belongs to the arc drawn.
    const double e = GetAdjustAtanAngle(pts[4], pts[6]) * 180.0 / DX_PI;
    const double h = GetAdjustAtanAngle(pts[4], pts[7]) * 180.0 / DX_PI;
    return GetDegreeSweep(360 - e, 360 - h, 1);
}

void CDrawObject_Geometry_Dimension_Angle::FillDegree(double degrees)
{
    const QString text = DXDimension::DegreeText(degrees);
    // The degree sign, the last character, takes the symbol font.
    FillText(text, text.size() - 1);
}

// Puts the text box beside point 5, on the side away from the vertex. Up to 15 degrees either way
// from the right it stands right of the point, from 75 to 105 above it, from 105 to 195 left of it
// and from 255 to 285 below it. In between, a corner of the box touches the point. With point 5 at
// (800,500), direction 90 and a box of 300 by 60, it starts at (650,440).
void CDrawObject_Geometry_Dimension_Angle::CalcTypesetRect(QPoint *pts)
{
    const qint64 w = m_pArea ? m_pArea->m_nWidth : 0, h = m_pArea ? m_pArea->m_nHeight : 0;
    const qint64 px = pts[5].x(), py = pts[5].y();
    const double x = GetAdjustAtanAngle(pts[4], pts[5]) * 180.0 / DX_PI;
    qint64 left = px, top = py;
    if (x < 15 || x > 345)
        top = py - h / 2;
    else if (x < 75)
        top = py - h;
    else if (x < 105)
        left = px - w / 2, top = py - h;
    else if (x < 195)
        left = px - w, top = py - h / 2;
    else if (x < 255)
        left = px - w;
    else if (x < 285)
        left = px - w / 2;
    SetBox(pts, left, top, w, h);
}

namespace {

// The two lines of an angle mark and their ends (working or committed).
bool AngleLines(CGeometryObject *self, bool working, QPoint *ends)
{
    CGeometryObject *a = Parent(self, 0), *b = Parent(self, 1);
    if (!a || !b || a->GetPointCount() < 2 || b->GetPointCount() < 2)
        return false;
    ends[0] = PositionOf(a, 0, working);
    ends[1] = PositionOf(a, 1, working);
    ends[2] = PositionOf(b, 0, working);
    ends[3] = PositionOf(b, 1, working);
    return !AnyFar(ends, 4);
}

// Points 5, 6 and 7 at radius r around point 4: on the bisector of the
// sector of the two lines that holds direction b, and on its two sides.
void PlaceArc(QPoint *pts, const QPoint *ends, double r, double b)
{
    double e = GetAdjustAtanAngle(ends[0], ends[1]);
    double h = GetAdjustAtanAngle(ends[2], ends[3]);
    AdjustLine2Angle(e, h, b);
    pts[5] = Up(pts[4], b, r);
    pts[6] = Up(pts[4], e, r);
    pts[7] = Up(pts[4], h, r);
}

} // namespace

// Point 4 is the crossing of the two lines, 5 the handle on the arc, 6 and 7 the ends of the arc.
// The corner where the mark was put gives both the radius and the sector to be measured.
void CDrawObject_Geometry_Dimension_Angle::Init2()
{
    m_bBuilding = true;
    CDrawObject_Geometry_AbstractFloatText::Init2();
    QPoint ends[4];
    CGeometryObject *first = Parent(this, 0);
    if (!IsPointsValid() || !m_pArea || !AngleLines(this, false, ends)) {
        m_bBuilding = false;
        return;
    }
    QPoint v;
    // Parallel lines have no crossing. The mark is then put out of sight.
    if (!CalcLine2Point(v, ends[0], ends[1], ends[2], ends[3])) {
        PutOutOfSight(this);
        m_bBuilding = false;
        return;
    }
    const QPoint k = GetRect().topLeft();
    QPoint *w = m_ptWorkPoints;
    w[4] = v;
    // A corner right on the vertex has no direction; 0 is used, and the radius is 0 as well.
    PlaceArc(w, ends, Distance(v, k), k == v ? 0.0 : GetAdjustAtanAngle(v, k));
    const QRect box = BoxOf(w + 4, 4);
    m_nAnchorLine = first->m_nAnchorLine;
    MoveCornerTo(this, first, box.topLeft());
    m_nWidth = DXClampToInt(qint64(box.right()) + 1 - box.left());
    m_nHeight = DXClampToInt(qint64(box.bottom()) + 1 - box.top());
    for (int i = 4; i < 8; ++i)
        m_ptPoints[i] = DXSubClamped(w[i], box.topLeft());
    // The text first, then its box, which takes the area's new size. The frame was made from
    // points 4 to 7 before and does not count the box.
    FillDegree(Sweep(m_ptPoints));
    CalcTypesetRect(m_ptPoints);
    m_propLine.m_nStyle = 1;
    m_bBuilding = false;
    ResetSubAreaPos();
}

// The handle, point 5, decides radius and sector. Dragged, it moves freely about the fixed vertex,
// so carrying it across one of the lines measures the neighbouring sector; when the lines move, it
// goes along with the vertex.
void CDrawObject_Geometry_Dimension_Angle::ChangingSize(int dx, int dy)
{
    if (!IsPointsValid())
        return;
    QPoint *w = m_ptWorkPoints;
    QPoint ends[4];
    if (!AngleLines(this, true, ends))
        return;
    if (IsHeld(this)) {
        if (AnyFar(w + 4, 2))
            return;
        w[5] = DXAddClamped(w[5], QPoint(dx, dy));
    } else {
        QPoint v;
        if (!CalcLine2Point(v, ends[0], ends[1], ends[2], ends[3])) {
            // ChangePos looks for this mark in point 4. The other points stay as they are.
            w[4] = QPoint(DX_NO_POINT, DX_NO_POINT);
            return;
        }
        // The handle keeps its offset from the vertex (taken apart first,
        // as a mark of lines that were parallel stands far out).
        const QPoint offset(DXClampToInt(qint64(w[5].x()) - w[4].x()), DXClampToInt(qint64(w[5].y()) - w[4].y()));
        w[4] = v;
        w[5] = DXAddClamped(v, offset);
    }
    PlaceArc(w, ends, Distance(w[4], w[5]), w[5] == w[4] ? 0.0 : GetAdjustAtanAngle(w[4], w[5]));
    // Needs the new point 5, which PlaceArc has just set.
    CalcTypesetRect(w);
}

void CDrawObject_Geometry_Dimension_Angle::ChangePos()
{
    // Checked before the normal commit, which would take the marker in point 4 for a real
    // position.
    if (IsPointsValid() && m_ptWorkPoints[4].x() == DX_NO_POINT) {
        // The lines became parallel: the mark keeps its shape out of sight.
        PutOutOfSight(this);
        return;
    }
    CDXDimensionFrame::ChangePos();
}


int CDrawObject_Geometry_Dimension_Angle::GetDragTagPoint(QPoint *points)
{
    if (m_nPointCount < 8)
        return 0;
    if (points)
        points[0] = m_ptPoints[5];
    return 1;
}

QRect CDrawObject_Geometry_Dimension_Angle::GetChangeRect()
{
    if (!IsPointsValid())
        return CGeometryObject::GetChangeRect();
    // The vertex and the arc's three points; the text box is left out, as in the frame that Init2
    // makes.
    return BoxOf(m_ptWorkPoints + 4, 4);
}

void CDrawObject_Geometry_Dimension_Angle::DrawNormal(QPainter &painter, QPoint *points)
{
    if (!points || m_nPointCount < 8 || IsOutOfSight(this) || AnyFar(points, 8))
        return;
    const double radius = DXTruncToInt(Distance(points[4], points[5]));
    const double d6 = GetAdjustAtanAngle(points[4], points[6]), d7 = GetAdjustAtanAngle(points[4], points[7]);
    const double start = 360 - d6 * 180 / DX_PI;
    const double sweep = GetDegreeSweep(start, 360 - d7 * 180 / DX_PI, 1);
    const tagDrawModes modes = GetDrawModes();
    painter.save();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    const int r = int(radius);
    // The arc is part of a circle about the vertex, given by its surrounding square.
    DxQtCorrect_Painter_drawArc(painter, points[4].x() - r, points[4].y() - r, 2 * r, 2 * r, start, sweep);
    // The arrowheads lean by t to follow the curve: an eighth of the sweep, at most an eighth of
    // pi. If that reaches further than half an arrow's length, t is cut down. A sweep of 90
    // degrees gives 11.25; with a radius of 1000 and a half length of 100 that would reach 195, so
    // t becomes the angle with the sine 0.1, about 5.7 degrees.
    double t = std::min(sweep * DX_PI / 180 / 8, DX_PI / 8);
    const int half = int(ToPixel(m_propArrow.m_nLength)) / 2;
    if (radius > 0 && std::sin(t) * radius > half)
        t = std::asin(std::min(1.0, half / radius));
    const quint32 colour = GetPenColor(m_propArrow.m_nColor);
    // A right angle from the radius gives the tangent at each end of the arc, and t is added in
    // opposite senses for the two ends.
    m_propArrow.DrawArrow(painter, points[6], d6 - DX_PI / 2 - t, m_propLine.m_nWidth, colour, modes);
    m_propArrow.DrawArrow(painter, points[7], d7 + DX_PI / 2 + t, m_propLine.m_nWidth, colour, modes);
    painter.restore();
    // While a drag is shown only the arc is drawn; the number is renewed on commit.
    if (!m_bDrawDragShape)
        DrawTextFrame(painter, points);
}

bool CDrawObject_Geometry_Dimension_Angle::PtInRegion(QPoint pt)
{
    if (m_nPointCount < 8 || IsOutOfSight(this) || IsFar(GetRect().topLeft()) || AnyFar(m_ptPoints, 8))
        return false;
    // Only the text box can be hit, not the arc.
    return InTextBox(pt);
}
