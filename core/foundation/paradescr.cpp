/*
 * Copies, compares and stores a paragraph format. Write and Read must agree on order and width of
 * the fields: two single bytes, seven 16-bit values, then the text and an end mark. Copying and
 * comparing leave the text out, so two formats that differ in their text alone count as equal.
 */
#include "foundation/paradescr.h"

#include "foundation/filetag.h"

namespace {
// Bytes before the text: 2 + 7 * 2 = 16.
constexpr qint64 kParaFixedSize = 2 + 7 * 2;
}

// QObject cannot be copied, so the base is built afresh and the assignment fills in the format;
// the text of the new descriptor starts empty.
CParaDescr::CParaDescr(const CParaDescr &other) : QObject() { *this = other; }

CParaDescr &CParaDescr::operator=(const CParaDescr &other)
{
    m_nAlign = other.m_nAlign;
    m_nCharAlign = other.m_nCharAlign;
    m_nLeftIndent = other.m_nLeftIndent;
    m_nRightIndent = other.m_nRightIndent;
    m_nFirstIndent = other.m_nFirstIndent;
    m_nHangIndent = other.m_nHangIndent;
    m_nLineSpace = other.m_nLineSpace;
    m_nSpaceAfter = other.m_nSpaceAfter;
    m_nSpaceBefore = other.m_nSpaceBefore;
    return *this;
}

bool CParaDescr::operator==(const CParaDescr &other) const
{
    return m_nAlign == other.m_nAlign && m_nCharAlign == other.m_nCharAlign
        && m_nLeftIndent == other.m_nLeftIndent && m_nRightIndent == other.m_nRightIndent
        && m_nFirstIndent == other.m_nFirstIndent && m_nHangIndent == other.m_nHangIndent
        && m_nLineSpace == other.m_nLineSpace && m_nSpaceAfter == other.m_nSpaceAfter
        && m_nSpaceBefore == other.m_nSpaceBefore;
}

void CParaDescr::Write(QIODevice *pDevice) const
{
    // The explicit template types fix the width of each field in the file, whatever type the
    // member has.
    DxWrite<quint8>(pDevice, m_nAlign);
    DxWrite<quint8>(pDevice, m_nCharAlign);
    DxWrite<qint16>(pDevice, m_nLeftIndent);
    DxWrite<qint16>(pDevice, m_nRightIndent);
    DxWrite<qint16>(pDevice, m_nFirstIndent);
    DxWrite<qint16>(pDevice, m_nHangIndent);
    DxWrite<quint16>(pDevice, m_nLineSpace);
    DxWrite<qint16>(pDevice, m_nSpaceAfter);
    DxWrite<qint16>(pDevice, m_nSpaceBefore);
    WriteString(m_strText, pDevice);
    DxWriteEndMark(pDevice);
}

bool CParaDescr::Read(QIODevice *pDevice, qint64 nEnd)
{
    DxTracePos("[CParaDescr::Read] pFile->pos 1 =", pDevice);
    // Checked ahead of the first field, so a record with fewer than 16 bytes left changes nothing.
    if (!DxHasBytes(pDevice, kParaFixedSize, nEnd))
        return false;
    DxRead(pDevice, m_nAlign);
    DxRead(pDevice, m_nCharAlign);
    DxRead(pDevice, m_nLeftIndent);
    DxRead(pDevice, m_nRightIndent);
    DxRead(pDevice, m_nFirstIndent);
    DxRead(pDevice, m_nHangIndent);
    DxRead(pDevice, m_nLineSpace);
    DxRead(pDevice, m_nSpaceAfter);
    DxRead(pDevice, m_nSpaceBefore);
    DxTracePos("[CParaDescr::Read] pFile->pos 2 =", pDevice);
    // A name that claims more bytes than the record holds is a damaged record.
    if (!ReadString(m_strText, pDevice, nEnd))
        return false;
    DxTracePos("[CParaDescr::Read] pFile->pos 3 =", pDevice);
    DxSkipTrailingBlocks(pDevice, nEnd);
    DxTracePos("[CParaDescr::Read] pFile->pos 4 =", pDevice);
    return true;
}
