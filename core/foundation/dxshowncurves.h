#ifndef DXSHOWNCURVES_H
#define DXSHOWNCURVES_H

#include <QtGui/QBrush>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

class QPainter;
class QRectF;
class QTransform;

// Qt's own measure of a transform's scale, by which its rasterizer, dasher
// and strokers flatten curves (exported by QtGui, not declared in a public
// header).
bool qt_scaleForTransform(const QTransform &transform, qreal *scale);

// Curves many views long, filled and stroked as QPainter::fillPath and
// strokePath fill and stroke them. Qt's rasterizer flattens a curve into
// lines and walks each line whole in every band of rows it renders; the
// flattening keeps a nearly straight run of a long curve as one line, so a
// curve that crosses the view costs its whole length many times over.
// Here the curves are flattened first, into the very lines the rasterizer
// makes of them, and those lying beside what shows become their chords (a
// row takes the same cover from a chord as from its curve); the lines then
// go through DXFillShownPath, which splits them where they run into the
// shown rows. A wide pen is turned into its outline first, as Qt turns it
// (QPainterPathStroker runs Qt's own stroker). Shapes that keep near the
// shown rows, pass Qt's coordinate range, or meet a painter these cannot
// follow (not an antialiased raster painter, a perspective, for the pen a
// scaled frame, a thin, cosmetic, dashed or gradient pen) go to
// DXFillShownPath and DXStrokeShownPath as they are.
void DXFillShownCurves(QPainter &g, const QPainterPath &path, const QBrush &brush);
void DXStrokeShownCurves(QPainter &g, const QPainterPath &path, const QPen &pen);

// The arc DxQtCorrect_Painter_drawArc(g, r, start, sweep) draws with the
// painter's pen, stroked so.
void DXStrokeShownArc(QPainter &g, const QRectF &r, double start, double sweep);

// path with its curves made the lines Qt's rasterizer and its dasher make
// of them, halved until within threshold (in the path's frame) of a line.
QPainterPath DXFlattenedPath(const QPainterPath &path, double threshold);

#endif // DXSHOWNCURVES_H
