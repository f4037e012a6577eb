/*
 * Shows a meter's reading with two range buttons and paints a dial beside them. Clicking a button
 * or finishing an edit copies the field into m_dPageValue, sets the range where a button was
 * clicked, and asks for a repaint, in which PreviewAngle turns value and range into the needle's
 * position. The page members thus follow the widgets before DoDataExchange reads them a last time.
 * The ammeter and voltmeter pages differ only in the text table and starting range they pass.
 */
#include "subjectpages/propertyactivemeter.h"

#include "dialogs/dialogcontrols.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <cmath>

using namespace DXDialogControls;

namespace {

// Each page keeps a reference to its table, not a copy, so a table must outlive the pages built on
// it, as these namespace constants do.
const tagMeterPageTexts kAmmeterTexts = {"CPropertyActiveAmmeterlabel",       "CPropertyActiveAmmeterlabel_2",
                                         "CPropertyActiveAmmetergroupbox",    "CPropertyActiveAmmeterradioButton",
                                         "CPropertyActiveAmmeterradioButton_2", 3.0,
                                         0.6};
const tagMeterPageTexts kVoltmeterTexts = {"CPropertyActiveVoltmeterlabel",       "CPropertyActiveVoltmeterlabel_2",
                                           "CPropertyActiveVoltmetergroupbox",    "CPropertyActiveVoltmeterradioButton",
                                           "CPropertyActiveVoltmeterradioButton_2", 3.0,
                                           15.0};

// Both corners belong to the rectangle: edges(79, 20, 159, 39) is 81 wide and 20 high.
QRect edges(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

QString number(double v) { return QString::number(v, 'g', 6); }

} // namespace

CPropertyActiveMeter::CPropertyActiveMeter(const tagMeterPageTexts &texts, double range, QWidget *parent)
    : m_dPageRange(range), m_texts(texts)
{
    Q_UNUSED(parent);
    setup();
    // The clicked signal comes from the user's action and not from setChecked, so OnInitDialog can
    // set the buttons without running these slots.
    connect(m_pRadio[0], &QRadioButton::clicked, this, &CPropertyActiveMeter::ReDraw1);
    connect(m_pRadio[1], &QRadioButton::clicked, this, &CPropertyActiveMeter::ReDraw2);
    connect(m_pEdit, &QLineEdit::editingFinished, this, &CPropertyActiveMeter::ReDraw3);
}

void CPropertyActiveMeter::setup()
{
    resize(500, 300);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("value"));
    m_pEdit->setGeometry(edges(79, 20, 159, 39));
    Label(this, m_texts.label, edges(19, 20, 72, 40), m_pEdit);
    Label(this, m_texts.unit, edges(170, 20, 189, 40));
    auto *box = new QGroupBox(Text(m_texts.group), this);
    box->setGeometry(edges(19, 60, 189, 150));
    m_pRadio[0] = RadioButton(box, m_texts.radio1, edges(10, 30, 100, 46));
    m_pRadio[1] = RadioButton(box, m_texts.radio2, edges(10, 60, 100, 76));
    m_pRadio[0]->setObjectName(QStringLiteral("range1"));
    m_pRadio[1]->setObjectName(QStringLiteral("range2"));
    m_pRadio[0]->setChecked(true);
}

double CPropertyActiveMeter::editValue() const
{
    // Left as shown, the reading goes back whole: six digits round it.
    if (m_pEdit->text() == m_strShownValue && std::isfinite(m_dShownValue))
        return m_dShownValue;
    // Not a number reads as 0, as do values no dial can show.
    const double v = m_pEdit->text().toDouble();
    return std::isfinite(v) ? v : 0.0;
}

