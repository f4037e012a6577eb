// Paragraph formats of the paragraph layer: the format of a line, format
// changes that split and merge runs, renumbering of ids, bullets and
// numbers, alignment and justification, and taking over the objects of an
// inserted area.

#include "layout/paratypesetarea.h"

#include "layout/documentroot.h"
#include "foundation/fontdescr.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "layout/fontmetricscache.h"
#include "layout/objectlinks.h"
#include "layout/paramacros.h"
#include "layout/typesetroot.h"

#include <algorithm>

// Keeps the paragraph formats of a text area as two parallel tables: run k has its format id in
// m_arrwParaDsr and ends before the position in m_arrdwEndCharOfPara. Lookups go from a line or
// position to a run, from the run to an id, and from the id to descriptors held by the document
// root. ChangePara and SetPara insert, change and remove entries at the same index in both tables.
// The indent methods turn a line's descriptors into bullet text, offsets and word gaps. InsertArea
// moves another area's page objects over before the text follows.
long CDXParaTypesetArea::GetParaNo(int nPos)
{
    // Run ends never decrease: the first run ending past pos is found by
    // bisection, and a repeated end gives the run a scan from the start gives.
    const int n = m_arrdwEndCharOfPara.size();
    const long k = m_arrdwEndCharOfPara.UpperBound(n, nPos);
    // With ends 5 and 12, position 4 lies in run 0 and position 5 in run 1, while 12 and beyond
    // stay in the last run. An empty table gives 0, which is no valid index there, so the id is
    // read through GetParaRunDsr with its range check.
    return k >= n ? std::max(0, n - 1) : k;
}

long CDXParaTypesetArea::GetParaNoByLine(long nLine)
{
    if (nLine >= GetLineCount())
        return std::max(0, m_arrdwEndCharOfPara.size() - 1);
    return GetParaNo(int(GetLineStart(std::max<long>(0, nLine))));
}

long CDXParaTypesetArea::GetParaRunDsr(long nRun)
{
    return nRun >= 0 && nRun < m_arrwParaDsr.size() ? m_arrwParaDsr.at(int(nRun)) : 0;
}

CParaDescr *CDXParaTypesetArea::ResolveParaID(long nId, CItemDescr **ppItem)
{
    if (ppItem)
        *ppItem = nullptr;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || nId < 0)
        return nullptr;
    CItemDescr *pItem = nullptr;
    // Ids are split into bands and tested from the highest base down: content levels, list levels,
    // items, and below those plain formats, which leave the item null. A level id names its level
    // by its last two decimal digits. The pointers handed out belong to the root, so a caller must
    // not delete them.
    if (nId >= DX_PARA_CONTENT_BASE)
        pItem = &pRoot->m_arrContentLevel[(nId % 100) % CDXDocumentRoot::kLevelCount];
    else if (nId >= DX_PARA_LEVEL_BASE)
        pItem = &pRoot->m_arrListLevel[(nId % 100) % CDXDocumentRoot::kLevelCount];
    else if (nId >= DX_PARA_ITEM_BASE)
        pItem = pRoot->m_arrItemDescr.value(int(nId - DX_PARA_ITEM_BASE), nullptr);
    if (ppItem)
        *ppItem = pItem;
    return pRoot->GetParaDescr(int(nId));
}

long CDXParaTypesetArea::GetParaDsr(long nLine, CParaDescr **ppPara, CItemDescr **ppItem, long *pRun)
{
    if (ppPara)
        *ppPara = nullptr;
    if (ppItem)
        *ppItem = nullptr;
    const long nCount = GetLineCount();
    // A table row has no paragraph format. The return comes before pRun is written, so a caller
    // that needs the run has to preset it.
    if (nLine >= 0 && nLine < nCount && DXIsTableRow(GetDrawObject(GetLineStart(nLine))))
        return -1;
    long nRun = 0;
    if (nLine < 0) {
        // A negative line asks for the place of the caret, or for the start of the selection,
        // which is the smaller of anchor and caret.
        const qint64 nAnchor = DXRoot::SelectionAnchor(this);
        nRun = GetParaNo(int(nAnchor >= 0 ? std::min<qint64>(nAnchor, m_nCaretPos) : m_nCaretPos));
    } else {
        nRun = GetParaNoByLine(nLine);
    }
    if (pRun)
        *pRun = nRun;
    const long nId = GetParaRunDsr(nRun);
    CParaDescr *pPara = ResolveParaID(nId, ppItem);
    if (ppPara)
        *ppPara = pPara;
    return nId;
}

