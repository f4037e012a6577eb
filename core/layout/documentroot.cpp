/*
 * Holds the data a whole document shares and maps between logical lengths (0.01 mm, 2540 to the
 * inch), twips and device pixels. Text refers to fonts, paragraphs and items by number; a number
 * is a position in a descriptor table, found by value or added at the end, so saving and loading
 * keep the table order. Logical y runs on from page to page without gaps, while device y adds a
 * pixel gap at each page, and both directions depend on zoom, resolution and page setup. Embedded
 * hyperlink data is kept once with a list of its users. One global block stores the tables,
 * levels, contents range and page setup.
 */
#include "layout/documentroot.h"

#include "document/propertydialoghandle.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/pageinfo.h"
#include "foundation/paradescr.h"
#include "layout/fontmetricscache.h"
#include "layout/hyperlinkopen.h"

#include <cmath>
#include <memory>

namespace {

// The global block and its records: descriptor tables, list and contents
// levels, the contents range, page setup and the slide switch.
enum Tag : quint16 {
    // These numbers are written to the file as record tags and switched on when loading, so
    // changing one makes existing records unrecognised.
    kGlobal = 2, kPageSetup = 103,
    kFonts = 201, kParas = 202, kItems = 203, kListLevels = 204, kContentLevels = 205,
    kContentRange = 206, kSlideSwitch = 2201
};
// Ends a slot list in place of an index, so no slot can ever have this number.
constexpr quint16 kSlotListEnd = 0xFFFF;

// The largest media index a link may name; the list grows to it with empty
// entries.
constexpr int kMaxMediaIndex = 32767;

// Returns the position of the first entry equal in value to descr, or -1 when there is none and
// add is false. An added entry is a copy owned by the table; the caller keeps its own object,
// which may be a local one. Null entries in the table are skipped.
template <typename T>
int findOrAdd(QVector<T*>& table, T* descr, bool add)
{
    if (!descr)
        return -1;
    for (int i = 0; i < table.size(); ++i) {
        if (table[i] && *table[i] == *descr)
            return i;
    }
    if (!add)
        return -1;
    table.append(new T(*descr));
    return table.size() - 1;
}

// n descriptors of a table record; each must consume bytes of the record.
template <typename T>
bool readTable(QIODevice* dev, qint64 end, QVector<T*>& table)
{
    quint32 n = 0;
    if (!DxRead(dev, n))
        return false;
    // The count comes from the file, so each round demands remaining bytes and real progress; a
    // huge count then fails at the record end instead of filling memory. Entries are appended, and
    // those read before a failure stay in the table.
    for (quint32 i = 0; i < n; ++i) {
        const qint64 before = dev->pos();
        if (DxBytesLeft(dev, end) <= 0)
            return false;
        auto descr = std::make_unique<T>();
        if (!descr->Read(dev, end) || dev->pos() <= before)
            return false;
        table.append(descr.release());
    }
    return true;
}

// Positions in the table are the ids used elsewhere. A null entry is therefore written as a
// default descriptor: leaving it out would shift each later id down by one and contradict the
// count already written.
template <typename T>
void writeTable(QIODevice* dev, quint16 tag, const QVector<T*>& table)
{
    CSaveFileBlockTag block;
    block.Begin(dev, tag, 0);
    DxWrite<quint32>(dev, quint32(table.size()));
    for (T* descr : table) {
        if (descr)
            descr->Write(dev);
        else
            T().Write(dev);
    }
    block.End();
}

// Writes only the slots in use, each preceded by its index, so free slots cost nothing. With slots
// 0 and 3 in use the record holds 0, entry, 3, entry, 0xFFFF.
template <typename T>
void writeSlots(QIODevice* dev, quint16 tag, const T* entries, int count)
{
    CSaveFileBlockTag block;
    block.Begin(dev, tag, 0);
    for (int i = 0; i < count; ++i) {
        if (entries[i].m_nKind == CItemDescr::FreeEntry)
            continue;
        DxWrite<quint16>(dev, quint16(i));
        entries[i].Write(dev);
    }
    DxWrite<quint16>(dev, kSlotListEnd);
    block.End();
}

// Slot records up to 0xFFFF; an index past the table is read and dropped.
template <typename T>
bool readSlots(QIODevice* dev, qint64 end, T* entries, int count)
{
    for (;;) {
        quint16 index = 0;
        // Running out of bytes before the end marker is a failure; a slot list is complete only
        // with its 0xFFFF.
        if (DxBytesLeft(dev, end) < 2 || !DxRead(dev, index))
            return false;
        if (index == kSlotListEnd)
            return true;
        const qint64 before = dev->pos();
        // An entry has no length of its own, so one with an index past the table must still be
        // parsed to reach the next index; scratch takes it and is thrown away. Slots the record
        // doesn't name keep their values.
        T scratch;
        T& target = index < count ? entries[index] : scratch;
        if (!target.Read(dev, end) || dev->pos() <= before)
            return false;
    }
}

} // namespace

