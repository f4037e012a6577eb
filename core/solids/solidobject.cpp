/*
 * Handles a solid's settings records through lists of kind-and-pointer entries, and supplies the
 * solids' shared painting, arc and hit-test geometry. The pointers lead straight into the object,
 * so reading a block, copying and saving a page change its own members, and each cast rests on the
 * kind stored beside the pointer. Property pages run from the filtered list to new sheets; values
 * then go into a sheet and back out by the same index. The geometry half keeps no state of its own
 * and works on the points and rectangles it is given.
 */
#include "solids/solidobject.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/propertyrotate.h"

#include <QtCore/QIODevice>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>

#include <algorithm>

// Colour and width follow the class-wide line defaults; the mask keeps the low 16 bits of the
// width.
tagPropertyLine DXHiddenLineDefault()
{
    tagPropertyLine line;
    line.m_nColor = CGeometryObject::m_argbDefaultLineColor;
    line.m_nWidth = quint16(CGeometryObject::m_nDefaultLineWidth & 0xffff);
    line.m_nStyle = 3;
    return line;
}

// Neither kinds nor a field count are written, so the order of the list is the format: reordering
// a class's fields makes blocks already stored read back wrongly.
void DXWriteSolidBlock(QIODevice* pDevice, const QVector<DXSolidField>& fields)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_SOLID, 0);
    for (const DXSolidField& f : fields) {
        switch (f.kind) {
        case DXSolidField::SideCount: DxWrite<qint16>(pDevice, *static_cast<qint16*>(f.record)); break;
        case DXSolidField::Line: static_cast<tagPropertyLine*>(f.record)->Write(pDevice); break;
        case DXSolidField::Fill: static_cast<tagPropertyFill*>(f.record)->Write(pDevice); break;
        }
    }
    block.End();
}

bool DXReadSolidBlock(QIODevice* pDevice, qint64 nEnd, const QVector<DXSolidField>& fields)
{
    // Read into copies first: a block that breaks off changes nothing.
    QVector<qint16> counts;
    // One queue per type. The second pass walks the same list, so Line, Fill, Line takes lines[0],
    // fills[0], lines[1] and each value returns to the field it was read for.
    QVector<tagPropertyLine> lines;
    QVector<tagPropertyFill> fills;
    for (const DXSolidField& f : fields) {
        switch (f.kind) {
        case DXSolidField::SideCount: {
            qint16 n = 0;
            // The tests run left to right: room for the two bytes, then the read, then the range
            // of the value just read.
            if (!DxHasBytes(pDevice, 2, nEnd) || !DxRead(pDevice, n) || !DXIsValidSideCount(n))
                return false;
            counts.append(n);
            break;
        }
        case DXSolidField::Line: {
            tagPropertyLine line;
            if (!line.Read(pDevice, nEnd))
                return false;
            lines.append(line);
            break;
        }
        case DXSolidField::Fill: {
            tagPropertyFill fill;
            if (!fill.Read(pDevice, nEnd))
                return false;
            fills.append(fill);
            break;
        }
        }
    }
    // Nothing can fail from here on, so the fields change together.
    int c = 0, l = 0, k = 0;
    for (const DXSolidField& f : fields) {
        switch (f.kind) {
        case DXSolidField::SideCount: *static_cast<qint16*>(f.record) = counts[c++]; break;
        case DXSolidField::Line: *static_cast<tagPropertyLine*>(f.record) = lines[l++]; break;
        case DXSolidField::Fill: *static_cast<tagPropertyFill*>(f.record) = fills[k++]; break;
        }
    }
    return true;
}

// Pairs entries by position. Entries of different kinds are skipped, since the casts would misread
// the record, and the surplus of a longer list stays as it was.
void DXCopySolidFields(const QVector<DXSolidField>& to, const QVector<DXSolidField>& from)
{
    const int n = std::min(to.size(), from.size());
    for (int i = 0; i < n; ++i) {
        if (to[i].kind != from[i].kind)
            continue;
        switch (to[i].kind) {
        case DXSolidField::SideCount: *static_cast<qint16*>(to[i].record) = *static_cast<qint16*>(from[i].record); break;
        case DXSolidField::Line:
            *static_cast<tagPropertyLine*>(to[i].record) = *static_cast<tagPropertyLine*>(from[i].record);
            break;
        case DXSolidField::Fill:
            *static_cast<tagPropertyFill*>(to[i].record) = *static_cast<tagPropertyFill*>(from[i].record);
            break;
        }
    }
}

