#ifndef STIRRINGROD_H
#define STIRRINGROD_H

// The glass rod, the thermometer built on it and the condenser. The rod is
// a line object: points 0 and 1 are its axis, 2 and 3 thickness handles
// that stay opposite each other on the perpendicular through the axis'
// middle. The condenser is drawn inside a turnable rectangle frame.

#include "shapes/basicline.h"
#include "shapes/basicrect.h"

enum : quint16 {
    DX_TAG_STIRRING_ROD = 2700,
    DX_TAG_THERMOMETER = 2860,
    DX_TAG_CONDENSER = 2850,
};

class CDrawObject_Chemistry_Stirring_Rod : public CDrawObject_Basic_PureLine_NoHotJoin
{
public:
    static constexpr int kRodPoints = 4;

    CDrawObject_Chemistry_Stirring_Rod(unsigned short n, long width, long height);

    int GetClass() override { return 4311; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void GetRgnExtra(int &margin, int &margin2) override;
    void InitializingSize(int dx, int dy) override;
    void InitingPos(int dx, int dy) override;
    void ChangingSize(int dx, int dy) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // Points 2 and 3 of a four-point array from its points 0 and 1, the
    // rod a fifteenth of its length thick.
    static void InitSize(QPoint *points);
    // Points 2 and 3 at half-thickness r across the axis of points 0-1.
    static void PlaceThickness(QPoint *points, double r);

    tagPropertyLine m_lineEffect;

protected:
    // Its pages in their order.
    virtual DXShapePages Pages();
    // Length and thickness of the drawn rod (device pixels), and whether
    // it has the points to draw.
    bool Measures(const QPoint *p, int &L, int &T) const;
};

class CDrawObject_Chemistry_Thermometer : public CDrawObject_Chemistry_Stirring_Rod
{
public:
    CDrawObject_Chemistry_Thermometer(unsigned short n, long width, long height);

    int GetClass() override { return 4306; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    QRect GetViewValidRect() override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // The x of each scale tick along a stem of length L and thickness T
    // (device pixels): 4 pixels apart whatever the zoom.
    static QVector<int> ScaleTicks(int L, int T);

    tagPropertyFill m_fillLiquid;
    tagPropertyLine m_lineScale;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Chemistry_Prolong : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Prolong(unsigned short n, long width, long height);

    int GetClass() override { return 4305; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyFill m_fillStreamPipe;
    tagPropertyFill m_fillPlug;
    quint8 m_bPlug = 1;

private:
    DXShapePages Pages();
};

#endif // STIRRINGROD_H
