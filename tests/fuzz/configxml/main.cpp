// Reads arbitrary bytes as a text-resource file and as a configuration file.
#include "windows/dxconfigformat.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    DXConfigFormat::TextEntries entries;
    DXConfigFormat::readTextResource(buffer, entries);
    buffer.seek(0);
    DXConfigFormat::ConfigLists lists;
    DXConfigFormat::readConfig(buffer, lists);
    return 0;
}
