/*
 * Folds a widget away behind a narrow button, in two independent ways. In CDockHide a click
 * toggles the toolbox and changes the dock's width limits; the resize that follows comes back
 * through resizeEvent(), which works out the toolbox width and places the children by hand. In
 * CWindowHide a press on the triangle button or on the painted band runs hide(), which flips the
 * widget, turns the arrow and lets setWindowLayout() place everything. The band is computed while
 * painting and reused by the mouse test.
 */
#include "windows/dockhide.h"

#include "windows/dxmainwindow.h"
#include "windows/dxtoolbox.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>

#include <cmath>

void tmpTimeCout(QString) {}

// --- the dock -----------------------------------------------------------------------

CDockHide::CDockHide(CDXToolBox* toolBox, Qt::ArrowType arrowType, CDXMainWindow* mainWindow, QWidget*)
    : QDockWidget(nullptr)
    , m_pToolBox(toolBox)
    , m_iconArrowRight(QStringLiteral(":/DravixCore/images/ArrowRight.png"))
    , m_iconArrowLeft(QStringLiteral(":/DravixCore/images/ArrowLeft.png"))
    , m_pMainWindow(mainWindow)
    , m_arrowType(arrowType)
{
    // An empty title bar widget replaces the native one, so the dock has no caption or buttons.
    setTitleBarWidget(new QWidget(this));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget(this);
    // The toolbox now belongs to the content widget and is destroyed together with the dock.
    if (m_pToolBox)
        m_pToolBox->setParent(content);
    // A child of the dock rather than of the content, so its geometry is in dock coordinates.
    m_pButton = new QPushButton(this);
    m_pButton->setIconSize(QSize(5, 30));
    m_pButton->setIcon(m_iconArrowRight);
    m_pButton->setFlat(true);
    // The overload without arguments drops the bool that clicked() carries, so a click toggles
    // instead of passing a type.
    connect(m_pButton, &QPushButton::clicked, this, qOverload<>(&CDockHide::ChangeDockSizeBool));
    setContentsMargins(0, 0, 0, 0);

    const int h = height();
    // With the default sizes the toolbox takes x 0 to 144 and the button the 5 pixels after it;
    // for RightArrow the button comes first and the toolbox starts at 5.
    if (m_arrowType == Qt::LeftArrow) {
        if (m_pToolBox)
            m_pToolBox->setGeometry(0, 0, m_toolBoxWidth, h);
        m_pButton->setIcon(m_iconArrowRight);
        m_pButton->setGeometry(m_toolBoxWidth, h / 2, m_BtnWidth, m_nBtnHeight);
    } else if (m_arrowType == Qt::RightArrow) {
        if (m_pToolBox)
            m_pToolBox->setGeometry(m_BtnWidth, 0, m_toolBoxWidth, h);
        m_pButton->setIcon(m_iconArrowLeft);
        m_pButton->setGeometry(0, h / 2, m_BtnWidth, m_nBtnHeight);
    }
    setWidget(content);
    setMinimumHeight(100);
    setMinimumWidth(m_BtnWidth + m_toolBoxWidth);
    if (m_pMainWindow) {
        if (m_arrowType == Qt::LeftArrow)
            m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, this);
        else if (m_arrowType == Qt::RightArrow)
            m_pMainWindow->addDockWidget(Qt::RightDockWidgetArea, this);
    }
}

void CDockHide::placeUnfolded()
{
    const int h = height();
    if (m_pToolBox)
        m_pToolBox->setGeometry(0, 0, m_toolBoxWidth, h);
    m_pButton->setIcon(m_iconArrowRight);
    m_pButton->setGeometry(m_toolBoxWidth, h / 2, m_BtnWidth, m_nBtnHeight);
    if (m_pToolBox) {
        m_pToolBox->update();
        // This show() is also what brings a folded toolbox back: ChangeDockSizeBool() relies on it
        // for the left dock.
        m_pToolBox->hide();
        m_pToolBox->show();
    }
}

void CDockHide::ChangeDockSizeBool()
{
    ChangeDockSizeBool(0);
}

