/*
 * Declares two shapes laid out in a four-point frame and one that takes over the stirring rod,
 * replacing only its class number and its drawing. The framed ones each add an effect line, a
 * stopper fill and a stopper flag, which they offer through a private list of pages, keep in a
 * tagged block of the record and copy in Assign.
 */
#ifndef DRYINGTUBE_H
#define DRYINGTUBE_H

// Glass that holds no liquid: the drying tube with its stopper and
// desiccant, the straight nozzle tube (a glass rod narrowing to a nozzle)
// and the bent nozzle tube with a flanged mouth.

#include "chemistry/stirringrod.h"

// Each tag marks one class's block in a saved record. The load methods turn down a tag that is not
// their own, so with a changed number the blocks already saved would go unread.
enum : quint16 {
    DX_TAG_DRYING_TUBE = 2770,
    DX_TAG_NOZZLE_TUBE = 2780,
};

class CDrawObject_Chemistry_Drying_Tube : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Drying_Tube(unsigned short n, long width, long height);

    int GetClass() override { return 4106; }
    double GetMaxWidthHeightRatio() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyLine m_lineEffect; // kept and edited, not drawn
    tagPropertyFill m_fillPlug;
    // Zero leaves the stopper out and any other value draws it; its fill is kept either way.
    quint8 m_bPlug = 1;
    tagPropertyFill m_fillStuff;
    quint8 m_bStuff = 1;

private:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Acuti_Tube1 : public CDrawObject_Chemistry_Stirring_Rod
{
public:
    using CDrawObject_Chemistry_Stirring_Rod::CDrawObject_Chemistry_Stirring_Rod;

    int GetClass() override { return 4107; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Chemistry_Acuti_Tube2 : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Acuti_Tube2(unsigned short n, long width, long height);

    int GetClass() override { return 4108; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyLine m_lineEffect;
    tagPropertyFill m_fillPlug;
    // Off in a new tube, unlike the drying tube's stopper, though the room for it left of the
    // flange is kept all the same.
    quint8 m_bPlug = 0;

private:
    DXShapePages Pages();
};

#endif // DRYINGTUBE_H
