/*
 * Holds a chart's data and styles, stores and loads them, trades them with the property pages and
 * works out the values and the axis range. A group is a name and a string at the same index of two
 * parallel lists; the string is parsed into numbers or table references whenever values are
 * needed, and the parsed form is not kept in the group. GetValue serves single values, ReadValues
 * all of them in one pass, and CalcValueCount and CalcYScale turn them into a range and a step.
 * Each property page is known by its index, which selects the same record in both directions.
 */
#include "solids/chart.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "layout/paratypesetarea.h"
#include "properties/propertychart.h"
#include "properties/propertychartdata.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "tables/cellcoord.h"
#include "tables/exprvalue.h"
#include "tables/table.h"

#include <QtCore/QIODevice>

#include <algorithm>
#include <cmath>

namespace {

// The pages the chart offers, by page index: 0 type, 1 data, 2 titles and
// axes, then the backgrounds and lines (3 and 5 fills, the others lines).
const char* const kPageTitles[11] = {"IDS_PROPERTY_TYPE",          "IDS_PROPERTY_DATA",    "IDS_PROPERTY_TITLEANDAXIS",
                                     "IDS_PROPERTY_BACKGROUND",    "IDS_PROPERTY_FRAME",   "IDS_PROPERTY_DRAW_BACKGROUND",
                                     "IDS_PROPERTY_DRAW_FRAME",    "IDS_PROPERTY_XGRID1",  "IDS_PROPERTY_XGRID2",
                                     "IDS_PROPERTY_YGRID1",        "IDS_PROPERTY_YGRID2"};
// Must match the length of kPageTitles: it ends the loop that creates the sheets, while the titles
// come from the array, and it bounds the pages that can be saved.
constexpr int kPageCount = 11;

// StyleRecord has to return a fill record for exactly these pages and a line record for the other
// style pages, because ExchangeStyle casts its untyped pointer by this test.
bool isFillPage(int page) { return page == 3 || page == 5; }

template <typename Record>
void exchange(Record& onPage, Record& own, bool toPage)
{
    if (toPage)
        onPage = own;
    else
        own = onPage;
}

// Values beyond this are taken at it, so that sums, ranges and pixels stay
// finite.
constexpr double kValueLimit = 1e300;
// Values a group shows at most: a range may name the whole sheet (some
// 8 million cells), each looked up at every paint, where no page has room
// for more than a few hundred bars.
constexpr int kMaxGroupValues = 1000;

// The end of the string counts as a break, so a reference that closes the string is complete.
bool isBreak(const QString& s, int i) { return i >= s.size() || s.at(i).isSpace(); }

// The end of a coordinate's letters and digits starting at i.
int coordinateEnd(const QString& s, int i)
{
    // Letters first, then digits: "AB12:C3" from 0 gives 4, the index of the colon. "A1B" gives 2,
    // where the B is neither a break nor a colon, so sourceOf does not take it as a reference.
    while (i < s.size() && s.at(i).isLetter())
        ++i;
    while (i < s.size() && s.at(i).isDigit())
        ++i;
    return i;
}

// Whitespace-separated tokens (any Unicode white space).
int tokenCount(const QString& s)
{
    int n = 0;
    bool inToken = false;
    for (const QChar c : s) {
        const bool space = c.isSpace();
        // A token is counted at its first character, so leading, trailing and repeated spaces add
        // nothing: " 30  10 " gives 2.
        if (!space && !inToken)
            ++n;
        inToken = !space;
    }
    return n;
}

double toValue(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Text that is no number counts as 0 rather than being skipped, so the values after it keep
    // their indexes. "1e305" is taken as 1e300, while "1e400" overflows a double and becomes 0.
    if (!ok || !std::isfinite(v))
        return 0.0;
    return qBound(-kValueLimit, v, kValueLimit);
}

} // namespace

const quint32 CDrawObject_Geometry_Chart::rgbChartDataGroup[12] = {
    0xff7d9ec0, 0xffea8066, 0xff8b8b00, 0xff33cccc, 0xff3cb371, 0xffff6820,
    0xff009300, 0xff388e8e, 0xff7b7bc0, 0xffffd700, 0xff00ccff, 0xffffad5b};

