// Reads arbitrary bytes as the record of a document body (pages, slides,
// column sections; the first byte picks the file flavour and the page
// height), checks its page and section tables, lays it out, writes it and
// reads the result back.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Both the first area and the one that reads its output back go through here with the same byte,
// so their tables come from equal page sizes and can be compared. With bit 1 set, the height
// between the margins is 2500 - 500 - 500 = 1500, otherwise 19000.
void setUp(CDXDraTypesetArea &root, uint8_t flags)
{
    root.m_arrFontDescr.append(new CFontDescr);
    root.m_nPageWidth = 10000;
    root.m_nPageHeight = (flags & 2) ? 2500 : 20000;
    root.m_nTopMargin = root.m_nBottomMargin = 500;
    root.m_nLeftMargin = root.m_nRightMargin = 500;
}

bool sound(CDXDraTypesetArea &r)
{
    const long nLines = r.GetLineCount();
    if (nLines < 1 || r.m_strText.size() != r.m_arrwFontDsr.size())
        return false;
    const QVector<qint32> &pages = r.m_arrdwEndLineOfPage;
    if (pages.isEmpty() || pages.last() != nLines || r.m_arrwPageSlide.size() < pages.size())
        return false;
    // Page ends count lines from the start and must rise strictly from 0. With 7 lines, the ends 3
    // and 7 pass, while 0 and 7, or 3, 3 and 7, fail because a page would be empty.
    for (int i = 0; i < pages.size(); ++i)
        if (pages.at(i) <= (i ? pages.at(i - 1) : 0))
            return false;
    const QVector<int> &ends = r.m_arrSectionEnd;
    if (ends.isEmpty() || ends.size() != r.m_arrSectionInfo.size() || ends.last() != nLines)
        return false;
    for (int i = 0; i < ends.size(); ++i)
        if (ends.at(i) <= (i ? ends.at(i - 1) : 0))
            return false;
    if (r.m_arrwLineColumn.size() != nLines)
        return false;
    // A line with no column info, or with a column count below 1, still has to sit in column 0, so
    // the limit is never less than 1.
    for (long i = 0; i < nLines; ++i) {
        CColumnAreaInfo *p = r.GetColumnInfo(i);
        if (r.GetLineColumn(i) >= std::max(1, p ? p->GetColumnCount() : 1))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    {
        CDXDraTypesetArea root;
        setUp(root, data[0]);
        QBuffer in;
        in.setData(reinterpret_cast<const char *>(data + 1), int(size - 1));
        in.open(QIODevice::ReadOnly);
        root.Read(&in);
        if (!sound(root))
            std::abort();
        root.Typeset(DX_TYPESET_ALL, -1);
        if (!sound(root))
            std::abort();
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        root.Write(&out);
        // Writing leaves the buffer's position at its end, so it must be rewound or the second
        // read would find nothing.
        out.seek(0);
        CDXDraTypesetArea again;
        setUp(again, data[0]);
        again.Read(&out);
        if (!sound(again) || again.m_arrSectionEnd != root.m_arrSectionEnd
            || again.m_arrwPageSlide != root.m_arrwPageSlide)
            std::abort();
    }
    return 0;
}
