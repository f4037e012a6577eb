/*
 * Draws optics teaching objects and connects them to the ray tracing of Engine_Light_World. The
 * box creates, starts and stops the world. Mirrors, glass bodies and the light source bind
 * themselves to light items and ask for a retrace when they change, and the source then draws the
 * path kept in its item with a dot running along it. The refracting slab and prism need no world:
 * each works out its rays from its angle and index whenever it is drawn. Small shared helpers
 * convert coordinates, limit drags, handle the refraction page and read or write the refraction
 * values.
 */
#include "simulation/opticsframe.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "simulation/opticsmakers.h"
#include "simulation/raydiagrams.h"
#include "subjectpages/physicsvaluepages.h"
#include "foundation/fillbitmaphook.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Turns degrees into the radians that the std functions take: 30 * kDegree is about 0.5236. The
// stored incident angles are in degrees.
constexpr double kDegree = DX_PI / 180.0;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr quint8 kBitmapFill = 4;
constexpr quint8 kGlassBitmap = 104;
constexpr quint32 kYellow = 0xffffff00;

// The incident ray drawn from the entry point backwards, its arrowhead at
// the entry: the painter turned by degrees about it.
void DrawIncident(QPainter &painter, const tagPropertyLineArrow &record, QPoint entry, double degrees, int length,
                  const tagDrawModes &modes)
{
    // Works on a copy, so that swapping the arrowhead to the start leaves the object's own arrow
    // record as it is.
    tagPropertyLineArrow a = record;
    a.m_nStartKind = DX_ARROW_TRIANGLE;
    a.m_nEndKind = DX_ARROW_NONE;
    painter.save();
    painter.translate(entry);
    // Qt turns clockwise for positive degrees, y pointing down. The slab passes -(180 - angle):
    // for 30 that is -150, so the line runs from the entry up and to the left, and the light seems
    // to come down from there.
    painter.rotate(degrees);
    a.DrawArrowLine(painter, QPoint(0, 0), QPoint(length, 0), modes);
    painter.restore();
}

} // namespace

// --- shared ---------------------------------------------------------------------------

void DXDragUprightCorner(QPoint *w, int k, int dx, int dy, QSize least, int most)
{
    // The corners run clockwise from the top left, so the one opposite k is (k + 2) % 4 and stays
    // put. k must be 0 to 3, as it indexes w directly.
    const QPoint fixed = w[(k + 2) % 4];
    const bool left = k == 0 || k == 3, top = k == 0 || k == 1;
    // The sums are made in 64 bits, so a large drag cannot overflow before the result is clamped
    // to int below.
    qint64 x = qint64(w[k].x()) + dx, y = qint64(w[k].y()) + dy;
    // The dragged corner stops at the least size and cannot cross the fixed one. With the fixed
    // corner at (1000, 1000), least 300 by 500 and k = 0, a drag to (900, 200) gives x = 700 and y
    // = 200.
    x = left ? std::min<qint64>(x, qint64(fixed.x()) - least.width()) : std::max<qint64>(x, qint64(fixed.x()) + least.width());
    y = top ? std::min<qint64>(y, qint64(fixed.y()) - least.height()) : std::max<qint64>(y, qint64(fixed.y()) + least.height());
    // A most above 0 limits the height only; with most = 600 the y of 200 above becomes 400. It is
    // applied after the least height, so it wins if the two conflict.
    if (most > 0)
        y = top ? std::max<qint64>(y, qint64(fixed.y()) - most) : std::min<qint64>(y, qint64(fixed.y()) + most);
    const int l = DXClampToInt(left ? x : fixed.x()), r = DXClampToInt(left ? fixed.x() : x);
    const int t = DXClampToInt(top ? y : fixed.y()), b = DXClampToInt(top ? fixed.y() : y);
    // All four corners are written again from the edges, which keeps the rectangle upright and the
    // corner order unchanged.
    w[0] = QPoint(l, t);
    w[1] = QPoint(r, t);
    w[2] = QPoint(r, b);
    w[3] = QPoint(l, b);
}

// Halves go up, also below zero: 3 and 0 give 2, -3 and 0 give -1. Adding as doubles keeps two
// large coordinates from overflowing.
QPoint DXOpticsMiddle(QPoint a, QPoint b)
{
    return QPoint(int(std::floor((double(a.x()) + b.x()) / 2 + 0.5)), int(std::floor((double(a.y()) + b.y()) / 2 + 0.5)));
}

