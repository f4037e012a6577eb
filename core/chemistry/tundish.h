/*
 * Derives four funnels from the beaker, each step replacing only what differs. The first two
 * change geometry alone, through the outline, highlight and region overrides, and add no state.
 * The separatory funnel paints its own border and adds two fills and a flag, which is why it also
 * overrides copying, pages, loading and saving. Its cone variant changes just one answer, IsCone,
 * which the shared drawing code asks for.
 */
#ifndef TUNDISH_H
#define TUNDISH_H

// The funnels, liquid vessels whose outline, highlights and fill region
// replace the beaker's: the funnel, the long-stem funnel, and the
// separatory funnels with their stopcock and optional stopper.

#include "chemistry/beaker.h"

// Marks the saved block of both the pear and the cone; another value would leave existing blocks
// unrecognised.
enum : quint16 { DX_TAG_SEPARATORY_FUNNEL = 2810 };

class CDrawObject_Chemistry_Tundish : public CDrawObject_Chemistry_Beaker
{
public:
    CDrawObject_Chemistry_Tundish(unsigned short n, long width, long height);

    // A subclass that does not override this reports its parent's number.
    int GetClass() override { return 4201; }
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Tundish_Matrass : public CDrawObject_Chemistry_Tundish
{
public:
    using CDrawObject_Chemistry_Tundish::CDrawObject_Chemistry_Tundish;

    int GetClass() override { return 4202; }
    void Outline(DXVesselOutline &outline, const QPoint *p) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Tundish_Division : public CDrawObject_Chemistry_Tundish
{
public:
    CDrawObject_Chemistry_Tundish_Division(unsigned short n, long width, long height);

    int GetClass() override { return 4203; }
    void DrawBorder(QPainter &painter, QPoint *pPoints) override;
    void Effect(DXVesselOutline &outline, const QPoint *p) override;
    void GetFillRgn(QRegion &region, QPoint *pPoints) override;
    void Assign(CDrawObject *pSrc) override;
    void AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    void TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    // Fills the stopcock, not the stopper.
    tagPropertyFill m_fillPlug;
    // Fills the whole stopper: head, grip and the plug in the neck.
    tagPropertyFill m_fillHead;
    // Nonzero draws the stopper; the stopcock is drawn either way.
    quint8 m_bPlug = 1;

protected:
    // The cone funnel's long conical body in place of the pear.
    virtual bool IsCone() const { return false; }
};

class CDrawObject_Chemistry_Tundish_Cone : public CDrawObject_Chemistry_Tundish_Division
{
public:
    using CDrawObject_Chemistry_Tundish_Division::CDrawObject_Chemistry_Tundish_Division;

    int GetClass() override { return 4204; }

protected:
    bool IsCone() const override { return true; }
};

#endif // TUNDISH_H
