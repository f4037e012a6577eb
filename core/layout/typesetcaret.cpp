// Caret, hit testing and navigation: points to characters and back, the
// navigation keys, and entering and leaving nested areas.

#include "layout/typesetarea.h"

#include "layout/documentroot.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

// Sorts keys by the end of the text they lead toward. Callers use the answer to pick the end on
// which a selection collapses and the side on which a new one is anchored; whatever is not listed
// counts as forward.
bool IsBackwardKey(int nKey)
{
    return nKey == Qt::Key_Home || nKey == Qt::Key_Left || nKey == Qt::Key_Up || nKey == Qt::Key_PageUp;
}

// Relies on Qt numbering these keys in one unbroken run: Home, End, Left, Up, Right, Down, PageUp,
// PageDown.
bool IsNavigationKey(int nKey)
{
    return nKey >= Qt::Key_Home && nKey <= Qt::Key_PageDown;
}

} // namespace

// Both the mouse press and the key handler read Shift and Ctrl through this pointer, so pointing
// it elsewhere changes both. It is called without a null check and must stay set.
Qt::KeyboardModifiers (*CDXTypesetArea::s_pfnKeyboardModifiers)() = &QGuiApplication::keyboardModifiers;

// A position outside the font array answers 0, so the caller needs no range check but cannot tell
// that 0 from a stored 0.
quint16 CDXTypesetArea::GetCharFontID(long nPos)
{
    return nPos >= 0 && nPos < m_arrwFontDsr.size() ? m_arrwFontDsr.at(int(nPos)) : 0;
}

// Looks at the lowest bit alone and ignores the others. The returned list is the area's own
// member, not a copy, so changes made through it change the area; the caller must not delete it.
QVector<CDrawObject *> *CDXTypesetArea::GetObjectList(unsigned char byRelation)
{
    return (byRelation & 0x01) ? &m_arrEmbedObject : nullptr;
}

long CDXTypesetArea::GetLineRectWidth(long nLine)
{
    const QRect rc = GetLineRect(nLine);
    // QRect::right() is left + width - 1, hence the added one: left 10 and width 50 give right 59,
    // and 59 + 1 - 10 = 50.
    return rc.right() + 1 - rc.left();
}

long CDXTypesetArea::GetLineIndent(long, long &nLeft, long &nRight, bool)
{
    nLeft = nRight = 0;
    return 0;
}

long CDXTypesetArea::GetLineIndent(long, long &nLeft, long &nRight, long &nItemPos, double *pGap,
                                   QString *)
{
    nLeft = nRight = 0;
    // -1 says that the line has no item position; 0 would be a real index.
    nItemPos = -1;
    if (pGap)
        *pGap = 0.0;
    return 0;
}

long CDXTypesetArea::GetPageNo(unsigned long)
{
    CDXTypesetArea *pOwner = GetParentTypesetArea();
    return pOwner && pOwner != this ? pOwner->GetPageNo(unsigned(std::max(0, m_nAnchorLine))) : 0;
}

bool CDXTypesetArea::IsMathMode()
{
    return CDXDocumentRoot::m_bMathMode;
}

CDrawObject *CDXTypesetArea::GetMouseOverDrawObject(QPoint pt, CDrawObject *pExclude)
{
    // A table row answers for its rectangle and a few pixels about it, and
    // it stands on its line: rows whose device rectangles lie well above or
    // below the point are passed by on their lines' places, without their
    // own test (a long table has thousands).
    constexpr long kRowZone = 8;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const long nLines = GetLineCount();
    const long nAreaTop = pRoot ? GetRect().top() : 0;
    const CDXDocumentRoot::DeviceMap map = pRoot ? pRoot->GetDeviceMap() : CDXDocumentRoot::DeviceMap();
    auto isRowAway = [&](CDrawObject *pObject) {
        const long nLine = pObject->m_nAnchorLine;
        // With no root, or with an anchor outside the present lines, the row is not ruled out here
        // and still gets its full hit test. The range check also keeps the line lookups below
        // within bounds.
        if (!pRoot || nLine < 0 || nLine >= nLines || !DXIsTableRow(pObject))
            return false;
        const long nTop = nAreaTop + GetLineYPos(nLine) + GetLineAscent(nLine) + pObject->m_nY;
        // The zone is added after mapping, so it is in device pixels at every zoom. A row mapped
        // to 100..140 is still tested for a point at y 148, but passed by at 149.
        return map.MapY(nTop) - kRowZone > pt.y() || map.MapY(nTop + pObject->m_nHeight) + kRowZone < pt.y();
    };
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject)) {
        // The first hit in list order wins. The row check stands before PtInRegion because its
        // saving comes from not reaching that call.
        if (pObject && pObject != pExclude && pObject->IsEmbedObject() && !isRowAway(pObject)
            && pObject->PtInRegion(pt)) {
            // A nested area answers the object inside it, or itself.
            CDrawObject *pInner = pObject->GetMouseOverDrawObject(pt, pExclude);
            return pInner ? pInner : pObject;
        }
    }
    return nullptr;
}

