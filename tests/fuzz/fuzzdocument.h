#ifndef FUZZDOCUMENT_H
#define FUZZDOCUMENT_H

// A document root with one font and one paragraph descriptor whose caret
// sits in one paragraph area: what a paste works on.
#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"

#include <memory>

struct FuzzParagraphDocument
{
    CDXDraTypesetArea root;
    std::unique_ptr<CDXParaTypesetArea> area;

    FuzzParagraphDocument()
    {
        root.m_arrFontDescr.append(new CFontDescr);
        root.m_arrParaDescr.append(new CParaDescr);
        area = std::make_unique<CDXParaTypesetArea>(&root);
        area->Init(240);
        root.m_pCurTypesetArea = area.get();
    }
    // The area goes before the root, which must not point at it then.
    ~FuzzParagraphDocument()
    {
        root.m_pCurTypesetArea = nullptr;
        root.m_pFocusDrawObject = nullptr;
    }
    FuzzParagraphDocument(const FuzzParagraphDocument&) = delete;
    FuzzParagraphDocument& operator=(const FuzzParagraphDocument&) = delete;
};

#endif // FUZZDOCUMENT_H
