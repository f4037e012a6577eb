/*
 * Draws, edits and stores an atom diagram laid out on four points; the shell radii are not stored
 * but worked out from those points at each paint. ChangingSize edits the working points and keeps
 * both shell ends about equally far from the centre, which DrawNormal counts on because it
 * measures the outer radius at point 2 alone. The property methods share one page numbering, set
 * by the order in which CreatePropertyChildDialog adds the sheets. Loading and saving likewise
 * share one fixed order of fields.
 */
#include "chemistry/atomstructure.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetroot.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "subjectpages/propertyelementdefine.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Multiplying turns radians into degrees; DrawNormal divides by it to go back.
constexpr double kDegrees = 180.0 / DX_PI;

// Degrees clockwise on the screen from 3 o'clock of the direction a -> b.
double clockwise(QPoint a, QPoint b) { return 360.0 - GetAdjustAtanAngle(a, b) * kDegrees; }

// The glyphs come from the screen font and the colour from the descriptor, so both must belong to
// the same text style. x is the left edge and y the baseline, not the top.
void drawText(QPainter &painter, CDXScreenFont &font, const CFontDescr &descr, int x, int y, const QString &text)
{
    if (text.isEmpty())
        return;
    painter.setFont(font.Font());
    painter.setPen(QColor::fromRgba(descr.m_nColor));
    painter.drawText(QPoint(x, y), text);
}

} // namespace

// At least four points are asked for whatever n is, since points 0 to 3 are written below. A box
// of 100 by 100 gives (10, 50), (10, 40), (100, 0) and (100, 100): a nucleus radius of 10 and two
// shell ends equally far from the centre.
CDrawObject_Chemistry_Element_Electron::CDrawObject_Chemistry_Element_Electron(unsigned short n, long width, long height)
    : CGeometryObject(std::max<unsigned short>(n, 4), width, height)
{
    m_fontElement.m_Font = QFont(QStringLiteral("Times New Roman"));
    m_fontElement.m_Font.setPointSizeF(12);
    m_fontElement.m_Font.setWeight(50);
    // Copied once family and weight are set, so the three fonts differ in size alone.
    m_fontElectron = m_fontElement;
    m_fontElectron.m_Font.setPointSizeF(10);
    m_fontConner = m_fontElement;
    m_fontConner.m_Font.setPointSizeF(8);
    m_ptPoints[0] = QPoint(int(width / 10), int(height / 2));
    m_ptPoints[1] = QPoint(int(width / 10), int(2 * height / 5));
    m_ptPoints[2] = QPoint(int(width), 0);
    m_ptPoints[3] = QPoint(int(width), int(height));
}

// A source of another class hands over just its base part. A new stored field must be added here
// too, or copies lose it.
void CDrawObject_Chemistry_Element_Electron::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    auto *p = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(pSrc);
    if (!p)
        return;
    m_strElement = p->m_strElement;
    m_strRightTop = p->m_strRightTop;
    m_strLeftTop = p->m_strLeftTop;
    m_strLeftBottom = p->m_strLeftBottom;
    m_fontElement = p->m_fontElement;
    m_fontElectron = p->m_fontElectron;
    m_fontConner = p->m_fontConner;
    m_lineElement = p->m_lineElement;
    m_lineElectron = p->m_lineElectron;
    m_nLayerCount = p->m_nLayerCount;
    // All seven counts go over, even those past the shell count, so raising the count later shows
    // them again.
    std::copy(p->m_arrElectronCount, p->m_arrElectronCount + kMaxShells, m_arrElectronCount);
}

// The centre is no handle, so handle k stands for point k + 1. A null pPoints asks for the number
// alone; otherwise the array needs room for three points.
int CDrawObject_Chemistry_Element_Electron::GetDragTagPoint(QPoint *pPoints)
{
    if (m_nPointCount < 4)
        return 0;
    if (pPoints)
        std::copy(m_ptPoints + 1, m_ptPoints + 4, pPoints);
    return 3;
}

// The other end keeps its direction from the centre and takes over the moved end's distance. With
// the centre at (10, 50), a moved end at distance 100 brings an end at (100, 100) to (97, 98). The
// sine is subtracted because the angle counts anticlockwise while y grows downwards.
void CDrawObject_Chemistry_Element_Electron::FollowEnd(int moved, int other)
{
    QPoint *w = m_ptWorkPoints;
    const double d = Distance(w[0], w[moved]);
    const double theta = GetAdjustAtanAngle(w[0], w[other]);
    w[other] = QPoint(DXTruncToInt(w[0].x() + std::cos(theta) * d), DXTruncToInt(w[0].y() - std::sin(theta) * d));
}

