#ifndef DXPAINTER_H
#define DXPAINTER_H

// Regions, painter paths and painter calls built from the drawing objects'
// point arrays. Conventions on top of QPainter:
// - arc and pie angles come in degrees clockwise on the screen and are
//   turned into the framework's counter-clockwise angles here;
// - a Bezier chain is 3k + 1 points (start, then two control points and an
//   end per segment); a chain with spare points stops at its last full
//   segment;
// - counts below the least a shape needs draw or build nothing.
// Pens and brushes are plain QPen/QBrush values; the line and fill records
// choose them and call this layer.

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>
#include <QtGui/QTextOption>
#include <QtGui/QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class QPainter;

// Region combination modes of DxQtCorrect_CombineRgn.
enum DxRegionMode { DX_RGN_AND = 0, DX_RGN_DIFF = 1, DX_RGN_OR = 2, DX_RGN_XOR = 3 };

// Painter angle (1/16 degree, counter-clockwise) of an angle in degrees
// clockwise on the screen.
int DxQtCorrect_PainterAngle(double angle);

// While one lives, the regions built here from polygons, ellipses, paths
// and rectangles are only their parts inside window (device pixels of the
// frame the region is built in): a paint builds no more of a region than
// its device can show. Inside the window each is exactly the region built
// without one, so intersections, differences and unions of them are too.
// Windows nest; the innermost holds. Painting runs on one thread.
class DXRegionWindow
{
public:
    explicit DXRegionWindow(const QRect &window);
    ~DXRegionWindow();
    DXRegionWindow(const DXRegionWindow &) = delete;
    DXRegionWindow &operator=(const DXRegionWindow &) = delete;

private:
    QRect m_window;
    const QRect *m_pOuter;
};

// Qt's antialiasing rasterizer walks every row an edge spans, once for each
// band of the rows it fills, so a shape many views tall costs many views
// although only what the device shows is filled. These draw as the plain
// QPainter calls with the painter's pen and brush, but split each long
// straight edge that runs into the shown rows at a point of Qt's 1/64-pixel
// grid just outside them, chosen so that the edge from there stands where
// the whole edge stands at every shown row: Qt then skips the part outside
// at once, and every pixel comes out as without the split. A pen wider than
// a pixel along a broken line is turned into its outline first, as Qt turns
// it, and the outline split the same way. Where no such split is sure (a
// scaled or sheared painter, a turned one with curves or a patterned brush,
// a dashed pen, a shape beyond Qt's coordinate range, a device that is not
// an image or a widget) they are the plain calls. A shape that cannot touch
// a shown pixel (DXCanShow) is not drawn at all.
// Whether a shape that lies inside bounds (the painter's frame), stroked
// with pen, can touch a pixel the painter paints: false only when it
// surely cannot (an image or a widget, the shape beyond every shown pixel),
// and then drawing it may be left out.
bool DXCanShow(const QPainter &g, const QRectF &bounds, const QPen &pen = QPen(Qt::NoPen));
// Past 2^15 - 1 device pixels (its rasterizer's bound) Qt clips a shape
// itself before it fills it, and its own rounding then decides the pixels:
// shapes beyond this, a little within that bound, are left to the plain
// calls.
constexpr double kQtCoordLimit = 32700;
// Whether a rectangle of device pixels lies within that range.
inline bool DXWithinQtCoords(const QRectF &d)
{
    return d.left() > -kQtCoordLimit && d.right() < kQtCoordLimit && d.top() > -kQtCoordLimit
           && d.bottom() < kQtCoordLimit && d.width() < kQtCoordLimit && d.height() < kQtCoordLimit;
}
// The least a transform stretches a length, of its two axes: how many
// device pixels a unit of the painter's frame is at the least.
inline double DXLeastScale(const QTransform &t)
{
    return std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}
