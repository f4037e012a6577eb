// Screen fonts and measured widths, kept per document.

#include "layout/fontmetricscache.h"

#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <cstring>

namespace {

// Bumped whenever the fonts that families resolve to change.
int s_nFontsGeneration = 0;

void WatchFontDatabase()
{
    static bool s_bWatching = false;
    if (s_bWatching || !qGuiApp)
        return;
    s_bWatching = true;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { CDXFontMetricsCache::FontsChanged(); });
}

// The installed substitutes found so far, for the fonts of one generation.
struct SubstituteTable
{
    int nGeneration = -1;
    QSet<QString> installed; // the font database's families, folded to lower case
    QHash<QString, QString> substitutes;
};

SubstituteTable &Substitutes()
{
    static SubstituteTable s_table;
    return s_table;
}

// Whether Qt finds family under that name: the font database lists each
// family under one name, but Qt also matches a face by its names in other
// languages, so a name with other than ASCII letters may be installed
// without being listed.
bool SurelyNotInstalled(const SubstituteTable &table, const QString &family)
{
    for (const QChar c : family)
        if (c.unicode() >= 0x80)
            return false;
    return !table.installed.contains(family.toLower());
}

QString FindInstalledSubstitute(const SubstituteTable &table, const QString &family)
{
    // Qt takes a family whose name holds "symbol" for a symbol font when the
    // name reaches the font it loads, which changes how characters the font
    // lacks are drawn: such families keep Qt's own look-up.
    if (family.isEmpty() || family.contains(QLatin1String("symbol"), Qt::CaseInsensitive)
        || !SurelyNotInstalled(table, family))
        return QString();
    // Qt tries the substitutes in their order and takes the first it finds.
    for (const QString &substitute : QFont::substitutes(family))
        if (table.installed.contains(substitute.toLower()))
            return substitute;
    return QString();
}

constexpr int kFirstRunSlots = 256;
// Runs kept per font before the table starts again: whole lines of nested
// areas are measured as runs too, and need not stay. A long document's
// words must all fit, or every layout after the table starts again measures
// them anew through Qt (a body of 4700 pages of numbered paragraphs holds
// more than 130 000 runs of one font, kept in about 13 MB).
constexpr int kMaxRunSlots = 1 << 19;

} // namespace

// --- installed substitutes -------------------------------------------------------

QString DXInstalledSubstitute(const QString &family)
{
    WatchFontDatabase();
    SubstituteTable &table = Substitutes();
    if (table.nGeneration != s_nFontsGeneration) {
        table.substitutes.clear();
        table.installed.clear();
        // A family several foundries make is listed once for each, as
        // "family [foundry]"; Qt finds it by the family alone.
        for (const QString &name : QFontDatabase().families()) {
            const int nFoundry = name.endsWith(QLatin1Char(']')) ? name.lastIndexOf(QLatin1String(" [")) : -1;
            table.installed.insert((nFoundry > 0 ? name.left(nFoundry) : name).toLower());
        }
        table.nGeneration = s_nFontsGeneration;
    }
    auto it = table.substitutes.constFind(family);
    if (it == table.substitutes.constEnd())
        it = table.substitutes.insert(family, FindInstalledSubstitute(table, family));
    return *it;
}

void DXSetFontFamily(QFont &font, const QString &family)
{
    font.setFamily(family);
    const QString substitute = DXInstalledSubstitute(family);
    if (!substitute.isEmpty())
        font.setFamilies({substitute});
    else if (!font.families().isEmpty())
        font.setFamilies({});
}

namespace {

QFont WithInstalledSubstitute(QFont font)
{
    const QString substitute = DXInstalledSubstitute(font.family());
    if (!substitute.isEmpty() && font.families().isEmpty())
        font.setFamilies({substitute});
    return font;
}

} // namespace

// --- one screen font -------------------------------------------------------------

CDXScreenFont::CDXScreenFont(const QFont &font)
    : m_font(WithInstalledSubstitute(font)), m_pGlyphs(MathSymbolGlyphs(font.family())), m_metrics(m_font),
      m_nAscent(m_metrics.ascent()), m_nHeight(m_metrics.height()), m_standIn(font)
{
    DXSetFontFamily(m_standIn, StandInFamily());
}

namespace {

// The ink of the font's own glyph for c (null: no glyph, or one without
// ink), in pixels with y down.
QRectF GlyphInk(const QRawFont &raw, QChar c)
{
    if (!raw.isValid() || !raw.supportsCharacter(c))
        return QRectF();
    const QVector<quint32> glyphs = raw.glyphIndexesForString(QString(c));
    if (glyphs.size() != 1 || glyphs.at(0) == 0)
        return QRectF();
    const QRectF ink = raw.boundingRect(glyphs.at(0));
    return ink.isEmpty() ? QRectF() : ink;
}

} // namespace

