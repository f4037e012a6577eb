/*
 * Keeps each lab element in two halves: points for its shape, and a record of resistance, current
 * and voltage that it shares with the lab's solve. A drag, a page or an undo copy changes points
 * or values, the new resistance goes into the record, and CircuitChanged tells the lab. On a
 * paint, DrawNormal calls ReadResult and takes values from the record into the shown fields before
 * it draws. Those fields are saved behind the geometry in a fixed order, so Read and Write of a
 * class must change together. The templates at the end make a new element from a row of the class
 * table.
 */
#include "simulation/circuitelements.h"

#include "dialogs/propertyactiveresistance.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "simulation/circuitmakers.h"
#include "simulation/circuitmeters.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {

// An open switch is a very large resistance, not a gap, and a closed one a small resistance, not
// zero, so turning it changes one number in the record and leaves the circuit's joins alone. Alone
// across a 5.0 source without resistance it would carry 5.0 / 1e7 = 5e-7 when open and 5.0 / 0.1 =
// 50 when closed.
constexpr double kOpenSwitch = 1e7;
constexpr double kClosedSwitch = 0.1;
constexpr double kSourceEmf = 5.0;
// sin 20 degrees as the blade's lift: 1000 x sin 20 in 0.01 mm, 50 x sin 20
// in pixels (degrees through the system's own conversion).
const double kSin20 = std::sin(20 * 3.14 / 180);
const double kSin15 = std::sin(15 * 3.14 / 180);
const double kCos15 = std::cos(15 * 3.14 / 180);

template <typename T>
T *sameClass(CDrawObject *p)
{
    return dynamic_cast<T *>(p);
}

// The switch's and the lamp's shown values: their own resistance and
// current, and the voltage these give, which goes into the record too.
void ShowOwnRecord(tagCircuitShown &shown, CircuitBase &record)
{
    shown.m_dShowResistance = record.m_dResistance;
    shown.m_dShowCurrent = record.m_dCurrent;
    // Worked out here, not taken from the solve: 0.1 times a current of 2.0 shows 0.2, which then
    // replaces the voltage the record held.
    shown.m_dShowVoltage = shown.m_dShowResistance * shown.m_dShowCurrent;
    record.m_dVoltage = shown.m_dShowVoltage;
}

} // namespace

namespace {

// The resistance pages of the resistor, the source and the rheostat: the
// values go back into the element and its record; a running lab solves
// again with them.
DX_OWN_PAGE(ResistorResult, CDrawDynamic_Resistance, CPropertyActiveResistance,
            (f->m_dShowVoltage = f->m_dShowResistance * f->m_dShowCurrent, p->m_dResistance = f->m_dShowResistance,
             p->m_dCurrent = f->m_dShowCurrent, p->m_dVoltage = f->m_dShowVoltage),
            (f->m_dShowResistance = p->m_dResistance, f->m_dShowCurrent = p->m_dCurrent, f->m_dShowVoltage = p->m_dVoltage,
             f->Record().m_dResistance = p->m_dResistance, f->Record().m_dCurrent = p->m_dCurrent, f->CircuitChanged()))

// A source may have no resistance of its own; its voltage is its force.
DX_OWN_PAGE(SourceResult, CDrawDynamic_VoltageSource, CPropertyActiveResistance,
            (p->m_bPositiveResistance = false, p->m_dResistance = f->m_dShowResistance, p->m_dCurrent = f->m_dShowCurrent,
             p->m_dVoltage = f->m_dShowVoltage),
            (f->m_dShowResistance = p->m_dResistance, f->m_dShowCurrent = p->m_dCurrent, f->m_dShowVoltage = p->m_dVoltage,
             f->Record().m_dResistance = p->m_dResistance, f->Record().m_dCurrent = p->m_dCurrent,
             f->Record().m_dVoltage = p->m_dVoltage, f->CircuitChanged()))

// The rheostat's page sets the whole winding's resistance.
DX_OWN_PAGE(RheostatResult, CDrawDynamic_SlidingResistance, CPropertyActiveResistance,
            (p->m_dResistance = f->m_dMaxResistance, p->m_dCurrent = f->m_dShowCurrent, p->m_dVoltage = f->m_dShowVoltage),
            (f->m_dMaxResistance = p->m_dResistance, f->m_dShowCurrent = p->m_dCurrent, f->m_dShowVoltage = p->m_dVoltage,
             f->PrepareRecord(), f->Record().m_dCurrent = p->m_dCurrent, f->Record().m_dVoltage = p->m_dVoltage,
             f->CircuitChanged()))

} // namespace