// The members from here to the colours are static: one value serves all document roots in the
// process, and a change through one shows in the others.
bool CDXDocumentRoot::m_bShowParaMark = true;
bool CDXDocumentRoot::m_bMathMode = false;
bool CDXDocumentRoot::m_bDrawObjectKeyPointMode = true;
bool CDXDocumentRoot::m_bDrawObjectHotJoinMode = true;
quint8 CDXDocumentRoot::m_byLineShiftStepAngle = 15;
bool CDXDocumentRoot::m_bDrawObjectSelectMode = false;
qint16 CDXDocumentRoot::m_fObjectMouseSelectMode = 0;
qint16 CDXDocumentRoot::m_fMouseLButtonMode = 0;
CDrawObject* CDXDocumentRoot::m_pLastComboMinusObj = nullptr;
quint8 CDXDocumentRoot::m_fFindDirection = 0;
bool CDXDocumentRoot::m_bDispInfoWhenChangingSize = false;
bool CDXDocumentRoot::m_bDispInfoWhenFocusDrawObject = false;
bool CDXDocumentRoot::m_bShowAllHeaderFooterObject = false;
QRect* CDXDocumentRoot::m_prcMeta = nullptr;
quint32 CDXDocumentRoot::m_colorDragTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorFrameTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorMoveTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorRotateTag = 0xff5454cc;
quint32 CDXDocumentRoot::m_colorComboFrame = 0xffccccff;
quint32 CDXDocumentRoot::m_colorTempComboFrame = 0xff6666cc;
quint32 CDXDocumentRoot::m_colorHotJoin = 0xffc00000;
quint32 CDXDocumentRoot::m_colorHighLight = 0xffff0000;
quint32 CDXDocumentRoot::m_colorHighLight1 = 0xff0000ff;
quint32 CDXDocumentRoot::m_colorTextHyperLinkBack = 0xffc0c0c0;
quint32 CDXDocumentRoot::m_colorDragShape = 0xff6666cc;
quint32 CDXDocumentRoot::m_colorPreHotJoinXor = 0xffff0000;

CDXDocumentRoot::CDXDocumentRoot(CDXDocument* document) : m_pDocument(document) {}

// The three tables own their descriptors, so pointers handed out by GetFontDescr and GetParaDescr
// end with the root. The hyperlink pointers in the media list are not owned and are not deleted
// here.
CDXDocumentRoot::~CDXDocumentRoot()
{
    qDeleteAll(m_arrFontDescr);
    qDeleteAll(m_arrParaDescr);
    qDeleteAll(m_arrItemDescr);
}

double CDXDocumentRoot::zoom() const
{
    // The zoom commands never store less than 0.1; a zero factor would
    // divide by zero in every inverse mapping.
    return m_dZoom > 0.0 ? m_dZoom : 1.0;
}

// An unset resolution counts as 72, which also keeps the divisions in the pixel conversions away
// from zero.
double CDXDocumentRoot::dpiX() const { return m_nLogPixelsX > 0 ? m_nLogPixelsX : 72; }
double CDXDocumentRoot::dpiY() const { return m_nLogPixelsY > 0 ? m_nLogPixelsY : 72; }

