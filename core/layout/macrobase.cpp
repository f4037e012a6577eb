// Undo record base and the stable addresses of areas.

#include "layout/macrobase.h"

#include "foundation/filetag.h"
#include "foundation/hyperlink.h"
#include "layout/documentroot.h"
#include "layout/linetypesetarea.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QBuffer>
#include <QtCore/Qt>

#include <algorithm>

namespace {

// Bounds the walks over owners and their areas; chains are built by code.
constexpr int kMaxDepth = 4096;

// Walking an owner's areas as the caret keys do may move the caret of the
// area the owner stands in (table rows keep it on their line); a lookup
// leaves it where it was.
class CaretKeeper
{
public:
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
    CDXTypesetArea *m_pArea;
    qint64 m_nCaret;
};

CDXTypesetArea *NthArea(CDrawObject *pOwner, int n)
{
    CaretKeeper keep(pOwner);
    CDXTypesetArea *pArea = pOwner->GetActiveTypesetArea(Qt::Key_Right, nullptr);
    for (int i = 0; pArea && i < n; ++i)
        pArea = pOwner->GetActiveTypesetArea(Qt::Key_Right, pArea);
    return pArea;
}

} // namespace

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
        while (pOwner && pOwner->m_pParent != pParent && nGuard++ < kMaxDepth)
            pOwner = pOwner->m_pParent;
        Step step;
        if (pOwner && !Locate(pParent, pOwner, step.nList, step.nIndex)) {
            // An area hung on the document root without standing in its
            // lists is a top area of its own.
            CDXDocumentRoot *pRoot = pCur->GetDocumentRoot();
            if (pOwner == pCur && pRoot && pParent == pRoot->GetRootTextArea()) {
                m_pTop = pCur;
                break;
            }
            return;
        }
        if (!pOwner)
            return;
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
        steps.prepend(step);
        pCur = pParent;
    }
    if (m_pTop)
        m_steps = steps;
}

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

bool CDXAreaPath::Locate(CDXTypesetArea *pArea, CDrawObject *pObject, int &nList, long &nIndex, long &nPart)
{
    nPart = -1;
    if (Locate(pArea, pObject, nList, nIndex))
        return true;
    CDrawObject *pOwner = pObject ? pObject->m_pParent : nullptr;
    const long k = pOwner ? pOwner->GetPartIndex(pObject) : -1;
    if (k < 0 || !Locate(pArea, pOwner, nList, nIndex))
        return false;
    nPart = k;
    return true;
}

CDrawObject *CDXAreaPath::ObjectAt(CDXTypesetArea *pArea, int nList, long nIndex, long nPart)
{
    CDrawObject *pObject = ObjectAt(pArea, nList, nIndex);
    return pObject && nPart >= 0 ? pObject->GetPartAt(nPart) : pObject;
}

CMacroBase::CMacroBase(CDXTypesetArea *pArea, int nPos, short nKind, bool bStepStart)
    : m_pTypesetArea(pArea), m_nCaretPos(nPos), m_nMacroType(nKind), m_bStepStart(bStepStart),
      m_areaPath(pArea)
{
}

CMacroBase::~CMacroBase() = default;

bool CMacroBase::ResolveTarget()
{
    if (!m_areaPath.IsValid())
        return m_pTypesetArea == nullptr;
    m_pTypesetArea = m_areaPath.Resolve();
    return m_pTypesetArea != nullptr;
}

void CMacroBase::GotoPosition()
{
    if (!m_pTypesetArea)
        return;
    if (CDXDocumentRoot *pRoot = m_pTypesetArea->GetDocumentRoot()) {
        pRoot->m_pCurTypesetArea = m_pTypesetArea;
        pRoot->m_nBlockStart = -1;
    }
    const qint64 nLast = qMax(0L, m_pTypesetArea->GetTextLength() - 1);
    m_pTypesetArea->m_nCaretPos = qBound<qint64>(0, m_nCaretPos, nLast);
    m_pTypesetArea->GotoNewLine(m_pTypesetArea->GetLineNo(unsigned(m_pTypesetArea->m_nCaretPos)), false);
}

// --- what the records of text edits share -------------------------------------

