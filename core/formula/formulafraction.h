#ifndef FORMULAFRACTION_H
#define FORMULAFRACTION_H

// The two-slot formulas: fractions (stacked, small, slanted and inline),
// the bra-ket bracket, over- and under-braces with a note, the equals sign
// with notes and the arrows with labels above and below. One layout is
// steered by the yes/no and gap queries each class answers; the slanted
// and inline kinds replace it, and each class draws its one figure in
// DrawCenterLine.

#include "formula/formula.h"

class CDrawObject_Formula_Fenshi : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1001; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    bool RecalcSize() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override;

    virtual bool HasUpArea() { return true; }
    virtual bool HasDnArea() { return true; }
    virtual bool IsUpAreaSmall() { return false; }
    virtual bool IsDnAreaSmall() { return false; }
    virtual bool IsUpAreaOneLine() { return true; }
    virtual bool IsDnAreaOneLine() { return IsUpAreaOneLine(); }
    virtual long GetMiddleGap() { return 150; }
    virtual long GetLeftGap() { return 140; }
    virtual long GetRightGap() { return 140; }
    // The figure; device pixels relative to the drawing origin.
    virtual void DrawCenterLine(QPainter &painter, int x1, int x2, int y);

    CDXTypesetArea *GetUpArea() { return HasUpArea() ? GetSubArea(0) : nullptr; }
    CDXTypesetArea *GetDnArea() { return HasDnArea() ? GetSubArea(HasUpArea() ? 1 : 0) : nullptr; }

protected:
    // The braces' baseline: the middle of the gap under the upper slot.
    long GetBraceBaseLine(int &nMode);
};

class CDrawObject_Formula_Fenshi_Small : public CDrawObject_Formula_Fenshi
{
public:
    int GetClass() override { return 1002; }
    bool IsUpAreaSmall() override { return true; }
    bool IsDnAreaSmall() override { return true; }
};

