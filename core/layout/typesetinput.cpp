// Typed input and deletion in the active area, with the undo records each
// change hands to the root.

#include "layout/typesetarea.h"

#include "document/dratypesetarea.h"
#include "document/macrorecords.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "layout/chartypesetarea.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include <algorithm>

namespace {

// Key code of the delete-forwards action.
constexpr int kKeyDeleteForward = 14;
constexpr int kKeyPageBreak = 12;

// Typographic forms of the ASCII operators typed in math mode or in areas
// that convert operators.
struct OperatorForm
{
    char16_t typed;
    char16_t inserted;
};

const OperatorForm kOperatorForms[] = {
    {u'*', 0x00D7}, {u'+', 0xFF0B}, {u'-', 0xFF0D},
    {u'/', 0xFF0F}, {u':', 0xFF1A}, {u'=', 0xFF1D},
};

QChar OperatorFormOf(QChar c)
{
    for (const OperatorForm &f : kOperatorForms)
        if (c.unicode() == f.typed)
            return QChar(f.inserted);
    return c;
}

bool IsLetter(QChar c)
{
    const ushort u = c.unicode();
    if (u < 128)
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    return c.isLetter();
}

const char *kMathFamily = "HvoSimSun";

} // namespace

void CDXTypesetArea::Char(QChar ch, int nKey)
{
    CDXDraTypesetArea *pRoot = GetRoot();
    const bool bBack = nKey == Qt::Key_Backspace;
    const bool bDelete = bBack || nKey == kKeyDeleteForward;
    const bool bReturn = nKey == Qt::Key_Return;
    if (nKey > 0 && !bDelete && !bReturn && nKey != kKeyPageBreak)
        return;
    if (bReturn && dynamic_cast<CDXCharTypesetArea *>(this))
        return;
    if (nKey > 0 && pRoot)
        pRoot->m_bCaretAtLineStart = true;
    m_nCaretPos = std::clamp<qint64>(m_nCaretPos, 0, std::max(0, m_strText.size() - 1));

    bool bSelectionDeleted = false;
    if (pRoot && pRoot->m_nBlockStart >= 0) {
        if (pRoot->m_pCurTypesetArea == this && pRoot->m_nBlockStart != m_nCaretPos) {
            DeleteSelection();
            bSelectionDeleted = true;
        } else {
            pRoot->m_nBlockStart = -1;
        }
    }
    long nLayoutLine = -1;
    long nYLimit = -1;
    bool bRepaintOnly = false;
    if (bDelete) {
        if (bSelectionDeleted) {
            LayoutAfterEdit(GetLineNo(unsigned(m_nCaretPos)), -1);
            return;
        }
        CDrawObject *pFocus = pRoot ? pRoot->m_pFocusDrawObject : nullptr;
        if (!pFocus) {
            const long nLast = m_strText.size() - 1;
            if (m_nCaretPos == nLast
                && (DXIsTableRow(GetDrawObject(nLast - 1)) || DXIsTableRow(GetDrawObject(nLast - 2))))
                return;
            const long nTarget = bBack ? long(m_nCaretPos) - 1 : long(m_nCaretPos);
            CDrawObject *pObject = GetDrawObject(nTarget);
            if (pObject && pRoot && nTarget < nLast) {
                pRoot->m_pFocusDrawObject = pObject;
                Char(ch, nKey);
                return;
            }
            if (bBack && m_nCaretPos <= 0)
                return;
            if (!bBack && m_nCaretPos >= nLast)
                return;
            const bool bPageBreak = bBack && m_strText.at(int(m_nCaretPos) - 1).unicode() == 12;
            DeleteChar(bBack);
            nLayoutLine = GetLineNo(unsigned(m_nCaretPos));
            if (bPageBreak && nLayoutLine >= 1)
                --nLayoutLine;
        } else {
            const bool bInline = pFocus->IsEmbedObject() && m_arrEmbedObject.contains(pFocus);
            const long nOldLine = pFocus->m_nAnchorLine;
            if (!DeleteFocusedObject(bBack))
                return;
            if (bInline)
                nLayoutLine = std::max<long>(0, nOldLine);
            else
                bRepaintOnly = true;
        }
    } else {
        const QChar c = nKey == kKeyPageBreak ? QChar(12) : bReturn ? QChar(13) : ch;
        const bool bMath = IsMathMode();
        const bool bConvert = IsOperatorConvert();
        quint16 wFont = GetCaretFontDsr(int(m_nCaretPos));
        if (pRoot) {
            if (pRoot->m_pCaretFontArea != this || pRoot->m_nCaretFontPos != m_nCaretPos) {
                pRoot->m_wCaretFontID = wFont;
                pRoot->m_pCaretFontArea = this;
                pRoot->m_nCaretFontPos = m_nCaretPos;
            }
            wFont = pRoot->m_wCaretFontID;
        }
        QChar cInsert = c;
        if (bMath || bConvert)
            cInsert = OperatorFormOf(c);
        if (bMath && pRoot) {
            if (CFontDescr *pBase = GetFontDescr(wFont)) {
                CFontDescr copy(*pBase);
                copy.m_Font.setFamily(QString::fromLatin1(kMathFamily));
                copy.m_Font.setItalic(IsLetter(cInsert));
                const int nId = pRoot->GetFontDsrID(&copy, true);
                if (nId >= 0 && nId < DX_FONT_FILLER) {
                    wFont = quint16(nId);
                    pRoot->m_wCaretFontID = wFont;
                }
            }
        }
        const int nAt = int(m_nCaretPos);
        m_strText.insert(nAt, cInsert);
        m_arrwFontDsr.insert(nAt, wFont);
        m_nCaretPos = nAt + 1;
        if (pRoot)
            pRoot->m_nCaretFontPos = m_nCaretPos;
        ChangeBehindCaretLine(1, nAt);
        if (pRoot)
            pRoot->AddUndoMacro(new CMacroChar(cInsert, this, nAt, 0, !bSelectionDeleted));
        nLayoutLine = GetLineNo(unsigned(m_nCaretPos));
        if (c.unicode() == 12 && nLayoutLine >= 1 && m_nCaretPos == GetLineStart(nLayoutLine) + 1)
            --nLayoutLine;
    }
    if (bRepaintOnly) {
        if (pRoot)
            pRoot->m_bRedraw = true;
        return;
    }
    LayoutAfterEdit(nLayoutLine < 0 ? GetLineNo(unsigned(m_nCaretPos)) : nLayoutLine, nYLimit);
}

