#include "textdialogs/dxgeneraldialog.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

double s_dDpiOverride = 0.0;

// The point size a widget had when it was first adapted.
const char kBasePointSize[] = "dxBasePointSize";

// NaN compares unequal, so it counts as a resolution to adapt to; the
// callers then find no usable factor and leave the font.
bool isLogical72(double dpi) { return dpi == 72.0; }

} // namespace

CDXGeneralDialog::CDXGeneralDialog(QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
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

void CDXGeneralDialog::showEvent(QShowEvent*)
{
    if (m_bAdapted)
        return;
    AdapterWindowSize();
    m_bAdapted = true;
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
