// Pages of the document body and their slide transitions.

#include "layout/pagetypesetarea.h"

#include "layout/documentroot.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

CDXPageTypesetArea::CDXPageTypesetArea(CDrawObject *pParent)
    : CDXParaTypesetArea(pParent)
{
}

CDXPageTypesetArea::~CDXPageTypesetArea() = default;

bool CDXPageTypesetArea::Init(int nSize)
{
    SettleLinePlaces();
    CDXParaTypesetArea::Init(nSize);
    m_nPagedEdits = ~quint64(0);
    m_arrdwEndLineOfPage.clear();
    m_arrwPageSlide.clear();
    AddPage(1);
    return true;
}

void CDXPageTypesetArea::Assign(CDrawObject *pSrc)
{
    // Before the tables go; the source is settled below, before its page
    // table is taken.
    SettleLinePlaces();
    // The derived-property replay of the lower layers appends the source's
    // pages; start from empty tables so that the copy has them once.
    m_nPagedEdits = ~quint64(0);
    m_arrdwEndLineOfPage.clear();
    m_arrwPageSlide.clear();
    CDXParaTypesetArea::Assign(pSrc);
    if (auto *pPage = dynamic_cast<CDXPageTypesetArea *>(pSrc)) {
        m_arrdwEndLineOfPage = pPage->m_arrdwEndLineOfPage;
        m_arrwPageSlide = pPage->m_arrwPageSlide;
    }
    if (m_arrdwEndLineOfPage.isEmpty())
        AddPage(int(std::max<long>(1, GetLineCount())));
}

quint16 CDXPageTypesetArea::DefaultSlide()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return 0;
    return quint16(pRoot->m_bySlideSwitchMode | (quint16(pRoot->m_bySlideSwitchSeconds) << 8));
}

void CDXPageTypesetArea::AddPage(int nEndLine)
{
    m_arrdwEndLineOfPage.append(nEndLine);
    // A page closed again keeps the slide entry it had; only a page that
    // never existed gets the document's current setting.
    while (m_arrwPageSlide.size() < m_arrdwEndLineOfPage.size())
        m_arrwPageSlide.append(DefaultSlide());
}

long CDXPageTypesetArea::GetPageNo(unsigned long nLine)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return 0;
    return pRoot->GetPageNoByMM(GetRect().top() + GetLineYPos(long(nLine)));
}

void CDXPageTypesetArea::GetPageLineRange(long nPage, long &nFirst, long &nLast)
{
    if (IsPlacePending() && nPage >= m_arrdwEndLineOfPage.size())
        SettleLinePlaces();
    const long nCount = m_arrdwEndLineOfPage.size();
    if (nCount == 0) {
        nFirst = 0;
        nLast = GetLineCount() - 1;
        return;
    }
    nPage = std::clamp<long>(nPage, 0, nCount - 1);
    nFirst = nPage == 0 ? 0 : m_arrdwEndLineOfPage.at(int(nPage - 1));
    nLast = m_arrdwEndLineOfPage.at(int(nPage)) - 1;
}

// --- records --------------------------------------------------------------------

bool CDXPageTypesetArea::OnReloadDeriveProperty()
{
    CDXParaTypesetArea::OnReloadDeriveProperty();
    return true;
}

bool CDXPageTypesetArea::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    m_nPagedEdits = ~quint64(0);
    if (CDXParaTypesetArea::OnLoadDeriveProperty(pDevice, nTag, nLength))
        return true;
    // Never more values than the record and the device still hold.
    const qint64 nBytes = std::min<qint64>(nLength, std::max<qint64>(0, pDevice->bytesAvailable()));
    switch (nTag) {
    case DX_TAG_PAGEENDS:
        if (nLength > 3) {
            for (qint64 i = 0; i < nBytes / 4; ++i) {
                qint32 v = 0;
                if (!DxRead(pDevice, v))
                    break;
                m_arrdwEndLineOfPage.append(v);
            }
        }
        return true;
    case DX_TAG_PAGESLIDES:
        for (qint64 i = 0; i < nBytes / 2; ++i) {
            quint8 lo = 0, hi = 0;
            if (!DxRead(pDevice, lo) || !DxRead(pDevice, hi))
                break;
            if (i >= m_arrwPageSlide.size())
                m_arrwPageSlide.append(0);
            m_arrwPageSlide[int(i)] = quint16(lo | (quint16(hi) << 8));
        }
        return true;
    default:
        return false;
    }
}