CDXTypesetArea *CDXTypesetArea::GetActiveTypesetArea(quint32, CDXTypesetArea *pCurrent)
{
    // A null pCurrent asks for the area to enter, and a plain area offers itself. A non-null one
    // asks for the area after it; there is none here, so the caret moves on to the parent's text.
    return pCurrent ? nullptr : this;
}

unsigned short CDXTypesetArea::GetTypesetRotateInfo(QPoint &centre)
{
    // No text frame of this engine rotates yet; frames answer for themselves.
    centre = QPoint(0, 0);
    return 0;
}

// --- points and characters ---------------------------------------------------------

long CDXTypesetArea::FindLineAt(long yRel, long x)
{
    // The first line reaching down to the point, then one below the point
    // starting right of it on no lower top (a column further right).
    const long nCount = GetLineCount();
    long nFound = -1;
    for (long i = 0; i < nCount; ++i) {
        const long nTop = GetLineYPos(i);
        const long nBottom = nTop + GetLineHeight(i);
        if (nFound < 0) {
            // The bottom edge counts as part of the line. A point below all the lines leaves the
            // result at -1, which the caller turns into the last line.
            if (nBottom >= yRel)
                nFound = i;
        } else if (yRel <= nTop && x >= GetLineRect(i).left() && nTop <= GetLineYPos(nFound)) {
            nFound = i;
        }
    }
    return nFound;
}

long CDXTypesetArea::GetCharPos(QPoint pt, long &nLine)
{
    const long y = DXRoot::DeviceYToLogic(this, pt.y());
    const long yRel = y - GetRect().top();
    const long x = DXRoot::DeviceXToLogic(this, pt.x());
    const long nFound = FindLineAt(yRel, x);
    nLine = nFound < 0 ? GetLineCount() - 1 : nFound;
    // The line is found in logic units, but the horizontal place is handed on in device pixels,
    // which is what the other overload measures in.
    return GetCharPos(nLine, pt.x(), nullptr);
}