// The numerator up left, the denominator down right, a slash between.
class CDrawObject_Formula_Fenshi_Xie : public CDrawObject_Formula_Fenshi
{
public:
    int GetClass() override { return 1003; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    bool RecalcSize() override;
    long GetLeftGap() override { return 0; }
    long GetRightGap() override { return 0; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

class CDrawObject_Formula_Fenshi_Xie_Small : public CDrawObject_Formula_Fenshi_Xie
{
public:
    int GetClass() override { return 1004; }
    bool IsUpAreaSmall() override { return true; }
    bool IsDnAreaSmall() override { return true; }
};

// The two slots side by side with a slash across the gap.
class CDrawObject_Formula_Fenshi_Xie2 : public CDrawObject_Formula_Fenshi_Xie
{
public:
    int GetClass() override { return 1005; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    bool RecalcSize() override;
    long GetBaseLine(int &nMode) override;
    long GetMiddleGap() override;
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

// Angle brackets around two multi-line slots with a bar between them.
class CDrawObject_Formula_Blanket_ZheShuZhe : public CDrawObject_Formula_Fenshi_Xie2
{
public:
    int GetClass() override { return 1229; }
    bool IsUpAreaOneLine() override { return false; }
    long GetMiddleGap() override { return GetBracketGap(); }
    long GetLeftGap() override { return GetBracketGap(); }
    long GetRightGap() override { return GetBracketGap(); }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;

private:
    long GetBracketGap();
};

// A body with a brace above it and a small note above the brace.
class CDrawObject_Formula_ShangHuaKuoHao : public CDrawObject_Formula_Fenshi
{
public:
    int GetClass() override { return 1098; }
    long GetBaseLine(int &nMode) override { return GetBraceBaseLine(nMode); }
    bool IsUpAreaSmall() override { return true; }
    bool IsUpAreaOneLine() override { return false; }
    long GetMiddleGap() override { return 300; }
    long GetLeftGap() override { return 211; }
    long GetRightGap() override { return 211; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

class CDrawObject_Formula_XiaHuaKuoHao : public CDrawObject_Formula_Fenshi
{
public:
    int GetClass() override { return 1099; }
    long GetBaseLine(int &nMode) override { return GetBraceBaseLine(nMode); }
    bool IsDnAreaSmall() override { return true; }
    bool IsUpAreaOneLine() override { return false; }
    long GetMiddleGap() override { return 300; }
    long GetLeftGap() override { return 211; }
    long GetRightGap() override { return 211; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

// Two lines with a small note above and below.
class CDrawObject_Formula_Fenshi_Equal_UpDn : public CDrawObject_Formula_Fenshi
{
public:
    int GetClass() override { return 1090; }
    bool IsUpAreaSmall() override { return true; }
    bool IsDnAreaSmall() override { return true; }
    long GetLeftGap() override { return 423; }
    long GetRightGap() override { return 423; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;

protected:
    // Half the distance of two parallel lines: a sixth of the middle gap,
    // at least nMin pixels.
    int GetDoubleLineOffset(int nMin);
};

// The arrows with labels. Heads are barbs, triangles beside the shaft.
class CDrawObject_Formula_Fenshi_Arrow_LR_Up : public CDrawObject_Formula_Fenshi_Equal_UpDn
{
public:
    int GetClass() override { return 1087; }
    bool HasDnArea() override { return false; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;

    // Length of a head in pixels: a third of the text's font size at the
    // current zoom.
    virtual int GetArrowSize();

    // A shaft from x1 to x2 at y; at each end whose flag is set a barb
    // above (upper) and one below (lower).
    void DrawArrowLine(QPainter &painter, int x1, int x2, int y, bool bLeft, bool bRight, bool bUpper,
                       bool bLower);
};

class CDrawObject_Formula_Fenshi_Arrow_LR_Dn : public CDrawObject_Formula_Fenshi_Arrow_LR_Up
{
public:
    int GetClass() override { return 1088; }
    bool HasUpArea() override { return false; }
    bool HasDnArea() override { return true; }
};

class CDrawObject_Formula_Fenshi_Arrow_LR_UpDn : public CDrawObject_Formula_Fenshi_Arrow_LR_Up
{
public:
    int GetClass() override { return 1089; }
    bool HasDnArea() override { return true; }
};

class CDrawObject_Formula_Fenshi_Arrow_R_Up : public CDrawObject_Formula_Fenshi_Arrow_LR_Up
{
public:
    int GetClass() override { return 1081; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

class CDrawObject_Formula_Fenshi_Arrow_R_Dn : public CDrawObject_Formula_Fenshi_Arrow_R_Up
{
public:
    int GetClass() override { return 1082; }
    bool HasUpArea() override { return false; }
    bool HasDnArea() override { return true; }
};

class CDrawObject_Formula_Fenshi_Arrow_R_UpDn : public CDrawObject_Formula_Fenshi_Arrow_R_Up
{
public:
    int GetClass() override { return 1083; }
    bool HasDnArea() override { return true; }
};

class CDrawObject_Formula_Fenshi_Arrow_L_Up : public CDrawObject_Formula_Fenshi_Arrow_LR_Up
{
public:
    int GetClass() override { return 1084; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

class CDrawObject_Formula_Fenshi_Arrow_L_Dn : public CDrawObject_Formula_Fenshi_Arrow_L_Up
{
public:
    int GetClass() override { return 1085; }
    bool HasUpArea() override { return false; }
    bool HasDnArea() override { return true; }
};

class CDrawObject_Formula_Fenshi_Arrow_L_UpDn : public CDrawObject_Formula_Fenshi_Arrow_L_Up
{
public:
    int GetClass() override { return 1086; }
    bool HasDnArea() override { return true; }
};

// Equilibrium: two half-headed arrows, right above left.
class CDrawObject_Formula_Fenshi_Arrow_LR_UpDn1 : public CDrawObject_Formula_Fenshi_Arrow_LR_Up
{
public:
    int GetClass() override { return 1091; }
    bool HasDnArea() override { return true; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

// Two full arrows, right above left.
class CDrawObject_Formula_Fenshi_Arrow_LR_UpDn2 : public CDrawObject_Formula_Fenshi_Arrow_LR_UpDn1
{
public:
    int GetClass() override { return 1092; }
    void DrawCenterLine(QPainter &painter, int x1, int x2, int y) override;
};

#endif // FORMULAFRACTION_H
