// The curve parameters: values of every fixed-form kind against an
// independent evaluation (mpmath, curveoracle.py), the ranges that show on
// a coordinate system, breaks, unknown forms, records 2010 in both
// flavours, and the typed kinds on the expression engine (stored code
// checked, damaged code compiled again from its text, samples without a
// value).
#include "../../foundation/objects/objecttestutil.h"

#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticexprargu.h"
#include "analytic/analyticpagevalues.h"
#include "analytic/analyticsampler.h"
#include "foundation/drawobjectfactory.h"
#include "tables/transexpr.h"

#include <QProcess>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using Argu = std::unique_ptr<CAnalyticGeometryArgu>;
using Doubles = QVector<double>;

namespace {

// Stands for a coordinate without bound. The tests pass U and -U as samples or as y values, and
// expect -U back where a curve only approaches a value: 2^x + 1 reaches 1 at -U.
constexpr double U = DX_ANALYTIC_UNBOUNDED;

// Each fixed-form kind by name, with its record's fields: b a byte, d a
// double.
struct Kind
{
    const char* name;
    // One letter per field in record order, ended by the string's own zero. It fixes how a row's
    // list of fields is read and the payload's size: bddddbbdddd is 3 bytes and 8 doubles, 3 + 64
    // = 67 bytes.
    const char* layout;
    // Hands out a new object that the caller must own.
    std::function<CAnalyticGeometryArgu*()> make;
};

const Kind kKinds[] = {
    {"point", "dd", [] { return new CAnalyticGeometryArgu_Point; }},
    {"line", "bddddbbdddd", [] { return new CAnalyticGeometryArgu_Line; }},
    {"parabola", "bddddd", [] { return new CAnalyticGeometryArgu_Parabola; }},
    {"ellipse", "dddd", [] { return new CAnalyticGeometryArgu_Ellipse; }},
    {"hyperbola", "bdddddd", [] { return new CAnalyticGeometryArgu_Hyperbola; }},
    {"explog", "bddddddd", [] { return new CAnalyticGeometryArgu_ExpLog; }},
    {"sincos", "bddddbdd", [] { return new CAnalyticGeometryArgu_SinCos; }},
    {"asin", "bbdd", [] { return new CAnalyticGeometryArgu_ArcsinArccos; }},
    {"tan", "bbdddd", [] { return new CAnalyticGeometryArgu_TgCtgArctgArcctg; }},
};

// Looks a kind up by name, so the order of the table is free. The reference points into a static
// table and stays valid. A misspelt name ends the whole run in qFatal, which does not return; that
// is why no return follows the loop.
const Kind& kind(const QString& name)
{
    for (const Kind& k : kKinds)
        if (name == QLatin1String(k.name))
            return k;
    qFatal("no kind %s", qPrintable(name));
}

QByteArray f64(double v)
{
    // Converted explicitly, so the expected bytes are little-endian whatever machine runs the
    // test.
    char b[8];
    qToLittleEndian(v, b);
    return QByteArray(b, 8);
}

// Record 2010 (and the end of the list) of the fields in the kind's layout.
QByteArray record(const Kind& k, const Doubles& fields)
{
    Bytes payload;
    // value(i) answers 0 past the end of the list, so a list that is too short gives zero fields
    // instead of a failure. A value for a b field must fit 0 to 255, since it is cast to one byte.
    for (int i = 0; k.layout[i]; ++i)
        k.layout[i] == 'b' ? payload.u8(quint8(fields.value(i))) : payload.raw(f64(fields.value(i)));
    // The result is a two-byte tag, a four-byte payload length, the payload and a two-byte zero
    // end. Tests that look into the bytes rely on the payload starting at offset 6.
    return Bytes().block(DX_TAG_ANALYTIC_ARGU, payload).end();
}

void load(CAnalyticGeometryArgu* argu, const QByteArray& bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    argu->Load(&in, bytes.size());
}

QByteArray save(CAnalyticGeometryArgu* argu)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    argu->Save(&out);
    return out.data();
}

// Fills the object through Load and not by its members, so each test built on it runs the record
// reader as well. The fields stand in layout order; where a kind has a form or type byte, it is
// the first of them.
Argu make(const QString& name, const Doubles& fields)
{
    const Kind& k = kind(name);
    Argu argu(k.make());
    load(argu.get(), record(k, fields));
    return argu;
}

// 17 significant digits bring a double back bit for bit, so the oracle evaluates exactly the
// sample the curve was given: 0.1 goes out as 0.10000000000000001.
QString number(double v) { return QString::number(v, 'g', 17); }

// The tolerance is absolute up to magnitude 1 and relative above it: 1e-12 near 0.5, 1e-10 near
// 100. A NaN on either side fails.
bool close(double a, double b)
{
    // Equal infinities must be caught here, because their difference is NaN and would fail the
    // test below.
    if (a == b)
        return true;
    return std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
}

// Compiled code of an expression in one variable.
QByteArray compile(const QString& text, const QString& variable)
{
    CVariableList vars;
    vars.append(CVariable(variable, CVariable::TypeNumber));
    // ValidateStoredCode gets empty code, which leaves it the text to compile into code. The list
    // must hold the name the text uses, or compiling fails and the answer is empty.
    QByteArray code;
    if (!CTransExpr::ValidateStoredCode(code, text, &vars))
        return QByteArray();
    return code;
}

// One answer of GetY: count says how many values there are. An EquationCurve answers a count of 1
// with both members filled, the page y in first and the page x in second, so count does not tell
// whether second matters.
struct Sample
{
    int count = 0;
    double first = 0, second = 0;
};