// Adds a half before truncating, so positive lengths round to the nearest pixel. At 72 dpi and
// zoom 1, 35 gives 0.99 + 0.5 and so 1 pixel.
long CDXDocumentRoot::MMToPixel(long v) const
{
    return long(std::trunc(dpiX() * (double(v) * zoom()) / 2540.0 + 0.5));
}

// Truncates toward zero: at 72 dpi and zoom 1, one pixel is 35.28 and gives 35, which MMToPixel
// turns back into 1.
long CDXDocumentRoot::PixelToMM(long p) const
{
    return long(std::trunc(double(p) * 2540.0 / dpiX() / zoom()));
}

// Unlike MMToPixel this adds no half, so the fraction is dropped: at 72 dpi and zoom 1, 39 twips
// are 1.95 pixels and give 1.
long CDXDocumentRoot::TwipsToPixel(long t) const
{
    return long(std::trunc(dpiX() * (double(t) * zoom()) / 1440.0));
}

long CDXDocumentRoot::PixelToTwips(long p) const
{
    return long(std::trunc(double(p) * 1440.0 / dpiX() / zoom()));
}

double CDXDocumentRoot::DblMMToPixel(double v) const { return v * zoom() * dpiX() / 2540.0; }
double CDXDocumentRoot::DblTwipsToPixel(double t) const { return t * zoom() * dpiX() / 1440.0; }
// Whole-number conversions lose the fraction, so a value should not be passed back and forth: 1
// twip becomes 1 unit (1.76 cut), and 1 unit becomes 0 twips (0.57 cut). DblTwipsToMM keeps the
// fraction.
long CDXDocumentRoot::MMToTwips(long v) { return long(std::trunc(double(v) * 1440.0 / 2540.0)); }
long CDXDocumentRoot::TwipsToMM(long t) { return long(std::trunc(double(t) * 2540.0 / 1440.0)); }
double CDXDocumentRoot::DblTwipsToMM(double t) { return t * 2540.0 / 1440.0; }

QPoint CDXDocumentRoot::MMToPixel(QPoint p) const
{
    auto conv = [this](int c) { return int(std::trunc(double(c) * zoom() * dpiX() / 2540.0 + 0.5)); };
    return QPoint(conv(p.x()), conv(p.y()));
}

QPoint CDXDocumentRoot::PixelToMM(QPoint p) const
{
    return QPoint(int(PixelToMM(long(p.x()))), int(PixelToMM(long(p.y()))));
}

QSize CDXDocumentRoot::PixelToMM(QSize s) const
{
    return QSize(int(PixelToMM(long(s.width()))), int(PixelToMM(long(s.height()))));
}

// Page height in whole pixels, scaled with the horizontal resolution like the other lengths here.
// GetDeviceMap and DeviceYCoordToLogicCoord both build their page stride from it, so pages start
// at the same pixel in both directions.
long CDXDocumentRoot::pagePixelHeight() const
{
    return long(std::trunc(zoom() * double(m_nPageHeight) * dpiX() / 2540.0 + 0.5));
}

long CDXDocumentRoot::LogicXCoordToDeviceCoord(long x) const
{
    return GetDeviceMap().MapX(x);
}

// Logical x 0 lies at the left margin, not the paper edge. The margin is rounded to pixels exactly
// as in GetDeviceMap, so both directions subtract and add the same offset.
long CDXDocumentRoot::DeviceXCoordToLogicCoord(long px) const
{
    const double f = zoom() * dpiX() / 2540.0;
    const long margin = long(std::trunc(double(m_nLeftMargin) * f + 0.5));
    return long(std::trunc(double(px - m_nPageLeftGap - margin) * 2540.0 / dpiX() / zoom()));
}

long CDXDocumentRoot::LogicYCoordToDeviceCoord(long y) const
{
    return GetDeviceMap().MapY(y);
}

