// Typed input and deletion in the active area, with the undo records each
// change hands to the root.

#include "layout/typesetarea.h"

#include "layout/documentroot.h"
#include "layout/editmacros.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "layout/chartypesetarea.h"
#include "layout/objectlinks.h"
#include "layout/paratypesetarea.h"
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

void CDXTypesetArea::SettleBody()
{
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        if (CDXTypesetArea *pBody = pRoot->GetRootTextArea())
            pBody->SettleLinePlaces();
    SettleLinePlaces();
}

void CDXTypesetArea::Char(QChar ch, int nKey)
{
    SettleBody();
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const bool bBack = nKey == Qt::Key_Backspace;
    const bool bDelete = bBack || nKey == kKeyDeleteForward;
    const bool bReturn = nKey == Qt::Key_Return;
    if (nKey > 0 && !bDelete && !bReturn && nKey != kKeyPageBreak)
        return;
    // A one-line area takes no paragraph end, whether it comes as the
    // Return key or as a typed 13 (the root types Return that way).
    if ((bReturn || (nKey <= 0 && ch.unicode() == 13)) && dynamic_cast<CDXCharTypesetArea *>(this))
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
                pRoot->RemoveTempCombo();
                pRoot->m_pFocusDrawObject = pObject;
                Char(ch, nKey);
                return;
            }
            if (bBack && KeepsParagraphEdge(true))
                return;
            if (bBack && m_nCaretPos <= 0)
                return;
            if (!bBack && m_nCaretPos >= nLast)
                return;
            if (!bBack && KeepsParagraphEdge(false))
                return;
            const bool bPageBreak = m_strText.at(int(nTarget)).unicode() == 12;
            DeleteChar(bBack);
            nLayoutLine = GetLineNo(unsigned(m_nCaretPos));
            if (bPageBreak && nLayoutLine >= 1)
                --nLayoutLine;
        } else {
            if (!DeleteFocusedObject(bBack, nLayoutLine, nYLimit))
                return;
            bRepaintOnly = nLayoutLine < 0;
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
    m_bTextEditRun = true;
    Typeset(std::max<long>(0, nLine), nYLimit);
    m_bTextEditRun = false;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot()) {
        pRoot->m_bRedraw = true;
        pRoot->AdjustViewport();
    }
}

void CDXTypesetArea::LayoutAfterLineHeights(long nFirst, long nLast)
{
    // The run never stops above the last changed line; what follows it
    // moves as a text edit's rest does (a first line that starts a page
    // and shrank is laid from the line above it, as every run's is).
    nFirst = std::max<long>(0, nFirst);
    m_nEditLine = std::max(nFirst, nLast);
    m_bTextEditRun = m_bLineHeightRun = true;
    Typeset(nFirst, -1);
    m_bTextEditRun = m_bLineHeightRun = false;
}

bool CDXTypesetArea::KeepsParagraphEdge(bool bBackward)
{
    const long nCaret = long(m_nCaretPos);
    const long nLine = GetLineNo(unsigned(nCaret));
    if (bBackward) {
        if (nCaret != GetLineStart(nLine))
            return false;
        if (nLine > 0 && GetColumnAreaID(nLine) != GetColumnAreaID(nLine - 1)) {
            KeyDown(Qt::Key_Left, false);
            return true;
        }
        auto *pPara = dynamic_cast<CDXParaTypesetArea *>(this);
        const bool bParaStart = nCaret == 0 || m_strText.at(int(nCaret) - 1).unicode() == 13;
        return pPara && bParaStart && pPara->RemoveCaretListItem();
    }
    if (m_strText.at(int(nCaret)).unicode() != 13 || nLine + 1 >= GetLineCount() || GetLineEnd(nLine) != nCaret + 1
        || GetColumnAreaID(nLine) == GetColumnAreaID(nLine + 1))
        return false;
    KeyDown(Qt::Key_Right, false);
    return true;
}

namespace {

// Whether the object still stands in a list of its area.
bool IsInItsArea(CDrawObject *pObject)
{
    int nList = -1;
    long nIndex = -1;
    return pObject && CDXAreaPath::Locate(pObject->GetParentTypesetArea(), pObject, nList, nIndex);
}

} // namespace

