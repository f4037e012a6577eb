/*
 * Gives the physics objects of a drawing (balls, blocks, weights, floors, incline, lever, pulley,
 * spring, groove) their starting material, property pages, pictures and drag limits. DXRigidItem
 * is the gate for everything physical: it finds an object's physics item once that item has a
 * world, and defaults, pages and body removal do nothing without one. Constructors choose a bitmap
 * fill, and the painting methods turn it into a brush through DXRigidDrawModes, which supplies the
 * bitmap source. Labels go through DXDrawRigidLabel, which keeps laid-out lines between paints.
 * Two classes also limit dragging: the spring by a flag its last paint set, the groove by clamping
 * its handles.
 */
#include "simulation/rigidbodies.h"

#include "dialogs/dxphicsobjectpropertydlgs.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "simulation/physicsitem.h"
#include "simulation/rigidmaker.h"
#include "subjectpages/dxphicsobjectporpertydlg.h"
#include "foundation/fillbitmaphook.h"
#include "foundation/textresourcehook.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr quint8 kBitmapFill = 4;
// Values the defaults table leaves as the item has them.
constexpr double kKeep = -1.0;

// The material a body of a class starts with (movable, mass from density,
// density, restitution, friction, mass), and the force a ball starts with.
struct RigidDefaults
{
    // The value GetClass returns for the object, which DXSetRigidDefaults looks up.
    int id;
    int movable;
    int useDensity;
    // A field at kKeep leaves the item's value alone, while 0 is a real value and is written: 6019
    // sets its density to 0, and 6061 keeps the restitution the item already has.
    double density, restitution, friction, mass;
    double force = kKeep, forceDirection = kKeep;
    // Minus 1 leaves the item's flag alone; 0 or more is written to it.
    int applyForce = -1;
};

// Rows that end at the mass fall back on the initializers for force, direction and applyForce, so
// those stay as the item has them. The rows for 6012 and 6031 preset a force of 99.99 at direction
// 90 but leave it switched off, as their last value is 0.
const RigidDefaults kDefaults[] = {
    {6012, 1, 0, 7.87, 0.3, 0.2, 9.9, 99.99, 90, 0},
    {6031, 1, 0, 7.87, 0.3, 0.2, 9.9, 99.99, 90, 0},
    {6024, 1, 1, 0.6, 0.6, 0.6, kKeep},
    {6022, 1, 1, 0.6, 0.6, 0.6, kKeep},
    {6023, 1, 1, 0.6, 0.6, 0.6, kKeep},
    {6018, 1, 0, kKeep, 0.3, 0.2, 50},
    {6025, 1, 0, kKeep, 0, 9.99, 100},
    {6026, 1, 0, kKeep, 0, 9.99, 20},
    {6027, 1, 0, kKeep, 0, 9.99, 10},
    {6019, 1, 1, 0, 0.5, 1.2, kKeep},
    {6028, 1, 1, 0, 0.8, 0, kKeep},
    {6029, 1, 1, 0, 0.7, 0.7, kKeep},
    {6061, 1, 1, 0.6, kKeep, 9.99, kKeep},
    {6017, 1, 1, 1.0, 1.0, 1.0, kKeep},
};

// The exact comparison of doubles holds because the table stores kKeep itself and nothing is
// computed from it. It also means that -1 can't be given as a default for any field that passes
// through here.
void keepOr(double &field, double value)
{
    if (value != kKeep)
        field = value;
}

// Both fields are needed: the kind selects a bitmap fill and the pattern says which bitmap. A
// derived constructor runs after its base, so its call replaces the base's bitmap.
void setFill(CGeometryObject *object, quint8 bitmap)
{
    object->m_propFill.m_nKind = kBitmapFill;
    object->m_propFill.m_nPattern = bitmap;
}

// --- pages -------------------------------------------------------------------------------------

// The motion page's values; the cannon ball's page shows only its force,
// and what it does not show stays as the firing set it.
void showMotion(CGeometryObject *f, dxphicsobjectftipropertydlg *p, bool all)
{
    // With no item the page keeps the values it was built with.
    Engine_Physics_Item *i = DXRigidItem(f);
    if (!i)
        return;
    p->m_bApply = i->m_byApplyForce;
    p->m_bContinuous = i->m_byContinuous;
    p->m_dForce = i->m_dForceStrength;
    p->m_dForceAngle = i->m_dForceDirection;
    // The cannon ball passes false, so the page's torque and impulse fields are not filled here;
    // takeMotion must be called with the same flag, or it would store those unfilled values.
    if (all) {
        p->m_dTorque = i->m_dTorqueStrength;
        p->m_dImpulse = i->m_dImpulseStrength;
        p->m_dImpulseAngle = i->m_dImpulseDirection;
    }
}

