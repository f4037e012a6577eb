#ifndef REFERENCEIMAGE_H
#define REFERENCEIMAGE_H

// Comparison of a drawn picture with a reviewed reference picture: pixels
// whose colour channels differ by more than glyph smoothing would.

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdlib>

namespace ReferenceImage {

// A picture as it shows on white: a transparent picture's colours count
// only as far as they are opaque (dropping the alpha channel would make a
// black mark and an empty pixel alike).
inline QImage OnWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

// Pixels of two pictures of equal size that differ visibly.
inline int CountDiffering(const QImage &shot, const QImage &reference)
{
    const QImage a = OnWhite(shot);
    const QImage b = OnWhite(reference);
    int differing = 0;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96)
                ++differing;
        }
    return differing;
}

// What is wrong with a shot against the reference picture at path (as
// QFINDTESTDATA found it): empty when at most one pixel in a thousand
// differs visibly. With DRAVIX_WRITE_REFERENCE set to a folder the shot is
// first saved there under name, for review.
inline QString Mismatch(const QImage &shot, const QString &path, const QString &name)
{
    const QString out = qEnvironmentVariable("DRAVIX_WRITE_REFERENCE");
    if (!out.isEmpty())
        shot.save(QDir(out).filePath(name));
    if (path.isEmpty())
        return QStringLiteral("reference picture %1 missing").arg(name);
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (reference.size() != shot.size())
        return QStringLiteral("%1 is %2 x %3, the shot %4 x %5")
            .arg(name)
            .arg(reference.width())
            .arg(reference.height())
            .arg(shot.width())
            .arg(shot.height());
    const int differing = CountDiffering(shot, reference);
    if (differing > shot.width() * shot.height() / 1000)
        return QStringLiteral("%1 pixels differ from %2").arg(differing).arg(name);
    return QString();
}

} // namespace ReferenceImage

#endif // REFERENCEIMAGE_H
