/*
 * Paints a letter over a colour bar and keeps the button's colour in step with its palette.
 * SetColor and SetColor2 both go through ApplyColor, but CMyToolButtonColor::SetColor also emits a
 * signal.
 */
#include "properties/toolbuttoncolor.h"

#include "properties/fillcolor.h"

#include <QtGui/QPainter>
#include <QtWidgets/QToolBar>

CDXColorToolButton::CDXColorToolButton(QToolBar* bar)
    : CDXPopupToolButton(bar)
    , m_pPalette(new CFillColor(true, this, nullptr, this))
{
    m_pPalette->hide();
}

void CDXColorToolButton::ApplyColor(unsigned int argb)
{
    // The OR forces full alpha: 0x00FF0000 becomes 0xFFFF0000, so the bar stays visible for a
    // colour given without alpha.
    m_color = QColor(QRgb(argb | 0xFF000000u));
    m_pPalette->SetColor(argb);
    update();
}

void CDXColorToolButton::SetColor(unsigned int argb) { ApplyColor(argb); }

void CDXColorToolButton::showHideCol()
{
    m_pPalette->Toggle([this] { setColPos(m_pPalette); });
}

void CDXColorToolButton::setColPos(CFillColor* palette)
{
    palette->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(170, 160)));
}

void CDXColorToolButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first; called later, it would draw over the letter and the bar.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    QFont font(QStringLiteral("Times"));
    font.setPointSize(11);
    font.setWeight(QFont::Bold);
    font.setUnderline(false);
    painter.setFont(font);
    painter.setPen(QColor(0xFF000080u));
    painter.drawText(QRect(5, 1, width() - 3, height() - 3), 0, QStringLiteral("A"));
    painter.setPen(QPen(m_color, 3));
    painter.drawLine(5, 17, 15, 17);
}

CMyToolButtonColor::CMyToolButtonColor(QToolBar* bar)
    : CDXColorToolButton(bar)
{
}

void CMyToolButtonColor::SetColor(unsigned int argb)
{
    ApplyColor(argb);
    emit currColorChange();
}

CDXFillBackColor::CDXFillBackColor(QToolBar* bar)
    : CDXColorToolButton(bar)
{
}
