#ifndef ANALYTICCOORDINATE_H
#define ANALYTICCOORDINATE_H

// The coordinate system the analytic curves are plotted on: a frame with a
// background, two axes through a movable origin with arrowheads, ticks,
// labels, grid lines at the ticks and the axis names. It converts curve
// values into page and device positions; its curves are its derive
// children and convert every sample through it.
//
// Defining points: 0-3 the frame corners, 4 the origin, 5 and 6 the left
// and right ends of the x range, 7 and 8 the top and bottom ends of the y
// range; 5-8 bound the axis box where ticks, grids and curves show.

#include "foundation/fontdescr.h"
#include "foundation/geometryhelpers.h"
#include "layout/documentroot.h"
#include "shapes/basicrect.h"

#include <algorithm>
#include <cmath>
#include <limits>

enum : quint16 { DX_TAG_ANALYTIC_COORDINATE = 2080 };

class CDrawObject_Geometry_Analytic_Coordinate : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Geometry_Analytic_Coordinate(unsigned short n, long width, long height);
    ~CDrawObject_Geometry_Analytic_Coordinate() override;

    int GetClass() override { return 700; }
    void Assign(CDrawObject* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void GetFillRgn(QRegion& region, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;
    // Its curves are drawn unturned; the frame keeps their orientation.
    bool IsCanBeRotated() override { return false; }

    // A value point (x, y) as a device point; true when it lies in the
    // axis box. The point is always delivered.
    bool ConvToPtDraw(QPoint& point, double x, double y) { return ConvToPtDraw(point, x, y, GetRect().topLeft()); }
    // The same with the frame's top left corner (GetRect) already taken:
    // a paint converts thousands of samples of one unchanged frame.
    virtual bool ConvToPtDraw(QPoint& point, double x, double y, QPoint frameCorner);
    // The device point this system's own ConvToPtDraw makes of a
    // frame-relative point (ConvToPt's).
    QPoint FrameToDevice(QPoint frame, QPoint frameCorner);

    // ConvToPt with what it takes of the system worked out once: the same
    // points for the thousands of samples of one paint.
    struct AxesMap
    {
        bool axes = false; // the defining points are there
        double xScale = 1, yScale = 1;
        QPoint origin;
        int left = 0, right = 0, top = 0, bottom = 0; // the axis box
        bool ToFrame(QPoint& point, double x, double y) const
        {
            if (!axes)
                return false;
            int px = 0, py = 0;
            const bool inX = AxisCoord(xScale * x, origin.x(), px);
            // y grows upwards: the truncated offset is subtracted.
            const bool inY = AxisCoord(-(yScale * y), origin.y(), py);
            point = QPoint(px, py);
            return inX && inY && px >= left && px <= right && py >= top && py <= bottom;
        }
    };
    AxesMap GetAxesMap() const;
    // FrameToDevice likewise, for a frame corner and the root's conversion
    // as they stand.
    struct FrameMap
    {
        QPoint corner;
        bool root = false; // converted through the root (else the page point)
        CDXDocumentRoot::DeviceMap device;
        QPoint ToDevice(QPoint frame) const { return QPoint(ToDeviceX(frame.x()), ToDeviceY(frame.y())); }
        // Each axis alone: a device x follows from the frame x only, a
        // device y from the frame y only.
        int ToDeviceX(int x) const
        {
            const int page = FramePageAxis(x, corner.x());
            return root ? int(device.MapX(page)) : page;
        }
        int ToDeviceY(int y) const
        {
            const int page = FramePageAxis(y, corner.y());
            return root ? int(device.MapY(page)) : page;
        }
    };
    FrameMap GetFrameMap(QPoint frameCorner);

    // Values at the axis ends: x from point 5 to 6, y from point 8 to 7.
    void GetXAxisRange(double& min, double& max);
    void GetYAxisRange(double& min, double& max);
    // Frame-relative point in 0.01 mm of a value point (ConvToPt) and its
    // page position (ConvToPt1); true inside the axis box, bounds included.
    // Values beyond the int range lie outside the axes.
    bool ConvToPt(QPoint& point, double x, double y);
    bool ConvToPt1(QPoint& point, double x, double y);
    // The values along the axes at a page position (0.01 mm), unrounded.
    QPointF PageToValue(QPoint page);
    // 0.01 mm of page per value unit along each axis.
    double XScale() const;
    double YScale() const;

    // The shown values of a tick label: the decimal text of a tick count,
    // or the value with its decimals (at most 15).
    static QString LabelText(qint64 majorIndex, quint8 mode, double increment, quint8 decimals);

    quint8 m_bShowXAxis = 1;
    quint8 m_bShowYAxis = 1;
    qint16 m_nXTickSpace = 1000;
    qint16 m_nYTickSpace = 1000;
    qint16 m_nXMinorCount = 5;
    qint16 m_nYMinorCount = 5;
    double m_dXIncrement = 1.0;
    double m_dYIncrement = 1.0;
    qint16 m_nXTickHeight = 100;
    qint16 m_nYTickHeight = 100;
    quint8 m_byXLabelMode = 1;
    quint8 m_byYLabelMode = 1;
    quint8 m_byXLabelPos = 0;
    quint8 m_byYLabelPos = 1;
    quint8 m_byXLabelSize = 7;
    quint8 m_byYLabelSize = 7;
    quint8 m_byXDecimals = 0;
    quint8 m_byYDecimals = 0;
    qint16 m_nXNamePos = 100;
    qint16 m_nYNamePos = -101;
    QString m_strXName;
    QString m_strYName;
    CFontDescr m_fontName;
    tagPropertyLine m_lineXGrid;
    tagPropertyLine m_lineYGrid;
    tagPropertyLine m_lineXSmallGrid;
    tagPropertyLine m_lineYSmallGrid;

private:
    // One axis value converted along the axis: the origin plus the
    // truncated offset; false when it leaves the int range (the point is
    // then pinned).
    static bool AxisCoord(double offset, int origin, int& out)
    {
        // An offset within 2^32 truncates exactly to a whole number, and
        // the sum is exact in 64 bits: the same place, without the
        // double's trunc (the usual case, at every sample of a curve).
        constexpr double kNear = 4294967296.0;
        if (offset > -kNear && offset < kNear) {
            const qint64 v = qint64(origin) + qint64(offset);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out = int(v);
                return true;
            }
            out = v > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
            return false;
        }
        const double t = std::trunc(offset);
        const double v = double(origin) + t;
        if (!(v == v) || v > 2147483647.0 || v < -2147483648.0) {
            out = !(v == v) ? origin : (v > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
            return false;
        }
        out = int(v);
        return true;
    }
    // The page place of a frame place on one axis, held where the device
    // conversion still has something to show.
    static int FramePageAxis(int frame, int corner)
    {
        return std::clamp(DXClampToInt(qint64(frame) + corner), -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD);
    }

    void ReadRecord(QIODevice* device, qint64 end);
    void DrawXTicks(QPainter& painter, const QPoint* p);
    void DrawYTicks(QPainter& painter, const QPoint* p);
    void DrawNames(QPainter& painter, const QPoint* p);
    // Grid lines of one axis in their pens, then its ticks in the axis pen.
    void DrawLines(QPainter& painter, const QVector<QLine>& major, const tagPropertyLine& majorLine,
                   const QVector<QLine>& minor, const tagPropertyLine& minorLine, const QVector<QLine>& ticks);
    long Px(long length);
    double DblPx(double length);

    CFontDescr m_fontLabel; // the tick labels: 8 points Times New Roman
};

// The coordinate system among an object's derive parents: the first one.
CDrawObject_Geometry_Analytic_Coordinate* DXAnalyticCoordinate(const QVector<CGeometryObject*>& parents);

// The miniature of a coordinate system on the typed-curve pages: its
// position is a pixel offset inside the page.
class CDrawObject_Geometry_Analytic_Coordinate_Preview : public CDrawObject_Geometry_Analytic_Coordinate
{
public:
    using CDrawObject_Geometry_Analytic_Coordinate::CDrawObject_Geometry_Analytic_Coordinate;
    using CDrawObject_Geometry_Analytic_Coordinate::ConvToPtDraw;
    bool ConvToPtDraw(QPoint& point, double x, double y, QPoint frameCorner) override;
};

#endif // ANALYTICCOORDINATE_H
