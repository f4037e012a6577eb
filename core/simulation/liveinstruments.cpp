/*
 * Draws two measuring instruments, a vernier caliper and a spring balance, each of which keeps its
 * reading in step with one draggable point, index 4 of its points. A drag moves the working
 * points, ChangePos then takes the reading and the stop flags from them, and a typed reading goes
 * the other way, through SetReading, to a new place for that point. The caliper's arithmetic sits
 * in DXCaliperScale, which dragging, reading and drawing share, so the lines on screen agree with
 * the value. The spring balance builds on the caliper class, puts its own vertical scale in place
 * of the horizontal one, and reuses the dialog handling. Scales are worked out on points with the
 * object's rotation taken off, so code that changes the handle must turn it back.
 */
#include "simulation/liveinstruments.h"

#include "dialogs/dialogcontrols.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "physics/physicssupport.h"
#include "properties/dxvalidator.h"
#include "properties/propertyline.h"
#include "properties/propertyrotate.h"
#include "foundation/textresourcehook.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

int truncInt(double v) { return DXTruncToInt(v); }

void drawOutline(QPainter &painter, const QPoint *points, int n, bool closed)
{
    if (closed)
        painter.drawPolygon(points, n);
    else
        painter.drawPolyline(points, n);
}

// The scales' font: "Times New Roman" at pixels, or smaller where the
// widest number would not fit its box (its advance across, its ink up and
// down): a short, wide instrument has boxes narrower than its numbers.
QFont scaleFont(int pixels, const QString &widest, QSizeF box, QPaintDevice *device)
{
    // Each round measures the number and shrinks by the worse of the two ratios. With 20 pixels, a
    // number 20 across and a box 10 wide, fit is 0.5 and the next try is at 10.
    QFont font(QStringLiteral("Times New Roman"));
    pixels = std::max(1, pixels);
    for (int tries = 0; tries < 4; ++tries) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font, device);
        const double across = metrics.horizontalAdvance(widest), up = metrics.tightBoundingRect(widest).height();
        const double fit = std::min(across > box.width() ? box.width() / across : 1.0,
                                    up > box.height() ? box.height() / up : 1.0);
        if (fit >= 1.0 || pixels == 1)
            break;
        // At least one pixel comes off per round, since a fit just under 1 could otherwise leave
        // the size unchanged. An empty box gives a fit of 0, which ends at one pixel, as Qt needs
        // a pixel size above zero.
        pixels = std::max(1, std::min(pixels - 1, int(pixels * fit)));
    }
    return font;
}

} // namespace

// --- the caliper's scale -----------------------------------------------------------------------

DXCaliperScale::DXCaliperScale(int left, int right)
{
    // Taken in 64 bits so that far apart ends don't overflow. For left 0 and right 3000 the jaws
    // take 360, a division is (3000 - 360 - 100) / 20 = 127, a vernier step 114, the zero 410, and
    // the stops 360 and 1807.
    const qint64 w = qint64(right) - left;
    const double jaws = double(w / 10) * 1.2;
    division = truncInt((double(w) - jaws - double(w / 30)) / 20);
    vernier = truncInt(0.9 * division);
    zero = truncInt(double(left) + jaws + double(w / 60));
    leftStop = truncInt(double(left) + jaws);
    rightStop = DXClampToInt(qint64(zero) + 11 * qint64(division));
}

double DXCaliperScale::Reading(int x) const
{
    int n = 0;
    for (int i = 0; i <= 20; ++i) {
        const qint64 from = qint64(zero) + qint64(i) * division;
        if (x >= from && x <= from + division) {
            n = i;
            break;
        }
    }
    // The vernier line that meets a main line gives the tenths; the lowest
    // on a tie.
    int best = 0;
    // -1 stands for no gap measured yet. The strict comparison below keeps the lower line when two
    // gaps are equal.
    qint64 bestGap = -1;
    for (int k = 0; k <= 10; ++k) {
        const qint64 gap = std::llabs(qint64(zero) + qint64(n + k) * division - (qint64(x) + qint64(k) * vernier));
        if (bestGap < 0 || gap < bestGap) {
            bestGap = gap;
            best = k;
        }
    }
    return n + best / 10.0;
}

