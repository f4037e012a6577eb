/*
 * Lets the user draw the borders of table cells: a line is composed from style, colour and width,
 * then given to sides with nine buttons while a preview shows the result. The first three buttons
 * are presets handled by chageStructValue, the other six switch single sides in
 * chageStructValueSingle. Both slots copy the button states into m_frameState, write the current
 * line into the border records of the sides concerned and then refresh the preview. The preview
 * takes from its copy of the flags which sides to draw, and from the page's records how they look.
 */
#include "properties/propertytableframe.h"

#include "properties/comboboxline.h"
#include "properties/fillcolor.h"
#include "properties/linetables.h"
#include "foundation/textresourcehook.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// These values index the button table, the button array, the flag list and the side list alike.
// The presets must stay first and the six sides together from kTop to kRight, because the loops
// and the comparisons with kInner depend on it.
enum Button { kNone, kOuter, kInner, kTop, kHorz, kBottom, kLeft, kVert, kRight };

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

QLabel* label(QWidget* parent, const char* key, const QRect& rect, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(text(key), parent);
    l->setGeometry(rect);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

struct ButtonRow
{
    const char* name;
    const char* icon;
    QRect rect;
};

// The names do more than label the widgets: chageStructValueSingle finds the clicked side by them,
// so each must stay unique.
const ButtonRow kButtons[9] = {
    {"pushButton", "table_border_none.png", {260, 30, 41, 41}},
    {"pushButton_2", "table_border_outer.png", {320, 30, 41, 41}},
    {"pushButton_3", "table_border_inner.png", {380, 30, 41, 41}},
    {"pushButton_4", "table_border_top.png", {220, 120, 31, 31}},
    {"pushButton_5", "table_horz.png", {220, 160, 31, 31}},
    {"pushButton_6", "table_border_bottom.png", {220, 200, 31, 31}},
    {"pushButton_7", "table_border_left.png", {275, 239, 31, 31}},
    {"pushButton_8", "table_border_vert.png", {335, 239, 31, 31}},
    {"pushButton_9", "table_border_right.png", {395, 239, 31, 31}},
};

// Pen for drawing a border in the preview. The style is a table index, and one outside the table
// is drawn solid.
QPen borderPen(const tagTableBorder& border)
{
    const int style = border.m_nStyle >= 0 && border.m_nStyle < kLineStyleCount ? fLineStyleArr[border.m_nStyle]
                                                                                   : int(Qt::SolidLine);
    // The pen is as many pixels wide as the width's place in the table, so the preview shows
    // thicker and thinner but not true widths. A negative place becomes 0, which Qt draws one
    // pixel wide.
    const int width = qMax(0, DXLineWidthIndex(border.m_nWidth));
    return QPen(QBrush(QColor::fromRgba(border.m_argbColor)), width, Qt::PenStyle(style));
}

} // namespace

// --- preview --------------------------------------------------------------------

CTableFrameWidget::CTableFrameWidget(CPropertyTableFrame* page, QWidget* parent)
    : QWidget(parent)
    , m_pPage(page)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Light);
}

CTableFrameWidget::CTableFrameWidget(QWidget* parent)
    : CTableFrameWidget(nullptr, parent)
{
}

// Draws the sides in a frame 10 pixels inside the widget; without a page there is nothing to draw.
// The inner lines run through the middle: at 181 by 111 pixels they lie at x = 90 and y = 55. They
// also need m_bMultiRow or m_bMultiCol, whatever their flags say.
void CTableFrameWidget::paintEvent(QPaintEvent*)
{
    if (!m_pPage)
        return;
    QPainter painter(this);
    const int w = width(), h = height();
    const CPropertyTableFrame& p = *m_pPage;
    const structPropertyTableFrame& s = m_frameState;
    auto line = [&painter](const tagTableBorder& border, int x1, int y1, int x2, int y2) {
        painter.setPen(borderPen(border));
        painter.drawLine(x1, y1, x2, y2);
    };
    if (s.bTop)
        line(p.m_tbTop, 10, 10, w - 10, 10);
    if (s.bHorz && p.m_bMultiRow)
        line(p.m_tbInnerHorz, 10, (h - 20) / 2 + 10, w - 10, (h - 20) / 2 + 10);
    if (s.bBottom)
        line(p.m_tbBottom, 10, h - 10, w - 10, h - 10);
    if (s.bLeft)
        line(p.m_tbLeft, 10, 10, 10, h - 10);
    if (s.bVert && p.m_bMultiCol)
        line(p.m_tbInnerVert, (w - 20) / 2 + 10, 10, (w - 20) / 2 + 10, h - 10);
    if (s.bRight)
        line(p.m_tbRight, w - 10, 10, w - 10, h - 10);
}

