#ifndef BRACKETS_H
#define BRACKETS_H

// Floating brackets drawn beside or around text: curly brackets and
// brackets with rounded corners, single or double. Point 4 sets the height
// of the hooks (or rounded corners), point 5 the height of a curly
// bracket's point or the length of a double bracket's arms. The outline is
// stroked only; the double brackets leave the space between their arms
// free, so that a press there does not select them.

#include "shapes/basicrect.h"

class CDXOutline;

class CDXFloatBracket : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;

    void DrawNormal(QPainter& painter, QPoint* points) override;
    // Within 5 pixels of a drawn stem or arc.
    bool IsUponLine(QPoint point, double tolerance) override;
    // Handles 4 and 5 by the class's rule; a corner resizes the frame and
    // keeps the handles at their proportions.
    void ChangingSize(int dx, int dy) override;

protected:
    // The stems and arcs for the device points of the frame and handles.
    virtual void GetOutline(CDXOutline& outline, const QPoint* points) = 0;
    // Moves handle 4 or 5 of the working points by the drag.
    virtual void DragHandle(int handle, int dx, int dy) = 0;
    // The arms' strips of a double bracket: the frame less the middle
    // between the arm ends.
    bool PtInArmStrips(QPoint devicePoint);
};

class CDrawObject_FloatBlanket_Hua_Right : public CDXFloatBracket
{
public:
    CDrawObject_FloatBlanket_Hua_Right(unsigned short n, long width, long height);
    int GetClass() override { return 2680; }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
    void DragHandle(int handle, int dx, int dy) override;
};

class CDrawObject_FloatBlanket_Hua_Left : public CDXFloatBracket
{
public:
    CDrawObject_FloatBlanket_Hua_Left(unsigned short n, long width, long height);
    int GetClass() override { return 2681; }
    // Sets the pen style to Qt's style n (0 to 6); other values change nothing.
    void PenSwitch(QPainter& painter, int n);

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
    void DragHandle(int handle, int dx, int dy) override;
};

class CDrawObject_FloatBlanket_Hua_LeftRight : public CDXFloatBracket
{
public:
    CDrawObject_FloatBlanket_Hua_LeftRight(unsigned short n, long width, long height);
    int GetClass() override { return 2682; }
    bool PtInRegion(QPoint devicePoint) override { return PtInArmStrips(devicePoint); }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
    void DragHandle(int handle, int dx, int dy) override;
};

class CDrawObject_FloatBlanket_Yuan_Right : public CDXFloatBracket
{
public:
    CDrawObject_FloatBlanket_Yuan_Right(unsigned short n, long width, long height);
    int GetClass() override { return 2683; }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
    void DragHandle(int handle, int dx, int dy) override;
};

class CDrawObject_FloatBlanket_Yuan_Left : public CDXFloatBracket
{
public:
    CDrawObject_FloatBlanket_Yuan_Left(unsigned short n, long width, long height);
    int GetClass() override { return 2684; }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
    void DragHandle(int handle, int dx, int dy) override;
};

class CDrawObject_FloatBlanket_Yuan_LeftRight : public CDXFloatBracket
{
public:
    CDrawObject_FloatBlanket_Yuan_LeftRight(unsigned short n, long width, long height);
    int GetClass() override { return 2685; }
    bool PtInRegion(QPoint devicePoint) override { return PtInArmStrips(devicePoint); }

protected:
    void GetOutline(CDXOutline& outline, const QPoint* points) override;
    void DragHandle(int handle, int dx, int dy) override;
};

#endif // BRACKETS_H