CDrawObject_Geometry_Chart::CDrawObject_Geometry_Chart(unsigned short nPoints, long width, long height)
    : CDrawObject_Basic_RectShapeObject(nPoints, width, height)
{
    m_nExactPointCount = 4;
    m_arrGroupName << QString();
    // The same sample values are offered by GiveDataPage when the chart has no groups; the name
    // list gets its entry along with them, as both lists must stay equally long.
    m_arrGroupValue << QStringLiteral("30 10 40 20 50");
    m_propFill.m_nKind = 1;
    m_propFill.m_nColor = 0xffffffff;
    m_fillPlot.m_nKind = 1;
    m_fillPlot.m_nColor = 0xffc0c0c0;
    m_linePlotFrame.m_nColor = 0xffa0a0a4;
    m_lineXGridMinor.m_nStyle = 2;
    m_lineYGridMinor.m_nStyle = 2;
}

CDrawObject_Geometry_Chart::~CDrawObject_Geometry_Chart() = default;

void CDrawObject_Geometry_Chart::Assign(CDrawObject* pSource)
{
    CDrawObject_Basic_RectShapeObject::Assign(pSource);
    auto* other = dynamic_cast<CDrawObject_Geometry_Chart*>(pSource);
    // A source of another class gives only what the base class copies, and so does the chart
    // itself.
    if (!other || other == this)
        return;
    // The styles travel in their block too; the font and the bar gap have
    // none and are copied here.
    m_fillPlot = other->m_fillPlot;
    m_linePlotFrame = other->m_linePlotFrame;
    m_lineXGridMajor = other->m_lineXGridMajor;
    m_lineXGridMinor = other->m_lineXGridMinor;
    m_lineYGridMajor = other->m_lineYGridMajor;
    m_lineYGridMinor = other->m_lineYGridMinor;
    // A new member that no saved block carries has to be copied here like these two.
    m_fontChart = other->m_fontChart;
    m_byBarGap = other->m_byBarGap;
}

// --- the record --------------------------------------------------------------------

void CDrawObject_Geometry_Chart::OnSaveDeriveProperty(QIODevice* pDevice)
{
    CDrawObject_Basic_RectShapeObject::OnSaveDeriveProperty(pDevice);
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_CHART, 0);
    DxWrite<quint16>(pDevice, m_wChartKind);
    WriteString(m_strTitle, pDevice);
    // Only complete pairs are stored: four names and three values give three groups. The count
    // field has 16 bits, so both loops stop at the same 65535 as the count written, or a reader
    // would lose its place.
    const int n = std::min(m_arrGroupName.size(), m_arrGroupValue.size());
    DxWrite<quint16>(pDevice, quint16(std::min(n, 0xFFFF)));
    for (int g = 0; g < n && g < 0xFFFF; ++g)
        WriteString(m_arrGroupName[g], pDevice);
    // All names come before all values; the loader reads them as two runs, not as pairs.
    for (int g = 0; g < n && g < 0xFFFF; ++g)
        WriteString(m_arrGroupValue[g], pDevice);
    WriteString(m_strXLabel, pDevice);
    WriteString(m_strXAxisText, pDevice);
    WriteString(m_strYAxisText, pDevice);
    // The order of these nine bytes is the format: the loader assigns them by position, b[0] to
    // b[8].
    for (quint8 b : {m_bShowData, m_bShowLegend, m_byLegendPos, m_bShowXAxis, m_bShowYAxis, m_bXGridMajor,
                     m_bXGridMinor, m_bYGridMajor, m_bYGridMinor})
        DxWrite<quint8>(pDevice, b);
    block.End();

    CSaveFileBlockTag styles;
    // The styles have a block of their own, so a record without it leaves the styles the chart
    // already has. The fill m_propFill and the line m_propLine are not part of it.
    styles.Begin(pDevice, DX_TAG_CHART_STYLES, 0);
    m_fillPlot.Write(pDevice);
    for (const tagPropertyLine* line : {&m_linePlotFrame, &m_lineXGridMajor, &m_lineXGridMinor, &m_lineYGridMajor,
                                        &m_lineYGridMinor})
        line->Write(pDevice);
    styles.End();
}

