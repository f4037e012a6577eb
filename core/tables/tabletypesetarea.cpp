// Cell text areas and cells: copying and the cell record.

#include "tables/tabletypesetarea.h"

#include "foundation/filetag.h"
#include "tables/table.h"

void tagTableBorder::FillPropertyLine(tagPropertyLine &line) const
{
    line.m_nStyle = m_nStyle;
    line.m_nColor = m_argbColor;
    line.m_nWidth = m_nWidth;
}

// The struct's copy constructor and assignment are deleted, so a header is duplicated through this
// member by member copy.
void tagTableBiasHead::CopyFrom(const tagTableBiasHead &o)
{
    m_nStyle = o.m_nStyle;
    for (int i = 0; i < 4; ++i)
        m_strTitle[i] = o.m_strTitle[i];
    m_font = o.m_font;
    m_line = o.m_line;
}

// --- cell text area ---------------------------------------------------------------

CDXTableTypesetArea::CDXTableTypesetArea()
    : CDXParaTypesetArea(nullptr)
{
}

CDXTableTypesetArea::~CDXTableTypesetArea() = default;

CTable *CDXTableTypesetArea::GetTable()
{
    // The class number is tested first because static_cast checks nothing itself; an area with no
    // parent or another kind of parent gives null.
    return m_pParent && m_pParent->GetClass() == 9700 ? static_cast<CTable *>(m_pParent) : nullptr;
}

// Takes over content but not place: parent and position are saved around the base Assign, so the
// area stays in its own row. From another cell area it also takes formula text, result and result
// kind; the compiled code is not copied here.
void CDXTableTypesetArea::Assign(CDrawObject *pSrc)
{
    CDrawObject *pOwner = m_pParent;
    const qint32 nX = m_nX, nY = m_nY;
    CDXParaTypesetArea::Assign(pSrc);
    m_pParent = pOwner;
    m_nX = nX;
    m_nY = nY;
    if (auto *p = dynamic_cast<CDXTableTypesetArea *>(pSrc)) {
        m_dResult = p->m_dResult;
        m_nResultKind = p->m_nResultKind;
        m_pszFormula = p->m_pszFormula;
    }
}

// Writes the paragraph record, then a block for each cell property that differs from its default,
// then the end mark. A property left out keeps the reader's default. An area that is not a
// CTableCell gets no such blocks.
bool CDXTableTypesetArea::Write(QIODevice *pDevice)
{
    CDXParaTypesetArea::Write(pDevice);
    if (auto *pCell = dynamic_cast<CTableCell *>(this)) {
        if (!pCell->HasDefaultBorders()) {
            DxWrite<quint16>(pDevice, DX_TAG_CELL_BORDERS);
            // Four borders of 4 + 4 + 2 bytes each; Read tests for the same length, so the two
            // must change together.
            DxWrite<quint32>(pDevice, 40);
            for (const tagTableBorder &b : pCell->m_border) {
                DxWrite<qint32>(pDevice, b.m_nStyle);
                DxWrite<quint32>(pDevice, b.m_argbColor);
                DxWrite<quint16>(pDevice, b.m_nWidth);
            }
        }
        if (tagTableBiasHead *pHead = pCell->m_pBiasHead) {
            // The titles vary in length, so this block is written between Begin and End and not
            // with a fixed size as the borders are.
            CSaveFileBlockTag block;
            block.Begin(pDevice, DX_TAG_CELL_BIASHEAD);
            DxWrite<quint8>(pDevice, pHead->m_nStyle);
            for (const QString &s : pHead->m_strTitle)
                WriteString(s, pDevice);
            pHead->m_font.Write(pDevice);
            pHead->m_line.Write(pDevice);
            block.End();
        }
        if (!(pCell->m_fill == tagPropertyFill())) {
            CSaveFileBlockTag block;
            block.Begin(pDevice, DX_TAG_CELL_FILL);
            pCell->m_fill.Write(pDevice);
            block.End();
        }
    }
    DxWriteEndMark(pDevice);
    return true;
}