// The inverse of Reading: n main divisions, then k times the small difference between a main and a
// vernier step. 2.3 gives 2 * 127 + 3 * 13 = 293 past the zero. A value that is not finite counts
// as 0, others are held to 0 .. 11.
int DXCaliperScale::SliderAt(double value) const
{
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, 0.0, 11.0);
    int n = int(std::floor(value + 1e-9));
    int k = int(std::lround((value - n) * 10));
    // Rounding can yield ten tenths, which is the next whole: 2.97 gives n = 2 and k = 10, and so
    // 3.0.
    if (k >= 10) {
        ++n;
        k = 0;
    }
    const qint64 x = qint64(zero) + qint64(n) * division + qint64(k) * (division - vernier);
    // The upper bound is raised to leftStop where needed, because std::clamp is undefined when its
    // bounds are in the wrong order. The same is done in ChangingSize.
    return int(std::clamp<qint64>(x, leftStop, std::max(leftStop, rightStop)));
}

// --- caliper -----------------------------------------------------------------------------------

CDrawDynamic_Calipers::CDrawDynamic_Calipers(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureRect(n, width, height)
{
    // The fifth point is the slider, here about at the left stop: 0.12 of the width is the 1.2
    // tenths that the jaws take.
    if (m_nPointCount >= 5)
        m_ptPoints[4] = QPoint(truncInt(0.12 * double(width)), int(height / 2));
}

// Hands on just the point count and the size; the reading and the stop flags come over through
// Assign.
CDrawObject *CDrawDynamic_Calipers::NewOfSameKind()
{
    return new CDrawDynamic_Calipers(m_nPointCount, m_nWidth, m_nHeight);
}

void CDrawDynamic_Calipers::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_PureRect::Assign(pSrc);
    if (auto *src = dynamic_cast<CDrawDynamic_Calipers *>(pSrc)) {
        m_dValue = src->m_dValue;
        m_bMayMoveLeft = src->m_bMayMoveLeft;
        m_bMayMoveRight = src->m_bMayMoveRight;
    }
}

// Gives the five working points with the rotation taken off, so that the scale lies level and
// plain x and y can be compared. `out` must have room for five, and the object must have five
// points; the callers check the count first.
void CDrawDynamic_Calipers::UnturnedPoints(QPoint *out)
{
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    for (int i = 0; i < 5; ++i)
        out[i] = angle != 0 ? RotatePoint(m_ptWorkPoints[i], centre, -angle) : m_ptWorkPoints[i];
}

// Moves the fifth point by a distance measured in the unturned frame: turned back, shifted, turned
// again. The working point is absolute and the stored one relative to the rectangle's top left, so
// both are written here to stay in agreement.
void CDrawDynamic_Calipers::MoveHandle(int dx, int dy)
{
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    QPoint p = angle != 0 ? RotatePoint(m_ptWorkPoints[4], centre, -angle) : m_ptWorkPoints[4];
    p = DXAddClamped(p, QPoint(dx, dy));
    m_ptWorkPoints[4] = angle != 0 ? RotatePoint(p, centre, angle) : p;
    m_ptPoints[4] = m_ptWorkPoints[4] - GetRect().topLeft();
}

double CDrawDynamic_Calipers::ComputeValue(QPoint *points)
{
    return DXCaliperScale(points[0].x(), points[2].x()).Reading(points[4].x());
}

