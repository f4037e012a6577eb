#ifndef RULERS_H
#define RULERS_H

// Measuring instruments drawn in a frame: a ruler with a millimetre scale,
// a screw micrometer and a vernier caliper.

#include "shapes/basicrect.h"

class CDrawObject_Physics_Mechanics_Ruler : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;
    int GetClass() override { return 3110; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Mechanics_Micrometer : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;
    int GetClass() override { return 3111; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Mechanics_Caliper : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Physics_Mechanics_Caliper(unsigned short n, long width, long height);
    int GetClass() override { return 3112; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // The light fill of the screw and the thumb rest; neither stored nor
    // edited.
    tagPropertyFill m_fillLight;
};

#endif // RULERS_H
