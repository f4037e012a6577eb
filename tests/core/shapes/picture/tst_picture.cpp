// The picture object: decoding and natural size, its record in both file
// flavours, turning and mirroring, files, and drawing.
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "shapes/picture.h"

#include "../../../common/bitmaprows.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// An image whose pixels differ, so every turn and mirror shows.
QImage pattern(int w, int h)
{
    // Pixel (1, 0) is red 50, green 10 and pixel (0, 1) red 10, green 50. qRgb keeps the low eight
    // bits of a component, so the colours repeat after 32 pixels a side; the images that are
    // turned stay far below that.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(40 * x + 10, 40 * y + 10, 7));
    return image;
}

// The image as RotateFlip(type) turns it, by Qt's own turns.
QImage turned(const QImage &image, int type)
{
    // Types 2 and 3 swap the sides, so 3 x 2 becomes 2 x 3. Any type outside 0 to 3 counts as the
    // half turn, which is both mirrors at once; the tests use 4 for it.
    return type == 0   ? image.mirrored(true, false)
           : type == 1 ? image.mirrored(false, true)
           : type == 2 ? image.transformed(QTransform().rotate(90))
           : type == 3 ? image.transformed(QTransform().rotate(270))
                       : image.mirrored(true, true);
}

QByteArray encoded(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take a format from, so the format is always named.
    image.save(&buffer, format);
    return buffer.data();
}

std::unique_ptr<CDrawObject_Geometry_Picture> makePicture(const QByteArray &bytes, const QString &suffix)
{
    std::unique_ptr<CDrawObject_Geometry_Picture> picture(
        static_cast<CDrawObject_Geometry_Picture *>(DXCreateDrawObject(994)));
    // The suffix is set before the bytes are loaded, because loading depends on it: undecodable
    // bytes are refused as .png but accepted as .WMF. The result of loading is not checked, since
    // several tests want a picture whose bytes do not decode.
    picture->m_strSuffix = suffix;
    picture->LoadFromBuffer(bytes.constData(), quint32(bytes.size()));
    return picture;
}

// The record doubles as a measure of equality: tests compare two of them to show that a picture
// came back the same or that a refused call left it alone.
QByteArray write(CDrawObject *object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->Write(&buffer);
    return buffer.data();
}

std::unique_ptr<CDrawObject> read(const QByteArray &record)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer ignores setData on an open
    // device.
    buffer.setData(record);
    buffer.open(QIODevice::ReadOnly);
    return std::unique_ptr<CDrawObject>(DXReadDrawObjectRecord(&buffer, 994, -1, nullptr));
}

QVector<QPoint> corners(CGeometryObject *object)
{
    // Copied into a vector, so that all corners are compared in one check and the result does not
    // depend on the object living on.
    return QVector<QPoint>(object->m_ptPoints, object->m_ptPoints + object->m_nPointCount);
}

// Seeds for the picture fuzz target, written when DRAVIX_PICTURE_SEEDS
// names a folder: a flavour byte, then a record as the picture writes it.
void writeSeed(const QString &name, bool nlf, const QByteArray &record)
{
    // Without the variable nothing is written, so an ordinary run leaves no files behind.
    const QByteArray dir = qgetenv("DRAVIX_PICTURE_SEEDS");
    if (dir.isEmpty())
        return;
    QFile seed(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
    // A folder that cannot be written to is passed over, so seeds have no influence on the test
    // result. The leading byte is 1 for the nlf flavour and 0 for the native one.
    if (seed.open(QIODevice::WriteOnly))
        seed.write(QByteArray(1, nlf ? '\1' : '\0') + record);
}

// The flavour is a global flag. The destructor also runs when a failed check returns early from a
// test, so later rows do not inherit it. It sets the flag to false and not to its earlier value,
// so guards must not be nested.
struct FlavourGuard
{
    explicit FlavourGuard(bool nlf) { g_bNlfFileFlag = nlf; }
    ~FlavourGuard() { g_bNlfFileFlag = false; }
};

} // namespace

