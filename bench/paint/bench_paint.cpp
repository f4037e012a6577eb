// Every class id that draws, placed on a page of a 1600 x 1000 view as the
// toolbox places it (a drag over its default frame, or into the text at the
// caret) and painted through the view's own paint path at 100, 400 and
// 800 %, the view centred on the object: once at its toolbox size and once
// grown, as a group resize grows it, to the largest a page holds (3200 x
// 594 mm, the page setup's bounds). Beside each paint the same marks drawn
// bare in the same run: every line, path, polygon, rectangle, ellipse,
// picture and text the object handed the painter, recorded once with its
// pen, brush, transform and hints and replayed as plain QPainter calls.
//
// The object's time is taken inside the view's paint: two probe objects
// bracket the page's object lists and stamp the clock when the page draws
// them. Ratios are taken over at least kFloorMs, so that a paint too short
// to matter (a line or two) cannot make the worst ratio.
//
//   bench_paint [id | first-last]...   only those ids (all by default)
//   bench_paint --dump DIR [ids...]     writes what the view shows of each
//                                       at 100, 200, 400 and 800 % instead, for
//                                       comparing pictures before and after
//
// Every figure that turns is painted turned by 30 degrees at its toolbox
// size too ("turned"), and the magnetic fields at the finest spacing their
// type page accepts that still draws at the zoom (a spacing of at least one
// pixel), at both sizes ("fine", "fine-lg"); the fields of dots with a
// dashed pen too ("dashed", "dashed-lg").
//
// The last line reads "worst: <ms> ms (<id> at <zoom>), worst ratio <r>
// (<id> at <zoom>)", over every row; the goal is no object over 16 ms and
// no ratio above 3.
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"
#include "physics/magneticfields.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 3;      // best of, against noise
constexpr double kSlowMs = 400;  // a paint this slow is not repeated
constexpr double kFloorMs = 0.1; // ratios are taken over at least this
constexpr int kViewW = 1600, kViewH = 1000;
constexpr int kPageMaxW = 320000, kPageMaxH = 59400; // 0.01 mm
const double kZooms[] = {1.0, 4.0, 8.0};

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Stamps the clock when the page draws it; two of them bracket the page's
// object lists (the first drawn before every other, the last after).
class Probe : public CDrawObject
{
public:
    Probe(bool first, Clock::time_point* stamp) : CDrawObject(0, 0), m_first(first), m_stamp(stamp) {}
    int GetClass() override { return 0; }
    bool IsDrawnFirst() override { return m_first; }
    QRect GetRegionRect() override { return QRect(QPoint(-(1 << 29), -(1 << 29)), QPoint(1 << 29, 1 << 29)); }
    void Draw(QPainter&) override { *m_stamp = Clock::now(); }

private:
    bool m_first;
    Clock::time_point* m_stamp;
};

// What an object hands the painter, kept with the painter's state, and
// drawn again bare.
class Recorder : public QPaintDevice
{
public:
    enum Kind { Lines, Path, Polygon, Polyline, Rects, Ellipse, Pixmap, Image, Text };
    struct Op
    {
        Kind kind = Lines;
        QPen pen;
        QBrush brush;
        QTransform transform;
        QPainter::RenderHints hints;
        QFont font;
        Qt::FillRule rule = Qt::OddEvenFill;
        QVector<QLineF> lines;
        QVector<QRectF> rects;
        QPainterPath path;
        QPolygonF polygon;
        QRectF target, source;
        QPixmap pixmap;
        QImage image;
        QPointF at;
        QString text;
    };

