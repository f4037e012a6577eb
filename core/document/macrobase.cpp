// Undo record base and the stable addresses of areas.

#include "document/macrobase.h"

#include "document/dratypesetarea.h"
#include "layout/typesetarea.h"

#include <QtCore/Qt>

namespace {

// Bounds the walks over owners and their areas; chains are built by code.
constexpr int kMaxDepth = 4096;

// Walking an owner's areas as the caret keys do may move the caret of the
// area the owner stands in (table rows keep it on their line); a lookup
// leaves it where it was.
class CaretKeeper
{
public:
    // With no owner, or an owner whose parent is not an area, m_pArea is null and nothing is put
    // back.
    explicit CaretKeeper(CDrawObject *pOwner)
        : m_pArea(pOwner && pOwner->m_pParent ? pOwner->m_pParent->AsTypesetArea() : nullptr),
          m_nCaret(m_pArea ? m_pArea->m_nCaretPos : 0)
    {
    }
    ~CaretKeeper()
    {
        if (m_pArea)
            m_pArea->m_nCaretPos = m_nCaret;
    }

private:
    // Must stay declared before m_nCaret: members are initialised in this order, and the caret's
    // initialiser reads m_pArea.
    CDXTypesetArea *m_pArea;
    qint64 m_nCaret;
};

// Counts from 0 in the same Key_Right order as the constructor of CDXAreaPath, so a stored number
// finds the same area again. Null when the owner has n areas or fewer.
CDXTypesetArea *NthArea(CDrawObject *pOwner, int n)
{
    CaretKeeper keep(pOwner);
    CDXTypesetArea *pArea = pOwner->GetActiveTypesetArea(Qt::Key_Right, nullptr);
    for (int i = 0; pArea && i < n; ++i)
        pArea = pOwner->GetActiveTypesetArea(Qt::Key_Right, pArea);
    return pArea;
}

} // namespace

// Climbs from the area to its top and notes one step per level: where the owner stands in the
// parent area and which of the owner's areas was meant. An early return, or a climb that finds no
// top, sets neither m_pTop nor m_steps.
CDXAreaPath::CDXAreaPath(CDXTypesetArea *pArea)
{
    CDXTypesetArea *pCur = pArea;
    QVector<Step> steps;
    for (int nDepth = 0; pCur && nDepth < kMaxDepth; ++nDepth) {
        CDXTypesetArea *pParent = pCur->GetParentTypesetArea();
        if (!pParent || pParent == pCur) {
            m_pTop = pCur;
            break;
        }
        CDrawObject *pOwner = pCur;
        int nGuard = 0;
        // Finds the object standing directly in pParent; whatever lies between it and the area is
        // passed over.
        while (pOwner && pOwner->m_pParent != pParent && nGuard++ < kMaxDepth)
            pOwner = pOwner->m_pParent;
        Step step;
        if (pOwner && !Locate(pParent, pOwner, step.nList, step.nIndex)) {
            // An area hung on the document root without standing in its
            // lists is a top area of its own.
            if (pOwner == pCur && static_cast<CDrawObject *>(pParent) == pCur->GetRoot()) {
                m_pTop = pCur;
                break;
            }
            return;
        }
        if (!pOwner)
            return;
        // When the area is itself the listed object it needs no number; Resolve takes a negative
        // nArea for that case.
        if (pOwner != pCur) {
            CaretKeeper keep(pOwner);
            int n = 0;
            CDXTypesetArea *pArea2 = pOwner->GetActiveTypesetArea(Qt::Key_Right, nullptr);
            while (pArea2 && pArea2 != pCur && n < kMaxDepth) {
                pArea2 = pOwner->GetActiveTypesetArea(Qt::Key_Right, pArea2);
                ++n;
            }
            if (pArea2 != pCur)
                return;
            step.nArea = n;
        }
        // Climbing meets the innermost step first, while Resolve walks from the top down.
        steps.prepend(step);
        pCur = pParent;
    }
    if (m_pTop)
        m_steps = steps;
}

// Only the top is kept as a pointer and has to stay alive. Below it positions alone count, so an
// area deleted and made again at the same place is found, provided the document stands as it did
// when the path was taken.
CDXTypesetArea *CDXAreaPath::Resolve() const
{
    CDXTypesetArea *pCur = m_pTop;
    for (const Step &step : m_steps) {
        if (!pCur)
            return nullptr;
        CDrawObject *pOwner = ObjectAt(pCur, step.nList, step.nIndex);
        if (!pOwner)
            return nullptr;
        pCur = step.nArea < 0 ? pOwner->AsTypesetArea() : NthArea(pOwner, step.nArea);
    }
    return pCur;
}

CDrawObject *CDXAreaPath::ObjectAt(CDXTypesetArea *pArea, int nList, long nIndex)
{
    if (!pArea)
        return nullptr;
    // A negative list number means an embedded object, with nIndex its place in the text;
    // otherwise nIndex counts within that object list. Locate writes the same pair.
    if (nList < 0)
        return pArea->GetDrawObject(nIndex);
    QVector<CDrawObject *> *pList = pArea->GetObjectListAt(nList);
    return pList && nIndex >= 0 && nIndex < pList->size() ? pList->at(int(nIndex)) : nullptr;
}

bool CDXAreaPath::Locate(CDXTypesetArea *pArea, CDrawObject *pObject, int &nList, long &nIndex)
{
    if (!pArea || !pObject)
        return false;
    const long nPos = pObject->IsEmbedObject() ? pArea->GetEmbedObjectPos(pObject) : -1;
    if (nPos >= 0) {
        nList = -1;
        nIndex = nPos;
        return true;
    }
    for (int i = 0; i < pArea->GetObjectListCount(); ++i) {
        QVector<CDrawObject *> *pList = pArea->GetObjectListAt(i);
        const int n = pList ? pList->indexOf(pObject) : -1;
        if (n >= 0) {
            nList = i;
            nIndex = n;
            return true;
        }
    }
    return false;
}

CMacroBase::CMacroBase(CDXTypesetArea *pArea, int nPos, short nKind, bool bStepStart)
    : m_pTypesetArea(pArea), m_nCaretPos(nPos), m_nMacroType(nKind), m_bStepStart(bStepStart),
      m_areaPath(pArea)
{
}

CMacroBase::~CMacroBase() = default;

bool CMacroBase::ResolveTarget()
{
    // Without a path, only a record made for no area counts as resolved.
    if (!m_areaPath.IsValid())
        return m_pTypesetArea == nullptr;
    // The old pointer may belong to an area since replaced; GotoPosition works with the one found
    // here.
    m_pTypesetArea = m_areaPath.Resolve();
    return m_pTypesetArea != nullptr;
}

void CMacroBase::GotoPosition()
{
    if (!m_pTypesetArea)
        return;
    if (CDXDraTypesetArea *pRoot = m_pTypesetArea->GetRoot()) {
        pRoot->m_pCurTypesetArea = m_pTypesetArea;
        pRoot->m_nBlockStart = -1;
    }
    // The text may now be shorter than when the position was saved: with length 5, a saved 9
    // becomes 4, and an empty text gives 0. The line below is looked up from this bounded caret.
    const qint64 nLast = qMax(0L, m_pTypesetArea->GetTextLength() - 1);
    m_pTypesetArea->m_nCaretPos = qBound<qint64>(0, m_nCaretPos, nLast);
    m_pTypesetArea->GotoNewLine(m_pTypesetArea->GetLineNo(unsigned(m_pTypesetArea->m_nCaretPos)), false);
}