void CDrawObject_Chemistry_Element_Electron::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 4 || m_nDragType < 0 || m_nDragType > 2)
        return;
    // Undoes the shift of GetDragTagPoint. Point 1 moves alone, as it sets nothing but the nucleus
    // radius; an outer end takes its partner along.
    const int moved = m_nDragType + 1;
    m_ptWorkPoints[moved] = DXAddClamped(m_ptWorkPoints[moved], QPoint(dx, dy));
    if (moved == 2)
        FollowEnd(2, 3);
    else if (moved == 3)
        FollowEnd(3, 2);
}

void CDrawObject_Chemistry_Element_Electron::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPoint c = p[0];
    CDXTypesetArea *pArea = GetParentTypesetArea();
    CDXScreenFont &symbol = DXRoot::ScreenFont(pArea, &m_fontElement);
    const int sw = symbol.TextWidth(m_strElement), sh = symbol.Height();
    const int wLT = symbol.TextWidth(m_strLeftTop), wLB = symbol.TextWidth(m_strLeftBottom);
    const int wRT = symbol.TextWidth(m_strRightTop);
    // Shifts the symbol by half the difference between the right mark's width and the wider left
    // mark's, so that symbol and marks together sit about the centre. Widths of 20 right, 10 left
    // and 30 for the symbol put its left edge 20 before the centre.
    const int xs = c.x() - (wRT - std::max(wLT, wLB)) / 2 - sw / 2;
    const QPoint symbolAt(xs, c.y() + sh / 8);
    // The nucleus holds its symbol, however small the drag that made the
    // diagram: its radius reaches past the symbol's ink by a pixel.
    qint64 r = qint64(std::min(Distance(c, p[1]), 1e9));
    if (!m_strElement.isEmpty()) {
        const QRect ink = symbol.TightBoundingRect(m_strElement).translated(symbolAt);
        double reach = 0;
        for (const QPoint &corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
            reach = std::max(reach, Distance(c, corner));
        // The ink need not lie evenly about the centre, so its furthest corner decides. The wider
        // radius is used for the shells below as well.
        r = std::max(r, qint64(std::ceil(reach)) + 1);
    }
    m_lineElement.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    // A QRect made from two corners includes both, hence the - 1 for a width of 2r. Clamping comes
    // after the 64-bit sums, so far-off points cannot overflow an int.
    painter.drawEllipse(QRect(QPoint(DXClampToInt(c.x() - r), DXClampToInt(c.y() - r)),
                              QPoint(DXClampToInt(c.x() + r - 1), DXClampToInt(c.y() + r - 1))));

    const int n = ShellCount();
    const double a2 = clockwise(c, p[2]), a3 = clockwise(c, p[3]);
    // A shell may pass 3 o'clock, where the angles start again. From 330 to 30 the sweep is 30 -
    // 330 + 360 = 60, and the plain mean of 180 is turned half round to 0. Equal angles give a
    // full circle.
    const double sweep = a2 < a3 ? a3 - a2 : a3 - a2 + 360;
    double middle = (a2 + a3) / 2;
    if (a3 < a2)
        middle = middle >= 180 ? middle - 180 : middle + 180;
    qint64 spacing = 0;
    if (n > 0) {
        // Shares the way from the nucleus to point 2 evenly: a distance of 100 with r = 20 and
        // four shells gives radii 40, 60, 80 and 100. It turns negative when point 2 lies inside
        // the nucleus, which is why ri is tested below.
        spacing = (qint64(std::min(Distance(c, p[2]), 1e9)) - r) / n;
        CDXScreenFont &corner = DXRoot::ScreenFont(pArea, &m_fontConner);
        m_lineElectron.Select(painter, GetDrawModes());
        painter.setBrush(Qt::NoBrush);
        for (int i = 1; i <= n; ++i) {
            const qint64 ri = r + i * spacing;
            if (ri <= 0)
                continue;
            // The gap is as wide as the corner marks' line is high.
            const double gap = std::atan(std::abs(corner.Height()) * 0.5 / double(ri)) * kDegrees;
            // On a short arc the number's gap would use up both halves, so no line is left to
            // draw.
            if (gap >= sweep / 2)
                continue;
            const QRectF box(double(c.x()) - ri, double(c.y()) - ri, 2.0 * ri, 2.0 * ri);
            // Two arcs run from the ends towards the middle. With a sweep of 60 from 330 and a gap
            // of 5, they cover 330 to 355 and 30 back to 5, leaving ten degrees for the number.
            DxQtCorrect_Painter_drawArc(painter, box, a2, sweep / 2 - gap);
            DxQtCorrect_Painter_drawArc(painter, box, a3, -(sweep / 2 - gap));
        }
    }
    // A drag preview ends with the lines; the restore here pairs with the save above.
    if (m_bDrawDragShape) {
        painter.restore();
        return;
    }
    painter.setBackgroundMode(Qt::TransparentMode);
    if (n > 0) {
        CDXScreenFont &font = DXRoot::ScreenFont(pArea, &m_fontElectron);
        const double radians = middle / kDegrees;
        for (int i = 1; i <= n; ++i) {
            const qint64 ri = r + i * spacing;
            const QString text = QString::number(m_arrElectronCount[i - 1]);
            const int tw = font.TextWidth(text), th = font.Height();
            // The angle runs clockwise like the screen's y axis, so the sine is added here. Half
            // the text width and a quarter of its height centre the number on the arc, y being the
            // baseline.
            drawText(painter, font, m_fontElectron, DXClampToInt(c.x() + qint64(DXTruncToInt(std::cos(radians) * ri)) - tw / 2),
                     DXClampToInt(c.y() + qint64(DXTruncToInt(std::sin(radians) * ri)) + th / 4), text);
        }
    }
    drawText(painter, symbol, m_fontElement, symbolAt.x(), symbolAt.y(), m_strElement);
    CDXScreenFont &marks = DXRoot::ScreenFont(pArea, &m_fontConner);
    // The marks stand half a symbol height above and below the centre, in the corner font; empty
    // ones are passed over by drawText.
    const int hs = (sh / 4) * 2, sw2 = sw / 2;
    drawText(painter, marks, m_fontConner, xs - (sw2 + wLT) / 2, c.y() - hs, m_strLeftTop);
    drawText(painter, marks, m_fontConner, xs - (sw2 + wLB) / 2, c.y() + hs, m_strLeftBottom);
    drawText(painter, marks, m_fontConner, xs + 2 * sw2 + (sw2 + wRT) / 2, c.y() - hs, m_strRightTop);
    painter.restore();
}

