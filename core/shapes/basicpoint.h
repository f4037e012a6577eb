#ifndef BASICPOINT_H
#define BASICPOINT_H

// The point of plane geometry (a small figure given by a centre and a rim
// point) and the free arrow head.

#include "foundation/geometryobject.h"
#include "shapes/shapepages.h"

enum : quint16 { DX_TAG_POINT_STYLE = 1900 };

class CDrawObject_Basic_PurePoint : public CGeometryObject
{
public:
    CDrawObject_Basic_PurePoint(unsigned short n, long r);

    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsCanBeRotated() override { return false; }
    QRect GetChangeRect() override;
    void GetFillRgn(QRegion& region, QPoint* points) override;
    bool IsInitSizeFixed() override { return true; }
    bool IsSizeHWRelate() override { return true; }
    bool IsInsertContinuable() override { return true; }
    int GetInitJoinActorID() override;
    void ChangingSize(int dx, int dy) override;

protected:
    // |point 1 - point 0| of the defining points, truncated.
    int Radius();
};

class CDrawObject_Basic_Point : public CDrawObject_Basic_PurePoint
{
public:
    enum Style : quint8 {
        Invisible = 0,
        Disc = 1,
        Square = 2,
        Diamond = 3,
        CrossX = 4,
        CrossPlus = 5,
        ArrowHead1 = 6,
        ArrowHead3 = 8,
    };

    CDrawObject_Basic_Point(unsigned short n, long r);

    int GetClass() override { return 120; }
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool Read(QIODevice* device) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsInitMinSize() override { return true; }
    void ChangingSize(int dx, int dy) override;
    void ChangingSizeWithCombo(QPoint oldTopLeft, QPoint newTopLeft, double sx, double sy) override;

    bool IsArrowHead() const { return m_byStyle >= ArrowHead1 && m_byStyle <= ArrowHead3; }

    // The point page: style, size in mm (one decimal), arrow width as a
    // fraction and direction in degrees (0.01). OK resizes the point about
    // its centre.
    void GetUserDefinePoint(quint8& style, double& size, double& width, double& direction);
    void SetUserDefinePoint(quint8 style, double size, double width, double direction);

    quint8 m_byStyle = Disc;
    quint8 m_byArrowWidth = 100; // percent of the arrow length

private:
    // Its property pages in their order.
    DXShapePages Pages();
    void SelectSolidBrush(QPainter& painter, const tagDrawModes& modes);
};

class CDrawObject_Basic_Arrow : public CDrawObject_Basic_Point
{
public:
    CDrawObject_Basic_Arrow(unsigned short n, long r) : CDrawObject_Basic_Point(n, r) { m_byStyle = ArrowHead1; }
    int GetClass() override { return 132; }
};

#endif // BASICPOINT_H