// Splits the pixel position into a page and a rest within page plus gap. With height 29700, 72
// dpi, zoom 1 and a gap of 10, a page is 842 pixels and the stride 852: y 1000 is page 1, rest
// 148, and gives 29700 + 4868 = 34568. A rest inside the gap turns negative, so y 855 gives 29700
// - 246 = 29454, near the foot of page 0.
long CDXDocumentRoot::DeviceYCoordToLogicCoord(long py) const
{
    const long stride = pagePixelHeight() + m_nPageGap;
    long page = 0;
    long rest = py;
    if (stride > 0) {
        page = py / stride;
        rest = py % stride;
    }
    return page * m_nPageHeight + long(std::trunc(double(rest - m_nPageGap) * 2540.0 / dpiX() / zoom()));
}

QPoint CDXDocumentRoot::LogicCoordToDeviceCoord(QPoint p) const
{
    return GetDeviceMap().Map(p);
}

// Takes a snapshot of zoom, resolution, page height and margin, so many points can be mapped
// without working out the factors again. It must be fetched anew once any of these change. With a
// left margin of 2540, 72 dpi, zoom 1 and a page left gap of 20, xOffset is 92.
CDXDocumentRoot::DeviceMap CDXDocumentRoot::GetDeviceMap() const
{
    DeviceMap map;
    map.xFactor = zoom() * dpiX() / 2540.0;
    map.xOffset = m_nPageLeftGap + long(std::trunc(double(m_nLeftMargin) * map.xFactor + 0.5));
    map.zoom = zoom();
    map.dpiY = dpiY();
    map.pageHeight = m_nPageHeight;
    map.pageStride = pagePixelHeight() + m_nPageGap;
    map.pageGap = m_nPageGap;
    return map;
}

QRect CDXDocumentRoot::LogicCoordToDeviceCoord(QRect r) const
{
    return QRect(LogicCoordToDeviceCoord(r.topLeft()), LogicCoordToDeviceCoord(r.bottomRight()));
}

QPoint CDXDocumentRoot::DeviceCoordToLogicCoord(QPoint p) const
{
    return QPoint(int(DeviceXCoordToLogicCoord(p.x())), int(DeviceYCoordToLogicCoord(p.y())));
}

// Maps the two corners separately, each with its own page, so a rectangle across a page break
// loses the gap in its logical height.
QRect CDXDocumentRoot::DeviceCoordToLogicCoord(QRect r) const
{
    return QRect(DeviceCoordToLogicCoord(r.topLeft()), DeviceCoordToLogicCoord(r.bottomRight()));
}

// The page is y divided by the page height, held within the existing pages: y 65000 at height
// 29700 gives page 2, or 1 if there are only two pages. Negative positions and a document without
// pages give 0.
long CDXDocumentRoot::GetPageNoByMM(long y)
{
    if (m_nPageHeight <= 0)
        return 0;
    long page = y / m_nPageHeight;
    // Pages known to exist need no count of them all.
    if (page > 0 && page >= GetPageCountAtLeast()) {
        const long count = GetPageCount();
        if (page > count - 1)
            page = count - 1;
    }
    return page < 0 ? 0 : page;
}

// x counts from the left margin, so the paper reaches from minus the margin to the page width less
// the margin. Points exactly on a paper edge are outside.
bool CDXDocumentRoot::IsPointInPage(QPoint p, long page) const
{
    const long top = page * long(m_nPageHeight);
    return -m_nLeftMargin < p.x() && p.x() < m_nPageWidth - m_nLeftMargin && top < p.y()
           && p.y() < top + m_nPageHeight;
}

bool CDXDocumentRoot::IsPointInPage(QPoint p, QPoint ref) const
{
    return IsPointInPage(p, m_nPageHeight > 0 ? long(ref.y() / m_nPageHeight) : 0L);
}

void CDXDocumentRoot::GetDisplayPageRange(int& first, int& last) const
{
    // A display page of 0 or more shows that page alone; a negative one means scrolling through
    // all pages.
    if (m_nDisplayPage >= 0) {
        first = last = m_nDisplayPage;
        return;
    }
    const long top = DeviceYCoordToLogicCoord(long(m_nScrollY));
    const long bottom = DeviceYCoordToLogicCoord(long(m_nScrollY + m_nViewHeight - 1));
    const long h = m_nPageHeight > 0 ? m_nPageHeight : 1;
    // At scroll position 0 the top lies in the gap above page 0 and is slightly negative; integer
    // division still gives page 0. The last page is not limited to the page count, so callers can
    // get a number past the end.
    first = int(top / h);
    last = int(bottom / h);
}

