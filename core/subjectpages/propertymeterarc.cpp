/*
 * Lays out two matching columns of controls, outer and inner scale, plus gap, ruling and pointer,
 * and exchanges them with the public members. All transfer runs through updateData: false loads
 * the controls and records what they show, true saves by comparing with that record. A load must
 * therefore come before a save, or the comparison has nothing valid to go by. Column index 0 is
 * outer and 1 is inner in every table. The two font size functions convert between point text and
 * a byte of half points and do not touch the page.
 */
#include "subjectpages/propertymeterarc.h"

#include "foundation/textresourcehook.h"
#include "foundation/uicontrolhook.h"
#include "properties/dxvalidator.h"

#include <QtCore/QVariant>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <cmath>

namespace {

QString text(const QString& key) { return DxTextOfKey(key); }

// The shortest text that reads back as the same float ("0.2", "1.5").
QString floatText(float v)
{
    // 0.2f widened to double is about 0.200000003, yet one digit already gives "0.2", which reads
    // back as the same float. 1.5 fails with one digit ("2") and succeeds with two. Nine
    // significant digits are enough for any finite float, hence the fallback. A NaN equals nothing
    // and so also ends there.
    for (int digits = 1; digits < 9; ++digits) {
        const QString t = QString::number(double(v), 'g', digits);
        if (t.toFloat() == v)
            return t;
    }
    return QString::number(double(v), 'g', 9);
}
QString text(const char* key) { return text(QLatin1String(key)); }

QLabel* label(QWidget* page, const QString& key, const QRect& geometry)
{
    auto* l = new QLabel(text(key), page);
    l->setGeometry(geometry);
    return l;
}

// The page becomes the Qt parent and deletes the control, so the pointers kept in the columns own
// nothing.
template <class Control>
Control* place(QWidget* page, int x, int y, int w, int h)
{
    auto* c = new Control(page);
    c->setGeometry(x, y, w, h);
    return c;
}

void sunkenLine(QWidget* page, const QRect& geometry, bool horizontal)
{
    auto* line = new QFrame(page);
    line->setGeometry(geometry);
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
}

} // namespace

