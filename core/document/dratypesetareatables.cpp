#include "document/dratypesetarea.h"

// The descriptor tables of the document. The descriptor records come with
// their own headers; until they are in the tree the tables stay empty.
#if __has_include("foundation/fontdescr.h") && __has_include("foundation/paradescr.h") \
    && __has_include("foundation/itemdescr.h") && __has_include("foundation/hyperlink.h")
#  define DX_HAVE_DESCRIPTORS 1
#endif

#ifndef DX_HAVE_DESCRIPTORS

CDXDraTypesetArea::~CDXDraTypesetArea() = default;
int CDXDraTypesetArea::GetFontDsrID(CFontDescr*, bool) { return -1; }
int CDXDraTypesetArea::GetParaDsrID(CParaDescr*, bool) { return -1; }
int CDXDraTypesetArea::GetItemDsrID(CItemDescr*, bool) { return -1; }
CParaDescr* CDXDraTypesetArea::GetParaDescr(int) { return nullptr; }
CFontDescr* CDXDraTypesetArea::GetFontDescr(int) { return nullptr; }
long CDXDraTypesetArea::GetFontMM(CFontDescr*) { return 423; }
double CDXDraTypesetArea::GetFontPointSize(CFontDescr*) { return 12.0; }
int CDXDraTypesetArea::GetChangedFontDsrID(int, int, const QString&, double, quint32, bool, bool, bool) { return -1; }
int CDXDraTypesetArea::GetEmbedHyperLinkMedia(tagHyperLink*) { return -1; }
void CDXDraTypesetArea::AddHyperLinkToMedia(tagHyperLink*, int) {}
int CDXDraTypesetArea::GetEmbedHyperLinkMediaCount() const { return 0; }

#endif
