// The computations of the system functions.
#include "exprmessages.h"
#include "runexpr.h"
#include "sysfunctable.h"
#include "runexprmath.h"

#include <array>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Names without a number continue from the last explicit one, so F_ERR is 2 and F_AVG is 49. The
// values index __SysFuncTable and the lookup array in PureMathFunc, so a name inserted in the
// middle of a run would shift those after it; give it an explicit value instead.
enum ESysFunc : unsigned short {
    F_CHOOSE = 1, F_ERR, F_INT, F_ABS, F_SQRT, F_LOG10, F_LN, F_PI, F_SIN, F_COS, F_TAN,
    F_ATAN2, F_ATAN, F_ASIN, F_ACOS, F_EXP, F_MOD, F_SIGN,
    F_RAND = 23, F_TRUNC = 28, F_IFF = 29, F_ROUND = 33,
    F_ISNUMBER = 38, F_ISSTRING, F_LEN, F_VALUE, F_STRING, F_MID,
    F_FIND = 46,
    F_SUM = 48, F_AVG, F_COUNT, F_MIN, F_MAX, F_VAR, F_VARP, F_STDEV, F_STDEVP,
    F_EXACT, F_REPEAT, F_UPPER, F_LOWER, F_LEFT, F_RIGHT, F_REPLACE, F_TRIM, F_POW, F_POW10,
    F_SINH, F_COSH, F_TANH, F_ASINH, F_ACOSH, F_ATANH, F_LOG,
    F_MROUND = 83, F_ROUNDUP, F_ROUNDDOWN, F_ISRANGE, F_DEGREES, F_RADIANS, F_FLOOR, F_CEILING,
    F_ISLOGICAL = 92,
};

constexpr double kPi = 3.141592653589793;
// Absorbs binary rounding error: 1.005 * 100 comes out just below 100.5, and its fraction still
// counts as one half.
constexpr double kRoundTolerance = 1e-8;   // what round allows around one half
// Counted in QString code units. REPEAT and REPLACE also test against it before building their
// text; other text results are tested at the end of CalcSysFunc.
constexpr int kMaxTextResult = 254;

// Pending math error, in the numbering of RTEMMathFunc (1 = domain error).
unsigned short __fMathErr = 0;

QString num6(double v)
{
    return QString::number(v, 'g', 6);
}

// A whole number taken from an argument: NaN and values outside the target
// range fail with the domain message instead of converting.
bool wholeArg(double d, double low, double high, unsigned short id, int arg, qint64 &out)
{
    const double t = std::trunc(d);
    // Written as a negated test because a comparison with NaN is false, so NaN fails here too. The
    // test must come before the cast, which is undefined for values qint64 cannot hold. Truncation
    // comes first, so 32767.9 passes a 16-bit limit as 32767.
    if (!(t >= low && t <= high)) {
        // Called for its message; the outcome is already known. arg counts from 0, so 1 means the
        // second argument.
        RTCHKDomain(0, __SysFuncTable[id].Name(), static_cast<unsigned short>(arg), low, high, d);
        return false;
    }
    out = static_cast<qint64>(t);
    return true;
}

bool int16Arg(double d, unsigned short id, int arg, qint64 &out)
{
    return wholeArg(d, -32768.0, 32767.0, id, arg, out);
}

bool int32Arg(double d, unsigned short id, int arg, qint64 &out)
{
    return wholeArg(d, -2147483648.0, 2147483647.0, id, arg, out);
}