CPropertyMeterArc::CPropertyMeterArc(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

void CPropertyMeterArc::setupUi()
{
    resize(414, 389);
    setWindowTitle(text("CPropertyMeterArcWindowTitle"));
    // A sunken line is a dark and a light stroke: two pixels.
    for (int y : {0, 30, 248})
        sunkenLine(this, QRect(20, y, 371, 2), true);
    for (int x : {20, 110, 248, 391})
        sunkenLine(this, QRect(x, 0, 2, 248), false);
    // Both columns share the row heights and differ in their x position. The outer height and
    // increment boxes are 81 wide instead of 91 so that they end at 201, before the label at 210.
    const int x[] = {120, 260};
    const char* const scaleKeys[] = {"CPropertyMeterArccheckBox", "CPropertyMeterArccheckBox_2"};
    const int scaleX[] = {140, 270};
    for (int i = 0; i < 2; ++i) {
        Column& c = m_columns[i];
        c.scale = new QCheckBox(text(scaleKeys[i]), this);
        c.scale->setGeometry(scaleX[i], 10, 101, 20);
        c.start = place<QLineEdit>(this, x[i], 50, 91, 20);
        c.majorCount = place<QSpinBox>(this, x[i], 75, 91, 22);
        c.majorHeight = place<QDoubleSpinBox>(this, x[i], 100, i == 0 ? 81 : 91, 22);
        c.increment = place<QDoubleSpinBox>(this, x[i], 125, i == 0 ? 81 : 91, 22);
        c.mediumCount = place<QSpinBox>(this, x[i], 150, 91, 22);
        c.minorCount = place<QSpinBox>(this, x[i], 175, 91, 22);
        c.fontSize = place<QComboBox>(this, x[i], 200, 91, 22);
        // Each item carries the size as its data beside the displayed text. updateData matches and
        // stores the data, so the display text can differ from the stored size.
        for (const FontSizeItem& size : DxFontSizes())
            c.fontSize->addItem(size.dis, size.size);
        c.decimals = place<QSpinBox>(this, x[i], 225, 91, 22);
        Shown& s = m_shown[i];
        // Each tracker is tied to its spin box once, here, since the later Show and Take calls
        // name no control. The start text and the font size have no tracker, and updateData
        // compares them itself.
        s.majorCount.Watch(c.majorCount);
        s.mediumCount.Watch(c.mediumCount);
        s.minorCount.Watch(c.minorCount);
        s.decimals.Watch(c.decimals);
        s.majorHeight.Watch(c.majorHeight);
        s.increment.Watch(c.increment);
    }
    // Rows are 25 pixels apart, from 50 to 225, in line with the controls of both columns. The
    // first key has no number and the others end in _2 to _8.
    for (int row = 0; row < 8; ++row)
        label(this, row == 0 ? QStringLiteral("CPropertyMeterArclabel") : QStringLiteral("CPropertyMeterArclabel_%1").arg(row + 1),
              QRect(30, 50 + 25 * row, 78, 20));
    label(this, QStringLiteral("CPropertyMeterArclabel_9"), QRect(210, 100, 31, 20));
    label(this, QStringLiteral("CPropertyMeterArclabel_10"), QRect(350, 100, 31, 20));
    label(this, QStringLiteral("CPropertyMeterArclabel_11"), QRect(20, 250, 111, 16));
    m_pGap = place<QDoubleSpinBox>(this, 150, 250, 91, 22);
    m_gap.Watch(m_pGap);
    label(this, QStringLiteral("CPropertyMeterArclabel_13"), QRect(250, 250, 61, 16));
    label(this, QStringLiteral("CPropertyMeterArclabel_12"), QRect(20, 275, 141, 20));
    m_pRuling = place<QComboBox>(this, 150, 275, 91, 20);
    // The keys end in 31 to 35, and the item index 0 to 4 is the value kept in m_nLinkLineType.
    for (int i = 1; i <= 5; ++i)
        m_pRuling->addItem(text(QStringLiteral("CPropertyMeterArccomboBox_3%1").arg(i)));
    m_pPointer = new QCheckBox(text("CPropertyMeterArccheckBox_3"), this);
    m_pPointer->setGeometry(20, 295, 111, 20);
}

// "12" gives 24, and "80" would give 160 but is held at 127, the largest value of a signed byte.
// Empty or unreadable text gives 0.
qint8 CPropertyMeterArc::FontSizeToByte(const QString& size)
{
    bool ok = false;
    const double points = size.trimmed().toDouble(&ok);
    // Written as a negated comparison so that a NaN is refused together with zero and negative
    // sizes.
    if (!ok || !(points > 0))
        return 0;
    return qint8(std::min(std::lround(2 * points), 127L));
}

// Dividing by 2.0 keeps the half points: 21 gives "10.5" and 24 gives "12".
QString CPropertyMeterArc::FontSizeFromByte(qint8 doubled) { return QVariant(doubled / 2.0).toString(); }

void CPropertyMeterArc::OnInitDialog() { updateData(false); }
void CPropertyMeterArc::DoDataExchange() { updateData(true); }

// The pointer tables let one loop body serve both columns. Each must list outer first and inner
// second, in step with m_columns and m_shown, or values would cross between the scales.
void CPropertyMeterArc::updateData(bool bSave)
{
    bool* const scales[] = {&m_bOuterScale, &m_bInnerScale};
    float* const starts[] = {&m_fOuterStart, &m_fInnerStart};
    int* const majors[] = {&m_nOuterMajorCount, &m_nInnerMajorCount};
    float* const heights[] = {&m_fOuterMajorHeight, &m_fInnerMajorHeight};
    float* const increments[] = {&m_fOuterIncrement, &m_fInnerIncrement};
    int* const mediums[] = {&m_nOuterMediumCount, &m_nInnerMediumCount};
    int* const minors[] = {&m_nOuterMinorCount, &m_nInnerMinorCount};
    QString* const sizes[] = {&m_strOuterFontSize, &m_strInnerFontSize};
    int* const decimals[] = {&m_nOuterDecimals, &m_nInnerDecimals};
    for (int i = 0; i < 2; ++i) {
        const Column& c = m_columns[i];
        Shown& s = m_shown[i];
        if (bSave) {
            *scales[i] = c.scale->isChecked();
            // Text that still equals what was shown leaves the member alone, so its float stays
            // bit for bit. Edited text that is not a number stores 0.
            if (c.start->text() != s.start) {
                bool ok = false;
                const float v = c.start->text().trimmed().toFloat(&ok);
                *starts[i] = ok ? v : 0.0f;
            }
            s.majorCount.Take(*majors[i]);
            s.majorHeight.Take(*heights[i]);
            s.increment.Take(*increments[i]);
            s.mediumCount.Take(*mediums[i]);
            s.minorCount.Take(*minors[i]);
            // A size missing from the list was shown as index -1. If the index is still -1, the
            // original string is kept; otherwise the data of the chosen item replaces it.
            if (c.fontSize->currentIndex() != s.fontSize)
                *sizes[i] = c.fontSize->currentIndex() < 0 ? QString() : c.fontSize->currentData().toString();
            s.decimals.Take(*decimals[i]);
            continue;
        }
        c.scale->setChecked(*scales[i]);
        s.start = floatText(*starts[i]);
        c.start->setText(s.start);
        s.majorCount.Show(*majors[i]);
        s.majorHeight.Show(*heights[i]);
        s.increment.Show(*increments[i]);
        s.mediumCount.Show(*mediums[i]);
        s.minorCount.Show(*minors[i]);
        // Takes the first item whose data equals the stored string. Without a match the index
        // stays -1, which leaves the combo box with no selection.
        int match = -1;
        for (int k = 0; k < c.fontSize->count() && match < 0; ++k)
            if (c.fontSize->itemData(k).toString() == *sizes[i])
                match = k;
        c.fontSize->setCurrentIndex(match);
        s.fontSize = match;
        s.decimals.Show(*decimals[i]);
    }
    if (bSave) {
        m_gap.Take(m_fScaleGap);
        // An unchanged index leaves the stored ruling as it is, also when the combo box could not
        // display it.
        if (m_pRuling->currentIndex() != m_nShownRuling)
            m_nLinkLineType = m_pRuling->currentIndex();
        m_bHasPointer = m_pPointer->isChecked();
        return;
    }
    m_gap.Show(m_fScaleGap);
    m_pRuling->setCurrentIndex(m_nLinkLineType);
    // The index is read back from the control, not copied from the member. A stored value of 9 has
    // no item, so the combo box goes to -1 and -1 is recorded. A save without a change then still
    // keeps the 9.
    m_nShownRuling = m_pRuling->currentIndex();
    m_pPointer->setChecked(m_bHasPointer);
    for (const Column& c : m_columns)
        initDefValidate(c.start, DXValidator::Real);
}
