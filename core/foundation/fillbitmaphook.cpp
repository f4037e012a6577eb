/*
 * Keeps one replaceable function pointer that the setter stores and the getter returns.
 */
#include "foundation/fillbitmaphook.h"

namespace {
DxFillBitmapFn s_pfnFillBitmap = nullptr;
}

void DxSetFillBitmapProvider(DxFillBitmapFn pfn) { s_pfnFillBitmap = pfn; }

DxFillBitmapFn DxFillBitmapProvider() { return s_pfnFillBitmap; }
