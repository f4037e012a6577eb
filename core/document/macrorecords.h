#ifndef MACRORECORDS_H
#define MACRORECORDS_H

// The undo records of text and object edits.

#include "document/macrobase.h"

#include "foundation/hotjoin.h"

#include <QtCore/QBuffer>
#include <QtCore/QChar>
#include <QtCore/QList>

class CDrawObject;
class CDXDraTypesetArea;
class CGeometryCombo;
class CGeometryObject;
class CDrawObject_Geometry_TableBox;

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
    // The range of that link before the deletion: putting the character
    // back restores it exactly, also for a link of this one character,
    // which the deletion dropped and its own record put back.
    qint32 m_nLinkStart = -1;
    qint32 m_nLinkEnd = -1;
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

    // Makes cell nCol of the row on line nLine of the record's area the
    // root's current area; nothing when there is no such cell.
    static void MakeCellCurrent(CDXTypesetArea *pArea, qint32 nLine, qint32 nCol);

private:
    // List indexes of the removed range's objects, in text order: putting
    // the range back returns each object to its place in the list.
    QVector<int> m_arrObjectIndex;
    // Removing table rows re-spreads the vertical merges of the rows left
    // around them: (position of the row's character, column, merge value)
    // of each of their cells as it was, for putting the range back.
    QVector<qint32> m_arrMergeCell;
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

// A structural change of a table: images of its lines before and after,
// and the current area or cell on either side. Each replay swaps the two.
class CMacroModifyTableSelection : public CMacroModifyBase
{
public:
    CMacroModifyTableSelection(CDXTypesetArea *pArea, int nPos, int nStart, int nOldEnd, int nNewEnd,
                               bool bStepStart);
    ~CMacroModifyTableSelection() override;
    void CopyOldMem();
    void CopyNewMem();
    void Undo() override;

    QBuffer *m_pOldMem = nullptr;
    QBuffer *m_pNewMem = nullptr;
    qint32 m_nStartPos = 0;
    qint32 m_nOldEndPos = 0;
    qint32 m_nNewEndPos = 0;
    CDXTypesetArea *m_pOldCurArea = nullptr;
    CDXTypesetArea *m_pNewCurArea = nullptr;
    qint32 m_nOldCellLine = -1;
    qint32 m_nOldCellCol = -1;
    qint32 m_nNewCellLine = -1;
    qint32 m_nNewCellCol = -1;
    // Embedded-list indexes of the objects of each image's range, in text
    // order, so that an image put back leaves the list as it was.
    QVector<int> m_arrOldObjectIndex;
    QVector<int> m_arrNewObjectIndex;

private:
    void CopyMem(QBuffer *pBuffer, qint32 nEnd, CDXTypesetArea *&pCurArea, qint32 &nLine, qint32 &nCol,
                 QVector<int> &indexes);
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

    // After the removal: of the constructions collected, the record keeps
    // only those that left the page with the object.
    void KeepChildren(const QVector<CGeometryObject *> &gone);
    // A group the removal left with one member (or none) was dissolved and
    // taken from entry nIndex of list nList of its area; the record owns it
    // with the object and puts it back first.
    void AddDissolvedGroup(CGeometryCombo *pGroup, CGeometryObject *pLast, int nList, long nIndex);

    CDrawObject *m_pDrawObject = nullptr;
    bool m_bOwnObject = false;
    QVector<CGeometryObject *> m_arrChildren;
    QList<CHotJoin> m_listHotJoin;

private:
    // An object's entry in a floating list of its area.
    struct Place
    {
        CDrawObject *pObject = nullptr;
        int nList = -1;
        long nIndex = -1;
    };
    struct Dissolved
    {
        CGeometryCombo *pGroup = nullptr;
        CGeometryObject *pLast = nullptr;
        int nList = -1;
        long nIndex = -1;
    };
    static Place PlaceOf(CDrawObject *pObject);
    // Puts the objects, appended at the ends of their lists, back at their
    // entries (lowest first, so that each lands where it stood).
    static void RestoreOrder(QVector<Place> places);

    int m_nObjectList = -1;
    long m_nObjectIndex = -1;
    // Per derive parent of the object, its index in the parent's children
    // (a group's member order).
    QVector<int> m_arrParentIndex;
    // A group's members in their order.
    QVector<CGeometryObject *> m_arrMembers;
    QVector<Place> m_arrChildPlace;
    QVector<Dissolved> m_arrDissolved;
};