// The offset is added in floating point and converted once, so the fraction of dx or dy is dropped
// only at the end.
QPoint DXShifted(QPoint p, double dx, double dy)
{
    return QPoint(DXTruncToInt(p.x() + dx), DXTruncToInt(p.y() + dy));
}

// Returns a copy with a head at the end only; the sizes and colours of the record carry over.
tagPropertyLineArrow DXEndArrow(const tagPropertyLineArrow &record, quint8 kind)
{
    tagPropertyLineArrow a = record;
    a.m_nStartKind = DX_ARROW_NONE;
    a.m_nEndKind = kind;
    return a;
}

// A null object, or one without a parent area, gives (0, 0), so that area and document coordinates
// then coincide.
QPoint DXLightAreaOrigin(CDrawObject *pObject)
{
    CDrawObject *pArea = pObject ? pObject->GetParentAreaObject() : nullptr;
    return pArea ? pArea->GetRect().topLeft() : QPoint();
}

// Takes a point relative to the object's top left into the coordinates of the light area. For an
// object at (500, 300) in an area at (100, 100), the point (40, 20) becomes (440, 220).
// DrawingPath adds the area origin again for the way back.
QPoint DXLightAreaPoint(CGeometryObject *pObject, QPoint relative)
{
    return DXSubClamped(DXAddClamped(pObject->GetRect().topLeft(), relative), DXLightAreaOrigin(pObject));
}

// Sets the bitmap fill on the object itself, not on a copy, so its former fill kind and pattern
// are replaced at each drawing. The bitmap provider goes only into the local draw modes.
void DXSelectGlassFill(CGeometryObject *pObject, QPainter &painter)
{
    pObject->m_propFill.m_nKind = kBitmapFill;
    pObject->m_propFill.m_nPattern = kGlassBitmap;
    tagDrawModes modes = pObject->GetDrawModes();
    modes.pfnFillBitmap = DxFillBitmapProvider();
    pObject->m_propFill.Select(painter, modes);
}

// Gives null for a sheet of another type; the callers take that as the sign to hand the page to
// their base class.
CPropertyRefractionpropertydlg *DXRefractionPage(CObjectPropertySheet *sheet)
{
    return qobject_cast<CPropertyRefractionpropertydlg *>(sheet);
}

// A page and its title are appended together, since the two lists are matched by position.
void DXAddRefractionPage(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    pages.append(new CPropertyRefractionpropertydlg(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_REFRAC_SUR"));
}

// Writes one tagged block of 8 bytes, the size of a double, for each value. A null pAngle leaves
// out the angle block, as the glass bodies do, which have no incident angle of their own.
void DXWriteRefraction(QIODevice *pDevice, double index, const double *pAngle)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_REFRACTION_INDEX, 8);
    DxWrite<double>(pDevice, index);
    block.End();
    if (!pAngle)
        return;
    block.Begin(pDevice, DX_TAG_INCIDENT_ANGLE, 8);
    DxWrite<double>(pDevice, *pAngle);
    block.End();
}

// The result tells whether the tag belongs here, not whether a value was taken. An angle tag
// without pAngle is answered with false, so that the caller's base class gets its turn.
bool DXReadRefraction(QIODevice *pDevice, quint16 nTag, quint32 nLength, double &index, double *pAngle)
{
    using Page = CPropertyRefractionpropertydlg;
    const bool bIndex = nTag == DX_TAG_REFRACTION_INDEX;
    if (!bIndex && !(nTag == DX_TAG_INCIDENT_ANGLE && pAngle))
        return false;
    double value = 0;
    // A block that is too short or fails to read still counts as handled, and the present value
    // stays.
    if (nLength < 8 || !DxRead(pDevice, value))
        return true;
    // Values outside the page's limits are dropped without notice. NaN fails these comparisons
    // too, so it cannot reach the ray formulas from a document.
    if (bIndex && value >= Page::kIndexLeast && value <= Page::kIndexMost)
        index = value;
    else if (!bIndex && std::abs(value) <= Page::kAngleMost)
        *pAngle = value;
    return true;
}

// --- the frame --------------------------------------------------------------------------

Engine_Light_World *CDrawObject_Light_PhysicsBox::LightWorld() const
{
    // Null when there is no world or when it is of another kind; the start and end methods then do
    // nothing.
    return dynamic_cast<Engine_Light_World *>(World());
}

// Keeps a world that the area already has, whatever its kind, so repeated calls do not replace it.
void CDrawObject_Light_PhysicsBox::CreatePhysicsWorld()
{
    CFloatTypesetArea *pArea = Area();
    if (pArea && !pArea->m_pActiveWorld)
        pArea->m_pActiveWorld = new Engine_Light_World(pArea);
}