// Zero has no sign here: if either value is 0 the answer is false, and callers test for a zero
// divisor separately.
bool oppositeSigns(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// y rounded up or down to a whole number, a value within the tolerance of a
// whole number counting as that number (so 0.07 * 100 stays 7).
double wholeUp(double y)
{
    const double f = std::floor(y);
    return (y - f <= kRoundTolerance) ? f : f + 1;
}

// Mirror of wholeUp: 0.29 * 100 comes out just below 29, and its fraction is so close to 1 that
// the result is 29, not 28.
double wholeDown(double y)
{
    const double f = std::floor(y);
    return (y - f >= 1 - kRoundTolerance) ? f + 1 : f;
}

// Truncation equals floor only because y is not negative; multipleOf passes a quotient of absolute
// values.
double wholeNearest(double y)   // y >= 0; halves go up
{
    const double i = std::trunc(y);
    return (y - i >= 0.5 - kRoundTolerance) ? i + 1 : i;
}

// QString::mid's cut, computed without overflow for any 32-bit start and length.
QString midOf(const QString &s, qint64 pos, qint64 n)
{
    const qint64 size = s.size();
    if (pos > size)
        return QString();
    // A start before the text uses up part of the length. For "abcdef" with pos -2 and n 5, three
    // characters remain to take from position 0, giving "abc". A negative n means up to the end.
    if (pos < 0) {
        if (n < 0 || n + pos >= size)
            return s;
        if (n + pos <= 0)
            return QString();
        n += pos;
        pos = 0;
    } else if (n < 0 || n > size - pos) {
        n = size - pos;
    }
    return s.mid(int(pos), int(n));
}

// Functions of numbers that cannot fail: one table serves the evaluator's
// full path and its fast path for number-only code. Most are the C library's
// own functions, called straight (asinh among them: exact for large negatives).
using Fn1 = double (*)(double);
using Fn2 = double (*)(double, double);
double fnSign(double x) { return x > 0 ? 1 : (x == 0 ? 0 : -1); }
double fnPow10(double x) { return std::pow(10.0, x); }
double fnDegrees(double x) { return x / kPi * 180; }
double fnRadians(double x) { return x / 180 * kPi; }
// Takes an unused argument so that it fits the one-argument pointer; CalcSysFunc calls it through
// f1 even though its arity is 0.
double fnPi(double) { return kPi; }

// Each row holds id, arity, one-argument function and two-argument function, with the pointer that
// does not apply left null. The casts pick the double overload of the library functions. No row
// has a domain test: the square root of -1 simply yields NaN as a number. Row order does not
// matter, since PureMathFunc indexes by id.
const tagPureMathFunc s_pureMath[] = {
    {F_ABS, 1, static_cast<Fn1>(std::fabs), nullptr},
    {F_SQRT, 1, static_cast<Fn1>(std::sqrt), nullptr},
    {F_LOG10, 1, static_cast<Fn1>(std::log10), nullptr},
    {F_LN, 1, static_cast<Fn1>(std::log), nullptr},
    {F_PI, 0, fnPi, nullptr},
    {F_SIN, 1, static_cast<Fn1>(std::sin), nullptr},
    {F_COS, 1, static_cast<Fn1>(std::cos), nullptr},
    {F_TAN, 1, static_cast<Fn1>(std::tan), nullptr},
    {F_ATAN2, 2, nullptr, static_cast<Fn2>(std::atan2)},
    {F_ATAN, 1, static_cast<Fn1>(std::atan), nullptr},
    {F_ASIN, 1, static_cast<Fn1>(std::asin), nullptr},
    {F_ACOS, 1, static_cast<Fn1>(std::acos), nullptr},
    {F_EXP, 1, static_cast<Fn1>(std::exp), nullptr},
    {F_SIGN, 1, fnSign, nullptr},
    {F_TRUNC, 1, static_cast<Fn1>(std::trunc), nullptr},
    {F_POW, 2, nullptr, static_cast<Fn2>(std::pow)},
    {F_POW10, 1, fnPow10, nullptr},
    {F_SINH, 1, static_cast<Fn1>(std::sinh), nullptr},
    {F_COSH, 1, static_cast<Fn1>(std::cosh), nullptr},
    {F_TANH, 1, static_cast<Fn1>(std::tanh), nullptr},
    {F_ASINH, 1, static_cast<Fn1>(std::asinh), nullptr},
    {F_DEGREES, 1, fnDegrees, nullptr},
    {F_RADIANS, 1, fnRadians, nullptr},
};

// Functions of numbers that fail outside a domain, where the full path
// composes the message: their values inside it, for both paths.
double intHigh() { return std::nextafter(9223372036854775808.0, 0.0); } // the largest double below 2^63
// The second parameter only fits the table's signature. Both limits are inclusive, -2^63 being
// exactly representable, and NaN fails the comparisons.
bool intDomain(double x, double) { return -9223372036854775808.0 <= x && x <= intHigh(); }
// Rounds down, not toward zero: -2.5 casts to -2, which differs from x, so the result is -3, while
// -3.0 stays -3. x must satisfy intDomain first, or the cast is undefined.
double intOf(double x, double = 0)
{
    qint64 i = static_cast<qint64>(x);
    if (x < 0 && double(i) != x)
        --i;
    return double(i);
}

bool nonZeroDivisor(double, double y) { return y != 0; }
// The result takes the sign of the divisor: for -7 and 3, fmod gives -1 and adding 3 gives 2; for
// 7 and -3, it gives 1 and then -2. CalcSysFunc rejects a zero divisor before calling this.
double modOf(double x, double y)
{
    if (x == 0)
        return 0;
    double r = std::fmod(x, y);
    // An exact multiple stays 0 whatever the signs.
    if (r != 0 && oppositeSigns(x, y))
        r += y;
    return r;
}

// Tests the truncated digit count, as roundOf and roundAwayOf use it, so 8.9 passes as 8. NaN
// fails.
bool digitsDomain(double, double y)
{
    const double digits = std::trunc(y);
    return -8 <= digits && digits <= 8;
}
// Rounds halves away from zero. For 1.005 and 2 digits, v is just under 100.5, its fraction is
// within the tolerance of one half, and the result is 101 / 100 = 1.01. Negative digits round left
// of the decimal point: 1250 with -2 becomes 12.5, then 13, then 1300.
double roundOf(double x, double y)
{
    const double f = std::pow(10.0, std::trunc(y));
    const double v = x * f;
    double i = std::trunc(v);
    const double frac = v - i;
    if (frac >= 0.5 - kRoundTolerance)
        i += 1;
    else if (frac <= -(0.5 - kRoundTolerance))
        i -= 1;
    return i / f;
}
// Works on the magnitude and restores the sign, so up means away from zero and down means toward
// it: -2.31 to one digit gives -2.4 with wholeUp and -2.3 with wholeDown. Taking the rounding as a
// template argument makes each variant a plain function whose address fits the table.
template <double (*Whole)(double)>
double roundAwayOf(double x, double y)
{
    const double f = std::pow(10.0, std::trunc(y));
    const double r = Whole(std::fabs(x) * f) / f;
    return x < 0 ? -r : r;
}

// A multiple of y of the same sign as x (or x = 0).
bool multipleDomain(double x, double y) { return y != 0 && (x == 0 || !oppositeSigns(x, y)); }
// Counts how many times y fits into x by magnitude, rounds that count and puts the sign of x back.
// For -7 and -2 the count is 3.5: wholeDown gives -6, while wholeUp and wholeNearest give -8. y
// must not be 0, which multipleDomain ensures.
template <double (*Whole)(double)>
double multipleOf(double x, double y)
{
    if (x == 0)
        return 0;
    const double r = Whole(std::fabs(x) / std::fabs(y)) * std::fabs(y);
    return x < 0 ? -r : r;
}

// Functions and domains share a two-argument signature even where the arity is 1. CalcSysFunc
// makes its own domain tests in order to compose messages, so a domain changed here must be
// changed there as well, or the two paths will disagree.
const tagCheckedMathFunc s_checkedMath[] = {
    {F_INT, 1, intOf, intDomain},
    {F_MOD, 2, modOf, nonZeroDivisor},
    {F_ROUND, 2, roundOf, digitsDomain},
    {F_ROUNDUP, 2, roundAwayOf<wholeUp>, digitsDomain},
    {F_ROUNDDOWN, 2, roundAwayOf<wholeDown>, digitsDomain},
    {F_MROUND, 2, multipleOf<wholeNearest>, multipleDomain},
    {F_FLOOR, 2, multipleOf<wholeDown>, multipleDomain},
    {F_CEILING, 2, multipleOf<wholeUp>, multipleDomain},
};

} // namespace

