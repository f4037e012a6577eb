// Text formatting commands: the font dialog, one font attribute from the
// tool bars, the math mode, the tool-bar zoom, new lists, and the setters
// of the framed window's formatting controls.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "foundation/propertyrecords.h"
#include "layout/typesetarea.h"
#include "properties/comboboxline.h"
#include "properties/linetables.h"
#include "properties/toolbuttoncolor.h"
#include "properties/toolbuttongradient.h"
#include "tables/tabletypesetarea.h"
#include "foundation/uicontrolhook.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>

#include <algorithm>

namespace {

// Command ids of the framed window's formatting controls.
enum : int {
    kComboFontFamily = 9212,
    kComboFontSize = 9213,
    kActionBold = 9214,
    kActionItalic = 9215,
    kActionUnderline = 9216,
    kButtonFontColor = 9217,
    kActionAlignFirst = 9218, // left, centre, right, justify: 9218-9221
    kComboLineStyle = 9281,
    kComboLineWidth = 9283,
    kComboLineJoin = 9284,
    kComboLineCap = 9285,
};

// The line-property tool bar's widgets in the configuration's registry.
enum : int {
    kUILineColor = 5,
    kUILineStyle = 6,
    kUILineWidth = 7,
    kUIFill = 8,
};

// What the line-property tool bar shows: the temporary group or the focused
// object at its last refresh.
QPointer<CDrawObject> s_pLineBarObject;

// A font weight above this counts as bold.
constexpr int kBoldWeight = 57;

bool isBold(const QFont& f) { return f.weight() > kBoldWeight; }

void selectIndex(int id, int index)
{
    if (QComboBox* combo = DxUiCombo(id)) {
        if (index >= 0 && index < combo->count() && combo->currentIndex() != index)
            combo->setCurrentIndex(index);
    }
}

// After the font of a selection changed: the caret font is that of the
// first selected character, so that the formatting boxes show the new font
// at once (and text typed over the selection takes it), not the font the
// caret had before, until the caret moves. Embedded objects at the
// selection's start (characters with their pinyin above them, formulas) hold
// no font of the text: the first selected character that does counts, not
// the text before the selection.
void caretFontOfSelection(CDXDraTypesetArea& root, CDXTypesetArea* area)
{
    const qint64 first = std::min<qint64>(root.m_nBlockStart, area->m_nCaretPos);
    const qint64 end = std::max<qint64>(root.m_nBlockStart, area->m_nCaretPos);
    const int fonts = root.m_arrFontDescr.size();
    quint16 id = area->GetFontDsr(int(first));
    for (qint64 i = first; i < end; ++i) {
        const quint16 f = area->GetCharFontID(long(i));
        if (!(f & DX_OBJECT_MARK) && int(f) < fonts) {
            id = f;
            break;
        }
    }
    root.m_wCaretFontID = id;
    root.m_pCaretFontArea = area;
    root.m_nCaretFontPos = area->m_nCaretPos;
}

} // namespace

quint16 CDXDraTypesetArea::GetCurrentCaretFontID()
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    if (!area)
        return m_wCaretFontID;
    // The caret's font holds while the caret stays where it was set; after
    // a move it is the font of the text there.
    if (m_pCaretFontArea != area || m_nCaretFontPos != area->m_nCaretPos) {
        m_wCaretFontID = area->GetCaretFontDsr(int(area->m_nCaretPos));
        m_pCaretFontArea = area;
        m_nCaretFontPos = area->m_nCaretPos;
    }
    return m_wCaretFontID;
}

bool CDXDraTypesetArea::HasTextSelection()
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    return area && m_nBlockStart >= 0 && m_nBlockStart != area->m_nCaretPos
           && m_nBlockStart < area->GetTextLength();
}

void CDXDraTypesetArea::SetCaretFontID(quint16 id)
{
    const quint16 old = GetCurrentCaretFontID();
    if (old == id)
        return;
    m_wCaretFontID = id;
    AddUndoMacro(new CMacroChangeFont(m_pCurTypesetArea, old, id));
}

