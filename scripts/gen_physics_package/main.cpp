// Draws the physics package's apparatus pictures from the editor's own
// objects, each a TIFF file of palette colours (LZW-compressed) in a folder.
// The picture table comes on the standard input (scripts/gen_physics_package.py
// holds it), one line per picture or object:
//
//   picture <entry name> <longer side in pixels>
//   <class id> <x1> <y1> <x2> <y2> [key=value ...]
//
// An object is made as a teacher makes it: taken from the toolbox and drawn
// with the mouse from (x1, y1) to (x2, y2), in 0.01 mm on the page. The keys
// change it afterwards: fill=RRGGBB a solid fill, pen=RRGGBB the line colour,
// width=N the line width (0.01 mm), style=N the line style (Qt's pen styles:
// 2 dashes), turn=N a turn (1/100 degree), text=T the text typed into a text
// frame ("_" stands for a space), size=N the point size of that text,
// liquid=0 a glass vessel without its liquid. The picture is the page
// rendered as an exported picture (no edit marks) on white, cropped to its
// ink with a margin, at the zoom that makes its longer side the given number
// of pixels.
//
//   dravix_physicspictures <folder> < table
//   dravix_physicspictures --check < table
//
// --check draws the pictures and compares each with its entry of the
// package compiled into the core.
#include "chemistry/beaker.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"
#include "resources/coreresources.h"
#include "solids/objectpackage.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QTextStream>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMargin = 6; // pixels of white around the ink

struct Row
{
    int id = 0;
    QPoint from, to;
    QMap<QString, QString> keys;
};

struct Picture
{
    QString name;
    int pixels = 400;
    std::vector<Row> rows;
};

QColor colourOf(const QString &hex)
{
    return QColor(QLatin1Char('#') + hex);
}

// Draws one row's object on the page with the mouse, then applies its keys.
bool draw(CDXDraTypesetArea &root, const Row &row)
{
    CDrawObject *made = DXCreateDrawObject(row.id);
    if (!made || !root.InsertReadyObject(made, 64)) {
        std::fprintf(stderr, "class %d cannot be drawn on the page\n", row.id);
        return false;
    }
    const QPoint scroll(int(root.m_nScrollX), int(root.m_nScrollY));
    const QPoint from = root.LogicCoordToDeviceCoord(row.from) - scroll;
    const QPoint to = root.LogicCoordToDeviceCoord(row.to) - scroll;
    root.OnMouseMove(from);
    root.OnLButtonDown(from);
    root.OnMouseMove(from + (to - from) / 2);
    root.OnMouseMove(to);
    root.OnLButtonUp(to);
    auto *object = dynamic_cast<CGeometryObject *>(root.m_pFocusDrawObject);
    // A frame takes the caret into its area instead of the focus.
    CDXTypesetArea *text = root.m_pCurTypesetArea != root.GetRootTextArea() ? root.m_pCurTypesetArea : nullptr;
    if (!object && text)
        object = dynamic_cast<CGeometryObject *>(text->m_pParent);
    if (!object) {
        std::fprintf(stderr, "class %d was not made by the drag\n", row.id);
        return false;
    }
    if (row.keys.contains(QStringLiteral("text")) && text) {
        for (QChar c : row.keys.value(QStringLiteral("text")))
            root.OnChar(c == QLatin1Char('_') ? QChar(' ') : c);
        if (row.keys.contains(QStringLiteral("size"))) {
            auto *font = new CFontDescr(*root.m_arrFontDescr.at(0));
            font->m_Font.setPointSizeF(row.keys.value(QStringLiteral("size")).toDouble());
            const quint16 id = quint16(root.GetFontDsrID(font, true));
            delete font;
            for (quint16 &w : text->m_arrwFontDsr)
                w = id;
            text->Typeset(DX_TYPESET_ALL, -1);
            object->RecalcSize();
        }
    }
    if (row.keys.contains(QStringLiteral("fill"))) {
        object->m_propFill.m_nKind = 1;
        object->m_propFill.m_nColor = colourOf(row.keys.value(QStringLiteral("fill"))).rgba();
    }
    if (row.keys.contains(QStringLiteral("pen")))
        object->m_propLine.m_nColor = colourOf(row.keys.value(QStringLiteral("pen"))).rgba();
    if (row.keys.contains(QStringLiteral("width")))
        object->m_propLine.m_nWidth = quint16(row.keys.value(QStringLiteral("width")).toInt());
    if (auto *vessel = dynamic_cast<CDrawObject_Chemistry_Beaker *>(object);
        vessel && row.keys.value(QStringLiteral("liquid")) == QLatin1String("0"))
        vessel->m_fillLiquid.m_nKind = 0;
    if (row.keys.contains(QStringLiteral("style")))
        object->m_propLine.m_nStyle = row.keys.value(QStringLiteral("style")).toInt();
    if (row.keys.contains(QStringLiteral("turn")) && object->IsCanBeRotated())
        object->SetRotateAngle(quint16(row.keys.value(QStringLiteral("turn")).toInt()));
    root.m_pFocusDrawObject = nullptr;
    root.RemoveTempCombo();
    root.m_pCurTypesetArea = root.GetRootTextArea();
    return true;
}