// Walks the line unit by unit, then character by character inside the unit that holds nX, a device
// coordinate. The optional caret point comes back in logic units, with its y counted from the
// area's top rather than from the document's.
long CDXTypesetArea::GetCharPos(long nLine, long nX, QPoint *pCaretPoint)
{
    long nLeft1 = 0, nItemPos = -1;
    double dGap1 = 0.0;
    const double z = DXRoot::Zoom(this);
    LineIndentAtZoomOne(nLine, nLeft1, nItemPos, dGap1, nullptr);
    const double nLeft = nLeft1 * z;
    const double dGap = dGap1 * z;
    long nStart = 0, nEnd = 0;
    GetLinePos(nLine, nStart, nEnd);
    // Text and font array may differ in length, so the line's bounds are held to the shorter one
    // before anything is measured.
    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    nStart = std::clamp<long>(nStart, 0, nTextLen);
    nEnd = std::clamp<long>(nEnd, nStart, nTextLen);
    // The indent is taken off the target instead of being added to x, so x runs without it until
    // the caret point is built at the end.
    const double dTarget = double(nX) - nLeft;
    double x = DXRoot::LogicXToDevice(this, GetLineRect(nLine).left());
    long nPos = nStart;
    auto widthAt1 = [&](long nFrom, long nLen) { return double(WidthAtZoomOne(nFrom, nLen)) * z; };
    double dCharLeft = x, dCharWidth = 0;
    while (nPos < nEnd) {
        const long nLen = GetNextWordLen(int(nPos), int(nEnd));
        // A unit of no length would leave nPos where it is and the loop would never end.
        if (nLen <= 0)
            break;
        const double w = widthAt1(nPos, nLen);
        if (dTarget < x + w) {
            long k = nPos;
            while (k < nPos + nLen) {
                const double cw = widthAt1(k, 1);
                if (dTarget < x + cw) {
                    dCharLeft = x;
                    dCharWidth = cw;
                    break;
                }
                x += cw;
                ++k;
            }
            nPos = k;
            break;
        }
        // The gap belongs to the space after the unit. A point inside it falls left of the next
        // unit's first character, so the caret lands before that character.
        x += w + dGap;
        nPos += nLen;
    }
    // Past the middle of a character the caret goes behind it. For one at 100 with width 10, a
    // target of 106 gives the next position, while 104 and exactly 105 stay in front. Where IsChar
    // is false the caret stays in front wherever the point falls.
    if (nPos < nEnd && IsChar(nPos) && dCharWidth > 0 && dTarget > dCharLeft + dCharWidth / 2) {
        ++nPos;
        x = dCharLeft + dCharWidth;
    } else if (nPos < nEnd) {
        x = dCharLeft > 0 && dCharWidth > 0 ? dCharLeft : x;
    }
    if (pCaretPoint) {
        CFontDescr *pFont = GetFontDescr(GetFontDsr(int(nStart)));
        const long nFontMM = pFont ? DXRoot::FontMM(this, pFont) : 423;
        pCaretPoint->setX(int(DXRoot::DeviceXToLogic(this, std::lround(x + nLeft))));
        pCaretPoint->setY(int(GetLineYPos(nLine) + GetLineAscent(nLine) - nFontMM));
    }
    return nPos;
}

// Turns a position into a document x and a y counted from the area's top, packed into one number:
// y in the high 32 bits, x in the low 32.
qint64 CDXTypesetArea::GetCharPoint(long nPos, long *pLine, bool bAtLineStart)
{
    const long nCount = GetLineCount();
    long nLine = nCount - 1;
    for (long i = 0; i < nCount; ++i) {
        if (GetLineEnd(i) > nPos) {
            nLine = i;
            break;
        }
    }
    // At a wrap one position is both the end of a line and the start of the next. The loop above
    // finds the later line; bAtLineStart false asks for the end of the earlier one.
    if (nLine > 0 && nPos > 0 && nPos == GetLineStart(nLine) && !bAtLineStart)
        --nLine;
    if (pLine)
        *pLine = nLine;
    long nLeft = 0, nItemPos = -1;
    double dGap = 0.0;
    const double z = DXRoot::Zoom(this);
    LineIndentAtZoomOne(nLine, nLeft, nItemPos, dGap, nullptr);
    long nStart = 0, nEnd = 0;
    GetLinePos(nLine, nStart, nEnd);
    const long nTo = std::clamp(nPos, nStart, std::max(nStart, GetLineEnd(nLine)));
    double x = double(nLeft);
    long i = nStart;
    while (i < nTo) {
        // Whether the unit runs past nTo is all that is asked of its end.
        long nLen = GetNextWordLen(int(i), int(nTo + 1));
        if (nLen <= 0)
            break;
        // The position lies inside this unit, so just the part before it is measured: for a unit
        // covering 5 to 11 and nTo 8, the three characters from 5.
        if (i + nLen > nTo) {
            x += WidthAtZoomOne(i, nTo - i);
            break;
        }
        x += WidthAtZoomOne(i, nLen);
        i += nLen;
        if (i < nEnd)
            x += dGap;
    }
    const long nDevLeft = DXRoot::LogicXToDevice(this, GetLineRect(nLine).left());
    const long nDevX = nDevLeft + std::lround(x * z);
    // The place has been rounded to a whole pixel before this conversion, so the returned x is
    // that of a pixel and not the exact sum of widths.
    const long nDocX = DXRoot::DeviceXToLogic(this, nDevX);
    long y = GetLineYPos(nLine);
    if (!DXIsTableRow(GetDrawObject(long(m_nCaretPos)))) {
        CFontDescr *pFont = GetFontDescr(GetFontDsr(int(m_nCaretPos)));
        // The caret's top is the font height above the baseline: line top 1000, ascent 400 and
        // font height 350 give 1050. On a table row y stays at the line's top.
        y += GetLineAscent(nLine) - (pFont ? DXRoot::FontMM(this, pFont) : 423);
    }
    // Each half goes through quint32 first. Otherwise a negative x would spread its sign bits over
    // y; y 2 and x -1 must give 0x00000002FFFFFFFF.
    return qint64((quint64(quint32(qint32(y))) << 32) | quint64(quint32(qint32(nDocX))));
}

