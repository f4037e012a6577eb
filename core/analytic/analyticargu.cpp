/*
 * Computes the points and ranges of the curves drawn on a coordinate system, and carries each
 * curve's parameters between dialog pages, saved records and copies. A curve relates a running
 * coordinate s to a value v: GetY solves v from s, GetX solves s from v, and their return value
 * tells how many of first and second hold a result. In the inverse forms s runs along the y axis
 * instead of the x axis. GetYRange and GetXRange turn an interval on one axis into the span
 * covered on the other, and GetDrawRange starts from the axes of the coordinate object, asks for
 * both spans and cuts them to the visible part. The parameters are the only state: nothing
 * computed is kept, so a changed parameter takes effect at the next call.
 */
#include "analytic/analyticargu.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticpagevalues.h"
#include "analytic/analyticrecord.h"
#include "foundation/geometryhelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks an end without limit, in either sign. The curves compare against it with ==, so a caller
// asking about the far end has to pass exactly this constant; another large number is simply put
// into the formula.
constexpr double U = DX_ANALYTIC_UNBOUNDED;

// The form byte as the pages keep it: widened from a signed byte.
qint32 widen(quint8 form) { return qint32(qint8(form)); }
// Reduces a stored byte to 0 or 1 for the pi check boxes. The limit flags of the line are copied
// to their page without this step.
quint8 flag(quint8 value) { return value ? 1 : 0; }

// Keeps the smallest and largest of the values seen.
struct Extent
{
    // The zeros are no results: while any is false the first value replaces both. Without that
    // flag the values 5 and 7 would give 0 to 7 instead of 5 to 7.
    double min = 0, max = 0;
    bool any = false;
    void add(double v)
    {
        if (!any || v < min)
            min = v;
        if (!any || v > max)
            max = v;
        any = true;
    }
};

// [lo, hi] cut to [min, max]; false when nothing is left.
bool clip(double& lo, double& hi, double min, double max)
{
    // The order of the arguments matters. std::max(lo, min) and std::min(hi, max) return their
    // first argument when it is NaN, so a NaN range stays NaN and the comparison below turns it
    // down. With the arguments swapped the NaN would become the full [min, max]. A range that
    // comes in with lo above hi also stays reversed and is refused.
    lo = std::max(lo, min);
    hi = std::min(hi, max);
    return lo <= hi;
}

// Gives null when the page belongs to another kind of curve or is null itself, so InitDialogData
// and SaveDialogData then leave both sides as they were.
template <class Page>
Page* values(tagAnalyticPageValues* page)
{
    return dynamic_cast<Page*>(page);
}

// The same test for Assign: copying from a curve of another class, or from null, changes nothing.
template <class Kind>
Kind* same(CAnalyticGeometryArgu* other)
{
    return dynamic_cast<Kind*>(other);
}

} // namespace

// --- base ------------------------------------------------------------------------------

bool CAnalyticGeometryArgu::IsInverseForm() { return false; }
// Decides how GetDrawRange reads the axes: a parametric curve takes its parameter range straight
// from GetXRange, without a cut to either axis.
bool CAnalyticGeometryArgu::IsParametric() { return false; }
// The default suits curves without poles. The tangent family replaces it to keep two samples on
// different sides of a pole from being joined.
bool CAnalyticGeometryArgu::CheckBreak(double, double) { return false; }

std::unique_ptr<CAnalyticGeometryArgu> CAnalyticGeometryArgu::Twin() { return nullptr; }

// A negative count means that the curve offers no way back from v to s. GetXRange then leaves the
// caller's range as it is, which is different from 0, meaning that no s belongs to this v.
int CAnalyticGeometryArgu::GetX(double&, double&, double) { return -1; }
int CAnalyticGeometryArgu::GetY(double&, double&, double) { return 0; }

// Evaluates n samples in one call, with the same results as n calls of GetY. The three output
// arrays need room for n entries each.
void CAnalyticGeometryArgu::GetYs(const double* s, int n, double* first, double* second, int* count)
{
    for (int k = 0; k < n; ++k) {
        // GetY may write nothing when its count is 0, and only first when it is 1, so both slots
        // are cleared to keep stale values out of the arrays.
        first[k] = second[k] = 0;
        count[k] = GetY(first[k], second[k], s[k]);
    }
}

// The end-point rule: the values at both ends, fit for monotonic curves.
bool CAnalyticGeometryArgu::GetYRange(double& min, double& max, double a, double b)
{
    // Written as a negation so that a NaN end is refused along with a reversed interval.
    if (!(a <= b))
        return false;
    double f1 = 0, s1 = 0, f2 = 0, s2 = 0;
    const int n1 = GetY(f1, s1, a);
    const int n2 = GetY(f2, s2, b);
    // A negative count says the values can't be bounded from the ends, so the whole axis is
    // reported and the cut is left to the caller.
    if (n1 < 0 || n2 < 0) {
        min = -U;
        max = U;
        return true;
    }
    // One empty end is accepted, and the range then comes from the other end alone. Only when both
    // ends lack a point is the curve taken as absent.
    if (n1 == 0 && n2 == 0)
        return false;
    Extent e;
    // second is read only at a count of 2, since a curve with one value may leave it untouched.
    // Ends giving -2, 2 and a single 3 yield the range -2 to 3.
    if (n1 >= 1)
        e.add(f1);
    if (n1 == 2)
        e.add(s1);
    if (n2 >= 1)
        e.add(f2);
    if (n2 == 2)
        e.add(s2);
    min = e.min;
    max = e.max;
    return true;
}

// The mirror of GetYRange: a and b are values of v and the result is a span of s. It looks at the
// two ends only, so curves with a restricted s cut the result to their own limits afterwards.
bool CAnalyticGeometryArgu::GetXRange(double& min, double& max, double a, double b)
{
    if (!(a <= b))
        return false;
    double f1 = 0, s1 = 0, f2 = 0, s2 = 0;
    const int n1 = GetX(f1, s1, a);
    const int n2 = GetX(f2, s2, b);
    // True is returned without writing min and max, so the caller must have filled them with a
    // usable range beforehand, as GetDrawRange does.
    if (n1 < 0 || n2 < 0)
        return true;
    if (n1 == 0 && n2 == 0)
        return false;
    Extent e;
    if (n1 >= 1)
        e.add(f1);
    if (n1 == 2)
        e.add(s1);
    if (n2 >= 1)
        e.add(f2);
    if (n2 == 2)
        e.add(s2);
    min = e.min;
    max = e.max;
    return true;
}

// Shortcut for curves with one solution. It returns 0.0 when there is none, so a caller that must
// tell a real zero from a missing value has to use GetX.
double CAnalyticGeometryArgu::X(double v)
{
    double first = 0, second = 0;
    return GetX(first, second, v) > 0 ? first : 0.0;
}

