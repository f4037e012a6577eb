/*
 * Runs compiled expressions through the evaluator and compares result kind, value and message with
 * fixed expectations. A helper compiles the text, run() feeds the bytes to a fresh evaluator with
 * a fake table or variable list, and the outcome comes back together with the global message
 * strings. Several slots send one formula down two routes, a decoded plan for numeric code and the
 * full interpreter, and demand identical bits. Others feed hand-written bytes to the code check or
 * call the message builders, function table and variable class directly. The expected messages are
 * Chinese, so the text resource is loaded first.
 */
#include "exprtesthelpers.h"

#include "tables/exprmessages.h"
#include "tables/runexprmath.h"
#include "tables/sysfunctable.h"
#include "windows/dxconfig.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The result codes used throughout are 3 for a number, 4 for a text, 5 for a boolean held as 1 or
// 0 in dValue, and 6 for an error.
struct Outcome
{
    short code = 0;
    tagValue value;
    QString msg1, msg2;
};

// The table every row runs against (0-based rows and columns):
//   A: 1, 2, empty, 5, 7
//   B: text "abc", boolean true, failed formula, 4, 10
//   C: failed formulas in rows 1-3
CFakeCells makeCells()
{
    // set() takes row, column, kind, number and text. Kind 0 is a number, 1 a text, 2 a boolean
    // and 3 a failed formula; the empty cell A3 is a number 0.
    CFakeCells cells;
    cells.set(0, 0, 0, 1);
    cells.set(1, 0, 0, 2);
    cells.set(2, 0, 0, 0);
    cells.set(3, 0, 0, 5);
    cells.set(4, 0, 0, 7);
    cells.set(0, 1, 1, 0, QStringLiteral("abc"));
    cells.set(1, 1, 2, 1);
    cells.set(2, 1, 3, 0);
    cells.set(3, 1, 0, 4);
    cells.set(4, 1, 0, 10);
    for (int r = 0; r < 3; ++r)
        cells.set(r, 2, 3, 0);
    return cells;
}

Outcome run(const QByteArray &code, CExprCellSource *cells, const CVariableList *vars = nullptr,
            int baseRow = 0, int baseCol = 0)
{
    Outcome out;
    CRunExpr runner;
    runner.m_pTableCell = cells;
    runner.m_pVariables = vars;
    runner.m_nBaseRow = ushort(baseRow);
    runner.m_nBaseCol = ushort(baseCol);
    // The messages are globals that outlast a run, so they are cleared first; otherwise an old
    // message could pass for a new one.
    __strRunTimeErrMsg1.clear();
    __strRunTimeErrMsg2.clear();
    // An odd starting value shows whether CalcExpr() writes the result: a failure has to replace
    // it with 0, which evaluate() checks.
    out.value.dValue = -12345;
    out.code = runner.CalcExpr(code.constData(), code.size(), out.value);
    out.msg1 = __strRunTimeErrMsg1;
    out.msg2 = __strRunTimeErrMsg2;
    return out;
}

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// a is the result, b the expected value. An expected NaN accepts NaN whatever its bits. Plain
// equality comes before the tolerance because the difference of two equal infinities is NaN. The
// tolerance is relative, 1e-12 of the larger magnitude, so 1000 may differ by 1e-9, while a finite
// result must meet an expected 0 exactly.
bool sameNumber(double a, double b)
{
    if (std::isnan(b))
        return std::isnan(a);
    if (a == b)
        return true;
    return std::fabs(a - b) <= 1e-12 * qMax(std::fabs(a), std::fabs(b));
}
} // namespace

class tst_RunExpr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void evaluate_data();
    void evaluate();
    void relativeReferences();
    void cellsWithoutTable();
    void variables();
    void randRange();
    void fastPathFollowsVariables();
    void preparedAsCalcExpr_data();
    void preparedAsCalcExpr();
    void comparisonsOnThePlan_data();
    void comparisonsOnThePlan();
    void functionsNotComputed();
    void rangesClippedToTheTable();
    void storedCodeCheck_data();
    void storedCodeCheck();
    void illegalOpcodes();
    void functionTable();
    void messageBuilders();
    void variableArrays();
};