QRect CDXDocumentRoot::GetViewRect() const
{
    return QRect(0, 0, m_nViewWidth, m_nViewHeight);
}

// One id space covers four sources: below 30000 a paragraph table position, from 30000 an item,
// from 60000 a list level, from 61000 a contents level. The last three lead to a paragraph format
// in turn, so 30005 gives the format of item 5. The highest range must be tested first, since its
// ids also pass the lower tests. Unknown ids give null.
CParaDescr* CDXDocumentRoot::GetParaDescr(int id)
{
    if (id < 0)
        return nullptr;
    int format = id;
    if (id >= 61000)
        format = m_arrContentLevel[(id % 100) % kLevelCount].m_nParaFormat;
    else if (id >= 60000)
        format = m_arrListLevel[(id % 100) % kLevelCount].m_nParaFormat;
    else if (id >= 30000) {
        const int item = id - 30000;
        if (item >= m_arrItemDescr.size() || !m_arrItemDescr[item])
            return nullptr;
        format = m_arrItemDescr[item]->m_nParaFormat;
    }
    return format < m_arrParaDescr.size() ? m_arrParaDescr[format] : nullptr;
}

CFontDescr* CDXDocumentRoot::GetFontDescr(int id)
{
    return id >= 0 && id < m_arrFontDescr.size() ? m_arrFontDescr[id] : nullptr;
}

CDXFontMetricsCache& CDXDocumentRoot::FontMetrics()
{
    if (!m_pFontMetrics)
        m_pFontMetrics = std::make_unique<CDXFontMetricsCache>();
    return *m_pFontMetrics;
}

long CDXDocumentRoot::GetFontMM(CFontDescr* descr)
{
    return descr ? long(std::trunc(descr->m_Font.pointSizeF() * 20.0 * 2540.0 / 1440.0)) : 0;
}

double CDXDocumentRoot::GetFontPointSize(CFontDescr* descr)
{
    return descr ? descr->m_Font.pointSizeF() : 0.0;
}

int CDXDocumentRoot::GetFontDsrID(CFontDescr* descr, bool add) { return findOrAdd(m_arrFontDescr, descr, add); }
int CDXDocumentRoot::GetParaDsrID(CParaDescr* descr, bool add) { return findOrAdd(m_arrParaDescr, descr, add); }
int CDXDocumentRoot::GetItemDsrID(CItemDescr* descr, bool add) { return findOrAdd(m_arrItemDescr, descr, add); }

// Changes one attribute, chosen by kind, in a copy and returns the id of that copy, reusing an
// equal descriptor if the table has one. The source stays untouched because other text may use its
// id. A rejected size or unknown kind changes nothing and yields the first descriptor equal to the
// source.
int CDXDocumentRoot::GetChangedFontDsrID(int fontId, int kind, const QString& family, double pointSize,
                                         quint32 colour, bool bold, bool italic, bool underline)
{
    CFontDescr* source = GetFontDescr(fontId);
    if (!source)
        return -1;
    CFontDescr copy(*source);
    switch (kind) {
    case 0: copy.m_Font.setFamily(family); break;
    case 1:
        if (DXIsFontPoints(pointSize))
            copy.m_Font.setPointSizeF(pointSize);
        break;
    case 2: copy.m_nColor = colour; break;
    // 75 and 50 are bold and normal on QFont's 0 to 99 weight scale.
    case 3: copy.m_Font.setWeight(bold ? 75 : 50); break;
    case 4: copy.m_Font.setItalic(italic); break;
    case 5: copy.m_Font.setUnderline(underline); break;
    default: break;
    }
    return GetFontDsrID(&copy, true);
}

int CDXDocumentRoot::GetEmbedHyperLinkMedia(tagHyperLink* link)
{
    if (!link)
        return -1;
    for (int i = 0; i < m_listEmbedHyperLinkMedia.size(); ++i) {
        if (m_listEmbedHyperLinkMedia[i].m_listLinks.contains(link))
            return i;
    }
    return -1;
}

