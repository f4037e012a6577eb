#ifndef DRAVIX_TESTS_PNGROWS_H
#define DRAVIX_TESTS_PNGROWS_H

// The rows of a PNG file of a bit a pixel as the file holds them: a
// decoder fills the rest of each last byte itself, so what an encoder wrote
// past the pixels shows only here.

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

// The bits set past the pixels of each row of a PNG of width by height
// pixels of a bit each, written unfiltered; -1 where the file's image data
// is not that.
inline int pngStrayRowBits(const QByteArray& png, int width, int height)
{
    QByteArray data;
    for (int at = 8; at + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        if (length < 0)
            return -1;
        if (png.mid(at + 4, 4) == "IDAT")
            data += png.mid(at + 8, length);
        at += 12 + length;
    }
    const int row = 1 + (width + 7) / 8;
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(height * row), sized.data());
    const QByteArray rows = qUncompress(sized + data);
    if (rows.size() != height * row)
        return -1;
    int set = 0;
    for (int r = 0; r < height; ++r) {
        const char* line = rows.constData() + r * row;
        if (line[0] != 0)
            return -1;
        for (int b = width; b < (row - 1) * 8; ++b)
            set += (uchar(line[1 + b / 8]) >> (7 - b % 8)) & 1;
    }
    return set;
}

#endif // DRAVIX_TESTS_PNGROWS_H
