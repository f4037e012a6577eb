#ifndef BASICCURVE_H
#define BASICCURVE_H

// The free-hand curve: the mouse path recorded while it is drawn becomes a
// polyline of at most 8191 points when the drawing ends. Points run 0 =
// start, 1 = end, 2.. = the points between in drawing order, so the stroke
// is 0, 2, 3, ..., N - 1, 1. Hit tests and flood fills treat the stroke as
// closed by its chord.

#include "shapes/basicline.h"

#include <QPainterPath>


class CDrawObject_Basic_Curve : public CDrawObject_Basic_PureLine_NoHotJoin
{
public:
    // Most points a finished curve keeps (the drawing buffers hold one more).
    static constexpr int kMaxCurvePoints = kMaxPoints - 1;

    CDrawObject_Basic_Curve(unsigned short n, long width, long height);
    ~CDrawObject_Basic_Curve() override;

    int GetClass() override { return 161; }
    void InitingPos(int dx, int dy) override;
    void Init2() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    void ChangingSize(int, int) override {}
    bool PtInRegion(QPoint devicePoint) override;
    void GetFillRgn(QRegion& region, QPoint* points) override;
    int GetFloodFillPart(QPoint point) override { return CGeometryObject::GetFloodFillPart(point); }
    bool GetFillPartRgn(QRegion& region, QPoint* points, QRect rect, unsigned char part) override
    {
        return CGeometryObject::GetFillPartRgn(region, points, rect, part);
    }
    bool IsInsertContinuable() override { return true; }

    // Mouse offsets from the start recorded during the current drawing
    // (one curve is drawn at a time), and the first of them the live
    // preview draws.
    static QVector<QPoint> m_arrInitPath;
    static int m_nInitPathBegin;

private:
    // The points in stroke order.
    static QVector<QPoint> StrokeOrder(const QPoint* points, int n);
    // The area the stroke encloses with its chord, in the points' unit.
    static QPainterPath EnclosedPath(const QPoint* points, int n);

    // What the last hit test's path was built for: the device places of the
    // frame's corner and of a point 1 m from it, and the points' checksum.
    struct HitKey
    {
        QPoint origin;
        QPoint scale;
        quint64 points = 0;
        bool operator==(const HitKey& o) const { return origin == o.origin && scale == o.scale && points == o.points; }
    };
    HitKey m_hitKey;
    QPainterPath m_hitPath;
};

// Which points of stored strokes are erased: rows of points, a point whose
// x or y is kErased being rubbed out.
struct tagCurveEraseInfo
{
    static constexpr qint32 kErased = -2000000000;

    QVector<QVector<QPoint>> m_rows;
    quint8 m_byFlag = 0;

    // Marks (one entry per point of the row) the erased points and the ones
    // left alone beside them, which can form no segment; answers how many.
    int MarkErasePoint(bool* marks, int row) const;
};

#endif // BASICCURVE_H
