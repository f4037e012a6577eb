#ifndef ANALYTICCURVE_H
#define ANALYTICCURVE_H

// The curves given by their equation: a derive child of a coordinate
// system (its first parent) with no geometry of its own. The curve owns
// its parameter object; at every paint it samples the equation over the
// visible part of the axes, one device pixel at a time, so it follows its
// coordinate system through every move, resize and change of scale.

#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"

#include <limits>
#include <memory>
#include <vector>

struct DXClassIdRow;

enum : quint16 { DX_TAG_ANALYTIC_CURVE = 2001 };

class CDrawObject_Geometry_Analytic_Define : public CGeometryObject
{
public:
    // Takes the parameter object, reset to its kind's defaults.
    explicit CDrawObject_Geometry_Analytic_Define(CAnalyticGeometryArgu* argu);
    ~CDrawObject_Geometry_Analytic_Define() override;

    using CGeometryObject::Draw;

    void Assign(CDrawObject* source) override;
    // Runs the property dialog on the selected coordinate system; true on OK
    // (also where no dialog can be shown: the curve keeps its defaults).
    bool Init(int size) override;
    QRect GetRect() override;
    bool PtInRegion(QPoint devicePoint) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    // The region the region fills take for the curve, from the device
    // points of its coordinate system (a curve has none of its own): the
    // frame, for the kinds that bound no region of their own.
    void GetFillRgn(QRegion& region, QPoint* points) override;

    // Paints the curve on its own coordinate system in the document, or on
    // the one given (the page's preview) in page pixels.
    void Draw(QPainter& painter, CDrawObject_Geometry_Analytic_Coordinate* coordinate);

    // The coordinate system: the first such derive parent.
    CDrawObject_Geometry_Analytic_Coordinate* GetCoordinate();
    CAnalyticGeometryArgu* GetArgu() const { return m_pArgu.get(); }
    // The step of one device pixel along the x axis (the y axis with
    // alongY), in axis units: the pixel in whole 0.01 mm as the root
    // converts it, the unrounded length only where that is 0.
    static double PixelStep(CDrawObject_Geometry_Analytic_Coordinate* coordinate, bool alongY = false);

protected:
    // A value point as a device point to draw at: exchanged for an inverse
    // form, converted through the coordinate system and, in the document,
    // relative to the painter's origin; false outside the axis box.
    bool DevicePoint(QPoint& point, double x, double y, CDrawObject_Geometry_Analytic_Coordinate* coordinate);

private:
    // What DevicePoint takes of the coordinate system and of this object,
    // which a paint does not change: taken once for all of a paint's samples.
    struct PaintFrame
    {
        CDrawObject_Geometry_Analytic_Coordinate* coordinate = nullptr;
        QPoint corner;  // the coordinate frame's top left
        QPoint centre;  // what a point in the document is drawn relative to
        bool relative = false;
        bool inverse = false; // the parameters give x as a function of y
        bool plain = false;   // the system converts as the base class does
        CDrawObject_Geometry_Analytic_Coordinate::AxesMap axes;
        CDrawObject_Geometry_Analytic_Coordinate::FrameMap device; // for a plain system
        // A plain system's device place converts each axis on its own: a
        // walk of many samples keeps the device y of every frame y in the
        // axis box (from axes.top) it has converted, kNotYet for the rest,
        // and so the device x of every frame x (from axes.left) where
        // columns are kept too.
        static constexpr int kNotYet = std::numeric_limits<int>::min();
        std::vector<int> rows;
        std::vector<int> columns;
        // A plain system's device column of frame x (row of frame y), as
        // drawn: relative to the centre where the frame is relative.
        int DeviceX(int x) const
        {
            const int d = device.ToDeviceX(x);
            return relative ? DXClampToInt(qint64(d) - centre.x()) : d;
        }
        int DeviceY(int y) const
        {
            const int d = device.ToDeviceY(y);
            return relative ? DXClampToInt(qint64(d) - centre.y()) : d;
        }
    };
    PaintFrame GetPaintFrame(CDrawObject_Geometry_Analytic_Coordinate* coordinate);
    // Lets the frame keep the places it converts, for a walk of that many
    // samples where that costs less than converting each sample.
    static void KeepPlaces(PaintFrame& frame, qint64 samples);
    bool DevicePoint(QPoint& point, double x, double y, PaintFrame& frame);
    bool DevicePoint(QPoint& point, double x, double y, const PaintFrame& frame);
    // Strokes a paint's pieces (polylines end to end, ends: where each one
    // stops), through the kept picture where there are many; takes the
    // pieces for the picture.
    // ahead: the picture of the pieces, where one was stroked while the walk went on.
    class StrokeAhead;
    void StrokePieces(QPainter& painter, std::vector<QPoint>& points, QVector<int>& ends,
                      StrokeAhead* ahead = nullptr);
    // The stroker of a picture during a long walk, where it may make one.
    std::unique_ptr<StrokeAhead> StrokeWhileWalking(const QPainter& painter, const PaintFrame& frame);
    struct PaintPicture;
    std::unique_ptr<PaintPicture> m_pPaintPicture;

protected:

    std::unique_ptr<CAnalyticGeometryArgu> m_pArgu;
};

class CDrawObject_Geometry_Analytic_Define_Point : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Point();
    int GetClass() override { return 701; }
    // Its coordinates page, then its fill.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_Line : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Line();
    int GetClass() override { return 702; }
    // Its equation page, then its line.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    // One side of the line within the axis box.
    void GetFillRgn(QRegion& region, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_Parabola : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Parabola();
    int GetClass() override { return 711; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    // The arc and its chord.
    void GetFillRgn(QRegion& region, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_Ellipse : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Ellipse();
    int GetClass() override { return 712; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    // The inside of the ellipse.
    void GetFillRgn(QRegion& region, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_Hyperbola : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Hyperbola();
    int GetClass() override { return 713; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    // The inside of each branch that shows.
    void GetFillRgn(QRegion& region, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_ExpLog : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_ExpLog();
    int GetClass() override { return 720; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    // Above the curve, up to the top of the frame.
    void GetFillRgn(QRegion& region, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_SinCos : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_SinCos();
    int GetClass() override { return 721; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    // Above the curve, up to the top of the frame.
    void GetFillRgn(QRegion& region, QPoint* points) override;
};

class CDrawObject_Geometry_Analytic_Define_AsinAcos : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_AsinAcos();
    int GetClass() override { return 722; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
};

class CDrawObject_Geometry_Analytic_Define_TanCtgAtanActg : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_TanCtgAtanActg();
    int GetClass() override { return 723; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
};

class CDrawObject_Geometry_Analytic_Define_Digital_Curve : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Digital_Curve();
    int GetClass() override { return 761; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
};

class CDrawObject_Geometry_Analytic_Define_Polar_Curve : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Polar_Curve();
    int GetClass() override { return 762; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
};

class CDrawObject_Geometry_Analytic_Define_Equation_Curve : public CDrawObject_Geometry_Analytic_Define
{
public:
    CDrawObject_Geometry_Analytic_Define_Equation_Curve();
    int GetClass() override { return 763; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
};

// The maker of the class-id table for each curve class.
template <class Curve>
CDrawObject* DXMakeAnalyticCurve(const DXClassIdRow& row);

#endif // ANALYTICCURVE_H
