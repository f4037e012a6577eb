/*
 * Offers named colours in a grid, plus a dialog for others, and hands the choice to a combo box or
 * tool button. A press in the grid goes through CFillColor::giveOwner to the owner's SetColor. The
 * combo box then stores the colour, writes it back to the grid and emits currentIndexChanged,
 * which refreshes the swatch on the more-colours button. The grid holds the palette's current
 * colour, so it must be set before that swatch is updated.
 */
#include "properties/fillcolor.h"

#include "properties/toolbuttoncolor.h"
#include "foundation/textresourcehook.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace {

constexpr int kCell = 20;
constexpr int kSwatch = 15;
constexpr int kMaxRows = 5;
constexpr QSize kIconSize(14, 14);

// The toolkit's predefined colours (black, dark grey ... transparent, then
// white): the more-colours button shows no swatch for these.
const unsigned int qcolorArr[] = {
    0xFF000000, 0xFF808080, 0xFFA0A0A4, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00,
    0xFF0000FF, 0xFF00FFFF, 0xFFFF00FF, 0xFFFFFF00, 0xFF800000, 0xFF008000,
    0xFF000080, 0xFF008080, 0xFF800080, 0xFF808000, 0x00000000, 0xFFFFFFFF,
};

// The alpha is ignored: half-transparent red 0x80FF0000 is compared as 0xFFFF0000 and matches, and
// 0x00000000 matches as black.
bool isPredefined(unsigned int argb)
{
    const unsigned int opaque = argb | 0xFF000000u;
    for (unsigned int c : qcolorArr)
        if (c == opaque)
            return true;
    return false;
}

QColor defaultMoreColor(const QColor& initial, QWidget* parent)
{
    return QColorDialog::getColor(initial, parent, QString(), QColorDialog::ShowAlphaChannel);
}

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

// The toolkit's named colours (the SVG keywords and "transparent") in
// alphabetical order.
const QStringList& colorNames()
{
    // Kept after the first call, because painting and hit tests ask for the list again for every
    // swatch.
    static const QStringList s_names = QColor::colorNames();
    return s_names;
}

} // namespace

QPixmap DXColorSwatch(unsigned int argb)
{
    QPixmap pixmap(kIconSize);
    // fromRgba keeps the alpha; the QColor constructor that takes an ARGB word would make the
    // colour opaque.
    pixmap.fill(QColor::fromRgba(argb));
    return pixmap;
}

// ------------------------------------------------------------------ grid

CFillColorWidget::CFillColorWidget(CFillColor* palette)
    : QWidget(nullptr)
    , m_pPalette(palette)
{
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
    // Without tracking, moves arrive only while a button is held and the frame would not follow
    // the pointer.
    setMouseTracking(true);
    resize(170, 110);
}

void CFillColorWidget::setCurrentColor(unsigned int argb)
{
    m_nCurrentColor = argb;
    update();
}

// Painting and hit testing both take their geometry from here, so they stay in step. At width 170
// there are 8 columns, so i = 10 lies in row 1, column 2, at (45, 25), and the five rows end with
// i = 39.
QRect CFillColorWidget::swatchRect(int i) const
{
    const int columns = width() / kCell;
    if (columns <= 0 || i < 0 || i >= colorNames().size() || i / columns >= kMaxRows)
        return QRect();
    return QRect((i % columns) * kCell + 5, (i / columns) * kCell + 5, kSwatch, kSwatch);
}

// Counts up until swatchRect answers an empty rectangle, so swatchRect must go on doing so for the
// first index not shown. A point in the 5-pixel gaps gives -1.
int CFillColorWidget::swatchAt(const QPoint& point) const
{
    for (int i = 0;; ++i) {
        const QRect r = swatchRect(i);
        if (r.isEmpty())
            return -1;
        if (r.contains(point))
            return i;
    }
}

void CFillColorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPen frame(Qt::blue, 3);
    const QPen plain(Qt::black, 1);
    for (int i = 0;; ++i) {
        const QRect r = swatchRect(i);
        if (r.isEmpty())
            break;
        const QColor colour(colorNames().at(i));
        // Compares by value, so names that share a colour, such as aqua and cyan, are framed
        // together.
        const bool framed = colour.rgba() == m_nCurrentColor || r.contains(m_ptMouse);
        painter.setPen(framed ? frame : plain);
        painter.setBrush(colour);
        painter.drawRect(r);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so width() - 2
    // puts it on the widget's last column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

void CFillColorWidget::mousePressEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    const int i = swatchAt(event->pos());
    if (i >= 0) {
        // Picking the current colour again still tells the owner.
        m_nCurrentColor = QColor(colorNames().at(i)).rgba();
        m_pPalette->giveOwner(m_nCurrentColor, true);
        // Must follow giveOwner: a combo box owner refreshes the more-colours swatch during that
        // call, and this signal then hides it, since the colour came from the grid.
        emit currentColorChange();
    }
    update();
}

void CFillColorWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    update();
}

void CFillColorWidget::leaveEvent(QEvent*)
{
    // Lies outside every swatch, as the first one starts at (5, 5), so the hover frame disappears.
    m_ptMouse = QPoint(-1, -1);
    update();
}

// --------------------------------------------------------------- palette

CFillColor::MoreColorFunction CFillColor::s_pfnMoreColor = defaultMoreColor;