// The reverse of showMotion. The two must copy the same fields under the same flag, so a new field
// belongs in both.
void takeMotion(CGeometryObject *f, dxphicsobjectftipropertydlg *p, bool all)
{
    Engine_Physics_Item *i = DXRigidItem(f);
    if (!i)
        return;
    i->m_byApplyForce = p->m_bApply;
    i->m_byContinuous = p->m_bContinuous;
    i->m_dForceStrength = p->m_dForce;
    i->m_dForceDirection = p->m_dForceAngle;
    if (all) {
        i->m_dTorqueStrength = p->m_dTorque;
        i->m_dImpulseStrength = p->m_dImpulse;
        i->m_dImpulseDirection = p->m_dImpulseAngle;
    }
    // Comes last, so the object is adjusted with the complete set of new values, and is not
    // reached when there is no item.
    f->adjustshape();
}

// The statements handed to the macro use f for the object and p for the page. The name in front
// becomes the page function, so Motion is called as MotionPage in DXRigidPages, and BulletBody and
// BulletMotion serve the cannon ball's Pages.
DX_OWN_PAGE(Motion, CGeometryObject, dxphicsobjectftipropertydlg, showMotion(f, p, true), takeMotion(f, p, true))
DX_OWN_PAGE(BulletMotion, CGeometryObject, dxphicsobjectftipropertydlg, showMotion(f, p, false),
            takeMotion(f, p, false))

DX_OWN_PAGE(BulletBody, CGeometryObject, dxphicsobjectporpertydlg,
            if (Engine_Physics_Item *i = DXRigidItem(f)) p->m_physicsProperty = i->m_material,
            if (Engine_Physics_Item *i = DXRigidItem(f)) {
                // The page was filled with the whole material, but just mass, movable and
                // use-density are taken back. Any other material value on the page does not reach
                // the item.
                i->m_material.dMass = p->m_physicsProperty.dMass;
                i->m_material.bMovable = p->m_physicsProperty.bMovable;
                i->m_material.bUseDensity = p->m_physicsProperty.bUseDensity;
                f->adjustshape();
            })

// The circle of radius r about the origin with the painter's brush.
void drawDisc(QPainter &painter, double r)
{
    // Assumes the painter's origin has already been moved to the centre of the ball.
    painter.drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
}

// The filled outline of the first n drawing points.
void fillPolygon(CGeometryObject *object, QPainter &painter, const QPoint *p, int n)
{
    // The caller must have checked that p holds at least n points. Brush and pen are set between
    // save and restore, so a label drawn afterwards starts from the painter's earlier state.
    const tagDrawModes modes = DXRigidDrawModes(object);
    painter.save();
    object->m_propFill.Select(painter, modes);
    object->m_propLine.Select(painter, modes);
    DXDrawShownPolygon(painter, p, n);
    painter.restore();
}

} // namespace

// Returns null for a null object, for an item of another type and for an item without a world, so
// callers need a single test. The object's pointer is lent, not handed over.
Engine_Physics_Item *DXRigidItem(CDrawObject *pObject)
{
    auto *item = pObject ? dynamic_cast<Engine_Physics_Item *>(pObject->m_pPhysicsItem) : nullptr;
    return item && item->m_pB2World ? item : nullptr;
}

// Removes the body but keeps the item, so its material and forces remain.
void DXDropRigidBody(CDrawObject *pObject)
{
    if (Engine_Physics_Item *item = DXRigidItem(pObject))
        item->DestroyBody();
}

