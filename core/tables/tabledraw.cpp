// Painting of a table row: shading, borders, merged cells, diagonal
// headers, selected cells, drag feedback and the cell coordinates shown
// while a formula is edited. Everything is drawn in device pixels.

#include "tables/table.h"

#include "layout/documentroot.h"
#include "foundation/geometryobject.h"
#include "foundation/painterguards.h"
#include "layout/linetypesetarea.h"
#include "layout/typesetroot.h"
#include "tables/cellcoord.h"
#include "tables/tabletypesetarea.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

// A row is painted cell by cell: fill and borders first, then the text or diagonal header, then
// the selection on top. Neighbouring cells and rows share border lines, so a cell draws its right
// or bottom border just where no neighbour supplies it. Cells covered by a vertical merge draw no
// content and borrow the borders of the merge's source cell. Header titles are cut into units that
// are spread along a slanted path between the header's lines. Drag feedback passes through the
// static drag fields of CGeometryObject, and DrawNormal clears the row's drag state once it has
// been shown.
qint32 CTable::m_nAdjustMin = 0;
qint32 CTable::m_nAdjustMax = 0;

namespace {

// Reach of the drag feedback lines drawn across the whole view.
constexpr int kViewExtent = 100000;

tagDrawModes DrawModesOf(CDXDocumentRoot *pRoot)
{
    tagDrawModes modes;
    modes.dZoom = pRoot->m_dZoom;
    return modes;
}

// Replaces the painter's pen, so it has to be called before each border line whose style may
// differ from the last one.
void SelectBorder(QPainter &painter, const tagTableBorder &border, const tagDrawModes &modes)
{
    tagPropertyLine line;
    border.FillPropertyLine(line);
    line.Select(painter, modes);
}

// Zero is left out because a zero character ends a title.
bool IsUnitChar(ushort c) { return c >= 1 && c <= 127; }

} // namespace

// --- units of a title -----------------------------------------------------------------

int CTable::GetNextWholeWordLen(QString &strText, int nFrom)
{
    // The result 0 means the end of the text or a zero character, and callers stop on it. "No 1"
    // is one unit of length 4, since the space belongs to the ASCII run; two CJK characters with a
    // space between them give lengths 2 and 1.
    const int n = strText.size();
    if (nFrom < 0 || nFrom >= n || strText.at(nFrom).unicode() == 0)
        return 0;
    int i = nFrom + 1;
    if (IsUnitChar(strText.at(nFrom).unicode())) {
        while (i < n && IsUnitChar(strText.at(i).unicode()))
            ++i;
    } else {
        while (i < n && strText.at(i).unicode() >= 1 && strText.at(i).unicode() <= 32)
            ++i;
    }
    return i - nFrom;
}

int CTable::GetWholeWordCount(QString &strText)
{
    int nCount = 0;
    for (int i = 0, nLen = 0; (nLen = GetNextWholeWordLen(strText, i)) > 0; i += nLen)
        ++nCount;
    return nCount;
}

// --- diagonal header titles ------------------------------------------------------------

void CTable::DrawBiasTitle(QPainter &painter, double x1, double y1, double x2, double y2,
                           QString &strTitle, int th, int n)
{
    if (n <= 0)
        return;
    // A single unit goes to the middle of the path. It must be handled here, as the tight spacing
    // below divides by n - 1.
    if (n == 1) {
        painter.drawText(QPoint(int((x1 + x2) / 2), int(th + (y1 + y2) / 2)), strTitle);
        return;
    }
    int nPos = 0;
    for (int g = 0; g < n; ++g) {
        const int nLen = GetNextWholeWordLen(strTitle, nPos);
        if (nLen <= 0)
            break;
        double x = 0, y = 0;
        // On a wide path the units keep clear of both ends: from 0 to 90 with th = 20 and two
        // units they stand at 30 and 60. On a narrow one, say 0 to 30, they use the ends
        // themselves, 0 and 30. th is added to y because drawText takes the baseline, not the top.
        if (x2 - x1 > double(th) * n) {
            x = ((g + 1) * x2 + (n - g) * x1) / (n + 1);
            y = ((g + 1) * y2 + (n - g) * y1) / (n + 1) + th;
        } else {
            x = x1 + g * (x2 - x1) / (n - 1);
            y = y1 + g * (y2 - y1) / (n - 1) + th;
        }
        painter.drawText(QPoint(int(x), int(y)), strTitle.mid(nPos, nLen));
        nPos += nLen;
    }
}