bool CDXTypesetArea::DeleteFocusedObject(bool bBackward, long &nLine, long &nYLimit)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDrawObject *pFocus = pRoot ? pRoot->m_pFocusDrawObject : nullptr;
    if (!pFocus)
        return false;
    nLine = nYLimit = -1;
    CGeometryCombo *pTemp = pRoot->m_pTempCombo;
    auto *pFocusGeom = dynamic_cast<CGeometryObject *>(pFocus);
    if (!pTemp || (pFocus != static_cast<CDrawObject *>(pTemp) && pTemp->FindMember(pFocusGeom) < 0)) {
        pRoot->RemoveTempCombo();
        return RemoveObject(pFocus, bBackward, true, nLine, nYLimit);
    }
    // The multi-selection: its members go, each with its own record in one
    // step; the selection's group is no part of the document and ends.
    const QVector<CGeometryObject *> members = pTemp->Members();
    pRoot->m_pFocusDrawObject = nullptr;
    pRoot->RemoveTempCombo();
    bool bStepStart = true;
    for (CGeometryObject *pMember : members) {
        // A construction on an earlier member went with it.
        if (!IsInItsArea(pMember))
            continue;
        CDXTypesetArea *pHome = pMember->GetParentTypesetArea();
        long nHomeLine = -1, nHomeLimit = -1;
        if (!pHome->RemoveObject(pMember, bBackward, bStepStart, nHomeLine, nHomeLimit))
            continue;
        bStepStart = false;
        if (nHomeLine < 0)
            continue;
        if (pHome == this) {
            nLine = nLine < 0 ? nHomeLine : std::min(nLine, nHomeLine);
            nYLimit = std::max(nYLimit, nHomeLimit);
        } else {
            pHome->Typeset(nHomeLine, nHomeLimit);
        }
    }
    pRoot->m_bRedraw = true;
    return !bStepStart;
}

bool CDXTypesetArea::RemoveObject(CDrawObject *pObject, bool bBackward, bool bStepStart, long &nLine,
                                  long &nYLimit)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || !pObject)
        return false;
    const long nPos = m_arrEmbedObject.contains(pObject) ? GetEmbedObjectPos(pObject) : -1;
    const bool bInline = pObject->IsEmbedObject() && nPos >= 0;
    if (bInline)
        m_nCaretPos = bBackward ? nPos + 1 : nPos;
    auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
    QVector<CGeometryObject *> children;
    if (pGeom)
        pGeom->GetAllChildren(children);
    // Groups this deletion may leave with one member or none.
    QVector<CGeometryCombo *> groups;
    auto noteGroup = [&](CGeometryObject *p) {
        auto *pGroup = dynamic_cast<CGeometryCombo *>(p ? p->GetComboParent() : nullptr);
        if (pGroup && pGroup != pObject && !children.contains(pGroup) && !groups.contains(pGroup))
            groups.append(pGroup);
    };
    noteGroup(pGeom);
    for (CGeometryObject *pChild : qAsConst(children))
        noteGroup(pChild);

    pObject->CheckCurTypesetAreaWhenDelete();
    auto *pRecord = new CMacroDrawObject(this, 1, pObject, bStepStart);
    const bool bRecorded = pRoot->AddUndoMacro(pRecord);
    if (!bRecorded)
        pRecord = nullptr;
    // What keeps text out of its area gives up its wrap block.
    QVector<CDrawObject *> objects{pObject};
    for (CGeometryObject *pChild : qAsConst(children))
        objects.append(pChild);
    CDXParaTypesetArea::ChangeWrapBlocks(objects, 1, this, nLine, nYLimit);
    if (bInline)
        nLine = nLine < 0 ? std::max<long>(0, pObject->m_nAnchorLine)
                          : std::min<long>(nLine, std::max<long>(0, pObject->m_nAnchorLine));
    const bool bTaken = bInline ? DeleteDrawObject(pObject) : pObject->OnDeleteObject();
    if (pRoot->m_pFocusDrawObject == pObject)
        pRoot->m_pFocusDrawObject = nullptr;
    // The character goes with its object; no character record for it.
    if (bInline)
        DeleteChar(bBackward);
    // The record owns exactly what left the page.
    QVector<CGeometryObject *> removed;
    for (CGeometryObject *pChild : qAsConst(children))
        if (!IsInItsArea(pChild))
            removed.append(pChild);
    if (pRecord)
        pRecord->KeepChildren(removed);
    // A group of one is no group: its last member is released and the group
    // leaves its area, with this record. A record that replays this removal
    // dissolves the groups it knows itself.
    QVector<CGeometryCombo *> dissolved;
    for (CGeometryCombo *pGroup : qAsConst(groups)) {
        if (pRoot->IsUndoReplaying() || !IsInItsArea(pGroup) || pGroup->Members().size() > 1)
            continue;
        int nList = -1;
        long nIndex = -1;
        CDXTypesetArea *pHome = pGroup->GetParentTypesetArea();
        CDXAreaPath::Locate(pHome, pGroup, nList, nIndex);
        CGeometryObject *pLast = pGroup->Members().value(0, nullptr);
        if (pLast)
            pLast->m_arrDeriveParent.removeAll(pGroup);
        pGroup->m_arrDeriveChild.clear();
        pHome->DeleteDrawObject(pGroup);
        if (pRoot->m_pFocusDrawObject == pGroup)
            pRoot->m_pFocusDrawObject = nullptr;
        if (pRecord)
            pRecord->AddDissolvedGroup(pGroup, pLast, nList, nIndex);
        else
            dissolved.append(pGroup);
    }
    // Nothing keeps an object that no record took over; while a record
    // replays, that record keeps them.
    if (!bRecorded && bTaken && !pRoot->IsUndoReplaying()) {
        for (CGeometryObject *pChild : qAsConst(removed))
            if (pChild != pObject)
                delete pChild;
        delete pObject;
        qDeleteAll(dissolved);
    }
    return true;
}

