/*
 * Declares four vessels that build on the beaker and differ from it through virtual overrides:
 * each reports its own class number and supplies its own outline and fill region. The measuring
 * flask alone adds a data member, its stopper, and overrides the copy, property-page and load/save
 * methods as well. The measuring cylinder adds a static helper that yields its graduation marks.
 */
#ifndef VOLUMETRICVESSELS_H
#define VOLUMETRICVESSELS_H

// More liquid vessels: the volumetric flask with its ground-glass stopper,
// the graduated measuring cylinder, the reagent bottle and the wide
// water-trough vessel.

#include "chemistry/testtubes.h"

// The 16-bit type matches the nTag parameter of OnLoadDeriveProperty, so the compiler rejects a
// tag above 65535.
enum : quint16 { DX_TAG_MEASURING_FLASK = 2740 };

class CDrawObject_Chemistry_Measuring_Flask : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Measuring_Flask(unsigned short n, long width, long height)
        : CDrawObject_Chemistry_Beaker(n, width, height) {}

    int GetClass() override { return 4007; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
    // Fields declared in this class are unknown to the beaker's code. A new one has to be handled
    // here and in both OnLoadDeriveProperty and OnSaveDeriveProperty, or it is lost on copying or
    // saving.
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    // The stopper is shown on a new flask.
    tagVesselPlug m_plug{1};
};

class CDrawObject_Chemistry_Measuring_Tube : public CDrawObject_Chemistry_Beaker
{
public:
    using CDrawObject_Chemistry_Beaker::CDrawObject_Chemistry_Beaker;
    int GetClass() override { return 4008; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    // The empty body replaces the beaker's version, so this vessel adds nothing to the outline
    // here.
    void Effect(DXVesselOutline &, const QPoint *) override {}
    // The hit shape is the drawn outline itself, so a change to Outline also changes where the
    // cylinder can be picked.
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override { Outline(outline, pPoints); }
    // The graduation: the spacing in pixels and the y of each mark with its
    // length (device pixels of the unrotated frame).
    struct Mark
    {
        int y;
        int length;
    };
    // Being static, it sees no object state: the marks follow from the points passed in.
    static QVector<Mark> Marks(const QPoint *p);
};

class CDrawObject_Chemistry_Reagent_Bottle : public CDrawObject_Chemistry_Beaker
{
public:
    using CDrawObject_Chemistry_Beaker::CDrawObject_Chemistry_Beaker;
    int GetClass() override { return 4009; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Water_Channel : public CDrawObject_Chemistry_Beaker
{
public:
    using CDrawObject_Chemistry_Beaker::CDrawObject_Chemistry_Beaker;
    int GetClass() override { return 4010; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
};

#endif // VOLUMETRICVESSELS_H
