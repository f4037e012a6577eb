/*
 * Paints a small picture for each bond type and fills the combo with them, so that an item's index
 * is its bond type. drawChemistryBond takes the widget's current size and asks BondPicture for one
 * pixmap per type; resizing the widget later does not redraw them. The drawing helpers use
 * whatever pen and brush the painter has at the time.
 */
#include "subjectpages/comboboxchemistrybond.h"

#include "foundation/geometryhelpers.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cmath>

namespace {

// A rectangle from corner (a, b) to corner (c, d), both on it: the
// outline of a stroked rectangle is one pen width wider than its size.
void box(QPainter& painter, int a, int b, int c, int d) { painter.drawRect(a, b, c - a, d - b); }

// Filled with the current brush, so the same call gives a solid or an outlined wedge.
void triangle(QPainter& painter, QPoint p, QPoint q, QPoint r)
{
    const QPoint points[] = {p, q, r};
    painter.drawPolygon(points, 3);
}

// Each dash covers three pixels and is followed by a gap of one. The loop stops early enough that
// no dash reaches x1: from 10 to 20 it draws 10-12 and 14-16.
void dashes(QPainter& painter, int x0, int x1, int y)
{
    for (int x = x0; x < x1 - 2; x += 4)
        painter.drawLine(x, y, x + 2, y);
}

} // namespace

// Adds no items: the combo stays empty until drawChemistryBond is called, which should wait until
// the widget has its size.
CComboBoxChemistryBond::CComboBoxChemistryBond(QWidget* parent)
    : QComboBox(parent)
{
}

CComboBoxChemistryBond::~CComboBoxChemistryBond() = default;

void CComboBoxChemistryBond::DXCorrectCDCArc(QPainter& painter, int x1, int y1, int x2, int y2, int x3, int y3,
                                              int x4, int y4)
{
    // Angles are in radians, and 2880 is 180 degrees in sixteenths. The span is never negative, so
    // the arc runs counter-clockwise from the first point, even when the second has the smaller
    // angle.
    const QPoint centre((x1 + x2) / 2, (y1 + y2) / 2);
    const double start = GetAdjustAtanAngle(centre, QPoint(x3, y3));
    const double end = GetAdjustAtanAngle(centre, QPoint(x4, y4));
    // The painter counts in 1/16 degree.
    painter.drawArc(QRect(x1, y1, x2 - x1, y2 - y1), DXTruncToInt(start * 2880 / DX_PI),
                    DXTruncToInt(std::fabs(start - end) * 2880 / DX_PI));
}

QPixmap CComboBoxChemistryBond::BondPicture(int type, int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // The drawing area leaves a quarter of the width free on the left and about a third on the
    // right. A 120 x 30 pixmap gives x0 = 30, x1 = 79, ym = 14, xm = 54 and L = 49.
    const int x0 = w / 4, x1 = (w - 1) - w / 3, ym = (h - 1) / 2, xm = (x0 + x1) / 2, L = x1 - x0;
    switch (type) {
    case 0:
        painter.drawLine(x0, ym, x1, ym);
        break;
    case 1:
        painter.drawLine(x0, ym - 2, x1, ym - 2);
        painter.drawLine(x0, ym + 1, x1, ym + 1);
        break;
    case 2:
        for (int y : {ym, ym + 3, ym - 3})
            painter.drawLine(x0, y, x1, y);
        break;
    case 3:
        // The black brush fills the box, which makes a bar three rows thick.
        box(painter, x0, ym - 2, x1 - 1, ym);
        break;
    case 4:
        box(painter, x0, ym - 3, x1 - 1, ym - 1);
        painter.drawLine(x0, ym + 2, x1, ym + 2);
        break;
    case 5:
        painter.drawLine(x0, ym, x1, ym);
        triangle(painter, QPoint(x1, ym), QPoint(x1 - 8, ym - 4), QPoint(x1 - 8, ym + 4));
        break;
    // Stands before case 6 on purpose: it only removes the brush and falls through to draw the
    // same wedge hollow.
    case 7:
        painter.setBrush(Qt::NoBrush);
        Q_FALLTHROUGH();
    case 6:
        triangle(painter, QPoint(x0, ym), QPoint(x1, ym - 4), QPoint(x1, ym + 4));
        break;
    case 8:
        for (int x = x0; x < x1; x += 6)
            painter.drawEllipse(QRect(x, ym - 2, 3, 3));
        break;
    case 9:
        dashes(painter, x0, x1, ym);
        break;
    case 10:
        dashes(painter, x0, x1, ym);
        dashes(painter, x0, x1, ym + 3);
        break;
    case 11:
        painter.drawLine(x0, ym, x1, ym);
        dashes(painter, x0, x1, ym + 3);
        break;
    case 12:
        for (int x = x0; x <= x1; x += 3)
            painter.drawLine(x, ym - 4, x, ym + 4);
        break;
    case 13: {
        // Strokes grow toward x1, reaching up to 5 pixels further each way. With L = 49 the last
        // one is at g = 48, where t is 4. The test on L avoids dividing by zero in a very narrow
        // pixmap.
        const double k = L > 0 ? 5.0 / L : 0;
        for (int g = 0; x0 + g <= x1; g += 3) {
            const int t = DXTruncToInt(g * k);
            painter.drawLine(x0 + g, ym - 1 - t, x0 + g, ym + 1 + t);
        }
        break;
    }
    case 14: {
        const int n = L / 6;
        // Below 6 pixels n is 0, and the division that follows would fail.
        if (n < 1 || x1 <= x0)
            break;
        // For L = 49, n is 8 and step 6, so each half wave is 3 wide.
        const int step = L / n;
        const double half = step * 0.5;
        // Tested after each full wave: the last one may run past x1.
        for (double x = x0; x1 > x;) {
            const int xa = DXTruncToInt(x), xb = DXTruncToInt(x + half);
            // From the right end to the left, counter-clockwise, gives the upper half. The second
            // arc starts at its left end and gives the lower half; both meet at xb, so the line is
            // unbroken.
            DXCorrectCDCArc(painter, xa, ym - 3, xb, ym + 3, xb, ym, xa, ym);
            x += step;
            const int xc = DXTruncToInt(x);
            DXCorrectCDCArc(painter, xb, ym - 3, xc, ym + 3, xb, ym, xc, ym);
        }
        break;
    }
    case 15:
        painter.drawLine(x0, ym + 4, x1, ym - 4);
        painter.drawLine(x1, ym + 4, x0, ym - 4);
        break;
    case 16:
    case 17: {
        // Mirrors the hooks at the ends of the upright: to the right for 16, to the left for 17.
        const int s = type == 16 ? 1 : -1;
        painter.drawLine(x0, ym, x1, ym);
        painter.drawLine(xm + 2 * s, ym - 6, xm, ym - 6);
        painter.drawLine(xm, ym - 6, xm, ym + 6);
        painter.drawLine(xm, ym + 6, xm + 3 * s, ym + 6);
        break;
    }
    // An unknown type yields a plain white pixmap.
    default:
        break;
    }
    return pixmap;
}

void CComboBoxChemistryBond::drawChemistryBond()
{
    // Without this a second call would append another 18 items. The current selection is lost with
    // the old ones.
    clear();
    const int w = width(), h = height();
    for (int type = 0; type < kTypeCount; ++type) {
        const QPixmap picture = BondPicture(type, w, h);
        // The icon size must match the pixmap, or Qt would shrink the picture to its default icon
        // size.
        setIconSize(QSize(w, h));
        addItem(QIcon(picture), QString());
    }
}