bool CDrawObject_Geometry_Chart::OnLoadDeriveProperty(QIODevice* pDevice, quint16 nTag, quint32 nLength)
{
    // Taken before anything is read, as nLength counts from the current position; every later
    // length check is made against this end.
    const qint64 end = pDevice->pos() + qint64(nLength);
    if (nTag == DX_TAG_CHART_STYLES) {
        // Read into locals first, so that a block that ends early changes none of the styles. The
        // lines follow in the order in which they were saved.
        tagPropertyFill plot;
        tagPropertyLine lines[5];
        if (!plot.Read(pDevice, end))
            return false;
        for (tagPropertyLine& line : lines) {
            if (!line.Read(pDevice, end))
                return false;
        }
        m_fillPlot = plot;
        m_linePlotFrame = lines[0];
        m_lineXGridMajor = lines[1];
        m_lineXGridMinor = lines[2];
        m_lineYGridMajor = lines[3];
        m_lineYGridMinor = lines[4];
        return true;
    }
    // Tags that are not the chart's own belong to the base class.
    if (nTag != DX_TAG_CHART)
        return CDrawObject_Basic_RectShapeObject::OnLoadDeriveProperty(pDevice, nTag, nLength);

    // Read whole into copies: a block cut short leaves the chart as it was.
    quint16 kind = 0, n = 0;
    QString title;
    if (!DxHasBytes(pDevice, 2, end) || !DxRead(pDevice, kind))
        return false;
    ReadString(title, pDevice, end);
    if (!DxHasBytes(pDevice, 2, end) || !DxRead(pDevice, n))
        return false;
    // Each string takes at least its length field: a count the block cannot
    // hold is refused before anything is read for it.
    const qint64 least = g_bNlfFileFlag ? 1 : 4;
    // Two strings per group: with 4-byte length fields, a count of 3 needs at least 24 bytes left,
    // with 1-byte fields 6.
    if (!DxHasBytes(pDevice, qint64(n) * 2 * least, end))
        return false;
    QStringList names, values;
    for (int g = 0; g < n; ++g) {
        names << QString();
        ReadString(names.last(), pDevice, end);
    }
    for (int g = 0; g < n; ++g) {
        values << QString();
        ReadString(values.last(), pDevice, end);
    }
    QString texts[3];
    for (QString& t : texts)
        ReadString(t, pDevice, end);
    quint8 b[9] = {};
    if (!DxHasBytes(pDevice, 9, end))
        return false;
    for (quint8& v : b)
        DxRead(pDevice, v);
    // From here on nothing can fail, so the chart changes as a whole.
    m_wChartKind = kind;
    m_strTitle = title;
    m_arrGroupName = names;
    m_arrGroupValue = values;
    m_strXLabel = texts[0];
    m_strXAxisText = texts[1];
    m_strYAxisText = texts[2];
    m_bShowData = b[0];
    m_bShowLegend = b[1];
    m_byLegendPos = b[2];
    m_bShowXAxis = b[3];
    m_bShowYAxis = b[4];
    m_bXGridMajor = b[5];
    m_bXGridMinor = b[6];
    m_bYGridMajor = b[7];
    m_bYGridMinor = b[8];
    return true;
}

// --- values ---------------------------------------------------------------------------

int CDrawObject_Geometry_Chart::GroupValueCount(const QString& value)
{
    if (value.isEmpty())
        return 0;
    // The first character decides how the string is counted: a letter means a reference, anything
    // else a list of numbers.
    if (!value.at(0).isLetter())
        return std::min(tokenCount(value), kMaxGroupValues);
    unsigned short r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // Text that starts with a letter but is no reference still takes one place, which is shown as
    // 0.
    if (!GetColRowFromCoord(value, r1, c1))
        return 1;
    // Without a colon both corners are the same cell and the count is 1. "A1:C2" gives 2 rows by 3
    // columns, 6 values. The product is formed in 64 bits and then cut to kMaxGroupValues.
    const int colon = value.indexOf(QLatin1Char(':'));
    if (!GetColRowFromCoord(colon < 0 ? value : value.mid(colon + 1), r2, c2))
        return 1;
    return int(std::min<qint64>((std::abs(r2 - r1) + 1) * qint64(std::abs(c2 - c1) + 1), kMaxGroupValues));
}

