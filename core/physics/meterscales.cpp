/*
 * Draws, stores, edits and hit-tests graduated scales: a sector dial with unit ticks, and an arc
 * carrying an outer and an inner scale with an optional pointer. Property pages and file blocks
 * fill the same fields, kept in hundredths of a millimetre or of a degree and in half points, and
 * drawing turns them into pixels. Both drawings work out the tick spacing, drop ticks that would
 * stand closer than a pixel, then ask an angle window for the tick indices near the visible area.
 * Angles run counterclockwise in the handles' geometry but clockwise in the dial's degrees, so
 * signs change between the two.
 */
#include "physics/meterscales.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "geometry/planegeometry.h"
#include "layout/fontmetricscache.h"
#include "shapes/basicpolygon.h"
#include "subjectpages/physicsvaluepages.h"
#include "subjectpages/propertymeterarc.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QString kNumberFamily = QStringLiteral("Times New Roman");

// Turns a counterclockwise angle in radians into clockwise screen degrees: straight up, a quarter
// turn, gives 360 - 90 = 270.
double screenAngle(QPoint a, QPoint b) { return 360 - GetAdjustAtanAngle(a, b) * 180 / DX_PI; }

// The y term is subtracted because screen y grows downwards while a grows counterclockwise.
QPointF polarF(QPointF z, double r, double a) { return QPointF(z.x() + r * std::cos(a), z.y() - r * std::sin(a)); }

// Text centred on a point, upright.
void centredText(QPainter& painter, CDXScreenFont& font, QPointF at, const QString& text)
{
    const QRect ink = font.BoundingRect(text);
    // The rectangle reaches one ink width and one font height to each side of the point, so its
    // centre is the point itself and the text has room to spare.
    painter.drawText(QRectF(at.x() - ink.width(), at.y() - font.Height(), 2.0 * ink.width(), 2.0 * font.Height()),
                     Qt::AlignCenter, text);
}

} // namespace

// --- meter dial ------------------------------------------------------------------------

namespace {

// The first expression fills the page from the object, the second takes the page's values back;
// both list the arguments in the same order.
DX_OWN_PAGE(Dial, CDrawObject_Physics_Electrics_Meter_Dial, CPropertyMeterDial,
            f->GetDialPage(p->m_bFrameLine, p->m_bDigitMarks, p->m_dUnitAngle, p->m_dStartAngle, p->m_dEndAngle),
            f->SetDialPage(p->m_bFrameLine, p->m_bDigitMarks, p->m_dUnitAngle, p->m_dStartAngle, p->m_dEndAngle))
DX_OWN_PAGE(ArcScale, CDrawObject_Physics_Electrics_ArcMeter, CPropertyMeterArc, f->GetScalePage(*p), f->SetScalePage(*p))

} // namespace

DXShapePages CDrawObject_Physics_Electrics_Meter_Dial::Pages()
{
    return {DXLinePage("IDS_PROPERTY_LINEATION", m_propLine), DXLinePage("IDS_PROPERTY_SCALE", m_lineScale),
            DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill), DialPage("IDS_PROPERTY_USER_DEFINE")};
}

// Reads into locals and stores them only when all four parts were read, so an incomplete block
// leaves the dial as it was. The tag counts as handled either way.
bool CDrawObject_Physics_Electrics_Meter_Dial::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_METER_DIAL)
        return false;
    const qint64 end = device->pos() + length;
    tagPropertyLine scale = m_lineScale;
    quint8 frame = m_bFrameLine, numbers = m_bNumberMark;
    quint16 unit = m_wUnitAngle;
    if (scale.Read(device, end) && DxRead(device, frame) && DxRead(device, numbers) && DxRead(device, unit)) {
        m_lineScale = scale;
        m_bFrameLine = frame;
        m_bNumberMark = numbers;
        m_wUnitAngle = unit;
    }
    return true;
}

// The order scale line, frame, numbers, unit is the one OnLoadDeriveProperty reads, so the two
// must change together.
void CDrawObject_Physics_Electrics_Meter_Dial::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_METER_DIAL, 0);
    m_lineScale.Write(device);
    DxWrite<quint8>(device, m_bFrameLine);
    DxWrite<quint8>(device, m_bNumberMark);
    DxWrite<quint16>(device, m_wUnitAngle);
    block.End();
}

// Gives the angles in degrees rounded to hundredths, seen from handle 0 towards handles 1 and 2:
// pi / 6 gives 30.00. With fewer than three handles both are 0.
void CDrawObject_Physics_Electrics_Meter_Dial::GetDialPage(bool& frame, bool& numbers, double& unit, double& start,
                                                           double& end) const
{
    frame = m_bFrameLine != 0;
    numbers = m_bNumberMark != 0;
    unit = m_wUnitAngle / 100.0;
    start = end = 0;
    if (m_nPointCount < 3)
        return;
    auto hundredths = [&](QPoint p) {
        return std::floor(GetAdjustAtanAngle(m_ptPoints[0], p) * 18000 / DX_PI + 0.5) / 100;
    };
    start = hundredths(m_ptPoints[1]);
    end = hundredths(m_ptPoints[2]);
}