void CDrawObject_Chemistry_Element_Electron::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                      QStringList &titles)
{
    // The order is the page number used by the next two methods: lines on 0 and 1, fonts on 2 to
    // 4, the element's data on 5. Titles must stay in step with it.
    pages << new CPropertyLine(nullptr) << new CPropertyLine(nullptr) << new CPropertyFont(nullptr)
          << new CPropertyFont(nullptr) << new CPropertyFont(nullptr) << new CPropertyElementDefine(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_ELEMENT") << QStringLiteral("IDS_PROPERTY_ELECTRON")
           << QStringLiteral("IDS_PROPERTY_ELEMENT_FONT") << QStringLiteral("IDS_PROPERTY_ELECTRON_FONT")
           << QStringLiteral("IDS_PROPERTY_CONNER_FONT") << QStringLiteral("IDS_PROPERTY_ELEMENT_DEFINE");
}

void CDrawObject_Chemistry_Element_Electron::OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    CFontDescr *fonts[3] = {&m_fontElement, &m_fontElectron, &m_fontConner};
    if (auto *pLine = qobject_cast<CPropertyLine *>(pSheet); pLine && nPage <= 1) {
        pLine->m_propertyLine = nPage == 0 ? m_lineElement : m_lineElectron;
    } else if (auto *pFont = qobject_cast<CPropertyFont *>(pSheet); pFont && nPage >= 2 && nPage <= 4) {
        // Page 2 is the first font page, so the table's order has to match the sheets'.
        pFont->m_fontDescr = *fonts[nPage - 2];
    } else if (auto *pDefine = qobject_cast<CPropertyElementDefine *>(pSheet)) {
        pDefine->m_strSymbol = m_strElement;
        pDefine->m_strUpperLeft = m_strLeftTop;
        pDefine->m_strLowerLeft = m_strLeftBottom;
        pDefine->m_strUpperRight = m_strRightTop;
        // Shows the limited count, as a loaded one may exceed seven.
        pDefine->m_nShellCount = ShellCount();
        for (int i = 0; i < kMaxShells; ++i)
            pDefine->m_nElectrons[i] = m_arrElectronCount[i];
    }
}

