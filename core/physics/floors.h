#ifndef FLOORS_H
#define FLOORS_H

// Grounds of mechanics: a straight line, or an arc, with a band of hatching
// along one side.

#include "geometry/roundjoin.h"
#include "physics/physicssupport.h"
#include "shapes/basicarc.h"
#include "shapes/basicline.h"

enum : quint16 { DX_TAG_FLOOR_OLD = 2300, DX_TAG_FLOOR = 2301 };

// The band both grounds carry and its record, written only when it is not
// the default.
template <typename Base>
class CDXFloorShadow : public CDXPhysicsPages<Base>
{
public:
    static constexpr quint16 kDefaultLength = 200;

    using CDXPhysicsPages<Base>::CDXPhysicsPages;

    static tagPropertyFill DefaultShadow()
    {
        tagPropertyFill fill;
        fill.m_nKind = 3;
        // The hatch the brush draws: a pattern past it is put back to it on
        // the first paint, which would make the band differ from the default.
        fill.m_nPattern = Qt::DiagCrossPattern;
        return fill;
    }

    tagPropertyFill m_fillShadow = DefaultShadow();
    quint16 m_wShadowLength = kDefaultLength; // 0.01 mm
    quint8 m_bShadowReverse = 0;              // 1: on the other side

protected:
    void CopyShadow(CDrawObject* source);
    bool ReadShadow(QIODevice* device, quint32 length);
    void WriteShadow(QIODevice* device);
};

class CDrawObject_Physics_Mechanics_Floor : public CDXFloorShadow<CDrawObject_Basic_Line>
{
public:
    using CDXFloorShadow::CDXFloorShadow;
    int GetClass() override { return 3104; }
    void Assign(CDrawObject* source) override;
    QRect GetViewValidRect() override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Mechanics_Floor_Arc : public CDXFloorShadow<CDrawObject_Basic_Arc>
{
public:
    using CDXFloorShadow::CDXFloorShadow;
    int GetClass() override { return 3113; }
    void Assign(CDrawObject* source) override;
    QRect GetViewValidRect() override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // The hatch page: the band's width in mm, and the box that, ticked,
    // puts the band on the other side.
    double GetShadowLength() const { return m_wShadowLength / 100.0; }
    void SetShadowPage(double mm, bool flip);

protected:
    DXShapePages Pages() override;
};

// Two selected grounds joined by an arc-shaped ground touching both, made
// as a drawn figure (no links to them); the same fillet as the geometry
// round join.
class CDrawObject_Physics_Floor2_Round_Join : public CDrawObject_Physics_Mechanics_Floor_Arc
{
public:
    using CDrawObject_Physics_Mechanics_Floor_Arc::CDrawObject_Physics_Mechanics_Floor_Arc;
    int GetClass() override { return 3114; }
    bool Init(int) override { return Line2RoundJoin_Init(this, m_lines); }
    void Init2() override { Line2RoundJoin_Init2(this, m_lines); }
    bool IsCreateNoDrag() override { return true; }

private:
    DXRoundJoinLines m_lines;
};

#endif // FLOORS_H
