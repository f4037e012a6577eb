#include "textdialogs/linedialog.h"

#include "properties/comboboxline.h"
#include "properties/fillcolor.h"
#include "properties/linetables.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

QString text(const char* key) { return CDXConfig::getTextResource(QLatin1String(key)); }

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
    m_pColor = new CMyComboBox(this);
    m_pColor->setGeometry(90, 15, 141, 22);
    m_pStyle = new CComboBoxLineType(this);
    m_pStyle->setGeometry(90, 46, 141, 22);
    m_pStyle->changeArrow();
    m_pWidth = new CComboBoxLineWidth(this);
    m_pWidth->setGeometry(90, 78, 141, 22);
    label(this, "DlgLineDialogLabel", 20, m_pColor);
    label(this, "DlgLineDialogLabel_2", 50, m_pStyle);
    label(this, "DlgLineDialogLabel_3", 80, m_pWidth);
    m_pRoundEnds = new QCheckBox(text("DlgLineDialogCheckBox"), this);
    m_pRoundEnds->setGeometry(30, 120, 120, 17);
    auto* ok = new QPushButton(text("DlgLineDialogPushButton"), this);
    ok->setGeometry(50, 150, 75, 23);
    auto* cancel = new QPushButton(text("DlgLineDialogPushButton_2"), this);
    cancel->setGeometry(140, 150, 75, 23);
    connect(ok, &QPushButton::clicked, this, &CLineDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CLineDialog::cancelSlots);
    m_style.Watch(m_pStyle);
    m_width.Watch(m_pWidth);
    OnInitDialog();
}

void CLineDialog::OnInitDialog()
{
    m_pColor->SetColor(m_propertyLine.m_nColor);
    m_style.Show(DXLineStyleIndex(m_propertyLine.m_nStyle));
    m_width.Show(DXLineWidthIndex(m_propertyLine.m_nWidth));
    m_bShownRound = m_propertyLine.m_nCapStyle == Qt::RoundCap;
    m_pRoundEnds->setChecked(m_bShownRound);
}

void CLineDialog::DoDataExchange()
{
    m_propertyLine.m_nColor = m_pColor->GetColor();
    if (m_style.Touched())
        m_propertyLine.m_nStyle = fLineStyleArr[m_pStyle->currentIndex()];
    if (m_width.Touched())
        m_propertyLine.m_nWidth = fLineWidthArr[m_pWidth->currentIndex()];
    if (m_pRoundEnds->isChecked() != m_bShownRound)
        m_propertyLine.m_nCapStyle = m_pRoundEnds->isChecked() ? quint16(Qt::RoundCap) : quint16(Qt::FlatCap);
}
