/*
 * Turns sizes, image files and colours into what the shell's widgets need. Lengths written for 72
 * dpi go through ScaledBy with the primary screen's dpi, read afresh by each caller. IconFrom only
 * checks that the files exist; the engine it hands to QIcon decodes them through LoadImage when Qt
 * asks for a size or a pixmap, and keeps the result. InstallApplicationStyle puts a similar delay
 * on the tool bars' extension arrows through a proxy style. The style sheet functions build their
 * text from their arguments alone, and AdjustTwoRowBar joins scaling and sheet for a whole bar.
 */
#include "hvoshellstyle.h"

#include "hvoiconfirstuse.h"
#include "hvoresourcepng.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>

#include <cmath>

namespace HvoShellStyle {

double LogicalDpi()
{
    // primaryScreen needs the application object; without one, 72 makes the scale 1.
    if (QGuiApplication::instance() == nullptr)
        return 72.0;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 72.0;
}

int ScaledBy(double v, double dpi)
{
    // 11 at 96 dpi is 14.67, plus 0.5 is 15.17, so 15.
    return int(v * dpi / 72.0 + 0.5);
}

int Scaled(double v)
{
    return ScaledBy(v, LogicalDpi());
}

QPoint RoundHalfUp(const QPointF& point)
{
    // floor, not a plain int conversion, keeps the direction the same left of the origin: -10.7
    // gives -11, where truncating -10.2 would give -10.
    return QPoint(int(std::floor(point.x() + 0.5)), int(std::floor(point.y() + 0.5)));
}

namespace {

// The image of a file as QPixmap::load gives it. The plain PNGs built into
// the program are decoded here at once: Qt's image reader goes through the
// keys of every image plug-in for each file it opens, which cost more than
// decoding a button's image.
QPixmap LoadImage(const QString& file)
{
    if (file.startsWith(QLatin1String(":/")) && file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QFile f(file);
        QImage image = f.open(QIODevice::ReadOnly) ? HvoResourcePng::Read(f.readAll()) : QImage();
        // A null image, from a failed open or a PNG that Read refuses, falls through to Qt's own
        // loader below.
        if (!image.isNull()) {
            // As Qt's reader marks the image of an "@2x" file.
            static const bool noTwins = !qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
            const QString base = QFileInfo(file).baseName();
            const int n = base.size();
            if (!noTwins && n >= 3 && base.at(n - 3) == QLatin1Char('@') && base.at(n - 2) >= QLatin1Char('2')
                && base.at(n - 2) <= QLatin1Char('9') && base.at(n - 1) == QLatin1Char('x'))
                image.setDevicePixelRatio(base.at(n - 2).unicode() - '0');
            return QPixmap::fromImage(std::move(image));
        }
    }
    QPixmap pm;
    pm.load(file);
    return pm;
}

// An image file and its "@2x" twin, read when a size of it is first drawn:
// a bar builds many buttons that show only some of their images, and
// reading them all made the window slow to appear.
class ImageIconEngine : public QIconEngine
{
public:
    // Keeps only the paths; an empty twin means there is none.
    ImageIconEngine(const QString& path, const QString& twin) : m_path(path), m_twin(twin) {}

    // The copy starts with nothing loaded and reads the files again when it is first used.
    QIconEngine* clone() const override { return new ImageIconEngine(m_path, m_twin); }

    // Sizes here are in image pixels. With a 24 wide image and a 48 wide twin, a request for 30
    // scales the twin down, and one for 24 returns the small image untouched. Keeping the aspect
    // ratio can leave the result smaller than asked on one side.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The twin serves requests larger than the image's own size.
        const QPixmap& source = size.width() > image(false).width() && !image(true).isNull() ? image(true) : image(false);
        if (source.isNull())
            return QPixmap();
        QPixmap fitted = source.size() == size || size.isEmpty()
                             ? source
                             : source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Only the disabled look is generated, by the application's style from this palette; the
        // other modes share the plain image.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            fitted = QApplication::style()->generatedIconPixmap(QIcon::Disabled, fitted, &option);
        }
        return fitted;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Asks in device pixels: a 24 pixel rectangle at ratio 2 requests 48, which brings in the
        // twin.
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    // The image's shape fitted into the request, never beyond the largest file: with 24 and 48
    // pixel squares a request for 100 gives 48, or 24 without the twin. Asking already reads both
    // files.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize own = image(false).size();
        return own.isEmpty() ? QSize() : own.scaled(size.boundedTo(image(true).isNull() ? own : image(true).size()),
                                                     Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) const override
    {
        QList<QSize> sizes;
        for (bool large : {false, true}) {
            const QPixmap& pm = image(large);
            if (!pm.isNull())
                sizes << pm.size();
        }
        return sizes;
    }

private:
    const QPixmap& image(bool large) const
    {
        bool& loaded = large ? m_bLargeLoaded : m_bSmallLoaded;
        QPixmap& pm = large ? m_large : m_small;
        if (!loaded) {
            // Set before the load, so a file that fails to load is tried once and not at each
            // paint.
            loaded = true;
            const QString& file = large ? m_twin : m_path;
            if (!file.isEmpty())
                pm = LoadImage(file);
        }
        return pm;
    }