Sample at(CAnalyticGeometryArgu& argu, double s)
{
    // Both values start at 0, so a value GetY leaves alone compares as 0 and not as leftover
    // memory.
    Sample r;
    r.count = argu.GetY(r.first, r.second, s);
    return r;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and feeds each one from the
// slot of the same name ending in _data. The flavour flag g_bNlfFileFlag is global to the program,
// so a slot that switches it has to put it back for those after it.
class tst_AnalyticArgu : public QObject
{
    Q_OBJECT

private slots:
    void valuesAgainstMpmath_data();
    void valuesAgainstMpmath();
    void unknownFormsEvaluateAsFormZero_data();
    void unknownFormsEvaluateAsFormZero();
    void drawRanges_data();
    void drawRanges();
    void tangentBreaks_data();
    void tangentBreaks();
    void inverseQueries();
    void outRangeKeys();

    void fixedRecords_data();
    void fixedRecords();
    void recordEdges();
    void pageValuesBothWays();

    void typedValues();
    void typedWithoutValue_data();
    void typedWithoutValue();
    void typedRecords_data();
    void typedRecords();
    void storedCodeChecked_data();
    void storedCodeChecked();
    void typedCopiesOwnCode();
    void typedSamplesAsTheInterpreter_data();
    void typedSamplesAsTheInterpreter();
    void walkTakesTheSamplesOneByOne_data();
    void walkTakesTheSamplesOneByOne();

private:
    // Owned by the test object and shared by the tests that ask for draw ranges. As created it
    // shows x from -3.2 to 3.2 and y from -2.2 to 2.2; the expected ranges below are worked out
    // from these numbers, so other defaults would change them.
    std::unique_ptr<CDrawObject_Geometry_Analytic_Coordinate> m_system{
        static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(DXCreateDrawObject(700))};
};

// --- values -------------------------------------------------------------------------------

void tst_AnalyticArgu::valuesAgainstMpmath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Doubles>("fields");
    QTest::addColumn<Doubles>("samples");
    const Doubles wide{-3.7, -1, -0.25, 0, 0.5, 1.75, 2.2, 4.9};
    QTest::newRow("point") << "point" << Doubles{1, 2} << Doubles{-1, 0, 3};
    // The last six fields of a line: the flags for an x limit and a y limit, then x from and to,
    // then y from and to. With both flags 0 the limits are not in force.
    const Doubles lineTail{0, 0, -5, 5, -5, 5};
    QTest::newRow("line, general") << "line" << (Doubles{0, 2, -3, 1.5, 0} + lineTail) << wide;
    QTest::newRow("line, slope") << "line" << (Doubles{1, -0.5, 2, 0, 0} + lineTail) << wide;
    QTest::newRow("line, point-slope") << "line" << (Doubles{2, 3, 1, -2, 0} + lineTail) << wide;
    QTest::newRow("line, two points") << "line" << (Doubles{3, -1, 2, 4, -3} + lineTail) << wide;
    QTest::newRow("line, intercepts") << "line" << (Doubles{4, 2, -3, 0, 0} + lineTail) << wide;
    // The fields say 2x + 0y - 1 = 0, the upright line x = 0.5, where no y can be solved for. The
    // samples lie on it, just beside it and well away from it.
    QTest::newRow("line, vertical") << "line" << (Doubles{0, 2, 0, -1, 0} + lineTail) << Doubles{0.5, 0.4999, 1};
    QTest::newRow("line, at U") << "line" << (Doubles{0, 1, 1, 0, 0} + lineTail) << Doubles{U, -U};
    QTest::newRow("parabola") << "parabola" << Doubles{0, 0.5, -1, -2, -5, 5} << (wide + Doubles{U, -U});
    QTest::newRow("parabola along y") << "parabola" << Doubles{1, -2, 0, 1, -5, 5} << wide;
    QTest::newRow("parabola, vertex") << "parabola" << Doubles{2, 1, -1, 0.75, -5, 5} << (wide + Doubles{U});
    QTest::newRow("parabola, vertex, down") << "parabola" << Doubles{3, -1, 2, -2, -5, 5} << (wide + Doubles{-U});
    // The ellipse spans x from -4 to 4. The samples go just outside, onto and just inside an end,
    // where rounding under the root could change the number of values.
    QTest::newRow("ellipse") << "ellipse" << Doubles{0, 0, 4, 2}
                             << Doubles{-4.0001, -4, -3.999, -2, 0, 1.3, 3.9999999, 4, 4.5};
    // With centre 1 and half-axis -2 the ellipse spans x from -1 to 3. Both ends are samples, so a
    // negative half-axis has to work as its size does.
    QTest::newRow("ellipse, moved, negative a") << "ellipse" << Doubles{1, -0.5, -2, 3} << Doubles{-1, -0.2, 1, 2.5, 3};
    // The branches begin at x = -1 and x = 1. The samples -0.999, 0 and 0.999 fall into the gap
    // between them, where the curve has no point.
    QTest::newRow("hyperbola") << "hyperbola" << Doubles{0, 0, 0, 1, 1, -5, 5}
                               << Doubles{-3, -1, -0.999, 0, 0.999, 1, 1.0001, 2.2, U, -U};
    QTest::newRow("hyperbola, moved") << "hyperbola" << Doubles{1, 1, -2, 2, 0.5, -5, 5} << Doubles{-2, 0, 3, 3.5, 6};
    QTest::newRow("exponential") << "explog" << Doubles{0, 1, 2.718281828459045, 1, 0, 0, -2, 2}
                                 << (wide + Doubles{U, -U});
    QTest::newRow("exponential, base 2") << "explog" << Doubles{0, -1.5, 2, 0.5, 1, 3, -2, 2} << (wide + Doubles{U});
    QTest::newRow("logarithm") << "explog" << Doubles{1, 1, 2.718281828459045, 1, 0, 0, -2, 2}
                               << Doubles{-1, 0, 1e-9, 0.5, 1, 2.2, U, -U};
    QTest::newRow("logarithm, base 10, k < 0") << "explog" << Doubles{1, -2, 10, -2, 1, 0.5, -2, 2}
                                               << Doubles{-3, 0, 0.5, 0.6, U};
    QTest::newRow("sine, pi unit") << "sincos" << Doubles{0, 1, 1, 0, 0, 1, 0, 2} << wide;
    QTest::newRow("cosine") << "sincos" << Doubles{1, 2, 0.5, 0.25, -1, 0, -5, 5} << wide;
    QTest::newRow("arcsine, pi unit") << "asin" << Doubles{0, 1, -1, 1} << Doubles{-1.1, -1, -0.5, 0, 0.7, 1, 1.2};
    // Two separate reasons for no value: -0.6 has an arccosine but lies below the stored start of
    // -0.5, and 1.5 lies inside the stored range but has no arccosine.
    QTest::newRow("arccosine, cut range") << "asin" << Doubles{1, 0, -0.5, 2} << Doubles{-0.6, -0.5, 0, 1, 1.5};
    // In the pi unit the poles stand at -0.5 and 0.5. The samples come close to them from inside
    // and also step outside the stored range.
    QTest::newRow("tangent, pi unit") << "tan" << Doubles{0, 1, -5, 5, -0.5, 0.5}
                                      << Doubles{-0.6, -0.49, -0.25, 0, 0.3, 0.45, 0.51};
    QTest::newRow("cotangent") << "tan" << Doubles{1, 0, -5, 5, -1.5, 1.5} << Doubles{-1.4, -0.1, 0.2, 1.5, 2};
    QTest::newRow("arctangent, pi unit") << "tan" << Doubles{2, 1, -5, 5, -0.5, 0.5} << Doubles{-6, -5, 0, 1, 5};
    QTest::newRow("arccotangent") << "tan" << Doubles{3, 0, -5, 5, 0, 3.2} << Doubles{-5, -1, 0, 2.5};
}

void tst_AnalyticArgu::valuesAgainstMpmath()
{
    QFETCH(QString, name);
    QFETCH(Doubles, fields);
    QFETCH(Doubles, samples);
    Argu argu = make(name, fields);
    QStringList cases;
    QStringList fieldTexts;
    for (double f : fields)
        fieldTexts << number(f);
    // One line per sample, holding the kind, all its fields and the sample: the row "point" sends
    // "point 1 2 -1", "point 1 2 0" and "point 1 2 3".
    for (double s : samples)
        cases << name + ' ' + fieldTexts.join(' ') + ' ' + number(s);
    QProcess python;
    python.start(QStringLiteral(DRAVIX_TEST_PYTHON), {QStringLiteral(DRAVIX_CURVE_ORACLE)});
    QVERIFY(python.waitForStarted(10000));
    python.write(cases.join('\n').toUtf8() + '\n');
    // Closing the channel gives the script the end of its input. The wait below has no time limit,
    // so a script that reads until that end would otherwise keep the test waiting for ever.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(-1));
    // Exit code 77 means that the script cannot run here. It has to be tested before the
    // comparison with 0, or a machine without mpmath would report a failure instead of a skipped
    // test.
    if (python.exitCode() == 77)
        QSKIP("python3-mpmath is not installed");
    QCOMPARE(python.exitCode(), 0);
    const QStringList answers = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Holds the answers to one line per sample, so that answers[i] below exists and belongs to
    // samples[i].
    QCOMPARE(answers.size(), samples.size());
    for (int i = 0; i < samples.size(); ++i) {
        const QStringList expected = answers[i].split(' ');
        const Sample got = at(*argu, samples[i]);
        const QString where = QStringLiteral("s = %1: %2 against %3 %4 %5")
                                  .arg(number(samples[i]), answers[i])
                                  .arg(got.count)
                                  .arg(number(got.first), number(got.second));
        // The count is checked first because it decides what else the line holds: with 0 there may
        // be no further parts, and the checks below read parts 1 and 2 only when the counts agree
        // on them.
        QVERIFY2(got.count == expected[0].toInt(), qPrintable(where));
        if (got.count >= 1)
            QVERIFY2(close(got.first, expected[1].toDouble()), qPrintable(where));
        if (got.count == 2)
            QVERIFY2(close(got.second, expected[2].toDouble()), qPrintable(where));
    }
}

// A stored form or type byte no page offers evaluates as form 0.
void tst_AnalyticArgu::unknownFormsEvaluateAsFormZero_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Doubles>("fields");
    QTest::addColumn<int>("byte");
    QTest::newRow("line form 7") << "line" << Doubles{7, 2, -3, 1.5, 9, 0, 0, -5, 5, -5, 5} << 7;
    QTest::newRow("parabola form 9") << "parabola" << Doubles{9, 0.5, -1, -2, -5, 5} << 9;
    QTest::newRow("hyperbola form 200") << "hyperbola" << Doubles{200, 0, 0, 1, 1, -5, 5} << 200;
    QTest::newRow("explog type 5") << "explog" << Doubles{5, 1, 2, 1, 0, 0, -2, 2} << 5;
    QTest::newRow("sincos type 3") << "sincos" << Doubles{3, 1, 1, 0, 0, 1, 0, 2} << 3;
    QTest::newRow("tan type 9") << "tan" << Doubles{9, 1, -5, 5, -0.5, 0.5} << 9;
}