// Runs once per item: values that were loaded or edited after m_bValuesGiven was set are not
// overwritten by a later call.
void DXSetRigidDefaults(CDrawObject *pObject)
{
    Engine_Physics_Item *item = DXRigidItem(pObject);
    if (!item || item->m_bValuesGiven)
        return;
    // Set before the table is searched, so a class without a row counts as done too and simply
    // keeps the item's own values.
    item->m_bValuesGiven = true;
    const int id = pObject->GetClass();
    const auto *row = std::find_if(std::begin(kDefaults), std::end(kDefaults), [id](const RigidDefaults &r) { return r.id == id; });
    if (row == std::end(kDefaults))
        return;
    PhicsObjectPorpertyStuct &m = item->m_material;
    m.bMovable = quint8(row->movable);
    m.bUseDensity = quint8(row->useDensity);
    keepOr(m.dDensity, row->density);
    keepOr(m.dRestitution, row->restitution);
    keepOr(m.dFriction, row->friction);
    keepOr(m.dMass, row->mass);
    keepOr(item->m_dForceStrength, row->force);
    keepOr(item->m_dForceDirection, row->forceDirection);
    // The sign has to be tested before the cast, since quint8(-1) is 255 and would switch the
    // force on.
    if (row->applyForce >= 0)
        item->m_byApplyForce = quint8(row->applyForce);
}

// nKinds is a set of bits, tested one by one, so the pages come in the order triangle, body,
// motion whatever the combination. Without a physics item the list is empty, even if the triangle
// bit is set.
DXShapePages DXRigidPages(CGeometryObject *pObject, int nKinds)
{
    DXShapePages list;
    if (!DXRigidItem(pObject))
        return list;
    if (nKinds & DX_RIGID_TRIANGLE)
        list << DXTriangleSizePage();
    if (nKinds & DX_RIGID_BODY)
        list << DXPhysicsPage();
    if (nKinds & DX_RIGID_MOTION)
        list << MotionPage("IDS_PROPERTY_PHICS_ACTIVE_WORLD");
    return list;
}

// Works on a local copy of the draw modes and adds the provider of fill bitmaps, which the bitmap
// fills chosen by setFill depend on. Painting methods here take their modes from this function,
// not directly from GetDrawModes.
tagDrawModes DXRigidDrawModes(CGeometryObject *pObject)
{
    tagDrawModes modes = pObject->GetDrawModes();
    modes.pfnFillBitmap = DxFillBitmapProvider();
    return modes;
}

namespace {

// A label's line laid out once: painting a frame that runs draws every label
// thirty times a second, and laying a line out shapes its text each time.
// The line is placed and clipped as QPainter::drawText places a single line
// centred in a rectangle, so the label shows the same pixels.
struct RigidLabelLine
{
    // Text, font, resolution and direction together are the key of a kept line; a change in one of
    // them can change the shaping or the measurements.
    QString text;
    QFont font;
    int dpiX = 0, dpiY = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // A QTextLayout can't be copied, which is one reason the entries are held by pointer. The
    // other is that an entry keeps its address while the vector grows.
    QTextLayout layout;
    // Width is the natural text width, used to test for overflow; advance is the horizontal
    // advance, used for centring.
    qreal width = 0, height = 0, advance = 0;
};

// The laid-out line of text in the painter's font, or null for a text that
// is not one plain line.
const RigidLabelLine *rigidLabelLine(const QPainter &painter, const QString &text)
{
    // The painter must have a device, which keepsLabelLines checks first.
    const QPaintDevice *device = painter.device();
    const QFont &font = painter.font();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t'))
        || text.contains(QChar::LineSeparator) || text.back().isSpace())
        return nullptr;
    // Kept for the life of the program and searched from the front. At 256 entries the one added
    // first is dropped, however recently it was used, so a returned pointer must be used at once
    // and not stored across calls.
    static std::vector<std::unique_ptr<RigidLabelLine>> lines;
    for (const auto &l : lines) {
        if (l->direction == painter.layoutDirection() && l->dpiX == device->logicalDpiX()
            && l->dpiY == device->logicalDpiY() && l->font == font && l->text == text)
            return l.get();
    }
    // A few classes with a label each, at the sizes the zoom gives them.
    if (lines.size() >= 256)
        lines.erase(lines.begin());
    auto l = std::make_unique<RigidLabelLine>();
    l->text = text;
    l->font = font;
    l->dpiX = device->logicalDpiX();
    l->dpiY = device->logicalDpiY();
    l->direction = painter.layoutDirection();
    l->layout.setText(text);
    l->layout.setFont(font);
    QTextOption option;
    option.setTextDirection(l->direction);
    l->layout.setTextOption(option);
    // Without this QTextLayout discards most of its shaping after endLayout and would have to
    // shape the text again at each draw, which defeats keeping it.
    l->layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    // Starting at minus the leading cancels the leading added before the first line: with a
    // leading of 2 the first line goes to ceil(-2 + 2) = 0. Leading would thus count between lines
    // but not above the first.
    qreal height = -leading;
    l->layout.beginLayout();
    for (QTextLine line = l->layout.createLine(); line.isValid(); line = l->layout.createLine()) {
        // Far wider than a label, so the line is not broken for lack of room and a second line can
        // come just from a separator in the text.
        line.setLineWidth(0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0., height));
        height += line.ascent() + line.descent();
        l->width = std::max(l->width, line.naturalTextWidth());
    }
    l->layout.endLayout();
    // Nothing is stored for such a text; the caller draws it with drawText, and the next paint
    // comes through here again.
    if (l->layout.lineCount() != 1)
        return nullptr;
    l->height = height;
    l->advance = l->layout.lineAt(0).horizontalAdvance();
    lines.push_back(std::move(l));
    return lines.back().get();
}

