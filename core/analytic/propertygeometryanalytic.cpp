#include "analytic/propertygeometryanalytic.h"

#include "dialogs/dialogcontrols.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "windows/dxconfig.h"

#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace DXDialogControls;

QString DXAnalyticNumberText(double value) { return QVariant(value).toString(); }

namespace {

QLineEdit* numberEdit(QWidget* parent, const QRect& rect)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(rect);
    return edit;
}

void showNumber(QLineEdit* edit, double value)
{
    edit->setText(DXAnalyticNumberText(value));
    initDefValidate(edit, DXValidator::Real);
}

} // namespace

// --- the point -------------------------------------------------------------------------

CPropertyGeometryAnalyticPoint::CPropertyGeometryAnalyticPoint(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

void CPropertyGeometryAnalyticPoint::setupUi()
{
    resize(400, 300);
    setWindowTitle(Text("CPropertyGeometryAnalyticPointWindowTitle"));
    m_pLabel = Label(this, "CPropertyGeometryAnalyticPointlabel", QRect(20, 20, 161, 16));
    m_pEditX = numberEdit(this, QRect(45, 50, 113, 20));
    m_pLabelX = Label(this, "CPropertyGeometryAnalyticPointlabel_2", QRect(20, 50, 18, 20), m_pEditX);
    m_pEditY = numberEdit(this, QRect(45, 80, 113, 20));
    m_pLabelY = Label(this, "CPropertyGeometryAnalyticPointlabel_3", QRect(20, 80, 18, 20), m_pEditY);
}

void CPropertyGeometryAnalyticPoint::updateData(bool bSave)
{
    if (bSave) {
        m_dblX = DXFieldValue(m_pEditX);
        m_dblY = DXFieldValue(m_pEditY);
        return;
    }
    showNumber(m_pEditX, m_dblX);
    showNumber(m_pEditY, m_dblY);
}

void CPropertyGeometryAnalyticPoint::OnInitDialog() { updateData(false); }
void CPropertyGeometryAnalyticPoint::DoDataExchange() { updateData(true); }

bool CPropertyGeometryAnalyticPoint::inputValidation()
{
    return checkDefWidget(m_pEditX, DXValidator::Real, this, m_pLabelX->text())
           && checkDefWidget(m_pEditY, DXValidator::Real, this, m_pLabelY->text());
}
