/*
 * Declares four shapes that follow one pattern on top of the rectangle shape. Pages() names the
 * fields to edit, the three dialog methods work from it, and DrawNormal paints from the frame's
 * corners. Where a class adds properties of its own, it also overrides the load, save and Assign
 * methods, so a new property has to be taken into each of these as well as into Pages(). The
 * blowtorch flame gets by with inherited properties and needs none of the three.
 */
#ifndef FLAMES_H
#define FLAMES_H

// Flames and a drop for experiment drawings: two flames of nested
// teardrop layers, each with its own fill, the blowtorch's straight cone
// with streaks, and a water drop with its highlight. Their contour colour
// is set when they are made, whatever the current default line colour.

#include "shapes/shapepages.h"
#include "shapes/basicrect.h"

enum : quint16 {
    // These numbers are written into saved drawings and compared on loading, so changing one would
    // leave blocks already saved under it unrecognised.
    DX_TAG_FLAME1 = 2900,
    DX_TAG_FLAME2 = 2910,
    DX_TAG_WATER_DROP = 2700,
};

class CDrawObject_Chemistry_Blaze1 : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Blaze1(unsigned short n, long width, long height);

    // Each of the four classes returns a number of its own, 4312 to 4315; a new shape must not
    // reuse one.
    int GetClass() override { return 4312; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyFill m_fillFire2; // outer
    tagPropertyFill m_fillFire3; // middle
    tagPropertyFill m_fillFire4; // inner

protected:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Blaze2 : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Blaze2(unsigned short n, long width, long height);

    int GetClass() override { return 4313; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // Outermost to innermost.
    tagPropertyFill m_fillFire0;
    tagPropertyFill m_fillFire1;
    // The middle one of five here, while in CDrawObject_Chemistry_Blaze1 the field of the same
    // name is the outermost layer, so the number in the name does not give the depth across
    // classes.
    tagPropertyFill m_fillFire2;
    tagPropertyFill m_fillFire3;
    tagPropertyFill m_fillFire4;

protected:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Blowtorch_Blaze : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Blowtorch_Blaze(unsigned short n, long width, long height);

    int GetClass() override { return 4314; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    // The other three shapes keep the inherited test. This one measures against its nine drawn
    // lines, after undoing the rotation.
    bool IsUponLine(QPoint point, double tolerance) override;

protected:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Water_Drop : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Water_Drop(unsigned short n, long width, long height);

    int GetClass() override { return 4315; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // The pen of the highlight, separate from the inherited m_propLine that draws the contour.
    tagPropertyLine m_lineEffect;

protected:
    DXShapePages Pages();
};

#endif // FLAMES_H