// Only painters onto pixels keep the laid-out lines; a printer or a
// recording lays its text out as it always does.
bool keepsLabelLines(const QPainter &painter)
{
    // Tests the device before its type, so a painter without a device takes the ordinary drawText
    // path.
    const QPaintDevice *device = painter.device();
    if (!device)
        return false;
    const int type = device->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

} // namespace

// The text is looked up from pKey at each call, so a change of wording gives a new key in the kept
// lines and not an old picture. A size of 0 or less draws nothing, which is how very small balls
// lose their label.
void DXDrawRigidLabel(QPainter &painter, const QRect &rect, int nSize, const char *pKey)
{
    if (nSize <= 0 || !pKey)
        return;
    QFont font(QStringLiteral("Times"));
    font.setPixelSize(nSize);
    font.setWeight(75);
    const QString text = DxTextOfKey(QString::fromLatin1(pKey));
    painter.save();
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    const RigidLabelLine *line = keepsLabelLines(painter) ? rigidLabelLine(painter, text) : nullptr;
    if (line) {
        const QRectF r(rect);
        // Half the spare height goes above the line. The value is negative when the line is taller
        // than the rectangle, and the line then sticks out equally at both ends.
        const qreal yoff = (r.height() - line->height) / 2;
        const QRectF bounds(r.x() + (r.width() - line->width) / 2, r.y() + yoff, line->width, line->height);
        // Clips just when the text overflows: an 80 wide line in a 60 wide rectangle starts 10 to
        // its left and is cut there. Intersecting keeps a clip already set on the painter, and
        // restore takes this one off again.
        if (!r.contains(bounds))
            painter.setClipRect(r, Qt::IntersectClip);
        line->layout.lineAt(0).draw(&painter, QPointF(r.x() + (r.width() - line->advance) / 2, r.y() + yoff));
    } else {
        painter.drawText(rect, Qt::AlignCenter, text);
    }
    painter.restore();
}

// --- balls -------------------------------------------------------------------------------------

CDrawObject_Active_PhysicsObject::CDrawObject_Active_PhysicsObject(unsigned short n, long diameter)
    : CDXRigidObject(n, diameter)
{
    setFill(this, 100);
}

// The circle's result is deliberately dropped and loading always reports success.
bool CDrawObject_Active_PhysicsObject::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // A ball keeps no blocks of its own: whatever the circle does not read
    // is not newer data.
    CDrawObject_Basic_Circle::OnLoadDeriveProperty(pDevice, nTag, nLength);
    return true;
}

void CDrawObject_Active_PhysicsObject::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 2)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    // The ball is defined by two points, the centre p[0] and a point p[1] on its rim.
    double r = Distance(p[1], p[0]);
    DxQtCorrect_DrawObject_ChangeRadius(this, r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // From here to restore everything is drawn about the origin in the ball's own axes, label
    // included, so the label turns with the ball.
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 2);
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    drawDisc(painter, r);
    // The letters are a third of the radius: r = 50 gives 16 pixel text in a square from -50 to
    // 50. Below r = 3 the size truncates to 0 and no label is drawn.
    const int size = DXTruncToInt(r / 3);
    const int half = DXTruncToInt(r);
    DXDrawRigidLabel(painter, QRect(-half, -half, 2 * half, 2 * half), size, LabelKey());
    painter.restore();
}

CDrawObject_Active_Physics_Wood_Object::CDrawObject_Active_Physics_Wood_Object(unsigned short n, long diameter)
    : CDrawObject_Active_PhysicsObject(n, diameter)
{
    setFill(this, 101);
}