// Returns null for an id without a row; callers that cannot rule this out must check.
const tagCheckedMathFunc *CheckedMathFunc(unsigned short id)
{
    for (const tagCheckedMathFunc &f : s_checkedMath)
        if (f.id == id)
            return &f;
    return nullptr;
}

namespace {
// Dereferences without a null check, so use it only for ids that have a row in s_checkedMath, as
// the rounding and multiple cases of CalcSysFunc do.
const tagCheckedMathFunc &checked(unsigned short id) { return *CheckedMathFunc(id); }
} // namespace

const tagPureMathFunc *PureMathFunc(unsigned short id)
{
    // Built once, on the first call. The extra slot lets ids up to and including kSysFuncCount be
    // used directly as indexes; ids without a pure function stay null.
    static const auto s_byId = [] {
        std::array<const tagPureMathFunc *, kSysFuncCount + 1> byId{};
        for (const tagPureMathFunc &f : s_pureMath)
            byId[f.id] = &f;
        return byId;
    }();
    return id <= kSysFuncCount ? s_byId[id] : nullptr;
}

namespace {

// The result of a function replaces its first argument, so x and y must have been read before this
// runs.
void setNumber(tagValue *args, unsigned char *kinds, double d)
{
    args[0].dValue = d;
    kinds[0] = VK_NUMBER;
}

void setBoolean(tagValue *args, unsigned char *kinds, bool b)
{
    args[0].dValue = b ? 1.0 : 0.0;
    kinds[0] = VK_BOOLEAN;
}
} // namespace

