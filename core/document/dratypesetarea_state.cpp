// What the root reports of the commands after every edit and caret move:
// one state handler per command id, in the order the host expects them, and
// the derived-object bar.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/dxdocument.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "tables/tabletypesetarea.h"
#include "foundation/uicontrolhook.h"

#include <QAction>
#include <QFont>

#include <algorithm>
#include <cmath>

namespace {

using Root = CDXDraTypesetArea;

// Type 1 carries an enabled state and type 2 a check mark, as HostedSink uses them. A root without
// a document reports nothing.
void report(Root* r, bool value, ushort id, int type)
{
    if (r->m_pDocument)
        r->m_pDocument->MenuSlotUpdate(value, id, type);
}

// A negative anchor means that no selection was begun, and an anchor on the caret means an empty
// one; both count as no selection.
bool hasTextSelection(Root* r)
{
    CDXTypesetArea* area = r->m_pCurTypesetArea;
    return r->m_nBlockStart >= 0 && area && r->m_nBlockStart != area->m_nCaretPos;
}

CGeometryObject* focusGeometry(Root* r) { return dynamic_cast<CGeometryObject*>(r->m_pFocusDrawObject); }

// The result may be null. The formatting rows then skip their report, so the host keeps the state
// it was last given.
CFontDescr* caretFont(Root* r) { return r->GetFontDescr(r->m_wCaretFontID); }

// Number of objects gathered in the temporary combination, 0 when there is none. Rows that need a
// pair test for more than 1, and those that need three objects for more than 2.
int tempCount(Root* r) { return r->m_pTempCombo ? r->m_pTempCombo->Members().size() : 0; }

constexpr int kPictureClass = 994;
bool isPicture(CDrawObject* o) { return o && DXIsKindOfClass(o->GetClass(), kPictureClass); }

bool isFormula(CDrawObject* o) { return o && o->IsFormulaObject(); }

// The selection [s, e) of the current area; false without an anchor.
bool selectionRange(Root* r, long& s, long& e)
{
    CDXTypesetArea* area = r->m_pCurTypesetArea;
    if (!area || r->m_nBlockStart < 0)
        return false;
    // The anchor may lie on either side of the caret, so the ends are sorted here. An anchor on
    // the caret still returns true with s equal to e; callers have to cope with the empty range.
    s = long(std::min<qint64>(r->m_nBlockStart, area->m_nCaretPos));
    e = long(std::max<qint64>(r->m_nBlockStart, area->m_nCaretPos));
    return true;
}

// Object properties: of the focused object, else of the formula the caret
// is in.
bool canShowProperties(Root* r)
{
    // A focused object decides alone: if it has no property dialog the answer is false, even with
    // the caret inside a formula that has one.
    if (CDrawObject* f = r->m_pFocusDrawObject)
        return f->HasPropertyDialog();
    CDrawObject* owner = r->m_pCurTypesetArea ? r->m_pCurTypesetArea->GetAreaOwner() : nullptr;
    return isFormula(owner) && owner->HasPropertyDialog();
}

// A hyperlink can be set on a geometry object, on the text link at the
// caret, or on a selection that holds ordinary characters and stays out of
// the table of contents.
bool canSetHyperlink(Root* r)
{
    if (focusGeometry(r))
        return true;
    auto* area = dynamic_cast<CDXParaTypesetArea*>(r->m_pCurTypesetArea);
    if (!area)
        return false;
    long s = 0, e = 0;
    // Without an anchor the question is whether the caret stands on an existing link, which could
    // then be edited.
    if (!selectionRange(r, s, e)) {
        return area->m_listHyperLink.LinkAt(area->m_nCaretPos) != nullptr;
    }
    // An anchor that sits on the caret ends here as false; the link at the caret is not looked up
    // in that case.
    if (s >= e)
        return false;
    // This applies to the root text alone, and only when a table of contents is present (start not
    // negative). With contents from 100 to 200, a selection of 50 to 100 is refused because its
    // end touches the start, while one that begins at 200 is allowed.
    if (static_cast<CDXTypesetArea*>(area) == r->GetRootTextArea() && r->m_nContentStart >= 0
        && s < r->m_nContentEnd && e >= r->m_nContentStart)
        return false;
    // The bound is cut to the font array so that a selection end beyond it cannot be read. One
    // entry below 0x7FFF, an ordinary character, is enough; a selection of nothing but object
    // marks gives false.
    const long n = std::min<long>(e, area->m_arrwFontDsr.size());
    for (long i = s; i < n; ++i)
        if (area->m_arrwFontDsr.at(int(i)) < 0x7FFF)
            return true;
    return false;
}

// Saving as a picture: a geometry object, the formula the caret is in, or a
// formula in the selection.
bool canSaveAsPicture(Root* r)
{
    if (focusGeometry(r))
        return true;
    CDXTypesetArea* area = r->m_pCurTypesetArea;
    if (!area)
        return false;
    // The caret inside a formula is enough, so this comes before any look at the selection.
    if (isFormula(area->GetAreaOwner()))
        return true;
    long s = 0, e = 0;
    if (!selectionRange(r, s, e))
        return false;
    // Every position of the selection is asked for its embedded object and the first formula ends
    // the search. isFormula takes null, so plain characters need no test of their own, and an
    // empty range falls through to false.
    for (long i = s; i < e; ++i)
        if (isFormula(area->GetEmbedObject(int(i))))
            return true;
    return false;
}

// Tells a cell from the other text areas. The insert-table row uses it to refuse a table inside a
// table, and the cell rows accept it in place of a selected table.
bool inTableCell(Root* r) { return dynamic_cast<CDXTableTypesetArea*>(r->m_pCurTypesetArea) != nullptr; }

// Above or below the text: objects of the one layer that cannot take a
// text wrap instead.
bool canMoveToLayer(Root* r, unsigned char from)
{
    // The relation must equal the given layer exactly, so an object already in the other layer is
    // refused: command 9061 asks with 0x80 and command 9062 with 0x40. Derived children are left
    // out as well.
    CDrawObject* f = r->m_pFocusDrawObject;
    return f && f->GetTextRelation() == from && !f->IsDeriveChild() && !f->IsAroundByDefault();
}

// True for paragraph ids under 61000, and also when no area is current, so the command stays
// enabled then.
bool paragraphIdBelowContents(Root* r)
{
    CDXTypesetArea* area = r->m_pCurTypesetArea;
    return !area || area->GetParaDsr(-1, nullptr, nullptr, nullptr) < 61000;
}

// Where a state handler reports: the view's signals for the host (the
// hosted family) or the main window's actions (the framed family). A
// command whose dialog is not offered is reported disabled.
class StateSink
{
public:
    virtual ~StateSink() = default;
    // Handlers work out a plain condition and pass it here; whether the command's dialog is
    // offered is added by the sink, so a row need not ask for it.
    virtual void enabled(ushort id, bool on) = 0;
    virtual void checked(ushort id, bool on) = 0;
    virtual void text(ushort id, const QString& value) = 0;
    // Insert table: the host shows it as a check mark, the window enables
    // or disables its command.
    virtual void tableInsertable(ushort id, bool on) = 0;
    // Rotate: enabled first for the host, checked first for the window.
    virtual void rotate(ushort id, bool can, bool on) = 0;
};

// Sends states through the document's MenuSlotUpdate and MenuSlotStrUpdate. It holds the root
// without owning it and is made on the stack for one pass.
class HostedSink : public StateSink
{
public:
    explicit HostedSink(Root* r) : m_r(r) {}
    void enabled(ushort id, bool on) override
    {
        // The condition and the availability of the command are joined, so a true condition still
        // reports disabled when the command is not offered.
        report(m_r, on && CDXCommandDialogs::IsCommandAvailable(id), id, 1);
    }
    void checked(ushort id, bool on) override { report(m_r, on, id, 2); }
    void text(ushort id, const QString& value) override
    {
        if (m_r->m_pDocument)
            m_r->m_pDocument->MenuSlotStrUpdate(value, id, 1);
    }
    void tableInsertable(ushort id, bool on) override { checked(id, on); }
    void rotate(ushort id, bool can, bool on) override
    {
        // The two reports go out one after the other, and the order is part of what the host sees;
        // FramedSink has it the other way round.
        enabled(id, can);
        checked(id, on);
    }

private:
    Root* m_r;
};

// Sets the states straight on the window's actions. It needs no root, since DxUiAction finds the
// action by its command id.
class FramedSink : public StateSink
{
public:
    void enabled(ushort id, bool on) override
    {
        // An id may have no action in the window; such a state is dropped without a word.
        if (QAction* action = DxUiAction(id))
            action->setEnabled(on && CDXCommandDialogs::IsCommandAvailable(id));
    }
    void checked(ushort id, bool on) override
    {
        if (QAction* action = DxUiAction(id))
            action->setChecked(on);
    }
    // Font name and size have no action to go to. MenuStateSlot stops at 9097, so the rows that
    // send text are not run for this sink anyway.
    void text(ushort, const QString&) override {}
    void tableInsertable(ushort id, bool on) override { enabled(id, on); }
    void rotate(ushort id, bool can, bool on) override
    {
        checked(id, on);
        enabled(id, can);
    }
};

using Handler = void (*)(Root*, ushort, StateSink&);

// One handler with up to six command ids that share its condition. Slots not listed are zero by
// aggregate initialisation, which is why the loops over ids have to pass over 0. The handlers are
// lambdas without captures, as only those convert to a plain function pointer.
struct StateRow
{
    Handler handler;
    ushort ids[6];
};

// clang-format off
const StateRow kStateRows[] = {
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_undoHistory.m_nRedoIndex != 0 && (r->m_undoHistory.m_nRedoIndex != -1 || !r->m_undoHistory.m_listUndoMacro.isEmpty())); }, {9011}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_undoHistory.m_nRedoIndex >= 0); }, {9012}},
    {[](Root* r, ushort id, StateSink& s) {
        // A focused geometry object overrides the text selection. It qualifies when each of its
        // derive parents is a combination: no parents gives true, and one parent of another class
        // is enough to give false.
        bool on = hasTextSelection(r);
        if (CGeometryObject* g = focusGeometry(r)) {
            on = true;
            for (CGeometryObject* p : g->m_arrDeriveParent)
                on = on && dynamic_cast<CGeometryCombo*>(p);
        }
        s.enabled(id, on); }, {9013}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, hasTextSelection(r) || r->m_pFocusDrawObject); }, {9014}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, true); }, {9015, 9016}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, Root::m_fContinueFindOrReplace != 0); }, {9020}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, Root::m_bShowParaMark); }, {9022}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, Root::m_bShowHorzRuler); }, {9023}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, Root::m_bShowVertRuler); }, {9024}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, !r->m_pFocusDrawObject && !r->m_pSelectTable); }, {9038}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, !r->m_pFocusDrawObject); }, {9039}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, paragraphIdBelowContents(r)); }, {9040}},
    {[](Root*, ushort, StateSink&) {}, {9041}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_pCurTypesetArea == r->GetRootTextArea() && !r->m_pFocusDrawObject); }, {9043}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, !r->m_pFocusDrawObject); }, {9044}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, Root::m_bMathMode); }, {9050}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, canShowProperties(r)); }, {9051}},
    {[](Root* r, ushort id, StateSink& s) {
        // Counterpart of canMoveToLayer: here the object has to be one that wraps text by default.
        // Derived children are again left out, and a selected table qualifies without any object.
        CDrawObject* f = r->m_pFocusDrawObject;
        s.enabled(id, (f && f->IsAroundByDefault() && !f->IsDeriveChild()) || r->m_pSelectTable); }, {9052}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, canSetHyperlink(r)); }, {9053}},
    {[](Root* r, ushort id, StateSink& s) {
        // Both values go to the sink in one call because the two families apply them in a
        // different order. The mode can be on while the focused object cannot be rotated.
        const bool can = r->m_pFocusDrawObject && r->m_pFocusDrawObject->IsCanBeRotated();
        s.rotate(id, can, r->m_bRotateMode != 0); }, {9054}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, tempCount(r) > 1); }, {9055}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_pFocusDrawObject && r->m_pFocusDrawObject != r->m_pTempCombo); }, {9056}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_pFocusDrawObject && r->m_pFocusDrawObject->GetTextRelation() > 63); }, {9057, 9058, 9059, 9060}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, canMoveToLayer(r, 0x80)); }, {9061}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, canMoveToLayer(r, 0x40)); }, {9062}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, tempCount(r) > 1); }, {9063, 9064, 9065, 9066, 9067, 9068}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, tempCount(r) > 2); }, {9069, 9070}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, isPicture(r->m_pFocusDrawObject)); }, {9071, 9072, 9073, 9074, 9075}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, canSaveAsPicture(r)); }, {9076}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, dynamic_cast<CGeometryCombo*>(r->m_pFocusDrawObject) != nullptr); }, {9077}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, true); }, {9078}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, false); }, {9079}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->IsEnableHotPointMove()); }, {9083}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, Root::m_bDrawObjectKeyPointMode); }, {9084}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, Root::m_bDrawObjectHotJoinMode); }, {9085}},
    {[](Root* r, ushort id, StateSink& s) { s.tableInsertable(id, dynamic_cast<CDXParaTypesetArea*>(r->m_pCurTypesetArea) && !inTableCell(r)); }, {9087}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->GetSelectTable() != nullptr); }, {9090, 9091}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_pSelectTable || inTableCell(r)); }, {9092, 9093}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->GetSelectTable() != nullptr); }, {9094}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_pSelectTable || inTableCell(r)); }, {9095}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->IsTableMergeCell(nullptr, nullptr, false)); }, {9096}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->IsTableSplitCell()); }, {9097}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->IsSelectOnlyOneTableCell() != nullptr); }, {9088}},
    {[](Root* r, ushort id, StateSink& s) { s.enabled(id, r->m_pSelectTable || inTableCell(r)); }, {9089}},
    {[](Root* r, ushort id, StateSink& s) { if (CFontDescr* f = caretFont(r)) s.checked(id, f->m_Font.weight() > 57); }, {9214}},
    {[](Root* r, ushort id, StateSink& s) { if (CFontDescr* f = caretFont(r)) s.checked(id, f->m_Font.style() != QFont::StyleNormal); }, {9215}},
    {[](Root* r, ushort id, StateSink& s) { if (CFontDescr* f = caretFont(r)) s.checked(id, f->m_Font.underline()); }, {9216}},
    {[](Root* r, ushort id, StateSink& s) { if (CFontDescr* f = caretFont(r)) s.text(id, f->m_Font.family()); }, {9212}},
    {[](Root* r, ushort id, StateSink& s) { if (CFontDescr* f = caretFont(r)) s.text(id, QString::number(Root::GetFontPointSize(f), 'g', 6)); }, {9213}},
    {[](Root* r, ushort id, StateSink& s) { s.checked(id, focusGeometry(r) != nullptr); }, {9001}},
};
// clang-format on

