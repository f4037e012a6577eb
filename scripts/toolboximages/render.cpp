#include "render.h"

#include "pictograms.h"

#include "document/dratypesetarea.h"
#include "document/mathsymbols.h"
#include "formula/formula.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "shapes/picture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QVector>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const double kPi = 3.14159265358979323846;
// The drawing area inside the one-pixel margin, with room for smoothing.
const double kInner = 13.5;

// ---- fonts ------------------------------------------------------------------

struct FontFile
{
    const char* key;
    const char* path;
};

// Debian's free fonts standing in for the families the tables name.
const FontFile kFontFiles[] = {
    {"cjk", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    {"maths", "/usr/share/fonts/opentype/stix/STIXGeneral-Regular.otf"},
    {"mathsb", "/usr/share/fonts/opentype/stix/STIXGeneral-Bold.otf"},
    {"mathsi", "/usr/share/fonts/opentype/stix/STIXGeneral-Italic.otf"},
    {"stix", "/usr/share/fonts/opentype/stix-word/STIX-Regular.otf"},
    {"sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"sansb", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"sansi", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf"},
    {"serif", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"},
    {"serifb", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"},
    {"serifi", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf"},
};

QHash<QString, QByteArray>& fontData()
{
    static QHash<QString, QByteArray> data;
    return data;
}

QRawFont rawFont(const QString& key, double pixelSize)
{
    return QRawFont(fontData().value(key), pixelSize, QFont::PreferNoHinting);
}

// The symbol families and the fonts that hold their characters, in the
// order they are tried: the Song families take the CJK font, but their Latin
// letters the Latin font beside it (the CJK font's "ǖ" has no dots), the
// symbol and maths families the STIX fonts.
QStringList symbolFonts(const QString& family, QChar character)
{
    if (family == strSymbolFamilySTName || family == QStringLiteral("新宋体")) {
        if (character.unicode() < 0x02B0)
            return {"sans", "cjk", "maths", "stix"};
        return {"cjk", "sans", "maths", "stix"};
    }
    return {"maths", "stix", "sans", "cjk"};
}

// The outline of a text in one font, or empty when the font lacks a glyph.
QPainterPath textPath(const QRawFont& font, const QString& text)
{
    QPainterPath path;
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    double x = 0;
    for (int i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i] == 0)
            return QPainterPath();
        QPainterPath glyph = font.pathForGlyph(glyphs[i]);
        glyph.translate(x, 0);
        path.addPath(glyph);
        x += advances.value(i).x();
    }
    return path;
}

// Fills path centred at centre, shrunk to fit a square of side box.
void fillCentred(QPainter& painter, QPainterPath path, QPointF centre, double box, const QColor& colour)
{
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return;
    const double scale = std::min(1.0, box / std::max(bounds.width(), bounds.height()));
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    painter.fillPath(t.map(path), colour);
}

// ---- pictograms -------------------------------------------------------------

QColor scriptColour(QChar name)
{
    switch (name.toLatin1()) {
    case 'b': return QColor(0x1E, 0x6F, 0xD9);
    case 'r': return QColor(0xD9, 0x3A, 0x1E);
    case 'g': return QColor(0x9A, 0xA0, 0xA6);
    case 'n': return QColor(0x70, 0x77, 0x82);
    default: return QColor(0x33, 0x33, 0x33);
    }
}

QColor lightTone(const QColor& c)
{
    return QColor((c.red() + 3 * 255) / 4, (c.green() + 3 * 255) / 4, (c.blue() + 3 * 255) / 4);
}

QPointF unit(double degrees)
{
    const double a = degrees * kPi / 180.0;
    return QPointF(std::cos(a), -std::sin(a));
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// Runs one script; see pictograms.h for the words.
class ScriptPainter
{
public:
    ScriptPainter(QPainter& painter, bool neutral) : m_painter(painter), m_bNeutral(neutral) {}

    bool run(const QString& script, QString* error)
    {
        m_words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        m_at = 0;
        while (m_at < m_words.size()) {
            const QString word = m_words[m_at++];
            if (word.startsWith(QLatin1Char('@')) && word.size() == 2)
                m_colour = scriptColour(word[1]);
            else if (word == QLatin1String("~"))
                m_bDashed = !m_bDashed;
            else if (word == QLatin1String("="))
                m_bThick = !m_bThick;
            else if (word == QLatin1String("+f"))
                m_fill = Fill::Light;
            else if (word == QLatin1String("+F"))
                m_fill = Fill::Solid;
            else if (word == QLatin1String("-f"))
                m_fill = Fill::None;
            else if (word.size() == 1 && !command(word[0].toLatin1(), error))
                return false;
            else if (word.size() != 1) {
                *error = QStringLiteral("unknown word \"%1\"").arg(word);
                return false;
            }
        }
        return true;
    }

private:
    enum class Fill { None, Light, Solid };

    QColor colour() const { return m_bNeutral ? scriptColour(QLatin1Char('n')) : m_colour; }

    QPen pen(bool sharpCorners = false) const
    {
        QPen p(colour(), m_bThick ? 2.0 : 1.0);
        p.setCapStyle(sharpCorners ? Qt::SquareCap : Qt::RoundCap);
        p.setJoinStyle(sharpCorners ? Qt::MiterJoin : Qt::RoundJoin);
        if (m_bDashed)
            p.setDashPattern({2.0, 1.5});
        return p;
    }

    QBrush brush() const
    {
        switch (m_fill) {
        case Fill::Light: return lightTone(colour());
        case Fill::Solid: return colour();
        default: return Qt::NoBrush;
        }
    }

    // The numbers that follow a command, up to the next word that is none.
    QVector<double> numbers()
    {
        QVector<double> v;
        while (m_at < m_words.size()) {
            bool ok = false;
            const double d = m_words[m_at].toDouble(&ok);
            if (!ok)
                break;
            v << d;
            ++m_at;
        }
        return v;
    }

    static QVector<QPointF> points(const QVector<double>& v)
    {
        QVector<QPointF> p;
        for (int i = 0; i + 1 < v.size(); i += 2)
            p << QPointF(v[i], v[i + 1]);
        return p;
    }

    void head(QPointF from, QPointF to)
    {
        const QPointF d = (to - from) / std::max(1e-9, length(to - from));
        const QPointF n(-d.y(), d.x());
        const QPointF base = to - d * 3.5;
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour());
        m_painter.drawPolygon(QPolygonF({to, base + n * 1.8, base - n * 1.8}));
    }

    // A line from a to b, shortened under the arrow heads it ends in.
    void arrow(QPointF a, QPointF b, bool both)
    {
        const QPointF d = (b - a) / std::max(1e-9, length(b - a));
        m_painter.setPen(pen());
        m_painter.drawLine(both ? a + d * 3.0 : a, b - d * 3.0);
        head(a, b);
        if (both)
            head(b, a);
    }

    void line(QPointF a, QPointF b)
    {
        m_painter.setPen(pen());
        m_painter.drawLine(a, b);
    }

    void circle(QPointF c, double r)
    {
        m_painter.setPen(pen());
        m_painter.setBrush(brush());
        m_painter.drawEllipse(c, r, r);
    }

    static bool circleThrough(QPointF a, QPointF b, QPointF c, QPointF& centre, double& r)
    {
        const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
        if (std::abs(d) < 1e-9)
            return false;
        const double a2 = a.x() * a.x() + a.y() * a.y(), b2 = b.x() * b.x() + b.y() * b.y(),
                     c2 = c.x() * c.x() + c.y() * c.y();
        centre = QPointF((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                         (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
        r = length(a - centre);
        return true;
    }

    // Degrees of p around c, counter-clockwise on the screen from 3 o'clock.
    static double angleOf(QPointF c, QPointF p)
    {
        return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / kPi;
    }

    bool command(char c, QString* error)
    {
        if (c == 'T')
            return text(error);
        const QVector<double> v = numbers();
        const auto need = [&](int n) {
            if (v.size() >= n)
                return true;
            *error = QStringLiteral("%1 needs %2 numbers").arg(QLatin1Char(c)).arg(n);
            return false;
        };
        switch (c) {
        case 'L':
            if (!need(4))
                return false;
            m_painter.setPen(pen());
            m_painter.drawPolyline(QPolygonF(points(v)));
            return true;
        case 'Z':
            if (!need(6))
                return false;
            m_painter.setPen(pen(true));
            m_painter.setBrush(brush());
            m_painter.drawPolygon(QPolygonF(points(v)));
            return true;
        case 'Q': {
            const QVector<QPointF> p = points(v);
            if (!need(6))
                return false;
            QPainterPath path(p[0]);
            for (int i = 0; i + 1 < p.size(); ++i) {
                const QPointF p0 = p[std::max(0, i - 1)], p3 = p[std::min(int(p.size()) - 1, i + 2)];
                path.cubicTo(p[i] + (p[i + 1] - p0) / 6.0, p[i + 1] - (p3 - p[i]) / 6.0, p[i + 1]);
            }
            m_painter.setPen(pen());
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawPath(path);
            return true;
        }
        case 'C':
            if (!need(3))
                return false;
            circle(QPointF(v[0], v[1]), v[2]);
            return true;
        case 'E':
            if (!need(4))
                return false;
            m_painter.setPen(pen());
            m_painter.setBrush(brush());
            m_painter.drawEllipse(QPointF(v[0], v[1]), v[2], v[3]);
            return true;
        case 'A':
        case 'J': {
            if (!need(5))
                return false;
            const QPointF centre(v[0], v[1]);
            const double r = v[2];
            m_painter.setPen(pen());
            m_painter.setBrush(Qt::NoBrush);
            const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            if (c == 'A') {
                m_painter.drawArc(box, qRound(v[3] * 16), qRound(v[4] * 16));
                return true;
            }
            // The arrow head covers the last few degrees of the arc.
            const double headSpan = 3.0 / r * 180.0 / kPi * (v[4] < 0 ? -1 : 1);
            m_painter.drawArc(box, qRound(v[3] * 16), qRound((v[4] - headSpan) * 16));
            const double end = v[3] + v[4];
            const QPointF tip = centre + unit(end) * r;
            const QPointF back = centre + unit(end - headSpan) * r;
            head(back, tip);
            return true;
        }
        case 'R':
            if (!need(4))
                return false;
            m_painter.setPen(pen(true));
            m_painter.setBrush(brush());
            m_painter.drawRect(QRectF(v[0], v[1], v[2], v[3]));
            return true;
        case 'S':
            if (!need(2))
                return false;
            m_painter.setPen(QPen(colour(), 1.0));
            m_painter.setBrush(Qt::white);
            m_painter.drawRect(QRectF(v[0] - 1.5, v[1] - 1.5, 3, 3));
            return true;
        case 'P':
            if (!need(2))
                return false;
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(colour());
            m_painter.drawEllipse(QPointF(v[0], v[1]), 1.5, 1.5);
            return true;
        case 'X':
            if (!need(3))
                return false;
            line(QPointF(v[0] - v[2], v[1] - v[2]), QPointF(v[0] + v[2], v[1] + v[2]));
            line(QPointF(v[0] - v[2], v[1] + v[2]), QPointF(v[0] + v[2], v[1] - v[2]));
            return true;
        case 'V':
        case 'D':
            if (!need(4))
                return false;
            arrow(QPointF(v[0], v[1]), QPointF(v[2], v[3]), c == 'D');
            return true;
        case 'K':
        case 'O': {
            if (!need(6))
                return false;
            const QPointF a(v[0], v[1]), b(v[2], v[3]), e(v[4], v[5]);
            QPointF centre;
            double r = 0;
            if (!circleThrough(a, b, e, centre, r)) {
                *error = QStringLiteral("%1: the points lie on a line").arg(QLatin1Char(c));
                return false;
            }
            if (c == 'O') {
                circle(centre, r);
                return true;
            }
            // From a to e, the way that passes b.
            const double a0 = angleOf(centre, a);
            double span = std::fmod(angleOf(centre, e) - a0 + 720.0, 360.0);
            const double toB = std::fmod(angleOf(centre, b) - a0 + 720.0, 360.0);
            if (toB > span)
                span -= 360.0;
            m_painter.setPen(pen());
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), qRound(a0 * 16), qRound(span * 16));
            return true;
        }
        case 'I': {
            if (!need(6))
                return false;
            const QPointF a(v[0], v[1]), b(v[2], v[3]), e(v[4], v[5]);
            const double la = length(b - e), lb = length(e - a), lc = length(a - b), sum = la + lb + lc;
            const double area = std::abs((b.x() - a.x()) * (e.y() - a.y()) - (e.x() - a.x()) * (b.y() - a.y())) / 2;
            circle((a * la + b * lb + e * lc) / sum, 2 * area / sum);
            return true;
        }
        case 'H': {
            if (!need(5))
                return false;
            QPolygonF p;
            for (int k = 0; k < int(v[3]); ++k)
                p << QPointF(v[0], v[1]) + unit(v[4] + 360.0 * k / v[3]) * v[2];
            m_painter.setPen(pen(true));
            m_painter.setBrush(brush());
            m_painter.drawPolygon(p);
            return true;
        }
        case 'N': {
            if (!need(5))
                return false;
            const QPointF p(v[0], v[1]), centre(v[2], v[3]);
            const double d = length(p - centre), r = v[4];
            if (d <= r) {
                *error = QStringLiteral("N: the point lies in the circle");
                return false;
            }
            const double phi = std::atan2(p.y() - centre.y(), p.x() - centre.x()), alpha = std::acos(r / d);
            for (double s : {1.0, -1.0})
                line(p, centre + QPointF(std::cos(phi + s * alpha), std::sin(phi + s * alpha)) * r);
            return true;
        }
        case 'U':
        case 'W': {
            if (!need(6))
                return false;
            const QPointF c1(v[0], v[1]), c2(v[3], v[4]);
            const double r1 = v[2], r2 = v[5], dist = length(c2 - c1);
            const double k = c == 'U' ? (r1 - r2) / dist : (r1 + r2) / dist;
            if (std::abs(k) >= 1) {
                *error = QStringLiteral("%1: the circles have no such tangents").arg(QLatin1Char(c));
                return false;
            }
            const double theta = std::atan2(c2.y() - c1.y(), c2.x() - c1.x()), beta = std::acos(k);
            for (double s : {1.0, -1.0}) {
                const QPointF u(std::cos(theta + s * beta), std::sin(theta + s * beta));
                // Each tangent runs a little past its touching points.
                const QPointF t1 = c1 + u * r1, t2 = c == 'U' ? c2 + u * r2 : c2 - u * r2;
                const QPointF d = (t2 - t1) / length(t2 - t1);
                line(t1 - d * 1.5, t2 + d * 1.5);
            }
            return true;
        }
        case 'B': {
            if (!need(6))
                return false;
            QPainterPath first, second;
            first.addEllipse(QPointF(v[0], v[1]), v[2], v[2]);
            second.addEllipse(QPointF(v[3], v[4]), v[5], v[5]);
            m_painter.fillPath(first.intersected(second), lightTone(colour()));
            return true;
        }
        case 'Y':
            if (!need(2))
                return false;
            arrow(QPointF(1.5, v[1]), QPointF(14.5, v[1]), false);
            arrow(QPointF(v[0], 14.5), QPointF(v[0], 1.5), false);
            return true;
        default:
            *error = QStringLiteral("unknown command %1").arg(QLatin1Char(c));
            return false;
        }
    }

    // T x y size font text
    bool text(QString* error)
    {
        const QVector<double> v = numbers();
        if (v.size() < 3 || m_at + 1 >= m_words.size()) {
            *error = QStringLiteral("T needs x, y, size, font and text");
            return false;
        }
        const QString font = m_words[m_at++];
        const QString text = m_words[m_at++];
        static const QHash<QChar, QString> families = {
            {QLatin1Char('s'), QStringLiteral("serif")}, {QLatin1Char('S'), QStringLiteral("sans")},
            {QLatin1Char('c'), QStringLiteral("cjk")}, {QLatin1Char('m'), QStringLiteral("maths")}};
        QString key = families.value(font.at(0));
        if (font.size() > 1)
            key += font.at(1);
        if (!fontData().contains(key)) {
            *error = QStringLiteral("T: no font \"%1\"").arg(font);
            return false;
        }
        const QPainterPath path = textPath(rawFont(key, v[2]), text);
        if (path.isEmpty()) {
            *error = QStringLiteral("T: the font lacks \"%1\"").arg(text);
            return false;
        }
        fillCentred(m_painter, path, QPointF(v[0], v[1]), kInner, colour());
        return true;
    }

    QPainter& m_painter;
    bool m_bNeutral;
    QStringList m_words;
    int m_at = 0;
    QColor m_colour = scriptColour(QLatin1Char('k'));
    bool m_bDashed = false;
    bool m_bThick = false;
    Fill m_fill = Fill::None;
};

bool paintScript(QPainter& painter, const QString& key, bool neutral, QString* error)
{
    if (!HasPictogram(key)) {
        *error = QStringLiteral("no pictogram %1").arg(key);
        return false;
    }
    ScriptPainter script(painter, neutral);
    if (!script.run(PictogramScript(key), error)) {
        *error = key + QStringLiteral(": ") + *error;
        return false;
    }
    return true;
}

// The box of the pixels of an image that show (alpha above 24), in device pixels.
QRect inkedPixels(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The inked box of a drawing in logical pixels, on a canvas of side logical
// pixels around the origin: at full size, where smoothing reaches furthest,
// and at four times the size, where thin strokes are found exactly.
QRectF measureInk(const std::function<void(QPainter&)>& draw, int side)
{
    QRectF ink;
    for (int scale : {1, 4}) {
        QImage scratch(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
        scratch.setDevicePixelRatio(scale);
        scratch.fill(Qt::transparent);
        {
            QPainter painter(&scratch);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(side / 2, side / 2);
            draw(painter);
        }
        const QRect box = inkedPixels(scratch);
        if (!box.isEmpty())
            ink |= QRectF(double(box.left()) / scale - side / 2, double(box.top()) / scale - side / 2,
                          double(box.width()) / scale, double(box.height()) / scale);
    }
    return ink;
}

// Draws a pictogram as written when its ink keeps the margin, else shrunk
// about the centre of its ink until it does.
bool paintFittedScript(QPainter& painter, const QString& key, QString* error)
{
    bool ok = true;
    const QRectF ink = measureInk([&](QPainter& p) { ok = paintScript(p, key, false, error); }, 48);
    if (!ok)
        return false;
    const QRectF inner(1, 1, kIconSize - 2, kIconSize - 2);
    if (!ink.isEmpty() && !inner.contains(ink)) {
        const double scale = std::min(1.0, inner.width() / std::max(ink.width(), ink.height()));
        if (scale < 1.0) {
            painter.translate(inner.center());
            painter.scale(scale, scale);
            painter.translate(-ink.center());
        } else {
            // It fits: moved in by the least it overhangs.
            painter.translate(std::max(0.0, inner.left() - ink.left()) - std::max(0.0, ink.right() - inner.right()),
                              std::max(0.0, inner.top() - ink.top()) - std::max(0.0, ink.bottom() - inner.bottom()));
        }
    }
    return paintScript(painter, key, false, error);
}

// The ink of a drawing at the icon's size and pixel ratio, in icon pixels.
QRectF iconInk(qreal dpr, const std::function<void(QPainter&)>& draw)
{
    QImage trial(int(kIconSize * dpr), int(kIconSize * dpr), QImage::Format_ARGB32_Premultiplied);
    trial.setDevicePixelRatio(dpr);
    trial.setDotsPerMeterX(int(2835 * dpr));
    trial.setDotsPerMeterY(int(2835 * dpr));
    trial.fill(Qt::transparent);
    {
        QPainter painter(&trial);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    const QRect box = inkedPixels(trial);
    if (box.isEmpty())
        return QRectF();
    return QRectF(box.left() / dpr, box.top() / dpr, box.width() / dpr, box.height() / dpr);
}

// ---- objects ----------------------------------------------------------------

// An object made by the factory and drawn as the user makes it: a drag over
// the class's own default frame at 72 dpi (lines without a height rise to
// the right; objects of a small fixed size get a box of 7 pixels). The image
// shows it shrunk to the icon with a one-pixel outline.
struct PlacedObject
{
    std::unique_ptr<CDXDraTypesetArea> root;
    CDrawObject* object = nullptr;
    CGeometryObject* figure = nullptr; // the object, when it is a figure
};

// Formulas and chemistry texts go into the text at the caret, as the
// toolbox inserts them; figures are drawn with the mouse.
bool isInlineClass(int id)
{
    return (id >= 1001 && id <= 1999) || (id >= 2900 && id <= 2998);
}

PlacedObject insertInline(int id, const QStringList& slotTexts, QString* error)
{
    PlacedObject placed;
    placed.root.reset(new CDXDraTypesetArea);
    CDXDraTypesetArea& root = *placed.root;
    root.Init(0);
    // The object goes where the caret is.
    CDXTypesetArea* text = root.m_pCurTypesetArea ? root.m_pCurTypesetArea : root.GetRootTextArea();
    const qint64 at = text->m_nCaretPos;
    root.OnDrawObject(unsigned(id));
    placed.object = text->GetDrawObject(at);
    if (!placed.object) {
        *error = QStringLiteral("class %1 was not inserted in the text").arg(id);
        return placed;
    }
    // Empty slots are faint dashed boxes, lost at icon size: each shows a
    // letter instead, as a formula being filled in does, or the job's text
    // for the slot.
    if (auto* formula = dynamic_cast<CDrawObject_Formula*>(placed.object)) {
        for (int i = 0; i < formula->m_arrSubArea.size(); ++i) {
            CDXTypesetArea* slot = formula->m_arrSubArea.at(i);
            if (!slot || slot->m_strText.size() != 1)
                continue;
            const QString typed = i < slotTexts.size() ? slotTexts.at(i) : QStringLiteral("x");
            const quint16 font = slot->m_arrwFontDsr.value(0);
            slot->m_strText.prepend(typed);
            for (int c = 0; c < typed.size(); ++c)
                slot->m_arrwFontDsr.prepend(font);
            slot->Typeset(DX_TYPESET_ALL, -1);
        }
        formula->RecalcSize();
        formula->ResetSubAreaPos();
    }
    // The caret leaves the formula, so that it is drawn as it stands in text.
    root.m_pCurTypesetArea = text;
    text->m_nCaretPos = at + 1;
    text->Typeset(DX_TYPESET_ALL, -1);
    root.OnIdle();
    return placed;
}

PlacedObject placeObject(int id, const QStringList& slotTexts, QString* error)
{
    if (isInlineClass(id))
        return insertInline(id, slotTexts, error);
    PlacedObject placed;
    const DXClassIdRow* row = DXFindClassIdRow(id);
    placed.root.reset(new CDXDraTypesetArea);
    CDXDraTypesetArea& root = *placed.root;
    root.Init(0);
    // The first font a document has, which text frames type in.
    if (root.m_arrFontDescr.isEmpty())
        root.m_arrFontDescr.append(new CFontDescr);
    CDrawObject* made = row ? DXCreateDrawObject(id) : nullptr;
    // A class made without arguments has the size its constructor gives.
    const bool ownSize = made && row->argCount == 0;
    const long width = ownSize ? made->m_nWidth : row ? row->DefaultWidth() : 0;
    const long height = ownSize ? made->m_nHeight : row ? row->DefaultHeight() : 0;
    if (!made || !root.InsertReadyObject(made, 64)) {
        *error = QStringLiteral("class %1 cannot be drawn on the page").arg(id);
        return placed;
    }
    const double w = root.MMToPixel(width), h = root.MMToPixel(height);
    QPointF box;
    if (std::max(w, h) < 14)
        box = QPointF(7, 7);
    else if (h <= 0)
        box = QPointF(w, -0.6 * w);
    else
        box = QPointF(w, h);
    const QPoint scroll(int(root.m_nScrollX), int(root.m_nScrollY));
    const QPoint from = root.LogicCoordToDeviceCoord(QPoint(2000, 2000)) - scroll - QPoint(0, std::min(0, box.toPoint().y()));
    const QPoint to = from + box.toPoint();
    root.OnLButtonDown(from);
    root.OnMouseMove(from + (to - from) / 2);
    root.OnMouseMove(to);
    root.OnLButtonUp(to);
    placed.figure = dynamic_cast<CGeometryObject*>(root.m_pFocusDrawObject);
    placed.object = placed.figure;
    // A frame takes the caret into its own area instead of the focus; its
    // outline is drawn with a cosmetic pen, fitted as the text objects are.
    if (!placed.object && root.m_pCurTypesetArea && root.m_pCurTypesetArea != root.GetRootTextArea())
        placed.object = dynamic_cast<CGeometryObject*>(root.m_pCurTypesetArea->m_pParent);
    root.m_pFocusDrawObject = nullptr;
    // An empty frame is drawn with a letter in it, as one being typed into.
    if (placed.object && !placed.figure && root.m_pCurTypesetArea->m_strText.size() == 1)
        root.m_pCurTypesetArea->Char(QLatin1Char('x'), 0);
    root.m_pCurTypesetArea = root.GetRootTextArea();
    if (!placed.object) {
        *error = QStringLiteral("class %1 was not made by the drag").arg(id);
        return placed;
    }
    return placed;
}

// An object as the page shows it: a group drawn by the area is its members.
void drawPlaced(QPainter& painter, CDrawObject* object)
{
    if (auto* group = dynamic_cast<CGeometryCombo*>(object)) {
        for (CGeometryObject* member : group->Members())
            member->Draw(painter);
        return;
    }
    object->Draw(painter);
}

// The figures whose pen the icon thins: a group's members, or the figure.
QVector<CGeometryObject*> penFigures(const PlacedObject& placed)
{
    if (auto* group = dynamic_cast<CGeometryCombo*>(placed.figure))
        return group->Members();
    return placed.figure ? QVector<CGeometryObject*>{placed.figure} : QVector<CGeometryObject*>{};
}

} // namespace

QString TwinImageName(const QString& file)
{
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

QPainterPath ImageTextPath(const QString& fontKey, double pixelSize, const QString& text)
{
    return textPath(rawFont(fontKey, pixelSize), text);
}

bool CanPlaceObject(int id)
{
    CDXDraTypesetArea root;
    root.Init(0);
    const bool placed = root.InsertReadyObject(DXCreateDrawObject(id), isInlineClass(id) ? 1 : 64) != 0;
    root.DiscardInsertObject();
    return placed;
}

namespace {

bool paintObject(QPainter& painter, int id, const QStringList& slotTexts, QString* error)
{
    const PlacedObject placed = placeObject(id, slotTexts, error);
    if (!placed.object)
        return false;
    const QRect frame = placed.root->LogicCoordToDeviceCoord(placed.object->GetRect());
    const QPoint origin = frame.topLeft();
    // The scratch is centred on the origin: wide enough for all the object
    // draws (a packaged picture is some 300 pixels at its natural size).
    const int side = std::max(256, 2 * std::max(frame.width(), frame.height()) + 32);
    const auto measure = [&] {
        return measureInk([&](QPainter& p) {
            p.translate(-origin);
            drawPlaced(p, placed.object);
        }, side);
    };
    const double box = kIconSize - 2;
    const auto fitting = [box](const QRectF& ink) { return std::min(1.0, box / std::max(ink.width(), ink.height())); };
    QRectF ink = measure();
    if (ink.isEmpty()) {
        *error = QStringLiteral("class %1 draws nothing").arg(id);
        return false;
    }
    // The outline is one pixel wide once shrunk; the wider pen widens the
    // ink, so the fit is measured again.
    double scale = fitting(ink);
    if (placed.figure) {
        const double onePixel = 2540.0 / 72.0;
        for (CGeometryObject* figure : penFigures(placed))
            figure->m_propLine.m_nWidth = quint16(std::lround(onePixel / scale));
        ink = measure();
        scale = fitting(ink);
    }
    // Whole pixels at full size keep the outline on the pixel grid.
    QPointF shift = QPointF(kIconSize / 2.0, kIconSize / 2.0) - ink.center() * scale;
    if (scale == 1.0)
        shift = QPointF(std::round(shift.x()), std::round(shift.y()));
    {
        // Text and cosmetic pens do not shrink with the painter (glyphs are
        // hinted at the size they are drawn), nor do a figure's strokes placed
        // by whole device pixels, so objects holding them (labels of figures,
        // a ruler's numbers, a ticker tape's dots) are fitted again on what
        // they draw at the icon's own size when it leaves the margin.
        const qreal dpr = painter.device()->devicePixelRatioF();
        const QRectF inner(1, 1, kIconSize - 2, kIconSize - 2);
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QRectF drawn = iconInk(dpr, [&](QPainter& p) {
                p.translate(shift);
                p.scale(scale, scale);
                p.translate(-origin);
                drawPlaced(p, placed.object);
            });
            if (drawn.isEmpty() || inner.contains(drawn))
                break;
            const QPointF centre = (drawn.center() - shift) / scale;
            scale *= std::min(1.0, inner.width() / std::max(drawn.width(), drawn.height())) * 0.97;
            shift = QPointF(kIconSize / 2.0, kIconSize / 2.0) - centre * scale;
        }
    }
    // A packaged picture is a photograph-like raster some 20 times the
    // icon: drawn straight, its thin lines fall between the sampled pixels;
    // drawn at eight times the icon and shrunk by averaging, they stay.
    if (dynamic_cast<CDrawObject_Geometry_Picture*>(placed.object)) {
        const qreal dpr = painter.device()->devicePixelRatioF();
        const int side = int(kIconSize * dpr * 8);
        QImage large(side, side, QImage::Format_ARGB32_Premultiplied);
        large.fill(Qt::transparent);
        {
            QPainter p(&large);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(side / double(kIconSize), side / double(kIconSize));
            p.translate(shift);
            p.scale(scale, scale);
            p.translate(-origin);
            drawPlaced(p, placed.object);
        }
        const QImage shrunk = large.scaled(int(kIconSize * dpr), int(kIconSize * dpr), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
        painter.drawImage(QRectF(0, 0, kIconSize, kIconSize), shrunk);
        return true;
    }
    painter.translate(shift);
    painter.scale(scale, scale);
    painter.translate(-origin);
    drawPlaced(painter, placed.object);
    return true;
}

// ---- symbols ----------------------------------------------------------------

bool paintSymbol(QPainter& painter, int id, QString* error)
{
    const tagMathSymbolRef* symbol = FindMathSymbol(unsigned(id));
    if (!symbol) {
        *error = QStringLiteral("symbol %1 is not in the symbol table").arg(id);
        return false;
    }
    for (const QString& key : symbolFonts(symbol->strFamily, symbol->chUnicode)) {
        const QPainterPath path = textPath(rawFont(key, 14), QString(symbol->chUnicode));
        if (path.isEmpty())
            continue;
        fillCentred(painter, path, QPointF(kIconSize / 2.0, kIconSize / 2.0), kInner, QColor(0x22, 0x22, 0x22));
        return true;
    }
    *error = QStringLiteral("no font holds symbol %1 (U+%2)").arg(id).arg(symbol->chUnicode.unicode(), 4, 16, QLatin1Char('0'));
    return false;
}

// ---- placeholders -----------------------------------------------------------

// A light tile with the group's pictogram in grey: the item is there, its
// object is not built yet.
bool paintPlaceholder(QPainter& painter, const QString& key, QString* error)
{
    painter.setPen(QPen(QColor(0xC9, 0xCE, 0xD6), 1.0));
    painter.setBrush(QColor(0xF1, 0xF3, 0xF5));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    painter.translate(8, 8);
    painter.scale(0.72, 0.72);
    painter.translate(-8, -8);
    return paintScript(painter, key, true, error);
}

// ---- floors -----------------------------------------------------------------

// A strip of floor filled with the tile at half its size, under a firm top
// edge, as the floor object lies on the page.
bool paintTile(QPainter& painter, const QString& resource, QString* error)
{
    const QImage tile(resource);
    if (tile.isNull()) {
        *error = QStringLiteral("the tile %1 cannot be read").arg(resource);
        return false;
    }
    QBrush brush(tile);
    brush.setTransform(QTransform::fromScale(0.5, 0.5));
    const QRectF floor(1.5, 6.5, 13, 8);
    painter.setPen(QPen(QColor(0x9A, 0xA3, 0xAE), 1.0));
    painter.setBrush(brush);
    painter.drawRect(floor);
    painter.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.0));
    painter.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
    return true;
}

// Pixels at least half as dark as black on a white page.
int firmPixels(const QImage& premultiplied)
{
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32);
    int firm = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) / 255.0 * (1.0 - qGray(p) / 255.0) >= 0.5)
                ++firm;
        }
    return firm;
}

// Thin light strokes shrunk to 16 pixels (people, meters, glassware) fade
// into the button: while an image of a physics or chemistry item has next to
// no firm ink, its ink gets darker and more opaque, greys the most and
// colours keeping their hue; white (a picture's own ground) stays as it is.
void strengthenFaintInk(QImage& image)
{
    constexpr int kFirm = 6;
    for (int pass = 0; pass < 4 && firmPixels(image) < kFirm; ++pass) {
        // The margin keeps its faint fringe, as every image's margin stays clear.
        QImage plain = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 1; y < plain.height() - 1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(plain.scanLine(y));
            for (int x = 1; x < plain.width() - 1; ++x) {
                QColor c = QColor::fromRgba(line[x]);
                const double ink = 1.0 - c.valueF();
                if (c.alpha() == 0 || ink < 0.03)
                    continue;
                const double grey = 1.0 - c.hsvSaturationF();
                const double darker = 1.0 - std::pow(1.0 - ink, 2.0 + 2.0 * grey);
                c.setHsvF(c.hsvHueF(), c.hsvSaturationF(), 1.0 - darker, std::sqrt(c.alphaF()));
                line[x] = c.rgba();
            }
        }
        image = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

// The physics and chemistry items, by the class id they draw.
bool isScienceJob(const ImageJob& job)
{
    int id = job.id;
    if (job.source == ImageSource::Pictogram)
        id = job.key.startsWith(QLatin1String("item:")) ? job.key.mid(5).toInt() : 0;
    return (id >= 3000 && id < 4000) || (id >= 6000 && id < 9000) || id == 2900 || id == 2901
           || (id >= 4000 && id < 5100);
}

} // namespace

bool LoadImageFonts(QString* error)
{
    for (const FontFile& file : kFontFiles) {
        QFile f(QString::fromLatin1(file.path));
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("font file %1 is missing").arg(f.fileName());
            return false;
        }
        fontData().insert(QString::fromLatin1(file.key), f.readAll());
    }
    return true;
}

QImage RenderToolBoxImage(const ImageJob& job, int dpr, QString* error)
{
    // A larger image is the same drawing at a higher ratio.
    const int ratio = dpr * job.scale;
    QImage image(kIconSize * ratio, kIconSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // 72 dots per inch at full size.
    image.setDotsPerMeterX(2835 * ratio);
    image.setDotsPerMeterY(2835 * ratio);
    image.fill(Qt::transparent);
    bool ok = false;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (job.source) {
        case ImageSource::Object: ok = paintObject(painter, job.id, job.slotTexts, error); break;
        case ImageSource::Symbol: ok = paintSymbol(painter, job.id, error); break;
        case ImageSource::Pictogram: ok = paintFittedScript(painter, job.key, error); break;
        case ImageSource::Placeholder: ok = paintPlaceholder(painter, job.key, error); break;
        case ImageSource::Tile: ok = paintTile(painter, job.key, error); break;
        }
    }
    if (ok && ratio == 1 && (job.source == ImageSource::Object || job.source == ImageSource::Pictogram)
        && isScienceJob(job))
        strengthenFaintInk(image);
    image.setDevicePixelRatio(dpr);
    return ok ? image : QImage();
}