void tst_AnalyticArgu::unknownFormsEvaluateAsFormZero()
{
    QFETCH(QString, name);
    QFETCH(Doubles, fields);
    QFETCH(int, byte);
    Argu odd = make(name, fields);
    Doubles zero = fields;
    // In all rows the first field is the form or type byte, so the second object differs from the
    // first in that byte alone.
    zero[0] = 0;
    Argu plain = make(name, zero);
    // The parabola's forms 1 and 3 are inverse. An unknown odd form such as 9 must not count as
    // one, or the curve would be sampled along the wrong axis.
    QVERIFY(!odd->IsInverseForm());
    for (double s : {-2.5, -1.0, 0.0, 0.3, 1.0, 1.5, 4.0}) {
        const Sample a = at(*odd, s), b = at(*plain, s);
        QCOMPARE(a.count, b.count);
        if (a.count > 0)
            QCOMPARE(a.first, b.first);
    }
    // The byte itself is kept as it was stored.
    QCOMPARE(quint8(save(odd.get()).at(6)), quint8(byte));
}

// --- ranges --------------------------------------------------------------------------------

void tst_AnalyticArgu::drawRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Doubles>("fields");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<Doubles>("ranges"); // s min, s max, v min, v max
    // The hyperbola's half-width at y = 2.2, about 2.417. That is less than the 3.2 of the x axis,
    // so the height limits this curve and not the width.
    const double r = std::sqrt(1 + 2.2 * 2.2);
    // The line is y = -x. The x axis would allow 3.2, but there y would be -3.2, so the samples
    // shrink to where y stays within 2.2.
    QTest::newRow("default line: the y values limit it") << "line" << Doubles{0, 1, 1, 0, 0, 0, 0, -5, 5, -5, 5}
                                                         << true << Doubles{-2.2, 2.2, -2.2, 2.2};
    // An upright line has a single x, so its sample range shrinks to the point 0.5 and the y limit
    // gives the values from 0 to 1.
    QTest::newRow("vertical line, y limited") << "line" << Doubles{0, 2, 0, -1, 0, 0, 1, -5, 5, 0, 1} << true
                                              << Doubles{0.5, 0.5, 0, 1};
    // The line x = 4 stands to the right of the axis end at 3.2, so no range is answered.
    QTest::newRow("vertical line outside the axes") << "line" << Doubles{0, 1, 0, -4, 0, 0, 0, -5, 5, -5, 5}
                                                    << false << Doubles{};
    QTest::newRow("line with x limits") << "line" << Doubles{1, 0.5, 0, 0, 0, 1, 0, -1, 2, -5, 5} << true
                                        << Doubles{-1, 2, -0.5, 1};
    // x*x reaches the top of the axes, 2.2, at about 1.483. The lower value is the vertex at 0 and
    // not the axis end at -2.2.
    QTest::newRow("parabola x*x") << "parabola" << Doubles{0, 1, 0, 0, -5, 5} << true
                                  << Doubles{-std::sqrt(2.2), std::sqrt(2.2), 0, 2.2};
    // The vertex lies at y = 3, above 2.2, and the parabola opens upwards.
    QTest::newRow("parabola out of sight") << "parabola" << Doubles{0, 1, 0, 3, -5, 5} << false << Doubles{};
    QTest::newRow("ellipse wider than the axes") << "ellipse" << Doubles{0, 0, 4, 2} << true
                                                 << Doubles{-3.2, 3.2, -2, 2};
    // Each branch of the hyperbola reaches x = ±sqrt(1 + 2.2²) at the top
    // and bottom of the axis box.
    QTest::newRow("hyperbola") << "hyperbola" << Doubles{0, 0, 0, 1, 1, -5, 5} << true << Doubles{-r, r, -2.2, 2.2};
    // Two limits meet here: the stored start of -2 gives the lower end, with the value 0.135, and
    // the axis top of 2.2 gives the upper end, at ln 2.2 or about 0.788.
    QTest::newRow("exponential") << "explog" << Doubles{0, 1, 2.718281828459045, 1, 0, 0, -2, 2} << true
                                 << Doubles{-2, std::log(2.2), std::exp(-2.0), 2.2};
    // The axis bottom of -2.2 cuts the left side at about 0.111, where the logarithm falls below
    // it. On the right the x axis ends first, at 3.2, with the value 1.163.
    QTest::newRow("logarithm") << "explog" << Doubles{1, 1, 2.718281828459045, 1, 0, 0, -5, 5} << true
                               << Doubles{std::exp(-2.2), 3.2, -2.2, std::log(3.2)};
    QTest::newRow("sine over one period") << "sincos" << Doubles{0, 1, 1, 0, 0, 1, 0, 2} << true
                                          << Doubles{0, 2, -1, 1};
    QTest::newRow("arcsine") << "asin" << Doubles{0, 0, -1, 1} << true << Doubles{-1, 1, -DX_PI_2, DX_PI_2};
    // The tangent grows without bound towards both ends of its stored range, so the values are cut
    // to the axes while the samples keep the stored ends.
    QTest::newRow("tangent") << "tan" << Doubles{0, 1, -5, 5, -0.5, 0.5} << true << Doubles{-0.5, 0.5, -2.2, 2.2};
}

void tst_AnalyticArgu::drawRanges()
{
    QFETCH(QString, name);
    QFETCH(Doubles, fields);
    QFETCH(bool, shows);
    QFETCH(Doubles, ranges);
    Argu argu = make(name, fields);
    double sMin = 0, sMax = 0, vMin = 0, vMax = 0;
    QCOMPARE(argu->GetDrawRange(sMin, sMax, vMin, vMax, m_system.get()), shows);
    // Without a visible part the four outputs mean nothing, and the row holds no ranges to
    // compare.
    if (!shows)
        return;
    const Doubles got{sMin, sMax, vMin, vMax};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(close(got[i], ranges[i]) || std::abs(got[i] - ranges[i]) < 1e-12,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(i).arg(number(got[i]), number(ranges[i]))));
}

void tst_AnalyticArgu::tangentBreaks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pi");
    QTest::addColumn<double>("previous");
    QTest::addColumn<double>("current");
    QTest::addColumn<bool>("broken");
    // The types are 0 for tan, 1 for cot and 2 for arctan. In the pi unit cot has its poles at the
    // whole numbers and tan half-way between them, so the same step across 0 breaks one and not
    // the other.
    QTest::newRow("cot across 0") << 1 << 1 << -0.001 << 0.001 << true;
    QTest::newRow("cot within a period") << 1 << 1 << 0.1 << 0.2 << false;
    QTest::newRow("cot across 1") << 1 << 1 << 0.999 << 1.001 << true;
    QTest::newRow("tan across 0") << 0 << 1 << -0.001 << 0.001 << false;
    QTest::newRow("tan inside (-0.5, 0.5)") << 0 << 1 << -0.499 << 0.499 << false;
    QTest::newRow("tan across 0.5") << 0 << 1 << 0.499 << 0.501 << true;
    QTest::newRow("tan across -0.5") << 0 << 1 << -0.501 << -0.499 << true;
    // Half of pi is about 1.5708, which lies between these two samples; the next row stops at
    // 1.57, just before it.
    QTest::newRow("tan in radians across pi/2") << 0 << 0 << 1.57 << 1.572 << true;
    QTest::newRow("tan in radians below pi/2") << 0 << 0 << 1.5 << 1.57 << false;
    QTest::newRow("arctan never") << 2 << 1 << -0.001 << 0.001 << false;
}

void tst_AnalyticArgu::tangentBreaks()
{
    QFETCH(int, type);
    QFETCH(int, pi);
    QFETCH(double, previous);
    QFETCH(double, current);
    QFETCH(bool, broken);
    // The stored range -2 to 2 holds all the pairs of the table, so its ends play no part in a
    // break.
    Argu argu = make("tan", {double(type), double(pi), -5, 5, -2, 2});
    QCOMPARE(argu->CheckBreak(previous, current), broken);
}