// The most it stretches one, of the same two axes.
inline double DXMostScale(const QTransform &t)
{
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}
// The image the painter paints on straight through the raster engine, of
// premultiplied pixels or pixels without alpha, a pixel a device pixel;
// null on any other device.
QImage *DXRasterImage(const QPainter &g);
// Whether the painter paints whole pixels of a premultiplied image (or one
// without alpha) through the raster engine, unfaded and source-over, at a
// whole shift within kQtCoordLimit: a picture laid at a whole point then
// blends as a shape does there. device: the image's pixels in the
// painter's frame.
bool DXLaysWholePixels(const QPainter &g, QRect &device);
// The same at any whole shift: a rectangle of whole pixels in the painter's
// frame then fills whole pixels of the image, as a shape that covers them
// whole does (where the shape lies on the device decides its pixels, not
// where it lies in the painter's frame).
bool DXFillsWholePixels(const QPainter &g, QRect &device);
// How far a pen's ink reaches past the line it strokes, at most (its miter,
// its cap and the smoothing), in the painter's frame.
double DXPenReach(const QPen &pen);
// The same in the pen's widths, without the smoothing: a square cap's
// corner, or the corner of a miter (Qt cuts a miter join across where it
// passes the limit, so its corners lie half a width beside a point that
// many widths along the line from the join; an SVG miter turns to a bevel).
double DXPenWidthsReach(const QPen &pen);
// Where a segment a-b runs within r: its ends' parameters t0 <= t1 along it,
// false where it misses r.
bool DXSegmentWithin(QPointF a, QPointF b, const QRectF &r, double &t0, double &t1);
void DXDrawShownPath(QPainter &g, const QPainterPath &path);
void DXDrawShownPolygon(QPainter &g, const QPoint *p, int n, Qt::FillRule rule = Qt::OddEvenFill);
void DXDrawShownPolygon(QPainter &g, const QPointF *p, int n, Qt::FillRule rule = Qt::OddEvenFill);
void DXDrawShownPolyline(QPainter &g, const QPoint *p, int n);
void DXDrawShownPolyline(QPainter &g, const QPointF *p, int n);
void DXDrawShownPolygon(QPainter &g, const QPolygon &polygon, Qt::FillRule rule = Qt::OddEvenFill);
void DXDrawShownPolygon(QPainter &g, const QPolygonF &polygon, Qt::FillRule rule = Qt::OddEvenFill);
void DXDrawShownPolyline(QPainter &g, const QPolygon &polygon);
void DXDrawShownPolyline(QPainter &g, const QPolygonF &polygon);
void DXDrawShownEllipse(QPainter &g, const QRect &rect);
void DXFillShownPath(QPainter &g, const QPainterPath &path, const QBrush &brush);
void DXStrokeShownPath(QPainter &g, const QPainterPath &path, const QPen &pen);

// Marks of one look drawn at many whole-pixel points (the symbols of a
// field). A mark is a few layers, each one painter call with its own pen
// and brush drawing the mark about a point. A layer is drawn once into a
// small premultiplied picture, and the picture is laid at every point:
// Qt blends a picture's pixel as it blends a shape's pixel of the same
// colour and cover, so the picture gives the call's very pixels wherever
// the call covers each pixel once (a fill, a wide stroke). That is proven
// before the picture is used: the call and the picture are both laid on
// every background level and compared. A call of one colour that covers
// some pixels twice (a thin pen) becomes two pictures, each pixel's first
// cover and its second, proven the same way. A layer that differs anywhere
// is drawn by its call at every point. So is every layer of a mark that a
// clip may cut, and of every mark when the painter does not paint whole
// pixels of an image; a mark no pixel of which can show there is left
// out. Marks that overlap each other are laid in the order they are drawn,
// layer by layer, each over what those before left (as their calls would
// blend in that order, not in batches); the painter's frame and clip may
// not change while they are; the painter's pen and brush are as they were
// after each Draw.
class DXMarkStamps
{
public:
    struct Layer
    {
        QPen pen;
        QBrush brush;
        std::function<void(QPainter &, QPoint)> draw;
        // One name for what draw draws about the point, the same for every
        // layer that draws the same shape (none: the layer's pictures are
        // made and proven anew each time). Pictures proven for a look are
        // kept for the next marks of that look under the same pen, brush
        // and painter state (a paint of the same view again).
        QString look;
    };
    // box: every pixel a mark at (0, 0) can touch, pen and antialiasing
    // included. Pictures are made only for marks many enough to repay them
    // (least), no wider or higher than side: the proof draws a mark by its
    // calls 256 times, and a small mark's calls cost little more than its
    // pictures; a large one's rasterizing costs far more, and fewer repay.
    static constexpr int kSide = 48;
    static constexpr qint64 kLeast = 1000;
    DXMarkStamps(QPainter &g, const QRect &box, std::vector<Layer> layers, qint64 marks, int side = kSide,
                 qint64 least = kLeast);
    DXMarkStamps(const DXMarkStamps &) = delete;
    DXMarkStamps &operator=(const DXMarkStamps &) = delete;
    void Draw(QPoint at);
    // Whether any layer is laid as a picture; whether every layer is.
    bool Stamping() const { return m_stamping; }
    bool AllStamped() const { return m_allStamped; }

