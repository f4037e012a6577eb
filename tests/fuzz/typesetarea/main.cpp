// Reads arbitrary bytes as a typeset-area record (the first byte picks the
// file flavour), checks that the area is sound, lays it out, writes it and
// reads the result back.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "layout/linetypesetarea.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sound(CDXTypesetArea &a)
{
    if (a.m_strText.size() != a.m_arrwFontDsr.size() || a.m_strText.isEmpty()
        || a.m_strText.back().unicode() != 13)
        return false;
    QVector<int> seen(a.m_arrEmbedObject.size(), 0);
    for (quint16 w : qAsConst(a.m_arrwFontDsr)) {
        if (w == 0x7FFF)
            return false;
        if ((w & 0x8000) && ((w & 0x7FFF) >= seen.size() || ++seen[w & 0x7FFF] > 1))
            return false;
    }
    long prev = 0;
    for (long i = 0; i < a.GetLineCount(); ++i) {
        if (a.GetLineEnd(i) <= prev || a.GetLineEnd(i) > a.m_strText.size())
            return false;
        prev = a.GetLineEnd(i);
    }
    return prev == a.m_strText.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    CDXDraTypesetArea root;
    root.m_arrFontDescr.append(new CFontDescr);
    {
        CDXLineTypesetArea area(&root);
        QBuffer in;
        in.setData(reinterpret_cast<const char *>(data + 1), int(size - 1));
        in.open(QIODevice::ReadOnly);
        area.Read(&in);
        if (!sound(area))
            std::abort();
        area.m_nAnchorLine = -1;
        area.m_nWidth = 3000;
        area.Typeset(DX_TYPESET_ALL, -1);
        if (!sound(area))
            std::abort();
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        area.Write(&out);
        out.seek(0);
        CDXLineTypesetArea again(&root);
        again.Read(&out);
        // Both forms keep the text exactly: the Windows-compatible one holds
        // what GBK cannot in a record of its own.
        if (!sound(again) || again.m_strText != area.m_strText)
            std::abort();
    }
    qDeleteAll(root.m_arrFontDescr);
    root.m_arrFontDescr.clear();
    return 0;
}
