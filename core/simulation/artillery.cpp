/*
 * Draws a cannon and fires balls from the muzzle of its drawn barrel. The angle, force and mass
 * are edited on one page, copied with the object and stored in a block of their own. Fire builds a
 * ball, places it at the muzzle and hands force and angle to the ball's item. Fire and DrawNormal
 * each work out the pivot and the barrel length, so a change to the barrel's shape must be made in
 * both.
 */
#include "simulation/artillery.h"

#include "dialogs/dxphicsobjectpropertydlgs.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "layout/paratypesetarea.h"
#include "layout/simulationhost.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"
#include "simulation/rigidmaker.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kBallSize = 150; // 0.01 mm across

// Truncated toward zero; a product that misses a whole number only by the
// rounding of its factors (sin 30 degrees) counts as that number.
int truncNear(double v)
{
    // The sine of 30 degrees times 3000 may come out just below 1500 and would be cut to 1499;
    // within 1e-6 it counts as 1500. Otherwise 2.7 gives 2 and -2.7 gives -2.
    const double whole = std::round(v);
    return DXTruncToInt(std::abs(v - whole) < 1e-6 ? whole : v);
}

// The first list fills the page from the object, the second takes the values back. Fire comes
// last, so the ball already uses the new angle, force and mass.
DX_OWN_PAGE(Launch, CDrawObject_Active_Physics_Artillery, dxphicsobjectartillerypropertydlg,
            (p->m_dAngle = f->m_dAngle, p->m_dRecoil = f->m_dForce, p->m_dShellMass = f->m_dBallMass),
            (f->m_dAngle = p->m_dAngle, f->m_dForce = p->m_dRecoil, f->m_dBallMass = p->m_dShellMass,
             f->adjustshape(), f->Fire()))

} // namespace

CDrawObject_Active_Physics_Artillery::CDrawObject_Active_Physics_Artillery(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    m_propFill.m_nKind = 4;
    m_propFill.m_nPattern = 100;
}

void CDrawObject_Active_Physics_Artillery::Assign(CDrawObject *pSrc)
{
    CDXRigidObject::Assign(pSrc);
    // A source of another class leaves the launch values as they are.
    if (auto *src = dynamic_cast<CDrawObject_Active_Physics_Artillery *>(pSrc)) {
        m_dAngle = src->m_dAngle;
        m_dForce = src->m_dForce;
        m_dBallMass = src->m_dBallMass;
    }
}

DXShapePages CDrawObject_Active_Physics_Artillery::Pages()
{
    if (!DXRigidItem(this))
        return {};
    return {LaunchPage("IDS_PROPERTY_PHICS_ARTILLERY_WORLD")};
}

bool CDrawObject_Active_Physics_Artillery::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_ARTILLERY)
        return CDXRigidObject::OnLoadDeriveProperty(pDevice, nTag, nLength);
    double angle = 0, force = 0, mass = 0;
    // Three doubles of 8 bytes. They are taken over together, so a short block leaves all three as
    // they were; the tag still counts as handled.
    if (nLength >= 24 && DxRead(pDevice, angle) && DxRead(pDevice, force) && DxRead(pDevice, mass)) {
        m_dAngle = angle;
        m_dForce = force;
        m_dBallMass = mass;
    }
    return true;
}

void CDrawObject_Active_Physics_Artillery::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDXRigidObject::OnSaveDeriveProperty(pDevice);
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_ARTILLERY, 24);
    DxWrite<double>(pDevice, m_dAngle);
    DxWrite<double>(pDevice, m_dForce);
    DxWrite<double>(pDevice, m_dBallMass);
    block.End();
}

