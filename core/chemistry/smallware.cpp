/*
 * Draws and hit-tests five pieces of laboratory ware inside a four-corner frame. DrawNormal turns
 * the corners into a DXApparatusFrame and takes the outline from fractions of its width and
 * height, so the shape stretches with the frame. Curves are chains of points, one start point and
 * then three for each cubic, and bodies are filled before they are stroked so that the fill does
 * not cover the lines. The trough and the watch glass keep their measures in Trough and
 * watchGlass, which drawing and IsUponLine both read. The trough also has a second line style,
 * carried by its load, save and Assign methods.
 */
#include "chemistry/smallware.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/hittest.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <array>

namespace {

// Fills a chain's closed path with the background, then strokes it open.
void fillAndStroke(QPainter &painter, CGeometryObject *object, std::initializer_list<QPoint> chain)
{
    DXFillApparatusPath(painter, object, object->m_propFill, DXChainPath(chain));
    // The pen stays selected on return; the spoons and the watch glass go on drawing lines with
    // it.
    DXSelectApparatusPen(painter, object, object->m_propLine);
    DXStrokeChain(painter, chain);
}

// The watch glass's top, front rim and bottom, one chain.
std::array<QPoint, 10> watchGlass(const DXApparatusFrame &f)
{
    // A cubic whose two controls share a height covers three quarters of the way to it. With y0 =
    // 0, y3 = 100 and H = 100: d = 10, the ends lie at ye = 40 and the bottom's controls at 120,
    // so the bottom curve just reaches 0.25 * 40 + 0.75 * 120 = 100, the frame's lower edge.
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, H = f.H, d = H / 10, ye = y0 + H / 2 - d;
    // Halving before doubling makes an odd H lose one pixel here, in step with ye.
    const int rim = y0 + 2 * (H / 2) - 2 * d;
    // The three cubics run left to right, back, and left to right again, so they join into one
    // chain of ten points at the two ends on ye.
    return {QPoint(x0, ye),  QPoint(x0, y0),  QPoint(x1, y0),         QPoint(x1, ye),         QPoint(x1, rim),
            QPoint(x0, rim), QPoint(x0, ye),  QPoint(x0, y3 + 2 * d), QPoint(x1, y3 + 2 * d), QPoint(x1, ye)};
}

// The trough's measures.
struct Trough
{
    // Members are initialised in this order, whatever the constructor's list says: g needs W and
    // a, and l needs h and a. With W = 200 and H = 160 the wall is a = 4 thick, g = 192, h = 60, l
    // = 52 and k = 30. k is half of h, the depth at which a rim ellipse is widest and the walls
    // meet it.
    int x0, y0, x1, y3, W, H, a, g, h, l, k;
    explicit Trough(const DXApparatusFrame &f)
        : x0(f.x0), y0(f.y0), x1(f.x1), y3(f.y3), W(f.W), H(f.H), a(H / 40), g(W - 2 * a), h((3 * H) / 8),
          l(h - 2 * a), k((3 * H) / 16)
    {
    }
    // Both inner ellipses are the outer ones drawn in by the wall thickness a on every side, hence
    // the size g by l.
    QRect UpperInner() const { return QRect(x0 + a, y0 + a, g, l); }
    QRect LowerInner() const { return QRect(x0 + a, y3 - h + a, g, l); }
    // Highlights 1 to 4, as pairs of points.
    std::array<QPoint, 8> Highlights() const
    {
        // The even index is the upper end and the odd one the lower. The first highlight lies at
        // the left wall, the other three at the right, starting lower the further in they are.
        return {QPoint(x0 + W / 20, y0 + k + H / 5), QPoint(x0 + W / 20, y3 - k),
                QPoint(x1 - W / 20, y0 + k + H / 5), QPoint(x1 - W / 20, y3 - k - H / 30),
                QPoint(x1 - W / 12, y0 + k + H / 4), QPoint(x1 - W / 12, y3 - k),
                QPoint(x1 - W / 8, y0 + k + H / 3),  QPoint(x1 - W / 8, y3 - k + H / 60)};
    }
};

} // namespace

// The order of this list is the page numbering. The method is not virtual, so a derived ware that
// needs other pages has to bring its own page methods too, as the trough does.
DXShapePages DXPlainWare::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXRotatePage()};
}

