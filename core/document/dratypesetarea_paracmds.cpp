// Paragraph commands: the paragraph dialog and the alignments, bullets and
// numbering, styles from the style list, heading numbering, snaking
// columns, the manual page break, page-number fields, and the framed
// window's paragraph-style list.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "layout/macrobase.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "shapes/textframe.h"
#include "tables/expressionobject.h"
#include "foundation/uicontrolhook.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>

#include <utility>

namespace {

// Changes the paragraph ids of the current text area on user commands, together with the
// descriptors those ids refer to, and keeps the changes undoable. The value of an id tells which
// table it points into: plain formats come first, then lists, heading levels and contents levels.
// Paragraph changes go through ApplyPara, which changes the text first and then records a
// descriptor that was overwritten for it. Handlers that edit a descriptor therefore copy it, write
// the new value into the table and only then call ApplyPara with the copy. Page breaks,
// page-number fields and columns take their own paths, and the style list is refilled from the
// same tables.
enum : int {
    kComboParaStyle = 9211,
    kManualPageBreak = 12,
};

// Which descriptor table an item of the document lives in.
enum ItemTable { ListTable, LevelTable, ContentTable };

// A change of a list, level or contents descriptor of the document. Undo
// and redo exchange the kept copy with the table's entry and lay the text
// out again; it follows the paragraph change of its step, if any.
class CMacroChangeItem : public CMacroModifyBase
{
public:
    CMacroChangeItem(CDXTypesetArea* area, ItemTable table, int index, const CItemDescr& other,
                     bool stepStart = false)
        : CMacroModifyBase(area, -1, 2, stepStart), m_table(table), m_nIndex(index), m_other(other)
    {
    }
    bool ResolveTarget() override { return CMacroBase::ResolveTarget() && m_pTypesetArea; }
    void GotoPosition() override {}
    // Exchanges the table entry with the kept copy, so a second run brings back the state before
    // the first. The exchange has to come before Typeset, which would otherwise lay the text out
    // with the descriptor being replaced.
    void Undo() override
    {
        CDXDraTypesetArea* root = m_pTypesetArea->GetRoot();
        CItemDescr* entry = root ? Entry(root) : nullptr;
        if (!entry)
            return;
        CItemDescr now(*entry);
        *entry = m_other;
        m_other = now;
        m_pTypesetArea->Typeset(DX_TYPESET_ALL, -1);
        root->m_bRedraw = true;
    }

private:
    CItemDescr* Entry(CDXDraTypesetArea* root) const
    {
        // The entry is looked up by table and index on each run instead of being kept as a
        // pointer, so a list slot that is gone yields null and Undo does nothing.
        if (m_nIndex < 0)
            return nullptr;
        switch (m_table) {
        case ListTable: return root->m_arrItemDescr.value(m_nIndex, nullptr);
        case LevelTable: return m_nIndex < CDXDraTypesetArea::kLevelCount ? &root->m_arrListLevel[m_nIndex] : nullptr;
        case ContentTable:
            return m_nIndex < CDXDraTypesetArea::kLevelCount ? &root->m_arrContentLevel[m_nIndex] : nullptr;
        }
        return nullptr;
    }

