/*
 * Four parameter forms share one cycle. The constructor builds the controls and fills them from
 * the public fields' defaults; DoDataExchange copies the controls back into those fields, where a
 * caller can read the result. Limits sit in the spin boxes, which hold values to their range, and
 * the matrix form also checks its controls against a stricter lower limit. A field changed after
 * construction shows only once OnInitDialog runs again.
 */
#include "dialogs/drawobjectarraydialogs.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

using namespace DXDialogControls;

namespace {

// kMaxCount and kMaxInterval serve both as box limits and in the matrix form's check, so one edit
// here moves the two together.
constexpr int kMaxCount = 24;
constexpr int kMaxCircleCount = 64;
constexpr double kMaxInterval = 200.0;
constexpr double kMaxRadius = 1000.0;

QSpinBox* countBox(QWidget* parent, const QRect& rect, int max, const char* name)
{
    // Zero is within the box's range, so a form that needs at least one has to refuse it itself,
    // as the matrix form does.
    QSpinBox* box = SpinBox(parent, rect, 0, max);
    box->setObjectName(QLatin1String(name));
    return box;
}

QDoubleSpinBox* lengthBox(QWidget* parent, const QRect& rect, double max, const char* name)
{
    // The lower limit has to stay 0: the row form's vertical interval defaults to 0.0, and
    // setValue would raise it to any higher minimum. Precision and step are left at
    // DoubleSpinBox's defaults, two decimals and 1.0.
    QDoubleSpinBox* box = DoubleSpinBox(parent, rect, 0.0, max);
    box->setObjectName(QLatin1String(name));
    return box;
}

// OK and Cancel of the array dialogs carry the same two texts.
void buttons(CDXDialog* dialog, int x, int y, int gap)
{
    OkCancel(dialog, "drawobjectarrayrectdialogpushButton", "drawobjectarrayrectdialogpushButton_2", x, y, gap);
}

} // namespace

CDrawObjectArrayRectDialog::CDrawObjectArrayRectDialog(QWidget* parent)
    : CDXDialog(parent)
{
    // setupUi must come first, since OnInitDialog writes through the control pointers it sets.
    // Both are virtual, but a call from the constructor runs this class's version, so an override
    // in a subclass is not reached here.
    setupUi();
    OnInitDialog();
}

void CDrawObjectArrayRectDialog::setupUi()
{
    setFixedSize(492, 217);
    setWindowTitle(Text("drawobjectarrayrectdialogtitle"));
    m_pHorzCount = countBox(this, QRect(120, 38, 90, 22), kMaxCount, "horzCount");
    m_pVertCount = countBox(this, QRect(120, 88, 90, 22), kMaxCount, "vertCount");
    m_pHorzInterval = lengthBox(this, QRect(320, 38, 100, 22), kMaxInterval, "horzInterval");
    m_pVertInterval = lengthBox(this, QRect(320, 88, 100, 22), kMaxInterval, "vertInterval");
    // The boxes are made before the labels because the first four labels take them as buddies. The
    // last two repeat one text beside the interval boxes and have no buddy.
    Label(this, "drawobjectarrayrectdialoglabel", QRect(40, 39, 75, 20), m_pHorzCount);
    Label(this, "drawobjectarrayrectdialoglabel_2", QRect(40, 89, 75, 20), m_pVertCount);
    Label(this, "drawobjectarrayrectdialoglabel_3", QRect(240, 39, 75, 20), m_pHorzInterval);
    Label(this, "drawobjectarrayrectdialoglabel_4", QRect(240, 89, 75, 20), m_pVertInterval);
    Label(this, "drawobjectarrayrectdialoglabel_5", QRect(428, 39, 40, 20));
    Label(this, "drawobjectarrayrectdialoglabel_5", QRect(428, 89, 40, 20));
    // OK spans 150 to 225 and Cancel 265 to 340, leaving margins of 150 and 152 in the 492 wide
    // form.
    buttons(this, 150, 160, 40);
}

// setValue clamps to the box's range, so a field of 30 copies shows as 24, and DoDataExchange
// would then store 24.
void CDrawObjectArrayRectDialog::OnInitDialog()
{
    m_pHorzCount->setValue(m_nHorzCount);
    m_pVertCount->setValue(m_nVertCount);
    m_pHorzInterval->setValue(m_dHorzInterval);
    m_pVertInterval->setValue(m_dVertInterval);
}

void CDrawObjectArrayRectDialog::DoDataExchange()
{
    m_nHorzCount = m_pHorzCount->value();
    m_nVertCount = m_pVertCount->value();
    m_dHorzInterval = m_pHorzInterval->value();
    m_dVertInterval = m_pVertInterval->value();
}

// Reads the controls, not the fields, so the result does not depend on DoDataExchange having run.
// Counts are checked before intervals, and the first bad value ends the check with the focus on
// its box. A count of 0 or an interval of 0.5 fits its box but is refused here, while 1 passes for
// both.
bool CDrawObjectArrayRectDialog::inputValidation()
{
    for (QSpinBox* count : {m_pHorzCount, m_pVertCount})
        if (count->value() > kMaxCount || count->value() < 1)
            return Refuse("drawobjectarrayrectdialogWarningMessageOne", count);
    for (QDoubleSpinBox* interval : {m_pHorzInterval, m_pVertInterval})
        if (interval->value() > kMaxInterval || interval->value() < 1.0)
            return Refuse("drawobjectarrayrectdialogWarningMessageTwo", interval);
    return true;
}

