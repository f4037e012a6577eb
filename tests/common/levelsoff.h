#ifndef DRAVIX_TESTS_LEVELSOFF_H
#define DRAVIX_TESTS_LEVELSOFF_H

// How far two pictures of one size differ, for tests that hold a faster
// way of drawing to the pixels of the plain one.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

// The most levels a colour of a pixel is off within a rectangle (all of a
// where null), and how many pixels are off.
struct LevelsOff
{
    int worst = 0;
    int off = 0;
};

inline LevelsOff levelsOff(const QImage& a, const QImage& b, QRect within = QRect())
{
    if (within.isNull())
        within = a.rect();
    LevelsOff r;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            r.worst = std::max(r.worst, d);
            r.off += d > 0;
        }
    return r;
}

// The pixels of the picture not of the colour (its background).
inline int pixelsNotOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

#endif
