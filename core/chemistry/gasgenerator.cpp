/*
 * Draws a gas generator, a funnel set in a two-bulbed vessel, from tables of points that Picture
 * scales into the frame. It builds on the beaker and adds a second liquid level for the funnel,
 * kept as one more point of the object. DrawNormal narrows the frame to the picture's width and
 * hands over to the beaker; the region methods give the space liquid can fill, DrawLiquit paints
 * both levels and DrawBorder the glass. Three flags switch the granules, the tube with its cock,
 * and the bottom plug on or off, and they are edited, saved and copied with the two fills.
 */
#include "chemistry/gasgenerator.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "properties/propertyfill.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {

// A point of the picture in its own units: 207 across, 420 down; ex moves
// it by the height-bound offset e to the left (-1) or right (+1).
struct Pt
{
    double a;
    double b;
    int ex = 0;
};

// The picture laid into a frame: its width follows its height.
struct Picture
{
    qint64 x0, y0, Wd, H, e;

    explicit Picture(const QPoint *p) : x0(p[0].x()), y0(p[0].y()), H(qint64(p[3].y()) - p[0].y())
    {
        // The width comes from the height alone. For H = 420, Wd = 27720 / 111 = 249 and e = 5, so
        // the point {82.5, 314, -1} lands at x = 99 - 5 = 94 from the left. Below a height of 84,
        // e is 0 and points with an ex fall on those without.
        Wd = 66 * H / 111;
        e = H / 84;
    }
    int X(double a) const { return DXTruncToInt(double(x0) + a * double(Wd) / 207.0); }
    int Y(double b) const { return DXTruncToInt(double(y0) + b * double(H) / 420.0); }
    QPoint operator()(const Pt &q) const { return QPoint(DXClampToInt(qint64(X(q.a)) + q.ex * e), Y(q.b)); }
    template <size_t N>
    QVector<QPoint> Map(const Pt (&list)[N]) const
    {
        // N is taken from the table, but the drawing calls repeat it as a literal (46 for kBody),
        // so a table that changes length needs its calls changed too. The result is a temporary:
        // constData() on it holds only until the end of the statement that calls Map.
        QVector<QPoint> out;
        out.reserve(int(N));
        for (const Pt &q : list)
            out << (*this)(q);
        return out;
    }
};

// The granules in the waist between the bulbs, five cubics.
const Pt kSolid[16] = {{58.11, 293.67},   {64.86, 305.29},  {82.5, 314, -1},  {82.5, 314, -1},
                       {82.5, 314},       {82.5, 328},      {82.5, 328, -1},  {82.5, 328, -1},
                       {124.5, 328, 1},   {124.5, 328, 1},  {124.5, 328},     {124.5, 314},
                       {124.5, 314, 1},   {124.5, 314, 1},  {142.14, 303.83}, {146.64, 293.67}};
// The drain outlet, an oblique tube with rounded ends.
const Pt kDrain[13] = {{45.64, 323},    {50.64, 318.4},   {45.88, 310.86}, {40.88, 315.46}, {40.88, 315.46},
                       {10.88, 343.06}, {15.88, 338.46},  {10.88, 343.06}, {15.64, 350.6},  {20.64, 346},
                       {20.64, 346},    {45.64, 323},     {45.64, 323}};
// The gas outlet's neck on the upper bulb's right shoulder.
const Pt kOutlet[13] = {{175.14, 242.6}, {178.02, 248.2}, {183.83, 243.86}, {180.95, 238.26}, {180.95, 238.26},
                        {163.67, 204.66}, {166.55, 210.26}, {163.67, 204.66}, {157.86, 209}, {160.74, 214.6},
                        {160.74, 214.6}, {175.14, 242.6}, {175.14, 242.6}};
// The first point is repeated at the end because this is drawn as an open run of lines. Columns
// above 207 lie outside the fitted frame: at H = 420, column 242.23 is drawn at 291 while the
// frame ends at 249.
const Pt kTube[7] = {{149.39, 235.05}, {219.02, 182.93}, {242.23, 182.93}, {242.23, 189.93},
                     {219.02, 189.93}, {154.15, 240.89}, {149.39, 235.05}};