    Recorder() : m_engine(this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Op>& ops() const { return m_engine.ops; }
    long marks() const { return m_engine.marks; }

    void Replay(QPainter& painter) const
    {
        for (const Op& op : m_engine.ops) {
            painter.setTransform(op.transform);
            painter.setRenderHints(op.hints, true);
            painter.setRenderHints(~op.hints, false);
            painter.setPen(op.pen);
            painter.setBrush(op.brush);
            switch (op.kind) {
            case Lines: painter.drawLines(op.lines); break;
            case Path: painter.drawPath(op.path); break;
            case Polygon: painter.drawPolygon(op.polygon, op.rule); break;
            case Polyline: painter.drawPolyline(op.polygon); break;
            case Rects: painter.drawRects(op.rects); break;
            case Ellipse: painter.drawEllipse(op.target); break;
            case Pixmap: painter.drawPixmap(op.target, op.pixmap, op.source); break;
            case Image: painter.drawImage(op.target, op.image, op.source); break;
            case Text:
                painter.setFont(op.font);
                painter.drawText(op.at, op.text);
                break;
            }
        }
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return kViewW;
        case PdmHeight: return kViewH;
        case PdmWidthMM: return kViewW * 254 / 720;
        case PdmHeightMM: return kViewH * 254 / 720;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(Recorder*) : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& state) override
        {
            const DirtyFlags dirty = state.state();
            if (dirty & DirtyPen)
                m_pen = state.pen();
            if (dirty & DirtyBrush)
                m_brush = state.brush();
            if (dirty & DirtyTransform)
                m_transform = state.transform();
            if (dirty & DirtyHints)
                m_hints = state.renderHints();
            if (dirty & DirtyFont)
                m_font = state.font();
        }
        void drawLines(const QLineF* lines, int n) override
        {
            Op& op = add(Lines);
            op.lines = QVector<QLineF>(lines, lines + n);
            marks += n;
        }
        void drawLines(const QLine* lines, int n) override
        {
            Op& op = add(Lines);
            op.lines.reserve(n);
            for (int i = 0; i < n; ++i)
                op.lines << QLineF(lines[i]);
            marks += n;
        }
        void drawRects(const QRectF* rects, int n) override
        {
            add(Rects).rects = QVector<QRectF>(rects, rects + n);
            marks += n;
        }
        void drawRects(const QRect* rects, int n) override
        {
            Op& op = add(Rects);
            for (int i = 0; i < n; ++i)
                op.rects << QRectF(rects[i]);
            marks += n;
        }
        void drawEllipse(const QRectF& r) override
        {
            add(Ellipse).target = r;
            ++marks;
        }
        void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
        void drawPath(const QPainterPath& path) override
        {
            add(Path).path = path;
            ++marks;
        }
        void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override
        {
            Op& op = add(mode == PolylineMode ? Polyline : Polygon);
            op.polygon = QPolygonF(QVector<QPointF>(p, p + n));
            op.rule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
            ++marks;
        }
        void drawPolygon(const QPoint* p, int n, PolygonDrawMode mode) override
        {
            QVector<QPointF> f;
            f.reserve(n);
            for (int i = 0; i < n; ++i)
                f << QPointF(p[i]);
            drawPolygon(f.constData(), n, mode);
        }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
        {
            Op& op = add(Pixmap);
            op.target = r;
            op.pixmap = pm;
            op.source = sr;
            ++marks;
        }
        void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
        {
            Op& op = add(Image);
            op.target = r;
            op.image = image;
            op.source = sr;
            ++marks;
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            Op& op = add(Text);
            op.at = p;
            op.font = item.font();
            op.text = item.text();
            ++marks;
        }

        std::vector<Op> ops;
        long marks = 0;

    private:
        Op& add(Kind kind)
        {
            ops.emplace_back();
            Op& op = ops.back();
            op.kind = kind;
            op.pen = m_pen;
            op.brush = m_brush;
            op.transform = m_transform;
            op.hints = m_hints;
            op.font = m_font;
            return op;
        }
        QPen m_pen;
        QBrush m_brush;
        QTransform m_transform;
        QPainter::RenderHints m_hints;
        QFont m_font;
    };
    mutable Engine m_engine;
};

bool isInlineClass(int id) { return (id >= 1001 && id <= 1999) || (id >= 2900 && id <= 2998); }

