#ifndef EDITMACROS_H
#define EDITMACROS_H

// The undo records of the text engine's own edits: a character typed or
// deleted, an object put into an area or taken out of it. Records of
// ranges that may hold table rows are the tables' (tables/tablemacros.h);
// the text engine files those through the root (AddSelectionMacro).

#include "layout/macrobase.h"

#include "foundation/hotjoin.h"

#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QVector>

class CDrawObject;
class CGeometryCombo;
class CGeometryObject;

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
    // The paragraph runs before deleting the last character of a run:
    // putting it back at its place grows the run after, so the runs are
    // put back as they were.
    QVector<quint16> m_arrwParaDsr;
    QVector<qint32> m_arrdwEndCharOfPara;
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
    // Frames again the groups that hold any of objects.
    static void FrameGroupsOf(const QVector<CDrawObject *> &objects);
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
    long m_nPart = -1; // a part of the object at that place (an equation's arrow)
    // Per derive parent of the object, its index in the parent's children
    // (a group's member order).
    QVector<int> m_arrParentIndex;
    // A group's members in their order.
    QVector<CGeometryObject *> m_arrMembers;
    QVector<Place> m_arrChildPlace;
    QVector<Dissolved> m_arrDissolved;
};

// Objects a box drawn around them took into its own area (kind 0): undo
// hands them back to the box's home area, where they lay, redo moves them
// into the box again. Filed after the box's own record, in its step; the box
// and the objects are found by their places, since replays of other records
// may re-create them.
class CMacroTakeOverObjects : public CMacroBase
{
public:
    // One object: its entry in the home area before the box took it, and
    // its entry in the box's area after.
    struct Move
    {
        int nFromList = -1;
        long nFromIndex = -1;
        int nToList = -1;
        long nToIndex = -1;
    };
    // The box stood at entry nBoxBefore of list nBoxList while the objects
    // were still out of it, and stands at nBoxAfter once they are in.
    CMacroTakeOverObjects(CDXTypesetArea *pHome, int nBoxList, long nBoxBefore, long nBoxAfter,
                          const QVector<Move> &moves);
    bool ResolveTarget() override;
    void GotoPosition() override {}
    void Undo() override;
    void Redo() override;

private:
    // The box at its entry, its area and the home area's lists; false when
    // any of them is missing.
    bool Find(long nBoxIndex, CDrawObject *&pBox, CDXTypesetArea *&pBoxArea);
    // Puts the box at nTo of its list.
    void MoveBox(CDrawObject *pBox, long nTo);

    int m_nBoxList = -1;
    long m_nBoxBefore = -1;
    long m_nBoxAfter = -1;
    QVector<Move> m_moves;
};

#endif // EDITMACROS_H
