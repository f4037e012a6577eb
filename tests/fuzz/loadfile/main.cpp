// Loads arbitrary bytes as a document (the first byte picks the flavour)
// into a root that already holds a document; a refused load must leave it
// as it was, and an accepted one must save again. The seeds lesson.dvx and
// lesson.nlf (text, a fraction, a table and objects in front of the text)
// are written by `tst_file --write-lesson-seeds <folder>`; sweep_<family>.dvx
// and .nlf, an object of every id a family makes, by
// `tst_sweep --write-seeds <loadfile corpus> <clipboard corpus>`.
#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"

#include <QtCore/QBuffer>
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    CDXDraTypesetArea root;
    root.m_arrFontDescr.append(new CFontDescr);
    root.m_nPageWidth = 12345;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (!root.LoadFile(&buffer)) {
        if (root.m_arrFontDescr.size() != 1 || root.m_nPageWidth != 12345)
            abort();
    } else {
        QBuffer out;
        if (!root.SaveFile(&out))
            abort();
        CDXDraTypesetArea again;
        out.open(QIODevice::ReadOnly);
        if (!again.LoadFile(&out))
            abort();
    }
    return 0;
}