namespace {

// Where a group's values come from: its first reference (a cell, or a range
// read row by row) for the indexes it covers, the space-separated parts of
// the string for the others.
struct GroupSource
{
    qint64 cells = 0; // indexes read from the table
    // The top left cell and the width of the range. cols stays at least 1, since valueAt and
    // ReadValues divide by it.
    int top = 0, left = 0, cols = 1;
    QStringList parts;
};

GroupSource sourceOf(const QString& s)
{
    // Left as it is, with no cells and no parts, the source gives 0 for every index.
    GroupSource g;
    if (s.isEmpty())
        return g;
    unsigned short r1 = 0, c1 = 0;
    if (s.at(0).isLetter() && GetColRowFromCoord(s, r1, c1)) {
        // Only the first reference of the string counts.
        const int first = coordinateEnd(s, 0);
        // A single cell, as in "A1" or "A1 5 6".
        if (isBreak(s, first)) {
            g.cells = 1;
            g.top = r1;
            g.left = c1;
        } else if (s.at(first) == QLatin1Char(':')) {
            unsigned short r2 = 0, c2 = 0;
            const QString rest = s.mid(first + 1);
            // The second corner must be complete as well; otherwise cells stays 0 and the whole
            // string is read as parts.
            if (GetColRowFromCoord(rest, r2, c2) && isBreak(rest, coordinateEnd(rest, 0))) {
                // The corners may be given in any order: "B2:A1" covers the same four cells as
                // "A1:B2", with cols 2.
                g.top = std::min(r1, r2);
                g.left = std::min(c1, c2);
                g.cols = std::abs(c2 - c1) + 1;
                g.cells = (std::abs(r2 - r1) + 1) * qint64(g.cols);
            }
        }
    }
    // The reference stays among the parts, so the positions do not shift: in "A1 5 6" index 0 is
    // read from the cell and index 1 is the 5.
    g.parts = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return g;
}

// Value index of a group; cell(row, col) reads a table cell.
template <typename Cell>
double valueAt(const GroupSource& g, int index, Cell cell)
{
    // Row by row: in a range 3 columns wide, index 4 lies one row below the top and one column
    // right of the left edge.
    if (index < g.cells)
        return cell(g.top + index / g.cols, g.left + index % g.cols);
    // Indexes past the end give 0, so a group shorter than the longest one is filled up with
    // zeros.
    return index < g.parts.size() ? toValue(g.parts[index]) : 0.0;
}

// A cell's value as the chart shows it: a number or a logical value, finite
// and within the limits; anything else is 0.
double shownValue(int kind, const tagValue& value)
{
    if ((kind != 0 && kind != 2) || !std::isfinite(value.dValue))
        return 0.0;
    // The same limit as for typed numbers, so that cells and text behave alike in sums and ranges.
    return qBound(-kValueLimit, value.dValue, kValueLimit);
}

} // namespace

double CDrawObject_Geometry_Chart::CellValue(int row, int col)
{
    // A chart whose parent is no paragraph area has no table to read, so its references show 0.
    auto* area = dynamic_cast<CDXParaTypesetArea*>(GetParentTypesetArea());
    if (!area)
        return 0.0;
    tagValue value;
    const int kind = area->GetCellValue(value, row, col);
    return shownValue(kind, value);
}

