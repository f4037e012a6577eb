#ifndef OUTLINESHAPES_H
#define OUTLINESHAPES_H

// Filled shapes of axis-parallel bars: a T on its side, an L, a U and a
// cross. After the frame corners come the inner corners and one handle at
// each side of the frame that moves that side. Their outline vertices and
// edges can be picked by constructions.

#include "shapes/pathrect.h"

class CDrawObject_Abstract_LinePathShape : public CDrawObject_Abstract_LinePathRect
{
public:
    using CDrawObject_Abstract_LinePathRect::CDrawObject_Abstract_LinePathRect;

    // Vertex i of the outline of points, or of the object's own points
    // (relative to its frame) for null.
    QPoint GetPickPoint(int i, QPoint* points) override;
    // Every outline edge, vertex i to i + 1; true at once for a null
    // argument (the question whether edges can be picked at all).
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;
    // Within 5 pixels of the line of an outline edge.
    bool IsUponLine(QPoint point, double tolerance) override;
};

class CDrawObject_Basic_TShape : public CDrawObject_Abstract_LinePathShape
{
public:
    CDrawObject_Basic_TShape(unsigned short n, long width, long height);
    int GetClass() override { return 2801; }
    int GetPickPointCount() override { return 8; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Basic_LShape : public CDrawObject_Abstract_LinePathShape
{
public:
    CDrawObject_Basic_LShape(unsigned short n, long width, long height);
    int GetClass() override { return 2802; }
    int GetPickPointCount() override { return 6; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Basic_UShape : public CDrawObject_Abstract_LinePathShape
{
public:
    CDrawObject_Basic_UShape(unsigned short n, long width, long height);
    int GetClass() override { return 2803; }
    int GetPickPointCount() override { return 8; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Basic_CrossShape : public CDrawObject_Abstract_LinePathShape
{
public:
    CDrawObject_Basic_CrossShape(unsigned short n, long width, long height);
    int GetClass() override { return 2804; }
    int GetPickPointCount() override { return 12; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
    void ChangingSize(int dx, int dy) override;
};

#endif // OUTLINESHAPES_H
