/*
 * Forwards control lookups by id to installed function pointers, each giving null while its
 * pointer is unset, and hands out the font lists by reference.
 */
#include "foundation/uicontrolhook.h"

namespace {
DxUiControls s_controls;
const QVector<FontSizeItem> *s_pFontSizes = nullptr;
const QVector<FontStyleItem> *s_pFontStyles = nullptr;
} // namespace

void DxSetUiControls(const DxUiControls &controls) { s_controls = controls; }

void DxSetFontLists(const QVector<FontSizeItem> *pSizes, const QVector<FontStyleItem> *pStyles)
{
    // Only the pointers are kept, so both lists must outlive their use here; later changes to them
    // show through.
    s_pFontSizes = pSizes;
    s_pFontStyles = pStyles;
}

QAction *DxUiAction(int nId) { return s_controls.pfnAction ? s_controls.pfnAction(nId) : nullptr; }

QComboBox *DxUiCombo(int nId) { return s_controls.pfnCombo ? s_controls.pfnCombo(nId) : nullptr; }

QObject *DxUiObject(int nId) { return s_controls.pfnObject ? s_controls.pfnObject(nId) : nullptr; }

QToolButton *DxUiToolButton(int nId)
{
    return s_controls.pfnToolButton ? s_controls.pfnToolButton(nId) : nullptr;
}

const QVector<FontSizeItem> &DxFontSizes()
{
    // Static, so the returned reference stays valid when no list is installed.
    static const QVector<FontSizeItem> none;
    return s_pFontSizes ? *s_pFontSizes : none;
}

const QVector<FontStyleItem> &DxFontStyles()
{
    static const QVector<FontStyleItem> none;
    return s_pFontStyles ? *s_pFontStyles : none;
}