void tst_RunExpr::initTestCase()
{
    // The expected messages are compared literally, so the Chinese resource must load before the
    // other slots run. Qt Test does not run them if initTestCase() fails.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_RunExpr::evaluate_data()
{
    QTest::addColumn<QString>("expr");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");   // the text result, or the message's first line
    QTest::addColumn<QString>("msg2");

    // The four helpers fix the meaning of a row: num expects code 3, boo 5, txt 4 and err 6. They
    // fill unused columns with 0 or a null string, since a row has to supply a value for each
    // column.
    auto num = [](const char *name, const char *expr, double v) {
        QTest::newRow(name) << u(expr) << 3 << v << QString() << QString();
    };
    auto boo = [](const char *name, const char *expr, bool v) {
        QTest::newRow(name) << u(expr) << 5 << (v ? 1.0 : 0.0) << QString() << QString();
    };
    auto txt = [](const char *name, const char *expr, const char *v) {
        QTest::newRow(name) << u(expr) << 4 << 0.0 << u(v) << QString();
    };
    // Leaving out m2 means the second line is not compared, except for messages of mathematical
    // and unsupported functions, where evaluate() requires it to be empty.
    auto err = [](const char *name, const char *expr, const char *m1, const char *m2 = "") {
        QTest::newRow(name) << u(expr) << 6 << 0.0 << u(m1) << u(m2);
    };
    const char *const div0 = "除法(/)运算中除数不能为0";
    const char *const recompile = "请重新编译后再运行";

    // Operators
    num("precedence", "1+2*3", 7);
    num("left associative", "10-4-3", 3);
    num("unary minus", "-(2) * 3", -6);
    // The % operator keeps the sign of the left operand, so -7 % 3 is -1. The function mod()
    // further down follows the divisor instead: mod(7, -3) is -2.
    num("remainder keeps the left sign", "-7 % 3", -1.0);
    num("remainder of a fraction", "7.5 % 2", 1.5);
    err("division by zero", "1/0", div0);
    err("remainder by zero", "5 % 0", "模(%)运算中除数不能为0");
    // When both operands fail, the left one's error is reported, so swapping them swaps the
    // message.
    err("first error wins", "1/0 + A99", div0);
    err("first error wins, other order", "A99 + 1/0", "表元A99未找到");
    err("missing cell", "A99", "表元A99未找到");
    err("failed cell formula", "C1 + 1", "所引用的表元C1含有错误公式");
    boo("comparison", "2 < 3", true);
    boo("equality of numbers", "0.5 == 1/2", true);
    boo("NaN is not equal", "sqrt(-1) = sqrt(-1)", false);
    boo("NaN differs", "sqrt(-1) <> 1", true);
    boo("booleans compare", "(1>0) = (2>1)", true);
    err("booleans do not add", "(1>0) + (1>0)", "不能对两个逻辑值作+运算");
    err("number and boolean", "1 + (1>0)", "数字型与逻辑型不能进行+运算");
    err("text and number", "'a' + 1", "文字型与数字型不能进行+运算");
    err("texts do not subtract", "'a' - 'b'", "不能对两个文字串作-运算");
    txt("concatenation", "'ab' + 'cd'", "abcd");
    num("empty operand unchecked", "len('' + repeat('a', 200))", 200);
    // A text result may hold 254 units: 127 + 127 fits, 127 + 128 = 255 fails.
    num("254 units concatenate", "len(repeat('a', 127) + repeat('b', 127))", 254);
    err("255 units do not", "repeat('a', 127) + repeat('b', 128)",
        "两个文字串进行+运算之后生成的字符串结果太长", "字符串不能超过254字节");
    // On texts, = asks whether the left one begins with the right one, ignoring case, while ==
    // compares whole texts. So 'abc' = 'AB' is true and 'abc' == 'AB' is false.
    boo("prefix test ignores case", "'abc' = 'AB'", true);
    boo("== is whole", "'abc' == 'AB'", false);
    boo("text less", "'abc' < 'ABD'", true);
    boo("empty texts", "'' = ''", true);
    boo("empty is less", "'' < 'a'", true);
    boo("texts differ", "'a' <> 'b'", true);
    err("minus on a text", "-'ab'", "不能对字符串作负号操作");
    err("minus on a boolean", "-(1>0)", "不能对逻辑型作负号操作");
    boo("not", "!(1>2)", true);
    err("not on a number", "!1", "不能对数字型作逻辑非操作");
    err("and on numbers", "1 && 1", "不能对数字型和数字型作逻辑与操作");
    err("or on numbers", "2 || 0", "不能对数字型和数字型作逻辑或操作");
    boo("and", "(1>0) && (2>1)", true);
    // Once the left side decides, the right side's division by zero goes unreported. The left
    // value is passed on with its own kind: 1 || 1/0 is the number 1, not a boolean. By contrast 1
    // && 1 and 2 || 0 are not decided by the left side, so the operator runs and rejects numbers.
    boo("or short-circuits", "0 = 0 || 1/0 > 0", true);
    num("or stops at a 1", "1 || 1/0", 1);
    num("and stops at a 0", "0 && 1/0", 0);
    boo("or chain", "(1>2) || (2>3) || (3>2)", true);
    boo("and chain fails early", "(1>2) && (1/0 > 0) && (3>2)", false);
    err("error through and", "(1>0) && (1/0 > 0)", div0);
    err("range is no result", "A1:B3", "出现非法的计算结果类型#2", recompile);
    boo("cell holding a boolean", "B2", true);
    txt("cell holding a text", "B1 + 'x'", "abcx");
    num("empty cell reads 0", "A3", 0);
    // Bitwise operators work on 32-bit integers.
    num("bit and", "5 & 3", 1);
    num("bit or", "5 | 3", 7);
    num("bit xor", "5 ^ 3", 6);
    num("bit not", "~5", -6);
    num("shift left", "1 << 4", 16);
    num("arithmetic shift right", "-16 >> 2", -4);
    // Operands lose their fraction and become 32-bit signed integers, so 7.9 turns into 7 and 7 &
    // 3 is 3. Setting bit 31 gives the negative number -2147483648, and shift counts must lie
    // between 0 and 31.
    num("fraction truncated", "7.9 & 3", 3);
    num("shift into the sign", "1 << 31", -2147483648.0);
    err("bit operand kind", "(1>0) & 1", "函数&第1个参数类型不匹配", "应为数字型,实为逻辑型");
    err("shift count range", "1 << 32", "函数<<第2个参数定义域错误", "该值应在0与31之间,现在却是32");
    err("bit operand range", "~1e10", "函数~第1个参数定义域错误",
        "该值应在-2.14748e+09与2.14748e+09之间,现在却是1e+10");

    // Selection
    num("choose", "choose(2, 10, 20, 30)", 20);
    txt("choose a text", "choose(1, 'a', 2)", "a");
    err("choose out of range", "choose(4, 10, 20, 30)", "函数choose第1个参数定义域错误",
        "该值应在1与3之间,现在却是4");
    // An error in an argument that is not chosen does not reach the result, while an error in the
    // chosen argument does, as does one in the selector of iff. This lets iff guard a division by
    // zero.
    num("choose drops an unselected error", "choose(1, 5, 1/0)", 5);
    err("choose keeps the selected error", "choose(2, 5, 1/0)", div0);
    num("iff drops the unselected error", "iff(1>0, 2, 1/0)", 2);
    txt("iff false", "iff(1<0, 'yes', 'no')", "no");
    err("iff keeps the selector's error", "iff(1/0 > 0, 2, 3)", div0);
    err("iff wants a boolean", "iff(1, 2, 3)", "函数iff第1个参数类型不匹配", "应为逻辑型,实为数字型");
    err("err", "err()", "出现用户自己定义的错误");

    // Rounding; expected values by decimal arithmetic with halves away from zero.
    num("int of a negative", "int(-1.5)", -2);
    num("int", "int(2.7)", 2);
    num("int of a whole negative", "int(-3)", -3);
    // int rounds down, so -1.5 gives -2 where trunc gives -1. The argument must fit a 64-bit
    // integer; 1e300 and NaN are reported as outside the domain instead of being converted.
    err("int of a huge number", "int(1e300)", "函数int第1个参数定义域错误",
        "该值应在-9.22337e+18与9.22337e+18之间,现在却是1e+300");
    err("int of NaN", "int(sqrt(-1))", "函数int第1个参数定义域错误");
    num("trunc", "trunc(-1.5)", -1);
    num("round half up", "round(2.5, 0)", 3);
    num("round half away from zero", "round(-2.5, 0)", -3);
    // The double nearest to 1.005 lies slightly below it, so rounding the exact binary value would
    // give 1.00. The expected 1.01 requires rounding the decimal digits.
    num("round 1.005", "round(1.005, 2)", 1.01);
    num("round 2.345", "round(2.345, 2)", 2.35);
    num("round to hundreds", "round(1234.5678, -2)", 1200);
    err("round decimals", "round(1, 9)", "函数round第2个参数定义域错误", "该值应在-8与8之间,现在却是9");
    // 0.07 * 100 is 7.000000000000001 in doubles, and a plain ceiling of that would lead to 0.08.
    // The first rounddown row is the mirrored case: 0.29 * 100 comes out just below 29 and would
    // lead to 0.28.
    num("roundup 0.07", "roundup(0.07, 2)", 0.07);
    num("roundup", "roundup(1.231, 2)", 1.24);
    num("roundup negative", "roundup(-1.231, 2)", -1.24);
    num("rounddown 0.29", "rounddown(0.29, 2)", 0.29);
    num("rounddown negative", "rounddown(-1.239, 2)", -1.23);
    err("rounddown decimals", "rounddown(1, -9)", "函数rounddown第2个参数定义域错误");
    num("mround", "mround(7, 3)", 6);
    num("mround negative", "mround(-7, -3)", -6);
    // 0.15 / 0.1 evaluates to just under 1.5, so the half has to be recognised in decimal to reach
    // 0.2.
    num("mround of a decimal half", "mround(0.15, 0.1)", 0.2);
    num("mround of 0", "mround(0, 3)", 0);
    err("mround signs", "mround(7, -3)", "函数mround两个参数的正负符必须相同",
        "而现在第1个参数为7,第2个参数为-3");
    err("mround by 0", "mround(7, 0)", "函数mround第2个参数不能为0");
    // With two negative arguments floor and ceiling work on the magnitudes: floor(-7, -3) is -6,
    // nearer to zero, and ceiling(-7, -3) is -9, further away.
    num("floor negative rounds the magnitude", "floor(-7, -3)", -6);
    num("ceiling negative rounds the magnitude", "ceiling(-7, -3)", -9);
    num("floor", "floor(7, 3)", 6);
    num("ceiling", "ceiling(7, 3)", 9);
    // 0.3 / 0.1 is 2.9999999999999996 in doubles, so a plain floor of the quotient would return
    // 0.2.
    num("floor of 0.3 by 0.1", "floor(0.3, 0.1)", 0.3);
    num("ceiling of 0.7 by 0.1", "ceiling(0.7, 0.1)", 0.7);
    err("floor signs", "floor(7, -3)", "函数floor两个参数的正负符必须相同",
        "而现在第1个参数为7,第2个参数为-3");
    err("ceiling by 0", "ceiling(7, 0)", "函数ceiling第2个参数不能为0");
    num("mod", "mod(7, -3)", -2);
    num("mod of an exact multiple", "mod(6, -3)", 0);
    num("mod negative", "mod(-7, 3)", 2);
    num("mod of 0", "mod(0, 5)", 0);
    num("mod of a fraction", "mod(7.5, 2)", 1.5);
    err("mod by 0", "mod(7, 0)", "函数mod第2个参数不能为0");
    num("sign -", "sign(-2)", -1);
    num("sign 0", "sign(0)", 0);
    num("sign +", "sign(3)", 1);
    num("sign of NaN", "sign(sqrt(-1))", -1);

    // Maths; expected values from the C library.
    num("abs", "abs(-3.5)", 3.5);
    num("sqrt", "sqrt(2)", 1.4142135623730951);
    num("sqrt of a negative is NaN", "sqrt(-1)", NaN);
    num("log10", "log10(2)", 0.3010299956639812);
    num("ln", "ln(10)", 2.302585092994046);
    num("ln of 0", "ln(0)", -std::numeric_limits<double>::infinity());
    num("pi", "pi()", 3.141592653589793);
    num("sin", "sin(1)", 0.8414709848078965);
    num("cos", "cos(1)", 0.5403023058681398);
    num("tan", "tan(1)", 1.5574077246549023);
    num("atan2", "atan2(1, -1)", 2.356194490192345);
    num("atan", "atan(1)", 0.7853981633974483);
    num("asin", "asin(0.5)", 0.5235987755982989);
    num("asin of 2 is NaN", "asin(2)", NaN);
    num("acos", "acos(0.5)", 1.0471975511965979);
    num("exp", "exp(1)", 2.718281828459045);
    num("pow", "pow(2, 10)", 1024);
    num("pow root", "pow(2, 0.5)", 1.4142135623730951);
    err("pow passes an error on", "pow(2, 1/0)", div0);
    num("pow10", "pow10(3)", 1000);
    num("pow10 negative", "pow10(-2)", 0.01);
    err("pow10 passes an error on", "pow10(1/0)", div0);
    num("sinh", "sinh(1)", 1.1752011936438014);
    num("cosh", "cosh(1)", 1.5430806348152437);
    num("tanh", "tanh(1)", 0.7615941559557649);
    num("asinh", "asinh(0.5)", 0.48121182505960347);
    // The textbook formula ln(x + sqrt(x * x + 1)) breaks down here: at -1e8 the square root
    // rounds to 1e8, the sum is 0 and the logarithm is minus infinity. The row demands a method
    // that keeps the digits.
    num("asinh of a large negative", "asinh(-1e8)", -19.11382792451231);
    num("acosh", "acosh(2)", 1.3169578969248166);
    err("acosh below 1", "acosh(0.5)", "数学函数acosh定义域错误");
    num("atanh", "atanh(0.5)", 0.5493061443340548);
    err("atanh at 1", "atanh(1)", "数学函数atanh定义域错误");
    // Without a second argument the base is 10. Base 1 has the logarithm 0, which cannot serve as
    // a divisor, and is refused.
    num("log", "log(100)", 2);
    num("log to base 2", "log(8, 2)", 3);
    err("log to base 1", "log(8, 1)", "数学函数log定义域错误");
    num("degrees", "degrees(pi())", 180);
    num("radians", "radians(180)", 3.141592653589793);
    err("argument kind", "sin('a')", "函数sin第1个参数类型不匹配", "应为数字型,实为文字型");

    // Kind tests
    boo("isnumber", "isnumber(1)", true);
    boo("isnumber of a text", "isnumber('a')", false);
    boo("isstring", "isstring('a')", true);
    boo("isrange", "isrange(A1:A2)", true);
    boo("isrange of a cell", "isrange(A1)", false);
    boo("islogical", "islogical(1>0)", true);

    // Texts
    num("len", "len('abcd')", 4);
    err("len of a number", "len(5)", "函数len第1个参数类型不匹配", "应为文字型,实为数字型");
    num("value", "value('12.5')", 12.5);
    num("value of no number", "value('x')", 0);
    // The second argument counts significant digits, not decimals: 3 turns 3.14159 into 3.14.
    // Without it one digit is shown, hence 1e+02 for 123.456, and a count above 10 is lowered to
    // 10.
    txt("string default digits", "string(3.14159)", "3");
    txt("string with digits", "string(3.14159, 3)", "3.14");
    txt("string of 123.456", "string(123.456)", "1e+02");
    txt("string digits capped at 10", "string(1/3, 20)", "0.3333333333");
    err("string negative digits", "string(1, -1)", "函数string第2个参数的值", "应大于或等于0,而现在是-1");
    // mid counts positions from 1. A start of 0 still spends one of the three characters on the
    // place before the text, leaving ab. The rows with extreme numbers guard against 32-bit
    // overflow: start 2 plus length 2147483647 is already too large for a signed integer.
    txt("mid", "mid('abcdef', 2, 3)", "bcd");
    txt("mid from before the start", "mid('abcdef', 0, 3)", "ab");
    txt("mid with the largest length", "mid('abcdef', 2, 2147483647)", "bcdef");
    txt("mid at the smallest start", "mid('abcdef', -2147483648, 5)", "");
    txt("mid past the end", "mid('abcdef', 2147483647, 1)", "");
    err("mid start out of range", "mid('abc', 1e10, 1)", "函数mid第2个参数定义域错误",
        "该值应在-2.14748e+09与2.14748e+09之间,现在却是1e+10");
    // find returns a position counted from 0, unlike mid's start, and -1 if nothing is found. The
    // first c of abcabc is therefore at 2, and the second, found from a later start, at 5.
    num("find ignores case", "find('abcabc', 'C')", 2);
    num("find from a position", "find('abcabc', 'c', 4)", 5);
    num("find absent", "find('abc', 'x')", -1);
    num("find from the smallest start", "find('abcabc', 'c', -2147483648)", -1);
    num("find from the largest start", "find('abcabc', 'c', 2147483647)", -1);
    boo("exact", "exact('a', 'a')", true);
    boo("exact is case-sensitive", "exact('a', 'A')", false);
    txt("repeat", "repeat('ab', 3)", "ababab");
    txt("repeat 0 times", "repeat('ab', 0)", "");
    num("repeat to 254", "len(repeat('ab', 127))", 254);
    err("repeat past 254", "repeat('ab', 128)", "函数repeat生成的字符串结果太长", "字符串不能超过254字节");
    err("repeat count range", "repeat('a', 40000)", "函数repeat第2个参数定义域错误",
        "该值应在-32768与32767之间,现在却是40000");
    txt("upper", "upper('abc')", "ABC");
    // Upper-casing ß gives SS, so 127 letters become 254 and just fit, while 128 become 256. The
    // limit therefore has to be applied to the converted text.
    num("upper may grow to 254", "len(upper(repeat('ß', 127)))", 254);
    err("upper past 254", "upper(repeat('ß', 128))", "函数upper生成的字符串结果太长");
    txt("lower", "lower('ABC')", "abc");
    txt("left", "left('abc', 2)", "ab");
    txt("left past the end", "left('abc', 5)", "abc");
    txt("left negative takes all", "left('abc', -1)", "abc");
    err("left passes an error on", "left('abc', 1/0)", div0);
    err("left count range", "left('abc', 40000)", "函数left第2个参数定义域错误");
    txt("right", "right('abc', 2)", "bc");
    txt("replace", "replace('abcdef', 2, 3, 'X')", "aXef");
    err("replace wants a text", "replace('abc', 1, 1, 5)", "函数replace第4个参数类型不匹配",
        "应为文字型,实为数字型");
    // A start past the end pads the text up to that position, so 300 exceeds the limit of 254
    // before the new text counts.
    err("replace padding too long", "replace('abc', 300, 0, 'x')", "函数replace生成的字符串结果太长");
    err("replace far past the end", "replace('abc', 30000, 0, 'x')", "函数replace生成的字符串结果太长");
    txt("trim", "trim('  a b  ')", "a b");
    err("trim passes an error on", "trim(mid('a', 1/0, 1))", div0);

    // Aggregates over values and cells
    num("sum", "sum(1, 2, 3)", 6);
    num("sum of a range", "sum(A1:A3)", 3);
    // count counts values other than 0, so the cells 1, 2 and empty give 2. avg divides by the
    // number of cells instead: (1 + 2 + 0) / 3 = 1.
    num("count of a range", "count(A1:A3)", 2);
    num("avg counts the empty cell", "avg(A1:A3)", 1);
    // The condition is written for the first cell of the range and moves along with it: for the
    // second cell A1 > 2 is tested as A2 > 2. That keeps 5 + 7 = 12. A condition belongs to the
    // range just before it, as the row with two ranges shows: 2 + 10 = 12.
    num("sum with a condition", "sum(A1:A5, A1 > 2)", 12);
    num("count with a condition", "count(A1:A5, A1 > 2)", 2);
    num("conditions on two ranges", "sum(A1:A2, A1 > 1, B4:B5, B4 > 4)", 12);
    // The text abc and the failed formula are skipped and true counts as 1: 1 + 4 + 10 = 15.
    num("texts and failures passed over", "sum(B1:B5)", 15);
    num("booleans count as 1", "sum(B2, (1>0), 2)", 4);
    num("count of values", "count(1, 0, 5)", 2);
    num("max", "max(3, 7, 5)", 7);
    num("min", "min(3, 7, 5)", 3);
    // With no usable cell min and max fall back to 0 and avg yields NaN, while varp and stdevp
    // report an error.
    num("min of failed cells", "min(C1:C3)", 0);
    num("max of failed cells", "max(C1:C3)", 0);
    num("avg of nothing", "avg(C1:C3)", NaN);
    num("var", "var(1, 2, 3, 4)", 1.6666666666666667);
    num("varp", "varp(1, 2, 3, 4)", 1.25);
    num("stdev", "stdev(1, 2, 3, 4)", 1.2909944487358056);
    num("stdev of fractions", "stdev(2.5, 3.5, 7)", 2.3629078131263044);
    num("stdevp", "stdevp(1, 2, 3, 4)", 1.118033988749895);
    num("varp of one value", "varp(5)", 0);
    // Squares of numbers near 1e9 are near 1e18, beyond the 2^53 up to which a double holds
    // integers exactly. Subtracting sums of squares would lose the answer 1.
    num("var with a large offset", "var(1000000001, 1000000002, 1000000003)", 1);
    // The empty cell takes part as 0: the mean of 1, 2, 0, 5 and 7 is 3, the squared distances add
    // up to 34, and 34 / 4 = 8.5.
    num("var of a range", "var(A1:A5)", 8.5);
    err("var of one value", "var(5)", "参与函数var的数据个数不能小于2", "否则计算过程中会出现除0错误");
    err("stdev of one value", "stdev(5)", "参与函数stdev的数据个数不能小于2", "否则计算过程中会出现除0错误");
    err("varp of nothing", "varp(C1:C3)", "参与函数varp的数据个数不能为0", "否则计算过程中会出现除0错误");
    err("stdevp of nothing", "stdevp(C1:C3)", "参与函数stdevp的数据个数不能为0", "否则计算过程中会出现除0错误");
    err("sum of a text", "sum(1, 'a')", "函数sum第2个参数类型不匹配", "应为数字或表元区域,现在为文字型");
    err("sum passes an error on", "sum(1, A99)", "表元A99未找到");

    // Functions listed without a computation
    const char *const unavailable[][2] = {
        {"istime(1)", "13"}, {"isdate(1)", "14"}, {"timestring(1, 'a')", "15"},
        {"datestring(1, 'a')", "16"}, {"date(2020, 1, 1)", "18"}, {"now()", "19"},
        {"rmbupper(1)", "1a"}, {"cnumber(1)", "1b"}, {"day(1)", "1e"}, {"month(1)", "1f"},
        {"year(1)", "20"}, {"time(1, 2, 3)", "22"}, {"hour(1)", "23"}, {"minute(1)", "24"},
        {"second(1)", "25"}, {"char(65)", "2c"}, {"code('a')", "2d"}, {"bell()", "2f"},
        {"getdate(1)", "4a"}, {"setdate(1)", "4b"}, {"sscanf('a', 'b', 1)", "4c"},
        {"sprintf('a', 1)", "4d"}, {"asc('a')", "4e"}, {"gb('a')", "4f"},
        {"substitute('a', 'b', 'c')", "50"}, {"ltrim(' a')", "51"}, {"rtrim('a ')", "52"},
        {"today()", "5b"}, {"quit()", "5d"}, {"version()", "5e"}, {"dateplus(1, 2)", "5f"},
        {"dateminus(1, 2)", "60"}, {"dateinteval(1, 2)", "61"}, {"weekday(1)", "62"},
        {"cweekday(1)", "63"}, {"MessageBox('a')", "64"},
    };
    // The second entry is the function's id in hexadecimal, as the message prints it; 64 for
    // MessageBox is id 100. The expression itself doubles as the row name.
    for (const auto &row : unavailable)
        QTest::newRow(row[0]) << u(row[0]) << 6 << 0.0
                              << u("出现本版本不支持的函数,代号#") + QLatin1String(row[1]) << QString();
}

void tst_RunExpr::evaluate()
{
    QFETCH(QString, expr);
    QFETCH(int, code);
    QFETCH(double, number);
    QFETCH(QString, text);
    QFETCH(QString, msg2);
    const QByteArray compiled = compileExpr(expr);
    QVERIFY2(!compiled.isEmpty(), qPrintable(CTransExpr::m_strErr));
    CFakeCells cells = makeCells();
    const Outcome out = run(compiled, &cells);
    QVERIFY2(out.code == code, qPrintable(QStringLiteral("code %1: %2 / %3")
                                              .arg(out.code).arg(out.msg1, out.msg2)));
    switch (code) {
    case 3:
    case 5:
        QVERIFY2(sameNumber(out.value.dValue, number),
                 qPrintable(QString::number(out.value.dValue, 'g', 17)));
        if (code == 3) {
            // Number-only code runs on a decoded fast path; inside iff it
            // takes the full path, which must give the very same bits.
            const QByteArray slow = compileExpr("iff(1>0, (" + expr + "), 0)");
            if (!slow.isEmpty()) {
                const Outcome full = run(slow, &cells);
                QCOMPARE(int(full.code), 3);
                // Bits are compared because == would accept -0 for 0. Two NaN results pass even if
                // their bits differ.
                QVERIFY2(std::memcmp(&full.value.dValue, &out.value.dValue, sizeof(double)) == 0
                             || (std::isnan(full.value.dValue) && std::isnan(out.value.dValue)),
                         qPrintable(QString::number(full.value.dValue, 'g', 17)));
            }
        }
        break;
    case 4:
        QCOMPARE(out.value.strValue, text);
        break;
    default:
        QCOMPARE(out.value.dValue, 0.0);
        QCOMPARE(out.msg1, text);
        if (!msg2.isEmpty() || text.startsWith(u("数学函数")) || text.startsWith(u("出现本版本")))
            QCOMPARE(out.msg2, msg2);
        break;
    }
}

void tst_RunExpr::relativeReferences()
{
    // The same formula compiled and run in another cell points at the same
    // neighbours relative to it; its condition moves down the range.
    CFakeCells cells = makeCells();
    // Relative references are stored as distances from row 10, column 3 and resolved from the same
    // base, so A1 is found again. The filtered sum is 5 + 7 = 12 and the fixed $A$1 adds 1.
    const QByteArray code = compileExpr(QStringLiteral("sum(A1:A5, A1 > 2) + $A$1"), nullptr, 10, 3);
    QVERIFY(!code.isEmpty());
    QCOMPARE(run(code, &cells, nullptr, 10, 3).value.dValue, 13.0);
    // Run one row lower, every relative reference moves one row down.
    const Outcome lower = run(compileExpr(QStringLiteral("A1 + A2"), nullptr, 0, 0), &cells, nullptr, 1, 0);
    QCOMPARE(lower.value.dValue, 2.0);   // A2 + A3
}

void tst_RunExpr::cellsWithoutTable()
{
    const QString noTable = u("公式不在表格中,不能引用表元");
    // A null cell source must lead to an ordinary error for a single reference and for a range
    // alike.
    Outcome out = run(compileExpr(QStringLiteral("A1 + 1")), nullptr);
    QCOMPARE(int(out.code), 6);
    QCOMPARE(out.msg1, noTable);
    out = run(compileExpr(QStringLiteral("sum(A1:A2)")), nullptr);
    QCOMPARE(int(out.code), 6);
    QCOMPARE(out.msg1, noTable);
    // Without a range no table is needed.
    out = run(compileExpr(QStringLiteral("sum(1, 2)")), nullptr);
    QCOMPARE(out.value.dValue, 3.0);
}

void tst_RunExpr::variables()
{
    CVariableList compileList;
    compileList.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    compileList.append(CVariable(QStringLiteral("s"), CVariable::TypeString));
    compileList.append(CVariable(QStringLiteral("b"), CVariable::TypeBoolean));

    // Code refers to a variable by name, so the list used for compiling and the one used for
    // running may be different objects. Here the run list holds 3, hi and true.
    CVariableList runList = compileList;
    runList[0].m_value.dValue = 3;
    runList[1].m_value.strValue = QStringLiteral("hi");
    runList[2].m_value.dValue = 1;

    // The evaluator matches names as the compiler did, ignoring case.
    QCOMPARE(run(compileExpr(QStringLiteral("X * 2"), &compileList), nullptr, &runList).value.dValue, 6.0);
    QCOMPARE(run(compileExpr(QStringLiteral("S + '!'"), &compileList), nullptr, &runList).value.strValue,
             QStringLiteral("hi!"));
    Outcome out = run(compileExpr(QStringLiteral("!b"), &compileList), nullptr, &runList);
    QCOMPARE(int(out.code), 5);
    QCOMPARE(out.value.dValue, 0.0);
    // A new variable reads 0 or the empty text.
    out = run(compileExpr(QStringLiteral("len(s) + x"), &compileList), nullptr, &compileList);
    QCOMPARE(out.value.dValue, 0.0);

    // Code whose variable the run-time list lacks.
    const QByteArray code = compileExpr(QStringLiteral("x + 1"), &compileList);
    const CVariableList emptyList;
    // A null list and an empty one must give the same message, so a missing list is treated like a
    // missing name.
    for (const CVariableList *list : {static_cast<const CVariableList *>(nullptr), &emptyList}) {
        out = run(code, nullptr, list);
        QCOMPARE(int(out.code), 6);
        QCOMPARE(out.msg1, u("变量x未定义,不能引用"));
    }
    out = run(compileExpr(QStringLiteral("isnumber(x)"), &compileList), nullptr, nullptr);
    QCOMPARE(int(out.code), 6);

    // Array and class variables cannot be read.
    CVariableList odd;
    const unsigned short dims[] = {3};
    CVariable arr;
    // An array named x passes the name lookup but has no single value to read, so it is refused
    // with the message for class variables.
    arr.Create(QStringLiteral("x"), CVariable::TypeNumber, 1, dims);
    odd.append(arr);
    out = run(code, nullptr, &odd);
    QCOMPARE(int(out.code), 6);
    QCOMPARE(out.msg1, u("不能引用类变量x"));
    odd[0].Create(QStringLiteral("x"), 7);
    out = run(code, nullptr, &odd);
    QCOMPARE(out.msg1, u("不能引用类变量x"));
}

void tst_RunExpr::randRange()
{
    for (int i = 0; i < 20; ++i) {
        const Outcome out = run(compileExpr(QStringLiteral("rand()")), nullptr);
        QCOMPARE(int(out.code), 3);
        QVERIFY(out.value.dValue >= 0.0 && out.value.dValue <= 1.0);
    }
}

void tst_RunExpr::fastPathFollowsVariables()
{
    CVariableList list;
    list.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    const QByteArray code = compileExpr(QStringLiteral("x * x + 1 / x"), &list);
    // One runner serves the whole loop, so whatever it keeps of the code may be reused, while the
    // variable's value must be read anew. At -4 the result is 16 - 0.25 = 15.75.
    CRunExpr runner;
    runner.m_pVariables = &list;
    tagValue v;
    for (double x : {1.0, 2.0, -4.0}) {
        list[0].m_value.dValue = x;
        QCOMPARE(int(runner.CalcExpr(code.constData(), code.size(), v)), 3);
        QCOMPARE(v.dValue, x * x + 1 / x);
    }
    // Curves on the fast path give the full path's very bits.
    const QStringList curves{
        QStringLiteral("0.5*x*x*x - 2*x*x + 3*x - 1 + sin(2*x)*cos(x/3) + exp(-x*x/8)*4"),
        QStringLiteral("sqrt(abs(x)+1)/2 + ln(x*x+1)*0.3 - x/(x*x+2) + tanh(x) - 7 % 3"),
        QStringLiteral("pow(x, 2) + atan2(x, 2) + pi() * sign(x) - degrees(x) / radians(x + 9)"),
        QStringLiteral("-x + abs(x) * 40000 - 1e10 / (x + 100) + trunc(x) - asinh(x) + cosh(x / 4)"),
        // Functions that fail outside their domain, inside it.
        QStringLiteral("int(x) + mod(x, 3) + round(x, 1) + roundup(x, 2) - rounddown(x, 0) + int(-x / 3)"),
        QStringLiteral("floor(abs(x), 0.5) + ceiling(abs(x) + 1, 2) + mround(abs(x), 0.25) + mod(-x, 0.75)"),
    };
    for (const QString &curve : curves) {
        const QByteArray fast = compileExpr(curve, &list);
        // The iff wrapper forces the full path, as in evaluate(). Bits are compared, so a
        // difference in the last place of a rounding is already a failure.
        const QByteArray full = compileExpr("iff(1>0, (" + curve + "), 0)", &list);
        QVERIFY2(!fast.isEmpty() && !full.isEmpty(), qPrintable(curve));
        for (double x : {-3.25, -1.0, 0.5, 2.0, 7.75}) {
            list[0].m_value.dValue = x;
            tagValue a, b;
            QCOMPARE(int(runner.CalcExpr(fast.constData(), fast.size(), a)), 3);
            CRunExpr other;
            other.m_pVariables = &list;
            QCOMPARE(int(other.CalcExpr(full.constData(), full.size(), b)), 3);
            QVERIFY2(std::memcmp(&a.dValue, &b.dValue, sizeof(double)) == 0,
                     qPrintable(QStringLiteral("%1 at %2: %3 vs %4").arg(curve).arg(x)
                                    .arg(a.dValue, 0, 'g', 17).arg(b.dValue, 0, 'g', 17)));
        }
    }

    // Division by zero leaves the fast path and is reported.
    list[0].m_value.dValue = 0;
    QCOMPARE(int(runner.CalcExpr(code.constData(), v)), 6);
    QCOMPARE(__strRunTimeErrMsg1, u("除法(/)运算中除数不能为0"));
    // So does an argument outside a function's domain, sample after sample.
    const QByteArray whole = compileExpr(QStringLiteral("int(x) + mod(7, x)"), &list);
    CRunExpr curve;
    curve.m_pVariables = &list;
    // Failing values stand between good ones to show that a failure does not spoil the next
    // sample. At 2.5, int gives 2 and mod(7, 2.5) gives 2; at -2.5 they give -3 and -0.5, as mod
    // takes the divisor's sign.
    for (double x : {2.5, 1e300, -2.5, 0.0, 4.0}) {
        list[0].m_value.dValue = x;
        const short got = curve.CalcExpr(whole.constData(), whole.size(), v);
        if (x == 1e300) {
            QCOMPARE(int(got), 6);
            QCOMPARE(__strRunTimeErrMsg1, u("函数int第1个参数定义域错误"));
        } else if (x == 0) {
            QCOMPARE(int(got), 6);
            QCOMPARE(__strRunTimeErrMsg1, u("函数mod第2个参数不能为0"));
        } else {
            QCOMPARE(int(got), 3);
            QCOMPARE(v.dValue, std::floor(x) + (x == 2.5 ? 2.0 : x == 4.0 ? 3.0 : -0.5));
        }
    }
    // A caller that takes no message (a curve): the same failures, the last
    // message left as it was.
    CRunExpr quiet;
    quiet.m_pVariables = &list;
    quiet.m_bQuietFailures = true;
    __strRunTimeErrMsg1 = QStringLiteral("before");
    for (double x : {1e300, 0.0, 2.5}) {
        list[0].m_value.dValue = x;
        tagValue q;
        // The 7 must be overwritten: a quiet failure still returns 6 and sets the value to 0.
        q.dValue = 7;
        const short got = quiet.CalcExpr(whole.constData(), whole.size(), q);
        QCOMPARE(int(got), x == 2.5 ? 3 : 6);
        QCOMPARE(q.dValue, x == 2.5 ? 4.0 : 0.0);
    }
    QCOMPARE(__strRunTimeErrMsg1, QStringLiteral("before"));
    list[0].m_value.dValue = 0;
    // The variable turned text, renamed, or another list: never a stale value.
    list[0].Create(QStringLiteral("x"), CVariable::TypeString);
    QCOMPARE(int(runner.CalcExpr(code.constData(), v)), 6);
    // Changes made to the list between runs have to be noticed: a new type or a missing name means
    // code 6, although the same runner has succeeded with this code before.
    list[0].Create(QStringLiteral("y"), CVariable::TypeNumber);
    QCOMPARE(int(runner.CalcExpr(code.constData(), v)), 6);
    QCOMPARE(__strRunTimeErrMsg1, u("变量x未定义,不能引用"));
    CVariableList other;
    other.append(CVariable(QStringLiteral("X"), CVariable::TypeNumber));
    other[0].m_value.dValue = 2;
    runner.m_pVariables = &other;
    QCOMPARE(int(runner.CalcExpr(code.constData(), v)), 3);
    QCOMPARE(v.dValue, 4.5);
    // Other code at the same address.
    const QByteArray changed = compileExpr(QStringLiteral("x - 1"), &other);
    QCOMPARE(int(runner.CalcExpr(changed.constData(), v)), 3);
    QCOMPARE(v.dValue, 1.0);
}

// Code prepared once and run sample after sample gives what CalcExpr gives
// each time: result kind, the value's bits, and the message; a caller that
// takes no message gets the same results and leaves the last message.
void tst_RunExpr::preparedAsCalcExpr_data()
{
    // planned is the expected answer of Prepare(). Unsupported functions and missing variables
    // stay on the plan, as steps that fail at run time, whereas the rows using iff, choose or len
    // are refused and run through CalcExpr().
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("planned");
    QTest::addColumn<QString>("gone"); // a variable of the code the list no longer has
    QTest::newRow("arithmetic and functions") << "x*x - 3/x + sin(x)*cos(x/3) - x % 4" << true << QString();
    QTest::newRow("functions with a domain") << "int(x) + mod(7, x) - round(x, 1) + ln(x)" << true << QString();
    QTest::newRow("not on the plan") << "iff(x > 1, x, -x) + len(\"ab\")" << false << QString();
    QTest::newRow("checks off the plan") << "choose(2, x, 1, 2) + iff(x > 0, int(x), mod(x, 3))" << false << QString();
    QTest::newRow("unsupported function") << "getdate(x) + 1" << true << QString();
    QTest::newRow("unsupported, no argument") << "x * 2 - now()" << true << QString();
    QTest::newRow("a name of no variable") << "x * 2 + sin(q) / x" << true << "q";
    QTest::newRow("a name of no variable, alone") << "-q" << true << "q";
    QTest::newRow("a name of no variable, off the plan") << "len(\"ab\") * q + x" << false << "q";
}

void tst_RunExpr::preparedAsCalcExpr()
{
    QFETCH(QString, text);
    QFETCH(bool, planned);
    QFETCH(QString, gone);
    CVariableList list;
    list.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    if (!gone.isEmpty())
        list.append(CVariable(gone, CVariable::TypeNumber));
    const QByteArray code = compileExpr(text, &list);
    QVERIFY(!code.isEmpty());
    // The name is known while compiling and removed before running, which yields code that refers
    // to a missing variable.
    if (!gone.isEmpty())
        list.removeLast();
    for (bool quiet : {false, true}) {
        CRunExpr prepared;
        prepared.m_pVariables = &list;
        prepared.m_bQuietFailures = quiet;
        QCOMPARE(prepared.Prepare(code.constData(), code.size()), planned);
        // 0 and 1e300 make some of the formulas fail, and 0 comes twice so that a failure is met
        // again after good samples.
        const QVector<double> xs{2.5, 0.0, -3.0, 1e300, -0.5, 7.0, 0.0};
        // All values at once: only for a quiet caller of planned code.
        double lanes[8];
        bool ok[8];
        QCOMPARE(prepared.CalcPreparedLanes(xs.constData(), xs.size(), lanes, ok), planned && quiet);
        for (int k = 0; planned && quiet && k < xs.size(); ++k) {
            list[0].m_value.dValue = xs[k];
            tagValue one;
            const short rc = prepared.CalcPrepared(one);
            // For a failing sample ok is false, and the lane still holds the same value bits that
            // CalcPrepared() stores.
            QVERIFY2(ok[k] == (rc == 3) && std::memcmp(&lanes[k], &one.dValue, sizeof(double)) == 0,
                     qPrintable(QStringLiteral("%1 at %2, together").arg(text).arg(xs[k])));
        }
        for (double x : xs) {
            list[0].m_value.dValue = x;
            __strRunTimeErrMsg1 = __strRunTimeErrMsg2 = QStringLiteral("before");
            tagValue a;
            const short got = planned ? prepared.CalcPrepared(a)
                                      : prepared.CalcExpr(code.constData(), code.size(), a);
            const QString got1 = __strRunTimeErrMsg1, got2 = __strRunTimeErrMsg2;
            __strRunTimeErrMsg1 = __strRunTimeErrMsg2 = QStringLiteral("before");
            // A fresh runner that is not quiet serves as the reference, so its message exists even
            // when the prepared runner is silent.
            CRunExpr each;
            each.m_pVariables = &list;
            tagValue b;
            const short want = each.CalcExpr(code.constData(), code.size(), b);
            const QString at = QStringLiteral("%1 at %2%3").arg(text).arg(x).arg(quiet ? ", quiet" : "");
            QVERIFY2(got == want, qPrintable(at));
            QVERIFY2(std::memcmp(&a.dValue, &b.dValue, sizeof(double)) == 0, qPrintable(at));
            if (quiet) {
                QVERIFY2(got1 == QLatin1String("before") && got2 == got1, qPrintable(at + ": " + got1));
            } else {
                QVERIFY2(got1 == __strRunTimeErrMsg1 && got2 == __strRunTimeErrMsg2, qPrintable(at + ": " + got1));
                // A message is written exactly when the result is an error; a success leaves the
                // word before untouched.
                QVERIFY2((want == 6) == (got1 != QLatin1String("before")), qPrintable(at));
            }
        }
    }
}

// Comparisons and the booleans they give run on the plan as the full path
// runs them: the result kind, the value's bits (NaN and infinities
// included) and the message of a failure, one by one and all at once. The
// full path runs the same code with a jump to the next instruction
// before its end, which the plan does not take.
void tst_RunExpr::comparisonsOnThePlan_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unequal to a function") << "x <> cos(x)";
    QTest::newRow("orders") << "x < 1";
    QTest::newRow("order on the right") << "-1 > x * 2";
    QTest::newRow("at most") << "sin(x) <= 0.5";
    QTest::newRow("at least") << "x >= x * x";
    QTest::newRow("equal, one sign") << "x = 2";
    QTest::newRow("equal, two signs") << "x == x";
    QTest::newRow("unequal") << "x != 0";
    QTest::newRow("division by zero compared") << "1 / (x - 2) > 0";
    QTest::newRow("domain compared") << "int(x) < mod(7, x)";
    QTest::newRow("two booleans equal") << "(x > 1) == (x < 3)";
    QTest::newRow("two booleans unequal") << "(x > 1) <> (x <= 0)";
    QTest::newRow("boolean added") << "(x < 1) + x";
    QTest::newRow("boolean as a divisor") << "x / (x < 1)";
    QTest::newRow("boolean negated") << "-(x < 1)";
    QTest::newRow("boolean to a function") << "sin(x < 1)";
    QTest::newRow("boolean to a function of a domain") << "mod(x > 0, 2)";
    QTest::newRow("booleans ordered") << "(x < 1) < (x > 2)";
    QTest::newRow("boolean equal to a number") << "(x < 1) == x";
    QTest::newRow("a name of no variable compared") << "q < x";
    QTest::newRow("another variable, operators") << "x / k + k > x * k - k";
    QTest::newRow("another variable, alone and in a function") << "k - x <= cos(k) * x";
}

