// Pictures of the document: a rectangle or one object rendered at zoom 1
// on the 72-dpi grid (times the chosen resolution / 72), to the clipboard,
// an image file or a device; and the content-zone preview.

#include "document/dratypesetarea.h"

#include "document/filemessage.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"

#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rows painted in one go: the raster engine's coordinates stay well inside
// what it handles exactly, whatever the height of the zone.
constexpr int kStripRows = 4096;
// The values GetObjectList takes here. The content zone, the extent in SaveAsImage and the
// first-line measurement walk the same three lists, so a value added or removed changes what
// counts as floating in each of them.
constexpr unsigned char kFloatingLists[] = {0x40, 0x80, 0x10};
// Pixels of the largest content preview; a larger zone is drawn smaller, so
// that a document is always handed back with a picture.
constexpr double kMaxPreviewPixels = double(1 << 26);

// The view state a rendering changes, put back when it ends.
struct ViewState
{
    // Copies the view as it stands, so it has to be built before enterRendering overwrites the
    // fields.
    explicit ViewState(CDXDraTypesetArea* root)
        : m_pRoot(root), zoom(root->m_dZoom), scrollX(root->m_nScrollX), scrollY(root->m_nScrollY),
          leftGap(root->m_nPageLeftGap), gap(root->m_nPageGap), width(root->m_nPageWidth),
          height(root->m_nPageHeight), left(root->m_nLeftMargin), right(root->m_nRightMargin),
          top(root->m_nTopMargin), bottom(root->m_nBottomMargin)
    {
    }
    // Runs on each way out of RenderRectToImage, the early returns with a null image included. The
    // line places settled by enterRendering are not among the values put back.
    ~ViewState()
    {
        m_pRoot->m_dZoom = zoom;
        m_pRoot->m_nScrollX = scrollX;
        m_pRoot->m_nScrollY = scrollY;
        m_pRoot->m_nPageLeftGap = leftGap;
        m_pRoot->m_nPageGap = gap;
        m_pRoot->m_nPageWidth = width;
        m_pRoot->m_nPageHeight = height;
        m_pRoot->m_nLeftMargin = left;
        m_pRoot->m_nRightMargin = right;
        m_pRoot->m_nTopMargin = top;
        m_pRoot->m_nBottomMargin = bottom;
        // The rendering points this static at a local rectangle, so it is cleared here and not
        // left dangling.
        CDXDraTypesetArea::m_prcMeta = nullptr;
    }
    CDXDraTypesetArea* m_pRoot;
    double zoom;
    qint64 scrollX, scrollY;
    qint32 leftGap, gap, width, height, left, right, top, bottom;
};

void enterRendering(CDXDraTypesetArea* root, double zoom)
{
    // The lines are placed on the document's pages before the one endless
    // page of the rendering stands in for them.
    root->SettleLinePlaces();
    root->m_dZoom = zoom;
    root->m_nPageLeftGap = 0;
    root->m_nPageGap = 0;
    // The page shrinks to its text width, which needs the margins before they are set to zero
    // below: 21000 wide with margins of 3000 on both sides becomes 15000.
    root->m_nPageWidth = root->m_nPageWidth - root->m_nLeftMargin - root->m_nRightMargin;
    root->m_nPageHeight = 0x20000000; // one endless page
    root->m_nLeftMargin = root->m_nRightMargin = root->m_nTopMargin = root->m_nBottomMargin = 0;
}

// Image formats that store transparency; the picture is written to them as
// rendered. Every other format has no alpha channel and would turn the
// transparent ground black, so the picture is laid on white for it.
bool keepsTransparency(const QByteArray& format)
{
    // The comparison is exact and lower case; a caller passing "PNG" would get the white ground.
    static const char* const kAlphaFormats[] = {"png", "tif", "tiff", "ico", "cur", "webp", "xpm", "icns"};
    for (const char* alpha : kAlphaFormats) {
        if (format == alpha)
            return true;
    }
    return false;
}

QImage onWhite(const QImage& image)
{
    // RGB32 carries no alpha and a new QImage is uninitialised, so the white fill has to come
    // before the picture is drawn over it.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

void putOnClipboard(const QImage& image)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setImage(image);
    }
}

} // namespace