// Unlike CreatePhysicsWorld, this neither looks for a present world nor stores the new one in the
// area; it hands it to the caller.
Engine_Active_World *CDrawObject_Light_PhysicsBox::CreateLoadingWorld(CDXParaTypesetArea *pArea)
{
    return new Engine_Light_World(pArea);
}

// The retrace follows the start at once, so that a path is asked for without waiting for an object
// to move.
void CDrawObject_Light_PhysicsBox::ActiveWorldStart()
{
    if (Engine_Light_World *pWorld = LightWorld()) {
        pWorld->Start();
        pWorld->Retrace();
    }
}

// The world is stopped before its path and fronts are reset.
void CDrawObject_Light_PhysicsBox::ActiveWorldEnd()
{
    if (Engine_Light_World *pWorld = LightWorld()) {
        pWorld->Stop();
        pWorld->ClearPath();
        pWorld->ResetFronts();
    }
}

// --- traced shapes ----------------------------------------------------------------------

template <class Base, qint32 Kind>
Engine_Light_World *DXLightShape<Base, Kind>::TracingWorld()
{
    // An item marked as removed counts as not traced, though the object still holds it.
    Engine_Light_Item *pItem = DXLightItem(this);
    return pItem && !pItem->m_bRemoved ? pItem->LightWorld() : nullptr;
}

// When no light item can be bound, the object gets the ordinary item of its base class and behaves
// as such from then on.
template <class Base, qint32 Kind>
void DXLightShape<Base, Kind>::CreatePhysicsWorldItem()
{
    if (!DXBindLightItem(this, Kind))
        Base::CreatePhysicsWorldItem();
}

// There are three cases: a traced shape has the light retraced, a shape whose light item is
// removed or has no world does nothing, and a shape without a light item follows its base class.
template <class Base, qint32 Kind>
void DXLightShape<Base, Kind>::ActiveAdjustCDrawObject()
{
    if (Engine_Light_World *pWorld = TracingWorld())
        pWorld->Retrace();
    else if (!DXLightItem(this))
        Base::ActiveAdjustCDrawObject();
}

// With a light item the base class step is skipped; the shape is then changed by the user and the
// light follows it, not the other way round.
template <class Base, qint32 Kind>
void DXLightShape<Base, Kind>::CDrawObjectAdjustActive()
{
    if (!DXLightItem(this))
        Base::CDrawObjectAdjustActive();
}

// Writes the corners in area coordinates and returns how many: 2 for a mirror, 4 for a rectangle,
// 3 for a triangle. The caller's array must have room for them. With too few points it returns 0
// and writes nothing.
template <class Base, qint32 Kind>
int DXLightShape<Base, Kind>::LightOutline(QPoint *vertices)
{
    const int n = Kind == DX_LIGHT_MIRROR ? 2 : (Kind == DX_LIGHT_RECT ? 4 : 3);
    if (this->m_nPointCount < n)
        return 0;
    for (int i = 0; i < n; ++i)
        vertices[i] = DXLightAreaPoint(this, this->m_ptPoints[i]);
    return n;
}

// The vertex count follows from Kind and must agree with the number that LightOutline returns for
// it.
template <class Base, qint32 Kind>
DXGlassBody<Base, Kind>::DXGlassBody(unsigned short n, long width, long height)
    : DXLightShape<Base, Kind>(n, width, height)
{
    m_refraction.m_nVertexCount = Kind == DX_LIGHT_RECT ? 4 : 3;
}

// Only the index is copied; the vertex count stays as the constructor set it. A source of another
// type leaves the index alone.
template <class Base, qint32 Kind>
void DXGlassBody<Base, Kind>::Assign(CDrawObject *pSrc)
{
    Base::Assign(pSrc);
    if (auto *pBody = dynamic_cast<DXGlassBody *>(pSrc))
        m_refraction.m_dInsideIndex = pBody->m_refraction.m_dInsideIndex;
}

// The base class is asked only when the tag is not the index, as the value has otherwise been read
// from the device already. No angle is passed, so an incident angle tag goes on to the base class.
template <class Base, qint32 Kind>
bool DXGlassBody<Base, Kind>::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    return DXReadRefraction(pDevice, nTag, nLength, m_refraction.m_dInsideIndex)
           || Base::OnLoadDeriveProperty(pDevice, nTag, nLength);
}