CDrawObject_Active_Physics_Bullet::CDrawObject_Active_Physics_Bullet(unsigned short n, long diameter)
    : CDrawObject_Active_PhysicsObject(n, diameter)
{
}

// Replaces the usual pages with the two reduced ones, which hold back what the user may change on
// a fired ball.
DXShapePages CDrawObject_Active_Physics_Bullet::Pages()
{
    if (!DXRigidItem(this))
        return {};
    return {BulletBodyPage("IDS_PROPERTY_PHICS_WORLD"), BulletMotionPage("IDS_PROPERTY_PHICS_ACTIVE_WORLD")};
}

// --- blocks ------------------------------------------------------------------------------------

CDrawObject_Active_PhysicsChump::CDrawObject_Active_PhysicsChump(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    setFill(this, 101);
}

void CDrawObject_Active_PhysicsChump::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    fillPolygon(this, painter, p, 4);
    // The label's box is a square on the edge p[0]-p[1] with its corner at p[0], so an edge 80
    // long puts the middle of the text 40 right of and 40 below p[0]. Its text stays level and 15
    // pixels high at any zoom.
    const int side = DXTruncToInt(Distance(p[0], p[1]));
    DXDrawRigidLabel(painter, QRect(p[0], QSize(side, side)), 15, LabelKey());
}

CDrawObject_Active_Physics_Iron_Chump::CDrawObject_Active_Physics_Iron_Chump(unsigned short n, long width, long height)
    : CDrawObject_Active_PhysicsChump(n, width, height)
{
    // Overrides the bitmap 101 that the base constructor has just set.
    setFill(this, 100);
}

// --- hooked weights ----------------------------------------------------------------------------

CDrawObject_Active_PhysicsWeightFive::CDrawObject_Active_PhysicsWeightFive(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    setFill(this, 100);
}

void CDrawObject_Active_PhysicsWeightFive::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    // The weight is drawn upright in a box measured along the axes, and all its parts are
    // fractions of w and h. The products are formed before the division, so small weights lose
    // less to integer truncation.
    const int w = std::abs(p[1].x() - p[0].x()), h = std::abs(p[3].y() - p[0].y());
    const int x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), x2 = p[2].x(), y3 = p[3].y();
    QPainterPath path;
    path.moveTo(x0 + 3 * w / 10, y0 + h / 8);
    const QPoint corners[] = {{x0 + 2 * w / 5, y0 + h / 8}, {x0 + 3 * w / 10, y0 + 3 * h / 10}, {x0, y0 + 3 * h / 10},
                              {x0, y3},
                              {x2, y3},
                              {x2, y0 + 3 * h / 10},
                              {x1 - 3 * w / 10, y0 + 3 * h / 10},
                              {x1 - 2 * w / 5, y0 + h / 8},
                              {x1 - 3 * w / 10, y0 + h / 8}};
    for (const QPoint &c : corners)
        path.lineTo(c);
    // The hook: two small bends and the ring over them.
    DxQtCorrect_Path_arcToNoMoveTo(path, x1 - 7 * w / 20, y0 + 3 * h / 40, w / 10, h / 20, 90, -90);
    // With w = 100 and h = 200 at the origin, the ring's box is 50 by 40 at (25, 0) and the two
    // bends have 10 by 10 boxes with their top at 15. All three centres lie at height 20, so the
    // arcs join at (75, 20) and (25, 20).
    DxQtCorrect_Path_arcToNoMoveTo(path, x0 + w / 4, y0, w / 2, h / 5, 0, -180);
    DxQtCorrect_Path_arcToNoMoveTo(path, x0 + w / 4, y0 + 3 * h / 40, w / 10, h / 20, 180, -90);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    painter.drawPath(path);
    // These two lines run across the inside of the outline, at the top of the neck and at the
    // shoulders. They are separate because the filled path passes round them.
    painter.drawLine(x0 + 2 * w / 5, y0 + h / 8, x1 - 2 * w / 5, y0 + h / 8);
    painter.drawLine(x0 + 3 * w / 10, y0 + 3 * h / 10, x1 - 3 * w / 10, y0 + 3 * h / 10);
    // Replaces the outline pen for the two upright strokes near the right side, so the outline
    // must already be drawn.
    m_lineEffect.Select(painter, modes);
    painter.drawLine(x1 - 3 * w / 20, y0 + 2 * h / 5, x1 - 3 * w / 20, y3 - 3 * h / 20);
    painter.drawLine(x1 - 3 * w / 10, y0 + h / 2, x1 - 3 * w / 10, y3 - h / 5);
    // The body part, up from the bottom edge.
    DXDrawRigidLabel(painter, QRect(x0, y3, x2 - x0, -6 * h / 10).normalized(), LabelSize(), LabelKey());
    painter.restore();
}

