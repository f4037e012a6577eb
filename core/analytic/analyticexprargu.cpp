/*
 * Evaluates typed curve expressions, y = f(x), r = f(w) and the pair x(t), y(t), and moves their
 * text, code and range between dialog pages, files and the sampler. The shared part holds up to
 * two codes that read one common variable. Setting or copying a code marks it unprepared, and the
 * next evaluation prepares it through OnPlan before use. GetY then computes one sample, while
 * GetYs runs a batch and falls back to the base class when the batch cannot run. Assign copies
 * text and range without the code, which CopyCode transfers separately.
 */
#include "analytic/analyticexprargu.h"

#include "analytic/analyticpagevalues.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "tables/cellcoord.h"
#include "tables/transexpr.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double U = DX_ANALYTIC_UNBOUNDED;

// The step through qint8 keeps the sign: a stored byte of 255 becomes -1 instead of 255, which
// undoes the narrowing to quint8 in SaveDialogData.
qint32 widen(quint8 form) { return qint32(qint8(form)); }

// The sine and cosine of one angle, in one reduction of the angle where the
// C library offers it (the same values as std::sin and std::cos).
void sineAndCosine(double angle, double& sine, double& cosine)
{
#if defined(__GLIBC__)
    ::sincos(angle, &sine, &cosine);
#else
    sine = std::sin(angle);
    cosine = std::cos(angle);
#endif
}

// The fields of one record read whole before any is taken.
struct TypedRecord
{
    quint8 type = 0;
    QString text[2];
    QByteArray code[2];
    double min = 0, max = 0;
    // Stays 0 for a kind that passes no pi unit to the loader, since its record holds no such
    // byte.
    quint8 pi = 0;
};

} // namespace

// --- the shared part -----------------------------------------------------------------

CAnalyticGeometryArgu_Typed::CAnalyticGeometryArgu_Typed()
{
    // Both expressions read this one variable. OnPlan gives it its letter, and Evaluate writes the
    // sample value into it through m_pVar.
    m_vars.append(CVariable(QString(), CVariable::TypeNumber));
    // The list is never copied, so its one entry stays where it is.
    m_pVar = &m_vars[0];
    // A sample that cannot be computed has no value; its message is not shown.
    for (CRunExpr& run : m_run)
        run.m_bQuietFailures = true;
}

CAnalyticGeometryArgu_Typed::~CAnalyticGeometryArgu_Typed()
{
    // An empty copy over both slots lets go of the codes through the same routine that SetCode and
    // CopyCode use to replace them.
    for (int i = 0; i < 2; ++i)
        CopyExprObj(m_nCodeLen[i], m_pCode[i], 0, nullptr);
}

QString CAnalyticGeometryArgu_Typed::GetOutRangeKey() { return QStringLiteral("IDS_GEOMETRY_ANALYTIC_CURVE_OUTRANGE"); }
// Type 1 swaps the roles of the variables: x is computed from y, or the angle w from the radius r.
// VariableLetter follows the same test.
bool CAnalyticGeometryArgu_Typed::IsInverseForm() { return m_byType == 1; }

bool CAnalyticGeometryArgu_Typed::GetXRange(double& min, double& max, double, double)
{
    // These are the limits of the variable being sampled, so in an inverse form they bound y or r.
    // The two values passed in by the caller play no part.
    min = m_dMin;
    max = m_dMax;
    return true;
}

bool CAnalyticGeometryArgu_Typed::GetYRange(double& min, double& max, double, double)
{
    // The values of an expression are not known before it is sampled, so no limit is given here.
    min = -U;
    max = U;
    return true;
}

QByteArray CAnalyticGeometryArgu_Typed::Code(int i) const
{
    // The bytes are copied with their explicit length, so a zero byte inside the code does not end
    // it early. With no code the result is a null array.
    return m_pCode[i] ? QByteArray(m_pCode[i], m_nCodeLen[i]) : QByteArray();
}

void CAnalyticGeometryArgu_Typed::SetCode(int i, const QByteArray& code)
{
    // The length is held and saved in 16 bits. A code of 65536 bytes would be cast to length 0, so
    // it is refused and the previous code stays in place.
    if (code.size() > 0xFFFF)
        return;
    CopyExprObj(m_nCodeLen[i], m_pCode[i], static_cast<unsigned short>(code.size()), code.constData());
    // The prepared plan belongs to the old bytes and must not be run for the new ones.
    m_prepared[i] = Unprepared;
}

