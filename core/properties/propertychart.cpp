/*
 * Runs two pages of a chart: one picks its kind from a list beside a picture, the other edits its
 * titles and axis switches. On the first, a row change reaches OnSelchangeListType(), which notes
 * the row and repaints the preview, and DoDataExchange() turns the row back into a kind number.
 * The second copies texts and flags straight across; its constructor fits the layout to the width
 * of the texts.
 */
#include "properties/propertychart.h"

#include "foundation/textresourcehook.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

} // namespace

// The index here is the list row, the kind is what the chart stores, and the two need not be
// equal. The row count also stands as 4 or 3 in the methods below, so a new row means changing
// those too.
const tagChartType _ChartType[4] = {
    {"CPropertyChartTypeListWidgetName1", 0, ":/DravixCore/images/chart_line.bmp"},
    {"CPropertyChartTypeListWidgetName2", 1, ":/DravixCore/images/chart_vertrect.bmp"},
    {"CPropertyChartTypeListWidgetName3", 2, ":/DravixCore/images/chart_vertrectadd.bmp"},
    {"CPropertyChartTypeListWidgetName4", 3, ":/DravixCore/images/chart_pie.bmp"},
};

// --- kind -------------------------------------------------------------------------

CPropertyChartType::CPropertyChartType(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_pList = new QListWidget(this);
    m_pList->setGeometry(20, 20, 121, 121);
    for (const tagChartType& row : _ChartType)
        m_pList->addItem(text(row.key));
    // This widget marks the place; the page itself paints there in paintEvent().
    m_pPreview = new QWidget(this);
    m_pPreview->setObjectName(QStringLiteral("widget"));
    m_pPreview->setGeometry(160, 20, 121, 121);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CPropertyChartType::OnSelchangeListType);
    // A click on the current row changes no row, so currentRowChanged stays silent and itemClicked
    // has to catch it.
    connect(m_pList, &QListWidget::itemClicked, this, [this] { m_bPicked = true; });
}

void CPropertyChartType::OnInitDialog()
{
    m_bKnownKind = false;
    for (int i = 0; i < 4; ++i)
        if (_ChartType[i].kind == m_nChartType) {
            m_nTypeIndex = i;
            m_bKnownKind = true;
        }
    m_nShownRow = m_nTypeIndex;
    m_pList->setCurrentRow(m_nTypeIndex);
    m_bPicked = false;
    // frameGeometry() is in the page's coordinates, as update() and the page's painter need. Until
    // it is set, paintEvent() draws nothing.
    m_rcPreview = m_pPreview->frameGeometry();
}

void CPropertyChartType::DoDataExchange()
{
    // Take a stored kind 7 on a new page: row 0 is shown and 7 stays. A click on row 0 sets
    // m_bPicked and stores 0; moving to row 2 with the keys differs from the shown row and stores
    // 2. qBound() covers row -1, which a list without a current row reports.
    if (m_bKnownKind || m_bPicked || m_nTypeIndex != m_nShownRow)
        m_nChartType = _ChartType[qBound(0, m_nTypeIndex, 3)].kind;
}

void CPropertyChartType::OnSelchangeListType(int index)
{
    m_nTypeIndex = index;
    update(m_rcPreview);
}

void CPropertyChartType::paintEvent(QPaintEvent*)
{
    if (m_rcPreview.isNull())
        return;
    QPainter painter(this);
    const int x = m_rcPreview.left(), y = m_rcPreview.top(), h = m_rcPreview.height();
    painter.setBrush(Qt::white);
    painter.drawRect(m_rcPreview);
    auto polyline = [&painter](const QColor& colour, QPoint a, QPoint b, QPoint c) {
        painter.setPen(colour);
        const QPoint points[] = {a, b, c};
        painter.drawPolyline(points, 3);
    };
    // The frame takes h for both sides: the preview is square.
    polyline(QColor(175, 170, 145), QPoint(x + h - 1, y), QPoint(x, y), QPoint(x, y + h - 1));
    polyline(Qt::black, QPoint(x + h - 2, y + 1), QPoint(x + 1, y + 1), QPoint(x + 1, y + h - 2));
    polyline(Qt::white, QPoint(x + h, y), QPoint(x + h, y + h), QPoint(x, y + h));
    polyline(QColor(230, 230, 215), QPoint(x + h - 1, y + 1), QPoint(x + h - 1, y + h - 1), QPoint(x + 1, y + h - 1));
    // Row -1 leaves the area without a picture. The picture is stretched to the area and drawn
    // last, over the frame lines inside it.
    if (m_nTypeIndex >= 0 && m_nTypeIndex < 4)
        painter.drawPixmap(QRect(x, y, m_rcPreview.width(), h), QPixmap(QLatin1String(_ChartType[m_nTypeIndex].picture)));
}

