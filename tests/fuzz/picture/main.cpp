// Reads a picture record from arbitrary bytes in both file flavours, draws
// and turns what was read, then writes it and reads the result back. The
// first byte picks the flavour, whether the record is bounded inside the
// data, and which turn or mirror is tried.
#include "fuzzapp.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "shapes/picture.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    ensureFuzzApp();
    const FuzzFlavour flavour(data[0]);
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    const qint64 end = (data[0] & 2) ? record.size() / 2 : -1;
    std::unique_ptr<CDrawObject> object(fuzzReadObject(&in, 994, end));
    auto *picture = dynamic_cast<CDrawObject_Geometry_Picture *>(object.get());
    if (!picture)
        return 0;
    {
        QImage canvas(32, 32, QImage::Format_RGB32);
        // A page is white: what a paint does may turn on the pixels under it.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QPoint device[4] = {{0, 0}, {31, 0}, {31, 31}, {0, 31}};
        picture->DrawNormal(painter, device);
    }
    // Turning re-encodes the picture: only small ones, to keep runs quick.
    const QImage *image = picture->GetImage();
    if (image && qint64(image->width()) * image->height() <= 256 * 256)
        picture->RotateFlip((data[0] >> 2) % 6);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    picture->Write(&out);
    QBuffer again;
    again.setData(out.data());
    again.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> reread(fuzzReadObject(&again, 994, -1));
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(picture));
    return 0;
}