// A property, position or size change of an object: a detached copy holds
// the other state, and each replay swaps the two.
class CMacroModifyDrawObject : public CMacroModifyBase
{
public:
    CMacroModifyDrawObject(CDXTypesetArea *pArea, CDrawObject *pOldCopy, CDrawObject *pObject,
                           bool bStepStart);
    ~CMacroModifyDrawObject() override;
    bool ResolveTarget() override;
    void Undo() override;

    CDrawObject *m_pOldObject = nullptr;
    CDrawObject *m_pDrawObject = nullptr;

private:
    int m_nObjectList = -1;
    long m_nObjectIndex = -1;
};

// A change of an object's place in its object list (its stacking order).
// The object is found by its list and index, not kept by pointer.
class CMacroObjectOrder : public CMacroBase
{
public:
    CMacroObjectOrder(CGeometryObject *pObject, int nOldIndex, int nNewIndex);
    bool ResolveTarget() override;
    void Undo() override;
    void Redo() override;

    qint32 m_nOldIndex = -1;
    qint32 m_nNewIndex = -1;
    // The object changed places with the one at the new index (a step past
    // objects that do not overlap it) instead of moving there.
    bool m_bExchange = false;

private:
    void MoveEntry(int nFrom, int nTo);
    int m_nObjectList = -1;
};

// A change of an object's text relation (wrap mode). The object is found
// by its place (list and index, or its character in the text) after the
// change; undo puts it back at its place before.
class CMacroObjectTextRelation : public CMacroBase
{
public:
    CMacroObjectTextRelation(CGeometryObject *pObject, unsigned char byOldRelation,
                             unsigned char byNewRelation);
    bool ResolveTarget() override;
    void GotoPosition() override {}
    void Undo() override;
    void Redo() override;

    CGeometryObject *m_pObject = nullptr;
    quint8 m_byOldRelation = 0;
    quint8 m_byNewRelation = 0;
    // Places before and after: list number (-1: a character position) and
    // index.
    qint32 m_nOldList = -1;
    long m_nOldIndex = -1;
    qint32 m_nNewList = -1;
    long m_nNewIndex = -1;

private:
    void Apply(bool bToNew);
};

// Table rows moved between the text of an area and a floating table box.
// While the rows stand in the text the record keeps the emptied box; each
// replay moves the rows to the other side.
class CMacroTableConversion : public CMacroBase
{
public:
    // bBoxOut: the rows stand in the text (from nTextPos on) and the box,
    // taken from list nList at nIndex, is handed to the record.
    CMacroTableConversion(CDXTypesetArea *pArea, CDrawObject_Geometry_TableBox *pBox, long nTextPos,
                          int nRows, bool bBoxOut, int nList = -1, long nIndex = -1);
    ~CMacroTableConversion() override;
    void GotoPosition() override {}
    void Undo() override { Toggle(); }
    void Redo() override { Toggle(); }

    CDrawObject_Geometry_TableBox *m_pBox = nullptr;
    qint32 m_nTextPos = -1;
    qint32 m_nRows = 0;
    qint32 m_nList = -1;
    long m_nIndex = -1;
    bool m_bBoxOut = false;

private:
    void Toggle();
};

// A page-setup change: old and new page values of the root.
class CMacroPageSetup : public CMacroBase
{
public:
    CMacroPageSetup() = default;
    bool ResolveTarget() override { return m_pDraTypesetArea != nullptr; }
    void GotoPosition() override {}
    void Undo() override { Apply(false); }
    void Redo() override { Apply(true); }
    // Takes the root's current values as the old ones (before the change)
    // or as the new ones (after it).
    void CaptureOld(CDXDraTypesetArea *pRoot);
    void CaptureNew(CDXDraTypesetArea *pRoot);

    CDXDraTypesetArea *m_pDraTypesetArea = nullptr;
    // (new, old) pairs, in the root's order of its page fields.
    qint32 m_nPageWidth[2] = {0, 0};
    qint32 m_nPageHeight[2] = {0, 0};
    qint32 m_nLeftMargin[2] = {0, 0};
    qint32 m_nRightMargin[2] = {0, 0};
    qint32 m_nTopMargin[2] = {0, 0};
    qint32 m_nBottomMargin[2] = {0, 0};
    quint8 m_bMirrorMargins[2] = {0, 0};
    quint8 m_bLandscape[2] = {0, 0};
    quint8 m_byPaperType[2] = {0, 0};

private:
    void Capture(CDXDraTypesetArea *pRoot, int nSlot);
    void Apply(bool bNew);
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
