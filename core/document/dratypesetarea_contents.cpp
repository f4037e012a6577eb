// The table of contents: one entry paragraph per numbered heading of the
// levels that take part, built at the caret or rebuilt where it stands. The
// whole build is one undo step that gives back the text, the paragraph
// formats and the contents range as they were.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "document/macrorootstate.h"
#include "layout/paramacros.h"

#include <algorithm>

namespace {

struct ContentEntries
{
    QString text;
    QVector<quint16> fonts;
    QVector<quint16> paraIds;  // 61000 + level, one per entry
    QVector<qint32> paraEnds;  // relative to the start of the entries
    QVector<long> headingStarts; // first character of each heading, in the text
    QVector<int> levels;
};

// The level of a heading paragraph id whose contents level takes part, or -1.
int contentLevel(CDXDraTypesetArea* root, long id)
{
    if (id < DX_PARA_LEVEL_BASE || id >= DX_PARA_LEVEL_BASE + CDXDraTypesetArea::kLevelCount)
        return -1;
    const int level = int(id - DX_PARA_LEVEL_BASE);
    return root->m_arrContentLevel[level].m_nKind == CItemDescr::FreeEntry ? -1 : level;
}

// Walks the paragraphs (each ends in a carriage return) of the root text
// outside the old table of contents.
ContentEntries collect(CDXDraTypesetArea* root)
{
    ContentEntries e;
    const QString& text = root->m_strText;
    const int fontCount = root->m_arrFontDescr.size();
    long start = 0;
    while (start < text.size()) {
        long end = text.indexOf(QChar(13), int(start));
        end = end < 0 ? text.size() : end + 1;
        const bool inOldTable = root->m_nContentStart >= 0 && start >= root->m_nContentStart
                && start < root->m_nContentEnd;
        const int level = inOldTable ? -1 : contentLevel(root, root->GetParaRunDsr(root->GetParaNo(int(start))));
        if (level >= 0) {
            const quint16 font = root->m_arrContentLevel[level].m_nFontID;
            const quint16 id = font < fontCount ? font : 0;
            e.text += text.mid(int(start), int(end - start));
            e.fonts.insert(e.fonts.size(), int(end - start), id);
            e.paraIds.append(quint16(DX_PARA_CONTENT_BASE + level));
            e.paraEnds.append(qint32(e.text.size()));
            e.headingStarts.append(start);
            e.levels.append(level);
        }
        start = end;
    }
    return e;
}

// The page of each heading, from the page table (one past the last line of
// each page); the last heading of a level leaves its page in the level.
void setPageFields(CDXDraTypesetArea* root, const QVector<long>& starts, const QVector<int>& levels)
{
    const QVector<qint32>& pageEnds = root->PageEnds();
    int page = 0;
    for (int i = 0; i < starts.size(); ++i) {
        const long line = root->GetLineNo(unsigned(std::max<long>(0, starts.at(i))));
        while (page + 1 < pageEnds.size() && pageEnds.at(page) <= line)
            ++page;
        // The u32 that follows the contents fields is the level's page field.
        root->m_arrContentLevel[levels.at(i)].m_nReserved2 = quint32(page);
    }
}

} // namespace

void CDXDraTypesetArea::InsertContent(bool ask)
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    const bool exists = m_nContentStart >= 0;
    if (ask) {
        if (!dialogs->Provides(CDXCommandDialogs::Content))
            return;
        if (!exists
            && dialogs->Message(QStringLiteral("CDXDraTypesetAreaIDS_ASK_CREATE_CONTENT"), QMessageBox::Warning,
                                QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::Discard, QMessageBox::Yes)
                       != QMessageBox::Yes)
            return;
        if (!dialogs->RunContent(this))
            return;
    }
    // Headings are looked for first: without any, the document stays as it
    // was (the old table is not taken away, no empty paragraph is left).
    if (collect(this).text.isEmpty()) {
        dialogs->Message(QStringLiteral("CDXDraTypesetAreaIDS_CONTENT_NOT_FOUND"), QMessageBox::Warning);
        return;
    }

    m_pCurTypesetArea = this;
    m_pFocusDrawObject = nullptr;
    auto* before = new CMacroRootState(this, int(m_nCaretPos));
    before->m_undo.nBlockStart = m_nBlockStart;
    before->m_undo.bContent = before->m_redo.bContent = true;
    before->m_undo.nContentStart = m_nContentStart;
    before->m_undo.nContentEnd = m_nContentEnd;
    CMacroBase* first = AddUndoMacro(before) ? before : nullptr;
    AddUndoMacro(new CMacroChangePara(this, 0, GetTextLength()));

    // Room: the old table goes, or a paragraph end at the caret lets the
    // entries start a paragraph. At a paragraph start they do already; a
    // typed end there would leave an empty paragraph of the heading's
    // format above them (and an empty entry).
    if (exists) {
        m_nCaretPos = m_nContentStart;
        m_nBlockStart = m_nContentEnd;
        m_nContentStart = m_nContentEnd = -1;
        DeleteSelection();
    } else {
        m_nBlockStart = -1;
        m_nCaretPos = std::clamp<qint64>(m_nCaretPos, 0, std::max(0, m_strText.size() - 1));
        if (m_nCaretPos > 0 && m_strText.at(int(m_nCaretPos) - 1).unicode() != 13)
            Char(QChar(13), 0);
    }
    m_nBlockStart = -1;

    const ContentEntries e = collect(this);
    const int o = int(std::clamp<qint64>(m_nCaretPos, 0, std::max(0, m_strText.size() - 1)));
    const int n = e.text.size();
    // A caret inside a paragraph splits it: the entries start a paragraph.
    int run = int(GetParaNo(o));
    const int runStart = run > 0 ? m_arrdwEndCharOfPara.value(run - 1) : 0;
    if (runStart < o && run < m_arrwParaDsr.size()) {
        m_arrdwEndCharOfPara.insert(run, qint32(o));
        m_arrwParaDsr.insert(run, m_arrwParaDsr.at(run));
        ++run;
    }
    m_nCaretPos = o;
    m_strText.insert(o, e.text);
    m_arrwFontDsr.insert(o, n, 0);
    std::copy(e.fonts.cbegin(), e.fonts.cend(), m_arrwFontDsr.begin() + o);
    ChangeBehindCaretLine(n, o);
    for (int i = 0; i < e.paraEnds.size(); ++i) {
        m_arrdwEndCharOfPara.insert(run + i, qint32(o + e.paraEnds.at(i)));
        m_arrwParaDsr.insert(run + i, e.paraIds.at(i));
    }
    AddUndoMacro(new CMacroSelection(this, o, o + n, 0, false));
    m_nContentStart = o;
    m_nContentEnd = o + n;
    AddUndoMacro(new CMacroChangePara(this, 0, GetTextLength()));

    Typeset(GetLineNo(unsigned(o)), -1);
    // The pages the headings have now that the entries are in the text.
    const ContentEntries placed = collect(this);
    setPageFields(this, placed.headingStarts, placed.levels);

    auto* after = new CMacroRootState(this, o);
    after->m_undo.bContent = after->m_redo.bContent = true;
    after->m_redo.nContentStart = m_nContentStart;
    after->m_redo.nContentEnd = m_nContentEnd;
    AddUndoMacro(after);
    m_undoHistory.JoinStep(first);
    if (!AdjustViewport())
        Repaint();
}
