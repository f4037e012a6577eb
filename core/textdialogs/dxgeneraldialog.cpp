#include "textdialogs/dxgeneraldialog.h"

#include "document/modalfocus.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {

double s_dDpiOverride = 0.0;

// The point size a widget had when it was first adapted.
const char kBasePointSize[] = "dxBasePointSize";

// NaN compares unequal, so it counts as a resolution to adapt to; the
// callers then find no usable factor and leave the font.
bool isLogical72(double dpi) { return dpi == 72.0; }

// Watches a dialog's window: the window active when it shows modally gets
// the keyboard back when it hides (see DXGiveKeyboardBack). A dialog shown
// without waiting leaves the keyboard where the user has put it since.
class OpenerWatch : public QObject
{
public:
    explicit OpenerWatch(QWidget* dialog) : QObject(dialog), m_pDialog(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pDialog && m_pDialog->isWindow()) {
            if (event->type() == QEvent::Show && m_pDialog->isModal()) {
                QWidget* active = QApplication::activeWindow();
                m_pOpener = active != m_pDialog ? active : nullptr;
            } else if (event->type() == QEvent::Hide && m_pOpener) {
                DXGiveKeyboardBack(m_pOpener);
                m_pOpener = nullptr;
            }
        }
        return false;
    }

private:
    QWidget* m_pDialog;
    QPointer<QWidget> m_pOpener;
};

} // namespace

CDXGeneralDialog::CDXGeneralDialog(QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    new OpenerWatch(this);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        QScreen* first = screens.first();
        connect(first, &QScreen::logicalDotsPerInchChanged, this, &CDXGeneralDialog::OnLogicalDotsPerInchChanged);
        connect(first, &QScreen::availableGeometryChanged, this, &CDXGeneralDialog::OnAvailableGeometryChanged);
    }
}

double CDXGeneralDialog::LogicalDpi()
{
    if (s_dDpiOverride > 0.0)
        return s_dDpiOverride;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 72.0;
}

void CDXGeneralDialog::SetLogicalDpiOverride(double dpi) { s_dDpiOverride = dpi > 0.0 ? dpi : 0.0; }

void CDXGeneralDialog::AdapterWindowSize()
{
    if (isLogical72(LogicalDpi()))
        return;
    AdapterChildWindowSize(this);
}

void CDXGeneralDialog::AdapterChildWindowSize(QWidget* pWin)
{
    if (!pWin || isLogical72(LogicalDpi()))
        return;
    // Depth first: a container after its own children.
    for (QObject* child : pWin->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (widget->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            AdapterChildWindowSize(widget);
        SetWinFont(widget);
    }
}

void CDXGeneralDialog::OnLogicalDotsPerInchChanged(double) { AdapterWindowSize(); }

void CDXGeneralDialog::OnAvailableGeometryChanged(QRect) { AdapterWindowSize(); }

void CDXGeneralDialog::showEvent(QShowEvent* event)
{
    if (m_bAdapted)
        return;
    AdapterWindowSize();
    m_bAdapted = true;
    // A page in a tab is no window; a dialog shown again stays where the
    // user left it.
    if (isWindow() && !event->spontaneous())
        DXPlaceDialog(this);
}

namespace {

QWidget* ownerWindow(QWidget* dialog)
{
    if (QWidget* parent = dialog->parentWidget())
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    if (active && active != dialog && active->isVisible())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != dialog && top->isVisible() && top->property("topwin").toBool())
            return top;
    return nullptr;
}

} // namespace

void DXPlaceDialog(QWidget* dialog)
{
    if (!dialog || !dialog->isWindow() || (dialog->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return;
    QWidget* owner = ownerWindow(dialog);
    QScreen* screen = nullptr;
    if (owner)
        screen = QGuiApplication::screenAt(owner->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    // The window frame, as the owner has it (none without a window manager).
    QMargins frame;
    if (owner) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QSize room = avail.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QSize size = dialog->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        size = size.boundedTo(room).expandedTo(dialog->minimumSize());
        dialog->resize(size);
        size = dialog->size();
    }
    const QPoint centre = owner ? owner->frameGeometry().center() : avail.center();
    const int w = size.width() + frame.left() + frame.right();
    const int h = size.height() + frame.top() + frame.bottom();
    int x = centre.x() - w / 2;
    int y = centre.y() - h / 2;
    // Right and bottom first, so that a window larger than the area keeps
    // its title bar on the screen.
    x = std::max(std::min(x, avail.right() + 1 - w), avail.left());
    y = std::max(std::min(y, avail.bottom() + 1 - h), avail.top());
    dialog->move(x, y);
}

void SetWinFont(QWidget* p)
{
    const double dpi = CDXGeneralDialog::LogicalDpi();
    if (!p || isLogical72(dpi) || !(dpi > 0.0))
        return;
    QVariant base = p->property(kBasePointSize);
    if (!base.isValid()) {
        // A font sized in pixels has no point size to scale.
        if (p->font().pointSize() <= 0)
            return;
        base = p->font().pointSize();
        p->setProperty(kBasePointSize, base);
    }
    QFont font = p->font();
    font.setPointSizeF(base.toInt() * 72 / dpi + 0.5);
    p->setFont(font);
}
