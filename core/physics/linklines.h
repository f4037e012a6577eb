#ifndef LINKLINES_H
#define LINKLINES_H

// The connecting wires of circuit diagrams: straight, right-angled (HVH,
// VHV, HV, VH), curved, T-shaped and U-shaped, the last also with lead-out
// branches. Their ends are hot-join points that snap onto terminals and
// follow them. A wire keeps nothing beyond its points.

#include "shapes/basicline.h"

class CDrawObject_Physics_LinkLine_Line : public CDrawObject_Basic_PureLine
{
public:
    using CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine;
    int GetClass() override { return 3005; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    // Antialiasing on and the line record's pen; false when nothing is
    // to be stroked.
    bool BeginStroke(QPainter& painter);
    // Device point against the polyline of n device points.
    bool PtInPolyline(QPoint devicePoint, const QPoint* polyline, int n);
};

// Horizontal, vertical at the x of point 2, horizontal.
class CDrawObject_Physics_LinkLine_HVH : public CDrawObject_Physics_LinkLine_Line
{
public:
    CDrawObject_Physics_LinkLine_HVH(unsigned short n, long width, long height);
    int GetClass() override { return 3001; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetInitDragType() override { return -4; }
    void ChangingSize(int dx, int dy) override;

protected:
    // The polyline drawn through the three points (four corners).
    virtual void Corners(const QPoint* p, QPoint* out);
};

// Vertical, horizontal at the y of point 2, vertical.
class CDrawObject_Physics_LinkLine_VHV : public CDrawObject_Physics_LinkLine_HVH
{
public:
    using CDrawObject_Physics_LinkLine_HVH::CDrawObject_Physics_LinkLine_HVH;
    int GetClass() override { return 3002; }
    void ChangingSize(int dx, int dy) override;

protected:
    void Corners(const QPoint* p, QPoint* out) override;
};

class CDrawObject_Physics_LinkLine_HV : public CDrawObject_Physics_LinkLine_Line
{
public:
    using CDrawObject_Physics_LinkLine_Line::CDrawObject_Physics_LinkLine_Line;
    int GetClass() override { return 3003; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    // The corner between the two ends.
    virtual QPoint Corner(const QPoint* p) { return QPoint(p[1].x(), p[0].y()); }
};

class CDrawObject_Physics_LinkLine_VH : public CDrawObject_Physics_LinkLine_HV
{
public:
    using CDrawObject_Physics_LinkLine_HV::CDrawObject_Physics_LinkLine_HV;
    int GetClass() override { return 3004; }

protected:
    QPoint Corner(const QPoint* p) override { return QPoint(p[0].x(), p[1].y()); }
};

// Two quarter ellipses meeting at point 2.
class CDrawObject_Physics_LinkLine_Curve : public CDrawObject_Physics_LinkLine_HVH
{
public:
    using CDrawObject_Physics_LinkLine_HVH::CDrawObject_Physics_LinkLine_HVH;
    int GetClass() override { return 3006; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
};

// A bar from point 0 to point 1 and a stem from point 2 square to it.
class CDrawObject_Physics_LinkLine_T : public CDrawObject_Physics_LinkLine_Line
{
public:
    CDrawObject_Physics_LinkLine_T(unsigned short n, long width, long height);
    int GetClass() override { return 3010; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override { CGeometryObject::ChangingSize(dx, dy); }
};

// Legs from the ends 0 and 1, joined by a base through point 2; points from
// the fourth on are the ends of lead-outs from the base.
class CDrawObject_Physics_LinkLine_U : public CDrawObject_Physics_LinkLine_Line
{
public:
    // The most points a U wire draws: the two legs, the base point and 30
    // lead-outs.
    static constexpr int kMaxPoints = 33;
    // Lead-outs keep at least this far (0.01 mm) from the first end and
    // from each other.
    static constexpr int kLeadOutGap = 150;

    CDrawObject_Physics_LinkLine_U(unsigned short n, long width, long height);
    int GetClass() override { return 3011; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool Init(int fontSize) override;
    bool Read(QIODevice* device) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    // The points the wire is made with; below 3 the wire is not made.
    virtual int GetInitPointCount() { return 3; }
};

class CDrawObject_Physics_LinkLine_U2 : public CDrawObject_Physics_LinkLine_U
{
public:
    CDrawObject_Physics_LinkLine_U2(unsigned short n, long width, long height);
    int GetClass() override { return 3012; }
};

// The lead-out count asked through the dialogs: its value + 1 points, or -1
// when cancelled.
int DXAskLeadOutPoints();

class CDrawObject_Physics_LinkLine_UM : public CDrawObject_Physics_LinkLine_U
{
public:
    using CDrawObject_Physics_LinkLine_U::CDrawObject_Physics_LinkLine_U;
    int GetClass() override { return 3013; }
    int GetInitPointCount() override { return DXAskLeadOutPoints(); }
};

class CDrawObject_Physics_LinkLine_UM2 : public CDrawObject_Physics_LinkLine_U2
{
public:
    using CDrawObject_Physics_LinkLine_U2::CDrawObject_Physics_LinkLine_U2;
    int GetClass() override { return 3014; }
    int GetInitPointCount() override { return DXAskLeadOutPoints(); }
};

#endif // LINKLINES_H