// A drag moves the working points alone: each step of it starts again from
// the committed points, whose stop flags tell which way the slider may go,
// and the reading follows once the drag is committed. So the undo copy taken
// at the release still holds the reading and the flags of before.
void CDrawDynamic_Calipers::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 5)
        return;
    // Points 0 and 2 are opposite corners and give the ends of the scale; point 4 is the slider.
    QPoint *w = m_ptWorkPoints;
    const DXCaliperScale scale(w[0].x(), w[2].x());
    if (m_nDragType == 4) {
        if ((dx < 0 && m_bMayMoveLeft) || (dx > 0 && m_bMayMoveRight))
            w[4].rx() = int(std::clamp<qint64>(qint64(w[4].x()) + dx, scale.leftStop, std::max(scale.leftStop, scale.rightStop)));
    } else {
        CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
        // The scale is built afresh because a new size moves both stops. The slider is then
        // brought between them and put back at mid height.
        const DXCaliperScale resized(w[0].x(), w[2].x());
        w[4] = QPoint(int(std::clamp(w[4].x(), resized.leftStop, std::max(resized.leftStop, resized.rightStop))),
                      DXClampToInt((qint64(w[1].y()) + w[2].y()) / 2));
    }
}

void CDrawDynamic_Calipers::ChangePos()
{
    CDrawObject_Basic_PureRect::ChangePos();
    TakeReading();
}

// Takes reading and flags from where the slider stands now. The comparisons are strict, so a
// slider exactly on a stop can't be dragged further that way.
void CDrawDynamic_Calipers::TakeReading()
{
    if (m_nPointCount < 5)
        return;
    QPoint p[5];
    UnturnedPoints(p);
    const DXCaliperScale scale(p[0].x(), p[2].x());
    m_dValue = ComputeValue(p);
    m_bMayMoveLeft = p[4].x() > scale.leftStop ? 1 : 0;
    m_bMayMoveRight = p[4].x() < scale.rightStop ? 1 : 0;
}

void CDrawDynamic_Calipers::SetReading(double value)
{
    if (m_nPointCount < 5)
        return;
    QPoint p[5];
    UnturnedPoints(p);
    const DXCaliperScale scale(p[0].x(), p[2].x());
    const int x = scale.SliderAt(value);
    MoveHandle(x - p[4].x(), 0);
    // The value is read back from the new position, so what is stored is what the scale shows: a
    // typed 2.34 is kept as 2.3.
    m_dValue = scale.Reading(x);
    m_bMayMoveLeft = x > scale.leftStop ? 1 : 0;
    m_bMayMoveRight = x < scale.rightStop ? 1 : 0;
}

// Works out the sizes and the two outlines that DrawNormal uses, so it has to run before anything
// is drawn. The corners must come in order, top left first.
void CDrawDynamic_Calipers::ComputeRegion(QPoint topLeft, QPoint bottomRight, QPoint *p)
{
    const int x0 = topLeft.x(), y0 = topLeft.y(), x1 = bottomRight.x(), y1 = bottomRight.y();
    const int W = x1 - x0, H = y1 - y0;
    const DXCaliperScale scale(x0, x1);
    m_nJawUnit = W / 10;
    m_nHalfHeight = H / 2;
    m_nMainDivision = scale.division;
    m_nVernierDivision = scale.vernier;
    m_nTickHeight = H / 8;
    m_ptZero = QPoint(scale.zero, y0 + H / 2);
    m_ptEnd = QPoint(DXClampToInt(qint64(scale.zero) + 20 * qint64(scale.division)), y0 + H / 2);
    const int l = truncInt(x0 + 1.2 * m_nJawUnit);
    const int a = x0 + W / 20, b = a + W / 100;
    // The fixed part as one closed outline: the upper jaw, the lower jaw down to the bottom edge,
    // then the beam, which fills the second quarter of the height.
    const QPoint fixed[16] = {{a, y0}, {a, y0 + H / 8}, {b, y0 + H / 8}, {b, y0 + H / 4}, {x0, y0 + H / 4},
                              {x0, y0 + H / 2 + H / 12}, {b + W / 60, y1 - H / 20}, {l - W / 60, y1},
                              {l - W / 60, y0 + H / 2 + H / 12}, {b, y0 + H / 2 + H / 12},
                              {b, y0 + H / 2 - H / 36}, {l - W / 60, y0 + H / 2 - H / 36}, {l, y0 + H / 2},
                              {x1, y0 + H / 2}, {x1, y0 + H / 4}, {l, y0 + H / 4}};
    std::copy(std::begin(fixed), std::end(fixed), m_ptFixed);
    const int xs = p[4].x(), ys = p[4].y();
    const int g = scale.division;
    // The slider plate is 9.6 divisions long, enough for the ten vernier steps of 0.9, which take
    // 9.
    const int right = truncInt(xs + 9.6 * g);
    const QPoint slider[8] = {{xs, ys}, {right, ys}, {right, ys + H / 8}, {xs + 2 * m_nJawUnit / 3, ys + H / 8},
                              {xs - W / 60 + W / 40, y1 - H / 20}, {xs - W / 60, y1}, {xs - W / 60, ys + H / 12},
                              {xs, ys + H / 12}};
    std::copy(std::begin(slider), std::end(slider), m_ptSlider);
}

