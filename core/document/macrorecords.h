#ifndef MACRORECORDS_H
#define MACRORECORDS_H

// The undo records of the root's commands: format changes of ranges, an
// object's properties, place and wrap mode, table boxes, page setup and the
// typing font; with the text engine's (layout/editmacros.h) and the
// tables' records (tables/tablemacros.h).

#include "layout/editmacros.h"
#include "tables/tablemacros.h"

#include <QtCore/QBuffer>
#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>

class CDrawObject;
class CDXDraTypesetArea;
class CGeometryCombo;
class CGeometryObject;
class CDrawObject_Geometry_TableBox;

// An object's record as its container writes it, to tell whether a command
// changed the object.
QByteArray DXWrittenRecord(CDrawObject *pObject);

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

// A property, position or size change of an object: a detached copy holds
// the other state, and each replay swaps the two.
class CMacroModifyDrawObject : public CMacroModifyBase
{
public:
    // The objects that follow an object (its constructions, the partners
    // joined to it) as they stand before a change of it. The recorder takes
    // them before the change and hands them to the record made after it,
    // so that a replay puts each back as it was instead of following it
    // anew from its restored parents (which need not give the same frame).
    class Followers
    {
    public:
        Followers() = default;
        explicit Followers(CDrawObject *pObject);
        ~Followers();
        Followers(const Followers &) = delete;
        Followers &operator=(const Followers &) = delete;

    private:
        friend class CMacroModifyDrawObject;
        // (live object, detached copy of its state before the change)
        QVector<QPair<CGeometryObject *, CDrawObject *>> m_copies;
    };

    CMacroModifyDrawObject(CDXTypesetArea *pArea, CDrawObject *pOldCopy, CDrawObject *pObject,
                           bool bStepStart);
    ~CMacroModifyDrawObject() override;
    // Takes the copies (and their ownership) of the followers that are
    // still in the document.
    void KeepFollowers(Followers &followers);
    bool ResolveTarget() override;
    void Undo() override;

    CDrawObject *m_pOldObject = nullptr;
    CDrawObject *m_pDrawObject = nullptr;
    // What the pages of the object's simulation item showed before the
    // change (the copy has no item to keep them); empty when it has none.
    QByteArray m_baOldItemValues;

private:
    // Copies of the kept followers' state of now (an entry per follower,
    // null pair where it is no longer found); then each follower takes its
    // kept state and its copy the state of now. Returns the objects put
    // back.
    QVector<QPair<CGeometryObject *, CDrawObject *>> FollowersNow() const;
    QVector<CGeometryObject *> PutFollowersBack(const QVector<QPair<CGeometryObject *, CDrawObject *>> &now);

    int m_nObjectList = -1;
    long m_nObjectIndex = -1;
    // A follower by its place (its area and list entry), with the other
    // state it takes at the next replay.
    struct Follower
    {
        CDrawObject *pCopy = nullptr;
        CDXAreaPath path;
        int nList = -1;
        long nIndex = -1;
    };
    QVector<Follower> m_followers;
    long m_nPart = -1; // a part of the object at that place (an equation's arrow)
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