void CDockHide::ChangeDockSizeBool(int type)
{
    // isHidden() reads the toolbox's own state, so hiding just the main window does not count as
    // folded. Without a toolbox the dock counts as unfolded.
    const bool folded = m_pToolBox && m_pToolBox->isHidden();
    if ((type == 1 && folded) || (type == 2 && !folded))
        return;
    if (folded) {
        // Set before the width limits change, because the resize they cause reaches
        // ChangeDockSize(), which does nothing while this is false.
        m_bExpanded = true;
        if (m_arrowType == Qt::LeftArrow)
            placeUnfolded();
        else if (m_arrowType == Qt::RightArrow)
            m_pButton->setIcon(m_iconArrowLeft);
        // Uses the default width, since the folded resize has left m_toolBoxWidth at 5 - 5 = 0.
        // The minimum becomes 5 + 144 = 149.
        setMinimumWidth(m_BtnWidth + m_nToolBoxDefaultWidth);
        // Folding capped the width at the button's; the cap must be lifted or the dock could not
        // grow.
        setMaximumWidth(m_pMainWindow ? m_pMainWindow->width() : QWIDGETSIZE_MAX);
    } else {
        if (m_pToolBox)
            m_pToolBox->hide();
        // Cleared before the dock narrows; otherwise resizeEvent() would call placeUnfolded() and
        // show the toolbox again.
        m_bExpanded = false;
        if (m_arrowType == Qt::LeftArrow) {
            m_pButton->setIcon(m_iconArrowLeft);
            m_pButton->setGeometry(0, height() / 2, m_BtnWidth, m_nBtnHeight);
        } else if (m_arrowType == Qt::RightArrow) {
            m_pButton->setIcon(m_iconArrowRight);
        }
        // Equal limits fix the folded dock at the button's width, so it cannot be dragged wider.
        setMinimumWidth(m_BtnWidth);
        setMaximumWidth(m_BtnWidth);
    }
    adjustSize();
    update();
}

void CDockHide::ChangeDockSize()
{
    // Placing the children of a folded dock would show the toolbox.
    if (!m_bExpanded)
        return;
    if (m_arrowType == Qt::LeftArrow)
        placeUnfolded();
    else if (m_arrowType == Qt::RightArrow)
        m_pButton->setIcon(m_iconArrowLeft);
}

void CDockHide::resizeEvent(QResizeEvent*)
{
    // The toolbox gets what the button leaves: a dock 205 wide gives 200. It must be updated
    // before ChangeDockSize() uses it.
    m_toolBoxWidth = width() - m_BtnWidth;
    ChangeDockSize();
}

// --- the triangle button -------------------------------------------------------------

CHideButton::CHideButton(QWidget* parent)
    : QToolButton(parent)
{
    // paintEvent() does not call the base class, so this automatic fill is the background behind
    // the triangles. White is set for all colour groups and holds when the button is disabled or
    // inactive.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    m_pPixmap = new QPixmap(5, 10);
    m_pPixmap->fill(Qt::transparent);
    drawTrainglePixmap(m_arrowType);
    setCheckable(true);
}

CHideButton::~CHideButton()
{
    delete m_pPixmap;
}

// The size is a divisor, so larger values give smaller pictures: 40 gives 5 x 10 pixels, 15 gives
// 13 x 26. The type is not stored here; callers set m_arrowType themselves.
void CHideButton::drawTrainglePixmap(Qt::ArrowType type)
{
    const int s = std::max(1, m_nArrowSize);
    delete m_pPixmap;
    m_pPixmap = new QPixmap(200 / s, 400 / s);
    m_pPixmap->fill(Qt::transparent);

    // Three corners per triangle on a 200 x 400 grid, up to three triangles.
    static const int kUp[] = {100, 0, 0, 100, 100, 100, 100, 100, 0, 200, 100, 200, 100, 200, 0, 100, 100, 100};
    static const int kDown[] = {0, 100, 200, 100, 100, 200};
    static const int kLeft[] = {0, 50, 100, 5, 100, 100, 0, 200, 100, 150, 100, 250, 0, 350, 100, 300, 100, 400};
    static const int kRight[] = {30, 5, 30, 100, 130, 50, 30, 150, 30, 250, 130, 200, 30, 300, 30, 400, 130, 350};
    const int* corners = nullptr;
    int triangles = 0;
    switch (type) {
    case Qt::UpArrow: corners = kUp; triangles = 3; break;
    case Qt::DownArrow: corners = kDown; triangles = 1; break;
    case Qt::LeftArrow: corners = kLeft; triangles = 3; break;
    case Qt::RightArrow: corners = kRight; triangles = 3; break;
    default: break;
    }
    // Other types, such as NoArrow, leave the pixmap transparent.
    if (!corners)
        return;
    QPainter painter(m_pPixmap);
    painter.setPen(QPen(QColor(3, 58, 95), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(216, 231, 252), Qt::SolidPattern));
    for (int t = 0; t < triangles; ++t) {
        // Six numbers make one triangle, as x, y pairs. For kLeft, t = 1 starts at (0, 200), which
        // size 15 scales to about (0, 13.3); dividing as double keeps the fraction.
        const int* c = corners + 6 * t;
        const QPointF polygon[3] = {QPointF(c[0] / double(s), c[1] / double(s)),
                                    QPointF(c[2] / double(s), c[3] / double(s)),
                                    QPointF(c[4] / double(s), c[5] / double(s))};
        painter.drawPolygon(polygon, 3, Qt::OddEvenFill);
    }
}