// Renders either the given object or, with a null object, the document's normal drawing. A null
// image means failure, and the callers test for it. The scale acts only through the zoom set by
// enterRendering, so the rectangle is converted to pixels after that call.
QImage CDXDraTypesetArea::RenderRectToImage(QRect rect, CDrawObject* object, double scale, int cornerPixel)
{
    const ViewState state(this);
    enterRendering(this, scale > 0.0 ? scale : 1.0);
    QRect meta = rect;
    m_prcMeta = &meta;
    const long left = MMToPixel(long(rect.left()));
    const long top = MMToPixel(long(rect.top()));
    m_nScrollX = left;
    m_nScrollY = top;
    // The rectangle is read as two corner points: from 10 to 100 is an extent of 90, not the 91
    // that QRect::width() gives. At least one pixel remains, so a flat or inverted rectangle still
    // yields an image.
    const long width = qMax(1L, MMToPixel(long(rect.right()) - rect.left()));
    const long height = qMax(1L, MMToPixel(long(rect.bottom()) - rect.top()));
    // A pixel takes four bytes, so a wider row would have a byte length beyond int. The height
    // gets the same bound.
    if (width > INT_MAX / 4 || height > INT_MAX / 4)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    // An image of 10000 rows is painted in strips starting at 0, 4096 and 8192, the last one 1808
    // rows high.
    for (int stripTop = 0; stripTop < image.height(); stripTop += kStripRows) {
        const int rows = qMin(kStripRows, image.height() - stripTop);
        QImage strip(image.width(), rows, QImage::Format_ARGB32_Premultiplied);
        if (strip.isNull())
            return QImage();
        strip.fill(Qt::transparent);
        {
            // The inner block ends this painter before the strip is read by the copying one.
            QPainter painter(&strip);
            painter.setBackgroundMode(Qt::TransparentMode);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // The strip's origin is the root's scroll position, as on screen,
            // so that drawing that works in the root's device coordinates
            // (rotated frames, header and footer areas) lands in the strip.
            m_nScrollX = left - cornerPixel;
            // Scroll and translation must use the same origin. With top 500, the strip at 4096 and
            // a corner pixel of 1, the scroll is 4595, and document row 4596 lands on row 1 of the
            // strip; the corner pixel thus moves the picture right and down.
            m_nScrollY = top + stripTop - cornerPixel;
            painter.translate(-double(m_nScrollX), -double(m_nScrollY));
            if (object)
                object->DrawSaveAsPicture(painter);
            else
                DrawNormal(painter, nullptr);
        }
        QPainter copy(&image);
        // Source mode replaces the target pixels, alpha included, with no blending.
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, stripTop, strip);
    }
    return image;
}

// A resolution of 144 renders at scale 2.0; zero or a negative one renders at 1.0. The format
// argument matters only when it is "EMF", since the file suffix decides the writer.
bool CDXDraTypesetArea::SaveObjectAsPicture(QRect rect, CDrawObject* object, QString fileName, QString format,
                                            int resolution, bool toClipboard, QString data, unsigned* size)
{
    Q_UNUSED(data)
    Q_UNUSED(size)
    const double scale = resolution > 0 ? double(resolution) / 72.0 : 1.0;
    const bool toFile = !fileName.isEmpty();
    // With neither target there is nothing to do, which counts as success and renders nothing.
    if (!toClipboard && !toFile)
        return true;
    const QImage image = RenderRectToImage(rect, object, scale, 1);
    const QString errorTitle = DXFileText("CDXDraTypesetAreaShellLinkErrorTitle");
    if (image.isNull()) {
        DXFileMessage(DXFileMessageKind::Warning, errorTitle,
                      DXFileText("Typesetareadra_Command_FileSave_6", fileName));
        return false;
    }
    // The clipboard is served first, so it keeps the picture even when writing the file fails
    // afterwards.
    if (toClipboard)
        putOnClipboard(image);
    if (!toFile)
        return true;
    // The suffix picks the writer; one that cannot be written (EMF among
    // them) is reported instead of being skipped.
    QImageWriter writer(fileName);
    // Lower case also serves keepsTransparency: "Plan.PNG" gives "png" and keeps its alpha, while
    // "Plan.JPG" is laid on white.
    writer.setFormat(QFileInfo(fileName).suffix().toLower().toLatin1());
    const bool emf = format == QLatin1String("EMF") || writer.format() == "emf";
    if (emf || !writer.canWrite() || !writer.write(keepsTransparency(writer.format()) ? image : onWhite(image))) {
        DXFileMessage(DXFileMessageKind::Warning, errorTitle,
                      DXFileText("CDXDraTypesetAreaSaveAsPictureFormatError", fileName));
        return false;
    }
    return true;
}

