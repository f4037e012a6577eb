/*
 * Measures a triangle for display and computes a custom one from three of its six sides and
 * angles. OnInitDialog fills the members from the first three points and writes them to the edits;
 * the check box and radio buttons then decide which edits are open. DataCheck is the core: it
 * reads the edits into the members, tests the three entries of the current method and overwrites
 * the other three members with computed values. The check button, inputValidation and
 * DoDataExchange all go through it. Sides and angles share one index order across edits, labels
 * and members.
 */
#include "properties/propertyuserdefinetriangle.h"

#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "windows/dxconfig.h"

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cmath>

namespace {

QString text(const char* key) { return CDXConfig::getTextResource(QLatin1String(key)); }

// Degrees in one radian: multiplying turns radians into degrees, dividing turns degrees into
// radians.
constexpr double kDegree = 180.0 / DX_PI;

// To the nearest hundredth, as the page shows measures.
double hundredths(double v) { return DXTruncToInt(v * 100 + 0.5) / 100.0; }

// The ends are excluded because a cosine of 1 or -1 belongs to a flat triangle. Sides 3, 4 and 7
// give (9 + 16 - 49) / 24 = -1 and are refused. A NaN from a division by zero fails both
// comparisons and is refused as well.
bool inside(double cosine) { return cosine > -1 && cosine < 1; }

// The order has to match m_pEdits, member() and the rows table in Enable, as these numbers index
// all of them.
enum { SideA, SideB, SideC, AngleA, AngleB, AngleC };

} // namespace

CPropertyUserDefineTriangle::CPropertyUserDefineTriangle(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(543, 328);
    m_pUserDefine = new QCheckBox(text("DlgPropertyUserDefineTrianglecheckBox"), this);
    m_pUserDefine->setGeometry(30, 10, 151, 17);
    const char* const pictures[] = {":/DravixCore/images/triangle1.bmp", ":/DravixCore/images/triangle2.bmp",
                                    ":/DravixCore/images/triangle3.bmp"};
    const char* const methods[] = {"DlgPropertyUserDefineTriangleradioButton",
                                   "DlgPropertyUserDefineTriangleradioButton_2",
                                   "DlgPropertyUserDefineTriangleradioButton_3"};
    const int x[] = {50, 215, 380};
    for (int i = 0; i < 3; ++i) {
        auto* picture = new QLabel(this);
        picture->setGeometry(x[i], 40, 121, 90);
        picture->setPixmap(QPixmap(QLatin1String(pictures[i])));
        m_pMethods[i] = new QRadioButton(text(methods[i]), this);
        m_pMethods[i]->setGeometry(x[i], 140, i == 2 ? 152 : 141, 17);
    }
    // Checked before the signals are connected, so no slot runs while the edits do not exist yet.
    // It agrees with the initial m_nMethod of 0.
    m_pMethods[0]->setChecked(true);
    m_pSides = new QGroupBox(text("DlgPropertyUserDefineTrianglegroupBox"), this);
    m_pSides->setGeometry(40, 170, 181, 141);
    m_pAngles = new QGroupBox(text("DlgPropertyUserDefineTrianglegroupBox_2"), this);
    m_pAngles->setGeometry(230, 170, 181, 141);
    for (int i = 0; i < 6; ++i) {
        QGroupBox* box = i < 3 ? m_pSides : m_pAngles;
        const int y = 20 + 40 * (i % 3);
        // Indexes 0 to 2 are the sides and 3 to 5 the angles. The label texts are numbered 4 to 6
        // and 10 to 12, the unit texts 7 to 9 and 13 to 15.
        m_pLabels[i] = new QLabel(
            CDXConfig::getTextResource(QStringLiteral("DlgPropertyUserDefineTrianglelabel_%1").arg(i < 3 ? 4 + i : 7 + i)), box);
        m_pLabels[i]->setGeometry(10, y, i % 3 == 2 ? 16 : 21, 16);
        m_pEdits[i] = new QLineEdit(box);
        m_pEdits[i]->setGeometry(40, y, 81, 20);
        m_pUnits[i] = new QLabel(
            CDXConfig::getTextResource(QStringLiteral("DlgPropertyUserDefineTrianglelabel_%1").arg(i < 3 ? 7 + i : 10 + i)),
            box);
        m_pUnits[i]->setGeometry(130, y, 41, 16);
    }
    m_pCheck = new QPushButton(text("DlgPropertyUserDefineTrianglepushButton"), this);
    m_pCheck->setGeometry(430, 210, 91, 23);
    connect(m_pUserDefine, &QCheckBox::toggled, this, &CPropertyUserDefineTriangle::OnCheckUserdefine);
    // A switch between methods emits toggled twice, first from the button going off and then from
    // the one going on. The slots ignore the state, so the later call leaves the new method in
    // m_nMethod.
    connect(m_pMethods[0], &QRadioButton::toggled, this, &CPropertyUserDefineTriangle::OnRadio1);
    connect(m_pMethods[1], &QRadioButton::toggled, this, &CPropertyUserDefineTriangle::OnRadio2);
    connect(m_pMethods[2], &QRadioButton::toggled, this, &CPropertyUserDefineTriangle::OnRadio3);
    connect(m_pCheck, &QPushButton::clicked, this, &CPropertyUserDefineTriangle::OnCheck);
}