// Keeps the order of the list. Page indices count in this filtered list, so creating, filling and
// saving the sheets must all use it.
QVector<DXSolidPage> DXVisiblePages(const QVector<DXSolidPage>& pages, bool bRotatable)
{
    QVector<DXSolidPage> shown;
    for (const DXSolidPage& page : pages) {
        if (page.kind != DXSolidPage::Rotate || bRotatable)
            shown.append(page);
    }
    return shown;
}

// Sheets and titles grow in step, so a sheet and its title share an index if both lists came in
// equally long. The sheets have no parent and are left to the caller; the title is the bare key.
void DXCreateSolidPages(const QVector<DXSolidPage>& pages, QVector<CObjectPropertySheet*>& sheets, QStringList& titles)
{
    for (const DXSolidPage& page : pages) {
        switch (page.kind) {
        case DXSolidPage::Line: sheets.append(new CPropertyLine(nullptr)); break;
        case DXSolidPage::Fill: sheets.append(new CPropertyFill(nullptr)); break;
        case DXSolidPage::Rotate: sheets.append(new CPropertyRotate(nullptr)); break;
        }
        titles.append(QString::fromLatin1(page.title));
    }
}

// The sheet gets a copy of the record, so edits reach the object through DXSaveSolidPage. A sheet
// whose type does not fit the page's kind is left alone.
void DXInitSolidPage(CGeometryObject* object, const QVector<DXSolidPage>& pages, int index, CObjectPropertySheet* sheet)
{
    if (index < 0 || index >= pages.size() || !sheet)
        return;
    const DXSolidPage& page = pages[index];
    if (auto* line = qobject_cast<CPropertyLine*>(sheet); line && page.kind == DXSolidPage::Line)
        line->m_propertyLine = *static_cast<tagPropertyLine*>(page.record);
    else if (auto* fill = qobject_cast<CPropertyFill*>(sheet); fill && page.kind == DXSolidPage::Fill)
        fill->m_propertyFill = *static_cast<tagPropertyFill*>(page.record);
    else if (auto* rotate = qobject_cast<CPropertyRotate*>(sheet); rotate && page.kind == DXSolidPage::Rotate)
        rotate->m_dAngle = CPropertyRotate::FromHundredths(object->GetRotateAngle());
}

// Also answers false for a null sheet or one that does not fit the page's kind. The angle is
// compared after the same conversion that filled the sheet, so an untouched page compares equal
// and still counts as saved.
bool DXSaveSolidPage(CGeometryObject* object, const QVector<DXSolidPage>& pages, int index, CObjectPropertySheet* sheet)
{
    if (index < 0 || index >= pages.size() || !sheet)
        return false;
    const DXSolidPage& page = pages[index];
    if (auto* line = qobject_cast<CPropertyLine*>(sheet); line && page.kind == DXSolidPage::Line) {
        *static_cast<tagPropertyLine*>(page.record) = line->m_propertyLine;
    } else if (auto* fill = qobject_cast<CPropertyFill*>(sheet); fill && page.kind == DXSolidPage::Fill) {
        *static_cast<tagPropertyFill*>(page.record) = fill->m_propertyFill;
    } else if (auto* rotate = qobject_cast<CPropertyRotate*>(sheet); rotate && page.kind == DXSolidPage::Rotate) {
        // An angle left as shown keeps the points exactly as they are.
        if (rotate->m_dAngle != CPropertyRotate::FromHundredths(object->GetRotateAngle()))
            object->SetRotateAngle(CPropertyRotate::ToHundredths(rotate->m_dAngle));
    } else {
        return false;
    }
    return true;
}

// The count comes back even with a null out, so a caller can ask for it first. An index of n or
// more writes nothing; a negative one needs room for n points.
int DXJoinFromList(const QPoint* list, int n, QPoint* out, int index, short* reverse)
{
    if (reverse)
        *reverse = -1;
    if (out) {
        if (index < 0)
            std::copy(list, list + n, out);
        else if (index < n)
            *out = list[index];
    }
    return n;
}

void DXFillPath(QPainter& painter, tagPropertyFill& fill, const QPainterPath& path, const tagDrawModes& modes)
{
    if (modes.bDrawDragShape || fill.m_nKind == 0)
        return;
    // Select comes first because the brush handed on is read back from the painter.
    fill.Select(painter, modes);
    DXFillShownPath(painter, path, painter.brush());
    painter.setBackgroundMode(Qt::TransparentMode);
}

void DXFillPolygon(QPainter& painter, tagPropertyFill& fill, const QPoint* points, int n, const tagDrawModes& modes)
{
    if (n < 3)
        return;
    QPainterPath path;
    path.addPolygon(QPolygonF(QPolygon(QVector<QPoint>(points, points + n))));
    path.closeSubpath();
    DXFillPath(painter, fill, path, modes);
}