// The inverse queries the ranges are built from.
void tst_AnalyticArgu::inverseQueries()
{
    double a = 0, b = 0;
    Argu parabola = make("parabola", {0, 1, 0, -1, -5, 5});
    // GetX answers how many x belong to a y, the smaller x first. For y = x*x - 1 the value 3
    // gives -2 and 2, the vertex value -1 gives one x, and -2 lies below the curve and gives none.
    QCOMPARE(parabola->GetX(a, b, 3), 2);
    QCOMPARE(a, -2.0);
    QCOMPARE(b, 2.0);
    QCOMPARE(parabola->GetX(a, b, -1), 1);
    QCOMPARE(parabola->GetX(a, b, -2), 0);
    // An unbounded y counts as reached only on the side to which the parabola opens: two x at U,
    // none at -U.
    QCOMPARE(parabola->GetX(a, b, U), 2);
    QCOMPARE(parabola->GetX(a, b, -U), 0);
    Argu vertex = make("parabola", {2, 1, 2, 0.5, -5, 5}); // (x - 1)² = (y - 2)
    // With the stored 0.5 the curve is (x - 1)² = y - 2. At y = 6 the right side is 4, so x is 1 -
    // 2 = -1 and 1 + 2 = 3.
    QCOMPARE(vertex->GetX(a, b, 6), 2);
    QCOMPARE(a, -1.0);
    QCOMPARE(b, 3.0);
    Argu ellipse = make("ellipse", {0, 0, 4, 2});
    // At the top of the ellipse both solutions fall together, and they must be counted as one x.
    QCOMPARE(ellipse->GetX(a, b, 2), 1);
    QCOMPARE(a, 0.0);
    QCOMPARE(ellipse->GetX(a, b, 2.5), 0);
    Argu hyperbola = make("hyperbola", {0, 0, 0, 1, 1, -5, 5});
    QCOMPARE(hyperbola->GetX(a, b, 0), 2);
    QCOMPARE(a, -1.0);
    QCOMPARE(b, 1.0);
    Argu log = make("explog", {1, 1, 10, 1, 0, 0, -5, 5});
    QCOMPARE(log->GetX(a, b, 2), 1);
    QVERIFY(close(a, 100));
    Argu exp = make("explog", {0, 1, 2, 1, 0, 1, -5, 5}); // 2^x + 1
    // The curve 2^x + 1 stays above 1. A y of 0.5 has no x, 1 itself is met only at -U, and 9
    // gives 2^x = 8, so x = 3.
    QCOMPARE(exp->GetX(a, b, 0.5), 0);
    QCOMPARE(exp->GetX(a, b, 1), 1);
    QCOMPARE(a, -U);
    QCOMPARE(exp->GetX(a, b, 9), 1);
    QVERIFY(close(a, 3));
    Argu sine = make("sincos", {0, 1, 1, 0, 0, 1, 0, 2});
    // -1 is a different answer from 0: the curve does meet y = 0, but at endlessly many x, so no
    // count can be given. A caller has to tell the two apart.
    QCOMPARE(sine->GetX(a, b, 0), -1);
    QCOMPARE(sine->X(0), 0.0);
    QCOMPARE(parabola->Y(3), 8.0);
    // Inverse forms sample along the page y.
    QVERIFY(make("parabola", {1, 1, 0, 0, -5, 5})->IsInverseForm());
    QVERIFY(make("parabola", {3, 1, 0, 1, -5, 5})->IsInverseForm());
    QVERIFY(!make("parabola", {2, 1, 0, 1, -5, 5})->IsInverseForm());
    QVERIFY(make("hyperbola", {1, 0, 0, 1, 1, -5, 5})->IsInverseForm());
}

void tst_AnalyticArgu::outRangeKeys()
{
    QCOMPARE(make("point", {1, 2})->GetOutRangeKey(), QStringLiteral("IDS_GEOMETRY_ANALYTIC_POINT_OUTRANGE"));
    QCOMPARE(make("explog", {1, 1, 2, 1, 0, 0, -2, 2})->GetOutRangeKey(),
             QStringLiteral("IDS_GEOMETRY_ANALYTIC_LOG_OUTRANGE"));
    QCOMPARE(make("sincos", {1, 1, 1, 0, 0, 1, 0, 2})->GetOutRangeKey(),
             QStringLiteral("IDS_GEOMETRY_ANALYTIC_COS_OUTRANGE"));
    QCOMPARE(make("asin", {0, 1, -1, 1})->GetOutRangeKey(), QStringLiteral("IDS_GEOMETRY_ANALYTIC_ARCSIN_OUTRANGE"));
    QCOMPARE(make("tan", {1, 1, -5, 5, -1, 1})->GetOutRangeKey(), QStringLiteral("IDS_GEOMETRY_ANALYTIC_CTG_OUTRANGE"));
    // Type 7 is none of the four types and answers the arccotangent's key, although the values of
    // an unknown type follow type 0. The text key and the evaluation have separate fallbacks.
    QCOMPARE(make("tan", {7, 1, -5, 5, -1, 1})->GetOutRangeKey(),
             QStringLiteral("IDS_GEOMETRY_ANALYTIC_ARCCTG_OUTRANGE"));
    CAnalyticGeometryArgu_PolarCurve polar;
    QCOMPARE(polar.GetOutRangeKey(), QStringLiteral("IDS_GEOMETRY_ANALYTIC_CURVE_OUTRANGE"));
}

// --- records -------------------------------------------------------------------------------

void tst_AnalyticArgu::fixedRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("windows");
    // The lengths are written out and not summed from the layouts, so a field added to a class and
    // its layout alike still shows up as a changed record. For sincos, 2 bytes and 6 doubles make
    // 50.
    const QPair<const char*, int> lengths[] = {{"point", 16}, {"line", 67}, {"parabola", 41},
                                               {"ellipse", 32}, {"hyperbola", 49}, {"explog", 57},
                                               {"sincos", 50}, {"asin", 18}, {"tan", 34}};
    for (const auto& [name, length] : lengths)
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, windows ? "nlf" : "native")))
                << QString(name) << length << windows;
}

// The defaults write their constant length; every field read back writes
// the same bytes, in both flavours.
void tst_AnalyticArgu::fixedRecords()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(bool, windows);
    // The flag has to be set before the first save, because it selects the flavour for reading and
    // writing alike.
    g_bNlfFileFlag = windows;
    const Kind& k = kind(name);
    Argu fresh(k.make());
    const QByteArray defaults = save(fresh.get());
    QCOMPARE(qFromLittleEndian<quint16>(defaults.constData()), quint16(DX_TAG_ANALYTIC_ARGU));
    QCOMPARE(int(qFromLittleEndian<quint32>(defaults.constData() + 2)), length);
    // Six bytes of tag and length, the payload and the two-byte end: a point takes 6 + 16 + 2 =
    // 24.
    QCOMPARE(defaults.size(), 6 + length + 2);
    QCOMPARE(defaults.right(2).toHex(), QByteArray("0000"));
    Doubles fields;
    // Each field gets a value of its own, so two fields read in swapped order change the bytes.
    // For the line the bytes at positions 0, 5 and 6 become 1, 186 and 223; the 1e-7 fills the low
    // digits of the doubles.
    for (int i = 0; k.layout[i]; ++i)
        fields << (k.layout[i] == 'b' ? double((i * 37 + 1) % 256) : -1.25 * i + 1e-7);
    const QByteArray first = record(k, fields);
    Argu read(k.make());
    load(read.get(), first);
    QCOMPARE(save(read.get()).toHex(), first.toHex());
    // A fresh object filled by Assign alone must write the same bytes, so a field that Assign
    // forgot would show here.
    Argu copy(k.make());
    copy->Assign(read.get());
    QCOMPARE(save(copy.get()).toHex(), first.toHex());
    g_bNlfFileFlag = false;
}

// A short record leaves the fields; other tags are newer data; the last
// whole record wins.
void tst_AnalyticArgu::recordEdges()
{
    CAnalyticGeometryArgu_Point point;
    g_bMissingHigherInfo = false;
    // The payload holds 8 bytes where a point needs 16. Neither coordinate is taken, not even the
    // one that is there, and a known tag that is too short does not count as newer data.
    load(&point, Bytes().block(DX_TAG_ANALYTIC_ARGU, f64(7)).end());
    QCOMPARE(point.m_dX, 1.0);
    QCOMPARE(point.m_dY, 2.0);
    QVERIFY(!g_bMissingHigherInfo);
    // The unknown tag 2011 comes first: its block has to be passed over by its length so that the
    // known block behind it is still found.
    load(&point, Bytes().block(2011, f64(7)).block(DX_TAG_ANALYTIC_ARGU, f64(3) + f64(4)).end());
    QVERIFY(g_bMissingHigherInfo);
    QCOMPARE(point.m_dX, 3.0);
    QCOMPARE(point.m_dY, 4.0);
    g_bMissingHigherInfo = false;
    // Cut inside the block: nothing read, nothing taken.
    const QByteArray cut = record(kind("point"), {5, 6}).left(12);
    load(&point, cut);
    QCOMPARE(point.m_dX, 3.0);
}

