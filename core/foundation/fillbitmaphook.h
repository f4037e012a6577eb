#ifndef FILLBITMAPHOOK_H
#define FILLBITMAPHOOK_H

// The pattern pictures of fills by id, for code below the windows that
// fills its own drawing modes (tagDrawModes::pfnFillBitmap). The
// configuration object installs its loader here at start-up; until then
// the provider is null and a pattern fill draws without its picture.

#include <QtGui/QPixmap>

using DxFillBitmapFn = QPixmap (*)(int nId);

void DxSetFillBitmapProvider(DxFillBitmapFn pfn);
DxFillBitmapFn DxFillBitmapProvider();

#endif // FILLBITMAPHOOK_H
