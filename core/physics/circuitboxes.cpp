/*
 * Lays out, stores, draws and resizes two kinds of terminal box over one shared point array: four
 * frame corners clockwise from the top left, the left terminals, the right terminals, then the
 * extra points a derived class asks for. Each index past 3 is worked out from the two terminal
 * counts, so the counts and the array size have to change together. Init sets both from a dialog,
 * and Read puts both back if they disagree after loading. Drawing takes the points it is given,
 * while a drag edits the working points, with the terminal and frame rule shared by both classes.
 */
#include "physics/circuitboxes.h"

#include "document/commanddialogs.h"
#include "foundation/filetag.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kInset = CDrawObject_Physics_Electrics_Circuit1::kInset;

// y of terminal k of a column of count on a frame of height h.
int terminalY(int k, int count, int h)
{
    // A lone terminal sits at half height; this also keeps the division below from having a zero
    // divisor.
    if (count <= 1)
        return h / 2;
    // The last terminal is placed from the bottom edge, so the remainder of the integer division
    // does not shift it. With h = 2000 and count = 4 the step is 1400 / 3 = 466, giving 300, 766,
    // 1232 and then 1700, not 1698.
    if (k == count - 1)
        return h - kInset;
    return kInset + k * ((h - 2 * kInset) / (count - 1));
}

} // namespace

DXShapePages CDrawObject_Physics_Electrics_Circuit1::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXRotatePage()};
}

int CDrawObject_Physics_Electrics_Circuit1::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    // A terminal never acts: a wire end joined to it is held there.
    if (reverse)
        *reverse = -1;
    const int n = TerminalCount();
    if (m_nPointCount < 4 + n)
        return 0;
    const QPoint* from = source ? source : m_ptPoints;
    // A negative index copies all the terminals, so the caller's buffer must hold n points. An
    // index of n or more writes nothing, yet n is still returned.
    if (points) {
        if (index < 0)
            std::copy(from + 4, from + 4 + n, points);
        else if (index < n)
            *points = from[4 + index];
    }
    return n;
}

void CDrawObject_Physics_Electrics_Circuit1::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    // A source that is no circuit box leaves the counts as they were.
    if (auto* box = dynamic_cast<CDrawObject_Physics_Electrics_Circuit1*>(source)) {
        m_byLeftCount = box->m_byLeftCount;
        m_byRightCount = box->m_byRightCount;
    }
}

bool CDrawObject_Physics_Electrics_Circuit1::Init(int)
{
    tagCircuitLinkCountDialogData counts;
    if (!CDXCommandDialogs::Instance()->RunCircuitLinkCount(counts))
        return false;
    // Both columns need at least one terminal. A refusal here or a cancelled dialog leaves the
    // counts and points untouched.
    if (counts.nLeftCount < 1 || counts.nLeftCount > kMaxTerminals || counts.nRightCount < 1
        || counts.nRightCount > kMaxTerminals)
        return false;
    m_byLeftCount = quint8(counts.nLeftCount);
    m_byRightCount = quint8(counts.nRightCount);
    const int w = m_nWidth, h = m_nHeight;
    // The counts must be set before this, since TerminalCount() reads them. A Circuit2 box with 2
    // left and 3 right terminals gets 2 + 4 + 5 = 11 points.
    SetPointCount(GetAdditionalTagCount() + 4 + TerminalCount());
    m_ptPoints[0] = QPoint(0, 0);
    m_ptPoints[1] = QPoint(w, 0);
    m_ptPoints[2] = QPoint(w, h);
    m_ptPoints[3] = QPoint(0, h);
    for (int k = 0; k < m_byLeftCount; ++k)
        m_ptPoints[4 + k] = QPoint(kInset, terminalY(k, m_byLeftCount, h));
    for (int k = 0; k < m_byRightCount; ++k)
        m_ptPoints[4 + m_byLeftCount + k] = QPoint(w - kInset, terminalY(k, m_byRightCount, h));
    // Comes last because the override finds its points behind the terminals and checks the new
    // point count.
    InitAdditionalTag();
    return true;
}

bool CDrawObject_Physics_Electrics_Circuit1::IsPointCountValid()
{
    // Also false for a box whose counts are still the initial zeros.
    return m_byLeftCount >= 1 && m_byLeftCount <= kMaxTerminals && m_byRightCount >= 1
           && m_byRightCount <= kMaxTerminals && m_nPointCount == 4 + TerminalCount() + GetAdditionalTagCount();
}

bool CDrawObject_Physics_Electrics_Circuit1::Read(QIODevice* device)
{
    DXPointKeeper keep(this);
    const quint8 left = m_byLeftCount, right = m_byRightCount;
    const bool whole = CDXPhysicsPages::Read(device);
    if (IsPointCountValid())
        return whole;
    // Points and counts go back together; old points under new counts would make terminals of the
    // wrong indices.
    keep.Restore();
    m_byLeftCount = left;
    m_byRightCount = right;
    return false;
}

