// Find by example: the user draws sample objects (or pastes a sample
// text) in the find dialog, and each search focuses the next object of a
// sample's class, or selects the next place of the text, in the chosen
// direction.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "layout/typesetarea.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// What the last find dialog asked for; shared by all documents, as the
// search direction is. The text is a copy: the dialog's sample area is gone
// once the dialog closes.
std::vector<std::unique_ptr<CDrawObject>>& findSamples()
{
    static std::vector<std::unique_ptr<CDrawObject>> s_samples;
    return s_samples;
}

QString& findText()
{
    static QString s_text;
    return s_text;
}

// Selects the next place of the text in the body, in the search direction
// (from the top when the whole document is searched from its start).
bool selectText(CDXDraTypesetArea* root, const QString& sample, bool first)
{
    CDXTypesetArea* body = root->GetRootTextArea();
    if (!body || sample.isEmpty())
        return false;
    const QString& text = body->m_strText;
    const qint64 caret = root->m_pCurTypesetArea == body ? body->m_nCaretPos : 0;
    int at = -1;
    if (CDXDraTypesetArea::m_fFindDirection == 1) {
        const qint64 start = root->m_nBlockStart >= 0 ? std::min(root->m_nBlockStart, caret) : caret;
        if (start > 0)
            at = text.lastIndexOf(sample, int(start) - 1);
    } else {
        const bool fromTop = first && CDXDraTypesetArea::m_fFindDirection == 2;
        at = text.indexOf(sample, fromTop ? 0 : int(caret));
    }
    if (at < 0)
        return false;
    root->m_pFocusDrawObject = nullptr;
    root->m_pCurTypesetArea = body;
    root->m_nBlockStart = at;
    body->m_nCaretPos = at + sample.size();
    return true;
}

} // namespace

void CDXDraTypesetArea::OnEditFind()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::FindObject))
        return;
    m_pFocusDrawObject = nullptr;
    RemoveTempCombo();
    Repaint();
    tagFindObjectDialogData data;
    data.byDirection = m_fFindDirection;
    QVector<CDrawObject*> samples;
    const bool accepted = dialogs->RunFindObject(data, samples);
    if (!accepted) {
        qDeleteAll(samples);
        return;
    }
    std::vector<std::unique_ptr<CDrawObject>>& kept = findSamples();
    kept.clear();
    findText() = data.strText;
    for (CDrawObject* sample : qAsConst(samples))
        if (sample)
            kept.emplace_back(sample);
    m_fContinueFindOrReplace = 1;
    m_fFindDirection = data.byDirection <= 2 ? data.byDirection : 0;
    OnEditContinue(true);
}

void CDXDraTypesetArea::OnEditContinue(bool first)
{
    if (!m_fContinueFindOrReplace)
        return;
    // The samples are looked for together, so that the objects like any of
    // them come in the order they stand in the document.
    QVector<CDrawObject*> patterns;
    for (const std::unique_ptr<CDrawObject>& sample : findSamples())
        patterns.append(sample.get());
    bool found = !patterns.isEmpty() && FindObjects(patterns, first);
    // Without sample objects the search is for the sample text.
    if (!found && findSamples().empty())
        found = selectText(this, findText(), first);
    if (found) {
        if (!AdjustViewport())
            Repaint();
        OnIdle();
        return;
    }
    CDXCommandDialogs::Instance()->Message(QStringLiteral("CDXDraTypesetAreaIDS_OBJECT_NOT_FIND"),
                                           QMessageBox::Warning);
}