template <class Base, qint32 Kind>
void DXGlassBody<Base, Kind>::OnSaveDeriveProperty(QIODevice *pDevice)
{
    Base::OnSaveDeriveProperty(pDevice);
    DXWriteRefraction(pDevice, m_refraction.m_dInsideIndex);
}

template <class Base, qint32 Kind>
void DXGlassBody<Base, Kind>::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    Base::CreatePropertyChildDialog(pages, titles);
    DXAddRefractionPage(pages, titles);
}

template <class Base, qint32 Kind>
void DXGlassBody<Base, Kind>::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    if (CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet))
        p->m_dRefractiveIndex = m_refraction.m_dInsideIndex;
    else
        Base::OnInitPropertyDialogData(page, sheet);
}

// A new index bends the light differently, so the change is followed by a retrace through
// ActiveAdjustCDrawObject.
template <class Base, qint32 Kind>
bool DXGlassBody<Base, Kind>::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet);
    if (!p)
        return Base::OnSavePropertyDialogData(page, sheet);
    m_refraction.m_dInsideIndex = p->m_dRefractiveIndex;
    this->ActiveAdjustCDrawObject();
    return true;
}

// The template bodies stand in this source file, so each pair of base and kind used elsewhere must
// be instantiated here; a new pair without its line fails at linking.
template class DXLightShape<CDrawObject_Basic_PureLine, DX_LIGHT_MIRROR>;
template class DXLightShape<CDrawObject_Basic_Rect, DX_LIGHT_RECT>;
template class DXLightShape<CDrawObject_Basic_Triangle, DX_LIGHT_TRIANGLE>;
template class DXGlassBody<CDrawObject_Basic_Rect, DX_LIGHT_RECT>;
template class DXGlassBody<CDrawObject_Basic_Triangle, DX_LIGHT_TRIANGLE>;

// --- the light source -------------------------------------------------------------------

CDrawObject_Photology_Physics_Refraction_Surface_sun::CDrawObject_Photology_Physics_Refraction_Surface_sun(
    unsigned short n, long size)
    : CDrawObject_Physics_Optics_Sun(n, size)
{
    // Point 2 is the aim of the light. It starts level with half the size and one and a half sizes
    // to the right: size 200 gives (300, 100).
    const int b = int(size);
    if (m_nPointCount >= 3)
        m_ptPoints[2] = QPoint(3 * b / 2, b / 2);
    m_propArrow.m_nEndKind = DX_ARROW_TRIANGLE;
}

void CDrawObject_Photology_Physics_Refraction_Surface_sun::Assign(CDrawObject *pSrc)
{
    CDrawObject_Physics_Optics_Sun::Assign(pSrc);
    if (auto *pSun = dynamic_cast<CDrawObject_Photology_Physics_Refraction_Surface_sun *>(pSrc))
        m_propArrow = pSun->m_propArrow;
    // The running dot starts over after a copy, since the key points built before belong to the
    // former path.
    ResetLightFront();
}

// The start is converted to area coordinates, but the direction comes from the object's own
// points, as a common shift does not change it. With fewer than three points the former values
// stay.
void CDrawObject_Photology_Physics_Refraction_Surface_sun::UpdateEmission()
{
    if (m_nPointCount < 3)
        return;
    m_ptEmission = DXLightAreaPoint(this, m_ptPoints[0]);
    m_dEmission = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]);
}

// Works the values out afresh on each call, so the caller gets the present position and aim even
// after a change that was not announced.
void CDrawObject_Photology_Physics_Refraction_Surface_sun::LightEmission(QPoint &point, double &direction)
{
    UpdateEmission();
    point = m_ptEmission;
    direction = m_dEmission;
}

void CDrawObject_Photology_Physics_Refraction_Surface_sun::CreatePhysicsWorldItem()
{
    // The emission is brought up to date before binding, so that the new item meets a source with
    // valid values.
    UpdateEmission();
    if (!DXBindLightItem(this, DX_LIGHT_SOURCE))
        CDrawObject_Physics_Optics_Sun::CreatePhysicsWorldItem();
}

// The emission is updated even if the item is removed or has no world; only the retrace is left
// out then. The source passes itself to Retrace, whereas the mirrors and glass bodies call it
// without an argument.
void CDrawObject_Photology_Physics_Refraction_Surface_sun::ActiveAdjustCDrawObject()
{
    Engine_Light_Item *pItem = DXLightItem(this);
    if (!pItem) {
        CDrawObject_Physics_Optics_Sun::ActiveAdjustCDrawObject();
        return;
    }
    UpdateEmission();
    if (Engine_Light_World *pWorld = pItem->LightWorld(); pWorld && !pItem->m_bRemoved)
        pWorld->Retrace(this);
}

