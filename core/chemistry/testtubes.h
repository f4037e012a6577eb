#ifndef TESTTUBES_H
#define TESTTUBES_H

// Narrow liquid vessels: the test tube with an optional stopper, the test
// tube with a side arm, and the pipette with its rubber bulb.

#include "chemistry/beaker.h"

#include <QtGui/QPainterPath>

enum : quint16 {
    DX_TAG_TEST_TUBE = 2720,
    DX_TAG_TEST_TUBE_ARM = 2890,
    DX_TAG_PIPETTE = 2750,
};

// A vessel's stopper: its fill and whether it is drawn.
struct tagVesselPlug
{
    tagPropertyFill fill;
    quint8 byShown = 0;

    explicit tagVesselPlug(quint8 shown = 0);
    // Block tag: the fill record, then the flag byte.
    void Write(QIODevice *pDevice, quint16 nTag) const;
    void Read(QIODevice *pDevice, quint32 nLength);

    // Its two pages: whether it is drawn, then its fill; a vessel may give
    // a first page of its own that holds the check box.
    static void AddPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles,
                         CObjectPropertySheet *pFirst = nullptr);
    // Exchange with page i of the two.
    void Show(int i, CObjectPropertySheet *pSheet) const;
    void Take(int i, CObjectPropertySheet *pSheet);
};

class CDrawObject_Chemistry_Test_Tube : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Test_Tube(unsigned short n, long width, long height)
        : CDrawObject_Chemistry_Beaker(n, width, height) {}

    int GetClass() override { return 4101; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void DrawGround(QPainter &painter, QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    // The outline as separate strokes.
    virtual void GetBorderPath(QPainterPath &path, QPoint *pPoints);

    tagVesselPlug m_plug;
};

class CDrawObject_Chemistry_Test_Tube_SideJaws : public CDrawObject_Chemistry_Test_Tube
{
public:
    using CDrawObject_Chemistry_Test_Tube::CDrawObject_Chemistry_Test_Tube;

    int GetClass() override { return 4113; }
    void GetBorderPath(QPainterPath &path, QPoint *pPoints) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    quint8 m_byArmLength = 100; // percent of the tube width
    quint8 m_byArmRadius = 10;  // half the opening, percent of the width
};

class CDrawObject_Chemistry_Pipette : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Pipette(unsigned short n, long width, long height);

    int GetClass() override { return 4102; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    tagPropertyFill m_fillRubber;
};

// Writes a block of one fill record.
void DXWriteFillBlock(QIODevice *pDevice, quint16 nTag, const tagPropertyFill &fill);

#endif // TESTTUBES_H
