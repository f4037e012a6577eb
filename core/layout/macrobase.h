#ifndef MACROBASE_H
#define MACROBASE_H

// Undo records: the abstract record, the base of records that swap a second
// state with the document's, and the record whose addition clears the
// history. The root files them (CDXDocumentRoot::AddUndoMacro); concrete
// records are in layout/editmacros.h, tables/tablemacros.h and
// document/macrorecords.h.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>

class CDrawObject;
class CDXTypesetArea;
class CDXParaTypesetArea;
class QBuffer;
class QIODevice;
struct tagHyperLink;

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
    // The same for an object that may be a part of another one (see
    // CDrawObject::GetPartIndex): the owner's location and the part's
    // index, or -1 in nPart for an object of the area itself.
    static bool Locate(CDXTypesetArea *pArea, CDrawObject *pObject, int &nList, long &nIndex, long &nPart);
    static CDrawObject *ObjectAt(CDXTypesetArea *pArea, int nList, long nIndex, long nPart);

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

// What the records of text edits share.
namespace DXMacroText {

// A selection image of [nFrom, nTo) of the area (-1, -1: all of it), in the
// native flavour whatever file is open.
void WriteImage(CDXTypesetArea *pArea, QIODevice *pDevice, int nFrom, int nTo, bool bWithFloating);
// Puts a selection image back at the area's caret.
void InsertImage(CDXTypesetArea *pArea, QBuffer &buffer);
// The indexes in the area's embedded-object list of the objects whose
// characters lie in [from, to) (either order), in text order.
QVector<int> ObjectIndexes(CDXTypesetArea *pArea, long nFrom, long nTo);
// Moves the objects an image put back (from index nBefore on) to the
// indexes they had when it was written.
void RestoreObjectIndexes(CDXTypesetArea *pArea, int nBefore, const QVector<int> &indexes);
// Removes the area's range [pos, end) (either order) as a selection.
bool DeleteRange(CDXTypesetArea *pArea, qint64 nPos, qint64 nEnd);
// The text links of an area; null for an area without any.
QList<tagHyperLink *> *LinksOf(CDXTypesetArea *pArea);
// Puts link k back on the range it had before a deletion.
bool RestoreLinkRange(CDXTypesetArea *pArea, int k, qint32 nStart, qint32 nEnd);
// Marks the view of the area's document for redrawing.
void MarkRedraw(CDXTypesetArea *pArea);
// Gives a paragraph area the paragraph runs it had (ids and ends) where its
// own differ, and lays it out again from the line of nAt.
void RestoreParaRuns(CDXTypesetArea *pArea, const QVector<quint16> &ids, const QVector<qint32> &ends, qint64 nAt);
// The same without the layout: the next one lays again every line whose
// paragraph format the runs put back change. False where they are the same.
bool PutBackParaRuns(CDXParaTypesetArea *pPara, const QVector<quint16> &ids, const QVector<qint32> &ends);

} // namespace DXMacroText

#endif // MACROBASE_H