// Both plugs share two corners each with kOutlet, and kInnerPlug's also lie on kBody, so moving
// the outlet means moving all of these together.
const Pt kOuterPlug[4] = {{180.95, 238.26}, {187.45, 234.79}, {169.77, 204.29}, {166.55, 210.26}};
const Pt kInnerPlug[4] = {{162.14, 249.53}, {175.14, 242.6}, {160.74, 214.6}, {151.41, 220.93}};
// The stopcock's barrel round the tube: a rounded box of eight cubics
// within the cock's extent.
constexpr double kCockL = 219.99, kCockR = 229.66, kCockT = 175.93, kCockB = 196.23, kCockR_ = 1.5;
// A cubic whose control points sit on its ends is a straight line, which is how the sides are
// made; at a corner both control points sit on the corner of the box, which rounds it.
const Pt kCock[25] = {{kCockL + kCockR_, kCockT}, {kCockL + kCockR_, kCockT}, {kCockR - kCockR_, kCockT},
                      {kCockR - kCockR_, kCockT}, {kCockR, kCockT},           {kCockR, kCockT},
                      {kCockR, kCockT + kCockR_}, {kCockR, kCockT + kCockR_}, {kCockR, kCockB - kCockR_},
                      {kCockR, kCockB - kCockR_}, {kCockR, kCockB},           {kCockR, kCockB},
                      {kCockR - kCockR_, kCockB}, {kCockR - kCockR_, kCockB}, {kCockL + kCockR_, kCockB},
                      {kCockL + kCockR_, kCockB}, {kCockL, kCockB},           {kCockL, kCockB},
                      {kCockL, kCockB - kCockR_}, {kCockL, kCockB - kCockR_}, {kCockL, kCockT + kCockR_},
                      {kCockL, kCockT + kCockR_}, {kCockL, kCockT},           {kCockL, kCockT},
                      {kCockL + kCockR_, kCockT}};
const Pt kStem[4] = {{222.5, 175.93}, {222.5, 161.93}, {228.31, 161.93}, {228.31, 175.93}};
// The body, fifteen cubics from the neck round both bulbs and back.
const Pt kBody[46] = {
    {84.5, 201},      {40.5, 219.83},   {40.5, 295.17},   {82.5, 314, -1},  {82.5, 314},      {82.5, 328},
    {82.5, 328, -1},  {82.5, 330, -1},  {62.64, 337},     {56.64, 337},     {54.44, 337},     {45.64, 325.8},
    {45.64, 323},     {45.64, 323},     {20.64, 346},     {20.64, 346},     {20.64, 346},     {31.64, 354.4},
    {31.64, 360},     {36.04, 360},     {0, 376.8},       {0, 420},         {0, 420},         {207, 420},
    {207, 420},       {207, 346},       {120.94, 328},    {124.5, 328, 1},  {124.5, 328},     {124.5, 314},
    {124.5, 314, 1},  {124.5, 314, 1},  {155.64, 298.75}, {155.64, 253},    {155.64, 253},    {175.14, 242.6},
    {175.14, 242.6},  {175.14, 242.6},  {160.74, 214.6},  {160.74, 214.6},  {160.74, 214.6},  {146.74, 224.1},
    {146.74, 224.1},  {146.74, 218.96}, {132.7, 201},     {122.5, 201}};
// Both sides run from top to bottom. Their ends are repeated as plain numbers in GetFillRgn2 and
// DrawBorder, where the funnel's other lines join them.
const Pt kLeftBall[4] = {{86.5, 47}, {46.5, 65.33}, {46.5, 138.67}, {88, 157}};
const Pt kRightBall[4] = {{120.5, 47}, {160.5, 65.33}, {160.5, 138.67}, {119, 157}};

// A ring of the funnel's mouth or the vessel's neck between rows top and
// bottom, with rounded ends.
void ring(QPainter &painter, const Picture &g, double top, double bottom)
{
    painter.drawLine(g({82.5, top}), g({124.5, top}));
    // Only the two control points are moved by e, so the end bulges by three quarters of it: 3.75
    // when e is 5.
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map<4>({{124.5, top}, {124.5, top, 1}, {124.5, bottom, 1}, {124.5, bottom}}).constData(), 4);
    painter.drawLine(g({124.5, bottom}), g({82.5, bottom}));
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map<4>({{82.5, top}, {82.5, top, -1}, {82.5, bottom, -1}, {82.5, bottom}}).constData(), 4);
}

void polyline(QPainter &painter, const QVector<QPoint> &points) { DxQtCorrect_Painter_drawLines(painter, points); }

