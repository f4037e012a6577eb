#ifndef ROUNDRECT_H
#define ROUNDRECT_H

// Rectangles whose corners are quarter circles of one radius set by a
// handle: rounded (convex) or notched (each corner cut by a quarter circle
// about the corner itself). The radius is P4.x - L; the straight sides can
// be picked by constructions.

#include "shapes/pathrect.h"

class CDXOutline;

class CDrawObject_Basic_RoundRect : public CDrawObject_Abstract_PathRect
{
public:
    CDrawObject_Basic_RoundRect(unsigned short n, long width, long height);

    int GetClass() override { return 2805; }
    void GetPath(QPainterPath& path, QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    int GetPickPointCount() override { return 8; }
    // The ends of the straight sides, clockwise from the top side's left end.
    QPoint GetPickPoint(int i, QPoint* points) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

protected:
    // The outline for the points: sides and corner arcs.
    virtual void GetOutline(CDXOutline& outline, const QPoint* points);
};

class CDrawObject_Basic_AntiRoundRect : public CDrawObject_Basic_RoundRect
{
public:
    using CDrawObject_Basic_RoundRect::CDrawObject_Basic_RoundRect;
    int GetClass() override { return 2806; }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
};

#endif // ROUNDRECT_H
