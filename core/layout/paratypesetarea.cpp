// The paragraph layer's tables: paragraph runs, line bands, object lists,
// wrap blocks and text hyperlinks; keeping them in step with text and line
// changes, copying, resetting, and their records.

#include "layout/paratypesetarea.h"

#include "layout/documentroot.h"
#include "foundation/filetag.h"
#include "foundation/hyperlink.h"
#include "foundation/paradescr.h"
#include "layout/areaworlds.h"
#include "layout/aroundblock.h"
#include "layout/objectlinks.h"
#include "layout/paramacros.h"
#include "layout/typesetroot.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <memory>

namespace {

template <typename T>
qint64 BytesTo(QIODevice *pDevice, qint64 nEnd)
{
    return std::max<qint64>(0, nEnd - pDevice->pos()) / qint64(sizeof(T));
}

// True when [nStart, nEnd) of the area holds at least one plain character.
bool HasPlainText(CDXTypesetArea *pArea, long nStart, long nEnd)
{
    const long n = std::min<long>(nEnd, pArea->m_arrwFontDsr.size());
    for (long i = std::max<long>(0, nStart); i < n; ++i)
        if (pArea->m_arrwFontDsr.at(int(i)) < DX_FONT_FILLER)
            return true;
    return false;
}

// An object stands in the list its block names. One whose relation names
// another list takes this list's; otherwise deleting it and undoing that
// would move it between lists, and the constructions on it would be left on
// the page while the undo record owns them.
void TakeListRelation(CDXParaTypesetArea *pArea, QVector<CDrawObject *> &list, int nFrom, unsigned char byRelation)
{
    for (int i = nFrom; i < list.size(); ++i) {
        CDrawObject *pObject = list.at(i);
        if (pObject && pArea->GetObjectList(pObject->GetTextRelation()) != &list)
            pObject->SetTextRelation(byRelation);
    }
}

} // namespace

CDXParaTypesetArea::CDXParaTypesetArea(CDrawObject *pOwner)
    : CDXLineTypesetArea(pOwner)
{
}

CDXParaTypesetArea::~CDXParaTypesetArea()
{
    DeleteOwned();
    DXDeleteAreaWorlds(this);
}

void CDXParaTypesetArea::DeleteBlocks()
{
    qDeleteAll(m_listAroundBlock);
    m_listAroundBlock.clear();
    m_wrap = WrapRun();
}

void CDXParaTypesetArea::DeleteOwned()
{
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrBackObject}) {
        QVector<CDrawObject *> objects;
        objects.swap(*pList);
        qDeleteAll(objects);
    }
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    for (tagHyperLink *pLink : qAsConst(m_listHyperLink)) {
        if (pRoot)
            pRoot->RemoveHyperLinkFromMedia(pLink);
        delete pLink;
    }
    m_listHyperLink.clear();
    DeleteBlocks();
}

bool CDXParaTypesetArea::Init(int nSize)
{
    CDXLineTypesetArea::Init(nSize);
    m_arrwLineBand = {0};
    m_arrwParaDsr = {0};
    m_arrdwEndCharOfPara = {1};
    return true;
}

void CDXParaTypesetArea::Assign(CDrawObject *pSrc)
{
    CDXLineTypesetArea::Assign(pSrc);
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pSrc);
    if (!pArea)
        return;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The derived-property replay below the text layer read the source's
    // objects, blocks and links into this area; they are no one's and are
    // freed (the links leave the media list first) with whatever the area
    // held before.
    DeleteOwned();

    m_byVertAlign = pArea->m_byVertAlign;
    m_arrwParaDsr = pArea->m_arrwParaDsr;
    m_arrdwEndCharOfPara = pArea->m_arrdwEndCharOfPara;

    auto cloneList = [](QVector<CDrawObject *> &to, const QVector<CDrawObject *> &from) {
        for (CDrawObject *pSource : from) {
            CDrawObject *pCopy = DXCopyListObject(pSource);
            if (!pCopy)
                continue;
            to.append(pCopy);
        }
    };
    cloneList(m_arrFloatObject, pArea->m_arrFloatObject);
    cloneList(m_arrBackObject, pArea->m_arrBackObject);
    cloneList(m_arrAroundObject, pArea->m_arrAroundObject);

    m_arrwLineBand = pArea->m_arrwLineBand;

    for (CAroundBlock *pSource : qAsConst(pArea->m_listAroundBlock)) {
        auto *pBlock = new CAroundBlock;
        pBlock->CopyHeader(*pSource);
        pBlock->m_arrRect = pSource->m_arrRect;
        for (CDrawObject *pObject : qAsConst(pSource->m_arrObject)) {
            const int i = pArea->m_arrAroundObject.indexOf(pObject);
            // A clone exists for every source object the factory makes.
            if (i >= 0 && i < m_arrAroundObject.size()
                && m_arrAroundObject.size() == pArea->m_arrAroundObject.size())
                pBlock->m_arrObject.append(m_arrAroundObject.at(i));
        }
        if (pBlock->m_arrObject.isEmpty())
            delete pBlock;
        else
            m_listAroundBlock.append(pBlock);
    }

    // The copies of the links are registered with the same media entries
    // as their originals, so that a copied area writes its link targets.
    for (tagHyperLink *pSource : qAsConst(pArea->m_listHyperLink)) {
        auto *pLink = new tagHyperLink(*pSource);
        m_listHyperLink.append(pLink);
        if (pRoot)
            pRoot->AddHyperLinkToMedia(pLink, pRoot->GetEmbedHyperLinkMedia(pSource));
    }
}

