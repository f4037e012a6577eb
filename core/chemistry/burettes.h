#ifndef BURETTES_H
#define BURETTES_H

// Tall vessels with a part of another material: the reagent dropper (a
// rubber teat over a short glass body), the acid burette (graduated tube,
// stem and glass stopcock) and the base burette (graduated tube, rubber
// tube over a glass bead, glass tip).

#include "chemistry/testtubes.h"

enum : quint16 { DX_TAG_BURETTE = 2760 };

class CDrawObject_Chemistry_Reagent_Burette : public CDrawObject_Chemistry_Pipette
{
public:
    using CDrawObject_Chemistry_Pipette::CDrawObject_Chemistry_Pipette;
    int GetClass() override { return 4103; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Acid_Buret : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Acid_Buret(unsigned short n, long width, long height);

    int GetClass() override { return 4104; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    // The scale marks: y and right end of each, from the left wall at x
    // (device pixels), for a graduated length u.
    struct Mark
    {
        int y;
        int x2;
    };
    static QVector<Mark> Marks(int x, int top, int bore, int u);
    // The acid burette's graduated length and tip bevel for a frame.
    static int GraduatedLength(const QPoint *p);
    static int TipBevel(const QPoint *p);

    tagPropertyFill m_fillCtrl;
};

class CDrawObject_Chemistry_Base_Buret : public CDrawObject_Chemistry_Acid_Buret
{
public:
    using CDrawObject_Chemistry_Acid_Buret::CDrawObject_Chemistry_Acid_Buret;
    int GetClass() override { return 4105; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
};

#endif // BURETTES_H
