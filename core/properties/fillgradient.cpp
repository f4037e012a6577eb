#include "properties/fillgradient.h"

#include "foundation/propertyrecords.h"
#include "properties/fillcolor.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {

// The pattern each sample gives. A stored 9 has always been drawn and kept
// as 7, so horizontal lines cannot be stored; the ninth sample offers the
// forward diagonals instead, so that every sample draws, stores and shows
// again as the pattern it shows.
constexpr quint8 kSamplePatterns[CFillGradient::kSampleCount] = {
    Qt::NoBrush,         Qt::SolidPattern,  Qt::Dense1Pattern, Qt::Dense2Pattern, Qt::Dense3Pattern,
    Qt::Dense4Pattern,   Qt::Dense5Pattern, Qt::Dense6Pattern, Qt::Dense7Pattern, Qt::FDiagPattern,
    Qt::VerPattern,      Qt::CrossPattern,  Qt::BDiagPattern,
};

} // namespace

int CFillGradient::samplePattern(int i) { return i >= 0 && i < kSampleCount ? kSamplePatterns[i] : -1; }

Qt::BrushStyle DXHatchBrushStyle(int nPattern)
{
    if (nPattern < Qt::NoBrush || nPattern > Qt::DiagCrossPattern)
        return Qt::NoBrush;
    // As the page draws it (a stored 9 is drawn as 7).
    return Qt::BrushStyle(tagPropertyFill::DrawnHatch(quint8(nPattern)));
}

CFillGradient::CFillGradient(CMyComboBox* pForeColor, CMyComboBox* pBackColor, QWidget* parent)
    : QWidget(parent)
    , m_pForeColor(pForeColor)
    , m_pBackColor(pBackColor)
{
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
    resize(310, 100);
}

void CFillGradient::setCurrentBrushStyle(int style)
{
    m_nBrushStyle = style;
    update();
}

void CFillGradient::ShowFill(const tagPropertyFill& fill)
{
    m_pForeColor->SetColor(fill.m_nColor);
    m_pBackColor->SetColor(fill.m_nBkColor);
    setCurrentBrushStyle(fill.m_nPattern);
}

void CFillGradient::TakeFill(tagPropertyFill& fill) const
{
    fill.m_nColor = m_pForeColor->GetColor();
    fill.m_nBkColor = m_pBackColor->GetColor();
    fill.m_nKind = 3;
    fill.m_nPattern = quint8(m_nBrushStyle);
}

bool CFillGradient::ShowsFill(const tagPropertyFill& fill) const
{
    return m_pForeColor->GetColor() == fill.m_nColor && m_pBackColor->GetColor() == fill.m_nBkColor
        && m_nBrushStyle == fill.m_nPattern;
}

QRect CFillGradient::sampleRect(int i)
{
    return QRect(50 * (i % 6) + 5, 30 * (i / 6) + 5, 45, 25);
}

void CFillGradient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fore = QColor::fromRgba(m_pForeColor->GetColor());
    const QColor back = QColor::fromRgba(m_pBackColor->GetColor());
    for (int i = 0; i < kSampleCount; ++i) {
        const QRect r = sampleRect(i);
        // The current pattern keeps its mark on every repaint; a stored
        // pattern the grid does not offer marks nothing.
        painter.setPen(samplePattern(i) == m_nBrushStyle ? QPen(Qt::blue, 3) : QPen(Qt::gray));
        painter.setBrush(back);
        painter.drawRect(r);
        painter.setBrush(QBrush(fore, DXHatchBrushStyle(samplePattern(i))));
        painter.drawRect(r);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

void CFillGradient::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < kSampleCount; ++i) {
        if (sampleRect(i).contains(event->pos())) {
            m_nBrushStyle = samplePattern(i);
            update();
            emit currentStyleChange();
            return;
        }
    }
}