double CDrawObject_Geometry_Chart::GetValue(int group, int index)
{
    if (group < 0 || group >= m_arrGroupValue.size() || index < 0)
        return 0.0;
    // While m_pPaintValues is set, its values are used as they are, and a change to the groups or
    // the table does not show through it. Indexes it does not cover are looked up below.
    if (m_pPaintValues && group < m_pPaintValues->size() && index < m_pPaintValues->at(group).size())
        return m_pPaintValues->at(group).at(index);
    // Parses the group's string anew at each call; code that needs many values is better served by
    // ReadValues.
    return valueAt(sourceOf(m_arrGroupValue[group]), index, [this](int r, int c) { return CellValue(r, c); });
}

QVector<QVector<double>> CDrawObject_Geometry_Chart::ReadValues(int count)
{
    // Returns one row of exactly count values for each group. The sources are parsed first,
    // because the last table row needed must be known before the walk over the lines.
    QVector<GroupSource> sources;
    int lastRow = -1;
    for (const QString& value : qAsConst(m_arrGroupValue)) {
        sources.append(sourceOf(value));
        const GroupSource& g = sources.last();
        // Only cells below count are read: a range from row 1, 3 columns wide and 12 cells large,
        // needs just row 2 as its last for a count of 5, since (5 - 1) / 3 is 1.
        if (g.cells > 0 && count > 0)
            lastRow = std::max<int>(lastRow, g.top + int((std::min<qint64>(g.cells, count) - 1) / g.cols));
    }
    // The table rows of the text up to the last one read, in one walk over
    // its lines, where each cell looked up alone counts them from the top.
    QVector<CTable*> rows;
    auto* area = dynamic_cast<CDXParaTypesetArea*>(GetParentTypesetArea());
    const long lines = area ? area->GetLineCount() : 0;
    // Rows are numbered from 0 over all table lines of the area, and lines that are no table rows
    // are passed over. Without any reference lastRow is -1 and the walk ends before its first
    // line.
    for (long i = 0; i < lines && rows.size() <= lastRow; ++i)
        if (CTable* pRow = area->IsTableLine(i))
            rows.append(pRow);
    auto cell = [&rows](int r, int c) {
        tagValue value;
        value.dValue = 0.0;
        // A reference below the last table row gets a kind that shownValue turns into 0.
        const int kind = r < rows.size() ? DXTableCellValue(rows.at(r), c, value) : 4;
        return shownValue(kind, value);
    };
    QVector<QVector<double>> values(sources.size());
    for (int g = 0; g < sources.size(); ++g) {
        values[g].resize(count);
        for (int i = 0; i < count; ++i)
            values[g][i] = valueAt(sources.at(g), i, cell);
    }
    return values;
}

int CDrawObject_Geometry_Chart::ValueCount() const
{
    // The longest group sets the count. It starts at 1, so a chart without groups still has one
    // place.
    int count = 1;
    for (const QString& value : qAsConst(m_arrGroupValue))
        count = std::max(count, GroupValueCount(value));
    return count;
}

int CDrawObject_Geometry_Chart::CalcValueCount(double& min, double& max)
{
    const int count = ValueCount();
    // Starts with the limits the wrong way round, so that the first value replaces both. Without
    // groups and with a kind other than 2 they stay so, and CalcYScale then makes them 0 and 1.
    min = 1.797693e308;
    max = -1.797693e308;
    const int groups = m_arrGroupValue.size();
    for (int i = 0; i < count; ++i) {
        // In this kind the groups' values at one index add up, positive and negative ones apart:
        // 30, 20 and -10 reach from -10 to 50. As both sums start at 0, the range includes 0 here.
        if (m_wChartKind == 2) {
            double positive = 0, negative = 0;
            for (int g = 0; g < groups; ++g) {
                const double v = GetValue(g, i);
                (v >= 0 ? positive : negative) += v;
            }
            max = std::max(max, positive);
            min = std::min(min, negative);
        } else {
            for (int g = 0; g < groups; ++g) {
                const double v = GetValue(g, i);
                min = std::min(min, v);
                max = std::max(max, v);
            }
        }
    }
    return count;
}