void CDXTypesetArea::GotoNewLine(long nLine, bool bForce)
{
    // Keeps the line inside the view: a line already visible does not move
    // the view; one above it comes to the top, one below it to the bottom.
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || nLine < 0 || nLine >= GetLineCount())
        return;
    const long nViewHeight = pRoot->GetViewRect().height();
    if (nViewHeight <= 0)
        return;
    // The scroll may go negative by the height of the ruler, and the final clamp holds it to this
    // limit.
    const long nMinScroll = -pRoot->GetHorzRulerHeight();
    const long nAreaTop = GetRect().top();
    const long nTop = pRoot->LogicYCoordToDeviceCoord(nAreaTop + GetLineYPos(nLine));
    const long nBottom = pRoot->LogicYCoordToDeviceCoord(nAreaTop + GetLineYPos(nLine) + GetLineHeight(nLine));
    qint64 nScroll = pRoot->m_nScrollY;
    // Moving to the first line of the top area scrolls all the way up even if the line is already
    // visible. A mouse press passes bForce and so does not trigger this jump.
    if (IsTopArea() && nLine == 0 && !bForce)
        nScroll = nMinScroll;
    else if (nTop < nScroll)
        nScroll = nTop;
    else if (nBottom > nScroll + nViewHeight)
        nScroll = nBottom - nViewHeight;
    nScroll = std::max<qint64>(nScroll, nMinScroll);
    if (nScroll != pRoot->m_nScrollY) {
        pRoot->m_nScrollY = nScroll;
        if (!pRoot->AdjustViewport())
            pRoot->m_bRedraw = true;
    }
}

// --- mouse -------------------------------------------------------------------------

void CDXTypesetArea::MouseMove(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The press sets the block start and dragging moves the caret alone, so the selection is the
    // span between the two.
    if (!pRoot || !pRoot->m_bLButtonDown || pRoot->m_nBlockStart < 0)
        return;
    long nLine = 0;
    const long nPos = GetCharPos(pt, nLine);
    // The caret always stands in front of an existing character, so the last place is size - 1 and
    // not size. The clamp needs a text of at least one character.
    if (nPos != m_nCaretPos)
        m_nCaretPos = std::clamp<long>(nPos, 0, m_strText.size() - 1);
}

bool CDXTypesetArea::IsHostedIn(CDXTypesetArea *pParent)
{
    CDrawObject *pOwner = this;
    // Climbs to the object directly below pParent. The guard ends the climb if the parent chain
    // loops, so the result is checked again afterwards.
    for (int nGuard = 0; pOwner && pOwner->m_pParent != pParent && nGuard < 4096; ++nGuard)
        pOwner = pOwner->m_pParent;
    if (!pOwner || pOwner->m_pParent != pParent)
        return false;
    if (pParent->GetEmbedObjectPos(pOwner) >= 0)
        return true;
    // An object without a place in the parent's text may still be in one of its object lists, and
    // counts as hosted too.
    for (int i = 0; i < pParent->GetObjectListCount(); ++i)
        if (QVector<CDrawObject *> *pList = pParent->GetObjectListAt(i))
            if (pList->contains(pOwner))
                return true;
    return false;
}