// --- rheostat ---------------------------------------------------------------------

CDrawDynamic_SlidingResistance::CDrawDynamic_SlidingResistance(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Passive, n, width, height)
{
    m_nExactPointCount = 5;
    if (m_nPointCount >= 5) {
        const int w = int(width), h = int(height);
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(w, h);
        m_ptPoints[2] = QPoint(w, 0);
        m_ptPoints[3] = QPoint(0, h);
        m_ptPoints[4] = QPoint(w / 2, 0);
        TakeSlider(m_ptPoints);
    }
    PrepareRecord();
}

void CDrawDynamic_SlidingResistance::Assign(CDrawObject *pSrc)
{
    CDXLiveElement::Assign(pSrc);
    if (auto *s = sameClass<CDrawDynamic_SlidingResistance>(pSrc)) {
        m_dMaxResistance = s->m_dMaxResistance;
        m_dShowCurrent = s->m_dShowCurrent;
        m_dShowVoltage = s->m_dShowVoltage;
        // The slider where its points stand: a drag moves it (and the
        // fraction, for the lab's solve) before the undo copy is taken at
        // the release, which must hold the slider of before.
        if (m_nPointCount >= 5)
            TakeSlider(m_ptPoints);
        PrepareRecord();
    }
}

void CDrawDynamic_SlidingResistance::TakeSlider(const QPoint *points)
{
    // Left end to slider over the whole winding (the winding's ends are
    // always as far apart as the bar's).
    const double span = double(points[1].x()) - points[0].x();
    // Ends at 1000 and 5000 with the slider at 2000 give 1000 / 4000 = 0.25. Ends at the same x
    // would divide by zero and count as the whole winding, 1.0.
    m_dSliderFraction = span != 0.0 ? (double(points[4].x()) - points[0].x()) / span : 1.0;
}

double CDrawDynamic_SlidingResistance::SliderResistance() const { return m_dSliderFraction * m_dMaxResistance; }

// Sets the resistance alone; the record's current and voltage stay as they were. A fraction of
// 0.25 and a maximum of 10.0 give 2.5.
void CDrawDynamic_SlidingResistance::PrepareRecord() { Record().m_dResistance = SliderResistance(); }

void CDrawDynamic_SlidingResistance::ChangePos()
{
    CDXLiveElement::ChangePos();
    if (m_nPointCount >= 5)
        TakeSlider(m_ptPoints);
}

void CDrawDynamic_SlidingResistance::ChangingSize(int dx, int dy)
{
    Q_UNUSED(dy);
    if (m_nPointCount < 5)
        return;
    QPoint *w = m_ptWorkPoints;
    const qint64 x4 = w[4].x();
    switch (m_nDragType) {
    case 0:
    case 3:
        // The left ends of bar and winding move together, and only while both stay left of the
        // slider: with the slider at 1500 and both ends at 0, dx = 1500 is refused whole, not cut
        // down to fit.
        if (w[0].x() + qint64(dx) < x4 && w[3].x() + qint64(dx) < x4) {
            w[0].rx() = DXClampToInt(qint64(w[0].x()) + dx);
            w[3].rx() = DXClampToInt(qint64(w[3].x()) + dx);
        }
        w[4].ry() = w[0].y();
        break;
    case 1:
        w[1].rx() = DXClampToInt(qint64(w[1].x()) + dx);
        w[2].rx() = DXClampToInt(qint64(w[2].x()) + dx);
        break;
    case 2:
        if (w[1].x() + qint64(dx) > x4 && w[2].x() + qint64(dx) > x4) {
            w[1].rx() = DXClampToInt(qint64(w[1].x()) + dx);
            w[2].rx() = DXClampToInt(qint64(w[2].x()) + dx);
        }
        break;
    case 4:
        // The slider stays strictly between the bar's ends.
        if (w[0].x() < x4 + dx && x4 + dx < w[2].x()) {
            w[4].rx() = DXClampToInt(x4 + dx);
            // The order matters: the fraction from the working points, the resistance from the
            // fraction, and only then the notice of the change, so that a solve that follows finds
            // the new value.
            TakeSlider(w);
            PrepareRecord();
            CircuitChanged();
        }
        break;
    default:
        break;
    }
}

