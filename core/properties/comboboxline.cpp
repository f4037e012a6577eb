/*
 * Fills the line pickers with items whose icons are small painted pixmaps, each item carrying a
 * datum for its choice. The width picker fills itself while it is constructed; the pen-style and
 * arrowhead pickers stay empty until changeArrow() is called, and a further call rebuilds them.
 * The items are added in table or kind order, so an item's index is also its table position or
 * arrowhead kind.
 */
#include "properties/comboboxline.h"

#include "properties/linetables.h"
#include "foundation/textresourcehook.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPolygon>

#include <cmath>

namespace {

constexpr int kSampleHeight = 16;
constexpr int kLabelPixels = 11;

// The index is not checked and must lie within fLineStyleArr. The arrowhead picker passes its kind
// here, so its items hold the pen style at that position and the kind itself is the item's index.
QVariant penStyleDatum(int index)
{
    // Being static, the registration runs once, on the first call.
    static const int s_registered = qRegisterMetaType<Qt::PenStyle>("Qt::PenStyle");
    Q_UNUSED(s_registered);
    return QVariant::fromValue(Qt::PenStyle(fLineStyleArr[index]));
}

// A white sample W x 16 to draw on.
QPixmap blankSample(int w)
{
    // A pixmap of width 0 would be null and could not be painted on, so the sample is at least one
    // pixel wide.
    QPixmap pixmap(qMax(w, 1), kSampleHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, kSampleHeight - 1)), Qt::white);
    return pixmap;
}

int widthOf(const QWidget* w, const QWidget* fallback) { return w ? w->width() : fallback->width(); }

void drawArrowHead(QPainter& painter, int kind, bool atStart, int d)
{
    // Points at the start, tip at x = 8; at the end they are mirrored to the
    // tip at x = d - 27 (x becomes d - 19 - x).
    auto x = [atStart, d](int at) { return atStart ? at : d - 19 - at; };
    auto polygon = [&](std::initializer_list<QPoint> points) {
        QPolygon p;
        for (const QPoint& q : points)
            p << QPoint(x(q.x()), q.y());
        painter.drawPolygon(p, Qt::OddEvenFill);
    };
    // With d = 99 the tip at x = 8 moves to 72 and the base at 17 to 63, which turns the head
    // round. Kind 0 matches no case and leaves the plain line.
    switch (kind) {
    case 1:
        polygon({{8, 8}, {17, 2}, {17, 14}});
        break;
    case 2:
        // Drawn as two lines, not a polygon, so that the brush does not fill this open head.
        painter.drawLine(QPoint(x(17), 2), QPoint(x(8), 8));
        painter.drawLine(QPoint(x(8), 8), QPoint(x(17), 14));
        break;
    case 3:
        polygon({{8, 8}, {26, 2}, {17, 8}, {26, 14}});
        break;
    case 4:
        polygon({{8, 8}, {12, 4}, {17, 8}, {12, 12}});
        break;
    case 5: {
        // Mirroring through x() would swap the left and right edges of the box, so the end has its
        // own left edge: with d = 99 the circle spans x = 63 to 71.
        const int left = atStart ? 8 : d - 36;
        painter.drawEllipse(QRect(QPoint(left, 4), QPoint(left + 8, 12)));
        break;
    }
    default:
        break;
    }
}

} // namespace

CComboBoxLineBase::CComboBoxLineBase(QWidget* parent)
    : QComboBox(parent)
{
}

// --- pen styles -----------------------------------------------------------------

CComboBoxLineType::CComboBoxLineType(QWidget* parent)
    : CComboBoxLineBase(parent)
{
}

void CComboBoxLineType::changeArrow()
{
    // Without this a second call would add the items again behind the old ones.
    clear();
    const int w = widthOf(parentWidget(), this);
    for (int i = 0; i < kLineStyleCount; ++i) {
        if (i == 0) {
            addItem(DxTextOfKey(QStringLiteral("DlgPropertyLineComboBoxLineTypeNoPen")),
                    penStyleDatum(i));
            continue;
        }
        QPixmap sample = blankSample(w);
        {
            // The inner block ends the painter, so painting is over before the icon takes the
            // sample.
            QPainter painter(&sample);
            painter.setPen(Qt::PenStyle(fLineStyleArr[i]));
            painter.drawLine(QPoint(0, 8), QPoint(w, 8));
        }
        addItem(QIcon(sample), QString(), penStyleDatum(i));
        // Without an icon size as large as the sample the combo box would scale it down to the
        // style's default.
        setIconSize(QSize(w, kSampleHeight));
    }
    setCurrentIndex(0);
}

void CComboBoxLineType::resizeEvent(QResizeEvent* event) { CComboBoxLineBase::resizeEvent(event); }

// --- widths ---------------------------------------------------------------------

CComboBoxLineWidth::CComboBoxLineWidth(QWidget* parent)
    : CComboBoxLineBase(parent)
{
    const int w = widthOf(parent, this);
    const QString unit = DxTextOfKey(QStringLiteral("DlgPropertyUserDefineRectangleMm"));
    for (int i = 0; i < kLineWidthCount; ++i) {
        const double mm = fLineWidthArr[i] / 100.0;
        QPixmap sample = blankSample(w);
        {
            QPainter painter(&sample);
            // An entry of 150 is 1.5 mm and gets a pen of 3 pixels. Entries below 50 give width 0,
            // which Qt still draws one pixel wide.
            painter.setPen(QPen(Qt::black, int(std::trunc(2 * mm))));
            painter.drawLine(QPoint(30, 8), QPoint(w, 8));
            // Wipes x = 0 to 54 after the line is drawn, so the thick line's left end is cut
            // straight and the label, painted next, stands on white.
            painter.fillRect(QRect(QPoint(0, 0), QPoint(54, 15)), Qt::white);
            painter.setPen(Qt::black);
            // Sized in pixels, so the label fits its 50 pixels at any screen
            // resolution and application font.
            QFont font = painter.font();
            font.setPixelSize(kLabelPixels);
            painter.setFont(font);
            painter.drawText(QRect(0, 0, 50, 16), 0, QStringLiteral("%1").arg(mm, 0, 'f', 2) + unit);
        }
        addItem(QIcon(sample), QString(), i);
        setIconSize(QSize(w, kSampleHeight));
    }
}

void CComboBoxLineWidth::setCurrentWidth(int width) { setCurrentIndex(qMax(DXLineWidthIndex(width), 0)); }

// --- arrowheads -----------------------------------------------------------------

CComboBoxLineArrowType::CComboBoxLineArrowType(QWidget* parent)
    : CComboBoxLineBase(parent)
{
}

void CComboBoxLineArrowType::changeArrow()
{
    clear();
    const int w = width();
    const int d = w - 1;
    for (int kind = 0; kind < 6; ++kind) {
        QPixmap sample = blankSample(w);
        {
            QPainter painter(&sample);
            painter.setBrush(Qt::black);
            // For a width of 100 the line runs from 9 to 71, one pixel inside the tips at 8 and
            // 72, so it fits a head at either end.
            painter.drawLine(QPoint(9, 8), QPoint(d - 28, 8));
            drawArrowHead(painter, kind, m_bArrowAtStart != 0, d);
        }
        addItem(QIcon(sample), QString(), penStyleDatum(kind));
        setIconSize(QSize(w, kSampleHeight));
    }
    setCurrentIndex(0);
}

void CComboBoxLineArrowType::resizeEvent(QResizeEvent* event) { CComboBoxLineBase::resizeEvent(event); }
