// Document-level commands: select all, delete, the view switches, the zoom
// dialog and page setup.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "formula/formula.h"
#include "foundation/geometryobject.h"
#include "foundation/uicontrolhook.h"
#include "layout/typesetarea.h"

#include <QtWidgets/QComboBox>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A positive n turns the switch on, zero turns it off and a negative n flips it: current true with
// n = -1 gives false.
bool applySwitch(bool current, int n) { return n > 0 ? true : (n == 0 ? false : !current); }

// The custom zoom is held to the range the tool-bar zoom allows.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 12.0;
// The main window's zoom box among the registered combo boxes.
constexpr int kZoomBoxId = 9210;

// The chosen resolution, lowered as far as needed for the picture of rect
// (0.01 mm) to stay within 64M pixels.
int pictureResolution(QRect rect, int dpi)
{
    constexpr double kMaxPixels = double(1 << 26);
    // Each side is converted from 0.01 mm to pixels at 72 dpi and held to at least 1, so an empty
    // rect cannot cause a division by zero below.
    const double pixels72 = std::max(1.0, rect.width() * 72.0 / 2540.0) * std::max(1.0, rect.height() * 72.0 / 2540.0);
    // Pixel count grows with the square of the resolution, hence the root. For a 21000 by 29700
    // rect the size at 72 dpi is about 501,000 pixels and the limit comes to about 833 dpi: a
    // request for 1200 becomes 833, while 300 stays as it is.
    const double most = 72.0 * std::sqrt(kMaxPixels / pixels72);
    return std::max(1, int(std::min(double(dpi > 0 ? dpi : 72), most)));
}

} // namespace

void CDXDraTypesetArea::OnSelectAll()
{
    CDXTypesetArea* body = GetRootTextArea();
    if (!body)
        return;
    m_pCurTypesetArea = body;
    body->m_nCaretPos = 0;
    // The selection runs backwards, from the block start near the end of the text to the caret at
    // 0. With empty text both ends are 0, which OnDrawObjectSaveAsPicture takes as no selection.
    m_nBlockStart = std::max<long>(0, body->GetTextLength() - 1);
    Repaint();
    OnIdle();
}

void CDXDraTypesetArea::OnDelete() { OnKey(Qt::Key_Delete); }

void CDXDraTypesetArea::ViewParaMark(int n)
{
    m_bShowParaMark = applySwitch(m_bShowParaMark, n);
    Repaint();
}

void CDXDraTypesetArea::ViewRulerHorz(int n)
{
    // The height is read before the switch changes, because FollowRulers needs the old size in the
    // m_nLaidRuler fields. If the height comes out the same, nothing has to move.
    const int old = GetHorzRulerHeight();
    m_bShowHorzRuler = applySwitch(m_bShowHorzRuler, n);
    if (old == GetHorzRulerHeight())
        return;
    // The origin moves by the ruler's change, from where it stood.
    m_nLaidRulerWidth = GetVertRulerWidth();
    m_nLaidRulerHeight = old;
    FollowRulers();
}

void CDXDraTypesetArea::ViewRulerVert(int n)
{
    const int old = GetVertRulerWidth();
    m_bShowVertRuler = applySwitch(m_bShowVertRuler, n);
    if (old == GetVertRulerWidth())
        return;
    // Here the width is the old value and the height the current one, the mirror of ViewRulerHorz.
    m_nLaidRulerWidth = old;
    m_nLaidRulerHeight = GetHorzRulerHeight();
    FollowRulers();
}

