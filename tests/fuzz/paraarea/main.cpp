// Reads arbitrary bytes as a paragraph-area record (the first byte picks the
// file flavour), checks that the area's tables are sound, lays it out,
// copies it, writes it and reads the result back.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/aroundblock.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Answers true for every area made here, so reading, layout, copying and reading back all run
// under the same answer.
class FuzzPara : public CDXParaTypesetArea
{
public:
    explicit FuzzPara(CDrawObject *owner) : CDXParaTypesetArea(owner) {}
    bool HasFixedWidth() override { return true; }
};

bool sound(CDXParaTypesetArea &a)
{
    if (a.m_strText.size() != a.m_arrwFontDsr.size() || a.m_strText.isEmpty()
        || a.m_strText.back().unicode() != 13)
        return false;
    // Line ends must rise strictly from 0 and finish at the text's size. For 10 characters, 4 and
    // 10 pass, 4 and 4 fail as an empty line, and 4 and 8 fail after the loop. An area with no
    // lines fails too, since the text is never empty.
    long prev = 0;
    for (long i = 0; i < a.GetLineCount(); ++i) {
        if (a.GetLineEnd(i) <= prev || a.GetLineEnd(i) > a.m_strText.size())
            return false;
        prev = a.GetLineEnd(i);
    }
    if (prev != a.m_strText.size() || a.m_arrwLineBand.size() != a.GetLineCount())
        return false;
    if (a.m_arrwParaDsr.isEmpty() || a.m_arrwParaDsr.size() != a.m_arrdwEndCharOfPara.size()
        || a.m_arrdwEndCharOfPara.last() != a.m_strText.size())
        return false;
    // The check goes one way: each object in a block must be in the area's list, but a listed
    // object may belong to no block.
    for (CAroundBlock *b : qAsConst(a.m_listAroundBlock))
        for (CDrawObject *o : qAsConst(b->m_arrObject))
            if (!a.m_arrAroundObject.contains(o))
                return false;
    return true;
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
    root.m_arrParaDescr.append(new CParaDescr);
    {
        FuzzPara area(&root);
        QBuffer in;
        in.setData(reinterpret_cast<const char *>(data + 1), int(size - 1));
        in.open(QIODevice::ReadOnly);
        area.Read(&in);
        if (!sound(area))
            std::abort();
        // Set after the read, so every input is laid out at the same place and width whatever its
        // record held.
        area.m_nAnchorLine = -1;
        area.m_nX = area.m_nY = 0;
        area.m_nWidth = 5000;
        area.Typeset(DX_TYPESET_ALL, -1);
        if (!sound(area))
            std::abort();
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        area.Write(&out);
        FuzzPara copy(&root);
        copy.Init(0);
        copy.Assign(&area);
        if (!sound(copy))
            std::abort();
        out.seek(0);
        FuzzPara again(&root);
        again.Read(&out);
        // Only the text's length and the paragraph indices are compared, not the characters
        // themselves.
        if (!sound(again) || again.m_strText.size() != area.m_strText.size()
            || again.m_arrwParaDsr != area.m_arrwParaDsr)
            std::abort();
    }
    // The areas that use root are gone by now, as their block has ended. Clearing the list leaves
    // root no pointers to deleted descriptors when it is destroyed.
    qDeleteAll(root.m_arrFontDescr);
    root.m_arrFontDescr.clear();
    return 0;
}