void tst_RunExpr::comparisonsOnThePlan()
{
    QFETCH(QString, text);
    CVariableList list;
    list.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    list.append(CVariable(QStringLiteral("k"), CVariable::TypeNumber));
    list[1].m_value.dValue = 1.5;
    CVariableList named = list;
    // q is known to the compiler but missing from the list used at run time, so its row fails
    // there. k stays at 1.5 while x varies.
    named.append(CVariable(QStringLiteral("q"), CVariable::TypeNumber));
    const QByteArray code = compileExpr(text, &named);
    QVERIFY2(code.size() > 1 && code.endsWith(char(26)), qPrintable(text));
    QByteArray full = code;
    // The three bytes are the jump opcode 0x19, an operator and the distance 1, which counts from
    // the distance byte itself. The jump therefore lands on the end code and leaves the result
    // alone. The end code has to stay last, hence the insertion just before it.
    full.insert(full.size() - 1, QByteArray("\x19\x14\x01", 3));
    QVERIFY(CheckExprCode(full.constData(), full.size()));
    // The values aim at edges: 2 makes x - 2 zero, the two zeros differ in their sign bit, and
    // 1e300, the infinities and NaN test domains and unordered comparisons.
    const QVector<double> xs{2.0, 0.0, -0.0, 0.7390851332151607, 1.0, 3.0, -2.5, 1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), NaN};
    for (bool quiet : {false, true}) {
        CRunExpr prepared, each;
        prepared.m_pVariables = each.m_pVariables = &list;
        prepared.m_bQuietFailures = each.m_bQuietFailures = quiet;
        QVERIFY2(prepared.Prepare(code.constData(), code.size()), qPrintable(text));
        QVERIFY2(!each.Prepare(full.constData(), full.size()), qPrintable(text));
        double lanes[16];
        bool ok[16];
        QCOMPARE(prepared.CalcPreparedLanes(xs.constData(), xs.size(), lanes, ok), quiet);
        for (int k = 0; k < xs.size(); ++k) {
            list[0].m_value.dValue = xs[k];
            const QString at = QStringLiteral("%1 at %2%3").arg(text).arg(xs[k]).arg(quiet ? ", quiet" : "");
            __strRunTimeErrMsg1 = __strRunTimeErrMsg2 = QStringLiteral("before");
            tagValue a;
            // The different starting values, -1 here and -2 below, make the bit comparison fail if
            // neither run writes its result.
            a.dValue = -1;
            const short got = prepared.CalcPrepared(a);
            const QString got1 = __strRunTimeErrMsg1, got2 = __strRunTimeErrMsg2;
            __strRunTimeErrMsg1 = __strRunTimeErrMsg2 = QStringLiteral("before");
            tagValue b;
            b.dValue = -2;
            const short want = each.CalcExpr(full.constData(), full.size(), b);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, not %3").arg(at).arg(got).arg(want)));
            QVERIFY2(std::memcmp(&a.dValue, &b.dValue, sizeof(double)) == 0,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(at).arg(a.dValue).arg(b.dValue)));
            QVERIFY2(got1 == __strRunTimeErrMsg1 && got2 == __strRunTimeErrMsg2,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(at, got1, __strRunTimeErrMsg1)));
            // Booleans count as success in ok, so it is compared with CALC_ERROR and not with code
            // 3.
            if (quiet)
                QVERIFY2(ok[k] == (want != CALC_ERROR)
                             && std::memcmp(&lanes[k], &b.dValue, sizeof(double)) == 0,
                         qPrintable(at + ", together"));
        }
    }
}