void CAnalyticGeometryArgu_Typed::CopyCode(CAnalyticGeometryArgu_Typed* other)
{
    // Copying from itself would read the very buffer that is being replaced.
    if (!other || other == this)
        return;
    for (int i = 0; i < 2; ++i) {
        CopyExprObj(m_nCodeLen[i], m_pCode[i], other->m_nCodeLen[i], other->m_pCode[i]);
        m_prepared[i] = Unprepared;
    }
}

bool CAnalyticGeometryArgu_Typed::HasCode() const { return m_pCode[0] != nullptr; }

// Makes expression i ready to run and tells whether it has a plan. False is not a failure of the
// expression: Evaluate can still run the code through CalcExpr.
bool CAnalyticGeometryArgu_Typed::OnPlan(int i)
{
    // The one-letter name, set anew only when the kind's form changed it.
    const QChar letter = VariableLetter(i);
    if (letter != m_letter) {
        m_pVar->m_strName = QString(letter);
        m_letter = letter;
        // Both expressions share the renamed variable, so both have to be checked against the new
        // letter, not just expression i.
        m_prepared[0] = m_prepared[1] = Unprepared;
    }
    // The code and the name are checked once, not at every sample.
    if (m_prepared[i] == Unprepared) {
        m_run[i].m_pVariables = &m_vars;
        // A refusal is remembered as Unplanned, so code that cannot be planned is not prepared
        // again at the next sample.
        m_prepared[i] = m_run[i].Prepare(m_pCode[i], m_nCodeLen[i]) ? Planned : Unplanned;
    }
    return m_prepared[i] == Planned;
}

bool CAnalyticGeometryArgu_Typed::EvaluateLanes(int i, const double* values, int n, double* out, bool* ok)
{
    // False means the batch as a whole could not run and the caller has to go sample by sample. A
    // single sample that fails is reported in ok instead.
    if (!m_pCode[i] || !OnPlan(i) || !m_run[i].CalcPreparedLanes(values, n, out, ok))
        return false;
    // A result that is infinite or not a number counts as no value, the same rule Evaluate applies
    // to one sample.
    for (int k = 0; k < n; ++k)
        ok[k] = ok[k] && std::isfinite(out[k]);
    return true;
}

bool CAnalyticGeometryArgu_Typed::NoValuesWithoutCode(int n, double* first, double* second, int* count) const
{
    if (HasCode())
        return false;
    // The outputs are filled even though there is nothing to compute, so the caller reads zeros
    // and counts of 0 instead of unset memory.
    std::fill_n(first, n, 0.0);
    std::fill_n(second, n, 0.0);
    std::fill_n(count, n, 0);
    return true;
}

// Computes expression i at one value of the variable. On failure result is left as it was, so
// callers must test the return value before using it.
bool CAnalyticGeometryArgu_Typed::Evaluate(int i, double value, double& result)
{
    if (!m_pCode[i])
        return false;
    const bool planned = OnPlan(i);
    m_pVar->m_value.dValue = value;
    CRunExpr& run = m_run[i];
    const short kind = planned ? run.CalcPrepared(m_out) : run.CalcExpr(m_pCode[i], m_nCodeLen[i], m_out);
    // A boolean result is accepted as well and is read from the same dValue field as a number.
    if ((kind != CALC_NUMBER && kind != CALC_BOOLEAN) || !std::isfinite(m_out.dValue))
        return false;
    result = m_out.dValue;
    return true;
}

void CAnalyticGeometryArgu_Typed::TakeStoredCode(int i, QByteArray code, const QString& text)
{
    // No text and no code is an expression left blank, which needs no validation.
    if (code.isEmpty() && text.trimmed().isEmpty()) {
        SetCode(i, QByteArray());
        return;
    }
    CVariableList vars;
    // The letter depends on m_byType, so a loader has to set the type before it calls here.
    // Otherwise a code in y would be checked against x.
    vars.append(CVariable(QString(VariableLetter(i)), CVariable::TypeNumber));
    // A code that does not pass is dropped while the caller keeps the text, so the expression
    // remains readable in the dialog.
    if (!CTransExpr::ValidateStoredCode(code, text, &vars))
        code.clear();
    SetCode(i, code);
}

