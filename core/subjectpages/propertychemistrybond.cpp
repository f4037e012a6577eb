/*
 * Runs the bond page, on which the chosen type decides what is asked for. The table kLayouts gives
 * each type its size rows, their names and units, whether the reverse flag applies and which sizes
 * must be above zero. Picking a type runs IfHidden, which stores the type and relabels the rows;
 * inputValidation then checks the rows of that type, and DoDataExchange takes the edited fields.
 * OnInitDialog must come first, because it records the texts by which DoDataExchange recognises an
 * edit.
 */
#include "subjectpages/propertychemistrybond.h"

#include "dialogs/dialogcontrols.h"
#include "properties/dxvalidator.h"
#include "properties/fillcolor.h"
#include "properties/pagechecks.h"
#include "subjectpages/comboboxchemistrybond.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>

namespace {

QString text(const char* key) { return key ? DxTextOfKey(QLatin1String(key)) : QString(); }

// The rows a bond type shows: name and unit keys (null: row unused),
// whether the reverse flag applies, and which rows are steps of the
// drawing (bit r for row r).
struct tagBondLayout
{
    const char* names[4];
    const char* units[4];
    bool reverse;
    unsigned steps;
};

constexpr const char* W = "CPropertyChemistryBondLabel_3";
constexpr const char* U1 = "CPropertyChemistryBondLabel_7";
constexpr const char* U2 = "CPropertyChemistryBondLabel_8";
constexpr const char* GAP = "CPropertyChemistryBondLabel_4";
constexpr const char* WIDTH2 = "CPropertyChemistryBondLabel_4_4";

// The index is the bond type, so the order of entries is fixed. Array places not written here are
// null, which marks the row unused: {W} leaves rows 1 to 3 out. In the last field 0x2 marks row 1
// as a step and 0x4 marks row 2.
const tagBondLayout kLayouts[18] = {
    {{W}, {U1}, false, 0},
    {{W, GAP}, {U1, U2}, true, 0x2},
    {{W, GAP}, {U1, U2}, false, 0x2},
    {{W}, {U1}, false, 0},
    {{"CPropertyChemistryBondLabel_3_2", "CPropertyChemistryBondLabel_4_2", "CPropertyChemistryBondLabel_5"},
     {U1, U2, "CPropertyChemistryBondLabel_9"}, true, 0x4},
    {{W, "CPropertyChemistryBondLabel_4_3", "CPropertyChemistryBondLabel_5_2"},
     {U1, U2, "CPropertyChemistryBondLabel_9_2"}, true, 0},
    {{"CPropertyChemistryBondLabel_3_3"}, {U1}, true, 0},
    {{W, WIDTH2}, {U1, U2}, true, 0},
    {{"CPropertyChemistryBondLabel_3_4", "CPropertyChemistryBondLabel_4_5"}, {U1, U2}, false, 0x2},
    {{W}, {U1}, false, 0},
    {{W, GAP}, {U1, U2}, true, 0x2},
    {{W, GAP}, {U1, U2}, true, 0x2},
    {{W, WIDTH2, "CPropertyChemistryBondLabel_5"}, {U1, U2, "CPropertyChemistryBondLabel_9_3"}, false, 0x4},
    {{W, WIDTH2, "CPropertyChemistryBondLabel_5"}, {U1, U2, "CPropertyChemistryBondLabel_9_3"}, true, 0x4},
    {{W, "CPropertyChemistryBondLabel_4_7", "CPropertyChemistryBondLabel_5_3"},
     {U1, U2, "CPropertyChemistryBondLabel_9_2"}, false, 0x2},
    {{W, WIDTH2}, {U1, U2}, false, 0},
    {{W, "CPropertyChemistryBondLabel_4_8", "CPropertyChemistryBondLabel_5_4", "CPropertyChemistryBondLabel_6"},
     {U1, U2, "CPropertyChemistryBondLabel_9_2", "CPropertyChemistryBondLabel_10"}, false, 0},
    {{W, "CPropertyChemistryBondLabel_4_8", "CPropertyChemistryBondLabel_5_4", "CPropertyChemistryBondLabel_6"},
     {U1, U2, "CPropertyChemistryBondLabel_9_2", "CPropertyChemistryBondLabel_10"}, false, 0},
};

// Gives null for a type outside 0 to 17, including the -1 of a picker with nothing chosen, so
// callers must test the result.
const tagBondLayout* layoutOf(int type) { return type >= 0 && type < 18 ? &kLayouts[type] : nullptr; }

using DXDialogControls::CheckBox;
using DXDialogControls::Label;

} // namespace