// The derived-object bar, in tool-bar order; 9247 stands for the net of the
// focused solid.
ushort kDeriveBarIDs[] = {
    301, 302, 303, 304, 305, 316, 306, 307, 308, 309, 310, 341, 312, 340, 311, 342, 314, 343, 315, 317, 313, 330, 331,
    332, 333, 334, 3114, 336, 401, 402, 403, 404, 405, 411, 406, 407, 408, 607, 608, 501, 502, 503, 504, 508, 509, 505,
    506, 512, 513, 507, 510, 511, 601, 602, 603, 604, 610, 611, 612, 900, 902, 9247, 701, 702, 711, 712, 713, 720, 721,
    722, 723, 761, 762, 763, 771, 772, 773, 774, 775, 776, 777, 320, 321, 322, 323, 324, 325, 901, 409, 410, 605, 606};
// Taken from the array itself, so an id added to or removed from the bar needs no second change
// here.
constexpr int kDeriveBarCount = int(sizeof(kDeriveBarIDs) / sizeof(kDeriveBarIDs[0]));

// Solid class -> class of its net.
const int kNetClasses[][2] = {{812, 863}, {821, 864}, {824, 865}, {830, 860}, {831, 861}, {832, 862}};

} // namespace

// Linear search of the small table above: class 821 gives 864, while null or a class without a net
// gives 0. Taking null lets callers pass the result of a failed cast directly.
int GetExternDrawObjectID(CDrawObject* object)
{
    if (!object)
        return 0;
    for (const auto& row : kNetClasses)
        if (row[0] == object->GetClass())
            return row[1];
    return 0;
}

