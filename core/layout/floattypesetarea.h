#ifndef FLOATTYPESETAREA_H
#define FLOATTYPESETAREA_H

// The text of a text frame: paragraph areas that live inside a drawing
// object instead of the document flow. They differ only in how wide their
// lines may grow, whether the caret shows, whether typing is taken, whether
// the text sizes the area and whether paragraph marks show.

#include "layout/paratypesetarea.h"

class CFloatTypesetArea : public CDXParaTypesetArea
{
public:
    explicit CFloatTypesetArea(CDrawObject *pParent) : CDXParaTypesetArea(pParent) {}
    // The frame's relation: the relation predicates answer for the frame.
    unsigned char GetTextRelation() override;
    bool IsKeepVerticalKeys() override { return true; }
};

// Floating text, vertical text and labels: the area takes its text's size.
class CLabelFloatTypesetArea : public CFloatTypesetArea
{
public:
    explicit CLabelFloatTypesetArea(CDrawObject *pParent) : CFloatTypesetArea(pParent) {}
    bool Init(int nSize) override;
    bool RecalcSize() override { return CDXTypesetArea::RecalcSize(); }
    bool HasFixedWidth() override { return false; }
    bool IsClickFocusRefused() override { return true; }
    bool IsShowParaMark(long) override { return false; }
    long GetLineValidWidth(long nLine) override;
};

// Text boxes and header/footer boxes: the frame sets the size.
class CFixsizeFloatTypesetArea : public CFloatTypesetArea
{
public:
    explicit CFixsizeFloatTypesetArea(CDrawObject *pParent) : CFloatTypesetArea(pParent) {}
    bool RecalcSize() override { return false; }
    bool CanShowCaret() override;
    bool HasFixedWidth() override { return true; }
};

class CTableboxFloatTypesetArea : public CFixsizeFloatTypesetArea
{
public:
    explicit CTableboxFloatTypesetArea(CDrawObject *pParent) : CFixsizeFloatTypesetArea(pParent) {}
    bool RecalcSize() override { return CDXTypesetArea::RecalcSize(); }
};

// Graph boxes: no typing, only the selected object may be deleted.
class CGraphboxFloatTypesetArea : public CFixsizeFloatTypesetArea
{
public:
    explicit CGraphboxFloatTypesetArea(CDrawObject *pParent) : CFixsizeFloatTypesetArea(pParent) {}
    bool CanShowCaret() override { return false; }
    bool IsShowParaMark(long) override { return false; }
    void Char(QChar ch, int nKey) override;
};

#endif // FLOATTYPESETAREA_H