CPropertyChemistryBond::CPropertyChemistryBond(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(392, 504);
    QLabel* typeLabel = Label(this, "CPropertyChemistryBondLabel", QRect(40, 10, 54, 20));
    m_pType = new CComboBoxChemistryBond(this);
    m_pType->setGeometry(110, 10, 111, 22);
    m_pType->drawChemistryBond();
    typeLabel->setBuddy(m_pType);
    QLabel* colorLabel = Label(this, "CPropertyChemistryBondLabel_2", QRect(40, 40, 51, 21));
    m_pColor = new CMyComboBox(this);
    m_pColor->setGeometry(110, 40, 111, 22);
    colorLabel->setBuddy(m_pColor);
    m_pReverse = CheckBox(this, "CPropertyChemistryBondcheckBox", QRect(280, 20, 73, 17));
    m_pRoundCorner = CheckBox(this, "CPropertyChemistryBondcheckBox_2", QRect(280, 40, 81, 21));
    for (int row = 0; row < 4; ++row) {
        const int y = 80 + 30 * row;
        m_pNames[row] = Label(this, "", QRect(10, y, 100, 21));
        m_pEdits[row] = new QLineEdit(this);
        m_pEdits[row]->setGeometry(110, y, 113, 20);
        // Hidden explicitly, so that showing the page does not show the edit too; IfHidden reveals
        // it when the type uses the row.
        m_pEdits[row]->hide();
        initDefValidate(m_pEdits[row], DXValidator::Real);
        m_pNames[row]->setBuddy(m_pEdits[row]);
        m_pUnits[row] = Label(this, "", QRect(250, y, 51, 21));
    }
    // Connected last, since IfHidden touches the rows and both check boxes, which must exist by
    // then. QOverload picks the int form of the signal, which Qt 5 also has with a string.
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CPropertyChemistryBond::IfHidden);
}

// Ties a row to its member. The sizes are stored by row and not by meaning, so the same member
// holds a gap for one type and a width for another.
double* CPropertyChemistryBond::member(int row)
{
    double* const members[] = {&m_dLineWidth, &m_dBondSize1, &m_dBondSize2, &m_dBondSize3};
    return members[row];
}

void CPropertyChemistryBond::OnInitDialog()
{
    m_pReverse->setChecked(m_bReverse);
    m_pRoundCorner->setChecked(m_bRoundCorner);
    for (int row = 0; row < 4; ++row) {
        m_strShown[row] = QString::number(*member(row), 'g', 6);
        m_pEdits[row]->setText(m_strShown[row]);
        initDefValidate(m_pEdits[row], DXValidator::Real);
    }
    m_pColor->SetColor(m_argbColor);
    const int type = m_nBondType;
    {
        // The signal is held back so that IfHidden runs once, from the call below. That call
        // cannot be left to the signal, which is not sent when the index stays the same.
        const QSignalBlocker quiet(m_pType);
        m_pType->setCurrentIndex(type >= 0 && type < CComboBoxChemistryBond::kTypeCount ? type : -1);
    }
    IfHidden();
    // A type the picker lacks goes back as it came while none is picked.
    m_nBondType = type;
}

void CPropertyChemistryBond::IfHidden()
{
    // With nothing picked the index is -1 and the stored type is left alone, so a type unknown to
    // the picker, say 40, is not overwritten.
    if (m_pType->currentIndex() >= 0)
        m_nBondType = m_pType->currentIndex();
    const tagBondLayout* layout = layoutOf(m_pType->currentIndex());
    for (int row = 0; row < 4; ++row) {
        const bool used = layout && layout->names[row];
        // Unused labels are emptied and unused edits hidden. A hidden edit keeps its text, so
        // switching to another type and back loses no input.
        m_pNames[row]->setText(used ? text(layout->names[row]) : QString());
        m_pUnits[row]->setText(used ? text(layout->units[row]) : QString());
        m_pEdits[row]->setVisible(used);
    }
    // Only greys the box out; its check mark stays, and DoDataExchange still stores it.
    m_pReverse->setEnabled(layout && layout->reverse);
    m_pRoundCorner->setEnabled(true);
}

bool CPropertyChemistryBond::inputValidation()
{
    const tagBondLayout* layout = layoutOf(m_nBondType);
    // A type without a layout shows no size rows, so there is nothing to check and the page
    // passes.
    if (!layout)
        return true;
    for (int row = 0; row < 4; ++row) {
        // The field of an unused row is hidden, so the user could not correct a text rejected
        // there.
        if (!layout->names[row])
            continue;
        const QString name = text(layout->names[row]);
        if (!checkDefWidget(m_pEdits[row], DXValidator::Real, this, name))
            return false;
        const double value = DXFieldValue(m_pEdits[row]);
        // Zero is allowed here and refused below for steps only. For type 1, with steps 0x2, a
        // width of 0 passes, while a gap of 0.004 fails because it comes to 0 hundredths.
        if (!DXCheckRange(value, 0, 655.35, m_pEdits[row], this, name))
            return false;
        // A step that rounds to no hundredth would stall the drawing.
        if ((layout->steps & (1u << row)) && !DXCheckPositive(DXHundredths(value), m_pEdits[row], this, name))
            return false;
    }
    return true;
}

// The type is not read here, as IfHidden has already stored it. All four rows are visited, hidden
// ones too, but a row whose text is unchanged keeps its member with all its digits.
void CPropertyChemistryBond::DoDataExchange()
{
    m_bRoundCorner = m_pRoundCorner->isChecked();
    m_bReverse = m_pReverse->isChecked();
    for (int row = 0; row < 4; ++row)
        if (m_pEdits[row]->text() != m_strShown[row])
            *member(row) = DXFieldValue(m_pEdits[row]);
    m_argbColor = m_pColor->GetColor();
}
