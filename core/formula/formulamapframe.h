#ifndef FORMULAMAPFRAME_H
#define FORMULAMAPFRAME_H

// Mapping diagrams between sets: one to three frames side by side, each a
// round-top rectangle or an ellipse around a column of elements, arrows
// from every element row of a frame to the same row of the next and, in
// the head variants, a label above each gap between frames. The box column
// is a vertical column of boxes, one slot in each.

#include "formula/formula.h"

enum : quint16 { DX_TAG_MAPFRAME_SHAPE = 40005 };

// One frame of n elements (slots: the elements).
class CDrawObject_Formula_MapFrame_One : public CDrawObject_Formula
{
public:
    // 0 round-top rectangle, 1 ellipse.
    quint8 m_byFrameShape = 0;

    int GetClass() override { return 1900; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    bool IsSubAreaListValid() override;

    // The slots for n elements per frame.
    virtual int GetSubAreaCount(int n) { return n; }
    virtual long GetFrameMargin() { return 100; }
    virtual long GetFrameVPadding() { return 100; }
    virtual long GetFrameHPadding() { return 300; }
    virtual int GetColumnCount() { return 1; }
    virtual int GetColumnItemCount() { return m_arrSubArea.size() / GetColumnCount(); }
    // The slot of frame j's first element; -1 beyond the last frame.
    virtual int GetColumnFirstID(int) { return 0; }
    // The gap behind frame j before its head label's width is added.
    virtual long GetColumnBaseGap(int) { return 0; }
    virtual long GetColumnGap(int j);
    // The slot of the label after frame j; -1 for none.
    virtual int GetHeadLabelID(int) { return -1; }

    long GetMapHeight(int i);
    long GetColumnCoreWidth(int j);
    long GetColumnCoreHeight();
    QSize GetColumnCoreRectSize(int j);
    // V: the mean row height, free above the first and below the last row.
    long GetColumnVExtra();
    // E_j: the width free left and right of frame j's content.
    long GetColumnHExtra(int j);
    long GetColumnVOuter();
    long GetFrameHeight();

private:
    long GetFrameWidth(int j) { return GetColumnCoreWidth(j) + 2 * GetColumnHExtra(j); }
    CDXTypesetArea *GetElement(int j, int i) { return GetSubArea(GetColumnFirstID(j) + i); }
};

class CDrawObject_Formula_MapFrame_Two : public CDrawObject_Formula_MapFrame_One
{
public:
    int GetClass() override { return 1901; }
    int GetSubAreaCount(int n) override { return 2 * n; }
    int GetColumnCount() override { return 2; }
    int GetColumnFirstID(int j) override;
    long GetColumnBaseGap(int) override { return 800; }
};

// Two frames with a label above the gap (slots: frame 0, label, frame 1).
class CDrawObject_Formula_MapFrame_Two_Head : public CDrawObject_Formula_MapFrame_Two
{
public:
    int GetClass() override { return 1902; }
    int GetSubAreaCount(int n) override { return 2 * n + 1; }
    int GetColumnFirstID(int j) override;
    long GetColumnBaseGap(int) override { return 500; }
    int GetHeadLabelID(int j) override;
};

class CDrawObject_Formula_MapFrame_Three : public CDrawObject_Formula_MapFrame_Two
{
public:
    int GetClass() override { return 1903; }
    int GetSubAreaCount(int n) override { return 3 * n; }
    int GetColumnCount() override { return 3; }
};

class CDrawObject_Formula_MapFrame_Three_Head : public CDrawObject_Formula_MapFrame_Two_Head
{
public:
    int GetClass() override { return 1904; }
    int GetSubAreaCount(int n) override { return 3 * n + 2; }
    int GetColumnCount() override { return 3; }
};

// A column of n boxes (slots: the boxes' contents).
class CDrawObject_Formula_MapFrame_VertRect : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1910; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override;

    virtual long GetFrameMargin() { return 100; }
    virtual long GetFrameVPadding() { return 300; }
    virtual long GetFrameHPadding() { return 300; }
};

#endif // FORMULAMAPFRAME_H