void CDXParaTypesetArea::ChangePara(int nId, bool bKeepList)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const long nLen = m_strText.size();
    const qint64 nAnchor = DXRoot::SelectionAnchor(this);
    long nStart = long(std::clamp<qint64>(m_nCaretPos, 0, std::max<long>(0, nLen - 1)));
    long nEnd = nStart;
    if (nAnchor >= 0) {
        nStart = long(std::clamp<qint64>(std::min(nAnchor, m_nCaretPos), 0, nLen));
        nEnd = long(std::clamp<qint64>(std::max(nAnchor, m_nCaretPos), 0, nLen));
        // A selection that starts on the mark closing a non-empty paragraph holds none of that
        // paragraph's text, so the start moves on to the next one. In an empty paragraph the mark
        // is the only character, and the paragraph stays included.
        if (nStart > 0 && nStart < nLen && m_strText.at(int(nStart)).unicode() == 13
            && m_strText.at(int(nStart) - 1).unicode() != 13)
            ++nStart;
    }
    const long nFirstRun = GetParaNo(int(nStart));
    const long nLastRun = GetParaNo(int(nEnd));
    long nParaStart = ParagraphStartOf(nStart);
    // The range ends behind the paragraph mark found at or after the selection end, so the mark
    // takes the format of its paragraph. The last paragraph may have no mark and then ends with
    // the text.
    long nParaEnd = m_strText.indexOf(QChar(13), int(std::min(nEnd, nLen - 1)));
    nParaEnd = nParaEnd < 0 ? nLen : nParaEnd + 1;
    // The record copies the run tables in its constructor, so it has to be made before the edits
    // below.
    if (pRoot)
        pRoot->AddUndoMacro(new CMacroChangePara(this, nParaStart, nParaEnd));

    // Gives the line where run k starts, which is where run k - 1 ends. It must be asked before
    // runs are inserted or removed, since that shifts the indices.
    auto lineOfRun = [&](long k) {
        return k <= 0 ? 0 : GetLineNo(unsigned(std::max(0, m_arrdwEndCharOfPara.value(int(k) - 1))));
    };
    const long g = lineOfRun(nFirstRun);
    long h = 0;
    // Finds the first run that ends at or after the paragraph start. With ends 10 and 20 and a
    // paragraph at 10, h is 0, the run in front, while GetParaNo(10) gives 1. The edits below rely
    // on this to grow or cut the run in front.
    while (h + 1 < m_arrdwEndCharOfPara.size() && m_arrdwEndCharOfPara.at(int(h)) < nParaStart)
        ++h;
    long t = nId;
    if (nId < 0) {
        // The format behind the paragraph's own item: run h ends where the
        // paragraph starts when the paragraph begins a run.
        t = GetParaRunDsr(nFirstRun);
        if (t >= DX_PARA_ITEM_BASE) {
            CItemDescr *pItem = nullptr;
            ResolveParaID(t, &pItem);
            t = pItem ? pItem->m_nParaFormat : 0;
        }
    }
    long r1 = -1, r2 = -1;
    bool bDone = false;
    if (t >= DX_PARA_ITEM_BASE) {
        long u = -1;
        for (long k = nFirstRun; k <= nLastRun && k < m_arrwParaDsr.size(); ++k) {
            const long id = m_arrwParaDsr.at(int(k));
            if (id < DX_PARA_ITEM_BASE)
                continue;
            if (u >= 0 && id != u) {
                // Two different lists: nothing changes.
                return;
            }
            u = id;
        }
        // The layout must start no later than the first run that already carries the new id.
        for (long k = 0; k < m_arrwParaDsr.size(); ++k)
            if (m_arrwParaDsr.at(int(k)) == t) {
                r1 = lineOfRun(k);
                break;
            }
        // Moving from one list to another renames the old id in the whole area, not just in the
        // selection, so the list stays in one piece. No run boundary moves, and the splitting
        // below is skipped.
        if (u >= DX_PARA_ITEM_BASE && !bKeepList) {
            for (long k = 0; k < m_arrwParaDsr.size(); ++k)
                if (m_arrwParaDsr.at(int(k)) == u) {
                    if (r2 < 0)
                        r2 = lineOfRun(k);
                    m_arrwParaDsr[int(k)] = quint16(t);
                }
            bDone = true;
        }
    }
    if (!bDone && h < m_arrwParaDsr.size()) {
        const long M = m_arrdwEndCharOfPara.at(int(h));
        const quint16 wOld = m_arrwParaDsr.at(int(h));
        const bool bChanged = t != wOld;
        const long nRunBegin = h > 0 ? m_arrdwEndCharOfPara.at(int(h) - 1) : 0;
        // The run reaches past the paragraph and is split. A run ending at 30 with id A and a
        // paragraph from 10 to 20 set to B become ends 10, 20, 30 with ids A, B, A. Both inserts
        // use index h, so the later piece goes in first. No front piece is made when the paragraph
        // begins the run.
        if (M > nParaEnd) {
            if (bChanged) {
                m_arrwParaDsr.insert(int(h), quint16(t));
                m_arrdwEndCharOfPara.insert(int(h), qint32(nParaEnd));
                if (nRunBegin < nParaStart) {
                    m_arrwParaDsr.insert(int(h), wOld);
                    m_arrdwEndCharOfPara.insert(int(h), qint32(nParaStart));
                }
            }
        } else if (bChanged) {
            // The run ends within the paragraph or right at its start. Cut it back so that it ends
            // where the paragraph starts; at position 0 there is nothing in front to keep, and the
            // run itself takes the new id.
            if (nParaStart > 0 && nParaStart < M)
                m_arrdwEndCharOfPara[int(h)] = qint32(nParaStart);
            else if (nParaStart == 0)
                m_arrwParaDsr[int(h)] = quint16(t);
            if (m_arrdwEndCharOfPara.at(int(h)) == nParaEnd) {
                m_arrwParaDsr[int(h)] = quint16(t);
            } else if (h + 1 < m_arrdwEndCharOfPara.size() && m_arrdwEndCharOfPara.at(int(h) + 1) == nParaEnd) {
                // The run behind covers exactly this paragraph, so it is renamed instead of
                // gaining a neighbour with the same end.
                m_arrwParaDsr[int(h) + 1] = quint16(t);
            } else {
                m_arrwParaDsr.insert(int(h) + 1, quint16(t));
                m_arrdwEndCharOfPara.insert(int(h) + 1, qint32(nParaEnd));
            }
        } else {
            // The run found already has the wanted id, so it grows over the paragraph and swallows
            // the runs that end inside it. Ends 10, 20, 30 with ids A, B, A and the middle
            // paragraph set to A first become 20, 30 with A, A, and the loop below then joins them
            // into one run ending at 30.
            m_arrdwEndCharOfPara[int(h)] = qint32(nParaEnd);
            int k = 0;
            while (h + 1 + k < m_arrdwEndCharOfPara.size() && m_arrdwEndCharOfPara.at(int(h) + 1 + k) <= nParaEnd)
                ++k;
            m_arrwParaDsr.remove(int(h) + 1, k);
            m_arrdwEndCharOfPara.remove(int(h) + 1, k);
            if (k > 0) {
                int j = int(h) + 1;
                while (j < m_arrwParaDsr.size() && m_arrwParaDsr.at(j) == t)
                    ++j;
                if (j > int(h) + 1) {
                    m_arrdwEndCharOfPara[int(h)] = m_arrdwEndCharOfPara.at(j - 1);
                    m_arrwParaDsr.remove(int(h) + 1, j - int(h) - 1);
                    m_arrdwEndCharOfPara.remove(int(h) + 1, j - int(h) - 1);
                }
            }
        }
    }
    // Start at the earliest line touched, whether by the paragraph or by a list run elsewhere; -1
    // in r1 or r2 means no such run.
    long nFrom = g;
    for (long r : {r1, r2})
        if (r >= 0)
            nFrom = std::min(nFrom, r);
    Typeset(nFrom, -1);
    if (pRoot)
        pRoot->AdjustViewport();
}