void DXDrawEdge(QPainter& painter, const tagPropertyLine& line, QPoint a, QPoint b, const tagDrawModes& modes)
{
    line.Select(painter, modes);
    painter.drawLine(a, b);
}

// Reads 2 * nSegments points, so three segments use ends[0] to ends[5]. With no segments the
// answer stays DX_HIT_NONE.
double DXDistanceToSegments(QPoint p, const QPoint* ends, int nSegments)
{
    double best = DX_HIT_NONE;
    for (int i = 0; i < nSegments; ++i)
        best = std::min(best, CalculatePointToLineDistanceWithOutExtensionLine(p, ends[2 * i], ends[2 * i + 1]));
    return best;
}

// Dividing by the half axes turns the ellipse into a unit circle, and y is flipped because it
// grows downward. With half axes 100 and 50, a point 70.7 right and 35.4 up gives 45 degrees,
// although its polar angle is about 26.6. A flat rectangle gives 0, which avoids the division.
double DXEllipseAngle(const QRectF& rect, QPointF p)
{
    const QRectF r = rect.normalized();
    const double a = r.width() / 2, b = r.height() / 2;
    if (a <= 0 || b <= 0)
        return 0.0;
    const QPointF c = r.center();
    return GetAdjustAtanAngle((p.x() - c.x()) / a, (c.y() - p.y()) / b) * 180.0 / DX_PI;
}

void DXArcThrough(QPainterPath& path, const QRectF& rect, QPointF from, QPointF to, bool upper, bool moveTo)
{
    const QRectF r = rect.normalized();
    const double start = DXEllipseAngle(r, from);
    // The sweep is first made positive, that is counter-clockwise. From 180 to 0 it becomes 180
    // with its middle at 270, the bottom; if the top is wanted, 360 is taken off and -180 runs
    // clockwise over it. Equal ends start as 360, which the side test keeps or turns into 0.
    double sweep = DXEllipseAngle(r, to) - start;
    while (sweep <= 0)
        sweep += 360.0;
    // The counter-clockwise arc passes the top when its middle lies in the
    // upper half; otherwise the clockwise one does.
    const double mid = std::fmod(start + sweep / 2, 360.0);
    const bool passesTop = mid > 0.0 && mid < 180.0;
    if (passesTop != upper)
        sweep -= 360.0;
    if (moveTo)
        path.arcMoveTo(r, start);
    path.arcTo(r, start, sweep);
}

bool DXInGrownEllipse(QPoint point, QRect rect, int grow)
{
    // Worked out in doubles: the rectangle may reach across the whole int
    // range, where an elliptic region would be built from millions of spans.
    const QRect n = rect.normalized();
    // QRect's right edge is inclusive, so one of the 2 reaches the true edge and the other is the
    // extra pixel. For x from 0 to 9 and grow 2 the ellipse spans -2 to 13. The pixel's centre is
    // what is tested.
    const double left = double(n.left()) - grow, right = double(n.right()) + grow + 2.0;
    const double top = double(n.top()) - grow, bottom = double(n.bottom()) + grow + 2.0;
    const double a = (right - left) / 2, b = (bottom - top) / 2;
    if (a <= 0 || b <= 0)
        return false;
    const double x = (point.x() + 0.5 - (left + a)) / a, y = (point.y() + 0.5 - (top + b)) / b;
    return x * x + y * y <= 1.0;
}

// Stored points are relative to the object's rectangle, so its corner is added before turning.
// Entries beyond the object's point count stay unset, so callers check the count first.
void DXUprightPoints(CGeometryObject* object, QPoint* points, int n, QPoint& devicePoint, bool device)
{
    QPoint centre;
    const double angle = object->GetRotateInfo(centre);
    const QPoint origin = object->GetRect().topLeft();
    for (int i = 0; i < n && i < object->m_nPointCount; ++i) {
        points[i] = RotatePoint(DXAddClamped(origin, object->m_ptPoints[i]), centre, -angle);
        if (device)
            points[i] = object->ToDevice(points[i]);
    }
    // The device point is turned about the centre converted to device pixels, whichever unit the
    // points come in.
    devicePoint = RotatePoint(devicePoint, object->ToDevice(centre), -angle);
}

// Rounds down: 5 pixels give 2, and 1 gives 0.
int DXHalfLinePixels(CGeometryObject* object, const tagPropertyLine& line)
{
    return int(object->ToPixel(line.m_nWidth)) / 2;
}
