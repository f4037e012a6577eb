/*
 * Lets the user choose one of twelve arrangements of dots and crosses for each of four sides. The
 * constructor draws the pictures once and puts them into all four pickers behind a text entry, so
 * a picker's index is the arrangement code itself. OnInitDialog selects the stored codes and
 * records the resulting indexes; DoDataExchange writes back only the sides whose index has changed
 * since, so it relies on that record.
 */
#include "subjectpages/propertychemistryelectronformula.h"

#include "windows/dxconfig.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace {

QString text(const char* key) { return CDXConfig::getTextResource(QLatin1String(key)); }

// Codes 1 to 12: whether a cross comes first, the dots, the crosses.
struct tagArrangement
{
    bool crossFirst;
    int dots;
    int crosses;
};

// Entry 0 only fills the place before code 1, so that a code can serve as the index. Code 9, for
// example, is two dots followed by a cross.
const tagArrangement kArrangements[13] = {
    {false, 0, 0}, {false, 1, 0}, {true, 0, 1}, {false, 2, 0}, {true, 0, 2}, {false, 1, 1}, {true, 1, 1},
    {false, 3, 0}, {true, 0, 3}, {false, 2, 1}, {true, 1, 2},  {false, 1, 2}, {true, 2, 1},
};

// These numbers index the pickers, the table of places and member(), so a change of order has to
// be made in all of them.
enum Side { Top, Left, Bottom, Right };

} // namespace

CPropertyChemistryElectronFormula::CPropertyChemistryElectronFormula(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(501, 155);
    m_pLinkAbove = new QCheckBox(text("CPropertyChemistryElectronFormulacheckBox"), this);
    m_pLinkAbove->setGeometry(174, 10, 141, 17);
    struct Place
    {
        const char* key;
        QRect label, picker;
    };
    const Place places[4] = {
        {"CPropertyElectricsElectronlabel", QRect(170, 36, 51, 20), QRect(220, 35, 91, 22)},
        {"CPropertyElectricsElectronlabel_2", QRect(20, 60, 51, 21), QRect(70, 60, 91, 22)},
        {"CPropertyElectricsElectronlabel_3", QRect(170, 86, 51, 21), QRect(220, 86, 91, 22)},
        {"CPropertyElectricsElectronlabel_4", QRect(320, 60, 51, 21), QRect(370, 60, 91, 22)},
    };
    for (int side = 0; side < 4; ++side) {
        (new QLabel(text(places[side].key), this))->setGeometry(places[side].label);
        m_pPickers[side] = new QComboBox(this);
        m_pPickers[side]->setGeometry(places[side].picker);
    }
    m_pLinkBelow = new QCheckBox(text("CPropertyElectricsElectroncheckBox_2"), this);
    m_pLinkBelow->setGeometry(170, 116, 141, 17);
    // The text entry takes index 0 and moves the pictures to 1 to 12. Without it code 1 would
    // select the picture of code 2.
    for (QComboBox* picker : m_pPickers)
        picker->addItem(text("CPropertyElectricsElectronitem"));
    // The pictures take the size of the top picker, 91 by 22, which the other three share. The
    // geometry must therefore be set before this call.
    CDrawItem(m_pPickers[Top]->width(), m_pPickers[Top]->height());
}

// The path comes in and goes out by value, so the caller has to keep the result to gather marks.
// The dot is a 3-pixel square set one pixel inside its slot: slot 8 starts at 9.
QPainterPath CPropertyChemistryElectronFormula::CDrawDot(QPainterPath path, int x, int y)
{
    path.addRect(x + 1, y + 1, 3, 3);
    return path;
}

QPainterPath CPropertyChemistryElectronFormula::CDrawCross(QPainterPath path, int x1, int y1, int x2, int y2)
{
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    path.moveTo(x2, y1);
    path.lineTo(x1, y2);
    return path;
}

QPixmap CPropertyChemistryElectronFormula::ArrangementPicture(int code, int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    // Any other code gives a plain white picture, and the test also keeps the table index within
    // bounds.
    if (code < 1 || code > 12)
        return pixmap;
    const tagArrangement& a = kArrangements[code];
    QPainter painter(&pixmap);
    painter.setBrush(Qt::NoBrush);
    const QBrush black(Qt::black, Qt::SolidPattern);
    // One path gathers every mark, so a later stroke also outlines the
    // dots added before it.
    QPainterPath path;
    auto cross = [&](int x) {
        path = CDrawCross(path, x, 8, x + 5, 13);
        painter.drawPath(path);
    };
    auto dot = [&](int x) {
        path = CDrawDot(path, x, 8);
        painter.fillPath(path, black);
    };
    // Code 9 puts its dots at 8 and 16 and its cross at 8 + 10 * 2 = 28. Code 12, cross first, has
    // the cross at 8 and dot slots at 18 and 23.
    if (!a.crossFirst) {
        // Dot slots 8 apart from x 8, crosses on the 10-pixel grid after them.
        for (int i = 0; i < a.dots; ++i)
            dot(8 + 8 * i);
        for (int i = 0; i < a.crosses; ++i)
            cross(8 + 10 * (a.dots + i));
        // Each cross strokes the whole path, dots included, so the dots are filled once more at
        // the end. The crosses are bare lines with no area to fill.
        painter.fillPath(path, black);
    } else {
        for (int i = 0; i < a.crosses; ++i)
            cross(8 + 10 * i);
        // The first dot's square one pixel after the next free grid place.
        for (int i = 0; i < a.dots; ++i)
            dot(8 + 10 * a.crosses + 5 * i);
    }
    return pixmap;
}

void CPropertyChemistryElectronFormula::CDrawItem(int w, int h)
{
    for (int code = 1; code <= 12; ++code) {
        const QPixmap picture = ArrangementPicture(code, w, h);
        for (QComboBox* picker : m_pPickers) {
            // Without this the picker would scale the pictures down to the style's small icon
            // size.
            picker->setIconSize(QSize(w, h));
            picker->addItem(QIcon(picture), QString());
        }
    }
}

int* CPropertyChemistryElectronFormula::member(int side)
{
    int* const members[] = {&m_nTopElectron, &m_nLeftElectron, &m_nBottomElectron, &m_nRightElectron};
    return members[side];
}

void CPropertyChemistryElectronFormula::OnInitDialog()
{
    m_pLinkBelow->setChecked(m_bLinkBelow);
    m_pLinkAbove->setChecked(m_bLinkAbove);
    for (int side : {Bottom, Right, Left, Top}) {
        m_pPickers[side]->setCurrentIndex(*member(side));
        // Read back instead of copied: a code outside 0 to 12 leaves the picker at -1, and
        // recording that -1 lets DoDataExchange see that the user picked nothing.
        m_nShown[side] = m_pPickers[side]->currentIndex();
    }
}

void CPropertyChemistryElectronFormula::DoDataExchange()
{
    m_bLinkBelow = m_pLinkBelow->isChecked();
    m_bLinkAbove = m_pLinkAbove->isChecked();
    // A code no picker lists goes back as it came while none is picked.
    for (int side = 0; side < 4; ++side)
        if (m_pPickers[side]->currentIndex() != m_nShown[side])
            *member(side) = m_pPickers[side]->currentIndex();
}

void CPropertyChemistryElectronFormula::paintEvent(QPaintEvent*)
{
    // The bar stands for the formula's symbols between the side pickers.
    QPainter painter(this);
    // Both corners count, so the bar is 141 by 21 pixels, as wide as the check boxes above and
    // below it.
    painter.fillRect(QRect(QPoint(170, 60), QPoint(310, 80)), QColor(0xa0, 0xa0, 0xa4));
}