// The circle inscribed in the box of two inclusive corners.
void circle(QPainter &painter, QPoint a, QPoint b) { painter.drawEllipse(QRect(a, b)); }

} // namespace

// The point count is raised if needed so that both level points exist, whatever n the caller asks
// for.
CDrawObject_Chemistry_Elicitation::CDrawObject_Chemistry_Elicitation(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Beaker(std::max<unsigned short>(n, kFunnelLevelPoint + 1), width, height)
{
    m_nConstructPointCount = m_nPointCount;
    // Starting levels: for a height of 800 the vessel's is at 700 and the funnel's at 200. In
    // picture rows these are 367.5, in the lower bulb, and 105, in the funnel's ball.
    m_ptPoints[kLevelPoint] = QPoint(int(width / 2), int(height * 7 / 8));
    m_ptPoints[kFunnelLevelPoint] = QPoint(int(width / 2), int(height / 4));
    m_fillPlug.m_nKind = 1;
    m_fillPlug.m_nColor = 0xffa0a0a4;
    m_fillSolid.m_nKind = 3;
    m_fillSolid.m_nPattern = Qt::DiagCrossPattern; // what the brush draws and keeps a later pattern as
}

namespace {
// The device points with the frame's right side where the picture ends.
QVector<QPoint> fitted(const QPoint *p, int n)
{
    // Works on a copy, so the caller's points keep their own right side. A frame 420 high is
    // treated as 249 wide, however wide it was drawn. Since the width depends only on the height,
    // fitting points a second time changes nothing.
    QVector<QPoint> q(p, p + n);
    const int right = DXClampToInt(qint64(p[0].x()) + Picture(p).Wd);
    q[1].rx() = right;
    q[2].rx() = right;
    return q;
}
} // namespace

void CDrawObject_Chemistry_Elicitation::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    if (!pPoints || m_nPointCount <= kFunnelLevelPoint)
        return;
    QVector<QPoint> q = fitted(pPoints, m_nPointCount);
    CDrawObject_Chemistry_Beaker::DrawNormal(painter, q.data());
}

void CDrawObject_Chemistry_Elicitation::GetFillRgn2(QRegion &region, QPoint *pPoints)
{
    const Picture g(pPoints);
    QPainterPath ball;
    DxQtCorrect_Path_AddBezier(ball, g.Map(kLeftBall).constData(), 4);
    // The line goes from the foot of the left side to the head of the right one, so the path
    // crosses itself and by the odd-even rule leaves out parts above and below the crossing. The
    // four-sided piece added next fills them, and the last piece is the stem down to row 407.
    ball.lineTo(g({120.5, 47}));
    const QVector<QPoint> right = g.Map(kRightBall);
    ball.cubicTo(right[1], right[2], right[3]);
    ball.setFillRule(Qt::OddEvenFill);
    region = DxQtCorrect_PathToRegion(ball);
    region += DXVesselPolygonRegion({g({86.5, 47}), g({88, 157}), g({119, 157}), g({120.5, 47})});
    region += DXVesselPolygonRegion({g({88, 157}), g({93, 407}), g({114, 407}), g({119, 157})});
}

void CDrawObject_Chemistry_Elicitation::GetFillRgn(QRegion &region, QPoint *pPoints)
{
    // Emptied first, so an early return leaves no region rather than the caller's old one.
    region = QRegion();
    if (!pPoints || m_nPointCount <= kFunnelLevelPoint)
        return;
    QVector<QPoint> q = fitted(pPoints, m_nPointCount);
    // Has to come before the body is added, because GetFillRgn2 assigns to the region and would
    // discard what it held.
    GetFillRgn2(region, q.data());
    const Picture g(q.constData());
    QPainterPath body;
    DxQtCorrect_Path_AddBezier(body, g.Map(kBody).constData(), 46);
    body.closeSubpath();
    region += DxQtCorrect_PathToRegion(body);
}

void CDrawObject_Chemistry_Elicitation::DrawLiquit(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Chemistry_Beaker::DrawLiquit(painter, pPoints);
    // The funnel's own level, as the vessel's is drawn, within the funnel.
    QVector<QPoint> q(pPoints, pPoints + m_nPointCount);
    // The funnel's level takes the vessel's place in a copy of the points, so LiquidRegion and
    // DrawSurface can be used for it unchanged while the object's own points stay as they are.
    q[kLevelPoint] = q[kFunnelLevelPoint];
    {
        // The window objects act through their lifetime: each region is built while its own window
        // exists, and the braces end the first before the second is made.
        const DXRegionWindow shown(DXVesselShownWindow(painter));
        QRegion funnel;
        GetFillRgn2(funnel, q.data());
        FillRegion(painter, m_fillLiquid, LiquidRegion(funnel, q.constData()));
    }
    QRegion along;
    {
        const DXRegionWindow window(SurfaceWindow(q.constData()));
        GetFillRgn2(along, q.data());
    }
    DrawSurface(painter, q.data(), along);
}

