#ifndef FONTDESCR_H
#define FONTDESCR_H

// Character format of the document's font table: a font, a colour and a
// vertical offset, with the 60-byte LOGFONT-style file form of the font.

#include <QtCore/QObject>
#include <QtGui/QFont>

class QIODevice;

// File form of a font, 60 bytes little-endian.
struct tagLOGFONT_QT
{
    qint32 lfWeight = 0;        // 0 = normal, else QFont weight x 900 / 99
    qint32 lfHeight = 0;        // negated pixel size (1 for point-sized fonts)
    qint32 lfWidth = 0;
    qint32 lfEscapement = 0;
    qint32 lfOrientation = 0;
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    char lfFaceName[32] = {};   // GBK, zero-padded, no terminator when full

    static constexpr int kSize = 60;
    QByteArray ToBytes() const;
    static tagLOGFONT_QT FromBytes(const QByteArray &bytes); // bytes past the end count as 0
};

void QFontToLogFont(const QFont &font, tagLOGFONT_QT &record);
void LogFontToQFont(const tagLOGFONT_QT &record, QFont &font, quint16 nTwips);
int weightFromInteger(int nWeight);

// The point sizes a font may be given: what the font record holds (the size
// in twips as a 16-bit number) and the size box can show (whole points).
// Outside them a size either cannot be saved or leaves no visible text.
constexpr double DX_MIN_FONT_POINTS = 1.0;
constexpr double DX_MAX_FONT_POINTS = 65535 / 20.0;
inline bool DXIsFontPoints(double points) { return points >= DX_MIN_FONT_POINTS && points <= DX_MAX_FONT_POINTS; }

class CFontDescr : public QObject
{
public:
    // Vertical-offset codes; other values are percent of the size, down.
    static constexpr qint16 kSubscript = 32766;
    static constexpr qint16 kSuperscript = -32766;

    CFontDescr();
    CFontDescr(const CFontDescr &other);
    CFontDescr &operator=(const CFontDescr &other);
    bool operator==(const CFontDescr &other) const;
    bool operator!=(const CFontDescr &other) const { return !(*this == other); }

    void Write(QIODevice *pDevice) const;
    // False, leaving the descriptor as it was, when the fields are cut short.
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    // Base-line offset in twips, positive downwards.
    int GetDnOffTwips() const;

    // The family a new descriptor starts with ("HvoSimSun" unless the text
    // resources say otherwise) and the one that stands in for a face name
    // the system lacks.
    static QString DefaultFamily();
    static QString FallbackFamily();

    QFont m_Font;
    quint32 m_nColor = 0xff000000;
    qint16 m_nDnOff = 0;
    quint16 m_nDnOffExt = 0; // kept, compared and saved with the offset
};

#endif // FONTDESCR_H