// The object the toolbox would make of id, on the root's page; null when
// it cannot be made alone (a construction wants its parents).
CDrawObject* place(CDXDraTypesetArea& root, int id)
{
    CDXTypesetArea* text = root.GetRootTextArea();
    if (isInlineClass(id)) {
        const qint64 at = text->m_nCaretPos;
        root.OnDrawObject(unsigned(id));
        CDrawObject* object = text->GetDrawObject(at);
        root.m_pCurTypesetArea = text;
        text->m_nCaretPos = at + 1;
        text->Typeset(DX_TYPESET_ALL, -1);
        return object;
    }
    const DXClassIdRow* row = DXFindClassIdRow(id);
    CDrawObject* made = row ? DXCreateDrawObject(id) : nullptr;
    const bool ownSize = made && row->argCount == 0;
    const long width = ownSize ? made->m_nWidth : row ? row->DefaultWidth() : 0;
    const long height = ownSize ? made->m_nHeight : row ? row->DefaultHeight() : 0;
    if (!made || !root.InsertReadyObject(made, 64))
        return nullptr;
    // Made at once in its parent's place.
    if (!root.m_pInsertDrawObject)
        return made;
    const double w = root.MMToPixel(width), h = root.MMToPixel(height);
    QPoint box;
    if (std::max(w, h) < 14)
        box = QPoint(7, 7);
    else if (h <= 0)
        box = QPointF(w, -0.6 * w).toPoint();
    else
        box = QPointF(w, h).toPoint();
    const QPoint scroll(int(root.m_nScrollX), int(root.m_nScrollY));
    const QPoint from = root.LogicCoordToDeviceCoord(QPoint(2000, 2000)) - scroll - QPoint(0, std::min(0, box.y()));
    const QPoint to = from + box;
    root.OnLButtonDown(from);
    root.OnMouseMove(from + (to - from) / 2);
    root.OnMouseMove(to);
    root.OnLButtonUp(to);
    CDrawObject* object = root.m_pFocusDrawObject;
    if (!object && root.m_pCurTypesetArea && root.m_pCurTypesetArea != text)
        object = root.m_pCurTypesetArea->m_pParent;
    if (object && root.m_pCurTypesetArea != text && root.m_pCurTypesetArea->m_strText.size() == 1)
        root.m_pCurTypesetArea->Char(QLatin1Char('x'), 0);
    root.m_pFocusDrawObject = nullptr;
    root.m_pCurTypesetArea = text;
    root.DiscardInsertObject();
    return object;
}

// Grows a figure about its top left as a group resize grows its members,
// to the largest box the page setup allows, keeping its proportions.
void enlarge(CGeometryObject* g)
{
    const QRect r = g->GetRect();
    if (r.width() <= 0 && r.height() <= 0)
        return;
    const double s = std::min(r.width() > 0 ? double(kPageMaxW) / r.width() : 1e9,
                              r.height() > 0 ? double(kPageMaxH) / r.height() : 1e9);
    if (s <= 1)
        return;
    QVector<CGeometryObject*> members{g};
    if (auto* combo = dynamic_cast<CGeometryCombo*>(g))
        members += combo->m_arrDeriveChild;
    const QPoint origin = r.topLeft();
    CGeometryObject::m_nDragType = 2;
    for (CGeometryObject* m : members) {
        m->InitPt1();
        for (int i = 0; i < m->m_nPointCount; ++i) {
            QPoint& p = m->m_ptWorkPoints[i];
            p = QPoint(origin.x() + int((p.x() - origin.x()) * s), origin.y() + int((p.y() - origin.y()) * s));
        }
        if (m != g || members.size() == 1)
            m->ChangingSizeWithCombo(origin, origin, s, s);
    }
    for (CGeometryObject* m : members)
        m->ChangingPosWithCombo();
    for (CGeometryObject* m : members)
        m->ChangePos();
    CGeometryObject::m_nDragType = -1;
}

// A magnetic field's spacing (0.01 mm), or null for any other object.
quint16* fieldSpacing(CDrawObject* object)
{
    if (auto* f = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(object))
        return &f->m_wFieldSpacing;
    if (auto* f = dynamic_cast<CDrawObject_Physics_MagneticCircleField_In*>(object))
        return &f->m_wFieldSpacing;
    return nullptr;
}

// The finest spacing the type page takes (whole 0.01 mm from 0.01 on) that
// still draws at the root's zoom: at least one pixel.
quint16 finestSpacing(CDXDraTypesetArea& root)
{
    quint16 s = 1;
    while (s < 65535 && root.MMToPixel(s) <= 0)
        ++s;
    return s;
}

struct Row
{
    int id;
    const char* size;
    double zoom;
    double ms, bare, ratio;
    long marks;
    QSize extent; // 0.01 mm
};

struct Paint
{
    double ms = 0;
    bool slow = false;
};

// One paint of the view as it scrolls to the object: the time the page
// took over its objects.
double paintOnce(CDXDocument& view, Clock::time_point& a, Clock::time_point& b)
{
    CDXDraTypesetArea* root = view.GetTypesetArea();
    root->m_bRedraw = true;
    view.repaint();
    return msBetween(a, b);
}

