/*
 * Edits one fill record through two tabs, each working on its own copy. CPropertyFill hands the
 * record to both tabs in OnInitDialog, and its DoDataExchange takes back the copy of the current
 * tab, unless that tab is the one first shown and its controls are unchanged. For this check the
 * solid tab remembers what its controls displayed, while the hatch tab asks its CFillGradient to
 * compare. OnInitDialog therefore has to run before DoDataExchange.
 */
#include "properties/propertyfill.h"

#include "foundation/textresourcehook.h"
#include "foundation/uicontrolhook.h"
#include "properties/fillcolor.h"
#include "properties/fillgradient.h"
#include "properties/toolbuttongradient.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

QLabel* label(const QString& caption, const QRect& geometry, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(caption, parent);
    l->setGeometry(geometry);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// Replaces the top byte and keeps the colour: 0xFF102030 with alpha 128 becomes 0x80102030. The
// alpha must lie in 0 to 255, or its higher bits are lost in the shift.
unsigned int withAlpha(unsigned int argb, int alpha) { return (argb & 0x00FFFFFFu) | (unsigned(alpha) << 24); }

} // namespace

// ------------------------------------------------------------------ solid

CPropertyFillSolidDialog::CPropertyFillSolidDialog(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(508, 234);
    m_pNoFill = new QRadioButton(text("DlgPropertyFillSolidDialogRadioNoFill"), this);
    m_pNoFill->setGeometry(20, 20, 108, 17);
    m_pFill = new QRadioButton(text("DlgPropertyFillSolidDialogRadioFill"), this);
    m_pFill->setGeometry(20, 40, 106, 21);
    m_pFill->setChecked(true);
    m_pPalette = new CFillColor(false, this, nullptr, nullptr);
    m_pPalette->setGeometry(60, 60, 165, 130);
    m_pOpacity = new QScrollBar(Qt::Horizontal, this);
    m_pOpacity->setGeometry(160, 197, 160, 16);
    m_pOpacity->setRange(0, 100);
    m_pOpacitySpin = new QSpinBox(this);
    m_pOpacitySpin->setGeometry(325, 194, 42, 22);
    m_pOpacitySpin->setRange(0, 100);
    label(text("DlgPropertyFillSolidDialogLabelTransparency"), QRect(100, 200, 55, 13), m_pOpacity, this);
    label(QStringLiteral("%"), QRect(370, 200, 54, 13), nullptr, this);
    setWindowTitle(text("DlgPropertyFillSolidDialogTitle"));
    // Bar and spin box drive each other; this comes to rest because setValue emits nothing when
    // the value is already set.
    connect(m_pOpacity, &QScrollBar::valueChanged, m_pOpacitySpin, &QSpinBox::setValue);
    connect(m_pOpacitySpin, qOverload<int>(&QSpinBox::valueChanged), m_pOpacity, &QScrollBar::setValue);
    // The toggled state of the no-fill button is passed straight to setDisabled, so colour and
    // opacity are usable only while a fill is chosen.
    for (QWidget* w : {static_cast<QWidget*>(m_pOpacity), static_cast<QWidget*>(m_pOpacitySpin),
                       static_cast<QWidget*>(m_pPalette)})
        connect(m_pNoFill, &QRadioButton::toggled, w, &QWidget::setDisabled);
}

void CPropertyFillSolidDialog::OnInitDialog()
{
    m_pPalette->EnableOtherButton(text("DlgPropertyFillColorpushButton"));
    m_pPalette->SetColor(m_propertyFill.m_nColor);
    (m_propertyFill.m_nKind == 0 ? m_pNoFill : m_pFill)->setChecked(true);
    // The division rounds down: alpha 200 gives 20000 / 255 = 78 percent, and 78 percent would
    // turn back into 199. DoDataExchange relies on the remembered percentage to avoid that loss.
    m_pOpacity->setValue(int(qAlpha(m_propertyFill.m_nColor)) * 100 / 255);
    m_bShownFill = m_pFill->isChecked();
    // Taken from the controls, not from the record, so that Untouched compares like with like even
    // where a control shows a value differently from how it was stored.
    m_nShownColor = m_pPalette->currentColor();
    m_nShownPercent = m_pOpacity->value();
}

bool CPropertyFillSolidDialog::Untouched() const
{
    return m_pFill->isChecked() == m_bShownFill && m_pPalette->currentColor() == m_nShownColor
        && m_pOpacity->value() == m_nShownPercent;
}

void CPropertyFillSolidDialog::DoDataExchange()
{
    // Choosing no fill changes just the kind; colour and alpha stay in the record.
    if (!m_pFill->isChecked()) {
        m_propertyFill.m_nKind = 0;
        return;
    }
    // An opacity left alone keeps the alpha it came with; the percentages
    // cannot show every alpha.
    const int alpha = m_pOpacity->value() == m_nShownPercent ? int(qAlpha(m_propertyFill.m_nColor))
                                                              : qRound(m_pOpacity->value() * 255 / 100.0);
    m_propertyFill.m_nKind = 1;
    m_propertyFill.m_nColor = withAlpha(m_pPalette->currentColor(), alpha);
}