    // Pictures laid in turn at one point, written straight into an image:
    // pixels an opaque picture covers are stored (with what the pictures
    // after it blend over them), the others blended picture by picture, as
    // Qt blends a premultiplied picture. Offsets are from the box's first
    // pixel in an image of a given number of pixels a line.
    struct Laying
    {
        size_t end = 0; // the layer after the run
        std::vector<std::pair<qptrdiff, QRgb>> stores, blends;
    };

private:
    QPainter &m_g;
    QRect m_box;
    std::vector<Layer> m_layers;
    std::vector<std::vector<QImage>> m_stamps; // per layer, laid in turn; none: drawn by its call
    QRect m_free;                 // where no clip can cut a mark (logical)
    QRect m_shown;                // beyond which no mark shows
    bool m_skipping = false;      // whether marks beyond it are left out
    bool m_stamping = false;
    bool m_allStamped = false;
    // Where the painter's image is written straight (none: the pictures go
    // through drawImage): its first pixel, pixels per line and shift.
    QRgb *m_bits = nullptr;
    qptrdiff m_stride = 0;
    QPoint m_shift;
    // Where the engine shows more than one rectangle of the image: only
    // marks within one of them are written straight.
    bool m_inParts = false;
    std::vector<QRect> m_parts;
    // Per layer that begins a run of pictured layers: the run laid.
    std::vector<Laying> m_laying;
    QPen m_pen;
    QBrush m_brush;
};

// Regions.
void DxQtCorrect_CreatePolygonRgn(QRegion &r, const QPoint *p, long n, long);
QRegion DxQtCorrect_CreatePolygonRgn(const QPoint *p, int n);
void DxQtCorrect_CombineRgn(QRegion *a, const QRegion *b, long mode);
void DxQtCorrect_FillRgn(QPainter &g, QBrush brush, QRegion r);
void DxQtCorrect_CreateElliptiQRegion(QRegion &r, long x1, long y1, long x2, long y2);
void DxQtCorrect_CreateRectRgn(QRegion &r, long x1, long y1, long x2, long y2);
void DxQtCorrect_CreateFromPath(QRegion &r, QList<QPoint> list);
void DxQtCorrect_PathToRegion(QList<QPoint> &list, QPainterPath &path, QRegion &r);
QRegion DxQtCorrect_PathToRegion(QList<QPoint> &list, QPainterPath &path);
void DxQtCorrect_PathToRegion(QPainterPath &path, QRegion &r);
QRegion DxQtCorrect_PathToRegion(QPainterPath &path);