void CDXPageTypesetArea::OnAfterLoadDeriveProperty()
{
    CDXParaTypesetArea::OnAfterLoadDeriveProperty();
    if (m_arrdwEndLineOfPage.isEmpty())
        AddPage(1);
}

bool CDXPageTypesetArea::CheckContent(bool bRepair)
{
    SettleLinePlaces();
    bool bOk = CDXParaTypesetArea::CheckContent(bRepair);
    m_nPagedEdits = ~quint64(0);
    // Page ends rise strictly, stay inside the line table and the last one
    // closes it; anything else read from data is replaced by one page over
    // all lines, which the next layout divides again.
    const long nLines = std::max<long>(1, GetLineCount());
    bool bPages = !m_arrdwEndLineOfPage.isEmpty();
    qint32 nPrev = 0;
    for (qint32 e : qAsConst(m_arrdwEndLineOfPage)) {
        if (e <= nPrev || e > nLines) {
            bPages = false;
            break;
        }
        nPrev = e;
    }
    if (bPages && m_arrdwEndLineOfPage.last() != nLines)
        bPages = false;
    if (!bPages) {
        bOk = false;
        if (bRepair)
            m_arrdwEndLineOfPage = {qint32(nLines)};
    }
    // A slide entry for every page: missing ones get the document's
    // setting. Entries past the last page stay for the pages that come back.
    if (m_arrwPageSlide.size() < m_arrdwEndLineOfPage.size() && bRepair) {
        while (m_arrwPageSlide.size() < m_arrdwEndLineOfPage.size())
            m_arrwPageSlide.append(DefaultSlide());
    }
    return bOk;
}

void CDXPageTypesetArea::OnSaveDeriveProperty(QIODevice *pDevice)
{
    SettleLinePlaces();
    CDXParaTypesetArea::OnSaveDeriveProperty(pDevice);
    const int nPages = m_arrdwEndLineOfPage.size();
    CDxRecordBuffer out(pDevice, 12 + 4L * nPages + 2L * m_arrwPageSlide.size());
    if (!(nPages == 1 && m_arrdwEndLineOfPage.at(0) == 1)) {
        out.Put<quint16>(DX_TAG_PAGEENDS);
        out.Put<quint32>(quint32(4 * nPages));
        for (qint32 e : qAsConst(m_arrdwEndLineOfPage))
            out.Put<qint32>(e);
    }
    out.Put<quint16>(DX_TAG_PAGESLIDES);
    out.Put<quint32>(quint32(2 * m_arrwPageSlide.size()));
    for (quint16 w : qAsConst(m_arrwPageSlide)) {
        out.Put<quint8>(quint8(w & 0xFF));
        out.Put<quint8>(quint8(w >> 8));
    }
}

// --- line breaker hooks ---------------------------------------------------------

long CDXPageTypesetArea::PageTextTop(long nPage, long nLine)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    int nAbove = 0;
    GetLineInterval(nLine, &nAbove, nullptr, nullptr);
    if (!pRoot)
        return nAbove;
    return nPage * long(pRoot->m_nPageHeight) + pRoot->m_nTopMargin + nAbove - GetRect().top();
}

long CDXPageTypesetArea::PageTextBottom()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return 0;
    const long nPage = m_arrdwEndLineOfPage.size();
    return (nPage + 1) * long(pRoot->m_nPageHeight) - pRoot->m_nBottomMargin - GetRect().top();
}

long CDXPageTypesetArea::TypesetFirstLineY()
{
    return PageTextTop(0, 0);
}

void CDXPageTypesetArea::TypesetBegin(long nY)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    m_nRunTop = GetRect().top();
    long nPage = 0;
    if (pRoot && pRoot->m_nPageHeight > 0)
        nPage = std::max<long>(0, (m_nRunTop + nY) / pRoot->m_nPageHeight);
    // Dropped, not cleared: clear() would first copy a table it shares.
    m_arrdwPageTail = QVector<qint32>();
    m_nTailFrom = 0;
    m_bTailMatches = m_nPagedEdits == m_nLineTableEdits;
    if (nPage < m_arrdwEndLineOfPage.size()) {
        // The table goes aside whole (shared, not copied); the pages above
        // the run are the run's table to go on from.
        m_arrdwPageTail = m_arrdwEndLineOfPage;
        m_nTailFrom = int(nPage);
        m_arrdwEndLineOfPage = QVector<qint32>(m_arrdwPageTail.constBegin(), m_arrdwPageTail.constBegin() + nPage);
    }
}