void CDXTypesetArea::LButtonDown(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDrawObject *pHit = GetMouseOverDrawObject(pt, nullptr);
    if (!pHit) {
        CDXDocumentRoot::m_fObjectMouseSelectMode = 0;
        CDXDocumentRoot::m_fMouseLButtonMode = 0;
        if (pRoot && pRoot->m_pFocusDrawObject)
            pRoot->LoseFocus();
        // A press outside a nested area that stands in the area around it
        // (another table cell, the text around a frame) belongs to that area.
        CDXTypesetArea *pParent = GetParentTypesetArea();
        if (pRoot && pParent && pParent != this && IsHostedIn(pParent)
            && !GetRect().contains(pRoot->DeviceCoordToLogicCoord(pt))
            && pParent->GetMouseOverDrawObject(pt, nullptr) != this) {
            // The point is in device coordinates, so it can be passed outward unchanged. The
            // parent runs its own hit test and may enter a different nested area.
            pParent->LButtonDown(pt);
            return;
        }
        long nLine = 0;
        m_nCaretPos = std::clamp<long>(GetCharPos(pt, nLine), 0, m_strText.size() - 1);
        GotoNewLine(nLine, true);
        if (pRoot) {
            // A press at the right end of a wrapped line gives the position that also starts the
            // next line. Clearing the flag keeps the caret on the line that was pressed.
            if (nLine + 1 < GetLineCount() && m_nCaretPos == GetLineEnd(nLine))
                pRoot->m_bCaretAtLineStart = false;
            // An empty block begins at the caret. MouseMove needs this start to extend the
            // selection, and LButtonUp drops it if the caret has not moved.
            pRoot->m_nBlockStart = m_nCaretPos;
            pRoot->m_pCurTypesetArea = this;
        }
        return;
    }
    CDXTypesetArea *pArea = pHit->AsTypesetArea();
    if (pArea && pArea != this && pRoot && pRoot->m_pFocusDrawObject != pHit) {
        if (pArea->IsClickFocusRefused() && !pRoot->m_bDblClick)
            return;
        // Object focus is dropped before the caret enters the area, so that the two are not active
        // together.
        pRoot->m_pFocusDrawObject = nullptr;
        pRoot->m_pCurTypesetArea = pArea;
        // Each inline owner up the chain puts its area's caret on itself.
        CDrawObject *pChild = pArea;
        for (CDXTypesetArea *pUp = pArea->GetParentTypesetArea(); pUp;
             pChild = pUp, pUp = pUp->GetParentTypesetArea()) {
            CDrawObject *pOwner = pChild;
            // The area may sit inside another object, such as a cell in a row. The climb finds the
            // object that the upper area's text can hold, since that is the one with a position
            // there.
            while (pOwner && pOwner->m_pParent != pUp)
                pOwner = pOwner->m_pParent;
            const long nPos = pOwner ? pUp->GetEmbedObjectPos(pOwner) : -1;
            if (nPos >= 0)
                pUp->m_nCaretPos = nPos;
        }
        // The inner area repeats the whole hit test, so nested areas are entered one level at a
        // time until no further object is hit.
        pArea->LButtonDown(pt);
        return;
    }
    if (!pRoot || pArea)
        return;
    auto *pGeom = dynamic_cast<CGeometryObject *>(pHit);
    if (pGeom) {
        // Object select mode 1 acts like a held Shift, but only once some object has the focus.
        const bool bShift = (s_pfnKeyboardModifiers() & Qt::ShiftModifier)
                || (CDXDocumentRoot::m_fObjectMouseSelectMode == 1 && pRoot->m_pFocusDrawObject);
        if (bShift && pRoot->m_pFocusDrawObject && pRoot->m_pFocusDrawObject != pHit) {
            // Joins the multi-selection; the group takes the focus.
            if (pRoot->AddTempComboObj(pGeom, true) && pRoot->m_pTempCombo)
                pRoot->m_pFocusDrawObject = pRoot->m_pTempCombo;
        } else {
            pRoot->RemoveTempCombo();
            pRoot->m_pFocusDrawObject = pHit;
        }
    } else {
        pRoot->m_pFocusDrawObject = pHit;
    }
    pRoot->m_bRedraw = true;
    pRoot->BeginObjectDrag(pt);
}

void CDXTypesetArea::LButtonUp(QPoint)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // A press and release without movement leaves an empty block; -1 is the mark for no selection.
    if (pRoot && pRoot->m_nBlockStart == m_nCaretPos)
        pRoot->m_nBlockStart = -1;
    // A caret left on a table line outside a cell goes into the row.
    if (pRoot)
        pRoot->ProcessTableBoundary();
}

// --- selection and nested areas -------------------------------------------------------

