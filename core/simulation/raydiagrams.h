#ifndef RAYDIAGRAMS_H
#define RAYDIAGRAMS_H

// Textbook ray diagrams that draw their rays from their own points:
// reflection at a plane mirror, refraction and reflection at a glass
// block, refraction through a prism, and the images of a convex and a
// concave lens. Everything is computed at each paint in device units.
// Inside an optics frame the mirror, block and prism show a dot running
// along their rays while the frame runs.

#include "shapes/basicline.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"
#include "simulation/lightworld.h"

class QPainter;

// Marks the angle at V from the ray V->A to the ray V->B: an arc of a
// third of |VA| and its value in degrees beyond it, on B's side of the ray
// V->A (an angle of no width: side 1 the side a counter-clockwise turn
// leads to, -1 the other).
// shown, when not negative, is the value to write (the diagram measured it on
// its own points); else it is measured on the device points.
void DrawArcNum(QPoint V, QPoint A, QPoint B, QPainter &painter, int side = 1, double shown = -1);

// A dot running along a diagram's rays, and where it is.
struct DXDiagramDot
{
    AlivePoint front;
    qint32 index = 0;

    // Rebuilt from the points when not ready, then drawn (hidden at 0
    // and at the front's end).
    void Draw(QPainter &painter, const QVector<QPoint> &points);
    // One key point on, back to 0 past the end.
    void Advance();
    void Reset();
};

// The plane mirror: points 0-3 the mirror (its top edge reflecting), 4 the
// light's start S, 5 the point of incidence O.
class CDrawObject_Photology_Physics_Refraction_Surface_thus : public CDrawObject_Basic_Rect
{
public:
    CDrawObject_Photology_Physics_Refraction_Surface_thus(unsigned short n, long width, long height);
    int GetClass() override { return 3310; }

    void Assign(CDrawObject *pSrc) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    void ChangingSize(int dx, int dy) override;
    // In an optics frame: a dot along the rays, moved by the ticks.
    void CreatePhysicsWorldItem() override;
    void CDrawObjectAdjustActive() override;
    void ActiveAdjustCDrawObject() override;
    void initAlivePoint(QPoint *points);

    tagPropertyLineArrow m_propArrow;
    DXDiagramDot m_dot;

protected:
    // The refraction page's angle of incidence (degrees) and index, and S
    // placed for an angle.
    virtual double PageAngle();
    virtual double &PageIndex();
    virtual void PlaceSource(double degrees);
    virtual bool HasRefractionPage() { return false; }
    // Least width and height, and most height, of the mirror or block.
    virtual QSize MinSize() const { return QSize(300, 300); }
    virtual int MaxHeight() const { return 0; }
    // The points unrotated (document units) and a point put back.
    QPoint Unturned(int i);
    void SetTurned(int i, QPoint unturned);
};

// The glass block: the reflected and the refracted ray at its top face.
class CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus
    : public CDrawObject_Photology_Physics_Refraction_Surface_thus
{
public:
    CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus(unsigned short n, long width, long height);
    int GetClass() override { return 3311; }

    void Assign(CDrawObject *pSrc) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    void CDrawObjectAdjustActive() override;
    void ActiveAdjustCDrawObject() override;

    tagPropertyLineArrow m_propArrow2;
    Refraction2D m_refraction;
    DXDiagramDot m_refracted;
    DXDiagramDot m_reflected;

protected:
    double PageAngle() override;
    double &PageIndex() override { return m_refraction.m_dInsideIndex; }
    void PlaceSource(double degrees) override;
    bool HasRefractionPage() override { return true; }
    QSize MinSize() const override { return QSize(2500, 2500); }
    int MaxHeight() const override { return 5500; }
};

// The prism: points 0 (apex), 1, 2 the prism, 3 S, 4 O on face 0-1.
class CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle : public CDrawObject_Basic_Triangle
{
public:
    CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle(unsigned short n, long width, long height);
    int GetClass() override { return 3312; }

    void Assign(CDrawObject *pSrc) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    void ChangingSize(int dx, int dy) override;
    void CreatePhysicsWorldItem() override;
    void CDrawObjectAdjustActive() override;
    void ActiveAdjustCDrawObject() override;
    void initAlivePoint(QPoint *points);

    tagPropertyLineArrow m_propArrow;
    Refraction2D m_refraction;
    DXDiagramDot m_dot;
};

// The lenses: points 0 and 1 the lens ends, 2 the optical centre O, 3 the
// focal point F, 4 the object's foot B on the axis, 5 the object's top T.
class CDXLensDiagram : public CDrawObject_Basic_Line
{
public:
    CDXLensDiagram(unsigned short n, long width, long height, int topDivisor);

    void Assign(CDrawObject *pSrc) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    void ChangingSize(int dx, int dy) override;
    bool IsCanBeRotated() override { return false; }

    static double ObtainImageDis(double u, double f) { return 1 / (1 / f - 1 / u); }
    static double ObtainImageSize(double u, double v, double h) { return v * h / u; }

    double m_dFocalLength = 0.0;

protected:
    // A candle picture 40 wide about x, between the axis and the top.
    void DrawCandle(QPainter &painter, const char *name, int x, int axis, int top);
};

class CDrawObject_Photology_Physics_convex_imaging : public CDXLensDiagram
{
public:
    CDrawObject_Photology_Physics_convex_imaging(unsigned short n, long width, long height);
    int GetClass() override { return 3313; }
    void DrawNormal(QPainter &painter, QPoint *points) override;
};

class CDrawObject_Photology_Physics_Concave_imaging : public CDXLensDiagram
{
public:
    CDrawObject_Photology_Physics_Concave_imaging(unsigned short n, long width, long height);
    int GetClass() override { return 3314; }
    void DrawNormal(QPainter &painter, QPoint *points) override;
};

#endif // RAYDIAGRAMS_H