// With a light item each call is one step of the running dot. With 5 generated key points the
// index goes 0, 1, 2, 3, 4 and back to 0; with none it stays at 0.
void CDrawObject_Photology_Physics_Refraction_Surface_sun::CDrawObjectAdjustActive()
{
    if (!DXLightItem(this)) {
        CDrawObject_Physics_Optics_Sun::CDrawObjectAdjustActive();
        return;
    }
    if (++m_nDotIndex >= m_alive.m_nGenerated)
        m_nDotIndex = 0;
}

void CDrawObject_Photology_Physics_Refraction_Surface_sun::ResetLightFront()
{
    m_alive.Reset();
    m_nDotIndex = 0;
}

// Handle 2 moves the aim alone and leaves the disc as it is; the other handles resize through the
// base class.
void CDrawObject_Photology_Physics_Refraction_Surface_sun::ChangingSize(int dx, int dy)
{
    if (m_nDragType == 2 && m_nPointCount >= 3) {
        m_ptWorkPoints[2] = DXAddClamped(m_ptWorkPoints[2], QPoint(dx, dy));
        return;
    }
    CDrawObject_Physics_Optics_Sun::ChangingSize(dx, dy);
}

QRect CDrawObject_Photology_Physics_Refraction_Surface_sun::GetViewValidRect()
{
    QRect r = CDrawObject_Physics_Optics_Sun::GetViewValidRect();
    if (m_nPointCount >= 3) {
        // The aiming arrow reaches out of the circle.
        const QPoint tip = DXAddClamped(GetRect().topLeft(), m_ptPoints[2]);
        // The margin covers the arrowhead and the line on every side of the tip: head length 12,
        // width 8 and line width 2 give 14. A smaller one could leave traces of the head when the
        // arrow moves.
        const int m = std::max<int>(m_propArrow.m_nEndLength, m_propArrow.m_nEndWidth) + m_propLine.m_nWidth;
        r |= QRect(DXSubClamped(tip, QPoint(m, m)), DXAddClamped(tip, QPoint(m, m)));
    }
    return r;
}

// Takes the traced path from area coordinates to those the painter uses here: first the area
// origin is added, then the object's rotation is undone, and outside logic coordinates the point
// is put in device units relative to the centre. Without a light item the path is empty.
QVector<QPoint> CDrawObject_Photology_Physics_Refraction_Surface_sun::DrawingPath()
{
    QVector<QPoint> out;
    Engine_Light_Item *pItem = DXLightItem(this);
    if (!pItem)
        return out;
    QPoint centre;
    // Also fills centre, which the lines below rely on. A stored angle needs no turning back, so
    // turn is then 0.
    const double angle = GetRotateInfo(centre);
    const double turn = IsRotateAngleStored() ? 0.0 : angle;
    const QPoint c = ToDevice(centre);
    const QPoint origin = DXLightAreaOrigin(this);
    out.reserve(pItem->m_arrPath.size());
    for (const QPoint &p : qAsConst(pItem->m_arrPath)) {
        QPoint q = RotatePoint(DXAddClamped(p, origin), centre, -turn);
        if (!IsDrawInLogicCoord())
            q = DXSubClamped(ToDevice(q), c);
        out.append(q);
    }
    return out;
}

void CDrawObject_Photology_Physics_Refraction_Surface_sun::initAlivePoint(const QVector<QPoint> &path)
{
    // The new list can be shorter than the last one: with the index at 30 and only 25 key points
    // left, the dot starts again at 0.
    m_alive.Build(path, 6.0);
    if (m_nDotIndex >= m_alive.m_listKeyPoint.size())
        m_nDotIndex = 0;
}