void CDrawDynamic_Calipers::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 5)
        return;
    // The corners may arrive mirrored, so they are sorted before the sizes are taken.
    const QPoint tl(std::min(p[0].x(), p[2].x()), std::min(p[0].y(), p[2].y()));
    const QPoint br(std::max(p[0].x(), p[2].x()), std::max(p[0].y(), p[2].y()));
    ComputeRegion(tl, br, p);
    const int x0 = tl.x(), y0 = tl.y(), y1 = br.y();
    const int W = br.x() - x0, H = y1 - y0;
    const int b = m_nJawUnit, G = m_nMainDivision, M = m_nVernierDivision;
    const int xs = p[4].x(), ys = p[4].y();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    drawOutline(painter, m_ptFixed, 16, true);
    // The numbers in boxes a third of a jaw wide and an eighth high.
    painter.setFont(scaleFont(H / 8, QStringLiteral("20"), QSizeF(b / 3, H / 8), painter.device()));
    // The main scale up from the beam's lower edge.
    const int beam = y0 + H / 2;
    // Every fifth line is twice as long and carries its number.
    for (int i = 0; i <= 20; ++i) {
        const int x = DXClampToInt(qint64(m_ptZero.x()) + qint64(i) * G);
        const bool major = i % 5 == 0;
        painter.drawLine(x, beam, x, beam - (major ? H / 8 : H / 16));
        if (major)
            painter.drawText(QRect(QPoint(x - b / 10, beam - H / 4), QPoint(x - b / 10 + b / 3 - 1, beam - H / 8 - 1)),
                             Qt::AlignLeft | Qt::AlignBottom, QString::number(i));
    }
    drawOutline(painter, m_ptSlider, 8, true);
    // The slider's upper part ends at the same `right` as the plate in ComputeRegion, so change
    // the 9.6 in both places. Its top lies a sixteenth of the height above the beam.
    const int R = truncInt(xs - 0.68 * b), top = y0 + 3 * H / 16, right = truncInt(xs + 9.6 * G);
    const QPoint upper[8] = {{R, y0}, {R, y0 + H / 8}, {R - W / 100, y0 + H / 8}, {R - W / 100, top}, {right, top},
                             {right, y0 + H / 4}, {truncInt(R - 0.4 * b), y0 + H / 4}, {truncInt(R - 0.4 * b), top}};
    drawOutline(painter, upper, 8, true);
    const int I = right - 2 * M, V = truncInt(top - 0.4 * M);
    const QPoint screw[8] = {{I, top}, {I, V}, {truncInt(I - 0.2 * M), V}, {truncInt(I - 0.2 * M), truncInt(V - 0.6 * M)},
                             {truncInt(I + 0.7 * M), truncInt(V - 0.6 * M)}, {truncInt(I + 0.7 * M), V}, {truncInt(I + 0.5 * M), V},
                             {truncInt(I + 0.5 * M), top}};
    // Left open: the gap between its two ends lies on the top line of the slider, already drawn.
    drawOutline(painter, screw, 8, false);
    // The vernier as the reading counts it: its 0 at the slider's point,
    // nine tenths of a main division apart.
    for (int i = 0; i < 10; ++i) {
        const int x = DXClampToInt(qint64(xs) + qint64(i) * M);
        painter.drawLine(x, ys, x, ys + H / 16);
    }
    // The tenth line is drawn apart from the others, a little longer and with its number below.
    const int x10 = DXClampToInt(qint64(xs) + 10 * qint64(M));
    painter.drawLine(x10, ys, x10, truncInt(ys + 0.6 * H / 8));
    painter.drawText(QRect(truncInt(x10 - 0.45 * G), truncInt(ys + 0.6 * H / 8), std::max(1, b / 3), std::max(1, H / 8)),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("10"));
    painter.restore();
}