void CDrawDynamic_SlidingResistance::ComputeRegion(QPoint first, QPoint second, QPoint *points)
{
    // Winding: from the right end a half step up, 19 full steps, then down
    // to the left end (22 points).
    const int W = second.x() - first.x(), H = second.y() - first.y();
    const int step = W / 20, amp = H / 4;
    const int x1 = second.x(), y1 = second.y();
    points[0] = second;
    // With W = 200 and H = 40, step and amp are both 10: the first peak is 5 left of the right end
    // and 5 up, the last, at k = 19, is 195 left of it and 5 down. Entries 0 to 20 are filled
    // here; the caller adds the left end as entry 21.
    points[1] = QPoint(x1 - step / 2, y1 - amp / 2);
    for (int k = 1; k <= 19; ++k)
        points[1 + k] = QPoint(x1 - step / 2 - k * step, (k % 2) ? y1 + amp / 2 : y1 - amp / 2);
}

void CDrawDynamic_SlidingResistance::DrawNormal(QPainter &painter, QPoint *points)
{
    if (ReadResult()) {
        m_dShowCurrent = Record().m_dCurrent;
        m_dShowVoltage = Record().m_dVoltage;
    }
    if (!points || m_nPointCount < 5 || !SelectStrokePen(painter))
        return;
    QPoint zig[22];
    ComputeRegion(points[0], points[1], zig);
    // Set from the point itself, which takes up what the whole-number step loses: at W = 210 the
    // step is still 10, and the last piece is 15 wide instead of 5.
    zig[21] = points[3];
    painter.drawLine(points[0], points[2]);
    painter.drawPolyline(zig, 22);
    const int H = points[1].y() - points[0].y();
    // H / 8 is also how far the zigzag's upper peaks rise, so the arrow's tip ends level with
    // them: 5 pixels above the winding's line for H = 40.
    const QPoint tip(points[4].x(), points[1].y() - H / 8);
    painter.drawLine(points[4], tip);
    const double back = H / 8.0;
    const int by = DXTruncToInt(tip.y() - kCos15 * back);
    const QPoint head[3] = {tip, QPoint(DXTruncToInt(tip.x() + kSin15 * back), by),
                            QPoint(DXTruncToInt(tip.x() - kSin15 * back), by)};
    painter.save();
    painter.setBrush(Qt::black);
    painter.drawPolygon(head, 3);
    painter.restore();
}

bool CDrawDynamic_SlidingResistance::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    // The fields come in the order Write puts them. The slider's fraction is not among them; it is
    // worked out from the points below.
    const bool bOk = ReadCircuitTail(pDevice, {&m_dMaxResistance, &m_dShowCurrent, &m_dShowVoltage}, DX_TAG_CIRCUIT_SOURCE);
    // An infinite or NaN maximum would pass through the product into the record, so the class's
    // default takes its place.
    if (!std::isfinite(m_dMaxResistance))
        m_dMaxResistance = 10.0;
    TakeSlider(m_ptPoints);
    PrepareRecord();
    return bOk;
}

bool CDrawDynamic_SlidingResistance::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {m_dMaxResistance, m_dShowCurrent, m_dShowVoltage}, DX_TAG_CIRCUIT_SOURCE);
    return bOk;
}

DXShapePages CDrawDynamic_SlidingResistance::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), RheostatResultPage("IDS_PROPERTY_RESISTANCE")};
}

void CDrawDynamic_SlidingResistance::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(Pages(), pages, titles);
}

