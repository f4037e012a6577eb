#ifndef SECTIONS_H
#define SECTIONS_H

// Sections of the cylinder (833) and the cone (834): two points kept on
// their parent solid (the first derive parent) at fixed fractions of its
// height. The cone's section is a cut line between its contour lines; the
// cylinder's marks two heights and draws nothing. Documents hold them; no
// command makes them.

#include "solids/solidobject.h"

class CDrawObject_Geometry_Solid_Cylinder_Section : public CDXSolidObject<CGeometryObject>
{
public:
    CDrawObject_Geometry_Solid_Cylinder_Section(unsigned short nPoints, long width, long height);

    int GetClass() override { return 833; }
    void Init2() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsCanBeMoved() override { return false; }
    bool IsCanBeRotated() override { return false; }
    void ChangingSize(int dx, int dy) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    // The parent when it is there, of the right class and of some height.
    CGeometryObject* GetSolid();

    // Edited on the hidden-line page; not drawn.
    tagPropertyLine m_propSecondLine;

protected:
    virtual int ParentClass() const { return 830; }
    // The parent's points that the section starts on.
    virtual void StartPoints(const QPoint* parent, QPoint& first, QPoint& second) const;
    // The x of working point i (already at its new height) when the parent
    // whose working points are w changes, and when the point itself is
    // dragged.
    virtual void Follow(int i, const QPoint* w);
    virtual void Slide(int, const QPoint*) {}
    // The parent's top and bottom heights of its working points.
    virtual int TopIndex() const { return 0; }
    virtual int BottomIndex() const { return 3; }
};

class CDrawObject_Geometry_Solid_Cone_Section : public CDrawObject_Geometry_Solid_Cylinder_Section
{
public:
    using CDrawObject_Geometry_Solid_Cylinder_Section::CDrawObject_Geometry_Solid_Cylinder_Section;

    int GetClass() override { return 834; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    int ParentClass() const override { return 831; }
    void StartPoints(const QPoint* parent, QPoint& first, QPoint& second) const override;
    void Follow(int i, const QPoint* w) override;
    void Slide(int i, const QPoint* w) override { Follow(i, w); }
    int BottomIndex() const override { return 1; }
};

#endif // SECTIONS_H