    ItemTable m_table;
    int m_nIndex;
    CItemDescr m_other;
};

// Where a descriptor of the document sits; false when it is none of them.
bool FindItem(CDXDraTypesetArea* root, CItemDescr* item, ItemTable& table, int& index)
{
    // The search compares addresses, not contents: two lists that look alike are still different
    // entries, and a local copy of a descriptor is never found. On failure index is -1 and table
    // keeps its value.
    index = root->m_arrItemDescr.indexOf(item);
    if (index >= 0) {
        table = ListTable;
        return true;
    }
    for (int i = 0; i < CDXDraTypesetArea::kLevelCount; ++i) {
        if (item == &root->m_arrListLevel[i] || item == &root->m_arrContentLevel[i]) {
            table = item == &root->m_arrListLevel[i] ? LevelTable : ContentTable;
            index = i;
            return true;
        }
    }
    return false;
}

// Gives the paragraphs the id through the area; a descriptor overwritten
// for the change is recorded after the paragraph change it belongs to.
void ApplyPara(CDXDraTypesetArea* root, CDXParaTypesetArea* area, int id, bool keepList,
               CItemDescr* item = nullptr, const CItemDescr* oldItem = nullptr)
{
    area->ChangePara(id, keepList);
    ItemTable table = ListTable;
    int index = -1;
    // The descriptor must already hold its new value here, with oldItem as the copy from before.
    // If both are equal, or the item is in none of the tables, only the paragraph change stands
    // and no descriptor record is added.
    if (item && oldItem && *item != *oldItem && FindItem(root, item, table, index))
        root->AddUndoMacro(new CMacroChangeItem(area, table, index, *oldItem));
    root->SetModifiedFlag(true);
    root->m_bRedraw = true;
    root->OnIdle();
}

// List slot n has the id DX_PARA_ITEM_BASE + n. Ids below that range are indexes of plain formats,
// and those from DX_PARA_LEVEL_BASE on are heading and contents levels.
bool IsListId(long id) { return id >= DX_PARA_ITEM_BASE && id < DX_PARA_LEVEL_BASE; }

} // namespace

void CDXDraTypesetArea::OnPara()
{
    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    CParaDescr* format = nullptr;
    if (!area || !dialogs->Provides(CDXCommandDialogs::Paragraph)
        || area->GetParaDsr(-1, &format, nullptr, nullptr) < 0)
        return;
    // The dialog works on a copy, so cancelling leaves the document's format as it was.
    CParaDescr edited = format ? *format : CParaDescr();
    if (!dialogs->RunParagraph(edited))
        return;
    const int id = GetParaDsrID(&edited, true);
    // A format id that reached DX_PARA_ITEM_BASE would be read as a list, so it is refused.
    if (id >= 0 && id < DX_PARA_ITEM_BASE)
        ApplyPara(this, area, id, false);
}

void CDXDraTypesetArea::OnPara(int align)
{
    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    CParaDescr* format = nullptr;
    CItemDescr* item = nullptr;
    const long current = area ? area->GetParaDsr(-1, &format, &item, nullptr) : -1;
    if (current < 0 || align < 0 || align > 3)
        return;
    CParaDescr changed = format ? *format : CParaDescr();
    changed.m_nAlign = quint8(align);
    const int id = GetParaDsrID(&changed, true);
    if (id < 0 || id >= DX_PARA_ITEM_BASE)
        return;
    if (!item) {
        ApplyPara(this, area, id, false);
        return;
    }
    // A list or heading paragraph takes its format from its descriptor: the
    // descriptor gets the aligned format and the paragraph keeps its id.
    const CItemDescr old(*item);
    // The descriptor is a shared table entry, so other paragraphs with the same id take on the
    // alignment too. If the aligned format has id 7, m_nParaFormat becomes 7 while the paragraph
    // still carries its list or level id.
    item->m_nParaFormat = quint16(id);
    ApplyPara(this, area, int(current), false, item, &old);
}