// The page values carry every field one to one; flags as 0 or 1.
void tst_AnalyticArgu::pageValuesBothWays()
{
    Argu line = make("line", {3, 1, 2, 3, 4, 1, 0, -1, 1, -2, 2});
    tagAnalyticLineValues lineValues;
    line->InitDialogData(&lineValues);
    QCOMPARE(lineValues.m_nForm, 3);
    QCOMPARE(lineValues.m_dblParam4, 4.0);
    QCOMPARE(int(lineValues.m_bLimitX), 1);
    QCOMPARE(lineValues.m_dblYTo, 2.0);
    // A default line filled only from the page. Comparing the saved bytes covers all the fields at
    // once, those not named above included.
    Argu back(kind("line").make());
    back->SaveDialogData(&lineValues);
    QCOMPARE(save(back.get()).toHex(), save(line.get()).toHex());
    // The sixth field is the pi flag, stored here as 7. The page must show it as 1.
    Argu sine = make("sincos", {1, 2, 3, 4, 5, 7, -1, 1});
    tagAnalyticSinCosValues sineValues;
    sine->InitDialogData(&sineValues);
    QCOMPARE(int(sineValues.m_bPi), 1);
    QCOMPARE(sineValues.m_nForm, 1);
    // Pages of another kind are left alone.
    tagAnalyticPointValues pointValues;
    sine->InitDialogData(&pointValues);
    QCOMPARE(pointValues.m_dblX, 0.0);
}

// --- typed kinds ---------------------------------------------------------------------------

void tst_AnalyticArgu::typedValues()
{
    CAnalyticGeometryArgu_DigitalCurve square;
    square.m_strExpr = QStringLiteral("x*x");
    // The code is what gets evaluated and m_strExpr is only its text. SetCode's first argument is
    // the slot: a curve with one expression uses slot 0, an EquationCurve uses 0 for x and 1 for
    // y.
    square.SetCode(0, compile(square.m_strExpr, "x"));
    QVERIFY(square.HasCode());
    for (double s : {-5.0, -1.5, 0.0, 0.3, 2.0, 5.0}) {
        const Sample got = at(square, s);
        QCOMPARE(got.count, 1);
        QCOMPARE(got.first, s * s);
    }
    // A new curve ends at 5, and that end still belongs to it, as the loop above shows; the first
    // sample beyond has no value.
    QCOMPARE(at(square, 5.01).count, 0);
    double sMin = 0, sMax = 0, vMin = 0, vMax = 0;
    QVERIFY(square.GetDrawRange(sMin, sMax, vMin, vMax, m_system.get()));
    // A typed expression is not solved for x, so the samples cover the whole x axis. The
    // fixed-form parabola x*x stops at 1.483 instead, since there the inverse is known.
    QCOMPARE(Doubles({sMin, sMax, vMin, vMax}), Doubles({-3.2, 3.2, -2.2, 2.2}));

    // x = f(y): sampled along y.
    CAnalyticGeometryArgu_DigitalCurve diagonal;
    diagonal.m_byType = 1;
    diagonal.SetCode(0, compile("y", "y"));
    QVERIFY(diagonal.IsInverseForm());
    QCOMPARE(at(diagonal, 1.5).first, 1.5);
    QVERIFY(diagonal.GetDrawRange(sMin, sMax, vMin, vMax, m_system.get()));
    // The samples run along y, so the y axis with its 2.2 limits them and not the x axis with 3.2.
    QCOMPARE(Doubles({sMin, sMax}), Doubles({-2.2, 2.2}));

    // r = 1 with the pi unit on [0, 2]: the unit circle, page y first.
    CAnalyticGeometryArgu_PolarCurve circle;
    circle.m_dMin = 0;
    circle.m_dMax = 2;
    circle.SetCode(0, compile("1", "w"));
    for (double s : {0.0, 0.25, 0.5, 1.0, 1.75, 2.0}) {
        const Sample got = at(circle, s);
        QCOMPARE(got.count, 1);
        // The pi unit is on by default, so s = 0.25 is the angle pi/4 and both coordinates are
        // about 0.707.
        QVERIFY(close(got.first, std::sin(s * DX_PI)));
        QVERIFY(close(got.second, std::cos(s * DX_PI)));
    }
    // The angle's range is not cut to the x axis.
    QVERIFY(circle.GetDrawRange(sMin, sMax, vMin, vMax, m_system.get()));
    QCOMPARE(Doubles({sMin, sMax}), Doubles({0, 2}));
    // w = f(r): r = s, the angle from the expression.
    CAnalyticGeometryArgu_PolarCurve spiral;
    spiral.m_byType = 1;
    spiral.m_bPiUnit = 0;
    spiral.SetCode(0, compile("r", "r"));
    const Sample turn = at(spiral, 2);
    QVERIFY(close(turn.first, 2 * std::cos(2.0)));
    QVERIFY(close(turn.second, 2 * std::sin(2.0)));

    // x(t) = t, y(t) = t only on [0, 1], whatever the axes show.
    CAnalyticGeometryArgu_EquationCurve line;
    line.m_dMin = 0;
    line.m_dMax = 1;
    line.SetCode(0, compile("t", "t"));
    line.SetCode(1, compile("t", "t"));
    QVERIFY(line.IsParametric());
    const Sample mid = at(line, 0.5);
    QCOMPARE(mid.count, 1);
    QCOMPARE(mid.first, 0.5);
    QCOMPARE(mid.second, 0.5);
    QCOMPARE(at(line, -0.1).count, 0);
    QCOMPARE(at(line, 1.1).count, 0);
    line.m_dMin = -1000;
    line.m_dMax = 1000;
    QVERIFY(line.GetDrawRange(sMin, sMax, vMin, vMax, m_system.get()));
    // t is no page coordinate, so cutting its range to what the axes show would lose parts of the
    // curve. The stored range comes back unchanged.
    QCOMPARE(Doubles({sMin, sMax}), Doubles({-1000, 1000}));

    // Two codes, sample after sample: x(t) from the first, y(t) from the
    // second, a function of the checked kind among them.
    CAnalyticGeometryArgu_EquationCurve pair;
    pair.m_dMin = -10;
    pair.m_dMax = 10;
    pair.SetCode(0, compile("t*t - int(t)", "t"));
    pair.SetCode(1, compile("3 - t", "t"));
    // -2.5 comes first and last: the same answer must come again after other samples have been
    // through both codes.
    for (double t : {-2.5, 0.25, 1.5, 4.0, -2.5}) {
        const Sample got = at(pair, t);
        QCOMPARE(got.count, 1);
        // int rounds down and does not cut towards zero. At t = -2.5 it gives -3, so the value is
        // 6.25 + 3 = 9.25; cutting would give 8.25.
        QCOMPARE(got.second, t * t - std::floor(t));
        QCOMPARE(got.first, 3 - t);
    }
    // A form changed with the code kept: the variable's new name holds.
    CAnalyticGeometryArgu_DigitalCurve swapped;
    swapped.SetCode(0, compile("y*2", "y"));
    // Form 0 offers the variable x, and the kept code asks for y, so there is no value. Form 1
    // offers y and the same code gives 1.5 * 2 = 3. The variable must be looked up by the present
    // form at each sample.
    QCOMPARE(at(swapped, 1.5).count, 0);
    swapped.m_byType = 1;
    QCOMPARE(at(swapped, 1.5).first, 3.0);
    swapped.m_byType = 0;
    QCOMPARE(at(swapped, 1.5).count, 0);
}

// A sample the evaluator cannot compute has no value: the pen lifts there.
void tst_AnalyticArgu::typedWithoutValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("s");
    QTest::newRow("ln of 0") << "ln(x)" << 0.0;
    QTest::newRow("ln of a negative") << "ln(x)" << -1.0;
    QTest::newRow("sqrt of a negative") << "sqrt(x)" << -4.0;
    QTest::newRow("division by 0") << "1/x" << 0.0;
}

void tst_AnalyticArgu::typedWithoutValue()
{
    QFETCH(QString, text);
    QFETCH(double, s);
    CAnalyticGeometryArgu_DigitalCurve curve;
    curve.m_strExpr = text;
    curve.SetCode(0, compile(text, "x"));
    // The text compiles without trouble. The missing value comes from running the code at this one
    // sample, and the sample 1.0 below shows that the curve works elsewhere.
    QVERIFY(curve.HasCode());
    QCOMPARE(at(curve, s).count, 0);
    QCOMPARE(at(curve, 1.0).count, 1);
    CAnalyticGeometryArgu_DigitalCurve none;
    QCOMPARE(at(none, 1.0).count, 0);
    CAnalyticGeometryArgu_EquationCurve half;
    half.SetCode(0, compile("t", "t"));
    // Only x has code. A parametric point needs both expressions, so one alone gives no value.
    QCOMPARE(at(half, 1.0).count, 0);
}