// --- title and axes -----------------------------------------------------------------

CPropertyChartAxis::CPropertyChartAxis(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    struct Row
    {
        const char* key;
        QRect label, edit;
    };
    const Row rows[] = {{"CPropertyChartAxisLabel1", QRect(20, 17, 54, 20), QRect(72, 17, 131, 20)},
                        {"CPropertyChartAxisLabel2", QRect(20, 50, 101, 16), QRect(89, 48, 113, 20)},
                        {"CPropertyChartAxisLabel3", QRect(20, 80, 111, 16), QRect(89, 78, 113, 20)}};
    QLineEdit** const edits[] = {&m_pTitle, &m_pXTitle, &m_pYTitle};
    // The places are the page's own; a text wider than its place widens it
    // and pushes what stands to its right along, so every text shows whole.
    // Edits that had to move stand in one column.
    QLabel* labels[3] = {};
    int column = 0;
    for (int i = 0; i < 3; ++i) {
        labels[i] = new QLabel(text(rows[i].key), this);
        QRect place = rows[i].label;
        place.setWidth(std::max(place.width(), labels[i]->sizeHint().width()));
        labels[i]->setGeometry(place);
        // This measures the text, not the place: the second label's place is 101 wide and reaches
        // past its edit at 89, so its width would push the edits even for a short text. A text 100
        // wide gives 20 + 100 + 4 = 124.
        column = std::max(column, rows[i].label.x() + labels[i]->sizeHint().width() + 4);
    }
    for (int i = 0; i < 3; ++i) {
        *edits[i] = new QLineEdit(this);
        // moveLeft() keeps the width, so a moved edit shifts as a whole instead of shrinking.
        QRect place = rows[i].edit;
        if (place.x() < column)
            place.moveLeft(column);
        (*edits[i])->setGeometry(place);
        labels[i]->setBuddy(*edits[i]);
    }
    const QRect boxes[] = {QRect(20, 110, 91, 17),  QRect(110, 110, 91, 17), QRect(20, 140, 151, 17),
                           QRect(20, 170, 171, 17), QRect(20, 200, 171, 17), QRect(20, 230, 181, 17)};
    // Keys count from 1 and flags from 0: box i has key i + 1 and mirrors m_bAxisFlags[i], so the
    // three orders must agree.
    for (int i = 0; i < 6; ++i) {
        m_pFlags[i] = new QCheckBox(
            DxTextOfKey(QStringLiteral("CPropertyChartAxisCheckbox%1").arg(i + 1)), this);
        // right() is the last pixel inside the box: at 91 wide the first ends at 110 and puts the
        // second at 118. The first box needs its final geometry by then, which the loop order
        // gives.
        QRect place = boxes[i];
        // The second box shares the first one's row.
        if (i == 1)
            place.moveLeft(std::max(place.x(), m_pFlags[0]->geometry().right() + 8));
        place.setWidth(std::max(place.width(), m_pFlags[i]->sizeHint().width()));
        place.setHeight(std::max(place.height(), m_pFlags[i]->sizeHint().height()));
        m_pFlags[i]->setGeometry(place);
    }
}

void CPropertyChartAxis::OnInitDialog()
{
    m_pTitle->setText(m_strTitle);
    m_pXTitle->setText(m_strXAxisTitle);
    m_pYTitle->setText(m_strYAxisTitle);
    for (int i = 0; i < 6; ++i)
        m_pFlags[i]->setChecked(m_bAxisFlags[i]);
}

void CPropertyChartAxis::DoDataExchange()
{
    // Texts are taken as typed, untrimmed, and may be empty.
    m_strTitle = m_pTitle->text();
    m_strXAxisTitle = m_pXTitle->text();
    m_strYAxisTitle = m_pYTitle->text();
    for (int i = 0; i < 6; ++i)
        m_bAxisFlags[i] = m_pFlags[i]->isChecked();
}
