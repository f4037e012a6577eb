#ifndef DIMENSIONS_H
#define DIMENSIONS_H

// Dimension marks: text frames that carry the geometry of a measurement
// (extension lines, a dimension line with arrowheads, a diameter, radius or
// angle) and show the measured value as editable text. The value follows
// the measurement until the user edits the text.
//
// Linear marks keep all their points in their own unturned frame, where the
// dimension line is horizontal, and are shown turned by their rotation:
// points 0-3 the text box, 4 and 5 the ends of the dimension line, 6 and 7
// the measured points.

#include "foundation/geometryhelpers.h"
#include "shapes/shapepages.h"
#include "shapes/textframe.h"

enum : quint16 { DX_TAG_DIMENSION_ARROW = 2040, DX_TAG_DIMENSION_LINEAR = 2090 };

namespace DXDimension {

// The value in millimetres with one decimal of a length in 0.01 mm, halves
// going up: 1234 gives "12.3", 1235 "12.4".
QString LengthText(double length);
// The angle in whole degrees, halves going up, and the degree sign.
QString DegreeText(double degrees);

} // namespace DXDimension

// What every mark shares: its fixed points, the text area standing at the
// text box (points 0-3) and the value text written into it.
class CDXDimensionFrame : public CDrawObject_Geometry_Label
{
public:
    CDXDimensionFrame(unsigned short points, long width, long height);
    void ResetSubAreaPos() override;
    // Commits a change; a value text the user has not edited is written
    // again for the new measurement.
    void ChangePos() override;
    // The area changed: the text box takes its size again.
    bool RecalcSize() override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;

protected:
    // The property pages in their order, each with the record it edits.
    virtual DXShapePages Pages() = 0;
    // The value text of the measurement in the defining points, and which
    // of its characters takes the symbol family (-1: none).
    virtual QString ValueText() = 0;
    virtual int SymbolAt(const QString &) { return -1; }
    // Places the text box (defining points) for the area's size.
    virtual void PlaceTextBox() = 0;
    bool IsPointsValid() const { return m_nPointCount >= m_nExactPointCount && m_ptWorkPoints; }
    // Empties the area and writes the text with the area's first font (the
    // character at symbolAt, when >= 0, in the symbol family); the frame is
    // not refitted while it is written.
    void FillText(const QString &text, int symbolAt);
    // Whether a device point lies in the text box.
    bool InTextBox(QPoint pt);
    // The text box's fill and the text, with no outline around them.
    void DrawTextFrame(QPainter &painter, QPoint *points);
    bool m_bBuilding = false;
};

// Marks with one arrowhead record (2040) and a line and a fill page.
class CDXDimensionArrowMark : public CDXDimensionFrame
{
public:
    CDXDimensionArrowMark(unsigned short points, long width, long height);

