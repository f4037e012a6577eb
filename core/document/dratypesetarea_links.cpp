// Link targets embedded in the document: files whose bytes the document
// carries, shared between links to equal content.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrolinkmedia.h"
#include "document/macrorecords.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "layout/paramacros.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QFile>

#include <algorithm>

namespace {

// An embedded target is read whole into memory; larger files are refused.
constexpr qint64 kMaxEmbeddedBytes = qint64(256) * 1024 * 1024;

} // namespace

int CDXDraTypesetArea::AddEmbedHyperLinkMedia(tagHyperLink* link)
{
    if (!link)
        return -1;
    QFile file(link->m_strTarget);
    if (link->m_strTarget.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxEmbeddedBytes)
        return -1;
    const QByteArray data = file.readAll();
    if (data.size() != file.size())
        return -1;
    file.close();
    const int dot = link->m_strTarget.lastIndexOf(QLatin1Char('.'));
    return AttachEmbedHyperLinkData(link, data, dot >= 0 ? link->m_strTarget.mid(dot + 1) : link->m_strTarget);
}

// --- the hyperlink command ------------------------------------------------------

namespace {

void fillDialog(tagHyperLinkDialogData& data, const tagHyperLink* link)
{
    if (!link)
        return;
    data.nKind = link->m_nKind ? link->m_nKind : quint8(tagHyperLink::PathLink);
    data.bEmbed = link->m_nKind == tagHyperLink::EmbeddedLink;
    data.strTarget = link->m_strTarget;
    data.strSecond = link->m_strSecond;
}

// Only an embedded link carries its target's bytes: a link to a path keeps
// the path alone, so no file the user did not ask to embed goes into the
// document.
void syncMedia(CDXDraTypesetArea* root, tagHyperLink* link, bool pathChanged)
{
    const bool registered = root->GetEmbedHyperLinkMedia(link) >= 0;
    const bool wanted = link->m_nKind == tagHyperLink::EmbeddedLink;
    if (registered && (pathChanged || !wanted))
        root->RemoveEmbedHyperLinkMedia(link);
    if (wanted && root->GetEmbedHyperLinkMedia(link) < 0)
        root->AddEmbedHyperLinkMedia(link);
}

void applyDialog(tagHyperLink* link, const tagHyperLinkDialogData& data)
{
    link->m_nKind = data.bEmbed ? quint8(tagHyperLink::EmbeddedLink) : quint8(tagHyperLink::PathLink);
    link->m_strTarget = data.strTarget;
    link->m_strSecond = data.strSecond;
}

// Whether the dialog's answer gives the link (or its absence) it had.
bool leavesAsItWas(const tagHyperLink* link, const tagHyperLinkDialogData& data)
{
    if (!link || data.nKind == 0)
        return !link && data.nKind == 0;
    const quint8 kind = data.bEmbed ? quint8(tagHyperLink::EmbeddedLink) : quint8(tagHyperLink::PathLink);
    return link->m_nKind == kind && link->m_strTarget == data.strTarget && link->m_strSecond == data.strSecond;
}

bool onlyObjects(CDXTypesetArea* area, long from, long to)
{
    for (long i = from; i < to; ++i)
        if (!area->GetDrawObject(i))
            return false;
    return true;
}

} // namespace

