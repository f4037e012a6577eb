/*
 * Draws three flames and a water drop, each from the four corners of the frame given to
 * DrawNormal. The two layered flames turn the frame into seven-point curves, which drawLayers
 * fills and then strokes. The blowtorch flame uses one list of line ends both to draw and to test
 * for a hit, and the drop is one curve with a highlight. Classes that add fills or a line of their
 * own save them under one tag, read them back in the same order and copy them in Assign.
 */
#include "chemistry/flames.h"

#include "chemistry/apparatusparts.h"
#include "foundation/geometryhelpers.h"

#include <QtGui/QPainter>

#include <array>

namespace {

constexpr quint32 kRed = 0xffff0000;
constexpr quint32 kWhite = 0xffffffff;
constexpr quint32 kBlack = 0xff000000;

using Layer = std::array<QPoint, 7>;

// Seven points make a start and two cubics: points 1 and 2 steer the left side down to point 3,
// points 4 and 5 steer the right side back up to point 6.
QPainterPath layerPath(const Layer &l) { return DXChainPath({l[0], l[1], l[2], l[3], l[4], l[5], l[6]}); }

// Fills the layers in order, each with its fill, then strokes them in the
// same order with the contour pen.
void drawLayers(QPainter &painter, CGeometryObject *object, const Layer *layers, tagPropertyFill *const *fills, int n)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The fills run from the outermost layer inwards, as a later one paints over an earlier one.
    // The strokes wait until the last fill is done, so an inner fill cannot cover the contour of a
    // layer round it.
    for (int i = 0; i < n; ++i)
        DXFillApparatusPath(painter, object, *fills[i], layerPath(layers[i]));
    DXSelectApparatusPen(painter, object, object->m_propLine);
    for (int i = 0; i < n; ++i)
        DXStrokeChain(painter, {layers[i][0], layers[i][1], layers[i][2], layers[i][3], layers[i][4], layers[i][5],
                                layers[i][6]});
}

// The blowtorch flame's nine lines: sides, axis and three pairs of streaks.
std::array<QPoint, 18> torchLines(const DXApparatusFrame &f)
{
    // Entries 2i and 2i + 1 are the ends of one line, and both users of the list step through it
    // in such pairs. The divisions are whole-number and in this order: a width of 85 gives hw = 42
    // and e = 126 / 4 = 31, so each side line ends 31 in from its edge.
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, W = f.W, H = f.H;
    const int hw = W / 2, e = (hw * 3) / 4, xm = x0 + W / 2;
    return {QPoint(x0, y0),          QPoint(x0 + e, y3),
            QPoint(xm, y0),          QPoint(xm, y3),
            QPoint(x1, y0),          QPoint(x1 - e, y3),
            QPoint(x0 + W / 4, y0 + H / 2), QPoint(x0 + (7 * hw) / 8, y3 - H / 20),
            QPoint(x1 - W / 4, y0 + H / 2), QPoint(x1 - (7 * hw) / 8, y3 - H / 20),
            QPoint(x0 + W / 7, y0),  QPoint(x0 + ((W / 3) * 7) / 8, y3 - (3 * H) / 5),
            QPoint(x1 - W / 7, y0),  QPoint(x1 - ((W / 3) * 7) / 8, y3 - (3 * H) / 5),
            QPoint(x0 + W / 3, y0 + H / 10), QPoint(x0 + (7 * hw) / 8, y3 - H / 3),
            QPoint(x1 - W / 3, y0 + H / 10), QPoint(x1 - (7 * hw) / 8, y3 - H / 5)};
}

} // namespace

// --- flame 1 ---------------------------------------------------------------------------------

CDrawObject_Chemistry_Blaze1::CDrawObject_Chemistry_Blaze1(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height), m_fillFire2(DXSolidFill(kWhite)), m_fillFire3(DXSolidFill(kWhite)),
      m_fillFire4(DXSolidFill(kWhite))
{
    m_propLine.m_nColor = kRed;
}

// Joins each title key to the field its page edits. A field left out of this list could still be
// saved and copied, but would get no page.
DXShapePages CDrawObject_Chemistry_Blaze1::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_FIRE2", m_fillFire2),
            DXFillPage("IDS_PROPERTY_FIRE3", m_fillFire3), DXFillPage("IDS_PROPERTY_FIRE4", m_fillFire4), DXRotatePage()};
}

// Supplies the three property dialog methods the header declares, working from Pages(), so the
// class writes none of them by hand.
DX_SHAPE_PAGES(CDrawObject_Chemistry_Blaze1)

