#ifndef HOBDESK_H
#define HOBDESK_H

// The iron stand: a heavy base with an arched underside and a rod standing
// on it. Besides the frame's corners it has four handles of its own: the
// base's height (4), the rod's top (5), its thickness (6) and its place
// along the base (7).

#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_IRON_STAND = 2820 };

class CDrawObject_Chemistry_Hob_Desk : public CDrawObject_Basic_RectShapeObject
{
public:
    static constexpr int kStandPoints = 8;

    CDrawObject_Chemistry_Hob_Desk(unsigned short n, long width, long height);

    int GetClass() override { return 4301; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool PtInRegion(QPoint point) override;
    QRect GetViewValidRect() override;
    void ChangingSize(int dx, int dy) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyFill m_fillIronBar;
    tagPropertyFill m_fillIronBase;

private:
    DXShapePages Pages();
    void ResizeFrame(int dx, int dy);
};

#endif // HOBDESK_H