void CDXParaTypesetArea::ResetContent()
{
    CDXLineTypesetArea::ResetContent();
    m_byVertAlign = 0;
    const quint16 wFirst = m_arrwParaDsr.isEmpty() ? 0 : m_arrwParaDsr.first();
    m_arrwParaDsr = {wFirst};
    m_arrdwEndCharOfPara = {1};
    m_arrwLineBand = {0};
    DeleteOwned();
}

void CDXParaTypesetArea::ReInit()
{
    CDXLineTypesetArea::ReInit();
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrBackObject})
        for (CDrawObject *pObject : qAsConst(*pList))
            if (pObject)
                pObject->ReInit();
}

void CDXParaTypesetArea::Destory()
{
    CDXLineTypesetArea::Destory();
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrBackObject})
        for (CDrawObject *pObject : qAsConst(*pList))
            if (pObject)
                pObject->Destory();
}

// --- line table ----------------------------------------------------------------------

long CDXParaTypesetArea::GetLineBand(long nLine)
{
    return nLine >= 0 && nLine < m_arrwLineBand.size() ? m_arrwLineBand.at(int(nLine)) : 0;
}

void CDXParaTypesetArea::SetLineBand(long nLine, long nValue)
{
    if (nLine < 0)
        return;
    // The band table follows the line table; entries missing after a read
    // are added as 0.
    while (m_arrwLineBand.size() <= nLine && m_arrwLineBand.size() < GetLineCount())
        m_arrwLineBand.append(0);
    if (nLine < m_arrwLineBand.size())
        m_arrwLineBand.set(int(nLine), quint16(nValue));
}

void CDXParaTypesetArea::InsertLine(long nIndex, long nEnd, long nHeight, long nAscent)
{
    CDXLineTypesetArea::InsertLine(nIndex, nEnd, nHeight, nAscent);
    m_arrwLineBand.insert(int(std::clamp<long>(nIndex, 0, m_arrwLineBand.size())), 0);
}

bool CDXParaTypesetArea::RemoveLine(long nFirst, long nCount)
{
    if (!CDXLineTypesetArea::RemoveLine(nFirst, nCount))
        return false;
    if (nCount > 0 && nFirst >= 0 && nFirst < m_arrwLineBand.size())
        m_arrwLineBand.remove(int(nFirst), int(std::min<long>(nCount, m_arrwLineBand.size() - nFirst)));
    return true;
}

void CDXParaTypesetArea::AdjustObjLine(long nLine, long nDelta)
{
    CDXLineTypesetArea::AdjustObjLine(nLine, nDelta);
    const long nCount = GetLineCount();
    const long nFloor = nLine >= nCount ? std::max<long>(0, nCount - 1) : nLine;
    auto move = [&](CDrawObject *pObject) {
        if (!pObject || pObject->m_nAnchorLine < nLine)
            return;
        const bool bTrusted = pObject->m_anchorText.nLine == pObject->m_nAnchorLine;
        pObject->m_nAnchorLine = qint32(std::max(pObject->m_nAnchorLine + nDelta, nFloor));
        if (bTrusted)
            pObject->m_anchorText.nLine = pObject->m_nAnchorLine;
        pObject->ResetSubAreaPos();
    };
    // While a run that places them runs, they are left for its end to put
    // on their characters' lines: each one has a character it trusts from
    // the run's start on (TypesetAnchorsBegin).
    if (!m_bRunPlacesLineObjects)
        for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrBackObject})
            for (CDrawObject *pObject : qAsConst(*pList))
                if (!DXIsHeaderFooterBox(pObject))
                    move(pObject);
    for (CDrawObject *pObject : qAsConst(m_arrAroundObject))
        move(pObject);
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock))
        if (pBlock->m_nAnchorLine >= nLine)
            pBlock->m_nAnchorLine = qint32(std::max(pBlock->m_nAnchorLine + nDelta, nFloor));
}

template <typename Fn>
void CDXParaTypesetArea::ForEachLineObject(Fn fn)
{
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrBackObject})
        for (CDrawObject *pObject : qAsConst(*pList))
            if (pObject && !DXIsHeaderFooterBox(pObject))
                fn(pObject);
    for (CDrawObject *pObject : qAsConst(m_arrAroundObject))
        if (pObject)
            fn(pObject);
}

qint32 CDXParaTypesetArea::LineStartChar(long nLine, long nTextLen)
{
    const long nAt = GetLineStart(std::clamp<long>(nLine, 0, std::max<long>(0, GetLineCount() - 1)));
    return qint32(std::clamp<long>(nAt, 0, std::max<long>(0, nTextLen - 1)));
}

void CDXParaTypesetArea::TakeAnchorChar(CDrawObject *pObject, long nTextLen)
{
    CDrawObject::AnchorText &a = pObject->m_anchorText;
    if (a.nLine == pObject->m_nAnchorLine && a.nChar >= 0 && a.nChar < nTextLen)
        return;
    a.nChar = LineStartChar(pObject->m_nAnchorLine, nTextLen);
    a.nLine = pObject->m_nAnchorLine;
    a.nCut = 0;
    a.bEdited = false;
}

