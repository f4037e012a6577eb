// The undo history and the root's undo commands.

#include "document/undohistory.h"

#include "document/dratypesetarea.h"
#include "layout/macrobase.h"
#include "tables/tablemacros.h"

CUndoHistory::~CUndoHistory()
{
    Clear();
}

void CUndoHistory::Clear()
{
    // Records are deleted while recording is allowed, so that a record that
    // owns removed objects frees them.
    const bool bOld = m_bDisableUndo;
    m_bDisableUndo = false;
    while (!m_listUndoMacro.isEmpty())
        delete m_listUndoMacro.takeLast();
    m_nRedoIndex = -1;
    m_bDisableUndo = bOld;
}

bool CUndoHistory::Add(CMacroBase *pMacro, bool *pCleared)
{
    if (pCleared)
        *pCleared = false;
    if (!pMacro)
        return false;
    if (m_bDisableUndo) {
        pMacro->AddFail();
        delete pMacro;
        return false;
    }
    ++m_nTaken;
    if (dynamic_cast<CMacroEmpty *>(pMacro)) {
        delete pMacro;
        Clear();
        if (pCleared)
            *pCleared = true;
        return true;
    }
    if (m_nRedoIndex >= 0 && m_nRedoIndex < m_listUndoMacro.size()) {
        while (m_listUndoMacro.size() > m_nRedoIndex)
            delete m_listUndoMacro.takeLast();
    }
    m_listUndoMacro.append(pMacro);
    // Past the limit the oldest step goes, whole, once the steps after it
    // hold the limit's worth of records: a step that lost its first records
    // would replay only part of what the user did (undoing a delete of many
    // objects would bring back only some of them), and a long step stays
    // undoable until as many records follow it as single steps would keep.
    // Looked at as each step begins.
    if (pMacro->m_bStepStart) {
        while (m_listUndoMacro.size() > kMaxRecords) {
            int nEnd = 1;
            while (nEnd < m_listUndoMacro.size() && !m_listUndoMacro.at(nEnd)->m_bStepStart)
                ++nEnd;
            if (m_listUndoMacro.size() - nEnd < kMaxRecords)
                break;
            for (int i = 0; i < nEnd; ++i)
                delete m_listUndoMacro.takeFirst();
        }
    }
    m_nRedoIndex = -1;
    pMacro->AddSucceed();
    return true;
}

void CUndoHistory::JoinStep(CMacroBase *pFirst)
{
    const int i = pFirst ? m_listUndoMacro.indexOf(pFirst) : -1;
    if (i < 0)
        return;
    if (i == m_listUndoMacro.size() - 1) {
        delete m_listUndoMacro.takeLast();
        return;
    }
    for (int k = i + 1; k < m_listUndoMacro.size(); ++k)
        m_listUndoMacro.at(k)->m_bStepStart = false;
}

bool CUndoHistory::CanUndo() const
{
    return m_nRedoIndex != 0 && !(m_nRedoIndex == -1 && m_listUndoMacro.isEmpty());
}

bool CUndoHistory::CanRedo() const
{
    return m_nRedoIndex >= 0;
}

bool CUndoHistory::Replay(CMacroBase *pMacro, bool bUndo)
{
    m_bDisableUndo = true;
    const bool bFound = pMacro->ResolveTarget();
    if (bFound) {
        pMacro->GotoPosition();
        const bool bRemoved = pMacro->m_nMacroType == 1;
        if (bUndo == bRemoved)
            pMacro->Redo();
        else
            pMacro->Undo();
    }
    m_bDisableUndo = false;
    return bFound;
}

bool CUndoHistory::Undo()
{
    int i = m_nRedoIndex < 0 ? m_listUndoMacro.size() : m_nRedoIndex;
    if (i <= 0)
        return false;
    for (;;) {
        --i;
        m_nRedoIndex = i;
        CMacroBase *pMacro = m_listUndoMacro.at(i);
        if (!Replay(pMacro, true)) {
            Clear();
            return true;
        }
        if (pMacro->m_bStepStart || i == 0)
            break;
    }
    return true;
}

bool CUndoHistory::Redo()
{
    int i = m_nRedoIndex;
    if (i < 0 || i >= m_listUndoMacro.size())
        return false;
    for (;;) {
        if (!Replay(m_listUndoMacro.at(i), false)) {
            Clear();
            return true;
        }
        m_nRedoIndex = i + 1;
        if (m_nRedoIndex >= m_listUndoMacro.size()) {
            m_nRedoIndex = -1;
            break;
        }
        if (m_listUndoMacro.at(m_nRedoIndex)->m_bStepStart)
            break;
        ++i;
    }
    return true;
}

// --- the root's side ------------------------------------------------------------

bool CDXDraTypesetArea::AddUndoMacro(CMacroBase *pMacro)
{
    bool bCleared = false;
    const bool bTaken = m_undoHistory.Add(pMacro, &bCleared);
    if (bTaken && !bCleared)
        SetModifiedFlag(true);
    return bTaken;
}

bool CDXDraTypesetArea::AddSelectionMacro(CDXTypesetArea *pArea, int nFrom, int nTo, short nKind, bool bStepStart)
{
    return AddUndoMacro(new CMacroSelection(pArea, nFrom, nTo, nKind, bStepStart));
}

// After a replay the caret is placed again and the commands report their
// states: Undo and Redo change with the replayed step.
void CDXDraTypesetArea::OnUndo()
{
    SettleLinePlaces();
    if (!m_undoHistory.Undo())
        return;
    m_bRedraw = true;
    OnIdle();
}

void CDXDraTypesetArea::OnRedo()
{
    SettleLinePlaces();
    if (!m_undoHistory.Redo())
        return;
    m_bRedraw = true;
    OnIdle();
}

bool CDXDraTypesetArea::IsUndoReplaying() const
{
    return m_undoHistory.IsReplaying();
}
