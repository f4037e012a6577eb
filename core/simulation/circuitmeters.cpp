/*
 * Turns the solved record of a two-terminal element into a needle, a scale and a digital read-out,
 * and links the result to a property page. Each paint first refreshes the reading, then picks the
 * range, then places every stroke as a pixel offset from one reference point derived from the two
 * terminals. The ammeter class carries all the drawing; the voltmeter reuses it and replaces the
 * quantity read, the unit, the ranges, the resistance and the page exchange. The same value lives
 * in the own record and in m_dValue, so copying and page changes have to keep both in step.
 */
#include "simulation/circuitmeters.h"

#include "foundation/geometryhelpers.h"
#include "shapes/shapesupport.h"
#include "subjectpages/propertyactivemeter.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {

// Far below the solver's one-ohm limit, so an ammeter's current becomes an unknown of its own
// instead of a conductance of a million.
constexpr double kAmmeterResistance = 1e-6;
// Above that limit, so a voltmeter enters the node equations through its conductance of 1e-4 and
// draws little current.
constexpr double kVoltmeterResistance = 1e4;

// Indices into the array ComputeRegion fills; RegionPoints comes last and so gives the array's
// size.
enum { A, B, K, D, E, F, G, H, I, Pivot, RegionPoints };

// QRect built from two corners includes both of them: offsets 90 to 169 give a width of 80, not
// 79.
QRect edges(QPoint p, int l, int t, int r, int b) { return QRect(QPoint(p.x() + l, p.y() + t), QPoint(p.x() + r, p.y() + b)); }

QString number(double v) { return QString::number(v, 'g', 6); }

} // namespace

CDrawDynamic_Ammeter::CDrawDynamic_Ammeter(unsigned short n, long width, long height)
    : CDXLiveElement(Engine_Circuit_Item::Passive, n, width, height)
{
    m_nExactPointCount = n;
    if (m_nPointCount >= 2)
        m_ptPoints[1] = QPoint(int(width), 0);
    Record().m_dResistance = kAmmeterResistance;
}

CDrawDynamic_Voltmeter::CDrawDynamic_Voltmeter(unsigned short n, long width, long height)
    : CDrawDynamic_Ammeter(n, width, height)
{
    // The ends are the terminals; further points follow them.
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptPoints[i] = QPoint(i % 2 ? int(width) : 0, int(height));
    // These replace the ammeter's values, which the base constructor and the member initialisers
    // have already set; the resistance below likewise overwrites the ammeter's.
    m_strUnit = QStringLiteral("V");
    m_dRange = 3.0;
    m_dRangeHigh = 15.0;
    m_dRangeLow = 3.0;
    Record().m_dResistance = kVoltmeterResistance;
}

void CDrawDynamic_Ammeter::Assign(CDrawObject *pSrc)
{
    CDXLiveElement::Assign(pSrc);
    // A voltmeter passes this cast too, being derived from the ammeter. Unit and range limits are
    // not copied, since the constructor sets them.
    if (auto *s = dynamic_cast<CDrawDynamic_Ammeter *>(pSrc)) {
        m_dValue = s->m_dValue;
        m_dRange = s->m_dRange;
        // The value of the result page stands in the own record until the
        // next solve: an undone page change takes it back there too.
        Record().m_dCurrent = s->Record().m_dCurrent;
        Record().m_dVoltage = s->Record().m_dVoltage;
    }
}

QByteArray CDrawDynamic_Ammeter::UnkeptPageState()
{
    // The raw bytes of the four doubles that Assign copies; a value added to one place belongs in
    // the other as well.
    QByteArray state;
    for (double v : {Record().m_dCurrent, Record().m_dVoltage, m_dValue, m_dRange})
        state.append(reinterpret_cast<const char *>(&v), sizeof v);
    return state;
}

void CDrawDynamic_Ammeter::ChangingSize(int dx, int)
{
    // The drag type doubles as the index of the dragged terminal. Only x moves, so dragging an end
    // never tilts the line, and the sum is taken in 64 bits so that it can be clamped instead of
    // overflowing.
    if (m_nDragType == 0 || m_nDragType == 1)
        m_ptWorkPoints[m_nDragType].rx() = DXClampToInt(qint64(m_ptWorkPoints[m_nDragType].x()) + dx);
}

