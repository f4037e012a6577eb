// The pictograms of the toolbox images, written once. Figures a construction
// starts from are drawn in the figure colour (@k), what it makes in the
// construction colour (@b). Stroke centres stay inside 1.5..14.5, so that the
// images keep their one-pixel margin; axis-parallel strokes sit on half
// pixels, so that they are sharp at 16 x 16.

#include "pictograms.h"

#include "menuimages.h"

#include <QHash>
#include <QPointF>
#include <QVector>

#include <cmath>
#include <functional>

namespace {

const double kPi = 3.14159265358979323846;

QString num(double v)
{
    return QString::number(v, 'f', 2);
}

// Polylines of a curve, broken where it leaves the box, so that steep
// branches never draw across it.
QString curve(const std::function<QPointF(double)>& at, double t0, double t1, int steps = 48)
{
    QString script;
    bool open = false;
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = at(t0 + (t1 - t0) * i / steps);
        const bool inside = std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() >= 1.5 && p.x() <= 14.5
                            && p.y() >= 1.5 && p.y() <= 14.5;
        if (!inside) {
            open = false;
            continue;
        }
        script += open ? QStringLiteral(" ") : QStringLiteral(" L ");
        script += num(p.x()) + QLatin1Char(' ') + num(p.y());
        open = true;
    }
    return script;
}

// A function graph on axes through (ox, oy), x and y scaled by sx and sy.
QString graph(const std::function<double(double)>& f, double x0, double x1, double ox, double oy, double sx,
              double sy)
{
    return curve([&](double x) { return QPointF(ox + sx * x, oy - sy * f(x)); }, x0, x1);
}

