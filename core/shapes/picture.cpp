#include "shapes/picture.h"

#include "layout/documentroot.h"
#include "document/filemessage.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/dxunits.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Pictures larger than this are not decoded: a few bytes of a document or
// the clipboard could otherwise ask for gigabytes of pixels.
constexpr qint64 kMaxDecodedPixels = qint64(1) << 26;

// Suffixes whose pictures can be turned and mirrored (lower case).
const char *const kRotatableSuffixes[] = {".bmp", ".jpg", ".gif", ".tif", ".png", ".emf", ".ico"};

// The picture's natural length at 96 dpi, in 0.01 mm (truncated).
qint32 naturalLength(int pixels)
{
    return qint32(std::trunc(DxDblTwipsToMM(pixels / 96.0 * 1440)));
}

// Qt turns a picture of indexed or one-bit pixels into 32-bit pixels at
// every paint, whatever part of it shows: turned once, as Qt turns it, it
// paints the same pixels in a fraction of the time.
QImage forPainting(QImage image)
{
    const QImage::Format format = image.format();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        return image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

// The picture of a file's bytes, as it is painted (forPaint) or as the file
// holds it.
std::unique_ptr<QImage> decode(const char *pData, quint32 nLen, bool forPaint = true)
{
    if (!pData || nLen == 0 || nLen > quint32(INT_MAX))
        return nullptr;
    QByteArray bytes = QByteArray::fromRawData(pData, int(nLen));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxDecodedPixels)
        return nullptr;
    auto image = std::make_unique<QImage>();
    if (!reader.read(image.get()) || image->isNull()
        || qint64(image->width()) * image->height() > kMaxDecodedPixels)
        return nullptr;
    if (forPaint)
        *image = forPainting(std::move(*image));
    return image;
}

// The suffix with a leading dot, lower case: the pasted picture carries
// "PNG", which names the same format as ".png".
QString dottedSuffix(const QString &suffix)
{
    const QString lower = suffix.toLower();
    return lower.startsWith(QLatin1Char('.')) ? lower : QLatin1Char('.') + lower;
}

QImage transformed(const QImage &image, int nType)
{
    switch (nType) {
    case 0: return DXWithClearRowEnds(image.mirrored(true, false));
    case 1: return DXWithClearRowEnds(image.mirrored(false, true));
    case 2:
    case 3: {
        // A quarter turn into 32-bit pixels; transparency is kept.
        const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        return image.convertToFormat(format).transformed(QTransform().rotate(nType == 2 ? 90 : 270));
    }
    case 4: return DXWithClearRowEnds(image.mirrored(true, true));
    default: return image;
    }
}

} // namespace

QImage DXWithClearRowEnds(QImage image)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_Mono && format != QImage::Format_MonoLSB)
        return image;
    const qsizetype used = (qsizetype(image.width()) + 7) / 8;
    const qsizetype line = image.bytesPerLine();
    const int rest = image.width() % 8;
    const uchar keep = rest == 0 ? uchar(0xff)
                       : format == QImage::Format_Mono ? uchar(0xff << (8 - rest))
                                                       : uchar(0xff >> (8 - rest));
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        if (used > 0)
            row[used - 1] &= keep;
        std::memset(row + used, 0, size_t(line - used));
    }
    return image;
}

CDrawObject_Geometry_Picture::CDrawObject_Geometry_Picture(unsigned short nPoints, long width, long height)
    : CDrawObject_Basic_RectShapeObject(nPoints, width, height)
{
}

CDrawObject_Geometry_Picture::~CDrawObject_Geometry_Picture() = default;

void CDrawObject_Geometry_Picture::SetData(const char *pData, quint32 nLen)
{
    if (!pData || nLen == 0) {
        m_pData.reset();
        m_nDataLen = 0;
        return;
    }
    std::unique_ptr<char[]> copy(new char[nLen]);
    memcpy(copy.get(), pData, nLen);
    m_pData = std::move(copy);
    m_nDataLen = nLen;
}