// Tells whether CalcSysFunc has code for an id. The list must match the cases of that switch: a
// function added there but not here would be reported as not computed. F_ERR is included although
// its computation is to fail.
bool SysFuncComputed(unsigned short id)
{
    if (PureMathFunc(id))
        return true;
    // The functions CalcSysFunc computes below.
    switch (id) {
    case F_CHOOSE: case F_IFF: case F_ERR: case F_INT: case F_MOD: case F_RAND: case F_ROUND:
    case F_ROUNDUP: case F_ROUNDDOWN: case F_MROUND: case F_FLOOR: case F_CEILING: case F_ISNUMBER:
    case F_ISSTRING: case F_ISRANGE: case F_ISLOGICAL: case F_EXACT: case F_LEN: case F_VALUE:
    case F_STRING: case F_MID: case F_FIND: case F_SUM: case F_AVG: case F_COUNT: case F_MIN:
    case F_MAX: case F_VAR: case F_VARP: case F_STDEV: case F_STDEVP: case F_REPEAT: case F_UPPER:
    case F_LOWER: case F_TRIM: case F_LEFT: case F_RIGHT: case F_REPLACE: case F_ACOSH: case F_ATANH:
    case F_LOG:
        return true;
    default:
        return false;
    }
}

// Returns 0 with the result in args[0] and kinds[0], or 1 on failure. An id outside the table
// fails without a message. code and positions serve only the aggregates, which may have to run
// part of the formula again; errors is touched only when CHOOSE or IFF picks an argument.
unsigned char CRunExpr::CalcSysFunc(const char *code, unsigned short id, short argc,
                                    tagValue *args, unsigned char *kinds,
                                    unsigned char *positions, unsigned char *errors)
{
    if (id < 1 || id > kSysFuncCount)
        return 1;
    // Only failures need the name; building it per call would cost more than the maths.
    const auto name = [id] { return __SysFuncTable[id].Name(); };
    // Missing arguments read as 0, so a function without arguments can still be called through the
    // same pointers.
    const double x = argc > 0 ? args[0].dValue : 0.0;
    const double y = argc > 1 ? args[1].dValue : 0.0;
    qint64 n = 0, m = 0;
    bool math = false;   // a maths function: a pending domain error fails it
    double r = 0;
    QString text;
    bool isText = false;

    // Pure functions finish here, which is why they have no case in the switch below.
    if (const tagPureMathFunc *f = PureMathFunc(id)) {
        setNumber(args, kinds, f->arity == 2 ? f->f2(x, y) : f->f1(x));
        return 0;
    }

    switch (id) {
    case F_CHOOSE:
    case F_IFF: {
        int pick;
        if (id == F_CHOOSE) {
            // Slot 0 holds the index and the choices start at slot 1. With four arguments the
            // index may run from 0 to 3, and 2.9 picks slot 2.
            const double k = std::trunc(x);
            if (RTCHKDomain(0, name(), 0, 1, argc - 1, k))
                return 1;
            pick = int(k);
        } else {
            pick = x != 0.0 ? 1 : 2;
        }
        // Value, kind and error entry move together, so an error belonging to an argument that was
        // not picked does not reach slot 0. A pick of 0 leaves the index argument itself as the
        // result.
        if (pick != 0) {
            args[0] = args[pick];
            kinds[0] = kinds[pick];
            errors[0] = errors[pick];
        }
        return 0;
    }
    case F_ERR:
        ExprSetMessage("CALC_ERRMSG_SYSFUNC_ERR");
        return 1;
    case F_INT:
        // The largest double below 2^63, so the test and the message agree.
        if (RTCHKDomain(0, name(), 0, -9223372036854775808.0, intHigh(), x))
            return 1;
        r = intOf(x);
        break;
    case F_MOD:
        if (y == 0) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_MOD");
            return 1;
        }
        r = modOf(x, y);
        break;
    case F_RAND: r = std::rand() / 2147483647.0; break;
    case F_ROUND:
    case F_ROUNDUP:
    case F_ROUNDDOWN: {
        // The same limits as digitsDomain, repeated here because this path needs the message.
        if (RTCHKDomain(0, name(), 1, -8, 8, std::trunc(y)))
            return 1;
        r = checked(id).f(x, y);
        break;
    }
    case F_MROUND:
        if (y == 0) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_MROUND1");
            return 1;
        }
        // x equal to 0 passes with either sign of y, and multipleOf then returns 0.
        if (oppositeSigns(x, y)) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_MROUND2");
            __strRunTimeErrMsg2 = ExprArgFill(ExprTextResource("CALC_ERRMSG_SYSFUNC_MROUND3"), {num6(x), num6(y)});
            return 1;
        }
        r = checked(id).f(x, y);
        break;
    case F_FLOOR:
    case F_CEILING:
        if (y == 0) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_FLOOR1", {name()});
            return 1;
        }
        if (oppositeSigns(x, y)) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_FLOOR2", {name()});
            __strRunTimeErrMsg2 = ExprArgFill(ExprTextResource("CALC_ERRMSG_SYSFUNC_MROUND3"), {num6(x), num6(y)});
            return 1;
        }
        r = checked(id).f(x, y);
        break;
    // The kind is compared before setBoolean overwrites it, since arguments are evaluated before
    // the call.
    case F_ISNUMBER: setBoolean(args, kinds, kinds[0] == VK_NUMBER); return 0;
    case F_ISSTRING: setBoolean(args, kinds, kinds[0] == VK_TEXT); return 0;
    case F_ISRANGE: setBoolean(args, kinds, kinds[0] == VK_RANGE); return 0;
    case F_ISLOGICAL: setBoolean(args, kinds, kinds[0] == VK_BOOLEAN); return 0;
    // This comparison is case-sensitive, unlike the search in F_FIND.
    case F_EXACT: setBoolean(args, kinds, args[0].strValue == args[1].strValue); return 0;
    case F_LEN: r = args[0].strValue.size(); break;
    // Text that is not a number yields 0 rather than a failure.
    case F_VALUE: {
        bool ok = false;
        r = args[0].strValue.toDouble(&ok);
        if (!ok)
            r = 0;
        break;
    }
    case F_STRING: {
        qint64 digits = 0;
        if (argc > 1) {
            if (!int16Arg(y, id, 1, digits))
                return 1;
            if (digits < 0) {
                ExprSetMessage("CALC_ERRMSG_SYSFUNC_STRING1", {}, "CALC_ERRMSG_SYSFUNC_STRING2",
                               {QString::number(digits)});
                return 1;
            }
        }
        // The precision counts significant digits and is held within 1 to 10: 3.14159 with 3 gives
        // "3.14", 25 acts as 10, and 0 acts as 1.
        text = QString::number(x, 'g', int(qBound<qint64>(1, digits, 10)));
        isText = true;
        break;
    }
    case F_MID:
        // The second check runs only if the first passes, so a failure composes one message. The
        // start counts from 1: "abcdef" with 2 and 3 gives "bcd".
        if (!int32Arg(y, id, 1, n) || !int32Arg(args[2].dValue, id, 2, m))
            return 1;
        text = midOf(args[0].strValue, n - 1, m);
        isText = true;
        break;
    case F_FIND: {
        // The start argument counts from 1, and 0 or no argument means the beginning. The result
        // is a position counted from 0, or -1 if nothing is found: "c" in "abcabc" from 4 gives 5.
        qint64 from = 0;
        if (argc > 2) {
            if (!int32Arg(args[2].dValue, id, 2, n))
                return 1;
            if (n != 0)
                from = n - 1;
        }
        const QString &s = args[0].strValue;
        // Negative starts are caught here because indexOf would count them from the end of the
        // text.
        r = (from < 0 || from > s.size()) ? -1
                                          : s.indexOf(args[1].strValue, int(from), Qt::CaseInsensitive);
        break;
    }
    case F_SUM: case F_AVG: case F_COUNT: case F_MIN: case F_MAX:
    case F_VAR: case F_VARP: case F_STDEV: case F_STDEVP:
        // Aggregate stores its own result, so the common ending below is bypassed.
        return Aggregate(code, id, argc, args, kinds, positions);
    case F_REPEAT: {
        if (!int16Arg(y, id, 1, n))
            return 1;
        const QString &s = args[0].strValue;
        // A count of 0 or less, or an empty text, gives an empty result. The length is worked out
        // in 64 bits before anything is built: "ab" 127 times is 254 and passes, 128 times fails.
        if (n > 0 && !s.isEmpty()) {
            if (qint64(s.size()) * n > kMaxTextResult)
                { RTEMStringTooLong(name()); return 1; }
            text = s.repeated(int(n));
        }
        isText = true;
        break;
    }
    case F_UPPER: text = args[0].strValue.toUpper(); isText = true; break;
    case F_LOWER: text = args[0].strValue.toLower(); isText = true; break;
    case F_TRIM: text = args[0].strValue.trimmed(); isText = true; break;
    case F_LEFT:
    case F_RIGHT:
        if (!int16Arg(y, id, 1, n))
            return 1;
        // QString returns the whole text when the count is negative or exceeds the length.
        text = id == F_LEFT ? args[0].strValue.left(int(n)) : args[0].strValue.right(int(n));
        isText = true;
        break;
    case F_REPLACE: {
        if (kinds[3] != VK_TEXT) {
            RTEMArguTypeMismatch(0, name(), 3, VK_TEXT, kinds[3]);
            return 1;
        }
        if (!int16Arg(y, id, 1, n) || !int16Arg(args[2].dValue, id, 2, m))
            return 1;
        text = args[0].strValue;
        // The position counts from 1: "abcdef" with 2, 3 and "X" loses "bcd" at index 1 and
        // becomes "aXef".
        const int pos = int(n) - 1;
        // Inserting past the end pads with spaces; refuse before building it.
        if (pos > kMaxTextResult + text.size())
            { RTEMStringTooLong(name()); return 1; }
        text.remove(pos, int(m));
        text.insert(pos, args[3].strValue);
        isText = true;
        break;
    }
    case F_ACOSH:
        if (x < 1)
            __fMathErr = 1;
        r = std::acosh(x);
        math = true;
        break;
    case F_ATANH:
        // The negated form makes NaN a domain error as well. The value computed next is discarded
        // when the pending error is found after the switch.
        if (!(x > -1 && x < 1))
            __fMathErr = 1;
        r = std::atanh(x);
        math = true;
        break;
    case F_LOG:
        if (argc < 2) {
            r = std::log10(x);
        } else {
            // A base of 1 has logarithm 0 and would divide by zero. Otherwise the quotient changes
            // the base: 8 to base 2 gives 3.
            if (y == 1)
                __fMathErr = 1;
            r = std::log(x) / std::log(y);
        }
        math = true;
        break;
    default:
        // Like every message, not composed for a caller that takes none.
        if (!g_bExprMessagesOff) {
            __strRunTimeErrMsg1 = QStringLiteral("出现本版本不支持的函数,代号#") + QString::number(id, 16);
            __strRunTimeErrMsg2.clear();
        }
        return 1;
    }

    // The error variable outlives the call, so it is cleared after reporting; otherwise the next
    // of these functions would fail with valid arguments.
    if (math && __fMathErr) {
        RTEMMathFunc(__fMathErr, name());
        __fMathErr = 0;
        return 1;
    }
    if (isText) {
        // Function results obey the limit that "+" enforces.
        if (text.size() > kMaxTextResult)
            { RTEMStringTooLong(name()); return 1; }
        args[0].strValue = text;
        kinds[0] = VK_TEXT;
        return 0;
    }
    setNumber(args, kinds, r);
    return 0;
}

