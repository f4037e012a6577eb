#ifndef PICKS_H
#define PICKS_H

// A vertex or an edge of a figure picked with the Control key: a point or
// line that stands for it by index and follows the figure.

#include "geometry/construction.h"
#include "shapes/basicline.h"
#include "shapes/basicpoint.h"

enum : quint16 { DX_TAG_PICK_POINT = 1910, DX_TAG_PICK_LINE = 1920 };

namespace DXPicks {

// Whether i names one of the figure's pick points.
bool IsPickIndex(CGeometryObject* figure, int i);
// Pick point i of the figure on the page (its box corner + the point), or
// on its working points.
QPoint PickPoint(CGeometryObject* figure, int i, bool working);
// The shortest a picked line is drawn, so that it stays visible.
constexpr int kShortestPickLine = 150;

} // namespace DXPicks

class CDrawObject_Geometry_Pick_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 992; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint) override { return false; }
    int GetDragTagPoint(QPoint*) override { return 0; }
    // It never keeps the group it belongs to from being rotated.
    bool IsCanBeRotatedInCombo() override { return true; }
    bool IsCreateFinished() override { return m_nPickIndex == -1; }
    bool IsObjectSuperPosition(CGeometryObject* other) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;

    qint16 m_nPickIndex = -1;
};

class CDrawObject_Geometry_Pick_Line : public CDrawObject_Basic_Line_NoHotActor
{
public:
    // Drawn without a pen until the user gives it one.
    CDrawObject_Geometry_Pick_Line(unsigned short n, long width, long height);
    int GetClass() override { return 991; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint) override { return false; }
    int GetDragTagPoint(QPoint*) override { return 0; }
    bool IsCreateFinished() override { return m_nPickIndex1 == -1; }
    bool IsObjectSuperPosition(CGeometryObject* other) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;

    qint16 m_nPickIndex1 = -1;
    qint16 m_nPickIndex2 = -1;

private:
    bool IsPicking();
};

#endif // PICKS_H