bool CDrawObject_Geometry_Picture::IsWmf() const { return m_strSuffix.toLower().endsWith(QLatin1String(".wmf")); }

QString CDrawObject_Geometry_Picture::SuffixOf(const QString &strPath)
{
    const int dot = strPath.lastIndexOf(QLatin1Char('.'));
    return QLatin1Char('.') + (dot < 0 ? strPath : strPath.mid(dot + 1));
}

bool CDrawObject_Geometry_Picture::LoadFromBuffer(const char *pData, unsigned int nLen)
{
    if (pData != m_pData.get())
        SetData(pData, nLen);
    if (IsWmf())
        return true;
    std::unique_ptr<QImage> image = decode(m_pData.get(), m_nDataLen);
    const qint32 width = image ? naturalLength(image->width()) : 0;
    const qint32 height = image ? naturalLength(image->height()) : 0;
    m_nWidth = width;
    m_nHeight = height;
    if (m_nPointCount >= 4) {
        m_ptPoints[1].setX(width);
        m_ptPoints[2] = QPoint(width, height);
        m_ptPoints[3].setY(height);
    }
    m_pImage = height == 0 ? nullptr : std::move(image);
    return height != 0;
}

bool CDrawObject_Geometry_Picture::LoadFromFile(QString strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    SetData(bytes.constData(), quint32(bytes.size()));
    m_strSuffix = SuffixOf(strPath);
    return LoadFromBuffer(m_pData.get(), m_nDataLen);
}

bool CDrawObject_Geometry_Picture::Init(int)
{
    const QString filter = DXFileText("CDXDraTypesetAreaCFileDialog") + DXFileText("CDXDraTypesetAreaCFileDialogItem3");
    const QString name = QFileDialog::getOpenFileName(nullptr, QObject::tr("Open File"), QStringLiteral("untitled"),
                                                      filter);
    if (name.isEmpty())
        return false;
    m_strSuffix = SuffixOf(name);
    return LoadFromFile(name);
}

bool CDrawObject_Geometry_Picture::SaveImageToFile(QString strPath)
{
    QFile file(strPath);
    if (!m_pData || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(m_pData.get(), m_nDataLen) == qint64(m_nDataLen);
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool CDrawObject_Geometry_Picture::ConvToImage(char *&pData, unsigned int &nLen, bool &bFlag, QString &strSuffix,
                                               long &nWidth, long &nHeight)
{
    pData = m_pData.get();
    nLen = m_nDataLen;
    bFlag = false;
    strSuffix = m_strSuffix;
    nWidth = m_nWidth;
    nHeight = m_nHeight;
    return true;
}

void CDrawObject_Geometry_Picture::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_RectShapeObject::Assign(pSrc);
    auto *picture = dynamic_cast<CDrawObject_Geometry_Picture *>(pSrc);
    if (!picture || picture == this)
        return;
    m_strSuffix = picture->m_strSuffix;
    SetData(picture->m_pData.get(), picture->m_nDataLen);
    m_pImage.reset(picture->m_pImage ? new QImage(*picture->m_pImage) : nullptr);
    m_bMirrorH = picture->m_bMirrorH;
    m_bMirrorV = picture->m_bMirrorV;
}

// --- stored form ----------------------------------------------------------------

void CDrawObject_Geometry_Picture::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Basic_RectShapeObject::OnSaveDeriveProperty(pDevice);
    CSaveFileBlockTag data;
    data.Begin(pDevice, DX_TAG_PICTURE_DATA, 0);
    WriteString(m_strSuffix, pDevice);
    DxWrite<quint32>(pDevice, m_pData ? m_nDataLen : 0);
    if (m_pData)
        pDevice->write(m_pData.get(), m_nDataLen);
    data.End();
    CSaveFileBlockTag mirror;
    mirror.Begin(pDevice, DX_TAG_PICTURE_MIRROR, 0);
    DxWrite<quint8>(pDevice, m_bMirrorH);
    DxWrite<quint8>(pDevice, m_bMirrorV);
    mirror.End();
}

