// Find by example: the user draws sample objects in the find dialog, and
// each search focuses the next object of a sample's class in the chosen
// direction.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "layout/typesetarea.h"

#include <memory>
#include <vector>

namespace {

// What the last find dialog asked for; shared by all documents, as the
// search direction is.
std::vector<std::unique_ptr<CDrawObject>>& findSamples()
{
    static std::vector<std::unique_ptr<CDrawObject>> s_samples;
    return s_samples;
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
    // Only objects can be looked for: no area matches a sample text, so a
    // search without sample objects finds nothing.
    for (const std::unique_ptr<CDrawObject>& sample : findSamples()) {
        if (FindObject(sample.get(), first)) {
            if (!AdjustViewport())
                Repaint();
            OnIdle();
            return;
        }
    }
    CDXCommandDialogs::Instance()->Message(QStringLiteral("CDXDraTypesetAreaIDS_OBJECT_NOT_FIND"),
                                           QMessageBox::Warning);
}