void CDrawObject_Physics_Electrics_Meter_Dial::SetDialPage(bool frame, bool numbers, double unit, double start,
                                                           double end)
{
    // Ends at the angles the page showed stay where they are: placing them
    // again from the rounded angles would move an unchanged dial.
    bool shownFrame = false, shownNumbers = false;
    double shownUnit = 0, shownStart = 0, shownEnd = 0;
    // Runs the same rounding that filled the page, so an angle nobody touched compares exactly
    // equal below.
    GetDialPage(shownFrame, shownNumbers, shownUnit, shownStart, shownEnd);
    m_bFrameLine = frame ? 1 : 0;
    m_bNumberMark = numbers ? 1 : 0;
    // Stored in hundredths of a degree: 1.5 becomes 150. Negative values become 0 and the top is
    // 655.35; a value that is not finite keeps the old unit.
    if (std::isfinite(unit))
        m_wUnitAngle = quint16(std::clamp(std::trunc(unit * 100 + 0.5), 0.0, 65535.0));
    // The frame, number and unit settings above are kept even when the handles stay.
    if (m_nPointCount < 3 || !std::isfinite(start) || !std::isfinite(end) || (start == shownStart && end == shownEnd))
        return;
    // Both ends onto the circle of the current radius.
    InitPt1();
    QPoint* w = m_ptWorkPoints;
    // The radius is measured before handle 1 is moved, and handle 2 is put on the same circle
    // whatever its distance was.
    const double rho = Distance(w[0], w[1]);
    w[2] = DXPolar(w[0], rho, end * DX_PI / 180);
    w[1] = DXPolar(w[0], rho, start * DX_PI / 180);
    AfterUserDefineSize();
}

// Handle 0 is the centre, handle 1 gives the radius and the start, handle 2 the end. While
// dragging, drawing stops after the outline, which spares the ticks and the font work.
void CDrawObject_Physics_Electrics_Meter_Dial::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const double a1 = screenAngle(p[0], p[1]);
    const double sweep = GetDegreeSweep(a1, screenAngle(p[0], p[2]), 1);
    const int r = DXTruncToInt(Distance(p[0], p[1]));
    const QRectF circle(double(p[0].x()) - r, double(p[0].y()) - r, 2.0 * r, 2.0 * r);
    QPainterPath sector;
    sector.setFillRule(Qt::OddEvenFill);
    // The arc is traced backwards from the end to the start, so the two lines that follow run to
    // the centre and out to handle 2 and close the sector.
    DxQtCorrect_Path_arcTo(sector, circle.x(), circle.y(), circle.width(), circle.height(), screenAngle(p[0], p[2]), -sweep);
    sector.lineTo(p[0]);
    sector.lineTo(p[2]);
    m_propFill.Select(painter, modes);
    painter.setPen(Qt::NoPen);
    painter.drawPath(sector);
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    // Without the frame the two radii are left out and only the arc is stroked.
    if (m_bFrameLine)
        painter.drawPath(sector);
    else
        DxQtCorrect_Painter_drawArc(painter, circle, a1, sweep);
    if (m_bDrawDragShape)
        return;

    // Ticks a unit angle apart from one unit past the start, every tenth
    // long and numbered, every fifth medium; none closer than a pixel.
    const double u = m_wUnitAngle / 100.0;
    // At radius 100 a unit of 1 degree spaces the ticks 1.7 pixels apart and they are drawn; 0.5
    // degree gives 0.87 and none are. A zero unit also ends here, before it is used as a divisor.
    if (!(u > 0) || r * u * DX_PI / 180 < 1)
        return;
    // Counts the ticks strictly before the end: a sweep of 90 with a unit of 1.5 gives 60 - 1 =
    // 59. The two loops then repeat the sums used for drawing, so a rounding error in the division
    // neither adds nor loses a tick.
    qint64 ticks = qint64(std::ceil(sweep / u)) - 1;
    while (ticks > 0 && a1 + double(ticks) * u >= a1 + sweep)
        --ticks;
    while (a1 + double(ticks + 1) * u < a1 + sweep)
        ++ticks;
    if (ticks <= 0)
        return;
    m_lineScale.Select(painter, modes);
    // A tenth of the radius, cut to whole points. If that comes to no pixels, the ticks are drawn
    // without numbers.
    const int pixels = int(DXPhysicsRoot::TwipsToPixel(this, DXPhysicsRoot::PixelToTwips(this, r / 10) / 20 * 20));
    CDXScreenFont* font = pixels > 0 ? &DXPhysicsRoot::ScreenFont(this, kNumberFamily, pixels) : nullptr;
    const QRectF visible = DXVisibleRect(painter).adjusted(-2 * pixels - 2, -2 * pixels - 2, 2 * pixels + 2, 2 * pixels + 2);
    // The ring from 0.6 r to r + 1 holds the ticks, which reach in to 0.8 r, and the numbers,
    // centred at 0.7 r.
    const DXAngleWindow window = DXAngleWindow::Of(QPointF(p[0]), 0.6 * r, r + 1, visible);
    // The window counts in counterclockwise angles, so the clockwise tick angle is negated and
    // index k stands for theta0 - k * d.
    const double theta0 = -(a1 + u) * DX_PI / 180, d = u * DX_PI / 180;
    const QPoint c = p[0];
    for (const auto& range : window.Indices(theta0, d, ticks - 1)) {
        for (qint64 k = range.first; k <= range.second; ++k) {
            // Index 0 is already one unit past the start, so the number 0 stands there and not at
            // the start itself.
            const double o = a1 + double(k + 1) * u;
            const double rad = o * DX_PI / 180;
            // The offset is cut to whole pixels, and the sum is made in 64 bits so that it cannot
            // overflow before the clamp.
            const QPoint q(DXClampToInt(c.x() + qint64(DXTruncToInt(r * std::cos(rad)))),
                           DXClampToInt(c.y() + qint64(DXTruncToInt(r * std::sin(rad)))));
            if (k % 10 == 0) {
                painter.drawLine(q, DXBlend(1, c, 4, q, 5));
                if (m_bNumberMark && font) {
                    const QString text = QStringLiteral("%1").arg(k);
                    const QRect ink = font->BoundingRect(text);
                    painter.save();
                    painter.setFont(font->Font());
                    painter.setBackgroundMode(Qt::TransparentMode);
                    // The origin moves to 0.7 of the radius and turns with the tick. At the top o
                    // is 270, so the turn is a full 360 and the number stands upright, its foot
                    // towards the centre.
                    painter.translate((3.0 * c.x() + 7.0 * q.x()) / 10, (3.0 * c.y() + 7.0 * q.y()) / 10);
                    painter.rotate(o + 90);
                    painter.drawText(QPoint(-(ink.width() / 2), ink.height() / 2), text);
                    painter.restore();
                }
            } else if (k % 5 == 0) {
                // Reached for 5, 15, 25 and so on, since multiples of ten were taken by the branch
                // above.
                painter.drawLine(q, DXBlend(2, c, 13, q, 15));
            } else {
                painter.drawLine(q, DXBlend(1, c, 9, q, 10));
            }
        }
    }
}

