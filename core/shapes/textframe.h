#ifndef TEXTFRAME_H
#define TEXTFRAME_H

// Text frames: rectangular drawing objects that own one floating typeset
// area and show it inside their border (floating and vertical text, labels,
// text boxes, table boxes, graph boxes, header/footer boxes).

#include "foundation/geometryobject.h"

class CFloatTypesetArea;
class CGraphboxFloatTypesetArea;
struct DXClassIdRow;

enum : quint16 {
    DX_TAG_FRAME_AREA = 10,
    DX_TAG_FRAME_MARGIN = 40003,
    DX_TAG_FRAME_MARGINS = 40004,
    DX_TAG_HEADERFOOTER = 30020,
};

class CDrawObject_Geometry_AbstractFloatTypesetFrame : public CGeometryObject
{
public:
    // Takes the area it shows (owned): a floating paragraph area, or the
    // one-line area of a chemistry text.
    CDrawObject_Geometry_AbstractFloatTypesetFrame(CDXTypesetArea *pArea, long width, long height);
    // A frame with further points of its own after the four of its box.
    CDrawObject_Geometry_AbstractFloatTypesetFrame(CDXTypesetArea *pArea, unsigned short points, long width,
                                                   long height);
    ~CDrawObject_Geometry_AbstractFloatTypesetFrame() override;

    quint16 m_nMarginLeft = 0;
    quint16 m_nMarginRight = 0;
    quint16 m_nMarginTop = 0;
    quint16 m_nMarginBottom = 0;

    CDXTypesetArea *GetFloatTypesetArea() override;
    // The area as a floating paragraph area; null for a one-line area.
    CFloatTypesetArea *Area() const;

    bool Init(int nSize) override;
    void Init2() override;
    void ResetSubAreaPos() override;
    void ChangePos() override;
    void Offset(int dx, int dy) override;
    void Assign(CDrawObject *pSrc) override;
    bool IsContainTypesetArea() override { return true; }
    CDXTypesetArea *GetInitActiveArea() override;
    CDXTypesetArea *GetActiveTypesetArea(quint32 nFlags, CDXTypesetArea *pFrom) override;
    QRect GetRegionRect() override;
    double GetRotateInfo(QPoint &centre) override;
    // A point on the border (a few pixels either side of the outline, less
    // on a small frame) takes the frame, as a rectangle's border does;
    // inside it the area takes the click.
    bool IsUponLine(QPoint pt, double tolerance) override;
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pCorners) override;
    void ChangeFont(CFontDescr *pFont) override;
    void AlterFontDsr(QVector<quint16> &fontMap) override;

    virtual void TypesetAreaDrawNormal(QPainter &painter, QPoint *pCorners);
    virtual bool IsShowOutlineFrame();
    virtual unsigned short GetTypesetAreaRotateInfo(QPoint &centre);

protected:
    // The area inside the margins and half the border.
    void PlaceArea();
    long BorderWidth() const;
    CDXTypesetArea *m_pArea = nullptr;
};

// Frames that take their size from their text.
class CDrawObject_Geometry_AbstractFloatText : public CDrawObject_Geometry_AbstractFloatTypesetFrame
{
public:
    CDrawObject_Geometry_AbstractFloatText(long width, long height);
    // A frame showing an area of its own kind (owned).
    CDrawObject_Geometry_AbstractFloatText(CDXTypesetArea *pArea, long width, long height);
    CDrawObject_Geometry_AbstractFloatText(unsigned short points, long width, long height);
    void Init2() override;
    bool RecalcSize() override;
    int GetDragTagPoint(QPoint *) override { return 0; }
    CDXTypesetArea *GetDblClickTypesetArea() override;
};

class CDrawObject_Geometry_FloatText : public CDrawObject_Geometry_AbstractFloatText
{
public:
    CDrawObject_Geometry_FloatText(long width = 600, long height = 600)
        : CDrawObject_Geometry_AbstractFloatText(width, height) {}
    CDrawObject_Geometry_FloatText(unsigned short points, long width, long height)
        : CDrawObject_Geometry_AbstractFloatText(points, width, height) {}
    int GetClass() override { return 989; }
    bool IsCanBeRotated() override;
};

class CDrawObject_Geometry_FloatTextVert : public CDrawObject_Geometry_FloatText
{
public:
    CDrawObject_Geometry_FloatTextVert(long width = 600, long height = 600);
    int GetClass() override { return 987; }
};

