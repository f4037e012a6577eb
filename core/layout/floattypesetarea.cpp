// Floating typeset areas of text frames.

#include "layout/floattypesetarea.h"

#include "layout/documentroot.h"
#include "foundation/paradescr.h"
#include "layout/typesetroot.h"

// Gives text inside drawing frames its own rules for relation, line width, caret and typing,
// taking page limits and coordinates from the document root and falling back to plain answers when
// there is no parent or root.
unsigned char CFloatTypesetArea::GetTextRelation()
{
    return m_pParent ? m_pParent->GetTextRelation() : CDXParaTypesetArea::GetTextRelation();
}

bool CLabelFloatTypesetArea::Init(int nSize)
{
    CDXTypesetArea::Init(nSize);
    // No space between the lines of a label.
    int nFormat = 0;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot()) {
        CParaDescr format;
        format.m_nLineSpace = 0;
        // A negative id becomes 0, as the quint16 cast below would turn -1 into 65535.
        nFormat = std::max(0, pRoot->GetParaDsrID(&format, true));
    }
    m_arrwLineBand = {0};
    m_arrwParaDsr = {quint16(nFormat)};
    m_arrdwEndCharOfPara = {1};
    const qint32 h = qint32(CalcLineHeight(0));
    m_arrdwEndCharOfLine = {1};
    m_arrdwLineYPos = {0};
    m_arrdwLineHeight = {h};
    m_arrdwLineAscent = {h};
    m_nHeight = h;
    Typeset(0, -1);
    return true;
}

long CLabelFloatTypesetArea::GetLineValidWidth(long)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return m_nWidth;
    // With page width 1000, left margin 100 and the area's left edge at 300, a line may grow to
    // 600.
    return long(pRoot->m_nPageWidth) - pRoot->m_nLeftMargin - GetRect().left();
}

bool CFixsizeFloatTypesetArea::CanShowCaret()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return true;
    // The frame doesn't grow with its text, so the caret can lie outside it and is then hidden.
    const QRect r = pRoot->LogicCoordToDeviceCoord(GetRect());
    return r.contains(pRoot->LogicCoordToDeviceCoord(pRoot->m_ptCaret));
}

void CGraphboxFloatTypesetArea::Char(QChar ch, int nKey)
{
    // Code 14 deletes the selected object; nothing else is typed here.
    if (nKey == 14)
        CFloatTypesetArea::Char(ch, nKey);
}
