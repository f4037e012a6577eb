/*
 * Edits a private copy of a line record: m_line handles colour, style and width through three
 * combos, and a check box stands for the round cap. The constructor builds the controls and loads
 * them at once; DoDataExchange writes the results into m_propertyLine, where the caller picks them
 * up.
 */
#include "textdialogs/linedialog.h"

#include "properties/comboboxline.h"
#include "properties/fillcolor.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

QLabel* label(QWidget* parent, const char* key, int y, QWidget* buddy)
{
    auto* l = new QLabel(text(key), parent);
    l->setGeometry(30, y, 54, 13);
    l->setBuddy(buddy);
    return l;
}

} // namespace

CLineDialog::CLineDialog(tagPropertyLine line, QWidget* parent)
    : CDXDialog(parent)
    , m_propertyLine(line)
{
    resize(262, 178);
    setWindowTitle(text("DlgLineDialogWindoxTitle"));
    auto* color = new CMyComboBox(this);
    color->setGeometry(90, 15, 141, 22);
    auto* style = new CComboBoxLineType(this);
    style->setGeometry(90, 46, 141, 22);
    style->changeArrow();
    auto* width = new CComboBoxLineWidth(this);
    width->setGeometry(90, 78, 141, 22);
    label(this, "DlgLineDialogLabel", 20, color);
    label(this, "DlgLineDialogLabel_2", 50, style);
    label(this, "DlgLineDialogLabel_3", 80, width);
    m_pRoundEnds = new QCheckBox(text("DlgLineDialogCheckBox"), this);
    m_pRoundEnds->setGeometry(30, 120, 120, 17);
    auto* ok = new QPushButton(text("DlgLineDialogPushButton"), this);
    ok->setGeometry(50, 150, 75, 23);
    auto* cancel = new QPushButton(text("DlgLineDialogPushButton_2"), this);
    cancel->setGeometry(140, 150, 75, 23);
    connect(ok, &QPushButton::clicked, this, &CLineDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CLineDialog::cancelSlots);
    // m_line has to know its three combos before OnInitDialog asks it to show the record.
    m_line.Watch(color, style, width);
    // Called from a constructor, this reaches CLineDialog's own version even when a derived class
    // overrides it.
    OnInitDialog();
}

void CLineDialog::OnInitDialog()
{
    m_line.Show(m_propertyLine);
    m_bShownRound = m_propertyLine.m_nCapStyle == Qt::RoundCap;
    m_pRoundEnds->setChecked(m_bShownRound);
}

void CLineDialog::DoDataExchange()
{
    m_line.Take(m_propertyLine);
    // The box knows only round or not, so the cap is written only when the tick differs from what
    // was shown. A square cap is shown unticked and stays square unless the user ticks the box,
    // which makes it round; unticking a round one makes it flat.
    if (m_pRoundEnds->isChecked() != m_bShownRound)
        m_propertyLine.m_nCapStyle = m_pRoundEnds->isChecked() ? quint16(Qt::RoundCap) : quint16(Qt::FlatCap);
}