bool CDXParaTypesetArea::RemoveCaretListItem()
{
    const long nId = GetParaDsr(GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos))), nullptr, nullptr, nullptr);
    // Only ids of the item band count: plain formats, levels and the -1 of a table row leave the
    // text as it is.
    if (nId < DX_PARA_ITEM_BASE || nId >= DX_PARA_LEVEL_BASE)
        return false;
    // A negative id makes ChangePara take the plain format stored in the item. With a selection it
    // covers the selected paragraphs, not just the caret's.
    ChangePara(-1, true);
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        pRoot->m_bRedraw = true;
    return true;
}

bool CDXParaTypesetArea::SetPara(long nStart, long nEnd, CParaDescr *pFormat)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || !pFormat || nEnd < 0 || nEnd > m_strText.size())
        return false;
    const int nId = pRoot->GetParaDsrID(pFormat, true);
    if (nId < 0 || nId >= DX_PARA_ITEM_BASE)
        return false;
    // Works only on a run that ends exactly at nEnd; without one, or when it already has the id,
    // the result is false. Neither undo nor layout happens here, so both are left to the caller.
    // nStart is expected below nEnd, or the ends would stop rising.
    for (int k = 0; k < m_arrdwEndCharOfPara.size() && k < m_arrwParaDsr.size(); ++k) {
        if (m_arrdwEndCharOfPara.at(k) != nEnd)
            continue;
        if (m_arrwParaDsr.at(k) == nId)
            continue;
        const long nBegin = k == 0 ? 0 : m_arrdwEndCharOfPara.at(k - 1);
        if ((k == 0 && nStart <= 0) || (k > 0 && nBegin >= nStart)) {
            m_arrwParaDsr[k] = quint16(nId);
        } else {
            // The run starts before nStart and is split: a run ending at 30 with nStart 20 becomes
            // ends 20 and 30, and only the second part takes the new id.
            m_arrwParaDsr.insert(k, m_arrwParaDsr.at(k));
            m_arrdwEndCharOfPara.insert(k, qint32(nStart));
            m_arrwParaDsr[k + 1] = quint16(nId);
        }
        return true;
    }
    return false;
}

