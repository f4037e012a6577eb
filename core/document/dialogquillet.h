#ifndef DIALOGQUILLET_H
#define DIALOGQUILLET_H

// The small drawing area that dialogs embed (the find dialog's samples, the
// resource choosers' previews): a document root one page of the widget's
// width and practically endless height, without margins, rulers or
// scrolling, whose changes never mark anything modified.

#include "document/dratypesetarea.h"

class CPrintInfo;

class CDialogQuillet : public CDXDraTypesetArea
{
public:
    // rect: the area's place in the widget, in pixels.
    CDialogQuillet(CDXDocument* document, QRect rect);

    bool AdjustViewport() override { return false; }
    int GetVertRulerWidth() override { return 0; }
    int GetHorzRulerHeight() override { return 0; }
    void SetModifiedFlag(bool) override {}
    bool IsModified() override { return false; }
    void SetStatusText() override {}

    // Draws the area's content, smoothed; the print information is not used.
    virtual void OnDraw(QPainter& painter, CPrintInfo* info);
};

#endif // DIALOGQUILLET_H
