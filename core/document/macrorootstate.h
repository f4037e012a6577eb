#ifndef MACROROOTSTATE_H
#define MACROROOTSTATE_H

// The part of an edit of the root that the text records do not restore: the
// selection anchor and the table-of-contents range. Undo puts one side in
// place, redo the other; the caret comes back with the record's position.

#include "layout/macrobase.h"

class CMacroRootState : public CMacroBase
{
public:
    struct Side
    {
        qint64 nBlockStart = -1;
        bool bContent = false; // the contents range is part of this side
        qint32 nContentStart = -1;
        qint32 nContentEnd = -1;
    };

    CMacroRootState(CDXTypesetArea *pArea, int nCaret);
    void Undo() override { Apply(m_undo); }
    void Redo() override { Apply(m_redo); }

    Side m_undo;
    Side m_redo;

private:
    void Apply(const Side &side);
};

#endif // MACROROOTSTATE_H
