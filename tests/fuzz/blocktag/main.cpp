// Walks arbitrary bytes as nested block lists in both file flavours, reading
// strings and raw values inside the blocks the way record readers do.
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMaxDepth = 32;

void walk(QIODevice *pDevice, qint64 nEnd, int nDepth)
{
    CLoadFileBlockTag cursor(nEnd);
    quint16 nTag = 0;
    quint32 nLength = 0;
    while (cursor.Next(pDevice, nTag, nLength)) {
        switch (nTag % 4) {
        case 0:
            if (nDepth < kMaxDepth)
                walk(pDevice, cursor.GetBlockEnd(), nDepth + 1);
            break;
        case 1:
            while (cursor.BytesLeft(pDevice) > 0) {
                QString text;
                ReadString(text, pDevice, cursor.GetBlockEnd());
            }
            break;
        case 2: {
            quint32 nValue = 0;
            while (cursor.BytesLeft(pDevice) >= 4)
                DxRead(pDevice, nValue);
            break;
        }
        default:
            DxSkipTrailingBlocks(pDevice, cursor.GetBlockEnd());
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = size ? QByteArray(reinterpret_cast<const char *>(data), int(size)) : QByteArray();
    for (bool bWindows : {false, true}) {
        g_bNlfFileFlag = bWindows;
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        walk(&buf, -1, 0);
        // Strings straight from the start, as a record's first field.
        buf.seek(0);
        QString text;
        ReadString(text, &buf);
        ReadString(text, &buf);
    }
    g_bNlfFileFlag = false;
    g_bMissingHigherInfo = false;
    return 0;
}