// --- arc scale --------------------------------------------------------------------------

struct CDrawObject_Physics_Electrics_ArcMeter::Scale
{
    // One scale ready for drawing: radius and tick lengths are in pixels, angles in radians.
    QPointF centre;
    double radius = 0;
    double outward = 1; // +1 ticks outwards, -1 inwards
    // Ticks run clockwise from here, towards smaller angles.
    double thetaE = 0;  // the first major tick's direction
    double span = 0;
    // Major intervals, so there is one more major tick than this; 0 leaves the single tick at
    // thetaE.
    int count = 0;
    // Parts that each major interval is divided into; a value below 2 adds no ticks.
    int middle = 0, minor = 0;
    double majorLen = 0, middleLen = 0, minorLen = 0;
    float start = 0, step = 0;
    int decimals = 0;
    int fontSize = 0; // half points
};

// Places the arc on a circle of radius size about (size / 2, size): the ends lie at 120 and 60
// degrees, handle 2 at the top and the pointer's handle 3 at 105. A size of 1000 puts the ends at
// y = 133 and handle 3 at (241, 34). The arrow defaults are set even when there are too few
// handles.
CDrawObject_Physics_Electrics_ArcMeter::CDrawObject_Physics_Electrics_ArcMeter(unsigned short n, long size)
    : CDXPhysicsPages(n, size)
{
    m_arrowPointer.m_nKind = DX_ARROW_NOTCHED;
    m_arrowPointer.m_nWidth = 200;
    if (m_nPointCount < 5)
        return;
    const double b = double(size);
    const int y = DXTruncToInt(b - 0.8660254037844386 * b);
    m_ptPoints[0] = QPoint(0, y);
    m_ptPoints[1] = QPoint(int(size), y);
    m_ptPoints[2] = QPoint(int(size / 2), 0);
    m_ptPoints[3] = QPoint(DXTruncToInt(0.24118095489747926 * b), DXTruncToInt(b - 0.9659258262890683 * b));
    m_ptPoints[4] = QPoint((int(size / 2) + m_ptPoints[3].x()) / 2,
                           DXTruncToInt((m_ptPoints[3].y() + 0.8660254037844386 * b) / 2));
}

DXShapePages CDrawObject_Physics_Electrics_ArcMeter::Pages()
{
    return {ArcScalePage("IDS_PROPERTY_SCALE"), DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine),
            DXLinePage("IDS_PROPERTY_METERARC_ARROWLINE", m_linePointer),
            DXArrowHeadPage("IDS_PROPERTY_METERARC_ARROWHEAD", m_arrowPointer)};
}

