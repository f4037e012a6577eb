// The one-line character area and its record.

#include "layout/chartypesetarea.h"

#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"

CDXCharTypesetArea::CDXCharTypesetArea(CDrawObject *pOwner)
    : CDXTypesetArea(pOwner)
{
}

CDXCharTypesetArea::~CDXCharTypesetArea() = default;

bool CDXCharTypesetArea::Init(int nSize)
{
    CDXTypesetArea::Init(nSize);
    const long h = CalcLineHeight(0);
    m_nLineHeight = m_nLineAscent = m_nHeight = qint32(h);
    return true;
}

// The range leaves out a closing paragraph mark (character 13): a text of two letters and a mark
// gives 0 to 2, while GetLineEnd gives 3.
bool CDXCharTypesetArea::GetLinePos(long, long &nStart, long &nEnd)
{
    nStart = 0;
    nEnd = m_strText.size();
    if (nEnd > 0 && m_strText.at(int(nEnd) - 1).unicode() == 13)
        --nEnd;
    return false;
}

QRect CDXCharTypesetArea::GetLineRect(long)
{
    QRect rc = GetRect();
    // The line height comes from the record as it was read; a damaged one
    // must not carry the bottom past the coordinate range.
    rc.setBottom(DXClampToInt(qint64(rc.top()) + m_nLineHeight));
    return rc;
}

long CDXCharTypesetArea::GetLineInterval(long, int *pAbove, int *pAfterPrev, int *pBelow)
{
    if (pAbove)
        *pAbove = 0;
    if (pAfterPrev)
        *pAfterPrev = 0;
    if (pBelow)
        *pBelow = 0;
    return 0;
}

void CDXCharTypesetArea::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDXTypesetArea::OnSaveDeriveProperty(pDevice);
    // Tag, length 8, then height and ascent as four bytes each; the loader reads them in this
    // order.
    DxWrite<quint16>(pDevice, DX_TAG_CHARLINE);
    DxWrite<quint32>(pDevice, 8);
    DxWrite<qint32>(pDevice, m_nLineHeight);
    DxWrite<qint32>(pDevice, m_nLineAscent);
}

bool CDXCharTypesetArea::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_CHARLINE)
        return CDXTypesetArea::OnLoadDeriveProperty(pDevice, nTag, nLength);
    qint32 h = m_nLineHeight, a = m_nLineAscent;
    // Both values go through locals, so a short record or a failed read leaves the two fields as
    // they were. The tag still counts as handled.
    if (nLength >= 8 && DxRead(pDevice, h) && DxRead(pDevice, a)) {
        m_nLineHeight = h;
        m_nLineAscent = a;
    }
    return true;
}
