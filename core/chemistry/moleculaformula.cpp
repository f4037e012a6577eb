/*
 * Sets a short chemical label around a hot point, the place where bonds and other objects of a
 * group join it. The text and its fonts live in the typeset area; CalcDirection looks at the bonds
 * near the hot point, Rows splits the text accordingly, and GetRgnRect turns the rows into
 * rectangles. Drawing and hit testing both start from these, so nothing about the layout is stored
 * except the chosen direction. While the text is being edited, drawing goes to the base class and
 * hit testing to the plain frame. Init fills in the ready-made text, and Init2 then puts the hot
 * point on its first character.
 */
#include "chemistry/moleculaformula.h"

#include "chemistry/chemistrybond.h"
#include "chemistry/chemistryroot.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "layout/typesetroot.h"
#include "properties/propertyfont.h"
#include "shapes/basicpolygon.h"
#include "subjectpages/chemistrytextpages.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using Label = CDrawObject_Chemistry_Molecula_Formula;

// Plain ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

} // namespace

CDrawObject_Chemistry_Molecula_Formula::CDrawObject_Chemistry_Molecula_Formula(unsigned short n, long width, long height)
    : CDrawObject_Geometry_AbstractFloatText(new CChemistryMoleculaFloatTypesetArea, width, height)
{
    // At least kHotPoint + 1 points, whatever the caller asks for, because the corners and the hot
    // point are written right below.
    m_nConstructPointCount = std::max<unsigned short>(n, kHotPoint + 1);
    SetPointCount(m_nConstructPointCount);
    m_ptPoints[0] = QPoint(0, 0);
    m_ptPoints[1] = QPoint(int(width), 0);
    m_ptPoints[2] = QPoint(int(width), int(height));
    m_ptPoints[3] = QPoint(0, int(height));
    // A provisional place in the middle of the frame, until Init2 can measure the first character.
    m_ptPoints[kHotPoint] = QPoint(int(width / 2), int(height / 2));
}

CChemistryMoleculaFloatTypesetArea *CDrawObject_Chemistry_Molecula_Formula::LabelArea() const
{
    // The cast holds because the constructor hands the base class an area of exactly this type.
    return static_cast<CChemistryMoleculaFloatTypesetArea *>(m_pArea);
}

int CDrawObject_Chemistry_Molecula_Formula::TextLength()
{
    // The area's text ends with one closing character that is not part of the label, so "OH" is
    // stored as three characters and counts as two.
    return std::max(0, LabelArea()->m_strText.size() - 1);
}

// Length of the group that starts at from: one character and what follows it up to the next
// capital. "CH3" splits into "C" and "H3", "NaCl" into "Na" and "Cl". Characters above 159 stand
// alone, and a control character ends the group before it. Inside the text the result is at least
// 1; outside it is 0.
int CDrawObject_Chemistry_Molecula_Formula::GetNextWordLen(const QString &text, int from)
{
    if (from < 0 || from >= text.size())
        return 0;
    auto outside = [](QChar c) { return c.unicode() < 32 || c.unicode() > 159; };
    if (text.at(from).unicode() > 159)
        return 1;
    int n = 1;
    while (from + n < text.size()) {
        const QChar c = text.at(from + n);
        if ((c.unicode() >= 'A' && c.unicode() <= 'Z') || outside(c))
            break;
        ++n;
    }
    return n;
}

QSize CDrawObject_Chemistry_Molecula_Formula::GetFirstCharSize()
{
    CChemistryMoleculaFloatTypesetArea *pArea = LabelArea();
    if (pArea->m_strText.size() < 2)
        return QSize(0, int(pArea->m_nLineHeight));
    const qint64 e = pArea->GetTextExtentSize(0, 1, nullptr, nullptr, true);
    // The extent carries the width in its low 32 bits and the height in its high 32 bits. Going
    // through quint32 to qint32 keeps the sign of each half.
    return QSize(int(qint32(quint32(quint64(e) & 0xffffffffu))), int(qint32(quint32(quint64(e) >> 32))));
}