// Pages and titles run in parallel, so each append needs its partner. The rotation page is
// optional, which makes the index of the reading page vary.
void CDrawDynamic_Calipers::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TITLE_LINE"));
    if (IsCanBeRotated()) {
        pages.append(new CPropertyRotate(nullptr));
        titles.append(QStringLiteral("IDS_PROPERTY_TITLE_ROTATE"));
    }
    pages.append(NewReadingPage());
    titles.append(QString::fromLatin1(ReadingTitle()));
}

CObjectPropertySheet *CDrawDynamic_Calipers::NewReadingPage() { return new CPropertyActiveCalipers(nullptr); }

// The reading page is known by its type, not by its index. The spring balance's page derives from
// the caliper's, so this cast serves both instruments.
void CDrawDynamic_Calipers::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    if (auto *reading = qobject_cast<CPropertyActiveCalipers *>(sheet))
        reading->m_dValue = GetReading();
    else
        CGeometryObject::OnInitPropertyDialogData(page, sheet);
}

bool CDrawDynamic_Calipers::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    if (auto *reading = qobject_cast<CPropertyActiveCalipers *>(sheet)) {
        // An exact comparison works here, as the page leaves its value alone when the text wasn't
        // edited. An untouched page therefore moves nothing.
        if (reading->m_dValue != GetReading())
            SetReading(reading->m_dValue);
        return true;
    }
    return CGeometryObject::OnSavePropertyDialogData(page, sheet);
}

// --- spring balance ----------------------------------------------------------------------------

CDrawDynamic_SpringBalance::CDrawDynamic_SpringBalance(unsigned short n, long width, long height)
    : CDrawDynamic_Calipers(n, width, height)
{
    // Replaces the slider place set by the caliper's constructor: the hook starts at the middle of
    // the bottom edge, which reads 0.
    if (m_nPointCount >= 5)
        m_ptPoints[4] = QPoint(int(width / 2), int(height));
    m_nBodyHeight = int(height);
}

CDrawObject *CDrawDynamic_SpringBalance::NewOfSameKind()
{
    return new CDrawDynamic_SpringBalance(m_nPointCount, m_nWidth, m_nHeight);
}

void CDrawDynamic_SpringBalance::Assign(CDrawObject *pSrc)
{
    CDrawDynamic_Calipers::Assign(pSrc);
    if (auto *src = dynamic_cast<CDrawDynamic_SpringBalance *>(pSrc)) {
        m_dSpringValue = src->m_dSpringValue;
        m_bHookMoved = src->m_bHookMoved;
        m_bMayMoveDown = src->m_bMayMoveDown;
        m_bMayMoveUp = src->m_bMayMoveUp;
    }
}