// The plan takes a call of a function the evaluator does not compute as a
// failure: every such function fails with the message of a function this
// version does not support, and no other does.
void tst_RunExpr::functionsNotComputed()
{
    const QString unsupported = u("出现本版本不支持的函数");
    int computed = 0;
    for (unsigned short id = 1; id <= kSysFuncCount; ++id) {
        const tagSysFunc &row = __SysFuncTable[id];
        QStringList args;
        for (int i = 0; i < row.nMinArgs; ++i) {
            // The table lists kinds for the first three arguments; later ones, and kinds other
            // than text and boolean, are given the number 1. That is enough to compile the call.
            // An ordinary run-time error does no harm here, since just the start of the message is
            // examined.
            const unsigned char kind = i < 3 ? row.nArgKind[i] : 255;
            args << (kind == VK_TEXT ? QStringLiteral("\"a\"") : kind == VK_BOOLEAN ? QStringLiteral("1>0") : QStringLiteral("1"));
        }
        const QString text = row.Name() + "(" + args.join(",") + ")";
        const QByteArray code = compileExpr(text);
        QVERIFY2(!code.isEmpty(), qPrintable(text));
        const Outcome out = run(code, nullptr);
        QVERIFY2(out.msg1.startsWith(unsupported) == !SysFuncComputed(id), qPrintable(text + ": " + out.msg1));
        computed += SysFuncComputed(id) ? 1 : 0;
    }
    // Guards against SysFuncComputed() answering false throughout, which would leave the supported
    // side untested.
    QVERIFY(computed > 50);
}

