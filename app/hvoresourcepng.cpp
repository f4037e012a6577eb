// The plug-in is compiled into the program, not loaded from a file.
#define QT_STATICPLUGIN
#include "hvoresourcepng.h"

#include <QFile>
#include <QSysInfo>
#include <QVector>

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace {

const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// Larger files, and larger images, are left to Qt's reader.
constexpr qint64 kMaxBytes = 4 << 20;
// Bounds the pixel memory: 4096 x 4096 at 4 bytes is 64 MiB.
constexpr quint32 kMaxSide = 4096;

// PNG stores its numbers high byte first: 0, 0, 1, 2 gives 258. Each byte is widened before the
// shift, since a byte of 128 or more shifted by 24 would not fit an int.
quint32 be32(const unsigned char* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// What the chunks of a plain PNG say.
struct Plain
{
    quint32 width = 0;
    quint32 height = 0;
    int colourType = 0;
    QVector<QRgb> palette; // with the alpha of tRNS
    int dotsPerMeterX = 0; // 0: none given
    int dotsPerMeterY = 0;
};

// The chunks in order, each with its checksum right: IHDR; for a palette
// image PLTE, then perhaps tRNS; perhaps pHYs; the IDAT run; IEND last.
bool scan(const QByteArray& bytes, Plain* plain)
{
    if (bytes.size() < 8 || bytes.size() > kMaxBytes || std::memcmp(bytes.constData(), kSignature, 8) != 0)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + 8;
    const auto* end = reinterpret_cast<const unsigned char*>(bytes.constData()) + bytes.size();
    // Filled here and copied out only at IEND, so a refused file leaves the caller's struct as it
    // was.
    Plain out;
    bool header = false, palette = false, transparency = false, physical = false, data = false, dataDone = false;
    while (p < end) {
        // A chunk takes at least 12 bytes: length, type and checksum of 4 each. This also keeps
        // the subtraction in the next test from going below zero.
        if (end - p < 12)
            return false;
        const quint32 length = be32(p);
        // Compared with the room left instead of added to p, so a length near 2^32 cannot wrap the
        // pointer past the end.
        if (length > quint32(end - p - 12))
            return false;
        const unsigned char* type = p + 4;
        const unsigned char* body = p + 8;
        // The checksum covers the type and the body but not the length field, hence length + 4
        // bytes from type.
        if (crc32(crc32(0L, Z_NULL, 0), type, uInt(length + 4)) != be32(body + length))
            return false;
        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        // The first other chunk after image data closes the run; an IDAT found later is refused.
        if (data && !is("IDAT"))
            dataDone = true;
        if (!header) {
            if (!is("IHDR") || length != 13)
                return false;
            out.width = be32(body);
            out.height = be32(body + 4);
            out.colourType = body[9];
            // Accepts 8 bits per channel, not interlaced, as RGB (2), palette (3) or RGB with
            // alpha (6). Greyscale is refused too, since Read() has no format for it.
            if (out.width == 0 || out.height == 0 || out.width > kMaxSide || out.height > kMaxSide || body[8] != 8
                || (out.colourType != 2 && out.colourType != 3 && out.colourType != 6) || body[10] != 0
                || body[11] != 0 || body[12] != 0)
                return false;
            header = true;
        } else if (is("PLTE")) {
            // Three bytes to a colour and at most 256 colours, so 768 bytes at the most.
            if (out.colourType != 3 || palette || data || length == 0 || length % 3 != 0 || length > 768)
                return false;
            for (quint32 i = 0; i < length; i += 3)
                out.palette.append(qRgba(body[i], body[i + 1], body[i + 2], 0xff));
            palette = true;
        } else if (is("tRNS")) {
            if (!palette || transparency || data || length > quint32(out.palette.size()))
                return false;
            // The list may be shorter than the palette: 2 values for 4 colours leave the last two
            // opaque, as PLTE set them.
            for (quint32 i = 0; i < length; ++i) {
                const QRgb c = out.palette.at(int(i));
                out.palette[int(i)] = qRgba(qRed(c), qGreen(c), qBlue(c), body[i]);
            }
            transparency = true;
        } else if (is("pHYs")) {
            if (physical || data || length != 9)
                return false;
            const quint32 x = be32(body), y = be32(body + 4);
            // The values are kept as int, so larger ones are refused.
            if (x > 0x7fffffff || y > 0x7fffffff)
                return false;
            // Qt takes a resolution given per metre, and no other.
            if (body[8] == 1) {
                out.dotsPerMeterX = int(x);
                out.dotsPerMeterY = int(y);
            }
            physical = true;
        } else if (is("IDAT")) {
            if (dataDone || (out.colourType == 3 && !palette))
                return false;
            data = true;
        } else if (is("IEND")) {
            // The body is empty, so its 4 checksum bytes must end the file; trailing bytes make it
            // not plain.
            if (!data || length != 0 || body + 4 != end)
                return false;
            if (plain)
                *plain = out;
            return true;
        } else {
            // Any other chunk, gAMA for one, makes the file not plain, so nothing that could
            // change the picture is passed over silently.
            return false;
        }
        p = body + length + 4;
    }
    return false;
}

// The read position in a buffer owned by the caller; at never exceeds size, which keeps size - at
// from wrapping.
struct Source
{
    const unsigned char* data;
    size_t size;
    size_t at;
};

void readFrom(png_structp png, png_bytep out, png_size_t n)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // png_error() does not return: it jumps back to the setjmp() in decodeRows(), so the copy
    // below runs only when enough bytes are left.
    if (n > source->size - source->at)
        png_error(png, "truncated");
    std::memcpy(out, source->data + source->at, n);
    source->at += n;
}

void noWarning(png_structp, png_const_charp) {}

// The rows of the image, with Qt's transformations for its format. libpng
// leaves this frame by a long jump on a fault, so nothing in it has a
// destructor.
bool decodeRows(const QByteArray& bytes, int colourType, png_bytep* rows, size_t rowBytes)
{
    Source source{reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, noWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Reached a second time, with a non-zero value, on any fault below. Both pointers are set
    // before this point and not changed until the clean-up, so they still hold their values after
    // the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readFrom);
    png_read_info(png, info);
    const bool bigEndian = QSysInfo::ByteOrder == QSysInfo::BigEndian;
    // Widens RGB to the four bytes of a QRgb with an opaque alpha. On a little-endian machine the
    // pixel 10, 20, 30 is stored as 30, 20, 10, 255.
    if (colourType == PNG_COLOR_TYPE_RGB)
        png_set_filler(png, 0xff, bigEndian ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
    if (colourType != PNG_COLOR_TYPE_PALETTE) {
        if (bigEndian)
            png_set_swap_alpha(png);
        else
            png_set_bgr(png);
    }
    // Brings the row size up to date with the transformations set above; the test below relies on
    // it.
    png_read_update_info(png, info);
    // libpng writes straight into the image's rows, so a larger row would run past them. An RGB
    // image 10 pixels wide must give 40.
    if (png_get_rowbytes(png, info) != rowBytes)
        png_error(png, "unexpected row size");
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

class Handler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        // Peeking leaves the device where it is, so read() still gets the whole file. A file cut
        // off at the limit does not end in IEND and is refused.
        if (m_done || !device() || !HvoResourcePng::IsPlain(device()->peek(kMaxBytes)))
            return false;
        const_cast<Handler*>(this)->setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        if (m_done || !device())
            return false;
        // Set before reading, because the bytes are used up even if decoding fails. Each handler
        // gives one image at most.
        m_done = true;
        *image = HvoResourcePng::Read(device()->readAll());
        return !image->isNull();
    }

private:
    bool m_done = false;
};

} // namespace

QImageIOPlugin::Capabilities HvoResourcePngPlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    // Asked without a device, the plug-in reads nothing: Qt then asks it
    // for every PNG there is.
    auto* file = qobject_cast<QFile*>(device);
    // The cheap tests come first, and the content is examined only for a readable resource file of
    // fitting size. An empty result leaves the file to Qt's own PNG reader.
    if (format != "png" || !file || !file->isReadable() || !file->fileName().startsWith(QLatin1String(":/"))
        || file->size() > kMaxBytes || !HvoResourcePng::IsPlain(file->peek(kMaxBytes)))
        return {};
    return CanRead;
}