// The hook's distance below the body, in units of kScale times the body height. A body without
// height reads 0 instead of dividing by it.
double CDrawDynamic_SpringBalance::HookReading(const QPoint *p)
{
    const double h = double(p[2].y()) - p[1].y();
    return h > 0 ? (double(p[4].y()) - p[2].y()) / (kScale * h) : 0.0;
}

// As the caliper's: the drag moves the working points, the reading follows
// the committed hook.
void CDrawDynamic_SpringBalance::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 5)
        return;
    QPoint *w = m_ptWorkPoints;
    if (m_nDragType == 4) {
        if ((dy > 0 && m_bMayMoveDown) || (dy < 0 && m_bMayMoveUp))
            w[4].ry() = DXClampToInt(qint64(w[4].y()) + dy);
    } else {
        // Goes past the caliper's resizing on purpose, since that would put the fifth point at mid
        // height between horizontal stops.
        CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
        // The hook goes along with the vertical change; the clamp below then sets its limits from
        // the new body height.
        w[4].ry() = DXClampToInt(qint64(w[4].y()) + dy);
    }
    // Between the body's bottom (0) and the scale's end (5).
    const double h = std::max(0.0, double(w[2].y()) - w[1].y());
    // Whatever the drag, the hook ends on the body's centre line, so sideways movement has no
    // effect on it.
    w[4] = QPoint(DXClampToInt((qint64(w[0].x()) + w[1].x()) / 2),
                  DXClampToInt(std::clamp<qint64>(w[4].y(), w[2].y(), HookAt(w, kMaxReading))));
    m_nBodyHeight = int(h);
}

// The inverse of HookReading, rounded to a whole coordinate. The result is 64 bits wide and may
// lie outside int, so callers clamp it before storing. A body turned upside down counts as having
// no height.
qint64 CDrawDynamic_SpringBalance::HookAt(const QPoint *p, double value)
{
    const double h = std::max(0.0, double(p[2].y()) - p[1].y());
    return qint64(p[2].y()) + std::llround(kScale * h * value);
}

void CDrawDynamic_SpringBalance::TakeReading()
{
    if (m_nPointCount < 5)
        return;
    QPoint p[5];
    // Comparing positions instead of readings keeps the typed digits. If one unit were 64 long, a
    // typed 1.23 would put the hook 79 below the body, and reading that back would give 1.234375.
    UnturnedPoints(p);
    // A typed reading stays as typed while the hook stands where it put it.
    if (p[4].y() != HookAt(p, m_dSpringValue)) {
        m_dSpringValue = HookReading(p);
        m_bHookMoved = 1;
    }
    m_bMayMoveUp = p[4].y() > p[2].y() ? 1 : 0;
    m_bMayMoveDown = p[4].y() < HookAt(p, kMaxReading) ? 1 : 0;
}

// Unlike the caliper, this stores the clamped value itself and not the one read back from the
// rounded hook. TakeReading relies on that to recognise a typed reading.
void CDrawDynamic_SpringBalance::SetReading(double value)
{
    if (m_nPointCount < 5)
        return;
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, 0.0, kMaxReading);
    QPoint p[5];
    UnturnedPoints(p);
    const QPoint hook(DXClampToInt((qint64(p[0].x()) + p[1].x()) / 2), DXClampToInt(HookAt(p, value)));
    MoveHandle(hook.x() - p[4].x(), hook.y() - p[4].y());
    m_dSpringValue = value;
    m_bMayMoveUp = value > 0 ? 1 : 0;
    m_bMayMoveDown = value < kMaxReading ? 1 : 0;
    m_bHookMoved = 1;
}

// Sets sizes alone; the shapes are computed in DrawNormal, which also has the hook's point.
void CDrawDynamic_SpringBalance::ComputeRegion(QPoint topLeft, QPoint bottomRight, QPoint *)
{
    m_nBodyHeight = bottomRight.y() - topLeft.y();
    m_nJawUnit = (bottomRight.x() - topLeft.x()) / 10;
    m_nTickHeight = m_nBodyHeight / 8;
}