void CDXParaTypesetArea::TakeAnchorChars(long nTextLen)
{
    if (GetLineCount() <= 0)
        return;
    ForEachLineObject([&](CDrawObject *pObject) { TakeAnchorChar(pObject, nTextLen); });
}

void CDXParaTypesetArea::ShiftAnchorChars(long nTextLen, int n, int p)
{
    const qint64 nRemovedTo = qint64(p) - n;
    const bool bLines = GetLineCount() > 0;
    ForEachLineObject([&](CDrawObject *pObject) {
        if (bLines)
            TakeAnchorChar(pObject, nTextLen);
        CDrawObject::AnchorText &a = pObject->m_anchorText;
        qint64 c = a.nChar;
        if (c < 0)
            return;
        if (n > 0 && c == p && a.nCut > 0) {
            c += std::min(n, int(a.nCut));
            a.nCut = 0;
        } else if (n > 0 && c >= p) {
            c += n;
        } else if (n < 0 && c >= nRemovedTo) {
            c += n;
        } else if (n < 0 && c > p) {
            a.nCut = qint32(c - p);
            c = p;
        }
        if (c != a.nChar)
            a.bEdited = true;
        a.nChar = qint32(c);
    });
}

void CDXParaTypesetArea::TypesetLayoutBegin(bool bWhole)
{
    m_wrapAgain.clear();
    // A character an edit moved carries its object through the layouts
    // that follow an edit, and through their undo. A layout of every line
    // that follows no edit (a new page width, page setup) goes by the first
    // character of each object's line, as that of a reader of the
    // document's record would; the character is kept for an undo. One
    // not trusted is taken from its line's start as the first run begins.
    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    const bool bLines = GetLineCount() > 0;
    ForEachLineObject([&](CDrawObject *pObject) {
        CDrawObject::AnchorText &a = pObject->m_anchorText;
        a.nLineStart = -1;
        if (bWhole && !a.bEdited && bLines && a.nLine == pObject->m_nAnchorLine)
            a.nLineStart = LineStartChar(a.nLine, nTextLen);
    });
}

void CDXParaTypesetArea::TypesetAnchorsBegin()
{
    TakeAnchorChars(std::min(m_strText.size(), m_arrwFontDsr.size()));
}

void CDXParaTypesetArea::TypesetAnchorsEnd(long nFrom, long nTo)
{
    m_nLineEditsLaid = LineTableEdits();
    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    const long nLines = GetLineCount();
    ForEachLineObject([&](CDrawObject *pObject) {
        CDrawObject::AnchorText &a = pObject->m_anchorText;
        const qint32 c = a.nLineStart >= 0 ? a.nLineStart : a.nChar;
        if (a.nLine != pObject->m_nAnchorLine || c < 0 || c >= nTextLen)
            return;
        // The text wraps around a wrapped object, so its line can decide
        // which line holds its character: one line up, the object narrows
        // the line, which sends the character down again. It is moved only
        // by a run that lays its character's line: to that line after an
        // edit of the character, else only where the line is not next to
        // its own.
        const bool bLaid = c >= nFrom && c < nTo;
        if (pObject->IsAroundObject() && !bLaid)
            return;
        // Most characters stay on the object's line (the lines that come and
        // go move it with them): that line is looked at first.
        const long nOwn = pObject->m_nAnchorLine;
        const bool bOwn = nOwn >= 0 && nOwn < nLines && GetLineStart(nOwn) <= c && c < GetLineEnd(nOwn);
        const long nLine = bOwn ? nOwn : GetLineNo(unsigned(c));
        if (pObject->IsAroundObject() && !a.bEdited && std::abs(nLine - long(pObject->m_nAnchorLine)) <= 1)
            return;
        if (bLaid)
            a.bEdited = false;
        if (nLine != pObject->m_nAnchorLine) {
            pObject->m_nAnchorLine = a.nLine = qint32(nLine);
            pObject->ResetSubAreaPos();
        }
    });
    // A block stands on its objects' line.
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        if (pBlock->m_arrObject.isEmpty())
            continue;
        const qint32 nLine = pBlock->m_arrObject.first()->m_nAnchorLine;
        if (pBlock->m_nAnchorLine == nLine)
            continue;
        pBlock->m_nAnchorLine = nLine;
        for (CDrawObject *pObject : qAsConst(pBlock->m_arrObject))
            if (pObject->m_nAnchorLine != nLine) {
                pObject->m_nAnchorLine = nLine;
                pObject->ResetSubAreaPos();
            }
    }
}