double CAnalyticGeometryArgu::Y(double s)
{
    double first = 0, second = 0;
    return GetY(first, second, s) > 0 ? first : 0.0;
}

// Fills the visible span of s and v and returns false when nothing of the curve lies within the
// axes. For an inverse form sMin and sMax belong to the y axis and vMin and vMax to the x axis.
// The outputs may already be changed when the result is false.
bool CAnalyticGeometryArgu::GetDrawRange(double& sMin, double& sMax, double& vMin, double& vMax,
                                         CDrawObject_Geometry_Analytic_Coordinate* coordinate)
{
    if (!coordinate)
        return false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    coordinate->GetXAxisRange(xMin, xMax);
    coordinate->GetYAxisRange(yMin, yMax);
    if (IsParametric()) {
        // One parameter gives a whole point: its range has no axis of its
        // own to be cut to; the pen lifts where the points leave the axes.
        vMin = yMin;
        vMax = yMax;
        return GetXRange(sMin, sMax, xMin, xMax) && sMin <= sMax;
    }
    // Swaps the roles of the axes once, so that the rest of the method, and the curve's own
    // formulas, can work in s and v for both orientations.
    const bool inverse = IsInverseForm();
    const double sAxisMin = inverse ? yMin : xMin, sAxisMax = inverse ? yMax : xMax;
    const double vAxisMin = inverse ? xMin : yMin, vAxisMax = inverse ? xMax : yMax;
    if (!GetYRange(vMin, vMax, sAxisMin, sAxisMax))
        return false;
    // A zero divisor in the parameters gives NaN ranges: nothing shows.
    if (!clip(vMin, vMax, vAxisMin, vAxisMax))
        return false;
    // The axis range is set first because GetXRange may leave it untouched when the curve has no
    // inverse. If GetXRange leaves a reversed range instead, the cut in the return line refuses
    // it.
    sMin = sAxisMin;
    sMax = sAxisMax;
    GetXRange(sMin, sMax, vAxisMin, vAxisMax);
    return clip(sMin, sMax, sAxisMin, sAxisMax);
}

// --- point -----------------------------------------------------------------------------

void CAnalyticGeometryArgu_Point::ResetContent()
{
    m_dX = 1.0;
    m_dY = 2.0;
}

void CAnalyticGeometryArgu_Point::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_Point>(other)) {
        m_dX = o->m_dX;
        m_dY = o->m_dY;
    }
}

QString CAnalyticGeometryArgu_Point::GetOutRangeKey() { return QStringLiteral("IDS_GEOMETRY_ANALYTIC_POINT_OUTRANGE"); }

void CAnalyticGeometryArgu_Point::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticPointValues>(page)) {
        p->m_dblX = m_dX;
        p->m_dblY = m_dY;
    }
}

void CAnalyticGeometryArgu_Point::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticPointValues>(page)) {
        m_dX = p->m_dblX;
        m_dY = p->m_dblY;
    }
}

void CAnalyticGeometryArgu_Point::Load(QIODevice* device, qint64 end) { DXAnalyticRecord::Read(device, end, m_dX, m_dY); }
void CAnalyticGeometryArgu_Point::Save(QIODevice* device) { DXAnalyticRecord::Write(device, m_dX, m_dY); }

// A point answers with its own coordinate whatever is asked. Both ends of an interval thus give
// the same number, the ranges shrink to min = max, and the cuts in GetDrawRange drop a point that
// lies outside the axes.
int CAnalyticGeometryArgu_Point::GetX(double& first, double&, double)
{
    first = m_dX;
    return 1;
}

int CAnalyticGeometryArgu_Point::GetY(double& first, double&, double)
{
    first = m_dY;
    return 1;
}

// --- line ------------------------------------------------------------------------------

void CAnalyticGeometryArgu_Line::ResetContent()
{
    // The default form reads a s + b v + c = 0, so these values give the line v = -s, with both
    // limits switched off but already holding -5 to 5.
    m_byForm = 0;
    m_dA = 1.0;
    m_dB = 1.0;
    m_dC = 0.0;
    m_dD = 0.0;
    m_bLimitX = 0;
    m_bLimitY = 0;
    m_dXMin = -5.0;
    m_dXMax = 5.0;
    m_dYMin = -5.0;
    m_dYMax = 5.0;
}

void CAnalyticGeometryArgu_Line::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_Line>(other)) {
        m_byForm = o->m_byForm;
        m_dA = o->m_dA;
        m_dB = o->m_dB;
        m_dC = o->m_dC;
        m_dD = o->m_dD;
        m_bLimitX = o->m_bLimitX;
        m_bLimitY = o->m_bLimitY;
        m_dXMin = o->m_dXMin;
        m_dXMax = o->m_dXMax;
        m_dYMin = o->m_dYMin;
        m_dYMax = o->m_dYMax;
    }
}

QString CAnalyticGeometryArgu_Line::GetOutRangeKey() { return QStringLiteral("IDS_GEOMETRY_ANALYTIC_LINE_OUTRANGE"); }

void CAnalyticGeometryArgu_Line::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticLineValues>(page)) {
        p->m_bLimitX = m_bLimitX;
        p->m_bLimitY = m_bLimitY;
        p->m_dblParam1 = m_dA;
        p->m_dblParam2 = m_dB;
        p->m_dblParam3 = m_dC;
        p->m_dblParam4 = m_dD;
        p->m_dblXFrom = m_dXMin;
        p->m_dblXTo = m_dXMax;
        p->m_dblYFrom = m_dYMin;
        p->m_dblYTo = m_dYMax;
        // Sign extension makes a stored 255 appear as -1 on the page; the cast back to quint8 in
        // SaveDialogData restores 255, so the byte survives the round trip.
        p->m_nForm = widen(m_byForm);
    }
}

void CAnalyticGeometryArgu_Line::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticLineValues>(page)) {
        m_bLimitX = p->m_bLimitX;
        m_bLimitY = p->m_bLimitY;
        m_dA = p->m_dblParam1;
        m_dB = p->m_dblParam2;
        m_dC = p->m_dblParam3;
        m_dD = p->m_dblParam4;
        m_dXMin = p->m_dblXFrom;
        m_dXMax = p->m_dblXTo;
        m_dYMin = p->m_dblYFrom;
        m_dYMax = p->m_dblYTo;
        m_byForm = quint8(p->m_nForm);
    }
}

void CAnalyticGeometryArgu_Line::Load(QIODevice* device, qint64 end)
{
    // The order of the arguments is the layout of the record. Load and Save must list the same
    // members in the same order, here and in the other curves, or the values land in the wrong
    // members.
    DXAnalyticRecord::Read(device, end, m_byForm, m_dA, m_dB, m_dC, m_dD, m_bLimitX, m_bLimitY, m_dXMin, m_dXMax,
                           m_dYMin, m_dYMax);
}