void CDrawObject_Chemistry_Blaze1::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x2 = f.x1, y3 = f.y3, W = f.W, H = f.H, xm = x0 + W / 2;
    // The layers share the bottom point (xm, y3) and differ in their tips: with H = 100 these lie
    // 0, 50 and 80 below the top. The outer layer's lower control points lie W / 3 outside the
    // frame, but a cubic only leans towards its control points: for W = 48 the left side still
    // stays about 4 inside the edge.
    const int yh = y0 + H / 2, yi = y0 + (8 * H) / 10;
    const Layer layers[3] = {
        {QPoint(xm, y0), QPoint(x0 + W / 3, y0), QPoint(x0 - W / 3, y3), QPoint(xm, y3), QPoint(x2 + W / 3, y3),
         QPoint(x2 - W / 2, y0), QPoint(xm, y0)},
        {QPoint(xm, yh), QPoint(x0 + W / 3, yh), QPoint(x0 + W / 5, y3), QPoint(xm, y3), QPoint(x2 - W / 5, y3),
         QPoint(x2 - W / 2, yh), QPoint(xm, yh)},
        {QPoint(xm, yi), QPoint(x0 + (22 * W) / 48, yi), QPoint(x0 + W / 3, y3), QPoint(xm, y3), QPoint(x2 - W / 3, y3),
         QPoint(x2 - (22 * W) / 48, yi), QPoint(xm, yi)}};
    tagPropertyFill *const fills[3] = {&m_fillFire2, &m_fillFire3, &m_fillFire4};
    drawLayers(painter, this, layers, fills, 3);
}

bool CDrawObject_Chemistry_Blaze1::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // Another tag is refused before the device is touched, so its data stays unread.
    if (nTag != DX_TAG_FLAME1)
        return false;
    // The fields carry no names here, so the list must keep the order used in
    // OnSaveDeriveProperty; swapping two fills would swap them in a loaded drawing.
    DXReadApparatusBlock(pDevice, nLength, {m_fillFire2, m_fillFire3, m_fillFire4});
    return true;
}

void CDrawObject_Chemistry_Blaze1::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_FLAME1, {m_fillFire2, m_fillFire3, m_fillFire4});
}

void CDrawObject_Chemistry_Blaze1::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // A source of another class makes the cast null: it gives only what CGeometryObject::Assign
    // copies, and the layer fills stay as they were.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Blaze1 *>(pSrc)) {
        m_fillFire2 = p->m_fillFire2;
        m_fillFire3 = p->m_fillFire3;
        m_fillFire4 = p->m_fillFire4;
    }
}

// --- flame 2 ---------------------------------------------------------------------------------

CDrawObject_Chemistry_Blaze2::CDrawObject_Chemistry_Blaze2(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height), m_fillFire0(DXSolidFill(kWhite)), m_fillFire1(DXSolidFill(kWhite)),
      m_fillFire2(DXSolidFill(kWhite)), m_fillFire3(DXSolidFill(kWhite)), m_fillFire4(DXSolidFill(kWhite))
{
    m_propLine.m_nColor = kRed;
}

DXShapePages CDrawObject_Chemistry_Blaze2::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_FIRE0", m_fillFire0),
            DXFillPage("IDS_PROPERTY_FIRE1", m_fillFire1),       DXFillPage("IDS_PROPERTY_FIRE2", m_fillFire2),
            DXFillPage("IDS_PROPERTY_FIRE3", m_fillFire3),       DXFillPage("IDS_PROPERTY_FIRE4", m_fillFire4),
            DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Blaze2)

void CDrawObject_Chemistry_Blaze2::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x2 = f.x1, y3 = f.y3, W = f.W, H = f.H, xm = x0 + W / 2;
    // For a frame 240 by 90, q = 60 and r = 110, and the three inner layers have their tips 18, 63
    // and 80 below the top.
    const int q = W / 4, r = (11 * W) / 24, xt = x0 + r;
    const int ya = y0 + H / 5, yb = y0 + (7 * H) / 10, yc = y0 + (8 * H) / 9;
    // The two outer layers begin and end on the top edge: open at the top
    // when stroked, closed by the straight top when filled.
    const Layer layers[5] = {
        {QPoint(x0, y0), QPoint(x0 + (2 * W) / 3, y0), QPoint(x0 - W / 10, y3), QPoint(xm, y3), QPoint(x2 + W / 10, y3),
         QPoint(x2 - (2 * W) / 3, y0), QPoint(x2, y0)},
        {QPoint(x0 + q, y0), QPoint(x0 + 2 * q, y0), QPoint(x0 + q - W / 10, y3), QPoint(xm, y3),
         QPoint(x2 - q + W / 10, y3), QPoint(x2 - 2 * q, y0), QPoint(x2 - q, y0)},
        {QPoint(xm, ya), QPoint(xt, ya), QPoint(x0 + q, y3), QPoint(xm, y3), QPoint(x2 - q, y3), QPoint(x2 - r, ya),
         QPoint(xm, ya)},
        {QPoint(xm, yb), QPoint(xt, yb), QPoint(x0 + W / 3, y3), QPoint(xm, y3), QPoint(x2 - W / 3, y3),
         QPoint(x2 - (23 * W) / 48, yb), QPoint(xm, yb)},
        {QPoint(xm, yc), QPoint(x0 + (23 * W) / 48, yc), QPoint(xt, y3), QPoint(xm, y3), QPoint(x2 - r, y3),
         QPoint(x2 - W / 2, yc), QPoint(xm, yc)}};
    // Entry i fills layer i. drawLayers gets bare pointers, so the count passed with them has to
    // match both arrays.
    tagPropertyFill *const fills[5] = {&m_fillFire0, &m_fillFire1, &m_fillFire2, &m_fillFire3, &m_fillFire4};
    drawLayers(painter, this, layers, fills, 5);
}

