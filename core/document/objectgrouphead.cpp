/*
 * Writes and checks the two records that open an object-group file. Reader and writer share the
 * constants here and must change together, as the reader accepts only exact tags and lengths.
 */
#include "document/objectgrouphead.h"

#include "foundation/filetag.h"

const char _szDravixObjectGroupMark[] = "Norlith ObjectGroup";

namespace {
constexpr quint16 kMark = 101;
constexpr quint16 kVersion = 102;
constexpr double kGroupVersion = 16301100.0;
} // namespace

void DXWriteObjectGroupHead(QIODevice* device)
{
    const QByteArray mark(_szDravixObjectGroupMark);
    CSaveFileBlockTag markRecord;
    // The length counts the closing zero byte: 19 characters of mark give 20.
    markRecord.Begin(device, kMark, quint32(mark.size() + 1));
    device->write(mark);
    DxWrite<quint8>(device, 0);
    CSaveFileBlockTag version;
    version.Begin(device, kVersion, 8);
    DxWrite<double>(device, kGroupVersion);
}

bool DXReadObjectGroupHead(QIODevice* device)
{
    if (!device)
        return false;
    const QByteArray mark(_szDravixObjectGroupMark);
    quint16 tag = 0;
    quint32 length = 0;
    if (!DxRead(device, tag) || tag != kMark || !DxRead(device, length) || length != quint32(mark.size() + 1))
        return false;
    QByteArray text = device->read(length);
    if (text.size() != int(length))
        return false;
    // Drops the closing zero, which mark lacks, before the comparison.
    text.truncate(text.indexOf('\0') >= 0 ? text.indexOf('\0') : text.size());
    if (text != mark)
        return false;
    double version = 0.0;
    if (!DxRead(device, tag) || tag != kVersion || !DxRead(device, length) || length != 8 || !DxRead(device, version))
        return false;
    // Any version but zero is accepted; the value is not compared with kGroupVersion.
    return version != 0.0;
}