// --- style list -----------------------------------------------------------------

CListBoxTableBorder::CListBoxTableBorder(QWidget* parent)
    : QListWidget(parent)
{
    // The samples are as wide as the list is before it is placed.
    const int w = qMax(1, width());
    // Row r shows table style r + 1, as style 0 stands for "no border" and is not offered.
    // CurrentLine adds the 1 again.
    for (int r = 0; r < kLineStyleCount - 1; ++r) {
        QPixmap sample(w, 16);
        sample.fill(Qt::white);
        {
            // The inner block ends the painter before the pixmap is copied into the icon; a pixmap
            // should not be copied while it is being painted on.
            QPainter painter(&sample);
            painter.setPen(Qt::PenStyle(fLineStyleArr[r + 1]));
            painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, 15)), Qt::white);
            painter.drawLine(QPoint(0, 8), QPoint(w, 8));
        }
        setIconSize(QSize(w, 16));
        insertItem(r, new QListWidgetItem(QIcon(sample), QString()));
    }
}

// --- page -----------------------------------------------------------------------

CPropertyTableFrame::CPropertyTableFrame(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(563, 327);
    auto* group = new QGroupBox(text("DlgTablePropertyDialogGroupBox"), this);
    group->setGeometry(20, 10, 151, 261);
    m_pStyleList = new CListBoxTableBorder(group);
    m_pStyleList->setObjectName(QStringLiteral("style"));
    m_pStyleList->setGeometry(10, 40, 131, 111);
    label(group, "DlgTablePropertyDialogLabel", QRect(10, 20, 54, 13), m_pStyleList);
    m_pColor = new CMyComboBox(group);
    m_pColor->setObjectName(QStringLiteral("color"));
    m_pColor->setGeometry(10, 180, 131, 22);
    label(group, "DlgTablePropertyDialogLabel_2", QRect(10, 160, 54, 13), m_pColor);
    m_pWidth = new CComboBoxLineWidth(group);
    m_pWidth->setObjectName(QStringLiteral("width"));
    m_pWidth->setGeometry(10, 230, 131, 22);
    label(group, "DlgTablePropertyDialogLabel_3", QRect(10, 210, 54, 13), m_pWidth);

    label(this, "DlgTablePropertyDialogLabel_4", QRect(190, 13, 54, 13));
    label(this, "DlgTablePropertyDialogLabel_5", QRect(190, 100, 54, 13));
    for (const QRect& rect : {QRect(250, 10, 201, 20), QRect(250, 100, 201, 16)}) {
        auto* rule = new QFrame(this);
        rule->setGeometry(rect);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
    }
    for (int i = 0; i < 9; ++i) {
        const ButtonRow& row = kButtons[i];
        m_pButton[i] = new QPushButton(this);
        m_pButton[i]->setObjectName(QLatin1String(row.name));
        m_pButton[i]->setGeometry(row.rect);
        // The handlers read the sides from the checked states, so every button must hold its
        // state.
        m_pButton[i]->setCheckable(true);
        m_pButton[i]->setIcon(QIcon(QStringLiteral(":/DravixCore/images/") + QLatin1String(row.icon)));
        if (i <= kInner)
            m_pButton[i]->setIconSize(QSize(28, 28));
        // clicked, unlike toggled, is not emitted by setChecked. The handlers can therefore set
        // other buttons without starting each other.
        connect(m_pButton[i], &QPushButton::clicked, this,
                i <= kInner ? &CPropertyTableFrame::chageStructValue : &CPropertyTableFrame::chageStructValueSingle);
    }
    label(this, "DlgTablePropertyDialogLabel_6", QRect(270, 80, 54, 13), m_pButton[kNone]);
    label(this, "DlgTablePropertyDialogLabel_7", QRect(315, 80, 54, 13), m_pButton[kOuter]);
    label(this, "DlgTablePropertyDialogLabel_8", QRect(380, 80, 54, 13), m_pButton[kInner]);
    m_pFrameWidget = new CTableFrameWidget(this, this);
    m_pFrameWidget->setObjectName(QStringLiteral("preview"));
    m_pFrameWidget->setGeometry(260, 120, 181, 111);
    m_pStyleList->setCurrentRow(0);
}