class tst_Picture : public QObject
{
    Q_OBJECT

private slots:
    void naturalSize_data();
    void naturalSize();
    void roundTrip_data();
    void roundTrip();
    void truncatedRecord_data();
    void truncatedRecord();
    void oversizedCount();
    void rotateFlip_data();
    void rotateFlip();
    void rotateFlipRefused_data();
    void rotateFlipRefused();
    void mirroredBitmapHoldsNoStrayBits_data();
    void mirroredBitmapHoldsNoStrayBits();
    void files();
    void drawing_data();
    void drawing();
    void palettePictureDrawsItsPixels_data();
    void palettePictureDrawsItsPixels();
};

void tst_Picture::naturalSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decoded");
    // Sizes are in hundredths of a millimetre at 96 pixels per inch: 96 pixels are one inch, 2540,
    // and 48 pixels are 1270.
    QTest::newRow("96 x 48 png") << encoded(pattern(96, 48), "PNG") << ".png" << true << QSize(2540, 1270) << true;
    // 100 * 2540 / 96 is 2645.83, and the fraction is dropped, not rounded.
    QTest::newRow("100 x 100 truncates") << encoded(pattern(100, 100), "PNG") << ".png" << true << QSize(2645, 2645)
                                         << true;
    QTest::newRow("bmp") << encoded(pattern(24, 48), "BMP") << ".bmp" << true << QSize(635, 1270) << true;
    // Loading fails and the frame shrinks to nothing, yet the test still expects the bytes to be
    // kept.
    QTest::newRow("undecodable") << QByteArray("not a picture") << ".png" << false << QSize(0, 0) << false;
    // The length is given because the bytes contain zeros, at which a plain string would end. The
    // upper-case suffix shows that case does not matter. With no decoded image to measure, the
    // frame stays at the initial 6000 x 4000.
    QTest::newRow("wmf kept undecoded") << QByteArray("\x01\x00\x09\x00", 4) << ".WMF" << true << QSize(6000, 4000)
                                        << false;
}

void tst_Picture::naturalSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(bool, loaded);
    QFETCH(QSize, size);
    QFETCH(bool, decoded);
    std::unique_ptr<CDrawObject_Geometry_Picture> picture(
        static_cast<CDrawObject_Geometry_Picture *>(DXCreateDrawObject(994)));
    // A new picture starts with this frame, so the sizes checked after loading are known to come
    // from the load, except in the wmf row, where it must stay.
    QCOMPARE(QSize(picture->m_nWidth, picture->m_nHeight), QSize(6000, 4000));
    picture->m_strSuffix = suffix;
    QCOMPARE(picture->LoadFromBuffer(bytes.constData(), quint32(bytes.size())), loaded);
    QCOMPARE(QSize(picture->m_nWidth, picture->m_nHeight), size);
    QCOMPARE(picture->GetImage() != nullptr, decoded);
    QVERIFY2(QByteArray(picture->GetData(), int(picture->GetDataLen())) == bytes, "the bytes are kept whole");
    // The corners must follow the new width and height, starting at the origin; for the size 0 x 0
    // all four fall on it. The extra parentheses keep the macro from splitting the list at its
    // commas.
    QCOMPARE(corners(picture.get()), (QVector<QPoint>{{0, 0}, {size.width(), 0}, {size.width(), size.height()},
                                                     {0, size.height()}}));
}

void tst_Picture::roundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("mirror");  // bit 0 left-right, bit 1 top-bottom
    QTest::addColumn<QSize>("resize"); // a frame the user gave, or empty
    const QByteArray png = encoded(pattern(4, 3), "PNG");
    for (bool nlf : {false, true}) {
        const char *flavour = nlf ? "nlf" : "native";
        QTest::addRow("%s png", flavour) << nlf << png << ".png" << 0 << QSize();
        QTest::addRow("%s mirrored both ways", flavour) << nlf << png << ".png" << 3 << QSize();
        // The suffix has no dot here, as for a pasted picture, and must come back without one.
        QTest::addRow("%s resized frame", flavour) << nlf << png << "PNG" << 1 << QSize(5000, 2500);
        QTest::addRow("%s undecodable bytes with zeros", flavour)
            << nlf << QByteArray("\0\1\0\2garbage\0", 12) << ".jpg" << 2 << QSize();
        QTest::addRow("%s empty picture", flavour) << nlf << QByteArray() << QString() << 0 << QSize();
        QTest::addRow("%s wmf", flavour) << nlf << QByteArray("\xd7\xcd\xc6\x9a\0\0", 6) << ".wmf" << 0
                                         << QSize();
    }
}