// Hundredths of a millimetre become millimetres for the page: 250 shows as 2.5. The middle and
// minor tick lengths are not handed over.
void CDrawObject_Physics_Electrics_ArcMeter::GetScalePage(CPropertyMeterArc& page) const
{
    page.m_bOuterScale = m_bOuterScale != 0;
    page.m_bInnerScale = m_bInnerScale != 0;
    page.m_fOuterStart = m_fOuterStart;
    page.m_fInnerStart = m_fInnerStart;
    page.m_fOuterIncrement = m_fOuterStep;
    page.m_fInnerIncrement = m_fInnerStep;
    page.m_nOuterMajorCount = m_wOuterCount;
    page.m_nInnerMajorCount = m_wInnerCount;
    page.m_fOuterMajorHeight = float(m_wOuterMajorLen / 100.0);
    page.m_fInnerMajorHeight = float(m_wInnerMajorLen / 100.0);
    page.m_nOuterMediumCount = m_byOuterMiddleCount;
    page.m_nOuterMinorCount = m_byOuterMinorCount;
    page.m_nInnerMediumCount = m_byInnerMiddleCount;
    page.m_nInnerMinorCount = m_byInnerMinorCount;
    page.m_nOuterDecimals = m_byOuterDecimals;
    page.m_nInnerDecimals = m_byInnerDecimals;
    // The size is passed as a signed byte, so anything above 127 is capped before the cast could
    // turn it negative.
    page.m_strOuterFontSize = CPropertyMeterArc::FontSizeFromByte(qint8(std::min<int>(m_byOuterFontSize, 127)));
    page.m_strInnerFontSize = CPropertyMeterArc::FontSizeFromByte(qint8(std::min<int>(m_byInnerFontSize, 127)));
    page.m_fScaleGap = float(m_wScaleGap / 100.0);
    page.m_nLinkLineType = m_byLinkLineStyle;
    page.m_bHasPointer = m_bPointer != 0;
}

void CDrawObject_Physics_Electrics_ArcMeter::SetScalePage(const CPropertyMeterArc& page)
{
    // Values that are not finite become 0 and the rest are clamped first, because converting an
    // out of range double to an integer type is undefined in C++.
    auto u16 = [](double v) { return quint16(std::isfinite(v) ? std::clamp(v, 0.0, 65535.0) : 0.0); };
    auto u8 = [](double v) { return quint8(std::isfinite(v) ? std::clamp(v, 0.0, 255.0) : 0.0); };
    // Rounds to the nearest hundredth of a millimetre: 2.5 is stored as 250.
    auto length = [&](double mm) { return u16(std::trunc(mm * 100 + 0.5)); };
    m_bOuterScale = page.m_bOuterScale ? 1 : 0;
    m_bInnerScale = page.m_bInnerScale ? 1 : 0;
    m_fOuterStart = page.m_fOuterStart;
    m_fInnerStart = page.m_fInnerStart;
    m_fOuterStep = page.m_fOuterIncrement;
    m_fInnerStep = page.m_fInnerIncrement;
    m_wOuterCount = u16(page.m_nOuterMajorCount);
    m_wInnerCount = u16(page.m_nInnerMajorCount);
    m_wOuterMajorLen = length(page.m_fOuterMajorHeight);
    // The page gives the major length alone, so the other two follow from it: 250 gives 200 and
    // 125. This replaces middle and minor lengths loaded from a file, even when the page is taken
    // back unchanged.
    m_wOuterMiddleLen = quint16(m_wOuterMajorLen * 4 / 5);
    m_wOuterMinorLen = quint16(m_wOuterMajorLen / 2);
    m_wInnerMajorLen = length(page.m_fInnerMajorHeight);
    m_wInnerMiddleLen = quint16(m_wInnerMajorLen * 4 / 5);
    m_wInnerMinorLen = quint16(m_wInnerMajorLen / 2);
    m_byOuterMiddleCount = u8(page.m_nOuterMediumCount);
    m_byOuterMinorCount = u8(page.m_nOuterMinorCount);
    m_byInnerMiddleCount = u8(page.m_nInnerMediumCount);
    m_byInnerMinorCount = u8(page.m_nInnerMinorCount);
    m_byOuterDecimals = u8(page.m_nOuterDecimals);
    m_byInnerDecimals = u8(page.m_nInnerDecimals);
    // The decimal size in half points: 10.5 points is 21.
    m_byOuterFontSize = u8(CPropertyMeterArc::FontSizeToByte(page.m_strOuterFontSize));
    m_byInnerFontSize = u8(CPropertyMeterArc::FontSizeToByte(page.m_strInnerFontSize));
    m_wScaleGap = u16(std::trunc(page.m_fScaleGap * 100.0f + 0.5f));
    m_byLinkLineStyle = u8(page.m_nLinkLineType);
    m_bPointer = page.m_bHasPointer ? 1 : 0;
}

