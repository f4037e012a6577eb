#ifndef ACOUSTICS_H
#define ACOUSTICS_H

// The sound wave, a fan of concentric arcs spreading from a point source
// (point 0) to the ends of its outermost arc (points 1 and 2), and the
// tuning fork drawn in its frame.

#include "physics/physicssupport.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"

enum : quint16 { DX_TAG_SOUND_WAVE = 2310 };

class CDrawObject_Physics_Acoustics_Sound_Wave : public CDXPhysicsPages<CDrawObject_Basic_PureTriangle>
{
public:
    static constexpr quint16 kDefaultGap = 300;
    static constexpr quint16 kDefaultSourceRadius = 50;

    CDrawObject_Physics_Acoustics_Sound_Wave(unsigned short n, long width, long height);
    int GetClass() override { return 3401; }
    void Assign(CDrawObject* source) override;
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
    bool PtInRegion(QPoint devicePoint) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    QRect GetChangeRect() override;
    void ChangingSize(int dx, int dy) override;

    // The gap page: the arcs' distance in mm.
    double GetWaveGap() const { return m_nWaveGap / 100.0; }
    void SetWaveGap(double mm);

    quint16 m_nWaveGap = kDefaultGap;
    quint16 m_nSourceRadius = kDefaultSourceRadius;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Acoustics_Tuning_Fork : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;
    int GetClass() override { return 3402; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

#endif // ACOUSTICS_H
