#ifndef FONTMETRICSCACHE_H
#define FONTMETRICSCACHE_H

// Screen fonts of a document's font descriptors and the widths measured with
// them, each measured once. Measuring builds no font: a descriptor at a zoom
// finds its screen font in a small table of recent look-ups (by address,
// zoom and resolution, confirmed by the descriptor's font, so that a
// descriptor freed and another made at its address is never taken for it),
// else among the fonts kept by their content and pixel size.

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QRawFont>

#include <array>
#include <memory>
#include <unordered_map>

class CFontDescr;
struct MathSymbolGlyphTable;

// A family that is not installed is drawn with its first installed
// substitute (QFont::insertSubstitution), but Qt tries the substitute only
// after failing to find the family itself and sorting the system's fallback
// fonts for it, for each style and script. A font that names the installed
// substitute first (QFont::setFamilies) is found at once and draws with the
// same face; QFont::family() still gives the family asked for, which is
// what documents, font boxes and the symbol tables read.
//
// The installed family to name first for family (empty: none, the family
// itself is installed or Qt is left to resolve it as before). Kept per name
// until the fonts change (CDXFontMetricsCache::FontsChanged).
QString DXInstalledSubstitute(const QString &family);
// Sets the font's family, with its installed substitute named first; a font
// that named other families first (a copy of a screen font) names them no
// more.
void DXSetFontFamily(QFont &font, const QString &family);

// One font at one pixel size: its metrics, the advance of every UTF-16 unit
// measured alone (a flat table for the BMP, filled as units are met) and
// the widths of runs of several units shaped as one string.
class CDXScreenFont
{
public:
    explicit CDXScreenFont(const QFont &font);
    CDXScreenFont(const CDXScreenFont &) = delete;
    CDXScreenFont &operator=(const CDXScreenFont &) = delete;

    const QFont &Font() const { return m_font; }
    int Ascent() const { return m_nAscent; }
    int Height() const { return m_nHeight; }

    // Whether the font maps unit c to a glyph that does not show it: one
    // without ink, or the glyph of a composed letter that leaves its base
    // letter out (the CJK font the Song family maps to has empty glyphs for
    // the tone letters ǎ ǐ ǒ ǔ ǘ ǚ ǜ and only the macron for ǖ, and Qt
    // never falls back for a glyph the font has). Such a unit is measured
    // and drawn with StandIn(): the same font in the family the editor
    // maps Arial to.
    bool DrawsBlank(ushort c)
    {
        if (c < 0x80)
            return false;
        const quint8 *pPage = m_blank[c >> 8].get();
        if (pPage && pPage[c & 0xFF] != kBlankUnknown)
            return pPage[c & 0xFF] == kBlankYes;
        return TestBlank(c);
    }
    const QFont &StandIn() const { return m_standIn; }
    static QString StandInFamily() { return QStringLiteral("Arial"); }

    // The advance of one unit as a string of its own (with the fall-back
    // font where this one lacks the character).
    int CharWidth(ushort c)
    {
        const qint32 *pPage = m_pages[c >> 8].get();
        if (pPage && pPage[c & 0xFF] != kUnknown)
            return pPage[c & 0xFF];
        return MeasureChar(c);
    }
    // The advance of n units shaped as one string, as QFontMetrics gives it:
    // kerning, ligatures, combining marks and pairs beyond the BMP included.
    int TextWidth(const QChar *p, int n);
    int TextWidth(const QString &s) { return TextWidth(s.constData(), s.size()); }
    // TextWidth of every prefix p[0, k), k = 1 .. n, into pOut[k - 1]: kept
    // with the run, so that a word drawn again is looked up once, not once
    // per prefix.
    void PrefixWidths(const QChar *p, int n, int *pOut);
    // The ink of a string, as QFontMetrics::boundingRect gives it (signs
    // that are placed by their glyph, not by their advance).
    QRect BoundingRect(const QString &s) const { return m_metrics.boundingRect(Shown(s.constData(), s.size())); }
    // Only the ink, as QFontMetrics::tightBoundingRect gives it.
    QRect TightBoundingRect(const QString &s) const
    {
        return m_metrics.tightBoundingRect(Shown(s.constData(), s.size()));
    }