void CDXParaTypesetArea::ChangeBehindCaretLine(int n, int nPos)
{
    const int p = nPos < 0 ? int(m_nCaretPos) : nPos;
    // The objects' characters are taken on the lines as they stood before
    // the change, then moved with it. The text may or may not have lost the
    // characters taken out yet.
    ShiftAnchorChars(long(m_strText.size()) + std::max(0, -n), n, p);
    CDXLineTypesetArea::ChangeBehindCaretLine(n, nPos);
    long k = GetParaNo(p);
    if (ShiftParaEnds(k, n, p)) {
        ShiftHyperLinks(n, p);
        return;
    }
    // A run that ended in the removed range lost the paragraph end it ended
    // at: it ends at the start of the paragraph holding the cut, which joins
    // the run of the paragraph end that stays (so a paragraph never lies in
    // two runs), and takes no paragraph before it from its run.
    const qint64 nRemovedTo = n < 0 ? qint64(p) - n : qint64(p);
    qint32 nParaStart = -1;
    auto paraStart = [&]() {
        if (nParaStart < 0)
            nParaStart = ParagraphStartOf(p);
        return nParaStart;
    };
    while (k < m_arrdwEndCharOfPara.size()) {
        // Deleting a paragraph end neither joins nor splits runs: a run
        // goes only when nothing of it is left.
        const qint32 nOld = m_arrdwEndCharOfPara.at(int(k));
        const bool bEndRemoved = nOld > p && nOld <= nRemovedTo;
        const qint32 nEnd = bEndRemoved ? paraStart() : nOld + n;
        // The paragraph that holds the cut now takes the format of the run
        // after it, from its first line on (which may stand above the
        // caret's), and its spacing above with it.
        if (bEndRemoved && (m_nFormatChangedAt < 0 || paraStart() < m_nFormatChangedAt))
            m_nFormatChangedAt = paraStart();
        m_arrdwEndCharOfPara.set(int(k), nEnd);
        const bool bDead = nEnd <= (k > 0 ? m_arrdwEndCharOfPara.at(int(k) - 1) : 0);
        if (bDead && m_arrdwEndCharOfPara.size() > 1) {
            m_arrdwEndCharOfPara.removeAt(int(k));
            if (k < m_arrwParaDsr.size())
                m_arrwParaDsr.removeAt(int(k));
        } else {
            ++k;
        }
    }
    ShiftHyperLinks(n, p);
}

qint32 CDXParaTypesetArea::ParagraphStartOf(qint64 nPos) const
{
    for (int i = int(std::min<qint64>(nPos, m_strText.size())) - 1; i >= 0; --i)
        if (m_strText.at(i).unicode() == 13)
            return i + 1;
    return 0;
}

// The common case of an edit inside one run: every run end from k on moves
// by n. When the ends are known to rise, the move is kept pending (see
// CDXLineEnds); else one pass that vectorises checks them. False, with
// nothing changed, when a run ends in the removed range or is left at or
// before the end before it.
bool CDXParaTypesetArea::ShiftParaEnds(long k, int n, int p)
{
    const long nCount = m_arrdwEndCharOfPara.size();
    if (k >= nCount)
        return true;
    const qint64 nPrev = k > 0 ? m_arrdwEndCharOfPara.at(int(k) - 1) : 0;
    const qint64 nRemovedTo = n < 0 ? qint64(p) - n : qint64(p);
    const qint64 nEndK = m_arrdwEndCharOfPara.at(int(k));
    if (nEndK + n <= nPrev || (nEndK > p && nEndK <= nRemovedTo))
        return false;
    if (m_arrdwEndCharOfPara.IsRising()) {
        // The later ends lie above this one, so none is in the removed range.
        m_arrdwEndCharOfPara.ShiftFrom(int(k), n);
        return true;
    }
    qint32 *pEnd = m_arrdwEndCharOfPara.data();
    const quint32 d = quint32(n);
    const qint32 lo = p, hi = qint32(std::min<qint64>(nRemovedTo, INT32_MAX));
    int nBad = 0;
    for (long j = nCount - 1; j > k; --j) {
        nBad |= int(pEnd[j] <= pEnd[j - 1]) | (int(pEnd[j] > lo) & int(pEnd[j] <= hi));
        pEnd[j] = qint32(quint32(pEnd[j]) + d);
    }
    pEnd[k] = qint32(quint32(pEnd[k]) + d);
    if (!nBad)
        return true;
    for (long j = k; j < nCount; ++j)
        pEnd[j] = qint32(quint32(pEnd[j]) - d);
    return false;
}

void CDXParaTypesetArea::ShiftHyperLinks(int n, int p)
{
    if (m_listHyperLink.ShiftFast(p, n, m_strText.size()))
        return;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    QList<tagHyperLink *> &links = m_listHyperLink.list();
    for (int i = 0; i < links.size();) {
        tagHyperLink *pLink = links.at(i);
        const long nOldStart = pLink->m_nStart, nOldEnd = pLink->m_nEnd;
        long nStart = nOldStart, nEnd = nOldEnd;
        ChangeTextBlockBehindCaretLine(p, n, nStart, nEnd);
        pLink->m_nStart = qint32(nStart);
        pLink->m_nEnd = qint32(nEnd);
        if (nStart >= 0 && HasPlainText(this, nStart, nEnd)) {
            ++i;
            continue;
        }
        if (pRoot) {
            QString strFirst = pLink->m_strTarget, strSecond = pLink->m_strSecond;
            auto *pMacro = new CMacroTextHyperLink(i, char(pLink->m_nKind), nOldStart, nOldEnd, strFirst,
                                                   strSecond, this, int(m_nCaretPos), 1, false);
            pMacro->KeepMedia(pRoot, pLink);
            pRoot->AddUndoMacro(pMacro);
            pRoot->RemoveHyperLinkFromMedia(pLink);
        }
        links.removeAt(i);
        delete pLink;
    }
    // The keys that follow come at the caret.
    m_listHyperLink.KnowSplit(p + std::max(n, 0), m_strText.size());
}

bool CDXParaTypesetArea::IsShowParaMark(long nLine)
{
    if (nLine >= 0 && nLine < GetLineCount() && DXIsTableRow(GetDrawObject(GetLineStart(nLine))))
        return false;
    return CDXLineTypesetArea::IsShowParaMark(nLine);
}