void CDrawObject_Chemistry_Elicitation::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    const Picture g(pPoints);
    painter.setRenderHint(QPainter::Antialiasing, true);
    SelectContour(painter);
    // The funnel: mouth, neck, ball and stem.
    ring(painter, g, 0, 5);
    painter.drawLine(g({82.5, 5}), g({86.5, 47}));
    painter.drawLine(g({120.5, 47}), g({124.5, 5}));
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map(kLeftBall).constData(), 4);
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map(kRightBall).constData(), 4);
    polyline(painter, g.Map<4>({{88, 157}, {93, 407}, {114, 407}, {119, 157}}));
    // The vessel's neck.
    ring(painter, g, 176, 181);
    polyline(painter, g.Map<4>({{82.5, 181}, {84.5, 201}, {122.5, 201}, {124.5, 181}}));
    if (m_bSolid) {
        QPainterPath solid;
        DxQtCorrect_Path_AddBezier(solid, g.Map(kSolid).constData(), 16);
        solid.closeSubpath();
        // The saved state keeps the granules' brush from filling the closed shapes drawn later.
        // While a drag shape is drawn the brush is not selected at all.
        painter.save();
        if (!m_bDrawDragShape)
            m_fillSolid.Select(painter, GetDrawModes());
        DXDrawShownPath(painter, solid);
        painter.restore();
    }
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map(kDrain).constData(), 13);
    if (m_bBottomPlug) {
        // A cord from the outlet's upper edge to a ring.
        const QPoint A = g({40.88, 315.46}), B = g({15.88, 338.46});
        // For H = 420, k = 2 * 23 / 3 = 15 and r = 11: the ring's centre lies 15 left of and 15
        // above the middle of A and B, and its box, from P - 11 to P + 10 with both corners
        // included, is 22 across.
        const int k = DXClampToInt(2 * (23 * g.H / 420) / 3);
        const int r = DXClampToInt(23 * g.H / 840);
        const QPoint P = (A + B) / 2 - QPoint(k, k);
        const QPoint cord[4] = {A, P + QPoint(1, -1), P + QPoint(-1, 1), B};
        DxQtCorrect_Painter_DrawPolygon(painter, cord, 4);
        circle(painter, P - QPoint(r, r), P + QPoint(r - 1, r - 1));
    }
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map(kOutlet).constData(), 13);
    if (m_bTube) {
        // The plugs belong to the tube: without m_bTube neither is drawn and m_fillPlug has no
        // visible effect. The outlet's neck above is drawn either way.
        const QVector<QPoint> tube = g.Map(kTube), outer = g.Map(kOuterPlug), inner = g.Map(kInnerPlug);
        polyline(painter, tube);
        DxQtCorrect_Painter_DrawPolygon(painter, outer.constData(), 4);
        painter.save();
        if (!m_bDrawDragShape)
            m_fillPlug.Select(painter, GetDrawModes());
        QPainterPath plugs;
        DxQtCorrect_Path_AddPolygon(plugs, inner.constData(), 4);
        DxQtCorrect_Path_AddPolygon(plugs, outer.constData(), 4);
        DXDrawShownPath(painter, plugs);
        painter.restore();
        DxQtCorrect_Painter_DrawBeziers(painter, g.Map(kCock).constData(), 25);
        polyline(painter, g.Map(kStem));
        circle(painter, g({222.5, 158.43}), g({228.31, 165.43}));
        circle(painter, g({223.08, 159.13}), g({227.73, 164.73}));
        circle(painter, g({223.37, 184.68}), g({226.28, 188.18}));
    }
    DxQtCorrect_Painter_DrawBeziers(painter, g.Map(kBody).constData(), 46);
}