void tst_Picture::roundTrip()
{
    QFETCH(bool, nlf);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(int, mirror);
    QFETCH(QSize, resize);
    // Set before the first write and held to the end, because writing, reading back and cloning
    // must all use the same flavour.
    FlavourGuard flavour(nlf);
    auto picture = makePicture(bytes, suffix);
    picture->m_nX = 120;
    picture->m_nY = -40;
    // The value 2 must end up as 1 in m_bMirrorV, hence the choice instead of the bare bit; 3 sets
    // both flags.
    picture->m_bMirrorH = mirror & 1;
    picture->m_bMirrorV = (mirror & 2) ? 1 : 0;
    // A default QSize is -1 x -1 and so not valid, which marks the rows that keep the frame from
    // loading.
    if (resize.isValid()) {
        // The frame is held twice, as width and height and as corner points, and both must agree.
        // Corner 0 stays at the origin and needs no change.
        picture->m_nWidth = resize.width();
        picture->m_nHeight = resize.height();
        picture->m_ptPoints[1] = QPoint(resize.width(), 0);
        picture->m_ptPoints[2] = QPoint(resize.width(), resize.height());
        picture->m_ptPoints[3] = QPoint(0, resize.height());
    }
    const QByteArray first = write(picture.get());
    // The row name becomes the file name, for example nlf_wmf. It starts with the flavour, so the
    // seeds of the two flavours do not overwrite each other.
    writeSeed(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), nlf, first);

    // Cleared first because it is global: a value left by an earlier read would fail the check
    // below for no reason of this picture's.
    g_bMissingHigherInfo = false;
    std::unique_ptr<CDrawObject> again = read(first);
    QVERIFY(again);
    QVERIFY2(!g_bMissingHigherInfo, "the picture reads every block it writes");
    auto *reread = dynamic_cast<CDrawObject_Geometry_Picture *>(again.get());
    QVERIFY(reread);
    // Equal records alone would not reveal a field that is left out of the record altogether, so
    // the checks that follow compare the fields with the original picture too.
    QCOMPARE(write(reread), first);
    QCOMPARE(QByteArray(reread->GetData(), int(reread->GetDataLen())), bytes);
    QCOMPARE(reread->m_strSuffix, suffix);
    QCOMPARE(reread->m_bMirrorH, picture->m_bMirrorH);
    QCOMPARE(reread->m_bMirrorV, picture->m_bMirrorV);
    // In the resized rows the 4 x 3 image would have a natural size of 105 x 79, while the stored
    // frame is 5000 x 2500; a reader that measures the image again is caught here.
    QVERIFY2(QSize(reread->m_nWidth, reread->m_nHeight) == QSize(picture->m_nWidth, picture->m_nHeight),
             "the stored frame stands, not the picture's natural size");
    QCOMPARE(corners(reread), corners(picture.get()));
    QCOMPARE(reread->GetImage() != nullptr, picture->GetImage() != nullptr);

    // A copy (what undo and the clipboard make) is the same picture.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(picture.get()));
    QCOMPARE(write(copy.get()), first);
}

void tst_Picture::truncatedRecord_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