void CDXPageTypesetArea::TypesetKeepRest(long)
{
    // The pages below the run keep their lines: their ends come back, those
    // past the table's last end (the ends rise) in one piece.
    const qint32 *pAll = m_arrdwPageTail.constBegin();
    const qint32 *pTo = m_arrdwPageTail.constEnd();
    const qint32 *pFrom = pAll + m_nTailFrom;
    if (!m_arrdwEndLineOfPage.isEmpty())
        pFrom = std::upper_bound(pFrom, pTo, m_arrdwEndLineOfPage.constLast());
    // A table is looked over once: the copy kept of it stays unchanged as
    // long as both share it.
    bool bRising = m_arrdwPageTail.constData() == m_arrdwRisingPages.constData()
            && m_arrdwPageTail.size() == m_arrdwRisingPages.size() && pFrom - pAll >= m_nRisingFrom;
    if (!bRising) {
        bRising = true;
        for (const qint32 *p = pFrom; bRising && p + 1 < pTo; ++p)
            bRising = p[0] < p[1];
        if (bRising) {
            m_arrdwRisingPages = m_arrdwPageTail;
            m_nRisingFrom = int(pFrom - pAll);
        }
    }
    if (bRising) {
        const int nOld = m_arrdwEndLineOfPage.size();
        if (pFrom - pAll == nOld && std::equal(pAll, pFrom, m_arrdwEndLineOfPage.constBegin())) {
            // The run closed its pages where they were: the table is the one
            // it had.
            m_arrdwEndLineOfPage = m_arrdwPageTail;
        } else {
            m_arrdwEndLineOfPage.resize(nOld + int(pTo - pFrom));
            std::copy(pFrom, pTo, m_arrdwEndLineOfPage.begin() + nOld);
        }
    } else {
        for (const qint32 *p = pAll + m_nTailFrom; p < pTo; ++p)
            if (m_arrdwEndLineOfPage.isEmpty() || *p > m_arrdwEndLineOfPage.constLast())
                m_arrdwEndLineOfPage.append(*p);
    }
    m_arrdwPageTail = QVector<qint32>();
    m_nTailFrom = 0;
}

bool CDXPageTypesetArea::IsPastPageBottom(long nLine, long nY, long nHeight)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || pRoot->m_nPageHeight <= 0)
        return false;
    const long nPitch = pRoot->m_nPageHeight;
    // A page whose text area holds nothing cannot take a line either: the
    // line stays where it is rather than run through empty pages.
    if (nPitch - pRoot->m_nBottomMargin <= pRoot->m_nTopMargin)
        return false;
    const long nTop = m_nRunTop + nY;
    long nInPage = nTop % nPitch;
    if (nInPage <= 0)
        nInPage += nPitch;
    // The spacing after the last line of a page can carry the next line
    // wholly past the page's bottom: it starts a page as well.
    const long nPage = (nTop - 1) / nPitch;
    const bool bBelowPage = nTop > 0 && nPage > m_arrdwEndLineOfPage.size();
    if (!bBelowPage && nInPage + nHeight < nPitch - pRoot->m_nBottomMargin)
        return false;
    // A line taller than a page stays on the page it starts.
    if (!m_arrdwEndLineOfPage.isEmpty() && m_arrdwEndLineOfPage.constLast() >= nLine)
        return false;
    return nLine > 0;
}

bool CDXPageTypesetArea::TypesetCheckBottom(long nLine, long &nY, long nHeight)
{
    if (!IsPastPageBottom(nLine, nY, nHeight))
        return false;
    AddPage(int(nLine));
    const long nNewY = PageTextTop(m_arrdwEndLineOfPage.size(), nLine);
    nY = std::max(nY, nNewY);
    return true;
}

long CDXPageTypesetArea::TypesetMoveSpread()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    return pRoot ? std::max<long>(0, pRoot->m_nPageHeight) : 0;
}

void CDXPageTypesetArea::TypesetLineDone(long, long, long, bool bPageBreak, long &nNextY)
{
    // After a page break the next line starts at the bottom of this page's
    // text, so that the page-bottom rule puts it on the next page.
    if (bPageBreak && GetDocumentRoot() && GetDocumentRoot()->m_nPageHeight > 0)
        nNextY = std::max(nNextY, PageTextBottom());
}

void CDXPageTypesetArea::TypesetEnd()
{
    // Lines left to place keep the page table open, and the ends cut off
    // it, until they are placed.
    if (!IsPlacePending())
        ClosePageTable();
}