bool CDrawObject_Chemistry_Molecula_Formula::Init(int nSize)
{
    if (!CDrawObject_Geometry_AbstractFloatText::Init(nSize))
        return false;
    // Without a ready-made text, or without a font to set it in, the label simply starts out
    // empty; that is no failure.
    const char *pText = GetFixedText();
    CDXTypesetArea *pArea = LabelArea();
    if (!pText || pArea->m_arrwFontDsr.isEmpty())
        return true;
    const QString text = QString::fromLatin1(pText);
    const quint16 wFont = pArea->m_arrwFontDsr.first();
    quint16 wDigit = wFont;
    if (CFontDescr *pBase = pArea->GetFontDescr(wFont)) {
        // The digits of a ready-made group are set at three fifths of its
        // size, untruncated.
        CFontDescr sub(*pBase);
        // A 12 point font gives digits of 7.2 points.
        sub.m_Font.setPointSizeF(pBase->m_Font.pointSizeF() * 3.0 / 5.0);
        // This value also marks the font as a subscript: ApplyFont looks for it to tell which
        // characters must stay lowered.
        sub.m_nDnOff = 16;
        const int nId = DXRoot::FindOrAddFont(pArea, &sub);
        // If no usable number comes back, the digits stay in the label's normal font.
        if (nId >= 0 && nId < DX_FONT_FILLER)
            wDigit = quint16(nId);
    }
    // Inserted at the front, so the closing character stays last.
    pArea->m_strText.insert(0, text);
    // Every character needs its own font entry. Each one goes in at the front, so the loop runs
    // backwards to leave them in text order: for "H2" the entry of the 2 goes in first, then that
    // of the H before it.
    for (int i = text.size() - 1; i >= 0; --i)
        pArea->m_arrwFontDsr.insert(0, isDigit(text.at(i)) ? wDigit : wFont);
    pArea->m_nCaretPos = text.size();
    pArea->Typeset(0, -1);
    return true;
}

void CDrawObject_Chemistry_Molecula_Formula::Init2()
{
    CDrawObject_Geometry_AbstractFloatText::Init2();
    if (m_nPointCount <= kHotPoint)
        return;
    const QSize first = GetFirstCharSize();
    const QRect frame = GetRect();
    const QRect area = LabelArea()->GetRect();
    // The middle of the first character, measured from the frame's corner. With point 0 at the
    // origin, an area 40 to the right of the frame and a character 120 wide, x becomes 100.
    m_ptPoints[kHotPoint] = QPoint(first.width() / 2 + m_ptPoints[0].x() + area.left() - frame.left(),
                                   area.top() + first.height() / 2 + m_ptPoints[0].y() - frame.top());
    InitPt1();
}

void CDrawObject_Chemistry_Molecula_Formula::Assign(CDrawObject *pSrc)
{
    CDrawObject_Geometry_AbstractFloatText::Assign(pSrc);
    if (auto *p = dynamic_cast<Label *>(pSrc))
        m_byDirection = p->m_byDirection;
}

// The label has a single join point, so the answer is 1 for any index, but the point is written
// only for index 0 or below. With source the caller can ask about another set of points, such as
// the work points during a drag.
int CDrawObject_Chemistry_Molecula_Formula::GetJoinContain(QPoint *points, int index, short *reverse, QPoint *source)
{
    if (m_nPointCount <= kHotPoint)
        return 0;
    const QPoint *from = source ? source : m_ptPoints;
    if (points && index <= 0)
        *points = from[kHotPoint];
    if (reverse)
        *reverse = index == 0 ? 0 : -1;
    return 1;
}

int CDrawObject_Chemistry_Molecula_Formula::GetJoinActor(QPoint *points, int index, short *reverse, QPoint *source)
{
    return GetJoinContain(points, index, reverse, source);
}

int CDrawObject_Chemistry_Molecula_Formula::GetDragTagPoint(QPoint *pPoints)
{
    // The hot point is the only handle offered; a null array just asks for the count.
    if (m_nPointCount <= kHotPoint)
        return 0;
    if (pPoints)
        pPoints[0] = m_ptPoints[kHotPoint];
    return 1;
}

void CDrawObject_Chemistry_Molecula_Formula::ChangingSize(int dx, int dy)
{
    // When something else is selected, such as the group around the label, or the drag type is 0,
    // the label moves as a whole and keeps its size.
    if (DXChemistryRoot::SelectedObject(this) != this || m_nDragType == 0 || m_nPointCount <= kHotPoint) {
        MovingPos(dx, dy);
        return;
    }
    // Taken before the corners move, so that the hot point keeps its distance from corner 0.
    const QPoint offset = m_ptWorkPoints[kHotPoint] - m_ptWorkPoints[0];
    CGeometryObject::ChangingSize(dx, dy);
    m_ptWorkPoints[kHotPoint] = m_ptWorkPoints[0] + offset;
}