void CDXTypesetArea::DeleteChar(bool bBackward)
{
    SettleBody();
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
        if (CDXDocumentRoot *pRoot = GetDocumentRoot())
            pRoot->AddUndoMacro(new CMacroChar(c, this, int(nPos), 1, true, w));
    }
    if (!dynamic_cast<CDXCharTypesetArea *>(this))
        ChangeBehindCaretLine(-1, -1);
}

void CDXTypesetArea::DeleteSelection()
{
    SettleBody();
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || pRoot->m_nBlockStart < 0)
        return;
    // Both ends stay in front of the final paragraph end; the record keeps
    // the range that is deleted, so undo puts back no more than that.
    const long nLast = std::max(0, m_strText.size() - 1);
    const long nCaret = long(std::clamp<qint64>(m_nCaretPos, 0, nLast));
    const long nAnchor = long(std::clamp<qint64>(pRoot->m_nBlockStart, 0, nLast));
    const long lo = std::min(nCaret, nAnchor);
    const long hi = std::max(nCaret, nAnchor);
    if (hi <= lo) {
        pRoot->m_nBlockStart = -1;
        return;
    }
    pRoot->AddSelectionMacro(this, int(nCaret), int(nAnchor), 1, true);
    const long nFirst = GetLineNo(unsigned(lo));
    const long nLastLine = GetLineNo(unsigned(hi));
    if (nLastLine > nFirst)
        RemoveLine(nFirst, nLastLine - nFirst);
    ChangeBehindCaretLine(int(lo - hi), int(lo));
    // Objects of the range go; the record's image holds them. They leave
    // the list together, and the indexes of the others are counted down
    // once, not once an object.
    QVector<CDrawObject *> removed;
    {
        const int nObjects = m_arrEmbedObject.size();
        QVector<bool> gone(nObjects, false);
        for (long i = lo; i < hi; ++i) {
            const quint16 w = m_arrwFontDsr.at(int(i));
            if (!(w & DX_OBJECT_MARK) || w == DX_FONT_FILLER)
                continue;
            const int nIndex = w & 0x7FFF;
            if (nIndex >= nObjects)
                continue;
            m_arrwFontDsr[int(i)] = 0;
            if (gone.at(nIndex))
                continue;
            gone[nIndex] = true;
            removed.append(m_arrEmbedObject.at(nIndex));
        }
        if (!removed.isEmpty()) {
            // below[k]: the objects removed before index k.
            QVector<int> below(nObjects + 1, 0);
            QVector<CDrawObject *> kept;
            kept.reserve(nObjects - removed.size());
            for (int k = 0; k < nObjects; ++k) {
                below[k + 1] = below.at(k) + (gone.at(k) ? 1 : 0);
                if (!gone.at(k))
                    kept.append(m_arrEmbedObject.at(k));
            }
            m_arrEmbedObject = kept;
            for (quint16 &w : m_arrwFontDsr) {
                if (w == DX_FONT_FILLER || !(w & DX_OBJECT_MARK))
                    continue;
                const int k = w & 0x7FFF;
                w = quint16(w - (k < nObjects ? below.at(k) : removed.size()));
            }
        }
    }
    bool bRowRemoved = false;
    for (CDrawObject *pObject : qAsConst(removed)) {
        if (!pObject)
            continue;
        if (pRoot->m_pFocusDrawObject == pObject)
            pRoot->m_pFocusDrawObject = nullptr;
        if (static_cast<void *>(pRoot->m_pSelectTable) == static_cast<void *>(pObject))
            pRoot->m_pSelectTable = nullptr;
        bRowRemoved = bRowRemoved || DXIsTableRow(pObject);
        pObject->CheckCurTypesetAreaWhenDelete();
        delete pObject;
    }
    m_strText.remove(int(lo), int(hi - lo));
    m_arrwFontDsr.remove(int(lo), int(hi - lo));
    m_nCaretPos = lo;
    pRoot->m_nBlockStart = -1;
    // Vertical merges of the rows that stay span only rows that are left.
    if (bRowRemoved)
        if (auto *pPara = dynamic_cast<CDXParaTypesetArea *>(this))
            pPara->AdjustMergeTableCell(nFirst);
}

void CDXTypesetArea::InsertEmbedObjectAtCaret(CDrawObject *pObject)
{
    SettleBody();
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
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        pRoot->AddUndoMacro(new CMacroDrawObject(this, 0, pObject, true));
    LayoutAfterEdit(GetLineNo(unsigned(nAt)), -1);
}

void CDXTypesetArea::InsertCharAtCaret(QChar ch, quint16 wFontID)
{
    SettleBody();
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