DX_SHAPE_PAGES(DXPlainWare)

// --- spoons ------------------------------------------------------------------------------------

void CDrawObject_Chemistry_Burning_Spoon::DrawNormal(QPainter &painter, QPoint *p)
{
    // The frame reads all four corners, so a missing array or too few points must stop here.
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    // The bowl is a flat band at the foot of the frame. With y0 = 0 and H = 140: a = 10 and yb =
    // 130; the front curve is pulled down towards 140 and the back one up towards 123.
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y2 = f.y3, W = f.W, a = f.H / 14, yb = y2 - a;
    painter.setRenderHint(QPainter::Antialiasing, true);
    fillAndStroke(painter, this,
                  {QPoint(x0, yb), QPoint(x0 + W / 10, y2), QPoint(x1 - W / 10, y2), QPoint(x1, yb),
                   QPoint(x1 - W / 4, yb - (3 * a) / 4), QPoint(x0 + W / 4, yb - (3 * a) / 4), QPoint(x0, yb)});
    // The handle rises along the frame's right edge, from the bowl's right end to the top.
    painter.drawLine(QPoint(x1, y0), QPoint(x1, yb));
    // The front of the rim, lower than its back.
    DXStrokeChain(painter, {QPoint(x0, yb), QPoint(x0 + W / 10, y2), QPoint(x1 - W / 10, y2), QPoint(x1, yb),
                            QPoint(x1 - W / 4, yb - (3 * a) / 4), QPoint(x0 + W / 4, yb - (3 * a) / 4), QPoint(x0, yb),
                            QPoint(x0 + W / 4, y2 - (3 * a) / 4), QPoint(x0 + W / 4, y2 - (3 * a) / 4), QPoint(x1, yb)});
}

void CDrawObject_Chemistry_Drug_Spoon::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, W = f.W, H = f.H;
    // Heights are counted down from the top: for H = 240 and y0 = 0 the blade starts at yl = 192,
    // the notch where it meets the handle is at ym = 150 and the inner hollow starts at yh = 200.
    const int xe = x1 - W / 10, xm = x0 + W / 2, yl = y0 + (4 * H) / 5, ym = y0 + (15 * H) / 24, yh = y0 + (5 * H) / 6;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Sixteen points make five cubics. The point (xm, ym) stands three times, as the last control
    // of one curve, the joint and the first control of the next; with no control to give a common
    // tangent there, the outline may turn a corner.
    fillAndStroke(painter, this,
                  {QPoint(xe, y0), QPoint(x1 - W / 4, y0), QPoint(xm, yl), QPoint(x0 + W / 7, yl), QPoint(x0, yl),
                   QPoint(x0, y3 - H / 20), QPoint(x0 + W / 5, y3 - H / 15), QPoint(x0 + W / 3, y3 - H / 15),
                   QPoint(xm, ym), QPoint(xm, ym), QPoint(xm, ym), QPoint(x1 - W / 4, y0 + H / 6),
                   QPoint(xe, y0 + H / 16), QPoint(x1, y0 + H / 24), QPoint(x1, y0), QPoint(xe, y0)});
    // The hollow of the blade is only stroked, with the pen left from the outline, so the
    // background shows through unbroken.
    DXStrokeChain(painter, {QPoint(x0 + W / 6, yh), QPoint(x0 + W / 20, yh - H / 60), QPoint(x0 + W / 20, y3 - H / 14),
                            QPoint(x0 + W / 4, y3 - H / 7), QPoint(x0 + W / 4, y3 - H / 7),
                            QPoint(x0 + (2 * W) / 5, y3 - H / 4), QPoint(x0 + W / 6, yh)});
}

// --- trough ------------------------------------------------------------------------------------

DXShapePages CDrawObject_Chemistry_Flume::Pages()
{
    // The page order must suit whoever passes a page number; the highlights' line comes second,
    // between contour and background.
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill), DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Flume)