void CDrawObject_Chemistry_Elicitation::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount <= kFunnelLevelPoint)
        return;
    QPoint *w = m_ptWorkPoints;
    if (k == kLevelPoint || k == kFunnelLevelPoint) {
        QPoint &level = w[k];
        level = DXAddClamped(level, QPoint(dx, dy));
        // The frame may be upside down, so the smaller and larger of its two heights are found
        // first.
        level.ry() = std::clamp(level.y(), std::min(w[0].y(), w[3].y()), std::max(w[0].y(), w[3].y()));
        // Sideways the level point stays kLevelInset inside both edges. The right limit is applied
        // last and wins when the frame is too narrow for both.
        level.rx() = std::min(std::max(level.x(), w[0].x() + kLevelInset), w[1].x() - kLevelInset);
        return;
    }
    if (k < 0 || k > 3)
        return;
    // Both levels keep their places in the frame.
    const QRect before = GetChangeRect();
    // Taken before the corners move, as they cannot be worked out afterwards. QRect's right() and
    // bottom() are inclusive, hence the + 1: in a frame from 0 to 99 a level at 25 gives 0.25, and
    // after a resize to 0 to 199 it lands at 50. The loop relies on the funnel's level point
    // following the vessel's directly.
    double f[2][2];
    for (int i = 0; i < 2; ++i) {
        const QPoint level = w[kLevelPoint + i];
        f[i][0] = double(level.x() - before.left()) / (double(before.right()) + 1 - before.left());
        f[i][1] = double(level.y() - before.top()) / (double(before.bottom()) + 1 - before.top());
    }
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    const QRect after = QRect(w[0], w[2]).normalized();
    for (int i = 0; i < 2; ++i)
        w[kLevelPoint + i] = QPoint(after.left() + DXTruncToInt(f[i][0] * (double(after.right()) + 1 - after.left())),
                                    after.top() + DXTruncToInt(f[i][1] * (double(after.bottom()) + 1 - after.top())));
}

void CDrawObject_Chemistry_Elicitation::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Elicitation *>(pSrc)) {
        m_fillPlug = p->m_fillPlug;
        m_fillSolid = p->m_fillSolid;
        m_bSolid = p->m_bSolid;
        m_bTube = p->m_bTube;
        m_bBottomPlug = p->m_bBottomPlug;
    }
}

void CDrawObject_Chemistry_Elicitation::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    // The order fixes the index that ShowOwnPage and TakeOwnPage receive: 0 for the plug, 1 for
    // the granules, then the page of parts.
    AddFillPage(pages, titles, "IDS_PROPERTY_PLUG");
    AddFillPage(pages, titles, "IDS_PROPERTY_SOLID");
    pages.append(new CPropertyElicitationCom(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_USER_COM_DEFINE"));
}

void CDrawObject_Chemistry_Elicitation::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0)
        ShowFill(pSheet, m_fillPlug);
    else if (nIndex == 1)
        ShowFill(pSheet, m_fillSolid);
    else if (auto *pParts = qobject_cast<CPropertyElicitationCom *>(pSheet)) {
        // A nonzero flag shows as ticked, and TakeOwnPage stores it back as exactly 1 or 0. A
        // sheet of another type fails the cast and is left alone.
        pParts->m_bSolid = m_bSolid != 0;
        pParts->m_bTubeAndCock = m_bTube != 0;
        pParts->m_bBottomPlug = m_bBottomPlug != 0;
    }
}

void CDrawObject_Chemistry_Elicitation::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0)
        TakeFill(pSheet, m_fillPlug);
    else if (nIndex == 1)
        TakeFill(pSheet, m_fillSolid);
    else if (auto *pParts = qobject_cast<CPropertyElicitationCom *>(pSheet)) {
        m_bSolid = pParts->m_bSolid ? 1 : 0;
        m_bTube = pParts->m_bTubeAndCock ? 1 : 0;
        m_bBottomPlug = pParts->m_bBottomPlug ? 1 : 0;
    }
}

bool CDrawObject_Chemistry_Elicitation::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // Tags other than this class's own go on to the beaker, whose properties OnSaveDeriveProperty
    // writes ahead of this block.
    if (nTag != DX_TAG_GAS_GENERATOR)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    DXReadApparatusBlock(pDevice, nLength, {m_fillPlug, m_fillSolid, m_bSolid, m_bTube, m_bBottomPlug});
    return true;
}

void CDrawObject_Chemistry_Elicitation::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    DXWriteApparatusBlock(pDevice, DX_TAG_GAS_GENERATOR, {m_fillPlug, m_fillSolid, m_bSolid, m_bTube, m_bBottomPlug});
}
