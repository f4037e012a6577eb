#ifndef REFERENCEIMAGE_H
#define REFERENCEIMAGE_H

// Comparison of a drawn picture with a reviewed reference picture: pixels
// whose colour channels differ by more than glyph smoothing would.

#include <QtCore/QString>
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

// Compares a picture with the reviewed reference at path (empty when it is
// missing), after writing it to the folder DRAVIX_WRITE_REFERENCE names, if
// any, as name. Empty when they match (a thousandth of the pixels may
// differ), else what is wrong.
inline QString Mismatch(const QImage &shot, const QString &path, const QString &name)
{
    const QString out = qEnvironmentVariable("DRAVIX_WRITE_REFERENCE");
    if (!out.isEmpty())
        shot.save(out + QLatin1Char('/') + name);
    if (path.isEmpty())
        return QStringLiteral("reference picture %1 missing").arg(name);
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (shot.size() != reference.size())
        return QStringLiteral("%1 x %2 drawn, the reference is %3 x %4")
                .arg(shot.width()).arg(shot.height()).arg(reference.width()).arg(reference.height());
    const int differing = CountDiffering(shot, reference);
    if (differing > shot.width() * shot.height() / 1000)
        return QStringLiteral("%1 pixels differ from the reference").arg(differing);
    return QString();
}

} // namespace ReferenceImage

#endif // REFERENCEIMAGE_H