void CDXDraTypesetArea::OnFont()
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!area || !dialogs->Provides(CDXCommandDialogs::Font))
        return;
    const bool bSelection = HasTextSelection();
    const int base = bSelection ? area->GetCaretFontDsr(int(m_nBlockStart) + 1) : GetCurrentCaretFontID();
    CFontDescr* source = GetFontDescr(base);
    CFontDescr edited = source ? *source : CFontDescr();
    if (!dialogs->RunFont(edited))
        return;
    if (bSelection) {
        auto* macro = new CMacroModifySelection(area, int(area->m_nCaretPos), int(m_nBlockStart), true);
        macro->CopyOldMem();
        area->ChangeFont(&edited);
        macro->CopyNewMem();
        AddUndoMacro(macro);
        caretFontOfSelection(*this, area);
    } else if (auto* cell = dynamic_cast<CTableCell*>(area); cell && cell->m_pBiasHead) {
        // In a cell with a diagonal header the font is the header's.
        cell->m_pBiasHead->m_font = edited;
    } else {
        const int id = GetFontDsrID(&edited, true);
        if (id < 0 || id >= 0x7FFF)
            return;
        SetCaretFontID(quint16(id));
    }
    SetModifiedFlag(true);
    Repaint();
}

void CDXDraTypesetArea::OnFont(int kind, QString& family, double size, unsigned colour)
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    if (!area || kind < 0 || kind > 5)
        return;
    // A size the font record cannot hold is no size to set.
    if (kind == 1 && !DXIsFontPoints(size))
        return;
    if (!HasTextSelection()) {
        const quint16 old = GetCurrentCaretFontID();
        CFontDescr* font = GetFontDescr(old);
        if (!font)
            return;
        const QFont& f = font->m_Font;
        const int id = GetChangedFontDsrID(old, kind, family, size, colour, !isBold(f), !f.italic(), !f.underline());
        if (id < 0 || id >= 0x7FFF)
            return;
        SetCaretFontID(quint16(id));
    } else {
        // Toggles take their sense from the first selected character.
        const qint64 first = std::min<qint64>(m_nBlockStart, area->m_nCaretPos);
        int baseId = area->GetCharFontID(long(first));
        if (baseId & 0x8000)
            baseId = area->GetCaretFontDsr(int(first));
        CFontDescr* base = GetFontDescr(baseId);
        const QFont f = base ? base->m_Font : QFont();
        auto* macro = new CMacroModifySelection(area, int(area->m_nCaretPos), int(m_nBlockStart), true);
        macro->CopyOldMem();
        area->ChangeFont(kind, family, size, colour, !isBold(f), !f.italic(), !f.underline(), false);
        macro->CopyNewMem();
        AddUndoMacro(macro);
        caretFontOfSelection(*this, area);
    }
    SetModifiedFlag(true);
    Repaint();
    // The tool bars' boxes show the font now, not at the next caret move.
    OnIdle();
}

void CDXDraTypesetArea::OptionMathMode(int n)
{
    m_bMathMode = n > 0 ? true : (n == 0 ? false : !m_bMathMode);
    if (m_bMathMode)
        return;
    CFontDescr* font = GetFontDescr(GetCurrentCaretFontID());
    if (font && font->m_Font.style() != QFont::StyleNormal) {
        QString family = font->m_Font.family();
        OnFont(4, family, 0, 0xff000000);
    }
}

void CDXDraTypesetArea::OnToolbarZoom(int value)
{
    double zoom = 0.1;
    if (value >= 4 && value <= 6) {
        m_byZoomMode = quint8(value);
        zoom = CalcZoom(value);
    } else {
        m_byZoomMode = 0;
        if (value >= 1200)
            zoom = 12.0;
        else if (value > 10)
            zoom = value / 100.0;
    }
    if (zoom == m_dZoom)
        return;
    m_dZoom = zoom;
    CalcLayout();
    m_nScrollX = -GetVertRulerWidth();
    if (m_byZoomMode == 6)
        m_nScrollX += m_nPageLeftGap;
    if (!AdjustViewport())
        Repaint();
}

// --- new lists ----------------------------------------------------------------------

namespace {

// Two list descriptors that differ at most in their list number.
bool sameListFormat(const CItemDescr& a, const CItemDescr& b)
{
    CItemDescr probe(b);
    probe.m_nListSerial = a.m_nListSerial;
    return a == probe;
}

} // namespace

int CDXDraTypesetArea::AddNewListItem(CItemDescr& item)
{
    // A new list is numbered above every list of the same format, so it
    // never runs on from one of them.
    item.m_nListSerial = 0;
    int freeSlot = -1;
    for (int i = 0; i < m_arrItemDescr.size(); ++i) {
        CItemDescr* slot = m_arrItemDescr.at(i);
        if (!slot || slot->m_nKind == CItemDescr::FreeEntry) {
            freeSlot = i;
            continue;
        }
        if (sameListFormat(*slot, item) && slot->m_nListSerial >= item.m_nListSerial
            && slot->m_nListSerial < 0xFFFF)
            item.m_nListSerial = quint16(slot->m_nListSerial + 1);
    }
    if (freeSlot >= 0) {
        if (!m_arrItemDescr[freeSlot])
            m_arrItemDescr[freeSlot] = new CItemDescr(item);
        else
            *m_arrItemDescr[freeSlot] = item;
        return freeSlot;
    }
    m_arrItemDescr.append(new CItemDescr(item));
    return m_arrItemDescr.size() - 1;
}

