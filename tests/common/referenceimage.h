#ifndef REFERENCEIMAGE_H
#define REFERENCEIMAGE_H

// Comparison of a drawn picture with a reviewed reference picture: pixels
// whose colour channels differ by more than glyph smoothing would.

#include <QtGui/QImage>

#include <cstdlib>

namespace ReferenceImage {

// Pixels of two pictures of equal size that differ visibly.
inline int CountDiffering(const QImage &shot, const QImage &reference)
{
    const QImage a = shot.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96)
                ++differing;
        }
    return differing;
}

} // namespace ReferenceImage

#endif // REFERENCEIMAGE_H