bool CDXParaTypesetArea::LineBeginsParagraph(long nLine)
{
    if (nLine <= 0)
        return true;
    const long i = GetLineStart(nLine) - 1;
    return i >= 0 && i < m_strText.size() && m_strText.at(int(i)).unicode() == 13;
}

QRect CDXParaTypesetArea::GetLineRect(long nLine)
{
    const QRect area = GetRect();
    const long nYCount = m_arrdwLineYPos.size();
    if (nYCount > 0 && nLine >= nYCount)
        nLine = nYCount - 1;
    const long nTop = area.top() + GetLineYPos(nLine);
    long nLeft = area.left(), nRight = area.right();
    if (CAroundBlock *pBlock = GetLineAroundBlock(nLine)) {
        const int nBand = int(GetLineBand(nLine));
        if (nBand >= 0 && nBand < pBlock->m_arrRect.size()) {
            const QRect band = pBlock->m_arrRect.at(nBand);
            nLeft = std::max<long>(area.left() + band.left(), area.left());
            nRight = std::min<long>(area.right(), area.left() + band.right());
        }
    }
    IndentLineRect(nLine, nLeft, nRight, area.left(), area.right());
    return QRect(QPoint(int(nLeft), int(nTop)), QPoint(int(nRight), int(nTop + GetLineHeight(nLine))));
}

int CDXParaTypesetArea::GetLineTop(long nLine)
{
    const long nYCount = m_arrdwLineYPos.size();
    if (nYCount > 0 && nLine >= nYCount)
        nLine = nYCount - 1;
    return int(GetRect().top() + GetLineYPos(nLine));
}

void CDXParaTypesetArea::IndentLineRect(long nLine, long &nLeft, long &nRight, long nLow, long nHigh)
{
    CParaDescr *pPara = nullptr;
    if (GetParaDsr(nLine, &pPara, nullptr, nullptr) < 0 || !pPara)
        return;
    constexpr long kNarrowest = 300;
    const long nRoom = std::max(0L, nHigh - nLow);
    const long nWidth = std::min(kNarrowest, nRoom);
    const long nIndent = long(pPara->m_nLeftIndent)
            + (LineBeginsParagraph(nLine) ? pPara->m_nFirstIndent : pPara->m_nHangIndent);
    nLeft = std::clamp(nLeft + nIndent, nLow, nHigh - nWidth);
    nRight = std::clamp(std::max(nLeft + kNarrowest, nRight - long(pPara->m_nRightIndent)), nLeft + nWidth, nHigh);
}

long CDXParaTypesetArea::GetLineValidWidth(long nLine)
{
    const QRect rc = GetLineRect(nLine);
    long nWidth = rc.right() + 1 - rc.left();
    CItemDescr *pItem = nullptr;
    GetParaDsr(nLine, nullptr, &pItem, nullptr);
    if (pItem) {
        QString strText;
        long nX = 0;
        QSize size;
        if (GetLineItemInfo(nLine, strText, nX, size))
            nWidth -= DXRoot::PixelToMM(this, size.width());
    }
    return nWidth;
}

// --- records ---------------------------------------------------------------------------

bool CDXParaTypesetArea::OnReloadDeriveProperty()
{
    CDXLineTypesetArea::OnReloadDeriveProperty();
    return true;
}

bool CDXParaTypesetArea::ReadRuns(QIODevice *pDevice, qint64 nEnd)
{
    const qint64 nCount = std::max<qint64>(0, nEnd - pDevice->pos()) / 6;
    for (qint64 i = 0; i < nCount; ++i) {
        quint16 wId = 0;
        qint32 nRunEnd = 0;
        if (!DxRead(pDevice, wId) || !DxRead(pDevice, nRunEnd))
            return false;
        m_arrwParaDsr.append(wId);
        m_arrdwEndCharOfPara.append(nRunEnd);
    }
    return true;
}

bool CDXParaTypesetArea::ReadBlocks(QIODevice *pDevice, qint64 nEnd)
{
    quint32 nCount = 0;
    if (!DxRead(pDevice, nCount))
        return false;
    // A block takes at least 18 bytes; counts beyond what is left are data
    // faults.
    if (qint64(nCount) * 18 > std::max<qint64>(0, nEnd - pDevice->pos()))
        return false;
    for (quint32 n = 0; n < nCount; ++n) {
        qint32 v[3] = {0, 0, 0};
        quint32 nBands = 0;
        for (qint32 &x : v)
            if (!DxRead(pDevice, x))
                return false;
        if (!DxRead(pDevice, nBands) || qint64(nBands) * 16 > BytesTo<quint8>(pDevice, nEnd))
            return false;
        auto *pBlock = new CAroundBlock(v[0], v[1], v[2]);
        m_listAroundBlock.append(pBlock);
        for (quint32 b = 0; b < nBands; ++b) {
            qint32 r[4] = {0, 0, 0, 0};
            for (qint32 &x : r)
                if (!DxRead(pDevice, x))
                    return false;
            pBlock->m_arrRect.append(QRect(QPoint(r[0], r[1]), QPoint(r[2], r[3])));
        }
        quint16 nObjects = 0;
        if (!DxRead(pDevice, nObjects) || qint64(nObjects) * 2 > BytesTo<quint8>(pDevice, nEnd))
            return false;
        for (quint16 k = 0; k < nObjects; ++k) {
            quint16 wIndex = 0;
            if (!DxRead(pDevice, wIndex))
                return false;
            pBlock->m_arrObjectIndex.append(wIndex);
        }
    }
    return true;
}

