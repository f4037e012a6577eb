#ifndef SINGLEDOCTYPESETAREA_H
#define SINGLEDOCTYPESETAREA_H

// The concrete root the editor creates for every document, and the body
// area that holds the root's text (paragraphs and floating objects) while
// the root is not yet a typeset area of its own.

#include "document/dratypesetarea.h"
#include "layout/paratypesetarea.h"

class CDXRootBodyArea : public CDXParaTypesetArea
{
public:
    explicit CDXRootBodyArea(CDXDraTypesetArea* root);

    bool HasFixedWidth() override { return true; }
    void ChangeBehindCaretLine(int n, int pos) override;
};

class CDXSingleDocTypesetArea : public CDXDraTypesetArea
{
public:
    explicit CDXSingleDocTypesetArea(CDXDocument* document);

    int GetClass() override { return 9806; }
    long GetPageCount() override;
    void paintEvent(QPaintEvent* event) override;
};

#endif // SINGLEDOCTYPESETAREA_H