void CDrawObject_Chemistry_Molecula_Formula::RotatingWithCombo(QPoint centre, double angle)
{
    if (m_nPointCount <= kHotPoint)
        return;
    // Only the hot point turns: the label stays upright around it.
    const QPoint delta = RotatePoint(m_ptWorkPoints[kHotPoint], centre, angle) - m_ptWorkPoints[kHotPoint];
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(m_ptWorkPoints[i], delta);
}

// Pulls the label along with the object it is joined to. The first join that yields a point
// decides, and later ones are not looked at.
void CDrawObject_Chemistry_Molecula_Formula::ChangingPosWithCombo()
{
    auto *pGroup = dynamic_cast<CGeometryCombo *>(GetComboParent());
    if (!pGroup || m_nPointCount <= kHotPoint)
        return;
    for (CHotJoin *pJoin : qAsConst(pGroup->m_listHotJoin)) {
        CGeometryObject *pOther = nullptr;
        short nOther = -1;
        if (!pJoin || pJoin->IsActor(this, &pOther, &nOther) < 0 || !pOther || !pOther->m_ptWorkPoints)
            continue;
        QPoint target;
        // The other object's work points are passed in, so the label follows where the drag has it
        // now and not where it was stored.
        if (pOther->GetJoinContain(&target, nOther, nullptr, pOther->m_ptWorkPoints) <= 0)
            continue;
        const QPoint delta = DXSubClamped(target, m_ptWorkPoints[kHotPoint]);
        for (int i = 0; i < m_nPointCount; ++i)
            m_ptWorkPoints[i] = DXAddClamped(m_ptWorkPoints[i], delta);
        return;
    }
}

bool CDrawObject_Chemistry_Molecula_Formula::IsTypesetProcess()
{
    CDrawObject *pActive = DXChemistryRoot::ActiveArea(this);
    // Climbs from the active area to its parents, so an area nested in the label's text counts as
    // editing the label too. The limit of 64 steps ends the walk even if the chain runs in a
    // circle.
    for (int n = 0; pActive && n < 64; ++n, pActive = pActive->m_pParent)
        if (pActive == m_pArea)
            return true;
    return false;
}

Label::Direction CDrawObject_Chemistry_Molecula_Formula::CalcDirection()
{
    // The loader takes over whatever byte the file holds; a value outside the enumeration is
    // treated as Auto here.
    const Direction stored = m_byDirection < DirectionCount ? Direction(m_byDirection) : Auto;
    if (stored != Auto && stored != UpAuto && stored != DownAuto)
        return stored;
    long nRight = 0, nLeft = 0, nDown = 0;
    auto *pGroup = dynamic_cast<CGeometryCombo *>(GetComboParent());
    if (pGroup && m_nPointCount > kHotPoint) {
        // Points are relative to their own object's frame, so label and bonds are brought to
        // common coordinates before they are compared.
        const QPoint p = DXAddClamped(GetRect().topLeft(), m_ptPoints[kHotPoint]);
        auto near = [&p](QPoint q) {
            return std::abs(qint64(q.x()) - p.x()) <= kBondReach && std::abs(qint64(q.y()) - p.y()) <= kBondReach;
        };
        for (CGeometryObject *pMember : pGroup->Members()) {
            auto *pBond = dynamic_cast<CDrawObject_Chemistry_Bond *>(pMember);
            if (!pBond || pBond->GetPointCount() < 2)
                continue;
            const QPoint o0 = DXAddClamped(pBond->GetRect().topLeft(), pBond->m_ptPoints[0]);
            const QPoint o1 = DXAddClamped(pBond->GetRect().topLeft(), pBond->m_ptPoints[1]);
            // A bond belongs to the label if either end is within kBondReach of the hot point in
            // both directions. Its other end then tells which way it leads.
            if (!near(o0) && !near(o1))
                continue;
            const QPoint o = near(o0) ? o1 : o0;
            if (o.x() > p.x())
                nRight = std::max<long>(nRight, long(o.x()) - p.x());
            else
                nLeft = std::max<long>(nLeft, long(p.x()) - o.x());
            // An exactly vertical bond leaves nRight and nLeft at 0, so it does not count as lying
            // on either side.
            if (o.y() > p.y())
                nDown = std::max<long>(nDown, long(o.y()) - p.y());
        }
    }
    switch (stored) {
    // The second row extends to the side without a bond: with one on the left it runs to the
    // right.
    case UpAuto: return nLeft ? UpRight : UpLeft;
    case DownAuto: return nLeft ? DownRight : DownLeft;
    default:
        // The text goes where no bond is, and a label without bonds runs to the right. With bonds
        // on both sides the rest moves to a second row, above if one of them leads down and below
        // otherwise.
        if (!nRight)
            return Right;
        if (!nLeft)
            return Left;
        return nDown ? UpRight : DownRight;
    }
}

