#ifndef MACRORECORDS_H
#define MACRORECORDS_H

// The undo records of text and object edits.

#include "document/macrobase.h"

#include <QtCore/QBuffer>
#include <QtCore/QChar>

class CDrawObject;

// One typed (kind 0) or deleted (kind 1) character. The font id of the
// character travels with it, so that redo puts back exactly what was there.
class CMacroChar : public CMacroBase
{
public:
    CMacroChar(QChar ch, CDXTypesetArea *pArea, int nPos, short nKind, bool bStepStart,
               int nFontID = -1);
    void Undo() override;
    void Redo() override;

    QChar m_ch;
    qint32 m_nLinkIndex = -1;
    quint16 m_wFontID = 0;
};

// A character range inserted (kind 0) or removed (kind 1), kept as the
// range's selection record.
class CMacroSelection : public CMacroBase
{
public:
    CMacroSelection(CDXTypesetArea *pArea, int nFrom, int nTo, short nKind, bool bStepStart);
    void Undo() override;
    void Redo() override;

    QBuffer m_buffer;
    qint32 m_nEndPos = -1;
    QVector<qint32> m_arrLinkRange;
    qint32 m_nUndoCellLine = -1;
    qint32 m_nUndoCellCol = -1;
    qint32 m_nRedoCellLine = -1;
    qint32 m_nRedoCellCol = -1;

private:
    // List indexes of the removed range's objects, in text order: putting
    // the range back returns each object to its place in the list.
    QVector<int> m_arrObjectIndex;
};

// A format change of a text range: the images before and after.
class CMacroModifySelection : public CMacroModifyBase
{
public:
    CMacroModifySelection(CDXTypesetArea *pArea, int nPos, int nTo, bool bStepStart);
    ~CMacroModifySelection() override;
    void CopyOldMem();
    void CopyNewMem();
    void Undo() override;

    QBuffer *m_pOldMem = nullptr;
    QBuffer *m_pNewMem = nullptr;
    qint32 m_nEndPos = -1;
};

// An object inserted (kind 0) or removed (kind 1). The record owns the object
// while it is out of the document; while it is in, the record finds it by
// its place, since replays of other records may re-create it.
class CMacroDrawObject : public CMacroBase
{
public:
    CMacroDrawObject(CDXTypesetArea *pArea, short nKind, CDrawObject *pObject, bool bStepStart);
    ~CMacroDrawObject() override;
    bool ResolveTarget() override;
    void GotoPosition() override;
    void AddFail() override { m_bOwnObject = false; }
    void Undo() override;
    void Redo() override;

    CDrawObject *m_pDrawObject = nullptr;
    bool m_bOwnObject = false;

private:
    int m_nObjectList = -1;
    long m_nObjectIndex = -1;
};

// A change of the root's typing font id; never starts a step.
class CMacroChangeFont : public CMacroModifyBase
{
public:
    CMacroChangeFont(CDXTypesetArea *pArea, unsigned short wRestoreID, unsigned short wOtherID);
    void Undo() override;

    quint16 m_nFontID = 0;
    quint16 m_nOtherFontID = 0;
};

#endif // MACRORECORDS_H
