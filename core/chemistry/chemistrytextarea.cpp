/*
 * Chooses a font for each character typed into a chemistry text area, so that digits after a
 * symbol become subscripts without any formatting by the user. Char asks ChemistryFontFor for a
 * font id, stores it as the root's typing font and then lets the base class handle the key. The
 * molecule label area puts a filter on keys in front of this.
 */
#include "chemistry/chemistrytextarea.h"

#include "chemistry/chemistryroot.h"
#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"
#include "layout/typesetroot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint16 kSubscriptOffset = 16;

bool isLetter(QChar c)
{
    const ushort u = c.unicode();
    if (u < 128)
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    return c.isLetter();
}

bool isDigit(QChar c)
{
    const ushort u = c.unicode();
    return u < 128 ? u >= '0' && u <= '9' : c.isDigit();
}

} // namespace

// Works in whole points and rounds down: 12 point becomes 36 / 5 = 7. The lower limit of 1 keeps a
// tiny font from reaching size 0.
void DXMakeChemistrySubscript(CFontDescr &font)
{
    const int nSize = int(std::trunc(font.m_Font.pointSizeF())) * 3 / 5;
    font.m_Font.setPointSizeF(std::max(1, nSize));
    font.m_nDnOff = kSubscriptOffset;
}

bool CChemistryEquationTypesetArea::Init(int nSize)
{
    CDXCharTypesetArea::Init(nSize);
    if (CFontDescr *pFirst = GetFontDescr(0)) {
        CFontDescr copy(*pFirst);
        const int nId = DXRoot::FindOrAddFont(this, &copy);
        if (nId >= 0 && nId < DX_FONT_FILLER && !m_arrwFontDsr.isEmpty())
            m_arrwFontDsr[0] = quint16(nId);
    }
    // Starting size of the area, half the default font size wide and one line high, set before the
    // first typesetting.
    m_nWidth = qint32(GetDefaultFontSize() / 2);
    m_nLineHeight = m_nHeight = qint32(CalcLineHeight(0));
    Typeset(0, -1);
    return true;
}

unsigned char CChemistryEquationTypesetArea::GetTextRelation()
{
    return m_pParent ? m_pParent->GetTextRelation() : CDXCharTypesetArea::GetTextRelation();
}

long CChemistryEquationTypesetArea::GetLineValidWidth(long)
{
    const long nRight = DXRoot::PageRightEdge(this);
    // A line may run on to the page's right edge; a negative edge means there is none, and the
    // current width is the limit.
    return nRight < 0 ? m_nWidth : nRight - GetRect().left();
}

quint16 CChemistryEquationTypesetArea::ChemistryFontFor(QChar ch)
{
    // The upper limit is the last character, the closing paragraph end, so p stays a valid index;
    // an empty text gives 0.
    const int p = int(std::clamp<qint64>(m_nCaretPos, 0, std::max(0, m_strText.size() - 1)));
    // The format of the nearest letter before the caret, else that of the
    // closing paragraph end.
    quint16 e = m_arrwFontDsr.isEmpty() ? 0 : m_arrwFontDsr.last();
    // Entries with the object mark are not font ids and must be skipped.
    for (int i = std::min(p, m_strText.size()) - 1; i >= 0; --i) {
        if (i < m_arrwFontDsr.size() && !(m_arrwFontDsr.at(i) & DX_OBJECT_MARK) && isLetter(m_strText.at(i))) {
            e = m_arrwFontDsr.at(i);
            break;
        }
    }
    const quint16 typing = DXChemistryRoot::TypingFontID(this);
    CFontDescr *pTyping = GetFontDescr(typing);
    if (!pTyping)
        return e;
    CFontDescr work(*pTyping);
    auto add = [&](CFontDescr &font) {
        const int nId = DXRoot::FindOrAddFont(this, &font);
        // If no usable id comes back, the typing font stays in force.
        return nId >= 0 && nId < DX_FONT_FILLER ? quint16(nId) : typing;
    };
    // A symbol keeps the typing font's family but takes size, colour and offsets from the nearest
    // letter, so it does not inherit the small size of a subscript before it.
    if (IsMathSymbol(ch, work.m_Font.family())) {
        if (CFontDescr *pNear = GetFontDescr(e)) {
            work.m_nDnOffExt = pNear->m_nDnOffExt;
            work.m_nDnOff = pNear->m_nDnOff;
            work.m_nColor = pNear->m_nColor;
            work.m_Font.setPointSizeF(pNear->m_Font.pointSizeF());
        }
        return add(work);
    }
    if (isDigit(ch)) {
        if (p == 0)
            return typing;
        // With "H" before the caret, p is 1 and the character before is a letter, so a typed 2
        // becomes a subscript; a digit after a closing bracket does too.
        const QChar before = m_strText.at(p - 1);
        if (isLetter(before) || before == QLatin1Char(')')) {
            DXMakeChemistrySubscript(work);
            return add(work);
        }
    }
    return e;
}

void CChemistryEquationTypesetArea::Char(QChar ch, int nKey)
{
    // The font has to be set before the base class handles the key, since it is tied to the caret
    // position of this moment.
    DXChemistryRoot::SetTypingFontID(this, ChemistryFontFor(ch));
    CDXCharTypesetArea::Char(ch, nKey);
}

void CChemistryMoleculaFloatTypesetArea::Char(QChar ch, int nKey)
{
    const ushort u = ch.unicode();
    // The ranges cover ASCII only, so an accented letter has to pass by its key code.
    const bool bSymbol = u == '+' || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')
                         || (u >= 'a' && u <= 'z');
    // Element symbols, digits and charges pass with any code; anything
    // else only as typed text (code 0) or Delete (14), so Backspace leaves
    // a label's text alone.
    if (bSymbol || nKey == 0 || nKey == 14)
        CChemistryEquationTypesetArea::Char(ch, nKey);
}