// ---------------------------------------------------------------- pattern

CPropertyFillGradientDialog::CPropertyFillGradientDialog(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    // Both colour boxes have to exist before the CFillGradient, whose constructor takes them.
    m_pForeColor = new CMyComboBox(this);
    m_pForeColor->setGeometry(110, 153, 165, 22);
    m_pBackColor = new CMyComboBox(this);
    m_pBackColor->setGeometry(110, 180, 165, 22);
    m_pGradient = new CFillGradient(m_pForeColor, m_pBackColor, this);
    m_pGradient->setGeometry(40, 40, 305, 95);
    label(text("DlgPropertyPropertyFillGradientDialogGraStyle"), QRect(40, 20, 71, 20), m_pGradient, this);
    label(text("DlgPropertyPropertyFillGradientDialogForegroundColor"), QRect(40, 153, 71, 16), m_pForeColor, this);
    label(text("DlgPropertyPropertyFillGradientDialogBackgroundColor"), QRect(40, 180, 71, 16), m_pBackColor, this);
    setWindowTitle(text("DlgPropertyFillGradientDialog"));
    connect(m_pForeColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPropertyFillGradientDialog::foreColorComboBoxSlot);
    connect(m_pBackColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPropertyFillGradientDialog::backColorComboBoxSlot);
}

void CPropertyFillGradientDialog::OnInitDialog() { m_pGradient->ShowFill(m_propertyFill); }

bool CPropertyFillGradientDialog::Untouched() const { return m_pGradient->ShowsFill(m_propertyFill); }

void CPropertyFillGradientDialog::DoDataExchange() { m_pGradient->TakeFill(m_propertyFill); }

// A new colour only needs the pattern list redrawn; the record is not written until
// DoDataExchange.
void CPropertyFillGradientDialog::foreColorComboBoxSlot() { m_pGradient->update(); }

void CPropertyFillGradientDialog::backColorComboBoxSlot() { m_pGradient->update(); }

// ------------------------------------------------------------------- page

CPropertyFill::CPropertyFill(QWidget*)
    : CObjectPropertySheet(nullptr)
    , m_pTabWidget(new QTabWidget(this))
{
    resize(559, 359);
    m_pTabWidget->setGeometry(1, 1, 559, 341);
    setWindowTitle(text("DlgPropertyFillTitle"));
}

void CPropertyFill::OnInitDialog()
{
    // The tabs are created on the first call and reused afterwards, so calling this again reloads
    // the record without adding tabs twice.
    if (!m_pSolid) {
        m_pSolid = new CPropertyFillSolidDialog(this);
        m_pGradient = new CPropertyFillGradientDialog(this);
        m_pTabWidget->addTab(m_pSolid, text("DlgPropertyFillSolidDialogTitle"));
        m_pTabWidget->addTab(m_pGradient, text("DlgPropertyFillGradientDialog"));
    }
    m_pSolid->m_propertyFill = m_propertyFill;
    m_pGradient->m_propertyFill = m_propertyFill;
    m_pSolid->OnInitDialog();
    m_pGradient->OnInitDialog();
    // Kind 3 opens the hatch tab, and each other kind opens the solid one.
    m_nShownTab = m_propertyFill.m_nKind == 3 ? 1 : 0;
    m_pTabWidget->setCurrentIndex(m_nShownTab);
}

void CPropertyFill::DoDataExchange()
{
    // Without an earlier OnInitDialog there are no tabs to read, and the record stays as it is.
    if (!m_pSolid)
        return;
    const bool pattern = m_pTabWidget->currentIndex() == 1;
    // Switching tabs counts as a change even if no control was touched: a solid fill left with the
    // hatch tab in front is stored as that tab's fill.
    const bool untouched = m_pTabWidget->currentIndex() == m_nShownTab
        && (pattern ? m_pGradient->Untouched() : m_pSolid->Untouched());
    if (!untouched) {
        CObjectPropertySheet* page = pattern ? static_cast<CObjectPropertySheet*>(m_pGradient) : m_pSolid;
        page->DoDataExchange();
        m_propertyFill = pattern ? m_pGradient->m_propertyFill : m_pSolid->m_propertyFill;
    }
    // The button receives the record in the untouched case too. qobject_cast yields null if the
    // hook returns nothing or an object of another class, and the step is then skipped.
    if (auto* button = qobject_cast<CToolButtonGradient*>(DxUiObject(8)))
        button->setTagPropertyFill(m_propertyFill);
}