void CDrawObject_Chemistry_Flume::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const Trough t{DXApparatusFrame(p)};
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The inside: the upper rim's far half, the walls and the bottom's
    // near half.
    const QRect up = t.UpperInner(), down = t.LowerInner();
    QPainterPath inside;
    // The outline goes round once: along the upper ellipse from left to right, down the right
    // wall, along the lower ellipse from right to left and up the left wall.
    DxQtCorrect_Path_arcTo(inside, up.x(), up.y(), up.width(), up.height(), 180, 180);
    inside.lineTo(t.x1 - t.a, t.y3 - t.k);
    // This arc has to carry on from the end of the wall; a new sub-path would split the outline
    // and each piece would be filled by its own chord.
    DxQtCorrect_Path_arcToNoMoveTo(inside, down.x(), down.y(), down.width(), down.height(), 0, 180);
    inside.lineTo(t.x0 + t.a, t.y0 + t.k);
    inside.closeSubpath();
    DXFillApparatusPath(painter, this, m_propFill, inside);
    DXSelectApparatusPen(painter, this, m_propLine);
    // A QRect made from two points includes both corners, hence the - 1 to get exactly W by h.
    painter.drawEllipse(QRect(QPoint(t.x0, t.y0), QPoint(t.x0 + t.W - 1, t.y0 + t.h - 1)));
    painter.drawEllipse(up);
    painter.drawEllipse(down);
    // Of the outer bottom ellipse only half is drawn; the inner one above is drawn whole.
    DxQtCorrect_Painter_drawArc(painter, t.x0, t.y3 - t.h, t.W, t.h, 0, 180);
    painter.drawLine(t.x0, t.y0 + t.k, t.x0, t.y3 - t.k);
    painter.drawLine(t.x1, t.y0 + t.k, t.x1, t.y3 - t.k);
    painter.drawLine(t.x0 + t.a, t.y0 + t.k, t.x0 + t.a, t.y3 - t.k);
    painter.drawLine(t.x1 - t.a, t.y0 + t.k, t.x1 - t.a, t.y3 - t.k);
    // The highlights have a line style of their own, so the pen changes only after the last
    // contour line.
    DXSelectApparatusPen(painter, this, m_lineEffect);
    const std::array<QPoint, 8> lights = t.Highlights();
    for (size_t i = 0; i < lights.size(); i += 2)
        painter.drawLine(lights[i], lights[i + 1]);
}

// The walls, highlights 1, 3 and 4, and the three full ellipses.
bool CDrawObject_Chemistry_Flume::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    // The point is turned back into the upright frame and the corners come back in d, so the test
    // can use the same upright measures as the drawing.
    const QPoint q = DXUnrotatedDevicePoints(this, point, d, 4);
    const Trough t{DXApparatusFrame(d)};
    const std::array<QPoint, 8> l = t.Highlights();
    // The list is read as pairs of end points: four walls, then the chosen highlights. The
    // tolerance argument is not used.
    if (DXNearSegments(q, {QPoint(t.x0, t.y0 + t.k), QPoint(t.x0, t.y3 - t.k), QPoint(t.x1, t.y0 + t.k),
                           QPoint(t.x1, t.y3 - t.k), QPoint(t.x0 + t.a, t.y0 + t.k), QPoint(t.x0 + t.a, t.y3 - t.k),
                           QPoint(t.x1 - t.a, t.y0 + t.k), QPoint(t.x1 - t.a, t.y3 - t.k), l[0], l[1], l[4], l[5],
                           l[6], l[7]}))
        return true;
    // The same rectangles as the outer rim, UpperInner and LowerInner, written by their corners; a
    // change to those must be repeated here.
    const QRect boxes[3] = {QRect(QPoint(t.x0, t.y0), QPoint(t.x1 - 1, t.y0 + t.h - 1)),
                            QRect(QPoint(t.x0 + t.a, t.y0 + t.a), QPoint(t.x1 - t.a - 1, t.y0 + t.h - t.a - 1)),
                            QRect(QPoint(t.x0 + t.a, t.y3 + t.a - t.h), QPoint(t.x0 + t.W - t.a - 1, t.y3 - t.a - 1))};
    // The whole ellipse from 0 to 360 degrees counts, up to a distance of 5 inclusive.
    return std::any_of(boxes, boxes + 3, [&](const QRect &box) { return CalculatePointToArc(q, box, 0, 360) <= 5; });
}

