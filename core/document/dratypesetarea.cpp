#include "document/dratypesetarea.h"

#include "layout/fontmetricscache.h"
#include "layout/typesetarea.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>

bool CDXDraTypesetArea::m_bShowHorzRuler = false;
bool CDXDraTypesetArea::m_bShowVertRuler = false;
bool CDXDraTypesetArea::m_bInsertObjectContinue = false;
quint8 CDXDraTypesetArea::m_fDrawObjectSelectMode = 0;
quint8 CDXDraTypesetArea::m_fContinueFindOrReplace = 0;

CDXDraTypesetArea::CDXDraTypesetArea(CDXDocument* document)
    : CDXColumnTypesetArea(nullptr), CDXDocumentRoot(document)
{
    m_nScrollY = -GetHorzRulerHeight();
    InitLevelSlots();
    // The body starts as one empty paragraph on one page; NewFile lays it
    // out once the document has its fonts.
    CDXColumnTypesetArea::Init(0);
    if (document)
        InitView();
}

// The descriptor tables are released in dratypesetareatables.cpp, next to
// the code that knows the descriptors.

QRect CDXDraTypesetArea::GetRect()
{
    const long nWidth = std::max<long>(1, long(m_nPageWidth) - m_nLeftMargin - m_nRightMargin);
    return QRect(0, 0, int(std::min<long>(nWidth, 1L << 30)), std::max<int>(1, m_nHeight));
}

void CDXDraTypesetArea::ChangeBehindCaretLine(int n, int nPos)
{
    CDXColumnTypesetArea::ChangeBehindCaretLine(n, nPos);
    if (!m_bReadingBody)
        ShiftContentRange(n, nPos < 0 ? long(m_nCaretPos) : long(nPos));
}

bool CDXDraTypesetArea::IsShowParaMark(long nLine)
{
    if (m_nSlidePage >= 0 || !CDXColumnTypesetArea::IsShowParaMark(nLine))
        return false;
    if (m_nContentStart < 0)
        return true;
    const long first = GetLineStart(nLine), last = GetLineEnd(nLine) - 1;
    return last < m_nContentStart || first >= m_nContentEnd;
}

bool CDXDraTypesetArea::Read(QIODevice* device)
{
    ClearForRead();
    m_bReadingBody = true;
    const bool bOk = CDXColumnTypesetArea::Read(device);
    m_bReadingBody = false;
    return bOk;
}

// Documents saved while the root did not hold text yet have a body of
// the drawing-object part alone; they open as a new document does, with
// one empty paragraph, before the layers fill in their own tables from it.
void CDXDraTypesetArea::OnAfterLoadDeriveProperty()
{
    if (m_bReadingBody && m_strText.isEmpty() && m_arrwFontDsr.isEmpty()) {
        m_strText = QString(QChar(13));
        m_arrwFontDsr = {0};
    }
    CDXColumnTypesetArea::OnAfterLoadDeriveProperty();
}

bool CDXDraTypesetArea::Init(int nSize)
{
    CDXColumnTypesetArea::Init(nSize);
    SetLineYPos(0, m_nTopMargin + 150);
    Typeset(0, -1);
    return true;
}

long CDXDraTypesetArea::GetPageCount()
{
    return std::max<long>(1, CDXColumnTypesetArea::GetPageCount());
}

long CDXDraTypesetArea::GetPageCountAtLeast()
{
    return IsPlacePending() ? std::max<long>(1, GetPlacedPageCount()) : GetPageCount();
}

namespace {

// Pages placed in one step of the event loop: a step stays well under a
// millisecond, so that a key that comes meanwhile waits little.
constexpr long kSettlePagesPerStep = 400;

class CLineSettler : public QObject
{
public:
    explicit CLineSettler(CDXDraTypesetArea *pRoot) : m_pRoot(pRoot) {}
    bool m_bQueued = false;
    bool m_bFiltering = false;
    // The idle step left the scroll range for the pages to come.
    bool m_bFollowCanvas = false;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        // Whatever the user does next (a key, a click, a menu command, a
        // drop) sees every line placed.
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            m_pRoot->SettleLinePlaces();
            break;
        default:
            break;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    CDXDraTypesetArea *m_pRoot;
};

} // namespace

void CDXDraTypesetArea::QueueLineSettle()
{
    if (!m_pLineSettler)
        m_pLineSettler = std::make_unique<CLineSettler>(this);
    auto *pSettler = static_cast<CLineSettler *>(m_pLineSettler.get());
    pSettler->m_bFollowCanvas = true;
    if (!pSettler->m_bFiltering && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(pSettler);
        pSettler->m_bFiltering = true;
    }
    if (pSettler->m_bQueued)
        return;
    pSettler->m_bQueued = true;
    QTimer::singleShot(0, pSettler, [this] { SettleLinesStep(); });
}

void CDXDraTypesetArea::SettleLinesStep()
{
    auto *pSettler = static_cast<CLineSettler *>(m_pLineSettler.get());
    pSettler->m_bQueued = false;
    if (!SettleSomePages(kSettlePagesPerStep)) {
        QueueLineSettle();
        return;
    }
    if (pSettler->m_bFiltering && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(pSettler);
        pSettler->m_bFiltering = false;
    }
    // What the idle step after the keystroke left for all pages placed.
    if (pSettler->m_bFollowCanvas) {
        pSettler->m_bFollowCanvas = false;
        FollowCanvas();
    }
}
int CDXDraTypesetArea::GetVertRulerWidth() { return m_bShowVertRuler ? 28 : 0; }
int CDXDraTypesetArea::GetHorzRulerHeight() { return m_bShowHorzRuler ? 28 : 0; }

void CDXDraTypesetArea::InsertEmbedObject(CDrawObject* object)
{
    // Without a current area the caret stands in the body text, as for typing.
    CDXTypesetArea* area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    if (!object || !area)
        return;
    // The object takes the selection's place, in one undo step with its
    // deletion. A replayed insertion finds the text as the step left it.
    CMacroBase* first = nullptr;
    if (!m_undoHistory.IsReplaying() && area == m_pCurTypesetArea) {
        const int length = area->m_strText.size();
        area->DeleteSelection();
        if (area->m_strText.size() < length && !m_undoHistory.m_listUndoMacro.isEmpty())
            first = m_undoHistory.m_listUndoMacro.last();
    }
    m_nBlockStart = -1;
    area->InsertEmbedObjectAtCaret(object);
    if (first && m_undoHistory.m_listUndoMacro.last() != first)
        m_undoHistory.JoinStep(first);
}

void CDXDraTypesetArea::MoveCurTypesetAreaOutOf(CDrawObject* object)
{
    if (!object || !m_pCurTypesetArea)
        return;
    CDrawObject* current = m_pCurTypesetArea;
    if (current == object)
        return;
    // Parent chains are built by code; the bound only keeps a chain broken
    // by a fault from hanging the editor.
    constexpr int kMaxParentDepth = 4096;
    int depth = 0;
    for (CDrawObject* p = current->m_pParent; p && depth < kMaxParentDepth; p = p->m_pParent, ++depth) {
        if (p == object) {
            if (CDXTypesetArea* area = object->GetParentTypesetArea())
                m_pCurTypesetArea = area;
            return;
        }
    }
}

void CDXDraTypesetArea::SetModifiedFlag(bool modified) { m_bModified = modified; }
bool CDXDraTypesetArea::IsModified() { return m_bModified; }
void CDXDraTypesetArea::SetStatusText() {}