void tst_RunExpr::rangesClippedToTheTable()
{
    // A range over the whole notation visits only the table's cells.
    CFakeCells cells = makeCells();
    // The table reports 5 rows and 3 columns, so the 32767 * 255 cells of A1:IU32767 shrink to 15.
    // Column A gives 15, column B gives 1 + 4 + 10 = 15, and the failed cells in C add nothing.
    cells.m_nRows = 5;
    cells.m_nCols = 3;
    QCOMPARE(run(compileExpr(QStringLiteral("sum(A1:IU32767)")), &cells).value.dValue, 30.0);
    QCOMPARE(run(compileExpr(QStringLiteral("count(A1:IU32767, A1 > 4)")), &cells).value.dValue, 3.0);
    cells.m_nRows = 0;
    // With no rows the range contributes nothing and the plain argument 5 remains.
    QCOMPARE(run(compileExpr(QStringLiteral("sum(A1:B2, A1 > 0, 5)")), &cells).value.dValue, 5.0);
}

void tst_RunExpr::storedCodeCheck_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("valid");
    auto h = [](const char *hex) { return QByteArray::fromHex(hex); };
    QTest::newRow("compiled") << compileExpr(QStringLiteral("1+2*3")) << true;
    QTest::newRow("compiled chain") << compileExpr(QStringLiteral("1>0 || 2>1 && 3>2")) << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("end only") << h("1a") << false;
    QTest::newRow("no end") << h("050100") << false;
    QTest::newRow("bytes after the end") << h("0501001a00") << false;
    QTest::newRow("truncated operand") << h("0501") << false;
    // The length says 4 bytes but two are left, so reading the text would pass the end.
    QTest::newRow("truncated string") << h("060400611a") << false;
    QTest::newRow("string length past the end") << h("06ff00") << false;
    // Exactly one value may be on the stack at the end code; two pushes without an operator leave
    // two.
    QTest::newRow("two values left") << h("0501000501001a") << false;
    QTest::newRow("operator without operands") << h("050100091a") << false;
    QTest::newRow("function id 0") << h("1d00001a") << false;
    QTest::newRow("function id 101") << h("1d65001a") << false;
    // Function 0x30 is sum, which takes 1 to 255 arguments. Here one value is on the stack and the
    // count claims 5. The next row breaks sum's minimum, the one after it the minimum of 3 for
    // choose.
    QTest::newRow("count above the stack") << h("0501001d3000051a") << false;
    QTest::newRow("count 0 for sum") << h("1d3000001a") << false;
    QTest::newRow("count 2 for choose") << h("0501000501001d0100021a") << false;
    QTest::newRow("unknown opcode 7") << h("050100071a") << false;
    QTest::newRow("reserved 28") << h("1c00" "0501001a") << false;
    QTest::newRow("reserved 30") << h("1e00000000" "0501001a") << false;
    QTest::newRow("high opcode") << h("050100801a") << false;
    // The distance counts from its own byte, at offset 5 in these rows. 2 leads to offset 7,
    // inside the operand of the second push. 5 leads to offset 10, the end code, where both ways
    // arrive with one value. In the wrong-depth row 4 leads to offset 9, reached with one value by
    // the jump but with two by falling through.
    QTest::newRow("jump into an operand") << h("050100" "191502" "050100" "15" "1a") << false;
    QTest::newRow("jump past the end") << h("050100" "191540" "050100" "15" "1a") << false;
    QTest::newRow("jump to the right depth") << h("050100" "191505" "050100" "15" "1a") << true;
    QTest::newRow("jump to a wrong depth") << h("050100" "191504" "050100" "050100" "09" "15" "1a") << false;
    QTest::newRow("jump with another operator") << h("050100" "190904" "050100" "15" "1a") << false;
    QByteArray deep;
    for (int i = 0; i < 65; ++i)
        deep += h("050100");
    for (int i = 0; i < 64; ++i)
        deep += h("09");
    QTest::newRow("65 values on the stack") << deep + h("1a") << false;
    QTest::newRow("longer than 239 bytes") << QByteArray(240, '\x04') << false;
}