// Places a title in the triangle above the diagonal. W * th / H is where the diagonal has dropped
// by th, so the first unit clears it. For W = 200, H = 100 and th = 10 the path runs from (20, 0)
// to (190, 45), relative to the corner.
void CTable::DrawBiasRowTitle(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle, int th)
{
    const double W = x2 - x1 + 1, H = y2 - y1 + 1;
    if (H <= 0 || W <= 0)
        return;
    DrawBiasTitle(painter, x1 + W * th / H, y1, x1 + W - th, y1 + (H - th) * 0.5, strTitle, th,
                  GetWholeWordCount(strTitle));
}

// The mirror of DrawBiasRowTitle for the triangle below the diagonal, with the roles of width and
// height exchanged. The same 200 by 100 rectangle with th = 10 gives a path from (0, 5) to (95,
// 90).
void CTable::DrawBiasColTitle(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle, int th)
{
    const double W = x2 - x1 + 1, H = y2 - y1 + 1;
    if (H <= 0 || W <= 0)
        return;
    DrawBiasTitle(painter, x1, y1 + th * H / W, x1 + (W - th) * 0.5, y1 + H - th, strTitle, th,
                  GetWholeWordCount(strTitle));
}

void CTable::DrawBiasRowTitle2(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle,
                               int th, int e)
{
    const double W = x2 - x1 + 1, H = y2 - y1 + 1;
    if (H - e <= 0 || W <= 0)
        return;
    // The title lies between the diagonal and a line from the same corner that reaches the right
    // edge e below the top. With W = 200, H = 100, e = 50 and th = 10, l is 50 and the path runs
    // from (50, 15) to (190, 70). With e = 0 the start is that of DrawBiasRowTitle.
    const double l = (W + e) / (H - e) * th;
    DrawBiasTitle(painter, x1 + l, y1 + (l + th) / W * e, x1 + W - th, y1 + (e + H - th) * 0.5, strTitle,
                  th, GetWholeWordCount(strTitle));
}

void CTable::DrawBiasColTitle2(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle,
                               int th, int d)
{
    const double W = x2 - x1 + 1, H = y2 - y1 + 1;
    if (W - d <= 0 || H <= 0)
        return;
    // As in DrawBiasRowTitle2 with the axes exchanged: the second line reaches the bottom edge d
    // right of the left side. For W = 200, H = 100, d = 100 and th = 10, l is 20 and the path runs
    // from (30, 20) to (145, 90).
    const double l = (H + d) / (W - d) * th;
    DrawBiasTitle(painter, x1 + (l + th) / H * d, y1 + l, x1 + (W + d - th) * 0.5, y1 + H - th, strTitle,
                  th, GetWholeWordCount(strTitle));
}

