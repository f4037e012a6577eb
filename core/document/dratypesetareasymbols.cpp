#include "document/dratypesetarea.h"

#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"
#include "layout/typesetarea.h"

#include <algorithm>

void CDXDraTypesetArea::InsertMathSymbol(unsigned int id)
{
    const tagMathSymbolRef* symbol = FindMathSymbol(id);
    CDXTypesetArea* area = m_pCurTypesetArea;
    if (!symbol || !area || area->m_strText.isEmpty() || IsTypingIntoContents())
        return;

    // Where the character goes: the caret, or the start of the selection
    // that typing replaces.
    const qint64 last = area->m_strText.size() - 1;
    qint64 pos = std::clamp<qint64>(area->m_nCaretPos, 0, last);
    if (m_nBlockStart >= 0 && m_nBlockStart != pos)
        pos = std::min(pos, std::clamp<qint64>(m_nBlockStart, 0, last));

    // The font the caret types with there: the one set for this caret
    // place, else the font of the text at it.
    if (m_pCaretFontArea != area || m_nCaretFontPos != pos) {
        m_wCaretFontID = area->GetCaretFontDsr(int(pos));
        m_pCaretFontArea = area;
        m_nCaretFontPos = pos;
    }
    const quint16 previous = m_wCaretFontID;
    const int symbolFont = GetChangedFontDsrID(previous, 0, symbol->strFamily, 0, 0, false, false, false);
    if (symbolFont < 0 || symbolFont >= DX_FONT_FILLER)
        return;

    // The symbol is typed as its code in its family, which both file
    // flavours keep (most are font positions below 0x100, one byte in the
    // Windows-compatible text, where many of their Unicode characters have
    // no GBK form); drawing and measuring show a family's positions as
    // their characters (MathSymbolGlyph).
    m_wCaretFontID = quint16(symbolFont);
    area->Char(QChar(symbol->wCode), 0);
    m_wCaretFontID = previous;
}
