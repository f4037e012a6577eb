/*
 * Shows a fill record on a tool button and lets a pop-up change it. The pop-up's record is the one
 * painted and edited; the button's m_propertyFill is a copy that DoDataExchange brings over and
 * OnInitDialog sends back. A pattern pick runs colorStyleChange, which updates the pop-up's
 * record, hides the pop-up and signals the button, which repaints and emits
 * currPropertyFillChange.
 */
#include "properties/toolbuttongradient.h"

#include "properties/fillcolor.h"
#include "properties/fillgradient.h"
#include "foundation/fillbitmaphook.h"
#include "foundation/textresourcehook.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

namespace {

constexpr int kPopupWidth = 310;
constexpr int kPopupHeight = 190;

QLabel* buddyLabel(const char* key, QWidget* buddy, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(DxTextOfKey(QLatin1String(key)), parent);
    label->setGeometry(geometry);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// ------------------------------------------------------------------ pop-up

CToolButtonGradientWidget::CToolButtonGradientWidget(CToolButtonGradient* owner)
    : CDXChooserPopup(nullptr, true)
    , m_pOwner(owner)
{
    // Kind 3 is the one the button's paintEvent draws as a hatch; it is set before the button
    // calls OnInitDialog to show the record.
    m_propertyFill.m_nKind = 3;
    auto* container = new QWidget(this);
    container->setGeometry(0, 0, kPopupWidth, kPopupHeight);
    m_pForeColor = new CMyComboBox(container);
    m_pBackColor = new CMyComboBox(container);
    // The gradient control receives both combo boxes, so they must exist first.
    m_pGradient = new CFillGradient(m_pForeColor, m_pBackColor, container);
    m_pGradient->setGeometry(2, 22, 305, 95);
    m_pForeColor->setGeometry(68, 135, 165, 22);
    m_pBackColor->setGeometry(68, 162, 165, 22);
    buddyLabel("DlgPropertyPropertyFillGradientDialogGraStyle", m_pGradient, QRect(2, 2, 71, 20), container);
    buddyLabel("DlgPropertyPropertyFillGradientDialogForegroundColor", m_pForeColor, QRect(2, 135, 71, 16), container);
    buddyLabel("DlgPropertyPropertyFillGradientDialogBackgroundColor", m_pBackColor, QRect(2, 162, 71, 16), container);
    setWindowTitle(DxTextOfKey(QStringLiteral("DlgPropertyFillGradientDialog")));
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
    connect(m_pForeColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CToolButtonGradientWidget::foreColorComboBoxSlot);
    connect(m_pBackColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CToolButtonGradientWidget::backColorComboBoxSlot);
    connect(m_pGradient, &CFillGradient::currentStyleChange, this, &CToolButtonGradientWidget::colorStyleChange);
}

QWidget* CToolButtonGradientWidget::ChooserOwner() const { return m_pOwner; }

void CToolButtonGradientWidget::OnInitDialog() { m_pGradient->ShowFill(m_propertyFill); }

void CToolButtonGradientWidget::DoDataExchange() { m_pGradient->TakeFill(m_propertyFill); }

// A colour change just repaints the patterns; the record takes the colours when a pattern is
// picked.
void CToolButtonGradientWidget::foreColorComboBoxSlot() { m_pGradient->update(); }

void CToolButtonGradientWidget::backColorComboBoxSlot() { m_pGradient->update(); }

void CToolButtonGradientWidget::colorStyleChange()
{
    // Must precede the signal, whose listeners read the record.
    DoDataExchange();
    hide();
    emit colorStyleChangeSignals();
}

// ------------------------------------------------------------------ button

CToolButtonGradient::CToolButtonGradient(QToolBar* bar)
    : CDXPopupToolButton(bar)
    , m_pPopup(new CToolButtonGradientWidget(this))
{
    m_pPopup->hide();
    m_pPopup->OnInitDialog();
    connect(m_pPopup, &CToolButtonGradientWidget::colorStyleChangeSignals, this, qOverload<>(&QWidget::update));
    connect(m_pPopup, &CToolButtonGradientWidget::colorStyleChangeSignals, this, &CToolButtonGradient::emitSignal);
}

CToolButtonGradient::~CToolButtonGradient() { delete m_pPopup; }

// Copies before returning, because setTagPropertyFill writes the pop-up's record alone and the
// button's copy may lag behind.
tagPropertyFill CToolButtonGradient::GetPropertyFill()
{
    DoDataExchange();
    return m_pPopup->m_propertyFill;
}

void CToolButtonGradient::setTagPropertyFill(tagPropertyFill fill)
{
    m_pPopup->m_propertyFill = fill;
    update();
}

// Code that assigns m_propertyFill directly must call this before DoDataExchange or
// GetPropertyFill, which would overwrite the assignment with the pop-up's record.
void CToolButtonGradient::OnInitDialog()
{
    m_pPopup->m_propertyFill = m_propertyFill;
    update();
}

void CToolButtonGradient::DoDataExchange() { m_propertyFill = m_pPopup->m_propertyFill; }

void CToolButtonGradient::emitSignal() { emit currPropertyFillChange(); }

void CToolButtonGradient::SetColor(QRgb)
{
    update();
    emit currPropertyFillChange();
}

void CToolButtonGradient::showHideCol()
{
    m_pPopup->Toggle([this] { setColPos(m_pPopup); });
}

void CToolButtonGradient::setColPos(CToolButtonGradientWidget* popup)
{
    // Shifted left where the pop-up would leave the desktop.
    const QPoint corner = mapToGlobal(QPoint(0, height()));
    // The virtual geometry spans the screens of one desktop. With a desktop from 0 to 1920 and a
    // corner at 1700, 1700 + 310 exceeds 1920, so x becomes 1610.
    const QRect desktop = screen()->virtualGeometry();
    int x = corner.x();
    if (x + kPopupWidth > desktop.x() + desktop.width())
        x = desktop.x() + desktop.width() - kPopupWidth;
    popup->setGeometry(x, corner.y(), kPopupWidth, kPopupHeight);
}

void CToolButtonGradient::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const tagPropertyFill& fill = m_pPopup->m_propertyFill;
    // A QRect built from two points includes both: at width 40 it covers columns 0 to 27 and
    // leaves 12 free on the right.
    const QRect sample(QPoint(0, 1), QPoint(width() - 13, height() - 2));
    // The background goes down first, since a hatch brush leaves its gaps unpainted. Kinds without
    // a branch below show this colour alone.
    painter.fillRect(sample, QColor::fromRgba(fill.m_nBkColor));
    if (fill.m_nKind == 3) {
        painter.fillRect(sample, QBrush(QColor::fromRgba(fill.m_nColor), DXHatchBrushStyle(fill.m_nPattern)));
    } else if (fill.m_nKind == 4 && fill.m_nPattern >= 100) {
        const DxFillBitmapFn fillBitmap = DxFillBitmapProvider();
        // Without a provider or a bitmap for the pattern, the sample keeps its plain background.
        const QPixmap bitmap = fillBitmap ? fillBitmap(fill.m_nPattern) : QPixmap();
        if (!bitmap.isNull())
            painter.fillRect(sample, QBrush(bitmap));
    }
}