void CDrawObject_Photology_Physics_Refraction_Surface_sun::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // Set at each drawing, because a copied or loaded arrow record may carry other heads.
    m_propArrow.m_nStartKind = DX_ARROW_NONE;
    m_propArrow.m_nEndKind = DX_ARROW_TRIANGLE;
    // Drawn before the disc, so that the disc covers the beginning of the shaft.
    m_propArrow.DrawArrowLine(painter, p[0], p[2], modes);
    // The disc and its twenty rays.
    CDrawObject_Physics_Optics_Sun::DrawNormal(painter, p);

    Engine_Light_Item *pItem = DXLightItem(this);
    // A segment needs two points. During a drag the path is left out too, as it still belongs to
    // the position before the drag.
    if (!pItem || pItem->m_bRemoved || pItem->m_arrPath.size() < 2 || m_bDrawDragShape)
        return;
    const QVector<QPoint> path = DrawingPath();
    QPen pen = painter.pen();
    pen.setColor(QColor::fromRgba(kYellow));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The yellow goes into a copy of the arrow, so the aiming arrow keeps its own head colour.
    // Every segment of the path gets a head of its own.
    tagPropertyLineArrow ray = m_propArrow;
    ray.m_nEndColor = kYellow;
    for (int i = 0; i + 1 < path.size(); ++i)
        ray.DrawArrowLine(painter, path[i], path[i + 1], modes);

    painter.setPen(QPen(Qt::green));
    painter.setBrush(QBrush(Qt::green));
    // Built again when the drawing coordinates of the ray changed (a zoom).
    const int n = std::min(int(path.size()), AlivePoint::kMaxInput);
    if (!m_alive.m_byReady || m_alive.m_nInputCount != n || !std::equal(path.begin(), path.begin() + n, m_alive.m_ptInput))
        initAlivePoint(path);
    // Index 0 shows no dot, so there is one step without it in each round. The upper bound guards
    // against a list that is shorter than the step counter expects.
    if (m_nDotIndex > 0 && m_nDotIndex < m_alive.m_listKeyPoint.size()) {
        const QPoint k = m_alive.m_listKeyPoint[m_nDotIndex];
        // QRect includes both corners, so -3 to +2 makes a dot 6 units wide and high.
        painter.drawEllipse(QRect(QPoint(k.x() - 3, k.y() - 3), QPoint(k.x() + 2, k.y() + 2)));
    }
}

// --- the refracting slab ------------------------------------------------------------------

CDrawObject_photology_Physics_Refraction_surface::CDrawObject_photology_Physics_Refraction_surface(unsigned short n,
                                                                                                   long width,
                                                                                                   long height)
    : CDrawObject_Basic_Rect(n, width, height)
{
}

void CDrawObject_photology_Physics_Refraction_surface::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_Rect::Assign(pSrc);
    if (auto *pSlab = dynamic_cast<CDrawObject_photology_Physics_Refraction_surface *>(pSrc)) {
        m_dIncidentAngle = pSlab->m_dIncidentAngle;
        m_dIndex = pSlab->m_dIndex;
        m_propArrow = pSlab->m_propArrow;
    }
}

bool CDrawObject_photology_Physics_Refraction_surface::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag,
                                                                            quint32 nLength)
{
    return DXReadRefraction(pDevice, nTag, nLength, m_dIndex, &m_dIncidentAngle)
           || CDrawObject_Basic_Rect::OnLoadDeriveProperty(pDevice, nTag, nLength);
}

void CDrawObject_photology_Physics_Refraction_surface::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Basic_Rect::OnSaveDeriveProperty(pDevice);
    DXWriteRefraction(pDevice, m_dIndex, &m_dIncidentAngle);
}

void CDrawObject_photology_Physics_Refraction_surface::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                                 QStringList &titles)
{
    CDrawObject_Basic_Rect::CreatePropertyChildDialog(pages, titles);
    DXAddRefractionPage(pages, titles);
}

void CDrawObject_photology_Physics_Refraction_surface::OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    if (CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet)) {
        p->m_dIncidentAngle = m_dIncidentAngle;
        p->m_dRefractiveIndex = m_dIndex;
    } else {
        CDrawObject_Basic_Rect::OnInitPropertyDialogData(page, sheet);
    }
}

// No retrace is needed here, unlike for the glass bodies: Rays reads both values again at the next
// drawing.
bool CDrawObject_photology_Physics_Refraction_surface::OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet)
{
    CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet);
    if (!p)
        return CDrawObject_Basic_Rect::OnSavePropertyDialogData(page, sheet);
    m_dIncidentAngle = p->m_dIncidentAngle;
    m_dIndex = p->m_dRefractiveIndex;
    return true;
}

// Only the four corners resize the slab, which stays at least 300 wide and 500 high in the units
// of the working points.
void CDrawObject_photology_Physics_Refraction_surface::ChangingSize(int dx, int dy)
{
    if (m_nDragType >= 0 && m_nDragType <= 3 && m_nPointCount >= 4)
        DXDragUprightCorner(m_ptWorkPoints, m_nDragType, dx, dy, QSize(300, 500));
}