void CAnalyticGeometryArgu_Line::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byForm, m_dA, m_dB, m_dC, m_dD, m_bLimitX, m_bLimitY, m_dXMin, m_dXMax, m_dYMin,
                            m_dYMax);
}

// Brings the five ways of entering a line to A s + B v + G = 0, so the solvers and ranges below
// need no cases per form. What m_dA to m_dD mean depends on the form, and m_dD counts only for the
// line through two points.
void CAnalyticGeometryArgu_Line::GetNormalForm(double& A, double& B, double& G)
{
    const double a = m_dA, b = m_dB, c = m_dC, d = m_dD;
    switch (m_byForm) {
    case 1: // v = a s + b
        A = a, B = -1, G = b;
        break;
    case 2: // v - c = a (s - b)
        A = a, B = -1, G = c - a * b;
        break;
    case 3: // through (a, b) and (c, d)
        // For (1, 2) and (3, 6): A = 4, B = -2, G = 2 * 2 - 4 * 1 = 0, which is v = 2 s. Two
        // points with the same s give B = 0, the case of a line along v.
        A = d - b, B = a - c, G = (c - a) * b - (d - b) * a;
        break;
    case 4: // s/a + v/b = 1
        // The intercept equation multiplied by a b, which removes the divisions: a = 2, b = 3
        // becomes 3 s + 2 v - 6 = 0.
        A = b, B = a, G = -a * b;
        break;
    default:
        A = a, B = b, G = c;
        break;
    }
}

int CAnalyticGeometryArgu_Line::GetY(double& first, double& second, double s)
{
    double A = 0, B = 0, G = 0;
    GetNormalForm(A, B, G);
    if (B != 0) {
        // At an unlimited end of a sloping line only the direction counts. The slope is -A / B, so
        // a positive A / B means a falling line and the sign turns over; the offset G plays no
        // part.
        if (s == U || s == -U)
            first = A / B > 0 ? -s : s;
        else
            first = (-G - A * s) / B;
        return 1;
    }
    // With B = 0 the line runs along v and meets only s = -G / A. The two zeros returned with the
    // count 2 are not computed points; GetYRange treats this line before it would call Y.
    if (s == -G / A) {
        first = second = 0;
        return 2;
    }
    return 0;
}

int CAnalyticGeometryArgu_Line::GetX(double& first, double& second, double v)
{
    double A = 0, B = 0, G = 0;
    GetNormalForm(A, B, G);
    if (A != 0) {
        if (v == U || v == -U)
            first = B / A > 0 ? -v : v;
        else
            first = (-G - B * v) / A;
        return 1;
    }
    if (v == -G / B) {
        first = second = 0;
        return 2;
    }
    return 0;
}

bool CAnalyticGeometryArgu_Line::GetYRange(double& min, double& max, double a, double b)
{
    // a and b are copies, so narrowing them to the line's own s limits doesn't reach the caller.
    if (m_bLimitX && !clip(a, b, m_dXMin, m_dXMax))
        return false;
    double A = 0, B = 0, G = 0;
    GetNormalForm(A, B, G);
    // A constant v has no extent to cut, so the limit can only accept or refuse it as a whole.
    if (A == 0) {
        min = max = -G / B;
        return m_bLimitY ? (min >= m_dYMin && min <= m_dYMax) : true;
    }
    // A line along v covers all v, or the v limits if they are on. Whether it shows depends on its
    // single s lying within the interval.
    if (B == 0) {
        const double x0 = -G / A;
        min = m_bLimitY ? m_dYMin : -U;
        max = m_bLimitY ? m_dYMax : U;
        return x0 >= a && x0 <= b;
    }
    // A sloping line is monotonic, so its two ends hold the extremes. For v = 2 s + 1 over -5 to 5
    // the range is -9 to 11, and v limits of -5 to 5 cut it to -5 to 5.
    const double va = Y(a), vb = Y(b);
    min = std::min(va, vb);
    max = std::max(va, vb);
    return m_bLimitY ? clip(min, max, m_dYMin, m_dYMax) : true;
}

// GetYRange with the axes exchanged: the v limits narrow the interval that comes in, and the s
// limits narrow the span that goes out.
bool CAnalyticGeometryArgu_Line::GetXRange(double& min, double& max, double a, double b)
{
    if (m_bLimitY && !clip(a, b, m_dYMin, m_dYMax))
        return false;
    double A = 0, B = 0, G = 0;
    GetNormalForm(A, B, G);
    if (A == 0) {
        const double y0 = -G / B;
        min = m_bLimitX ? m_dXMin : -U;
        max = m_bLimitX ? m_dXMax : U;
        return y0 >= a && y0 <= b;
    }
    if (B == 0) {
        min = max = -G / A;
        return m_bLimitX ? (min >= m_dXMin && min <= m_dXMax) : true;
    }
    const double sa = X(a), sb = X(b);
    min = std::min(sa, sb);
    max = std::max(sa, sb);
    return m_bLimitX ? clip(min, max, m_dXMin, m_dXMax) : true;
}

// --- parabola --------------------------------------------------------------------------

void CAnalyticGeometryArgu_Parabola::ResetContent()
{
    // Gives v = s² over -5 to 5. m_dMin and m_dMax limit s, which is the y coordinate in the
    // inverse forms.
    m_byForm = 0;
    m_dA = 1.0;
    m_dB = 0.0;
    m_dC = 0.0;
    m_dMin = -5.0;
    m_dMax = 5.0;
}

void CAnalyticGeometryArgu_Parabola::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_Parabola>(other)) {
        m_byForm = o->m_byForm;
        m_dA = o->m_dA;
        m_dB = o->m_dB;
        m_dC = o->m_dC;
        m_dMin = o->m_dMin;
        m_dMax = o->m_dMax;
    }
}

QString CAnalyticGeometryArgu_Parabola::GetOutRangeKey()
{
    return QStringLiteral("IDS_GEOMETRY_ANALYTIC_PARABOLA_OUTRANGE");
}

void CAnalyticGeometryArgu_Parabola::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticParabolaValues>(page)) {
        p->m_dblParam1 = m_dA;
        p->m_dblParam2 = m_dB;
        p->m_dblParam3 = m_dC;
        p->m_dblFrom = m_dMin;
        p->m_dblTo = m_dMax;
        p->m_nForm = widen(m_byForm);
    }
}

void CAnalyticGeometryArgu_Parabola::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticParabolaValues>(page)) {
        m_dA = p->m_dblParam1;
        m_dB = p->m_dblParam2;
        m_dC = p->m_dblParam3;
        m_dMin = p->m_dblFrom;
        m_dMax = p->m_dblTo;
        m_byForm = quint8(p->m_nForm);
    }
}

