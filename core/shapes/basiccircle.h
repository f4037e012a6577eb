#ifndef BASICCIRCLE_H
#define BASICCIRCLE_H

// The circle given by its centre (point 0) and a radius point (point 1) on
// the horizontal through it, and its sector form with two rim points.

#include "foundation/geometryobject.h"
#include "shapes/shapepages.h"

enum : quint16 { DX_TAG_ARC_MODE = 2030, DX_TAG_ARC_LINE = 2031 };

// Sub-blocks of the arc form shared by circles and ellipses: 2030 (mode,
// the drawn radius when one is kept and the flavour is native, the radius
// line) when the mode or the radius line is set, or always for a class that
// starts in the arc form (a record without 2030 reads back in that form),
// then 2031 (the complementary-arc line) when that line is set.
void DXWriteArcBlocks(QIODevice* device, quint8 mode, const double* radius, const tagPropertyLine& radiusLine,
                      const tagPropertyLine& arcLine, bool startsAsArc);
// Reads one of them; false for other tags.
bool DXReadArcBlock(QIODevice* device, quint16 tag, quint32 length, quint8& mode, double* radius,
                    tagPropertyLine& radiusLine, tagPropertyLine& arcLine);
// The complementary arc's line and fill, which the record keeps only in the
// arc form or never: what the second line and fill pages change.
QByteArray DXArcPageState(const tagPropertyLine& arcLine, const tagPropertyFill& fill2);

class CDrawObject_Basic_PureCircle : public CGeometryObject
{
public:
    CDrawObject_Basic_PureCircle(unsigned short n, long diameter);

    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsCanBeRotated() override { return false; }
    QRect GetChangeRect() override;
    void GetExtendStatusInfo(QString& info) override { info.clear(); }
    bool IsUponLine(QPoint point, double tolerance) override;
    void GetFillRgn(QRegion& region, QPoint* points) override;
    bool IsInitMinSize() override { return true; }
    bool IsSizeHWRelate() override { return true; }
    bool IsDragTagReverseOrder() override { return true; }
    void ChangingSize(int dx, int dy) override;
    virtual bool IsRadiusLocked() { return IsDeriveChild(); }
    // The shape of the body read with the circle; circles that take no
    // part in a simulation have none.
    virtual void adjustshapeFromFile() {}

protected:
    double DblToPixel(double v);
};

// The circle base of round symbols of other families: the same two points,
// no hot-join points and no rigid body.
class CDrawObject_Basic_CircleShapeObject : public CDrawObject_Basic_PureCircle
{
public:
    using CDrawObject_Basic_PureCircle::CDrawObject_Basic_PureCircle;
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    void CreateB2Body() override {}
    void adjustshape() override {}
};

class CDrawObject_Basic_Circle : public CDrawObject_Basic_PureCircle
{
public:
    CDrawObject_Basic_Circle(unsigned short n, long diameter);

    int GetClass() override { return 121; }
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    QByteArray UnkeptPageState() override { return DXArcPageState(m_propArcLine, m_propFill2); }
    QRect GetViewValidRect() override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    void ChangingSizeWithCombo(QPoint oldTopLeft, QPoint newTopLeft, double sx, double sy) override;

    // Circle body of the frame's inscribed circle (basicbodies.cpp).
    bool OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length) override;
    void CreateB2Body() override;
    void CDrawObjectAdjustActive() override;
    void adjustshape() override;
    void ActiveAdjustCDrawObject() override;
    void adjustshapeFromFile() override;
    // The radius (device pixels) a circle of a simulation is drawn with:
    // its body's reference radius while its world's record asks for it.
    friend void DxQtCorrect_DrawObject_ChangeRadius(CDrawObject_Basic_Circle* circle, double& radius);

    bool IsSector() const { return m_byMode != 0; }

    // The size page: the radius in mm, editable unless the radius is
    // locked; OK keeps the centre and the sector ends' angles.
    void GetUserDefineRadius(double& radius, bool& editable);
    void SetUserDefineRadius(double radius);

    quint8 m_byMode = 0;              // 0 whole circle, 1 sector
    tagPropertyLine m_propRadiusLine; // the two radii of a sector
    tagPropertyLine m_propArcLine;    // the complementary arc
    tagPropertyFill m_propFill2;      // the complementary area (not saved)
    double m_dblRadius = 0;           // radius in pixels of the last drawing

protected:
    bool m_bStartsAsSector = false; // the sector class: mode 1 and solid radii from the start

private:
    // Its property pages in their order.
    DXShapePages Pages();
    // Puts the sector ends on the rim of radius r at their angles b and c.
    void PlaceSectorEnds(double b, double c, double r);
};

void DxQtCorrect_DrawObject_ChangeRadius(CDrawObject_Basic_Circle* circle, double& radius);

class CDrawObject_Basic_Sector : public CDrawObject_Basic_Circle
{
public:
    CDrawObject_Basic_Sector(unsigned short n, long diameter);
    int GetClass() override { return 180; }
};

#endif // BASICCIRCLE_H