double CDrawObject_Geometry_Chart::CalcYScale(double& min, double& max)
{
    // The range always takes in zero: values from 10 to 50 are scaled from 0.
    if (max < 0)
        max = 0;
    if (min > 0)
        min = 0;
    // Must come before the logarithm below, which has no finite value for 0.
    if (max == 0 && min == 0) {
        max = 1;
        return 1.0;
    }
    // The larger side sets the step for both. For 50 the power of ten is 10 and r is 5, so the
    // step becomes 5; for 20, r is 2 and the step 2; for 80, r is 8 and the step stays 10.
    const double m = std::max(std::abs(min), std::abs(max));
    double step = std::pow(10.0, std::trunc(std::log10(m)));
    const double r = m / step;
    if (r <= 2)
        step = step / 5;
    else if (r <= 5)
        step = step * 0.5;
    // Each end that is not 0 moves to a multiple of the step beyond its value: with step 5, a max
    // of 50 becomes 55 and a min of -12 becomes -15. An end at 0 stays there.
    if (max != 0)
        max = (std::trunc(std::abs(max) / step) + 1) * step;
    if (min != 0)
        min = -(std::trunc(std::abs(min) / step) + 1) * step;
    return step;
}

// --- the data of the pages -------------------------------------------------------------

void CDrawObject_Geometry_Chart::GiveDataPage(QStringList& names, QStringList& values, QString& xLabel, bool& showData,
                                              bool& showLegend, int& legendPos) const
{
    names = m_arrGroupName;
    values = m_arrGroupValue;
    // An empty chart offers the sample group on the page only; the chart itself gets it when the
    // page is saved.
    if (names.isEmpty()) {
        names << QString();
        values = QStringList{QStringLiteral("30 10 40 20 50")};
    }
    xLabel = m_strXLabel;
    showData = m_bShowData != 0;
    showLegend = m_bShowLegend != 0;
    legendPos = m_byLegendPos;
}

void CDrawObject_Geometry_Chart::TakeDataPage(const QStringList& names, const QStringList& values,
                                              const QString& xLabel, bool showData, bool showLegend, int legendPos)
{
    // The lists passed in must not be the chart's own, which are emptied before the arguments are
    // read.
    m_arrGroupName.clear();
    m_arrGroupValue.clear();
    for (int g = 0; g < std::min(names.size(), values.size()); ++g) {
        // A row is dropped only when name and values are both empty. A name without values stays
        // as a group that shows zeros, and if all rows are dropped the chart has no groups.
        if (names[g].isEmpty() && values[g].isEmpty())
            continue;
        m_arrGroupName << names[g];
        m_arrGroupValue << values[g];
    }
    m_strXLabel = xLabel;
    m_bShowData = showData;
    m_bShowLegend = showLegend;
    m_byLegendPos = quint8(legendPos & 0xFF);
}

void CDrawObject_Geometry_Chart::GiveAxisPage(QString& title, QString& xText, QString& yText, bool* switches) const
{
    title = m_strTitle;
    xText = m_strXAxisText;
    yText = m_strYAxisText;
    // The caller's array needs room for six switches. Their order must be the same in
    // TakeAxisPage, as the page knows them by position only.
    const quint8 s[6] = {m_bShowXAxis, m_bShowYAxis, m_bXGridMajor, m_bXGridMinor, m_bYGridMajor, m_bYGridMinor};
    for (int i = 0; i < 6; ++i)
        switches[i] = s[i] != 0;
}

void CDrawObject_Geometry_Chart::TakeAxisPage(const QString& title, const QString& xText, const QString& yText,
                                              const bool* switches)
{
    m_strTitle = title;
    m_strXAxisText = xText;
    m_strYAxisText = yText;
    quint8* s[6] = {&m_bShowXAxis, &m_bShowYAxis, &m_bXGridMajor, &m_bXGridMinor, &m_bYGridMajor, &m_bYGridMinor};
    for (int i = 0; i < 6; ++i)
        *s[i] = switches[i] ? 1 : 0;
}

void* CDrawObject_Geometry_Chart::StyleRecord(int page)
{
    // Pages 0 to 2 have no style record and get null, which makes ExchangeStyle do nothing for
    // them.
    switch (page) {
    case 3: return &m_propFill;
    case 4: return &m_propLine;
    case 5: return &m_fillPlot;
    case 6: return &m_linePlotFrame;
    case 7: return &m_lineXGridMajor;
    case 8: return &m_lineXGridMinor;
    case 9: return &m_lineYGridMajor;
    case 10: return &m_lineYGridMinor;
    default: return nullptr;
    }
}