void CDrawDynamic_SlidingResistance::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    DXShowShapePage(this, Pages(), page, sheet);
}

bool CDrawDynamic_SlidingResistance::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    return DXTakeShapePage(this, Pages(), page, sheet);
}

// --- resistor -----------------------------------------------------------------------

CDrawDynamic_Resistance::CDrawDynamic_Resistance(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Passive, n, width, height)
{
    // The eighth point repeats the seventh; ChangingSize sets it again in the working points after
    // the base has moved them.
    m_nExactPointCount = 8;
    m_chSourceType = Resistor;
    if (m_nPointCount >= 8)
        m_ptPoints[7] = m_ptPoints[6];
    m_dShowResistance = 1.0;
    Record().m_dResistance = 1.0;
}

void CDrawDynamic_Resistance::Assign(CDrawObject *pSrc)
{
    CDXLiveElement::Assign(pSrc);
    if (auto *s = sameClass<CDrawDynamic_Resistance>(pSrc)) {
        // The cast narrows the assignment to the three shown values. The record's resistance has
        // to come along, as the next paint would otherwise show this element's old one.
        static_cast<tagCircuitShown &>(*this) = *s;
        Record().m_dResistance = s->Record().m_dResistance;
    }
}

void CDrawDynamic_Resistance::ChangingSize(int dx, int dy)
{
    CDXLiveElement::ChangingSize(dx, dy);
    if (m_nPointCount >= 8)
        m_ptWorkPoints[7] = m_ptWorkPoints[6];
}

void CDrawDynamic_Resistance::DrawNormal(QPainter &painter, QPoint *points)
{
    ReadResult();
    // Resistance and current follow the record at each paint, whether or not there was a new
    // result. The voltage is not taken here; the resistance page works it out as resistance times
    // current when it is filled.
    m_dShowResistance = Record().m_dResistance;
    m_dShowCurrent = Record().m_dCurrent;
    CDXLiveElement::DrawNormal(painter, points);
}

bool CDrawDynamic_Resistance::Read(QIODevice *pDevice)
{
    // The symbol's own reader takes seven points only.
    if (!CDXPhysicsPages<CDrawObject_Basic_PureLine>::Read(pDevice))
        return false;
    const bool bOk = ReadCircuitTail(pDevice, {&m_dShowResistance, &m_dShowCurrent, &m_dShowVoltage}, DX_TAG_CIRCUIT_ELEMENT);
    Record().m_dResistance = m_dShowResistance;
    Record().m_dCurrent = m_dShowCurrent;
    Record().m_dVoltage = m_dShowVoltage;
    return bOk;
}

bool CDrawDynamic_Resistance::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {m_dShowResistance, m_dShowCurrent, m_dShowVoltage}, DX_TAG_CIRCUIT_ELEMENT);
    return bOk;
}

DXShapePages CDrawDynamic_Resistance::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), ResistorResultPage("IDS_PROPERTY_RESISTANCE")};
}

// --- switch ---------------------------------------------------------------------------

CDrawDynamic_Switch::CDrawDynamic_Switch(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Passive, n, width, height)
{
    m_nExactPointCount = 3;
    if (m_nPointCount >= 3) {
        const int w = int(width);
        // The blade's end starts two thirds along and about 342 above the contacts' line, so a new
        // switch is open: for a width of 1500 it stands at x = 1000.
        m_ptPoints[1] = QPoint(w, 0);
        m_ptPoints[2] = QPoint(2 * w / 3, DXTruncToInt(-1000 * kSin20));
    }
    m_bClosed = IsClosed() ? 1 : 0;
    PrepareRecord();
}

// Y grows downwards: a blade end level with point 1 or below it is closed, one above it is open.
// With fewer than three points there is no blade end, and the switch counts as open.
bool CDrawDynamic_Switch::IsClosed() const { return m_nPointCount >= 3 && m_ptPoints[2].y() >= m_ptPoints[1].y(); }

void CDrawDynamic_Switch::PrepareRecord() { Record().m_dResistance = m_bClosed ? kClosedSwitch : kOpenSwitch; }

