// Reads arbitrary bytes as a table-row record (the first byte picks the
// file flavour), checks the row's cells and edges, writes it and reads the
// result back.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A row of three cells needs four column edges, and the selection may end at the last cell but not
// beyond it: start 2 with count 1 passes there, start 3 with count 1 fails.
bool sound(CTable &row)
{
    if (row.m_ppCell.size() > CTable::kMaxCells || row.m_pColX.size() != row.m_ppCell.size() + 1)
        return false;
    if (int(row.m_nSelStart) + row.m_nSelCount > row.m_ppCell.size())
        return false;
    // Every cell must point back at this very row and hold one font entry per character of its
    // text.
    for (CTableCell *c : qAsConst(row.m_ppCell))
        if (!c || c->m_pParent != &row || c->m_strText.size() != c->m_arrwFontDsr.size())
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
    {
        // Declared before the rows that point at it, so it is destroyed after them.
        CDXDraTypesetArea root;
        root.m_arrFontDescr.append(new CFontDescr);
        CTable row;
        row.m_pParent = &root;
        QBuffer in;
        in.setData(reinterpret_cast<const char *>(data + 1), int(size - 1));
        in.open(QIODevice::ReadOnly);
        row.Read(&in);
        if (!sound(row))
            std::abort();
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        row.Write(&out);
        // Writing leaves the position at the end, so without the rewind the second row would find
        // nothing to read.
        out.seek(0);
        CTable again;
        again.m_pParent = &root;
        again.Read(&out);
        // Cell count and column edges are compared here, not the cells' text.
        if (!sound(again) || again.m_ppCell.size() != row.m_ppCell.size() || again.m_pColX != row.m_pColX)
            std::abort();
    }
    return 0;
}