void CDrawObject_Geometry_Chart::ExchangeStyle(int page, CObjectPropertySheet* sheet, bool toPage)
{
    void* record = StyleRecord(page);
    if (!record)
        return;
    // Both the sheet's class and the page must fit. A sheet of the wrong kind is left alone, so no
    // record is ever cast to the other type.
    if (auto* fill = qobject_cast<CPropertyFill*>(sheet); fill && isFillPage(page))
        exchange(fill->m_propertyFill, *static_cast<tagPropertyFill*>(record), toPage);
    else if (auto* line = qobject_cast<CPropertyLine*>(sheet); line && !isFillPage(page))
        exchange(line->m_propertyLine, *static_cast<tagPropertyLine*>(record), toPage);
}

void CDrawObject_Geometry_Chart::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    // The order of the sheets gives the page index used by all the exchange methods. They are made
    // without a parent and handed over in pages; nothing here deletes them.
    pages << new CPropertyChartType(nullptr) << new CPropertyChartData(nullptr) << new CPropertyChartAxis(nullptr);
    for (int page = 3; page < kPageCount; ++page)
        pages.append(isFillPage(page) ? static_cast<CObjectPropertySheet*>(new CPropertyFill(nullptr))
                                      : new CPropertyLine(nullptr));
    for (const char* key : kPageTitles)
        titles.append(QString::fromLatin1(key));
}

void CDrawObject_Geometry_Chart::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (auto* type = qobject_cast<CPropertyChartType*>(sheet); type && page == 0) {
        type->m_nChartType = m_wChartKind;
    } else if (auto* data = qobject_cast<CPropertyChartData*>(sheet); data && page == 1) {
        GiveDataPage(data->m_listGroupName, data->m_listGroupValue, data->m_strXAxisMark, data->m_bShowData,
                     data->m_bShowLegend, data->m_nLegendPos);
    } else if (auto* axis = qobject_cast<CPropertyChartAxis*>(sheet); axis && page == 2) {
        GiveAxisPage(axis->m_strTitle, axis->m_strXAxisTitle, axis->m_strYAxisTitle, axis->m_bAxisFlags);
    } else {
        // Also reached when a sheet does not fit pages 0 to 2; ExchangeStyle then finds no record
        // and returns.
        ExchangeStyle(page, sheet, true);
    }
}

bool CDrawObject_Geometry_Chart::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page < 0 || page >= kPageCount)
        return false;
    if (auto* type = qobject_cast<CPropertyChartType*>(sheet); type && page == 0) {
        // A stored kind no row shows stays while the user picks none.
        if (type->m_nChartType <= 3)
            m_wChartKind = type->m_nChartType;
    } else if (auto* data = qobject_cast<CPropertyChartData*>(sheet); data && page == 1) {
        TakeDataPage(data->m_listGroupName, data->m_listGroupValue, data->m_strXAxisMark, data->m_bShowData,
                     data->m_bShowLegend, data->m_nLegendPos);
    } else if (auto* axis = qobject_cast<CPropertyChartAxis*>(sheet); axis && page == 2) {
        TakeAxisPage(axis->m_strTitle, axis->m_strXAxisTitle, axis->m_strYAxisTitle, axis->m_bAxisFlags);
    } else {
        ExchangeStyle(page, sheet, false);
    }
    // True means that the page index is valid, not that anything was changed: a sheet that does
    // not fit its page also ends here.
    return true;
}

CDrawObject* DXMakeChart(const DXClassIdRow& row)
{
    // The caller receives a new object and has to delete it or pass it on. The row supplies the
    // points and the default size, the constructor the sample data and styles.
    return new CDrawObject_Geometry_Chart(static_cast<unsigned short>(row.points), row.DefaultWidth(),
                                          row.DefaultHeight());
}