void CDrawDynamic_Switch::ChangePos()
{
    CDXLiveElement::ChangePos();
    m_bClosed = IsClosed() ? 1 : 0;
    PrepareRecord();
}

void CDrawDynamic_Switch::Assign(CDrawObject *pSrc)
{
    CDXLiveElement::Assign(pSrc);
    if (auto *s = sameClass<CDrawDynamic_Switch>(pSrc))
        static_cast<tagCircuitShown &>(*this) = *s;
    // Read from this switch's points, not copied from the source's flag, so that blade and
    // resistance stay in step after an undo.
    m_bClosed = IsClosed() ? 1 : 0;
    PrepareRecord();
}

void CDrawDynamic_Switch::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 3)
        return;
    QPoint *w = m_ptWorkPoints;
    // Half way between the leads plus 500: leads at 0 and 1500 put the blade's end at 1250. The
    // sum is made in 64 bits, as two large coordinates could overflow an int.
    const int mid = int((qint64(w[0].x()) + w[1].x()) / 2) + 500;
    switch (m_nDragType) {
    // Dragging the blade flips it between two places, and only the sign of dy counts: down closes
    // an open blade, up opens a closed one. A drag towards the place where it already lies, or
    // purely sideways, leaves it there.
    case 2:
        if (dy >= 1 && w[1].y() > w[2].y())
            w[2] = QPoint(mid, w[1].y());
        else if (dy < 0 && w[1].y() <= w[2].y())
            w[2] = QPoint(mid, DXTruncToInt(w[1].y() - 1000 * kSin20));
        break;
    case 1:
        // The right lead must stay more than 100 from the left one: from 0 and 1500, dx = -1399 is
        // taken and -1400 is not. The blade's end moves along by the same dx.
        if (qint64(w[0].x()) + 100 < qint64(w[1].x()) + dx) {
            w[1].rx() = DXClampToInt(qint64(w[1].x()) + dx);
            w[2].rx() = DXClampToInt(qint64(w[2].x()) + dx);
        }
        break;
    case 0:
        if (qint64(w[0].x()) + 100 < w[1].x()) {
            w[0].rx() = DXClampToInt(qint64(w[0].x()) + dx);
            w[2].rx() = DXClampToInt(qint64(w[2].x()) + dx);
        }
        break;
    default:
        // Other handles change nothing, so they leave without reporting a change to the lab.
        return;
    }
    // The blade of the working points decides; a running lab solves again.
    m_bClosed = w[2].y() >= w[1].y() ? 1 : 0;
    PrepareRecord();
    CircuitChanged();
}

void CDrawDynamic_Switch::ComputeRegion(QPoint first, QPoint second, QPoint *points)
{
    // The symbol has a fixed size, and the blade is drawn from m_bClosed, not from where point 2
    // lies. Leads at (0, 100) and (200, 100) give contacts at x = 75 and 125; an open blade ends
    // at (125, 83), a closed one on the right contact.
    const int mx = (first.x() + second.x()) / 2, my = (first.y() + second.y()) / 2;
    points[0] = QPoint(mx - 25, my);
    points[1] = QPoint(mx + 25, my);
    points[2] = m_bClosed ? points[1] : QPoint(mx + 25, my - DXTruncToInt(50 * kSin20));
}

void CDrawDynamic_Switch::DrawNormal(QPainter &painter, QPoint *points)
{
    // Shown on every paint, as the resistor does: a switch turned before
    // the lab runs shows (and saves) its new resistance.
    ReadResult();
    ShowOwnRecord(*this, Record());
    if (!points || m_nPointCount < 3 || !SelectStrokePen(painter))
        return;
    QPoint r[3];
    ComputeRegion(points[0], points[1], r);
    painter.drawLine(points[0], r[0]);
    painter.drawLine(r[1], points[1]);
    painter.drawLine(r[0], r[2]);
    painter.drawEllipse(QRect(r[0].x(), r[0].y() - 1, 2, 2));
}

bool CDrawDynamic_Switch::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    const bool bOk = ReadCircuitTail(pDevice, {&m_dShowResistance, &m_dShowCurrent, &m_dShowVoltage}, DX_TAG_CIRCUIT_ELEMENT);
    // Closed or open as its blade was saved.
    m_bClosed = IsClosed() ? 1 : 0;
    PrepareRecord();
    return bOk;
}

