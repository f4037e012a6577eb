#ifndef OPTICSFRAME_H
#define OPTICSFRAME_H

// The optics frame and what is drawn in it: a light source, mirror lines,
// rectangular and triangular glass bodies, each an item of the frame's
// light world, traced again as soon as one of them changes; and the
// refracting slab and prism, which draw their own ray from an angle of
// incidence and an index and take no part in the light world.

#include "physics/opticssymbols.h"
#include "shapes/basicline.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"
#include "simulation/activebox.h"
#include "simulation/lightworld.h"

class CPropertyRefractionpropertydlg;
class Engine_Light_World;

// The refraction page's values in an object's derived properties: blocks
// the readers of earlier files skip, which then keep the defaults.
enum : quint16 {
    DX_TAG_REFRACTION_INDEX = 9690, // f64 index inside the glass
    DX_TAG_INCIDENT_ANGLE = 9691,   // f64 degrees (the refraction drawings)
};

class CDrawObject_Light_PhysicsBox : public CDrawObject_Active_Box
{
public:
    CDrawObject_Light_PhysicsBox() : CDrawObject_Active_Box(3000, 4000) {}
    int GetClass() override { return 6040; }

    void CreatePhysicsWorld() override;
    // Starting traces at once; ending forgets the rays.
    void ActiveWorldStart() override;
    void ActiveWorldEnd() override;
    Engine_Active_World *CreateLoadingWorld(CDXParaTypesetArea *pArea) override;

    Engine_Light_World *LightWorld() const;
};

// A point of an object (relative to it) in its area's coordinates, and
// back into the document.
QPoint DXLightAreaPoint(CGeometryObject *pObject, QPoint relative);
QPoint DXLightAreaOrigin(CDrawObject *pObject);

// What the traced objects share: they join the light world of their area
// as the kind given (elsewhere they are the shapes they are built on), and
// every edit traces again.
template <class Base, qint32 Kind>
class DXLightShape : public Base, public DXLightObject
{
public:
    using Base::Base;
    void CreatePhysicsWorldItem() override;
    void ActiveAdjustCDrawObject() override;
    void CDrawObjectAdjustActive() override;
    int LightOutline(QPoint *vertices) override;

protected:
    Engine_Light_World *TracingWorld();
};

// A glass body: its refraction, and the index on the refraction page.
template <class Base, qint32 Kind>
class DXGlassBody : public DXLightShape<Base, Kind>
{
public:
    DXGlassBody(unsigned short n, long width, long height);
    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    Refraction2D *LightRefraction() override { return &m_refraction; }

    Refraction2D m_refraction;
};

class CDrawObject_Photology_Physics_Refraction_Surface_sun : public CDrawObject_Physics_Optics_Sun, public DXLightObject
{
public:
    CDrawObject_Photology_Physics_Refraction_Surface_sun(unsigned short n, long size);
    int GetClass() override { return 6041; }

    void Assign(CDrawObject *pSrc) override;
    void CreatePhysicsWorldItem() override;
    // Aims again, traces again, starts the dot over.
    void ActiveAdjustCDrawObject() override;
    // The dot one key point on.
    void CDrawObjectAdjustActive() override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    // Point 0 moves the source, point 1 sets the radius, point 2 aims.
    void ChangingSize(int dx, int dy) override;
    QRect GetViewValidRect() override;

    int LightOutline(QPoint *) override { return 0; }
    void LightEmission(QPoint &point, double &direction) override;
    void ResetLightFront() override;
    // The light front along the ray in drawing coordinates.
    void initAlivePoint(const QVector<QPoint> &path);
    // The traced ray as this source draws it: each point mapped the way
    // its own points are.
    QVector<QPoint> DrawingPath();

    QPoint m_ptEmission;
    double m_dEmission = 0.0;
    AlivePoint m_alive;
    qint32 m_nDotIndex = 0;
    tagPropertyLineArrow m_propArrow;

private:
    void UpdateEmission();
};

class CDrawObject_Photology_Physics_Refraction_Surface_object1
    : public DXLightShape<CDrawObject_Basic_PureLine, DX_LIGHT_MIRROR>
{
public:
    using DXLightShape::DXLightShape;
    int GetClass() override { return 6044; }
};

class CDrawObject_Photology_Physics_Refraction_Surface_object2 : public DXGlassBody<CDrawObject_Basic_Rect, DX_LIGHT_RECT>
{
public:
    using DXGlassBody::DXGlassBody;
    int GetClass() override { return 6042; }
};

class CDrawObject_Photology_Physics_Refraction_Surface_object3
    : public DXGlassBody<CDrawObject_Basic_Triangle, DX_LIGHT_TRIANGLE>
{
public:
    using DXGlassBody::DXGlassBody;
    int GetClass() override { return 6043; }
};

// The refraction drawings keep their angle (degrees) and index; both are
// edited on the refraction page.
class CDrawObject_photology_Physics_Refraction_surface : public CDrawObject_Basic_Rect
{
public:
    CDrawObject_photology_Physics_Refraction_surface(unsigned short n, long width, long height);
    int GetClass() override { return 6034; }
    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    // The refracted and the emerging ray (the incident ray is drawn back
    // from the entry point) for the device corners.
    QVector<QLine> Rays(const QPoint *points);
    // A corner keeps the slab upright, at least 300 wide and 500 high.
    void ChangingSize(int dx, int dy) override;

    double m_dIncidentAngle = 60.0;
    double m_dIndex = 1.3;
    tagPropertyLineArrow m_propArrow;
    QPoint m_ptEntry;
};

class CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral : public CDrawObject_Basic_Triangle_Equilateral
{
public:
    CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral(unsigned short n, long side);
    int GetClass() override { return 6035; }
    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    QVector<QLine> Rays(const QPoint *points);

    double m_dIncidentAngle = 30.0;
    double m_dIndex = 1.25;
    QPoint m_ptEntry;
    tagPropertyLineArrow m_propArrow;
};

// Device-point helpers of the optics drawings: the middle of two points
// (halves upward), a point moved by a vector (truncated), an arrow record
// with only an end arrow of a kind.
QPoint DXOpticsMiddle(QPoint a, QPoint b);
QPoint DXShifted(QPoint p, double dx, double dy);
tagPropertyLineArrow DXEndArrow(const tagPropertyLineArrow &record, quint8 kind = DX_ARROW_TRIANGLE);

// A corner k (0-3) of a rectangle's working points w dragged by (dx, dy):
// the rectangle stays upright, at least `least` in size and at most `most`
// high (0: no bound), the opposite corner where it was.
void DXDragUprightCorner(QPoint *w, int k, int dx, int dy, QSize least, int most = 0);

// The fill the refraction drawings are given: bitmap 104, the glass.
void DXSelectGlassFill(CGeometryObject *pObject, QPainter &painter);
// The refraction page among an object's pages; null for another page.
CPropertyRefractionpropertydlg *DXRefractionPage(CObjectPropertySheet *sheet);
void DXAddRefractionPage(QVector<CObjectPropertySheet *> &pages, QStringList &titles);
// The refraction blocks of an object: its index, and the angle of incidence
// when it has one. Reading answers whether the block was one of them; a value
// cut short or one the page cannot give is not taken.
void DXWriteRefraction(QIODevice *pDevice, double index, const double *pAngle = nullptr);
bool DXReadRefraction(QIODevice *pDevice, quint16 nTag, quint32 nLength, double &index, double *pAngle = nullptr);

#endif // OPTICSFRAME_H