// Lines and titles of the header of cell nIndex in the device rectangle
// (L, T)-(R, B); nRowBottom is the bottom of the header's own row.
void CTable::DrawBiasHead(QPainter &painter, int nIndex, int L, int T, int R, int B, int nRowBottom)
{
    CTableCell *pCell = m_ppCell.at(nIndex);
    tagTableBiasHead *pHead = pCell->m_pBiasHead;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pHead || !pRoot)
        return;
    const int th = int(pRoot->TwipsToPixel(long(std::lround(CDXDocumentRoot::GetFontPointSize(&pHead->m_font)
                                                            * 20.0))));
    const int nCellHeight = B + 1 - T;
    int h = nRowBottom + 1 - T;
    // In a merged block the extra line ends at the bottom of the header's own row. In an unmerged
    // cell it would fall on the diagonal, so half the height is used: rows ending at pixel 39 in a
    // block of 100 give 40, a plain cell of 100 gives 50.
    if (h >= nCellHeight)
        h = nCellHeight / 2;

    // Where the column below the block ends that holds this cell's left edge.
    int a = (L + R) / 2;
    const long nBelowLine = long(m_nAnchorLine) + std::max<int>(0, pCell->m_nMerge) + 1;
    if (CTable *pBelow = GetSiblingTable(nBelowLine)) {
        const QRect rcBelow = pBelow->GetRect();
        // One unit inside the cell, so a column below that ends exactly at this left edge isn't
        // taken for the one holding it.
        const long x = long(GetRect().left()) + m_pColX.value(nIndex) + 1;
        const int nCells = pBelow->m_ppCell.size();
        for (int k = 0; k < nCells; ++k) {
            if (x < rcBelow.left() + pBelow->m_pColX.value(k + 1)) {
                QPoint o;
                if (CDXTypesetArea *pArea = GetParentTypesetArea())
                    pArea->GetTypesetRotateInfo(o);
                // The rotation origin is subtracted as in DrawNormal, since the result is compared
                // with R and drawn beside L.
                const int nOrigin = o.isNull() ? 0 : int(pRoot->LogicXCoordToDeviceCoord(o.x()));
                const int nRight =
                        int(pRoot->LogicXCoordToDeviceCoord(rcBelow.left() + pBelow->m_pColX.value(k + 1)))
                        - nOrigin;
                // A column that reaches R or beyond offers no useful split, and the line then
                // keeps ending at the middle of the bottom edge.
                if (nRight < R)
                    a = nRight;
                break;
            }
        }
    }

    const tagDrawModes modes = DrawModesOf(pRoot);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    pHead->m_line.Select(painter, modes);
    const int nStyle = pHead->m_nStyle;
    // Style 1 has no corner-to-corner diagonal: its third title runs there.
    if (nStyle != 1)
        painter.drawLine(L, T, R, B);
    if (nStyle == 1) {
        painter.drawLine(L, (T + B) / 2, R, B);
        painter.drawLine(R, B, (L + R) / 2, T);
    }
    if (nStyle == 2 || nStyle == 4)
        painter.drawLine(L, T, R, T + h);
    if (nStyle == 3 || nStyle == 4)
        painter.drawLine(L, T, a, B);

    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(pCell->GetScreenFont(&pHead->m_font));
    // Text is drawn with the pen, so the font colour may replace the line pen only after all
    // header lines are done.
    painter.setPen(QColor::fromRgba(DXFontColor(&pHead->m_font)));
    QString *t = pHead->m_strTitle;
    switch (nStyle) {
    case 0:
        DrawBiasRowTitle(painter, L, T, R, B, t[0], th);
        DrawBiasColTitle(painter, L, T, R, B, t[1], th);
        break;
    case 1: {
        // The halves passed here have the two style 1 lines as their own diagonals, so the plain
        // title helpers fit without change.
        DrawBiasRowTitle(painter, (L + R) / 2, T, R, B, t[0], th);
        DrawBiasColTitle(painter, L, (T + B) / 2, R, B, t[1], th);
        const int n = GetWholeWordCount(t[2]);
        const double W = R - L + 1, H = B - T + 1;
        if (n > 0 && W > 0) {
            const double r = H / W;
            // The two lines meet at the lower right corner with slopes r / 2 and 2r. am is the
            // distance from that corner at which a box of th by th still fits between them, so the
            // last unit doesn't run into the corner.
            const double am = (0.5 * r + 1) * th / (2 * r - 0.5 * r);
            const double dx = (W - am) / n;
            // For a square of 100 with th = 10, am is 10, and two units get steps of 45 across and
            // 40 down. They are drawn at (17, 30) and (62, 70): each sits in the middle of its
            // share.
            const double dy = (H - (am + th) / W * H * 0.5 - th) / n;
            int nPos = 0;
            for (int k = 0; k < n; ++k) {
                const int nLen = GetNextWholeWordLen(t[2], nPos);
                painter.drawText(QPoint(L + int(std::trunc(dx * k + dx * 0.5 - th / 2.0)),
                                        T + th + int(std::trunc(dy * k + dy * 0.5))),
                                 t[2].mid(nPos, nLen));
                nPos += nLen;
            }
        }
        break;
    }
    case 2:
        DrawBiasRowTitle(painter, L, T, R, T + h - 1, t[0], th);
        DrawBiasRowTitle2(painter, L, T, R, B, t[1], th, h);
        DrawBiasColTitle(painter, L, T, R, B, t[2], th);
        break;
    case 3:
        DrawBiasRowTitle(painter, L, T, R, B, t[0], th);
        DrawBiasColTitle(painter, L, T, a, B, t[1], th);
        DrawBiasColTitle2(painter, L, T, R, B, t[2], th, a - L);
        // a is where the extra line meets the bottom edge, so a - L is the offset the helper
        // expects. t[1] lies left of that line and t[2] between it and the diagonal.
        break;
    case 4:
        DrawBiasRowTitle(painter, L, T, R, T + h - 1, t[0], th);
        DrawBiasRowTitle2(painter, L, T, R, B, t[1], th, h);
        DrawBiasColTitle(painter, L, T, a, B, t[2], th);
        DrawBiasColTitle2(painter, L, T, R, B, t[3], th, a - L);
        break;
    default:
        break;
    }
    painter.restore();
}

