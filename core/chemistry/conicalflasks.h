/*
 * Declares a flask that adds a plug record and a stored neck ratio to the beaker, and four
 * variants built on it. The base flask holds these fields and declares their loading, saving,
 * copying and property pages; the variants override none of that and replace the shape hooks
 * instead, such as the fill region, outline, effect and stopper. GetClass returns a different
 * number for each kind, so a drawing can tell them apart although they share one record layout.
 */
#ifndef CONICALFLASKS_H
#define CONICALFLASKS_H

// The flasks with a stopper and a neck set as a fraction of their width:
// the conical flask and, built on it, the round-bottom, flat-bottom and
// distillation flasks and the gas-collecting bottle.

#include "chemistry/testtubes.h"

enum : quint16 { DX_TAG_CONICAL_FLASK = 2730 };

class CDrawObject_Chemistry_Conical_Flask : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Conical_Flask(unsigned short n, long width, long height)
        : CDrawObject_Chemistry_Beaker(n, width, height) {}

    int GetClass() override { return 4002; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    // The stopper's corners (top-left and bottom-right).
    virtual QRect Stopper(const QPoint *p);

    // The neck ratio the drawing uses: the stored one within 0 to 1 (a
    // record may hold any value).
    double DrawRatio() const;

    tagVesselPlug m_plug;
    // The value as stored, not yet limited, so geometry has to go through DrawRatio(). At the
    // default, a flask 500 wide gets a neck 100 wide.
    double m_dRatio = 0.2; // neck width / flask width

protected:
    // Hands on the limited ratio rather than m_dRatio, so a stored value outside 0 to 1 does not
    // reach the code that calls this hook.
    double RegionShape() const override { return DrawRatio(); }
};

class CDrawObject_Chemistry_Rochered_Flask : public CDrawObject_Chemistry_Conical_Flask
{
public:
    using CDrawObject_Chemistry_Conical_Flask::CDrawObject_Chemistry_Conical_Flask;
    int GetClass() override { return 4003; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    QRect Stopper(const QPoint *p) override;
};

class CDrawObject_Chemistry_Bunsen_Flask : public CDrawObject_Chemistry_Conical_Flask
{
public:
    using CDrawObject_Chemistry_Conical_Flask::CDrawObject_Chemistry_Conical_Flask;
    int GetClass() override { return 4004; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    QRect Stopper(const QPoint *p) override;
};

class CDrawObject_Chemistry_Distillation_Flask : public CDrawObject_Chemistry_Conical_Flask
{
public:
    using CDrawObject_Chemistry_Conical_Flask::CDrawObject_Chemistry_Conical_Flask;
    int GetClass() override { return 4005; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    QRect Stopper(const QPoint *p) override;
};

class CDrawObject_Chemistry_Gas_Collecting_Vessel : public CDrawObject_Chemistry_Conical_Flask
{
public:
    // Declared here instead of being inherited with a using line as in the other variants, so a
    // change to the base constructor's parameters must be repeated here.
    CDrawObject_Chemistry_Gas_Collecting_Vessel(unsigned short n, long width, long height);
    int GetClass() override { return 4006; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    // The one variant with a hit outline of its own; the other three keep the conical flask's
    // version.
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    QRect Stopper(const QPoint *p) override;
};

#endif // CONICALFLASKS_H