bool CDrawDynamic_Switch::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {m_dShowResistance, m_dShowCurrent, m_dShowVoltage}, DX_TAG_CIRCUIT_ELEMENT);
    return bOk;
}

// --- lamp -------------------------------------------------------------------------------

CDrawDynamic_Light::CDrawDynamic_Light(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Passive, n, width, height)
{
    m_nExactPointCount = 2;
    if (m_nPointCount >= 2)
        m_ptPoints[1] = QPoint(int(width), 0);
    m_dShowResistance = 1.0;
    Record().m_dResistance = 1.0;
}

void CDrawDynamic_Light::Assign(CDrawObject *pSrc)
{
    CDXLiveElement::Assign(pSrc);
    if (auto *s = sameClass<CDrawDynamic_Light>(pSrc))
        static_cast<tagCircuitShown &>(*this) = *s;
}

void CDrawDynamic_Light::ChangingSize(int dx, int dy)
{
    if (m_nDragType == 0 || m_nDragType == 1)
        m_ptWorkPoints[m_nDragType] = DXAddClamped(m_ptWorkPoints[m_nDragType], QPoint(dx, dy));
}

void CDrawDynamic_Light::ComputeRegion(QPoint first, QPoint second, QPoint *points)
{
    const QPoint mid((first.x() + second.x()) / 2, (first.y() + second.y()) / 2);
    // A square of 50 pixels round the middle of the lamp: ends at (0, 0) and (200, 0) give (75,
    // -25) to (125, 25).
    points[0] = QPoint(mid.x() - 25, mid.y() - 25);
    points[1] = QPoint(mid.x() + 25, mid.y() + 25);
}

void CDrawDynamic_Light::DrawNormal(QPainter &painter, QPoint *points)
{
    ReadResult();
    ShowOwnRecord(*this, Record());
    // Either way round the lamp lights; a current a meter cannot show has
    // been read as none already.
    m_bLit = m_dShowCurrent != 0.0 ? 1 : 0;
    if (!points || m_nPointCount < 2 || !SelectStrokePen(painter))
        return;
    painter.drawLine(points[0], points[1]);
    QPoint box[2];
    ComputeRegion(points[0], points[1], box);
    const QRect circle(box[0], QSize(50, 50));
    painter.save();
    painter.setBrush(m_bLit ? Qt::red : Qt::white);
    painter.drawEllipse(circle);
    painter.setBrush(Qt::NoBrush);
    // Qt counts pie angles in sixteenths of a degree. Four quarters that start 45 degrees off the
    // axes leave a diagonal cross in the circle; with no brush set they draw outlines only.
    for (int start : {-45, 45, 135, 225})
        painter.drawPie(circle, start * 16, 90 * 16);
    painter.restore();
}

bool CDrawDynamic_Light::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    // The fields are not passed on to the record here; the next paint works them out from the
    // record again.
    return ReadCircuitTail(pDevice, {&m_dShowResistance, &m_dShowCurrent, &m_dShowVoltage}, DX_TAG_CIRCUIT_ELEMENT);
}

bool CDrawDynamic_Light::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {m_dShowResistance, m_dShowCurrent, m_dShowVoltage}, DX_TAG_CIRCUIT_ELEMENT);
    return bOk;
}

// --- source -------------------------------------------------------------------------------

CDrawDynamic_VoltageSource::CDrawDynamic_VoltageSource(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Source, n, width, height)
{
    m_nExactPointCount = 7;
    // The source shows its own force until a solve reads it: saved before
    // any paint, it keeps it.
    m_dShowVoltage = kSourceEmf;
    Record().m_nType = 1;
    Record().m_dVoltage = kSourceEmf;
}

