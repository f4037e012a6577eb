// Walks arbitrary bytes as nested block lists in both file flavours, reading
// strings, raw values and the property and descriptor records inside the
// blocks the way their owners do. Font descriptors look their family up in
// the font database, as they do in the program.
#include "fuzzapp.h"

#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "foundation/propertyrecords.h"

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
        const qint64 nBlockEnd = cursor.GetBlockEnd();
        switch (nTag % 8) {
        case 0:
            if (nDepth < kMaxDepth)
                walk(pDevice, nBlockEnd, nDepth + 1);
            break;
        case 1:
            while (cursor.BytesLeft(pDevice) > 0) {
                QString text;
                ReadString(text, pDevice, nBlockEnd);
            }
            break;
        case 2: {
            quint32 nValue = 0;
            while (cursor.BytesLeft(pDevice) >= 4)
                DxRead(pDevice, nValue);
            break;
        }
        case 3:
            DxSkipTrailingBlocks(pDevice, nBlockEnd);
            break;
        case 4: {
            tagPropertyLine line;
            tagPropertyFill fill;
            if (line.Read(pDevice, nBlockEnd))
                fill.Read(pDevice, nBlockEnd);
            break;
        }
        case 5: {
            tagPropertyLineArrow lineArrow;
            tagPropertyArrow arrow;
            if (lineArrow.Read(pDevice, nBlockEnd))
                arrow.Read(pDevice, nBlockEnd);
            break;
        }
        case 6: {
            CFontDescr font;
            CParaDescr para;
            if (font.Read(pDevice, nBlockEnd))
                para.Read(pDevice, nBlockEnd);
            break;
        }
        default: {
            CContentDescr content;
            if (content.Read(pDevice, nBlockEnd)) {
                const int n = int(content.m_nReserved2 & 0x7ffffff) - 1000;
                (void)content.GetNumberString(n);
                for (int nStyle = 0; nStyle <= 17; ++nStyle)
                    (void)GetNumberString(nStyle, n);
            }
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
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