bool CDrawObject_Physics_Electrics_ArcMeter::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_ARC_METER)
        return false;
    // The fixed fields: two u8, four f32, eight u16, four u8, one u16, six u8.
    constexpr quint32 kFixed = 2 + 16 + 16 + 4 + 2 + 6;
    // That is 46 bytes. A shorter block is taken as handled and leaves every field as it was,
    // which is why the reads below can go straight into the members.
    if (length < kFixed)
        return true;
    const qint64 end = device->pos() + length;
    DxRead(device, m_bOuterScale);
    DxRead(device, m_bInnerScale);
    for (float* f : {&m_fOuterStart, &m_fInnerStart, &m_fOuterStep, &m_fInnerStep})
        DxRead(device, *f);
    for (quint16* w : {&m_wOuterCount, &m_wInnerCount, &m_wOuterMajorLen, &m_wOuterMiddleLen, &m_wOuterMinorLen,
                       &m_wInnerMajorLen, &m_wInnerMiddleLen, &m_wInnerMinorLen})
        DxRead(device, *w);
    for (quint8* b : {&m_byOuterMiddleCount, &m_byOuterMinorCount, &m_byInnerMiddleCount, &m_byInnerMinorCount})
        DxRead(device, *b);
    DxRead(device, m_wScaleGap);
    for (quint8* b : {&m_byLinkLineStyle, &m_byOuterFontSize, &m_byInnerFontSize, &m_byOuterDecimals,
                      &m_byInnerDecimals, &m_bPointer})
        DxRead(device, *b);
    // The arrow and the pointer line are replaced together: if either read fails, both keep their
    // values.
    tagPropertyArrow arrow = m_arrowPointer;
    tagPropertyLine line = m_linePointer;
    if (arrow.Read(device, end) && line.Read(device, end)) {
        m_arrowPointer = arrow;
        m_linePointer = line;
    }
    return true;
}

// The field order must match OnLoadDeriveProperty exactly, since the fixed fields carry no marks
// of their own. A new fixed field also changes kFixed there.
void CDrawObject_Physics_Electrics_ArcMeter::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ARC_METER, 0);
    DxWrite(device, m_bOuterScale);
    DxWrite(device, m_bInnerScale);
    for (float f : {m_fOuterStart, m_fInnerStart, m_fOuterStep, m_fInnerStep})
        DxWrite(device, f);
    for (quint16 w : {m_wOuterCount, m_wInnerCount, m_wOuterMajorLen, m_wOuterMiddleLen, m_wOuterMinorLen,
                      m_wInnerMajorLen, m_wInnerMiddleLen, m_wInnerMinorLen})
        DxWrite(device, w);
    for (quint8 b : {m_byOuterMiddleCount, m_byOuterMinorCount, m_byInnerMiddleCount, m_byInnerMinorCount})
        DxWrite(device, b);
    DxWrite(device, m_wScaleGap);
    for (quint8 b : {m_byLinkLineStyle, m_byOuterFontSize, m_byInnerFontSize, m_byOuterDecimals, m_byInnerDecimals,
                     m_bPointer})
        DxWrite(device, b);
    m_arrowPointer.Write(device);
    m_linePointer.Write(device);
    block.End();
}

// Without a pointer, handles 3 and 4 are not offered, though they stay in m_ptPoints. A null array
// asks for the count alone.
int CDrawObject_Physics_Electrics_ArcMeter::GetDragTagPoint(QPoint* points)
{
    const int n = std::min<int>(m_nPointCount, m_bPointer ? 5 : 3);
    if (points)
        std::copy(m_ptPoints, m_ptPoints + n, points);
    return n;
}

QRect CDrawObject_Physics_Electrics_ArcMeter::GetViewValidRect()
{
    // The arc's rectangle grown by what the scales reach beyond it.
    const QRect base = CDXPhysicsPages::GetViewValidRect();
    const long ticks = std::max(m_wOuterMajorLen, m_wInnerMajorLen);
    // Half points become hundredths of a millimetre by way of twips: 21 is 210 twips and gives
    // 370.
    const long numbers = long(std::max(m_byOuterFontSize, m_byInnerFontSize)) * 10 * 2540 / 1440;
    // The larger size of the two scales counts on all sides, whether they are shown or not. A gap
    // of 200, ticks of 250 and numbers of 370 give 100 + 250 + 740 + 100 = 1190.
    const int grow = DXClampToInt(m_wScaleGap / 2 + ticks + 2 * numbers + 100);
    return DXGrownClamped(base, grow);
}

