#ifndef SINGLEDOCTYPESETAREA_H
#define SINGLEDOCTYPESETAREA_H

// The concrete root the editor creates for every document.

#include "document/dratypesetarea.h"

class CDXSingleDocTypesetArea : public CDXDraTypesetArea
{
public:
    explicit CDXSingleDocTypesetArea(CDXDocument* document);

    int GetClass() override { return 9806; }
    long GetPageCount() override;
    void paintEvent(QPaintEvent* event) override;
};

#endif // SINGLEDOCTYPESETAREA_H
