#ifndef ANALYTICPAGEVALUES_H
#define ANALYTICPAGEVALUES_H

// What the equation pages show and take back: plain values the curve
// parameters fill before a page opens and read after OK. A page derives
// from its values, so the parameters exchange them without knowing a widget.

#include <QtCore/QByteArray>
#include <QtCore/QString>

struct tagAnalyticPageValues
{
    virtual ~tagAnalyticPageValues() = default;
};

struct tagAnalyticPointValues : tagAnalyticPageValues
{
    double m_dblX = 0.0;
    double m_dblY = 0.0;
};

struct tagAnalyticLineValues : tagAnalyticPageValues
{
    quint8 m_bLimitX = 0;
    quint8 m_bLimitY = 0;
    double m_dblParam1 = 0.0;
    double m_dblParam2 = 0.0;
    double m_dblParam3 = 0.0;
    double m_dblParam4 = 0.0;
    double m_dblXFrom = 0.0;
    double m_dblXTo = 0.0;
    double m_dblYFrom = 0.0;
    double m_dblYTo = 0.0;
    qint32 m_nForm = 0;
};

struct tagAnalyticParabolaValues : tagAnalyticPageValues
{
    double m_dblParam1 = 0.0; // a (forms 0, 1) or h (forms 2, 3)
    double m_dblParam2 = 0.0; // b or k
    double m_dblParam3 = 0.0; // c or p
    double m_dblFrom = 0.0;
    double m_dblTo = 0.0;
    qint32 m_nForm = -1;
};

struct tagAnalyticEllipseValues : tagAnalyticPageValues
{
    double m_dblH = 0.0;
    double m_dblK = 0.0;
    double m_dblA = 0.0;
    double m_dblB = 0.0;
};

struct tagAnalyticHyperbolaValues : tagAnalyticPageValues
{
    double m_dblH = 0.0;
    double m_dblK = 0.0;
    double m_dblA = 0.0;
    double m_dblB = 0.0;
    double m_dblFrom = 0.0;
    double m_dblTo = 0.0;
    qint32 m_nForm = -1;
};

struct tagAnalyticExpLogValues : tagAnalyticPageValues
{
    double m_dblFactor = 0.0; // A
    double m_dblBase = 0.0;   // a
    double m_dblK = 0.0;
    double m_dblB = 0.0;
    double m_dblC = 0.0;
    double m_dblXFrom = 0.0;
    double m_dblXTo = 0.0;
    qint32 m_nForm = -1;
};

struct tagAnalyticSinCosValues : tagAnalyticPageValues
{
    quint8 m_bPi = 1;
    double m_dblA = 0.0;
    double m_dblF = 0.0;
    double m_dblP = 0.0;
    double m_dblD = 0.0;
    double m_dblXFrom = -5.0;
    double m_dblXTo = 15.0;
    qint32 m_nForm = 1;
};

struct tagAnalyticArcsinValues : tagAnalyticPageValues
{
    quint8 m_bPi = 1;
    qint32 m_nForm = 1;
    double m_dblXFrom = 0.0;
    double m_dblXTo = 0.0;
};

struct tagAnalyticTangentValues : tagAnalyticPageValues
{
    quint8 m_bPi = 1;
    double m_dblFrom = -5.0;      // y range of tan and cot, x range of arctan and arccot
    double m_dblTo = 5.0;
    double m_dblPeriodFrom = -0.5; // x range of tan and cot
    double m_dblPeriodTo = 0.5;
    qint32 m_nForm = 2;
};

// The typed curves: one expression (two for the parametric curve, x(t) in
// m_strExpr), its form, the range of the free variable and the code the
// page compiled (empty until it compiled).
struct tagAnalyticCurveValues : tagAnalyticPageValues
{
    qint32 m_nForm = 0;
    quint8 m_bPi = 0;
    QString m_strExpr;
    QString m_strExprY;
    double m_dblFrom = 0.0;
    double m_dblTo = 0.0;
    QByteArray m_code;
    QByteArray m_codeY;
};

#endif // ANALYTICPAGEVALUES_H