void CDXTypesetArea::CancelBlock(int nDirection)
{
    // Collapses the selection onto one end. With start 12 and caret 5, a negative direction puts
    // the caret at 5 and a positive one at 12; zero leaves it in place.
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || pRoot->m_nBlockStart < 0)
        return;
    const qint64 lo = std::min(pRoot->m_nBlockStart, m_nCaretPos);
    const qint64 hi = std::max(pRoot->m_nBlockStart, m_nCaretPos);
    if (nDirection < 0)
        m_nCaretPos = lo;
    else if (nDirection > 0)
        m_nCaretPos = hi;
    pRoot->m_nBlockStart = -1;
}

// Moves the caret into the object it stands before and returns true if it did. With Shift held it
// refuses, so a growing selection passes over the object as a whole.
bool CDXTypesetArea::SetSubTypesetFocus(unsigned int nKey, bool bShift, bool bFromCaret)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return false;
    CDrawObject *pObject = bFromCaret ? GetDrawObject(long(m_nCaretPos)) : nullptr;
    if (!pObject || bShift)
        return false;
    if (nKey != unsigned(Qt::Key_Left) && nKey != unsigned(Qt::Key_Right)) {
        const long nX = long(quint32(quint64(GetCharPoint(long(m_nCaretPos), nullptr, false)) & 0xFFFFFFFFu));
        // Vertical keys enter only if the caret's place before the object lies left of the
        // remembered pixel column; otherwise the caret stays in front of it.
        if (!(DXRoot::LogicXToDevice(this, nX) < pRoot->m_nCaretPixelX))
            return false;
    }
    CDXTypesetArea *pArea = pObject->GetActiveTypesetArea(nKey, nullptr);
    if (!pArea || pArea == this)
        return false;
    pRoot->m_pCurTypesetArea = pArea;
    const long nLast = pArea->GetTextLength() - 1;
    // The caret comes in on the side it travelled from: Right at the start, Left at the end,
    // upward keys on the last line and the rest on the first, the vertical ones at the remembered
    // column.
    switch (nKey) {
    case Qt::Key_Right:
        pArea->m_nCaretPos = 0;
        break;
    case Qt::Key_Left:
        pArea->m_nCaretPos = std::max<long>(0, nLast);
        break;
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        pArea->m_nCaretPos = pArea->GetCharPos(pArea->GetLineCount() - 1, pRoot->m_nCaretPixelX, nullptr);
        break;
    default:
        pArea->m_nCaretPos = pArea->GetCharPos(0, pRoot->m_nCaretPixelX, nullptr);
        break;
    }
    pArea->m_nCaretPos = std::clamp<qint64>(pArea->m_nCaretPos, 0, std::max<long>(0, nLast));
    return true;
}

void CDXTypesetArea::SetParentTypesetFocus(unsigned int nKey, bool bShift)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDXTypesetArea *pParent = GetParentTypesetArea();
    if (!pRoot || !pParent || pParent == this)
        return;
    // The object that stands in the parent's text for this area.
    CDrawObject *pOwner = this;
    while (pOwner && pOwner->m_pParent != pParent)
        pOwner = pOwner->m_pParent;
    // The owner is first asked for a neighbour of this area, such as the next cell. An area
    // standing directly in the parent's text has no such owner. With Shift the neighbour is not
    // used, so the selection takes in the whole owner.
    CDXTypesetArea *pNext = pOwner && pOwner != this ? pOwner->GetActiveTypesetArea(nKey, this) : nullptr;
    if (pNext && pNext != this && !bShift) {
        pRoot->m_pCurTypesetArea = pNext;
        const long nLast = std::max<long>(0, pNext->GetTextLength() - 1);
        if (nKey == unsigned(Qt::Key_Right))
            pNext->m_nCaretPos = 0;
        else if (nKey == unsigned(Qt::Key_Left))
            pNext->m_nCaretPos = nLast;
        else if (nKey == unsigned(Qt::Key_Up) || nKey == unsigned(Qt::Key_Home) || nKey == unsigned(Qt::Key_PageUp))
            pNext->m_nCaretPos = std::min(nLast, pNext->GetCharPos(pNext->GetLineCount() - 1, pRoot->m_nCaretPixelX, nullptr));
        else
            pNext->m_nCaretPos = std::min(nLast, pNext->GetCharPos(0, pRoot->m_nCaretPixelX, nullptr));
        return;
    }
    const long nOwnerPos = pParent->GetEmbedObjectPos(pOwner);
    if (nOwnerPos >= 0)
        pParent->m_nCaretPos = nOwnerPos;
    pRoot->m_pCurTypesetArea = pParent;
    if (bShift)
        pRoot->m_nBlockStart = IsBackwardKey(int(nKey)) ? pParent->m_nCaretPos + 1 : pParent->m_nCaretPos;
    else
        pRoot->m_nBlockStart = -1;
    // For Left, standing in front of the owner is already the full step. A table row is the
    // exception, and the key goes on to the parent.
    if (nKey == unsigned(Qt::Key_Left) && !DXIsTableRow(pOwner))
        return;
    // bNoEnter is true because Right would otherwise lead straight back into the object just left.
    pParent->KeyDown(int(nKey), true);
}