void CPropertyTableFrame::OnInitDialog()
{
    m_pColor->SetColor(0xFF000000);
    updatePreview();
}

// Composes a border from the three controls. Style is stored as a table index, width as the
// table's value: the third list row (2) gives style 3. With no row selected the first style is
// used.
tagTableBorder CPropertyTableFrame::CurrentLine() const
{
    tagTableBorder line;
    line.m_nStyle = qMax(0, m_pStyleList->currentRow()) + 1;
    line.m_argbColor = m_pColor->GetColor();
    // The item data is the position in the width table. It reads as 0 when nothing is selected,
    // and the bound keeps the lookup inside the table.
    const int index = m_pWidth->currentData().toInt();
    line.m_nWidth = fLineWidthArr[qBound(0, index, kLineWidthCount - 1)];
    return line;
}

// Copies all nine button states into the flags; the list of fields has to follow the button order.
void CPropertyTableFrame::setPushButtonState()
{
    quint16* fields[9] = {&m_frameState.bNone, &m_frameState.bOuter, &m_frameState.bInner,
                          &m_frameState.bTop,  &m_frameState.bHorz,  &m_frameState.bBottom,
                          &m_frameState.bLeft, &m_frameState.bVert,  &m_frameState.bRight};
    for (int i = 0; i < 9; ++i)
        *fields[i] = m_pButton[i]->isChecked() ? 1 : 0;
}

// Gives the preview a fresh copy of the flags, so it has to be called after each change to them.
// update only asks for a repaint, which happens later and then reads the border records as they
// are at that time.
void CPropertyTableFrame::updatePreview()
{
    m_pFrameWidget->setCurrentStrut(m_frameState);
    m_pFrameWidget->m_pPage = this;
    m_pFrameWidget->update();
}

// Null for the three presets and for numbers out of range. The callers go from kTop to kRight and
// so can use the result unchecked.
tagTableBorder* CPropertyTableFrame::Side(int button)
{
    tagTableBorder* sides[9] = {nullptr,     nullptr,  nullptr,        &m_tbTop,  &m_tbInnerHorz,
                                &m_tbBottom, &m_tbLeft, &m_tbInnerVert, &m_tbRight};
    return button >= 0 && button < 9 ? sides[button] : nullptr;
}

// Turns a preset into side buttons and then into borders. The presets are released at the end, so
// on the next click only the clicked one is down. "Outer", for example, presses top, bottom, left
// and right, releases the two inner sides and gives the four the current line.
void CPropertyTableFrame::chageStructValue()
{
    auto set = [this](std::initializer_list<int> buttons, bool on) {
        for (int b : buttons)
            m_pButton[b]->setChecked(on);
    };
    const bool none = m_pButton[kNone]->isChecked();
    if (none)
        set({kTop, kHorz, kBottom, kLeft, kVert, kRight}, false);
    if (m_pButton[kOuter]->isChecked()) {
        set({kTop, kBottom, kLeft, kRight}, true);
        set({kHorz, kVert}, false);
    }
    if (m_pButton[kInner]->isChecked()) {
        set({kTop, kBottom, kLeft, kRight}, false);
        set({kHorz, kVert}, true);
    }
    // Taken while the preset is still down; after the release at the end its flag would read 0.
    setPushButtonState();
    // Read once, so that all sides of a preset get the same line.
    const tagTableBorder line = CurrentLine();
    for (int i = kTop; i <= kRight; ++i) {
        if (m_pButton[i]->isChecked())
            *Side(i) = line;
        else if (none)
            Side(i)->m_nStyle = 0; // "none" takes every border away
    }
    updatePreview();
    set({kNone, kOuter, kInner}, false);
}

// Changes only the side whose button was clicked; the others keep the lines given to them earlier,
// so sides can differ in style, colour and width. A click on "pushButton_5" matches kHorz and
// writes m_tbInnerHorz alone.
void CPropertyTableFrame::chageStructValueSingle()
{
    setPushButtonState();
    // sender is null when the slot is called directly and not by a signal, hence the test before
    // its name is read.
    const QString name = sender() ? sender()->objectName() : QString();
    for (int i = kTop; i <= kRight; ++i) {
        if (name != QLatin1String(kButtons[i].name))
            continue;
        // A side switched on takes the current line; switched off, it has none.
        if (m_pButton[i]->isChecked())
            *Side(i) = CurrentLine();
        else
            Side(i)->m_nStyle = 0;
    }
    updatePreview();
}
