#ifndef BLOCKARROWS_H
#define BLOCKARROWS_H

// Block arrows: filled outlines in a rectangular frame whose proportions
// (shaft width, head length, box edges) are handles kept as control points
// after the four corners. A corner drag resizes the frame and carries the
// handles along in proportion; a handle drag moves the handle within the
// class's limits. A turned class is its twin with every point stored turned
// by 180 degrees about the frame centre: the frame angle is then half a
// turn, so drawing and dragging see the twin's shape and rules.
//
// Straight arrows in blockarrows.cpp, callout, cross and bent arrows in
// calloutarrows.cpp, curved arrows in curvedarrows.cpp.

#include "shapes/pathrect.h"

class CDXOutline;

// Turns the defining points of a w by h frame by 180 degrees about its
// centre: (x, y) becomes (w - x, h - y).
void DXTurnFramePoints(CGeometryObject* object, long width, long height);

// A block arrow's corner drag (drag types 0 to 3); false for handles.
bool DXBlockArrowCornerDrag(CDrawObject_Basic_PureRect* object, int dx, int dy);

// The limits of an arrow's one handle P4, for x and for y, each pair
// applied in order so that the second wins where both apply.
struct DXHandleLimits
{
    struct Limit
    {
        bool atMost;
        qint64 value;
    };
    Limit x[2];
    Limit y[2];
};
inline DXHandleLimits::Limit DXMost(qint64 v) { return {true, v}; }
inline DXHandleLimits::Limit DXLeast(qint64 v) { return {false, v}; }
// The drag of an arrow with the one handle P4: corners resize the frame,
// P4 moves by the drag within the limits its frame gives.
void DXDragArrowHandle(CDrawObject_Basic_PureRect* object, int dx, int dy, DXHandleLimits (*limits)(const DXFrame&));

// --- straight arrows ----------------------------------------------------------------