    QString m_path, m_twin;
    mutable QPixmap m_small, m_large;
    // Kept apart from the pixmaps, since a null pixmap can also mean that the load failed.
    // Mutable, like the pixmaps, because const calls such as availableSizes may load.
    mutable bool m_bSmallLoaded = false, m_bLargeLoaded = false;
};

// The style Qt would use, answering the extension arrows on first use.
class ShellStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if ((which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            && !QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)) {
            // The arrow turns with the direction the option gives, or the
            // application's without one.
            QStyleOption kept;
            // The icon may be drawn long after this call, when option may be gone, so the
            // direction is copied now.
            kept.direction = option ? option->direction : QGuiApplication::layoutDirection();
            // The icon can outlive this style; the guarded pointer then turns null and the
            // application's current style answers instead.
            const QPointer<const QStyle> base = baseStyle();
            return QIcon(new HvoIconOnFirstUse([base, which, kept] {
                const QStyle* style = base ? base.data() : QApplication::style();
                return style->standardIcon(which, &kept);
            }));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallApplicationStyle()
{
    // Known by the name of the style it draws with, as that style was.
    const QString name = QApplication::style()->objectName();
    // The proxy creates its own base style from the name, so it does not depend on the current
    // style object, which setStyle replaces.
    auto* style = new ShellStyle(name);
    style->setObjectName(name);
    // The application takes ownership of the style.
    QApplication::setStyle(style);
}

QIcon IconFrom(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QIcon();
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString twin = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    // The twin drawn at twice the size serves large buttons and screens of
    // device-pixel ratio 2.
    return QIcon(new ImageIconEngine(path, dot > 0 && QFileInfo::exists(twin) ? twin : QString()));
}

QString PlainToolTip(const QString& text)
{
    // The conversion escapes the markup characters, so the tip shows them literally, and lets long
    // lines wrap.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void SetStyleSheet(QWidget* w, const QString& sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

QWidget* NewSeparator(Qt::Orientation between)
{
    // Has no parent yet: the caller must place it in a layout or delete it. Its thickness is one
    // pixel at any dpi.
    auto* line = new QWidget;
    line->setStyleSheet(QStringLiteral("QWidget{background:#E6E6E6;}"));
    if (between == Qt::Horizontal)
        line->setMaximumHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QString BarStyleSheet(int buttonPadding, int rowHeight, const QString& comboRule)
{
    const QString button = QStringLiteral(
        "{border-style:none;padding:%1px;border-radius:%2px;color:%3;background:%4; height:%5px;}");
    const QString state = QStringLiteral("{color:%1;background:%2;}");
    const QString black = QStringLiteral("black");
    const QString hover = QStringLiteral("#EEEEEE");
    const QString down = QStringLiteral("#DADADA");
    // Takes lengths already in pixels; the row height goes into the sheet unscaled.
    const auto buttonRule = [&](const QString& selector, int padding) -> QString {
        return selector + button.arg(padding).arg(0).arg(QStringLiteral(" black"), QStringLiteral("white")).arg(rowHeight);
    };
    // Among selectors of equal weight the later rule wins, so pressed must follow hover: a pressed
    // button is usually hovered too. A selector with an object name outweighs the general ones,
    // which is why the named buttons repeat their state rules.
    const auto stateRule = [&](const QString& selector, const QString& back) -> QString {
        return selector + state.arg(black, back);
    };
    return QStringLiteral("QWidget {background: %1;}").arg(QStringLiteral("white"))
        + buttonRule(QStringLiteral("QToolButton"), buttonPadding)
        + stateRule(QStringLiteral("QToolButton:hover"), hover)
        + stateRule(QStringLiteral("QToolButton:pressed"), down)
        + stateRule(QStringLiteral("QToolButton:checked"), down)
        + buttonRule(QStringLiteral("QToolButton#TBSubjectContent"), 11)
        + stateRule(QStringLiteral("QToolButton#TBSubjectContent:hover"), hover)
        + stateRule(QStringLiteral("QToolButton#TBSubjectContent:pressed"), down)
        + buttonRule(QStringLiteral("QToolButton#TBFormat"), 11)
        + stateRule(QStringLiteral("QToolButton#TBFormat:hover"), hover)
        + stateRule(QStringLiteral("QToolButton#TBFormat:pressed"), down)
        + stateRule(QStringLiteral("QToolButton#TBFormat:checked "), down)
        + QStringLiteral("QToolBar{spacing: 1px; margin:0px;background:transparent;}")
        + comboRule;
}

void AdjustTwoRowBar(QWidget* bar, QWidget* first, QWidget* second, int buttonPadding, const QString& comboRule)
{
    // Read once, so that the rows and the bar are sized from the same dpi.
    const double dpi = LogicalDpi();
    const int row = ScaledBy(36, dpi);
    for (QWidget* w : {first, second}) {
        if (w)
            w->setMaximumHeight(row);
    }
    // At 96 dpi this is 98: two rows of 48 and two pixels for the separator lines.
    bar->setMaximumHeight(int(72 * dpi / 72 + 0.5 + 2));
    SetStyleSheet(bar, BarStyleSheet(buttonPadding, row, comboRule));
}

QString ButtonRules(const QString& widgetRule, int padding, int radius, const QString& colour,
                    const QString& background, const QString& hoverColour, const QString& hoverBack,
                    const QString& pressedColour, const QString& pressedBack)
{
    // widgetRule goes in front unchanged and is not searched for place markers. Padding and radius
    // are taken as pixels, so a caller wanting them scaled does that first. Pressed follows hover
    // here too, to win while both apply.
    return widgetRule
        + QStringLiteral("QToolButton{border-style:none;padding:%1px;border-radius:%2px;color:%3;background:%4;}")
              .arg(padding).arg(radius).arg(colour, background)
        + QStringLiteral("QToolButton:hover{color:%1;background:%2;}").arg(hoverColour, hoverBack)
        + QStringLiteral("QToolButton:pressed{color:%1;background:%2;}").arg(pressedColour, pressedBack);
}

} // namespace HvoShellStyle