bool CDXParaTypesetArea::Read(QIODevice *pDevice)
{
    m_bRecordDamaged = false;
    const bool bOk = CDXLineTypesetArea::Read(pDevice);
    return bOk && !m_bRecordDamaged;
}

bool CDXParaTypesetArea::ReadLinks(QIODevice *pDevice, qint64 nEnd)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    quint8 byKind = 0;
    while (DxHasBytes(pDevice, 1, nEnd) && DxRead(pDevice, byKind) && !(byKind & 0x80)) {
        auto link = std::make_unique<tagHyperLink>();
        link->m_nKind = byKind;
        qint16 nMedia = -1;
        // Every field and text lies within the record: one cut short by its
        // end is a damaged record.
        if (!DxHasBytes(pDevice, 8, nEnd) || !DxRead(pDevice, link->m_nStart) || !DxRead(pDevice, link->m_nEnd)
            || !ReadString(link->m_strTarget, pDevice, nEnd) || !ReadString(link->m_strSecond, pDevice, nEnd)
            || !DxHasBytes(pDevice, 2, nEnd) || !DxRead(pDevice, nMedia))
            return false;
        tagHyperLink *pLink = link.release();
        m_listHyperLink.append(pLink);
        if (pRoot && nMedia >= 0)
            pRoot->AddHyperLinkToMedia(pLink, nMedia);
    }
    return true;
}

bool CDXParaTypesetArea::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    switch (nTag) {
    case DX_TAG_PARARUNS:
    case DX_TAG_VERTALIGN:
    case DX_TAG_LINEBANDS:
    case DX_TAG_AROUNDBLOCKS:
    case DX_TAG_FLOATOBJECTS:
    case DX_TAG_BACKOBJECTS:
    case DX_TAG_AROUNDOBJECTS:
    case DX_TAG_TEXTLINKS:
    case DX_TAG_PHYSICSWORLD:
        break;
    default:
        return CDXLineTypesetArea::OnLoadDeriveProperty(pDevice, nTag, nLength);
    }
    // The record cursor has checked that the record lies within the data.
    const qint64 nEnd = pDevice->pos() + qint64(nLength);
    switch (nTag) {
    case DX_TAG_PARARUNS:
        if (nLength >= 6)
            ReadRuns(pDevice, nEnd);
        break;
    case DX_TAG_VERTALIGN:
        DxRead(pDevice, m_byVertAlign);
        break;
    case DX_TAG_LINEBANDS: {
        const qint64 nCount = BytesTo<quint16>(pDevice, nEnd);
        for (qint64 i = 0; i < nCount; ++i) {
            quint16 w = 0;
            if (!DxRead(pDevice, w))
                break;
            m_arrwLineBand.append(w);
        }
        break;
    }
    case DX_TAG_AROUNDBLOCKS:
        ReadBlocks(pDevice, nEnd);
        break;
    case DX_TAG_FLOATOBJECTS: {
        const int nFrom = m_arrFloatObject.size();
        if (!LoadObjects(pDevice, m_arrFloatObject, nEnd))
            m_bRecordDamaged = true;
        TakeListRelation(this, m_arrFloatObject, nFrom, 0x40);
        break;
    }
    case DX_TAG_BACKOBJECTS: {
        const int nFrom = m_arrBackObject.size();
        if (!LoadObjects(pDevice, m_arrBackObject, nEnd))
            m_bRecordDamaged = true;
        TakeListRelation(this, m_arrBackObject, nFrom, 0x80);
        break;
    }
    case DX_TAG_AROUNDOBJECTS: {
        const int nFrom = m_arrAroundObject.size();
        if (!LoadObjects(pDevice, m_arrAroundObject, nEnd))
            m_bRecordDamaged = true;
        TakeListRelation(this, m_arrAroundObject, nFrom, 0x30);
        break;
    }
    case DX_TAG_TEXTLINKS:
        if (!ReadLinks(pDevice, nEnd))
            m_bRecordDamaged = true;
        break;
    case DX_TAG_PHYSICSWORLD:
        OnLoadPhysicsWorld(pDevice, nTag, nLength);
        break;
    default:
        break;
    }
    return true;
}

bool CDXParaTypesetArea::OnLoadPhysicsWorld(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag == DX_TAG_PHYSICSWORLD && !m_pActiveWorld) {
        // No world of this area reads it (simulation frames' areas do): the
        // record is kept whole.
        m_baPhysicsWorld = pDevice->read(nLength);
        m_bHasPhysicsWorld = true;
    }
    return false;
}

void CDXParaTypesetArea::OnSavePhysicsWorld(QIODevice *pDevice)
{
    if (!m_pActiveWorld && !m_bHasPhysicsWorld)
        return;
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_PHYSICSWORLD);
    if (m_pActiveWorld) {
        DXWriteAreaWorld(this, pDevice);
        DxWriteEndMark(pDevice);
    } else {
        pDevice->write(m_baPhysicsWorld);
    }
    block.End();
}

