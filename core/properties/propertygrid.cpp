/*
 * Runs two pages that edit a square grid, one by cell counts and one by cell sizes, each with an
 * overall width and height. The values live in public members: OnInitDialog shows them in the spin
 * boxes through the watcher objects, and DoDataExchange takes them back through the same watchers.
 * A watcher needs its spin box before its first Show, so the constructors attach the watchers and
 * only then call OnInitDialog, which puts the defaults on view. Validation reads the spin boxes,
 * not the members, so it judges the input before it is taken over.
 */
#include "properties/propertygrid.h"

#include "properties/pagechecks.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

// One row: label at (40, y), spin box at (140, y), unit at (300, y).
QLabel* row(QWidget* page, int y, const char* labelKey, const char* unitKey, QAbstractSpinBox* spin)
{
    auto* label = new QLabel(text(labelKey), page);
    label->setGeometry(40, y, 91, 21);
    spin->setGeometry(140, y, 141, 22);
    label->setBuddy(spin);
    (new QLabel(text(unitKey), page))->setGeometry(300, y, 41, 21);
    return label;
}

} // namespace

// --- fixed count ------------------------------------------------------------------

CPropertyGridFixCount::CPropertyGridFixCount(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(400, 300);
    m_pCountX = new QSpinBox(this);
    m_pCountY = new QSpinBox(this);
    m_pWidth = new QDoubleSpinBox(this);
    m_pHeight = new QDoubleSpinBox(this);
    // The captions are kept because inputValidation reads their texts to name the refused field;
    // the unit labels are left to the page as their parent. In the third row the caption is key 6
    // and the unit key 5, the reverse of the other rows.
    m_pLabels[0] = row(this, 30, "CPropertyGridFixCountLabel", "CPropertyGridFixCountLabel_2", m_pCountX);
    m_pLabels[1] = row(this, 60, "CPropertyGridFixCountLabel_3", "CPropertyGridFixCountLabel_4", m_pCountY);
    m_pLabels[2] = row(this, 90, "CPropertyGridFixCountLabel_6", "CPropertyGridFixCountLabel_5", m_pWidth);
    m_pLabels[3] = row(this, 120, "CPropertyGridFixCountLabel_7", "CPropertyGridFixCountLabel_8", m_pHeight);
    m_countX.Watch(m_pCountX);
    m_countY.Watch(m_pCountY);
    m_width.Watch(m_pWidth);
    m_height.Watch(m_pHeight);
    OnInitDialog();
}

void CPropertyGridFixCount::OnInitDialog()
{
    m_countX.Show(m_nCountX);
    m_countY.Show(m_nCountY);
    m_width.Show(m_dTotalWidth);
    m_height.Show(m_dTotalHeight);
}

void CPropertyGridFixCount::DoDataExchange()
{
    m_countX.Take(m_nCountX);
    m_countY.Take(m_nCountY);
    m_width.Take(m_dTotalWidth);
    m_height.Take(m_dTotalHeight);
}

// The first refused count ends the check, so the user is told of one field at a time.
bool CPropertyGridFixCount::inputValidation()
{
    // The grid divides its frame by the counts.
    return DXCheckPositive(m_pCountX->value(), m_pCountX, this, m_pLabels[0]->text())
        && DXCheckPositive(m_pCountY->value(), m_pCountY, this, m_pLabels[1]->text());
}

// --- fixed cell size ---------------------------------------------------------------

CPropertyGridFixUnit::CPropertyGridFixUnit(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(400, 300);
    const char* const keys[4][2] = {{"CPropertyGridFixUnitLabel", "CPropertyGridFixUnitLabel_2"},
                                    {"CPropertyGridFixUnitLabel_3", "CPropertyGridFixUnitLabel_4"},
                                    {"CPropertyGridFixUnitLabel_6", "CPropertyGridFixUnitLabel_5"},
                                    {"CPropertyGridFixUnitLabel_7", "CPropertyGridFixUnitLabel_8"}};
    for (int i = 0; i < 4; ++i) {
        m_pSpins[i] = new QDoubleSpinBox(this);
        m_pLabels[i] = row(this, 30 + 30 * i, keys[i][0], keys[i][1], m_pSpins[i]);
        m_shown[i].Watch(m_pSpins[i]);
    }
    setWindowTitle(text("CPropertyGridFixUnitTitle"));
    OnInitDialog();
}

// Ties a row to its value. The order must match the key table and the spin accessors, because
// showing, taking and validating all go by the row number; row must be 0 to 3 and is not checked.
double* CPropertyGridFixUnit::member(int row)
{
    // Built on each call, since the addresses belong to this page; a static table would keep
    // pointing into the first page made.
    double* const members[] = {&m_dUnitWidth, &m_dUnitHeight, &m_dTotalWidth, &m_dTotalHeight};
    return members[row];
}

void CPropertyGridFixUnit::OnInitDialog()
{
    for (int i = 0; i < 4; ++i)
        m_shown[i].Show(*member(i));
}

void CPropertyGridFixUnit::DoDataExchange()
{
    for (int i = 0; i < 4; ++i)
        m_shown[i].Take(*member(i));
}

bool CPropertyGridFixUnit::inputValidation()
{
    // The cells are the grid's step; the object keeps them in 0.01 mm.
    for (int i = 0; i < 2; ++i)
        if (!DXCheckPositive(m_pSpins[i]->value(), m_pSpins[i], this, m_pLabels[i]->text()))
            return false;
    return true;
}