QRect CDrawDynamic_SpringBalance::GetViewValidRect()
{
    // The ring above and the hook below the body, however it is turned.
    const QRect r = GetRegionRect();
    // The larger side is added all round, because a turned body can have its ring and hook stick
    // out sideways as well.
    const int grow = std::max(m_nWidth, m_nHeight);
    return DXGrownClamped(r, grow);
}

void CDrawDynamic_SpringBalance::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 5)
        return;
    const QPoint tl(std::min(p[0].x(), p[2].x()), std::min(p[0].y(), p[2].y()));
    const QPoint br(std::max(p[0].x(), p[2].x()), std::max(p[0].y(), p[2].y()));
    ComputeRegion(tl, br, p);
    const int x0 = tl.x(), y0 = tl.y(), x1 = br.x(), y1 = br.y();
    const int W = x1 - x0, H = y1 - y0, cx = (x0 + x1) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    // Ring, body and the slot the spring runs in.
    const int ring = std::max(1, W / 5);
    DxQtCorrect_Painter_drawArc(painter, QRectF(cx - ring / 2.0, y0 - ring, ring, ring), -90, 270);
    painter.drawRect(QRect(tl, br));
    // This is half the slot's width: the slot reaches as far to each side of the centre line.
    const int slot = std::max(1, W / 10);
    const QRect slotRect(QPoint(cx - slot, y0 + H / 12), QPoint(cx + slot, y1 - H / 12));
    // The numbers beside the long ticks, in boxes an eighth of the body high,
    // and no higher than four fifths of the way from one number to the next.
    const double numberGap = 0.16 * 2.0 * H / 3.0;
    painter.setFont(scaleFont(2 * truncInt(0.05 * W), QStringLiteral("0"),
                              QSizeF(slotRect.left() - 0.3 * W / 2 - x0, std::min(H / 8.0, 0.8 * numberGap)),
                              painter.device()));
    painter.drawRect(slotRect);
    // Two scales beside the slot: 50 ticks over 0.8 of the scale's length,
    // whose 10 ticks are one unit of reading.
    const double length = 2.0 * H / 3.0;
    const double top = y0 + H / 6.0;
    for (int i = 0; i <= 50; ++i) {
        // For a body 600 high the scale length is 400, a tick step 6.4 and one unit of reading 64,
        // so the mark for 5 lies 320 below the 0.
        const double y = top + i * 0.016 * length;
        const double tick = (i % 10 == 0 ? 0.3 : i % 5 == 0 ? 0.25 : 0.2) * W / 2;
        painter.drawLine(QPointF(slotRect.left(), y), QPointF(slotRect.left() - tick, y));
        painter.drawLine(QPointF(slotRect.right(), y), QPointF(slotRect.right() + tick, y));
        if (i % 10 == 0) {
            const QString label = QString::number(i / 10);
            // The box is centred on its tick and runs from the body's edge to the end of the long
            // ticks; right alignment here, and left on the other side, keeps the numbers next to
            // their ticks.
            painter.drawText(QRectF(x0, y - H / 16.0, slotRect.left() - 0.3 * W / 2 - x0, H / 8.0),
                             Qt::AlignRight | Qt::AlignVCenter, label);
            painter.drawText(QRectF(slotRect.right() + 0.3 * W / 2, y - H / 16.0, x1 - slotRect.right() - 0.3 * W / 2, H / 8.0),
                             Qt::AlignLeft | Qt::AlignVCenter, label);
        }
    }
    // The spring down to the pointer, which stands as far below the scale's
    // 0 as the hook below the body.
    const double pointer = top + std::clamp(double(p[4].y()) - y1, 0.0, 0.8 * length);
    // The pointer copies the hook's distance unscaled, so it shows the right number just as long
    // as kScale times the height equals ten tick steps, 0.16 * 2/3 of the height. A change to
    // kScale or to the tick spacing needs the other changed too.
    QPolygonF coil;
    // The number of bends is fixed, so the spring stretches as the hook goes down. It starts H /
    // 24 above the 0 mark and thus keeps some length at a reading of 0.
    const int turns = 12;
    for (int i = 0; i <= turns; ++i)
        coil << QPointF(i % 2 ? cx + slot * 0.7 : cx - slot * 0.7, top - H / 24.0 + (pointer - top + H / 24.0) * i / turns);
    painter.drawPolyline(coil);
    painter.drawLine(QPointF(slotRect.left(), pointer), QPointF(slotRect.right(), pointer));
    // The hook's rod from the body and its bend at the hook's point.
    painter.drawLine(QPoint(cx, y1), p[4]);
    const int bend = std::max(1, W / 6);
    DxQtCorrect_Painter_drawArc(painter, QRectF(p[4].x() - bend / 2.0, p[4].y(), bend, bend), -90, -270);
    painter.restore();
}

