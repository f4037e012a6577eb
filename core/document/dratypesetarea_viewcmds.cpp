// Document-level commands: select all, delete, the view switches, the zoom
// dialog and page setup.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "layout/typesetarea.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool applySwitch(bool current, int n) { return n > 0 ? true : (n == 0 ? false : !current); }

// The custom zoom is held to the range the tool-bar zoom allows.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 12.0;

} // namespace

void CDXDraTypesetArea::OnSelectAll()
{
    CDXTypesetArea* body = GetRootTextArea();
    if (!body)
        return;
    m_pCurTypesetArea = body;
    body->m_nCaretPos = 0;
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
    const int old = GetHorzRulerHeight();
    m_bShowHorzRuler = applySwitch(m_bShowHorzRuler, n);
    const int now = GetHorzRulerHeight();
    if (old != now) {
        m_nScrollY += old - now;
        Repaint();
    }
}

void CDXDraTypesetArea::ViewRulerVert(int n)
{
    const int old = GetVertRulerWidth();
    m_bShowVertRuler = applySwitch(m_bShowVertRuler, n);
    const int now = GetVertRulerWidth();
    if (old != now) {
        m_nScrollX += old - now;
        Repaint();
    }
}

void CDXDraTypesetArea::OnZoom()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::Zoom))
        return;
    static const double kPresets[] = {2.0, 1.5, 1.0, 0.75};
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
        const double old = std::exchange(m_dZoom, 1.0);
        zoom = CalcZoom(data.byKind);
        m_dZoom = old;
    } else if (data.byKind == 7) {
        zoom = std::isfinite(data.dPercent) ? std::clamp(data.dPercent / 100.0, kMinZoom, kMaxZoom) : m_dZoom;
    } else {
        return;
    }
    if (zoom == m_dZoom)
        return;
    m_dZoom = zoom;
    CalcLayout();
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
    data.nPaperWidth = m_bLandscape ? m_nPageHeight : m_nPageWidth;
    data.nPaperHeight = m_bLandscape ? m_nPageWidth : m_nPageHeight;
    data.bLandscape = m_bLandscape;
    data.bySwitch = m_bMirrorMargins;
    data.byPaperType = m_byPaperType;
    const tagPageSetupDialogData before = data;
    if (!dialogs->RunPageSetup(data))
        return;
    if (data.nLeftMargin == before.nLeftMargin && data.nRightMargin == before.nRightMargin
        && data.nTopMargin == before.nTopMargin && data.nBottomMargin == before.nBottomMargin
        && data.nPaperWidth == before.nPaperWidth && data.nPaperHeight == before.nPaperHeight
        && data.bLandscape == before.bLandscape && data.bySwitch == before.bySwitch
        && data.byPaperType == before.byPaperType)
        return;
    auto* macro = new CMacroPageSetup;
    macro->CaptureOld(this);
    m_nLeftMargin = data.nLeftMargin;
    m_nRightMargin = data.nRightMargin;
    m_nTopMargin = data.nTopMargin;
    m_nBottomMargin = data.nBottomMargin;
    m_bLandscape = data.bLandscape ? 1 : 0;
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
