#ifndef METERSCALES_H
#define METERSCALES_H

// Faces of measuring instruments: the meter dial, a sector with an evenly
// ticked and numbered edge, and the arc scale, an arc through three points
// carrying an outer and an inner scale with major, medium and minor ticks,
// lines joining the scales and a pointer.

#include "physics/acoustics.h"
#include "shapes/basicarc.h"

class CPropertyMeterArc;

enum : quint16 { DX_TAG_METER_DIAL = 2460, DX_TAG_ARC_METER = 2470 };

class CDrawObject_Physics_Electrics_Meter_Dial : public CDrawObject_Physics_Acoustics_Sound_Wave
{
public:
    using CDrawObject_Physics_Acoustics_Sound_Wave::CDrawObject_Physics_Acoustics_Sound_Wave;
    int GetClass() override { return 3596; }
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // The dial page: the two flags, the angle between ticks and the
    // directions of the arc's ends (degrees, counter-clockwise).
    void GetDialPage(bool& frame, bool& numbers, double& unit, double& start, double& end) const;
    void SetDialPage(bool frame, bool numbers, double unit, double start, double end);

    tagPropertyLine m_lineScale;
    quint8 m_bFrameLine = 1;
    quint8 m_bNumberMark = 1;
    quint16 m_wUnitAngle = 300; // 1/100 degree

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Electrics_ArcMeter : public CDXPhysicsPages<CDrawObject_Basic_Arc>
{
public:
    CDrawObject_Physics_Electrics_ArcMeter(unsigned short n, long size);
    int GetClass() override { return 3597; }
    QRect GetViewValidRect() override;
    bool PtInRegion(QPoint devicePoint) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsInsertContinuable() override { return false; }
    bool IsDragTagReverseOrder() override { return true; }
    void ChangingSize(int dx, int dy) override;

    // The scale page (CPropertyMeterArc): the settings as it shows them,
    // and back; the medium and minor ticks follow the major ones' length.
    void GetScalePage(CPropertyMeterArc& page) const;
    void SetScalePage(const CPropertyMeterArc& page);

    quint8 m_bOuterScale = 1;
    quint8 m_bInnerScale = 0;
    float m_fOuterStart = 0.0f;
    float m_fInnerStart = 0.0f;
    float m_fOuterStep = 1.0f;
    float m_fInnerStep = 0.2f;
    quint16 m_wOuterCount = 3;
    quint16 m_wInnerCount = 3;
    quint16 m_wOuterMajorLen = 150;
    quint16 m_wOuterMiddleLen = 120;
    quint16 m_wOuterMinorLen = 75;
    quint16 m_wInnerMajorLen = 150;
    quint16 m_wInnerMiddleLen = 120;
    quint16 m_wInnerMinorLen = 75;
    quint8 m_byOuterMiddleCount = 2;
    quint8 m_byOuterMinorCount = 10;
    quint8 m_byInnerMiddleCount = 2;
    quint8 m_byInnerMinorCount = 10;
    quint16 m_wScaleGap = 100;
    quint8 m_byLinkLineStyle = 0;
    quint8 m_byOuterFontSize = 10; // half points
    quint8 m_byInnerFontSize = 10;
    quint8 m_byOuterDecimals = 0;
    quint8 m_byInnerDecimals = 0;
    quint8 m_bPointer = 1;
    tagPropertyArrow m_arrowPointer;
    tagPropertyLine m_linePointer;

protected:
    DXShapePages Pages() override;

private:
    struct Scale;
    void DrawScale(QPainter& painter, const Scale& scale);
};

#endif // METERSCALES_H
