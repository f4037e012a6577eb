#ifndef BASICRECT_H
#define BASICRECT_H

// The four-corner frame (corners 0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left in the unrotated frame), the rectangles of the geometry
// toolbox and the base of objects that paint inside such a frame.

#include "shapes/basicpolygon.h"

class CDrawObject_Basic_PureRect : public CDrawObject_Basic_Polygon_Base
{
public:
    CDrawObject_Basic_PureRect(unsigned short n, long width, long height);

    bool PtInRegion(QPoint devicePoint) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
    int GetPickPointCount() override { return 4; }
    virtual bool IsNoMinWidth() { return false; }
    virtual bool IsNoMinHeight() { return false; }

    // For subclasses that draw their own border.
    void DrawInnerFill(QPainter& painter, QPoint* points);
    void DrawBorderLine(QPainter& painter, QPoint* points);

    // The frame rebuilt as width x height (0.01 mm) about corner 0, keeping
    // the direction of edge 0-1: what the size pages do on OK.
    void RebuildAboutCorner0(long width, long height);
    // |point 0 - point 1| and |point 0 - point 3| in mm, one decimal.
    void GetFrameSizeMM(double& width, double& height);

protected:
    // Centre of the four corners: position + their mean, or the rotation
    // centre while the drag shape is drawn.
    QPoint FrameCentre();
};

class CDrawObject_Basic_Rect : public CDrawObject_Basic_PureRect
{
public:
    using CDrawObject_Basic_PureRect::CDrawObject_Basic_PureRect;
    int GetClass() override { return 100; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool IsNoMinWidth() override { return true; }
    bool IsNoMinHeight() override { return true; }

    // The size page: shown width and height in mm; OK rebuilds the
    // rectangle about corner 0.
    void GetUserDefineSize(double& width, double& height) { GetFrameSizeMM(width, height); }
    void SetUserDefineSize(double width, double height);

private:
    // Its property pages in their order.
    DXShapePages Pages();
};

class CDrawObject_Basic_BiasRect : public CDrawObject_Basic_Rect
{
public:
    using CDrawObject_Basic_Rect::CDrawObject_Basic_Rect;
    int GetClass() override { return 115; }
    bool IsCanBeRotated() override { return false; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
};

// The drag of a rectangle on its diagonal 0-2 (working points w): corner 1
// or 3 moves on the circle over the diagonal and the opposite one follows;
// corner 0 or 2 moves, and the rectangle turns and scales with the diagonal
// about the other.
void DXTurnRectOnDiagonal(QPoint* w, int k, int dx, int dy);

class CDrawObject_Basic_RectShapeObject : public CDrawObject_Basic_PureRect
{
public:
    using CDrawObject_Basic_PureRect::CDrawObject_Basic_PureRect;
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetPickPointCount() override { return 0; }
};

#endif // BASICRECT_H