void tst_RunExpr::storedCodeCheck()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckExprCode(code.constData(), code.size()), valid);
    // Checked or not, running stored code never reads past it.
    const Outcome out = run(code, nullptr);
    // Because run() passes the size, the evaluator refuses the same code itself, with error 6 and
    // a request to compile again.
    if (!valid) {
        QCOMPARE(int(out.code), 6);
        QVERIFY2(out.msg1.startsWith(u("出现非法的表达式操作符#")), qPrintable(out.msg1));
        QCOMPARE(out.msg2, u("请重新编译后再运行"));
    }
}

void tst_RunExpr::illegalOpcodes()
{
    // Code from the compiler runs without a length; an unknown operator
    // stops it with the message that asks for a new compilation.
    const QByteArray code = QByteArray::fromHex("050100" "0501009f" "050100" "94" "1a");
    CRunExpr run;
    tagValue v;
    QCOMPARE(int(run.CalcExpr(code.constData(), v)), 6);
    // The operator is printed in hexadecimal, so byte 0x94 appears as #94.
    QCOMPARE(__strRunTimeErrMsg1, u("出现非法的表达式操作符#94"));
    QCOMPARE(__strRunTimeErrMsg2, u("请重新编译后再运行"));
}

void tst_RunExpr::functionTable()
{
    // Entry 0 is a blank, which lets ids index the table directly and leaves 0 free to mean not
    // found.
    QCOMPARE(QString::fromLatin1(__SysFuncTable[0].pszName), QString());
    QCOMPARE(QString::fromLatin1(__SysFuncTable[100].pszName), QStringLiteral("MessageBox"));
    unsigned short mn = 99, mx = 99;
    QCOMPARE(int(IsSysFunc(QStringLiteral("CHOOSE"), mn, mx)), 1);
    QCOMPARE(int(mn), 3);
    QCOMPARE(int(mx), 255);
    QCOMPARE(int(IsSysFunc(QStringLiteral("messagebox"), mn, mx)), 100);
    QCOMPARE(int(mn), 1);
    QCOMPARE(int(mx), 3);
    QCOMPARE(int(IsSysFunc(QStringLiteral("sscanf"), mn, mx)), 76);
    QCOMPARE(int(mx), 26);
    // A failed lookup leaves the argument minimum alone, so the 7 survives.
    mn = mx = 7;
    QCOMPARE(int(IsSysFunc(QStringLiteral("nosuch"), mn, mx)), 0);
    QCOMPARE(int(mn), 7);
    // Ids are a file format: spot checks across the table.
    const QPair<const char *, int> ids[] = {{"iff", 29}, {"round", 33}, {"sum", 48}, {"left", 61},
                                            {"pow10", 66}, {"log", 73}, {"mround", 83},
                                            {"ceiling", 90}, {"islogical", 92}, {"cweekday", 99}};
    for (const auto &id : ids)
        QCOMPARE(int(IsSysFunc(QLatin1String(id.first), mn, mx)), id.second);
    // Lookup ignores case, so names must differ by more than case; a duplicate would shrink the
    // set.
    QSet<QString> names;
    for (int id = 1; id <= kSysFuncCount; ++id)
        names.insert(QString::fromLatin1(__SysFuncTable[id].pszName).toLower());
    QCOMPARE(names.size(), kSysFuncCount);
}