int CDXDraTypesetArea::InsertNetObject()
{
    // The cast gives null for no focus and for a focused object of another kind; the lookup turns
    // that into 0, and the test below stops on either.
    auto* solid = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    const int net = GetExternDrawObjectID(solid);
    if (!solid || net == 0)
        return 0;
    CGeometryObject::m_nDragType = -1;
    DiscardInsertObject();
    auto* object = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(net));
    // The solid is the net's derive parent before the net is laid out.
    if (!object || !object->AddDeriveParent(solid)) {
        // Deleting null is harmless, so one branch serves both a factory that gave no object and a
        // parent that was refused.
        delete object;
        return 0;
    }
    // From here the new object is in the hands of InsertReadyObject. On failure its pointer is
    // used just as a value to search for and is not followed, and the removal leaves the solid
    // without an entry for a net that is gone.
    const int done = InsertReadyObject(object, 0x40);
    if (!done)
        solid->m_arrDeriveChild.removeAll(object); // InsertReadyObject dropped it
    return done;
}

// Runs every row in table order, including the formatting rows, so the order of kStateRows is the
// order in which the host hears the states.
void CDXDraTypesetArea::MenuStateUpdate()
{
    if (!m_pDocument)
        return;
    HostedSink sink(this);
    for (const StateRow& row : kStateRows)
        for (ushort id : row.ids)
            if (id != 0)
                row.handler(this, id, sink);
}