bool CAnalyticGeometryArgu_Typed::ReadCode(QIODevice* device, qint64 end, quint16 length, QByteArray& code)
{
    // Length 0 is a valid record of an expression without code, so it succeeds with an empty
    // array.
    if (length == 0) {
        code.clear();
        return true;
    }
    // The length comes from the file, so it is checked against the end of the record before that
    // many bytes are requested.
    if (!DxHasBytes(device, length, end))
        return false;
    code = device->read(length);
    return code.size() == length;
}

// Type, text, code and range (and the pi unit, where the kind has one).
void CAnalyticGeometryArgu_Typed::SaveOneExpression(QIODevice* device, const QString& text, const quint8* piUnit)
{
    // The order of the fields is the file format and must match LoadOneExpression. After text and
    // code come 16 bytes for the two limits, or 17 with the pi unit.
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ANALYTIC_ARGU, 0);
    DxWrite<quint8>(device, m_byType);
    WriteString(text, device);
    DxWrite<quint16>(device, m_nCodeLen[0]);
    if (m_nCodeLen[0] > 0)
        device->write(m_pCode[0], m_nCodeLen[0]);
    DxWrite<double>(device, m_dMin);
    DxWrite<double>(device, m_dMax);
    if (piUnit)
        DxWrite<quint8>(device, *piUnit);
    block.End();
    DxWriteEndMark(device);
}

void CAnalyticGeometryArgu_Typed::LoadOneExpression(QIODevice* device, qint64 end, QString& text, quint8* piUnit)
{
    CLoadFileBlockTag cursor(end);
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(device, tag, length)) {
        // A record of another kind is noted in the global flag and passed over, and the loop goes
        // on with the next block.
        if (tag != DX_TAG_ANALYTIC_ARGU) {
            g_bMissingHigherInfo = true;
            continue;
        }
        const qint64 recordEnd = cursor.GetBlockEnd();
        TypedRecord r;
        quint16 n = 0;
        // An incomplete record is skipped with the members untouched, because the values are still
        // in r. If several records are complete, the last one stands.
        if (!DxHasBytes(device, 1, recordEnd) || !DxRead(device, r.type))
            continue;
        ReadString(r.text[0], device, recordEnd);
        if (!DxHasBytes(device, 2, recordEnd) || !DxRead(device, n) || !ReadCode(device, recordEnd, n, r.code[0])
            || !DxHasBytes(device, piUnit ? 17 : 16, recordEnd) || !DxRead(device, r.min) || !DxRead(device, r.max)
            || (piUnit && !DxRead(device, r.pi)))
            continue;
        // The type goes in first because TakeStoredCode below derives the variable letter from it.
        m_byType = r.type;
        text = r.text[0];
        m_dMin = r.min;
        m_dMax = r.max;
        if (piUnit)
            *piUnit = r.pi;
        TakeStoredCode(0, r.code[0], text);
    }
}

// --- y = f(x) ------------------------------------------------------------------------

void CAnalyticGeometryArgu_DigitalCurve::ResetContent()
{
    m_byType = 0;
    m_strExpr.clear();
    // Going through SetCode also discards the prepared plan along with the code.
    SetCode(0, QByteArray());
    m_dMin = -5.0;
    m_dMax = 5.0;
}

void CAnalyticGeometryArgu_DigitalCurve::Assign(CAnalyticGeometryArgu* other)
{
    // Null or an argument of another kind fails the cast and leaves this object unchanged.
    if (auto* o = dynamic_cast<CAnalyticGeometryArgu_DigitalCurve*>(other)) {
        m_byType = o->m_byType;
        m_strExpr = o->m_strExpr;
        m_dMin = o->m_dMin;
        m_dMax = o->m_dMax;
    }
}

// Any type other than 1 reads x, so an unexpected byte from a file behaves as the direct form.
QChar CAnalyticGeometryArgu_DigitalCurve::VariableLetter(int) const { return QLatin1Char(m_byType == 1 ? 'y' : 'x'); }

void CAnalyticGeometryArgu_DigitalCurve::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = dynamic_cast<tagAnalyticCurveValues*>(page)) {
        p->m_nForm = widen(m_byType);
        p->m_strExpr = m_strExpr;
        p->m_dblFrom = m_dMin;
        p->m_dblTo = m_dMax;
        p->m_code = Code(0);
    }
}