// --- the row --------------------------------------------------------------------------------

void CTable::DrawNormal(QPainter &painter, QPoint *)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDXTypesetArea *pArea = GetParentTypesetArea();
    // The loop reads edge i + 1 for each cell, so exactly one edge more than cells is required. A
    // row not yet set up has neither and draws nothing.
    if (!pRoot || !pArea || m_pColX.size() != m_ppCell.size() + 1)
        return;
    QPoint ptRotate;
    pArea->GetTypesetRotateInfo(ptRotate);
    const QPoint o = ptRotate.isNull() ? QPoint() : pRoot->LogicCoordToDeviceCoord(ptRotate);
    auto devX = [&](long x) { return int(pRoot->LogicXCoordToDeviceCoord(x)) - o.x(); };
    auto devY = [&](long y) { return int(pRoot->LogicYCoordToDeviceCoord(y)) - o.y(); };
    // Device bottom (last pixel) of the row on a line.
    auto rowBottom = [&](CTable *pRow) {
        const QRect rc = pRow->GetRect();
        return devY(long(rc.top()) + pRow->m_nHeight) - 1;
    };

    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    const tagDrawModes modes = DrawModesOf(pRoot);
    const QRect rc = GetRect();
    const long nRowLeft = rc.left();
    const int T = devY(rc.top());
    const int B = rowBottom(this);
    CTable *pNext = GetNextTable();
    const bool bNextOnPage = pNext && pArea->GetPageNo(unsigned(pNext->m_nAnchorLine))
            == pArea->GetPageNo(unsigned(std::max(0, m_nAnchorLine)));
    // The top borders of the next row serve as the bottom of this one. At the end of the table or
    // page there are none, so the row has to close itself.
    const bool bPageBreak = !pNext || !bNextOnPage;
    const long nNextRight = pNext ? long(pNext->GetRect().left()) + pNext->m_pColX.last() : 0;

    const int n = m_ppCell.size();
    for (int i = 0; i < n; ++i) {
        CTableCell *pCell = m_ppCell.at(i);
        const long nLeftEdge = nRowLeft + m_pColX.at(i), nRightEdge = nRowLeft + m_pColX.at(i + 1);
        const int L = devX(nLeftEdge);
        // Stops one pixel short of the edge, which belongs to the left border of the next cell: an
        // edge at pixel 120 gives X2 = 119 here and L = 120 there.
        const int X2 = devX(nRightEdge) - 1;
        int B2 = B;
        if (pCell->m_nMerge > 0) {
            if (CTable *pBottom = GetSiblingTable(long(m_nAnchorLine) + pCell->m_nMerge))
                B2 = rowBottom(pBottom);
        }
        CTableCell *pBorders = pCell;
        {
            const CDXDeviceClip clip(painter);
            // The source cell paints the fill and top border for the whole block. Covered cells
            // skip both, or they would paint over the block and draw lines across it.
            if (pCell->m_nMerge >= 0) {
                painter.setPen(Qt::NoPen);
                pCell->m_fill.Select(painter, modes);
                if (pCell->m_fill.m_nKind != 0)
                    painter.drawRect(QRect(QPoint(L, T), QPoint(X2, B2)));
                painter.setBrush(Qt::NoBrush);
                SelectBorder(painter, pCell->m_border[CTableCell::Top], modes);
                painter.drawLine(L, T, X2, T);
            } else if (CTableCell *pSource = GetMergeSourceCell(i, nullptr, nullptr)) {
                pBorders = pSource;
            }
            painter.setBrush(Qt::NoBrush);
            SelectBorder(painter, pBorders->m_border[CTableCell::Left], modes);
            // Ends at B, not B2: in a merged block each covered cell draws the stretch of the left
            // border in its own row.
            painter.drawLine(L, T, L, B);

            const bool bBottomEnd = bPageBreak && (pCell->m_nMerge == 0 || pCell->m_nMerge == -2);
            const bool bSticksOut = pNext && nRightEdge > nNextRight;
            if (bBottomEnd || bSticksOut) {
                // Where the next row is shorter, just the part past its right end lacks a border.
                // A cell from 500 to 900 above a row ending at 700 gets a line from 700 to 900;
                // with no next row on the page it starts at L.
                const int x0 = pNext && bNextOnPage && nLeftEdge < nNextRight ? devX(nNextRight) : L;
                SelectBorder(painter, pBorders->m_border[CTableCell::Bottom], modes);
                painter.drawLine(x0, B, X2, B);
            }
            // Inner vertical lines are the left borders of the cells to the right, so the last
            // cell alone needs a right one.
            if (i == n - 1) {
                SelectBorder(painter, pBorders->m_border[CTableCell::Right], modes);
                painter.drawLine(X2, T, X2, B);
            }
        }
        if (pCell->m_pBiasHead && pCell->m_nMerge >= 0)
            DrawBiasHead(painter, i, L, T, X2, B2, B);
        if (pCell->m_nMerge >= 0) {
            if (!pCell->m_pBiasHead) {
                painter.save();
                // A hatched fill leaves the background opaque.
                painter.setBackgroundMode(Qt::TransparentMode);
                pCell->Draw(painter);
                painter.restore();
            }
            if (i >= m_nSelStart && i < m_nSelStart + m_nSelCount) {
                const QPainter::CompositionMode mode = painter.compositionMode();
                // Difference with white inverts the pixels. It has to come after the text so that
                // the text is inverted with its background, and the old mode is put back for the
                // next cell.
                painter.setCompositionMode(QPainter::CompositionMode_Difference);
                painter.fillRect(QRect(QPoint(L, T), QPoint(X2, B2)), Qt::white);
                painter.setCompositionMode(mode);
            }
        }
    }
    painter.restore();
    if (m_nDragState >= 1) {
        DrawAdjust(m_ptDragPoint, m_nDragState, painter);
        // The feedback is shown once per request; a later repaint draws none until the state is
        // set again.
        m_nDragState = 0;
    }
}