void CDXDraTypesetArea::MenuStateSlot()
{
    // The rows from undo to the table commands; the formatting states are
    // the tool bars' own, and the window has no insert-resource command.
    FramedSink sink;
    for (const StateRow& row : kStateRows) {
        for (ushort id : row.ids) {
            // The range test does three jobs: it skips the empty id slots, which are 0, it leaves
            // out the formatting ids from 9212 on, and it leaves out 9001.
            if (id < 9011 || id > 9097)
                continue;
            if (id == 9079) {
                if (QAction* action = DxUiAction(id))
                    action->setEnabled(false);
                continue;
            }
            row.handler(this, id, sink);
        }
    }
}

void CDXDraTypesetArea::CommonUpdate()
{
    if (m_pDocument)
        m_pDocument->CommonUpdate();
}

// The bar is rebuilt only when another object is selected, judged by the pointer alone. A change
// within the same object, such as a further member in the temporary combination, passes unnoticed
// here and needs DeriveBarForceUpdate.
void CDXDraTypesetArea::DeriveBarUpdate()
{
    const CDrawObject* tested = m_pTempCombo ? static_cast<CDrawObject*>(m_pTempCombo) : m_pFocusDrawObject;
    if (tested == s_pDeriveBarObject)
        return;
    DeriveBarForceUpdate();
}