void CDXParaTypesetArea::WriteBlocks(QIODevice *pDevice)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_AROUNDBLOCKS);
    DxWrite<quint32>(pDevice, quint32(m_listAroundBlock.size()));
    for (CAroundBlock *pBlock : qAsConst(m_listAroundBlock)) {
        DxWrite<qint32>(pDevice, pBlock->m_nAnchorLine);
        DxWrite<qint32>(pDevice, pBlock->m_nTop);
        DxWrite<qint32>(pDevice, pBlock->m_nBottom);
        DxWrite<quint32>(pDevice, quint32(pBlock->m_arrRect.size()));
        for (const QRect &r : qAsConst(pBlock->m_arrRect)) {
            DxWrite<qint32>(pDevice, r.left());
            DxWrite<qint32>(pDevice, r.top());
            DxWrite<qint32>(pDevice, r.right());
            DxWrite<qint32>(pDevice, r.bottom());
        }
        // Objects not yet resolved keep the indexes they were read with.
        const bool bResolved = !pBlock->m_arrObject.isEmpty() || pBlock->m_arrObjectIndex.isEmpty();
        const int nObjects = bResolved ? pBlock->m_arrObject.size() : pBlock->m_arrObjectIndex.size();
        DxWrite<quint16>(pDevice, quint16(std::min(nObjects, 0xFFFF)));
        for (int k = 0; k < std::min(nObjects, 0xFFFF); ++k) {
            const int i = bResolved ? m_arrAroundObject.indexOf(pBlock->m_arrObject.at(k))
                                    : pBlock->m_arrObjectIndex.at(k);
            DxWrite<quint16>(pDevice, quint16(i < 0 ? m_arrAroundObject.size() : i));
        }
    }
    block.End();
}

void CDXParaTypesetArea::WriteLinks(QIODevice *pDevice)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_TEXTLINKS);
    for (tagHyperLink *pLink : qAsConst(m_listHyperLink)) {
        DxWrite<quint8>(pDevice, quint8(pLink->m_nKind & 0x7F));
        DxWrite<qint32>(pDevice, pLink->m_nStart);
        DxWrite<qint32>(pDevice, pLink->m_nEnd);
        WriteString(pLink->m_strTarget, pDevice);
        WriteString(pLink->m_strSecond, pDevice);
        DxWrite<qint16>(pDevice, qint16(pRoot ? pRoot->GetEmbedHyperLinkMedia(pLink) : -1));
    }
    DxWrite<quint8>(pDevice, 0xFF);
    block.End();
}

void CDXParaTypesetArea::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDXLineTypesetArea::OnSaveDeriveProperty(pDevice);
    const int nRuns = std::min(m_arrwParaDsr.size(), m_arrdwEndCharOfPara.size());
    if (!(nRuns == 1 && m_arrwParaDsr.at(0) == 0 && m_arrdwEndCharOfPara.at(0) == 1) && nRuns > 0) {
        CDxRecordBuffer out(pDevice, 6 + 6L * nRuns);
        out.Put<quint16>(DX_TAG_PARARUNS);
        out.Put<quint32>(quint32(6 * nRuns));
        for (int i = 0; i < nRuns; ++i) {
            out.Put<quint16>(m_arrwParaDsr.at(i));
            out.Put<qint32>(m_arrdwEndCharOfPara.at(i));
        }
    }
    if (m_byVertAlign != 0) {
        DxWrite<quint16>(pDevice, DX_TAG_VERTALIGN);
        DxWrite<quint32>(pDevice, 1);
        DxWrite<quint8>(pDevice, m_byVertAlign);
    }
    const int nLines = int(GetLineCount());
    bool bBands = false;
    for (int i = 0; i < nLines && !bBands; ++i)
        bBands = GetLineBand(i) != 0;
    if (bBands) {
        CDxRecordBuffer out(pDevice, 6 + 2L * nLines);
        out.Put<quint16>(DX_TAG_LINEBANDS);
        out.Put<quint32>(quint32(2 * nLines));
        for (int i = 0; i < nLines; ++i)
            out.Put<quint16>(quint16(GetLineBand(i)));
    }
    WriteBlocks(pDevice);
    OnSavePhysicsWorld(pDevice);
    if (!m_arrFloatObject.isEmpty())
        SaveObjects(pDevice, m_arrFloatObject, DX_TAG_FLOATOBJECTS, true);
    if (!m_arrBackObject.isEmpty())
        SaveObjects(pDevice, m_arrBackObject, DX_TAG_BACKOBJECTS, true);
    if (!m_arrAroundObject.isEmpty())
        SaveObjects(pDevice, m_arrAroundObject, DX_TAG_AROUNDOBJECTS, true);
    if (!m_listHyperLink.isEmpty())
        WriteLinks(pDevice);
}

void CDXParaTypesetArea::OnAfterLoadDeriveProperty()
{
    CDXLineTypesetArea::OnAfterLoadDeriveProperty();
    m_wrap = WrapRun();
    if (m_arrwParaDsr.isEmpty())
        m_arrwParaDsr.append(0);
    if (m_arrdwEndCharOfPara.isEmpty())
        m_arrdwEndCharOfPara.append(1);
    for (int b = 0; b < m_listAroundBlock.size();) {
        CAroundBlock *pBlock = m_listAroundBlock.at(b);
        bool bOk = true;
        if (!pBlock->m_arrObjectIndex.isEmpty()) {
            pBlock->m_arrObject.clear();
            for (quint16 w : qAsConst(pBlock->m_arrObjectIndex)) {
                if (w >= m_arrAroundObject.size() || pBlock->m_arrObject.contains(m_arrAroundObject.at(w))) {
                    bOk = false;
                    break;
                }
                pBlock->m_arrObject.append(m_arrAroundObject.at(w));
            }
            pBlock->m_arrObjectIndex.clear();
        }
        if (!bOk) {
            delete m_listAroundBlock.takeAt(b);
            continue;
        }
        ++b;
    }
    if (m_arrwLineBand.isEmpty() && GetLineCount() > 0)
        m_arrwLineBand.fill(0, int(GetLineCount()));
}

