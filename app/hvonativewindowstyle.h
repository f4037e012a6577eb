#ifndef HVONATIVEWINDOWSTYLE_H
#define HVONATIVEWINDOWSTYLE_H

class QWidget;

// The style of the hosted window's native window: no title, content over the
// whole window, closable, miniaturisable and resizable. The state is kept as
// a style mask with the bits the macOS window server uses; on this platform
// Qt's window flags and an edge resizer carry it out.
namespace HvoNativeWindowStyle {

constexpr unsigned Titled = 1;
constexpr unsigned Closable = 2;
constexpr unsigned Miniaturizable = 4;
constexpr unsigned Resizable = 8;
constexpr unsigned FullSizeContentView = 0x8000;

// The widget's window's current mask.
unsigned StyleMask(const QWidget* widget);
void SetStyleMask(QWidget* widget, unsigned mask);

} // namespace HvoNativeWindowStyle

// Gives the window of widget the shell's style (mask 0x800E); called once,
// before the window is first shown.
void InitUI(QWidget* widget);
// Sets or clears the resizable bit and leaves the other bits as they are.
void EnableResize(QWidget* widget, bool enable);
// Miniaturises the window.
void MinWinUI(QWidget* widget);

#endif // HVONATIVEWINDOWSTYLE_H
