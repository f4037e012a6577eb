#ifndef GASGENERATOR_H
#define GASGENERATOR_H

// The gas generator: a ball funnel standing in a two-bulb vessel with a gas
// outlet and a drain. The vessel's level is the acid in the whole
// apparatus, a second handle the level inside the funnel; the granules,
// the delivery tube with its stopcock and the drain stopper can be
// switched off. The picture keeps its proportions: a frame narrower than
// it still shows the whole picture from its left edge.

#include "chemistry/beaker.h"

enum : quint16 { DX_TAG_GAS_GENERATOR = 2840 };

class CDrawObject_Chemistry_Elicitation : public CDrawObject_Chemistry_Beaker
{
public:
    static constexpr int kFunnelLevelPoint = 5;

    CDrawObject_Chemistry_Elicitation(unsigned short n, long width, long height);

    int GetClass() override { return 4304; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void DrawLiquit(QPainter &painter, QPoint *pPoints) override;
    void DrawEffect(QPainter &, QPoint *) override {}
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    // The inside of the funnel: ball, neck and stem.
    void GetFillRgn2(QRegion &region, QPoint *pPoints);

    tagPropertyFill m_fillPlug;
    tagPropertyFill m_fillSolid;
    quint8 m_bSolid = 1;
    quint8 m_bTube = 1;
    quint8 m_bBottomPlug = 1;
};

#endif // GASGENERATOR_H
