#ifndef GROOVES_H
#define GROOVES_H

// Blocks of mechanics seen from the side: the circular groove, the quarter
// groove with and without a flat extension at the bottom of its curve, the
// table and the half table.

#include "shapes/pathrect.h"

// Points 0-3 the frame, 4 the track's left rim on the top edge, 5 the
// track's bottom.
class CDrawObject_Physics_Mechanics_Ellipse_Flute : public CDrawObject_Abstract_PathRect
{
public:
    // Handles keep this far (0.01 mm) from the frame's edges.
    static constexpr int kMargin = 150;

    CDrawObject_Physics_Mechanics_Ellipse_Flute(unsigned short n, long width, long height);
    int GetClass() override { return 3135; }
    void ChangingSize(int dx, int dy) override;
    void GetPath(QPainterPath& path, QPoint* points) override;
    // The outline's corners (8, the last the first again).
    int GetPathPoint(QPoint* points, QPoint* outline);
};

// Points: 0 top left, 1 where the top edge ends and the curve begins, 2 the
// curve's bottom, 3 the handle of the extension's end, 4 bottom right, 5
// bottom left.
class CDrawObject_Physics_Mechanics_Quarter_Flute_Extra : public CDrawObject_Abstract_PathRect
{
public:
    static constexpr int kMargin = 150;

    CDrawObject_Physics_Mechanics_Quarter_Flute_Extra(unsigned short n, long width, long height);
    int GetClass() override { return 3137; }
    void ChangingSize(int dx, int dy) override;
    void GetPath(QPainterPath& path, QPoint* points) override;

protected:
    // The corner drags (indices 0, 4, 5) that keep points 1 and 2 at their
    // proportions.
    void DragCorner(int dx, int dy, const QVector<QPoint>& old);
};

// The curve ends on the right side: points 2, 3 and 4 stay there.
class CDrawObject_Physics_Mechanics_Quarter_Flute : public CDrawObject_Physics_Mechanics_Quarter_Flute_Extra
{
public:
    CDrawObject_Physics_Mechanics_Quarter_Flute(unsigned short n, long width, long height);
    int GetClass() override { return 3136; }
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Physics_Mechanics_Desk : public CDrawObject_Abstract_LinePathRect
{
public:
    using CDrawObject_Abstract_LinePathRect::CDrawObject_Abstract_LinePathRect;
    int GetClass() override { return 3138; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetPathPoint(QPoint* points, QPoint* outline) override;
};

// The right half of a table, open at its left side.
class CDrawObject_Physics_Mechanics_HalfDesk : public CDrawObject_Abstract_LinePathRect
{
public:
    using CDrawObject_Abstract_LinePathRect::CDrawObject_Abstract_LinePathRect;
    int GetClass() override { return 3139; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetPathPoint(QPoint* points, QPoint* outline) override;
};

#endif // GROOVES_H
