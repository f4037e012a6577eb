/*
 * Lays out, draws, stores and edits a chemical equation with bracket-shaped arrows above and below
 * its text, each arrow holding up to two texts. The equation owns its arrows and an arrow owns its
 * texts, but the texts' parent is the equation. An arrow's point 0 is the start and point 1 the
 * headed end; position 1 puts it below the equation, other values above. Edits to an arrow change
 * its x, its points or its texts and then call the equation's RecalcSize, which derives the y
 * positions, the margins and the overall size. That method must therefore run after changes to
 * these inputs.
 */
#include "chemistry/electrontransfer.h"

#include "chemistry/chemistryroot.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/painterguards.h"
#include "layout/typesetarea.h"
#include "layout/typesetroot.h"
#include "properties/propertyline.h"
#include "subjectpages/chemistrytextpages.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

// Stands in for the text height when an arrow has neither text, so that its legs still have a
// length.
constexpr long kDefaultTextHeight = 423;
// Least width given to an arrow's text, which leaves an empty one an area to show and to click.
constexpr long kMinTextWidth = 423;
constexpr long kMinEquationWidth = 1899;
// Arrowhead half width and lengths, 0.01 mm.
constexpr long kHeadHalfWidth = 75;
// Measured along the leg from the tip back to the two rear corners; the notch below is the shorter
// distance to the point between them.
constexpr long kHeadLength = 200;
constexpr long kHeadNotch = 120;

using Arrow = CDrawObject_Chemistry_Electron_Transfer_Arrow;

// Characters up to code 32 do not count, so a text of spaces and line breaks is taken as empty.
// Wider blanks such as the no-break space (160) do count as visible.
bool hasVisibleText(CDXTypesetArea *pArea)
{
    return std::any_of(pArea->m_strText.cbegin(), pArea->m_strText.cend(),
                       [](QChar c) { return c.unicode() > 32; });
}

// Reads an area record that fills the block.
bool readArea(CDXTypesetArea *pArea, QIODevice *pDevice, quint32 nLength)
{
    // The payload is copied out first, so the area's reader meets the end of the buffer at the end
    // of the block and cannot run into the records behind it. The device itself moves on by the
    // block's length, however much of it the area uses.
    QByteArray payload = pDevice->read(nLength);
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    const bool bOk = pArea->Read(&buffer);
    pArea->CheckContent(true);
    return bOk;
}

void writeBlock(QIODevice *pDevice, quint16 nTag, CDrawObject *pObject)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, nTag, 0);
    pObject->Write(pDevice);
    block.End();
}

// Takes null, so callers can pass an arrow's text slots without checking which of them are filled.
void moveArea(CDXTypesetArea *pArea, long dx, long dy)
{
    if (!pArea)
        return;
    pArea->m_nX = qint32(pArea->m_nX + dx);
    pArea->m_nY = qint32(pArea->m_nY + dy);
}

} // namespace

// --- arrow -----------------------------------------------------------------------------

CDrawObject_Chemistry_Electron_Transfer_Arrow::CDrawObject_Chemistry_Electron_Transfer_Arrow(unsigned short n,
                                                                                             long width, long height)
    : CGeometryObject(std::max<unsigned short>(n, 2), width, height)
{
    // At least two points are asked for above, even when n is 0 or 1, because both ends are
    // written here. They start level, at half the height, pointing right.
    m_ptPoints[0] = QPoint(0, int(height / 2));
    m_ptPoints[1] = QPoint(int(width), int(height / 2));
    m_byTextRelation = 0x40;
}

CDrawObject_Chemistry_Electron_Transfer_Arrow::~CDrawObject_Chemistry_Electron_Transfer_Arrow()
{
    // The texts belong to the arrow although their parent pointer names the equation; the equation
    // deletes its arrows and reaches the texts only through this destructor.
    delete m_pUpText;
    delete m_pDownText;
}

// Gives null for an arrow without a parent and for a parent of another kind, so callers test the
// result before using it.
CDrawObject_Chemistry_Electron_Transfer_Equation *CDrawObject_Chemistry_Electron_Transfer_Arrow::Equation() const
{
    return dynamic_cast<CDrawObject_Chemistry_Electron_Transfer_Equation *>(m_pParent);
}

unsigned char CDrawObject_Chemistry_Electron_Transfer_Arrow::GetTextRelation()
{
    return m_pParent ? m_pParent->GetTextRelation() : m_byTextRelation;
}

CChemistryEquationTypesetArea *CDrawObject_Chemistry_Electron_Transfer_Arrow::NewText()
{
    // The text is parented to the equation, not to the arrow, because the equation places it. The
    // caller stores it in one of the two slots, which then own it.
    auto *pText = new CChemistryEquationTypesetArea(m_pParent);
    pText->Init(0);
    return pText;
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    auto *p = dynamic_cast<Arrow *>(pSrc);
    // Assigning an arrow to itself stops here; going on would delete each text before copying from
    // it.
    if (!p || p == this)
        return;
    m_byPosition = p->m_byPosition;
    m_byFlag = p->m_byFlag;
    m_wHeightPercent = p->m_wHeightPercent;
    auto copy = [](CChemistryEquationTypesetArea *&pTo, CChemistryEquationTypesetArea *pFrom) {
        delete pTo;
        pTo = nullptr;
        if (!pFrom)
            return;
        pTo = new CChemistryEquationTypesetArea(pFrom->m_pParent);
        pTo->Assign(pFrom);
        // The copy still names the source's equation as its parent. The equation's own Assign
        // hangs the texts on the new equation afterwards; another caller that copies between
        // equations has to do the same.
        pTo->m_pParent = pFrom->m_pParent;
    };
    copy(m_pUpText, p->m_pUpText);
    copy(m_pDownText, p->m_pDownText);
}

