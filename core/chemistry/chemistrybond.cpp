/*
 * Keeps a chemical bond as a two-point line with one kind byte and three sizes, and draws it in
 * one of several styles. The lowest bit of the kind is the reverse flag and the bits above it are
 * the style; loading, the property page and drawing all rely on that packing. DrawNormal clips
 * away the labels at the ends, turns the painter so that the bond lies along the x axis, and hands
 * over to DrawStyle. While an end is dragged, ChangingSize snaps the angle and normally holds the
 * length, unless the end is joined to another bond.
 */
#include "chemistry/chemistrybond.h"

#include "chemistry/chemistryroot.h"
#include "chemistry/moleculaformula.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "properties/pagechecks.h"
#include "shapes/shapesupport.h"
#include "subjectpages/propertychemistrybond.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <cmath>

// Read when a bond is constructed without a usable width, so changing it affects later bonds and
// not those already there.
quint16 g_wDefChemistryBondLen = 600;

// A width below 1 takes the default length, so 0 gives 600. The height is ignored and the new bond
// starts out level.
CDrawObject_Chemistry_Bond::CDrawObject_Chemistry_Bond(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine(n, width < 1 ? g_wDefChemistryBondLen : width, 0)
{
    Q_UNUSED(height);
}

// Sets the third size neither here nor to a default, so it keeps its earlier value. The kind is
// taken unchecked; DrawStyle draws nothing for a style it does not know.
void CDrawObject_Chemistry_Bond::SetPreset(quint8 byKind, quint16 wSize1, quint16 wSize2, quint16 nLineWidth)
{
    m_byKind = byKind;
    m_wSize1 = wSize1;
    m_wSize2 = wSize2;
    m_propLine.m_nWidth = nLineWidth;
}

void CDrawObject_Chemistry_Bond::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_PureLine::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Bond *>(pSrc)) {
        m_byKind = p->m_byKind;
        m_wSize1 = p->m_wSize1;
        m_wSize2 = p->m_wSize2;
        m_wSize3 = p->m_wSize3;
    }
}

// Reads into locals and takes them over only when all four arrived, so a short block leaves the
// bond as it was and never half changed. The tag still counts as handled then. Bytes after the
// seventh are not read here.
bool CDrawObject_Chemistry_Bond::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_CHEMISTRY_BOND)
        return false;
    quint8 byKind = 0;
    quint16 s1 = 0, s2 = 0, s3 = 0;
    if (nLength >= 7 && DxRead(pDevice, byKind) && DxRead(pDevice, s1) && DxRead(pDevice, s2) && DxRead(pDevice, s3)) {
        m_byKind = byKind;
        m_wSize1 = s1;
        m_wSize2 = s2;
        m_wSize3 = s3;
    }
    return true;
}

void CDrawObject_Chemistry_Bond::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DxWrite<quint16>(pDevice, DX_TAG_CHEMISTRY_BOND);
    // Seven bytes: one for the kind and two for each of three sizes. The loader refuses a smaller
    // length, so this number has to follow any change to the fields.
    DxWrite<quint32>(pDevice, 7);
    DxWrite<quint8>(pDevice, m_byKind);
    DxWrite<quint16>(pDevice, m_wSize1);
    DxWrite<quint16>(pDevice, m_wSize2);
    DxWrite<quint16>(pDevice, m_wSize3);
}

void CDrawObject_Chemistry_Bond::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    pages.append(new CPropertyChemistryBond(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_CHEMISTRY_BOND"));
}

void CDrawObject_Chemistry_Bond::OnInitPropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    auto *pPage = qobject_cast<CPropertyChemistryBond *>(pSheet);
    if (!pPage)
        return;
    pPage->m_argbColor = m_propLine.m_nColor;
    pPage->m_bRoundCorner = m_propLine.m_nJoinStyle != 0;
    // Kind 11, for example, shows as type 5 with the reverse box ticked. Widths and sizes are held
    // in hundredths, so 125 shows as 1.25.
    pPage->m_bReverse = (m_byKind & 1) != 0;
    pPage->m_nBondType = m_byKind >> 1;
    pPage->m_dLineWidth = m_propLine.m_nWidth / 100.0;
    pPage->m_dBondSize1 = m_wSize1 / 100.0;
    pPage->m_dBondSize2 = m_wSize2 / 100.0;
    pPage->m_dBondSize3 = m_wSize3 / 100.0;
}