// Lets links name a medium that has not been filled yet: index 5 with two entries appends empty
// entries 2 to 5. A negative index or one above the limit is ignored.
void CDXDocumentRoot::AddHyperLinkToMedia(tagHyperLink* link, int index)
{
    if (!link || index < 0 || index > kMaxMediaIndex)
        return;
    while (m_listEmbedHyperLinkMedia.size() <= index)
        m_listEmbedHyperLinkMedia.append(tagEmbedHyperLinkMedia());
    m_listEmbedHyperLinkMedia[index].m_listLinks.append(link);
}

// Takes out every mention of the link but keeps media left without users, so the indices of the
// others stay valid. RemoveEmbedHyperLinkMedia differs in this.
void CDXDocumentRoot::RemoveHyperLinkFromMedia(tagHyperLink* link)
{
    for (tagEmbedHyperLinkMedia& media : m_listEmbedHyperLinkMedia)
        media.m_listLinks.removeAll(link);
}

int CDXDocumentRoot::GetEmbedHyperLinkMediaCount() const { return m_listEmbedHyperLinkMedia.size(); }

void CDXDocumentRoot::ShellLink(tagHyperLink* link)
{
    if (link)
        DXOpenHyperLink(*link);
}

// Shares one copy among links with the same name and bytes, and returns its index. Size and name
// are compared first, so the full data is compared only for likely matches.
int CDXDocumentRoot::AttachEmbedHyperLinkData(tagHyperLink* link, const QByteArray& data, const QString& name)
{
    if (!link)
        return -1;
    for (int i = 0; i < m_listEmbedHyperLinkMedia.size(); ++i) {
        tagEmbedHyperLinkMedia& media = m_listEmbedHyperLinkMedia[i];
        if (media.m_Data.size() == data.size() && media.m_strName == name && media.m_Data == data) {
            media.m_listLinks.append(link);
            return i;
        }
    }
    tagEmbedHyperLinkMedia media;
    media.m_Data = data;
    media.m_strName = name;
    media.m_listLinks.append(link);
    m_listEmbedHyperLinkMedia.append(media);
    return m_listEmbedHyperLinkMedia.size() - 1;
}

// Drops one use of the link and deletes the medium with its last user, which moves each later
// index down by one. Indices obtained earlier must then be looked up again.
bool CDXDocumentRoot::RemoveEmbedHyperLinkMedia(tagHyperLink* link)
{
    for (int i = 0; i < m_listEmbedHyperLinkMedia.size(); ++i) {
        QList<tagHyperLink*>& users = m_listEmbedHyperLinkMedia[i].m_listLinks;
        const int at = users.indexOf(link);
        if (at < 0)
            continue;
        users.removeAt(at);
        if (users.isEmpty())
            m_listEmbedHyperLinkMedia.removeAt(i);
        // Must return at once: after removeAt the reference users may point to a destroyed entry,
        // and i names a different one.
        return true;
    }
    return false;
}

// Nests the records in one global block, the end mark being written before the block is closed.
// Without page setup, the slide switch record is left out too. Records of fixed size give their
// length at Begin, such as 27 for six 4-byte lengths and three bytes; a new field must raise it.
void CDXDocumentRoot::SaveFileGlobal(QIODevice* device, bool withoutPageSetup)
{
    CSaveFileBlockTag global;
    global.Begin(device, kGlobal, 0);
    writeTable(device, kFonts, m_arrFontDescr);
    writeTable(device, kParas, m_arrParaDescr);
    writeTable(device, kItems, m_arrItemDescr);
    writeSlots(device, kListLevels, m_arrListLevel, kLevelCount);
    writeSlots(device, kContentLevels, m_arrContentLevel, kLevelCount);
    // A negative start means there is no contents range, and loading then leaves the members as
    // they are.
    if (m_nContentStart >= 0) {
        CSaveFileBlockTag range;
        range.Begin(device, kContentRange, 8);
        DxWrite<qint32>(device, m_nContentStart);
        DxWrite<qint32>(device, m_nContentEnd);
    }
    if (!withoutPageSetup) {
        CSaveFileBlockTag page;
        page.Begin(device, kPageSetup, 27);
        for (qint32 v : {m_nPageWidth, m_nPageHeight, m_nLeftMargin, m_nRightMargin, m_nTopMargin,
                         m_nBottomMargin})
            DxWrite<qint32>(device, v);
        DxWrite<quint8>(device, m_bMirrorMargins);
        DxWrite<quint8>(device, m_bLandscape);
        DxWrite<quint8>(device, m_byPaperType);
        CSaveFileBlockTag slide;
        slide.Begin(device, kSlideSwitch, 2);
        DxWrite<quint8>(device, m_bySlideSwitchMode);
        DxWrite<quint8>(device, m_bySlideSwitchSeconds);
    }
    DxWriteEndMark(device);
    global.End();
}