// Checks every argument's kind before reading any cell, feeds direct values and table cells
// through one accumulator, then derives the result from it. Numbers and booleans count as values,
// except that a boolean right after a range is that range's condition. On success the result is in
// slot 0.
unsigned char CRunExpr::Aggregate(const char *code, unsigned short id, short argc, tagValue *args,
                                  unsigned char *kinds, unsigned char *positions)
{
    const QString name = __SysFuncTable[id].Name();
    for (int i = 0; i < argc; ++i)
        if (kinds[i] != VK_NUMBER && kinds[i] != VK_BOOLEAN && kinds[i] != VK_RANGE) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_SUM1", {name, QString::number(i + 1)},
                           "CALC_ERRMSG_SYSFUNC_SUM2", {GetArguTypeStr(kinds[i])});
            return 1;
        }

    // The extreme start values give way to the first ordinary value; if they survive, no value was
    // taken and the result below becomes 0.
    double a = id == F_MIN ? 1.797693e308 : (id == F_MAX ? -1.797693e308 : 0.0);
    qint64 count = 0;
    // Mean and sum of squared deviations, updated per value (Welford): stable
    // when the values share a large offset.
    double mean = 0, m2 = 0;
    // counted matters only to F_COUNT: without a condition it counts non-zero values, with one it
    // counts each numeric or boolean cell that passes. Cells 3, 0 and 5 give 2 or, if all pass, 3.
    // The separate count includes zeros and is the divisor for averages and variances.
    auto take = [&](double v, bool counted) {
        switch (id) {
        case F_COUNT: if (counted || v != 0) a += 1; break;
        case F_MIN: a = qMin(a, v); break;
        case F_MAX: a = qMax(a, v); break;
        default: a += v; break;
        }
        ++count;
        // delta uses the old mean and the second factor the new one, so the order matters. For 2
        // then 4, delta is 2, the mean becomes 3 and m2 becomes 2, giving a sample variance of 2
        // and a population variance of 1.
        const double delta = v - mean;
        mean += delta / double(count);
        m2 += delta * (v - mean);
    };

    for (int i = 0; i < argc; ++i) {
        if (kinds[i] != VK_RANGE) {
            take(args[i].dValue, false);
            continue;
        }
        if (!m_pTableCell) {
            ExprSetMessage("CALC_ERRMSG_SYSFUNC_NOTABLE");
            return 1;
        }
        unsigned short r1, c1, r2, c2;
        ConvRangeToRowCol(args[i].range, r1, c1, r2, c2, m_nBaseRow, m_nBaseCol);
        // Signed longs, so a table with no rows gives a last row of -1 and the loop does not run.
        long lastRow = r2, lastCol = c2, rows = 0, cols = 0;
        if (m_pTableCell->GetExtent(rows, cols)) {
            // Cells past the table are passed over anyway.
            lastRow = qMin(lastRow, rows - 1);
            lastCol = qMin(lastCol, cols - 1);
        }
        const bool hasCondition = i + 1 < argc && kinds[i + 1] == VK_BOOLEAN;
        char condition[kMaxExprCodeLength + 1];
        int conditionLength = 0;
        if (hasCondition) {
            // The condition's code is cut out because its value in args holds for one position
            // only, while each cell needs its own. When the condition is the last argument this
            // reads positions[argc], so the caller must supply that entry too.
            conditionLength = GetPartialExpr(condition, code, positions[i + 1], positions[i + 2]) + 1;
            ++i;
        }
        for (long row = r1; row <= lastRow; ++row)
            for (long col = c1; col <= lastCol; ++col) {
                if (hasCondition) {
                    const unsigned short baseRow = m_nBaseRow, baseCol = m_nBaseCol;
                    // Shifts the base by the cell's offset in the range, so relative references in
                    // the condition move along: at the third row the base row is 2 higher.
                    m_nBaseRow = static_cast<unsigned short>(baseRow + (row - r1));
                    m_nBaseCol = static_cast<unsigned short>(baseCol + (col - c1));
                    tagValue test;
                    const short rc = Run(condition, conditionLength, test);
                    // Restored before the outcome is tested, so a skipped cell cannot leave the
                    // base shifted for the next one.
                    m_nBaseRow = baseRow;
                    m_nBaseCol = baseCol;
                    // A condition that fails or does not give a boolean skips the cell; it does
                    // not fail the aggregate.
                    if (rc != CALC_BOOLEAN || test.dValue == 0.0)
                        continue;
                }
                tagValue cell;
                const short status = m_pTableCell->GetCellValue(cell, row, col);
                // Text, cells whose formula failed and absent cells are passed over without an
                // error.
                if (status == 0 || status == 2)
                    take(cell.dValue, hasCondition);
            }
    }

    double result = 0;
    switch (id) {
    case F_SUM: case F_COUNT: result = a; break;
    // The average of no values is NaN, returned as a number and not as a failure.
    case F_AVG: result = count ? a / double(count) : std::numeric_limits<double>::quiet_NaN(); break;
    case F_MIN: result = a >= 1.797693e308 ? 0 : a; break;
    case F_MAX: result = a <= -1.797693e308 ? 0 : a; break;
    case F_VAR:
    case F_STDEV:
        // The sample forms divide by count - 1, so they need at least two values; the population
        // forms below need one.
        if (count < 2) {
            ExprSetMessage(id == F_VAR ? "CALC_ERRMSG_SYSFUNC_VAR1" : "CALC_ERRMSG_SYSFUNC_STDEV", {},
                           "CALC_ERRMSG_SYSFUNC_VAR2");
            return 1;
        }
        result = m2 / double(count - 1);
        if (id == F_STDEV)
            result = std::sqrt(result);
        break;
    default:   // varp, stdevp
        if (count < 1) {
            ExprSetMessage(id == F_VARP ? "CALC_ERRMSG_SYSFUNC_VARP1" : "CALC_ERRMSG_SYSFUNC_STDEVP", {},
                           "CALC_ERRMSG_SYSFUNC_VAR2");
            return 1;
        }
        result = m2 / double(count);
        if (id == F_STDEVP)
            result = std::sqrt(result);
        break;
    }
    setNumber(args, kinds, result);
    return 0;
}
