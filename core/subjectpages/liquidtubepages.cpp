/*
 * Builds rows of radio buttons from small tables and uses the same code for the plain tube and the
 * U-tube, which differ in key prefix and number of rows. The virtual member(row) links a row to
 * its int; OnInitDialog shows that int and DoDataExchange takes it back.
 */
#include "subjectpages/liquidtubepages.h"

#include "windows/dxconfig.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {

QString text(const QString& key) { return CDXConfig::getTextResource(key); }

} // namespace

CPropertyCalorificsTubeBase::CPropertyCalorificsTubeBase(const char* prefix, int rows)
    : CObjectPropertySheet(nullptr)
{
    const QString base = QLatin1String(prefix);
    resize(555, 332);
    setWindowTitle(text(base + QStringLiteral("WindowTitle")));
    // Labels and buttons of the rows, the first two the same on both pages.
    const int labelY[] = {23, 52, 83, 110};
    // Both tables have four entries, so rows must not exceed 4.
    const int buttonCount[] = {3, 3, 2, 2};
    // The key number runs on through the rows: row 1 starts at RadioButton_4, row 2 at _7 and row
    // 3 at _9.
    int key = 1;
    m_rows.resize(rows);
    for (int row = 0; row < rows; ++row) {
        const QString labelKey = base + (row == 0 ? QStringLiteral("Label") : QStringLiteral("Label_%1").arg(row + 1));
        (new QLabel(text(labelKey), this))->setGeometry(20, labelY[row], 54, 13);
        Row& r = m_rows[row];
        // All buttons have the page as parent, so without a group for each row Qt would make them
        // one exclusive set.
        r.group = new QButtonGroup(this);
        for (int v = 0; v < buttonCount[row]; ++v, ++key) {
            const QString buttonKey =
                base + (key == 1 ? QStringLiteral("RadioButton") : QStringLiteral("RadioButton_%1").arg(key));
            auto* button = new QRadioButton(text(buttonKey), this);
            button->setGeometry(90 + 100 * v, 20 + 30 * row, 94, row == 2 && v == 0 ? 20 : 17);
            r.group->addButton(button);
            r.buttons << button;
        }
        // A vector of QRadioButton pointers does not convert to one of the base class, so the
        // pointers are copied over.
        r.shown.Watch(QVector<QAbstractButton*>(r.buttons.begin(), r.buttons.end()));
    }
}

int* CPropertyCalorificsTubeBase::member(int row) { return row == 0 ? &m_nSurfaceType : &m_nLiquidSegment; }

void CPropertyCalorificsTubeBase::OnInitDialog()
{
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].shown.Show(*member(row));
}

void CPropertyCalorificsTubeBase::DoDataExchange()
{
    // A value with no button goes back as it came while none is picked.
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].shown.Take(*member(row));
}

CPropertyCalorificsTube::CPropertyCalorificsTube(QWidget*)
    : CPropertyCalorificsTubeBase("CPropertyCalorificsTube", 2)
{
}

CPropertyCalorificsUTube::CPropertyCalorificsUTube(QWidget*)
    : CPropertyCalorificsTubeBase("CPropertyCalorificsUTube", 4)
{
}

int* CPropertyCalorificsUTube::member(int row)
{
    if (row == 2)
        return &m_nLeftEndType;
    if (row == 3)
        return &m_nRightEndType;
    // Rows 2 and 3 must be handled before this call, since the base answers every row but 0 with
    // the segment count.
    return CPropertyCalorificsTubeBase::member(row);
}