void CDXPageTypesetArea::SettleLinePlaces()
{
    SettleSomePages(LONG_MAX);
}

bool CDXPageTypesetArea::SettleSomePages(long nPages)
{
    if (!IsPlacePending())
        return true;
    if (m_bSettling)
        return false;
    m_bSettling = true;
    const long nLimit = nPages >= LONG_MAX - m_arrdwEndLineOfPage.size() ? LONG_MAX
                                                                          : m_arrdwEndLineOfPage.size() + nPages;
    const bool bDone = MoveLinesOn(nLimit);
    if (bDone) {
        m_nPlacedTo = LONG_MAX;
        ClosePageTable();
    }
    m_bSettling = false;
    return bDone;
}

void CDXPageTypesetArea::ClosePageTable()
{
    const long nLines = GetLineCount();
    m_arrdwPageTail = QVector<qint32>();
    m_nTailFrom = 0;
    // Pages that no longer hold a line are gone; the last page ends with
    // the lines. A table that has it so is left as it is (not written, so
    // that it stays shared).
    int nKeep = m_arrdwEndLineOfPage.size();
    while (nKeep > 0 && m_arrdwEndLineOfPage.at(nKeep - 1) >= nLines)
        --nKeep;
    if (nLines > 0 && nKeep + 1 == m_arrdwEndLineOfPage.size() && m_arrdwEndLineOfPage.at(nKeep) == nLines) {
        while (m_arrwPageSlide.size() < m_arrdwEndLineOfPage.size())
            m_arrwPageSlide.append(DefaultSlide());
    } else {
        m_arrdwEndLineOfPage.resize(nKeep);
        if (nLines > 0)
            AddPage(int(nLines));
    }
    // The slide entries of pages that went stay: a page that comes back
    // (undo, text typed again) shows as it was set.
    m_nPagedEdits = m_nLineTableEdits;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        if (pRoot->GetRootTextArea() == this)
            m_nHeight = qint32(std::min<long>(m_arrdwEndLineOfPage.size() * long(pRoot->m_nPageHeight),
                                              1L << 30));
}

bool CDXPageTypesetArea::TypesetRestIsOwn(long nRest)
{
    // A line removed or added outside a run (an edit that empties a line)
    // moved the places of every line behind it by one amount, page starts
    // too, and left the page ends counting the lines as they were: the
    // lines below a run are then not kept as they stand, but placed again.
    return m_bTailMatches && CDXParaTypesetArea::TypesetRestIsOwn(nRest);
}

bool CDXPageTypesetArea::TypesetMoveRest(long nLine, long nY, long nCountAtStart)
{
    // Lines that only move keep the spacing they had to the line before,
    // except where a page began before the run: there it is worked out
    // again, and elsewhere it is read off the old places. So a line is a
    // few sums, not a look at its text and formats. The old places are
    // trusted only when this page table was made for them (no line came or
    // went outside a run since) and nothing else ties lines together
    // (wrap blocks, the rows of a table that goes on over nLine).
    // Objects in the text go with their lines: each one's line number moved
    // with the lines that came or went above it (AdjustObjLine), and its
    // place is its line's. The spacing where pages begin is asked of the
    // lines (table rows have their own). A table that goes on over nLine is
    // taken after a run that changed only line heights and kept the line
    // count, as every row whose height changed was laid out.
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const long nLines = GetLineCount();
    // Lines the run added or took away lie above nLine: an old line number
    // k is k + nShift now.
    const long nShift = nLines - nCountAtStart;
    const bool bObjects = !m_arrEmbedObject.isEmpty();
    if (!pRoot || !m_bTailMatches || nLine <= 0 || nLine >= nLines
        || m_arrdwLineYPos.size() != nLines || m_arrdwLineHeight.size() != nLines
        || m_arrdwLineAscent.size() != nLines)
        return false;
    if (bObjects && !(m_bLineHeightRun && nShift == 0) && HasTableRows()
        && (IsTableLine(nLine - 1) || IsTableLine(nLine)))
        return false;
    const long nPitch = pRoot->m_nPageHeight;
    if (nPitch <= 0 || nPitch - pRoot->m_nBottomMargin <= pRoot->m_nTopMargin)
        return false;
    long nAscent = 0;
    const long nFirstHeight = MeasureLineHeight(nLine, nAscent);
    SetLineHeight(nLine, nFirstHeight);
    SetLineAscent(nLine, nAscent);
    m_move = MoveState();
    m_move.nLine = m_move.n = nLine;
    m_move.y = nY;
    m_move.nShift = nShift;
    // The body of the document places the pages the view shows and the
    // one after the edit now; the rest waits for the idle step or the
    // first reader of it (SettleLinePlaces).
    long nPageLimit = LONG_MAX;
    if (dynamic_cast<CDXDocumentRoot *>(this) == pRoot && pRoot->GetRootTextArea() == this)
        nPageLimit = std::max<long>(m_arrdwEndLineOfPage.size() + 2, LastShownPage() + 2);
    m_nPlacedTo = nLine;
    if (MoveLinesOn(nPageLimit))
        m_nPlacedTo = LONG_MAX;
    return true;
}