// Draws the major ticks, then the subdivisions, with the pen the caller has selected; the numbers
// get their own font and pen, undone by the restore at the end.
void CDrawObject_Physics_Electrics_ArcMeter::DrawScale(QPainter& painter, const Scale& s)
{
    if (!(s.radius > 0))
        return;
    const double fontPixels = s.fontSize > 0 ? DXPhysicsRoot::DblTwipsToPixel(this, s.fontSize * 10.0) : 0;
    const double reach = s.majorLen + fontPixels + 2;
    const QRectF visible = DXVisibleRect(painter).adjusted(-reach, -reach, reach, reach);
    // The ring that the ticks and numbers occupy, on the side they point to, with a pixel of slack
    // at the arc.
    const double inner = s.outward > 0 ? s.radius - 1 : s.radius - reach;
    const double outer = s.outward > 0 ? s.radius + reach : s.radius + 1;
    const DXAngleWindow window = DXAngleWindow::Of(s.centre, inner, outer, visible);
    auto radial = [&](double a, double len) {
        painter.drawLine(QLineF(polarF(s.centre, s.radius, a), polarF(s.centre, s.radius + s.outward * len, a)));
    };
    // Every level of ticks a pixel or more apart: a denser level would only
    // fill the band.
    const double d = s.count > 0 ? s.span / s.count : 0;
    const bool majors = s.count == 0 || s.radius * d >= 1;
    // With a count of 0 the spacing d is 0, so a step of 1 is passed instead, and the last index 0
    // leaves just the tick at thetaE.
    const auto majorRanges = majors ? window.Indices(s.thetaE, s.count > 0 ? d : 1, s.count) : QVector<QPair<qint64, qint64>>();
    for (const auto& r : majorRanges)
        for (qint64 i = r.first; i <= r.second; ++i)
            radial(s.thetaE - double(i) * d, s.majorLen);
    auto subdivisions = [&](int parts, double len) {
        // At radius 200 with 0.1 radian to a major interval, 10 parts stand 2 pixels apart and are
        // drawn; 50 parts would stand 0.4 apart and are left out.
        if (s.count <= 0 || parts < 2 || s.radius * d / parts < 1)
            return;
        const double step = d / parts;
        // The indices run over the whole scale, and multiples of parts are skipped because major
        // ticks stand there: 10 intervals of 5 parts give 0 to 50, of which 40 are drawn.
        for (const auto& r : window.Indices(s.thetaE, step, qint64(s.count) * parts))
            for (qint64 g = r.first; g <= r.second; ++g)
                if (g % parts != 0)
                    radial(s.thetaE - double(g) * step, len);
    };
    subdivisions(s.middle, s.middleLen);
    subdivisions(s.minor, s.minorLen);
    // Major ticks that stand too close give no ranges, so their numbers disappear with them.
    if (fontPixels < 1 || majorRanges.isEmpty())
        return;
    // Each major tick's value, half a number's height beyond its far end.
    CDXScreenFont& font = DXPhysicsRoot::ScreenFont(this, kNumberFamily, DXRoundToInt(fontPixels));
    painter.save();
    painter.setFont(font.Font());
    painter.setPen(DXOpaque(GetPenColor()));
    painter.setBackgroundMode(Qt::TransparentMode);
    const int decimals = std::min(s.decimals, 15);
    for (const auto& r : majorRanges) {
        for (qint64 i = r.first; i <= r.second; ++i) {
            // A start of 0 and a step of 0.5 give 1.5 at i = 3, the fourth tick clockwise from
            // thetaE.
            const float value = s.start + float(i) * s.step;
            const double a = s.thetaE - double(i) * d;
            const QPointF at = polarF(s.centre, s.radius + s.outward * (s.majorLen + fontPixels / 2), a);
            centredText(painter, font, at, QString::number(double(value), 'f', decimals));
        }
    }
    painter.restore();
}

