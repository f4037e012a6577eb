#ifndef BEAKER_H
#define BEAKER_H

// The beaker and the base of every apparatus that holds a liquid: a
// rectangle-framed object whose outline comes from proportions of its
// frame, painted as background above a liquid level, liquid below it, a
// surface line that stays horizontal on the page, the outline and a few
// highlight strokes (the effect line). The level is a handle of its own.

#include "shapes/basicrect.h"

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QVector>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QTransform>

#include <initializer_list>

enum : quint16 { DX_TAG_LIQUID_VESSEL = 2710 };

// The lines, arcs and Bezier chains of a drawn outline, kept so that one
// description both draws and hit-tests it. Arcs take degrees clockwise on
// the screen from 3 o'clock.
class DXVesselOutline
{
public:
    void Line(double x1, double y1, double x2, double y2) { m_lines.append(QLineF(x1, y1, x2, y2)); }
    void Polyline(std::initializer_list<QPointF> points);
    void Arc(double x, double y, double w, double h, double start, double sweep);
    // A chain of 3k + 1 points.
    void Bezier(std::initializer_list<QPoint> points);

    void Draw(QPainter &painter) const;
    // Distance from p (pixels; arcs graded 1 to 5, 10 for a miss).
    double DistanceTo(QPoint p) const;
    bool IsEmpty() const { return m_lines.isEmpty() && m_arcs.isEmpty() && m_beziers.isEmpty(); }

private:
    struct Arc_
    {
        QRectF box;
        double start;
        double sweep;
    };
    QVector<QLineF> m_lines;
    QVector<Arc_> m_arcs;
    QVector<QVector<QPoint>> m_beziers;
};

class CDrawObject_Chemistry_Beaker : public CDrawObject_Basic_RectShapeObject
{
public:
    static constexpr int kLevelPoint = 4;
    // How far inside the walls the level handle stays, 0.01 mm.
    static constexpr int kLevelInset = 150;
    // The five pages every vessel starts with.
    static constexpr int kVesselPageCount = 5;

    CDrawObject_Chemistry_Beaker(unsigned short n, long width, long height);

    int GetClass() override { return 4001; }
    double GetMaxWidthHeightRatio() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // The drawing steps every vessel shares or replaces; points are the
    // unrotated frame in device pixels about the rotation centre.
    virtual void DrawGround(QPainter &painter, QPoint *pPoints);
    virtual void DrawBorder(QPainter &painter, QPoint *pPoints);
    virtual void DrawLiquit(QPainter &painter, QPoint *pPoints);
    virtual void DrawEffect(QPainter &painter, QPoint *pPoints);
    // The vessel's outline (without parts drawn in other fills) and its
    // highlight strokes, which DrawBorder and DrawEffect stroke.
    virtual void Outline(DXVesselOutline &outline, const QPoint *p);
    virtual void Effect(DXVesselOutline &outline, const QPoint *p);
    // The outline the hit test measures (the beaker's unless a vessel
    // tests its own).
    virtual void GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints);
    // The pages a vessel adds after the five, and their exchanges (index 0
    // is the dialog's sixth page).
    virtual void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles);
    virtual void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet);
    virtual void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet);

    // The surface line through the level, horizontal on the page, drawn
    // over the part of its line that lies in the fill region.
    void DrawSurface(QPainter &painter, QPoint *pPoints, QRegion &fillRegion);
    // That line's ends; false when no part of it lies in the region.
    bool SurfaceLine(const QPoint *pPoints, const QRegion &fillRegion, QLine &line);
    // The box the surface line's walk from the level point can reach, in
    // the drawing frame: the part of the fill region DrawSurface needs.
    QRect SurfaceWindow(const QPoint *pPoints);
    // The liquid's part of a fill region: below the line through the level
    // that is horizontal on the page.
    QRegion LiquidRegion(const QRegion &fillRegion, const QPoint *pPoints);
    // The beaker's outline for a frame.
    static void BeakerOutline(DXVesselOutline &outline, const QPoint *p);

    tagPropertyLine m_lineEffect;
    tagPropertyFill m_fillLiquid;

protected:
    // A fill page with its title, and the exchange of a fill page.
    static void AddFillPage(QVector<CObjectPropertySheet *> &pages, QStringList &titles, const char *titleKey);
    static void ShowFill(CObjectPropertySheet *pSheet, const tagPropertyFill &fill);
    static void TakeFill(CObjectPropertySheet *pSheet, tagPropertyFill &fill);
    // Selects the contour or the effect pen (no brush).
    void SelectContour(QPainter &painter);
    void SelectEffect(QPainter &painter);
    // Fills a region with a fill record (nothing while a drag shape is
    // drawn).
    void FillRegion(QPainter &painter, tagPropertyFill &fill, const QRegion &region);
    void FillPath(QPainter &painter, tagPropertyFill &fill, const QPainterPath &path);
    // The object's rotation on the page, radians.
    double Rotation();
    // What the fill region's shape takes besides the points (a flask's
    // neck ratio); the kept liquid is made anew when it changes.
    virtual double RegionShape() const { return 0; }

private:
    void DragLevel(int dx, int dy);

    // The ground and liquid fills and the surface line DrawLiquit made
    // from its regions, which cost far more than drawing them: kept while
    // the points, the turn, the shape and the shown window are the same.
    struct KeptLiquid
    {
        QVector<QPoint> points;
        double rotation = 0;
        double shape = 0;
        QRect shown;
        QPainterPath ground, liquid;
        bool hasSurface = false;
        QLine surface;
    };
    KeptLiquid m_keptLiquid;
    // The turned fill paths FillRegion made (simplifying a region's outline
    // costs far more than filling it): kept while the region and the turn
    // are the same, a few at a time for the vessels that fill several.
    struct KeptRegionPath
    {
        QRegion region;
        QTransform turn;
        QPainterPath path;
    };
    QVector<KeptRegionPath> m_keptRegionPaths;
};

// Regions of the vessels' outlines, from two corners (normalised) or the
// polygon's points, in device pixels.
QRegion DXVesselRectRegion(long x1, long y1, long x2, long y2);
// The box of the painter's frame that its device shows, with a pixel or two
// about it: the window (DXRegionWindow) a vessel builds its regions in.
QRect DXVesselShownWindow(const QPainter &painter);
QRegion DXVesselEllipseRegion(long x1, long y1, long x2, long y2);
QRegion DXVesselPolygonRegion(std::initializer_list<QPoint> points);

// Reads the blocks of a vessel's records: a record whose fields are cut
// short keeps what it had.
bool DXReadFillBlock(QIODevice *pDevice, quint32 nLength, tagPropertyFill &fill);

#endif // BEAKER_H
