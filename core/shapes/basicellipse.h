#ifndef BASICELLIPSE_H
#define BASICELLIPSE_H

// The ellipse inscribed in the rhombus of its four extreme points (0 top,
// 1 right, 2 bottom, 3 left, 4 the centre) and its arc form with two arc
// ends (5, 6) on the curve.

#include "shapes/basicquadrilateral.h"

#include <QPainterPath>

class CDrawObject_Basic_PureEllipse : public CDrawObject_Basic_Rhomb
{
public:
    using CDrawObject_Basic_Rhomb::CDrawObject_Basic_Rhomb;

    int GetClass() override = 0;
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void GetFillRgn(QRegion& region, QPoint* points) override;
    bool IsDragTagReverseOrder() override { return true; }
    int GetPickPointCount() override { return 0; }

protected:
    // Box of the ellipse in device pixels, from the stored points.
    QRect DeviceBox();
};

class CDrawObject_Basic_Ellipse : public CDrawObject_Basic_PureEllipse
{
public:
    CDrawObject_Basic_Ellipse(unsigned short n, long width, long height);

    int GetClass() override { return 122; }
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    QByteArray UnkeptPageState() override;
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;

    bool IsArc() const { return m_byMode != 0; }

    quint8 m_byMode = 0;              // 0 whole ellipse, 1 arc
    tagPropertyLine m_propRadiusLine; // the lines from the centre to the arc ends
    tagPropertyLine m_propArcLine;    // the complementary arc
    tagPropertyFill m_propFill2;      // the complementary area (not saved)

protected:
    bool m_bStartsAsArc = false; // the elliptic-arc class: mode 1 from the start

    // Start (clockwise degrees from 3 o'clock) and sweep of the arc seen
    // from device point 4; false when the arc has no ends apart.
    bool ArcAngles(const QPoint* points, double& start, double& sweep);

private:
    // Its property pages in their order.
    DXShapePages Pages();

    // The arc's pixel walk, one point a pixel along the curve, kept while
    // its box and angles are those it was walked for.
    struct KeptArc
    {
        QRect box;
        double start = 0, sweep = 0;
        QPainterPath path;
    };
    KeptArc m_keptArc;
};

class CDrawObject_Basic_Ellipse_Arc : public CDrawObject_Basic_Ellipse
{
public:
    CDrawObject_Basic_Ellipse_Arc(unsigned short n, long width, long height);
    int GetClass() override { return 181; }
    bool IsUponLine(QPoint point, double tolerance) override;
};

#endif // BASICELLIPSE_H