void CHideButton::setArrowType(Qt::ArrowType type)
{
    m_arrowType = type;
    drawTrainglePixmap(m_arrowType);
    update();
}

void CHideButton::setArrowSize(int size)
{
    m_nArrowSize = std::max(1, size);
    drawTrainglePixmap(m_arrowType);
    update();
}

void CHideButton::changeArrow()
{
    switch (m_arrowType) {
    case Qt::UpArrow: m_arrowType = Qt::DownArrow; break;
    case Qt::DownArrow: m_arrowType = Qt::UpArrow; break;
    case Qt::LeftArrow: m_arrowType = Qt::RightArrow; break;
    case Qt::RightArrow: m_arrowType = Qt::LeftArrow; break;
    default: m_arrowType = Qt::NoArrow; break;
    }
    drawTrainglePixmap(m_arrowType);
    update();
}

void CHideButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_pPixmap);
}

void CHideButton::mousePressEvent(QMouseEvent* event)
{
    // This is the class's own clicked(), which hides the base signal of that name, so CWindowHide
    // reacts once, on the press. A press whose x rounds to 0 emits nothing.
    if (std::lround(event->localPos().x()) > 0)
        emit clicked();
    QToolButton::mousePressEvent(event);
}

// --- the container -------------------------------------------------------------------

CWindowHide::CWindowHide(QWidget* widget, Qt::ArrowType, int layout, CDXMainWindow*)
    : QWidget(nullptr, Qt::FramelessWindowHint), m_pWidget(widget), m_nWindowLayout(layout)
{
    if (m_pWidget)
        m_pWidget->setParent(this);
    initButton();
    setWindowLayout(m_nWindowLayout);
}

CWindowHide::CWindowHide(QWidget* widget, CDXMainWindow* mainWindow)
    : CWindowHide(widget, Qt::LeftArrow, 0, mainWindow)
{
}

void CWindowHide::initButton()
{
    // Matches the pixmap width for the arrow size 15 set below: 200 / 15 = 13.
    m_nButtonWidth = 13;
    m_pHideButton = new CHideButton(this);
    m_pHideButton->setArrowType(Qt::LeftArrow);
    setWindowLayout(m_nWindowLayout);
    m_pHideButton->setArrowSize(15);
    setWindowLayout(m_nWindowLayout);
    m_pHideButton->setMaximumWidth(20);
    connect(m_pHideButton, &CHideButton::clicked, this, &CWindowHide::hide);
}

