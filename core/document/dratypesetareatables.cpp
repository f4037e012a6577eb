#include "document/dratypesetarea.h"

#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/fontmetricscache.h"

#include <QPainter>

#include <cmath>

namespace {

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

} // namespace

CDXDraTypesetArea::~CDXDraTypesetArea()
{
    ReleaseView();
    qDeleteAll(m_arrFontDescr);
    qDeleteAll(m_arrParaDescr);
    ReleaseItemTables();
}

int CDXDraTypesetArea::GetFontDsrID(CFontDescr* descr, bool add) { return findOrAdd(m_arrFontDescr, descr, add); }
int CDXDraTypesetArea::GetParaDsrID(CParaDescr* descr, bool add) { return findOrAdd(m_arrParaDescr, descr, add); }

CFontDescr* CDXDraTypesetArea::GetFontDescr(int id)
{
    return id >= 0 && id < m_arrFontDescr.size() ? m_arrFontDescr[id] : nullptr;
}

CDXFontMetricsCache& CDXDraTypesetArea::FontMetrics()
{
    if (!m_pFontMetrics)
        m_pFontMetrics = std::make_unique<CDXFontMetricsCache>();
    return *m_pFontMetrics;
}

long CDXDraTypesetArea::GetFontMM(CFontDescr* descr)
{
    return descr ? long(std::trunc(descr->m_Font.pointSizeF() * 20.0 * 2540.0 / 1440.0)) : 0;
}

double CDXDraTypesetArea::GetFontPointSize(CFontDescr* descr)
{
    return descr ? descr->m_Font.pointSizeF() : 0.0;
}

void CDXDraTypesetArea::SelectFont(QPainter& painter, CFontDescr* descr)
{
    if (!descr)
        return;
    QFont font = descr->m_Font;
    if (descr->m_nDnOff == CFontDescr::kSubscript || descr->m_nDnOff == CFontDescr::kSuperscript)
        font.setPointSizeF(descr->m_Font.pointSizeF() * 3.0 / 5.0);
    painter.setFont(font);
    painter.setPen(QPen(QColor::fromRgba(descr->m_nColor)));
}

void CDXDraTypesetArea::SelectFont(QPainter& painter, int fontId)
{
    SelectFont(painter, GetFontDescr(fontId));
}

int CDXDraTypesetArea::GetChangedFontDsrID(int fontId, int kind, const QString& family, double pointSize,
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
    case 3: copy.m_Font.setWeight(bold ? 75 : 50); break;
    case 4: copy.m_Font.setItalic(italic); break;
    case 5: copy.m_Font.setUnderline(underline); break;
    default: break;
    }
    return GetFontDsrID(&copy, true);
}
