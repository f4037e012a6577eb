#ifndef CHEMISTRYRING_H
#define CHEMISTRYRING_H

// Ring tools: a regular polygon dragged out in one gesture, optionally on an
// existing bond, that turns itself into one bond per side when drawn (single
// bonds already on a side are used again), joined into one group. The
// benzene forms give alternating double bonds or an inner circle, the
// chemistry ellipse, which is also a tool of its own.

#include "shapes/basicellipse.h"
#include "shapes/basicpolygon.h"

class CDrawObject_Chemistry_Bond;

class CDrawObject_Chemistry_Ring : public CDrawObject_Basic_Polygon
{
public:
    CDrawObject_Chemistry_Ring() : CDrawObject_Basic_Polygon(0, 0, 0) {}

    int GetJoinActor(QPoint *points, int index, short *reverse, QPoint *source) override;
    bool Init(int nSize) override;
    void Init3() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    void ContainAdjust(int dx, int dy) override { MovingPos(dx, dy); }
    void DrawExtraInitHot(QPainter &painter, QPoint point, bool bFlag) override;
    // The drag that draws a ring turns and sizes it from its first point,
    // in any direction; the ring keeps its own least size.
    int GetInitDragType() override { return 0; }
    bool IsInitMinSize() override { return false; }
    int GetBorderCount() override = 0;
    // The bond kind of side i.
    virtual int GetSideKind(int) { return 0; }

    // The bond the ring is drawn on, or null.
    CDrawObject_Chemistry_Bond *m_pBaseBond = nullptr;

protected:
    // Makes the working points those of the regular polygon with
    // circumradius r whose first side leaves point 0 at angle a.
    void BuildPolygon(double r, double a);
    // The bonds, joins and group the drawn ring becomes; the ring leaves
    // its area (whoever placed it deletes it). The new objects made first
    // (the inner circle) join the step.
    void ConvertToBonds(QVector<CDrawObject *> placed);
    // The bond of the parent area that a document point lies on (device).
    CDrawObject_Chemistry_Bond *FindBondAt(QPoint devicePoint);
};

#define DX_CHEMISTRY_RING(Name, Id, Sides)                       \
    class Name : public CDrawObject_Chemistry_Ring               \
    {                                                            \
    public:                                                      \
        int GetClass() override { return Id; }                   \
        int GetBorderCount() override { return Sides; }          \
    };

DX_CHEMISTRY_RING(CDrawObject_Chemistry_Ring3, 4900, 3)
DX_CHEMISTRY_RING(CDrawObject_Chemistry_Ring4, 4901, 4)
DX_CHEMISTRY_RING(CDrawObject_Chemistry_Ring5, 4902, 5)
DX_CHEMISTRY_RING(CDrawObject_Chemistry_Ring6, 4903, 6)

#undef DX_CHEMISTRY_RING

// The ring of the number of sides asked for.
class CDrawObject_Chemistry_RingN : public CDrawObject_Chemistry_Ring
{
public:
    int GetClass() override { return 4904; }
    int GetBorderCount() override;
};

// Double bonds on the even sides.
class CDrawObject_Chemistry_Benzene : public CDrawObject_Chemistry_Ring6
{
public:
    int GetClass() override { return 4906; }
    int GetSideKind(int i) override { return i % 2 == 0 ? 2 : 0; }
};

// Single bonds round an inner circle.
class CDrawObject_Chemistry_Benzene2 : public CDrawObject_Chemistry_Ring6
{
public:
    int GetClass() override { return 4907; }
    void Init3() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Ellipse : public CDrawObject_Basic_PureEllipse
{
public:
    // A size below 1 becomes half the bond length; a missing height the
    // width.
    CDrawObject_Chemistry_Ellipse(unsigned short n, long width, long height);
    int GetClass() override { return 4910; }
    int GetJoinContain(QPoint *points, int index, short *reverse, QPoint *source) override;
};

#endif // CHEMISTRYRING_H