bool CDXPageTypesetArea::MoveLinesOn(long nPageLimit)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const long nLines = GetLineCount();
    const long nLine = m_move.nLine;
    const long nShift = m_move.nShift;
    const bool bObjects = !m_arrEmbedObject.isEmpty();
    const long nPitch = pRoot ? pRoot->m_nPageHeight : 0;
    // The page setup changes only after the lines are placed; a page of no
    // height leaves them where they stand.
    if (nPitch <= 0)
        return true;
    const qint32 *pTail = m_arrdwPageTail.constData() + m_nTailFrom;
    const int nTail = m_arrdwPageTail.size() - m_nTailFrom;
    int t = m_move.t;
    // Every line walked lies at or below nLine: the tables are walked as
    // runs from there, their gaps left open.
    auto ys = m_arrdwLineYPos.RunFrom(int(nLine));
    const auto hs = m_arrdwLineHeight.RunFrom(int(nLine));
    // The page the last line stood on, (nPageTop, nPageTop + pitch] in
    // document y: a line that ends well above its bottom margin goes on
    // without the full page test (IsPastPageBottom would let it stay too).
    const long nTextBottom = nPitch - pRoot->m_nBottomMargin;
    long nPage = m_move.nPage, nPageTop = m_move.nPage < 0 ? -2 * nPitch : m_move.nPageTop;
    // The text where the next page began is asked for its paragraph ends
    // there (GetLineInterval): it is fetched into the cache while the lines
    // before it move.
    auto fetchPageStart = [&](int k) {
#if defined(__GNUC__) || defined(__clang__)
        while (k < nTail && pTail[k] + nShift <= nLine)
            ++k;
        if (k >= nTail)
            return;
        const long s = pTail[k] + nShift;
        const int nText = m_strText.size();
        for (long i = std::max<long>(1, s - 2); i <= s && i < nLines; ++i) {
            const long c = GetLineEnd(i - 1) - 1;
            if (c >= 0 && c < nText)
                __builtin_prefetch(m_strText.constRun(int(c), 1));
        }
#else
        Q_UNUSED(k);
#endif
    };
    fetchPageStart(t);
    // The paragraph spacing of the lines where pages begin: their runs are
    // found from the run found last on (the ends rise, as the bisection of
    // GetParaNo takes them), two lines' spacing kept at a time. An area
    // with objects in its text asks the lines instead (table rows).
    const CDXLineEnds &runEnds = m_arrdwEndCharOfPara;
    const bool bRunsRise = runEnds.IsRising();
    long nRunHint = m_move.nRunHint;
    auto runOf = [&](long nPos) -> long {
        const long nRuns = runEnds.size();
        if (!bRunsRise || nRuns == 0)
            return GetParaNo(int(nPos));
        if (nRunHint > nRuns || (nRunHint > 0 && runEnds.at(int(nRunHint - 1)) > nPos))
            nRunHint = 0;
        long lo = nRunHint, hi = lo, nStep = 1;
        while (hi < nRuns && runEnds.at(int(hi)) <= nPos) {
            lo = hi + 1;
            hi = lo + nStep;
            nStep *= 2;
        }
        hi = std::min(hi, nRuns);
        while (lo < hi) {
            const long mid = lo + (hi - lo) / 2;
            if (runEnds.at(int(mid)) <= nPos)
                lo = mid + 1;
            else
                hi = mid;
        }
        nRunHint = lo;
        return lo >= nRuns ? nRuns - 1 : lo;
    };
    Spacing spacings[2] = {m_move.spacings[0], m_move.spacings[1]};
    auto spacingOf = [&](long nOf) -> Spacing {
        if (spacings[0].nLine == nOf)
            return spacings[0];
        if (spacings[1].nLine == nOf)
            return spacings[1];
        spacings[1] = spacings[0];
        Spacing &sp = spacings[0];
        sp.nLine = nOf;
        DXParaSpacing(pRoot->GetParaDescr(int(GetParaRunDsr(runOf(GetLineEnd(nOf) - 1)))), sp.s, sp.nBefore,
                      sp.nAfter);
        return sp;
    };
    // The spacing below line n and above the next (GetLineInterval).
    auto spacingAfter = [&](long nOf) -> long {
        if (bObjects) {
            int nBelow = 0, nAbove = 0;
            GetLineInterval(nOf, nullptr, nullptr, &nBelow);
            GetLineInterval(nOf + 1, &nAbove, nullptr, nullptr);
            return nBelow + nAbove;
        }
        const Spacing sp = spacingOf(nOf), next = spacingOf(nOf + 1);
        return sp.s / 2 + next.s / 2 + (IsHardEOL(nOf) ? sp.nAfter + next.nBefore : 0);
    };
    // TypesetCheckBottom, the new page's first line below its top margin
    // and its spacing above (PageTextTop; the area does not move).
    auto checkBottom = [&](long nOf, long &yOf, long nHeight) {
        if (!IsPastPageBottom(nOf, yOf, nHeight))
            return;
        AddPage(int(nOf));
        int nAbove = 0;
        if (bObjects) {
            GetLineInterval(nOf, &nAbove, nullptr, nullptr);
        } else {
            const Spacing sp = spacingOf(nOf);
            nAbove = sp.s / 2 + (IsHardEOL(nOf - 1) ? sp.nBefore : 0);
        }
        yOf = std::max(yOf, m_arrdwEndLineOfPage.size() * nPitch + pRoot->m_nTopMargin + nAbove - m_nRunTop);
    };
    long y = m_move.y;
    long n = m_move.n;
    // A table row is tested against the bottom in whole pixels: rows that
    // come within that much of it go by the line's own test.
    const long nRowSlack = bObjects ? DXRoot::PixelToMM(this, 2) : 0;
    for (;;) {
        if (long(m_arrdwEndLineOfPage.size()) >= nPageLimit) {
            m_move.n = n;
            m_move.y = y;
            m_move.t = t;
            m_move.nPage = nPage;
            m_move.nPageTop = nPageTop;
            m_move.nRunHint = nRunHint;
            m_move.spacings[0] = spacings[0];
            m_move.spacings[1] = spacings[1];
            m_nPlacedTo = n;
            return false;
        }
        const long nOldY = ys.get(int(n));
        long nTop = m_nRunTop + y;
        if (nTop <= nPageTop || nTop > nPageTop + nPitch) {
            nPage = nTop > 0 ? (nTop - 1) / nPitch : -1;
            nPageTop = nPage * nPitch;
        }
        const bool bOffPages = nPage < 0 || nPage > m_arrdwEndLineOfPage.size();
        if (bOffPages || nTop - nPageTop + hs.get(int(n)) + nRowSlack >= nTextBottom) {
            const long nHeight = bObjects ? PageTestHeight(n, hs.get(int(n))) : hs.get(int(n));
            if (bOffPages || nTop - nPageTop + nHeight >= nTextBottom)
                checkBottom(n, y, nHeight);
        }
        ys.put(int(n), qint32(y));
        if (n + 1 >= nLines)
            break;
        while (t < nTail && pTail[t] + nShift <= n)
            ++t;
        // The lines after n up to where the next page began before the run
        // move as n moved, while they stay on n's page above its bottom:
        // one sum and one test each.
        long nLast = n;
        const long d = y - nOldY;
        if (n > nLine && !(t < nTail && pTail[t] + nShift == n + 1)) {
            const long nStop = t < nTail ? std::min<long>(nLines, pTail[t] + nShift) : nLines;
            nTop = m_nRunTop + y;
            const long nOnPage = nTop > 0 ? (nTop - 1) / nPitch : -1;
            if (nOnPage >= 0 && nOnPage <= m_arrdwEndLineOfPage.size()) {
                const long nLow = nOnPage * nPitch - m_nRunTop - d;
                const long nHigh = nOnPage * nPitch + nTextBottom - m_nRunTop - d - nRowSlack;
                long k = n + 1;
                for (; k < nStop; ++k) {
                    const long yk = ys.get(int(k)), hk = hs.get(int(k));
                    if (yk <= nLow || hk < 0 || yk + hk >= nHigh)
                        break;
                    ys.put(int(k), qint32(yk + d));
                }
                nLast = k - 1;
                if (nLast > n) {
                    nPage = nOnPage;
                    nPageTop = nOnPage * nPitch;
                }
            }
        }
        if (nLast + 1 >= nLines)
            break;
        const long nLastY = ys.get(int(nLast));
        const long nLastOldY = nLast == n ? nOldY : nLastY - d;
        const bool bPageStarted = t < nTail && pTail[t] + nShift == nLast + 1;
        long nNextY;
        if (nLast == nLine || bPageStarted) {
            if (bPageStarted)
                fetchPageStart(t + 1);
            nNextY = nLastY + hs.get(int(nLast)) + spacingAfter(nLast);
            const long nEnd = GetLineEnd(nLast) - 1;
            if (nEnd >= 0 && nEnd < m_strText.size() && m_strText.at(int(nEnd)).unicode() == 12)
                nNextY = std::max(nNextY, PageTextBottom());
        } else {
            nNextY = nLastY + (long(ys.get(int(nLast + 1))) - nLastOldY);
        }
        y = nNextY;
        n = nLast + 1;
    }
    return true;
}

