// Arbitrary bytes as an object package: the lookup of one of a few names
// (the first byte picks it), then the entry's bytes as a picture.
#include "fuzzapp.h"

#include "document/filemessage.h"
#include "shapes/picture.h"
#include "solids/objectpackage.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const char* const kNames[] = {"", "钩码(实物图).tif", "钩码2", "人物-跳", "装置制取氧气.DGO", "x"};

void ignore(DXFileMessageKind, const QString&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ensureFuzzApp();
    DXSetFileMessageHandler(ignore);
    // The package lookup reads a file: the input goes to one in a folder
    // of its own, gone when the run ends.
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("package.dat"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    QFile file;
    const QString wanted = QString::fromUtf8(kNames[data[0] % (sizeof(kNames) / sizeof(kNames[0]))]);
    const long found = LocatePictureInPackageFile(file, path, wanted);
    if (found > 0) {
        const QByteArray bytes = file.read(found);
        if (bytes.size() != found)
            std::abort();
        CDrawObject_Geometry_Picture picture(4, 6000, 4000);
        picture.m_strSuffix = QStringLiteral(".tif");
        picture.LoadFromBuffer(bytes.constData(), quint32(bytes.size()));
    }
    DXSetFileMessageHandler(nullptr);
    return 0;
}