// --- keys ------------------------------------------------------------------------------

int CDXTypesetArea::KeyDown(int nKey, bool bNoEnter)
{
    SettleBody();
    if (!IsNavigationKey(nKey))
        return 1;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const Qt::KeyboardModifiers mods = s_pfnKeyboardModifiers();
    const bool bShift = mods & Qt::ShiftModifier;
    const bool bCtrl = mods & Qt::ControlModifier;
    long nLine = GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    // The flag is used up by one key press: the caret at a wrap is taken to be on the earlier
    // line, then the flag is reset, and MoveKey may clear it again for the new place.
    if (pRoot && !pRoot->m_bCaretAtLineStart) {
        if (nLine > 0 && m_nCaretPos == GetLineStart(nLine))
            --nLine;
        pRoot->m_bCaretAtLineStart = true;
    }
    const bool bBackward = IsBackwardKey(nKey);
    if (pRoot && !bShift && pRoot->m_nBlockStart >= 0) {
        if (pRoot->m_pCurTypesetArea == this)
            CancelBlock(bBackward ? -1 : 1);
        pRoot->m_nBlockStart = -1;
        // With a selection, Left and Right only collapse it. The other keys collapse it and then
        // move on from the chosen end, so the line must be looked up again.
        if (nKey == Qt::Key_Left || nKey == Qt::Key_Right) {
            GotoNewLine(GetLineNo(unsigned(m_nCaretPos)), false);
            return 0;
        }
        nLine = GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    } else if (pRoot && bShift && pRoot->m_nBlockStart < 0) {
        const bool bTop = IsTopArea();
        // In the top area no selection starts if the caret is already at the edge the key leads
        // to. A nested area starts one even there, since the key may carry it out into the parent.
        if (!bTop || (bBackward ? m_nCaretPos > 0 : m_nCaretPos < m_strText.size() - 1))
            pRoot->m_nBlockStart = m_nCaretPos;
    }
    return MoveKey(nKey, bShift, bCtrl, bNoEnter, nLine);
}