bool CDrawObject_Geometry_Picture::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    const qint64 end = pDevice->pos() + nLength;
    if (nTag == DX_TAG_PICTURE_MIRROR) {
        quint8 h = 0, v = 0;
        if (!DxHasBytes(pDevice, 2, end) || !DxRead(pDevice, h) || !DxRead(pDevice, v))
            return false;
        m_bMirrorH = h;
        m_bMirrorV = v;
        return true;
    }
    if (nTag != DX_TAG_PICTURE_DATA)
        return CDrawObject_Basic_RectShapeObject::OnLoadDeriveProperty(pDevice, nTag, nLength);

    QString suffix;
    ReadString(suffix, pDevice, end);
    quint32 count = 0;
    if (!DxHasBytes(pDevice, 4, end) || !DxRead(pDevice, count) || count > quint32(INT_MAX)
        || !DxHasBytes(pDevice, qint64(count), end))
        return false;
    QByteArray bytes = pDevice->read(qint64(count));
    if (bytes.size() != int(count))
        return false;
    m_strSuffix = suffix;
    if (GetClass() >= 3000 && GetClass() <= 3999) {
        // A package picture shows its package's picture, whatever the
        // document holds. Where the package has no such entry (no texts to
        // name it, a renamed entry, a damaged package) the document's own
        // bytes stay: dropping them would lose the picture at the next save.
        const QByteArray entry = ReadPackageEntry();
        if (!entry.isEmpty()) {
            bytes = entry;
            count = quint32(bytes.size());
        }
    }
    SetData(bytes.constData(), count);
    // The record's own size and corners stand: decoding must not replace
    // the frame the user gave the picture with its natural size.
    const qint32 width = m_nWidth, height = m_nHeight;
    const QVector<QPoint> corners(m_ptPoints, m_ptPoints + m_nPointCount);
    m_pImage.reset();
    LoadFromBuffer(m_pData.get(), m_nDataLen);
    m_nWidth = width;
    m_nHeight = height;
    std::copy(corners.cbegin(), corners.cend(), m_ptPoints);
    return true;
}

// --- drawing ------------------------------------------------------------------------

void CDrawObject_Geometry_Picture::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    if (!pPoints || m_nPointCount < 4)
        return;
    if (m_bDrawDragShape || !m_pData) {
        CDrawObject_Basic_RectShapeObject::DrawNormal(painter, pPoints);
        return;
    }
    if (IsWmf() || !m_pImage)
        return;
    const QPoint p0 = pPoints[0], p1 = pPoints[1], p2 = pPoints[2];
    const QRectF target(std::min(p0.x(), p1.x()), std::min(p0.y(), p2.y()), std::abs(p1.x() - p0.x()),
                        std::abs(p2.y() - p0.y()));
    const QRectF source(0, 0, m_pImage->width(), m_pImage->height());
    if (!m_bMirrorH && !m_bMirrorV) {
        painter.drawImage(target, *m_pImage, source);
        return;
    }
    // A mirrored picture is drawn through a mirrored painter, about the
    // target's centre.
    painter.save();
    painter.translate(target.center());
    painter.scale(m_bMirrorH ? -1 : 1, m_bMirrorV ? -1 : 1);
    painter.drawImage(QRectF(-target.width() / 2, -target.height() / 2, target.width(), target.height()), *m_pImage,
                      source);
    painter.restore();
}

// --- turning and mirroring ----------------------------------------------------------------