// A page of another class changes nothing and still returns true. When the type is outside the
// picker's range the reverse box is ignored as well, because both are packed into one byte.
bool CDrawObject_Chemistry_Bond::OnSavePropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    auto *pPage = qobject_cast<CPropertyChemistryBond *>(pSheet);
    if (!pPage)
        return true;
    m_propLine.m_nColor = pPage->m_argbColor;
    m_propLine.m_nJoinStyle = pPage->m_bRoundCorner ? 1 : 0;
    // A type the picker lacks (a kind read from a file) stays as it was.
    if (pPage->m_nBondType >= 0 && pPage->m_nBondType < kStyleCount)
        m_byKind = quint8(2 * pPage->m_nBondType + (pPage->m_bReverse ? 1 : 0));
    m_propLine.m_nWidth = DXHundredths(pPage->m_dLineWidth);
    m_wSize1 = DXHundredths(pPage->m_dBondSize1);
    m_wSize2 = DXHundredths(pPage->m_dBondSize2);
    m_wSize3 = DXHundredths(pPage->m_dBondSize3);
    return true;
}

// A join may name this bond as its actor or as its container, so both directions are tried, each
// with its own point number. Joins to labels or other shapes do not count, and a bond outside a
// group has none.
bool CDrawObject_Chemistry_Bond::IsEndJoinedToBond(int k)
{
    auto *pGroup = dynamic_cast<CGeometryCombo *>(GetComboParent());
    if (!pGroup)
        return false;
    for (const CHotJoin *pJoin : qAsConst(pGroup->m_listHotJoin)) {
        if (!pJoin)
            continue;
        CGeometryObject *pOther = nullptr;
        if (pJoin->m_pActor == this && pJoin->m_nActorPoint == k)
            pOther = pJoin->m_pContainer;
        else if (pJoin->m_pContainer == this && pJoin->m_nContainerPoint == k)
            pOther = pJoin->m_pActor;
        if (dynamic_cast<CDrawObject_Chemistry_Bond *>(pOther))
            return true;
    }
    return false;
}

void CDrawObject_Chemistry_Bond::ChangingSize(int dx, int dy)
{
    // Drag types 0 and 1 are the two ends and serve directly as indexes into the points; other
    // drags are left to the base class.
    const int k = m_nDragType;
    if (k != 0 && k != 1) {
        CDrawObject_Basic_PureLine::ChangingSize(dx, dy);
        return;
    }
    QPoint &moved = m_ptWorkPoints[k];
    moved = DXAddClamped(moved, QPoint(dx, dy));
    // A bond that is not the selected object just follows the mouse, with no snapping and no fixed
    // length.
    if (DXChemistryRoot::SelectedObject(this) != this)
        return;
    const QPoint fixed = m_ptWorkPoints[1 - k];
    double length = Distance(fixed, moved);
    // A new bond is as long as it is drawn; Shift frees the length of one
    // that is already there.
    if (DXChemistryRoot::IsShiftDown() || DXChemistryRoot::IsBeingDrawn(this)) {
        length = std::max<double>(length, kMinShiftLength);
    } else {
        // An end held by another bond of the formula goes where it is put.
        if (IsEndJoinedToBond(k))
            return;
        // m_ptPoints is read here and not the work points, which this drag is changing, so the
        // length is the one stored outside them.
        length = Distance(m_ptPoints[0], m_ptPoints[1]);
    }
    const double degrees = GetAdjustAtanAngle(fixed, moved) * 180.0 / DX_PI;
    // Adding a half before the floor rounds to the nearest step, for negative angles too. With a
    // step of 15, 52 degrees would become 45 and 53 would become 60.
    const double snapped = std::floor(degrees / kSnapDegrees + 0.5) * kSnapDegrees * DX_PI / 180.0;
    // The sine is negated because angles grow upwards while y grows downwards. The end is placed
    // from the fixed end, so rounding of earlier moves does not build up.
    moved = DXAddClamped(fixed, QPoint(DXTruncToInt(std::cos(snapped) * length), -DXTruncToInt(std::sin(snapped) * length)));
    m_ptDragCur = ToDevice(moved);
}

// Collects the rectangles of labels in the same group whose hot point is near either end. Near
// means within kBondReach on x and on y separately, a square and not a circle. Without a group the
// region is empty and the bond is drawn in full.
QRegion CDrawObject_Chemistry_Bond::LabelRegion()
{
    QRegion region;
    auto *pGroup = dynamic_cast<CGeometryCombo *>(GetComboParent());
    if (!pGroup || m_nPointCount < 2)
        return region;
    // Points are stored relative to each object's own rectangle, so both sides are shifted by
    // their top left corner before they are compared.
    const QPoint origin = GetRect().topLeft();
    const QPoint ends[2] = {DXAddClamped(origin, m_ptPoints[0]), DXAddClamped(origin, m_ptPoints[1])};
    for (CGeometryObject *pMember : pGroup->Members()) {
        auto *pLabel = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(pMember);
        if (!pLabel || pLabel->GetPointCount() <= CDrawObject_Chemistry_Molecula_Formula::kHotPoint)
            continue;
        const QPoint hot = DXAddClamped(pLabel->GetRect().topLeft(),
                                        pLabel->m_ptPoints[CDrawObject_Chemistry_Molecula_Formula::kHotPoint]);
        const bool bAtEnd = std::any_of(std::begin(ends), std::end(ends), [&](QPoint e) {
            const int r = CDrawObject_Chemistry_Molecula_Formula::kBondReach;
            // The difference is taken in 64 bits, since two clamped coordinates of opposite sign
            // can lie further apart than an int holds.
            return std::abs(qint64(e.x()) - hot.x()) <= r && std::abs(qint64(e.y()) - hot.y()) <= r;
        });
        if (!bAtEnd)
            continue;
        QRect first, second;
        const int n = pLabel->GetRgnRect(first, second);
        region += first;
        if (n > 1)
            region += second;
    }
    return region;
}

