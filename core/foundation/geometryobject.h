#ifndef GEOMETRYOBJECT_H
#define GEOMETRYOBJECT_H

#include "foundation/drawobject.h"
#include "foundation/propertyrecords.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class QRegion;
class CGeometryCombo;
struct tagHyperLink;

// Base of every point-defined drawing object. Defining points are relative
// to the top-left of GetRect and are what files store; working points are
// absolute document positions that a drag changes and ChangePos commits.
// Rotations are in 1/100 degree, always within [0, 36000).
class CGeometryObject : public CDrawObject
{
public:
    // The drawing buffers hold this many points; no object has more.
    static constexpr int kMaxPoints = 8192;

    CGeometryObject(unsigned short n, long width, long height);
    ~CGeometryObject() override;

    // --- overrides of the drawing-object base ------------------------------
    unsigned char GetTextRelation() override { return m_byTextRelation; }
    void SetTextRelation(unsigned char relation) override { m_byTextRelation = relation; }
    bool HasPropertyDialog() override { return true; }
    void Assign(CDrawObject* source) override;
    bool FindCompare(CDrawObject* other) override;
    QRect GetRegionRect() override;
    bool PtInRegion(QPoint devicePoint) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    bool Read(QIODevice* device) override;
    bool Write(QIODevice* device) override;
    void Draw(QPainter& painter) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool OnDeleteObject() override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void GetCursor(QCursor& cursor, QPoint point) override;
    int GetDragTagPoint(QPoint* points) override;
    int IsPtInDragTag(QPoint point) override;
    bool IsCanBeMoved() override;
    bool IsCanBeRotated() override;
    bool IsInRotateCursorArea(QPoint point) override;
    QRect GetChangeRect() override;
    bool HasDeriveChild() override { return !m_arrDeriveChild.isEmpty(); }
    bool IsDeriveChild() override;
    CGeometryObject* GetComboParent() override;
    bool IsFocusCombo() override;
    bool IsFocusParent() override;
    void CreatePhysicsWorldItem() override;
    void CDrawObjectAdjustActive() override;
    void ActiveAdjustCDrawObject() override;
    double GetPtCenterForParentArea(QPoint& centre) override;

    // --- virtual operations added here -------------------------------------
    virtual CDXTypesetArea* GetFloatTypesetArea();
    virtual void GetFillRgn(QRegion& region, QPoint* points);
    virtual void GetRgnExtra(int& tolX, int& tolY);
    virtual int GetFloodFillPart(QPoint point);
    virtual bool GetFillPartRgn(QRegion& region, QPoint* points, QRect rect, unsigned char part);
    virtual void InitializingSize(int dx, int dy);
    virtual int GetInitDragType();
    virtual bool IsInitMinSize();
    virtual bool IsInitSizeFixed();
    // The largest width-to-height ratio the object may take while it is
    // drawn or its frame dragged (0: no limit); the height may always grow.
    virtual double GetMaxWidthHeightRatio();
    virtual bool IsSizeHWRelate();
    virtual bool IsCanBeRotatedInCombo();
    virtual bool IsInsertContinuable();
    virtual bool IsDragTagReverseOrder();
    // Asked at the press that places a new object: true ends its creation at
    // once (a pick that found nothing answers true and is discarded).
    virtual bool IsCreateFinished();
    // True when mouse moves while the placing press is held leave the new
    // object as it was placed.
    virtual bool IsCreateNoDrag();
    // After a list was read, puts the parents this object was linked to
    // back into the order its class reads them (the list stores them in
    // list order).
    virtual void RestoreDeriveParentOrder();
    virtual int GetInitJoinActorID();
    virtual int GetInitDragTagID();
    virtual void ChangingSize(int dx, int dy);
    virtual void ContainAdjust(int dx, int dy);
    virtual void MovingPos(int dx, int dy);
    virtual QRect GetMoveTagRect();
    virtual bool IsRotateAngleStored();
    virtual double GetRotateInfo(QPoint& centre);
    virtual void DoXorDragShape(QPainter& painter);
    virtual void InitingPos(int dx, int dy);
    virtual void ChangingPos(int dx, int dy);
    virtual void ChangePos();
    virtual void ChangeAllPos();
    virtual void RotatingWithCombo(QPoint centre, double angle);
    virtual void ChangingPosWithCombo();
    virtual void ChangingSizeWithCombo(QPoint oldTopLeft, QPoint newTopLeft, double sx, double sy);
    virtual void AddHotJoin(CGeometryObject* container, int containerPoint, int actorPoint);
    virtual void DrawExtraInitHot(QPainter& painter, QPoint point, bool flag);
    virtual void InitPt1();
    virtual bool ReservedQuery();
    virtual bool IsObjectSuperPosition(CGeometryObject* other);
    virtual int GetPickPointCount();
    virtual QPoint GetPickPoint(int i, QPoint* points);
    virtual bool PickLine(QPoint* point, unsigned short* first, unsigned short* second);
    virtual bool IsDrawInLogicCoord();
    virtual void AddRedoChild();
    virtual QPoint* GetPtForDistancePt(QPoint& origin, bool ordered);
    // True when the object is of the class of classId (or a kind key) or of a
    // class built on it, by the bases of the class-id table.
    bool IsKindOfClass(int classId);