void tst_AnalyticArgu::typedRecords_data()
{
    QTest::addColumn<int>("kind"); // 761, 762, 763
    QTest::addColumn<bool>("windows");
    for (int kind : {761, 762, 763})
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind).arg(windows ? "nlf" : "native")))
                << kind << windows;
}

// Written, read and written again: the same bytes, with the code.
void tst_AnalyticArgu::typedRecords()
{
    QFETCH(int, kind);
    QFETCH(bool, windows);
    g_bNlfFileFlag = windows;
    std::unique_ptr<CAnalyticGeometryArgu_Typed> first, second;
    if (kind == 761) {
        auto* c = new CAnalyticGeometryArgu_DigitalCurve;
        c->m_byType = 1;
        c->m_strExpr = QStringLiteral("sin(y)*2");
        c->SetCode(0, compile(c->m_strExpr, "y"));
        first.reset(c);
        second.reset(new CAnalyticGeometryArgu_DigitalCurve);
    } else if (kind == 762) {
        auto* c = new CAnalyticGeometryArgu_PolarCurve;
        c->m_strExpr = QStringLiteral("1+cos(w)");
        c->m_bPiUnit = 0;
        c->SetCode(0, compile(c->m_strExpr, "w"));
        first.reset(c);
        second.reset(new CAnalyticGeometryArgu_PolarCurve);
    } else {
        auto* c = new CAnalyticGeometryArgu_EquationCurve;
        c->m_strExprX = QStringLiteral("cos(t)");
        c->m_strExprY = QStringLiteral("sin(2*t)");
        c->SetCode(0, compile(c->m_strExprX, "t"));
        c->SetCode(1, compile(c->m_strExprY, "t"));
        first.reset(c);
        second.reset(new CAnalyticGeometryArgu_EquationCurve);
    }
    // The limits belong to the shared base class and are written with each kind. The samples below
    // lie inside them, so the expressions are really evaluated.
    first->m_dMin = -2.5;
    first->m_dMax = 7;
    QVERIFY(first->HasCode());
    const QByteArray bytes = save(first.get());
    load(second.get(), bytes);
    // Code that came out of the record must pass the check of stored code with the variable of the
    // kind and form that were read: y for the first kind, since its form is 1.
    QVERIFY(second->HasCode());
    QCOMPARE(save(second.get()).toHex(), bytes.toHex());
    for (double s : {-1.0, 0.5, 3.0}) {
        const Sample a = at(*first, s), b = at(*second, s);
        QCOMPARE(b.count, a.count);
        QCOMPARE(b.first, a.first);
        QCOMPARE(b.second, a.second);
    }
    g_bNlfFileFlag = false;
}

void tst_AnalyticArgu::storedCodeChecked_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasCode");
    QTest::addColumn<double>("at2"); // value at x = 2, NaN without one
    // Only fills the column. Rows with this value have hasCode false, and their value is not
    // compared.
    const double none = std::nan("");
    QTest::newRow("good code") << compile("x*x", "x") << "x*x" << true << 4.0;
    // The length is given because there is a zero byte inside, at which a plain C string would
    // end.
    QTest::newRow("garbage compiled again from its text") << QByteArray("\xff\x01\x7f\x00\x33", 5) << "x+1" << true
                                                          << 3.0;
    QTest::newRow("code of another text kept out") << QByteArray(200, '\x09') << "x*3" << true << 6.0;
    QTest::newRow("no code, text compiled") << QByteArray() << "x-5" << true << -3.0;
    QTest::newRow("no code, no text") << QByteArray() << "" << false << none;
    QTest::newRow("garbage, text does not compile") << QByteArray("\x01\x02", 2) << "x+*" << false << none;
    // The curve reads x and the text names z, so compiling from the text fails too and no code is
    // left.
    QTest::newRow("unknown variable") << QByteArray() << "z*2" << false << none;
}

// Code read from a record runs only after the check of stored code with
// the curve's variable; code that fails it is compiled again from its text.
void tst_AnalyticArgu::storedCodeChecked()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, text);
    QFETCH(bool, hasCode);
    QFETCH(double, at2);
    g_bNlfFileFlag = false;
    CAnalyticGeometryArgu_DigitalCurve writer;
    writer.m_strExpr = text;
    writer.SetCode(0, code);
    const QByteArray bytes = save(&writer);
    // A second object does the reading, so the code it holds can only have come through Load.
    CAnalyticGeometryArgu_DigitalCurve curve;
    load(&curve, bytes);
    QCOMPARE(curve.m_strExpr, text);
    QCOMPARE(curve.HasCode(), hasCode);
    const Sample got = at(curve, 2);
    if (hasCode) {
        QCOMPARE(got.count, 1);
        QCOMPARE(got.first, at2);
    } else {
        QCOMPARE(got.count, 0);
    }
    // Cut anywhere, the record is refused whole and nothing runs.
    for (int cut = 7; cut < bytes.size() - 2; cut += 3) {
        CAnalyticGeometryArgu_DigitalCurve damaged;
        QByteArray shorter = bytes.left(cut);
        // The length is corrected to what is left, for example 4 at a cut of 10. The block is then
        // whole by its header, and only reading the fields can find that some are missing.
        qToLittleEndian(quint32(cut - 6), shorter.data() + 2);
        load(&damaged, shorter + Bytes().end().data());
        // Code may stand only together with the complete text; code beside a shortened text would
        // draw something other than the page shows.
        QVERIFY(!damaged.HasCode() || damaged.m_strExpr == text);
    }
}

// Each parameter object owns its code: a copy's code outlives the source,
// and Assign carries the texts, not the code.
void tst_AnalyticArgu::typedCopiesOwnCode()
{
    CAnalyticGeometryArgu_EquationCurve copy;
    {
        CAnalyticGeometryArgu_EquationCurve source;
        source.m_strExprX = QStringLiteral("t");
        source.SetCode(0, compile("t", "t"));
        source.SetCode(1, compile("t*t", "t"));
        copy.Assign(&source);
        QVERIFY(!copy.HasCode());
        QCOMPARE(copy.m_strExprX, QStringLiteral("t"));
        // Copies the code while the source still lives. The sample is taken after the closing
        // brace, when the source is gone, so code merely shared by pointer would be read after its
        // end.
        copy.CopyCode(&source);
    }
    const Sample got = at(copy, 3);
    QCOMPARE(got.count, 1);
    // Slot 1 holds t*t and lands in first, slot 0 holds t and lands in second.
    QCOMPARE(got.first, 9.0);
    QCOMPARE(got.second, 3.0);
    copy.ResetContent();
    QVERIFY(!copy.HasCode());
}

// One run of an expression on the evaluator's full path (a function the
// decoded plan does not cover wraps it), on a fresh variable named letter:
// the value, or none. The code is compiled with the letter it was written
// for, so that a form changed since reads an unknown variable, as a curve's
// kept code does.
bool interpret(const QString& text, const QString& writtenFor, const QString& letter, double value, double& out)
{
    const QByteArray code = compile(QStringLiteral("iff(1>0, (%1), 0)").arg(text), writtenFor);
    CVariableList vars;
    vars.append(CVariable(letter, CVariable::TypeNumber));
    // The value goes into the list's own element, since append stored a copy of the variable.
    vars[0].m_value.dValue = value;
    CRunExpr run;
    run.m_pVariables = &vars;
    tagValue v;
    const short kind = run.CalcExpr(code.constData(), code.size(), v);
    // Only the answer kinds 3 and 5 are taken to carry a number in dValue. Infinity and NaN count
    // as no value, so an overflow such as 1e200 squared ends here as well.
    if ((kind != 3 && kind != 5) || !std::isfinite(v.dValue))
        return false;
    out = v.dValue;
    return true;
}

