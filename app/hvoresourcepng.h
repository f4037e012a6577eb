#ifndef HVORESOURCEPNG_H
#define HVORESOURCEPNG_H

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>

// Reads the plain PNG images built into the program (files under ":/":
// eight bits a sample, RGB, RGBA or a palette, not interlaced, no colour
// management, gamma or text), exactly as Qt's own PNG reader reads them.
// Asked for a PNG file by its name, Qt's image reader goes to the plug-in
// that names the file's suffix before it loads every image plug-in there is
// to ask the others; this plug-in names "png", so the window's images at
// start-up load no plug-in at all. Every other PNG, and every other image,
// is read as before.
class HvoResourcePngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "hvoresourcepng.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};

namespace HvoResourcePng {

// True when bytes are a PNG of the plain kind this reader takes.
bool IsPlain(const QByteArray& bytes);
// The image of a plain PNG, as Qt's reader gives it (format, colour table,
// dots per metre); a null image for any other bytes.
QImage Read(const QByteArray& bytes);

} // namespace HvoResourcePng

#endif // HVORESOURCEPNG_H