void CDXDraTypesetArea::ItemSignAndNumber()
{
    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!area || !dialogs->Provides(CDXCommandDialogs::BulletsAndNumber))
        return;
    CItemDescr* item = nullptr;
    long index = -1;
    long id = area->GetParaDsr(-1, nullptr, &item, &index);
    if (id < 0 || id >= DX_PARA_CONTENT_BASE)
        return;
    int mode = 2;
    long previous = -1;
    if (id >= DX_PARA_LEVEL_BASE) {
        mode = 10;
    } else if (item) {
        mode = 0;
        // Searches upwards for the nearest paragraph with a list or level id. Without one the mode
        // stays 0; with one it becomes 1 and its id is kept for action 6.
        for (long k = index - 1; k >= 0; --k) {
            const long other = area->GetParaRunDsr(k);
            if (other >= DX_PARA_ITEM_BASE) {
                mode = 1;
                previous = other;
                break;
            }
        }
    } else {
        // A plain paragraph below a list may continue it.
        for (long k = index - 1; k >= 0; --k) {
            const long other = area->GetParaRunDsr(k);
            // Plain paragraphs in between are skipped, and the first other one decides. With a
            // list paragraph at 0, a plain one at 1 and the caret in 2, the search passes 1, takes
            // the list of 0 and sets mode 3. If the first one found is a heading or its list slot
            // is free, mode 2 stays.
            if (other < DX_PARA_ITEM_BASE)
                continue;
            if (IsListId(other)) {
                CItemDescr* list = m_arrItemDescr.value(int(other - DX_PARA_ITEM_BASE), nullptr);
                if (list && list->m_nKind != CItemDescr::FreeEntry) {
                    item = list;
                    id = other;
                    mode = 3;
                }
            }
            break;
        }
    }
    CItemDescr edited = item ? *item : CItemDescr();
    int action = -1;
    if (!dialogs->RunBulletsAndNumber(edited, mode, action))
        return;
    switch (action) {
    case 0:
        if (item)
            ApplyPara(this, area, item->m_nParaFormat, false);
        break;
    // These actions put the edited descriptor into a slot of its own, so the list it was copied
    // from keeps its look.
    case 1:
    case 2:
    case 5:
    case 7:
        ChangeCurrentPara(&edited);
        break;
    case 3:
    case 4:
    case 8:
        // Here the list itself is overwritten, which changes its other paragraphs as well. In mode
        // 3, id is that of the list above, so the plain paragraph joins it in the same step.
        if (item) {
            const CItemDescr old(*item);
            *item = edited;
            ApplyPara(this, area, int(id), false, item, &old);
        }
        break;
    case 6:
        // The paragraphs join the list before; this list's slot is free.
        if (item && previous >= 0 && m_arrItemDescr.contains(item)) {
            const CItemDescr old(*item);
            item->m_nKind = CItemDescr::FreeEntry;
            ApplyPara(this, area, int(previous), false, item, &old);
        }
        break;
    default:
        break;
    }
}

void CDXDraTypesetArea::ChangeCurrentPara(int id)
{
    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    if (!area)
        return;
    if (!IsListId(id)) {
        // Only formats and levels the document has.
        if (id >= m_arrParaDescr.size() && id < DX_PARA_ITEM_BASE)
            return;
        // The last two decimal digits of a level id are its level number, which must exist in the
        // level tables. An id of -1 passes both tests and goes on to ChangePara.
        if (id >= DX_PARA_LEVEL_BASE && id % 100 >= kLevelCount)
            return;
        ApplyPara(this, area, id, true);
        return;
    }
    CItemDescr* list = m_arrItemDescr.value(id - DX_PARA_ITEM_BASE, nullptr);
    if (!list || list->m_nKind == CItemDescr::FreeEntry)
        return;
    // Picking an existing list starts a new one with the same look. The copy keeps the argument
    // independent of the table that AddNewListItem is about to change.
    CItemDescr copy(*list);
    ChangeCurrentPara(&copy);
}

void CDXDraTypesetArea::ChangeCurrentPara(CItemDescr* item)
{
    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    if (!area || !item)
        return;
    // One slot more would get the id DX_PARA_LEVEL_BASE and be taken for a heading level.
    if (m_arrItemDescr.size() >= DX_PARA_LEVEL_BASE - DX_PARA_ITEM_BASE)
        return;
    // The slot the list takes is free again when the change is undone.
    CItemDescr freeSlot;
    freeSlot.m_nKind = CItemDescr::FreeEntry;
    // The slot is known only after AddNewListItem returns, and by then its old content may be
    // overwritten, so the whole table is copied beforehand.
    QVector<CItemDescr> before;
    for (CItemDescr* entry : qAsConst(m_arrItemDescr))
        before.append(entry ? *entry : freeSlot);
    const int slot = AddNewListItem(*item);
    if (slot < 0 || slot >= DX_PARA_LEVEL_BASE - DX_PARA_ITEM_BASE)
        return;
    // With three entries before, a returned slot 1 is restored from before[1], while slot 3 lies
    // past the copy and is undone to a free entry.
    const CItemDescr old = slot < before.size() ? before.at(slot) : freeSlot;
    ApplyPara(this, area, DX_PARA_ITEM_BASE + slot, true, m_arrItemDescr.at(slot), &old);
}