void CAnalyticGeometryArgu_Parabola::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_byForm, m_dA, m_dB, m_dC, m_dMin, m_dMax);
}

void CAnalyticGeometryArgu_Parabola::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byForm, m_dA, m_dB, m_dC, m_dMin, m_dMax);
}

// The four forms combine two choices: 0 and 1 are the polynomial v = a s² + b s + c, 2 and 3 the
// vertex equation, and the odd ones run s along the y axis. A new form has to be placed in both
// tests.
bool CAnalyticGeometryArgu_Parabola::IsInverseForm() { return m_byForm == 1 || m_byForm == 3; }
bool CAnalyticGeometryArgu_Parabola::IsVertexForm() { return m_byForm == 2 || m_byForm == 3; }
// Only the sign is used: positive opens towards larger v. In the vertex forms m_dA and m_dB hold
// the vertex and m_dC the p of (s - h)² = 2p (v - k), so the sign comes from another member than
// in the polynomial.
double CAnalyticGeometryArgu_Parabola::Opening() { return IsVertexForm() ? m_dC : m_dA; }

int CAnalyticGeometryArgu_Parabola::GetY(double& first, double&, double s)
{
    if (s == U || s == -U)
        first = Opening() > 0 ? U : -U;
    else if (IsVertexForm()) // (s - h)² = 2p (v - k)
        first = (s - m_dA) * (s - m_dA) / (2 * m_dC) + m_dB;
    else
        first = (m_dA * s + m_dB) * s + m_dC;
    return 1;
}

int CAnalyticGeometryArgu_Parabola::GetX(double& first, double& second, double v)
{
    // These are the answers for an unlimited v, where the two arms run off to both sides. They
    // also serve a constant curve when v equals it, since every s fits there.
    first = -U;
    second = U;
    const double opening = Opening();
    if (v == U)
        return opening > 0 ? 2 : 0;
    if (v == -U)
        return opening < 0 ? 2 : 0;
    if (IsVertexForm()) {
        // A negative t means that v lies on the side of the vertex the curve doesn't open to. With
        // h = 1, k = 0, p = 2 and v = 1, t is 4 and the solutions are 1 - 2 = -1 and 1 + 2 = 3.
        const double t = 2 * m_dC * (v - m_dB);
        if (t < 0)
            return 0;
        const double r = std::sqrt(t);
        first = m_dA - r;
        second = m_dA + r;
        return t == 0 ? 1 : 2;
    }
    const double a = m_dA, b = m_dB, c = m_dC;
    // Must come before the quadratic formula, which divides by 2a.
    if (a == 0) {
        // Degenerate: a straight line, or no curve at all.
        if (b == 0)
            return v == c ? 2 : 0;
        first = (v - c) / b;
        return 1;
    }
    // The discriminant of a s² + b s + (c - v) = 0. For a = 1, b = -2, c = 0 and v = 3 it is 12 +
    // 4 = 16, giving s = -1 and s = 3.
    const double D = 4 * a * (v - c) + b * b;
    if (D < 0)
        return 0;
    const double r = std::sqrt(D);
    first = (-b - r) / (2 * a);
    second = (-b + r) / (2 * a);
    // A negative a turns the order of the roots round; the exchange keeps first as the smaller
    // one.
    if (first > second)
        std::swap(first, second);
    return D == 0 ? 1 : 2;
}

bool CAnalyticGeometryArgu_Parabola::GetXRange(double& min, double& max, double a, double b)
{
    if (!CAnalyticGeometryArgu::GetXRange(min, max, a, b))
        return false;
    return clip(min, max, m_dMin, m_dMax);
}

bool CAnalyticGeometryArgu_Parabola::GetYRange(double& min, double& max, double a, double b)
{
    // The limits are applied before the ends are evaluated, so the range describes the drawn piece
    // and not the whole parabola.
    if (!clip(a, b, m_dMin, m_dMax))
        return false;
    if (!CAnalyticGeometryArgu::GetYRange(min, max, a, b))
        return false;
    // A parabola isn't monotonic, so the end-point rule misses its extreme when the vertex lies
    // inside. For v = s² over -2 to 5 the ends give 4 to 25, and the vertex at s = 0 corrects the
    // lower bound to 0.
    double vertexS = 0, vertexV = 0;
    if (IsVertexForm()) {
        vertexS = m_dA;
        vertexV = m_dB;
    } else {
        // With m_dA = 0 these divisions give an infinity or NaN. The test below then fails, and
        // the end values stand, which is right for a straight line.
        vertexS = -m_dB / (2 * m_dA);
        vertexV = (4 * m_dA * m_dC - m_dB * m_dB) / (4 * m_dA);
    }
    if (vertexS >= a && vertexS <= b) {
        if (Opening() > 0)
            min = vertexV;
        else
            max = vertexV;
    }
    return true;
}

// --- ellipse ---------------------------------------------------------------------------

void CAnalyticGeometryArgu_Ellipse::ResetContent()
{
    // Centre (m_dH, m_dK) and the two half axes, m_dA along s and m_dB along v. The solvers use
    // them squared or as absolute values, so their signs have no effect.
    m_dH = 0.0;
    m_dK = 0.0;
    m_dA = 4.0;
    m_dB = 2.0;
}

void CAnalyticGeometryArgu_Ellipse::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_Ellipse>(other)) {
        m_dH = o->m_dH;
        m_dK = o->m_dK;
        m_dA = o->m_dA;
        m_dB = o->m_dB;
    }
}

QString CAnalyticGeometryArgu_Ellipse::GetOutRangeKey() { return QStringLiteral("IDS_GEOMETRY_ANALYTIC_ELLIPSE_OUTRANGE"); }

void CAnalyticGeometryArgu_Ellipse::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticEllipseValues>(page)) {
        p->m_dblH = m_dH;
        p->m_dblK = m_dK;
        p->m_dblA = m_dA;
        p->m_dblB = m_dB;
    }
}

void CAnalyticGeometryArgu_Ellipse::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticEllipseValues>(page)) {
        m_dH = p->m_dblH;
        m_dK = p->m_dblK;
        m_dA = p->m_dblA;
        m_dB = p->m_dblB;
    }
}

void CAnalyticGeometryArgu_Ellipse::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_dH, m_dK, m_dA, m_dB);
}

void CAnalyticGeometryArgu_Ellipse::Save(QIODevice* device) { DXAnalyticRecord::Write(device, m_dH, m_dK, m_dA, m_dB); }