void CAnalyticGeometryArgu_DigitalCurve::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = dynamic_cast<tagAnalyticCurveValues*>(page)) {
        // Only the low byte is kept, so a form of -1 is held as 255 and widen turns it back into
        // -1 for the page.
        m_byType = quint8(p->m_nForm);
        m_strExpr = p->m_strExpr;
        m_dMin = p->m_dblFrom;
        m_dMax = p->m_dblTo;
        SetCode(0, p->m_code);
    }
}

void CAnalyticGeometryArgu_DigitalCurve::Save(QIODevice* device) { SaveOneExpression(device, m_strExpr, nullptr); }

void CAnalyticGeometryArgu_DigitalCurve::Load(QIODevice* device, qint64 end)
{
    LoadOneExpression(device, end, m_strExpr, nullptr);
}

int CAnalyticGeometryArgu_DigitalCurve::GetY(double& first, double&, double s)
{
    // Both limits belong to the range. With the limits -5 and 5, the samples -5 and 5 are computed
    // and 5.1 gives no value.
    if (s < m_dMin || s > m_dMax)
        return 0;
    // The value is y in the direct form and x in the inverse one; second is not used by this kind.
    return Evaluate(0, s, first) ? 1 : 0;
}

// Samples taken together run the plan once for all of them; code off the
// plan runs sample by sample.
void CAnalyticGeometryArgu_DigitalCurve::GetYs(const double* s, int n, double* first, double* second, int* count)
{
    if (NoValuesWithoutCode(n, first, second, count))
        return;
    bool ok[kExprLanes];
    // The size test has to stand first, because EvaluateLanes writes n flags into ok, which has
    // room for kExprLanes.
    if (n > kExprLanes || !EvaluateLanes(0, s, n, first, ok)) {
        CAnalyticGeometryArgu::GetYs(s, n, first, second, count);
        return;
    }
    for (int k = 0; k < n; ++k) {
        // Within the range as GetY tests it: a NaN is not outside it.
        count[k] = ok[k] && !(s[k] < m_dMin || s[k] > m_dMax) ? 1 : 0;
        // The batch computes samples outside the range too, so their values are wiped here.
        if (!count[k])
            first[k] = 0;
        second[k] = 0;
    }
}

// --- r = f(w) ------------------------------------------------------------------------

void CAnalyticGeometryArgu_PolarCurve::ResetContent()
{
    m_byType = 0;
    m_strExpr.clear();
    SetCode(0, QByteArray());
    m_dMin = -5.0;
    m_dMax = 5.0;
    // With the pi unit on, the default limits -5 and 5 stand for angles from -5 pi to 5 pi.
    m_bPiUnit = 1;
}

void CAnalyticGeometryArgu_PolarCurve::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = dynamic_cast<CAnalyticGeometryArgu_PolarCurve*>(other)) {
        m_byType = o->m_byType;
        m_strExpr = o->m_strExpr;
        m_dMin = o->m_dMin;
        m_dMax = o->m_dMax;
        m_bPiUnit = o->m_bPiUnit;
    }
}

QChar CAnalyticGeometryArgu_PolarCurve::VariableLetter(int) const { return QLatin1Char(m_byType == 1 ? 'r' : 'w'); }

void CAnalyticGeometryArgu_PolarCurve::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = dynamic_cast<tagAnalyticCurveValues*>(page)) {
        p->m_nForm = widen(m_byType);
        // A byte read from a file may hold any value, so the page gets a plain 1 or 0.
        p->m_bPi = m_bPiUnit ? 1 : 0;
        p->m_strExpr = m_strExpr;
        p->m_dblFrom = m_dMin;
        p->m_dblTo = m_dMax;
        p->m_code = Code(0);
    }
}

void CAnalyticGeometryArgu_PolarCurve::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = dynamic_cast<tagAnalyticCurveValues*>(page)) {
        m_byType = quint8(p->m_nForm);
        m_bPiUnit = p->m_bPi;
        m_strExpr = p->m_strExpr;
        m_dMin = p->m_dblFrom;
        m_dMax = p->m_dblTo;
        SetCode(0, p->m_code);
    }
}

// Passing the address of the unit adds its byte at the end of the record. Load must pass it too,
// or the two would disagree on the length.
void CAnalyticGeometryArgu_PolarCurve::Save(QIODevice* device) { SaveOneExpression(device, m_strExpr, &m_bPiUnit); }