// Writes PNG at scale 1.0 whatever format and resolution say. Failure shows only in the return
// value; no message appears.
bool CDXDraTypesetArea::SaveObjectAsPicture(QRect rect, CDrawObject* object, QIODevice* device, QString format,
                                            int resolution, bool toClipboard, QString data, unsigned* size)
{
    Q_UNUSED(format)
    Q_UNUSED(resolution)
    Q_UNUSED(data)
    Q_UNUSED(size)
    if (!device)
        return false;
    const QImage image = RenderRectToImage(rect, object, 1.0, 0);
    if (image.isNull())
        return false;
    if (toClipboard)
        putOnClipboard(image);
    return image.save(device, "PNG");
}

QRect& CDXDraTypesetArea::CalcZoneInContent(QRect& zone)
{
    // Inverted limits, so the first box found replaces them all. An x1 still at its start value
    // later means that nothing was found.
    long x1 = 999999999, y1 = 999999999, x2 = -999999999, y2 = -999999999;
    if (CDXTypesetArea* area = AsTypesetArea()) {
        const long lines = area->GetLineCount();
        for (long line = 0; line < lines; ++line) {
            const long start = area->GetLineStart(line);
            const long end = area->GetLineEnd(line);
            // A line of a single character, such as an empty paragraph holding just its end, adds
            // nothing to the zone: start 40 and end 41 is skipped.
            if (end == start + 1 || end <= start)
                continue;
            // Points come packed, x in the low 32 bits and y in the high 32, both signed:
            // 0xFFFFFFFF00000064 is x 100, y -1. Hence the narrowing to quint32 before the sign is
            // read.
            const quint64 first = quint64(area->GetCharPoint(start, nullptr, true));
            const quint64 last = quint64(area->GetCharPoint(end - 1, nullptr, true));
            x1 = qMin(x1, long(qint32(quint32(first))));
            y1 = qMin(y1, long(qint32(quint32(first >> 32))));
            x2 = qMax(x2, long(qint32(quint32(last))));
            y2 = qMax(y2, long(qint32(quint32(last >> 32))));
            // The line's box widens the zone only vertically; its horizontal extent comes from the
            // characters, so short lines do not claim the full line width.
            const QRect r = area->GetLineRect(line);
            y1 = qMin(y1, long(r.top()));
            y2 = qMax(y2, long(r.bottom()));
        }
    }
    bool floating = false;
    for (unsigned char relation : kFloatingLists) {
        QVector<CDrawObject*>* list = GetObjectList(relation);
        if (!list)
            continue;
        for (CDrawObject* object : *list) {
            if (!object)
                continue;
            floating = true;
            QRect r = object->GetViewValidRect();
            // A rotated geometry object counts with its rectangle turned about its centre; other
            // objects keep the rectangle as it is.
            if (object->IsCanBeRotated()) {
                if (auto* geometry = dynamic_cast<CGeometryObject*>(object)) {
                    QPoint centre;
                    const double angle = geometry->GetRotateInfo(centre);
                    r = RectZongByRotatePoint(r, centre, angle);
                }
            }
            x1 = qMin(x1, long(r.left()));
            y1 = qMin(y1, long(r.top()));
            x2 = qMax(x2, long(r.right()));
            y2 = qMax(y2, long(r.bottom()));
        }
    }
    // An empty document still gets a small zone, so there is an area to render.
    if (x1 == 999999999) {
        zone = QRect(QPoint(10, 10), QPoint(100, 100));
    } else {
        zone = QRect(QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2)));
    }
    // One floating object is enough to widen the whole zone, text included: 200 to 800 becomes 150
    // to 850.
    if (floating)
        zone.adjust(-50, -50, 50, 50);
    return zone;
}

