#ifndef MOLECULAFORMULA_H
#define MOLECULAFORMULA_H

// Structural-formula labels: small text frames with a hot point at the
// centre of their first character, where bond ends join them. A group such
// as CH3 is arranged around that point by a direction, chosen on a page or
// found from the bonds that end at the label.

#include "chemistry/chemistrytextarea.h"
#include "shapes/textframe.h"

enum : quint16 { DX_TAG_MOLECULA_FORMULA = 2610 };

class CDrawObject_Chemistry_Molecula_Formula : public CDrawObject_Geometry_AbstractFloatText
{
public:
    // Directions in the order of the page's choices.
    enum Direction : quint8 {
        Auto = 0,
        Right,
        Left,
        UpAuto,
        UpRight,
        UpLeft,
        DownAuto,
        DownRight,
        DownLeft,
        DirectionCount
    };
    static constexpr int kHotPoint = 4;
    // How far from the hot point a bond end may lie to count as joined.
    static constexpr int kBondReach = 300;

    CDrawObject_Chemistry_Molecula_Formula(unsigned short n = 5, long width = 600, long height = 600);

    int GetClass() override { return 4700; }
    int GetJoinContain(QPoint *points, int index, short *reverse, QPoint *source) override;
    int GetJoinActor(QPoint *points, int index, short *reverse, QPoint *source) override;
    void Assign(CDrawObject *pSrc) override;
    bool Init(int nSize) override;
    void Init2() override;
    bool PtInRegion(QPoint pt) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    int GetDragTagPoint(QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    void ContainAdjust(int dx, int dy) override { MovingPos(dx, dy); }
    void RotatingWithCombo(QPoint centre, double angle) override;
    void ChangingPosWithCombo() override;
    // The group text of a ready-made label (null for a free one).
    virtual const char *GetFixedText() { return nullptr; }

    CChemistryMoleculaFloatTypesetArea *LabelArea() const;
    // The arrangement to draw: the stored one, or the one the bonds at the
    // hot point ask for.
    Direction CalcDirection();
    // Device rectangles of the drawn text: one for a single row, two for
    // the arrangements on two rows. Answers how many.
    int GetRgnRect(QRect &first, QRect &second);
    // Length of the element group that starts at from: a character outside
    // Latin-1 alone, else up to the next capital or control character.
    static int GetNextWordLen(const QString &text, int from);
    // Whether the label's text is being edited.
    bool IsTypesetProcess();
    // Width and height of the first character, 0.01 mm.
    QSize GetFirstCharSize();
    // Applies the font chosen on the font page to every character; digits
    // set as subscripts stay subscripts of it.
    void ApplyFont(const CFontDescr &font);

    quint8 m_byDirection = Auto;

private:
    struct Row
    {
        int nFrom = 0;  // first character of the row
        int nCount = 0; // characters on it
        int x = 0;      // device x of its left end
        int y = 0;      // device y of its base line
    };
    // The rows the text is drawn in (device pixels); the groups of the
    // right-to-left arrangement each make a row of their own.
    QVector<Row> Rows(Direction d);
    // Device width of characters [from, from + count).
    int TextWidth(int nFrom, int nCount);
    int TextLength();
    // Draws the characters in runs of one font from (x, y); answers the
    // width drawn.
    int DrawText(QPainter *pPainter, int x, int y, int nFrom, int nCount);
    int LineHeightPixels();
};

#define DX_CHEMISTRY_LABEL(Name, Id, Text)                                                           \
    class Name : public CDrawObject_Chemistry_Molecula_Formula                                       \
    {                                                                                                \
    public:                                                                                          \
        using CDrawObject_Chemistry_Molecula_Formula::CDrawObject_Chemistry_Molecula_Formula;        \
        int GetClass() override { return Id; }                                                       \
        const char *GetFixedText() override { return Text; }                                         \
    };

DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_C, 4701, "C")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_H, 4702, "H")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_O, 4703, "O")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_N, 4704, "N")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_CL, 4705, "Cl")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_BR, 4706, "Br")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_CH, 4707, "CH")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_CH2, 4708, "CH2")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_CH3, 4709, "CH3")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_OH, 4710, "OH")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_NO2, 4711, "NO2")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_NH2, 4712, "NH2")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_COOH, 4713, "COOH")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_SO3H, 4714, "SO3H")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_m, 4715, "m")
DX_CHEMISTRY_LABEL(CDrawObject_Chemistry_Molecula_Formula_n, 4716, "n")

#undef DX_CHEMISTRY_LABEL

#endif // MOLECULAFORMULA_H
