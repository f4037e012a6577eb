#ifndef SOLIDOBJECT_H
#define SOLIDOBJECT_H

// What every solid shares on top of its drawing base: the hidden-edge line
// record, the extra face fills and an optional side count kept in the
// derived-property block 2020, copied by Assign, and shown on property pages
// (line, fill and rotation pages, each bound to one record). A class lists
// its block fields and its pages once; the mixin does the rest.

#include "document/commanddialogs.h"
#include "foundation/geometryobject.h"
#include "foundation/propertyrecords.h"

#include <QtCore/QVector>

class QIODevice;
class QPainter;
class QPainterPath;
class QRectF;

enum : quint16 {
    DX_TAG_SOLID = 2020, // a solid's own members
    DX_TAG_SPREAD = 2130, // a net's display scale
};

// Side counts the regular solids accept; outside them there is no polygon.
inline bool DXIsValidSideCount(int n) { return n >= DXCounts::kMinSides && n <= DXCounts::kMaxCount; }

// The hidden-edge record's default: the line default drawn dotted.
tagPropertyLine DXHiddenLineDefault();

// One field of block 2020, in block order.
struct DXSolidField
{
    enum Kind { SideCount, Line, Fill } kind;
    void* record; // qint16, tagPropertyLine or tagPropertyFill
};

// One property page: its kind, title key and the record it edits.
struct DXSolidPage
{
    enum Kind { Line, Fill, Rotate } kind;
    const char* title;
    void* record; // tagPropertyLine or tagPropertyFill; null for Rotate
};

// Block 2020 of a field list: written whole; read all or nothing, so a block
// cut short or carrying a side count outside 3..99 changes no field.
void DXWriteSolidBlock(QIODevice* pDevice, const QVector<DXSolidField>& fields);
bool DXReadSolidBlock(QIODevice* pDevice, qint64 nEnd, const QVector<DXSolidField>& fields);
// Copies each field of from into the same field of to (same layout).
void DXCopySolidFields(const QVector<DXSolidField>& to, const QVector<DXSolidField>& from);

// Page index -> the page of a list; the rotation page stands only where the
// object can turn, so lists name it last.
QVector<DXSolidPage> DXVisiblePages(const QVector<DXSolidPage>& pages, bool bRotatable);

// The pages of a list as the property dialog gets them, and their exchange
// by page index; Save answers false for an index the list lacks.
void DXCreateSolidPages(const QVector<DXSolidPage>& pages, QVector<CObjectPropertySheet*>& sheets, QStringList& titles);
void DXInitSolidPage(CGeometryObject* object, const QVector<DXSolidPage>& pages, int index, CObjectPropertySheet* sheet);
bool DXSaveSolidPage(CGeometryObject* object, const QVector<DXSolidPage>& pages, int index, CObjectPropertySheet* sheet);

// Join points given as a list: all of them for index < 0, else the one of
// index; reverse (when given) becomes -1. Answers the count.
int DXJoinFromList(const QPoint* list, int n, QPoint* out, int index, short* reverse);

// Painting of faces and edges. A fill leaves the painter's background
// transparent again (the record makes it opaque for hatches), so dotted
// hidden edges drawn afterwards keep their gaps.
void DXFillPath(QPainter& painter, tagPropertyFill& fill, const QPainterPath& path, const tagDrawModes& modes);
void DXFillPolygon(QPainter& painter, tagPropertyFill& fill, const QPoint* points, int n,
                   const tagDrawModes& modes);
void DXDrawEdge(QPainter& painter, const tagPropertyLine& line, QPoint a, QPoint b, const tagDrawModes& modes);
// Smallest distance from p to the segments ends[2i]-ends[2i+1].
double DXDistanceToSegments(QPoint p, const QPoint* ends, int nSegments);

// Arcs of the round solids. Tangent points are known by position, and
// Qt's arcs of an ellipse take the ellipse's parameter, not the polar angle
// of the point: the angle here is that parameter (degrees, counter-clockwise).
double DXEllipseAngle(const QRectF& rect, QPointF p);
// Adds the arc of the ellipse in rect from `from` to `to` (both on it) that
// passes its top (upper) or its bottom; with moveTo a new figure starts at
// from, else a line joins the current point to it.
void DXArcThrough(QPainterPath& path, const QRectF& rect, QPointF from, QPointF to, bool upper, bool moveTo);
// Whether a device point lies in the ellipse of a device rectangle grown by
// grow pixels on the left and top and grow + 1 on the right and bottom.
bool DXInGrownEllipse(QPoint point, QRect rect, int grow);
// The defining points (absolute page units) of an object turned back by its
// rotation, so that its figure stands upright, and a device point turned
// back with them; with device set the points come in device pixels.
void DXUprightPoints(CGeometryObject* object, QPoint* points, int n, QPoint& devicePoint, bool device = false);
// Half the line width in whole pixels (the hit tests' margin).
int DXHalfLinePixels(CGeometryObject* object, const tagPropertyLine& line);

template <typename Base>
class CDXSolidObject : public Base
{
public:
    using Base::Base;

    // Block 2020 fields and pages of the class, in their stored and shown order.
    virtual QVector<DXSolidField> SolidFields() = 0;
    virtual QVector<DXSolidPage> SolidPages() = 0;

    void Assign(CDrawObject* pSource) override
    {
        Base::Assign(pSource);
        auto* other = dynamic_cast<CDXSolidObject*>(pSource);
        if (other && other != this && other->GetClass() == this->GetClass())
            DXCopySolidFields(SolidFields(), other->SolidFields());
    }
    void OnSaveDeriveProperty(QIODevice* pDevice) override
    {
        Base::OnSaveDeriveProperty(pDevice);
        DXWriteSolidBlock(pDevice, SolidFields());
    }
    bool OnLoadDeriveProperty(QIODevice* pDevice, quint16 nTag, quint32 nLength) override
    {
        if (nTag != DX_TAG_SOLID)
            return Base::OnLoadDeriveProperty(pDevice, nTag, nLength);
        return DXReadSolidBlock(pDevice, pDevice->pos() + qint64(nLength), SolidFields());
    }

    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override
    {
        DXCreateSolidPages(GetPropertyPages(), pages, titles);
    }
    void OnInitPropertyDialogData(int index, CObjectPropertySheet* sheet) override
    {
        DXInitSolidPage(this, GetPropertyPages(), index, sheet);
    }
    bool OnSavePropertyDialogData(int index, CObjectPropertySheet* sheet) override
    {
        return DXSaveSolidPage(this, GetPropertyPages(), index, sheet) || AcceptsUnknownPage();
    }
    // What OK answers for a page index the object has no page for.
    virtual bool AcceptsUnknownPage() { return true; }

    // The page list as the dialog gets it (the rotation page only where the
    // object can turn), with the record of each page.
    QVector<DXSolidPage> GetPropertyPages() { return DXVisiblePages(SolidPages(), this->IsCanBeRotated()); }
};

#endif // SOLIDOBJECT_H