void CDXDraTypesetArea::DeriveBarForceUpdate()
{
    // The object is remembered even when there is no document to tell, with the same choice as in
    // DeriveBarUpdate: the temporary combination goes before the focused object. The two
    // expressions must stay alike, or the comparison there loses its meaning.
    s_pDeriveBarObject = m_pTempCombo ? static_cast<CDrawObject*>(m_pTempCombo) : m_pFocusDrawObject;
    const QVector<ushort> enabledIds = DeriveBarEnabledIds();
    if (m_pDocument)
        m_pDocument->DeriveBarUpdate(kDeriveBarIDs, kDeriveBarCount, enabledIds);
}

// Gives the ids of the bar that can be derived from the selection, in bar order. An empty list,
// which turns the whole bar off, comes back for no geometry selection and for a focused object
// with a physics item.
QVector<ushort> CDXDraTypesetArea::DeriveBarEnabledIds()
{
    const int net = GetExternDrawObjectID(m_pFocusDrawObject);
    QVector<ushort> enabledIds;
    const bool physics = m_pFocusDrawObject && m_pFocusDrawObject->m_pPhysicsItem;
    auto* selection = m_pTempCombo ? static_cast<CGeometryObject*>(m_pTempCombo) : dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (selection && !physics) {
        for (ushort id : kDeriveBarIDs) {
            // The class tested and the id reported can differ: with a focused solid of class 824
            // the entry 9247 is tested as 865, yet 9247 is what goes into the list. Without a net
            // the id is tested as it stands.
            const long k = (id == 9247 && net != 0 && m_pFocusDrawObject) ? net : id;
            long parent = 0;
            char mode = 0;
            // The order matters: GetDeriveClassInfo has to fill mode before CheckDeriveParentValid
            // reads it, and a class it does not know ends the test at once.
            if (GetDeriveClassInfo(k, parent, mode) && CheckDeriveParentValid(k, selection, mode))
                enabledIds.append(id);
        }
    }
    return enabledIds;
}
