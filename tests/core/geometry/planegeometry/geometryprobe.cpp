// Answers plane-geometry questions read from standard input, one a line,
// for the exact-arithmetic comparison (exactgeometry.py):
//   U px py ax ay bx by              foot of the perpendicular
//   L a1x a1y a2x a2y b1x b1y b2x b2y intersection of two lines
//   C ax ay bx by cx cy              circle through three points
//   X ax ay bx by cx cy r            crossings of a line and a circle
#include "foundation/geometryhelpers.h"
#include "geometry/planegeometry.h"

#include <cstdio>
#include <cstring>

int main()
{
    char line[512];
    while (std::fgets(line, sizeof line, stdin)) {
        long v[9] = {};
        const char kind = line[0];
        const int n = std::sscanf(line + 1, "%ld %ld %ld %ld %ld %ld %ld %ld", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                  &v[6], &v[7]);
        auto pt = [&](int i) { return QPoint(int(v[i]), int(v[i + 1])); };
        if (kind == 'U' && n == 6) {
            const QPoint f = GetUprightPoint(pt(0), pt(2), pt(4));
            std::printf("%d %d\n", f.x(), f.y());
        } else if (kind == 'L' && n == 8) {
            QPoint out;
            const bool ok = CalcLine2Point(out, pt(0), pt(2), pt(4), pt(6));
            std::printf("%d %d %d\n", ok ? 1 : 0, out.x(), out.y());
        } else if (kind == 'C' && n == 6) {
            QPointF centre;
            double r = -1;
            GetCircumCircle(QPointF(pt(0)), QPointF(pt(2)), QPointF(pt(4)), centre, r);
            std::printf("%.17g %.17g %.17g\n", centre.x(), centre.y(), r);
        } else if (kind == 'X' && n == 7) {
            QPoint p1, p2;
            const bool ok = GetLineCirclePoint(pt(0), pt(2), pt(4), v[6], p1, p2);
            std::printf("%d %d %d %d %d\n", ok ? 1 : 0, p1.x(), p1.y(), p2.x(), p2.y());
        } else {
            std::printf("?\n");
        }
    }
    return 0;
}