// Layout 0 puts widget and button side by side, 1 stacks them; other values are just stored. An
// arrow position that does not suit the layout moves nothing, and only the container's size is
// set.
void CWindowHide::setWindowLayout(int layout)
{
    m_nWindowLayout = layout;
    if (!m_pHideButton)
        return;
    const QSize w = m_pWidget ? m_pWidget->size() : QSize(0, 0);
    // Read before the button is given its new geometry, so a changed button width enters the
    // container's size on the following call.
    const QSize b = m_pHideButton->size();
    const bool shown = m_pWidget && !m_pWidget->isHidden();
    if (layout == 0) {
        // With a 144 x 600 widget and a 13 x 30 button, the button goes to (144, 300) and the
        // container becomes 157 x 600. Once hidden, the button sits at (0, 300) and the container
        // is 13 wide.
        if (m_arrowPos == Right) {
            if (shown) {
                m_pWidget->move(0, 0);
                m_pHideButton->setGeometry(w.width(), w.height() / 2, m_nButtonWidth, b.height());
            } else {
                m_pHideButton->setGeometry(0, w.height() / 2, m_nButtonWidth, b.height());
            }
        } else if (m_arrowPos == Left) {
            m_pHideButton->setGeometry(0, w.height() / 2, m_nButtonWidth, b.height());
            if (shown)
                m_pWidget->move(b.width(), m_pWidget->y());
        }
        setFixedSize(shown ? b.width() + w.width() : b.width(), w.height());
    } else if (layout == 1) {
        // A 300 x 200 widget with a 13 x 30 button puts the button at (150, 200) in a 300 x 230
        // container, which shrinks to 300 x 30 when the widget is hidden.
        if (m_arrowPos == Below) {
            if (shown) {
                m_pWidget->move(0, 0);
                m_pHideButton->setGeometry(w.width() / 2, w.height(), m_nButtonWidth, b.height());
            } else {
                m_pHideButton->setGeometry(w.width() / 2, 0, m_nButtonWidth, b.height());
            }
        } else if (m_arrowPos == Above) {
            m_pHideButton->setGeometry(w.width() / 2, 0, m_nButtonWidth, b.height());
            if (shown)
                m_pWidget->move(0, b.height());
        }
        setFixedSize(w.width(), shown ? w.height() + b.height() : b.height());
    }
    update();
}

void CWindowHide::setArrowType(Qt::ArrowType type)
{
    m_pHideButton->setArrowType(type);
    setWindowLayout(m_nWindowLayout);
}

Qt::ArrowType CWindowHide::getArrowType() const
{
    return m_pHideButton->getArrowType();
}

void CWindowHide::setArrowSize(int size)
{
    const int n = std::max(1, size);
    // The same division as in drawTrainglePixmap(), so the button stays as wide as its picture.
    m_nButtonWidth = 200 / n;
    m_pHideButton->setArrowSize(n);
    setWindowLayout(m_nWindowLayout);
}

void CWindowHide::setArrowPos(enumArrowPos pos)
{
    m_arrowPos = pos;
    setWindowLayout(m_nWindowLayout);
}

void CWindowHide::setWidget(QWidget* widget)
{
    delete m_pWidget;
    m_pWidget = widget;
    const int width = m_pHideButton->width() + (m_pWidget ? m_pWidget->width() : 0);
    setMaximumWidth(width);
    setMinimumWidth(width);
    adjustSize();
}

// Hides the non-virtual QWidget::hide(): called through a CWindowHide it toggles the inner widget,
// through a QWidget pointer it hides the whole container.
void CWindowHide::hide()
{
    if (m_pWidget) {
        m_pWidget->setVisible(m_pWidget->isHidden());
        adjustSize();
    }
    m_pHideButton->changeArrow();
    // Comes last, since the layout depends on the visibility just changed.
    setWindowLayout(m_nWindowLayout);
}

void CWindowHide::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(100, 100, 200), Qt::SolidPattern));
    if (m_pWidget) {
        const QRect g = m_pHideButton->geometry();
        // The band is centred on the button and twice as long: a 13 x 30 button at (144, 300)
        // gives a 13 x 60 band from y = 285. Without a widget the previous band is drawn again.
        if (m_nWindowLayout == 0)
            m_rcBand = QRect(g.x(), g.y() - g.height() / 2, g.width(), 2 * g.height());
        else
            m_rcBand = QRect(g.x() - g.width() / 2, g.y(), 2 * g.width(), g.height());
    }
    painter.drawRect(m_rcBand);
}

void CWindowHide::mousePressEvent(QMouseEvent* event)
{
    const int px = int(std::lround(event->localPos().x()));
    const int py = int(std::lround(event->localPos().y()));
    // QRect::right() is left + width - 1, while the one-pixel outline reaches one further; the + 1
    // takes in that edge. A band at 144, 13 wide, accepts x up to 157.
    if (m_rcBand.left() <= px && px <= m_rcBand.right() + 1 && m_rcBand.top() <= py && py <= m_rcBand.bottom() + 1)
        hide();
}