// --- floors ------------------------------------------------------------------------------------

CDrawObject_Active_PhysicsFloor::CDrawObject_Active_PhysicsFloor(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    // The thickness of the strip under the floor line, in document units; DrawNormal converts it
    // to pixels at each paint.
    m_wShadowLength = 500;
    m_bShadowReverse = 0;
    setFill(this, 103);
}

void CDrawObject_Active_PhysicsFloor::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 2)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    painter.save();
    // While the drag shape is drawn the strip is left out and just the floor line is painted.
    if (!m_bDrawDragShape) {
        const double t = GetAdjustAtanAngle(p[0], p[1]);
        // The strip lies at a right angle to the line, on the side the flag picks. For t = 0, a
        // thickness of 20 and no reversal, s is -90 degrees and the offset is (0, 20), down the
        // screen; reversed it is (0, -20).
        const double s = t + (m_bShadowReverse ? kPi / 2 : -kPi / 2);
        const double thickness = DXShapeRoot::DblMMToPixel(this, m_wShadowLength);
        const QPoint o(DXTruncToInt(std::cos(s) * thickness), DXTruncToInt(-std::sin(s) * thickness));
        // The corners go round the strip, with p[1] moved before p[0]; the other order would cross
        // the sides into a bow tie.
        const QPoint strip[4] = {p[0], p[1], DXAddClamped(p[1], o), DXAddClamped(p[0], o)};
        m_propFill.Select(painter, modes);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(strip, 4);
    }
    // The line is drawn after the strip, so the fill can't cover it. The strip itself has no pen,
    // which leaves its other three sides without an outline.
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(p[0], p[1]);
    painter.restore();
}

CDrawObject_Active_Physics_Ice_Floor::CDrawObject_Active_Physics_Ice_Floor(unsigned short n, long width, long height)
    : CDrawObject_Active_PhysicsFloor(n, width, height)
{
    setFill(this, 104);
}

CDrawObject_Active_Physics_Grass_Floor::CDrawObject_Active_Physics_Grass_Floor(unsigned short n, long width, long height)
    : CDrawObject_Active_PhysicsFloor(n, width, height)
{
    setFill(this, 105);
}

// --- incline, lever, fulcrum -------------------------------------------------------------------

CDrawObject_Active_PhysicsBevel::CDrawObject_Active_PhysicsBevel(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    const int w = int(width), h = int(height);
    // A right triangle with the right angle at the lower left: for w = 300 and h = 200 the slope
    // falls from (0, 0) to (300, 200), and the third corner is (0, 200).
    SetVertices(QPoint(0, 0), QPoint(w, h), QPoint(0, h));
    setFill(this, 102);
}

void CDrawObject_Active_PhysicsBevel::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 3)
        return;
    fillPolygon(this, painter, p, 3);
}

CDrawObject_Active_PhysicsLever::CDrawObject_Active_PhysicsLever(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    setFill(this, 101);
}

void CDrawObject_Active_PhysicsLever::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    // The base paints first, so the bar's own fill and outline end up on top.
    CDrawObject_Basic_Polygon_Base::DrawNormal(painter, p);
    fillPolygon(this, painter, p, 4);
}

CDrawObject_Active_PhysicsStrongHold::CDrawObject_Active_PhysicsStrongHold(unsigned short n, long side)
    : CDXRigidObject(n, side)
{
    setFill(this, 102);
}

void CDrawObject_Active_PhysicsStrongHold::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 3)
        return;
    fillPolygon(this, painter, p, 3);
}

// --- objects without a body --------------------------------------------------------------------

CDrawObject_Active_PhysicsPulley::CDrawObject_Active_PhysicsPulley(unsigned short n, long width, long height)
    : CDXBodilessObject(n, width, height)
{
    // Points 1 to 3 get fixed places whatever width and height were asked for. DrawNormal reads
    // just points 0 and 1, the two ends of the pulley's axis.
    if (m_nPointCount >= 4) {
        m_ptPoints[1] = QPoint(0, 2000);
        m_ptPoints[2] = QPoint(-500, 2500);
        m_ptPoints[3] = QPoint(500, 1500);
    }
}

