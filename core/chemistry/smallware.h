/*
 * Declares five wares that share a rectangle frame and differ mainly in how they draw and are hit.
 * Four of them take their property pages from DXPlainWare, while the trough derives from the frame
 * class directly, because it has a second line style to edit, store and copy. The pages, the block
 * tag and the load, save and Assign methods therefore have to agree on that one extra field.
 */
#ifndef SMALLWARE_H
#define SMALLWARE_H

// Small laboratory ware: the deflagrating spoon, the spatula, the water
// trough, the evaporating dish and the watch glass, each drawn in a
// turnable rectangle frame.

#include "shapes/shapepages.h"
#include "shapes/basicrect.h"

// Marks the trough's own block in stored data; OnLoadDeriveProperty accepts no other value, so
// changing it would leave stored blocks unread.
enum : quint16 { DX_TAG_FLUME = 2700 };

// The spoons' and dishes' pages: contour, background, rotation.
class DXPlainWare : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;

protected:
    // The one list behind the three page methods above.
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Burning_Spoon : public DXPlainWare
{
public:
    using DXPlainWare::DXPlainWare;
    int GetClass() override { return 4401; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Drug_Spoon : public DXPlainWare
{
public:
    using DXPlainWare::DXPlainWare;
    int GetClass() override { return 4402; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Flume : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;

    int GetClass() override { return 4403; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    // Tests in the upright frame and ignores the tolerance.
    bool IsUponLine(QPoint point, double tolerance) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    // Copies the highlight style only from another trough.
    void Assign(CDrawObject *pSrc) override;

    // Line style of the highlights; the contour uses the inherited m_propLine.
    tagPropertyLine m_lineEffect;

protected:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Evaporation_Dish : public DXPlainWare
{
public:
    using DXPlainWare::DXPlainWare;
    int GetClass() override { return 4404; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    // Every point of its region counts as on it.
    bool IsUponLine(QPoint, double) override { return true; }
};

class CDrawObject_Chemistry_Surface_Dish : public DXPlainWare
{
public:
    using DXPlainWare::DXPlainWare;
    int GetClass() override { return 4405; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    // Hits only the curves, so a click inside the glass but away from them does not count.
    bool IsUponLine(QPoint point, double tolerance) override;
};

#endif // SMALLWARE_H