// Reads the records inside the global block in whatever order they come, up to its end. Table
// records append to what is already there, so ids match the file only if the tables were empty. A
// broken record stops the loop and returns false, with earlier records kept.
bool CDXDocumentRoot::LoadFileGlobal(QIODevice* device, qint64 end)
{
    if (!device)
        return false;
    bool ok = true;
    while (ok) {
        quint16 tag = 0;
        quint32 length = 0;
        qint64 recordEnd = 0;
        const DxBlockStep step = DxNextBlock(device, end, tag, length, recordEnd);
        if (step == DxBlockStep::End)
            break;
        if (step == DxBlockStep::Broken) {
            ok = false;
            break;
        }
        switch (tag) {
        case kFonts: ok = readTable(device, recordEnd, m_arrFontDescr); break;
        case kParas: ok = readTable(device, recordEnd, m_arrParaDescr); break;
        case kItems: ok = readTable(device, recordEnd, m_arrItemDescr); break;
        case kListLevels: ok = readSlots(device, recordEnd, m_arrListLevel, kLevelCount); break;
        case kContentLevels: ok = readSlots(device, recordEnd, m_arrContentLevel, kLevelCount); break;
        case kContentRange: {
            qint32 start = 0, stop = 0;
            ok = DxRead(device, start) && DxRead(device, stop);
            if (ok) {
                m_nContentStart = start;
                m_nContentEnd = stop;
            }
            break;
        }
        case kPageSetup: {
            qint32 v[6] = {};
            quint8 b[3] = {};
            // After a failed read the short circuit skips the remaining ones. Members are set only
            // once all nine values are in, so a cut record leaves the page setup as it was.
            for (qint32& x : v)
                ok = ok && DxRead(device, x);
            for (quint8& x : b)
                ok = ok && DxRead(device, x);
            if (ok) {
                // Within what page setup admits, so that no layout of the
                // page overflows.
                m_nPageWidth = DXBoundPageSide(v[0], kDXMaxPageWidth);
                m_nPageHeight = DXBoundPageSide(v[1], kDXMaxPageHeight);
                // The margins are bounded against the page sides just stored, so the sides have to
                // be set first.
                DXBoundMargins(m_nPageWidth, v[2], v[3]);
                DXBoundMargins(m_nPageHeight, v[4], v[5]);
                m_nLeftMargin = v[2];
                m_nRightMargin = v[3];
                m_nTopMargin = v[4];
                m_nBottomMargin = v[5];
                m_bMirrorMargins = b[0];
                m_bLandscape = b[1];
                m_byPaperType = b[2];
            }
            break;
        }
        case kSlideSwitch:
            ok = DxRead(device, m_bySlideSwitchMode) && DxRead(device, m_bySlideSwitchSeconds);
            break;
        default:
            g_bMissingHigherInfo = true;
            break;
        }
        // Continues at the record end whatever the case consumed, which skips unknown records and
        // extra bytes at the end of known ones.
        ok = ok && device->seek(recordEnd);
    }
    // Runs after a failed load as well, so font id 0 and paragraph id 0 have a descriptor in
    // either case.
    if (m_arrFontDescr.isEmpty())
        m_arrFontDescr.append(new CFontDescr);
    if (m_arrParaDescr.isEmpty())
        m_arrParaDescr.append(new CParaDescr);
    return ok;
}
