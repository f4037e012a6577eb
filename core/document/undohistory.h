#ifndef UNDOHISTORY_H
#define UNDOHISTORY_H

// The document's linear undo history. Records are replayed in steps: the run
// of records one user action produced, its first record marked as the step
// start.

#include <QtCore/QList>

class CMacroBase;

class CUndoHistory
{
public:
    static constexpr int kMaxRecords = 128;

    CUndoHistory() = default;
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory &) = delete;
    CUndoHistory &operator=(const CUndoHistory &) = delete;

    // Takes the record: appends it (dropping the redo tail and, past the
    // limit, the oldest steps whole once the limit's worth of records
    // follows them), or clears the history for a CMacroEmpty.
    // Refused (and deleted) while a replay runs; answers whether it was
    // taken. bCleared tells a clearing record from an appended one.
    bool Add(CMacroBase *pMacro, bool *pCleared = nullptr);
    // Replays one step; false when there was nothing to replay.
    bool Undo();
    bool Redo();
    void Clear();
    // Makes the records added after first (a record of this history) part
    // of first's step; first is dropped when nothing followed it.
    void JoinStep(CMacroBase *pFirst);

    bool CanUndo() const;
    bool CanRedo() const;
    bool IsReplaying() const { return m_bDisableUndo; }
    int Count() const { return m_listUndoMacro.size(); }

    QList<CMacroBase *> m_listUndoMacro;
    int m_nRedoIndex = -1;
    bool m_bDisableUndo = false;
    // Records taken so far, clearing ones included: an edit that took one
    // changed the document.
    quint64 m_nTaken = 0;

private:
    // Replays one record in the given direction; false when its target is
    // gone (the history can no longer be trusted and is cleared).
    bool Replay(CMacroBase *pMacro, bool bUndo);
};

#endif // UNDOHISTORY_H