// Draws the arcs, then the pointer, then the scales and the lines that link them. All five handles
// are required, even without a pointer.
void CDrawObject_Physics_Electrics_ArcMeter::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 5)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    tagArcGeometry arc;
    // When no arc can be computed from the handles, the two chords through handle 2 are drawn,
    // without pointer or scales.
    if (!arc.Compute(QPointF(p[0]), QPointF(p[1]), QPointF(p[2]))) {
        painter.drawLine(p[0], p[2]);
        painter.drawLine(p[2], p[1]);
        return;
    }
    const QPointF z = arc.centre;
    const double g = DXShapeRoot::DblMMToPixel(this, m_wScaleGap);
    // The handles lie in the middle of the gap: a radius of 300 and a gap of 20 give arcs at 310
    // and 290. The outer arc is drawn even when its scale is off.
    const double ro = arc.radius + g / 2, ri = arc.radius - g / 2;
    DxQtCorrect_Painter_drawArc(painter, QRectF(z.x() - ro, z.y() - ro, 2 * ro, 2 * ro), arc.startAngle, arc.sweep);
    if (m_bInnerScale && ri > 0)
        DxQtCorrect_Painter_drawArc(painter, QRectF(z.x() - ri, z.y() - ri, 2 * ri, 2 * ri), arc.startAngle, arc.sweep);
    if (m_bPointer) {
        double l = ri;
        // The inner scale points inwards, so the tip stops short of its ticks and numbers.
        if (m_bInnerScale)
            l = ri - (DXShapeRoot::DblMMToPixel(this, m_wInnerMajorLen) + DXPhysicsRoot::DblTwipsToPixel(this, m_byInnerFontSize * 10.0));
        // Handle 3 gives only the direction here; the tip's distance from the centre is l.
        const QPoint tip = DXPolarF(z, l, GetAdjustAtanAngle(z, QPointF(p[3])));
        tagPropertyLineArrow head;
        head.m_nEndKind = m_arrowPointer.m_nKind;
        head.m_nEndLength = m_arrowPointer.m_nLength;
        head.m_nEndWidth = m_arrowPointer.m_nWidth;
        head.m_nEndColor = m_arrowPointer.m_nColor;
        head.m_nEndStyle = m_arrowPointer.m_nStyle;
        m_linePointer.Select(painter, modes);
        // A pointer line without a pen hides the arrowhead as well.
        if (painter.pen().style() != Qt::NoPen)
            head.DrawArrowLine(painter, p[4], tip, modes);
        // The scales and link lines below use the arc's pen, which the pointer has just replaced.
        m_propLine.Select(painter, modes);
        painter.setBrush(Qt::NoBrush);
    }
    if (m_bDrawDragShape)
        return;

    double thetaS = GetAdjustAtanAngle(z, arc.start);
    const double thetaE = GetAdjustAtanAngle(z, arc.end);
    // Keeps the span from going negative when the arc crosses angle 0: 350 and 10 degrees become
    // -10 and 10, a span of 20.
    if (thetaE < thetaS)
        thetaS -= DX_2PI;
    const double span = thetaE - thetaS;
    // The two scales differ in their fields and in the side their ticks
    // point to.
    auto drawScale = [&](double radius, int outward, quint16 count, quint8 middle, quint8 minor, quint16 majorLen,
                         quint16 middleLen, quint16 minorLen, float start, float step, quint8 decimals, quint8 fontSize) {
        // Tick lengths become pixels here, while the font size stays in half points, as DrawScale
        // converts it itself.
        Scale s;
        s.centre = z;
        s.radius = radius;
        s.outward = outward;
        s.thetaE = thetaE;
        s.span = span;
        s.count = count;
        s.middle = middle;
        s.minor = minor;
        s.majorLen = DXShapeRoot::DblMMToPixel(this, majorLen);
        s.middleLen = DXShapeRoot::DblMMToPixel(this, middleLen);
        s.minorLen = DXShapeRoot::DblMMToPixel(this, minorLen);
        s.start = start;
        s.step = step;
        s.decimals = decimals;
        s.fontSize = fontSize;
        DrawScale(painter, s);
    };
    if (m_bOuterScale)
        drawScale(ro, 1, m_wOuterCount, m_byOuterMiddleCount, m_byOuterMinorCount, m_wOuterMajorLen, m_wOuterMiddleLen,
                  m_wOuterMinorLen, m_fOuterStart, m_fOuterStep, m_byOuterDecimals, m_byOuterFontSize);
    if (m_bInnerScale)
        drawScale(ri, -1, m_wInnerCount, m_byInnerMiddleCount, m_byInnerMinorCount, m_wInnerMajorLen, m_wInnerMiddleLen,
                  m_wInnerMinorLen, m_fInnerStart, m_fInnerStep, m_byInnerDecimals, m_byInnerFontSize);
    // Radial lines between the two scales.
    if (ro == ri || m_byLinkLineStyle == 0 || ri <= 0)
        return;
    auto link = [&](double a) { painter.drawLine(QLineF(polarF(z, ri, a), polarF(z, ro, a))); };
    // Style 1 joins just the two ends. Further down, 3 follows the middle ticks and 4 the minor
    // ones; with fewer than 2 parts, or with another style, the lines follow the major ticks.
    if (m_byLinkLineStyle == 1) {
        link(thetaS);
        link(thetaE);
        return;
    }
    // The outer scale's divisions are used when it is shown, otherwise the inner one's, so the
    // lines meet that scale's ticks.
    const int count = m_bOuterScale ? m_wOuterCount : m_wInnerCount;
    if (count <= 0) {
        link(thetaE);
        return;
    }
    double d = span / count;
    const int middle = m_bOuterScale ? m_byOuterMiddleCount : m_byInnerMiddleCount;
    const int minor = m_bOuterScale ? m_byOuterMinorCount : m_byInnerMinorCount;
    if (m_byLinkLineStyle == 3 && middle >= 2)
        d /= middle;
    else if (m_byLinkLineStyle == 4 && minor >= 2)
        d /= minor;
    if (ro * d < 1)
        return;
    // The small addition keeps the last line when the division comes out just below a whole
    // number, such as 9.9999999999 for 10.
    const qint64 last = qint64(std::floor(span / d + 1e-9));
    const DXAngleWindow window = DXAngleWindow::Of(z, ri - 1, ro + 1, DXVisibleRect(painter).adjusted(-2, -2, 2, 2));
    for (const auto& r : window.Indices(thetaE, d, last))
        for (qint64 k = r.first; k <= r.second; ++k)
            link(thetaE - double(k) * d);
}