// The bounding box of the pixels that are not white.
QRect ink(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The page's objects in a rectangle at a zoom, as an exported picture on white.
QImage render(CDXDraTypesetArea &root, const QRect &zone, double zoom)
{
    const QImage picture = root.RenderRectToImage(zone, nullptr, zoom, 0);
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

// The picture in palette colours: its 256 most frequent colours (the fills
// and lines), every other pixel (the smoothing between them) in the nearest
// of those. Qt's own conversion would take a fixed palette and shift fills.
QImage paletted(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QVector<QPair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({-it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end());
    QVector<QRgb> table;
    for (int i = 0; i < byCount.size() && i < 256; ++i)
        table.append(byCount.at(i).second);
    const int used = table.size();
    // The TIFF writer stores 256 colours whatever the table holds: the
    // unused ones are written as white, not as what the memory held.
    table.resize(256);
    std::fill(table.begin() + used, table.end(), qRgb(255, 255, 255));
    QHash<QRgb, uchar> index;
    const auto nearest = [&](QRgb c) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < used; ++i) {
            const long dr = qRed(c) - qRed(table.at(i)), dg = qGreen(c) - qGreen(table.at(i)),
                       db = qBlue(c) - qBlue(table.at(i));
            const long d = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return uchar(best);
    };
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            auto it = index.find(c);
            if (it == index.end())
                it = index.insert(c, nearest(c));
            line[x] = it.value();
        }
    }
    return out;
}

// The picture of a table entry; null when an object cannot be made.
QImage drawPicture(const Picture &picture)
{
    CDXDraTypesetArea root;
    root.Init(0);
    if (root.m_arrFontDescr.isEmpty())
        root.m_arrFontDescr.append(new CFontDescr);
    for (const Row &row : picture.rows)
        if (!draw(root, row))
            return QImage();
    QRect zone;
    for (CDrawObject *object : *root.GetRootTextArea()->GetObjectList(0x40))
        if (object)
            zone |= object->GetViewValidRect();
    zone.adjust(-5000, -5000, 5000, 5000);
    const QRect first = ink(render(root, zone, 1.0));
    if (first.isEmpty()) {
        std::fprintf(stderr, "%s draws nothing\n", picture.name.toUtf8().constData());
        return QImage();
    }
    const double zoom = double(picture.pixels - 2 * kMargin) / std::max(first.width(), first.height());
    const QImage large = render(root, zone, zoom);
    const QRect box = ink(large).adjusted(-kMargin, -kMargin, kMargin, kMargin) & large.rect();
    return paletted(large.copy(box));
}

bool writePicture(const QString &folder, const Picture &picture)
{
    const QImage shown = drawPicture(picture);
    if (shown.isNull())
        return false;
    QImageWriter writer(QDir(folder).filePath(picture.name), "tiff");
    writer.setCompression(1);
    if (!writer.write(shown)) {
        std::fprintf(stderr, "%s: %s\n", picture.name.toUtf8().constData(),
                     writer.errorString().toUtf8().constData());
        return false;
    }
    return true;
}

// Whether the package compiled into the core holds the picture as drawn now:
// the same size, and no more than one pixel in a thousand visibly apart
// (smoothing may round differently in another build).
bool checkPicture(const Picture &picture)
{
    const QImage shown = drawPicture(picture);
    const QImage stored = QImage::fromData(DXReadPackageEntry("Physics.dat", picture.name));
    const QByteArray name = picture.name.toUtf8();
    if (shown.isNull() || stored.isNull() || shown.size() != stored.size()) {
        std::fprintf(stderr, "%s: drawn %dx%d, in the package %dx%d\n", name.constData(), shown.width(),
                     shown.height(), stored.width(), stored.height());
        return false;
    }
    int apart = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = stored.pixel(x, y);
            apart += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
        }
    if (apart > shown.width() * shown.height() / 1000) {
        std::fprintf(stderr, "%s: %d pixels differ from the package's picture\n", name.constData(), apart);
        return false;
    }
    std::printf("ok %s\n", name.constData());
    return true;
}

bool readTable(QTextStream &in, std::vector<Picture> &pictures)
{
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.first() == QLatin1String("picture")) {
            if (f.size() != 3)
                return false;
            pictures.push_back({f.at(1), f.at(2).toInt(), {}});
            continue;
        }
        if (pictures.empty() || f.size() < 5)
            return false;
        Row row;
        row.id = f.at(0).toInt();
        row.from = QPoint(f.at(1).toInt(), f.at(2).toInt());
        row.to = QPoint(f.at(3).toInt(), f.at(4).toInt());
        for (int i = 5; i < f.size(); ++i) {
            const int eq = f.at(i).indexOf(QLatin1Char('='));
            if (eq <= 0)
                return false;
            row.keys.insert(f.at(i).left(eq), f.at(i).mid(eq + 1));
        }
        pictures.back().rows.push_back(row);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DravixInitCoreResources();
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    // The document families mapped as the program maps them.
    DravixQtCore().LoadNeedFonts();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder> < table\n       %s --check < table\n", argv[0], argv[0]);
        return 2;
    }
    QTextStream in(stdin);
    in.setCodec("UTF-8");
    std::vector<Picture> pictures;
    if (!readTable(in, pictures)) {
        std::fprintf(stderr, "the picture table cannot be read\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (folder == QLatin1String("--check")) {
        bool all = true;
        for (const Picture &picture : pictures)
            all = checkPicture(picture) && all;
        return all ? 0 : 1;
    }
    for (const Picture &picture : pictures) {
        if (!writePicture(folder, picture)) {
            std::fprintf(stderr, "cannot write %s\n", picture.name.toUtf8().constData());
            return 1;
        }
    }
    return 0;
}
