#ifndef DRAVIX_TESTS_BITMAPROWS_H
#define DRAVIX_TESTS_BITMAPROWS_H

// The rows of a BMP or PNG file of a bit a pixel as the file holds them: a
// decoder fills the rest of each last byte itself, so what an encoder wrote
// past the pixels shows only here.

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

// The bits set in a row of bytes past its first pixels bits (high bit first).
inline int rowEndBits(const uchar* row, int pixels, int bytes)
{
    int set = 0;
    for (int b = pixels; b < bytes * 8; ++b)
        set += (row[b / 8] >> (7 - b % 8)) & 1;
    return set;
}

// The bits set past the pixels of each row of a BMP of width by height
// pixels of a bit each (rows of whole 32-bit words); -1 where the file is
// not that.
inline int bmpStrayRowBits(const QByteArray& bmp, int width, int height)
{
    if (bmp.size() < 30 || qFromLittleEndian<quint16>(bmp.constData() + 28) != 1)
        return -1;
    const qint64 start = qFromLittleEndian<quint32>(bmp.constData() + 10), stride = (qint64(width) + 31) / 32 * 4;
    if (start + height * stride > bmp.size())
        return -1;
    int set = 0;
    for (int r = 0; r < height; ++r)
        set += rowEndBits(reinterpret_cast<const uchar*>(bmp.constData() + start + r * stride), width, int(stride));
    return set;
}

// The same for a PNG, its rows written unfiltered.
inline int pngStrayRowBits(const QByteArray& png, int width, int height)
{
    QByteArray data;
    for (qint64 at = 8; at + 12 <= png.size();) {
        const qint64 length = qFromBigEndian<quint32>(png.constData() + at);
        if (at + 12 + length > png.size())
            return -1;
        if (png.mid(int(at) + 4, 4) == "IDAT")
            data += png.mid(int(at) + 8, int(length));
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
        set += rowEndBits(reinterpret_cast<const uchar*>(line + 1), width, row - 1);
    }
    return set;
}

#endif // DRAVIX_TESTS_BITMAPROWS_H