bool CDXScreenFont::TestBlank(ushort c)
{
    std::unique_ptr<quint8[]> &page = m_blank[c >> 8];
    if (!page) {
        page.reset(new quint8[256]);
        std::fill_n(page.get(), 256, quint8(kBlankUnknown));
    }
    const QChar shown = MathSymbolGlyph(m_pGlyphs, QChar(c));
    bool bBlank = false;
    // Only units that show something: spaces, marks and format units may
    // well have empty glyphs.
    if (!shown.isSurrogate() && (shown.isLetterOrNumber() || shown.isPunct() || shown.isSymbol())) {
        if (!m_pRaw)
            m_pRaw = std::make_unique<QRawFont>(QRawFont::fromFont(m_font));
        const QRectF ink = GlyphInk(*m_pRaw, shown);
        if (ink.isNull()) {
            bBlank = m_pRaw->isValid() && m_pRaw->supportsCharacter(shown);
        } else if (shown.decompositionTag() == QChar::Canonical) {
            // A composed letter reaches down as far as its base letter.
            const QRectF base = GlyphInk(*m_pRaw, shown.decomposition().at(0));
            bBlank = !base.isNull() && ink.bottom() < base.bottom() - base.height() / 4;
        }
    }
    page[c & 0xFF] = bBlank ? kBlankYes : kBlankNo;
    return bBlank;
}

QString CDXScreenFont::Shown(const QChar *p, int n) const
{
    QString s(p, n);
    if (m_pGlyphs)
        for (QChar &c : s)
            c = MathSymbolGlyph(m_pGlyphs, c);
    return s;
}

int CDXScreenFont::MeasureChar(ushort c)
{
    std::unique_ptr<qint32[]> &page = m_pages[c >> 8];
    if (!page) {
        page.reset(new qint32[256]);
        std::fill_n(page.get(), 256, kUnknown);
    }
    const QString shown(MathSymbolGlyph(m_pGlyphs, QChar(c)));
    int w = 0;
    if (DrawsBlank(c)) {
        if (!m_pStandInMetrics)
            m_pStandInMetrics = std::make_unique<QFontMetrics>(m_standIn);
        w = m_pStandInMetrics->horizontalAdvance(shown);
    } else {
        w = m_metrics.horizontalAdvance(shown);
    }
    page[c & 0xFF] = w;
    return w;
}

int CDXScreenFont::MeasureRun(const QChar *p, int n)
{
    int nFrom = 0;
    int w = 0;
    for (int i = 0; i < n; ++i) {
        if (!DrawsBlank(p[i].unicode()))
            continue;
        if (i > nFrom)
            w += m_metrics.horizontalAdvance(Shown(p + nFrom, i - nFrom));
        w += CharWidth(p[i].unicode());
        nFrom = i + 1;
    }
    if (nFrom == 0)
        return m_metrics.horizontalAdvance(m_pGlyphs ? Shown(p, n) : QString(p, n));
    if (n > nFrom)
        w += m_metrics.horizontalAdvance(Shown(p + nFrom, n - nFrom));
    return w;
}

int CDXScreenFont::TextWidth(const QChar *p, int n)
{
    if (n <= 0)
        return 0;
    if (n == 1)
        return CharWidth(p->unicode());
    const uint h = qHash(QStringView(p, n));
    if (m_runs.isEmpty())
        m_runs.resize(kFirstRunSlots);
    if (const Run *pRun = FindRun(p, n, h))
        return pRun->nWidth;
    const QString text(p, n);
    const int w = MeasureRun(p, n);
    if (2 * (m_nRunCount + 1) > m_runs.size())
        GrowRuns();
    const int nNewMask = m_runs.size() - 1;
    int i = int(h) & nNewMask;
    while (!m_runs.at(i).strText.isNull())
        i = (i + 1) & nNewMask;
    m_runs[i] = Run{h, w, text, {}};
    ++m_nRunCount;
    return w;
}

CDXScreenFont::Run *CDXScreenFont::FindRun(const QChar *p, int n, uint nHash)
{
    if (m_runs.isEmpty())
        return nullptr;
    const int nMask = m_runs.size() - 1;
    for (int i = int(nHash) & nMask;; i = (i + 1) & nMask) {
        Run &r = m_runs[i];
        if (r.strText.isNull())
            return nullptr;
        if (r.nHash == nHash && r.strText.size() == n
            && std::memcmp(r.strText.constData(), p, sizeof(QChar) * size_t(n)) == 0)
            return &r;
    }
}