// The handler passes to the caller, which deletes it; the device is only borrowed.
QImageIOHandler* HvoResourcePngPlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new Handler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}

namespace HvoResourcePng {

bool IsPlain(const QByteArray& bytes) { return scan(bytes, nullptr); }

QImage Read(const QByteArray& bytes)
{
    Plain plain;
    if (!scan(bytes, &plain))
        return QImage();
    const QImage::Format format = plain.colourType == PNG_COLOR_TYPE_PALETTE ? QImage::Format_Indexed8
                                  : plain.colourType == PNG_COLOR_TYPE_RGB   ? QImage::Format_RGB32
                                                                             : QImage::Format_ARGB32;
    QImage image(int(plain.width), int(plain.height), format);
    if (image.isNull())
        return QImage();
    // The image is not shared, so these row pointers stay valid while it is decoded; a copy taken
    // in between could make a later scanLine() move the pixels.
    QVector<png_bytep> rows(image.height());
    for (int y = 0; y < image.height(); ++y)
        rows[y] = image.scanLine(y);
    // The bytes of the pixels alone, without the padding QImage adds to align rows to 4 bytes: 5
    // indexed pixels count as 5, though the row takes 8.
    const size_t rowBytes = size_t(image.width()) * (format == QImage::Format_Indexed8 ? 1 : 4);
    if (!decodeRows(bytes, plain.colourType, rows.data(), rowBytes))
        return QImage();
    if (format == QImage::Format_Indexed8) {
        image.setColorTable(plain.palette);
        // An index past the palette reads as the first colour, as in Qt.
        const int colours = plain.palette.size();
        // With 3 colours, an index of 7 becomes 0 and an index of 2 stays.
        for (int y = 0; y < image.height(); ++y) {
            uchar* p = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (p[x] >= colours)
                    p[x] = 0;
        }
    }
    // 0 means the file gave no resolution, and the image then keeps the default QImage chose.
    if (plain.dotsPerMeterX > 0)
        image.setDotsPerMeterX(plain.dotsPerMeterX);
    if (plain.dotsPerMeterY > 0)
        image.setDotsPerMeterY(plain.dotsPerMeterY);
    return image;
}

} // namespace HvoResourcePng

#include "moc_hvoresourcepng.cpp"