namespace DXMacroText {


// A selection image of the area; images are always native (see
// CDXFlavourScope), whatever file is open.
void WriteImage(CDXTypesetArea *pArea, QIODevice *pDevice, int nFrom, int nTo, bool bWithFloating)
{
    const CDXNativeFlavour native;
    pArea->WriteSelection(pDevice, nFrom, nTo, bWithFloating);
}

// Puts a selection image back at the area's caret.
void InsertImage(CDXTypesetArea *pArea, QBuffer &buffer)
{
    if (!pArea || !buffer.isOpen())
        return;
    buffer.seek(0);
    CDXLineTypesetArea scratch(pArea);
    scratch.m_bFragment = true;
    {
        const CDXNativeFlavour native;
        scratch.Read(&buffer);
    }
    pArea->InsertArea(&scratch, false);
}

// The indexes in the area's embedded-object list of the objects whose
// characters lie in [from, to) (either order), in text order.
QVector<int> ObjectIndexes(CDXTypesetArea *pArea, long nFrom, long nTo)
{
    QVector<int> indexes;
    const long lo = std::max(0L, std::min(nFrom, nTo));
    const long hi = std::min<long>(std::max(nFrom, nTo), pArea->m_arrwFontDsr.size());
    for (long i = lo; i < hi; ++i) {
        const quint16 w = pArea->m_arrwFontDsr.at(int(i));
        if ((w & 0x8000) && w != 0x7FFF && int(w & 0x7FFF) < pArea->m_arrEmbedObject.size())
            indexes.append(w & 0x7FFF);
    }
    return indexes;
}

// Objects of an image put back come at the end of the area's embedded list,
// in text order, from index nBefore on: each goes back to the index it had
// when the image was written, so the document is as it was.
void RestoreObjectIndexes(CDXTypesetArea *pArea, int nBefore, const QVector<int> &indexes)
{
    QVector<CDrawObject *> &list = pArea->m_arrEmbedObject;
    const int n = list.size();
    if (nBefore < 0 || n - nBefore != indexes.size())
        return;
    // Each object put back goes to the index it had; the others keep their
    // order in the indexes left, as moving the objects back one by one (in
    // the order of their indexes) leaves them, in one pass over the text.
    QVector<int> to(n, -1);
    QVector<bool> taken(n, false);
    bool bDistinct = true;
    for (int k = 0; bDistinct && k < indexes.size(); ++k) {
        const int t = indexes.at(k);
        bDistinct = t >= 0 && t < n && !taken.at(t);
        if (bDistinct) {
            taken[t] = true;
            to[nBefore + k] = t;
        }
    }
    if (bDistinct) {
        for (int i = 0, slot = 0; i < nBefore; ++i) {
            while (taken.at(slot))
                ++slot;
            to[i] = slot++;
        }
        pArea->PermuteEmbedObjects(to);
        return;
    }
    QVector<QPair<int, CDrawObject *>> moves;
    for (int k = 0; k < indexes.size(); ++k)
        moves.append({indexes.at(k), list.at(nBefore + k)});
    std::sort(moves.begin(), moves.end(),
              [](const QPair<int, CDrawObject *> &a, const QPair<int, CDrawObject *> &b) { return a.first < b.first; });
    for (const auto &m : qAsConst(moves))
        pArea->MoveEmbedObject(list.indexOf(m.second), m.first);
}

// Removes the area's range [pos, end) (either order) as a selection.
bool DeleteRange(CDXTypesetArea *pArea, qint64 nPos, qint64 nEnd)
{
    CDXDocumentRoot *pRoot = pArea ? pArea->GetDocumentRoot() : nullptr;
    if (!pRoot)
        return false;
    pArea->m_nCaretPos = nPos;
    pRoot->m_nBlockStart = nEnd;
    pArea->DeleteSelection();
    return true;
}

QList<tagHyperLink *> *LinksOf(CDXTypesetArea *pArea)
{
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pArea);
    return pPara ? &pPara->m_listHyperLink.list() : nullptr;
}

// Puts link k back on the range it had before a deletion. Insertion of the
// removed text moves a link that starts where the text goes back and never
// widens one that ends there, so the range is set rather than shifted.
bool RestoreLinkRange(CDXTypesetArea *pArea, int k, qint32 nStart, qint32 nEnd)
{
    QList<tagHyperLink *> *pLinks = LinksOf(pArea);
    if (!pLinks || k < 0 || k >= pLinks->size() || nStart < 0 || nEnd < nStart)
        return false;
    tagHyperLink *pLink = pLinks->at(k);
    pLink->m_nStart = nStart;
    pLink->m_nEnd = nEnd;
    return true;
}

void MarkRedraw(CDXTypesetArea *pArea)
{
    if (CDXDocumentRoot *pRoot = pArea ? pArea->GetDocumentRoot() : nullptr)
        pRoot->m_bRedraw = true;
}

void RestoreParaRuns(CDXTypesetArea *pArea, const QVector<quint16> &ids, const QVector<qint32> &ends, qint64 nAt)
{
    auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pArea);
    if (pPara && PutBackParaRuns(pPara, ids, ends))
        pPara->Typeset(pPara->GetLineNo(unsigned(std::max<qint64>(0, nAt))), -1);
}

bool PutBackParaRuns(CDXParaTypesetArea *pPara, const QVector<quint16> &ids, const QVector<qint32> &ends)
{
    const QVector<qint32> nowEnds = pPara->m_arrdwEndCharOfPara;
    const QVector<quint16> nowIds = pPara->m_arrwParaDsr;
    if (nowIds == ids && nowEnds == ends)
        return false;
    pPara->m_arrwParaDsr = ids;
    pPara->m_arrdwEndCharOfPara = ends;
    // The characters whose paragraph format the runs put back change: every
    // line from the one before their first paragraph to their last is laid
    // again, so that none of them only moves and keeps its old spacing.
    qint64 lo = -1, hi = -1;
    for (int i = 0, j = 0; i < nowEnds.size() && j < ends.size();) {
        const qint64 from = std::max(i > 0 ? nowEnds.at(i - 1) : 0, j > 0 ? ends.at(j - 1) : 0);
        const qint64 to = std::min(nowEnds.at(i), ends.at(j));
        if (to > from && nowIds.value(i) != ids.value(j)) {
            if (lo < 0)
                lo = from;
            hi = to;
        }
        if (nowEnds.at(i) == to)
            ++i;
        if (ends.at(j) == to)
            ++j;
    }
    if (lo >= 0)
        pPara->FormatChangedIn(lo, hi);
    return true;
}

} // namespace DXMacroText
