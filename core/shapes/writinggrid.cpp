/*
 * Lays text out in centred rows of square cells, and edits and stores the settings of that layout.
 * Filling the dialog pages and reading them back go by page number. The row count is kept as
 * entered or loaded and is limited only for drawing. DrawNormal works out cell size and row
 * lengths, then hands each row to the virtual DrawInnerLine, where the derived grid adds diagonals
 * to the cross.
 */
#include "shapes/writinggrid.h"

#include "dialogs/propertytianziframe.h"
#include "document/commanddialogs.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"

#include <QPainter>

#include <algorithm>

namespace {

// The grid's pages by their place in the dialog.
enum GridPage { kCharactersPage, kFrameLinePage, kInnerLinePage, kFillPage, kFontPage };

} // namespace

CDrawObject_Art_TianZiFrame::CDrawObject_Art_TianZiFrame(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    m_propInnerLine.m_nStyle = 2;
}

bool CDrawObject_Art_TianZiFrame::Init(int)
{
    // The characters are entered as the grid is made; Cancel makes none.
    return RunNewObjectDialog(this);
}

// The order here must match GridPage, since filling and reading back go by page number. The two
// line pages have the same type, so their position alone tells frame line from inner line.
void CDrawObject_Art_TianZiFrame::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                           QStringList& titles)
{
    pages.append(new CPropertyTianZiFrame(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TIANZIFRAME"));
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_FRAME_LINE"));
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_INNER_LINE"));
    pages.append(new CPropertyFill(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_TITLE_FILL"));
    pages.append(new CPropertyFont(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_FONT"));
}

void CDrawObject_Art_TianZiFrame::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    // Each cast is null for a sheet of another type, so a page number that does not fit its sheet
    // changes nothing.
    auto* chars = qobject_cast<CPropertyTianZiFrame*>(sheet);
    auto* line = qobject_cast<CPropertyLine*>(sheet);
    auto* fill = qobject_cast<CPropertyFill*>(sheet);
    auto* font = qobject_cast<CPropertyFont*>(sheet);
    switch (page) {
    case kCharactersPage:
        if (chars) {
            // The page counts rows from 0 and the grid from 1: three rows show as index 2.
            chars->m_nRowIndex = int(m_byRows) - 1;
            chars->m_strChars = m_strText;
        }
        break;
    case kFrameLinePage:
        if (line)
            line->m_propertyLine = m_propLine;
        break;
    case kInnerLinePage:
        if (line)
            line->m_propertyLine = m_propInnerLine;
        break;
    case kFillPage:
        if (fill)
            fill->m_propertyFill = m_propFill;
        break;
    case kFontPage:
        if (font)
            font->m_fontDescr = m_fontDescr;
        break;
    }
}

bool CDrawObject_Art_TianZiFrame::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    auto* chars = qobject_cast<CPropertyTianZiFrame*>(sheet);
    auto* line = qobject_cast<CPropertyLine*>(sheet);
    auto* fill = qobject_cast<CPropertyFill*>(sheet);
    auto* font = qobject_cast<CPropertyFont*>(sheet);
    switch (page) {
    case kCharactersPage:
        if (chars) {
            // An index of -1 is stored as 0 rows, which DrawnRows turns into one.
            m_byRows = quint8(chars->m_nRowIndex + 1);
            m_strText = chars->m_strChars;
        }
        break;
    case kFrameLinePage:
        if (line)
            m_propLine = line->m_propertyLine;
        break;
    case kInnerLinePage:
        if (line)
            m_propInnerLine = line->m_propertyLine;
        break;
    case kFillPage:
        if (fill)
            m_propFill = fill->m_propertyFill;
        break;
    case kFontPage:
        if (font)
            m_fontDescr = font->m_fontDescr;
        break;
    }
    return true;
}

// Never 0, because DrawNormal divides by it. A stored 0 gives 1 and a stored 12 gives 8; m_byRows
// itself stays unchanged.
int CDrawObject_Art_TianZiFrame::DrawnRows() const { return std::min(8, std::max(1, int(m_byRows))); }

void CDrawObject_Art_TianZiFrame::OnSaveDeriveProperty(QIODevice* device)
{
    // OnLoadDeriveProperty reads the fields in this same order, so the two must change together.
    // Frame line and fill are not part of this block.
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_WRITING_GRID, 0);
    WriteString(m_strText, device);
    DxWrite<quint8>(device, m_byRows);
    m_propInnerLine.Write(device);
    m_fontDescr.Write(device);
    block.End();
}

bool CDrawObject_Art_TianZiFrame::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_WRITING_GRID)
        return false;
    // Taken over only when the block holds every field: a cut one leaves the
    // grid as it was.
    const qint64 end = device->pos() + length;
    QString text;
    ReadString(text, device, end);
    quint8 rows = 1;
    tagPropertyLine inner;
    CFontDescr font;
    if (!DxHasBytes(device, 1, end) || !DxRead(device, rows) || !inner.Read(device, end) || !font.Read(device, end))
        return false;
    m_strText = text;
    m_byRows = rows;
    m_propInnerLine = inner;
    m_fontDescr = font;
    return true;
}

void CDrawObject_Art_TianZiFrame::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propInnerLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // A grid without characters draws one empty cell; drawing leaves the
    // characters as they are, so that the page shows and gives back what
    // the grid holds.
    const QString text = m_strText.isEmpty() ? QStringLiteral(" ") : m_strText;

    // Columns enough for the characters in the rows; square cells as large
    // as both directions allow.
    const int n = text.size(), r = DrawnRows();
    // Rounded up: 7 characters in 2 rows need 4 columns. The text has at least the one space, so c
    // is never 0.
    const int c = n / r + (n % r ? 1 : 0);
    const qint64 W = std::abs(qint64(p[1].x()) - p[0].x()), H = std::abs(qint64(p[3].y()) - p[0].y());
    // With W = 900, H = 400 and 4 columns in 2 rows, the cell is min(225, 200) = 200.
    const qint64 s = std::min(W / c, H / r);
    // Three fifths of the cell: 120 for a cell of 200. A cell of 1 gives 0, and then no characters
    // are drawn.
    const int pixels = int(std::min<qint64>(3 * s / 5, 32767));
    QFont font = m_fontDescr.m_Font;
    if (pixels > 0) {
        // The descriptor keeps the size of the last drawing; the painter
        // draws it in device pixels.
        m_fontDescr.m_Font.setPointSize(pixels);
        font.setPixelSize(pixels);
    }
    auto at = [](qint64 v) { return DXClampToInt(v); };

    // The leading rows hold one cell less where the characters do not fill
    // every row; each row is centred on its own.
    qint64 y = p[0].y() + (H - s * r) / 2;
    // For 7 characters in 2 rows one row is short, giving rows of 3 and 4. The outer remainder
    // turns r into 0 when the characters fill every row, as with 6 in 2.
    const int shorter = (r - n % r) % r;
    int next = 0;
    for (int i = 0; i < r; ++i, y += s) {
        const int k = i < shorter ? c - 1 : c;
        // With W = 900 and cells of 200, the row of 3 starts 150 in and the row of 4 starts 50 in.
        const qint64 x0 = p[0].x() + (W - k * s) / 2, x1 = x0 + k * s;
        // With fewer characters than rows the leading rows have no cells, and so nothing to fill.
        if (k > 0) {
            m_propFill.Select(painter, modes);
            painter.setPen(Qt::NoPen);
            // QRect includes its bottom right corner, hence the 1 taken off.
            const QRect cells(QPoint(at(x0), at(y)), QPoint(at(x1 - 1), at(y + s - 1)));
            painter.drawRects(&cells, 1);
        }
        // Brings back the frame pen after the fill switched the pen off; the borders go over the
        // edges of the fill.
        m_propLine.Select(painter, modes);
        painter.drawLine(QPoint(at(x0), at(y)), QPoint(at(x1), at(y)));
        painter.drawLine(QPoint(at(x0), at(y + s)), QPoint(at(x1), at(y + s)));
        for (int j = 0; j <= k; ++j)
            painter.drawLine(QPoint(at(x0 + j * s), at(y)), QPoint(at(x0 + j * s), at(y + s)));
        // While the shape is dragged, only the cells and their borders are drawn.
        if (!m_bDrawDragShape) {
            m_propInnerLine.Select(painter, modes);
            DrawInnerLine(painter, at(x0), at(y), at(s), at(s), k);
            if (pixels > 0) {
                painter.setPen(QColor::fromRgba(m_fontDescr.m_nColor));
                painter.setBackgroundMode(Qt::TransparentMode);
                painter.setFont(font);
                for (int j = 0; j < k && next + j < n; ++j)
                    painter.drawText(QRect(at(x0 + j * s), at(y), at(s), at(s)), Qt::AlignCenter,
                                     QString(text.at(next + j)));
            }
        }
        // The next row goes on with the first character not yet placed; the row lengths add up to
        // n.
        next += k;
    }
}

