/*
 * Converts a QFont to and from a fixed-layout font record, and stores a text style made of font,
 * colour and vertical offset. On writing, QFontToLogFont fills the record and ToBytes lays it out;
 * Read goes back through FromBytes and LogFontToQFont. The point size travels beside the record,
 * in twentieths of a point. Face names are GBK here whatever g_bNlfFileFlag says. Read and Write
 * must keep the same field order.
 */
#include "foundation/fontdescr.h"

#include "foundation/filetag.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QtEndian>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kFaceBytes = 32;
constexpr int kMaxFamilyUnits = 31;
// The font record, the u16 size and the u32 colour; Read wants them all present before it changes
// anything.
constexpr qint64 kFontFixedSize = tagLOGFONT_QT::kSize + 2 + 4;

// LOGFONT-style weights to QFont weights: the first bound above w decides.
constexpr struct
{
    // Bounds are exclusive and must ascend, since the first match wins: 449 gives 50, 450 gives
    // 57. Entry i must also cover 100 * (i + 1), the value fileWeight writes for it.
    int nBelow;
    int nWeight;
} kWeights[] = {{150, 0}, {250, 12}, {350, 25}, {450, 50}, {550, 57}, {650, 63}, {750, 75}, {850, 81}};
constexpr int kHeaviest = 87;

// The file weight of a QFont weight. The scaled value serves where it reads
// back as the same weight; where it falls into a neighbour's band (light,
// extra-bold, black and the lightest two) the band's own LOGFONT weight is
// written, so that a font read and saved again keeps its weight.
qint32 fileWeight(int nWeight)
{
    // Bold, 75, scales to 681 and reads back as 75, so 681 is written. Light, 25, scales to 227,
    // which reads back as 12, so its band value 300 is written instead.
    const qint32 nScaled = nWeight * 900 / 99;
    if (nScaled != 0 && weightFromInteger(nScaled) == nWeight)
        return nScaled;
    for (int i = 0; i < int(sizeof(kWeights) / sizeof(kWeights[0])); ++i) {
        if (kWeights[i].nWeight == nWeight)
            return 100 * (i + 1);
    }
    // A weight outside the table, such as 60, keeps its scaled 545 and reads back as 57.
    return nWeight == kHeaviest ? 900 : nScaled;
}

// Several strategy bits can be set at once; the order of the tests decides, so PreferBitmap wins
// over the rest.
quint8 outPrecision(int s)
{
    if (s & QFont::PreferBitmap)
        return 6;
    if (s & QFont::PreferDevice)
        return 5;
    if (s & QFont::PreferOutline)
        return 8;
    if (s & QFont::ForceOutline)
        return 7;
    return 0;
}

quint8 quality(int s)
{
    if (s & QFont::PreferAntialias)
        return (s & QFont::NoSubpixelAntialias) ? 4 : 5;
    if (s & QFont::NoAntialias)
        return 3;
    if (s & QFont::NoSubpixelAntialias)
        return 4;
    if (s & QFont::PreferMatch)
        return 1;
    if (s & QFont::PreferQuality)
        return 2;
    return 0;
}

quint8 pitchAndFamily(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::SansSerif:
        return 0x20;
    case QFont::Serif:
        return 0x10;
    case QFont::TypeWriter:
    case QFont::System:
        return 0x30;
    case QFont::Decorative:
        return 0x50;
    default:
        return 0;
    }
}

// Whether text may name the family: installed, or mapped to an installed
// font by a substitution (the document families are mapped that way).
bool familyKnown(const QString &family)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true; // no font database without a GUI application
    if (!QFont::substitutes(family).isEmpty())
        return true;
    return QFontDatabase().families().contains(family, Qt::CaseSensitive);
}

// A half rounds upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
long nearest(double v) { return long(std::floor(v + 0.5)); }

} // namespace

// Weight comes first, unlike in the Windows LOGFONT, which starts with the height. Five 32-bit
// numbers fill bytes 0 to 19, eight single bytes 20 to 27, and the face name begins at 28;
// FromBytes mirrors these offsets.
QByteArray tagLOGFONT_QT::ToBytes() const
{
    QByteArray b(kSize, '\0');
    char *p = b.data();
    qToLittleEndian<qint32>(lfWeight, p + 0);
    qToLittleEndian<qint32>(lfHeight, p + 4);
    qToLittleEndian<qint32>(lfWidth, p + 8);
    qToLittleEndian<qint32>(lfEscapement, p + 12);
    qToLittleEndian<qint32>(lfOrientation, p + 16);
    const quint8 bytes[8] = {lfItalic,       lfUnderline,     lfStrikeOut, lfCharSet,
                             lfOutPrecision, lfClipPrecision, lfQuality,   lfPitchAndFamily};
    memcpy(p + 20, bytes, 8);
    memcpy(p + 28, lfFaceName, kFaceBytes);
    return b;
}