void CAnalyticGeometryArgu_PolarCurve::Load(QIODevice* device, qint64 end)
{
    LoadOneExpression(device, end, m_strExpr, &m_bPiUnit);
}

int CAnalyticGeometryArgu_PolarCurve::GetY(double& first, double& second, double s)
{
    // The range is tested on the sample before the pi unit is applied, so the limits are in the
    // units that were typed.
    if (s < m_dMin || s > m_dMax)
        return 0;
    const double unit = m_bPiUnit ? DX_PI : 1.0;
    double r = 0, w = 0;
    if (m_byType == 1) {
        r = s;
        if (!Evaluate(0, r, w))
            return 0;
        // Here the expression yields the angle, so the unit scales its result. With the pi unit, r
        // = 2 and a result of 0.5 give the angle pi/2, hence first = 0 and second = 2.
        w *= unit;
        double sine, cosine;
        sineAndCosine(w, sine, cosine);
        // The sampler exchanges the coordinates of this inverse form back.
        first = r * cosine;
        second = r * sine;
        return 1;
    }
    // Here the sample is the angle, and the expression sees it already scaled. With the pi unit, a
    // sample of 0.5 runs as w = pi/2; if r is then 2, first (vertical) is 2 and second
    // (horizontal) is 0.
    w = s * unit;
    if (!Evaluate(0, w, r))
        return 0;
    double sine, cosine;
    sineAndCosine(w, sine, cosine);
    first = r * sine;
    second = r * cosine;
    return 1;
}

void CAnalyticGeometryArgu_PolarCurve::GetYs(const double* s, int n, double* first, double* second, int* count)
{
    if (NoValuesWithoutCode(n, first, second, count))
        return;
    const double unit = m_bPiUnit ? DX_PI : 1.0;
    double in[kExprLanes], out[kExprLanes];
    bool ok[kExprLanes];
    // The input is copied only when it fits the array; a larger batch goes to the base class below
    // with the original samples.
    if (n <= kExprLanes)
        for (int k = 0; k < n; ++k)
            in[k] = m_byType == 1 ? s[k] : s[k] * unit;
    if (n > kExprLanes || !EvaluateLanes(0, in, n, out, ok)) {
        CAnalyticGeometryArgu::GetYs(s, n, first, second, count);
        return;
    }
    for (int k = 0; k < n; ++k) {
        first[k] = second[k] = 0;
        // Within the range as GetY tests it: a NaN is not outside it.
        count[k] = ok[k] && !(s[k] < m_dMin || s[k] > m_dMax) ? 1 : 0;
        if (!count[k])
            continue;
        double sine, cosine;
        if (m_byType == 1) {
            sineAndCosine(out[k] * unit, sine, cosine);
            first[k] = s[k] * cosine;
            second[k] = s[k] * sine;
        } else {
            // The array in already holds the scaled angle, so multiplying by the unit again would
            // turn the point too far.
            sineAndCosine(in[k], sine, cosine);
            first[k] = out[k] * sine;
            second[k] = out[k] * cosine;
        }
    }
}

// --- x(t), y(t) ----------------------------------------------------------------------

void CAnalyticGeometryArgu_EquationCurve::ResetContent()
{
    m_byType = 0;
    m_strExprX.clear();
    m_strExprY.clear();
    SetCode(0, QByteArray());
    SetCode(1, QByteArray());
    m_dMin = -5.0;
    m_dMax = 5.0;
}

void CAnalyticGeometryArgu_EquationCurve::Assign(CAnalyticGeometryArgu* other)
{
    if (auto* o = dynamic_cast<CAnalyticGeometryArgu_EquationCurve*>(other)) {
        // The type is left out, as it is in Save and Load of this kind.
        m_strExprX = o->m_strExprX;
        m_strExprY = o->m_strExprY;
        m_dMin = o->m_dMin;
        m_dMax = o->m_dMax;
    }
}

// A point needs one value from each expression, so a single code is not enough.
bool CAnalyticGeometryArgu_EquationCurve::HasCode() const { return m_pCode[0] && m_pCode[1]; }

void CAnalyticGeometryArgu_EquationCurve::InitDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = dynamic_cast<tagAnalyticCurveValues*>(page)) {
        p->m_strExpr = m_strExprX;
        p->m_strExprY = m_strExprY;
        p->m_dblFrom = m_dMin;
        p->m_dblTo = m_dMax;
        p->m_code = Code(0);
        p->m_codeY = Code(1);
    }
}