// --- objects --------------------------------------------------------------------

long CDXPageTypesetArea::GetAnchorLineAt(QPoint position)
{
    const long nLines = GetLineCount();
    if (nLines <= 0)
        return 0;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    long nPage = pRoot ? pRoot->GetPageNoByMM(position.y()) : 0;
    nPage = std::min<long>(nPage, std::max<long>(0, PageEnds().size() - 1));
    long nFirst = 0, nLast = nLines - 1;
    GetPageLineRange(nPage, nFirst, nLast);
    nLast = std::clamp<long>(nLast, 0, nLines - 1);
    nFirst = std::clamp<long>(nFirst, 0, nLast);
    const long nTop = GetRect().top();
    for (long i = nFirst; i < nLast; ++i)
        if (nTop + GetLineYPos(i) + GetLineHeight(i) > position.y())
            return i;
    return nLast;
}

void CDXPageTypesetArea::SetDrawObjectPos(QPoint pt, CDrawObject *pObject)
{
    if (!pObject)
        return;
    const long nLines = GetLineCount();
    long nLine = 0;
    auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
    if (pGeom && !pGeom->m_arrDeriveParent.isEmpty() && pGeom->m_arrDeriveParent.first())
        nLine = std::clamp<long>(pGeom->m_arrDeriveParent.first()->m_nAnchorLine, 0,
                                 std::max<long>(0, nLines - 1));
    else
        nLine = GetAnchorLineAt(pt);
    const QRect lr = GetLineRect(nLine);
    // Objects may stand anywhere in the int range: the place saturates.
    const long nNewX = DXClampToInt(qint64(pt.x()) - (pObject->IsEmbedObject() ? lr.left() : GetRect().left()));
    const long nNewY = DXClampToInt(qint64(pt.y()) - lr.top());
    const long dx = nNewX - pObject->m_nX, dy = nNewY - pObject->m_nY;
    pObject->m_nAnchorLine = qint32(nLine);
    pObject->m_nX = qint32(nNewX);
    pObject->m_nY = qint32(nNewY);
    pObject->ResetSubAreaPos(dx, dy);
}