int CDrawObject_Chemistry_Molecula_Formula::TextWidth(int nFrom, int nCount)
{
    if (nCount <= 0)
        return 0;
    CDXTypesetArea *pArea = LabelArea();
    // Rounded once per call, so parts measured singly may not add up to the whole: two pieces of
    // 10.4 pixels give 20, together they give 21.
    return int(std::lround(pArea->WidthAtZoomOne(nFrom, nCount) * DXRoot::Zoom(pArea)));
}

int CDrawObject_Chemistry_Molecula_Formula::LineHeightPixels()
{
    return int(ToPixel(LabelArea()->m_nLineHeight));
}

QVector<CDrawObject_Chemistry_Molecula_Formula::Row> CDrawObject_Chemistry_Molecula_Formula::Rows(Direction d)
{
    CDXTypesetArea *pArea = LabelArea();
    const QString &text = pArea->m_strText;
    const int n = TextLength();
    const QRect area = pArea->GetRect();
    // Each row's y is the baseline, which lies one line ascent below the area's top.
    const QPoint base = ToDevice(QPoint(area.left(), DXClampToInt(qint64(area.top()) + LabelArea()->m_nLineAscent)));
    const int x0 = base.x(), y1 = base.y();
    QVector<Row> rows;
    if (n == 0)
        return rows;
    if (d == Right) {
        rows.append({0, n, x0, y1});
        return rows;
    }
    // Each group is placed to the left of the one before it while its own characters keep their
    // order, so "CH3" reads "H3C" and "OH" reads "HO".
    if (d == Left) {
        int x = x0;
        for (int i = 0; i < n;) {
            // Never less than 1, or the loop would not advance; never past n, which keeps the
            // closing character out.
            const int len = std::max(1, std::min(GetNextWordLen(text, i), n - i));
            x -= TextWidth(i, len);
            rows.append({i, len, x, y1});
            i += len;
        }
        return rows;
    }
    // The first group keeps its place and everything after it goes into one second row. A label of
    // a single group has no second row.
    const int g = std::max(1, std::min(GetNextWordLen(text, 0), n));
    rows.append({0, g, x0, y1});
    if (g < n) {
        const bool bAbove = d == UpRight || d == UpLeft;
        const bool bRightAligned = d == UpLeft || d == DownLeft;
        const int y2 = y1 + (bAbove ? -1 : 1) * LineHeightPixels();
        // Right alignment makes both rows end together: with x0 = 100, a first group 10 wide and a
        // rest 24 wide, the second row starts at 86 and both end at 110.
        const int x2 = bRightAligned ? x0 + TextWidth(0, g) - TextWidth(g, n - g) : x0;
        rows.append({g, n - g, x2, y2});
    }
    return rows;
}