    // --- rotation, colours, relations --------------------------------------
    unsigned short GetRotateAngle();
    void SetRotateAngle(unsigned short angle);
    // Any angle in 1/100 degree brought into [0, 36000).
    static unsigned short NormalizeRotation(long long angle);
    // The stored rotation of a simulated body turned by radians (counter-
    // clockwise in the simulation's y-up world, so clockwise on the page),
    // brought into [0, 36000) whatever the body's angle has grown to.
    static unsigned short BodyAngleToRotation(double radians);
    bool IsDeriveChild(CGeometryObject* other);
    bool IsDeriveParent(CGeometryObject* other);
    quint32 GetPenColor();
    quint32 GetPenColor(unsigned int colour);
    static quint32 GetHighlightColor(quint32 colour);
    // Pen and brush modes of the current drawing for the property records.
    tagDrawModes GetDrawModes();
    // Links parent and child both ways; refused (false) for a link to itself
    // or one that would close a cycle of derive links.
    bool AddDeriveParent(CGeometryObject* parent);
    static bool CanDeriveFrom(CGeometryObject* child, CGeometryObject* parent);
    int GetPointCount() const { return m_nPointCount; }
    // Replaces both point arrays with n zeroed points (n up to kMaxPoints).
    bool SetPointCount(int n);

    // --- hit testing, dragging, sizing (pixels unless said) ------------------
    bool PtInLineExtra(QPoint pt, QPoint a, QPoint b);
    bool PtInPloygonExtra(QPoint pt, QPoint* pts, int n);
    bool GetPickLine(QPoint pt, unsigned short& a, unsigned short& b, int* candA, int* candB, int count);
    int GetPickedLines(unsigned short* a, unsigned short* b);
    bool IsPickLineOverlap(int, int) { return false; }
    QPoint GetDeviceRotateCenter();
    static QPoint GetRotatePoint(QPoint centre, QPoint p, double angle);
    void ChangingPos();
    void ChangingRelatePos(int dx, int dy);
    void ChangingFrame(int dx, int dy);
    void AfterUserDefineSize();
    void GetPosRelObject(QVector<CGeometryObject*>& list);
    void XorDragShape(QPainter& painter);
    void DrawRotateArm(QPainter& painter);
    void DrawJustArrow(QPainter& painter, QPoint tip, int direction, int size);
    static QPoint* ReOrderPoints(QPoint centre, QPoint* pts, long n);

    // --- hot joins and derive relations ------------------------------------
    int DragTagID_To_PointID(int tag);
    int PointID_To_DragTagID(int point);
    int DragTagID_To_JoinContainID(int tag);
    int DragTagID_To_JoinActorID(int tag);
    int JoinContainID_To_DragTagID(int id);
    int JoinActorID_To_DragTagID(int id);
    CGeometryObject* FindHotJoinContain(int& containerPoint, QPoint* position);
    void OnCheckHotJoin();
    bool IsJoinActorLocked(int actorPoint);
    bool IsDragTagLocked(bool* flags, int* count);
    bool DrawHotJoinPoint(QPainter& painter);
    void GetAllChildren(QVector<CGeometryObject*>& list);
    bool IsFocus();

    // Conversions through the document root (identity without one).
    QPoint ToDevice(QPoint docPoint);
    long ToPixel(long length);
    long ToMM(long pixels);

    // --- fields -------------------------------------------------------------
    unsigned char m_byTextRelation = 1;
    unsigned short m_nPointCount = 0;
    QPoint* m_ptPoints = nullptr;
    QPoint* m_ptWorkPoints = nullptr;
    tagPropertyLine m_propLine;
    tagPropertyFill m_propFill;
    unsigned short m_wRotateAngle = 0;
    QVector<CGeometryObject*> m_arrDeriveParent;
    QVector<CGeometryObject*> m_arrDeriveChild;
    tagHyperLink* m_pHyperLink = nullptr;

    static quint32 m_argbDefaultLineColor;
    static qint32 m_nDefaultLineWidth;
    static qint32 m_nDragType;
    static QPoint m_ptDragOrg;
    static QPoint m_ptDragCur;
    static QPoint m_ptRotateCenter;
    static double m_dblRotatingRadian;
    static bool m_bHighLight;
    static bool m_bDrawDragShape;

protected:
    CGeometryCombo* AsCombo();
    // The fewest points a file may give the object: the number the class
    // constructs, unless the class lowers it to the fewest it is drawn with.
    unsigned short m_nConstructPointCount = 0;
    // Set by classes whose points each have a fixed role: a stored count
    // other than this one is refused (0: any count from the constructed one up).
    unsigned short m_nExactPointCount = 0;

private:
    // The record as far as it reads; false where it stops.
    bool ReadRecord(QIODevice* device);
    void WriteHyperLink(QIODevice* device);
    // False, leaving the link as it was, when the record is cut short.
    bool ReadHyperLink(QIODevice* device, qint64 end);
    void CopyHyperLink(CGeometryObject* source);
    void DeleteHyperLink();
    int GetHyperLinkKind();
};

#endif // GEOMETRYOBJECT_H