void tst_RunExpr::messageBuilders()
{
    // A check returns true when it has reported an error. The upper bound belongs to the range, so
    // 1 passes in 0 to 1, and NaN is reported like a value outside. The argument index counts from
    // 0 and is printed from 1.
    QVERIFY(!RTCHKDomain(0, QStringLiteral("f"), 0, 0, 1, 1));
    QVERIFY(RTCHKDomain(0, QStringLiteral("f"), 0, 0, 1, 2));
    QCOMPARE(__strRunTimeErrMsg1, u("函数f第1个参数定义域错误"));
    QCOMPARE(__strRunTimeErrMsg2, u("该值应在0与1之间,现在却是2"));
    QVERIFY(RTCHKDomain(0, QStringLiteral("f"), 0, 0, 1, NaN));
    QVERIFY(RTCHKDomain(0x1e, QStringLiteral("f"), 1, 0, 1, 5));
    QCOMPARE(__strRunTimeErrMsg1, u("代号#1e类函数f第2个参数定义域错误"));

    // The limits in the text belong to the function with this id; equal minimum and maximum are
    // printed as one number, as for function 9 below.
    QVERIFY(RTEMGlobalFuncArguNum(42, 4));   // string: 1 to 2 arguments
    QCOMPARE(__strRunTimeErrMsg1, u("函数string的参数"));
    QCOMPARE(__strRunTimeErrMsg2, u("应为1到2,实为4个"));
    QVERIFY(RTEMGlobalFuncArguNum(9, 2));
    QCOMPARE(__strRunTimeErrMsg2, u("应为1,实为2个"));
    QVERIFY(RTEMGlobalFuncArguNum(48, 0));
    QCOMPARE(__strRunTimeErrMsg2, u("应为1到255,实为0个"));

    // This message has one line, so the builder has to empty the second, which could otherwise
    // carry text from an earlier failure.
    __strRunTimeErrMsg2 = QStringLiteral("left over");
    QVERIFY(RTEMMathFunc(3, QStringLiteral("exp")));
    QCOMPARE(__strRunTimeErrMsg1, u("数学函数exp数值上溢错误"));
    QVERIFY(__strRunTimeErrMsg2.isEmpty());

    QCOMPARE(GetArguTypeStr(27), u("未定义变量"));
    QCOMPARE(GetArguTypeStr(5), u("逻辑型"));
    QCOMPARE(GetArguTypeStr(30), u("代号#1e"));
    QCOMPARE(GetClassTypeStr(255), u("代号#ff"));

    QVERIFY(!RTCHKLessThan(0, QStringLiteral("f"), 0, 1, 3, 5));
    QVERIFY(RTCHKLessThan(0, QStringLiteral("f"), 0, 1, 5, 3));
    QCOMPARE(__strRunTimeErrMsg1, u("函数f的参数1的值5"));
    QCOMPARE(__strRunTimeErrMsg2, u("不能大于参数2的值3"));
    QVERIFY(RTEMArguTypeMismatch(0, QStringLiteral("f"), 2, QStringLiteral("detail")));
    QCOMPARE(__strRunTimeErrMsg1, u("函数f第3个参数类型不匹配"));
    QCOMPARE(__strRunTimeErrMsg2, QStringLiteral("detail"));
    QVERIFY(RTEMTimeInvalid(QStringLiteral("f"), 0, 99));
    QCOMPARE(__strRunTimeErrMsg2, u("出现非法的时间值99"));
    // The builder formats without judging: 29 February 2020 exists and is still reported, by its
    // day number.
    QVERIFY(RTEMDateInvalid(QStringLiteral("f"), 0, QDate(2020, 2, 29)));
    QCOMPARE(__strRunTimeErrMsg2, u("出现非法的时间值29"));
    QVERIFY(RTEMCoordRange(QStringLiteral("f"), 1));
    QCOMPARE(__strRunTimeErrMsg1, u("表格类函数f的第2个参数"));
    QCOMPARE(__strRunTimeErrMsg2, u("出现非法的表元区域"));
    QVERIFY(RTEMCoord(QStringLiteral("f"), 0));
    QCOMPARE(__strRunTimeErrMsg2, u("出现非法的表元坐标"));
    QVERIFY(RTEMCoordStr(QStringLiteral("f"), 0, QStringLiteral("ZZ0")));
    QCOMPARE(__strRunTimeErrMsg2, u("ZZ0是非法的表元坐标"));
    QVERIFY(RTEMStringTooLong(QStringLiteral("f")));
    QCOMPARE(__strRunTimeErrMsg1, u("函数f生成的字符串结果太长"));
    QVERIFY(RTEMStringEmpty(0, QStringLiteral("f"), 1));
    QCOMPARE(__strRunTimeErrMsg1, u("函数f运行错误"));
    QCOMPARE(__strRunTimeErrMsg2, u("第2个参数的内容不能为空"));

    // Placeholders: the last filler fills what is left.
    QCOMPARE(ExprFillPlaceholders(QStringLiteral("%s-%d-%s"), {QStringLiteral("a"), QStringLiteral("b")}),
             QStringLiteral("a-b-b"));
    // A percent sign with no letter after it is no placeholder and stays.
    QCOMPARE(ExprFillPlaceholders(QStringLiteral("100%"), {QStringLiteral("a")}), QStringLiteral("100%"));
}