// Returns how many of the two rectangles are in use; second stays null when the answer is 1.
int CDrawObject_Chemistry_Molecula_Formula::GetRgnRect(QRect &first, QRect &second)
{
    const Direction d = CalcDirection();
    const QVector<Row> rows = Rows(d);
    const int a = int(ToPixel(LabelArea()->m_nLineAscent));
    const int h = std::max(1, LineHeightPixels());
    // Converts from the baseline to the top edge. A width of at least 1 keeps the rectangle from
    // being empty, which would make it impossible to hit.
    auto rectOf = [&](int x, int y, int w) { return QRect(x, y - a, std::max(1, w), h); };
    first = second = QRect();
    // An empty label has no rows, so its area stands in and it can still be picked.
    if (rows.isEmpty()) {
        const QRect area = LabelArea()->GetRect();
        first = QRect(ToDevice(area.topLeft()), ToDevice(area.bottomRight()));
        return 1;
    }
    if (d == Right || d == Left) {
        // Rows running to the left are stored from right to left, so the last one has the smallest
        // x. For Right there is a single row, which is both first and last.
        const int left = rows.last().x;
        const int right = d == Right ? rows.first().x + TextWidth(0, TextLength()) : rows.first().x + TextWidth(0, rows.first().nCount);
        first = rectOf(std::min(left, rows.first().x), rows.first().y, right - std::min(left, rows.first().x));
        return 1;
    }
    first = rectOf(rows.at(0).x, rows.at(0).y, TextWidth(rows.at(0).nFrom, rows.at(0).nCount));
    if (rows.size() < 2)
        return 1;
    second = rectOf(rows.at(1).x, rows.at(1).y, TextWidth(rows.at(1).nFrom, rows.at(1).nCount));
    return 2;
}

bool CDrawObject_Chemistry_Molecula_Formula::PtInRegion(QPoint pt)
{
    if (IsTypesetProcess())
        return CDrawObject_Basic_Polygon_Base::PtInPloygon(this, pt, 4);
    QRect first, second;
    const int n = GetRgnRect(first, second);
    return first.contains(pt) || (n > 1 && second.contains(pt));
}

int CDrawObject_Chemistry_Molecula_Formula::DrawText(QPainter *pPainter, int x, int y, int nFrom, int nCount)
{
    CDXTypesetArea *pArea = LabelArea();
    // Bounded by the font entries, as the loop reads one for each character.
    const int nEnd = std::min(nFrom + nCount, pArea->m_arrwFontDsr.size());
    int nDrawn = 0;
    for (int i = nFrom; i < nEnd;) {
        const quint16 w = pArea->m_arrwFontDsr.at(i);
        // Neighbours with the same font are drawn in one go; "H2O" with a lowered 2 makes three
        // runs.
        int j = i + 1;
        while (j < nEnd && pArea->m_arrwFontDsr.at(j) == w)
            ++j;
        CFontDescr *pFont = pArea->GetFontDescr(w);
        if (!m_bDrawDragShape) {
            pPainter->setFont(pArea->GetScreenFont(pFont));
            pPainter->setPen(QColor::fromRgba(DXFontColor(pFont)));
            // A subscript is drawn lower by adding its offset to the baseline, while the run's
            // width is counted as usual.
            const int off = int(DXRoot::TwipsToPixel(pArea, DXFontDnOffTwips(pFont)));
            pPainter->drawText(QPoint(x + nDrawn, y + off), pArea->m_strText.mid(i, j - i));
        }
        nDrawn += TextWidth(i, j - i);
        i = j;
    }
    return nDrawn;
}

void CDrawObject_Chemistry_Molecula_Formula::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    // During editing the base class draws the text straight on; the arrangement by direction
    // returns once editing ends.
    if (IsTypesetProcess() && !m_bDrawDragShape) {
        CDrawObject_Geometry_AbstractFloatText::DrawNormal(painter, pPoints);
        return;
    }
    // The text is placed in the document's device pixels.
    QPoint centre;
    GetRotateInfo(centre);
    painter.save();
    // Rows and rectangles are in document coordinates, so the origin is shifted back by the
    // centre. Both ways out below have to restore the painter.
    painter.translate(-ToDevice(centre));
    QRect first, second;
    const int nRects = GetRgnRect(first, second);
    if (m_bDrawDragShape) {
        // The outline of the text where the drag puts it.
        const QPoint shift = m_ptDragCur - m_ptDragOrg;
        QPen pen(QColor::fromRgba(GetPenColor()));
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(first.translated(shift));
        if (nRects > 1)
            painter.drawRect(second.translated(shift));
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Row &row : Rows(CalcDirection()))
        DrawText(&painter, row.x, row.y, row.nFrom, row.nCount);
    if (IsShowOutlineFrame()) {
        QPainterPath outline;
        outline.addRect(first);
        if (nRects > 1) {
            QPainterPath other;
            other.addRect(second);
            // United, so that no dashed line is drawn between two rows that touch or overlap.
            outline = outline.united(other).simplified();
        }
        QPen pen(QColor::fromRgba(GetPenColor()));
        pen.setWidth(1);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        DXDrawShownPath(painter, outline);
    }
    painter.restore();
}