void tst_Picture::truncatedRecord()
{
    QFETCH(bool, nlf);
    FlavourGuard flavour(nlf);
    auto picture = makePicture(encoded(pattern(5, 5), "PNG"), QStringLiteral(".png"));
    const QByteArray whole = write(picture.get());
    // Every cut inside the picture's own blocks (the object's fields and
    // its block 2000) reads as cut short.
    const int blocksEnd = 26 + int(qFromLittleEndian<quint32>(whole.constData() + 22));
    // The four bytes at offset 22 are taken as the length of the blocks, so these end at 22 + 4 +
    // length; a length of 100 gives 126. Data must follow them, or the last cut of the loop would
    // be the whole record.
    QVERIFY(blocksEnd < whole.size());
    // The end itself is included: a record cut exactly behind its blocks still lacks what follows
    // and must be refused too.
    for (int n = 0; n <= blocksEnd; ++n) {
        // A new picture for each cut, so that bytes taken from an earlier cut cannot be mistaken
        // for bytes of this one.
        std::unique_ptr<CDrawObject_Geometry_Picture> cut(
            static_cast<CDrawObject_Geometry_Picture *>(DXCreateDrawObject(994)));
        QBuffer buffer;
        buffer.setData(whole.left(n));
        buffer.open(QIODevice::ReadOnly);
        QVERIFY2(!cut->Read(&buffer), qPrintable(QStringLiteral("a record cut at %1 of %2 bytes reads as whole")
                                                     .arg(n)
                                                     .arg(whole.size())));
        // The data is taken completely or not at all; a picture holding part of its bytes would be
        // an error even though Read reports failure.
        QVERIFY(cut->GetDataLen() == 0 || cut->GetDataLen() == picture->GetDataLen());
    }
}

// A byte count beyond its block is refused before anything is allocated.
void tst_Picture::oversizedCount()
{
    QBuffer block;
    block.open(QIODevice::WriteOnly);
    WriteString(QStringLiteral(".png"), &block);
    // The count claims 4294967280 bytes, while only three follow in the block.
    DxWrite<quint32>(&block, 0xfffffff0u);
    block.write("abc", 3);
    const QByteArray payload = block.data();

    // The picture already holds data, so the checks at the end can tell a refusal that keeps the
    // old bytes from one that drops them.
    auto picture = makePicture(encoded(pattern(2, 2), "PNG"), QStringLiteral(".png"));
    const quint32 before = picture->GetDataLen();
    QBuffer device;
    device.setData(payload);
    device.open(QIODevice::ReadOnly);
    QVERIFY(!picture->OnLoadDeriveProperty(&device, DX_TAG_PICTURE_DATA, quint32(payload.size())));
    QCOMPARE(picture->GetDataLen(), before);
    QCOMPARE(picture->m_strSuffix, QStringLiteral(".png"));
}

void tst_Picture::rotateFlip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QVector<QPoint>>("frame");
    // A 3 x 2 image in a 60 x 40 mm frame at the origin.
    const QVector<QPoint> kept{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    // A quarter turn swaps the sides of the frame but leaves corner 0 at the origin and the corner
    // order unchanged, so the frame does not turn about its centre.
    const QVector<QPoint> turned{{0, 0}, {4000, 0}, {4000, 6000}, {0, 6000}};
    QTest::newRow("mirror left-right") << 0 << ".png" << QSize(3, 2) << kept;
    QTest::newRow("mirror top-bottom") << 1 << ".bmp" << QSize(3, 2) << kept;
    QTest::newRow("turn 90") << 2 << ".png" << QSize(2, 3) << turned;
    QTest::newRow("turn 270") << 3 << ".PNG" << QSize(2, 3) << turned;
    QTest::newRow("half turn") << 4 << ".png" << QSize(3, 2) << kept;
    QTest::newRow("pasted picture") << 2 << "PNG" << QSize(2, 3) << turned;
}