void tst_RunExpr::variableArrays()
{
    CVariable var;
    const unsigned short dims[] = {3, 4};
    var.Create(QStringLiteral("a"), CVariable::TypeNumber, 2, dims);
    QCOMPARE(int(var.GetArraySize()), 12);
    QCOMPARE(var.GetDimensionString(), QStringLiteral("[3][4]"));
    tagValue idx[2];
    idx[0].dValue = 2;
    idx[1].dValue = 3.9;   // truncated toward zero
    // Indexes count from 1 and the last one varies fastest: 3.9 becomes 3, and (2 - 1) * 4 + (3 -
    // 1) = 6.
    QCOMPARE(int(var.GetArrayID(idx)), 6);
    idx[0].dValue = 1e300;   // never converted out of range
    var.GetArrayID(idx);
    CVariable copy(var);
    QCOMPARE(int(copy.m_nKind), int(CVariable::KindArray));
    // The copy has an element array of its own, so clearing var does not take the copy's elements
    // away.
    QVERIFY(copy.m_pElements && copy.m_pElements != var.m_pElements);
    var.Clear();
    QVERIFY(!var.m_pElements);

    CVariable one;
    const unsigned short dim1[] = {5};
    one.Create(QStringLiteral("v"), CVariable::TypeNumber, 1, dim1);
    idx[0].dValue = 1;
    QCOMPARE(int(one.GetArrayID(idx)), 0);

    CVariable simple(QStringLiteral("s"), CVariable::TypeString);
    simple.m_value.strValue = QStringLiteral("keep");
    // Clear() drops the elements of an array, but a simple variable keeps its value, and so it
    // does through Create() with the flag below.
    simple.Clear();
    QCOMPARE(simple.m_value.strValue, QStringLiteral("keep"));
    QCOMPARE(CVariable().GetDimensionString(), QString());
    QCOMPARE(int(CVariable().GetArrayID(idx)), 0);
    simple.Create(QStringLiteral("f"), CVariable::TypeString, true);
    QCOMPARE(int(simple.m_nKind), int(CVariable::KindFlagged));
    QCOMPARE(simple.m_value.strValue, QStringLiteral("keep"));
}

// Evaluation needs no fonts, windows or event loop, so no application object is created.
QTEST_APPLESS_MAIN(tst_RunExpr)
#include "tst_runexpr.moc"