// Works on the handles as device points. The band between the arcs, grown by the ticks and numbers
// of the scales that are shown, is a hit within the arc's angles; the pointer is tried only after
// that.
bool CDrawObject_Physics_Electrics_ArcMeter::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 5)
        return false;
    QPoint d[5];
    for (int i = 0; i < 5; ++i)
        d[i] = DXDevicePoint(this, i);
    tagArcGeometry arc;
    if (!arc.Compute(QPointF(d[0]), QPointF(d[1]), QPointF(d[2])))
        return PtInLineExtra(devicePoint, d[0], d[1]) || PtInLineExtra(devicePoint, d[0], d[2])
               || PtInLineExtra(devicePoint, d[1], d[2]);
    const double g = DXShapeRoot::DblMMToPixel(this, m_wScaleGap);
    double inner = arc.radius - g / 2, outer = arc.radius + g / 2;
    if (m_bOuterScale)
        outer += DXShapeRoot::DblMMToPixel(this, m_wOuterMajorLen) + DXPhysicsRoot::DblTwipsToPixel(this, m_byOuterFontSize * 10.0);
    if (m_bInnerScale)
        inner -= DXShapeRoot::DblMMToPixel(this, m_wInnerMajorLen) + DXPhysicsRoot::DblTwipsToPixel(this, m_byInnerFontSize * 10.0);
    const QPointF q(devicePoint);
    const double r = Distance(q, arc.centre);
    if (arc.Covers(q) && r >= inner && r <= outer)
        return true;
    if (!m_bPointer)
        return false;
    // At least 4 pixels either way, so that a thin pointer can still be picked.
    const double tolerance = std::max<double>(4, ToPixel(m_linePointer.m_nWidth / 2) + 1);
    // The foot is taken on the endless line through handles 3 and 4, so the radius check below
    // limits the hit to the stretch between them.
    const QPointF foot = GetUprightPoint(q, QPointF(d[3]), QPointF(d[4]));
    const double r3 = Distance(QPointF(d[3]), arc.centre), r4 = Distance(QPointF(d[4]), arc.centre);
    return Distance(q, foot) <= tolerance && r >= std::min(r3, r4) && r <= std::max(r3, r4);
}

// Moves the dragged handle among the work points and keeps the pointer fitted to the arc. The old
// arc, the pointer's angle and its length are measured before anything moves, because the new
// pointer is worked out from them.
void CDrawObject_Physics_Electrics_ArcMeter::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    tagArcGeometry before;
    const bool round = before.Compute(QPointF(w[0]), QPointF(w[1]), QPointF(w[2]));
    const QPointF z = before.centre;
    const double r = before.radius;
    const double as = GetAdjustAtanAngle(z, before.start), ae = GetAdjustAtanAngle(z, before.end);
    const double ap = GetAdjustAtanAngle(z, QPointF(w[3]));
    const double keep = Distance(w[3], w[4]);
    // Without a circle there is no arc to hold the pointer's handles, so they move freely.
    if ((k == 3 || k == 4) && !round) {
        DXMoveBy(w[k], dx, dy);
        return;
    }
    if (k == 4) {
        // The pointer's foot on its line, at least 1 mm inside the arc.
        const QPointF f = GetUprightPoint(QPointF(DXAddClamped(w[4], QPoint(dx, dy))), z, QPointF(w[3]));
        if (Distance(f, z) >= r) {
            w[4] = DXPolarF(z, r - 100, ap);
        } else {
            // With r 5000 and the projection 3000 from the centre, b is 2000 and the foot goes to
            // 5000 - 2000 = 3000. A projection beyond the centre makes b larger than r, and the
            // foot stops at the centre.
            const double b = Distance(f, QPointF(w[3]));
            w[4] = r - b <= 0 ? QPoint(DXRoundToInt(z.x()), DXRoundToInt(z.y())) : DXPolarF(z, r - b, ap);
        }
        return;
    }
    if (k == 3) {
        // The pointer's direction stays on the arc.
        double gamma = GetAdjustAtanAngle(z, QPointF(DXAddClamped(w[3], QPoint(dx, dy))));
        if (ae >= as) {
            gamma = std::clamp(gamma, as, ae);
        } else if (gamma > ae && gamma < as) {
            // The arc crosses angle 0 here and the angle lies in the opening, so it goes to the
            // nearer end: for an arc from 300 to 60 degrees, 100 becomes 60 and 250 becomes 300.
            gamma = gamma - ae < as - gamma ? ae : as;
        }
        w[3] = DXPolarF(z, r, gamma);
        // The foot follows on the same radius, so the pointer keeps its length.
        w[4] = DXPolarF(z, r - keep, gamma);
        return;
    }
    // Any other handle: the pointer keeps its fraction of the arc.
    const double arcSpan = AdjustRadian(ae - as, 1);
    // An arc from 60 to 120 degrees with the pointer at 105 gives t = 0.75; if the new arc runs
    // from 40 to 140, the pointer goes to 40 + 75 = 115. The middle is used when there was no arc
    // to measure.
    const double t = round && arcSpan > 0 ? AdjustRadian(ap - as, 1) / arcSpan : 0.5;
    CDrawObject_Basic_PureLine::ChangingSize(dx, dy);
    tagArcGeometry after;
    // With no arc after the move, handles 3 and 4 stay as the base call left them.
    if (!after.Compute(QPointF(w[0]), QPointF(w[1]), QPointF(w[2])))
        return;
    const double as2 = GetAdjustAtanAngle(after.centre, after.start), ae2 = GetAdjustAtanAngle(after.centre, after.end);
    const double a = as2 + t * AdjustRadian(ae2 - as2, 1);
    w[3] = DXPolarF(after.centre, after.radius, a);
    // The length is capped at the new radius, so the foot cannot pass the centre when the arc has
    // shrunk.
    w[4] = DXPolarF(after.centre, after.radius - std::min(after.radius, keep), a);
}