// Reads the base record, then the tagged blocks up to its end, in whatever order they come. A
// damaged block makes the result false, but the loop goes on to the blocks after it.
bool CDXTableTypesetArea::Read(QIODevice *pDevice)
{
    bool bOk = CDXParaTypesetArea::Read(pDevice);
    auto *pCell = dynamic_cast<CTableCell *>(this);
    CLoadFileBlockTag cursor(GetRecordEnd());
    quint16 nTag = 0;
    quint32 nLength = 0;
    while (cursor.Next(pDevice, nTag, nLength)) {
        const qint64 nEnd = cursor.GetBlockEnd();
        switch (nTag) {
        // Known but not used: listing the tag here keeps it from raising the flag in the default
        // branch.
        case DX_TAG_CELL_OLD:
            break;
        case DX_TAG_CELL_BORDERS:
            if (pCell && nLength >= 40) {
                // Read into a local array first, so a block that breaks off leaves the cell's
                // borders as they were.
                tagTableBorder b[4];
                bool bWhole = true;
                for (tagTableBorder &x : b)
                    bWhole = bWhole && DxRead(pDevice, x.m_nStyle) && DxRead(pDevice, x.m_argbColor)
                            && DxRead(pDevice, x.m_nWidth);
                if (bWhole)
                    for (int i = 0; i < 4; ++i)
                        pCell->m_border[i] = b[i];
                else
                    bOk = false;
            }
            break;
        case DX_TAG_CELL_BIASHEAD:
            if (pCell) {
                auto *pHead = new tagTableBiasHead;
                bool bWhole = DxRead(pDevice, pHead->m_nStyle);
                for (QString &s : pHead->m_strTitle)
                    if (bWhole)
                        ReadString(s, pDevice, nEnd);
                bWhole = bWhole && pHead->m_font.Read(pDevice, nEnd) && pHead->m_line.Read(pDevice, nEnd);
                // A header that breaks off is still attached with the parts that were read; only
                // the result tells of the failure.
                if (!bWhole)
                    bOk = false;
                // A second header block in the same record replaces the first, which must be
                // freed.
                delete pCell->m_pBiasHead;
                pCell->m_pBiasHead = pHead;
            }
            break;
        case DX_TAG_CELL_FILL:
            if (pCell) {
                tagPropertyFill fill;
                if (fill.Read(pDevice, nEnd))
                    pCell->m_fill = fill;
                else
                    bOk = false;
            }
            break;
        default:
            // An unknown tag is no error; it is noted in this global flag and the loop goes on.
            g_bMissingHigherInfo = true;
            break;
        }
    }
    // A cell read back holds the text it showed, never a formula.
    m_pFormulaCode.clear();
    m_nFormulaCodeLen = 0;
    return bOk;
}

// --- cell ------------------------------------------------------------------------------

CTableCell::CTableCell() = default;

CTableCell::~CTableCell()
{
    // The cell owns its header; no two cells may share the pointer.
    delete m_pBiasHead;
}

// Default means equal to a fresh tagTableBorder (style 1, opaque black, width 25) on all four
// sides.
bool CTableCell::HasDefaultBorders() const
{
    const tagTableBorder d;
    for (const tagTableBorder &b : m_border)
        if (b != d)
            return false;
    return true;
}

void CTableCell::operator=(CTableCell *pSrc)
{
    // Copying a cell onto itself must stop here, as the steps below free the target's header
    // before reading the source's.
    if (!pSrc || pSrc == this)
        return;
    CDXTableTypesetArea::Assign(pSrc);
    // Frees the old header and sets it to null, so the new one can be allocated without a leak.
    // The header is a deep copy.
    AssignEmpty(pSrc);
    if (pSrc->m_pBiasHead) {
        m_pBiasHead = new tagTableBiasHead;
        m_pBiasHead->CopyFrom(*pSrc->m_pBiasHead);
    }
}

void CTableCell::AssignEmpty(CTableCell *pSrc)
{
    // Without the self test a cell would lose its own header.
    if (!pSrc || pSrc == this)
        return;
    m_nMerge = pSrc->m_nMerge;
    for (int i = 0; i < 4; ++i)
        m_border[i] = pSrc->m_border[i];
    m_fill = pSrc->m_fill;
    delete m_pBiasHead;
    m_pBiasHead = nullptr;
}