// Path building.
void DxQtCorrect_AddLine(QPainterPath &path, int x1, int y1, int x2, int y2);
void DxQtCorrect_AddLine(QPainterPath &path, QPoint a, QPoint b);
void DxQtCorrect_Path_AddLine(QPainterPath &path, long x1, long y1, long x2, long y2);
void DxQtCorrect_Path_AddLineNoMoveTo(QPainterPath &path, long x1, long y1, long x2, long y2);
void DxQtCorrect_Path_AddLines(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_AddLinesNoMoveTo(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Polyline(QList<QPoint> &list, QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Polyline(QList<QPoint> &list, QPainterPath &path, const QPoint *p);
void DxQtCorrect_Path_AddPolygon(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_AddEllipse(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_AddBezier(QPainterPath &path, QPointF a, QPointF c1, QPointF c2, QPointF e);
void DxQtCorrect_Path_AddBezier(QPainterPath &path, QPoint a, QPoint c1, QPoint c2, QPoint e);
void DxQtCorrect_Path_AddBezier(QPainterPath &path, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
void DxQtCorrect_Path_AddBezierNoMoveto(QPainterPath &path, QPoint a, QPoint c1, QPoint c2, QPoint e);
void DxQtCorrect_Path_AddBezier(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_AddBeziers(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_PolyBezier(QPainterPath &path, const QPoint *p, int n);
void DxQtCorrect_Path_AddCurve(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_PolyBezier(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_PolyBezier(QList<QPoint> &list, QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_AddBezierNoMoveto(QPainterPath &path, const QPoint *p, long n);
void DxQtCorrect_Path_arcTo(QPainterPath &path, double x, double y, double w, double h, double start, double sweep);
void DxQtCorrect_Path_arcToNoMoveTo(QPainterPath &path, double x, double y, double w, double h, double start,
                                    double sweep);

// Painter drawing.
void DxQtCorrect_Painter_DrawBeziers(QPainter &g, const QPoint *p, long n);
void DxQtCorrect_Painter_DrawBeziers(QPainter &g, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
void DxQtCorrect_Painter_DrawBeziers(QPainter &g, QPen pen, const QPoint *p, int n);
void DxQtCorrect_Painter_DrawBeziers(QPainter &g, QPen pen, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                                     int y3);
void DxQtCorrect_Painter_FillPolygon(QPainter &g, const QPoint *p, long n);
void DxQtCorrect_Painter_FillPolygon(QPainter &g, const QPointF *p, long n);
void DxQtCorrect_Painter_FillPolygon(QPainter &g, QBrush &brush, const QPoint *p, long n, Qt::FillRule rule);
void DxQtCorrect_Painter_DrawPolygon(QPainter &g, const QPoint *p, long n);
void DxQtCorrect_Painter_DrawPolygon(QPainter &g, const QPointF *p, long n);
void DxQtCorrect_Painter_DrawCurve(QPainter &g, QVector<QPointF> p, long);
void DxQtCorrect_Painter_StrokeCurve(QPainter &g, const QPen &pen, QVector<QPointF> p, long);
void DxQtCorrect_Painter_FillEllipse(QPainter &g, QBrush &brush, int x, int y, int w, int h);
void DxQtCorrect_Painter_StrokePath(QPainter &g, QPainterPath &path);
void DxQtCorrect_Painter_FillPath(QPainter &g, QPainterPath &path);
void DxQtCorrect_Painter_drawLines(QPainter &g, const QPoint *p, int n);
void DxQtCorrect_Painter_drawLines(QPainter &g, QVector<QPoint> p);
void DxQtCorrect_Painter_drawArc(QPainter &g, int x, int y, int w, int h, double start, double sweep);
void DxQtCorrect_Painter_drawArc(QPainter &g, QRectF r, double start, double sweep);
// The path of an arc as QPainter::drawArc takes it (angles in degrees).
QPainterPath DXArcPath(const QRectF &r, double start, double sweep);
void DxQtCorrect_Painter_drawPie(QPainter &g, double x, double y, double w, double h, double start, double sweep);
void DxQtCorrect_Painter_drawPie(QPainter &g, QRectF r, double start, double sweep);
// Draws text centred on x; with Qt::AlignTop in the option it stands on y,
// otherwise it hangs from y.
void DxQtCorrect_Painter_drawText(QPainter &g, int x, int y, QString text, QTextOption option);
// Moves the origin to p[0] and turns the x axis towards p[1]; the painter
// state is not saved.
void DxQtCorrect_UseRotateTransformDrawMode(QPainter &g, const QPoint *p, int);

// Small operations.
void DxQtCorrect_ToPoints(QPoint *dst, const QPoint *src, long n);
void DxQtCorrect_ToPoints(QPointF *dst, const QPointF *src, long n);
void DxQtCorrect_QRectF_MoveTo(QRectF &r, double x);
double DxQtCorrect_Painter_Basic_Ellipse_Arc(double a, double b, double c);

#endif // DXPAINTER_H