void CPropertyActiveMeter::OnInitDialog()
{
    m_dShownValue = m_dPageValue;
    m_strShownValue = number(m_dPageValue);
    m_pEdit->setText(m_strShownValue);
    // Exact comparison works for a range that DoDataExchange took from this same table. A range
    // equal to neither leaves both buttons off.
    const bool first = m_dPageRange == m_texts.range1, second = m_dPageRange == m_texts.range2;
    // Qt will not uncheck the checked button of an exclusive group, and setup() has checked the
    // first one. Exclusiveness is therefore lifted while the states are set and restored
    // afterwards.
    for (QRadioButton *r : m_pRadio)
        r->setAutoExclusive(false);
    m_pRadio[0]->setChecked(first);
    m_pRadio[1]->setChecked(!first && second);
    for (QRadioButton *r : m_pRadio)
        r->setAutoExclusive(true);
    update();
}

// Reads the value from the field again, so a cut made by PreviewAngle while painting does not
// reach the result: a field left at 5 on range 3 gives back 5. With neither button checked the
// range stays as it was.
void CPropertyActiveMeter::DoDataExchange()
{
    m_dPageValue = editValue();
    if (m_pRadio[0]->isChecked())
        m_dPageRange = m_texts.range1;
    else if (m_pRadio[1]->isChecked())
        m_dPageRange = m_texts.range2;
}

void CPropertyActiveMeter::ReDraw1()
{
    // Taken from the field again because painting may have cut the member to the old range. With 2
    // in the field and range 0.6 the member drops to 0.6; changing to range 3 must bring back 2.
    m_dPageValue = editValue();
    m_dPageRange = m_texts.range1;
    update();
}

void CPropertyActiveMeter::ReDraw2()
{
    m_dPageValue = editValue();
    m_dPageRange = m_texts.range2;
    update();
}

void CPropertyActiveMeter::ReDraw3()
{
    m_dPageValue = editValue();
    update();
}

// The dial spans 120 degrees, so 1 on range 3 gives 40. Only the upper end is cut: -0.3 on range 3
// gives -12, left of the zero mark. A range of 0 gives 0 instead of dividing by it.
double CPropertyActiveMeter::PreviewAngle()
{
    if (m_dPageValue > m_dPageRange)
        m_dPageValue = m_dPageRange;
    return m_dPageRange != 0.0 ? 120.0 * m_dPageValue / m_dPageRange : 0.0;
}

void CPropertyActiveMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawRect(edges(200, 20, 449, 149));
    const double r = m_dPageRange;
    const struct {
        QRect box;
        double value;
    } labels[] = {{edges(240, 70, 259, 79), 0.0}, {edges(280, 25, 299, 34), r / 3}, {edges(350, 25, 369, 34), 2 * r / 3},
                  {edges(420, 70, 439, 79), r}};
    // The boxes are only ten pixels high, so clipping is turned off to keep taller digits whole.
    for (const auto &l : labels)
        painter.drawText(l.box, Qt::AlignTop | Qt::AlignHCenter | Qt::TextDontClip, number(l.value));
    // From here the origin is the needle's pivot. Marks are drawn along the negative x axis, and
    // the turn of 30 degrees puts that axis on the dial's zero.
    painter.translate(325, 130);
    painter.rotate(30);
    // The 31 ticks, 4 degrees apart, cover 30 steps or 120 degrees. Ticks 0, 10, 20 and 30 are
    // longer and belong to the four labels at thirds of the range.
    for (int i = 0; i < 31; ++i) {
        painter.drawLine(QPoint(i % 10 == 0 ? -100 : -90, 0), QPoint(-70, 0));
        painter.rotate(4);
    }
    // Undoes the loop's 31 turns of 4 degrees, back to the zero mark; the needle's angle is
    // counted from there.
    painter.rotate(-124);
    painter.rotate(PreviewAngle());
    painter.drawLine(QPoint(-70, 0), QPoint(0, 0));
    const QPoint tip[3] = {QPoint(-70, 0), QPoint(-60, -5), QPoint(-60, 5)};
    painter.setBrush(Qt::black);
    painter.drawPolygon(tip, 3);
}

CPropertyActiveAmmeter::CPropertyActiveAmmeter(QWidget *parent) : CPropertyActiveMeter(kAmmeterTexts, 0.3, parent) {}

CPropertyActiveVoltmeter::CPropertyActiveVoltmeter(QWidget *parent) : CPropertyActiveMeter(kVoltmeterTexts, 3.0, parent)
{
}