void CDXParaTypesetArea::AlterParaDsr(QVector<quint16> &paraMap, QVector<quint16> &itemMap)
{
    // Rewrites ids through the maps, item ids by their offset from the base: offset 2 with
    // itemMap[2] = 7 becomes base + 7. Ids beyond a map and level ids stay. Apply a map once only,
    // since a second pass would map ids that are already new.
    for (quint16 &w : m_arrwParaDsr) {
        if (w < DX_PARA_ITEM_BASE) {
            if (w < paraMap.size())
                w = paraMap.at(w);
        } else if (w < DX_PARA_LEVEL_BASE) {
            const int i = w - DX_PARA_ITEM_BASE;
            if (i < itemMap.size())
                w = quint16(std::min(itemMap.at(i) + DX_PARA_ITEM_BASE, DX_PARA_LEVEL_BASE - 1));
        }
    }
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject))
        if (pObject)
            pObject->AlterParaDsr(paraMap, itemMap);
}

// --- bullets and numbers --------------------------------------------------------------

int CDXParaTypesetArea::GetLineItemFontID(long nLine)
{
    CItemDescr *pItem = nullptr;
    GetParaDsr(nLine, nullptr, &pItem, nullptr);
    // The item's own font paints and measures the bullet; an id the font
    // table does not hold falls back to the table's first entry.
    return pItem && GetFontDescr(pItem->m_nFontID) ? int(pItem->m_nFontID) : 0;
}