    // Which zooms asked for the font: layout measures at zoom 1 only.
    enum Use : quint8 { UsedAtZoomOne = 1, UsedAtOtherZoom = 2 };
    quint8 m_byUse = 0;

private:
    static constexpr qint32 kUnknown = -0x7fffffff;
    int MeasureChar(ushort c);
    enum : quint8 { kBlankUnknown = 0, kBlankNo = 1, kBlankYes = 2 };
    bool TestBlank(ushort c);
    // The advance of n units shaped as one string, with the units the font
    // draws blank measured in the stand-in.
    int MeasureRun(const QChar *p, int n);

    struct Run
    {
        uint nHash = 0;
        int nWidth = 0;
        QString strText; // null: a free slot
        QVector<int> arrPrefix; // PrefixWidths of the run, once asked
    };
    Run *FindRun(const QChar *p, int n, uint nHash);
    // Open addressing, linear probing, a power of two in size.
    QVector<Run> m_runs;
    int m_nRunCount = 0;
    void GrowRuns();

    QFont m_font;
    // The glyphs of a family with font positions (null for a Unicode
    // family): its characters are measured as the characters they show.
    const MathSymbolGlyphTable *m_pGlyphs = nullptr;
    QString Shown(const QChar *p, int n) const;
    QFontMetrics m_metrics;
    int m_nAscent = 0;
    int m_nHeight = 0;
    std::array<std::unique_ptr<qint32[]>, 256> m_pages;
    std::array<std::unique_ptr<quint8[]>, 256> m_blank;
    QFont m_standIn;
    std::unique_ptr<QFontMetrics> m_pStandInMetrics; // made with the first blank unit
    std::unique_ptr<QRawFont> m_pRaw;                // the font's own glyphs, for TestBlank
};

class CDXFontMetricsCache
{
public:
    CDXFontMetricsCache();
    ~CDXFontMetricsCache();
    CDXFontMetricsCache(const CDXFontMetricsCache &) = delete;
    CDXFontMetricsCache &operator=(const CDXFontMetricsCache &) = delete;

    // The screen font of a descriptor (null: the application's default font
    // as it is) at a zoom and resolution; pixelsOf() gives its pixel size and
    // is asked only when the font is not at hand. A request at a zoom other
    // than 1 and the last one drops the fonts only the last one used.
    template <typename PixelsOf>
    CDXScreenFont &Get(const CFontDescr *pDescr, double dZoom, int nDpi, PixelsOf pixelsOf)
    {
        int nSlot = 0;
        if (CDXScreenFont *pFont = Find(pDescr, dZoom, nDpi, nSlot))
            return *pFont;
        return Resolve(pDescr, dZoom, nDpi, pDescr ? pixelsOf() : 0, nSlot);
    }

    // Every screen font of every document is measured again: the fonts the
    // families resolve to changed (substitutions; fonts registered with the
    // font database are noticed without a call).
    static void FontsChanged();

    int FontCount() const { return int(m_fonts.size()); }

private:
    struct Slot
    {
        const CFontDescr *pDescr = nullptr;
        double dZoom = 0;
        int nDpi = 0;
        QFont source;
        CDXScreenFont *pFont = nullptr;
    };
    struct FontHash
    {
        size_t operator()(const QFont &f) const { return qHash(f); }
    };
    CDXScreenFont *Find(const CFontDescr *pDescr, double dZoom, int nDpi, int &nSlot);
    CDXScreenFont &Resolve(const CFontDescr *pDescr, double dZoom, int nDpi, int nPixels, int nSlot);
    void Clear();
    void ClearSlots();
    void DropOtherZoom();

    std::unordered_map<QFont, std::unique_ptr<CDXScreenFont>, FontHash> m_fonts;
    std::array<Slot, 64> m_slots;
    double m_dOtherZoom = 1.0;
    int m_nGeneration = 0;
};

#endif // FONTMETRICSCACHE_H