tagLOGFONT_QT tagLOGFONT_QT::FromBytes(const QByteArray &bytes)
{
    // Short input is filled up with zeros and surplus bytes are ignored, so the fixed offsets
    // below stay inside the buffer.
    QByteArray b = bytes.left(kSize);
    b.append(kSize - b.size(), '\0');
    const char *p = b.constData();
    tagLOGFONT_QT r;
    r.lfWeight = qFromLittleEndian<qint32>(p + 0);
    r.lfHeight = qFromLittleEndian<qint32>(p + 4);
    r.lfWidth = qFromLittleEndian<qint32>(p + 8);
    r.lfEscapement = qFromLittleEndian<qint32>(p + 12);
    r.lfOrientation = qFromLittleEndian<qint32>(p + 16);
    quint8 *fields[8] = {&r.lfItalic,       &r.lfUnderline,     &r.lfStrikeOut, &r.lfCharSet,
                         &r.lfOutPrecision, &r.lfClipPrecision, &r.lfQuality,   &r.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i)
        *fields[i] = quint8(p[20 + i]);
    memcpy(r.lfFaceName, p + 28, kFaceBytes);
    return r;
}

void QFontToLogFont(const QFont &font, tagLOGFONT_QT &record)
{
    record = tagLOGFONT_QT();
    record.lfWeight = font.weight() == QFont::Normal ? 0 : fileWeight(font.weight());
    // LogFontToQFont does not read this height; the size comes back through its nTwips argument.
    record.lfHeight = -font.pixelSize();
    record.lfItalic = font.style() != QFont::StyleNormal ? 1 : 0;
    record.lfUnderline = font.underline() ? 1 : 0;
    record.lfStrikeOut = font.strikeOut() ? 1 : 0;
    record.lfCharSet = 1;
    const int nStrategy = font.styleStrategy();
    record.lfOutPrecision = outPrecision(nStrategy);
    record.lfClipPrecision = 0;
    record.lfQuality = quality(nStrategy);
    record.lfPitchAndFamily = pitchAndFamily(font.styleHint());

    QString family = font.family();
    if (family.size() > kMaxFamilyUnits) {
        qCritical("%s: Family name '%s' is too long.", "QFontToLogFont", qPrintable(family));
        int n = kMaxFamilyUnits;
        if (family.at(n - 1).isHighSurrogate())
            --n;
        family.truncate(n);
    }
    // Must come before the replacements below, so that a font without a family can still become
    // Arial, for example when it is italic.
    if (family.isEmpty()) {
        family = QStringLiteral("MS Sans Serif");
    }
    if (family == QLatin1String("MS Sans Serif")
        && (record.lfItalic || (font.pixelSize() > 18 && font.pixelSize() != 24))) {
        family = QStringLiteral("Arial");
    } else if (family == QLatin1String("Courier") && !(nStrategy & QFont::PreferBitmap)) {
        family = QStringLiteral("Courier New");
    }
    // Whole characters only: a double-byte character never loses its half.
    const QByteArray face = DxStringToGbk(family, kFaceBytes);
    // 31 Chinese characters would need 62 bytes; the first 16 fill the field's 32 and leave no
    // closing 0, which is why the reader measures the name with qstrnlen.
    memcpy(record.lfFaceName, face.constData(), size_t(face.size()));
}

void LogFontToQFont(const tagLOGFONT_QT &record, QFont &font, quint16 nTwips)
{
    const QByteArray face(record.lfFaceName, int(qstrnlen(record.lfFaceName, kFaceBytes)));
    const QString family = DxGbkToString(face);
    font.setFamily(familyKnown(family) ? family : CFontDescr::FallbackFamily());
    font.setStyle(record.lfItalic ? QFont::StyleItalic : QFont::StyleNormal);
    if (record.lfWeight != 0)
        font.setWeight(weightFromInteger(record.lfWeight));
    // A size of 0 keeps the font's present size; 280 gives 14 points.
    if (nTwips > 0)
        font.setPointSizeF(nTwips / 20.0);
    font.setUnderline(record.lfUnderline != 0);
    font.setOverline(false);
    font.setStrikeOut(record.lfStrikeOut != 0);
}