void CDXScreenFont::PrefixWidths(const QChar *p, int n, int *pOut)
{
    if (n <= 0)
        return;
    if (n == 1) {
        pOut[0] = CharWidth(p->unicode());
        return;
    }
    const uint h = qHash(QStringView(p, n));
    if (const Run *pRun = FindRun(p, n, h); pRun && pRun->arrPrefix.size() == n) {
        std::copy_n(pRun->arrPrefix.constData(), n, pOut);
        return;
    }
    QVector<int> widths(n);
    for (int k = 1; k <= n; ++k)
        widths[k - 1] = TextWidth(p, k);
    // The run's own entry: TextWidth(p, n) was the last to go in.
    if (Run *pRun = FindRun(p, n, h))
        pRun->arrPrefix = widths;
    std::copy_n(widths.constData(), n, pOut);
}

void CDXScreenFont::GrowRuns()
{
    if (m_runs.size() >= kMaxRunSlots) {
        m_runs = QVector<Run>(kFirstRunSlots);
        m_nRunCount = 0;
        return;
    }
    QVector<Run> old(m_runs.size() * 2);
    old.swap(m_runs);
    const int nMask = m_runs.size() - 1;
    for (Run &r : old) {
        if (r.strText.isNull())
            continue;
        int i = int(r.nHash) & nMask;
        while (!m_runs.at(i).strText.isNull())
            i = (i + 1) & nMask;
        m_runs[i] = std::move(r);
    }
}

// --- the fonts of a document ------------------------------------------------------

CDXFontMetricsCache::CDXFontMetricsCache()
    : m_nGeneration(s_nFontsGeneration)
{
    WatchFontDatabase();
}

CDXFontMetricsCache::~CDXFontMetricsCache() = default;

void CDXFontMetricsCache::FontsChanged()
{
    ++s_nFontsGeneration;
}

CDXScreenFont *CDXFontMetricsCache::Find(const CFontDescr *pDescr, double dZoom, int nDpi, int &nSlot)
{
    if (m_nGeneration != s_nFontsGeneration) {
        Clear();
        m_nGeneration = s_nFontsGeneration;
    }
    const bool bZoomOne = dZoom == 1.0;
    if (!bZoomOne && dZoom != m_dOtherZoom) {
        DropOtherZoom();
        m_dOtherZoom = dZoom;
    }
    quintptr h = (quintptr(pDescr) >> 4) ^ (bZoomOne ? 0 : 0x9E3779B1u);
    h ^= h >> 11;
    nSlot = int(h & (m_slots.size() - 1));
    Slot &slot = m_slots[size_t(nSlot)];
    if (!slot.pFont || slot.pDescr != pDescr || slot.dZoom != dZoom || slot.nDpi != nDpi)
        return nullptr;
    // The address alone proves nothing: the descriptor there may be another.
    const bool bSame = pDescr ? slot.source == pDescr->m_Font : slot.source == QFont();
    if (!bSame)
        return nullptr;
    slot.pFont->m_byUse |= bZoomOne ? CDXScreenFont::UsedAtZoomOne : CDXScreenFont::UsedAtOtherZoom;
    return slot.pFont;
}

CDXScreenFont &CDXFontMetricsCache::Resolve(const CFontDescr *pDescr, double dZoom, int nDpi, int nPixels,
                                            int nSlot)
{
    QFont source = pDescr ? pDescr->m_Font : QFont();
    QFont screen = source;
    if (pDescr)
        screen.setPixelSize(nPixels);
    auto it = m_fonts.find(screen);
    if (it == m_fonts.end())
        it = m_fonts.emplace(screen, std::make_unique<CDXScreenFont>(screen)).first;
    Slot &slot = m_slots[size_t(nSlot)];
    slot.pDescr = pDescr;
    slot.dZoom = dZoom;
    slot.nDpi = nDpi;
    slot.source = source;
    slot.pFont = it->second.get();
    slot.pFont->m_byUse |= dZoom == 1.0 ? CDXScreenFont::UsedAtZoomOne : CDXScreenFont::UsedAtOtherZoom;
    return *slot.pFont;
}

void CDXFontMetricsCache::ClearSlots()
{
    for (Slot &slot : m_slots)
        slot = Slot();
}

void CDXFontMetricsCache::Clear()
{
    ClearSlots();
    m_fonts.clear();
}

void CDXFontMetricsCache::DropOtherZoom()
{
    ClearSlots();
    for (auto it = m_fonts.begin(); it != m_fonts.end();) {
        CDXScreenFont &f = *it->second;
        if (f.m_byUse == CDXScreenFont::UsedAtOtherZoom) {
            it = m_fonts.erase(it);
        } else {
            f.m_byUse &= quint8(~CDXScreenFont::UsedAtOtherZoom);
            ++it;
        }
    }
}