int CAnalyticGeometryArgu_Ellipse::GetY(double& first, double& second, double s)
{
    const double a = std::abs(m_dA);
    if (s < m_dH - a || s > m_dH + a)
        return 0;
    // The outermost points have a single value. Answering them here also covers m_dA = 0, where
    // only s = m_dH gets this far and the division below would be by zero.
    if (s == m_dH - a || s == m_dH + a) {
        first = m_dK;
        return 1;
    }
    // Solves the ellipse equation for v. With the centre at 0, half axes 4 and 2 and s = 0, r is 2
    // and the values are -2 and 2.
    const double d = (s - m_dH) / m_dA;
    const double r = std::sqrt((1 - d * d) * m_dB * m_dB);
    first = m_dK - r;
    second = m_dK + r;
    return 2;
}

int CAnalyticGeometryArgu_Ellipse::GetX(double& first, double& second, double v)
{
    const double b = std::abs(m_dB);
    if (v < m_dK - b || v > m_dK + b)
        return 0;
    if (v == m_dK - b || v == m_dK + b) {
        first = m_dH;
        return 1;
    }
    const double d = (v - m_dK) / m_dB;
    const double r = std::sqrt((1 - d * d) * m_dA * m_dA);
    first = m_dH - r;
    second = m_dH + r;
    return 2;
}

// Narrows the interval to the width of the ellipse first, since an end outside it has no value and
// would add nothing to the range.
bool CAnalyticGeometryArgu_Ellipse::GetYRange(double& min, double& max, double a, double b)
{
    const double half = std::abs(m_dA);
    if (!clip(a, b, m_dH - half, m_dH + half))
        return false;
    // The highest and lowest points lie above and below the centre, so an interval containing it
    // spans the full height. Otherwise the curve narrows steadily away from the centre and the
    // ends suffice: half axes 4 and 2 over 1 to 4 give about -1.94 to 1.94.
    if (m_dH >= a && m_dH <= b) {
        min = m_dK - std::abs(m_dB);
        max = m_dK + std::abs(m_dB);
        return true;
    }
    return CAnalyticGeometryArgu::GetYRange(min, max, a, b);
}

// The same reasoning along the other axis: the full width is reached at v = m_dK.
bool CAnalyticGeometryArgu_Ellipse::GetXRange(double& min, double& max, double a, double b)
{
    const double half = std::abs(m_dB);
    if (!clip(a, b, m_dK - half, m_dK + half))
        return false;
    if (m_dK >= a && m_dK <= b) {
        min = m_dH - std::abs(m_dA);
        max = m_dH + std::abs(m_dA);
        return true;
    }
    return CAnalyticGeometryArgu::GetXRange(min, max, a, b);
}

// --- hyperbola -------------------------------------------------------------------------

void CAnalyticGeometryArgu_Hyperbola::ResetContent()
{
    // Gives s² - v² = 1 with s limited to -5 to 5.
    m_byForm = 0;
    m_dH = 0.0;
    m_dK = 0.0;
    m_dA = 1.0;
    m_dB = 1.0;
    m_dMin = -5.0;
    m_dMax = 5.0;
}

void CAnalyticGeometryArgu_Hyperbola::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_Hyperbola>(other)) {
        m_byForm = o->m_byForm;
        m_dH = o->m_dH;
        m_dK = o->m_dK;
        m_dA = o->m_dA;
        m_dB = o->m_dB;
        m_dMin = o->m_dMin;
        m_dMax = o->m_dMax;
    }
}

QString CAnalyticGeometryArgu_Hyperbola::GetOutRangeKey()
{
    return QStringLiteral("IDS_GEOMETRY_ANALYTIC_HYPERBOLA_OUTRANGE");
}

void CAnalyticGeometryArgu_Hyperbola::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticHyperbolaValues>(page)) {
        p->m_dblH = m_dH;
        p->m_dblK = m_dK;
        p->m_dblA = m_dA;
        p->m_dblB = m_dB;
        p->m_dblFrom = m_dMin;
        p->m_dblTo = m_dMax;
        p->m_nForm = widen(m_byForm);
    }
}

void CAnalyticGeometryArgu_Hyperbola::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticHyperbolaValues>(page)) {
        m_dH = p->m_dblH;
        m_dK = p->m_dblK;
        m_dA = p->m_dblA;
        m_dB = p->m_dblB;
        m_dMin = p->m_dblFrom;
        m_dMax = p->m_dblTo;
        m_byForm = quint8(p->m_nForm);
    }
}

void CAnalyticGeometryArgu_Hyperbola::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_byForm, m_dH, m_dK, m_dA, m_dB, m_dMin, m_dMax);
}

void CAnalyticGeometryArgu_Hyperbola::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byForm, m_dH, m_dK, m_dA, m_dB, m_dMin, m_dMax);
}

// Form 1 lets the branches open along the y axis. The equation stays the same, only the axis that
// s stands for changes.
bool CAnalyticGeometryArgu_Hyperbola::IsInverseForm() { return m_byForm == 1; }

// (s - h)²/a² - (v - k)²/b² = 1 in both forms, s along the opening.
int CAnalyticGeometryArgu_Hyperbola::GetY(double& first, double& second, double s)
{
    const double a = std::abs(m_dA);
    // No point lies between the two vertices, where s is closer to the centre than |a|.
    if (s > m_dH - a && s < m_dH + a)
        return 0;
    if (s == m_dH - a || s == m_dH + a) {
        first = m_dK;
        return 1;
    }
    if (s == U || s == -U) {
        first = -U;
        second = U;
        return 2;
    }
    const double d = (s - m_dH) / m_dA;
    // The ellipse formula with the sign under the root turned round. With the centre at 0, a = b =
    // 1 and s = 2, r is the root of 3 and the values are about -1.73 and 1.73.
    const double r = std::sqrt((d * d - 1) * m_dB * m_dB);
    first = m_dK - r;
    second = m_dK + r;
    return 2;
}

// Every v has its two values of s, one on each branch.
int CAnalyticGeometryArgu_Hyperbola::GetX(double& first, double& second, double v)
{
    if (v == U || v == -U) {
        first = -U;
        second = U;
        return 2;
    }
    const double d = (v - m_dK) / m_dB;
    // The sum under the root is at least 1, so no v is without a solution and the two branches
    // never come closer to the centre than |a|.
    const double r = std::abs(m_dA) * std::sqrt(1 + d * d);
    first = m_dH - r;
    second = m_dH + r;
    return 2;
}

bool CAnalyticGeometryArgu_Hyperbola::GetYRange(double& min, double& max, double a, double b)
{
    if (!clip(a, b, m_dMin, m_dMax))
        return false;
    // The two values move apart with the distance from the centre, so the ends hold the extremes.
    // For a = b = 1 around 0 over -5 to 3 the end at -5 decides, with about -4.90 to 4.90. An
    // interval wholly inside the gap yields false.
    return CAnalyticGeometryArgu::GetYRange(min, max, a, b);
}