void CDrawObject_Chemistry_Molecula_Formula::ApplyFont(const CFontDescr &font)
{
    CDXTypesetArea *pArea = LabelArea();
    for (int i = 0; i < pArea->m_arrwFontDsr.size(); ++i) {
        const quint16 w = pArea->m_arrwFontDsr.at(i);
        // Such an entry stands for an embedded object and not for a font number, so it must not be
        // replaced.
        if (w & DX_OBJECT_MARK)
            continue;
        CFontDescr *pOld = pArea->GetFontDescr(w);
        CFontDescr chosen(font);
        // Lowered characters get a subscript made from the new font, so a formula keeps its small
        // digits when its font changes.
        if (pOld && pOld->m_nDnOff == 16)
            DXMakeChemistrySubscript(chosen);
        const int nId = DXRoot::FindOrAddFont(pArea, &chosen);
        // If the font cannot be registered, the character keeps the one it had.
        if (nId >= 0 && nId < DX_FONT_FILLER)
            pArea->m_arrwFontDsr[i] = quint16(nId);
    }
    // Typesetting comes first, as the size has to follow from the new character widths.
    pArea->Typeset(0, -1);
    RecalcSize();
}

void CDrawObject_Chemistry_Molecula_Formula::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                       QStringList &titles)
{
    pages.append(new CPropertyChemistryMoleculaFormulaDirection(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_PAIBAN"));
    pages.append(new CPropertyFont(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_FONT"));
}

void CDrawObject_Chemistry_Molecula_Formula::OnInitPropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    // The page number is ignored and the sheet is recognised by its type, so this and the saving
    // method do not depend on the order of the pages.
    if (auto *pDirection = qobject_cast<CPropertyChemistryMoleculaFormulaDirection *>(pSheet)) {
        pDirection->m_nDirection = m_byDirection;
        return;
    }
    auto *pFont = qobject_cast<CPropertyFont *>(pSheet);
    CDXTypesetArea *pArea = LabelArea();
    if (pFont && !pArea->m_arrwFontDsr.isEmpty())
        if (CFontDescr *pFirst = pArea->GetFontDescr(pArea->m_arrwFontDsr.first()))
            pFont->m_fontDescr = *pFirst;
}

bool CDrawObject_Chemistry_Molecula_Formula::OnSavePropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    if (auto *pDirection = qobject_cast<CPropertyChemistryMoleculaFormulaDirection *>(pSheet))
        m_byDirection = quint8(pDirection->m_nDirection);
    else if (auto *pFont = qobject_cast<CPropertyFont *>(pSheet)) {
        // The page shows the first character's font; left as it was, the
        // characters keep theirs (a subscript made anew from the first
        // would be another font).
        CDXTypesetArea *pArea = LabelArea();
        const CFontDescr *pFirst = pArea && !pArea->m_arrwFontDsr.isEmpty()
                                           ? pArea->GetFontDescr(pArea->m_arrwFontDsr.first())
                                           : nullptr;
        if (!pFirst || !(pFont->m_fontDescr == *pFirst))
            ApplyFont(pFont->m_fontDescr);
    }
    return true;
}

bool CDrawObject_Chemistry_Molecula_Formula::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_MOLECULA_FORMULA)
        return CDrawObject_Geometry_AbstractFloatText::OnLoadDeriveProperty(pDevice, nTag, nLength);
    quint8 v = 0;
    // An empty block or a failed read leaves the direction as it was, and the tag still counts as
    // handled.
    if (nLength >= 1 && DxRead(pDevice, v))
        m_byDirection = v;
    return true;
}

void CDrawObject_Chemistry_Molecula_Formula::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Geometry_AbstractFloatText::OnSaveDeriveProperty(pDevice);
    DxWrite<quint16>(pDevice, DX_TAG_MOLECULA_FORMULA);
    // The length has to equal the bytes that follow, here the single direction byte.
    DxWrite<quint32>(pDevice, 1);
    DxWrite<quint8>(pDevice, m_byDirection);
}