// Expects an upright rectangle from the top left clockwise, since the offsets are taken along x
// and y. The light enters at the middle of the left edge, whose normal is horizontal. As a side
// effect m_ptEntry is set, which DrawNormal uses for the incident ray.
QVector<QLine> CDrawObject_photology_Physics_Refraction_surface::Rays(const QPoint *p)
{
    QVector<QLine> rays;
    m_ptEntry = DXOpticsMiddle(p[0], p[3]);
    const double W = Distance(p[0], p[1]), H = Distance(p[0], p[3]);
    const double A = m_dIncidentAngle, a = A * kDegree;
    // Snell's law, with r measured from the horizontal normal: 30 degrees and index 1.5 give about
    // 19.5 degrees.
    const double r = std::asin(std::sin(a) / m_dIndex);
    // At exactly 90 degrees the light grazes the left edge and is drawn along it, without
    // entering.
    if (A == 90) {
        rays << QLine(p[0], p[3]);
    } else if (std::atan(0.5 * H / W) >= r) {
        // Out through the right edge, parallel to the incident ray.
        const QPoint in = DXShifted(p[0], 0, H / 2);
        const QPoint out = DXShifted(p[0], W, H / 2 + W * std::tan(r));
        rays << QLine(in, out) << QLine(out, DXShifted(out, H / 2 * std::cos(a), H / 2 * std::sin(a)));
    } else {
        // Down to the bottom edge, out there unless reflected totally.
        const double s = m_dIndex * std::sin(DX_PI_2 - r);
        const QPoint bottom = DXShifted(p[0], H / (2 * std::tan(r)), H);
        rays << QLine(m_ptEntry, bottom);
        if (s < 1) {
            const double e = std::asin(s);
            rays << QLine(bottom, DXShifted(bottom, H / 2 * std::sin(e), H / 2 * std::cos(e)));
        }
    }
    return rays;
}

void CDrawObject_photology_Physics_Refraction_surface::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    DXSelectGlassFill(this, painter);
    painter.drawPolygon(p, 4);
    painter.setBrush(Qt::NoBrush);
    const tagPropertyLineArrow arrow = DXEndArrow(m_propArrow);
    // Rays must run before the incident ray is drawn, because it sets m_ptEntry for these same
    // points.
    for (const QLine &ray : Rays(p))
        arrow.DrawArrowLine(painter, ray.p1(), ray.p2(), modes);
    // At 90 degrees the ray along the edge already shows all of the light, so no incident ray is
    // added.
    if (m_dIncidentAngle != 90)
        DrawIncident(painter, m_propArrow, m_ptEntry, -(180 - m_dIncidentAngle), DXTruncToInt(Distance(p[0], p[3]) / 2),
                     modes);
}

// --- the refracting prism ---------------------------------------------------------------

CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::
    CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral(unsigned short n, long side)
    : CDrawObject_Basic_Triangle_Equilateral(n, side)
{
}

void CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_Triangle_Equilateral::Assign(pSrc);
    if (auto *pPrism = dynamic_cast<CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral *>(pSrc)) {
        m_dIncidentAngle = pPrism->m_dIncidentAngle;
        m_dIndex = pPrism->m_dIndex;
        m_propArrow = pPrism->m_propArrow;
    }
}

bool CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::OnLoadDeriveProperty(QIODevice *pDevice,
                                                                                        quint16 nTag, quint32 nLength)
{
    return DXReadRefraction(pDevice, nTag, nLength, m_dIndex, &m_dIncidentAngle)
           || CDrawObject_Basic_Triangle_Equilateral::OnLoadDeriveProperty(pDevice, nTag, nLength);
}

void CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Basic_Triangle_Equilateral::OnSaveDeriveProperty(pDevice);
    DXWriteRefraction(pDevice, m_dIndex, &m_dIncidentAngle);
}

void CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::CreatePropertyChildDialog(
    QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    CDrawObject_Basic_Triangle_Equilateral::CreatePropertyChildDialog(pages, titles);
    DXAddRefractionPage(pages, titles);
}

void CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::OnInitPropertyDialogData(int page,
                                                                                            CObjectPropertySheet *sheet)
{
    if (CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet)) {
        p->m_dIncidentAngle = m_dIncidentAngle;
        p->m_dRefractiveIndex = m_dIndex;
    } else {
        CDrawObject_Basic_Triangle_Equilateral::OnInitPropertyDialogData(page, sheet);
    }
}

