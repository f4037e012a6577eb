/*
 * Puts one recorded side of the root's state back on undo or redo and requests a redraw. Positions
 * outside the current text become -1, since a side may not fit the text it meets.
 */
#include "document/macrorootstate.h"

#include "document/dratypesetarea.h"
#include "layout/typesetarea.h"

CMacroRootState::CMacroRootState(CDXTypesetArea *pArea, int nCaret)
    : CMacroBase(pArea, nCaret, 2, true)
{
}

void CMacroRootState::Apply(const Side &side)
{
    CDXDraTypesetArea *pRoot = m_pTypesetArea ? m_pTypesetArea->GetRoot() : nullptr;
    if (!pRoot)
        return;
    const long nLength = m_pTypesetArea->GetTextLength();
    pRoot->m_nBlockStart = side.nBlockStart >= 0 && side.nBlockStart < nLength ? side.nBlockStart : -1;
    if (side.bContent) {
        // The end is exclusive: with a text length of 10, 4..10 passes and 4..11 clears both ends.
        const bool bValid = side.nContentStart >= 0 && side.nContentStart < side.nContentEnd
                && side.nContentEnd <= pRoot->GetTextLength();
        pRoot->m_nContentStart = bValid ? side.nContentStart : -1;
        pRoot->m_nContentEnd = bValid ? side.nContentEnd : -1;
    }
    pRoot->m_bRedraw = true;
}