bool CDrawObject_Physics_Electrics_Circuit1::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32)
{
    if (tag != DX_TAG_CIRCUIT_BOX)
        return false;
    quint8 left = 0, right = 0;
    // Both bytes are read before either member changes, so a short block keeps the old pair. The
    // range is not checked here but in Read, through IsPointCountValid.
    if (DxRead(device, left) && DxRead(device, right)) {
        m_byLeftCount = left;
        m_byRightCount = right;
    }
    return true;
}

void CDrawObject_Physics_Electrics_Circuit1::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_CIRCUIT_BOX, 2);
    // Left before right, the order in which OnLoadDeriveProperty reads them.
    DxWrite<quint8>(device, m_byLeftCount);
    DxWrite<quint8>(device, m_byRightCount);
    block.End();
}

void CDrawObject_Physics_Electrics_Circuit1::DrawNormal(QPainter& painter, QPoint* points)
{
    const int n = TerminalCount();
    if (!points || n == 0 || m_nPointCount < 4 + n)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    // The bus stands midway between the top corners and spans the terminals of both columns,
    // whichever of them are outermost.
    const int xm = DXMid(points[0], points[1]).x();
    int top = points[4].y(), bottom = points[4].y();
    for (int j = 4; j < 4 + n; ++j) {
        painter.drawLine(points[j], QPoint(xm, points[j].y()));
        top = std::min(top, points[j].y());
        bottom = std::max(bottom, points[j].y());
    }
    painter.drawLine(QPoint(xm, top), QPoint(xm, bottom));
}

bool CDrawObject_Physics_Electrics_Circuit1::DragTerminalsAndFrame(int dx, int dy, const QVector<QPoint>& old)
{
    const int k = m_nDragType;
    const int n = TerminalCount();
    if (m_nPointCount < 4 + n || n == 0 || k < 0)
        return false;
    QPoint* w = m_ptWorkPoints;
    if (k >= 4 && k < 4 + n) {
        // The frame follows the terminals, kInset beyond the outermost.
        w[k].ry() = DXClampToInt(qint64(w[k].y()) + dy);
        int top = w[4].y(), bottom = w[4].y();
        for (int j = 4; j < 4 + n; ++j) {
            top = std::min(top, w[j].y());
            bottom = std::max(bottom, w[j].y());
        }
        w[0].ry() = w[1].ry() = DXClampToInt(qint64(top) - kInset);
        w[2].ry() = w[3].ry() = DXClampToInt(qint64(bottom) + kInset);
        return true;
    }
    if (k > 3)
        return false;
    // Moves the corners first, as the terminals below are placed from their new positions.
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    // Corners 1 and 2 are on the right side, so only the right column follows in x; corners 0 and
    // 3 take the left column along.
    if (k == 1 || k == 2) {
        for (int j = 4 + m_byLeftCount; j < 4 + n; ++j)
            w[j].rx() = DXClampToInt(qint64(w[1].x()) - kInset);
    } else {
        for (int j = 4; j < 4 + m_byLeftCount; ++j)
            w[j].rx() = DXClampToInt(qint64(w[0].x()) + kInset);
    }
    // The terminals keep their place between the frame's inner lines; a
    // frame with no inner height had them all in the middle, and there
    // they stay.
    const qint64 inner = qint64(old[3].y()) - old[0].y() - 2 * kInset;
    for (int j = 4; j < 4 + n; ++j) {
        // A frame from 0 to 3000 has inner = 2400, and a terminal at 1500 lies 1200 into it.
        // Stretched to 5400, the new inner height is 4800, so the terminal goes to 4800 * 1200 /
        // 2400 + 300 = 2700, again halfway.
        if (inner != 0)
            w[j].ry() = DXClampToInt(qint64(w[0].y())
                                     + DXMulDiv(qint64(w[3].y()) - w[0].y() - 2 * kInset, qint64(old[j].y()) - old[0].y() - kInset, inner)
                                     + kInset);
        else
            w[j].ry() = DXMid(w[0], w[3]).y();
    }
    return true;
}

void CDrawObject_Physics_Electrics_Circuit1::ChangingSize(int dx, int dy)
{
    // Copied before the drag overwrites the working points, because the scaling compares old
    // places with the new frame.
    const QVector<QPoint> old(m_ptWorkPoints, m_ptWorkPoints + m_nPointCount);
    DragTerminalsAndFrame(dx, dy, old);
}

// --- Circuit2 ----------------------------------------------------------------------

void CDrawObject_Physics_Electrics_Circuit2::InitAdditionalTag()
{
    const int n = 4 + TerminalCount();
    if (m_nPointCount < n + 2)
        return;
    const int w = m_nWidth, h = m_nHeight;
    // The buses start at one and two thirds of the inner width: for w = 3000, at x = 1100 and
    // 1900.
    m_ptPoints[n] = QPoint((w - 2 * kInset) / 3 + kInset, h / 2);
    m_ptPoints[n + 1] = QPoint((2 * w - 4 * kInset) / 3 + kInset, h / 2);
}

