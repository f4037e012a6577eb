#ifndef DELIVERYPIPES_H
#define DELIVERYPIPES_H

// Glass tubing that joins apparatus: the connecting tube in a turnable
// frame, and the delivery pipes, line objects of two, three or five points
// whose radius and rubber sleeves are given in millimetres and so keep
// their size on the page whatever the pipe's length.

#include "shapes/basicline.h"
#include "shapes/basicrect.h"

enum : quint16 {
    DX_TAG_CONNECTING_PIPE = 2790,
    DX_TAG_DELIVERY_PIPE = 2800,
};

class CDrawObject_Chemistry_Connecting_Pipe : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Chemistry_Connecting_Pipe(unsigned short n, long width, long height);

    int GetClass() override { return 4109; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    tagPropertyFill m_fillPlug;

private:
    DXShapePages Pages();
};

class CDrawObject_Chemistry_Straight_Pipe : public CDrawObject_Basic_PureLine_NoHotJoin
{
public:
    // What sizes a record's value that is no number draws as, mm.
    static constexpr double kRubberRadius = 1.2;
    static constexpr double kRubberLength = 5.0;
    static constexpr double kPipeRadius = 0.5;
    static constexpr double kCurvedPipeRadius = 0.8;

    CDrawObject_Chemistry_Straight_Pipe(unsigned short n, long width, long height);

    int GetClass() override { return 4110; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // The pipe's radius, the sleeves' radius and length in device pixels
    // at the current zoom.
    struct Sizes
    {
        int r, R, Lr;
    };
    Sizes PixelSizes();

    double m_dRubberRadius = kRubberRadius; // mm
    double m_dRubberLength = kRubberLength; // mm
    double m_dPipeRadius = kPipeRadius;     // mm
    quint8 m_bStartRubber = 0;
    quint8 m_bEndRubber = 0;
    quint8 m_bMiddleRubber = 0; // drawn by the pipe with two bends only
    tagPropertyFill m_fillRubber;

protected:
    virtual DXShapePages Pages();
    // The bent pipes are drawn by their frame, their shape scaled into it:
    // a drag moving only point 1 would carry the bend alone and leave a leg
    // of no length where the drag ends on the far end.
    static constexpr int kBentPipeDragType = -4;
    // The region of the bent pipes: their frame grown by the thinner radius.
    bool PtInGrownFrame(QPoint point);
};

class CDrawObject_Chemistry_Curved_Pipe1 : public CDrawObject_Chemistry_Straight_Pipe
{
public:
    CDrawObject_Chemistry_Curved_Pipe1(unsigned short n, long width, long height);

    int GetClass() override { return 4111; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool PtInRegion(QPoint point) override { return PtInGrownFrame(point); }
    int GetInitDragType() override { return kBentPipeDragType; }
};

class CDrawObject_Chemistry_Curved_Pipe2 : public CDrawObject_Chemistry_Straight_Pipe
{
public:
    CDrawObject_Chemistry_Curved_Pipe2(unsigned short n, long width, long height);

    int GetClass() override { return 4112; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool PtInRegion(QPoint point) override { return PtInGrownFrame(point); }
    int GetInitDragType() override { return kBentPipeDragType; }
    int GetDragTagPoint(QPoint *points) override;
    void ChangingSize(int dx, int dy) override;

protected:
    DXShapePages Pages() override;
};

#endif // DELIVERYPIPES_H