void CDXDraTypesetArea::MultiLevelNumber()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::TitleNumberStyle))
        return;
    // The dialog gets the document itself and not a copy, so these copies are the only way to tell
    // afterwards which levels changed.
    QVector<CItemDescr> before, contentsBefore;
    for (const CItemDescr& level : m_arrListLevel)
        before.append(level);
    for (const CItemDescr& level : m_arrContentLevel)
        contentsBefore.append(level);
    if (!dialogs->RunTitleNumberStyle(this))
        return;
    // Each changed level is one record of the step, so that undo gives the
    // headings their old numbering, and the contents levels that took it on
    // theirs.
    CDXTypesetArea* text = GetRootTextArea();
    // Only the first record opens an undo step. The flag carries over into the contents loop, so
    // if only contents levels changed, the first of those opens it instead.
    bool first = true;
    for (int i = 0; i < kLevelCount; ++i) {
        if (m_arrListLevel[i] == before.at(i))
            continue;
        AddUndoMacro(new CMacroChangeItem(text, LevelTable, i, before.at(i), first));
        first = false;
    }
    for (int i = 0; i < kLevelCount; ++i) {
        if (m_arrContentLevel[i] == contentsBefore.at(i))
            continue;
        AddUndoMacro(new CMacroChangeItem(text, ContentTable, i, contentsBefore.at(i), first));
        first = false;
    }
    // Headings show their new numbers, and so does the table of contents.
    text->Typeset(DX_TYPESET_ALL, -1);
    if (m_nContentStart >= 0)
        InsertContent(false);
    SetModifiedFlag(true);
    Repaint();
    OnIdle();
}

void CDXDraTypesetArea::ColumnTypeset()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (m_pCurTypesetArea != this || m_pFocusDrawObject
        || !dialogs->Provides(CDXCommandDialogs::SnakingColumns))
        return;
    // A caret of -1 is raised to 0 before the cast, since as unsigned it would become 4294967295.
    CColumnAreaInfo* current = GetColumnInfo(GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos))));
    CColumnAreaInfo info;
    if (current)
        info = *current;
    int action = 0;
    if (!dialogs->RunSnakingColumns(this, info, action))
        return;
    // Every column has its gap.
    info.m_arrwGap.resize(info.m_arrwWidth.size());
    // One column or none is passed on as a null pointer, which stands for text without columns.
    CColumnAreaInfo* columns = info.GetColumnCount() > 1 ? &info : nullptr;
    // A selection gives mode 2 whatever the action was. Without one, action 0 gives mode 1 and
    // other actions give mode 0; mode 1 with no columns before or after has nothing to do.
    const int mode = HasTextSelection() ? 2 : (action == 0 ? 1 : 0);
    if (mode == 1 && !current && !columns)
        return;
    ColumnTypeset(mode, columns);
    SetModifiedFlag(true);
    OnIdle();
}

void CDXDraTypesetArea::InsertSeparator()
{
    if (m_pFocusDrawObject)
        return;
    CDXTypesetArea* text = GetRootTextArea();
    if (m_pCurTypesetArea != text) {
        // A selection of the area left behind is not the root's.
        m_nBlockStart = -1;
        m_pCurTypesetArea = text;
    }
    // The break enters the text as a character, on the path of typed input, so the current area
    // must be the root text by now.
    OnChar(QChar(kManualPageBreak));
}