void CDXDraTypesetArea::OnZoom()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::Zoom))
        return;
    static const double kPresets[] = {2.0, 1.5, 1.0, 0.75};
    // A preset kind is matched again to the actual factor, so that the dialog opens on the right
    // entry: kind 0 with a factor of 1.5 becomes kind 1. A factor that matches no preset leaves
    // the kind alone.
    if (m_byZoomMode <= 3) {
        for (int i = 0; i < 4; ++i)
            if (m_dZoom == kPresets[i])
                m_byZoomMode = quint8(i);
    }
    tagZoomDialogData data;
    data.byKind = m_byZoomMode;
    data.dPercent = m_dZoom * 100.0;
    if (!dialogs->RunZoom(data))
        return;
    m_byZoomMode = data.byKind;
    double zoom = m_dZoom;
    if (data.byKind <= 3) {
        zoom = kPresets[data.byKind];
    } else if (data.byKind <= 6) {
        // CalcZoom runs with the factor at 1.0, so the current zoom does not enter its result
        // through m_dZoom. The old factor must be back before the comparison below, which decides
        // whether anything changed.
        const double old = std::exchange(m_dZoom, 1.0);
        zoom = CalcZoom(data.byKind);
        m_dZoom = old;
    } else if (data.byKind == 7) {
        // A typed 250 gives 2.5, 5 is raised to 0.1 and 2000 is lowered to 12. NaN or infinity
        // keeps the current zoom, since clamping would not remove a NaN.
        zoom = std::isfinite(data.dPercent) ? std::clamp(data.dPercent / 100.0, kMinZoom, kMaxZoom) : m_dZoom;
    } else {
        return;
    }
    if (zoom == m_dZoom)
        return;
    m_dZoom = zoom;
    // The tool bar's zoom box shows the kind chosen; a typed percentage
    // has no entry and leaves it.
    static const int kBoxEntries[] = {200, 150, 100, 75, 4, 5, 6};
    // The test for kind 6 or less also keeps the index into the seven box entries in range.
    if (QComboBox* box = m_byZoomMode <= 6 ? DxUiCombo(kZoomBoxId) : nullptr) {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemData(i).toInt() == kBoxEntries[m_byZoomMode]) {
                box->setCurrentIndex(i);
                break;
            }
        }
    }
    CalcLayout();
    // The horizontal scroll restarts at minus the ruler width. Kind 6 then adds the page gap and
    // the left margin, in pixels, which moves the view on past the margin.
    m_nScrollX = -GetVertRulerWidth();
    if (m_byZoomMode == 6)
        m_nScrollX += m_nPageLeftGap + MMToPixel(long(m_nLeftMargin));
    if (!AdjustViewport())
        Repaint();
}

void CDXDraTypesetArea::OnPageSetup()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::PageSetup))
        return;
    tagPageSetupDialogData data;
    data.nLeftMargin = m_nLeftMargin;
    data.nRightMargin = m_nRightMargin;
    data.nTopMargin = m_nTopMargin;
    data.nBottomMargin = m_nBottomMargin;
    // The members keep the paper size unrotated, while the dialog works with the sides as turned:
    // a stored 210 by 297 in landscape is passed as 297 by 210.
    data.nPaperWidth = m_bLandscape ? m_nPageHeight : m_nPageWidth;
    data.nPaperHeight = m_bLandscape ? m_nPageWidth : m_nPageHeight;
    data.bLandscape = m_bLandscape;
    data.bySwitch = m_bMirrorMargins;
    data.byPaperType = m_byPaperType;
    // The copy lets an OK without changes leave no undo step, no new typesetting and no modified
    // flag.
    const tagPageSetupDialogData before = data;
    if (!dialogs->RunPageSetup(data))
        return;
    if (data.nLeftMargin == before.nLeftMargin && data.nRightMargin == before.nRightMargin
        && data.nTopMargin == before.nTopMargin && data.nBottomMargin == before.nBottomMargin
        && data.nPaperWidth == before.nPaperWidth && data.nPaperHeight == before.nPaperHeight
        && data.bLandscape == before.bLandscape && data.bySwitch == before.bySwitch
        && data.byPaperType == before.byPaperType)
        return;
    SettleLinePlaces();
    auto* macro = new CMacroPageSetup;
    // The old state must be captured before the first member is assigned, and the new one after
    // the last, or undo would lack one side of the change.
    macro->CaptureOld(this);
    m_nLeftMargin = data.nLeftMargin;
    m_nRightMargin = data.nRightMargin;
    m_nTopMargin = data.nTopMargin;
    m_nBottomMargin = data.nBottomMargin;
    m_bLandscape = data.bLandscape ? 1 : 0;
    // The sides are swapped back using the orientation just assigned, so m_bLandscape has to be
    // set first.
    m_nPageWidth = m_bLandscape ? data.nPaperHeight : data.nPaperWidth;
    m_nPageHeight = m_bLandscape ? data.nPaperWidth : data.nPaperHeight;
    m_bMirrorMargins = data.bySwitch;
    m_byPaperType = data.byPaperType;
    macro->CaptureNew(this);
    AddUndoMacro(macro);
    if (CDXTypesetArea* body = GetRootTextArea())
        body->Typeset(DX_TYPESET_ALL, -1);
    CalcLayout();
    if (!AdjustViewport())
        Repaint();
    SetModifiedFlag(true);
}

void CDXDraTypesetArea::OnEditCopyRectPicture()
{
    // A pending insertion is ended through the normal Escape handling before the select mode is
    // set. The cursor is updated last, when the new mode is in place.
    if (m_pInsertDrawObject)
        OnKey(Qt::Key_Escape);
    m_fDrawObjectSelectMode = 100;
    OnSetCursor();
}