void CDrawObject_Physics_Electrics_Circuit2::GetLRMinMax(const QPoint* pts, int& leftMin, int& leftMax, int& rightMin,
                                                         int& rightMax)
{
    leftMin = leftMax = rightMin = rightMax = 0;
    auto range = [&](int first, int count, int& low, int& high) {
        if (count <= 0)
            return;
        // Starts from the column's first terminal, as starting from 0 would give a wrong minimum
        // for positive coordinates. The whole column is searched because a drag can move terminals
        // past one another.
        low = high = pts[first].y();
        for (int j = first; j < first + count; ++j) {
            low = std::min(low, pts[j].y());
            high = std::max(high, pts[j].y());
        }
    };
    range(4, m_byLeftCount, leftMin, leftMax);
    range(4 + m_byLeftCount, m_byRightCount, rightMin, rightMax);
}

void CDrawObject_Physics_Electrics_Circuit2::DrawNormal(QPainter& painter, QPoint* points)
{
    const int n = TerminalCount();
    if (!points || n == 0 || m_nPointCount < 6 + n)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    const int x1 = points[4 + n].x(), x2 = points[5 + n].x();
    int lmin = 0, lmax = 0, rmin = 0, rmax = 0;
    GetLRMinMax(points, lmin, lmax, rmin, rmax);
    for (int j = 4; j < 4 + m_byLeftCount; ++j)
        painter.drawLine(points[j], QPoint(x1, points[j].y()));
    painter.drawLine(QPoint(x1, lmin), QPoint(x1, lmax));
    for (int j = 4 + m_byLeftCount; j < 4 + n; ++j)
        painter.drawLine(points[j], QPoint(x2, points[j].y()));
    painter.drawLine(QPoint(x2, rmin), QPoint(x2, rmax));
    // The link runs from the middle of each bus to x = a, halfway between them, with a vertical
    // step there. The sums are made in 64 bits so that large coordinates do not overflow.
    const int a = DXClampToInt((qint64(x1) + x2) / 2);
    const int lm = DXClampToInt((qint64(lmin) + lmax) / 2), rm = DXClampToInt((qint64(rmin) + rmax) / 2);
    painter.drawLine(QPoint(x1, lm), QPoint(a, lm));
    painter.drawLine(QPoint(x2, rm), QPoint(a, rm));
    painter.drawLine(QPoint(a, lm), QPoint(a, rm));
}

void CDrawObject_Physics_Electrics_Circuit2::ChangingSize(int dx, int dy)
{
    const int n = TerminalCount();
    if (m_nPointCount < 6 + n)
        return;
    QPoint* w = m_ptWorkPoints;
    const int t1 = 4 + n, t2 = 5 + n;
    const int k = m_nDragType;
    if (k == t1) {
        qint64 x = qint64(w[t1].x()) + dx;
        // The left bus stays kInset clear of its terminals, which are themselves kInset inside the
        // frame, and kInset short of the other bus. With that one at 1900, a drag from 1100 by
        // 1000 stops at 1600. Where both limits cannot hold, the later one wins and the gap
        // between the buses is kept.
        x = std::max<qint64>(x, qint64(w[0].x()) + 2 * kInset);
        x = std::min<qint64>(x, qint64(w[t2].x()) - kInset);
        w[t1].rx() = DXClampToInt(x);
        return;
    }
    if (k == t2) {
        qint64 x = qint64(w[t2].x()) + dx;
        // The mirrored rule for the right bus; here too the gap between the buses is applied last.
        x = std::min<qint64>(x, qint64(w[1].x()) - 2 * kInset);
        x = std::max<qint64>(x, qint64(w[t1].x()) + kInset);
        w[t2].rx() = DXClampToInt(x);
        return;
    }
    const QVector<QPoint> old(w, w + m_nPointCount);
    if (!DragTerminalsAndFrame(dx, dy, old))
        return;
    int lmin = 0, lmax = 0, rmin = 0, rmax = 0;
    GetLRMinMax(w, lmin, lmax, rmin, rmax);
    // Keeps each handle at the middle height of its bus, also after a single terminal has moved.
    w[t1].ry() = DXClampToInt((qint64(lmin) + lmax) / 2);
    w[t2].ry() = DXClampToInt((qint64(rmin) + rmax) / 2);
    // The buses keep their place across the inner width; with none they
    // stand in the middle.
    const qint64 inner = qint64(old[1].x()) - old[0].x() - 2 * kInset;
    // The same scaling as for the terminals, but across the width. A terminal drag leaves the
    // width alone, so each bus then gets its old x back.
    for (int t : {t1, t2}) {
        if (inner != 0)
            w[t].rx() = DXClampToInt(qint64(w[0].x())
                                     + DXMulDiv(qint64(w[1].x()) - w[0].x() - 2 * kInset, qint64(old[t].x()) - old[0].x() - kInset, inner)
                                     + kInset);
        else
            w[t].rx() = DXMid(w[0], w[1]).x();
    }
}