// --- the framed window's formatting controls ------------------------------------------

void CDXDraTypesetArea::updateActionChected(int id, bool on)
{
    if (QAction* action = DxUiAction(id)) {
        action->setCheckable(true);
        action->setChecked(on);
    }
}

void CDXDraTypesetArea::updateActionEnabled(int id, bool on)
{
    if (QAction* action = DxUiAction(id))
        action->setEnabled(on);
}

void CDXDraTypesetArea::OnUpdateFont(CFontDescr& font)
{
    const QFont& f = font.m_Font;
    if (QComboBox* family = DxUiCombo(kComboFontFamily)) {
        if (family->currentText() != f.family()) {
            int i = family->findText(f.family());
            // A family the machine lacks (the document's own, which a free
            // font stands in for) is still the family the text names: the
            // box lists it first rather than keep showing the last one.
            if (i < 0 && !f.family().isEmpty()) {
                if (family->isEditable()) {
                    family->setEditText(f.family());
                } else {
                    family->insertItem(0, f.family());
                    i = family->findText(f.family());
                }
            }
            if (i >= 0)
                family->setCurrentIndex(i);
        }
    }
    if (QComboBox* size = DxUiCombo(kComboFontSize)) {
        for (int i = 0; i < size->count(); ++i) {
            if (size->itemData(i).toDouble() == f.pointSizeF()) {
                if (size->currentIndex() != i)
                    size->setCurrentIndex(i);
                break;
            }
        }
    }
    updateActionChected(kActionBold, isBold(f));
    updateActionChected(kActionItalic, f.style() != QFont::StyleNormal);
    updateActionChected(kActionUnderline, f.underline());
    // Showing the caret's colour picks nothing: the button stays silent.
    if (auto* colour = qobject_cast<CMyToolButtonColor*>(DxUiToolButton(kButtonFontColor))) {
        const QRgb argb = QRgb(font.m_nColor | 0xFF000000u);
        if (colour->getColor().rgba() != argb)
            colour->SetColor2(argb);
    }
    CParaDescr* format = nullptr;
    if (m_pCurTypesetArea && m_pCurTypesetArea->GetParaDsr(-1, &format, nullptr, nullptr) >= 0 && format)
        OnUpdateAlign(*format);
    OnUpdateParaStyle();
}

void CDXDraTypesetArea::OnUpdateAlign(CParaDescr& format)
{
    for (int i = 0; i < 4; ++i)
        updateActionChected(kActionAlignFirst + i, format.m_nAlign == i);
}

void CDXDraTypesetArea::OnUpdateLineProperty(tagPropertyLine& line)
{
    selectIndex(kComboLineStyle, int(line.m_nStyle));
    selectIndex(kComboLineWidth, qMax(DXLineWidthIndex(line.m_nWidth), 0));
    // The records keep Qt's style values; the combos list them in order.
    selectIndex(kComboLineJoin, line.m_nJoinStyle / 0x40);
    selectIndex(kComboLineCap, line.m_nCapStyle / 0x10);
}

void CDXDraTypesetArea::InitLinePropertyToolBar()
{
    CDrawObject* current = m_pTempCombo ? static_cast<CDrawObject*>(m_pTempCombo) : m_pFocusDrawObject;
    if (!current)
        return;
    if (m_bForceLinePropertyUpdate)
        m_bForceLinePropertyUpdate = 0;
    else if (current == s_pLineBarObject)
        return;
    s_pLineBarObject = current;
    auto* geometry = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (!geometry)
        return;
    const tagPropertyLine& line = geometry->m_propLine;
    if (auto* colour = qobject_cast<CMyToolButtonColor*>(DxUiObject(kUILineColor)))
        colour->SetColor2(line.m_nColor);
    // Showing the selection edits nothing: the boxes stay silent.
    if (auto* style = qobject_cast<CComboBoxLineType*>(DxUiObject(kUILineStyle))) {
        const QSignalBlocker quiet(style);
        style->setCurrentIndex(qMax(DXLineStyleIndex(line.m_nStyle), 0));
    }
    if (auto* width = qobject_cast<CComboBoxLineWidth*>(DxUiObject(kUILineWidth))) {
        const QSignalBlocker quiet(width);
        width->setCurrentWidth(line.m_nWidth);
    }
    if (auto* fill = qobject_cast<CToolButtonGradient*>(DxUiObject(kUIFill)))
        fill->setTagPropertyFill(geometry->m_propFill);
}