// Lets loops reach the six named members by index; i must be 0 to 5, as it is not tested.
double* CPropertyUserDefineTriangle::member(int i)
{
    double* const members[] = {&m_dSideA, &m_dSideB, &m_dSideC, &m_dAngleA, &m_dAngleB, &m_dAngleC};
    return members[i];
}

// The angles come from the law of cosines. Points (0,0), (300,0) and (0,400) have a = 500, b = 400
// and c = 300, which gives sides 5, 4 and 3 mm and angles 90, 53.13 and 36.87.
void CPropertyUserDefineTriangle::Measure(const QPoint& A, const QPoint& B, const QPoint& C, double sides[3],
                                          double angles[3])
{
    const double a = Distance(B, C), b = Distance(A, C), c = Distance(A, B);
    double angle[3];
    // Two points that coincide would make a divisor below zero. The angle opposite the missing
    // side is then set to 0 and the other two to 90, which keeps the sum at 180. With all three
    // points equal the first branch applies.
    if (a == 0) {
        angle[0] = 0;
        angle[1] = angle[2] = 90;
    } else if (b == 0) {
        angle[1] = 0;
        angle[0] = angle[2] = 90;
    } else if (c == 0) {
        angle[2] = 0;
        angle[0] = angle[1] = 90;
    } else {
        const double cosines[] = {(b * b + c * c - a * a) / (2 * b * c), (a * a + c * c - b * b) / (2 * a * c),
                                  (a * a + b * b - c * c) / (2 * a * b)};
        for (int i = 0; i < 3; ++i)
            angle[i] = inside(cosines[i]) ? std::acos(cosines[i]) * kDegree : 180;
    }
    const double side[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        // Adding 0.5 before truncating rounds to a whole point unit, and the division gives
        // millimetres: 1234.6 becomes 1235 and then 12.35.
        sides[i] = DXTruncToInt(side[i] + 0.5) / 100.0;
        angles[i] = hundredths(angle[i]);
    }
}

void CPropertyUserDefineTriangle::OnInitDialog()
{
    // Without a triangle of at least three points the edits stay unfilled and get no validator,
    // but the enabling below still runs.
    if (m_pTriangle && m_pTriangle->GetPointCount() >= 3) {
        const QPoint* p = m_pTriangle->m_ptPoints;
        double sides[3], angles[3];
        Measure(p[0], p[1], p[2], sides, angles);
        m_dSideA = sides[0];
        m_dSideB = sides[1];
        m_dSideC = sides[2];
        m_dAngleA = angles[0];
        m_dAngleB = angles[1];
        m_dAngleC = angles[2];
        UpdateData(false);
    }
    Enable();
}