// Opens the device if needed and closes it after rendering, even when the caller had opened it.
bool CDXDraTypesetArea::SaveAsImageFile(QIODevice* device)
{
    if (!device)
        return false;
    QRect zone;
    CalcZoneInContent(zone);
    if (!device->isOpen() && !device->open(QIODevice::WriteOnly))
        return false;
    // Zone units are hundredths of a millimetre, 2540 to the inch: 21000 by 29700 makes about 595
    // by 842 pixels.
    const double pixels = std::max(1.0, zone.width() * 72.0 / 2540.0) * std::max(1.0, zone.height() * 72.0 / 2540.0);
    // The scale acts on both axes, hence the root: four times the permitted pixels gives 0.5.
    // Smaller zones are never enlarged.
    const double scale = std::min(1.0, std::sqrt(kMaxPreviewPixels / pixels));
    const QImage image = RenderRectToImage(zone, nullptr, scale, 0);
    const bool ok = !image.isNull() && image.save(device, "PNG");
    device->close();
    return ok;
}

bool CDXDraTypesetArea::SaveAsImage(QString& path)
{
    const int dot = path.indexOf(QLatin1Char('.'));
    const QString format = dot >= 0 ? path.mid(dot + 1) : path;
    long x2 = 0, y2 = 0;
    if (CDXTypesetArea* area = AsTypesetArea()) {
        const long lines = area->GetLineCount();
        if (lines > 0) {
            const QRect first = area->GetLineRect(0);
            x2 = long(first.right()) - first.left() + 1 + m_nRightMargin - m_nLeftMargin - 1;
            y2 = area->GetLineYPos(lines - 1) + area->GetLineHeight(lines - 1) - m_nTopMargin - 1;
        }
    }
    for (unsigned char relation : kFloatingLists) {
        if (QVector<CDrawObject*>* list = GetObjectList(relation)) {
            for (CDrawObject* object : *list) {
                if (!object)
                    continue;
                const QRect r = object->GetRect();
                x2 = qMax(x2, long(r.right()));
                y2 = qMax(y2, long(r.bottom()));
            }
        }
    }
    // The picture starts at the page corner, outside the text origin by the margins, and ends 200
    // units below the lowest content. The bounds keep both values within int.
    const QRect rect(QPoint(-m_nLeftMargin, -m_nTopMargin),
                     QPoint(int(qBound(-999999999L, x2, 999999999L)), int(qBound(-999999999L, y2 + 200, 999999999L))));
    return SaveObjectAsPicture(rect, nullptr, path, format, 72, false, QString(), nullptr);
}

// Measures the first line with more than one character and returns the value left in first. All
// three results stay zero when a floating list has entries or no such line exists.
int CDXDraTypesetArea::CalcFirstLineYPosInContent(int* first, int* second, int* height)
{
    if (!first || !second || !height)
        return 0;
    *first = *second = *height = 0;
    for (unsigned char relation : kFloatingLists) {
        QVector<CDrawObject*>* list = GetObjectList(relation);
        if (list && !list->isEmpty())
            return 0;
    }
    CDXTypesetArea* area = AsTypesetArea();
    if (!area)
        return 0;
    const long lines = area->GetLineCount();
    for (long line = 0; line < lines; ++line) {
        const long start = area->GetLineStart(line);
        if (area->GetLineEnd(line) == start + 1)
            continue;
        *height = int(MMToPixel(area->GetLineHeight(line)));
        *first = *second = int(MMToPixel(area->GetLineAscent(line)));
        int ascent = 0;
        *first -= int(qint32(quint32(quint64(area->GetTextExtentSize(start, 0, &ascent)) & 0xFFFFFFFFu)));
        // Converts device pixels to the 72-dpi grid in whole numbers: at 96 dpi, 40 becomes 30.
        // Without a usable dpi the values stay unchanged.
        const int dpi = m_nLogPixelsX > 0 ? m_nLogPixelsX : 72;
        *first = *first * 72 / dpi;
        *second = *second * 72 / dpi;
        *height = *height * 72 / dpi;
        break;
    }
    return *first;
}