CDrawObject *CDrawObject_Active_Physics_Artillery::Fire()
{
    Engine_Physics_Item *cannon = DXRigidItem(this);
    auto *area = dynamic_cast<CDXParaTypesetArea *>(m_pParent);
    if (!cannon || !cannon->m_pPhysicsWorld || !area)
        return nullptr;
    auto *ball = new CDrawObject_Active_Physics_Bullet(4, kBallSize);
    auto *item = new Engine_Physics_Item(ball, cannon->m_pPhysicsWorld);
    ball->m_pPhysicsItem = item;
    ball->SetTextRelation(0x40);
    ball->m_pParent = m_pParent;
    ball->m_nWidth = ball->m_nHeight = DXTruncToInt(2 * Distance(ball->m_ptPoints[1], ball->m_ptPoints[0]));
    ball->m_nAnchorLine = m_nAnchorLine;
    // The muzzle of the drawn barrel.
    const int c = m_nWidth, h = m_nHeight;
    // Negated because y grows downward: 30 degrees puts the muzzle above the pivot.
    const double t = -m_dAngle * kPi / 180.0;
    const double length = c * 3 * 0.25;
    ball->m_nX = DXClampToInt(qint64(m_nX) + c / 4 + truncNear(std::cos(t) * length));
    // The pivot lies c / 4 across and h / 2 - c / 4 down, as in DrawNormal; c / 36 is half the
    // barrel's thickness. With c = h = 3600 and 30 degrees, x is 900 + 2338 = 3238 and y is -900 -
    // 100 + 1800 - 1350 = -550, counted from m_nX and m_nY.
    ball->m_nY = DXClampToInt(qint64(m_nY) - c / 4 - c / 36 + h / 2 + truncNear(std::sin(t) * length));
    area->m_arrFloatObject.append(ball);
    ball->Init(0);
    ball->InitPt1();
    ball->ResetSubAreaPos();
    ball->RecalcSize();
    PhicsObjectPorpertyStuct &m = item->m_material;
    m.dDensity = 1.0;
    m.dRestitution = 0.5;
    m.dFriction = double(0.2f);
    m.dMass = m_dBallMass;
    m.bMovable = 1;
    m.bUseDensity = 0;
    item->m_dForceStrength = m_dForce;
    item->m_dForceDirection = m_dAngle;
    item->m_dTorqueStrength = item->m_dImpulseStrength = item->m_dImpulseDirection = 0;
    item->m_byApplyForce = 1;
    item->m_byContinuous = 0;
    item->m_bValuesGiven = true;
    DXSimulationRepaintNow(this);
    ball->adjustshape();
    return ball;
}

void CDrawObject_Active_Physics_Artillery::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    const double g = Distance(p[0], p[1]), e = Distance(p[0], p[3]);
    // The height left above the wheels, which are g / 2 across. With g = e = 3600, k is 1800 and
    // the pivot is at (900, 900) from the corner.
    const double k = e - g / 2;
    const double x0 = p[0].x(), y0 = p[0].y();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black));
    m_propFill.Select(painter, modes);
    painter.drawEllipse(QRectF(x0, y0 + e - g / 2, g / 2, g / 2));
    painter.drawEllipse(QRectF((x0 + p[1].x()) / 2, y0 + e - g / 2, g / 2, g / 2));
    painter.drawRect(QRectF(x0 + g / 6, y0, g / 6, k));
    painter.drawRect(QRectF(x0 + g / 3, y0 + 2 * k / 3, 5 * g / 12, k / 3));
    painter.drawEllipse(QPointF(x0 + g / 4, y0 + k / 2), g / 18, g / 18);
    // The barrel about the pivot, at the launch angle.
    QPainterPath barrel;
    barrel.moveTo(0, g / 36);
    barrel.lineTo(3 * g / 4, g / 36);
    DxQtCorrect_Path_arcToNoMoveTo(barrel, 3 * g / 4 - g / 36, -g / 36, g / 18, g / 18, 90, -180);
    barrel.lineTo(0, -g / 36);
    barrel.closeSubpath();
    // Moved to the pivot before turning, so the barrel turns about its own end.
    painter.translate(x0 + g / 4, y0 + k / 2);
    // Qt turns clockwise for positive angles, hence the minus. 390 degrees draws as 30; an
    // infinite or NaN angle leaves the barrel level.
    if (std::isfinite(m_dAngle))
        painter.rotate(-std::fmod(m_dAngle, 360.0));
    painter.drawPath(barrel);
    painter.restore();
}

template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Artillery>(const DXClassIdRow &);
