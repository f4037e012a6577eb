// Number formats from arbitrary bytes through the numbering dialogs with no
// user action: the heading-numbering dialog's Load and Store of one level,
// and the bullets dialog opened on an item and accepted. Nothing may crash,
// and a second pass must repeat the first.
//
// Input: a selector byte (bit 0: bullets dialog, else heading level; the
// rest: the start mode or the level), the kind, the alignment, then start
// number, fixed length and text indent as little-endian u16, then the
// format text in UTF-8.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "foundation/itemdescr.h"
#include "textdialogs/bulletsandnumberdialog.h"
#include "textdialogs/titlenumberstyledialog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kHeader = 9;
const int kModes[] = {0, 1, 2, 3, 10};

quint16 u16(const uint8_t *p) { return quint16(p[0] | (p[1] << 8)); }

CItemDescr itemOf(const uint8_t *data, size_t size)
{
    CItemDescr item;
    const uint8_t kinds[] = {CItemDescr::Bullet, CItemDescr::Number, CItemDescr::FreeEntry, 7};
    item.m_nKind = kinds[data[1] % 4];
    item.m_nAlign = data[2];
    item.m_nStartNumber = u16(data + 3);
    item.m_nLength = u16(data + 5);
    item.m_nTextIndent = u16(data + 7);
    item.m_strSymbol = QString::fromUtf8(reinterpret_cast<const char *>(data + kHeader), int(size - kHeader));
    return item;
}

void headingLevel(const CItemDescr &item, int level)
{
    static CDXDraTypesetArea *root = new CDXDraTypesetArea;
    static CDXTitleNumberStyleDialog *dialog = new CDXTitleNumberStyleDialog(root);
    // The parts of every level the format names, read as the dialog does.
    QString prefix, suffix, rest;
    item.AnalyseMultiSymbol(level, level, prefix, suffix, rest);
    item.AnalyseSymbol(prefix, suffix);
    dialog->m_nLevel = level;
    dialog->m_arrLevel[level] = item;
    dialog->Load();
    dialog->Store();
    const CItemDescr once = dialog->m_arrLevel[level];
    dialog->Load();
    dialog->Store();
    if (dialog->m_arrLevel[level] != once)
        abort();
}

void bullets(CItemDescr item, int mode)
{
    CDXBulletsAndNumberDialog first(&item, mode);
    first.DoDataExchange();
    CDXBulletsAndNumberDialog second(&first.m_itemDescr, mode);
    second.DoDataExchange();
    if (second.m_itemDescr != first.m_itemDescr || second.m_nAction != first.m_nAction)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < kHeader)
        return 0;
    const CItemDescr item = itemOf(data, size);
    if (data[0] & 1)
        bullets(item, kModes[(data[0] >> 1) % 5]);
    else
        headingLevel(item, (data[0] >> 1) % CDXTitleNumberStyleDialog::kLevels);
    return 0;
}