CObjectPropertySheet *CDrawDynamic_SpringBalance::NewReadingPage() { return new CPropertyActiveSpringBalance(nullptr); }

// --- reading pages -----------------------------------------------------------------------------

CPropertyActiveCalipers::CPropertyActiveCalipers(QWidget *parent) : CPropertyActiveCalipers(parent, true) {}

// Builds both reading pages. The spin box exists just when bScale is true, so code shared with the
// spring balance's page must not count on it.
CPropertyActiveCalipers::CPropertyActiveCalipers(QWidget *, bool bScale)
{
    resize(400, 300);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("reading"));
    m_pEdit->setGeometry(60, 20, 150, 39);
    initDefValidate(m_pEdit, DXValidator::Real);
    if (bScale) {
        DXDialogControls::Label(this, "CPropertyActiveCaliperslabel", QRect(20, 20, 90, 40), m_pEdit);
        DXDialogControls::Label(this, "CPropertyActiveCaliperslabel_2", QRect(20, 60, 80, 80));
        DXDialogControls::Label(this, "CPropertyActiveCaliperslabel_3", QRect(80, 60, 110, 79));
        m_pScale = new QSpinBox(this);
        m_pScale->setGeometry(110, 60, 151, 81);
        m_pScale->setMinimum(20);
        m_pScale->setSingleStep(5);
    } else {
        DXDialogControls::Label(this, "CPropertyActiveSpringBalancelabel", QRect(20, 20, 73, 40), m_pEdit);
    }
    // The labels overlap the edit's left part and were created after it, which stacks them above
    // it; raising the edit keeps it visible and clickable.
    m_pEdit->raise();
}

void CPropertyActiveCalipers::OnInitDialog()
{
    // The shown text is kept as the mark of an unedited field. It has six significant digits, so
    // 1.2345678 appears as 1.23457, and reading it back would lose the rest.
    m_strShown = QString::number(m_dValue, 'g', 6);
    m_pEdit->setText(m_strShown);
}

bool CPropertyActiveCalipers::inputValidation()
{
    // Unedited text passes without any check, so the reading an object already has can't block the
    // dialog.
    if (m_pEdit->text() == m_strShown)
        return true;
    bool ok = false;
    const double v = m_pEdit->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return DXDialogControls::Refuse("CPropertyActiveCalipersMessage", m_pEdit);
    return checkDefWidget(m_pEdit, DXValidator::Real, this, DxTextOfKey(QStringLiteral("CPropertyActiveCaliperslabel")));
}

void CPropertyActiveCalipers::DoDataExchange()
{
    if (m_pEdit->text() != m_strShown)
        m_dValue = m_pEdit->text().trimmed().toDouble();
}

CPropertyActiveSpringBalance::CPropertyActiveSpringBalance(QWidget *parent) : CPropertyActiveCalipers(parent, false) {}