bool CDrawObject_Chemistry_Flume::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // A foreign tag is refused before anything is read, so the device still stands at the block's
    // start.
    if (nTag != DX_TAG_FLUME)
        return false;
    // The list names the same field as the one in OnSaveDeriveProperty; the two must change
    // together.
    DXReadApparatusBlock(pDevice, nLength, {m_lineEffect});
    return true;
}

void CDrawObject_Chemistry_Flume::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_FLUME, {m_lineEffect});
}

void CDrawObject_Chemistry_Flume::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // The cast gives null for a source of another class; the trough then keeps its own highlight
    // style.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Flume *>(pSrc))
        m_lineEffect = p->m_lineEffect;
}

// --- dishes ------------------------------------------------------------------------------------

void CDrawObject_Chemistry_Evaporation_Dish::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, W = f.W, H = f.H;
    // With y0 = 0 and H = 200: the middle is ym = 100, the rim's ends sit at yu = 80, its front at
    // yd = 120, and the inner rim is o = 5 further in.
    const int xa = x0 + W / 6, ym = y0 + H / 2, yu = ym - H / 10, yd = ym + H / 10, o = H / 40;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The body: two cubics, each closed by its chord when filled.
    const std::initializer_list<QPoint> top{QPoint(x0, yu), QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, yu)};
    // A named list keeps its points alive to the end of the function, so the bottom can be stroked
    // twice.
    const std::initializer_list<QPoint> bottom{QPoint(x0, yu), QPoint(x0, y3), QPoint(x1, y3), QPoint(x1, yu)};
    QPainterPath body = DXChainPath(top);
    // The top lies above the chord at yu and the bottom below it, so the two sub-paths meet
    // without overlapping.
    body.addPath(DXChainPath(bottom));
    DXFillApparatusPath(painter, this, m_propFill, body);
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, top);
    DXStrokeChain(painter, bottom);
    // The rim with its spout, and the inner rim.
    DXStrokeChain(painter, {QPoint(xa, yd), QPoint(x0 + W / 8, yd), QPoint(x0, ym + H / 20), QPoint(x0, yu),
                            QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, yu), QPoint(x1, yd),
                            QPoint(x0 + (4 * W) / 7, ym + H / 5), QPoint(x0 + W / 3, ym + H / 7),
                            QPoint(xa, ym + H / 4), QPoint(xa, ym + H / 4), QPoint(xa, yd)});
    // The outer rim's points moved in by o, except that the spout's points keep their x and only
    // rise.
    DXStrokeChain(painter, {QPoint(xa + o, yd - o), QPoint(x0 + W / 8 + o, yd - o), QPoint(x0 + o, ym + H / 20 - o),
                            QPoint(x0 + o, yu), QPoint(x0 + o, y0 + o), QPoint(x0 + W - o, y0 + o),
                            QPoint(x0 + W - o, yu), QPoint(x0 + W - o, yd - o),
                            QPoint(x0 + (4 * W) / 7, ym + H / 5 - o), QPoint(x0 + W / 3, ym + H / 7 - o),
                            QPoint(xa, ym + H / 4 - o), QPoint(xa, ym + H / 4 - o), QPoint(xa + o, yd - o)});
    // Drawn again so that the bottom's line lies on top of both rims.
    DXStrokeChain(painter, bottom);
}

void CDrawObject_Chemistry_Surface_Dish::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const std::array<QPoint, 10> c = watchGlass(f);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The lens: the top and the bottom, whose controls lie below the frame.
    fillAndStroke(painter, this, {c[0], c[1], c[2], c[3], c[8], c[7], c[0]});
    // Adds the front rim, which the lens outline leaves out; the top and bottom curves are stroked
    // a second time in the same place.
    DxQtCorrect_Painter_DrawBeziers(painter, c.data(), 10);
}

// The three curves of the glass, not its frame.
bool CDrawObject_Chemistry_Surface_Dish::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    const QPoint q = DXUnrotatedDevicePoints(this, point, d, 4);
    const std::array<QPoint, 10> c = watchGlass(DXApparatusFrame(d));
    // All ten points go in as one chain, so the front rim can be hit like the other two curves, up
    // to a distance of 5.
    return CalculateBeziers(q, c.data(), 10) <= 5;
}
