#ifndef CHEMISTRYBOND_H
#define CHEMISTRYBOND_H

// Chemical bonds: a two-point line drawn in one of eighteen styles (single,
// double, triple, bold, wedges, hashes, dots, waves, crosses, arrows and
// brackets). A selected bond's dragged end keeps the bond's length and
// turns in steps of 15 degrees, so skeletal formulas draw quickly.

#include "shapes/basicline.h"

enum : quint16 { DX_TAG_CHEMISTRY_BOND = 2600 };

// Length of a new bond and side of a new ring, 0.01 mm.
extern quint16 g_wDefChemistryBondLen;

class CDrawObject_Chemistry_Bond : public CDrawObject_Basic_PureLine
{
public:
    // The kinds: style index x 2 + the reverse bit.
    static constexpr int kStyleCount = 18;
    static constexpr int kSnapDegrees = 15;
    static constexpr int kMinShiftLength = 300;

    // A width below 1 gives a bond of the default length.
    CDrawObject_Chemistry_Bond(unsigned short n, long width, long height);

    int GetClass() override { return 4800; }
    void Assign(CDrawObject *pSrc) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    void ChangingSize(int dx, int dy) override;

    // Whether end point k is joined to another bond of the bond's group.
    bool IsEndJoinedToBond(int k);

    quint8 m_byKind = 0;
    quint16 m_wSize1 = 0;
    quint16 m_wSize2 = 0;
    quint16 m_wSize3 = 0;

protected:
    void SetPreset(quint8 byKind, quint16 wSize1, quint16 wSize2, quint16 nLineWidth);

private:
    // Draws the bond's style along the x axis from 0 to nLength pixels.
    void DrawStyle(QPainter &painter, int nLength);
    // The text rectangles of the labels at the bond's ends, which the
    // bond leaves uncovered (device pixels).
    QRegion LabelRegion();
};

#define DX_CHEMISTRY_BOND_PRESET(Name, Id, Kind, Size1, Size2, Width)                               \
    class Name : public CDrawObject_Chemistry_Bond                                                  \
    {                                                                                               \
    public:                                                                                         \
        Name(unsigned short n, long width, long height) : CDrawObject_Chemistry_Bond(n, width, height) \
        {                                                                                           \
            SetPreset(Kind, Size1, Size2, Width);                                                   \
        }                                                                                           \
        int GetClass() override { return Id; }                                                      \
    };

DX_CHEMISTRY_BOND_PRESET(CDrawObject_Chemistry_Bond2, 4802, 2, 200, 0, 25)
DX_CHEMISTRY_BOND_PRESET(CDrawObject_Chemistry_Bond3, 4804, 4, 200, 0, 25)
DX_CHEMISTRY_BOND_PRESET(CDrawObject_Chemistry_Bond4, 4806, 6, 0, 0, 88)
DX_CHEMISTRY_BOND_PRESET(CDrawObject_Chemistry_Bond5, 4808, 12, 0, 0, 200)
DX_CHEMISTRY_BOND_PRESET(CDrawObject_Chemistry_Bond6, 4810, 26, 200, 500, 25)

#undef DX_CHEMISTRY_BOND_PRESET

#endif // CHEMISTRYBOND_H