void CDXTypesetArea::LayoutAfterEdit(long nLine, long nYLimit)
{
    // The lines above the caret's may be laid again (a removed page break),
    // but the run goes on at least to the caret's line.
    m_nEditLine = GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    Typeset(std::max<long>(0, nLine), nYLimit);
    if (CDXDraTypesetArea *pRoot = GetRoot()) {
        pRoot->m_bRedraw = true;
        pRoot->AdjustViewport();
    }
}

bool CDXTypesetArea::DeleteFocusedObject(bool bBackward)
{
    CDXDraTypesetArea *pRoot = GetRoot();
    CDrawObject *pObject = pRoot ? pRoot->m_pFocusDrawObject : nullptr;
    if (!pObject)
        return false;
    const long nPos = m_arrEmbedObject.contains(pObject) ? GetEmbedObjectPos(pObject) : -1;
    const bool bInline = pObject->IsEmbedObject() && nPos >= 0;
    if (bInline)
        m_nCaretPos = bBackward ? nPos + 1 : nPos;
    CDXTypesetArea *pActive = pRoot->m_pCurTypesetArea ? pRoot->m_pCurTypesetArea : this;
    pObject->CheckCurTypesetAreaWhenDelete();
    const bool bRecorded = pRoot->AddUndoMacro(new CMacroDrawObject(pActive, 1, pObject, true));
    const bool bTaken = bInline ? DeleteDrawObject(pObject) : pObject->OnDeleteObject();
    pRoot->m_pFocusDrawObject = nullptr;
    if (bInline) {
        // The character goes with its object; no character record for it.
        if (bBackward)
            DeleteChar(true);
        else
            DeleteChar(false);
    }
    // Nothing keeps an object that no record took over.
    if (!bRecorded && bTaken && !pRoot->IsUndoReplaying()) {
        QVector<CGeometryObject *> children;
        if (auto *pGeom = dynamic_cast<CGeometryObject *>(pObject))
            pGeom->GetAllChildren(children);
        for (CGeometryObject *pChild : qAsConst(children))
            if (pChild != pObject)
                delete pChild;
        delete pObject;
    }
    return true;
}

void CDXTypesetArea::DeleteChar(bool bBackward)
{
    const long nLast = m_strText.size() - 1;
    if (bBackward) {
        if (m_nCaretPos <= 0)
            return;
        --m_nCaretPos;
    }
    const long nPos = long(m_nCaretPos);
    if (nPos < 0 || nPos >= nLast || nPos >= m_arrwFontDsr.size())
        return;
    const QChar c = m_strText.at(int(nPos));
    const quint16 w = m_arrwFontDsr.at(int(nPos));
    m_strText.remove(int(nPos), 1);
    m_arrwFontDsr.remove(int(nPos));
    if (!(w & DX_OBJECT_MARK)) {
        if (CDXDraTypesetArea *pRoot = GetRoot())
            pRoot->AddUndoMacro(new CMacroChar(c, this, int(nPos), 1, true, w));
    }
    if (!dynamic_cast<CDXCharTypesetArea *>(this))
        ChangeBehindCaretLine(-1, -1);
}