Row measure(CDXDocument& view, CDrawObject* object, int id, const char* size, double zoom)
{
    CDXDraTypesetArea& root = *view.GetTypesetArea();
    root.m_dZoom = zoom;
    root.CalcLayout();
    const QRect d = root.LogicCoordToDeviceCoord(object->GetRect());
    root.m_nScrollX = std::max(0, d.center().x() - kViewW / 2);
    root.m_nScrollY = std::max(0, d.center().y() - kViewH / 2);
    Row row{id, size, zoom, 0, 0, 0, 0, object->GetRect().size()};

    // The probes around every list the page draws objects from.
    CDXTypesetArea* text = root.GetRootTextArea();
    Clock::time_point a, b;
    Probe first(true, &a), last(false, &b);
    QVector<CDrawObject*>* back = text->GetObjectList(0x80);
    QVector<CDrawObject*>* front = text->GetObjectList(0x40);
    back->prepend(&first);
    front->append(&last);
    row.ms = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        row.ms = std::min(row.ms, paintOnce(view, a, b));
        if (row.ms > kSlowMs)
            break;
    }
    back->removeAll(&first);
    front->removeAll(&last);

    // The same marks, bare.
    Recorder recorder;
    {
        QPainter painter(&recorder);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-int(root.m_nScrollX), -int(root.m_nScrollY));
        text->DrawNormal(painter, nullptr);
    }
    row.marks = recorder.marks();
    QImage image(kViewW, kViewH, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    row.bare = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        image.fill(Qt::white);
        const auto t0 = Clock::now();
        {
            QPainter painter(&image);
            recorder.Replay(painter);
        }
        row.bare = std::min(row.bare, msBetween(t0, Clock::now()));
        if (row.bare > kSlowMs)
            break;
    }
    row.ratio = std::max(row.ms, kFloorMs) / std::max(row.bare, kFloorMs);
    return row;
}

// The view's pictures of the object at a zoom, as measure() scrolls to it
// and scrolled to a point four fifths down it (where a vessel's level is).
void dump(CDXDocument& view, CDrawObject* object, int id, const QString& size, double zoom, const QString& folder)
{
    CDXDraTypesetArea& root = *view.GetTypesetArea();
    root.m_dZoom = zoom;
    root.CalcLayout();
    const QRect d = root.LogicCoordToDeviceCoord(object->GetRect());
    for (int at : {50, 80}) {
        root.m_nScrollX = std::max(0, d.center().x() - kViewW / 2);
        root.m_nScrollY = std::max(0, d.top() + d.height() * at / 100 - kViewH / 2);
        root.m_bRedraw = true;
        view.repaint();
        view.grab().toImage().save(QStringLiteral("%1/%2_%3_%4_%5.png").arg(folder).arg(id).arg(size).arg(int(zoom * 100)).arg(at));
    }
}

