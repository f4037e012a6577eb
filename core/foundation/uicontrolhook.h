#ifndef UICONTROLHOOK_H
#define UICONTROLHOOK_H

// The framed window's shared controls by id, for the document and the pages
// that stand below the windows: the registered actions, the tool bars' combo
// boxes and other controls, and the configuration's font lists. The
// configuration installs them here at start-up; until then no control is
// found and the lists are empty, as they are in the configuration before
// anything is registered or read.

#include "foundation/fontlistitems.h"

#include <QtCore/QVector>

class QAction;
class QComboBox;
class QObject;
class QToolButton;

// The configuration's registries install the lookups, the configuration
// itself its font lists.
struct DxUiControls
{
    QAction *(*pfnAction)(int nId) = nullptr;
    QComboBox *(*pfnCombo)(int nId) = nullptr;
    QObject *(*pfnObject)(int nId) = nullptr;
    QToolButton *(*pfnToolButton)(int nId) = nullptr;
};

void DxSetUiControls(const DxUiControls &controls);
void DxSetFontLists(const QVector<FontSizeItem> *pSizes, const QVector<FontStyleItem> *pStyles);

// CDXConfig::getAction, getCombo, getUIObject and getToolButton.
QAction *DxUiAction(int nId);
QComboBox *DxUiCombo(int nId);
QObject *DxUiObject(int nId);
QToolButton *DxUiToolButton(int nId);
// CDXConfig::s_FontSize and s_FontStyle.
const QVector<FontSizeItem> &DxFontSizes();
const QVector<FontStyleItem> &DxFontStyles();

#endif // UICONTROLHOOK_H