void CDrawObject_Active_PhysicsPulley::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 2)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    const int L = DXTruncToInt(Distance(p[0], p[1]));
    // All parts are measured in sixteenths of the length. A hook or rod takes three units at its
    // end: L = 320 with both ends gives u = 20, a frame from c = 60 to d = 260, and r = 80, so the
    // wheel spans 80 to 240.
    const int u = L / 16;
    const int c = m_byStartStyle ? 3 * u : 0;
    const int d = m_byEndStyle ? L - 3 * u : L;
    const int r = (d - c - 2 * u) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 2);
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // A QRect built from two points includes both of them, hence the minus 1 at the far corner.
    painter.drawRect(QRect(QPoint(c, -u), QPoint(d - 1, u - 1)));
    const int cx = c + u + r;
    painter.drawEllipse(QRect(c + u, -r, 2 * r, 2 * r));
    // The two rope pieces leave the wheel at opposite sides, one r long and the other 3r.
    painter.drawLine(cx, -r, cx + r, -r);
    painter.drawLine(cx, r, cx + 3 * r, r);
    painter.setBrush(Qt::NoBrush);
    const QRectF axle(((c + d) / 2) - u / 4.0, -u / 4.0, u / 2.0, u / 2.0);
    painter.drawEllipse(axle);
    // Draws the fitting at one end: 0 is none, 2 a hook, any other value a straight rod. For L =
    // 320 the first hook has diameter 30 at 0 to 30 and its rod runs from 15 to 60; the second
    // sits at 290 to 320 with its rod back to 260.
    auto ropeEnd = [&](quint8 kind, bool first) {
        if (kind == 0)
            return;
        const int at = first ? 0 : (L + d) / 2;
        const int join = first ? c : d;
        if (kind == 2) {
            const int dia = first ? c / 2 : (L - d) / 2;
            const QRectF hook(at, -dia / 2.0, dia, dia);
            DxQtCorrect_Painter_drawArc(painter, hook, first ? 90 : 180, 270);
            painter.drawLine(QPoint(first ? at + dia / 2 : at + dia / 2, 0), QPoint(join, 0));
        } else {
            painter.drawLine(QPoint(first ? 0 : L, 0), QPoint(join, 0));
        }
    };
    ropeEnd(m_byStartStyle, true);
    ropeEnd(m_byEndStyle, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DXOpaque(GetPenColor()));
    // The axle is painted a second time, now filled with the pen colour, after the ropes and
    // fittings so that none of them crosses it.
    painter.drawEllipse(axle);
    painter.restore();
}

void CDrawObject_Active_PhysicsSpring_Circle::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 2)
        return;
    int L = DXTruncToInt(Distance(p[0], p[1]));
    // Set while painting and read by ChangingSize, so the drag limit follows the length last drawn
    // in device units. A longer spring is drawn just kMaxLength long from its first end.
    m_bStretched = L > kMaxLength;
    L = std::min(L, kMaxLength);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 2);
    // Multiplies before dividing, so truncation does not add up along the spring: L = 80 gives 0,
    // 10, 20 and so on to 70.
    auto x = [L](int i) { return i * L / 8; };
    painter.drawLine(x(0), -5, x(0), 5);
    painter.drawLine(x(7) + L / 8, -5, x(7) + L / 8, 5);
    for (int i = 0; i <= 6; ++i)
        DxQtCorrect_Painter_drawArc(painter, QRectF(x(i), -15, L / 6.0, 30), 0, -180);
    // The last coil is L / 8 wide instead of L / 6, so for L = 80 it ends on the closing bar at 80
    // and not beyond it at 83.
    DxQtCorrect_Painter_drawArc(painter, QRectF(x(7), -15, L / 8.0, 30), 0, -180);
    for (int i = 1; i <= 7; ++i)
        DxQtCorrect_Painter_drawArc(painter, QRectF(x(i) - L / 48.0, -20, L / 24.0, 40), 0, 180);
    painter.restore();
}