QHash<QString, QString> buildTable()
{
    QHash<QString, QString> t;
    auto item = [&t](int id, const QString& script) { t.insert(QStringLiteral("item:%1").arg(id), script); };
    auto image = [&t](const char* file, const QString& script) {
        t.insert(QStringLiteral("image:") + QLatin1String(file), script);
    };
    auto group = [&t](int id, const QString& script) { t.insert(QStringLiteral("group:%1").arg(id), script); };

    // ---- the first objects of points and lines (group 10): each item shows
    // its own pictogram, since the objects shrunk to 16 pixels are one plain
    // line (or a lone triangle) alike ----
    item(130, "@k = L 2 14 14 2");
    item(133, "@k = L 2 14 11 5 = +F Z 14.5 1.5 13 8.5 7.5 3 -f");
    item(132, "@g ~ L 1.5 8 7 8 ~ @k +F Z 14.5 8 6.5 3.5 9 8 6.5 12.5 -f");
    item(134, "@k V 1.5 10.5 14.5 10.5 L 4.5 10.5 4.5 7.5 L 7.5 10.5 7.5 7.5 L 10.5 10.5 10.5 7.5 "
              "T 4.5 13.5 5 S 0");

    // ---- constructions of points and lines (group 10) ----
    item(301, "@k P 3 12 @b V 3 12 14 4.5");
    item(302, "@b C 8 8 6 @k P 8 8");
    item(303, "@b L 3 12 13 4 @k P 3 12 P 13 4");
    item(304, "@b E 8 8 6 4 @k P 2.5 8 P 13.5 8");
    item(305, "@g ~ L 8 8 14 8 ~ @b C 8 8 6 @k P 8 8 P 14 8");
    item(412, "@b K 2.5 12 8 3.5 13.5 9 @k P 2.5 12 P 8 3.5 P 13.5 9");
    item(308, "@k L 1.5 12.5 14.5 3.5 @b P 6 9.4");
    item(309, "@k L 2 12 14 4 P 2 12 P 14 4 @b P 8 8 L 4.2 9.7 5.8 12.3 L 10.2 3.7 11.8 6.3");
    item(310, "@k L 1.5 12.5 8 8 P 2.5 11.8 P 8 8 @b ~ L 8 8 14.5 3.5");
    item(341, "@k L 1.5 9 11 2.5 @b L 5 14 14.5 7.5");
    item(312, "@k L 1.5 8 11 1.5 P 8.5 12 @b L 4 15 14.5 7.8");
    item(340, "@k L 1.5 12.5 14.5 12.5 @b L 7.5 12.5 7.5 1.5 L 7.5 10 10 10 10 12.5");
    item(342, "@k L 2 10.5 14 10.5 P 2.5 10.5 P 13.5 10.5 @b L 8 14.5 8 1.5 L 8 8 10.5 8 10.5 10.5");
    item(311, "@k L 1.5 12.5 14.5 12.5 P 7.5 3 @b L 7.5 3 7.5 12.5 L 7.5 10 10 10 10 12.5");
    item(314, "@k L 1.5 3 14.5 13 L 1.5 13 14.5 3 @b +F C 8 8 2");
    item(315, "@k L 1.5 13.5 14.5 13.5 L 1.5 13.5 12 4 @b A 1.5 13.5 7 0 42");
    item(317, "@k L 2.5 12.5 14.5 12.5 L 2.5 12.5 2.5 1.5 @b R 2.5 8.5 4 4");
    item(343, "@k L 1.5 13.5 14.5 13.5 L 1.5 13.5 9 2.5 @b L 1.5 13.5 14 7 @g A 1.5 13.5 5 0 56");
    item(313, "@k L 1.5 13.5 14.5 13.5 L 1.5 13.5 11 3.5 @b A 1.5 13.5 5 0 46 A 1.5 13.5 7.5 0 46");
    item(610, "@g ~ L 3 8 13 8 ~ @k L 8 1.5 8 14.5 P 3 8 @b P 13 8");
    item(611, "@k L 8 1.5 8 14.5 L 1.5 3 6 13 @b L 14.5 3 10 13");
    item(330, "@k L 13.5 1.5 13.5 14.5 L 2 11 8 8 @b ~ L 8 8 13.5 5.2");
    item(332, "@k L 1.5 14.5 5 9.5 L 14.5 14.5 11 9.5 @b ~ L 5 9.5 8 5.2 L 11 9.5 8 5.2 ~ P 8 5.2");
    item(336, "@k L 2 13.5 6.8 8.7 L 9.2 6.3 14 2 @b P 6.8 8.7 P 9.2 6.3");
    item(333, "@g ~ L 8 8 14 2 L 8 8 2 2 ~ @k L 2 14 8 8 14 14 @b P 8 8");

    // ---- constructions on curves (group 11) ----
    item(331, "@k A 8 22 18 68 44 L 3 14 6 10 @b ~ L 6 10 10.4 4.2 ~ P 10.4 4.2");
    item(334, "@g ~ L 8.5 12.5 12.5 12.5 12.5 8.5 ~ @k L 1.5 12.5 8.5 12.5 L 12.5 8.5 12.5 1.5 @b A 8.5 8.5 4 270 90");
    // The round join of two grounds: the same fillet between hatched floors.
    item(3114, "@k L 1.5 11.5 8.5 11.5 L 11.5 8.5 11.5 1.5 @b A 8.5 8.5 3 270 90 "
               "@g L 3 11.5 1.5 13 L 6 11.5 4.5 13 L 11.5 3 13 1.5 L 11.5 6 13 4.5");

    // ---- constructions on triangles (group 12) ----
    const QString tri = QStringLiteral("@k Z 1.5 13.5 14.5 13.5 4.5 2.5 ");
    item(316, "@b Z 2.5 13 13.5 13 6 3 @k P 2.5 13 P 13.5 13 P 6 3");
    item(401, tri + "@b A 1.5 13.5 4 0 75 A 14.5 13.5 4 132 48");
    item(402, tri + "@g A 4.5 2.5 4 255 57 @b L 4.5 2.5 7.1 13.5");
    item(403, tri + "@b L 4.5 2.5 8 13.5 L 4.8 12 4.8 15 L 11.2 12 11.2 15");
    item(404, tri + "@b L 4.5 2.5 4.5 13.5 L 4.5 11 7 11 7 13.5");
    item(405, tri + "@b L 3 8 9.5 8 P 3 8 P 9.5 8");
    item(406, "@k Z 2.5 12 13.5 12 6 5 @b K 2.5 12 6 5 13.5 12");
    item(407, "@k Z 3 12 13 12 6 5 @b O 3 12 13 12 6 5");
    item(408, "@k Z 1.5 14 14.5 14 6 2 @b I 1.5 14 14.5 14 6 2");
    item(409, "@k Z 1.5 12.5 7 12.5 3 5 @b Z 9 12.5 14.5 12.5 10.5 5");
    item(410, "@k Z 1.5 13.5 6 13.5 2.8 9.8 @b Z 7 13.5 14.5 13.5 9.2 7.3");

    // ---- constructions on circles (group 13) ----
    item(501, "@k C 8 8 6 @b P 12.2 3.8");
    item(502, "@k C 8 8 6 P 8 8 @b L 8 8 12.2 3.8");
    item(503, "@k C 8 8 6 @b L 3.8 12.2 12.2 3.8");
    item(504, "@k C 8 8 6 @b L 2.8 11 11.9 3.4");
    item(508, "@k C 8 7 5.5 L 1.5 10 14.5 10 @b P 3.4 10 P 12.6 10");
    item(509, "@k C 5.8 8 4.5 C 10.2 8 4.5 @b P 8 4.1 P 8 11.9");
    item(512, "@k C 7.5 9.5 5 @b L 1.5 4.5 14.5 4.5");
    item(513, "@k C 7 9 5 P 10.5 5.5 @b L 7 2 14 9");
    item(507, "@k C 6 10 4.5 P 13.5 2.5 @b N 13.5 2.5 6 10 4.5");
    item(510, "@k C 4.5 8 3 C 11 8 3.5 @b U 4.5 8 3 11 8 3.5");
    item(511, "@k C 4.2 8 3 C 11.5 8 3 @b W 4.2 8 3 11.5 8 3");
    item(505, "@k C 6 8.5 4.5 @b C 12.5 8.5 2");
    item(506, "@k C 8 8 6.5 @b C 10 8 4.5");

    // ---- constructions on polygons and fills (group 14) ----
    item(601, "@k H 8 8 6 6 90 @b C 8 8 6");
    item(602, "@k H 8 8 6.5 6 90 @b C 8 8 5.6");
    item(605, "@k R 1.5 5.5 6 6 @b R 8.5 5.5 6 6");
    item(606, "@k R 1.5 8.5 4.5 4.5 @b R 7.5 3.5 7 7");
    item(612, "@g ~ L 8 1.5 8 14.5 ~ @k Z 2 4 6.5 5 6 12 3 10 @b Z 14 4 9.5 5 10 12 13 10");
    item(307, "@b +f Z 2 13.5 8 2.5 14 13.5 -f @k P 8 9.5");
    item(901, "@b B 6 8 4.5 10 8 4.5 @k C 6 8 4.5 C 10 8 4.5");
    item(902, "@b +f Z 2 12 5 3 11 5 14 11 8 14 -f @k P 2.5 12 P 5 3.5 P 11 5 P 13.5 11 P 8 13.5");

    // ---- the net of a solid (group 15) ----
    item(9247, "@b R 1.5 6.5 3.25 3.25 R 4.75 6.5 3.25 3.25 R 8 6.5 3.25 3.25 R 11.25 6.5 3.25 3.25 "
               "R 4.75 3.25 3.25 3.25 R 4.75 9.75 3.25 3.25");

    // ---- analytic geometry (group 16) ----
    const QString axes = QStringLiteral("@g Y 8 8 @b ");
    item(701, axes + "P 11.5 4.5 @g ~ L 11.5 4.5 11.5 8 L 11.5 4.5 8 4.5");
    item(702, axes + "L 2 13 14 3");
    item(711, "@g Y 8 11.5 @b" + graph([](double x) { return x * x; }, -1.9, 1.9, 8, 11.5, 3.2, 2.5));
    item(712, axes + "E 8 8 6 3.8");
    item(713, axes + curve([](double s) { return QPointF(8 + 2.2 * std::cosh(s), 8 - 2.2 * std::sinh(s)); }, -1.8, 1.8)
                   + curve([](double s) { return QPointF(8 - 2.2 * std::cosh(s), 8 - 2.2 * std::sinh(s)); }, -1.8, 1.8));
    item(720, axes + graph([](double x) { return std::exp(x); }, -4, 2, 8, 8, 1.6, 1.6)
                   + graph([](double x) { return std::log(x); }, 0.02, 4, 8, 8, 1.6, 1.6));
    item(721, axes + graph([](double x) { return std::sin(x); }, -kPi, kPi, 8, 8, 2.1, 4));
    item(722, axes + graph([](double x) { return std::asin(x); }, -1, 1, 8, 8, 5.5, 3.6));
    item(723, axes + graph([](double x) { return std::tan(x); }, -1.45, 1.45, 8, 8, 2.2, 1.4));
    item(761, axes + graph([](double x) { return std::sin(3 * x) * std::exp(-0.25 * x * x); }, -3, 3, 8, 8, 2.1, 5));
    item(762, "@g Y 8 8 @b" + curve([](double a) {
               const double r = 5.8 * std::cos(2 * a);
               return QPointF(8 + r * std::cos(a), 8 - r * std::sin(a));
           }, 0, 2 * kPi, 96));
    item(763, "@g Y 8 8 @b" + curve([](double t) { return QPointF(8 + 5.8 * std::sin(2 * t), 8 - 5.5 * std::cos(3 * t)); },
                                     0, 2 * kPi, 96));
    // The curves drawn with the mouse show their handles.
    item(771, axes + "P 11.5 4.5 S 11.5 4.5");
    item(772, axes + "L 2.5 12.5 13.5 3.5 S 2.5 12.5 S 13.5 3.5");
    item(773, axes + "E 8 8 6 3.8 S 14 8 S 8 4.2");
    item(774, axes + graph([](double x) { return x * x; }, -1.8, 1.8, 8, 8, 3.2, 1.9) + " S 8 8 S 13.76 1.84");
    item(775, axes + curve([](double y) { return QPointF(8 + 1.9 * y * y, 8 - 3.2 * y); }, -1.9, 1.9) + " S 8 8 S 13.8 1.9");
    item(776, axes + curve([](double s) { return QPointF(8 + 2.2 * std::sinh(s), 8 - 2.2 * std::cosh(s)); }, -1.8, 1.8)
                   + curve([](double s) { return QPointF(8 + 2.2 * std::sinh(s), 8 + 2.2 * std::cosh(s)); }, -1.8, 1.8));

    // ---- dimensions of figures (group 17) ----
    item(320, "@k L 3 13 13 8 @g L 2.5 13 2.5 2.5 L 13.5 8 13.5 2.5 @b D 2.5 4.5 13.5 4.5");
    item(321, "@k L 3 2.5 9 13.5 @g L 3 2.5 14.5 2.5 L 9 13.5 14.5 13.5 @b D 12.5 2.5 12.5 13.5");
    item(322, "@k L 2 11 11 2 @g L 2 11 4.8 13.8 L 11 2 13.8 4.8 @b D 4.1 13.1 13.1 4.1");
    item(323, "@k L 1.5 13.5 14.5 13.5 L 1.5 13.5 11 4.5 @b J 1.5 13.5 8 0 43");
    item(324, "@k C 8 8 6 @b D 3.8 12.2 12.2 3.8");
    item(325, "@k C 8 8 6 P 8 8 @b V 8 8 12.2 3.8");

    // ---- commands ----
    item(9248, "@b +f R 2.5 2.5 3 3 R 6.5 2.5 3 3 R 10.5 2.5 3 3 R 2.5 6.5 3 3 R 6.5 6.5 3 3 R 10.5 6.5 3 3 "
               "R 2.5 10.5 3 3 R 6.5 10.5 3 3 R 10.5 10.5 3 3");
    item(9249, "@g L 1.5 14.5 14.5 1.5 @b +f R 1.5 10.5 3 3 R 6.5 6.5 3 3 R 11.5 1.5 3 3");
    item(9250, "@g ~ R 3.5 3.5 9 9 ~ @b +f R 1.5 1.5 3 3 R 6.5 1.5 3 3 R 11.5 1.5 3 3 R 1.5 6.5 3 3 "
               "R 11.5 6.5 3 3 R 1.5 11.5 3 3 R 6.5 11.5 3 3 R 11.5 11.5 3 3");
    item(9251, "@g ~ C 8 8 5.5 ~ @b +f R 6.5 1 3 3 R 11.3 3.8 3 3 R 11.3 9.2 3 3 R 6.5 12 3 3 R 1.7 9.2 3 3 "
               "R 1.7 3.8 3 3");
    item(9252, "@k L 1.5 13 14.5 5 @b +f R 1.5 9.5 3 3 R 6.5 6.5 3 3 R 11.5 3.5 3 3");

    // ---- column arithmetic, map frames, scripts (groups 48, 49, 410): the
    // slots as dark blocks at full strength, a column sum's digits two or
    // three pixels wide, so that each reads at 16 x 16 ----
    // n digits of a row, the last one ending at pixel column 14, y its top.
    const auto digits = [](int n, double y, int height = 3, int right = 14) -> QString {
        QString out = QStringLiteral("+F");
        for (int k = 0; k < n; ++k)
            out += QStringLiteral(" R %1 %2 1 %3").arg(right - 3 * k - 1.5).arg(y + 0.5).arg(height - 1);
        out += QStringLiteral(" -f ");
        return out;
    };
    const auto rule = [](double y, double left = 1.5) -> QString {
        return QStringLiteral("L %1 %2 14.5 %2 ").arg(left).arg(y);
    };
    const QString plus = QStringLiteral("L 2.5 6.5 6.5 6.5 L 4.5 4.5 4.5 8 ");
    const QString minus = QStringLiteral("L 2.5 6.5 6.5 6.5 ");
    const QString times = QStringLiteral("X 4.5 6.5 1.8 ");
    // A general sum: a free operator place, where the sign is typed.
    const QString anyOperator = QStringLiteral("C 4.5 6.5 1.5 ");
    item(1801, "@k " + digits(2, 1) + plus + digits(2, 5) + rule(9.5) + digits(3, 11));
    item(1802, "@k " + digits(2, 1, 2) + digits(2, 4, 2) + "L 2.5 7.5 6.5 7.5 L 4.5 5.5 4.5 9.5 "
                   + digits(2, 7, 2) + rule(10.5) + digits(3, 12));
    item(1803, "@k " + digits(2, 1) + minus + digits(2, 5) + rule(9.5) + digits(2, 11));
    item(1804, "@k " + digits(2, 1) + times + digits(1, 5) + rule(9.5) + digits(3, 11));
    // With partial products: two rows stepped to the left under the first
    // rule (three for a multiplier of three digits).
    item(1805, "@k " + digits(2, 1, 2) + "X 4.5 4.5 1.3 " + digits(2, 4, 2) + rule(7.5) + digits(2, 9, 2)
                   + digits(2, 12, 2, 11));
    item(1806, "@k " + digits(2, 1, 2) + "X 4 4.5 1.3 " + digits(3, 4, 2) + rule(7.5) + digits(2, 8.5, 2)
                   + digits(2, 10.5, 2, 11) + digits(2, 12.5, 2, 8));
    // Division: the divisor left of the bracket, the dividend under its bar,
    // the quotient above it; the long division with a step below.
    const QString divisor = QStringLiteral("+F R 1.5 7.5 1 2 -f ");
    const QString divide = QStringLiteral("L 4.5 11 6 5.5 14.5 5.5 ");
    item(1807, "@k " + digits(2, 1, 2) + divisor + divide + digits(3, 7) + rule(11.5, 7.5) + digits(1, 12.5, 2));
    item(1261, "@k " + divisor + divide + digits(3, 7));
    item(1262, "@k " + digits(2, 1, 2) + divisor + divide + digits(3, 7));
    // Short division: the divisor left of an L under the dividend, the
    // result below it.
    item(1808, "@k +F R 1.5 4.5 1 2 -f L 5.5 3 5.5 8.5 14.5 8.5 " + digits(3, 4) + digits(2, 11));
    item(1800, "@k " + digits(2, 1) + anyOperator + digits(2, 5) + rule(9.5) + digits(3, 11));
    item(1909, "@k " + digits(2, 2) + "C 4.5 7.5 1.5 " + digits(2, 6) + rule(10.5));

    // Map frames: tall ovals of elements, arrows from one to the next, the
    // heads' labels above the arrows.
    item(1900, "@k E 8 8 2.5 6.5 +F C 8 5 0.9 C 8 8 0.9 C 8 11 0.9 -f");
    item(1901, "@k E 3 8 1.5 6.5 E 13 8 1.5 6.5 V 4.5 5 11.5 5 V 4.5 11 11.5 11");
    item(1902, "@k E 3 8 1.5 6 E 13 8 1.5 6 V 4.5 8 11.5 8 V 4.5 12 11.5 12 +F R 7 2.5 2 1.5 -f");
    item(1903, "@k E 2.5 8 1.2 6.5 E 8 8 1.2 6.5 E 13.5 8 1.2 6.5 L 3.7 5 6.8 5 L 3.7 11 6.8 11 L 9.2 5 12.3 5 "
               "L 9.2 11 12.3 11");
    item(1904, "@k E 2.5 8.5 1.2 6 E 8 8.5 1.2 6 E 13.5 8.5 1.2 6 L 3.7 8 6.8 8 L 3.7 12 6.8 12 L 9.2 8 12.3 8 "
               "L 9.2 12 12.3 12 +F R 4.5 2.5 1 1.5 R 10 2.5 1 1.5 -f");
    item(1910, "@k = R 4.5 1.5 7 13 = +F R 7 6.5 2 3 -f");

    // Scripts: a letter where the script goes on text already typed, a box
    // where the formula brings its own base; the script slots are blocks.
    const QString letter = QStringLiteral("T 7 9.5 12 Sb x ");
    const QString base = QStringLiteral("= R 5.5 6.5 5 6 = ");
    item(1314, "@k " + letter + "+F R 11.5 2.5 2 2 -f");
    item(1315, "@k " + letter + "+F R 11.5 11.5 2 2 -f");
    item(1316, "@k " + letter + "+F R 11.5 2.5 2 2 R 11.5 11.5 2 2 -f");
    const QString letterRight = QStringLiteral("T 9 9.5 12 Sb x ");
    item(1311, "@k " + letterRight + "+F R 2.5 2.5 2 2 -f");
    item(1312, "@k " + letterRight + "+F R 2.5 11.5 2 2 -f");
    item(1313, "@k " + letterRight + "+F R 2.5 2.5 2 2 R 2.5 11.5 2 2 -f");
    item(1307, "@k " + base + "+F R 12 2.5 2 2 -f");
    item(1308, "@k " + base + "+F R 12 12.5 2 2 -f");
    item(1309, "@k " + base + "+F R 12 2.5 2 2 R 12 12.5 2 2 -f");
    item(1301, "@k = R 5.5 7.5 5 6 = +F R 7 2 2 2 -f");
    item(1302, "@k = R 5.5 2.5 5 6 = +F R 7 11.5 2 2 -f");
    item(1303, "@k = R 5.5 5.5 5 5 = +F R 7 1.5 2 2 R 7 12.5 2 2 -f");
    item(1304, "@k = R 5.5 6.5 5 6 = +F R 1.5 2.5 2 2 -f");
    item(1305, "@k = R 5.5 6.5 5 6 = +F R 1.5 12.5 2 2 -f");
    item(1306, "@k = R 5.5 6.5 5 6 = +F R 1.5 2.5 2 2 R 1.5 12.5 2 2 -f");

    // ---- formatting bar ----
    image("ToolBarFontBold.png", "@k T 8 8 17 sb B");
    image("ToolBarFontItatic.png", "@k T 8 8 17 si I");
    image("ToolBarFontUnderLine.png", "@k T 8 6.5 15 s U L 2.5 13.5 13.5 13.5");
    image("ToolBarLeftAlign.png", "@k L 2 3.5 14 3.5 L 2 6.5 10 6.5 L 2 9.5 14 9.5 L 2 12.5 10 12.5");
    image("ToolBarCenteAlign.png", "@k L 2 3.5 14 3.5 L 4 6.5 12 6.5 L 2 9.5 14 9.5 L 4 12.5 12 12.5");
    image("ToolBarRightAlign.png", "@k L 2 3.5 14 3.5 L 6 6.5 14 6.5 L 2 9.5 14 9.5 L 6 12.5 14 12.5");
    image("ToolBarJustifyAlign.png", "@k L 2 3.5 14 3.5 L 2 6.5 14 6.5 L 2 9.5 14 9.5 L 2 12.5 14 12.5");

    // ---- navigation bar (the copy and paste buttons name these files) ----
    image("ToolBarNewFile.png", "@k +f Z 3.5 1.5 9.5 1.5 12.5 4.5 12.5 14.5 3.5 14.5 -f L 9.5 1.5 9.5 4.5 12.5 4.5");
    image("ToolBarOpenFile.png", "@k +f Z 1.5 3.5 5.5 3.5 7 5 14.5 5 14.5 13.5 1.5 13.5 -f @b V 8 12 8 6.5");
    image("ToolBarSaveFile.png", "@k +f R 1.5 1.5 13 13 -f @b +F R 4.5 1.5 7 4 -f @k R 4 9.5 8 5");
    image("ToolBarPrintOrPriviewFile.png", "@k R 4.5 1.5 7 4 +f R 1.5 5.5 13 6 -f R 4.5 9.5 7 5 @b +F C 12 7.5 0.8");
    image("ToolBarUndo.png", "@b J 8 10 5 0 160");
    image("ToolBarRedo.png", "@b J 8 10 5 180 -160");
    image("ToolBarPaste.png", "@k +f R 1.5 1.5 8 10 R 6.5 4.5 8 10");
    image("ToolBarCut.png", "@k C 4.5 11.5 2.5 C 11.5 11.5 2.5 L 6 9.5 11.5 1.5 L 10 9.5 4.5 1.5");
    image("ToolBarRedoJust.png", "@k +f R 2.5 3.5 11 11 -f @b +F R 5.5 1.5 5 3 -f @k L 5 8.5 11 8.5 L 5 11.5 11 11.5");
    image("ToolBarScreenShot.png", "@k +f R 1.5 4.5 13 9 -f R 5.5 2.5 5 2 C 8 9 3 @b +F C 8 9 1.5");

    // ---- drawing bar ----
    const QString pointer = QStringLiteral("@k +F Z 8 7 8 14.5 9.8 12.7 11.3 15 12.5 14.4 11.1 12 13.6 12 -f ");
    image("ToolBarSelectVerticesOrEdges.png", "@k Z 1.5 12.5 10 12.5 4 2.5 @b S 4 2.5 S 1.5 12.5 " + pointer);
    image("ToolBarPullBoxSelectGraphics.png", "@g ~ R 1.5 1.5 13 11 ~ @k C 5 6.5 2.5 @b R 8.5 5.5 4 4");
    image("ToolBarEnableKeyPointConnection.png", "@k L 2 13 8 4 @b L 8 4 14 12 @r +F C 8 4 2");
    image("ToolBarEnableConjunctionPointHotLink.png", "@k C 5.5 10 3.5 @b L 9 10 14 3 @r +F C 9 10 1.8");
    image("ToolBarContinueDrawLineOrPoint.png", "@k L 2 13 5.5 5 9.5 11 13.5 3 @b P 2.5 12.5 P 5.5 5 P 9.5 11 P 13.5 3.5");
    image("ToolBarGraphicTextBox.png", "@k R 1.5 2.5 13 11 L 8.5 5.5 12.5 5.5 L 8.5 8.5 12.5 8.5 L 3.5 11.5 12.5 11.5 "
                                       "@b Z 3.5 9 5.5 4.5 7 9");
    image("ToolBarGraphicBox.png", "@k R 1.5 1.5 13 13 @b Z 4 12 8 4 12 12");
    image("ToolBarTextBox.png", "@k R 1.5 1.5 13 13 @b T 8 8 9 Sb A");
    image("ToolBarVerticalTextBox.png", "@k R 1.5 1.5 13 13 @b L 4.5 4 4.5 12 L 8 4 8 12 L 11.5 4 11.5 9");
    image("ToolBarGraphicsProperties.png", "@k R 2.5 1.5 11 13 @b +F R 4.5 3.5 3 3 -f @k L 9 4.5 11.5 4.5 L 4.5 8.5 11.5 8.5 "
                                           "L 4.5 11.5 11.5 11.5");
    image("ToolBarRotateGraphic.png", "@b J 8 8 5.5 120 270 @k P 8 8");
    image("ToolBarAnnotationText.png", "@k Z 5 13.5 14.5 13.5 10 6 @b T 4.5 4.5 8 sb A");
    image("ToolBarMobileGraphics.png", "@k D 8 1.5 8 14.5 D 1.5 8 14.5 8");
    image("ToolBarMoveObjectsOrPointInLevel.png", "@k D 1.5 8 14.5 8 @b R 5.5 4.5 5 2");
    image("ToolBarMoveObjectsOrPointInVertical.png", "@k D 8 1.5 8 14.5 @b R 3.5 5.5 2 5");
    image("ToolBarCheckGraph.png", pointer + "@b = L 1.5 4.5 7.5 4.5 L 4.5 1.5 4.5 7.5");
    image("ToolBarElectionGraphic.png", pointer + "@r = L 1.5 4.5 7.5 4.5");
    image("ToolBarInsertPicture.png", "@k R 1.5 2.5 13 11 @b +f Z 2 13 6 7 9 10 11 8.5 14 13 -f @r +F C 11 5.5 1.5");
    image("ToolBarInsertTable.png", "@k R 1.5 2.5 13 11 L 1.5 6.5 14.5 6.5 L 1.5 10 14.5 10 L 6 2.5 6 13.5 L 10.5 2.5 10.5 13.5");
    image("ToolBarChart.png", "@k L 1.5 1.5 1.5 14.5 14.5 14.5 @b +F R 3.5 8.5 2 5 R 7 4.5 2 9 R 10.5 6.5 2 7");
    image("ToolBarInsertCategoriesResources.png", "@k +f Z 1.5 4.5 6 4.5 7.5 6 14.5 6 14.5 13.5 1.5 13.5 -f @b R 4.5 8.5 7 3");
    image("ToolBarTextWrappingStyle.png", "@b +f R 5.5 5.5 5 5 -f @k L 1.5 2.5 14.5 2.5 L 1.5 6.5 3.5 6.5 L 12.5 6.5 14.5 6.5 "
                                          "L 1.5 9.5 3.5 9.5 L 12.5 9.5 14.5 9.5 L 1.5 13.5 14.5 13.5");
    image("ToolBarMediaLink.png", "@b = C 5.5 10 3.5 C 10.5 6 3.5");

    // ---- the frames of the experiments, which draw their edge faintly and
    // nothing inside until something is placed in them: the rigid-body
    // frames with the floor and walls they hold, the optics frame with a
    // ray crossing it; and the optics bodies and the pressure floor, which
    // shrunk to 16 pixels are a bare line or cross ----
    item(6000, "@k R 1.5 2.5 13 11");
    item(6001, "@k R 1.5 2.5 13 11 = L 2 12.5 14 12.5");
    item(6002, "@k R 1.5 2.5 13 11 = L 2.5 3 2.5 12.5 13.5 12.5 13.5 3");
    item(6003, "@k = Z 2.5 3.5 13.5 3.5 13.5 12.5 2.5 12.5");
    item(6040, "@k R 1.5 2.5 13 11 @r = V 3.5 11 12.5 5");
    item(6032, "@k L 2.5 3.5 2.5 9.5 L 13.5 3.5 13.5 9.5 = Q 2.5 6 8 11 13.5 6");
    item(6034, "@b +f R 6 1.5 4 13 -f @r L 1.5 3 6 6 10 10 14.5 13");
    item(6035, "@b +f Z 8 2.5 14 13 2 13 -f @r L 1.5 6 4.9 8 11.1 8 14.5 11");

    // ---- the stroke of a character in its writing grid (986) ----
    image("ToolBoxArtChineseGeomeryFontStroke.png",
          "@g ~ R 1.5 1.5 13 13 L 8 1.5 8 14.5 L 1.5 8 14.5 8 ~ @k = L 3.5 4.5 11.5 4 11 12 9 10.5");

    // ---- context actions (copy, cut and paste show their menu images) ----
    image("MenuEditDelete.png", "@r = L 3.5 3.5 12.5 12.5 L 12.5 3.5 3.5 12.5");

    // ---- placeholders: one pictogram per group ----
    group(46, "@k T 8 8 12 m ()");
    group(47, "@k R 5.5 1.5 5 4 L 2 7.5 14 7.5 R 5.5 9.5 5 4");
    group(48, "@k T 3.5 6 7 S + R 7.5 1.5 6 3 R 7.5 5.5 6 3 L 2 10 14 10 R 7.5 11.5 6 3");
    group(49, "@k R 1.5 5.5 4 5 V 6 8 10 8 R 10.5 5.5 4 5");
    group(410, "@k R 2.5 5.5 6 7 R 10.5 2.5 3 3 R 10.5 10.5 3 3");
    group(411, "@k L 2 2.5 14 2.5 R 4.5 5.5 7 6 L 2 13.5 14 13.5");
    group(412, "@k R 5.5 1.5 5 3 V 1.5 8 14.5 8 R 5.5 11.5 5 3");
    group(413, "@k T 8 8 13 m Σ");
    group(414, "@k T 8 8 14 m ∫");
    group(415, "@k T 8 8 13 m ∏");
    group(416, "@k L 4 1.5 1.5 1.5 1.5 14.5 4 14.5 L 12 1.5 14.5 1.5 14.5 14.5 12 14.5 +F R 4.5 4.5 2 2 R 9.5 4.5 2 2 "
               "R 4.5 9.5 2 2 R 9.5 9.5 2 2");
    group(10, "@k L 2 13 14 3 P 2.5 12.6 P 13.5 3.4");
    group(11, "@k" + graph([](double x) { return std::sin(x); }, -kPi, kPi, 8, 8, 2.1, 4.5));
    group(12, "@k Z 1.5 13.5 14.5 13.5 6 2.5");
    group(13, "@k C 8 8 6.5");
    group(14, "@k H 8 8 6.5 6 90");
    group(15, "@k R 1.5 5.5 9 9 L 1.5 5.5 5 2 14.5 2 10.5 5.5 L 14.5 2 14.5 11 10.5 14.5");
    group(16, "@g Y 8 8 @k" + graph([](double x) { return x * x; }, -1.8, 1.8, 8, 11, 3.2, 2.4));
    group(17, "@k L 2.5 3 2.5 13 L 13.5 3 13.5 13 D 2.5 8 13.5 8");
    group(19, "@k Z 1.5 5.5 8.5 5.5 8.5 2 14.5 8 8.5 14 8.5 10.5 1.5 10.5");
    group(110, "@k R 2.5 1.5 11 5 L 8 6.5 8 8.5 Z 8 8.5 13.5 11.5 8 14.5 2.5 11.5");
    group(20, "@k L 1.5 8 3 8 4 4.5 6 11.5 8 4.5 9.5 8 10.5 8 R 10.5 4.5 4 7");
    group(21, "@k L 1.5 8 6.5 8 L 6.5 2.5 6.5 13.5 L 9.5 5.5 9.5 10.5 L 9.5 8 14.5 8");
    group(22, "@k X 4.5 4.5 1.8 X 11.5 4.5 1.8 X 4.5 11.5 1.8 X 11.5 11.5 1.8 X 8 8 1.8");
    group(23, "@k E 8 8 2.5 6.5 L 1.5 5 8 5 14.5 11 L 1.5 11 8 11 14.5 5");
    group(24, "@k C 8 6 4.5 L 6.5 10 6.5 12.5 9.5 12.5 9.5 10 L 6.5 14.5 9.5 14.5");
    group(30, "@k L 2.5 1.5 3.5 2.5 3.5 14.5 12.5 14.5 12.5 2.5 13.5 1.5 L 3.5 9.5 12.5 9.5");
    group(31, "@k T 3.5 8 7 S A V 6 8 10.5 8 T 13 8 7 S B");
    group(32, "@k H 8 8 6.5 6 90 C 8 8 3.5");
    group(33, "@k L 2.5 1.5 2.5 14.5 L 1.5 14.5 14.5 14.5 L 2.5 4.5 7.5 4.5 C 10 10 3.5 L 9 6.5 9 2 L 11 2 11 6.5");
    group(624, "@k R 1.5 1.5 13 13 ~ L 8 1.5 8 14.5 L 1.5 8 14.5 8");
    group(725, "@k L 1.5 13.5 14.5 13.5 L 1.5 13.5 14.5 5 C 6 8 2.5");
    group(726, "@k R 1.5 3.5 13 9 C 8 3.5 2 L 6.5 12.5 9.5 12.5");

    // ---- menu images, after the bar images some of them share ----
    for (const MenuImage& menu : kMenuImages) {
        const QString script = *menu.script ? QString::fromUtf8(menu.script)
                                            : t.value(QStringLiteral("image:") + QLatin1String(menu.sameAs));
        t.insert(QStringLiteral("image:%1.png").arg(QLatin1String(menu.name)), script);
    }
    return t;
}

const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> t = buildTable();
    return t;
}

} // namespace

bool HasPictogram(const QString& key)
{
    return table().contains(key);
}

QString PictogramScript(const QString& key)
{
    return table().value(key);
}