void tst_Picture::rotateFlip()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    QFETCH(QSize, pixels);
    QFETCH(QVector<QPoint>, frame);
    const QImage source = pattern(3, 2);
    // Matches the suffix with or without a dot and in any case: ".PNG" and "PNG" both give PNG,
    // ".bmp" gives BMP.
    const char *format = suffix.toLower().endsWith(QLatin1String("bmp")) ? "BMP" : "PNG";
    auto picture = makePicture(encoded(source, format), suffix);
    // The frame is set by hand to a round size; the natural one of 3 x 2 pixels would be 79 x 52.
    picture->m_nWidth = 6000;
    picture->m_nHeight = 4000;
    const QVector<QPoint> start{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    std::copy(start.begin(), start.end(), picture->m_ptPoints);

    QVERIFY(picture->RotateFlip(type));
    QCOMPARE(corners(picture.get()), frame);
    // Corner 0 is at the origin, so the opposite corner, index 2, is the width and height: 4000 x
    // 6000 after a quarter turn.
    QCOMPARE(QSize(picture->m_nWidth, picture->m_nHeight), QSize(frame[2].x(), frame[2].y()));
    QCOMPARE(picture->GetImage()->size(), pixels);
    // The stored bytes are the new picture, in the picture's own format.
    QImage stored;
    QVERIFY(stored.loadFromData(reinterpret_cast<const uchar *>(picture->GetData()), int(picture->GetDataLen()),
                                format));
    const QImage expected = turned(source, type);
    QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    // The decoded image is checked apart from the stored bytes, since a turn has to renew both.
    // The common pixel format makes images comparable that were decoded into different ones.
    QCOMPARE(picture->GetImage()->convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

void tst_Picture::rotateFlipRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("x");
    QTest::addColumn<QVector<QPoint>>("points");
    // Used under .gif and .jpeg, these bytes form a good PNG, so the refusal in those rows comes
    // from the suffix and not from the data.
    const QByteArray png = encoded(pattern(3, 2), "PNG");
    QTest::newRow("gif has no writer") << png << ".gif" << 0 << QVector<QPoint>();
    QTest::newRow("jpeg under another name") << png << ".jpeg" << 0 << QVector<QPoint>();
    QTest::newRow("nothing decoded") << QByteArray("broken") << ".png" << 0 << QVector<QPoint>();
    // Point 1 moves to x -2147483000 and the frame's x below the int range.
    QTest::newRow("turned frame beyond the int range")
        << png << ".png" << -1000 << QVector<QPoint>{{0, 0}, {-1, 0}, {-1, 2147483000}, {0, 2147483000}};
}

void tst_Picture::rotateFlipRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(int, x);
    QFETCH(QVector<QPoint>, points);
    auto picture = makePicture(bytes, suffix);
    picture->m_nX = x;
    // Most rows have no points, and copying an empty list leaves the corners as loading made them.
    std::copy(points.begin(), points.end(), picture->m_ptPoints);
    const QByteArray before = write(picture.get());
    QVERIFY(!picture->RotateFlip(2));
    // A refused turn must leave the whole record as it was: bytes, corners and position, not only
    // the image.
    QCOMPARE(write(picture.get()), before);
}

void tst_Picture::mirroredBitmapHoldsNoStrayBits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("format");
    // The widths are chosen to leave unused bits at the row end. A BMP row is filled up to 32
    // bits, so 3 pixels leave 29 bits, 13 leave 19 and 40 leave 24. A PNG row is filled up to
    // whole bytes, so 3 pixels leave 5 bits and 13 leave 3.
    QTest::newRow("bmp, mirror left-right, 3 px") << 0 << 3 << QByteArray("BMP");
    QTest::newRow("bmp, mirror top-bottom, 3 px") << 1 << 3 << QByteArray("BMP");
    QTest::newRow("bmp, half turn, 13 px") << 4 << 13 << QByteArray("BMP");
    QTest::newRow("bmp, mirror left-right, 40 px") << 0 << 40 << QByteArray("BMP");
    QTest::newRow("png, mirror left-right, 3 px") << 0 << 3 << QByteArray("PNG");
    QTest::newRow("png, half turn, 13 px") << 4 << 13 << QByteArray("PNG");
}