class CDrawObject_ArrowEx_Right : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_Right(unsigned short n, long width, long height);
    int GetClass() override { return 2700; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_Left : public CDrawObject_ArrowEx_Right
{
public:
    CDrawObject_ArrowEx_Left(unsigned short n, long width, long height) : CDrawObject_ArrowEx_Right(n, width, height)
    {
        DXTurnFramePoints(this, width, height);
    }
    int GetClass() override { return 2701; }
};

class CDrawObject_ArrowEx_Up : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_Up(unsigned short n, long width, long height);
    int GetClass() override { return 2702; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_Down : public CDrawObject_ArrowEx_Up
{
public:
    CDrawObject_ArrowEx_Down(unsigned short n, long width, long height) : CDrawObject_ArrowEx_Up(n, width, height)
    {
        DXTurnFramePoints(this, width, height);
    }
    int GetClass() override { return 2703; }
};

class CDrawObject_ArrowEx_LeftRight : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_LeftRight(unsigned short n, long width, long height);
    int GetClass() override { return 2704; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_UpDown : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_UpDown(unsigned short n, long width, long height);
    int GetClass() override { return 2705; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_FiveLine : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_FiveLine(unsigned short n, long width, long height);
    int GetClass() override { return 2707; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_SwallowTailArrow : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_SwallowTailArrow(unsigned short n, long width, long height);
    int GetClass() override { return 2718; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

// The pentagon with a notch at its tail: a chevron.
class CDrawObject_ArrowEx_SwallowTail : public CDrawObject_ArrowEx_FiveLine
{
public:
    using CDrawObject_ArrowEx_FiveLine::CDrawObject_ArrowEx_FiveLine;
    int GetClass() override { return 2708; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
};

// A right arrow whose tail is two stripes: three rings in one vertex list.
class CDrawObject_ArrowEx_VirtualArrowRight : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_VirtualArrowRight(unsigned short n, long width, long height);
    int GetClass() override { return 2721; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

// --- callout, cross and bent arrows ----------------------------------------------------

class CDrawObject_ArrowEx_RectLeftArrowRight : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_RectLeftArrowRight(unsigned short n, long width, long height);
    int GetClass() override { return 2709; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_RectRightArrowLeft : public CDrawObject_ArrowEx_RectLeftArrowRight
{
public:
    CDrawObject_ArrowEx_RectRightArrowLeft(unsigned short n, long width, long height) : CDrawObject_ArrowEx_RectLeftArrowRight(n, width, height)
    {
        DXTurnFramePoints(this, width, height);
    }
    int GetClass() override { return 2710; }
};

class CDrawObject_ArrowEx_RectDownArrowUp : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_RectDownArrowUp(unsigned short n, long width, long height);
    int GetClass() override { return 2711; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_RectUpArrowDown : public CDrawObject_ArrowEx_RectDownArrowUp
{
public:
    CDrawObject_ArrowEx_RectUpArrowDown(unsigned short n, long width, long height) : CDrawObject_ArrowEx_RectDownArrowUp(n, width, height)
    {
        DXTurnFramePoints(this, width, height);
    }
    int GetClass() override { return 2712; }
};

class CDrawObject_ArrowEx_Rect_ArrowLeftRight : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_Rect_ArrowLeftRight(unsigned short n, long width, long height);
    int GetClass() override { return 2713; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_Rect_ArrowUpDown : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_Rect_ArrowUpDown(unsigned short n, long width, long height);
    int GetClass() override { return 2714; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_RectMid_LeftRightUpDown : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_RectMid_LeftRightUpDown(unsigned short n, long width, long height);
    int GetClass() override { return 2720; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_LeftRightUpDown : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_LeftRightUpDown(unsigned short n, long width, long height);
    int GetClass() override { return 2706; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_LeftRightUp : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_LeftRightUp(unsigned short n, long width, long height);
    int GetClass() override { return 2719; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_RectLeft_ArrowUp : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_RectLeft_ArrowUp(unsigned short n, long width, long height);
    int GetClass() override { return 2715; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_RectLeft_ArrowDown : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_RectLeft_ArrowDown(unsigned short n, long width, long height);
    int GetClass() override { return 2716; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_ArrowEx_ArrowLeftUp : public CDrawObject_Abstract_LinePathRect
{
public:
    CDrawObject_ArrowEx_ArrowLeftUp(unsigned short n, long width, long height);
    int GetClass() override { return 2717; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

// --- curved arrows ------------------------------------------------------------------------

// A block arrow some of whose edges are arcs: the vertex list stays, and
// the outline joins some vertices with arcs for drawing and hit tests.
class CDXCurvedBlockArrow : public CDrawObject_Abstract_LinePathRect
{
public:
    using CDrawObject_Abstract_LinePathRect::CDrawObject_Abstract_LinePathRect;
    void GetPath(QPainterPath& path, QPoint* points) override;
    // Within 5 pixels of an edge or arc of the outline.
    bool IsUponLine(QPoint point, double tolerance) override;

protected:
    // The outline of the points: straight edges and arcs.
    virtual void GetOutline(CDXOutline& outline, const QPoint* vertices) = 0;
};

// Cane arrows: fixed fractions of the frame, no handle.
class CDrawObject_ArrowEx_TurnUp : public CDXCurvedBlockArrow
{
public:
    using CDXCurvedBlockArrow::CDXCurvedBlockArrow;
    int GetClass() override { return 2722; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;

protected:
    void GetOutline(CDXOutline& outline, const QPoint* vertices) override;
};

class CDrawObject_ArrowEx_TurnDown : public CDXCurvedBlockArrow
{
public:
    using CDXCurvedBlockArrow::CDXCurvedBlockArrow;
    int GetClass() override { return 2723; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    // The test of the vertex list.
    bool IsUponLine(QPoint point, double tolerance) override
    {
        return CDrawObject_Abstract_LinePathRect::IsUponLine(point, tolerance);
    }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* vertices) override;
};

// Quarter-turn arrows: one handle for the head base and the shaft.
class CDrawObject_ArrowEx_LeftDownToRightUp : public CDXCurvedBlockArrow
{
public:
    CDrawObject_ArrowEx_LeftDownToRightUp(unsigned short n, long width, long height);
    int GetClass() override { return 2724; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;

protected:
    void GetOutline(CDXOutline& outline, const QPoint* vertices) override;
};

class CDrawObject_ArrowEx_LeftUpToRightDown : public CDXCurvedBlockArrow
{
public:
    CDrawObject_ArrowEx_LeftUpToRightDown(unsigned short n, long width, long height);
    int GetClass() override { return 2725; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;

protected:
    void GetOutline(CDXOutline& outline, const QPoint* vertices) override;
};

#endif // BLOCKARROWS_H