long CDrawObject_Chemistry_Electron_Transfer_Arrow::TextHeight(CDXTypesetArea *pArea) const
{
    // A text's height may come from a record: bounded as positions are.
    return pArea ? std::clamp<long>(pArea->m_nHeight, 0, DX_MAX_FILE_COORD) : 0;
}

// Length of the bracket's legs, from the long line to the equation's text. The near text is the
// one between line and equation: the upper text for an arrow below, the lower one for an arrow
// above. Its height is scaled by the percentage: 400 high at 50 percent gives 200. Without a near
// text the far one serves, and without either the default 423, which gives 211 at 50 percent.
long CDrawObject_Chemistry_Electron_Transfer_Arrow::CalcArrowHalfPartHeight()
{
    CDXTypesetArea *pNear = m_byPosition == 1 ? m_pUpText : m_pDownText;
    CDXTypesetArea *pFar = m_byPosition == 1 ? m_pDownText : m_pUpText;
    const long h = pNear ? TextHeight(pNear) : pFar ? TextHeight(pFar) : kDefaultTextHeight;
    return std::min<long>(h * m_wHeightPercent / 100, DX_MAX_FILE_COORD);
}

QRect CDrawObject_Chemistry_Electron_Transfer_Arrow::GetChangeRect()
{
    if (m_nPointCount < 2)
        return CGeometryObject::GetChangeRect();
    // The working points are used, so the rectangle follows the arrow while it is dragged. Legs
    // reach towards the equation and the outer text lies on the other side of the line.
    const QPoint s = m_ptWorkPoints[0], e = m_ptWorkPoints[1];
    const long c = CalcArrowHalfPartHeight();
    int top, bottom;
    if (m_byPosition == 1) {
        top = int(s.y() - c);
        bottom = int(e.y() + TextHeight(m_pDownText));
    } else {
        top = int(s.y() - TextHeight(m_pUpText));
        bottom = int(e.y() + c);
    }
    // A leftward arrow has its end left of its start, which would give a negative width without
    // the normalizing.
    return QRect(QPoint(s.x(), top), QPoint(e.x(), bottom)).normalized();
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::ResetSubAreaPos()
{
    // An arrow cannot be placed alone: its height feeds the equation's margins, and these move the
    // text and the other arrows. The whole equation is laid out instead.
    if (CDrawObject *pEquation = Equation())
        pEquation->RecalcSize();
}

bool CDrawObject_Chemistry_Electron_Transfer_Arrow::PtInRegion(QPoint pt)
{
    if (m_nPointCount < 2)
        return false;
    // Only the long line between the two ends is tested here, not the legs, the head or the texts.
    const QPoint origin = GetRect().topLeft();
    return PtInLineExtra(pt, ToDevice(DXAddClamped(origin, m_ptPoints[0])), ToDevice(DXAddClamped(origin, m_ptPoints[1])));
}

// Drags one end sideways; the vertical movement is ignored because the layout decides the line's
// height. Drag types other than 0 and 1 name no end and are left alone.
void CDrawObject_Chemistry_Electron_Transfer_Arrow::ChangingSize(int dx, int)
{
    const int k = m_nDragType;
    if (k < 0 || k > 1 || m_nPointCount < 2)
        return;
    int x = DXClampToInt(qint64(m_ptWorkPoints[k].x()) + dx);
    if (CDrawObject *pEquation = Equation()) {
        const QRect r = pEquation->GetRect();
        // The upper bound is raised to the left edge for an empty rectangle, since std::clamp
        // needs its bounds in order.
        x = std::clamp(x, r.left(), std::max(r.left(), r.right()));
    }
    m_ptWorkPoints[k].rx() = x;
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::MovingPos(int dx, int dy)
{
    // When something else is selected, such as the whole equation, the arrow moves freely like
    // other geometry. The limits below apply only to an arrow dragged by itself.
    if (DXChemistryRoot::SelectedObject(this) != this) {
        CGeometryObject::MovingPos(dx, dy);
        return;
    }
    // The selected arrow slides along its equation only.
    if (m_nPointCount < 2)
        return;
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i].rx() = DXClampToInt(qint64(m_ptWorkPoints[i].x()) + dx);
    CDrawObject *pEquation = Equation();
    if (!pEquation)
        return;
    const QRect r = pEquation->GetRect();
    const int left = std::min(m_ptWorkPoints[0].x(), m_ptWorkPoints[1].x());
    const int right = std::max(m_ptWorkPoints[0].x(), m_ptWorkPoints[1].x());
    // Both ends are pushed back by the same amount, so the arrow keeps its length. With the
    // equation's right edge at 1000, an arrow dragged to 900 and 1100 gets back = -100 and stops
    // at 800 and 1000. An arrow wider than the equation is aligned on the right when it overshoots
    // there.
    int back = 0;
    if (right > r.right())
        back = r.right() - right;
    else if (left < r.left())
        back = r.left() - left;
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i].rx() += back;
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::ChangePos()
{
    if (m_nPointCount < 2 || !Equation()) {
        CGeometryObject::ChangePos();
        return;
    }
    // Only the ends move, along the equation's line (see MovingPos and
    // ChangingSize): the arrow takes the x of its working points and its
    // equation lays it out around them. The common commit would place it
    // by the area, whose placing lays the equation out before the points
    // are taken, and so puts the old ones back.
    const int left = std::min(m_ptWorkPoints[0].x(), m_ptWorkPoints[1].x());
    // Only the difference between the new and the old left edge is added. With the old edge at 300
    // and working points at 500 and 900, the arrow moves by 200 and its points become 0 and 400.
    // The rectangle must be read before the points are rewritten.
    m_nX = DXClampToInt(qint64(m_nX) + left - GetRect().left());
    for (int i = 0; i < 2; ++i)
        m_ptPoints[i].rx() = DXClampToInt(qint64(m_ptWorkPoints[i].x()) - left);
    ResetSubAreaPos();
}

// Takes the arrow out of the equation's list without deleting it. Its parent pointer stays set,
// which is how AddRedoObject finds the equation to put it back into. Returns false when there is
// no equation or the arrow is not in its list.
bool CDrawObject_Chemistry_Electron_Transfer_Arrow::OnDeleteObject()
{
    auto *pEquation = Equation();
    if (!pEquation || !pEquation->Arrows().contains(this))
        return false;
    pEquation->TakeArrow(this);
    pEquation->RecalcSize();
    return true;
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::AddRedoChild() { AddRedoObject(); }

void CDrawObject_Chemistry_Electron_Transfer_Arrow::AddRedoObject()
{
    auto *pEquation = Equation();
    // An arrow already listed is left alone, so a repeated call neither adds it twice nor lays the
    // equation out again.
    if (!pEquation || pEquation->Arrows().contains(this))
        return;
    pEquation->AddArrow(this);
    pEquation->RecalcSize();
}

// Must run before a text is deleted: if the active area is one of this arrow's texts, the
// equation's own area becomes active, so that the root does not go on pointing at a deleted area.
void CDrawObject_Chemistry_Electron_Transfer_Arrow::CheckCurTypesetAreaWhenDelete()
{
    CDXTypesetArea *pActive = DXChemistryRoot::ActiveArea(this);
    auto *pEquation = Equation();
    if (pEquation && pActive && (pActive == m_pUpText || pActive == m_pDownText))
        DXChemistryRoot::SetActiveArea(this, pEquation->EquationArea());
}

// Choice 0 keeps the upper text, 1 the lower, 2 both and 3 none, the same codes the property page
// uses. Changing from 1 to 0 swaps the slots, so the typed text survives and nothing is made or
// deleted. Going from 2 to 0 deletes the lower text with its content. The caller lays the equation
// out afterwards.
void CDrawObject_Chemistry_Electron_Transfer_Arrow::SetTexts(int nChoice)
{
    const bool bUp = nChoice == 0 || nChoice == 2;
    const bool bDown = nChoice == 1 || nChoice == 2;
    // A single text the other slot wants moves there instead of being made
    // again.
    if (bUp && !bDown && !m_pUpText && m_pDownText)
        std::swap(m_pUpText, m_pDownText);
    else if (bDown && !bUp && !m_pDownText && m_pUpText)
        std::swap(m_pUpText, m_pDownText);
    auto fit = [this](CChemistryEquationTypesetArea *&pText, bool bWanted) {
        if (bWanted && !pText) {
            pText = NewText();
        } else if (!bWanted && pText) {
            CheckCurTypesetAreaWhenDelete();
            delete pText;
            pText = nullptr;
        }
    };
    fit(m_pUpText, bUp);
    fit(m_pDownText, bDown);
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                              QStringList &titles)
{
    // Pages and titles are parallel lists and must grow together. The handlers below tell the
    // pages apart by type and ignore the page number, so they do not depend on this order.
    pages.append(new CPropertyChemistryElectronTransferArrow(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_BASIC"));
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TITLE_LINE"));
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::OnInitPropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    if (auto *pLine = qobject_cast<CPropertyLine *>(pSheet)) {
        pLine->m_propertyLine = m_propLine;
        return;
    }
    auto *pPage = qobject_cast<CPropertyChemistryElectronTransferArrow *>(pSheet);
    if (!pPage || m_nPointCount < 2)
        return;
    // The direction is not stored by itself: it is read off the order of the ends, 1 meaning that
    // the headed end lies left of the start.
    pPage->m_nArrowDirection = m_ptPoints[1].x() < m_ptPoints[0].x() ? 1 : 0;
    pPage->m_nPosition = m_byPosition == 1 ? 1 : 0;
    pPage->m_nTextPlace = m_pUpText && m_pDownText ? 2 : m_pUpText ? 0 : m_pDownText ? 1 : 3;
    pPage->m_nHeightPercent = m_wHeightPercent;
}

bool CDrawObject_Chemistry_Electron_Transfer_Arrow::OnSavePropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    if (auto *pLine = qobject_cast<CPropertyLine *>(pSheet)) {
        // Line properties take no part in the layout, so this page returns without recalculating.
        m_propLine = pLine->m_propertyLine;
        return true;
    }
    auto *pPage = qobject_cast<CPropertyChemistryElectronTransferArrow *>(pSheet);
    if (!pPage || m_nPointCount < 2)
        return false;
    // The head goes to the other end: the two ends swap their x.
    const bool bLeftward = m_ptPoints[1].x() < m_ptPoints[0].x();
    // Swapped only when the choice differs from the present direction, so saving an unchanged page
    // does not turn the arrow round. Ends at 0 and 400 become 400 and 0.
    if ((pPage->m_nArrowDirection == 1) != bLeftward) {
        const int x = m_ptPoints[0].x();
        m_ptPoints[0].rx() = m_ptPoints[1].x();
        m_ptPoints[1].rx() = x;
    }
    m_byPosition = pPage->m_nPosition != 0 ? 1 : 0;
    if (pPage->m_nTextPlace >= 0 && pPage->m_nTextPlace <= 3)
        SetTexts(pPage->m_nTextPlace);
    // Position, texts and percentage all affect the leg length and the margins, so the layout
    // follows once all three are set.
    m_wHeightPercent = quint16(pPage->m_nHeightPercent);
    if (CDrawObject *pEquation = Equation())
        pEquation->RecalcSize();
    return true;
}

bool CDrawObject_Chemistry_Electron_Transfer_Arrow::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag,
                                                                         quint32 nLength)
{
    switch (nTag) {
    // The same tag has two meanings by nesting: inside an arrow's record it holds these four
    // bytes, in the equation's record it holds the list of arrows.
    case DX_TAG_TRANSFER_ARROW: {
        // Read into locals first, so a block that ends early leaves the arrow's present values
        // whole. True is returned even then, because the tag itself is known.
        quint8 byPosition = 0, byFlag = 0;
        quint16 wPercent = 0;
        if (nLength < 4 || !DxRead(pDevice, byPosition) || !DxRead(pDevice, byFlag) || !DxRead(pDevice, wPercent))
            return true;
        m_byPosition = byPosition;
        m_byFlag = byFlag;
        m_wHeightPercent = wPercent;
        return true;
    }
    case DX_TAG_TRANSFER_UPTEXT:
    case DX_TAG_TRANSFER_DOWNTEXT: {
        CChemistryEquationTypesetArea *&pText = nTag == DX_TAG_TRANSFER_UPTEXT ? m_pUpText : m_pDownText;
        // A repeated block replaces the earlier text, which would otherwise leak.
        delete pText;
        pText = new CChemistryEquationTypesetArea(m_pParent);
        readArea(pText, pDevice, nLength);
        pText->m_pParent = m_pParent;
        return true;
    }
    default:
        return false;
    }
}

// Field order and widths must match OnLoadDeriveProperty: two single bytes, then the 16-bit
// percentage. A missing text writes no block, and on loading its slot simply stays as it was.
void CDrawObject_Chemistry_Electron_Transfer_Arrow::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_TRANSFER_ARROW, 0);
    DxWrite<quint8>(pDevice, m_byPosition);
    DxWrite<quint8>(pDevice, m_byFlag);
    DxWrite<quint16>(pDevice, m_wHeightPercent);
    block.End();
    if (m_pUpText)
        writeBlock(pDevice, DX_TAG_TRANSFER_UPTEXT, m_pUpText);
    if (m_pDownText)
        writeBlock(pDevice, DX_TAG_TRANSFER_DOWNTEXT, m_pDownText);
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::Draw(QPainter &painter)
{
    CGeometryObject::Draw(painter);
    // During a drag only the bracket is shown, as the texts are not laid out again until the move
    // is committed.
    if (m_bDrawDragShape)
        return;
    for (CChemistryEquationTypesetArea *pText : {m_pUpText, m_pDownText}) {
        if (!pText)
            continue;
        if (hasVisibleText(pText)) {
            pText->DrawNormal(painter, nullptr);
            continue;
        }
        // An empty text shows where it is, as an edit mark: on the screen,
        // with the paragraph marks.
        if (!DXRoot::IsShowingEditMarks(GetParentTypesetArea()))
            continue;
        const QRect r = pText->GetRect();
        const QRect device(ToDevice(r.topLeft()), ToDevice(r.bottomRight()));
        painter.save();
        QPen pen{QColor(Qt::red)};
        pen.setStyle(Qt::DashLine);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(device);
        painter.restore();
    }
}

void CDrawObject_Chemistry_Electron_Transfer_Arrow::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    if (!pPoints || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    const QPoint s = pPoints[0], e = pPoints[1];
    const int c = int(ToPixel(CalcArrowHalfPartHeight()));
    // Device y grows downwards: legs of an arrow above the equation run down to it (+c), those of
    // an arrow below run up (-c).
    const int g = m_byPosition == 1 ? -c : c;
    // Open bracket in drawing order: foot of the start leg, start, end, foot of the end leg.
    const QPoint bracket[4] = {QPoint(s.x(), s.y() + g), s, e,
                               m_bDrawDragShape ? QPoint(e.x(), e.y() + g) : QPoint(e.x(), s.y() + g)};
    DXDrawShownPolyline(painter, bracket, 4);
    if (m_bDrawDragShape)
        return;
    // Turns the head's lengths with the leg. For an arrow above, the tip points down and the rear
    // corners lie 200 higher, the notch 120 higher; below the equation the signs flip.
    const int sign = m_byPosition == 1 ? -1 : 1;
    const QPoint tip(e.x(), e.y() + g);
    const int w = int(ToPixel(kHeadHalfWidth));
    const int l = int(ToPixel(kHeadLength)) * sign;
    const int m = int(ToPixel(kHeadNotch)) * sign;
    const QPoint head[4] = {tip, QPoint(e.x() - w, tip.y() - l), QPoint(e.x(), tip.y() - m),
                            QPoint(e.x() + w, tip.y() - l)};
    painter.setBrush(QColor::fromRgba(GetPenColor()));
    DXDrawShownPolygon(painter, head, 4);
    painter.setBrush(Qt::NoBrush);
}

// --- equation --------------------------------------------------------------------------

CDrawObject_Chemistry_Electron_Transfer_Equation::~CDrawObject_Chemistry_Electron_Transfer_Equation()
{
    // Only listed arrows are deleted. One removed by TakeArrow is no longer the equation's to
    // free.
    qDeleteAll(m_arrArrows);
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::AddArrow(Arrow *pArrow)
{
    // The list must hold neither null nor the same arrow twice: it is walked without null checks,
    // and a double entry would be deleted twice.
    if (!pArrow || m_arrArrows.contains(pArrow))
        return;
    pArrow->m_pParent = this;
    pArrow->m_nAnchorLine = m_nAnchorLine;
    m_arrArrows.append(pArrow);
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::TakeArrow(Arrow *pArrow)
{
    m_arrArrows.removeAll(pArrow);
}

bool CDrawObject_Chemistry_Electron_Transfer_Equation::Init(int nSize)
{
    CDrawObject_Chemistry_Equation::Init(nSize);
    // Starts with one arrow above carrying an upper text and one below carrying a lower text, so
    // both texts lie on the outer side of their lines. The texts get four fifths of the size, 8
    // for a size of 10.
    for (quint8 byPosition : {quint8(0), quint8(1)}) {
        auto *pArrow = new Arrow;
        pArrow->m_pParent = this;
        pArrow->m_byPosition = byPosition;
        auto *pText = new CChemistryEquationTypesetArea(this);
        pText->Init(nSize * 4 / 5);
        (byPosition == 0 ? pArrow->m_pUpText : pArrow->m_pDownText) = pText;
        AddArrow(pArrow);
    }
    ResetSubAreaPos();
    return true;
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::Init2()
{
    CDXTypesetArea *pArea = EquationArea();
    const long b = BorderWidth();
    pArea->m_nAnchorLine = m_nAnchorLine;
    // The area is placed with the margins as they stand; RecalcSize then corrects both from the
    // arrows' needs.
    pArea->m_nX = qint32(m_nMarginLeft + m_nX + b / 2);
    pArea->m_nY = qint32(m_nY + b / 2);
    pArea->m_nWidth = qint32(std::max<long>(kMinEquationWidth, m_nWidth - m_nMarginLeft - m_nMarginRight - b));
    // The arrows start two thirds as wide as the text, over its last two
    // thirds; the layout places them above and below it.
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        // At the least width of 1899 the arrow is 1266 wide and starts 633 into the text, so it
        // ends at the text's right edge. Only x is set here, since y comes from the layout.
        const int w = int(pArea->m_nWidth * 2 / 3);
        const int x = int(pArea->m_nX + pArea->m_nWidth / 3);
        pArrow->m_nX = x;
        pArrow->m_nWidth = w;
        pArrow->m_ptPoints[0].rx() = 0;
        pArrow->m_ptPoints[1].rx() = w;
        pArrow->InitPt1();
    }
    RecalcSize();
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::ResetSubAreaPos()
{
    CDrawObject_Chemistry_Equation::ResetSubAreaPos();
    ResetSubAreaPos(0, 0);
}

// Carries arrows and their texts along by a distance the equation has already moved. The text area
// is not shifted here, because RecalcSize places it afresh from the equation's position.
void CDrawObject_Chemistry_Electron_Transfer_Equation::ResetSubAreaPos(long dx, long dy)
{
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        pArrow->m_nAnchorLine = m_nAnchorLine;
        pArrow->m_nX = qint32(pArrow->m_nX + dx);
        pArrow->m_nY = qint32(pArrow->m_nY + dy);
        for (CDXTypesetArea *pText : {static_cast<CDXTypesetArea *>(pArrow->m_pUpText),
                                      static_cast<CDXTypesetArea *>(pArrow->m_pDownText)}) {
            if (!pText)
                continue;
            pText->m_nAnchorLine = m_nAnchorLine;
            moveArea(pText, dx, dy);
        }
        pArrow->InitPt1();
    }
    RecalcSize();
}

// Works in two passes. The first sizes the arrows and finds the room needed on the left, above and
// below; the second places everything, which needs the margins of all arrows to be known.
// Repeating it without other changes moves nothing, as the left shift is then 0. Returns whether
// the equation's width or height changed.
bool CDrawObject_Chemistry_Electron_Transfer_Equation::RecalcSize()
{
    CDXTypesetArea *pArea = EquationArea();
    const long b = BorderWidth();
    const qint32 nOldWidth = m_nWidth, nOldHeight = m_nHeight;
    const long nOldLeft = m_nMarginLeft;
    pArea->m_nAnchorLine = m_nAnchorLine;
    // The old left margin is used on purpose: the arrows' x values still refer to it, so both can
    // be compared before the common shift.
    pArea->m_nX = qint32(m_nX + nOldLeft + b / 2);
    pArea->m_nY = qint32(m_nY + b / 2);
    long nLeft = 0, nTop = 0, nBottom = 0, nExtent = 0;
    // Sizes of the arrows and their texts, and the room they need.
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        pArrow->m_nAnchorLine = m_nAnchorLine;
        if (pArrow->GetPointCount() < 2)
            continue;
        const long x0 = pArrow->m_nX + pArrow->m_ptPoints[0].x();
        const long x1 = pArrow->m_nX + pArrow->m_ptPoints[1].x();
        const long aLeft = std::min(x0, x1);
        const long aWidth = std::abs(x0 - x1);
        for (CDXTypesetArea *pText : {static_cast<CDXTypesetArea *>(pArrow->m_pUpText),
                                      static_cast<CDXTypesetArea *>(pArrow->m_pDownText)}) {
            if (!pText)
                continue;
            pText->m_nAnchorLine = m_nAnchorLine;
            pText->m_nWidth = qint32(std::max<long>(pText->m_nWidth, kMinTextWidth));
            // Centred on the arrow, also when wider than it: a 1000 wide text on a 600 wide arrow
            // starts 200 left of it. If the arrow begins at the equation's text, nLeft becomes
            // 200.
            pText->m_nX = qint32(aLeft + (aWidth - pText->m_nWidth) / 2);
            if (pText->m_nWidth > aWidth && pText->m_nX < pArea->m_nX)
                nLeft = std::max<long>(nLeft, pArea->m_nX - pText->m_nX);
        }
        const long c = pArrow->CalcArrowHalfPartHeight();
        // Above the equation the upper text lies beyond the line, below it
        // the lower text.
        CDXTypesetArea *pOuter = pArrow->m_byPosition == 1 ? pArrow->m_pDownText : pArrow->m_pUpText;
        // Full height of the arrow: the legs plus the outer text. Legs of 300 and an outer text of
        // 400 give 700. The inner text adds nothing, as it lies beside the legs.
        const long h = c + (pOuter ? pOuter->m_nHeight : 0);
        pArrow->m_nWidth = qint32(aWidth);
        pArrow->m_nHeight = qint32(h);
        if (pArrow->m_byPosition == 1)
            nBottom = std::max(nBottom, h);
        else
            nTop = std::max(nTop, h);
        // Reach of the arrow's right end from the text's left edge, so an arrow longer than the
        // text widens the equation.
        nExtent = std::max(nExtent, aLeft + aWidth - pArea->m_nX);
    }
    // The text, the arrows and their texts keep their places to each other:
    // they move as the room on the left changes.
    const long nShift = nLeft - nOldLeft;
    // The margins are 16-bit fields; without the clamp a large or negative value would wrap
    // around.
    m_nMarginLeft = quint16(std::clamp<long>(nLeft, 0, 65535));
    m_nMarginTop = quint16(std::clamp<long>(nTop, 0, 65535));
    m_nMarginBottom = quint16(std::clamp<long>(nBottom, 0, 65535));
    pArea->m_nX = qint32(pArea->m_nX + nShift);
    pArea->m_nY = qint32(pArea->m_nY + m_nMarginTop);
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        if (pArrow->GetPointCount() < 2)
            continue;
        const long c = pArrow->CalcArrowHalfPartHeight();
        const long h = pArrow->m_nHeight;
        // Moves the origin to the leftmost end without moving the ends. Points at -50 and 350
        // become 0 and 400 while the arrow's x drops by 50; the shift for the left margin comes on
        // top.
        const long x0 = pArrow->m_ptPoints[0].x(), x1 = pArrow->m_ptPoints[1].x();
        const long nMin = std::min(x0, x1);
        pArrow->m_nX = qint32(pArrow->m_nX + nMin + nShift);
        pArrow->m_ptPoints[0].rx() = int(x0 - nMin);
        pArrow->m_ptPoints[1].rx() = int(x1 - nMin);
        long nLine;
        if (pArrow->m_byPosition == 1) {
            // Below the equation the arrow starts at the text's bottom edge. The inner text fills
            // the space from there to the line, and the outer one hangs under the line.
            pArrow->m_nY = qint32(pArea->m_nY + pArea->m_nHeight);
            nLine = c;
            if (pArrow->m_pUpText)
                pArrow->m_pUpText->m_nY = pArrow->m_nY;
            if (pArrow->m_pDownText)
                pArrow->m_pDownText->m_nY = qint32(pArrow->m_nY + c);
        } else {
            // Above the equation the arrow ends at the text's top edge. With legs of 300 and
            // height 700 the line lies 400 down: the upper text takes those 400 and the legs cover
            // the rest.
            pArrow->m_nY = qint32(pArea->m_nY - h);
            nLine = h - c;
            if (pArrow->m_pUpText)
                pArrow->m_pUpText->m_nY = pArrow->m_nY;
            if (pArrow->m_pDownText)
                pArrow->m_pDownText->m_nY = qint32(pArrow->m_nY + h - c);
        }
        pArrow->m_ptPoints[0].ry() = pArrow->m_ptPoints[1].ry() = int(nLine);
        // The first pass centred the texts before the shift was known, so they receive it here;
        // their y is already final.
        moveArea(pArrow->m_pUpText, nShift, 0);
        moveArea(pArrow->m_pDownText, nShift, 0);
        pArrow->InitPt1();
    }
    m_nWidth = qint32(m_nMarginRight + m_nMarginLeft
                      + std::max({long(pArea->m_nWidth), kMinEquationWidth, nExtent}) + b);
    m_nHeight = qint32(b + pArea->m_nHeight + m_nMarginTop + m_nMarginBottom);
    // The outline's four corners follow the new size, clockwise from the top left.
    if (m_nPointCount >= 4) {
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(m_nWidth, 0);
        m_ptPoints[2] = QPoint(m_nWidth, m_nHeight);
        m_ptPoints[3] = QPoint(0, m_nHeight);
        InitPt1();
    }
    return m_nWidth != nOldWidth || m_nHeight != nOldHeight;
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::ChangePos()
{
    const QPoint before(m_nX, m_nY);
    CDXTypesetArea *pArea = EquationArea();
    // The text area's size is kept across the common commit and put back, because the layout that
    // follows builds the equation's size from it. A move must change places only.
    const qint32 w = pArea->m_nWidth, h = pArea->m_nHeight;
    CGeometryObject::ChangePos();
    pArea->m_nWidth = w;
    pArea->m_nHeight = h;
    ResetSubAreaPos(m_nX - before.x(), m_nY - before.y());
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::Offset(int dx, int dy)
{
    // The base moves the equation first; the arrows then follow by the same distance, and the
    // layout starts from the new position.
    CDrawObject_Chemistry_Equation::Offset(dx, dy);
    ResetSubAreaPos(dx, dy);
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Equation::Assign(pSrc);
    auto *p = dynamic_cast<CDrawObject_Chemistry_Electron_Transfer_Equation *>(pSrc);
    // Stops self-assignment before the list is emptied, which would destroy the arrows about to be
    // copied.
    if (!p || p == this)
        return;
    qDeleteAll(m_arrArrows);
    m_arrArrows.clear();
    for (Arrow *pFrom : p->m_arrArrows) {
        auto *pArrow = new Arrow;
        pArrow->m_pParent = this;
        pArrow->Assign(pFrom);
        // The arrow's Assign left these texts pointing at the source equation, which may be
        // deleted before this one.
        for (CDXTypesetArea *pText : {static_cast<CDXTypesetArea *>(pArrow->m_pUpText),
                                      static_cast<CDXTypesetArea *>(pArrow->m_pDownText)})
            if (pText)
                pText->m_pParent = this;
        AddArrow(pArrow);
    }
}

long CDrawObject_Chemistry_Electron_Transfer_Equation::GetPartIndex(CDrawObject *pPart)
{
    // Gives -1 for null and for an object that is not one of this equation's arrows.
    return m_arrArrows.indexOf(dynamic_cast<Arrow *>(pPart));
}

CDrawObject *CDrawObject_Chemistry_Electron_Transfer_Equation::GetPartAt(long nIndex)
{
    return nIndex >= 0 && nIndex < m_arrArrows.size() ? m_arrArrows.at(int(nIndex)) : nullptr;
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::MovePart(long nFrom, long nTo)
{
    const long n = m_arrArrows.size();
    if (nFrom < 0 || nFrom >= n || nTo < 0 || nTo >= n || nFrom == nTo)
        return;
    // The order matters: later arrows are drawn over earlier ones, and the file keeps the same
    // sequence.
    m_arrArrows.move(int(nFrom), int(nTo));
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::AlterFontDsr(QVector<quint16> &fontMap)
{
    CDrawObject_Chemistry_Equation::AlterFontDsr(fontMap);
    // The texts hang on the arrows, so their font numbers have to be mapped here, besides those
    // the base class handles.
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        if (pArrow->m_pUpText)
            pArrow->m_pUpText->AlterFontDsr(fontMap);
        if (pArrow->m_pDownText)
            pArrow->m_pDownText->AlterFontDsr(fontMap);
    }
}

bool CDrawObject_Chemistry_Electron_Transfer_Equation::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag,
                                                                            quint32 nLength)
{
    if (nTag != DX_TAG_TRANSFER_ARROW)
        return CDrawObject_Chemistry_Equation::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // Taken before the count is read, since the block's length includes those two bytes.
    const qint64 nEnd = pDevice->pos() + nLength;
    quint16 n = 0;
    if (nLength < 2 || !DxRead(pDevice, n))
        return true;
    // Each arrow is a whole geometry record: no more of them than the block
    // has room for.
    for (int i = 0; i < n && pDevice->pos() < nEnd; ++i) {
        auto *pArrow = new Arrow;
        pArrow->m_pParent = this;
        // Keeps the arrow's reader inside this block; the limit is lifted again once the record is
        // read. A record that fails ends the list, while the arrows before it stay.
        pArrow->SetRecordEnd(nEnd);
        const bool bWhole = pArrow->Read(pDevice);
        pArrow->SetRecordEnd(-1);
        if (!bWhole) {
            delete pArrow;
            break;
        }
        // Bounded as a document's list bounds the objects it reads.
        DXClampGeometry(pArrow);
        AddArrow(pArrow);
    }
    return true;
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Equation::OnSaveDeriveProperty(pDevice);
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_TRANSFER_ARROW, 0);
    // The reader uses this count to know how many arrow records follow, so it must match the loop
    // below.
    DxWrite<quint16>(pDevice, quint16(m_arrArrows.size()));
    // The arrows hang on the equation's line, whatever was done to the
    // equation's since they were added (a reader bounds what it reads).
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        pArrow->m_nAnchorLine = m_nAnchorLine;
        pArrow->Write(pDevice);
    }
    block.End();
}

void CDrawObject_Chemistry_Electron_Transfer_Equation::Draw(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The base is drawn first, so the arrows lie over the equation's text and frame.
    CDrawObject_Chemistry_Equation::Draw(painter);
    for (Arrow *pArrow : qAsConst(m_arrArrows))
        pArrow->Draw(painter);
}

// Finds what lies under a device point. A text wins at once, even over an arrow found earlier in
// the loop, and an object inside the text wins over the text. Then come the arrows' boxes, and
// last the equation's own area or the equation itself.
CDrawObject *CDrawObject_Chemistry_Electron_Transfer_Equation::GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent)
{
    auto deviceRect = [this](const QRect &r) { return QRect(ToDevice(r.topLeft()), ToDevice(r.bottomRight())); };
    Arrow *pHit = nullptr;
    QRect hit;
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        for (CDXTypesetArea *pText : {static_cast<CDXTypesetArea *>(pArrow->m_pUpText),
                                      static_cast<CDXTypesetArea *>(pArrow->m_pDownText)}) {
            if (pText && deviceRect(pText->GetRect()).contains(pt)) {
                CDrawObject *pInner = pText->GetMouseOverDrawObject(pt, pCurrent);
                return pInner ? pInner : pText;
            }
        }
        // The box is widened to take in the texts, so a click between line and text still finds
        // the arrow. Without texts it grows by the legs towards the equation, by 211 at 50
        // percent.
        QRect r = pArrow->GetRect();
        if (pArrow->m_pUpText)
            r.setTop(std::min(r.top(), pArrow->m_pUpText->GetRect().top()));
        if (pArrow->m_pDownText)
            r.setBottom(std::max(r.bottom(), pArrow->m_pDownText->GetRect().bottom()));
        if (!pArrow->m_pUpText && !pArrow->m_pDownText) {
            const int legs = int(kDefaultTextHeight * pArrow->m_wHeightPercent / 100);
            if (pArrow->m_byPosition == 1)
                r.setTop(r.top() - legs);
            else
                r.setBottom(r.bottom() + legs);
        }
        // Four pixels are added on both sides, which makes the vertical legs easier to hit.
        const QRect d = deviceRect(r).adjusted(-4, 0, 4, 0);
        if (!d.contains(pt))
            continue;
        // Of arrows nested in one another the inner one is taken.
        if (!pHit || (d.left() >= hit.left() && hit.right() >= d.right())) {
            pHit = pArrow;
            hit = d;
        }
    }
    if (pHit)
        return pHit;
    // Only the height is compared: a point left or right of the text still goes to the text area,
    // while one above or below it picks the whole equation.
    const QRect a = deviceRect(EquationArea()->GetRect());
    if (pt.y() < a.top() || pt.y() > a.bottom())
        return this;
    return EquationArea();
}

bool CDrawObject_Chemistry_Electron_Transfer_Equation::IsShowOutlineFrame()
{
    // A line style other than 0, a running drag and drawing for output each rule the editing frame
    // out, whatever is selected.
    if (m_propLine.m_nStyle != 0 || m_bDrawDragShape || DXRoot::IsOutputDrawing())
        return false;
    if (CDrawObject_Chemistry_Equation::IsShowOutlineFrame())
        return true;
    CDXTypesetArea *pActive = DXChemistryRoot::ActiveArea(this);
    CDrawObject *pSelected = DXChemistryRoot::SelectedObject(this);
    for (Arrow *pArrow : qAsConst(m_arrArrows)) {
        if (pSelected == pArrow)
            return true;
        // The null test is needed because an empty text slot is null too and would otherwise match
        // when no area is active.
        if (pActive && (pActive == pArrow->m_pUpText || pActive == pArrow->m_pDownText))
            return true;
    }
    return pActive && pActive == EquationArea();
}