void CDXTypesetArea::DeleteSelection()
{
    CDXDraTypesetArea *pRoot = GetRoot();
    if (!pRoot || pRoot->m_nBlockStart < 0)
        return;
    const long nLen = m_strText.size();
    const long lo = long(std::clamp<qint64>(std::min(m_nCaretPos, pRoot->m_nBlockStart), 0, nLen - 1));
    const long hi = long(std::clamp<qint64>(std::max(m_nCaretPos, pRoot->m_nBlockStart), 0, nLen - 1));
    if (hi <= lo) {
        pRoot->m_nBlockStart = -1;
        return;
    }
    pRoot->AddUndoMacro(new CMacroSelection(this, int(m_nCaretPos), int(pRoot->m_nBlockStart), 1, true));
    const long nFirst = GetLineNo(unsigned(lo));
    const long nLastLine = GetLineNo(unsigned(hi));
    if (nLastLine > nFirst)
        RemoveLine(nFirst, nLastLine - nFirst);
    ChangeBehindCaretLine(int(lo - hi), int(lo));
    // Objects of the range go; the record's image holds them.
    for (long i = lo; i < hi; ++i) {
        const quint16 w = m_arrwFontDsr.at(int(i));
        if (!(w & DX_OBJECT_MARK) || w == DX_FONT_FILLER)
            continue;
        const int nIndex = w & 0x7FFF;
        if (nIndex >= m_arrEmbedObject.size())
            continue;
        CDrawObject *pObject = m_arrEmbedObject.at(nIndex);
        RemoveEmbedObjectAt(nIndex);
        m_arrwFontDsr[int(i)] = 0;
        if (!pObject)
            continue;
        if (pRoot->m_pFocusDrawObject == pObject)
            pRoot->m_pFocusDrawObject = nullptr;
        if (static_cast<void *>(pRoot->m_pSelectTable) == static_cast<void *>(pObject))
            pRoot->m_pSelectTable = nullptr;
        pObject->CheckCurTypesetAreaWhenDelete();
        delete pObject;
    }
    m_strText.remove(int(lo), int(hi - lo));
    m_arrwFontDsr.remove(int(lo), int(hi - lo));
    m_nCaretPos = lo;
    pRoot->m_nBlockStart = -1;
}

void CDXTypesetArea::InsertEmbedObjectAtCaret(CDrawObject *pObject)
{
    if (!pObject || m_arrEmbedObject.size() >= 0x7FFF || m_arrEmbedObject.contains(pObject))
        return;
    m_nCaretPos = std::clamp<qint64>(m_nCaretPos, 0, std::max(0, m_strText.size() - 1));
    const int nAt = int(m_nCaretPos);
    pObject->m_pParent = this;
    pObject->m_nAnchorLine = qint32(GetLineNo(unsigned(nAt)));
    m_arrEmbedObject.append(pObject);
    m_strText.insert(nAt, QChar(32));
    m_arrwFontDsr.insert(nAt, quint16(DX_OBJECT_MARK | (m_arrEmbedObject.size() - 1)));
    ChangeBehindCaretLine(1, nAt);
    m_nCaretPos = nAt + 1;
    if (CDXDraTypesetArea *pRoot = GetRoot())
        pRoot->AddUndoMacro(new CMacroDrawObject(this, 0, pObject, true));
    LayoutAfterEdit(GetLineNo(unsigned(nAt)), -1);
}

void CDXTypesetArea::InsertCharAtCaret(QChar ch, quint16 wFontID)
{
    m_nCaretPos = std::clamp<qint64>(m_nCaretPos, 0, std::max(0, m_strText.size() - 1));
    if ((wFontID & DX_OBJECT_MARK) || wFontID == DX_FONT_FILLER)
        wFontID = GetCaretFontDsr(int(m_nCaretPos));
    const int nAt = int(m_nCaretPos);
    m_strText.insert(nAt, ch);
    m_arrwFontDsr.insert(nAt, wFontID);
    ChangeBehindCaretLine(1, nAt);
    m_nCaretPos = nAt + 1;
}

void CDXTypesetArea::RelayoutAtCaret()
{
    // One line earlier than the caret's: a removed page break or paragraph
    // end may pull the caret's line up.
    const long nLine = GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    LayoutAfterEdit(std::max<long>(0, nLine - 1), -1);
}