void CDrawDynamic_VoltageSource::Assign(CDrawObject *pSrc)
{
    CDXLiveElement::Assign(pSrc);
    if (auto *s = sameClass<CDrawDynamic_VoltageSource>(pSrc)) {
        static_cast<tagCircuitShown &>(*this) = *s;
        // Resistance and force are the source's own settings, and a paint takes them from the
        // record, so copying the shown values alone would last only until the next paint. The
        // record's current is not copied.
        Record().m_dResistance = s->Record().m_dResistance;
        Record().m_dVoltage = s->Record().m_dVoltage;
    }
}

void CDrawDynamic_VoltageSource::DrawNormal(QPainter &painter, QPoint *points)
{
    ReadResult();
    m_dShowResistance = Record().m_dResistance;
    m_dShowCurrent = Record().m_dCurrent;
    m_dShowVoltage = Record().m_dVoltage;
    CDXLiveElement::DrawNormal(painter, points);
}

bool CDrawDynamic_VoltageSource::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    const bool bOk = ReadCircuitTail(pDevice, {&m_dShowResistance, &m_dShowCurrent, &m_dShowVoltage}, DX_TAG_CIRCUIT_SOURCE);
    Record().m_dResistance = m_dShowResistance;
    Record().m_dCurrent = m_dShowCurrent;
    // The saved voltage becomes the force again. When the fields are cut short, a newly made
    // source keeps its 5.0.
    Record().m_dVoltage = m_dShowVoltage;
    return bOk;
}

bool CDrawDynamic_VoltageSource::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {m_dShowResistance, m_dShowCurrent, m_dShowVoltage}, DX_TAG_CIRCUIT_SOURCE);
    return bOk;
}

DXShapePages CDrawDynamic_VoltageSource::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), SourceResultPage("IDS_PROPERTY_RESISTANCE")};
}

// --- wires ---------------------------------------------------------------------------------

CDrawDynamic_Linker::CDrawDynamic_Linker(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Wire, n, width, height)
{
}

// The arguments are dropped: this wire is built with three points and a size of 900 by 2400,
// whatever the maker passes.
CDrawDynamic_MultiLinker::CDrawDynamic_MultiLinker(unsigned short, long, long)
    : CDXLiveElement(Engine_Circuit_Item::LeftLead, 3, 900, 2400)
{
}

bool CDrawDynamic_MultiLinker::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    // One number stands between the geometry and the blocks. Its value is not used, but it has to
    // be read, or the block cursor would take it for the start of a block.
    double reserved = 0.0;
    return ReadCircuitTail(pDevice, {&reserved}, DX_TAG_CIRCUIT_LEFTLEAD);
}

bool CDrawDynamic_MultiLinker::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {0.0}, DX_TAG_CIRCUIT_LEFTLEAD);
    return bOk;
}

CDrawDynamic_RightMultiLinker::CDrawDynamic_RightMultiLinker(unsigned short, long, long)
    : CDXLiveElement(Engine_Circuit_Item::RightLead, 3, 900, 2400)
{
}

bool CDrawDynamic_RightMultiLinker::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    double reserved = 0.0;
    // The tag must be the one Write uses: a block under another tag is passed over, and its item
    // record is not read.
    return ReadCircuitTail(pDevice, {&reserved}, DX_TAG_CIRCUIT_RIGHTLEAD);
}

bool CDrawDynamic_RightMultiLinker::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {0.0}, DX_TAG_CIRCUIT_RIGHTLEAD);
    return bOk;
}

// --- makers --------------------------------------------------------------------------------

template <typename T>
CDrawObject *DXMakeCircuitObject(const DXClassIdRow &row)
{
    // Point count and default size come from the class's table row. The new object is handed over
    // as a plain pointer, and nothing here keeps hold of it.
    return new T(static_cast<unsigned short>(row.points), row.DefaultWidth(), row.DefaultHeight());
}

// The template's body is in this file alone, so each class needs its own line here; a maker used
// elsewhere without one fails at link time. The two meters are declared in their own header.
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_Ammeter>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_Voltmeter>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_SlidingResistance>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_Resistance>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_Switch>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_Light>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_VoltageSource>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_Linker>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_MultiLinker>(const DXClassIdRow &);
template CDrawObject *DXMakeCircuitObject<CDrawDynamic_RightMultiLinker>(const DXClassIdRow &);