// Takes back what OnInitPropertyDialogData handed out, under the same page numbers. A sheet that
// fits no branch changes nothing, and the result is still true.
bool CDrawObject_Chemistry_Element_Electron::OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    CFontDescr *fonts[3] = {&m_fontElement, &m_fontElectron, &m_fontConner};
    if (auto *pLine = qobject_cast<CPropertyLine *>(pSheet); pLine && nPage <= 1) {
        (nPage == 0 ? m_lineElement : m_lineElectron) = pLine->m_propertyLine;
    } else if (auto *pFont = qobject_cast<CPropertyFont *>(pSheet); pFont && nPage >= 2 && nPage <= 4) {
        *fonts[nPage - 2] = *pFont->GetFontDescr();
    } else if (auto *pDefine = qobject_cast<CPropertyElementDefine *>(pSheet)) {
        m_strElement = pDefine->m_strSymbol;
        m_strLeftTop = pDefine->m_strUpperLeft;
        m_strLeftBottom = pDefine->m_strLowerLeft;
        m_strRightTop = pDefine->m_strUpperRight;
        const int count = pDefine->m_nShellCount;
        // A count outside 0 to 7 becomes 7, so both 9 and -1 give seven shells.
        m_nLayerCount = quint8(count > kMaxShells || count < 0 ? kMaxShells : count);
        // Keeps the low 16 bits, the width of the stored field: 65537 becomes 1.
        for (int i = 0; i < kMaxShells; ++i)
            m_arrElectronCount[i] = quint16(pDefine->m_nElectrons[i] & 0xffff);
    }
    return true;
}

// False means that the tag belongs to someone else. Once the tag matches the answer is true, even
// for a block that breaks off early.
bool CDrawObject_Chemistry_Element_Electron::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_ATOM_STRUCTURE)
        return false;
    const qint64 nEnd = pDevice->pos() + nLength;
    // Texts and counts are read into locals first, so a block too short for them leaves the object
    // as it was.
    QString strings[4];
    for (QString &s : strings)
        ReadString(s, pDevice, nEnd);
    quint8 count = 0;
    quint16 electrons[kMaxShells] = {};
    // One byte for the shell count and two for each of the seven electron counts, 15 in all, must
    // still fit in the block.
    if (pDevice->pos() + 1 + 2 * kMaxShells > nEnd || !DxRead(pDevice, count))
        return true;
    for (quint16 &e : electrons)
        if (!DxRead(pDevice, e))
            return true;
    m_strElement = strings[0];
    m_strRightTop = strings[1];
    m_strLeftTop = strings[2];
    m_strLeftBottom = strings[3];
    m_nLayerCount = count; // drawn and shown as at most seven
    std::copy(electrons, electrons + kMaxShells, m_arrElectronCount);
    // The chain stops at the first part that fails to read, since the position of those after it
    // would then be unknown.
    if (m_fontElement.Read(pDevice, nEnd) && m_fontElectron.Read(pDevice, nEnd) && m_fontConner.Read(pDevice, nEnd)
        && m_lineElement.Read(pDevice, nEnd))
        m_lineElectron.Read(pDevice, nEnd);
    return true;
}

// The order of the fields is the file format and must match OnLoadDeriveProperty. All seven
// electron counts are written whatever the shell count, because the reader expects that fixed
// size.
void CDrawObject_Chemistry_Element_Electron::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_ATOM_STRUCTURE, 0);
    WriteString(m_strElement, pDevice);
    WriteString(m_strRightTop, pDevice);
    WriteString(m_strLeftTop, pDevice);
    WriteString(m_strLeftBottom, pDevice);
    DxWrite<quint8>(pDevice, m_nLayerCount);
    for (quint16 e : m_arrElectronCount)
        DxWrite<quint16>(pDevice, e);
    m_fontElement.Write(pDevice);
    m_fontElectron.Write(pDevice);
    m_fontConner.Write(pDevice);
    m_lineElement.Write(pDevice);
    m_lineElectron.Write(pDevice);
    block.End();
}
