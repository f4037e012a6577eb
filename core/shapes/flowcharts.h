/*
 * Declares a family of symbols that share one engine. The public methods of the base class paint,
 * build a path, test a press and report join points, and they reach the particular symbol only
 * through the protected virtuals for hit rule, outline and join point. A derived class therefore
 * supplies a class number and whichever of those three differ from the base. The symbols add no
 * data members, so their shape depends on nothing but the corners passed in.
 */
#ifndef FLOWCHARTS_H
#define FLOWCHARTS_H

// Flow-chart symbols: rectangle-framed figures with exactly their four
// corners as points and no handles; every proportion follows the frame.
// Connector lines snap to the midpoints of the frame's sides. A symbol is
// drawn from its outline (one path, filled and outlined) or, for the
// composite ones, from several pieces; its outline test measures the pieces
// it draws, within the tolerance of its kind.

#include "shapes/basicrect.h"

// Both types appear here only in references, so declarations are enough; the source file includes
// the full definitions.
class CDXOutline;
class QPainterPath;

// The corners are expected in the order top left, top right, bottom right, bottom left; the
// outlines and the join points both rely on it. Painting, path building and join queries do
// nothing useful with fewer than four points.
class CDrawObject_FlowChart : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;

    // The outline from the four device corners; the base's is the
    // quadrilateral through them.
    virtual void GetPath(QPainterPath& path, QPoint* points);
    // Selects the line and fill properties, then draws the outline built from the given points
    // rather than from the stored ones.
    void DrawNormal(QPainter& painter, QPoint* points) override;
    // The four side midpoints: left, top, right, bottom.
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    // The tolerance is passed on only under FrameEdges; the other rules ignore it.
    bool IsUponLine(QPoint point, double tolerance) override;

protected:
    // How close a press must come to a drawn piece to be on the outline.
    enum class HitRule { FrameEdges, AtMost5, Below5 };
    // With this default the press is tested by the parent class and not against the drawn pieces,
    // so a symbol whose drawn edges leave the frame is still tested by the parent's rule.
    virtual HitRule GetHitRule() { return HitRule::FrameEdges; }
    // The pieces the symbol draws, in drawing order, for its four corners.
    virtual void GetOutline(CDXOutline& outline, const QPoint* corners);
    // Join point 0 to 3 for the four corners.
    virtual QPoint GetJoinPoint(int index, const QPoint* corners);
};

// Overrides nothing but the number, and so shows the base behaviour: the plain quadrilateral, the
// FrameEdges rule and the side midpoints.
class CDrawObject_FlowChart_Process : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    // The class numbers run from 2601 to 2628 in declaration order without repeats; a new symbol
    // needs one of its own to be told apart by it.
    int GetClass() override { return 2601; }
};

// A rectangle with rounded corners. The radius is an eighth of the smaller side, so it shrinks
// with the frame.
class CDrawObject_FlowChart_Process_Select : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2602; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A diamond through the midpoints of the frame's sides.
class CDrawObject_FlowChart_Decision : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2603; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A parallelogram that reaches a tenth of the width beyond the frame on either side.
class CDrawObject_FlowChart_Data : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2604; }

protected:
    // The hit rule stays FrameEdges, so presses are not measured against these slanted sides.
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A rectangle with a vertical bar near each side; a press on a bar counts as a press on the
// outline.
class CDrawObject_FlowChart_PreDefine : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2605; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A rectangle with one vertical line near the left and one horizontal line near the top, each
// placed by its own side: W / 8 and H / 5.
class CDrawObject_FlowChart_StorageInside : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2606; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A page with a wavy bottom. It keeps the FrameEdges rule, while its bottom join is raised to lie
// on the wave.
class CDrawObject_FlowChart_Document : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2607; }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
    QPoint GetJoinPoint(int index, const QPoint* corners) override;
};

// A stack of three pages. Deriving from the single page brings in no geometry, as both the outline
// and the join point are overridden; the FrameEdges rule is inherited.
class CDrawObject_FlowChart_MutiDocument : public CDrawObject_FlowChart_Document
{
public:
    using CDrawObject_FlowChart_Document::CDrawObject_FlowChart_Document;
    int GetClass() override { return 2608; }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
    // Starts again from the base's midpoints, not from the single page's raised join, so the two
    // corrections do not add up.
    QPoint GetJoinPoint(int index, const QPoint* corners) override;
};

// Flat top and bottom with half-elliptic ends, which touch the frame's sides at mid-height, where
// the side joins are.
class CDrawObject_FlowChart_Terminal : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2609; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A hexagon with its two tips on the left and right sides of the frame.
class CDrawObject_FlowChart_Prepare : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2610; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A quadrilateral whose top edge slopes: its left end lies a fifth of the height below the right
// end.
class CDrawObject_FlowChart_Input : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2611; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A trapezium narrowing downwards.
class CDrawObject_FlowChart_Manipulate : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2612; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
    // Only joins 0 and 2 are moved inwards; the top and bottom edges stay centred, so their
    // midpoints hold.
    QPoint GetJoinPoint(int index, const QPoint* corners) override;
};

// The plain frame ellipse; it touches the frame at the four side midpoints, so the inherited joins
// lie on it.
class CDrawObject_FlowChart_Relation : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2613; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A pentagon: a rectangle for three quarters of the height, then a point at the bottom middle.
class CDrawObject_FlowChart_ConnectingSign : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2614; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A rectangle with its top left corner cut off, a quarter of the width by a quarter of the height.
class CDrawObject_FlowChart_Card : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2615; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A band with parallel waves above and below, each a fifteenth of the height deep on either side
// of its middle line.
class CDrawObject_FlowChart_DataStrape : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2616; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// The frame ellipse with a diagonal cross ending on it; the strokes take part in the hit test.
class CDrawObject_FlowChart_CollectJoint : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2617; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// The frame ellipse with an upright cross, whose ends are the four join points.
class CDrawObject_FlowChart_OR : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2618; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// Two triangles, one on the top edge and one on the bottom edge, with their tips meeting at the
// centre.
class CDrawObject_FlowChart_Contrast : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2619; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// The diamond again, with a horizontal line between its side tips.
class CDrawObject_FlowChart_Compositor : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2620; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A triangle standing on the bottom edge.
class CDrawObject_FlowChart_Extract : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2621; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// A triangle hanging from the top edge, its tip at the bottom middle.
class CDrawObject_FlowChart_Unite : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2622; }

protected:
    HitRule GetHitRule() override { return HitRule::Below5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// Both curved sides bend to the left by a sixth of the width, so the shape keeps its width at
// every height.
class CDrawObject_FlowChart_StockData : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2623; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// Square on the left; the right half is the right half of the frame ellipse.
class CDrawObject_FlowChart_Defer : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2624; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// An ellipse with a tail at the lower right that ends on the frame's right edge.
class CDrawObject_FlowChart_VisitMemory_Order : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2625; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// An upright cylinder whose end ellipses are a quarter of the height tall.
class CDrawObject_FlowChart_Disk : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2626; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// The terminal's contour plus one inner rim, which makes it read as a cylinder on its side.
class CDrawObject_FlowChart_VisitDisk_Direct : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2627; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

// Pointed at the left, half-elliptic at the right, with both ends an eighth of the width deep.
class CDrawObject_FlowChart_Show : public CDrawObject_FlowChart
{
public:
    using CDrawObject_FlowChart::CDrawObject_FlowChart;
    int GetClass() override { return 2628; }

protected:
    HitRule GetHitRule() override { return HitRule::AtMost5; }
    void GetOutline(CDXOutline& outline, const QPoint* corners) override;
};

#endif // FLOWCHARTS_H