// --- drag feedback and cell coordinates ------------------------------------------------------

void CTable::DrawAdjust(QPoint pt, int nState, QPainter &painter)
{
    const int nKind = CGeometryObject::m_nDragType;
    // The minimum is applied last, so it wins if the two limits ever cross.
    auto clampTo = [](int v) { return std::max<int>(CTable::m_nAdjustMin, std::min<int>(v, CTable::m_nAdjustMax)); };
    if (nKind == -16)
        pt.setX(clampTo(pt.x()));
    else if (nKind == -15)
        pt.setY(clampTo(pt.y()));
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDXTypesetArea *pArea = GetParentTypesetArea();
    // State 1 draws nothing and just records the point at the end. From 2 on, the feedback is
    // drawn at the point already in m_ptDragCur, before pt replaces it.
    if (nState > 1 && pRoot && pArea) {
        const QPoint cur = CGeometryObject::m_ptDragCur;
        painter.save();
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        if (nKind == -10) {
            CTable *pFirst = GetFirstSiblingTable();
            CTable *pLast = GetLastSiblingTable();
            const int nTop = int(pRoot->LogicYCoordToDeviceCoord(pArea->GetLineRect(pFirst->m_nAnchorLine).top()));
            const QRect rcLast = pArea->GetLineRect(pLast->m_nAnchorLine);
            const int nBottom = std::min<int>(int(pRoot->LogicYCoordToDeviceCoord(rcLast.bottom())),
                                              nTop + kViewExtent);
            const long nLeft = long(pFirst->m_nX) + pArea->GetLineRect(pFirst->m_nAnchorLine).left()
                    + pFirst->m_pColX.value(0);
            // The outline of the whole table follows the pointer sideways by its distance from the
            // start of the drag; the top and bottom stay where the rows are.
            const int x = int(pRoot->LogicXCoordToDeviceCoord(nLeft)) + cur.x() - CGeometryObject::m_ptDragOrg.x();
            const int w = int(pRoot->MMToPixel(long(pFirst->m_pColX.last()) - pFirst->m_pColX.value(0)));
            painter.drawRect(QRect(x, nTop, w, nBottom - nTop));
        } else if (nKind == -15) {
            painter.drawLine(-kViewExtent, cur.y(), kViewExtent, cur.y());
        } else if (nKind == -16) {
            painter.drawLine(cur.x(), -kViewExtent, cur.x(), kViewExtent);
        }
        painter.restore();
    }
    CGeometryObject::m_ptDragCur = pt;
}