CFillColor::CFillColor(bool bAutomatic, QWidget* parent, CMyComboBox* pComboBox, CDXColorToolButton* pToolButton)
    : CDXChooserPopup(parent, bAutomatic)
    , m_pComboBox(pComboBox)
    , m_pToolButton(pToolButton)
    , m_pGrid(new CFillColorWidget(this))
{
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(1, 1, 1, 1);
    // Without this button m_pAutoButton stays null, which EnableAutomaticButton checks.
    if (bAutomatic) {
        m_pAutoButton = new QPushButton(text("DlgPropertyFillColorButtonAuto"), this);
        m_pAutoButton->setIcon(DXColorSwatch(0xFF000000));
        m_pAutoButton->setFocusPolicy(Qt::NoFocus);
        m_pAutoButton->setMaximumHeight(23);
        m_pAutoButton->setBackgroundRole(QPalette::Light);
        m_pAutoButton->setAutoFillBackground(true);
        connect(m_pAutoButton, &QPushButton::clicked, this, &CFillColor::autoColorSlot);
        layout->addWidget(m_pAutoButton, 0, 0);
    }
    layout->addWidget(m_pGrid, 1, 0);
    m_pOtherButton = new QPushButton(text("DlgPropertyFillColorpushButton"), this);
    m_pOtherButton->setFlat(true);
    m_pOtherButton->setFocusPolicy(Qt::NoFocus);
    connect(m_pOtherButton, &QPushButton::clicked, this, &CFillColor::moreColor);
    layout->addWidget(m_pOtherButton, 2, 0);
    connect(m_pGrid, &CFillColorWidget::currentColorChange, this, &CFillColor::colorWidgetChange);
}

QWidget* CFillColor::ChooserOwner() const
{
    if (m_pComboBox)
        return m_pComboBox;
    return m_pToolButton;
}

void CFillColor::SetColor(unsigned int argb) { m_pGrid->setCurrentColor(argb); }

unsigned int CFillColor::currentColor() const { return m_pGrid->currentColor(); }

void CFillColor::EnableAutomaticButton(const QString& text, unsigned int argb)
{
    if (!m_pAutoButton)
        return;
    m_pAutoButton->setText(text);
    m_pAutoButton->setIcon(DXColorSwatch(argb));
}

void CFillColor::EnableOtherButton(const QString& text) { m_pOtherButton->setText(text); }

void CFillColor::SetColumnsNumber(int n) { m_pGrid->setColNum(n); }

void CFillColor::showOtherSwatch(bool show)
{
    if (show) {
        // The icon is made from the grid's colour at this moment; a later change of colour needs
        // another call.
        m_pOtherButton->setIcon(DXColorSwatch(currentColor()));
        m_pOtherButton->setIconSize(kIconSize);
    } else {
        // Hides the swatch by size alone; the old icon stays set until the next show replaces it.
        m_pOtherButton->setIconSize(QSize(0, 0));
    }
}

void CFillColor::changeOtherIcon() { showOtherSwatch(!isPredefined(currentColor())); }

// The owner's SetColor may come back into this palette: the combo box calls SetColor, which just
// writes the grid and emits nothing, so there is no loop. Without an owner the palette stays open.
void CFillColor::giveOwner(unsigned int argb, bool close)
{
    if (m_pComboBox)
        m_pComboBox->SetColor(argb);
    if (m_pToolButton)
        m_pToolButton->SetColor(argb);
    if (close && (m_pComboBox || m_pToolButton))
        hide();
}

void CFillColor::moreColor()
{
    const QColor chosen = s_pfnMoreColor(QColor::fromRgba(currentColor()), this);
    // Cancel leaves grid, button and owner as they were.
    if (!chosen.isValid())
        return;
    // The grid comes first because changeOtherIcon reads the colour from it, and without an owner
    // nothing else would store it. The alpha chosen in the dialog is kept.
    SetColor(chosen.rgba());
    changeOtherIcon();
    giveOwner(chosen.rgba(), false);
}

void CFillColor::autoColorSlot()
{
    giveOwner(0xFF000000, true);
    showOtherSwatch(false);
}

void CFillColor::colorWidgetChange() { showOtherSwatch(false); }

// ------------------------------------------------------------ combo box

CMyComboBox::CMyComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_pPalette(new CFillColor(true, this, this, nullptr))
{
    m_pPalette->hide();
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &CMyComboBox::changeOtherBtnslot);
}

// Both copies of the colour are set before the signal, because changeOtherBtnslot reads the grid
// and other receivers may call GetColor. The signal is sent even when the colour is unchanged.
void CMyComboBox::SetColor(unsigned int argb)
{
    m_nColor = argb;
    m_pPalette->SetColor(argb);
    update();
    emit currentIndexChanged(0);
}

void CMyComboBox::EnableAutomaticButton(const QString& text, unsigned int argb)
{
    m_pPalette->EnableAutomaticButton(text, argb);
}

void CMyComboBox::EnableOtherButton(const QString& text) { m_pPalette->EnableOtherButton(text); }

void CMyComboBox::changeOtherBtnslot() { m_pPalette->changeOtherIcon(); }

void CMyComboBox::showHideCol()
{
    m_pPalette->Toggle([this] { setColPos(m_pPalette); });
}

void CMyComboBox::setColPos(CFillColor* palette)
{
    // The palette takes the box's width and starts at its lower left corner, in screen
    // coordinates.
    palette->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), 160)));
}

void CMyComboBox::mousePressEvent(QMouseEvent* event)
{
    // The base handler is left out on purpose: it would call showPopup, which toggles the palette
    // as well, so one press would toggle twice.
    event->accept();
    showHideCol();
}

void CMyComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::gray);
    // The coordinates are tied to the widget's size, with about 18 pixels left free on the right
    // for the arrow.
    painter.drawRect(QRect(QPoint(2, 2), QPoint(width() - 19, height() - 3)));
    // The swatch covers the text area and leaves the arrow visible.
    painter.setBrush(QColor::fromRgba(m_nColor));
    // The brush keeps the alpha, so a translucent colour lets the base class's drawing show
    // through.
    painter.drawRect(QRect(QPoint(3, 3), QPoint(width() - 18, height() - 4)));
}