std::vector<int> idsToRun(int argc, char** argv, int from)
{
    std::vector<int> wanted;
    for (int i = from; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QStringList range = arg.split(QLatin1Char('-'));
        const int lo = range.value(0).toInt(), hi = range.size() > 1 ? range.value(1).toInt() : lo;
        for (int id = lo; id <= hi; ++id)
            wanted.push_back(id);
    }
    std::vector<int> ids;
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i) {
        const DXClassIdRow& row = rows[i];
        // Table rows and page-number fields are text, not toolbox objects.
        if (!row.maker || row.family == DXClassFamily::Table || row.family == DXClassFamily::Expression)
            continue;
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), row.id) == wanted.end())
            continue;
        if (std::find(ids.begin(), ids.end(), row.id) == ids.end())
            ids.push_back(row.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string where(const Row& r)
{
    char s[64];
    std::snprintf(s, sizeof s, "%d %s at %.0f %%", r.id, r.size, r.zoom * 100);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    DravixQtCore().LoadNeedFonts();
    const bool dumping = argc > 2 && QByteArray(argv[1]) == "--dump";
    const QString folder = dumping ? QString::fromLocal8Bit(argv[2]) : QString();
    const std::vector<int> ids = idsToRun(argc, argv, dumping ? 3 : 1);

    // Objects that ask for a file or a choice first (a picture, a group
    // file) get their dialog cancelled, as a user who closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);

    CDXDocument view;
    view.resize(kViewW, kViewH);
    view.show();
    QCoreApplication::processEvents();

    std::printf("%-6s %-8s %5s %11s %11s %7s %9s  %s\n", "class", "size", "zoom", "object ms", "bare ms", "ratio",
                "marks", "extent mm");
    Row worst{0, "", 0, -1, 0, 0, 0, {}}, worstRatio = worst;
    std::vector<int> alone;
    for (int id : ids) {
        view.OnNewDocument(true);
        CDXDraTypesetArea& root = *view.GetTypesetArea();
        root.m_dZoom = 1.0;
        root.CalcLayout();
        CDrawObject* object = place(root, id);
        // A curve wants its axes, a construction its figure: the first
        // parent it takes, selected as the teacher selects it, is drawn
        // with it.
        for (int parent : {700, 110, 121, 130, 100}) {
            if (object)
                break;
            view.OnNewDocument(true);
            CDXDraTypesetArea& fresh = *view.GetTypesetArea();
            fresh.m_dZoom = 1.0;
            fresh.CalcLayout();
            fresh.m_pFocusDrawObject = place(fresh, parent);
            if (fresh.m_pFocusDrawObject)
                object = place(fresh, id);
            fresh.m_pFocusDrawObject = nullptr;
        }
        if (!object) {
            alone.push_back(id);
            continue;
        }
        double idRatio = 0;
        for (const char* size : {"typical", "largest"}) {
            if (size[0] == 'l') {
                auto* figure = dynamic_cast<CGeometryObject*>(object);
                if (!figure || isInlineClass(id))
                    continue;
                enlarge(figure);
            }
            // The variants of this size: as placed; turned by 30 degrees
            // (toolbox size, where the figure turns); a field at its finest.
            auto* figure = dynamic_cast<CGeometryObject*>(object);
            const bool typical = size[0] == 't';
            quint16* spacing = fieldSpacing(object);
            struct Variant
            {
                const char* name;
                bool turned, fine, dashed;
            };
            std::vector<Variant> variants{{size, false, false, false}};
            if (typical && figure && !isInlineClass(id) && figure->IsCanBeRotated())
                variants.push_back({"turned", true, false, false});
            if (spacing)
                variants.push_back({typical ? "fine" : "fine-lg", false, true, false});
            auto* dots = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(object);
            if (dots && dots->m_byFieldType == CDrawObject_Physics_MagneticField_In::OutOf)
                variants.push_back({typical ? "dashed" : "dashed-lg", false, false, true});
            for (const Variant& v : variants) {
                const unsigned short angle = figure ? figure->GetRotateAngle() : 0;
                const quint16 shown = spacing ? *spacing : 0;
                if (v.turned)
                    figure->SetRotateAngle(3000);
                const qint32 style = dots ? dots->m_propLine.m_nStyle : 0;
                if (v.dashed)
                    dots->m_propLine.m_nStyle = Qt::DashLine;
                auto finest = [&](double zoom) {
                    if (!v.fine)
                        return;
                    CDXDraTypesetArea& root = *view.GetTypesetArea();
                    root.m_dZoom = zoom;
                    *spacing = finestSpacing(root);
                };
                if (dumping) {
                    const QString name = QLatin1String(size)
                                         + (v.turned ? QStringLiteral("-turned")
                                            : v.fine ? QStringLiteral("-fine")
                                            : v.dashed ? QStringLiteral("-dashed") : QString());
                    for (double zoom : {1.0, 2.0, 4.0, 8.0}) {
                        finest(zoom);
                        dump(view, object, id, name, zoom, folder);
                    }
                }
                for (double zoom : kZooms) {
                    if (dumping)
                        break;
                    finest(zoom);
                    const Row r = measure(view, object, id, v.name, zoom);
                    std::printf("%-6d %-8s %4.0f%% %11.3f %11.3f %7.2f %9ld  %.1f x %.1f", r.id, r.size, r.zoom * 100, r.ms,
                                r.bare, r.ratio, r.marks, r.extent.width() / 100.0, r.extent.height() / 100.0);
                    if (v.fine)
                        std::printf(", spacing %.2f mm", *spacing / 100.0);
                    std::printf("\n");
                    std::fflush(stdout);
                    if (r.ms > worst.ms)
                        worst = r;
                    if (r.ratio > worstRatio.ratio)
                        worstRatio = r;
                    idRatio = std::max(idRatio, r.ratio);
                }
                if (v.turned)
                    figure->SetRotateAngle(angle);
                if (v.fine)
                    *spacing = shown;
                if (v.dashed)
                    dots->m_propLine.m_nStyle = style;
            }
        }
        if (!dumping)
            std::printf("%-6d worst ratio %.2f\n", id, idRatio);
    }
    if (!alone.empty()) {
        std::printf("not made alone (they want parents):");
        for (int id : alone)
            std::printf(" %d", id);
        std::printf("\n");
    }
    std::printf("worst: %.1f ms (%s), worst ratio %.2f (%s)\n", worst.ms, where(worst).c_str(), worstRatio.ratio,
                where(worstRatio).c_str());
    return 0;
}