// One stroke crosses the middle of the whole row, and each cell gets its own upright. Three cells
// of 200 from x = 150 give a line from 150 to 750 and uprights at 250, 450 and 650.
void CDrawObject_Art_TianZiFrame::DrawInnerLine(QPainter& painter, int x, int y, int cellWidth, int cellHeight,
                                               int count)
{
    auto at = [](qint64 v) { return DXClampToInt(v); };
    const qint64 middle = y + qint64(cellHeight) / 2;
    painter.drawLine(QPoint(x, at(middle)), QPoint(at(x + qint64(cellWidth) * count), at(middle)));
    for (int j = 0; j < count; ++j) {
        const int v = at(x + qint64(cellWidth) / 2 + qint64(j) * cellWidth);
        painter.drawLine(QPoint(v, y), QPoint(v, at(qint64(y) + cellHeight)));
    }
}

void CDrawObject_Art_MiZiFrame::DrawInnerLine(QPainter& painter, int x, int y, int cellWidth, int cellHeight,
                                             int count)
{
    CDrawObject_Art_TianZiFrame::DrawInnerLine(painter, x, y, cellWidth, cellHeight, count);
    auto at = [](qint64 v) { return DXClampToInt(v); };
    const int bottom = at(qint64(y) + cellHeight);
    // The base has drawn the cross; for x = 150 and cells of 200 the first cell's diagonals run
    // between 150 and 350.
    for (int j = 0; j < count; ++j) {
        const int a = at(x + qint64(j) * cellWidth);
        const int b = at(qint64(a) + cellWidth);
        painter.drawLine(QPoint(a, y), QPoint(b, bottom));
        painter.drawLine(QPoint(a, bottom), QPoint(b, y));
    }
}
