#ifndef BURNERS_H
#define BURNERS_H

// The burners: the alcohol lamp with its wick and the alcohol blowtorch.
// Both hold their fuel as the vessel's liquid; neither draws a flame (the
// flames are pictures of their own).

#include "chemistry/beaker.h"

enum : quint16 { DX_TAG_ALCOHOL_BURNER = 2830 };

class CDrawObject_Chemistry_Alcohol_Burner : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Alcohol_Burner(unsigned short n, long width, long height);

    int GetClass() override { return 4302; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    tagPropertyLine m_lineRope; // the wick and, after it, the lamp's metal and foot
    tagPropertyFill m_fillRope;
};

class CDrawObject_Chemistry_Alcohol_Blowtorch : public CDrawObject_Chemistry_Beaker
{
public:
    using CDrawObject_Chemistry_Beaker::CDrawObject_Chemistry_Beaker;

    int GetClass() override { return 4303; }
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints) override;
};

#endif // BURNERS_H