void CAnalyticGeometryArgu_EquationCurve::SaveDialogData(tagAnalyticPageValues* page)
{
    if (auto* p = dynamic_cast<tagAnalyticCurveValues*>(page)) {
        m_strExprX = p->m_strExpr;
        m_strExprY = p->m_strExprY;
        m_dMin = p->m_dblFrom;
        m_dMax = p->m_dblTo;
        SetCode(0, p->m_code);
        SetCode(1, p->m_codeY);
    }
}

void CAnalyticGeometryArgu_EquationCurve::Save(QIODevice* device)
{
    // Unlike the single-expression record, this one has no type byte, and both lengths come before
    // both codes. Load reads them in the same order.
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ANALYTIC_ARGU, 0);
    WriteString(m_strExprX, device);
    WriteString(m_strExprY, device);
    DxWrite<quint16>(device, m_nCodeLen[0]);
    DxWrite<quint16>(device, m_nCodeLen[1]);
    for (int i = 0; i < 2; ++i)
        if (m_nCodeLen[i] > 0)
            device->write(m_pCode[i], m_nCodeLen[i]);
    DxWrite<double>(device, m_dMin);
    DxWrite<double>(device, m_dMax);
    block.End();
    DxWriteEndMark(device);
}

void CAnalyticGeometryArgu_EquationCurve::Load(QIODevice* device, qint64 end)
{
    CLoadFileBlockTag cursor(end);
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(device, tag, length)) {
        if (tag != DX_TAG_ANALYTIC_ARGU) {
            g_bMissingHigherInfo = true;
            continue;
        }
        const qint64 recordEnd = cursor.GetBlockEnd();
        TypedRecord r;
        quint16 n[2] = {0, 0};
        ReadString(r.text[0], device, recordEnd);
        ReadString(r.text[1], device, recordEnd);
        if (!DxHasBytes(device, 4, recordEnd) || !DxRead(device, n[0]) || !DxRead(device, n[1])
            || !ReadCode(device, recordEnd, n[0], r.code[0]) || !ReadCode(device, recordEnd, n[1], r.code[1])
            || !DxHasBytes(device, 16, recordEnd) || !DxRead(device, r.min) || !DxRead(device, r.max))
            continue;
        m_strExprX = r.text[0];
        m_strExprY = r.text[1];
        m_dMin = r.min;
        m_dMax = r.max;
        // Each code is checked against its own text, so one may be dropped while the other is
        // kept.
        TakeStoredCode(0, r.code[0], m_strExprX);
        TakeStoredCode(1, r.code[1], m_strExprY);
    }
}

int CAnalyticGeometryArgu_EquationCurve::GetY(double& first, double& second, double t)
{
    if (t < m_dMin || t > m_dMax)
        return 0;
    double x = 0, y = 0;
    // The locals keep first and second untouched unless both expressions give a value.
    if (!Evaluate(0, t, x) || !Evaluate(1, t, y))
        return 0;
    // The vertical coordinate goes first: x = 3 and y = 4 are returned as first = 4 and second =
    // 3.
    first = y;
    second = x;
    return 1;
}

void CAnalyticGeometryArgu_EquationCurve::GetYs(const double* t, int n, double* first, double* second, int* count)
{
    if (NoValuesWithoutCode(n, first, second, count))
        return;
    bool okX[kExprLanes], okY[kExprLanes];
    // The plan of y is tested before x is run, so a batch of x values is not computed in vain. The
    // x values go into second and the y values into first, as in GetY.
    if (n > kExprLanes || !OnPlan(1) || !EvaluateLanes(0, t, n, second, okX)
        || !EvaluateLanes(1, t, n, first, okY)) {
        CAnalyticGeometryArgu::GetYs(t, n, first, second, count);
        return;
    }
    for (int k = 0; k < n; ++k) {
        // Within the range as GetY tests it: a NaN is not outside it.
        count[k] = okX[k] && okY[k] && !(t[k] < m_dMin || t[k] > m_dMax) ? 1 : 0;
        // When just one coordinate has a value, both are cleared, so no half point is left behind.
        if (!count[k])
            first[k] = second[k] = 0;
    }
}
