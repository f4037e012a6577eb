#include "properties/propertyuserdefinepoint.h"

#include "foundation/geometryhelpers.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QVariant>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

CPropertyUserDefinePoint::CPropertyUserDefinePoint(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(506, 323);
    auto key = [](const char* name, int n) {
        return DxTextOfKey(QLatin1String(name) + QString::number(n));
    };
    auto* typeLabel = new QLabel(DxTextOfKey(QStringLiteral("DlgPropertyUserDefinePointlabel")), this);
    typeLabel->setGeometry(20, 30, 54, 20);
    m_pType = new QComboBox(this);
    m_pType->setGeometry(80, 30, 151, 20);
    for (int i = 1; i <= 9; ++i)
        m_pType->addItem(key("DlgPropertyUserDefinePointcomboBoxcontent", i));
    for (int i = 0; i < 3; ++i) {
        const int y = 60 + 30 * i;
        m_pLabels[i] = new QLabel(key("DlgPropertyUserDefinePointlabel_", 2 + i), this);
        m_pLabels[i]->setGeometry(20, y, 54, 20);
        m_pEdits[i] = new QLineEdit(this);
        m_pEdits[i]->setGeometry(80, y, 111, 20);
        m_pUnits[i] = new QLabel(key("DlgPropertyUserDefinePointlabel_", 5 + i), this);
        m_pUnits[i]->setGeometry(200, y, 54, 20);
    }
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPropertyUserDefinePoint::OnSelchangeComboType);
}

void CPropertyUserDefinePoint::UpdateData(bool save)
{
    double* const values[] = {&m_dSize, &m_dHeight, &m_dAngle};
    if (save) {
        // A type the list lacks goes back as it came while none is picked.
        if (m_pType->currentIndex() != m_nShownType)
            m_nPointType = m_pType->currentIndex();
        for (int i = 0; i < 3; ++i)
            if (m_pEdits[i]->text() != m_strShown[i])
                *values[i] = DXFieldValue(m_pEdits[i]);
        return;
    }
    m_pType->setCurrentIndex(m_nPointType);
    m_nShownType = m_pType->currentIndex();
    for (int i = 0; i < 3; ++i) {
        m_strShown[i] = QVariant(*values[i]).toString();
        m_pEdits[i]->setText(m_strShown[i]);
        initDefValidate(m_pEdits[i], DXValidator::Real);
    }
}

void CPropertyUserDefinePoint::OnInitDialog()
{
    UpdateData(false);
    OnSelchangeComboType();
}

void CPropertyUserDefinePoint::OnSelchangeComboType()
{
    const int type = m_pType->currentIndex();
    const bool arrow = type >= 6 && type <= 8;
    for (int i = 1; i < 3; ++i) {
        m_pLabels[i]->setVisible(arrow);
        m_pEdits[i]->setVisible(arrow);
        m_pUnits[i]->setVisible(arrow);
    }
}

void CPropertyUserDefinePoint::DoDataExchange() { UpdateData(true); }

bool CPropertyUserDefinePoint::inputValidation()
{
    for (int i = 0; i < 3; ++i)
        if (!checkDefWidget(m_pEdits[i], DXValidator::Real, this, m_pLabels[i]->text()))
            return false;
    // The frame is the size: a negative one turns the point inside out, and
    // one past what a document file holds reopens smaller. A size left as
    // it came passes, so a point read from a file can still be restyled.
    if (m_pEdits[0]->text() != m_strShown[0]
        && !DXCheckRange(DXFieldValue(m_pEdits[0]), 0, DX_MAX_FIGURE_SIZE / 100.0, m_pEdits[0], this,
                         m_pLabels[0]->text()))
        return false;
    // The factor is kept as a byte of percent.
    return DXCheckRange(DXFieldValue(m_pEdits[1]), 0, 2.55, m_pEdits[1], this, m_pLabels[1]->text());
}
