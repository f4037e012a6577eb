#ifndef HEATTUBES_H
#define HEATTUBES_H

// Glass tubes holding up to three columns of liquid: the straight tube,
// closed and round at the top, and the U-tube. Points 0-3 are the frame;
// the liquid surfaces follow in pairs, one pair per column, so the point
// count gives the number of columns. The U-tube's point 4 sets the width of
// its arms.

#include "physics/physicssupport.h"
#include "shapes/basicrect.h"

#include <QPainterPath>
#include <QVector>

enum : quint16 { DX_TAG_HEAT_TUBE = 2330 };

class CDXLiquidTube : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    enum { Flat, Convex, Concave };
    // Surfaces keep 1 mm to the left and right of a column's middle.
    static constexpr int kSurfaceOffset = 100;

    CDXLiquidTube(unsigned short n, long width, long height);
    bool Read(QIODevice* device) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;

    // The type page: surface kind (0-2), columns less one (0-2), and the
    // U-tube's arm ends (0 flat, 1 round).
    void GetTubePage(int& surface, int& columns, int& left, int& right) const;
    void SetTubePage(int surface, int columns, int left, int right);

    int ColumnCount() const { return (m_nPointCount - FirstSurface()) / 2; }

    // Adds a surface from a to b whose middle lies s from the chord's
    // middle towards the unit normal (screen) n: an arc, or the chord.
    void AddSurface(QPainterPath& path, QPointF a, QPointF b, double s, QPointF n) const;

    tagPropertyLine m_LiquidLine;
    tagPropertyFill m_LiquidFill1 = DefaultLiquid();
    tagPropertyFill m_LiquidFill2 = DefaultLiquid();
    tagPropertyFill m_LiquidFill3 = DefaultLiquid();
    quint8 m_bySurfaceType = Convex;
    quint8 m_byLeftEnd = 1;
    quint8 m_byRightEnd = 0;
    quint8 m_bySurfacePercent = 30;

protected:
    DXShapePages Pages() override;
    static tagPropertyFill DefaultLiquid();
    tagPropertyFill& ColumnFill(int column);
    // Index of the first surface point (4 or 5).
    virtual int FirstSurface() const = 0;
    // The surfaces put back to their places for the point count.
    virtual void ResetSurfaces() = 0;
    // The depth of a curved surface: its share of the half-width, kept
    // within the limit.
    double SurfaceDepth(double halfWidth, double limit) const;
    // The liquid columns cut out of the glass with path operations, which
    // cost far more than filling them: kept while the drawn points and the
    // surfaces' kind are those they were made for. True when they were;
    // otherwise the columns are cleared for the caller to make anew.
    bool KeepColumnsFor(const QPoint* points);
    QVector<QPainterPath> m_keptColumns;

private:
    QVector<QPoint> m_keptColumnPoints;
    quint32 m_nKeptColumnKind = 0;
};

class CDrawObject_Physics_Calorifics_Tube : public CDXLiquidTube
{
public:
    CDrawObject_Physics_Calorifics_Tube(unsigned short n, long width, long height);
    int GetClass() override { return 3201; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    double GetMaxWidthHeightRatio() override { return 0.5; }
    void ChangingSize(int dx, int dy) override;

protected:
    int FirstSurface() const override { return 4; }
    void ResetSurfaces() override;
};

class CDrawObject_Physics_Calorifics_U_Tube1 : public CDXLiquidTube
{
public:
    CDrawObject_Physics_Calorifics_U_Tube1(unsigned short n, long width, long height);
    int GetClass() override { return 3202; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    double GetMaxWidthHeightRatio() override { return 1.0; }
    void ChangingSize(int dx, int dy) override;

protected:
    int FirstSurface() const override { return 5; }
    void ResetSurfaces() override;

private:
    // Puts every working surface point back on the tube's middle line after
    // the frame or the arms changed, from the defining points.
    void ReplaceSurfaces();
};

class CDrawObject_Physics_Calorifics_U_Tube2 : public CDrawObject_Physics_Calorifics_U_Tube1
{
public:
    CDrawObject_Physics_Calorifics_U_Tube2(unsigned short n, long width, long height)
        : CDrawObject_Physics_Calorifics_U_Tube1(n, width, height)
    {
        m_byLeftEnd = m_byRightEnd = 0;
    }
    int GetClass() override { return 3203; }
};

class CDrawObject_Physics_Calorifics_U_Tube3 : public CDrawObject_Physics_Calorifics_U_Tube1
{
public:
    CDrawObject_Physics_Calorifics_U_Tube3(unsigned short n, long width, long height)
        : CDrawObject_Physics_Calorifics_U_Tube1(n, width, height)
    {
        m_byLeftEnd = m_byRightEnd = 0;
    }
    int GetClass() override { return 3204; }
};

#endif // HEATTUBES_H