void CDXDraTypesetArea::SelectRectSaveAsPicture(QRect rect, CDrawObject* object)
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::CopyRectPicture))
        return;
    tagCopyRectPictureDialogData data;
    if (!dialogs->RunCopyRectPicture(data))
        return;
    QString fileName, format;
    if (data.bFile) {
        fileName = dialogs->GetSavePictureFileName();
        // An empty file name drops the whole command, including a clipboard copy chosen along with
        // the file.
        if (fileName.isEmpty())
            return;
        format = QLatin1String("");
    }
    if (!data.bClipboard && fileName.isEmpty())
        return;
    SaveObjectAsPicture(rect, object, fileName, format, pictureResolution(rect, data.nResolution), data.bClipboard,
                        QLatin1String(""), nullptr);
}

void CDXDraTypesetArea::OnDrawObjectSaveAsPicture()
{
    CDrawObject* object = nullptr;
    int margin = 0;
    // A focused figure takes precedence over the text. Its line width becomes the margin, so that
    // a thick outline is not cut off at the edge of the picture.
    if (auto* figure = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject)) {
        object = figure;
        margin = figure->m_propLine.m_nWidth;
    } else if (CDXTypesetArea* area = m_pCurTypesetArea) {
        // The formula whose text area holds the caret comes first; failing that, the first formula
        // inside the selection is used.
        object = dynamic_cast<CDrawObject_Formula*>(area->m_pParent);
        if (!object && m_nBlockStart >= 0 && m_nBlockStart != area->m_nCaretPos) {
            // The selection may run either way, so its ends are ordered and held to the text.
            // Block start 7 and caret 3 search positions 3 to 6.
            const long from = long(qBound<qint64>(0, qMin(m_nBlockStart, area->m_nCaretPos), area->m_strText.size()));
            const long to = long(qBound<qint64>(0, qMax(m_nBlockStart, area->m_nCaretPos), area->m_strText.size()));
            for (long i = from; i < to && !object; ++i)
                object = dynamic_cast<CDrawObject_Formula*>(area->GetDrawObject(i));
        }
        margin = 100;
    }
    if (!object)
        return;
    SelectRectSaveAsPicture(object->GetRect().adjusted(-margin, -margin, margin, margin), object);
}

namespace {

// A slide pair: low byte the mode (0 the document's, 1 a click changes the
// page, 2 it does not), high byte the seconds (0 never by itself).
quint16 slidePair(int mode, int seconds) { return quint16(quint8(mode) | (quint16(quint8(seconds)) << 8)); }

} // namespace

void CDXDraTypesetArea::SlideSwitchPage()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::SlideSwitch))
        return;
    const long line = GetLineNo(unsigned(std::max<qint64>(0, m_nCaretPos)));
    // The page is held to the existing ones, and to 0 when there are no page ends, so it can serve
    // as an index.
    const int page = int(std::clamp<long>(GetPageNo(unsigned(line)), 0, std::max(0, PageEnds().size() - 1)));
    // The list may be shorter than the page number, so it is extended with the document's current
    // pair until the page has an entry.
    while (m_arrwPageSlide.size() <= page)
        m_arrwPageSlide.append(slidePair(m_bySlideSwitchMode, m_bySlideSwitchSeconds));
    const quint16 own = m_arrwPageSlide.at(page);
    const int pageMode = own & 0xFF;
    tagSlideSwitchDialogData data;
    // Mode 0 means the page follows the document, so the dialog then shows the document's values.
    // A stored 0x0502 instead shows mode 2 with 5 seconds.
    data.bDefault = pageMode == 0;
    data.bClick = (data.bDefault ? m_bySlideSwitchMode : pageMode) == 1;
    data.nSeconds = data.bDefault ? m_bySlideSwitchSeconds : own >> 8;
    data.bTimed = data.nSeconds != 0;
    if (!dialogs->RunSlideSwitch(data))
        return;
    // Seconds are stored in one byte, so 300 becomes 255 rather than wrapping round to 44.
    const int seconds = std::clamp(data.nSeconds, 0, 255);
    const int mode = data.bClick ? 1 : 2;
    const int timed = data.bTimed ? seconds : 0;
    switch (data.nScope) {
    case 1:
        // Scope 1 changes just the document's pair. Pages with mode 0 pick it up, and pages with a
        // pair of their own keep theirs.
        m_bySlideSwitchMode = quint8(mode);
        m_bySlideSwitchSeconds = quint8(timed);
        break;
    case 2:
        m_arrwPageSlide[page] = data.bDefault ? slidePair(0, 0) : slidePair(mode, timed);
        break;
    default:
        // Any other scope overwrites every stored entry, so earlier settings of single pages are
        // lost.
        std::fill(m_arrwPageSlide.begin(), m_arrwPageSlide.end(),
                  data.bDefault ? slidePair(0, 0) : slidePair(mode, timed));
        break;
    }
    SetModifiedFlag(true);
}
