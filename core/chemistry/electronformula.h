#ifndef ELECTRONFORMULA_H
#define ELECTRONFORMULA_H

// The electron-dot formula: an element symbol or ion typed inline, with its
// outer electrons drawn as dots and crosses on its four sides, and
// optionally a further formula line stacked above and below it.

#include "chemistry/chemistrytextarea.h"
#include "formula/formula.h"

enum : quint16 { DX_TAG_ELECTRON_FORMULA = 2940 };

class CDrawObject_Chemistry_Electron_Formula : public CDrawObject_Formula
{
public:
    // Connection bits: a formula line is stacked above (1), below (2).
    enum : quint8 { kLinkAbove = 1, kLinkBelow = 2 };
    // Pattern codes: 0 no marks, 1 to 12 the arrangements of dots and crosses.
    static constexpr int kPatternCount = 12;

    int GetClass() override { return 2900; }
    void Assign(CDrawObject *pSrc) override;
    bool Init(int nSize) override;
    void ReInit() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nKind) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    bool RecalcSize() override;
    bool Read(QIODevice *pDevice) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool IsSubAreaListValid() override;
    // Its marks and stacked lines change on its page later too.
    bool HasPropertyDialog() override { return true; }

    // Dot size D: the central line's height / 12 (0.01 mm).
    long GetDotSize();
    // Width of the marks above and below: 3, 6 or 9 D by the marks of the
    // fuller of the two patterns.
    long GetUpDownDotsTotalWidth();
    // Adds or removes the stacked lines to match bits (the page's choice).
    void SetConnection(quint8 byBits);
    // Marks of a pattern code around (x, y): the first and second places lie
    // (c/2, d/4) before and after it.
    static void DrawDots(QPainter &painter, int nCode, int x, int y, int c, int d, int nRadius);
    static void DrawDot(QPainter &painter, bool bCross, int x, int y, int nRadius);

    quint8 m_byLeft = 4;
    quint8 m_byRight = 4;
    quint8 m_byTop = 4;
    quint8 m_byBottom = 4;
    quint8 m_byConnect = 0;

private:
    CDXTypesetArea *Central() const { return GetSubArea(0); }
    CDXTypesetArea *Above() const;
    CDXTypesetArea *Below() const;
    CDXTypesetArea *NewLine();
    void Remove(int nIndex);
};

#endif // ELECTRONFORMULA_H