// --- drawing --------------------------------------------------------------------

long CDXPageTypesetArea::LastShownPage()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return 0;
    if (pRoot->m_nDisplayPage >= 0)
        return pRoot->m_nDisplayPage;
    const long nStep = pRoot->MMToPixel(pRoot->m_nPageHeight) + pRoot->m_nPageGap;
    if (nStep <= 0)
        return 0;
    return (long(pRoot->m_nScrollY) + pRoot->GetViewRect().height() - pRoot->MMToPixel(pRoot->m_nTopMargin)
            - pRoot->m_nPageGap) / nStep;
}

bool CDXPageTypesetArea::GetDrawPageRange(long &nFirst, long &nLast)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The pages placed do when the view shows none past them.
    if (IsPlacePending() && LastShownPage() >= m_arrdwEndLineOfPage.size())
        SettleLinePlaces();
    const long nPages = m_arrdwEndLineOfPage.size();
    if (!pRoot || nPages == 0)
        return false;
    if (pRoot->m_nDisplayPage >= 0) {
        nFirst = nLast = std::min<long>(pRoot->m_nDisplayPage, nPages - 1);
        return true;
    }
    const long nStep = pRoot->MMToPixel(pRoot->m_nPageHeight) + pRoot->m_nPageGap;
    if (nStep <= 0)
        return false;
    const long nScroll = long(pRoot->m_nScrollY);
    nFirst = (nScroll + pRoot->MMToPixel(pRoot->m_nBottomMargin) + pRoot->m_nPageGap) / nStep;
    nLast = LastShownPage();
    nFirst = std::min(nFirst, nPages - 1);
    nLast = std::min(nLast, nPages - 1);
    return nFirst >= 0 && nLast >= 0;
}