bool CDXParaTypesetArea::CheckContent(bool bRepair)
{
    bool bOk = CDXLineTypesetArea::CheckContent(bRepair);
    // Runs and bands line up with the text and the lines; the last run ends
    // at the text's end.
    const int nRuns = std::min(m_arrwParaDsr.size(), m_arrdwEndCharOfPara.size());
    if (m_arrwParaDsr.size() != m_arrdwEndCharOfPara.size() || nRuns == 0) {
        bOk = false;
        if (bRepair) {
            m_arrwParaDsr.resize(std::max(1, nRuns));
            m_arrdwEndCharOfPara.resize(std::max(1, nRuns));
        }
    }
    if (bRepair && !m_arrdwEndCharOfPara.isEmpty()) {
        const qint32 nLen = qint32(m_strText.size());
        for (int i = 0; i < m_arrdwEndCharOfPara.size(); ++i)
            if (const qint32 e = m_arrdwEndCharOfPara.at(i); e < 0 || e > nLen) {
                m_arrdwEndCharOfPara.set(i, std::clamp(e, 0, nLen));
                bOk = false;
            }
        if (m_arrdwEndCharOfPara.last() != nLen) {
            m_arrdwEndCharOfPara.last() = nLen;
            bOk = false;
        }
    }
    if (m_arrwLineBand.size() != GetLineCount()) {
        bOk = false;
        if (bRepair)
            m_arrwLineBand.resize(int(GetLineCount()));
    }
    // Blocks hold objects of the wrap list only.
    if (bRepair)
        m_wrap = WrapRun();
    for (int b = 0; bRepair && b < m_listAroundBlock.size();) {
        CAroundBlock *pBlock = m_listAroundBlock.at(b);
        for (int k = pBlock->m_arrObject.size() - 1; k >= 0; --k)
            if (!m_arrAroundObject.contains(pBlock->m_arrObject.at(k)))
                pBlock->m_arrObject.removeAt(k);
        if (pBlock->m_arrObject.isEmpty() && pBlock->m_arrObjectIndex.isEmpty()) {
            delete m_listAroundBlock.takeAt(b);
            bOk = false;
            continue;
        }
        ++b;
    }
    return bOk;
}

void CDXParaTypesetArea::OnSaveSelectionDeriveProperty(QIODevice *pDevice, long nFrom, long nTo)
{
    const long a = GetParaNo(int(nFrom));
    const long b = GetParaNo(int(nTo));
    const int nRuns = std::min(m_arrwParaDsr.size(), m_arrdwEndCharOfPara.size());
    if (nRuns > 0 && b >= a) {
        DxWrite<quint16>(pDevice, DX_TAG_PARARUNS);
        DxWrite<quint32>(pDevice, quint32(6 * (b - a + 1)));
        for (long k = a; k <= b; ++k) {
            DxWrite<quint16>(pDevice, m_arrwParaDsr.at(int(k)));
            DxWrite<qint32>(pDevice, qint32(k < b ? m_arrdwEndCharOfPara.at(int(k)) - nFrom : nTo - nFrom));
        }
    }
    const long e = GetLineNo(unsigned(std::max<long>(0, nFrom)));
    const long g = GetLineNo(unsigned(std::max<long>(0, nTo)));
    const long nFirst = nFrom == GetLineStart(e) ? e - 1 : e;
    const long nLast = nTo == GetLineStart(g) ? g : g - 1;
    if (nLast < nFirst + 1)
        return;
    const bool bTop = nFirst >= 0;
    const bool bBottom = nLast < GetLineCount() - 1;
    const long nBandTop = bTop ? GetLineYPos(nFirst) + GetLineHeight(nFirst) + GetRect().top() : 0;
    const long nBandBottom = bBottom ? GetLineYPos(nLast + 1) + GetRect().top() : 0;
    const long nLineY = GetLineYPos(e);
    const struct { QVector<CDrawObject *> *pList; quint16 nTag; } lists[] = {
        {&m_arrFloatObject, DX_TAG_FLOATOBJECTS},
        {&m_arrBackObject, DX_TAG_BACKOBJECTS},
        {&m_arrAroundObject, DX_TAG_AROUNDOBJECTS},
    };
    for (const auto &l : lists) {
        if (l.pList->isEmpty())
            continue;
        QVector<CDrawObject *> subset;
        QVector<qint32> oldY;
        for (CDrawObject *pObject : qAsConst(*l.pList)) {
            if (!pObject)
                continue;
            const QRect r = pObject->GetRect();
            if ((bTop && r.top() < nBandTop) || (bBottom && r.bottom() > nBandBottom))
                continue;
            subset.append(pObject);
            oldY.append(pObject->m_nY);
            pObject->m_nY = qint32(r.top() - GetRect().top() - nLineY);
        }
        SaveObjects(pDevice, subset, l.nTag, true);
        for (int i = 0; i < subset.size(); ++i)
            subset.at(i)->m_nY = oldY.at(i);
    }
}
