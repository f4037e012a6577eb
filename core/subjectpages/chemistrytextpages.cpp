/*
 * Two property pages built in code, which carry plain int members to widgets and back. The caller
 * fills the members, OnInitDialog shows them, and DoDataExchange stores what was chosen. The arrow
 * page remembers the combo indexes it showed, so that an untouched combo leaves its member alone;
 * the other values pass through the watcher objects attached in the constructors.
 */
#include "subjectpages/chemistrytextpages.h"

#include "foundation/textresourcehook.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

// --- electron-transfer arrow --------------------------------------------------------

CPropertyChemistryElectronTransferArrow::CPropertyChemistryElectronTransferArrow(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_pLayout = new QGridLayout(this);
    // Text keys are a prefix and a number counted from 1, while rows and item indexes count from
    // 0.
    auto text = [](const char* key, int n) { return DxTextOfKey(QLatin1String(key) + QString::number(n)); };
    auto combo = [&](int row, const char* items, int count) {
        m_pLayout->addWidget(new QLabel(text("CPropertyChemistryElectronTransferArrowLabel_", row + 1), this), row, 0);
        auto* box = new QComboBox(this);
        // Item i lands at index i - 1, and that index is the stored value: the text ending in 3 is
        // value 2. Reordering the texts would change the meaning of stored values.
        for (int i = 1; i <= count; ++i)
            box->addItem(text(items, i));
        m_pLayout->addWidget(box, row, 1);
        return box;
    };
    m_pPosition = combo(0, "CPropertyChemistryElectronTransferArrowPosition_", 2);
    m_pArrow = combo(1, "CPropertyChemistryElectronTransferArrowDirection_", 2);
    m_pText = combo(2, "CPropertyChemistryElectronTransferArrowText_", 4);
    m_pLayout->addWidget(new QLabel(text("CPropertyChemistryElectronTransferArrowLabel_", 4), this), 3, 0);
    m_pHeight = new QSpinBox(this);
    m_pHeight->setRange(25, 400);
    m_pHeight->setValue(100);
    m_pLayout->addWidget(m_pHeight, 3, 1);
    m_pLayout->addWidget(new QLabel(text("CPropertyChemistryElectronTransferArrowLabel_", 5), this), 3, 2);
    // m_height learns of its spin box here, so this has to precede Show and Take.
    m_height.Watch(m_pHeight);
}

void CPropertyChemistryElectronTransferArrow::OnInitDialog()
{
    // Combos, values and m_nShown share one order, which DoDataExchange repeats; a change in one
    // place needs the same change in the other.
    QComboBox* const combos[] = {m_pPosition, m_pArrow, m_pText};
    const int values[] = {m_nPosition, m_nArrowDirection, m_nTextPlace};
    for (int i = 0; i < 3; ++i) {
        combos[i]->setCurrentIndex(values[i]);
        // The index is read back instead of copying the value: a stored 7 selects nothing, so -1
        // is remembered and the 7 survives.
        m_nShown[i] = combos[i]->currentIndex();
    }
    m_height.Show(m_nHeightPercent);
}

void CPropertyChemistryElectronTransferArrow::DoDataExchange()
{
    // A value no entry has goes back as it came while none is picked.
    QComboBox* const combos[] = {m_pPosition, m_pArrow, m_pText};
    int* const members[] = {&m_nPosition, &m_nArrowDirection, &m_nTextPlace};
    for (int i = 0; i < 3; ++i)
        if (combos[i]->currentIndex() != m_nShown[i])
            *members[i] = combos[i]->currentIndex();
    m_height.Take(m_nHeightPercent);
}

// --- formula-label direction -----------------------------------------------------------

CPropertyChemistryMoleculaFormulaDirection::CPropertyChemistryMoleculaFormulaDirection(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    (new QLabel(DxTextOfKey(QStringLiteral("CPropertyChemistryMoleculaFormulaDirectionlabel")), this))
        ->setGeometry(30, 40, 150, 13);
    // Value 0 uses the bare key, values 1 to 8 add "_1" to "_8".
    const QString base = QStringLiteral("CPropertyChemistryMoleculaFormulaDirectionradioButton");
    const int xs[] = {30, 160, 280}, ys[] = {90, 160, 230};
    QVector<QAbstractButton*> buttons;
    for (int value = 0; value < 9; ++value) {
        const QString key = value == 0 ? base : base + QStringLiteral("_%1").arg(value);
        // All nine buttons have the page as parent, so Qt treats them as one exclusive group.
        m_pButtons[value] = new QRadioButton(DxTextOfKey(key), this);
        // Values fill a 3 x 3 grid row by row: value 5 sits at xs[2] = 280, ys[1] = 160.
        m_pButtons[value]->setGeometry(xs[value % 3], ys[value / 3], 91, 17);
        buttons << m_pButtons[value];
    }
    // The list is in value order, so a button's place in it equals its direction value.
    m_direction.Watch(buttons);
}

// m_nDirection must be set before this runs, as its value is handed over here.
void CPropertyChemistryMoleculaFormulaDirection::OnInitDialog() { m_direction.Show(m_nDirection); }

void CPropertyChemistryMoleculaFormulaDirection::DoDataExchange() { m_direction.Take(m_nDirection); }