class CDrawObject_Geometry_Label : public CDrawObject_Geometry_FloatText
{
public:
    CDrawObject_Geometry_Label(long width = 600, long height = 600)
        : CDrawObject_Geometry_FloatText(width, height) {}
    // The dimension marks keep their geometry in points after the box's.
    CDrawObject_Geometry_Label(unsigned short points, long width, long height)
        : CDrawObject_Geometry_FloatText(points, width, height) {}
    int GetClass() override { return 998; }
    bool IsCanBeRotated() override { return false; }
    // Follows the object it annotates: keeps its place beside that object's
    // defining point nearest to it while the object is moved or resized.
    void ChangingSize(int dx, int dy) override;
};

// Boxes of fixed size; drawn around objects, they take them over.
class CDrawObject_Geometry_AbstractFloatBox : public CDrawObject_Geometry_AbstractFloatTypesetFrame
{
public:
    CDrawObject_Geometry_AbstractFloatBox(CDXTypesetArea *pArea, long width, long height)
        : CDrawObject_Geometry_AbstractFloatTypesetFrame(pArea, width, height) {}
    void Init3() override;
    bool IsCanBeRotated() override { return false; }
    bool IsAroundByDefault() override { return true; }
    CDXTypesetArea *GetDblClickTypesetArea() override { return nullptr; }
    // A corner handle sizes the box as a rectangle: the two corners beside
    // the dragged one follow it.
    void ChangingSize(int dx, int dy) override;
    // Moves the objects in front of and behind the text of the parent area
    // that lie wholly inside the box into the box's area.
    void ChangeBeyondObjectParent();
};

class CDrawObject_Geometry_Textbox : public CDrawObject_Geometry_AbstractFloatBox
{
public:
    CDrawObject_Geometry_Textbox(long width = 3000, long height = 4000);
    int GetClass() override { return 997; }
};

class CDrawObject_Geometry_TableBox : public CDrawObject_Geometry_AbstractFloatBox
{
public:
    CDrawObject_Geometry_TableBox(long width = 3000, long height = 4000);
    int GetClass() override { return 985; }
};

class CDrawObject_Geometry_Graphbox : public CDrawObject_Geometry_AbstractFloatBox
{
public:
    CDrawObject_Geometry_Graphbox(long width = 3000, long height = 4000);
    int GetClass() override { return 990; }
    bool IsAroundByDefault() override { return false; }

protected:
    // For frames whose area is a kind of graph-box area of their own.
    CDrawObject_Geometry_Graphbox(CGraphboxFloatTypesetArea *pArea, long width, long height);
};

// A box shown on every page its flags allow.
class CDrawObject_Geometry_HeaderFooterBox final : public CDrawObject_Geometry_Textbox
{
public:
    CDrawObject_Geometry_HeaderFooterBox(long width = 3000, long height = 4000)
        : CDrawObject_Geometry_Textbox(width, height) {}
    int GetClass() override { return 993; }
    bool IsAroundByDefault() override { return false; }

    quint8 m_byShowFirst = 1;
    quint8 m_byShowOdd = 1;
    quint8 m_byShowEven = 1;
    quint8 m_byReserved1 = 0;
    quint8 m_byReserved2 = 0;
    // The heading rule of its page (shown, or not, on the pages of headings
    // of a level): kept while the document is open, as its record has no
    // field for it.
    int m_nTitleLevel = -1;
    int m_nTitleAppear = -1;
    quint8 m_bTitleRelated = 0;
    // The heading rule, so that changing only it is a step to undo.
    QByteArray UnkeptPageState() override;

    bool IsDisplay(long nPage);
    // The page the box lives on.
    long GetOwnPage();
    // Pages of the displayed range on which the box shows.
    QVector<long> GetShownPages();

    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;
    // The default pages, then the header and footer page.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    // The area is drawn on the page the box stands on for this drawing (the
    // area lists move the box to each page it shows on), in the root's
    // device coordinates whatever transform the caller left on the painter.
    void TypesetAreaDrawNormal(QPainter &painter, QPoint *pCorners) override;
    bool PtInRegion(QPoint pt) override;
    int IsPtInDragTag(QPoint pt) override;
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent) override;

private:
    // Moves the box and its area down by nDy (0.01 mm) and back.
    void ShiftBy(long nDy);
};

// Maker of a frame class for the class-id table.
template <typename Frame>
CDrawObject *DXMakeTextFrame(const DXClassIdRow &row);

#endif // TEXTFRAME_H
