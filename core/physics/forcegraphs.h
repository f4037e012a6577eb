#ifndef FORCEGRAPHS_H
#define FORCEGRAPHS_H

// Diagrams of the composition of two forces from point 0: the parallelogram
// rule (with dotted sides, and with perpendicular components) and the
// triangle rule. Point 2 is the tip of the resultant.

#include "physics/physicssupport.h"
#include "shapes/basicquadrilateral.h"
#include "shapes/basictriangle.h"

enum : quint16 { DX_TAG_FORCE_ARROW = 2040, DX_TAG_FORCE_AUX_LINE = 2140 };

// One arrowhead (m_arrow) for the ends of every force, kept in block 2040.
template <typename Base>
class CDXForceArrows : public CDXPhysicsPages<Base>
{
public:
    using CDXPhysicsPages<Base>::CDXPhysicsPages;
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    bool IsCanBeRotated() override { return false; }

    tagPropertyArrow m_arrow = DefaultArrow();

protected:
    static tagPropertyArrow DefaultArrow();
    // Whether the forces end in heads now.
    bool WithHeads() const { return m_arrow.m_nKind != 0 && !CGeometryObject::m_bDrawDragShape; }
    // A force from a to b, with its head when there are heads.
    void Force(QPainter& painter, QPoint a, QPoint b, const tagDrawModes& modes);
};

class CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram
    : public CDXForceArrows<CDrawObject_Basic_BiasParallelogram>
{
public:
    CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram(unsigned short n, long width, long height);
    int GetClass() override { return 3120; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram
    : public CDrawObject_Physics_Mechanics_ForceGraph_Parallelogram
{
public:
    CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram(unsigned short n, long width, long height);
    int GetClass() override { return 3121; }
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    tagPropertyLine m_lineAux;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Mechanics_ForceGraph_AuxRect : public CDrawObject_Physics_Mechanics_ForceGraph_AuxParallelogram
{
public:
    CDrawObject_Physics_Mechanics_ForceGraph_AuxRect(unsigned short n, long width, long height);
    int GetClass() override { return 3122; }
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Physics_Mechanics_ForceGraph_Triangle : public CDXForceArrows<CDrawObject_Basic_PureTriangle>
{
public:
    CDrawObject_Physics_Mechanics_ForceGraph_Triangle(unsigned short n, long width, long height);
    int GetClass() override { return 3123; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    DXShapePages Pages() override;
};

#endif // FORCEGRAPHS_H