void CDrawDynamic_Voltmeter::ChangingSize(int dx, int dy)
{
    // The base moves the dragged terminal first; the loop then copies the new places, point 2 from
    // terminal 0, point 3 from terminal 1 and so on.
    CDrawDynamic_Ammeter::ChangingSize(dx, dy);
    for (int i = 2; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = m_ptWorkPoints[i % 2];
}

void CDrawDynamic_Ammeter::ChooseRange()
{
    // A NaN or infinite value would spoil the comparisons and the needle angle, so it reads as
    // zero.
    if (!std::isfinite(m_dValue))
        m_dValue = 0.0;
    // With ammeter ranges 0.6 and 3, a value of 0.5 takes 0.6, 1.2 takes 3, and 4.5 takes 3 and is
    // cut to 3. Negative values stay on the low range uncut.
    if (m_dValue <= m_dRangeLow) {
        m_dRange = m_dRangeLow;
    } else {
        m_dRange = m_dRangeHigh;
        if (m_dValue > m_dRangeHigh)
            m_dValue = m_dRangeHigh;
    }
}

// Full scale is 120 degrees: 0.3 on the 0.6 range gives 60. A zero range gives no deflection
// instead of a division by zero.
double CDrawDynamic_Ammeter::NeedleAngle() const { return m_dRange != 0.0 ? 120.0 * m_dValue / m_dRange : 0.0; }

QPoint CDrawDynamic_Ammeter::Reference(QPoint first, QPoint second)
{
    // Terminals at (100, 50) and (300, 50) give (120, 67). The height follows the first terminal
    // alone.
    return QPoint((first.x() + second.x()) / 2 - 80, first.y() + 17);
}

void CDrawDynamic_Ammeter::ComputeRegion(QPoint reference, QPoint, QPoint *points)
{
    const QPoint p = reference;
    auto at = [&](int dx, int dy) { return QPoint(p.x() + dx, p.y() + dy); };
    points[A] = at(70, -140);
    points[B] = at(210, -140);
    points[K] = at(175, -41);
    points[D] = at(23, -41);
    points[E] = at(0, -18);
    points[F] = at(140, -18);
    points[G] = at(140, 0);
    points[H] = at(0, 0);
    points[I] = at(210, -18);
    // The dial turns about a fixed place on the face, whatever the
    // meter's position on the page.
    points[Pivot] = at(122, -43);
}

QRect CDrawDynamic_Ammeter::GetViewValidRect()
{
    QRect r = CDXLiveElement::GetViewValidRect();
    if (m_nPointCount < 2)
        return r;
    // The box reaches from 80 pixels left of the terminals' middle to 130
    // right of it, and from 123 pixels above the first terminal to 17
    // below it; a few pixels more take in the pen, the leads and rounding.
    const QPoint origin = GetRect().topLeft();
    // The points are relative to the object's rectangle, so its corner is added to get page
    // positions.
    const QPoint t0 = DXAddClamped(origin, m_ptPoints[0]), t1 = DXAddClamped(origin, m_ptPoints[1]);
    const int middle = int((qint64(t0.x()) + t1.x()) / 2);
    auto mm = [this](int pixels) { return int(DXShapeRoot::PixelToMM(this, pixels)); };
    r |= QRect(QPoint(middle - mm(88), t0.y() - mm(130)), QPoint(middle + mm(138), t0.y() + mm(22)));
    return r;
}

void CDrawDynamic_Ammeter::DrawNormal(QPainter &painter, QPoint *points)
{
    // The reading and range are refreshed before the early return below, so they are current even
    // when nothing can be drawn. Without a circuit world the last value stays and no read-out
    // appears.
    m_bReadOut = false;
    if (CircuitWorld()) {
        m_bReadOut = ReadResult();
        m_dValue = MeterReading();
    }
    ChooseRange();
    if (!points || m_nPointCount < 2 || !SelectStrokePen(painter))
        return;
    const QPoint t0 = points[0], t1 = points[1];
    const QPoint p = Reference(t0, t1);
    QPoint r[RegionPoints];
    ComputeRegion(p, t1, r);

    painter.save();
    painter.setBrush(Qt::transparent);
    const QPoint outline[][2] = {{r[A], r[B]}, {r[B], r[K]}, {r[K], r[D]}, {r[D], r[E]},
                                 {r[E], r[F]}, {r[F], r[G]}, {r[G], r[H]}, {r[H], r[E]}};
    for (const auto &l : outline)
        painter.drawLine(l[0], l[1]);
    const QPoint face[4] = {r[A], r[D], r[K], r[F]};
    painter.drawPolyline(face, 4);
    const QPoint side[3] = {r[G], r[I], r[B]};
    painter.drawPolyline(side, 3);

    // Leads from the posts down to the terminals.
    const QPoint d = r[D], e = r[E], f = r[F];
    const QPoint lead0[4] = {QPoint(d.x() + 10, d.y() + 12), QPoint(e.x() + 3, e.y() - 10), QPoint(e.x() - 5, e.y()), t0};
    const QPoint lead1[4] = {QPoint(d.x() + 110, d.y() + 12), QPoint(f.x() + 25, e.y() - 10), QPoint(f.x() + 28, e.y()), t1};
    painter.drawPolyline(lead0, 4);
    painter.drawPolyline(lead1, 4);
    painter.setBrush(Qt::black);
    // The posts stand 100 pixels apart, and each one's first corner is where its lead begins.
    for (int shift : {0, 100}) {
        const QPoint post[8] = {d + QPoint(10 + shift, 12), d + QPoint(10 + shift, 9), d + QPoint(7 + shift, 9),
                                d + QPoint(7 + shift, -3),  d + QPoint(23 + shift, -3), d + QPoint(23 + shift, 9),
                                d + QPoint(20 + shift, 9),  d + QPoint(20 + shift, 12)};
        painter.drawPolygon(post, 8);
    }

    QFont font(QStringLiteral("Times"));
    font.setPixelSize(7);
    font.setWeight(75);
    painter.setFont(font);
    // The labels divide the range into thirds, matching the long ticks: 0, 1, 2, 3 on a range of
    // 3, or 0, 0.2, 0.4, 0.6 on 0.6.
    const struct {
        QRect box;
        double value;
    } scale[] = {{edges(p, 49, -82, 55, -76), 0.0},
                 {edges(p, 83, -115, 94, -109), m_dRange / 3},
                 {edges(p, 135, -115, 146, -109), 2 * m_dRange / 3},
                 {edges(p, 174, -94, 185, -88), m_dRange}};
    for (const auto &s : scale)
        painter.drawText(s.box, Qt::AlignCenter | Qt::TextDontClip, number(s.value));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(edges(p, 114, -68, 127, -55), Qt::AlignBottom | Qt::AlignHCenter | Qt::TextDontClip, m_strUnit);
    painter.drawLine(QPoint(p.x() + 109, p.y() - 53), QPoint(p.x() + 126, p.y() - 53));

    // The hub, then the ticks from 29 to 149 degrees and the needle.
    const QPoint pivot = r[Pivot];
    painter.fillRect(QRect(pivot.x() - 14, pivot.y() - 2, 4, 4), Qt::black);
    painter.save();
    // The origin moves to the dial's centre, so each tick and the needle can be drawn along the
    // negative x axis and placed by rotation alone.
    painter.translate(pivot.x() - 10, pivot.y());
    painter.rotate(25);
    // Rotations add up: 25 + 31 * 4 = 149 degrees after the last tick. Every tenth tick is longer,
    // which puts the long ones 40 degrees apart.
    for (int i = 0; i < 31; ++i) {
        painter.rotate(4);
        painter.drawLine(QPoint(i % 10 == 0 ? -70 : -60, 0), QPoint(-50, 0));
    }
    // Continues from the 149 degrees the loop left. Zero goes back 120 to the first tick at 29,
    // half scale ends at 89, nearly upright, and full scale stays on the last tick.
    painter.rotate(NeedleAngle() - 120.0);
    painter.drawLine(QPoint(-45, 0), QPoint(0, 0));
    const QPoint tip[3] = {QPoint(-45, 0), QPoint(-38, 5), QPoint(-38, -5)};
    painter.drawPolygon(tip, 3);
    painter.restore();

    if (m_bReadOut) {
        const QRect box = edges(p, 90, -140, 169, -121);
        painter.fillRect(box, Qt::black);
        painter.drawRect(box);
        painter.setPen(Qt::white);
        const QString unit = m_strUnit == QLatin1String("V") ? QStringLiteral(" V") : QStringLiteral(" A");
        // Prints the record's reading, not m_dValue, which ChooseRange may have cut: at 4.5 A the
        // needle rests at 3 while the text shows 4.5.
        painter.drawText(box, Qt::AlignCenter, number(MeterReading()) + unit);
    }
    painter.restore();
}

bool CDrawDynamic_Ammeter::Read(QIODevice *pDevice)
{
    if (!CDXLiveElement::Read(pDevice))
        return false;
    // The tail follows the base data, the same order in which Write puts them out.
    return ReadCircuitTail(pDevice, {}, DX_TAG_CIRCUIT_ELEMENT);
}

bool CDrawDynamic_Ammeter::Write(QIODevice *pDevice)
{
    const bool bOk = CDXLiveElement::Write(pDevice);
    WriteCircuitTail(pDevice, {}, DX_TAG_CIRCUIT_ELEMENT);
    return bOk;
}

// --- pages ------------------------------------------------------------------------------

void CDrawDynamic_Ammeter::ShowMeterPage(CObjectPropertySheet *sheet)
{
    auto *page = qobject_cast<CPropertyActiveMeter *>(sheet);
    if (!page)
        return;
    // The record has to be refreshed before its current is copied to the page.
    ReadResult();
    m_dValue = Record().m_dCurrent;
    page->m_dPageValue = m_dValue;
    page->m_dPageRange = m_dRange;
}

void CDrawDynamic_Ammeter::TakeMeterPage(CObjectPropertySheet *sheet)
{
    auto *page = qobject_cast<CPropertyActiveMeter *>(sheet);
    if (!page)
        return;
    m_dValue = page->m_dPageValue;
    m_dRange = page->m_dPageRange;
    // MeterReading takes its value from the record, so the page's value goes there as well as into
    // m_dValue.
    Record().m_dCurrent = page->m_dPageValue;
}

void CDrawDynamic_Voltmeter::ShowMeterPage(CObjectPropertySheet *sheet)
{
    auto *page = qobject_cast<CPropertyActiveMeter *>(sheet);
    if (!page)
        return;
    ReadResult();
    // The voltmeter exchanges the record's voltage where the ammeter uses the current.
    m_dValue = Record().m_dVoltage;
    page->m_dPageValue = m_dValue;
}

void CDrawDynamic_Voltmeter::TakeMeterPage(CObjectPropertySheet *sheet)
{
    auto *page = qobject_cast<CPropertyActiveMeter *>(sheet);
    if (!page)
        return;
    m_dValue = page->m_dPageValue;
    Record().m_dVoltage = page->m_dPageValue;
}

namespace {

void showMeter(CGeometryObject *object, CObjectPropertySheet *sheet)
{
    // One pair of plain functions serves both meters: the virtual call picks the voltmeter's
    // exchange where the object is one.
    if (auto *m = dynamic_cast<CDrawDynamic_Ammeter *>(object))
        m->ShowMeterPage(sheet);
}

void takeMeter(CGeometryObject *object, CObjectPropertySheet *sheet)
{
    if (auto *m = dynamic_cast<CDrawDynamic_Ammeter *>(object))
        m->TakeMeterPage(sheet);
}

void meterPages(CGeometryObject *object, const char *title, DXShapePages &list)
{
    // The class id selects which page type is made; title and exchange functions need no such
    // choice here.
    const bool volts = object->GetClass() == 8012;
    list = {DXLinePage("IDS_PROPERTY_TITLE_LINE", object->m_propLine),
            DXOwnPage(title, volts ? &DXMakePage<CPropertyActiveVoltmeter> : &DXMakePage<CPropertyActiveAmmeter>,
                      &showMeter, &takeMeter)};
}

} // namespace

void CDrawDynamic_Ammeter::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXShapePages list;
    meterPages(this, PageTitle(), list);
    DXCreateShapePages(list, pages, titles);
}

void CDrawDynamic_Ammeter::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    // The list is rebuilt on every call, and all three page methods use the same builder, so a
    // page number means the same page in each.
    DXShapePages list;
    meterPages(this, PageTitle(), list);
    DXShowShapePage(this, list, page, sheet);
}

bool CDrawDynamic_Ammeter::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    DXShapePages list;
    meterPages(this, PageTitle(), list);
    return DXTakeShapePage(this, list, page, sheet);
}
