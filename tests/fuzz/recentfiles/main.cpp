// Reads arbitrary bytes as the recent-files store and as a stroke record,
// the two files the configuration reads from the working directory.
#include "windows/dxconfigformat.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList paths = DXConfigFormat::readRecentFiles(buffer, 6);
    if (paths.size() > 6)
        __builtin_trap();

    qint32 codes[StrokeOrderRecord::CodeCount] = {};
    DXConfigFormat::unpackStrokeRecord(bytes.left(DXConfigFormat::StrokeRecordBytes), codes);
    for (int i = 0; i < StrokeOrderRecord::StoredCodes; ++i) {
        if (codes[i] < 0 || codes[i] > StrokeOrderRecord::MaxCode)
            __builtin_trap();
    }
    return 0;
}
