#ifndef HVOSHELLSTYLE_H
#define HVOSHELLSTYLE_H

#include <QIcon>
#include <Qt>
#include <QPoint>
#include <QPointF>
#include <QString>

class QWidget;

// Sizes of the shell's widgets are written for 72 dpi and scaled by the
// primary screen's logical resolution at the moment of use.
namespace HvoShellStyle {

// The primary screen's logical dpi; 72 without a screen.
double LogicalDpi();
// int(v * dpi / 72 + 0.5), the conversion truncating toward zero.
int ScaledBy(double v, double dpi);
int Scaled(double v);

// A global mouse position to whole pixels, halves going upward (10.5 gives
// 11, -10.5 gives -10).
QPoint RoundHalfUp(const QPointF& point);

// An icon from an image file and its "@2x" twin, or no icon when there is
// no such image, so that a button without its image shows its text.
QIcon IconFrom(const QString& path);

// Tool tips take rich text when a text looks like markup; texts from outside
// are shown as they are written.
QString PlainToolTip(const QString& text);

// Gives w the style sheet unless it has it already: setting a sheet works
// out the style of w and of everything in it again, even the same sheet.
void SetStyleSheet(QWidget* w, const QString& sheet);

// A thin grey line between two rows of a bar, or two columns.
QWidget* NewSeparator(Qt::Orientation between = Qt::Horizontal);

// The button rules shared by the subject and the floating tool bar: general
// buttons, group buttons ("TBSubjectContent"), the formatting buttons
// ("TBFormat"), tool bars and boxes. buttonPadding differs between the two
// bars, as does the box rule.
QString BarStyleSheet(int buttonPadding, int rowHeight, const QString& comboRule);

// Sizes a bar of two rows (each 36 at 72 dpi, two separator lines) and gives
// it BarStyleSheet. second may be null.
void AdjustTwoRowBar(QWidget* bar, QWidget* first, QWidget* second, int buttonPadding, const QString& comboRule);

// Makes the program's widget style the one Qt would use, with the arrows
// of the tool bars' extension buttons read when they are first drawn: every
// tool bar makes its hidden extension button at once, and reading the
// arrow's images for each made the window slow to appear. Called once,
// after the application object and before the first widget.
void InstallApplicationStyle();

// "QToolButton{...}" with hover and pressed rules, the form of the title
// bar, the bottom bar and the pop-up head.
QString ButtonRules(const QString& widgetRule, int padding, int radius, const QString& colour,
                    const QString& background, const QString& hoverColour, const QString& hoverBack,
                    const QString& pressedColour, const QString& pressedBack);

} // namespace HvoShellStyle

#endif // HVOSHELLSTYLE_H
