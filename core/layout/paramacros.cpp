// Undo records of paragraph formats and text hyperlinks.

#include "layout/paramacros.h"

#include "layout/documentroot.h"
#include "foundation/hyperlink.h"
#include "layout/paratypesetarea.h"

#include <algorithm>

// Holds what is needed to replay a format change or a hyperlink change in both directions. A
// format record copies both run tables and the caret when it is made, and Undo exchanges the
// tables with the area's, so the same call also reverses itself. A link record keeps values
// instead of a pointer, because the link may be deleted and made anew between replays; its action
// number decides whether a replay inserts, removes or exchanges.
CMacroChangePara::CMacroChangePara(CDXParaTypesetArea *pArea, long nStart, long nEnd)
    : CMacroModifyBase(pArea, int(nStart), 2, true), m_nEndPos(qint32(nEnd))
{
    if (pArea) {
        m_arrwParaDsr = pArea->m_arrwParaDsr;
        m_arrdwEndCharOfPara = pArea->m_arrdwEndCharOfPara;
        m_nCaretPos = pArea->m_nCaretPos;
    }
}

void CMacroChangePara::Undo()
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    // The tables are read by a common index, so a pair of unequal size is not put back, nor is the
    // empty pair of a record made without an area.
    if (!pArea || m_arrwParaDsr.isEmpty() || m_arrwParaDsr.size() != m_arrdwEndCharOfPara.size())
        return;
    pArea->m_arrwParaDsr.swap(m_arrwParaDsr);
    pArea->m_arrdwEndCharOfPara.swap(m_arrdwEndCharOfPara);
    pArea->CheckContent(true);
    const long nLine = pArea->GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    pArea->Typeset(std::max<long>(0, nLine - 1), -1);
}

// Takes no embedded target by itself; for a link that has one, KeepMedia must be called while the
// root still lists it.
CMacroTextHyperLink::CMacroTextHyperLink(int nIndex, char chKind, long nStart, long nEnd,
                                         QString &strFirst, QString &strSecond, CDXTypesetArea *pArea,
                                         int nCaret, short nAction, bool bStepStart)
    : CMacroBase(pArea, nCaret, 2, bStepStart), m_nIndex(nIndex), m_byKind(quint8(chKind)),
      m_nStart(qint32(nStart)), m_nEnd(qint32(nEnd)), m_strFirst(strFirst), m_strSecond(strSecond),
      m_nAction(nAction)
{
}

void CMacroTextHyperLink::KeepMedia(CDXDocumentRoot *pRoot, tagHyperLink *pLink)
{
    const int i = pRoot ? pRoot->GetEmbedHyperLinkMedia(pLink) : -1;
    // A link without an embedded target also clears bytes and name kept from an earlier call.
    m_bMedia = i >= 0;
    m_baMedia = m_bMedia ? pRoot->m_listEmbedHyperLinkMedia.at(i).m_Data : QByteArray();
    m_strMediaName = m_bMedia ? pRoot->m_listEmbedHyperLinkMedia.at(i).m_strName : QString();
}

void CMacroTextHyperLink::Insert()
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pArea)
        return;
    auto *pLink = new tagHyperLink;
    pLink->m_nKind = m_byKind;
    pLink->m_nStart = m_nStart;
    pLink->m_nEnd = m_nEnd;
    pLink->m_strTarget = m_strFirst;
    pLink->m_strSecond = m_strSecond;
    // The list may have become shorter since the record was made: index 5 in a list of three
    // appends at 3. The area's list owns the new link.
    pArea->m_listHyperLink.insert(std::clamp<int>(m_nIndex, 0, pArea->m_listHyperLink.size()), pLink);
    if (CDXDocumentRoot *pRoot = pArea->GetDocumentRoot(); pRoot && m_bMedia)
        pRoot->AttachEmbedHyperLinkData(pLink, m_baMedia, m_strMediaName);
}

void CMacroTextHyperLink::Remove()
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pArea)
        return;
    // Looks for range and target instead of the index, so links added or removed in front do not
    // matter.
    for (int i = 0; i < pArea->m_listHyperLink.size(); ++i) {
        tagHyperLink *pLink = pArea->m_listHyperLink.at(i);
        if (pLink->m_nStart == m_nStart && pLink->m_nEnd == m_nEnd && pLink->m_strTarget == m_strFirst) {
            // The record holds the target when it has one: the entry may go.
            if (CDXDocumentRoot *pRoot = pArea->GetDocumentRoot()) {
                if (m_bMedia)
                    pRoot->RemoveEmbedHyperLinkMedia(pLink);
                else
                    pRoot->RemoveHyperLinkFromMedia(pLink);
            }
            // The root's entry is released above while the pointer is still valid, and the link
            // leaves the list before it is deleted.
            pArea->m_listHyperLink.removeAt(i);
            delete pLink;
            return;
        }
    }
}

void CMacroTextHyperLink::Exchange()
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(m_pTypesetArea);
    if (!pArea || m_nIndex < 0 || m_nIndex >= pArea->m_listHyperLink.size())
        return;
    tagHyperLink *pLink = pArea->m_listHyperLink.at(m_nIndex);
    // The targets are exchanged with the values.
    CDXDocumentRoot *pRoot = pArea->GetDocumentRoot();
    // KeepMedia overwrites the record's target with the link's present one, so the old target is
    // set aside first. The test for attaching below therefore uses bHadMedia, as m_bMedia by then
    // describes the other side.
    const bool bHadMedia = m_bMedia;
    const QByteArray baMedia = m_baMedia;
    const QString strMediaName = m_strMediaName;
    KeepMedia(pRoot, pLink);
    if (pRoot && m_bMedia)
        pRoot->RemoveEmbedHyperLinkMedia(pLink);
    if (pRoot && bHadMedia)
        pRoot->AttachEmbedHyperLinkData(pLink, baMedia, strMediaName);
    // Swapping makes a second replay restore the first state, which is why undo and redo share
    // this method.
    std::swap(pLink->m_nKind, m_byKind);
    std::swap(pLink->m_nStart, m_nStart);
    std::swap(pLink->m_nEnd, m_nEnd);
    std::swap(pLink->m_strTarget, m_strFirst);
    std::swap(pLink->m_strSecond, m_strSecond);
}

void CMacroTextHyperLink::Undo()
{
    if (m_nAction == 2)
        Exchange();
    else if (m_nAction == 1)
        Insert();
    else
        Remove();
}

void CMacroTextHyperLink::Redo()
{
    if (m_nAction == 2)
        Exchange();
    else if (m_nAction == 1)
        Remove();
    else
        Insert();
}