CDrawObjectArrayLineDialog::CDrawObjectArrayLineDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    OnInitDialog();
}

void CDrawObjectArrayLineDialog::setupUi()
{
    setFixedSize(250, 160);
    setWindowTitle(Text("CDrawObjectArrayLineDialogtitle"));
    m_pCount = countBox(this, QRect(100, 18, 90, 22), kMaxCount, "count");
    m_pHorzInterval = lengthBox(this, QRect(100, 50, 90, 22), kMaxInterval, "horzInterval");
    m_pVertInterval = lengthBox(this, QRect(100, 82, 90, 22), kMaxInterval, "vertInterval");
    Label(this, "CDrawObjectArrayLineDialoglabel", QRect(28, 19, 70, 20), m_pCount);
    Label(this, "CDrawObjectArrayLineDialoglabel_2", QRect(28, 51, 70, 20), m_pHorzInterval);
    Label(this, "CDrawObjectArrayLineDialoglabel_3", QRect(28, 83, 70, 20), m_pVertInterval);
    Label(this, "CDrawObjectArrayLineDialoglabel_4", QRect(196, 51, 40, 20));
    Label(this, "CDrawObjectArrayLineDialoglabel_4", QRect(196, 83, 40, 20));
    // Cancel starts at 35 + 75 + 30 = 140 and ends at 215, so both margins of the 250 wide form
    // are 35.
    buttons(this, 35, 122, 30);
}

void CDrawObjectArrayLineDialog::OnInitDialog()
{
    m_pCount->setValue(m_nCount);
    m_pHorzInterval->setValue(m_dHorzInterval);
    m_pVertInterval->setValue(m_dVertInterval);
}

void CDrawObjectArrayLineDialog::DoDataExchange()
{
    m_nCount = m_pCount->value();
    m_dHorzInterval = m_pHorzInterval->value();
    m_dVertInterval = m_pVertInterval->value();
}

CDrawObjectArrayCircleDialog::CDrawObjectArrayCircleDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    OnInitDialog();
}

void CDrawObjectArrayCircleDialog::setupUi()
{
    setFixedSize(250, 160);
    setWindowTitle(Text("DrawObjectArrayCircleDialogtitle"));
    // The circle has its own limits: up to 64 copies instead of 24, and a radius up to 1000 where
    // intervals stop at 200.
    m_pCount = countBox(this, QRect(100, 26, 90, 22), kMaxCircleCount, "count");
    m_pRadius = lengthBox(this, QRect(100, 66, 90, 22), kMaxRadius, "radius");
    Label(this, "DrawObjectArrayCircleDialoglabel", QRect(28, 27, 70, 20), m_pCount);
    Label(this, "DrawObjectArrayCircleDialoglabel_2", QRect(28, 67, 70, 20), m_pRadius);
    Label(this, "DrawObjectArrayCircleDialoglabel_3", QRect(196, 67, 40, 20));
    buttons(this, 35, 118, 30);
}

void CDrawObjectArrayCircleDialog::OnInitDialog()
{
    m_pCount->setValue(m_nCount);
    m_pRadius->setValue(m_dRadius);
}

void CDrawObjectArrayCircleDialog::DoDataExchange()
{
    m_nCount = m_pCount->value();
    m_dRadius = m_pRadius->value();
}

CDrawObjectArrayBeyondLineDialog::CDrawObjectArrayBeyondLineDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    OnInitDialog();
}

void CDrawObjectArrayBeyondLineDialog::setupUi()
{
    setFixedSize(250, 160);
    setWindowTitle(Text("CDrawObjectArrayBeyondLineDialogtitle"));
    m_pCount = countBox(this, QRect(100, 24, 90, 22), kMaxCount, "count");
    Label(this, "CDrawObjectArrayBeyondLineDialoglabel", QRect(28, 25, 70, 20), m_pCount);
    // These are check boxes, whatever their keys say: the two ends are independent, so both, one
    // or neither may be chosen.
    m_pStart = CheckBox(this, "CDrawObjectArrayBeyondLineDialogradiobutton", QRect(28, 64, 95, 20));
    m_pEnd = CheckBox(this, "CDrawObjectArrayBeyondLineDialogradiobutton_2", QRect(130, 64, 95, 20));
    m_pStart->setObjectName(QStringLiteral("start"));
    m_pEnd->setObjectName(QStringLiteral("end"));
    buttons(this, 35, 115, 30);
}

void CDrawObjectArrayBeyondLineDialog::OnInitDialog()
{
    m_pCount->setValue(m_nCount);
    m_pStart->setChecked(m_bStartPoint);
    m_pEnd->setChecked(m_bEndPoint);
}

// The count is stored as entered and is not adjusted for the two end choices.
void CDrawObjectArrayBeyondLineDialog::DoDataExchange()
{
    m_nCount = m_pCount->value();
    m_bStartPoint = m_pStart->isChecked();
    m_bEndPoint = m_pEnd->isChecked();
}