bool CDXParaTypesetArea::GetLineItemInfo(long nLine, QString &strText, long &nX, QSize &size)
{
    CItemDescr *pItem = nullptr;
    long nRun = 0;
    const long nId = GetParaDsr(nLine, nullptr, &pItem, &nRun);
    // False means no bullet or number, and the output arguments are left untouched.
    if (!pItem)
        return false;
    const bool bFirst = LineBeginsParagraph(nLine);
    strText.clear();
    if (bFirst) {
        if (pItem->m_nKind == CItemDescr::Number) {
            long n = pItem->m_nStartNumber;
            int counters[32];
            std::fill(std::begin(counters), std::end(counters), -1);
            int nMinLevel = 32;
            bool bStopped = false;
            long nLineEnd = 0, nLineStart = 0;
            GetLinePos(std::min(nLine, GetLineCount() - 1), nLineStart, nLineEnd);
            CDXDocumentRoot *pRoot = GetDocumentRoot();
            // Walks back through the runs to count earlier entries. A plain list continues across
            // other formats but ends at a level run. For a level, the same id counts until a
            // shallower level is met, so numbering restarts under each new parent.
            for (long k = nRun; k >= 0; --k) {
                const long m = GetParaRunDsr(k);
                if (m >= DX_PARA_LEVEL_BASE) {
                    if (nId < DX_PARA_LEVEL_BASE)
                        break;
                    const int o = int(m % 100);
                    if (o < 32) {
                        // The first sighting of a level gives its start number, and each earlier
                        // run of it adds one unless a shallower level lies between. Runs of level
                        // 0, level 1, plain, level 1 with start numbers 1 give counter 1 for level
                        // 0 and 2 for level 1.
                        if (counters[o] < 0) {
                            counters[o] = pRoot ? pRoot->m_arrListLevel[o].m_nStartNumber : 1;
                        } else if (nMinLevel >= o) {
                            ++counters[o];
                        }
                        nMinLevel = std::min(nMinLevel, o);
                    }
                    if (o < nId % 100)
                        bStopped = true;
                }
                if (m == nId && !bStopped) {
                    const long nBegin = k == 0 ? 0 : m_arrdwEndCharOfPara.at(int(k) - 1);
                    const long nStop = std::min<long>(m_arrdwEndCharOfPara.at(int(k)), nLineEnd);
                    // Each paragraph mark before the line's end raises the number: two marks turn
                    // a start number of 1 into 3.
                    for (long i = std::max<long>(0, nBegin); i < nStop && i < m_strText.size(); ++i)
                        if (m_strText.at(int(i)).unicode() == 13)
                            ++n;
                }
            }
            strText = pItem->GetNumberString(int(n), nId > DX_PARA_LEVEL_BASE ? int(nId % 100) : -1,
                                             counters);
        } else if (pItem->m_nKind == CItemDescr::Bullet) {
            strText = pItem->m_strSymbol;
        }
        // The space is part of the measured width, so it keeps the text off the bullet.
        if (pItem->m_nAlign <= 1)
            strText += QChar(32);
    }
    CDXScreenFont &font = DXRoot::ScreenFont(this, GetFontDescr(GetLineItemFontID(nLine)));
    long w = font.TextWidth(strText);
    const long nTextIndent = DXRoot::MMToPixel(this, pItem->m_nTextIndent);
    nX = nTextIndent;
    const long nLength = DXRoot::MMToPixel(this, pItem->m_nLength);
    if (pItem->m_nAlign == 3) {
        w += nLength;
    } else if (pItem->m_nAlign >= 4) {
        // The bullet gets a field at least m_nLength wide. With text 20 wide and a field of 50,
        // alignment 5 moves it by 30 to the right edge and alignment 6 by 15 to the middle.
        const long nWide = std::max(w, nLength);
        if (pItem->m_nAlign == 5)
            nX += nWide - w;
        else if (pItem->m_nAlign == 6)
            nX += (nWide - w) / 2;
        w = nWide;
    }
    size = QSize(int(w + nTextIndent), font.Height());
    // Without a hanging indent, the later lines of the paragraph start at the left edge.
    if (!bFirst && pItem->m_nHangIndent == 0) {
        nX = 0;
        size.setWidth(0);
    }
    return true;
}

long CDXParaTypesetArea::GetLineIndent(long nLine, long &nLeft, long &nRight, bool bWithItem)
{
    nLeft = nRight = 0;
    CItemDescr *pItem = nullptr;
    const long nId = GetParaDsr(nLine, nullptr, &pItem, nullptr);
    if (pItem && bWithItem) {
        QString strText;
        long nX = 0;
        QSize size;
        if (GetLineItemInfo(nLine, strText, nX, size))
            nLeft = size.width();
    }
    return nId;
}