// The line comes from the caller because a position at a wrap fits two lines, and looking it up
// here would lose the choice KeyDown made.
int CDXTypesetArea::MoveKey(int nKey, bool bShift, bool bCtrl, bool bNoEnter, long nLine)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const long nLast = std::max(0, m_strText.size() - 1);
    const bool bNested = !IsTopArea();
    const bool bOneLine = IsNeverBreak() && GetLineCount() == 1 && bNested;
    const long nCount = GetLineCount();
    const long nRemX = pRoot ? pRoot->m_nCaretPixelX : 0;
    auto leave = [&]() { SetParentTypesetFocus(unsigned(nKey), bShift); };
    bool bLeft = false;
    switch (nKey) {
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool bHome = nKey == Qt::Key_Home;
        if (bCtrl) {
            if (bNested && bOneLine && pRoot && pRoot->m_pCurTypesetArea) {
                leave();
                return 0;
            }
            m_nCaretPos = bHome ? 0 : nLast;
            break;
        }
        long nStart = 0, nEnd = 0;
        GetLinePos(nLine, nStart, nEnd);
        const long nTarget = bHome ? nStart : std::min(nEnd, nLast);
        // In a nested single-line area that never breaks, Home or End pressed at the line's edge
        // goes out to the parent instead of doing nothing.
        if (m_nCaretPos == nTarget && bOneLine) {
            leave();
            return 0;
        }
        m_nCaretPos = nTarget;
        if (!bHome && pRoot && nLine + 1 < nCount && !IsHardEOL(nLine) && nTarget == GetLineEnd(nLine))
            pRoot->m_bCaretAtLineStart = false;
        break;
    }
    case Qt::Key_Left:
        if (m_nCaretPos <= 0) {
            if (bNested)
                leave();
            return 0;
        }
        --m_nCaretPos;
        break;
    case Qt::Key_Right:
        // Entering is tried before stepping, because the object in question is the one right after
        // the caret.
        if (!bShift && !bNoEnter && SetSubTypesetFocus(Qt::Key_Right, bShift, true))
            return 0;
        if (m_nCaretPos >= nLast) {
            if (bNested)
                leave();
            return 0;
        }
        ++m_nCaretPos;
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp: {
        if (nLine <= 0) {
            if (bNested && !IsKeepVerticalKeys()) {
                leave();
                return 0;
            }
            if (bShift || nKey == Qt::Key_PageUp)
                m_nCaretPos = 0;
            break;
        }
        long nTo = nLine - 1;
        if (nKey == Qt::Key_PageUp) {
            const long nTarget = GetLineYPos(nLine) - DXRoot::ViewHeightMM(this) * 2 / 3;
            nTo = 0;
            for (long i = nLine - 1; i >= 0; --i)
                if (GetLineYPos(i) <= nTarget) {
                    nTo = i;
                    break;
                }
        }
        m_nCaretPos = std::min(nLast, GetCharPos(nTo, nRemX, nullptr));
        bLeft = true;
        break;
    }
    case Qt::Key_Down:
    case Qt::Key_PageDown: {
        if (nLine >= nCount - 1) {
            if (bNested && !IsKeepVerticalKeys()) {
                leave();
                return 0;
            }
            if (bShift || nKey == Qt::Key_PageDown)
                m_nCaretPos = nLast;
            break;
        }
        long nTo = nLine + 1;
        if (nKey == Qt::Key_PageDown) {
            const long nTarget = GetLineYPos(nLine) + DXRoot::ViewHeightMM(this) * 2 / 3;
            for (long i = nLine + 1; i < nCount; ++i) {
                // Stopping at the first line past the target relies on line tops that do not
                // decrease. Starting from nLine + 1 guarantees a step of one line even if that
                // line is taller than the page.
                if (GetLineYPos(i) > nTarget)
                    break;
                nTo = i;
            }
        }
        m_nCaretPos = std::min(nLast, GetCharPos(nTo, nRemX, nullptr));
        bLeft = true;
        break;
    }
    default:
        return 1;
    }
    m_nCaretPos = std::clamp<qint64>(m_nCaretPos, 0, nLast);
    if (bLeft && pRoot) {
        const long nNew = GetLineNo(unsigned(m_nCaretPos));
        if (nNew + 1 < nCount && m_nCaretPos == GetLineEnd(nNew) && !IsHardEOL(nNew))
            pRoot->m_bCaretAtLineStart = false;
    }
    GotoNewLine(GetLineNo(unsigned(m_nCaretPos)), false);
    // A selection shrunk back to its start is no selection, so the mark is removed.
    if (pRoot && bShift && pRoot->m_nBlockStart == m_nCaretPos)
        pRoot->m_nBlockStart = -1;
    // Right has already tried to enter before its step, and Home and End stop at the line's edge
    // without going into an object there.
    if (!bNoEnter && nKey != Qt::Key_Home && nKey != Qt::Key_End && nKey != Qt::Key_Right)
        SetSubTypesetFocus(unsigned(nKey), bShift, true);
    // The caret does not rest on a table row after these keys: a plain Right takes it into the
    // row. If an area was entered just above, the current area is no longer this one and the step
    // is left out.
    if (DXIsTableRow(GetDrawObject(long(m_nCaretPos)))
        && (nKey == Qt::Key_Right || nKey == Qt::Key_Down || nKey == Qt::Key_PageUp
            || nKey == Qt::Key_PageDown) && pRoot && pRoot->m_pCurTypesetArea == this)
        MoveKey(Qt::Key_Right, false, false, false, GetLineNo(unsigned(m_nCaretPos)));
    return 0;
}