int weightFromInteger(int nWeight)
{
    for (const auto &w : kWeights)
        if (nWeight < w.nBelow)
            return w.nWeight;
    return kHeaviest;
}

CFontDescr::CFontDescr()
{
    m_Font.setFamily(DefaultFamily());
    m_Font.setPointSizeF(14.0);
}

// A QObject cannot be copied, so the copy gets a fresh base: parent and connections stay with the
// source.
CFontDescr::CFontDescr(const CFontDescr &other)
    : QObject(), m_Font(other.m_Font), m_nColor(other.m_nColor), m_nDnOff(other.m_nDnOff),
      m_nDnOffExt(other.m_nDnOffExt)
{
}

CFontDescr &CFontDescr::operator=(const CFontDescr &other)
{
    m_Font = other.m_Font;
    m_nColor = other.m_nColor;
    m_nDnOff = other.m_nDnOff;
    m_nDnOffExt = other.m_nDnOffExt;
    return *this;
}

bool CFontDescr::operator==(const CFontDescr &other) const
{
    return m_Font == other.m_Font && m_nColor == other.m_nColor && m_nDnOff == other.m_nDnOff
        && m_nDnOffExt == other.m_nDnOffExt;
}

QString CFontDescr::DefaultFamily()
{
    return DxTextResource("MACTypesetAreaDefaultFontDescr", FallbackFamily());
}

QString CFontDescr::FallbackFamily() { return QStringLiteral("HvoSimSun"); }

void CFontDescr::Write(QIODevice *pDevice) const
{
    tagLOGFONT_QT record;
    QFontToLogFont(m_Font, record);
    pDevice->write(record.ToBytes());
    // A font sized in pixels reports a point size of -1; the clamp makes it 0, which
    // LogFontToQFont takes as no size. 14 points become 280, and the upper limit keeps the value
    // within the u16.
    const double dTwips = std::clamp(m_Font.pointSizeF() * 20.0, 0.0, 65535.0);
    DxWrite<quint16>(pDevice, quint16(dTwips));
    DxWrite<quint32>(pDevice, m_nColor);
    // Read starts both offsets from 0, so leaving out the block when both are 0 loses nothing.
    if (m_nDnOff != 0 || m_nDnOffExt != 0) {
        CSaveFileBlockTag tag;
        // The length 4 covers the two 16-bit values below and must change with them, since End
        // does not patch a length given here.
        tag.Begin(pDevice, 1, 4);
        DxWrite<qint16>(pDevice, m_nDnOff);
        DxWrite<quint16>(pDevice, m_nDnOffExt);
        tag.End();
    }
    DxWriteEndMark(pDevice);
}

bool CFontDescr::Read(QIODevice *pDevice, qint64 nEnd)
{
    if (!DxHasBytes(pDevice, kFontFixedSize, nEnd))
        return false;
    const tagLOGFONT_QT record = tagLOGFONT_QT::FromBytes(pDevice->read(tagLOGFONT_QT::kSize));
    quint16 nTwips = 0;
    DxRead(pDevice, nTwips);
    LogFontToQFont(record, m_Font, nTwips);
    DxRead(pDevice, m_nColor);
    m_nDnOff = 0;
    m_nDnOffExt = 0;
    CLoadFileBlockTag cursor(nEnd);
    quint16 nTag = 0;
    quint32 nLength = 0;
    while (cursor.Next(pDevice, nTag, nLength)) {
        if (nTag == 1) {
            // A shorter block leaves both offsets at 0; of a longer one the first 4 bytes are used
            // and Next skips the rest.
            if (cursor.BytesLeft(pDevice) >= 4) {
                DxRead(pDevice, m_nDnOff);
                DxRead(pDevice, m_nDnOffExt);
            }
        } else {
            g_bMissingHigherInfo = true;
        }
    }
    return true;
}

int CFontDescr::GetDnOffTwips() const
{
    // The result is in twips, positive downwards. At 14 points, 280 twips, a subscript gives 33.6,
    // so 34, and a superscript 134.4, so -134. Other values are a percentage of the size: 10 gives
    // 28.
    const double dSize = m_Font.pointSizeF() * 20.0;
    switch (m_nDnOff) {
    case kSubscript:
        return int(nearest(dSize * 3 / 25));
    case kSuperscript:
        return int(-nearest(dSize * 12 / 25));
    default:
        return int(nearest(dSize * m_nDnOff / 100));
    }
}