bool CAnalyticGeometryArgu_Hyperbola::GetXRange(double& min, double& max, double a, double b)
{
    // The outer solutions at the ends bound both branches; the gap between the branches isn't
    // reported, as the result is one span.
    if (!CAnalyticGeometryArgu::GetXRange(min, max, a, b))
        return false;
    return clip(min, max, m_dMin, m_dMax);
}

// --- exponential and logarithm -----------------------------------------------------------

void CAnalyticGeometryArgu_ExpLog::ResetContent()
{
    // m_dA is the factor, m_dK and m_dB form the inner term k s + b, and m_dC shifts the curve
    // along v. The base starts at e. The s limits stay in force for both curve types.
    m_byType = 0;
    m_dA = 1.0;
    m_dBase = 2.718281828459045;
    m_dK = 1.0;
    m_dB = 0.0;
    m_dC = 0.0;
    m_dXMin = -2.0;
    m_dXMax = 2.0;
}

void CAnalyticGeometryArgu_ExpLog::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_ExpLog>(other)) {
        m_byType = o->m_byType;
        m_dA = o->m_dA;
        m_dBase = o->m_dBase;
        m_dK = o->m_dK;
        m_dB = o->m_dB;
        m_dC = o->m_dC;
        m_dXMin = o->m_dXMin;
        m_dXMax = o->m_dXMax;
    }
}

QString CAnalyticGeometryArgu_ExpLog::GetOutRangeKey()
{
    return IsLog() ? QStringLiteral("IDS_GEOMETRY_ANALYTIC_LOG_OUTRANGE") : QStringLiteral("IDS_GEOMETRY_ANALYTIC_EXP_OUTRANGE");
}

void CAnalyticGeometryArgu_ExpLog::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticExpLogValues>(page)) {
        p->m_dblFactor = m_dA;
        p->m_dblBase = m_dBase;
        p->m_dblK = m_dK;
        p->m_dblB = m_dB;
        p->m_dblC = m_dC;
        p->m_dblXFrom = m_dXMin;
        p->m_dblXTo = m_dXMax;
        p->m_nForm = widen(m_byType);
    }
}

void CAnalyticGeometryArgu_ExpLog::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticExpLogValues>(page)) {
        m_dA = p->m_dblFactor;
        m_dBase = p->m_dblBase;
        m_dK = p->m_dblK;
        m_dB = p->m_dblB;
        m_dC = p->m_dblC;
        m_dXMin = p->m_dblXFrom;
        m_dXMax = p->m_dblXTo;
        m_byType = quint8(p->m_nForm);
    }
}

void CAnalyticGeometryArgu_ExpLog::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_byType, m_dA, m_dBase, m_dK, m_dB, m_dC, m_dXMin, m_dXMax);
}

void CAnalyticGeometryArgu_ExpLog::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byType, m_dA, m_dBase, m_dK, m_dB, m_dC, m_dXMin, m_dXMax);
}

int CAnalyticGeometryArgu_ExpLog::GetY(double& first, double&, double s)
{
    if (s == U) {
        first = m_dA > 0 ? U : -U;
        return 1;
    }
    if (!IsLog()) {
        // The exponential a * base^(k s + b) + c. With a = 2, base 2, k = 1, b = 0 and c = 1, s =
        // 2 gives 2 * 4 + 1 = 9.
        first = s == -U ? 0.0 : m_dA * std::pow(m_dBase, m_dK * s + m_dB) + m_dC;
        return 1;
    }
    if (s == -U)
        return 0;
    const double u = m_dK * s + m_dB;
    // The logarithm has no real value for a negative argument, so this s has no point.
    if (u < 0)
        return 0;
    // The pole counts as a point with an unlimited value, which lets GetYRange report an open end
    // that GetDrawRange later cuts to the axis.
    if (u == 0) {
        first = m_dA > 0 ? -U : U;
        return 1;
    }
    // Dividing by log(base) changes the natural logarithm to the chosen base: a = 1, base 10, k =
    // 1, b = 0, c = 2 and s = 100 give 4.
    first = m_dA * std::log(u) / std::log(m_dBase) + m_dC;
    return 1;
}

int CAnalyticGeometryArgu_ExpLog::GetX(double& first, double&, double v)
{
    if (IsLog()) {
        if (v == U)
            first = m_dA > 0 ? (m_dK > 0 ? U : (m_dK < 0 ? -U : 0.0)) : -m_dB / m_dK;
        else
            first = (std::pow(m_dBase, (v - m_dC) / m_dA) - m_dB) / m_dK;
        return 1;
    }
    if ((v == -U && m_dA > 0) || (v == U && m_dA < 0))
        return 0;
    // The power that has to be matched. A negative d puts v on the far side of the asymptote,
    // where the curve never comes. For a = 2, base 2, k = 1, b = 0, c = 1 and v = 9, d is 4 and s
    // is 2.
    const double d = (v - m_dC) / m_dA;
    if (d < 0)
        return 0;
    // On the asymptote itself the curve arrives only at an unlimited s. Answering here keeps the
    // logarithm below from being taken of zero.
    if (v == m_dC) {
        first = m_dK > 0 ? -U : U;
        return 1;
    }
    first = (std::log(d) / std::log(m_dBase) - m_dB) / m_dK;
    return 1;
}

bool CAnalyticGeometryArgu_ExpLog::GetXRange(double& min, double& max, double a, double b)
{
    if (!IsLog()) {
        // The curve never crosses its asymptote v = c.
        if (m_dA > 0)
            a = std::max(a, m_dC);
        else if (m_dA < 0)
            b = std::min(b, m_dC);
        // The whole interval lies beyond the asymptote, so no part of the curve can show.
        if (a > b)
            return false;
    }
    if (!CAnalyticGeometryArgu::GetXRange(min, max, a, b))
        return false;
    // Also brings the unlimited end from the asymptote back to the s limits. For v = e^s limited
    // to -2 to 2, v from -5 to 5 is first cut to 0 to 5, gives an unlimited start and ln 5, and
    // ends as -2 to about 1.61.
    return clip(min, max, m_dXMin, m_dXMax);
}

bool CAnalyticGeometryArgu_ExpLog::GetYRange(double& min, double& max, double a, double b)
{
    if (!clip(a, b, m_dXMin, m_dXMax))
        return false;
    if (IsLog()) {
        // Where k s + b >= 0: the logarithm exists, with its pole at the end.
        const double pole = -m_dB / m_dK;
        // The sign of k decides on which side of the pole the curve exists: k = 2 and b = -4 put
        // the pole at 2 and keep s >= 2, while a negative k keeps the part below. With k = 0 the
        // pole isn't used, and the constant argument b itself must be positive.
        if (m_dK > 0)
            a = std::max(a, pole);
        else if (m_dK < 0)
            b = std::min(b, pole);
        else if (!(m_dB > 0))
            return false;
        if (!(a <= b))
            return false;
    }
    return CAnalyticGeometryArgu::GetYRange(min, max, a, b);
}