void CDrawObject_Active_PhysicsSpring_Circle::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    // For an overstretched spring k is the dragged end and 1 - k the other. With the ends 100
    // apart a move to 90 is taken, while one that leaves 100 or more is dropped whole. Other kinds
    // of drag pass through.
    if (m_bStretched && (k == 0 || k == 1) && m_nPointCount >= 2) {
        // Only a move that brings the ends closer.
        const QPoint moved = DXAddClamped(m_ptWorkPoints[k], QPoint(dx, dy));
        const QPoint other = m_ptWorkPoints[1 - k];
        if (Distance(moved, other) >= Distance(m_ptWorkPoints[k], other))
            return;
    }
    CDrawObject_Basic_PureLine::ChangingSize(dx, dy);
}

CDrawObject_Active_Physics_Ellipse_Flute::CDrawObject_Active_Physics_Ellipse_Flute(unsigned short n, long width, long height)
    : CDXBodilessObject(n, width, height)
{
    if (m_nPointCount >= 6) {
        m_ptPoints[4] = QPoint(625, 0);
        m_ptPoints[5] = QPoint(5000, 4000);
    }
    setFill(this, 102);
}

// Brings the two groove handles back within the frame after a drag. Handle 4 slides along the top
// edge, no further than the middle (5000 in a frame from 0 to 10000) and at least kMinWidth from
// the right side; handle 5 is limited in height and keeps its x.
void CDrawObject_Active_Physics_Ellipse_Flute::KeepHandles()
{
    QPoint *w = m_ptWorkPoints;
    const qint64 left = qint64(w[0].x()) + kMargin;
    // The outer max keeps the upper limit from falling below the lower one in a narrow frame,
    // since std::clamp is undefined for crossed limits. The 64 bit sums keep large coordinates
    // from overflowing.
    const qint64 right = std::max(left, std::min((qint64(w[0].x()) + w[1].x()) / 2, qint64(w[1].x()) - kMinWidth));
    w[4] = QPoint(int(std::clamp<qint64>(w[4].x(), left, right)), w[0].y());
    const qint64 top = qint64(w[0].y()) + kDepthMargin;
    const qint64 bottom = std::max(top, qint64(w[3].y()) - kDepthMargin);
    w[5].ry() = int(std::clamp<qint64>(w[5].y(), top, bottom));
}

void CDrawObject_Active_Physics_Ellipse_Flute::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    // A negative drag type means no handle is held, and the code below needs all six points.
    if (m_nPointCount < 6 || k < 0)
        return;
    QPoint *w = m_ptWorkPoints;
    // Each groove handle moves along one axis: 4 ignores dy and 5 ignores dx.
    if (k == 4) {
        w[4].rx() = DXClampToInt(qint64(w[4].x()) + dx);
    } else if (k == 5) {
        w[5].ry() = DXClampToInt(qint64(w[5].y()) + dy);
    } else {
        // A corner drag that would shrink the frame below what the groove
        // needs is not taken (a new groove is lower than that: it may grow).
        QPoint before[6];
        std::copy(w, w + 6, before);
        CDrawObject_Physics_Mechanics_Ellipse_Flute::ChangingSize(dx, dy);
        // The differences are signed, so a corner dragged past the opposite one counts as a
        // smaller frame and not as a wide one.
        const qint64 width = qint64(w[1].x()) - w[0].x(), height = qint64(w[3].y()) - w[0].y();
        if ((width < kMinWidth && width < qint64(before[1].x()) - before[0].x())
            || (height < kMinHeight && height < qint64(before[3].y()) - before[0].y()))
            std::copy(before, before + 6, w);
    }
    // Runs after each kind of drag, also after a refused one, because a moved corner shifts the
    // limits of both handles.
    KeepHandles();
}

void CDrawObject_Active_Physics_Ellipse_Flute::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 6)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    QPainterPath path;
    // The outline is built from the drawing points at each paint, so it follows the handles
    // without stored state.
    GetPath(path, p);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    painter.drawPath(path);
    painter.restore();
}

// Explicit instantiation emits the maker of each class here, so code that sees just the template's
// declaration can link to it. A new class needs its own line, even when it has no constructor or
// drawing method above, as with the lighter and heavier weights.
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsObject>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Wood_Object>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Bullet>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsChump>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Iron_Chump>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsWeightFive>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsWeightTen>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsWeightTwo>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsWeightOne>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsFloor>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Ice_Floor>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Grass_Floor>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsBevel>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsLever>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsStrongHold>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsPulley>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsGroupPulley>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsSpring_Circle>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Ellipse_Flute>(const DXClassIdRow &);
