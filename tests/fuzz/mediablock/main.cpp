// Arbitrary bytes as the media block of an otherwise sound document.
#include "document/dratypesetarea.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Saves an empty root and cuts its tail, so the result ends exactly where a media block's tag
// would start.
QByteArray soundDocumentWithoutMedia()
{
    CDXDraTypesetArea root;
    QBuffer buffer;
    root.SaveFile(&buffer);
    QByteArray bytes = buffer.data();
    // Drop the media block (count 0) and the end mark: 2 + 4 + 4 + 2 bytes.
    bytes.chop(12);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    // Built on the first run only, after the application exists; each run appends to its own copy.
    static const QByteArray prefix = soundDocumentWithoutMedia();
    QByteArray bytes = prefix;
    const quint16 tag = 20;
    const quint32 length = quint32(size);
    bytes.append(reinterpret_cast<const char*>(&tag), 2);
    // The length always matches the payload, so only the block's content is arbitrary: 3 input
    // bytes append 2 + 4 + 3 + 2 = 11 bytes.
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    bytes.append(reinterpret_cast<const char*>(data), int(size));
    bytes.append(2, '\0');
    CDXDraTypesetArea root;
    QBuffer buffer(&bytes);
    if (root.LoadFile(&buffer)) {
        qint64 total = 0;
        for (const tagEmbedHyperLinkMedia& item : root.m_listEmbedHyperLinkMedia)
            total += item.m_Data.size() + item.m_strName.size();
        // A refused load passes; an accepted one must not hold more media data and name units than
        // the input had bytes.
        if (total > qint64(size))
            abort();
    }
    return 0;
}
