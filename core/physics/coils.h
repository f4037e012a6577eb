/*
 * Splits coils into two families that share little beyond the page template. The box coils take
 * joins, pages and drawing from the Up class, which asks two virtual methods which way the arches
 * face and where the leads end; the other three orientations change just those answers and the
 * class number. The axis coils share one base that keeps a kind, a turn count and a second line
 * style. Their subclasses add a class number and, for the half ellipses, a constructor, while
 * DXPhysicsRowValues fills kind and style from a table row.
 */
#ifndef COILS_H
#define COILS_H

// Coils: box coils, a row of arches along one edge of a frame with leads
// to the opposite corners, in four orientations; and coils drawn along an
// axis from point 0 to point 1 (point 2 sets the turns' height) as a sine
// wave, overlapping loops or half ellipses, with the strands behind drawn
// in a pen of their own.

#include "physics/linklines.h"
#include "physics/physicssupport.h"
#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_DRAWN_COIL = 2430 };

// Has no fields of its own: orientation and lead corners come from virtual calls, so they are
// fixed by the object's class and need no place in its saved data.
class CDrawObject_Physics_Coil_Up : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    using CDXPhysicsPages::CDXPhysicsPages;
    int GetClass() override { return 3607; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    DXShapePages Pages() override;
    enum Side { TurnsUp, TurnsDown, TurnsLeft, TurnsRight };
    // Override this together with LeadCorners. The leads end on the side opposite the arches, so
    // TurnsUp goes with corners 2 and 3 and TurnsDown with 0 and 1; changing one alone would run
    // the leads through the turns.
    virtual Side Orientation() { return TurnsUp; }
    // The two corners its leads end at.
    virtual void LeadCorners(int& first, int& second)
    {
        first = 2;
        second = 3;
    }
};

class CDrawObject_Physics_Coil_Down : public CDrawObject_Physics_Coil_Up
{
public:
    using CDrawObject_Physics_Coil_Up::CDrawObject_Physics_Coil_Up;
    int GetClass() override { return 3608; }

protected:
    Side Orientation() override { return TurnsDown; }
    void LeadCorners(int& first, int& second) override
    {
        first = 0;
        second = 1;
    }
};

class CDrawObject_Physics_Coil_Left : public CDrawObject_Physics_Coil_Up
{
public:
    using CDrawObject_Physics_Coil_Up::CDrawObject_Physics_Coil_Up;
    int GetClass() override { return 3609; }

protected:
    Side Orientation() override { return TurnsLeft; }
    void LeadCorners(int& first, int& second) override
    {
        first = 1;
        second = 2;
    }
};

// Deriving from the Left coil means a dynamic_cast to Left also accepts a Right one. Every method
// Left overrides is overridden again here, so none of its answers remain.
class CDrawObject_Physics_Coil_Right : public CDrawObject_Physics_Coil_Left
{
public:
    using CDrawObject_Physics_Coil_Left::CDrawObject_Physics_Coil_Left;
    int GetClass() override { return 3610; }

protected:
    Side Orientation() override { return TurnsRight; }
    void LeadCorners(int& first, int& second) override
    {
        first = 0;
        second = 3;
    }
};

class CDrawObject_Physics_Coil_Base : public CDXPhysicsPages<CDrawObject_Physics_LinkLine_U>
{
public:
    // Values run from 0 to 4 in this order and are the kind numbers of the coil page, so a new
    // kind belongs at the end.
    enum { CurveRight, CurveLeft, CircleRight, CircleLeft, HalfCircle };
    static constexpr int kMaxTurns = 100;

    CDrawObject_Physics_Coil_Base(unsigned short n, long width, long height);
    void Assign(CDrawObject* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    void GetRgnExtra(int& along, int& across) override;

    // The coil page: kind 0-4 and turns 0-100.
    void GetCoilPage(int& type, int& turns) const;
    // Takes ints while the fields are single bytes: narrowed without a range check, 256 would
    // become 0.
    void SetCoilPage(int type, int turns);

    quint8 m_byCoilType = CurveRight;
    quint8 m_byCoilTurns = 8;
    tagPropertyLine m_lineBack;

protected:
    DXShapePages Pages() override;

private:
    void DrawCurve(QPainter& painter, const QPoint* p, double h, double l, const QPen& back, bool drawBack);
    void DrawLoops(QPainter& painter, const QPoint* p, double h, double l, const QPen& back, bool drawBack);
    // Takes no back pen or flag, unlike the other two: half ellipses have no strands behind.
    void DrawHalves(QPainter& painter, const QPoint* p, double h, double l);
};

// The generated classes only inherit constructors, so none can choose its own kind.
#define DX_COIL_CLASS(Name, Id)                                                                                        \
    class Name : public CDrawObject_Physics_Coil_Base                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        using CDrawObject_Physics_Coil_Base::CDrawObject_Physics_Coil_Base;                                            \
        int GetClass() override { return Id; }                                                                         \
    };

DX_COIL_CLASS(CDrawObject_Physics_Coil_CurveRight, 3620)
DX_COIL_CLASS(CDrawObject_Physics_Coil_CurveLeft, 3621)
DX_COIL_CLASS(CDrawObject_Physics_Coil_CircleRight, 3622)
DX_COIL_CLASS(CDrawObject_Physics_Coil_CircleLeft, 3623)

#undef DX_COIL_CLASS

class CDrawObject_Physics_Coil_HalfCircle : public CDrawObject_Physics_Coil_Base
{
public:
    // A constructor of its own is what keeps this class out of the macro.
    CDrawObject_Physics_Coil_HalfCircle(unsigned short n, long width, long height);
    int GetClass() override { return 3624; }
};

// The kind and the style of the strands behind from the table.
void DXPhysicsRowValues(CDrawObject_Physics_Coil_Base* object, const DXClassIdRow& row);

#endif // COILS_H