// Compares without any tolerance: 0.0 and -0.0 differ, and a NaN equals itself when its bits are
// the same.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a typed kind answers at s, from its stored fields and texts
// (written for the letters of form 0) on the full path.
Sample interpreted(CAnalyticGeometryArgu_Typed& argu, const QStringList& texts, double s)
{
    Sample r;
    // Both ends belong to the range. A sample outside is turned away before its expression is run.
    if (s < argu.m_dMin || s > argu.m_dMax)
        return r;
    if (auto* polar = dynamic_cast<CAnalyticGeometryArgu_PolarCurve*>(&argu)) {
        const double unit = polar->m_bPiUnit ? DX_PI : 1.0;
        double value = 0;
        if (polar->m_byType == 1) {
            // The text was compiled for w but the list offers r, so a text that names w has no
            // value in this form.
            if (!interpret(texts[0], "w", "r", s, value))
                return r;
            const double w = value * unit;
            // In this form the cosine goes into first and the sine into second; in the other form
            // below it is the sine that goes into first.
            r.first = s * std::cos(w);
            r.second = s * std::sin(w);
        } else {
            const double w = s * unit;
            // The expression gets the angle in radians, already multiplied by the unit. With the
            // pi unit and s = 0.5 it sees 1.5708, so 2 + cos(w) gives a radius of 2.
            if (!interpret(texts[0], "w", "w", w, value))
                return r;
            r.first = value * std::sin(w);
            r.second = value * std::cos(w);
        }
        r.count = 1;
    } else if (dynamic_cast<CAnalyticGeometryArgu_EquationCurve*>(&argu)) {
        // When x has a value and y has none, second is already filled although count is 0. Whoever
        // compares must look at count before the values.
        r.count = interpret(texts[0], "t", "t", s, r.second) && interpret(texts[1], "t", "t", s, r.first) ? 1 : 0;
    } else {
        r.count = interpret(texts[0], "x", argu.m_byType == 1 ? "y" : "x", s, r.first) ? 1 : 0;
    }
    return r;
}

// The typed kinds run each code on its decoded plan, checked once for the
// code and the variable's name: their samples must be the interpreter's,
// values and samples without a value alike, also after the code, the form
// or the whole record changed between samples.
void tst_AnalyticArgu::typedSamplesAsTheInterpreter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pi");
    QTest::addColumn<QStringList>("texts");  // as typed for form 0
    QTest::addColumn<QStringList>("others"); // the code put in later
    QTest::addColumn<Doubles>("samples");
    // The ends are chosen for overflow: 1e200 is inside the limits set by the test but its square
    // is not finite, while 2e300 and -3e300 lie outside the limits of 1e300.
    const Doubles wide{-1e200, -7.5, -2.0, -0.5, 0.0, 1e-300, 0.5, 1.0, 3.0, 4.75, 1e15, 1e200, 2e300, -3e300};
    QTest::newRow("y = f(x), plan") << 761 << 0 << QStringList{"x*x - 3/x + sin(x)*2"}
                                    << QStringList{"ln(x) + sqrt(x)"} << wide;
    QTest::newRow("y = f(x), checked functions") << 761 << 0 << QStringList{"int(x) + mod(7, x) - round(x, 1)"}
                                                 << QStringList{"exp(x) * floor(x, 0.5)"} << wide;
    QTest::newRow("y = f(x), full path") << 761 << 0 << QStringList{"iff(x > 1, x, -x) + len(\"ab\")"}
                                         << QStringList{"1/x"} << wide;
    QTest::newRow("y = f(x), unsupported function") << 761 << 0 << QStringList{"getdate(x) + 1"}
                                                    << QStringList{"x"} << wide;
    QTest::newRow("r = f(w), pi unit") << 762 << 1 << QStringList{"2 + cos(w)"} << QStringList{"1/w + w % 2"}
                                       << wide;
    QTest::newRow("r = f(w), radians") << 762 << 0 << QStringList{"sqrt(w) * 3"} << QStringList{"asin(w)"} << wide;
    QTest::newRow("r = f(w), full path") << 762 << 1 << QStringList{"choose(2, w, 1, 2)"} << QStringList{"2 + cos(w)"}
                                         << wide;
    QTest::newRow("x(t), y(t)") << 763 << 0 << QStringList{"t*cos(t)", "abs(t)/(2+t*t)"}
                                << QStringList{"ln(t)", "1/(t-1)"} << wide;
    QTest::newRow("x(t), y(t), one on the full path") << 763 << 0 << QStringList{"iff(t > 0, t, 0)", "t / 3"}
                                                      << QStringList{"int(t)", "string(t) + \"\""} << wide;
}

void tst_AnalyticArgu::typedSamplesAsTheInterpreter()
{
    QFETCH(int, kind);
    QFETCH(int, pi);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, others);
    QFETCH(Doubles, samples);
    auto makeTyped = [&]() -> CAnalyticGeometryArgu_Typed* {
        switch (kind) {
        case 761: return new CAnalyticGeometryArgu_DigitalCurve;
        case 762: {
            auto* polar = new CAnalyticGeometryArgu_PolarCurve;
            polar->m_bPiUnit = quint8(pi);
            return polar;
        }
        default: return new CAnalyticGeometryArgu_EquationCurve;
        }
    };
    const QString letter = kind == 761 ? "x" : kind == 762 ? "w" : "t";
    auto setCode = [&](CAnalyticGeometryArgu_Typed& argu, const QStringList& code) {
        for (int i = 0; i < code.size(); ++i) {
            argu.SetCode(i, compile(code[i], letter));
            // A text that does not compile would give no value on both sides and agree without
            // testing anything, so empty code fails the row.
            QVERIFY2(!argu.Code(i).isEmpty(), qPrintable(code[i]));
        }
    };
    std::unique_ptr<CAnalyticGeometryArgu_Typed> argu(makeTyped());
    // Wide enough that the samples up to 1e200 reach the expression; with the default limits most
    // of the table would be turned away before it.
    argu->m_dMin = -1e300;
    argu->m_dMax = 1e300;
    setCode(*argu, texts);
    // Each sample twice, the second on a plan already made.
    auto compare = [&](const QStringList& code, const char* when) {
        for (int pass = 0; pass < 2; ++pass)
            for (double s : samples) {
                const Sample got = at(*argu, s);
                const Sample want = interpreted(*argu, code, s);
                // Values are compared only when there is one, since a sample without a value may
                // leave anything in them.
                QVERIFY2(got.count == want.count
                             && (!got.count || (sameBits(got.first, want.first) && sameBits(got.second, want.second))),
                         qPrintable(QStringLiteral("%1 at %2: %3 (%4, %5), the interpreter %6 (%7, %8)")
                                        .arg(when).arg(s).arg(got.count).arg(number(got.first))
                                        .arg(number(got.second)).arg(want.count).arg(number(want.first))
                                        .arg(number(want.second))));
            }
    };
    // And all samples at once, as the sampler takes them.
    auto compareTogether = [&](const QStringList& code, const char* when) {
        const int n = samples.size();
        // The arrays start at -1, so an entry that GetYs does not write is noticed. Unlike single
        // samples, a sample without a value must come back here with both values set to 0.
        QVector<double> first(n, -1), second(n, -1);
        QVector<int> count(n, -1);
        argu->GetYs(samples.constData(), n, first.data(), second.data(), count.data());
        for (int k = 0; k < n; ++k) {
            const Sample want = interpreted(*argu, code, samples[k]);
            QVERIFY2(count[k] == want.count && sameBits(first[k], want.count ? want.first : 0.0)
                         && sameBits(second[k], want.count ? want.second : 0.0),
                     qPrintable(QStringLiteral("%1, together, at %2: %3 (%4, %5), the interpreter %6 (%7, %8)")
                                    .arg(when).arg(samples[k]).arg(count[k]).arg(number(first[k]))
                                    .arg(number(second[k])).arg(want.count).arg(number(want.first))
                                    .arg(number(want.second))));
        }
    };
    // The batch comes first on a fresh object, so it has to prepare the code itself; the second
    // batch runs after single samples have done so. A result that depends on the order shows in
    // one of them.
    compareTogether(texts, "as set");
    compare(texts, "as set");
    compareTogether(texts, "as set");
    // An EquationCurve is left out, as its expressions read t and have no other form here.
    if (kind != 763) {
        // The other form reads another variable: the kept code finds none.
        argu->m_byType = 1;
        compare(texts, "the other form");
    compareTogether(texts, "the other form");
        argu->m_byType = 0;
        compare(texts, "form 0 again");
    }
    // Only the code changes, on an object that has just been evaluated; anything kept from the old
    // code would give the old values.
    setCode(*argu, others);
    compare(others, "other code");
    compareTogether(others, "other code");
    std::unique_ptr<CAnalyticGeometryArgu_Typed> source(makeTyped());
    setCode(*source, texts);
    // The object holds the code of others at this point, so the copy has to replace code that was
    // already run.
    argu->CopyCode(source.get());
    compare(texts, "code copied");
    compareTogether(texts, "code copied");
    // A record read: its code replaces the code run so far.
    setCode(*source, others);
    // The record carries the limits along. Without these lines the load would bring back the
    // narrow default ones, and the outer samples would no longer reach the expression.
    source->m_dMin = argu->m_dMin;
    source->m_dMax = argu->m_dMax;
    load(argu.get(), save(source.get()));
    compare(others, "record read");
    compareTogether(others, "record read");
}