void CPropertyUserDefineTriangle::UpdateData(bool save)
{
    // Saving reads all six edits, the disabled ones included, so values computed earlier in the
    // members are replaced by what the page shows.
    for (int i = 0; i < 6; ++i) {
        if (save) {
            *member(i) = DXFieldValue(m_pEdits[i]);
        } else {
            m_pEdits[i]->setText(QVariant(*member(i)).toString());
            initDefValidate(m_pEdits[i], DXValidator::Real);
        }
    }
}

void CPropertyUserDefineTriangle::Enable()
{
    const bool u = m_pUserDefine->isChecked();
    const bool r1 = m_pMethods[0]->isChecked(), r3 = m_pMethods[2]->isChecked();
    for (QRadioButton* button : m_pMethods)
        button->setEnabled(u);
    m_pSides->setEnabled(u);
    m_pAngles->setEnabled(u);
    // In the order a, b, c, A, B, C. The first method opens a, b, c, the second a, c, B and the
    // third a, B, C. Angle A is a result in every method, so its row stays closed.
    const bool rows[] = {u, u && r1, u && !r3, false, u && !r1, u && r3};
    for (int i = 0; i < 6; ++i) {
        m_pLabels[i]->setEnabled(rows[i]);
        m_pEdits[i]->setEnabled(rows[i]);
        m_pUnits[i]->setEnabled(rows[i]);
    }
}

void CPropertyUserDefineTriangle::OnCheckUserdefine(bool on)
{
    m_bUserDefine = on;
    Enable();
}

void CPropertyUserDefineTriangle::OnRadio1(bool)
{
    m_nMethod = 0;
    Enable();
}

void CPropertyUserDefineTriangle::OnRadio2(bool)
{
    m_nMethod = 1;
    Enable();
}

void CPropertyUserDefineTriangle::OnRadio3(bool)
{
    m_nMethod = 2;
    Enable();
}