void CTable::DrawCellCoord(QPainter &painter)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    auto *pArea = dynamic_cast<CDXLineTypesetArea *>(GetParentTypesetArea());
    if (!pRoot || !pArea)
        return;
    // This starting range is empty, so the loop doesn't run unless GetPageLineRange supplies
    // lines.
    long nFirst = 0, nLast = -1;
    pArea->GetPageLineRange(pArea->GetPageNo(unsigned(std::max(0, m_nAnchorLine))), nFirst, nLast);
    painter.save();
    painter.setPen(Qt::red);
    const int nFontHeight = painter.fontMetrics().height();
    for (long nLine = std::max<long>(0, nFirst); nLine <= nLast && nLine < pArea->GetLineCount(); ++nLine) {
        CTable *pRow = DXTableRowOnLine(pArea, nLine);
        if (!pRow)
            continue;
        // GetRow counts through the whole area, so two tables on one page don't show the same
        // coordinates.
        const unsigned short nRow = pRow->GetRow();
        const long nLeft = pRow->GetRect().left();
        const int y = int(pRoot->LogicYCoordToDeviceCoord(pArea->GetLineRect(nLine).top())) + nFontHeight;
        for (int j = 0; j < pRow->m_ppCell.size(); ++j) {
            // Cells covered by a merge get no label. The column number is still j, so the cells
            // after them keep their coordinates.
            if (pRow->m_ppCell.at(j)->m_nMerge < 0)
                continue;
            const int x = int(pRoot->LogicXCoordToDeviceCoord(nLeft + pRow->m_pColX.value(j))) + 1;
            painter.drawText(QPoint(x, y), GetCoordFromRowCol(nRow, quint16(j)));
        }
    }
    painter.restore();
}