void CDXDraTypesetArea::OnPropertyHyperlink()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::HyperLink))
        return;

    if (auto* object = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject)) {
        tagHyperLinkDialogData data;
        fillDialog(data, object->m_pHyperLink);
        // OK on the dialog as it opened: no step, and the document stays as it was.
        if (!dialogs->RunHyperLink(data) || leavesAsItWas(object->m_pHyperLink, data))
            return;
        CDrawObject* backup = DXCloneDrawObject(object);
        if (!backup)
            return;
        CDXTypesetArea* area = object->GetParentTypesetArea();
        if (!area)
            area = m_pCurTypesetArea;
        // The copies undo and redo put in place are listed with no target:
        // these records list the link again with the one it had.
        auto* before = new CMacroObjectLinkMedia(area, object, true);
        CMacroBase* first = AddUndoMacro(before) ? before : nullptr;
        if (data.nKind != 0) {
            tagHyperLink* link = object->m_pHyperLink;
            const bool pathChanged = !link || link->m_strTarget != data.strTarget;
            if (!link)
                link = object->m_pHyperLink = new tagHyperLink;
            applyDialog(link, data);
            syncMedia(this, link, pathChanged);
        } else if (object->m_pHyperLink) {
            RemoveEmbedHyperLinkMedia(object->m_pHyperLink);
            delete object->m_pHyperLink;
            object->m_pHyperLink = nullptr;
        }
        AddUndoMacro(new CMacroModifyDrawObject(area, backup, object, true));
        AddUndoMacro(new CMacroObjectLinkMedia(area, object, false));
        m_undoHistory.JoinStep(first);
        return;
    }

    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    if (!area)
        return;
    QList<tagHyperLink*>& links = area->m_listHyperLink.list();
    const long caret = long(area->m_nCaretPos);
    long from = 0, to = 0;
    int index = -1;
    if (m_nBlockStart < 0 || m_nBlockStart == caret) {
        for (int i = 0; i < links.size() && index < 0; ++i)
            if (links.at(i)->m_nStart <= caret && caret < links.at(i)->m_nEnd)
                index = i;
        if (index < 0)
            return;
        from = links.at(index)->m_nStart;
        to = links.at(index)->m_nEnd;
    } else {
        from = long(std::min<qint64>(m_nBlockStart, caret));
        to = long(std::max<qint64>(m_nBlockStart, caret));
        to = std::min(to, area->GetTextLength());
        if (area == AsTypesetArea() && m_nContentStart >= 0 && from < m_nContentEnd && to >= m_nContentStart)
            return;
        if (from >= to || onlyObjects(area, from, to))
            return;
        for (int i = 0; i < links.size() && links.at(i)->m_nStart < to; ++i) {
            if (links.at(i)->m_nEnd > from) {
                index = i;
                break;
            }
        }
    }
    tagHyperLink* link = index >= 0 ? links.at(index) : nullptr;
    tagHyperLinkDialogData data;
    fillDialog(data, link);
    if (!dialogs->RunHyperLink(data))
        return;
    // The dialog's event loop may have looked the links up since the list
    // was handed out; what follows changes them.
    area->m_listHyperLink.list();
    if (leavesAsItWas(link, data) && (!link || (link->m_nStart == from && link->m_nEnd == to)))
        return;

    if (data.nKind != 0) {
        CMacroTextHyperLink* record = nullptr;
        bool pathChanged = true;
        if (link) {
            record = new CMacroTextHyperLink(index, char(link->m_nKind), link->m_nStart, link->m_nEnd,
                                             link->m_strTarget, link->m_strSecond, area, int(caret), 2, true);
            record->KeepMedia(this, link);
            pathChanged = link->m_strTarget != data.strTarget;
        } else {
            link = new tagHyperLink;
        }
        applyDialog(link, data);
        link->m_nStart = qint32(from);
        link->m_nEnd = qint32(to);
        if (!record) {
            // The list stands in the order of the text, which the search
            // for the link of a selection relies on.
            index = int(std::upper_bound(links.cbegin(), links.cend(), from,
                                         [](long start, const tagHyperLink* l) { return start < l->m_nStart; })
                        - links.cbegin());
            links.insert(index, link);
            record = new CMacroTextHyperLink(index, char(link->m_nKind), from, to, link->m_strTarget,
                                             link->m_strSecond, area, int(caret), 0, true);
        }
        const bool added = record->m_nAction == 0;
        syncMedia(this, link, pathChanged);
        if (added)
            record->KeepMedia(this, link);
        AddUndoMacro(record);
    } else if (link) {
        auto* record = new CMacroTextHyperLink(index, char(link->m_nKind), link->m_nStart, link->m_nEnd,
                                               link->m_strTarget, link->m_strSecond, area, int(caret), 1, true);
        record->KeepMedia(this, link);
        RemoveEmbedHyperLinkMedia(link);
        AddUndoMacro(record);
        links.removeAt(index);
        delete link;
    }
    Repaint();
}