bool CDrawObject_Geometry_Picture::RotateFlip(int nType)
{
    const QString suffix = dottedSuffix(m_strSuffix);
    const bool known = std::any_of(std::begin(kRotatableSuffixes), std::end(kRotatableSuffixes),
                                   [&suffix](const char *s) { return suffix.endsWith(QLatin1String(s)); });
    // A package picture is read again from its package with every document:
    // a turn would not survive.
    const bool package = GetClass() >= 3000 && GetClass() <= 3999;
    if (!known || !m_pImage || m_nPointCount < 4 || package)
        return false;
    // A quarter turn swaps the frame's sides. Worked out before anything
    // changes: the points of a damaged record can put the turned frame
    // outside the int range, and such a turn is refused.
    const bool bQuarter = nType == 2 || nType == 3;
    QVector<QPoint> points;
    qint32 frame[4] = {};
    if (bQuarter && !TurnedFrame(points, frame))
        return false;
    // The file written keeps its own pixels (a palette stays a palette).
    const std::unique_ptr<QImage> stored = decode(m_pData.get(), m_nDataLen, false);
    if (!stored)
        return false;
    const QImage image = transformed(*stored, nType);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, suffix.mid(1).toLatin1());
    if (!writer.canWrite() || !writer.write(image) || buffer.data().isEmpty())
        return false;
    SetData(buffer.data().constData(), quint32(buffer.data().size()));
    m_pImage = std::make_unique<QImage>(forPainting(image));

    if (bQuarter) {
        std::copy(points.cbegin(), points.cend(), m_ptPoints);
        m_nX = frame[0];
        m_nY = frame[1];
        m_nWidth = frame[2];
        m_nHeight = frame[3];
        InitPt1();
    }
    return true;
}

bool CDrawObject_Geometry_Picture::TurnedFrame(QVector<QPoint> &points, qint32 *frame) const
{
    const QPoint *p = m_ptPoints;
    double d1 = Distance(p[0], p[1]);
    double d2 = Distance(p[1], p[2]);
    if (d1 == 0)
        d1 = 1;
    if (d2 == 0)
        d2 = 1;
    // Point 1 moves along its edge from point 0 to length d2, point 3 along
    // its edge to length d1; point 2 completes the parallelogram.
    const auto along = [](qint64 from, qint64 to, double a, double b) {
        return double(from) + std::trunc(double(to - from) * a / b);
    };
    const double x1 = along(p[0].x(), p[1].x(), d2, d1), y1 = along(p[0].y(), p[1].y(), d2, d1);
    const double x3 = along(p[0].x(), p[3].x(), d1, d2), y3 = along(p[0].y(), p[3].y(), d1, d2);
    const double xs[4] = {double(p[0].x()), x1, x3 + (x1 - p[0].x()), x3};
    const double ys[4] = {double(p[0].y()), y1, y3 + (y1 - p[0].y()), y3};
    const double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
    const double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
    // Whole numbers in doubles; what lies outside the int range is refused.
    const auto fits = [](double v) { return v >= double(INT_MIN) && v <= double(INT_MAX); };
    if (!fits(maxX - minX) || !fits(maxY - minY) || !fits(m_nX + minX) || !fits(m_nY + minY))
        return false;
    points.resize(m_nPointCount);
    for (int i = 0; i < m_nPointCount; ++i) {
        const double x = (i < 4 ? xs[i] : p[i].x()) - minX, y = (i < 4 ? ys[i] : p[i].y()) - minY;
        if (!fits(x) || !fits(y))
            return false;
        points[i] = QPoint(int(x), int(y));
    }
    frame[0] = qint32(m_nX + minX);
    frame[1] = qint32(m_nY + minY);
    frame[2] = qint32(maxX - minX);
    frame[3] = qint32(maxY - minY);
    return true;
}

CDrawObject *DXMakePicture(const DXClassIdRow &row)
{
    return new CDrawObject_Geometry_Picture(quint16(row.points), row.width, row.height);
}

bool DXIsPictureFileName(const QString &path)
{
    static const char *const endings[] = {".BMP", ".DIB", ".WMF", ".EMF", ".JPG",  ".JPEG",
                                          ".GIF", ".PNG", ".TIF", ".TIFF", ".ICO"};
    for (const char *ending : endings)
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}