bool CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::OnSavePropertyDialogData(int page,
                                                                                            CObjectPropertySheet *sheet)
{
    CPropertyRefractionpropertydlg *p = DXRefractionPage(sheet);
    if (!p)
        return CDrawObject_Basic_Triangle_Equilateral::OnSavePropertyDialogData(page, sheet);
    m_dIncidentAngle = p->m_dIncidentAngle;
    m_dIndex = p->m_dRefractiveIndex;
    return true;
}

// Expects the top corner in p[0], the bottom left in p[1] and the bottom right in p[2], upright.
// The light enters at the middle of the left side, and m_ptEntry is set for DrawNormal as in the
// slab.
QVector<QLine> CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::Rays(const QPoint *p)
{
    QVector<QLine> rays;
    m_ptEntry = DXOpticsMiddle(p[0], p[1]);
    const double L = Distance(p[0], p[1]);
    const double A = m_dIncidentAngle, n = m_dIndex;
    const double r = std::asin(std::sin(A * kDegree) / n);
    // The law of sines in the triangle entry, bottom-right corner, exit.
    const double k = std::sin(r) * L * kSqrt3 / 2 / std::sin(150 * kDegree - r);
    const QPoint x(DXTruncToInt(p[2].x() - k / 2), DXTruncToInt(p[2].y() - k * kSqrt3 / 2));
    // The ray meets the right side at 60 degrees less r from its normal. In the same example s2 is
    // about 0.79, which gives d of about 67.6 degrees, measured from straight down: the ray leaves
    // to the right and slightly downwards.
    const double s2 = n * std::sin(60 * kDegree - r);
    // For s2 above 1 asin gives NaN; d is used only under the s2 < 1 test below.
    const double d = 120 * kDegree - std::asin(s2);
    // Perpendicular light has r = 0 and k = 0, so it goes straight to the bottom right corner and
    // is drawn onwards in the same direction.
    if (A == 0) {
        rays << QLine(m_ptEntry, p[2]) << QLine(x, DXShifted(x, L * kSqrt3 / 2, L / 2));
    } else if (A == 90) {
        // Grazing light stays on the left side and runs up to the top corner.
        rays << QLine(m_ptEntry, p[0]);
    } else {
        rays << QLine(m_ptEntry, x);
        // From s2 = 1 upwards the light is reflected totally, and only the ray inside the prism is
        // shown.
        if (s2 < 1)
            rays << QLine(x, DXShifted(x, L * std::sin(d), L * std::cos(d)));
    }
    return rays;
}

void CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 3)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    DXSelectGlassFill(this, painter);
    DXDrawShownPolygon(painter, p, 3);
    painter.setBrush(Qt::NoBrush);
    const tagPropertyLineArrow arrow = DXEndArrow(m_propArrow);
    for (const QLine &ray : Rays(p))
        arrow.DrawArrowLine(painter, ray.p1(), ray.p2(), modes);
    // The normal of the left side points up and to the left at -150 degrees, and the incident
    // angle is counted from there. At 90 the line lies along the left side, coming from below, so
    // it is drawn in that case too.
    DrawIncident(painter, m_propArrow, m_ptEntry, -(m_dIncidentAngle + 150), DXTruncToInt(Distance(p[0], p[1])), modes);
}

// --- makers -------------------------------------------------------------------------------

template <typename T>
CDrawObject *DXMakeOpticsObject(const DXClassIdRow &row)
{
    // The constructor is chosen at compile time, the one with most arguments first: the slab takes
    // width and height, the light source and the prism only a size, for which the default width
    // serves. A class with neither form is made without arguments, and the row's values are not
    // used.
    const auto n = static_cast<unsigned short>(row.points);
    if constexpr (std::is_constructible_v<T, unsigned short, long, long>)
        return new T(n, row.DefaultWidth(), row.DefaultHeight());
    else if constexpr (std::is_constructible_v<T, unsigned short, long>)
        return new T(n, row.DefaultWidth());
    else
        return new T();
}

// The maker's body is defined here only, so a class added to the factory needs its own line in
// this list to link.
template CDrawObject *DXMakeOpticsObject<CDrawObject_Light_PhysicsBox>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Surface_sun>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Surface_object1>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Surface_object2>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Surface_object3>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_photology_Physics_Refraction_surface>(const DXClassIdRow &);
template CDrawObject *
DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Surface_thus>(const DXClassIdRow &);
template CDrawObject *
DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus>(const DXClassIdRow &);
template CDrawObject *
DXMakeOpticsObject<CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_convex_imaging>(const DXClassIdRow &);
template CDrawObject *DXMakeOpticsObject<CDrawObject_Photology_Physics_Concave_imaging>(const DXClassIdRow &);