void CDrawObject_Chemistry_Bond::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    if (!pPoints || m_nPointCount < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The bond stops at the labels at its ends.
    const QRegion labels = LabelRegion();
    if (!labels.isEmpty() && !m_bDrawDragShape) {
        // The label rectangles include the rotation centre while the painter's origin lies on it,
        // so the clip is built with c added and then moved back. Labels can only be cut out of a
        // finite area, hence the bond's rectangle with a wide margin for thick strokes. This has
        // to come before the turn below, because the rectangles are upright.
        const QPoint c = GetDeviceRotateCenter();
        const QRect around = QRect(pPoints[0], pPoints[1]).normalized().translated(c).adjusted(-4096, -4096, 4096, 4096);
        painter.setClipRegion((QRegion(around) - labels).translated(-c), Qt::IntersectClip);
    }
    DxQtCorrect_UseRotateTransformDrawMode(painter, pPoints, 2);
    const int nLength = DXRoundToInt(Distance(pPoints[0], pPoints[1]));
    DrawStyle(painter, nLength);
    painter.restore();
}

void CDrawObject_Chemistry_Bond::DrawStyle(QPainter &painter, int L)
{
    const int nStyle = m_byKind / 2;
    const bool bReverse = (m_byKind & 1) != 0;
    if (nStyle >= kStyleCount || L <= 0)
        return;
    const tagDrawModes modes = GetDrawModes();
    QPen pen;
    m_propLine.GetPen(pen, modes);
    // The round-corner box gives bonds round joins.
    if (m_propLine.m_nJoinStyle != 0)
        pen.setJoinStyle(Qt::RoundJoin);
    // A solid copy for styles that mix dashed and solid lines. A pen switched off stays off.
    QPen solid = pen;
    if (solid.style() != Qt::NoPen)
        solid.setStyle(Qt::SolidLine);
    const QBrush fill = m_bDrawDragShape ? QBrush() : QBrush(pen.color());
    // Stored sizes are passed in as they are. Only px rounds, so spacing that is repeated along
    // the bond keeps its fraction and does not drift.
    auto dpx = [this](double mm) { return DXShapeRoot::DblMMToPixel(this, mm); };
    auto px = [&dpx](double mm) { return DXRoundToInt(dpx(mm)); };
    const double lw = m_propLine.m_nWidth;
    auto line = [&painter](const QPen &p, double x1, double y1, double x2, double y2) {
        painter.setPen(p);
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    auto polygon = [&painter](const QPen &p, const QBrush &b, std::initializer_list<QPointF> points) {
        painter.setPen(p);
        painter.setBrush(b);
        DXDrawShownPolygon(painter, QPolygonF(QVector<QPointF>(points)));
        painter.setBrush(Qt::NoBrush);
    };
    const int side = bReverse ? -1 : 1;
    // The gap of the double forms, in pixels.
    const int D = px(std::max(50.0, (m_wSize1 / 100.0 + 1.0) * lw));
    // Style 9 is a single solid line and 10 a solid pair; 11 keeps the chosen dash on the first
    // line and makes the second solid. Other styles use the pen unchanged.
    const QPen &main = nStyle == 9 || nStyle == 10 ? solid : pen;
    const QPen &second = nStyle == 10 || nStyle == 11 ? solid : pen;
    switch (nStyle) {
    case 0:
    case 3:
    case 9: line(main, 0, 0, L, 0); break;
    case 1:
    case 10:
    case 11:
        line(main, 0, 0, L, 0);
        line(second, 0, side * D, L, side * D);
        break;
    case 2:
        line(pen, 0, 0, L, 0);
        line(pen, 0, D, L, D);
        line(pen, 0, -D, L, -D);
        break;
    case 4: {
        line(pen, 0, 0, L, 0);
        QPen own = pen;
        own.setWidthF(std::max(1.0, dpx(m_wSize1)));
        // Half the thick line, plus a clear gap in percent of that line, plus half the thin one.
        // Sizes 60 and 50 with a width of 20 give 30 + 30 + 10 = 70 between the middles.
        const int gap = px(m_wSize1 / 2.0 + m_wSize2 * double(m_wSize1) / 100.0 + lw / 2.0);
        line(own, 0, side * gap, L, side * gap);
        break;
    }
    case 5: {
        line(pen, 0, 0, L, 0);
        const int h = px(m_wSize1), len = px(m_wSize2);
        if (bReverse)
            polygon(pen, fill, {QPointF(0, 0), QPointF(len, -h), QPointF(len, h)});
        else
            polygon(pen, fill, {QPointF(L, 0), QPointF(L - len, -h), QPointF(L - len, h)});
        break;
    }
    case 6:
    case 7: {
        // Style 6 is filled and its base is one line width; style 7 is hollow and its base is the
        // first size. The point is at the start, or at the far end when reversed.
        const double e = nStyle == 6 ? dpx(lw / 2.0) : dpx(m_wSize1 / 2.0);
        const QBrush brush = nStyle == 6 ? fill : QBrush();
        if (bReverse)
            polygon(pen, brush, {QPointF(L, 0), QPointF(0, -e), QPointF(0, e)});
        else
            polygon(pen, brush, {QPointF(0, 0), QPointF(L, -e), QPointF(L, e)});
        break;
    }
    case 8: {
        const double s = dpx(m_wSize1);
        // The dots are centred by sharing what is left over between both ends: a length of 100
        // with a spacing of 30 puts them at 5, 35, 65 and 95. A spacing of 0 leaves one dot in the
        // middle.
        const int n = s > 0 ? int(std::floor(L / s)) : 0;
        const double r = std::max(1.0, dpx(lw));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        for (int k = 0; k <= n; ++k)
            painter.drawEllipse(QPointF((L - s * n) / 2.0 + k * s, 0), r, r);
        painter.setBrush(Qt::NoBrush);
        break;
    }
    case 12:
    case 13: {
        // The spacing is a percentage of the line width. At 0 nothing is drawn, which also avoids
        // the division below.
        const double s = dpx(m_wSize2 * lw / 100.0);
        if (s <= 0)
            break;
        const int n = int(std::floor(L / s));
        const double half = dpx(m_wSize1 / 2.0);
        painter.setPen(pen);
        for (int k = 0; k <= n; ++k) {
            const double at = std::round(k * s);
            const double x = nStyle == 13 && bReverse ? L - at : at;
            if (nStyle == 12) {
                painter.drawLine(QPointF(x, half), QPointF(x, -half));
                continue;
            }
            // The half height grows in proportion to the distance: with a length of 100, a spacing
            // of 10 and half = 8, the fifth bar after the start gets 4. Bars under half a pixel
            // become a dot, and the others are at least 1.
            const double h = k * (s / L) * half;
            if (h < 0.5)
                painter.drawPoint(QPointF(x, 0));
            else
                painter.drawLine(QPointF(x, std::max(1.0, h)), QPointF(x, -std::max(1.0, h)));
        }
        break;
    }
    case 14: {
        const double w = dpx(m_wSize1), a = dpx(m_wSize2 / 2.0);
        // Guards the division in the loop limit. Each step draws two half ellipses with opposite
        // sweeps, one on each side of the axis, to make a full wave of width w.
        if (w <= 0)
            break;
        painter.setPen(pen);
        for (int k = 0; k <= int(std::floor(L / w)); ++k) {
            DxQtCorrect_Painter_drawArc(painter, QRectF(k * w, -a, w / 2, 2 * a), 180, 180);
            DxQtCorrect_Painter_drawArc(painter, QRectF(k * w + w / 2, -a, w / 2, 2 * a), 180, -180);
        }
        break;
    }
    case 15: {
        const double e = dpx(m_wSize1 / 2.0);
        line(pen, 0, e, L, -e);
        line(pen, 0, -e, L, e);
        break;
    }
    case 16:
    case 17: {
        line(pen, 0, 0, L, 0);
        const double e = dpx(m_wSize1 / 2.0), g = dpx(m_wSize2 / 2.0);
        // The sign turns the bracket round: its arms point towards the far end in style 16 and
        // towards the start in 17. Its upright stands at the middle of the bond, and the reverse
        // flag is not used.
        const double h = dpx(m_wSize3 / 2.0) * (nStyle == 16 ? 1 : -1);
        const double m = L / 2.0;
        const QPointF bracket[4] = {QPointF(m + h, -e), QPointF(m, -e), QPointF(m, g), QPointF(m + h, g)};
        painter.setPen(pen);
        DXDrawShownPolyline(painter, bracket, 4);
        break;
    }
    default: break;
    }
}