bool CPropertyUserDefineTriangle::DataCheck()
{
    // Starting from the edits makes repeated calls give the same result. Computed values go to the
    // members and not back to the edits, and after a failure the members hold the raw entries.
    UpdateData(true);
    // Returns true, the failure result, so that one statement can move the focus and leave. A
    // field of -1 means no single entry is to blame.
    auto fail = [this](int field) {
        if (field >= 0)
            m_pEdits[field]->setFocus(Qt::OtherFocusReason);
        return true;
    };
    const double a = m_dSideA, b = m_dSideB, c = m_dSideC;
    if (m_nMethod == 0) {
        if (a <= 0)
            return fail(SideA);
        if (b <= 0)
            return fail(SideB);
        if (c <= 0)
            return fail(SideC);
        // The sides are known to be above 0 here, so no divisor is zero. Sides 3, 4 and 5 give
        // cosines 0, 0.6 and 0.8 for C, B and A, thus 90, 53.13 and 36.87 degrees.
        const double cosC = (a * a + b * b - c * c) / (2 * a * b);
        const double cosB = (a * a + c * c - b * b) / (2 * a * c);
        const double cosA = (b * b + c * c - a * a) / (2 * b * c);
        // When the sides do not close, the longest is at fault: with 3, 4 and 8 the focus goes to
        // c. Of equal longest sides the first is taken.
        if (!inside(cosC) || !inside(cosB) || !inside(cosA))
            return fail(a >= b && a >= c ? SideA : (b >= a && b >= c ? SideB : SideC));
        m_dAngleA = hundredths(std::acos(cosA) * kDegree);
        m_dAngleB = hundredths(std::acos(cosB) * kDegree);
        m_dAngleC = hundredths(std::acos(cosC) * kDegree);
        return false;
    }
    if (m_nMethod == 1) {
        if (a <= 0)
            return fail(SideA);
        if (c <= 0)
            return fail(SideC);
        if (m_dAngleB <= 0 || m_dAngleB >= 180)
            return fail(AngleB);
        // The law of cosines gives the side opposite B. With a = 3, c = 4 and B = 90 it is 5, and
        // the other angles become A = 36.87 and C = 53.13. The side keeps its full precision while
        // the angles are rounded.
        const double B = m_dAngleB / kDegree;
        const double side = std::sqrt(a * a + c * c - 2 * a * c * std::cos(B));
        const double cosC = (a * a + side * side - c * c) / (2 * a * side);
        const double cosA = (side * side + c * c - a * a) / (2 * side * c);
        // Two positive sides with an angle between 0 and 180 do form a triangle, so this catches
        // angles so close to either end that rounding makes the result flat.
        if (!inside(cosC) || !inside(cosA))
            return fail(a >= c ? SideA : SideC);
        m_dSideB = side;
        m_dAngleA = hundredths(std::acos(cosA) * kDegree);
        m_dAngleC = hundredths(std::acos(cosC) * kDegree);
        return false;
    }
    if (m_nMethod == 2) {
        if (a <= 0)
            return fail(SideA);
        if (m_dAngleB <= 0 || m_dAngleB >= 180)
            return fail(AngleB);
        if (m_dAngleC <= 0 || m_dAngleC >= 180)
            return fail(AngleC);
        // Neither angle is wrong alone, so the focus stays where it is. The test also keeps A
        // above 0, which the division by its sine below relies on.
        if (m_dAngleB + m_dAngleC >= 180)
            return fail(-1);
        // The law of sines: each side is k times the sine of its opposite angle. With a = 10, B =
        // 30 and C = 60, A is 90, k is 10, b is 5 and c about 8.66.
        m_dAngleA = 180 - m_dAngleB - m_dAngleC;
        const double k = a / std::sin(m_dAngleA / kDegree);
        m_dSideB = k * std::sin(m_dAngleB / kDegree);
        m_dSideC = k * std::sin(m_dAngleC / kDegree);
        return false;
    }
    // The slots set methods 0 to 2, but m_nMethod is public; another number counts as a failure.
    return fail(-1);
}

void CPropertyUserDefineTriangle::showError()
{
    QMessageBox::information(this, text("DlgPropertyUserDefineTriangleMessageErrorInfo"),
                             text("DlgPropertyUserDefineTriangleMessageErrorTitle"), QMessageBox::Ok);
}

void CPropertyUserDefineTriangle::OnCheck()
{
    // Tries the entries without closing the dialog. The members do change, but the next DataCheck
    // reads the edits again.
    if (DataCheck())
        showError();
    else
        QMessageBox::information(this, text("DlgPropertyUserDefineTriangleMessageRightInfo"),
                                 text("DlgPropertyUserDefineTriangleMessageRightTitle"), QMessageBox::Ok);
}

bool CPropertyUserDefineTriangle::inputValidation()
{
    // All six edits must hold numbers, even those the method leaves closed, because DataCheck
    // converts every one of them.
    for (int i = 0; i < 6; ++i)
        if (!checkDefWidget(m_pEdits[i], DXValidator::Real, this, m_pLabels[i]->text()))
            return false;
    // A custom triangle that cannot be built is reported here, so that the
    // dialog stays open instead of applying it.
    if (m_pUserDefine->isChecked() && DataCheck()) {
        showError();
        return false;
    }
    return true;
}

// The slots have already stored the switch and the method, so just the measures remain to be
// brought up to date.
void CPropertyUserDefineTriangle::DoDataExchange()
{
    // The switch off leaves the triangle as it is: the entries only count
    // for a custom one, which inputValidation has found buildable.
    if (m_pUserDefine->isChecked())
        DataCheck();
}