namespace {

// Parameters whose answers follow from the sample alone: one value, two,
// or none in turns, and a pole now and then; every sample asked is kept.
class PatternArgu : public CAnalyticGeometryArgu
{
public:
    void ResetContent() override {}
    void Assign(CAnalyticGeometryArgu*) override {}
    QString GetOutRangeKey() override { return QString(); }
    void InitDialogData(tagAnalyticPageValues*) override {}
    void SaveDialogData(tagAnalyticPageValues*) override {}
    void Load(QIODevice*, qint64) override {}
    void Save(QIODevice*) override {}
    bool IsParametric() override { return m_parametric; }
    // Depends on the current sample alone and repeats every 7/3: at 2.4, three times the sample is
    // 7.2, the remainder is 0.2 and there is a break; at 1.0 the remainder is 3 and there is none.
    bool CheckBreak(double, double current) override { return std::fmod(std::abs(current) * 3, 7) < 0.4; }
    int GetY(double& first, double& second, double s) override
    {
        m_asked << s;
        // Goes through 0, 1 and 2 as the sample grows: 0.25 gives 1, 0.5 gives 2, and 0.65 gives
        // 3.25, remainder 0.25, so none. Short ranges therefore meet many changes of count.
        const int count = int(std::fmod(std::abs(s) * 5, 3));
        if (count > 0)
            first = std::sin(s) * 2;
        // For a parametric curve second is the x, and the walk reads it even at a sample without a
        // value, so it is filled whatever the count.
        if (count > 1 || m_parametric)
            second = std::cos(s) + s;
        // A parametric point is one value, because second is already taken by x.
        return m_parametric ? std::min(count, 1) : count;
    }
    bool m_parametric = false;
    QVector<double> m_asked;
};

// One call of the pen: move true lifts it to the point, false draws a line there. Equality is by
// bits, so the two walks must do the same arithmetic and not just come close.
struct PenStep
{
    double x, y;
    bool move;
    bool operator==(const PenStep& o) const { return sameBits(x, o.x) && sameBits(y, o.y) && move == o.move; }
};

// The walk as the curve pages describe it, one sample at a time.
QVector<PenStep> walkOneByOne(CAnalyticGeometryArgu& argu, double start, double end, double step)
{
    QVector<PenStep> steps;
    auto penStep = [&](double x, double y, bool move) { steps << PenStep{x, y, move}; };
    // Both walks take the step from the same function. The comparison therefore covers the order
    // of samples and pen steps, not the choice of the step.
    step = DXCurveStep(step, start, end);
    // Written with negations so that a NaN in any of the three also ends the walk with no steps.
    if (!(step > 0) || !(start <= end))
        return steps;
    const bool parametric = argu.IsParametric();
    double p1 = 0, p2 = 0;
    int pc = argu.GetY(p1, p2, start);
    double prev = parametric ? p2 : start;
    // Two values at the start put down no pen yet; their branches are begun from prev when the
    // next sample is known.
    if (pc == 1)
        penStep(prev, p1, true);
    // A range shorter than one step asks only the start: from 1.0 to 1.05 with a step of 0.1 there
    // is one sample and the end is not asked.
    if (end < start + step)
        return steps;
    // Spreads index i over n values: with n = 2, index 0 is the first and 1 the second. With n = 1
    // it answers the first and avoids dividing by zero.
    auto lerp = [](double a, double b, int i, int n) { return n > 1 ? a + i * (b - a) / (n - 1) : a; };
    for (double s = start + step;;) {
        double q1 = 0, q2 = 0;
        const int count = argu.GetY(q1, q2, s);
        const double now = parametric ? q2 : s;
        const bool broken = argu.CheckBreak(s - step, s);
        // Joins two samples when there is no break between them and the counts fit: one to one
        // goes on with the line, one to two forks from the earlier point, and two to two draws two
        // strokes, each with its own move.
        if (count > 0 && pc > 0 && !broken && (pc == 1 || count == pc)) {
            for (int i = 0; i < count; ++i) {
                if (pc == 1 && count == 1) {
                    penStep(now, q1, false);
                } else if (pc == 1) {
                    penStep(prev, p1, true);
                    penStep(now, lerp(q1, q2, i, count), false);
                } else {
                    penStep(prev, lerp(p1, p2, i, pc), true);
                    penStep(now, lerp(q1, q2, i, count), false);
                }
            }
        } else if (count == 1 && pc >= 2 && !broken) {
            // Two branches run together into the single value, each from its own earlier point.
            for (int i = 0; i < pc; ++i) {
                penStep(prev, lerp(p1, p2, i, pc), true);
                penStep(now, q1, false);
            }
        } else if (count == 1) {
            // After a break or a sample without a value the pen only moves here. Two values after
            // a break match none of the cases, so nothing is drawn and the next sample starts from
            // them.
            penStep(now, q1, true);
        } else if (pc == 0 && count == 2) {
            // The curve begins with two branches at once, as an ellipse does at its left end. A
            // stroke between both values at this sample closes the outline.
            penStep(now, q1, true);
            penStep(now, q2, false);
        } else if (pc == 2 && count == 0) {
            // The curve has just ended with two branches. The closing stroke joins the earlier
            // values but stands at the present sample, where there is no value any more.
            penStep(now, p1, true);
            penStep(now, p2, false);
        }
        prev = now;
        p1 = q1;
        p2 = q2;
        pc = count;
        // Tested after the sample was used, so the end itself is sampled.
        if (s >= end)
            break;
        const double next = std::min(end, s + step);
        // At 1e17 adding 1 gives 1e17 again, since doubles are 16 apart there. Jumping to the end
        // keeps the loop from standing still for ever.
        s = next > s ? next : end;
    }
    return steps;
}

} // namespace

// The sampler evaluates its samples a batch at a time: the samples asked,
// their order and the pen steps are those of the walk one by one.
void tst_AnalyticArgu::walkTakesTheSamplesOneByOne_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("parametric");
    QTest::newRow("whole steps") << -2.0 << 2.0 << 0.25 << false;
    QTest::newRow("end between steps") << -3.0 << 4.1 << 0.013 << false;
    QTest::newRow("one batch and one more") << 0.0 << 0.65 << 0.01 << false;
    QTest::newRow("exactly one batch") << 0.0 << 0.63 << 0.01 << true;
    QTest::newRow("shorter than a step") << 1.0 << 1.05 << 0.1 << false;
    QTest::newRow("one step") << 1.0 << 1.1 << 0.1 << true;
    QTest::newRow("a point") << 2.0 << 2.0 << 0.1 << false;
    QTest::newRow("steps lost in large samples") << 1e17 << 1e17 + 64 << 1.0 << false;
    QTest::newRow("parametric, many batches") << -50.0 << 50.0 << 0.07 << true;
    // The range is 2e9 steps of the asked width, so the row rests on the step that DXCurveStep
    // answers for it.
    QTest::newRow("the sample cap") << -1e6 << 1e6 << 1e-3 << false;
}

void tst_AnalyticArgu::walkTakesTheSamplesOneByOne()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, step);
    QFETCH(bool, parametric);
    // Two separate objects, because each one keeps the list of the samples it was asked.
    PatternArgu want, got;
    want.m_parametric = got.m_parametric = parametric;
    const QVector<PenStep> expected = walkOneByOne(want, start, end, step);
    QVector<PenStep> steps;
    DXSampleCurve(got, start, end, step, 1.0, [&](double x, double y, bool move) { steps << PenStep{x, y, move}; });
    // Two empty walks would agree, so the reference must have asked for something.
    QVERIFY(!want.m_asked.isEmpty());
    QCOMPARE(got.m_asked.size(), want.m_asked.size());
    // The sizes were compared first, so both lists hold entry i. The samples must match bit for
    // bit: a batch that worked out start + i * step instead of adding step by step would round
    // differently.
    for (int i = 0; i < want.m_asked.size(); ++i)
        QVERIFY2(sameBits(got.m_asked[i], want.m_asked[i]), qPrintable(QString::number(i)));
    QCOMPARE(steps.size(), expected.size());
    QVERIFY(steps == expected);
}

// The application object is made before the test object, and so before m_system is created.
QTEST_MAIN(tst_AnalyticArgu)
#include "tst_analyticargu.moc"
