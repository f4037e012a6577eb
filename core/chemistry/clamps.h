#ifndef CLAMPS_H
#define CLAMPS_H

// The holders: the stand's iron clamp (boss, rod, screw knob and jaws) and,
// built on it, the iron ring with its gauze; the test-tube holder and,
// built on it, the pinch clamp for rubber tubing. All are drawn in a
// turnable rectangle frame.

#include "shapes/shapepages.h"
#include "shapes/basicrect.h"

enum : quint16 {
    DX_TAG_IRON_CLAMP = 2870,
    DX_TAG_IRON_RING = 2880,
    DX_TAG_TUBE_HOLDER = 2700,
};

class CDrawObject_Chemistry_Iron_Clamp : public CDrawObject_Basic_RectShapeObject
{
public:
    // Point 4 the inner end of the boss (the ring: the gauze's left end),
    // point 5 the centre of knob and jaws; only their x counts.
    static constexpr int kBossPoint = 4;
    static constexpr int kKnobPoint = 5;

    CDrawObject_Chemistry_Iron_Clamp(unsigned short n, long width, long height);

    int GetClass() override { return 4307; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyFill m_fillIronPin;

protected:
    virtual DXShapePages Pages();
    // Moves handle 4 by dx (the clamp holds it off the edge and the knob).
    virtual void DragBoss(int dx);
};

class CDrawObject_Chemistry_Iron_Ring_Asbestine_Net : public CDrawObject_Chemistry_Iron_Clamp
{
public:
    static constexpr double kDefaultSpacing = 1.6; // mm

    CDrawObject_Chemistry_Iron_Ring_Asbestine_Net(unsigned short n, long width, long height);

    int GetClass() override { return 4308; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // The x of each gauze arch's right end between the frame's right edge
    // x1 and the gauze's left end x4, for arches q pixels wide (none when
    // q is below a pixel).
    static QVector<int> ArchEnds(int x1, int x4, int q);
    // The spacing drawn: the stored one, or the default for a value that
    // is no number (a record may hold any bytes).
    double DrawSpacing() const;

    tagPropertyLine m_lineAsbestineNet;
    double m_dNetSpace = kDefaultSpacing;

protected:
    DXShapePages Pages() override;
    void DragBoss(int dx) override;
};

class CDrawObject_Chemistry_Test_Tube_Clamp : public CDrawObject_Basic_RectShapeObject
{
public:
    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;

    int GetClass() override { return 4309; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyLine m_lineEffect;

protected:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Rubber_Tube_Clamp : public CDrawObject_Chemistry_Test_Tube_Clamp
{
public:
    using CDrawObject_Chemistry_Test_Tube_Clamp::CDrawObject_Chemistry_Test_Tube_Clamp;

    int GetClass() override { return 4310; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
};

#endif // CLAMPS_H