    tagPropertyArrow m_propArrow;

    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Geometry_Dimension_Horz : public CDXDimensionFrame
{
public:
    CDrawObject_Geometry_Dimension_Horz(unsigned short points, long width, long height);
    int GetClass() override { return 320; }

    quint8 m_byArrowOutside = 0;   // arrowheads outside the extension lines, with leaders
    quint8 m_byTextPosition = 0;   // 0: text on the dimension line
    quint16 m_wExtensionGap = 100; // left free between a measured point and its line
    quint16 m_wOvershoot = 100;    // extension lines beyond the dimension line
    quint16 m_wTextSpacing = 800;  // between a leader and the text (arrowheads outside)
    quint16 m_wLeaderLength = 400;
    tagPropertyLine m_propEndLine; // the extension lines
    tagPropertyArrow m_propArrow;

    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void MovingPos(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    QRect GetChangeRect() override;
    bool PtInRegion(QPoint pt) override;
    // Within 5 pixels of the visible pieces of the dimension line.
    bool IsUponLine(QPoint pt, double tolerance) override;
    unsigned short GetTypesetAreaRotateInfo(QPoint &centre) override;
    bool IsRotateAngleStored() override { return true; }
    bool IsCanBeMoved() override { return true; }
    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;

    // Current direction of the measured segment in radians.
    virtual double GetChangingAngle() { return 0.0; }

protected:
    enum Direction { Horizontal, Vertical, Slanted };
    virtual Direction GetDirection() const { return Horizontal; }
    // The two measured points P and Q (working or committed); false when
    // the parents give none.
    bool Measured(bool working, QPoint &p, QPoint &q);
    // The near and far end: the smaller x first (P on a tie); for vertical
    // marks the bottom point first (P when level).
    void NearFar(QPoint p, QPoint q, QPoint &n, QPoint &f) const;
    // Points 0 and 3 at left, 1 and 2 at left + the area width, by the
    // line's ends x0 and x1 and the arrow placement.
    void PlaceTextBoxX(QPoint *pts);
    // Puts the frame around points 0-5 in the frame of `frame` (null: the
    // mark's own), the defining points relative to it.
    void PlaceOnPoints(const QPoint *pts, CGeometryObject *frame);
    // Inserts the value text of a length and lays the area out.
    void FillValue(double length);
    DXShapePages Pages() override;
    QString ValueText() override;
    void PlaceTextBox() override;
    QPoint RectCorner();
};

class CDrawObject_Geometry_Dimension_Vert : public CDrawObject_Geometry_Dimension_Horz
{
public:
    CDrawObject_Geometry_Dimension_Vert(unsigned short points, long width, long height);
    int GetClass() override { return 321; }
    double GetRotateInfo(QPoint &centre) override;
    double GetChangingAngle() override { return DX_PI / 2; }

protected:
    Direction GetDirection() const override { return Vertical; }
};

class CDrawObject_Geometry_Dimension_Bevel : public CDrawObject_Geometry_Dimension_Horz
{
public:
    using CDrawObject_Geometry_Dimension_Horz::CDrawObject_Geometry_Dimension_Horz;
    int GetClass() override { return 322; }
    double GetRotateInfo(QPoint &centre) override;
    double GetChangingAngle() override;
    void ChangePos() override;

protected:
    Direction GetDirection() const override { return Slanted; }
};

// Dimension lines drawn with the mouse: the measured points are their own
// handles (points 4 to 7), no parents.
class CDrawObject_Basic_Dimension_Bevel : public CDrawObject_Geometry_Dimension_Bevel
{
public:
    CDrawObject_Basic_Dimension_Bevel(unsigned short points, long width, long height);
    int GetClass() override { return 172; }

    // The rotation of the line being drawn or dragged (1/100 degree).
    static quint16 m_wTempRotateAngle;

    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void MovingPos(int dx, int dy) override;
    int GetDragTagPoint(QPoint *points) override;
    int GetInitDragType() override { return 1; }
    // Once drawn the line stays selected; its text is edited like any other.
    CDXTypesetArea *GetInitActiveArea() override { return nullptr; }
    double GetRotateInfo(QPoint &centre) override;
    double GetChangingAngle() override { return m_wTempRotateAngle * DX_PI / 18000.0; }

protected:
    // Turned as drawn (Bevel: by the line being drawn while a drag shape
    // shows, else by the stored rotation).
    virtual double ShownAngle();
};

class CDrawObject_Basic_Dimension_Horz : public CDrawObject_Basic_Dimension_Bevel
{
public:
    using CDrawObject_Basic_Dimension_Bevel::CDrawObject_Basic_Dimension_Bevel;
    int GetClass() override { return 170; }
    double GetChangingAngle() override { return 0.0; }

protected:
    Direction GetDirection() const override { return Horizontal; }
    double ShownAngle() override { return 0.0; }
};

class CDrawObject_Basic_Dimension_Vert : public CDrawObject_Basic_Dimension_Bevel
{
public:
    using CDrawObject_Basic_Dimension_Bevel::CDrawObject_Basic_Dimension_Bevel;
    int GetClass() override { return 171; }
    double GetChangingAngle() override { return DX_PI / 2; }

protected:
    Direction GetDirection() const override { return Vertical; }
    double ShownAngle() override { return DX_PI / 2; }
};

// Diameter (324) and radius (325) of a circle: point 4 and 5 the ends of
// the line (the radius: centre and end on the circle), 0-3 the text box,
// whose text runs along the line, reading from left to right.
class CDrawObject_Geometry_Dimension_Diameter : public CDXDimensionArrowMark
{
public:
    using CDXDimensionArrowMark::CDXDimensionArrowMark;
    int GetClass() override { return 324; }

    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    void TypesetAreaDrawNormal(QPainter &painter, QPoint *pCorners) override;
    int GetDragTagPoint(QPoint *points) override;
    QRect GetChangeRect() override;
    bool PtInRegion(QPoint pt) override;
    double GetRotateInfo(QPoint &centre) override;
    unsigned short GetTypesetAreaRotateInfo(QPoint &centre) override;

    // The value text of the measured length, written again.
    virtual void FillNumber();

protected:
    virtual bool IsRadius() const { return false; }
    virtual QString ValueText(double length);
    QString ValueText() override { return ValueText(MeasuredLength()); }
    int SymbolAt(const QString &) override { return IsRadius() ? -1 : 0; }
    void PlaceTextBox() override { CentreTextBox(m_ptPoints); }
    double MeasuredLength();
    // The text box centred above the middle of points 4 and 5.
    void CentreTextBox(QPoint *pts);
};

class CDrawObject_Geometry_Dimension_Radius : public CDrawObject_Geometry_Dimension_Diameter
{
public:
    using CDrawObject_Geometry_Dimension_Diameter::CDrawObject_Geometry_Dimension_Diameter;
    int GetClass() override { return 325; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    int GetDragTagPoint(QPoint *points) override;
    unsigned short GetTypesetAreaRotateInfo(QPoint &centre) override;

protected:
    bool IsRadius() const override { return true; }
    using CDrawObject_Geometry_Dimension_Diameter::ValueText;
    QString ValueText(double length) override;
};

// The angle between two lines: point 4 the vertex, 5 the handle on the
// bisector at the arc's radius, 6 and 7 the arc's ends on the first and
// second line's side, 0-3 the text box beyond the handle.
class CDrawObject_Geometry_Dimension_Angle : public CDXDimensionArrowMark
{
public:
    using CDXDimensionArrowMark::CDXDimensionArrowMark;
    int GetClass() override { return 323; }

    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void ChangePos() override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    int GetDragTagPoint(QPoint *points) override;
    QRect GetChangeRect() override;
    bool PtInRegion(QPoint pt) override;

    // The value text of an angle in degrees, written again.
    void FillDegree(double degrees);
    // The text box placed around the handle by the bisector's direction.
    void CalcTypesetRect(QPoint *pts);

protected:
    // The marked angle of points 4, 6 and 7 in degrees, in (0, 360].
    static double Sweep(const QPoint *pts);
    QString ValueText() override { return DXDimension::DegreeText(Sweep(m_ptPoints)); }
    int SymbolAt(const QString &text) override { return text.size() - 1; }
    void PlaceTextBox() override { CalcTypesetRect(m_ptPoints); }
};

#endif // DIMENSIONS_H