// --- sine and cosine ---------------------------------------------------------------------

void CAnalyticGeometryArgu_SinCos::ResetContent()
{
    // Gives v = sin(pi s) over 0 to 2, one full period. With m_bPiUnit set, s limits and phase
    // count in units of pi.
    m_byType = 0;
    m_dA = 1.0;
    m_dF = 1.0;
    m_dP = 0.0;
    m_dD = 0.0;
    m_bPiUnit = 1;
    m_dXMin = 0.0;
    m_dXMax = 2.0;
}

void CAnalyticGeometryArgu_SinCos::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_SinCos>(other)) {
        m_byType = o->m_byType;
        m_dA = o->m_dA;
        m_dF = o->m_dF;
        m_dP = o->m_dP;
        m_dD = o->m_dD;
        m_bPiUnit = o->m_bPiUnit;
        m_dXMin = o->m_dXMin;
        m_dXMax = o->m_dXMax;
    }
}

QString CAnalyticGeometryArgu_SinCos::GetOutRangeKey()
{
    return m_byType == 1 ? QStringLiteral("IDS_GEOMETRY_ANALYTIC_COS_OUTRANGE") : QStringLiteral("IDS_GEOMETRY_ANALYTIC_SIN_OUTRANGE");
}

void CAnalyticGeometryArgu_SinCos::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticSinCosValues>(page)) {
        p->m_bPi = flag(m_bPiUnit);
        p->m_dblA = m_dA;
        p->m_dblF = m_dF;
        p->m_dblP = m_dP;
        p->m_dblD = m_dD;
        p->m_dblXFrom = m_dXMin;
        p->m_dblXTo = m_dXMax;
        p->m_nForm = widen(m_byType);
    }
}

void CAnalyticGeometryArgu_SinCos::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticSinCosValues>(page)) {
        m_bPiUnit = p->m_bPi;
        m_dA = p->m_dblA;
        m_dF = p->m_dblF;
        m_dP = p->m_dblP;
        m_dD = p->m_dblD;
        m_dXMin = p->m_dblXFrom;
        m_dXMax = p->m_dblXTo;
        m_byType = quint8(p->m_nForm);
    }
}

void CAnalyticGeometryArgu_SinCos::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_byType, m_dA, m_dF, m_dP, m_dD, m_bPiUnit, m_dXMin, m_dXMax);
}

void CAnalyticGeometryArgu_SinCos::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byType, m_dA, m_dF, m_dP, m_dD, m_bPiUnit, m_dXMin, m_dXMax);
}

int CAnalyticGeometryArgu_SinCos::GetY(double& first, double&, double s)
{
    // The unit applies to the whole inner term, phase included. With factor 1, phase 0 and pi
    // units, s = 0.5 is a quarter period and the sine reaches 1.
    const double angle = (m_dF * s + m_dP) * (m_bPiUnit ? DX_PI : 1.0);
    first = m_dA * (m_byType == 1 ? std::cos(angle) : std::sin(angle)) + m_dD;
    return 1;
}

// A value of v repeats in every period, so no span of s can be derived from it. The set limits are
// returned unchecked; GetDrawRange refuses them if they are reversed.
bool CAnalyticGeometryArgu_SinCos::GetXRange(double& min, double& max, double, double)
{
    min = m_dXMin;
    max = m_dXMax;
    return true;
}

// Returns the full swing whatever the interval is, so the range may be wider than the drawn piece.
// The absolute value keeps the order right: a factor of -2 shifted by 1 gives -1 to 3.
bool CAnalyticGeometryArgu_SinCos::GetYRange(double& min, double& max, double, double)
{
    min = m_dD - std::abs(m_dA);
    max = m_dD + std::abs(m_dA);
    return true;
}

// --- arcsine and arccosine ---------------------------------------------------------------

void CAnalyticGeometryArgu_ArcsinArccos::ResetContent()
{
    m_byType = 0;
    m_bPiUnit = 1;
    m_dXMin = -1.0;
    m_dXMax = 1.0;
}

void CAnalyticGeometryArgu_ArcsinArccos::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_ArcsinArccos>(other)) {
        m_byType = o->m_byType;
        m_bPiUnit = o->m_bPiUnit;
        m_dXMin = o->m_dXMin;
        m_dXMax = o->m_dXMax;
    }
}

QString CAnalyticGeometryArgu_ArcsinArccos::GetOutRangeKey()
{
    return m_byType == 1 ? QStringLiteral("IDS_GEOMETRY_ANALYTIC_ARCCOS_OUTRANGE")
                         : QStringLiteral("IDS_GEOMETRY_ANALYTIC_ARCSIN_OUTRANGE");
}

void CAnalyticGeometryArgu_ArcsinArccos::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticArcsinValues>(page)) {
        p->m_bPi = flag(m_bPiUnit);
        p->m_nForm = widen(m_byType);
        p->m_dblXFrom = m_dXMin;
        p->m_dblXTo = m_dXMax;
    }
}

void CAnalyticGeometryArgu_ArcsinArccos::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticArcsinValues>(page)) {
        m_bPiUnit = p->m_bPi;
        m_byType = quint8(p->m_nForm);
        m_dXMin = p->m_dblXFrom;
        m_dXMax = p->m_dblXTo;
    }
}

void CAnalyticGeometryArgu_ArcsinArccos::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_byType, m_bPiUnit, m_dXMin, m_dXMax);
}

void CAnalyticGeometryArgu_ArcsinArccos::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byType, m_bPiUnit, m_dXMin, m_dXMax);
}

double CAnalyticGeometryArgu_ArcsinArccos::Value(double s)
{
    // Outside -1 to 1 the library functions give NaN, so callers first confine s with GetXRange.
    // In pi units the arcsine of 1 comes out as 0.5.
    const double v = m_byType == 1 ? std::acos(s) : std::asin(s);
    return m_bPiUnit ? v / DX_PI : v;
}

// Cuts the set limits to the domain of the functions and ignores the interval passed in. False
// means that the limits are reversed or lie wholly outside -1 to 1.
bool CAnalyticGeometryArgu_ArcsinArccos::GetXRange(double& min, double& max, double, double)
{
    min = std::max(m_dXMin, -1.0);
    max = std::min(m_dXMax, 1.0);
    return min <= max;
}

bool CAnalyticGeometryArgu_ArcsinArccos::GetYRange(double& min, double& max, double a, double b)
{
    double lo = 0, hi = 0;
    if (!GetXRange(lo, hi, a, b))
        return false;
    // arcsin grows, arccos falls.
    min = m_byType == 1 ? Value(hi) : Value(lo);
    // The ends change places for the falling arccosine. Over 0 to 1 in pi units its value at 1
    // gives the minimum 0 and its value at 0 the maximum 0.5.
    max = m_byType == 1 ? Value(lo) : Value(hi);
    return true;
}

