#ifndef MACROBASE_H
#define MACROBASE_H

// Undo records: the abstract record, the base of records that swap a second
// state with the document's, and the record whose addition clears the
// history. Concrete records are in macrorecords.h.

#include <QtCore/QObject>
#include <QtCore/QVector>

class CDrawObject;
class CDXTypesetArea;

// Where an area sits in its document, so that a record finds it again after
// undo and redo replaced the areas around it: from the top area down, for
// each level the owner object (by the character that stands for it, or by
// its place in a floating list) and which of the owner's areas it is.
class CDXAreaPath
{
public:
    CDXAreaPath() = default;
    explicit CDXAreaPath(CDXTypesetArea *pArea);

    // The area the path names now, or null when the document no longer has
    // such an area.
    CDXTypesetArea *Resolve() const;
    bool IsValid() const { return m_pTop != nullptr; }
    CDXTypesetArea *Top() const { return m_pTop; }

    // The object at a stored location inside an area: the character at pos
    // (nList < 0) or entry nIndex of object list nList.
    static CDrawObject *ObjectAt(CDXTypesetArea *pArea, int nList, long nIndex);
    // Location of an object in its parent area (false when not found).
    static bool Locate(CDXTypesetArea *pArea, CDrawObject *pObject, int &nList, long &nIndex);

private:
    struct Step
    {
        int nList = -1;   // -1: owner found by its character position
        long nIndex = 0;  // character position or list index
        int nArea = -1;   // -1: the owner is the area itself
    };
    CDXTypesetArea *m_pTop = nullptr; // the document's top area
    QVector<Step> m_steps;
};

class CMacroBase : public QObject
{
public:
    CMacroBase() = default;
    CMacroBase(CDXTypesetArea *pArea, int nPos, short nKind, bool bStepStart);
    ~CMacroBase() override;

    // Finds the record's area again before a replay; false when it is gone.
    virtual bool ResolveTarget();
    virtual void GotoPosition();
    virtual void AddSucceed() {}
    virtual void AddFail() {}
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    CDXTypesetArea *m_pTypesetArea = nullptr;
    qint64 m_nCaretPos = -1;
    short m_nMacroType = 2;
    bool m_bStepStart = true;

protected:
    CDXAreaPath m_areaPath;
};

class CMacroModifyBase : public CMacroBase
{
public:
    using CMacroBase::CMacroBase;
    void Redo() override { Undo(); }
};

class CMacroEmpty : public CMacroBase
{
public:
    CMacroEmpty() = default;
    bool ResolveTarget() override { return true; }
    void Undo() override {}
    void Redo() override {}
};

#endif // MACROBASE_H