void CDXPageTypesetArea::DrawNormal(QPainter &painter, QPoint *pOffset)
{
    Q_UNUSED(pOffset);
    const long nLines = GetLineCount();
    if (CDXDocumentRoot::m_prcMeta) {
        const QRect rcMeta = *CDXDocumentRoot::m_prcMeta;
        DrawObjectBehindText(painter);
        for (long i = 0; i < nLines; ++i)
            if (GetLineRect(i).intersects(rcMeta))
                DrawLine(painter, i);
        DrawObjectBeyondText(painter);
        return;
    }
    long nFirst = 0, nLast = 0;
    if (!GetDrawPageRange(nFirst, nLast))
        return;
    long nFrom = 0, nDummy = 0, nTo = 0;
    GetPageLineRange(nFirst, nFrom, nDummy);
    GetPageLineRange(nLast, nDummy, nTo);
    DrawObjectBehindText(painter);
    // Lines whose ink lies wholly above or below what this paint reaches
    // leave their glyphs out; their inline objects still take their places.
    QRectF reach;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const bool bReach = pRoot && PaintReach(painter, reach);
    const long nInk = bReach ? LineInkMargin() : 0;
    for (long i = std::max<long>(0, nFrom); i <= nTo && i < nLines; ++i) {
        if (bReach) {
            // The box the selection fills: the line with its spacing.
            int nAbove = 0, nBelow = 0;
            GetLineInterval(i, &nAbove, nullptr, &nBelow);
            const QRect rc = GetLineRect(i);
            const QRect dev = pRoot->LogicCoordToDeviceCoord(
                    QRect(QPoint(rc.left(), DXClampToInt(qint64(rc.top()) - std::max(0, nAbove))),
                          QPoint(rc.right(), DXClampToInt(qint64(rc.bottom()) + std::max(0, nBelow)))));
            if (qint64(dev.bottom()) + nInk < reach.top() || qint64(dev.top()) - nInk > reach.bottom()) {
                DrawLineObjects(painter, i);
                continue;
            }
        }
        DrawLine(painter, i);
    }
    DrawObjectBeyondText(painter);
}

bool CDXPageTypesetArea::PaintReach(const QPainter &painter, QRectF &reach)
{
    QPoint centre;
    if (GetTypesetRotateInfo(centre) != 0)
        return false;
    const QPaintDevice *pDevice = painter.device();
    bool bInvertible = false;
    const QTransform back = painter.combinedTransform().inverted(&bInvertible);
    if (!pDevice || !bInvertible)
        return false;
    reach = back.mapRect(QRectF(0, 0, pDevice->width(), pDevice->height()));
    if (painter.hasClipping())
        reach &= painter.clipBoundingRect();
    return true;
}

long CDXPageTypesetArea::LineInkMargin()
{
    // Past its box and spacing a line's ink reaches by raised or lowered
    // text, glyphs taller than their font's ascent (tone marks, symbols) and
    // the page break's marker under it: three times the largest font and
    // its largest shift, and the marker's text, cover them all.
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    qint64 nTwips = 24 * 20;
    if (pRoot) {
        qint64 nSize = 0, nShift = 0;
        for (CFontDescr *pFont : qAsConst(pRoot->m_arrFontDescr)) {
            if (!pFont)
                continue;
            const double dPoints = pFont->m_Font.pointSizeF() > 0 ? pFont->m_Font.pointSizeF() : pFont->m_Font.pixelSize();
            nSize = std::max<qint64>(nSize, qint64(std::ceil(dPoints * 20)));
            nShift = std::max<qint64>(nShift, std::abs(qint64(pFont->GetDnOffTwips())));
        }
        nTwips += 3 * nSize + nShift;
    }
    return DXRoot::TwipsToPixel(this, long(std::min<qint64>(nTwips, 1 << 24))) + 16;
}