int CAnalyticGeometryArgu_ArcsinArccos::GetY(double& first, double&, double s)
{
    double lo = 0, hi = 0;
    // The zeros are fillers, as this class's GetXRange doesn't read the interval.
    if (!GetXRange(lo, hi, 0, 0) || s < lo || s > hi)
        return 0;
    first = Value(s);
    return 1;
}

// --- tangent family ------------------------------------------------------------------------

void CAnalyticGeometryArgu_TgCtgArctgArcctg::ResetContent()
{
    // Gives tan(pi s) between its poles at -0.5 and 0.5. The m_dPeriod pair limits the angle and
    // the m_dRange pair the plain number, whichever of the two is s for the chosen type.
    m_byType = 0;
    m_bPiUnit = 1;
    m_dRangeMin = -5.0;
    m_dRangeMax = 5.0;
    m_dPeriodMin = -0.5;
    m_dPeriodMax = 0.5;
}

void CAnalyticGeometryArgu_TgCtgArctgArcctg::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = same<CAnalyticGeometryArgu_TgCtgArctgArcctg>(other)) {
        m_byType = o->m_byType;
        m_bPiUnit = o->m_bPiUnit;
        m_dRangeMin = o->m_dRangeMin;
        m_dRangeMax = o->m_dRangeMax;
        m_dPeriodMin = o->m_dPeriodMin;
        m_dPeriodMax = o->m_dPeriodMax;
    }
}

QString CAnalyticGeometryArgu_TgCtgArctgArcctg::GetOutRangeKey()
{
    switch (m_byType) {
    case 0: return QStringLiteral("IDS_GEOMETRY_ANALYTIC_TG_OUTRANGE");
    case 1: return QStringLiteral("IDS_GEOMETRY_ANALYTIC_CTG_OUTRANGE");
    case 2: return QStringLiteral("IDS_GEOMETRY_ANALYTIC_ARCTG_OUTRANGE");
    default: return QStringLiteral("IDS_GEOMETRY_ANALYTIC_ARCCTG_OUTRANGE");
    }
}

void CAnalyticGeometryArgu_TgCtgArctgArcctg::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticTangentValues>(page)) {
        p->m_bPi = flag(m_bPiUnit);
        p->m_dblFrom = m_dRangeMin;
        p->m_dblTo = m_dRangeMax;
        p->m_dblPeriodFrom = m_dPeriodMin;
        p->m_dblPeriodTo = m_dPeriodMax;
        p->m_nForm = widen(m_byType);
    }
}

void CAnalyticGeometryArgu_TgCtgArctgArcctg::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = values<tagAnalyticTangentValues>(page)) {
        m_bPiUnit = p->m_bPi;
        m_dRangeMin = p->m_dblFrom;
        m_dRangeMax = p->m_dblTo;
        m_dPeriodMin = p->m_dblPeriodFrom;
        m_dPeriodMax = p->m_dblPeriodTo;
        m_byType = quint8(p->m_nForm);
    }
}

void CAnalyticGeometryArgu_TgCtgArctgArcctg::Load(QIODevice* device, qint64 end)
{
    DXAnalyticRecord::Read(device, end, m_byType, m_bPiUnit, m_dRangeMin, m_dRangeMax, m_dPeriodMin, m_dPeriodMax);
}

void CAnalyticGeometryArgu_TgCtgArctgArcctg::Save(QIODevice* device)
{
    DXAnalyticRecord::Write(device, m_byType, m_bPiUnit, m_dRangeMin, m_dRangeMax, m_dPeriodMin, m_dPeriodMax);
}

// For tangent and cotangent s is the angle, for their inverses it is the number, so the pairs of
// limits change roles. GetYRange makes the opposite choice, and the two must stay complementary.
bool CAnalyticGeometryArgu_TgCtgArctgArcctg::GetXRange(double& min, double& max, double, double)
{
    min = IsInverseTrig() ? m_dRangeMin : m_dPeriodMin;
    max = IsInverseTrig() ? m_dRangeMax : m_dPeriodMax;
    return true;
}

// Returns the limits set for v and doesn't evaluate the curve, whose values grow without bound
// near a pole.
bool CAnalyticGeometryArgu_TgCtgArctgArcctg::GetYRange(double& min, double& max, double, double)
{
    min = IsInverseTrig() ? m_dPeriodMin : m_dRangeMin;
    max = IsInverseTrig() ? m_dPeriodMax : m_dRangeMax;
    return true;
}

int CAnalyticGeometryArgu_TgCtgArctgArcctg::GetY(double& first, double&, double s)
{
    double lo = 0, hi = 0;
    GetXRange(lo, hi, 0, 0);
    if (s < lo || s > hi)
        return 0;
    // Turns pi units into radians: the angle is multiplied by it before tan, and the result of
    // atan divided by it. So tan at 0.25 gives 1, and arctangent at 1 gives 0.25 back.
    const double m = m_bPiUnit ? DX_PI : 1.0;
    switch (m_byType) {
    case 1: first = 1 / std::tan(s * m); break;
    case 2: first = std::atan(s) / m; break;
    // The arccotangent as the complement of the arctangent, which keeps its values between 0 and 1
    // in pi units, without a jump at s = 0.
    case 3: first = (DX_PI_2 - std::atan(s)) / m; break;
    default: first = std::tan(s * m); break;
    }
    return 1;
}

// Tells whether a pole lies between two neighbouring samples, so that no stroke joins the two
// branches. previous is expected to be the smaller s; the sign test depends on that order.
bool CAnalyticGeometryArgu_TgCtgArctgArcctg::CheckBreak(double previous, double current)
{
    if (IsInverseTrig())
        return false;
    // Both samples in units of pi; the poles of tan lie half a unit off.
    double p = m_bPiUnit ? previous : previous / DX_PI;
    double c = m_bPiUnit ? current : current / DX_PI;
    // The shift moves the poles of the tangent onto whole numbers, where those of the cotangent
    // already are, so one test serves both.
    if (m_byType != 1) {
        p += 0.5;
        c += 0.5;
    }
    // Needed for the pole at 0, since truncation gives 0 on both sides of it. For the tangent,
    // samples at -0.6 and -0.4 become -0.1 and 0.1 and are caught here.
    if (p < 0 && c > 0)
        return true;
    // Different whole parts mean a whole number was crossed: tangent samples at 0.4 and 0.6 become
    // 0.9 and 1.1, with whole parts 0 and 1.
    return std::trunc(p) != std::trunc(c);
}
