/*
 * Keeps a window's style as a bit mask and carries it out with Qt window flags and an event filter
 * that starts resizes at the edges. The mask is stored as a dynamic property of the top-level
 * window, so any widget inside it can be passed in. InitUI and EnableResize read the mask, change
 * bits and hand it to SetStyleMask, which alone applies it.
 */
#include "hvonativewindowstyle.h"

#include "hvoshelllog.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

const char kMaskProperty[] = "hvoNativeStyleMask";
const char kResizerName[] = "hvoEdgeResizer";
constexpr int kEdgeBand = 5;  // pixels inside the window that start a resize

// A window without a native frame has no edges of its own to resize by: the
// resizer hands presses near the edges to the window system's resize.
class EdgeResizer : public QObject
{
public:
    // Being a child of the window, the resizer is destroyed with it and can be found again by its
    // object name.
    explicit EdgeResizer(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QLatin1String(kResizerName));
    }

    void setEnabled(bool enabled)
    {
        m_enabled = enabled;
        if (!enabled)
            restoreCursor();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!m_enabled || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress))
            return QObject::eventFilter(watched, event);
        // The filter sits on the native window, so the mouse position is already in window
        // coordinates, whichever child widget is under the pointer.
        auto* window = qobject_cast<QWindow*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!window || m_widget->isMaximized() || m_widget->isFullScreen())
            return QObject::eventFilter(watched, event);
        const Qt::Edges edges = edgesAt(mouse->localPos().toPoint(), window->size());
        if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
            showCursor(edges);
        } else if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && edges
                   && window->startSystemResize(edges)) {
            // Swallows the press once the system has taken over the resize. If it declines, the
            // press goes on to the widgets as usual.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static Qt::Edges edgesAt(const QPoint& p, const QSize& size)
    {
        Qt::Edges edges;
        // In a window 800 wide, x from 0 to 4 is the left edge and 795 to 799 the right; a point
        // near two sides gets both flags.
        if (p.x() < kEdgeBand)
            edges |= Qt::LeftEdge;
        if (p.x() >= size.width() - kEdgeBand)
            edges |= Qt::RightEdge;
        if (p.y() < kEdgeBand)
            edges |= Qt::TopEdge;
        if (p.y() >= size.height() - kEdgeBand)
            edges |= Qt::BottomEdge;
        return edges;
    }

    void showCursor(Qt::Edges edges)
    {
        Qt::CursorShape shape = Qt::ArrowCursor;
        // Corners are compared for equality first, since the single-edge tests below would match
        // them too.
        if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
            shape = Qt::SizeFDiagCursor;
        else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
            shape = Qt::SizeBDiagCursor;
        else if (edges & (Qt::LeftEdge | Qt::RightEdge))
            shape = Qt::SizeHorCursor;
        else if (edges & (Qt::TopEdge | Qt::BottomEdge))
            shape = Qt::SizeVerCursor;
        // The arrow here means that no edge was hit, so the widget's own cursor comes back instead
        // of a forced arrow.
        if (shape == Qt::ArrowCursor) {
            restoreCursor();
            return;
        }
        m_widget->setCursor(shape);
        m_cursorSet = true;
    }

    void restoreCursor()
    {
        // Unsets only a cursor that showCursor set; otherwise every move inside the window would
        // wipe one set elsewhere.
        if (m_cursorSet)
            m_widget->unsetCursor();
        m_cursorSet = false;
    }

    QWidget* m_widget;
    bool m_enabled = false;
    bool m_cursorSet = false;
};

// Stands in until a mask is stored: a framed window reports 1+2+4+8 = 15, a frameless one 0.
unsigned maskFromFlags(const QWidget* widget)
{
    const Qt::WindowFlags flags = widget->windowFlags();
    unsigned mask = 0;
    if (!(flags & Qt::FramelessWindowHint))
        mask |= HvoNativeWindowStyle::Titled | HvoNativeWindowStyle::Closable
                | HvoNativeWindowStyle::Miniaturizable | HvoNativeWindowStyle::Resizable;
    return mask;
}

} // namespace

namespace HvoNativeWindowStyle {

unsigned StyleMask(const QWidget* widget)
{
    if (!widget || !widget->window())
        return 0;
    const QWidget* window = widget->window();
    const QVariant stored = window->property(kMaskProperty);
    return stored.isValid() ? stored.toUInt() : maskFromFlags(window);
}

void SetStyleMask(QWidget* widget, unsigned mask)
{
    if (!widget || !widget->window())
        return;
    QWidget* window = widget->window();
    window->setProperty(kMaskProperty, mask);

    Qt::WindowFlags flags = Qt::Window;
    // The frame goes only when the content covers the whole window and no title is wanted; Titled
    // wins over FullSizeContentView.
    if ((mask & FullSizeContentView) && !(mask & Titled))
        flags |= Qt::FramelessWindowHint;
    if (mask & Closable)
        flags |= Qt::WindowCloseButtonHint;
    if (mask & Miniaturizable)
        flags |= Qt::WindowMinimizeButtonHint;
    // setWindowFlags hides a visible window, hence the show afterwards. Toggling Resizable alone
    // changes no flag, so EnableResize does not make the window vanish and reappear.
    if (flags != window->windowFlags()) {
        const bool visible = window->isVisible();
        window->setWindowFlags(flags);
        if (visible)
            window->show();
    }

    // EdgeResizer has no Q_OBJECT, so the type alone would match any direct QObject child; the
    // name is what singles it out.
    auto* resizer = window->findChild<EdgeResizer*>(QLatin1String(kResizerName), Qt::FindDirectChildrenOnly);
    if (!resizer)
        resizer = new EdgeResizer(window);
    // The press arrives at the native window first; new flags may have made
    // a new one, and installing again on the same window changes nothing.
    window->winId();
    // The handle exists only after winId has created the native window.
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(resizer);
    // A framed window is resized by its native frame, so the resizer works only for frameless
    // ones.
    resizer->setEnabled((mask & Resizable) && (flags & Qt::FramelessWindowHint));
}

} // namespace HvoNativeWindowStyle

void InitUI(QWidget* widget)
{
    if (!widget)
        return;
    using namespace HvoNativeWindowStyle;
    qCDebug(lcShell) << "void InitUI before style =" << StyleMask(widget);
    SetStyleMask(widget, FullSizeContentView | Closable | Miniaturizable);
    // The first call stores 0x8006 and makes the window frameless; this one adds 8 for 0x800E and
    // only switches the resizer on.
    SetStyleMask(widget, StyleMask(widget) | Resizable);
    qCDebug(lcShell) << "void InitUI after style =" << StyleMask(widget);
}

void EnableResize(QWidget* widget, bool enable)
{
    using namespace HvoNativeWindowStyle;
    // From 0x800E, disabling gives 0x8006 and enabling restores it. A null widget yields mask 0
    // here and is ignored by SetStyleMask.
    const unsigned mask = StyleMask(widget);
    SetStyleMask(widget, enable ? (mask | Resizable) : (mask & ~Resizable));
}

void MinWinUI(QWidget* widget)
{
    if (widget && widget->window())
        widget->window()->showMinimized();
}