void CDXDraTypesetArea::InsertPageNumber()
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!area || !dialogs->Provides(CDXCommandDialogs::PageNumber))
        return;
    if (!dynamic_cast<CDrawObject_Geometry_HeaderFooterBox*>(area->GetAreaOwner())) {
        dialogs->Message(QStringLiteral("InsertPageNumberMessageBox"), QMessageBox::Warning, QMessageBox::Ok,
                         QMessageBox::Ok);
        return;
    }
    // The field belongs to this method until InsertEmbedObject takes it, so a cancelled dialog has
    // to delete it. Font and parent are set before the insertion.
    auto* field = new CPagenoInterfacialExpressionObject;
    field->m_wFontID = area->GetCaretFontDsr(int(area->m_nCaretPos));
    if (!dialogs->RunPageNumber(this, field)) {
        delete field;
        return;
    }
    field->m_pParent = area;
    InsertEmbedObject(field);
    SetModifiedFlag(true);
    Repaint();
    OnIdle();
}

// --- the framed window's paragraph-style list ---------------------------------------

void CDXDraTypesetArea::OnUpdateParaStyle()
{
    QComboBox* combo = DxUiCombo(kComboParaStyle);
    if (!combo)
        return;
    auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    const long id = area ? area->GetParaDsr(-1, nullptr, nullptr, nullptr) : -1;
    // Without a text area id is -1, which is also below DX_PARA_CONTENT_BASE, so area has to be
    // tested as well.
    combo->setEnabled(!m_pFocusDrawObject && area && id < DX_PARA_CONTENT_BASE);
    QVector<std::pair<QString, int>> entries;
    if (id < DX_PARA_CONTENT_BASE) {
        entries.append({DxTextOfKey(QStringLiteral("IDS_PARASTYLE_AUTO")), -1});
        // Formats without a name are left out, so a row's position differs from its format index
        // and the id is stored with each entry.
        for (int i = 0; i < m_arrParaDescr.size(); ++i)
            if (m_arrParaDescr.at(i) && !m_arrParaDescr.at(i)->m_strText.isEmpty())
                entries.append({m_arrParaDescr.at(i)->m_strText, i});
        const QString symbol = DxTextOfKey(QStringLiteral("IDS_PARASTYLE_SYMBOL"));
        // Two passes put the bullets before the numbered lists, each in table order. A table of
        // bullet, number, bullet is shown as slots 0, 2, 1.
        for (int kind : {int(CItemDescr::Bullet), int(CItemDescr::Number)})
            for (int i = 0; i < m_arrItemDescr.size(); ++i)
                if (CItemDescr* list = m_arrItemDescr.at(i); list && list->m_nKind == kind)
                    entries.append({symbol + list->GetStyleSample(), DX_PARA_ITEM_BASE + i});
        const QString level = DxTextOfKey(QStringLiteral("IDS_PARASTYLE_TOOLBARCOMBO_TITLEMULTILEVEL"));
        for (int i = 0; i < kLevelCount; ++i)
            if (m_arrListLevel[i].m_nKind < 2)
                entries.append({level.arg(i + 1).arg(m_arrListLevel[i].GetStyleSample()), DX_PARA_LEVEL_BASE + i});
    } else {
        entries.append({DxTextOfKey(QStringLiteral("IDS_PARASTYLE_CONTENT")), int(id)});
    }
    // The list changes the current style when the user picks; filling it
    // must not.
    const QSignalBlocker blocker(combo);
    // Texts and ids are compared first, so the combo box is rebuilt only when an entry really
    // differs.
    bool same = combo->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = combo->itemText(i) == entries.at(i).first && combo->itemData(i).toInt() == entries.at(i).second;
    if (!same) {
        combo->clear();
        for (const auto& entry : qAsConst(entries))
            combo->addItem(entry.first, entry.second);
    }
    // The row is found by id, not by position. A current format without a name has no row;
    // findData then returns -1 and the selection is not changed here.
    const int index = combo->findData(int(id));
    if (index >= 0 && combo->currentIndex() != index)
        combo->setCurrentIndex(index);
}