bool CDrawObject_Chemistry_Blaze2::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_FLAME2)
        return false;
    DXReadApparatusBlock(pDevice, nLength, {m_fillFire0, m_fillFire1, m_fillFire2, m_fillFire3, m_fillFire4});
    return true;
}

void CDrawObject_Chemistry_Blaze2::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_FLAME2, {m_fillFire0, m_fillFire1, m_fillFire2, m_fillFire3, m_fillFire4});
}

void CDrawObject_Chemistry_Blaze2::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Blaze2 *>(pSrc)) {
        m_fillFire0 = p->m_fillFire0;
        m_fillFire1 = p->m_fillFire1;
        m_fillFire2 = p->m_fillFire2;
        m_fillFire3 = p->m_fillFire3;
        m_fillFire4 = p->m_fillFire4;
    }
}

// --- blowtorch flame ---------------------------------------------------------------------------

CDrawObject_Chemistry_Blowtorch_Blaze::CDrawObject_Chemistry_Blowtorch_Blaze(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    m_propLine.m_nColor = kRed;
    m_propFill = DXSolidFill(kWhite);
}

DXShapePages CDrawObject_Chemistry_Blowtorch_Blaze::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Blowtorch_Blaze)

void CDrawObject_Chemistry_Blowtorch_Blaze::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    // The same e as in torchLines, so the filled trapezoid ends where the two side lines end;
    // change one and the other has to follow. For W = 80 it is 30, which leaves a bottom edge of
    // 20, a quarter of the top.
    const int e = ((f.W / 2) * 3) / 4;
    painter.setRenderHint(QPainter::Antialiasing, true);
    DXFillApparatusPath(painter, this, m_propFill,
                        DXPolygonPath({QPoint(f.x0, f.y0), QPoint(f.x0 + e, f.y3), QPoint(f.x1 - e, f.y3),
                                       QPoint(f.x1, f.y0)}));
    DXSelectApparatusPen(painter, this, m_propLine);
    const std::array<QPoint, 18> lines = torchLines(f);
    for (size_t i = 0; i < lines.size(); i += 2)
        painter.drawLine(lines[i], lines[i + 1]);
}

bool CDrawObject_Chemistry_Blowtorch_Blaze::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    // The point is turned back to where it would lie in the unrotated frame, whose corners go into
    // d, so the lines can be worked out as for an upright flame. Only nearness to one of the nine
    // lines counts; the filled area between them does not by itself make a hit.
    const QPoint q = DXUnrotatedDevicePoints(this, point, d, 4);
    const std::array<QPoint, 18> l = torchLines(DXApparatusFrame(d));
    return DXNearSegments(q, {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10], l[11], l[12], l[13],
                              l[14], l[15], l[16], l[17]});
}

// --- water drop --------------------------------------------------------------------------------

CDrawObject_Chemistry_Water_Drop::CDrawObject_Chemistry_Water_Drop(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    m_propLine.m_nColor = kBlack;
    m_lineEffect.m_nColor = kBlack;
}

DXShapePages CDrawObject_Chemistry_Water_Drop::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill), DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Water_Drop)

void CDrawObject_Chemistry_Water_Drop::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x2 = f.x1, y3 = f.y3, W = f.W, H = f.H, xm = x0 + W / 2;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const std::initializer_list<QPoint> drop{QPoint(xm, y0), QPoint(x0 + (10 * W) / 24, y0), QPoint(x0 - W / 6, y3),
                                             QPoint(xm, y3), QPoint(x2 + W / 6, y3),         QPoint(x2 - W / 2, y0),
                                             QPoint(xm, y0)};
    DXFillApparatusPath(painter, this, m_propFill, DXChainPath(drop));
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, drop);
    DXSelectApparatusPen(painter, this, m_lineEffect);
    // The highlight is one cubic low on the left, in its own pen. For W = 84 and H = 90 it runs
    // from 21 in and 22 up to 35 in and 10 up, so it stays left of the axis at 42.
    DXStrokeChain(painter, {QPoint(x0 + W / 4, y3 - H / 4), QPoint(x0 + ((W / 2) * 3) / 7, y3 - H / 6),
                            QPoint(x0 + ((W / 2) * 4) / 5, y3 - H / 9), QPoint(x0 + ((W / 2) * 5) / 6, y3 - H / 9)});
}

bool CDrawObject_Chemistry_Water_Drop::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_WATER_DROP)
        return false;
    DXReadApparatusBlock(pDevice, nLength, {m_lineEffect});
    return true;
}

void CDrawObject_Chemistry_Water_Drop::OnSaveDeriveProperty(QIODevice *pDevice)
{
    // Only the highlight goes into this block; the contour and background are inherited fields and
    // are not written here.
    DXWriteApparatusBlock(pDevice, DX_TAG_WATER_DROP, {m_lineEffect});
}

void CDrawObject_Chemistry_Water_Drop::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Water_Drop *>(pSrc))
        m_lineEffect = p->m_lineEffect;
}
