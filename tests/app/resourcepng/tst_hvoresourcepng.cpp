// The shell's reader of the built-in PNG images gives what Qt's own reader
// gives, and with it the window's images at start-up load no image plug-in.
#include "hvoresourcepng.h"

#include "resources/coreuiresources.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

#include <zlib.h>

Q_IMPORT_PLUGIN(HvoResourcePngPlugin)

namespace {

// Qt's own reading: its PNG reader is built in and named by the format,
// from a buffer, so that no plug-in is asked by the file's name.
QImage qtRead(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QByteArray written(const QImage& image, void (*tune)(QImageWriter&) = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (tune)
        tune(writer);
    writer.write(image);
    return buffer.data();
}

QImage pattern(QImage::Format format)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 36, y * 50, (x * y) % 256, x == y ? 0 : 40 * x + 10));
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(5670);
    return image.convertToFormat(format);
}

QString differences(const QImage& ours, const QImage& qt)
{
    QStringList out;
    if (ours.format() != qt.format())
        out << QStringLiteral("format %1, Qt %2").arg(ours.format()).arg(qt.format());
    if (ours.size() != qt.size())
        out << QStringLiteral("size");
    if (ours.colorTable() != qt.colorTable())
        out << QStringLiteral("colour table");
    if (ours != qt)
        out << QStringLiteral("pixels");
    if (ours.dotsPerMeterX() != qt.dotsPerMeterX() || ours.dotsPerMeterY() != qt.dotsPerMeterY())
        out << QStringLiteral("dots per metre");
    return out.join(QStringLiteral(", "));
}

int loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return maps.readAll().count("/imageformats/");
}

} // namespace

class tst_HvoResourcePng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DravixInitCoreUIResources();
    }

    // Must run first, before anything in this process has read an image:
    // the window's kinds of image, and Qt's tool-bar extension arrow, are
    // read with no image plug-in loaded.
    void startupImagesLoadNoPlugin()
    {
        if (loadedImagePlugins() < 0)
            QSKIP("no /proc/self/maps here");
        QCOMPARE(loadedImagePlugins(), 0);
        const QString image = QStringLiteral(":/images/close1.png");
        QVERIFY(!QPixmap(image).isNull());
        QVERIFY(!QIcon(image).pixmap(16, 16).isNull());
        QVERIFY(!QIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png")).pixmap(16, 10).isNull());
        QCOMPARE(loadedImagePlugins(), 0);
    }

    // Every PNG built into the shell and the UI-core library, and Qt's own,
    // that this reader takes reads as Qt
    // reads it; those it leaves are read by Qt as before.
    void everyBuiltInImageAsQt()
    {
        int plain = 0, qtOwn = 0;
        QStringList wrong;
        QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            if (!HvoResourcePng::IsPlain(bytes))
                continue;
            ++plain;
            if (path.startsWith(QLatin1String(":/qt-project.org/")))
                ++qtOwn;
            const QString d = differences(HvoResourcePng::Read(bytes), qtRead(bytes));
            if (!d.isEmpty())
                wrong << path + QLatin1String(": ") + d;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
        QVERIFY2(plain > 1900, "the toolbox and shell images are plain PNGs");
        QVERIFY2(qtOwn > 0, "Qt's own arrows are among them");
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("plain");
        QTest::newRow("RGBA") << written(pattern(QImage::Format_ARGB32)) << true;
        QTest::newRow("RGB") << written(pattern(QImage::Format_RGB32)) << true;
        QTest::newRow("palette with alpha") << written(pattern(QImage::Format_Indexed8)) << true;
        QTest::newRow("grey") << written(pattern(QImage::Format_Grayscale8)) << false;
        QTest::newRow("sixteen bits") << written(pattern(QImage::Format_RGBA64)) << false;
        QTest::newRow("one bit") << written(pattern(QImage::Format_Mono)) << false;
        QImage managed = pattern(QImage::Format_ARGB32);
        managed.setColorSpace(QColorSpace(QColorSpace::SRgb));
        QTest::newRow("colour space") << written(managed) << false;
        QTest::newRow("text") << written(pattern(QImage::Format_ARGB32), [](QImageWriter& w) {
            w.setText(QStringLiteral("Title"), QStringLiteral("x"));
        }) << false;
        QByteArray truncated = written(pattern(QImage::Format_ARGB32));
        truncated.chop(20);
        QTest::newRow("truncated") << truncated << false;
        QByteArray damaged = written(pattern(QImage::Format_ARGB32));
        damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x55);
        QTest::newRow("damaged") << damaged << false;
        QTest::newRow("not a PNG") << QByteArray("GIF89a") << false;
    }
    // Plain kinds read as Qt reads them; every other kind is refused, and
    // reads as nothing here.
    void kinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, plain);
        QCOMPARE(HvoResourcePng::IsPlain(bytes), plain);
        const QImage ours = HvoResourcePng::Read(bytes);
        if (!plain) {
            QVERIFY(ours.isNull());
            return;
        }
        QVERIFY(!ours.isNull());
        const QString d = differences(ours, qtRead(bytes));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // A PNG whose chunk checksums are right but whose image data is not
    // reads as nothing.
    void brokenImageData()
    {
        QByteArray bytes = written(pattern(QImage::Format_ARGB32));
        const int data = bytes.indexOf("IDAT");
        QVERIFY(data > 4);
        const quint32 length = quint32(uchar(bytes[data - 4])) << 24 | quint32(uchar(bytes[data - 3])) << 16
                               | quint32(uchar(bytes[data - 2])) << 8 | uchar(bytes[data - 1]);
        for (quint32 i = 0; i < length; ++i)
            bytes[data + 4 + int(i)] = char(0xA5);
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData() + data), uInt(length + 4));
        for (int k = 0; k < 4; ++k)
            bytes[data + 4 + int(length) + k] = char((crc >> (24 - 8 * k)) & 0xff);
        QVERIFY(HvoResourcePng::IsPlain(bytes));
        QVERIFY(HvoResourcePng::Read(bytes).isNull());
    }

    // The plug-in answers for files built into the program alone.
    void onlyBuiltInFiles()
    {
        HvoResourcePngPlugin plugin;
        QFile builtIn(QStringLiteral(":/images/close1.png"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QCOMPARE(plugin.capabilities(&builtIn, "png"), QImageIOPlugin::CanRead);
        QCOMPARE(plugin.capabilities(nullptr, "png"), QImageIOPlugin::Capabilities());
        QCOMPARE(plugin.capabilities(&builtIn, "jpg"), QImageIOPlugin::Capabilities());
        QTemporaryDir dir;
        QFile onDisk(dir.filePath(QStringLiteral("a.png")));
        QVERIFY(onDisk.open(QIODevice::WriteOnly));
        onDisk.write(written(pattern(QImage::Format_ARGB32)));
        onDisk.close();
        QVERIFY(onDisk.open(QIODevice::ReadOnly));
        QCOMPARE(plugin.capabilities(&onDisk, "png"), QImageIOPlugin::Capabilities());
        QBuffer buffer;
        buffer.setData(written(pattern(QImage::Format_ARGB32)));
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(plugin.capabilities(&buffer, "png"), QImageIOPlugin::Capabilities());
    }
};

QTEST_MAIN(tst_HvoResourcePng)
#include "tst_hvoresourcepng.moc"
