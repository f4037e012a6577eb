#ifndef OPTICSSYMBOLS_H
#define OPTICSSYMBOLS_H

// Optics symbols: the sun, convex and concave lenses drawn as bodies, the
// lens symbols (a double arrow that can be moved inside its frame), convex
// and concave mirrors with hatched backs, and two schematic lens lines. The
// class names "Mirror" are the lenses and "Face" the mirrors.

#include "physics/physicssupport.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"
#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_LENS_SYMBOL = 2320 };

class CDrawObject_Physics_Optics_Sun : public CDrawObject_Basic_CircleShapeObject
{
public:
    using CDrawObject_Basic_CircleShapeObject::CDrawObject_Basic_CircleShapeObject;
    int GetClass() override { return 3301; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Optics_Convex_Mirror : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Physics_Optics_Convex_Mirror(unsigned short n, long width, long height);
    int GetClass() override { return 3302; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Optics_Concave_Mirror : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;
    int GetClass() override { return 3303; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

// Point 4 is where the symbol stands in its frame.
class CDrawObject_Physics_Optics_Convex_Mirror_Notation : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    // The symbol keeps this far (0.01 mm) inside its frame.
    static constexpr int kInset = 120;

    CDrawObject_Physics_Optics_Convex_Mirror_Notation(unsigned short n, long width, long height);
    int GetClass() override { return 3304; }
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;

    // Stored and edited, not drawn.
    tagPropertyLine m_lineCenter;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Optics_Concave_Mirror_Notation : public CDrawObject_Physics_Optics_Convex_Mirror_Notation
{
public:
    using CDrawObject_Physics_Optics_Convex_Mirror_Notation::CDrawObject_Physics_Optics_Convex_Mirror_Notation;
    int GetClass() override { return 3305; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Optics_Convex_Face : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Physics_Optics_Convex_Face(unsigned short n, long width, long height);
    int GetClass() override { return 3306; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    // The mirror's arc (centre x, and whether its hollow faces right) and
    // the side the band lies on.
    void DrawMirror(QPainter& painter, const QPoint* p, bool convex);
};

class CDrawObject_Physics_Optics_Concave_Face : public CDrawObject_Physics_Optics_Convex_Face
{
public:
    using CDrawObject_Physics_Optics_Convex_Face::CDrawObject_Physics_Optics_Convex_Face;
    int GetClass() override { return 3307; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

// The schematic lens lines: arrowheads on their ends pointing out, or
// outside them pointing in.
class CDXLensNotationLine : public CDrawObject_Basic_PureLine_NoHotJoin
{
public:
    using CDrawObject_Basic_PureLine_NoHotJoin::CDrawObject_Basic_PureLine_NoHotJoin;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    virtual bool HeadsInward() = 0;
};

class CDrawObject_Physics_Optics_Convex_Notation : public CDXLensNotationLine
{
public:
    using CDXLensNotationLine::CDXLensNotationLine;
    int GetClass() override { return 3308; }

protected:
    bool HeadsInward() override { return false; }
};

class CDrawObject_Physics_Optics_Concave_Notation : public CDXLensNotationLine
{
public:
    using CDXLensNotationLine::CDXLensNotationLine;
    int GetClass() override { return 3309; }

protected:
    bool HeadsInward() override { return true; }
};

#endif // OPTICSSYMBOLS_H