long CDXParaTypesetArea::GetLineIndent(long nLine, long &nLeft, long &nRight, long &nItemPos,
                                       double *pGap, QString *pItemText)
{
    if (pGap)
        *pGap = 0.0;
    nRight = nLeft = 0;
    nItemPos = -1;
    CParaDescr *pPara = nullptr;
    CItemDescr *pItem = nullptr;
    const long nId = GetParaDsr(nLine, &pPara, &pItem, nullptr);
    if (!pPara && !pItem)
        return nId;
    long b = 0;
    if (pItem) {
        QString strText;
        long nX = 0;
        QSize size;
        if (GetLineItemInfo(nLine, strText, nX, size)) {
            nLeft = size.width();
            nItemPos = nX;
            b = size.width();
            if (pItemText)
                *pItemText = strText;
        }
    }
    if (!pPara || pPara->m_nAlign == 0)
        return nId;
    // Justified lines keep their start; only their gaps need the measure.
    const bool bJustified = pPara->m_nAlign == 3 || pPara->m_nAlign == 4;
    if (bJustified && !pGap)
        return nId;
    long s = 0, e = 0;
    const bool bEndsPara = GetLinePos(nLine, s, e);
    const QRect rc = GetLineRect(nLine);
    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    s = std::clamp<long>(s, 0, nTextLen);
    e = std::clamp<long>(e, s, nTextLen);
    // Device pixels of the line as the line breaker measured it: the limits
    // it laid the line in, less the bullet and the characters.
    const long nRectPixels = DXRoot::LogicXToDevice(this, rc.right()) - DXRoot::LogicXToDevice(this, rc.left());
    // Measures in the units of GetNextWordLen; a unit of length 0 counts as one character so that
    // the loop moves on.
    long nWidth = 0;
    for (long i = s; i < e;) {
        const long nUnit = std::max<long>(1, GetNextWordLen(int(i), int(e)));
        nWidth += DXExtentWidth(GetTextExtentSize(i, nUnit, nullptr, nullptr, false));
        i += nUnit;
    }
    long nExtra = nRectPixels - b - nWidth;
    if (nExtra < 0)
        return nId;
    switch (pPara->m_nAlign) {
    case 1:
        nExtra /= 2;
        Q_FALLTHROUGH();
    case 2:
        nLeft += nExtra;
        if (nItemPos >= 0)
            nItemPos += nExtra;
        break;
    case 3:
    case 4: {
        // Alignment 3 leaves the last line of a paragraph unstretched, while 4 stretches it too.
        if (pPara->m_nAlign == 3 && bEndsPara)
            break;
        long nWords = 0;
        for (long i = s; i < e;) {
            const long nUnit = GetNextWordLen(int(i), int(e));
            if (nUnit == 0)
                break;
            ++nWords;
            i += nUnit;
        }
        // Four words have three gaps, so 30 spare pixels give 10 each. The divisor 1 serves two
        // words and also keeps a line of one word or none from dividing by zero.
        const long nDivisor = nWords <= 2 ? 1 : nWords - 1;
        if (pGap)
            *pGap = double(nExtra) / double(nDivisor);
        break;
    }
    default:
        break;
    }
    return nId;
}

// --- objects of inserted areas ------------------------------------------------------------

void CDXParaTypesetArea::InsertObjects(CDXParaTypesetArea *pSrc)
{
    // Taking over from itself would append to the lists being walked and then clear them.
    if (!pSrc || pSrc == this)
        return;
    const long nLine = GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    const struct { QVector<CDrawObject *> *pFrom, *pTo; } lists[] = {
        {&pSrc->m_arrFloatObject, &m_arrFloatObject},
        {&pSrc->m_arrBackObject, &m_arrBackObject},
        {&pSrc->m_arrAroundObject, &m_arrAroundObject},
    };
    // Wrapped objects are remembered and get their blocks here only after the source has dropped
    // its own.
    QVector<CDrawObject *> wrapped;
    for (const auto &l : lists) {
        for (CDrawObject *pObject : qAsConst(*l.pFrom)) {
            if (!pObject)
                continue;
            pObject->m_pParent = this;
            pObject->m_nAnchorLine = qint32(nLine);
            pObject->ResetSubAreaPos();
            l.pTo->append(pObject);
            if (l.pTo == &m_arrAroundObject)
                wrapped.append(pObject);
        }
        // The objects now belong to this area; clearing the source keeps each from having two
        // owners.
        l.pFrom->clear();
    }
    // The source's blocks named the moved objects. The area deletes them:
    // here the block class is only declared, and a delete would skip the
    // blocks' destructors.
    pSrc->DeleteBlocks();
    for (CDrawObject *pObject : qAsConst(wrapped))
        ChangeAroundBlock(pObject, 0);
}

void CDXParaTypesetArea::InsertArea(CDXTypesetArea *pSrc, bool bStepStart)
{
    // The objects go first because their anchor line is read from the caret, which must still mark
    // the place of insertion.
    if (auto *pPara = dynamic_cast<CDXParaTypesetArea *>(pSrc))
        InsertObjects(pPara);
    CDXLineTypesetArea::InsertArea(pSrc, bStepStart);
}