// A picture of a bit a pixel, mirrored: its pixels, and no set bit past
// them in the rows the stored picture holds (the stored bytes go into the
// document as they are).
void tst_Picture::mirroredBitmapHoldsNoStrayBits()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(QByteArray, format);
    QImage source(width, 4, QImage::Format_Mono);
    source.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    source.fill(0);
    // One pixel is set in the first column and one in the last, so after each of these turns a set
    // bit still stands right beside the unused bits.
    source.setPixel(0, 0, 1);
    source.setPixel(width - 1, 3, 1);
    auto picture = makePicture(encoded(source, format.constData()), format == "BMP" ? QStringLiteral(".bmp") : QStringLiteral(".png"));
    // Memory of all ones let go just before: what the mirror most likely
    // takes for its rows.
    { const std::vector<uchar> ones(size_t(source.sizeInBytes()), 0xff); }
    QVERIFY(picture->RotateFlip(type));

    const QByteArray bytes(picture->GetData(), int(picture->GetDataLen()));
    QImage stored;
    QVERIFY(stored.loadFromData(bytes, format.constData()));
    // The count of stray bits below assumes one bit per pixel, so the format must have stayed that
    // way.
    QCOMPARE(stored.depth(), 1);
    const QImage expected = turned(source, type);
    QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    // The bits of each row past its pixels, as the file holds them.
    const int set = format == "BMP" ? bmpStrayRowBits(bytes, width, 4) : pngStrayRowBits(bytes, width, 4);
    QCOMPARE(set, 0);
}

void tst_Picture::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray png = encoded(pattern(48, 24), "PNG");
    const QString noDot = dir.filePath(QStringLiteral("picture"));
    {
        QFile file(noDot);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(png);
    }
    std::unique_ptr<CDrawObject_Geometry_Picture> picture(
        static_cast<CDrawObject_Geometry_Picture *>(DXCreateDrawObject(994)));
    QVERIFY(picture->LoadFromFile(noDot));
    // A name without a dot offers nothing to cut off, so the suffix is a dot and the whole path.
    // The picture loads all the same, which shows that the decoder does not depend on the suffix
    // naming a format.
    QCOMPARE(picture->m_strSuffix, QLatin1Char('.') + noDot);
    QCOMPARE(QSize(picture->m_nWidth, picture->m_nHeight), QSize(1270, 635));

    const QByteArray before = write(picture.get());
    // A file that cannot be read must leave the loaded picture as it was, which the comparison of
    // records proves.
    QVERIFY(!picture->LoadFromFile(dir.filePath(QStringLiteral("missing.png"))));
    QCOMPARE(write(picture.get()), before);

    const QString copy = dir.filePath(QStringLiteral("copy.png"));
    QVERIFY(picture->SaveImageToFile(copy));
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Saving gives out the stored bytes themselves. Encoding the image again could produce a
    // different file with the same pixels.
    QCOMPARE(saved.readAll(), png);
    // Only the last dot counts, not the one in the folder name, and the case of the letters is
    // kept.
    QCOMPARE(CDrawObject_Geometry_Picture::SuffixOf(QStringLiteral("a.b/c.Tiff")), QStringLiteral(".Tiff"));
}

void tst_Picture::drawing_data()
{
    QTest::addColumn<bool>("mirrorH");
    QTest::addColumn<bool>("mirrorV");
    QTest::newRow("upright") << false << false;
    QTest::newRow("mirrored left-right") << true << false;
    QTest::newRow("mirrored top-bottom") << false << true;
}

void tst_Picture::drawing()
{
    QFETCH(bool, mirrorH);
    QFETCH(bool, mirrorV);
    const QImage source = pattern(2, 2);
    auto picture = makePicture(encoded(source, "PNG"), QStringLiteral(".png"));
    // These flags mirror only the drawing; the stored image stays upright, unlike after
    // RotateFlip.
    picture->m_bMirrorH = mirrorH;
    picture->m_bMirrorV = mirrorV;
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QPoint device[4] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
        picture->DrawNormal(painter, device);
    }
    // On the canvas of 20 x 20 each of the four source pixels covers 10 x 10, so the loop samples
    // their centres at 5 and 15, away from edges where colours could blend.
    const QImage expected = source.mirrored(mirrorH, mirrorV);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            QCOMPARE(canvas.pixel(5 + 10 * x, 5 + 10 * y), expected.pixel(x, y));
    // Without bytes the picture is its frame: outlined and unfilled.
    std::unique_ptr<CDrawObject_Geometry_Picture> empty(
        static_cast<CDrawObject_Geometry_Picture *>(DXCreateDrawObject(994)));
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // The frame is set in from the canvas edge, so that its left side at x = 2 can be sampled
        // as black and its middle at (10, 10) as still white.
        QPoint device[4] = {{2, 2}, {17, 2}, {17, 17}, {2, 17}};
        empty->DrawNormal(painter, device);
    }
    QCOMPARE(canvas.pixel(2, 10), qRgb(0, 0, 0));
    QCOMPARE(canvas.pixel(10, 10), qRgb(255, 255, 255));
}

