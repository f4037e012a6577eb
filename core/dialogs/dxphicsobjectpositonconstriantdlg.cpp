/*
 * Offers a two-way choice held as one flag: OnInitDialog turns m_bMovable into a checked button
 * and DoDataExchange turns the button back into the flag. The constructor does not call
 * OnInitDialog, so a flag set afterwards needs that call to show.
 */
#include "dialogs/dxphicsobjectpositonconstriantdlg.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

dxphicsobjectpositonconstriantdlg::dxphicsobjectpositonconstriantdlg(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(316, 177);
    setWindowTitle(Text("dxphicsobjectpositonconstriantdlgWindowTitle"));
    m_pFixed = RadioButton(this, "dxphicsobjectpositonconstriantdlgradioButton", QRect(50, 30, 220, 22));
    m_pMovable = RadioButton(this, "dxphicsobjectpositonconstriantdlgradioButton_2", QRect(50, 70, 220, 22));
    m_pFixed->setObjectName(QStringLiteral("fixed"));
    m_pMovable->setObjectName(QStringLiteral("movable"));
    // Matches the flag's default of 0. As siblings, the two radio buttons exclude each other.
    m_pFixed->setChecked(true);
    OkCancel(this, "dxphicsobjectpositonconstriantdlgpushButton", "dxphicsobjectpositonconstriantdlgpushButton_2", 60,
             128, 45);
}

// A flag of 2 also selects the movable button, and DoDataExchange would then store 1.
void dxphicsobjectpositonconstriantdlg::OnInitDialog() { (m_bMovable ? m_pMovable : m_pFixed)->setChecked(true); }

// With neither button checked the flag keeps its value.
void dxphicsobjectpositonconstriantdlg::DoDataExchange()
{
    if (m_pFixed->isChecked())
        m_bMovable = 0;
    else if (m_pMovable->isChecked())
        m_bMovable = 1;
}