void tst_Picture::palettePictureDrawsItsPixels_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("palette") << int(QImage::Format_Indexed8);
    // The sign carries the transparency: a negative format gets varying alpha values, a positive
    // one full opacity. The format itself is read back with std::abs.
    QTest::newRow("palette with transparency") << -int(QImage::Format_Indexed8);
    QTest::newRow("one bit") << int(QImage::Format_Mono);
}

void tst_Picture::palettePictureDrawsItsPixels()
{
    // A picture of palette or one-bit pixels, grown, shrunk and turned as a
    // page shows it, paints what Qt paints of the decoded file.
    QFETCH(int, format);
    QImage source(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgba(7 * x, 11 * y, 5 * (x + y), format < 0 ? (x * 37 + y * 91) % 256 : 255));
    source = source.convertToFormat(QImage::Format(std::abs(format)));
    const QByteArray png = encoded(source, "PNG");
    const QImage decoded = QImage::fromData(png, "PNG");
    // Makes sure the decoder really delivers palette or one-bit pixels; otherwise the comparison
    // below would pass without testing them.
    QCOMPARE(int(decoded.format()), std::abs(format));
    auto picture = makePicture(png, QStringLiteral(".png"));
    // The 37 x 23 image is grown to 301 x 177, shrunk to 20 x 11 and, in the last case, also drawn
    // turned by 23 degrees. The first and last targets reach beyond the canvas, so clipping is
    // covered too.
    for (const QRect &target : {QRect(-13, 5, 301, 177), QRect(3, 2, 20, 11), QRect(-40, -30, 150, 111)}) {
        const bool turned = target.width() == 150;
        QImage drawn(120, 90, QImage::Format_ARGB32_Premultiplied), expected(drawn);
        drawn.fill(Qt::gray);
        expected.fill(Qt::gray);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            if (turned)
                painter.rotate(23);
            // The corners are computed from the width because QRect::right() is one less than left
            // plus width. For the target at 3 with width 20 the corner must be 23, not 22, to
            // match the QRectF drawn below.
            QPoint device[4] = {target.topLeft(), QPoint(target.left() + target.width(), target.top()),
                                target.topLeft() + QPoint(target.width(), target.height()),
                                QPoint(target.left(), target.top() + target.height())};
            picture->DrawNormal(painter, device);
        }
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            if (turned)
                painter.rotate(23);
            painter.drawImage(QRectF(target), decoded, QRectF(decoded.rect()));
        }
        // The images must agree in each pixel without tolerance, so both painters need the same
        // hints, rotation and background.
        QVERIFY2(drawn == expected, qPrintable(QStringLiteral("drawn into %1 x %2").arg(target.width()).arg(target.height())));
    }
    // A turned palette picture is written back with its palette.
    QVERIFY(picture->RotateFlip(0));
    const QImage turned = QImage::fromData(reinterpret_cast<const uchar *>(picture->GetData()),
                                           int(picture->GetDataLen()), "PNG");
    QCOMPARE(int(turned.format()), std::abs(format));
    // Compared with alpha, so that a mirror which keeps the colours but loses the transparency of
    // the palette fails.
    QCOMPARE(turned.convertToFormat(QImage::Format_ARGB32), decoded.convertToFormat(QImage::Format_ARGB32).mirrored(true, false));
}

int main(int argc, char **argv)
{
    // Images and painters need only a QGuiApplication. It has to exist before the tests run and
    // outlive them, so it is created first.
    QGuiApplication app(argc, argv);
    tst_Picture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture.moc"
