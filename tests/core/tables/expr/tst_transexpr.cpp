/*
 * Compiles formula text to byte code and compares the result byte by byte, or compares the error
 * number and message when compiling must fail. Most tests go through compileExpr, which gives an
 * empty array on failure; the later ones drive a CTransExpr object directly to reach its start
 * offsets, its reuse and its single parsing steps. Errors are left in the static members m_nErrNo
 * and m_strErr, shared by all compiler objects, so a test has to read them before the next
 * compile. The expected messages are Chinese texts, so the text resource must be loaded before any
 * test runs.
 */
#include "exprtesthelpers.h"

#include "tables/exprmessages.h"
#include "windows/dxconfig.h"

#include <QtTest>

#include <cstring>

namespace {
// Gives the expected bytes of a floating-point constant: a zero byte, then the eight bytes of the
// double. For 2.5 that is 00, six zero bytes, 04 and 40, nine bytes in all; the rows append the
// end byte 1a themselves.
QByteArray f64(double d)
{
    char b[8];
    std::memcpy(b, &d, 8);   // the test machine is little-endian, as the code format
    return QByteArray(1, '\0') + QByteArray(b, 8);
}

CVariableList vars(const QStringList &names)
{
    CVariableList list;
    for (const QString &n : names)
        list.append(CVariable(n, CVariable::TypeNumber));
    return list;
}

// Adjacent string literals are joined before the decoding, so a row may split its digits anywhere,
// even in the middle of a byte.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
} // namespace

class tst_TransExpr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bytes_data();
    void bytes();
    void errors_data();
    void errors();
    void lengthLimit();
    void deepNesting();
    void stackDepthLimit();
    void compileAgain();
    void sourceAndCodeStart();
    void cellCoordMethod();
    void variableNameAsWritten();
    void storedCodeRecompiled();
};

// A failure here makes Qt Test leave out the test functions, so a missing resource shows up once
// and not as a wrong message in each error row.
void tst_TransExpr::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// An empty name list makes bytes() pass a null variable list. baseRow and baseCol are the
// zero-based cell that relative references are measured from.
void tst_TransExpr::bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("baseRow");
    QTest::addColumn<int>("baseCol");
    QTest::addColumn<QByteArray>("code");

    const QStringList none;
    // The code is in postfix order: three operands, then the operator of 2*3, then the one of 1+6.
    // Each small integer takes three bytes, 05 and a little-endian 16-bit value.
    QTest::newRow("1+2*3") << "1+2*3" << none << 0 << 0 << hex("050100050200050300" "0b091a");
    QTest::newRow("2.5") << "2.5" << none << 0 << 0 << f64(2.5) + '\x1a';
    // 40000 exceeds 32767, the largest 16-bit value, so it takes the five-byte form with 03 and a
    // 32-bit value. One past the 32-bit maximum, as in the 2147483648 row, it becomes a double.
    QTest::newRow("40000") << "40000" << none << 0 << 0 << hex("03409c00001a");
    QTest::newRow("-40000 is minus i32") << "-40000" << none << 0 << 0 << hex("03409c0000081a");
    QTest::newRow("32767") << "32767" << none << 0 << 0 << hex("05ff7f1a");
    QTest::newRow("2147483648") << "2147483648" << none << 0 << 0 << f64(2147483648.0) + '\x1a';
    QTest::newRow("5e10") << "5e10" << none << 0 << 0 << f64(5e10) + '\x1a';
    QTest::newRow("-x") << "-x" << QStringList{"x"} << 0 << 0 << hex("1b0178081a");
    QTest::newRow("+x emits nothing") << "+x" << QStringList{"x"} << 0 << 0 << hex("1b01781a");
    QTest::newRow("!~") << "!1 + ~2" << none << 0 << 0 << hex("050100160502009a091a");
    QTest::newRow("A1+B2") << "A1+B2" << none << 0 << 0 << hex("010000001101010001110" "91a");
    // References are stored as offsets from the base cell: A1 seen from B2 is row 0-1 and column
    // 0-1, so ffff and ff, while B2 itself becomes zeros. The row takes two bytes and the column
    // one.
    QTest::newRow("A1+B2 at B2") << "A1+B2" << none << 1 << 1 << hex("01ffffff110100000011091a");
    // With dollar signs the position stays 0,0 although the base is row 4, column 4, and the last
    // byte of the operand is 00 where a relative one has 11.
    QTest::newRow("$A$1") << "$A$1" << none << 4 << 4 << hex("01000000001a");
    QTest::newRow("sum(A1:A3)") << "sum(A1:A3)" << none << 0 << 0
                                << hex("02000000110200001" "11d3000011a");
    // A function with a fixed argument count stores no count. The sum row above has an extra 01
    // after the function number for its single argument.
    QTest::newRow("sin has a fixed count") << "SIN(1)" << none << 0 << 0 << hex("0501001d09001a");
    QTest::newRow("pi()") << "pi()" << none << 0 << 0 << hex("1d08001a");
    // The byte after 19 15 is a distance counted from its own index. Here 0c stands at index 5 and
    // 5+12 is 17, the end byte; 05 stands at index 12 and also reaches 17. Bytes added between the
    // operands change these distances.
    QTest::newRow("a||b||c") << "a||b||c" << QStringList{"a", "b", "c"} << 0 << 0
                             << hex("1b0161" "19150c" "1b0162" "15" "191505" "1b0163" "15" "1a");
    // The first distance now ends at the second test instead of the end: 05 at index 5 reaches
    // index 10, where 19 15 begins, so c is still considered when a is false.
    QTest::newRow("a&&b||c") << "a&&b||c" << QStringList{"a", "b", "c"} << 0 << 0
                             << hex("1b0161" "191405" "1b0162" "14" "191505" "1b0163" "15" "1a");
    // The two bytes after 06 give the length in bytes, not characters: three UTF-16 characters
    // make 6. The backslash before the quote is dropped.
    QTest::newRow("escaped quote") << "'a\\'b'" << none << 0 << 0 << hex("0606006100270062001a");
    QTest::newRow("escaped backslash") << "\"a\\\\\"" << none << 0 << 0 << hex("06040061005c001a");
    QTest::newRow("other backslash stays") << "'\\n'" << none << 0 << 0 << hex("0604005c006e001a");
    QTest::newRow("control char as space") << "'a\tb'" << none << 0 << 0 << hex("0606006100200062001a");
    QTest::newRow("chinese literal") << QString::fromUtf8("'中'") << none << 0 << 0 << hex("0602002d4e1a");
    QTest::newRow("next token after literal") << "'a'+'b'" << none << 0 << 0
                                              << hex("06020061000602006200091a");
    // A closed pair of parentheses leaves a byte 04 behind its content. The length tests below
    // count on this extra byte.
    QTest::newRow("parentheses") << "(1)" << none << 0 << 0 << hex("050100041a");
    QTest::newRow("shift") << "1 << 2" << none << 0 << 0 << hex("0501000502009e1a");
    QTest::newRow("bit ops") << "1&2|3^4" << none << 0 << 0
                             << hex("050100050200" "9b" "050300050400" "9d" "9c1a");
    // <> and != give the same byte 0f, while a single = gives 0e and the == of the next row gives
    // 17.
    QTest::newRow("comparisons") << "1<>2 = (3 != 4)" << none << 0 << 0
                                 << hex("050100050200" "0f" "050300050400" "0f04" "0e1a");
    // <= binds tighter than ==: its byte 10 comes first and takes 2 and 3, then 17 compares 1 with
    // that result.
    QTest::newRow("== and <=") << "1==2<=3" << none << 0 << 0 << hex("050100050200050300" "10171a");
    // 22 characters is the longest name accepted; the 23-character row in errors_data is one over.
    // The literal is split after \x16 because the letters a to f would otherwise be read as more
    // hex digits. The size 25 is 2 bytes of head, 22 of name and 1 end byte.
    QTest::newRow("22-character name") << "abcdefghijklmnopqrstuv" << QStringList{"ABCDEFGHIJKLMNOPQRSTUV"}
                                       << 0 << 0
                                       << QByteArray("\x1b\x16" "abcdefghijklmnopqrstuv" "\x1a", 25);
}

void tst_TransExpr::bytes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(int, baseRow);
    QFETCH(int, baseCol);
    QFETCH(QByteArray, code);
    const CVariableList list = vars(names);
    const QByteArray got = compileExpr(text, names.isEmpty() ? nullptr : &list, baseRow, baseCol);
    QVERIFY2(!got.isEmpty(), qPrintable(CTransExpr::m_strErr));
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(got.toHex(), code.toHex());
    // What the compiler writes must also pass the checker that is used on code from elsewhere.
    QVERIFY(CheckExprCode(got.constData(), got.size()));
}

void tst_TransExpr::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    const QString syntax = QString::fromUtf8("语法错误");
    QTest::newRow("empty") << "" << 0x8000 << syntax;
    QTest::newRow("only spaces") << "   " << 0x8000 << syntax;
    QTest::newRow("text after expression") << "1 2" << 0x8000 << syntax;
    QTest::newRow("operand missing") << "1 +" << 0x8000 << syntax;
    // A prefix takes one sign only, so a second one is not an operand. In the next row the two
    // signs are read together as one token, which is refused as well.
    QTest::newRow("two minus signs") << "- -1" << 0x8000 << syntax;
    QTest::newRow("decrement token") << "--1" << 0x8000 << syntax;
    QTest::newRow("assignment token") << "1 += 2" << 0x8000 << syntax;
    QTest::newRow("lone point") << "." << 0x8000 << syntax;
    QTest::newRow("brace") << "{1}" << 0x8000 << syntax;
    QTest::newRow("missing )") << "(1" << 0x8003 << QString::fromUtf8("应为)");
    QTest::newRow("unknown function") << "foo(1)" << 0x8006 << QString::fromUtf8("函数未定义");
    QTest::newRow("too many arguments") << "sin(1, 2)" << 0x8007 << QString::fromUtf8("参数个数不正确");
    QTest::newRow("too few arguments") << "choose(1, 2)" << 0x8007 << QString::fromUtf8("参数个数不正确");
    QTest::newRow("no arguments for sin") << "sin()" << 0x8007 << QString::fromUtf8("参数个数不正确");
    QTest::newRow("unknown variable") << "y + 1" << 0x8009 << QString::fromUtf8("变量'y'未定义");
    QTest::newRow("open string") << "'abc" << 0x800C << QString::fromUtf8("字符串常量未结束");
    QTest::newRow("open string after operand") << "1 + \"abc" << 0x800C << QString::fromUtf8("字符串常量未结束");
    QTest::newRow("bad separator") << "sin(1; 2)" << 0x800D << QString::fromUtf8("应为");
    // A character the lexer cannot read keeps its own number where an
    // operator or the end is expected; where an operand is, it is a syntax
    // error.
    QTest::newRow("illegal character after operand") << "1 # 2" << 0x800E << QString::fromUtf8("出现非法字符");
    QTest::newRow("question mark after operand") << "1 ? 2" << 0x800E << QString::fromUtf8("出现非法字符");
    QTest::newRow("illegal character as operand") << "#1" << 0x8000 << syntax;
    QTest::newRow("illegal character after prefix") << "-#1" << 0x8000 << syntax;
    QTest::newRow("illegal character as argument") << "sin(#)" << 0x8000 << syntax;
    QTest::newRow("illegal character in parentheses") << "(1 + @)" << 0x8000 << syntax;
    QTest::newRow("dollar alone") << "$" << 0x8000 << syntax;
    QTest::newRow("dollar digits") << "1+$5" << 0x8000 << syntax;
    // The name is not in the variable list either, so this row also fixes the order: the length is
    // checked before the lookup that would give 0x8009.
    QTest::newRow("23-character name") << "abcdefghijklmnopqrstuvw" << 0x8017
                                       << "QStringSzExprSyntaxError_24";
    // 3 bytes of head, 118 characters of 2 bytes and the end byte make 240, one more than the 239
    // allowed.
    QTest::newRow("string too long to fit") << "'" + QString(118, 'a') + "'" << 0x8001
                                            << QString::fromUtf8("表达式过长");
}

// The list holds x alone, so y in the data is unknown. The numbers are compared as hex text, which
// lets a failure show them as the rows write them.
void tst_TransExpr::errors()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(QString, message);
    const CVariableList list = vars({"x"});
    QVERIFY(compileExpr(text, &list).isEmpty());
    QCOMPARE(QString::number(CTransExpr::m_nErrNo, 16), QString::number(error, 16));
    QCOMPARE(CTransExpr::m_strErr, message);
}

void tst_TransExpr::lengthLimit()
{
    // "(40000)" is 6 bytes, each "+1" 4 more, and the end code 1.
    const QString plus58 = QStringLiteral("+1").repeated(58);
    // 6 + 58*4 + 1 is 239, exactly the limit. The second pair of parentheses below adds one byte
    // 04 and goes over it.
    QByteArray code = compileExpr("(40000)" + plus58);
    QCOMPARE(code.size(), 239);
    QCOMPARE(code.at(238), '\x1a');
    QVERIFY(compileExpr("((40000))" + plus58).isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8001);
    QCOMPARE(CTransExpr::m_strErr, QString::fromUtf8("表达式过长"));
    // A literal of 117 characters fits in parentheses; 116 plus "+1" is 240.
    QCOMPARE(compileExpr("('" + QString(117, 'a') + "')").size(), 239);
    QVERIFY(compileExpr("'" + QString(116, 'a') + "'+1").isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8001);
    // Far too long: the writes stay inside the buffer.
    QVERIFY(compileExpr(QStringLiteral("1") + QStringLiteral("+1").repeated(5000)).isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8001);
}

void tst_TransExpr::deepNesting()
{
    // Nesting deeper than the code can hold is refused before it can exhaust
    // the program stack.
    const int depth = 100000;
    QVERIFY(compileExpr(QString(depth, '(') + '1' + QString(depth, ')')).isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8001);
    // None of these parentheses is closed, yet the error is 0x8001 and not the missing bracket
    // 0x8003: the limit stops the descent before the end of the text is reached.
    QVERIFY(compileExpr(QStringLiteral("abs(").repeated(depth) + '1').isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8001);
    // Nesting that fits compiles.
    const QByteArray code = compileExpr(QString(200, '(') + '1' + QString(200, ')'));
    // 3 bytes for the number, one for each of the 200 pairs and the end byte.
    QCOMPARE(code.size(), 204);
}

void tst_TransExpr::stackDepthLimit()
{
    // 70 arguments fit in the bytes but not in the evaluator's 64 slots.
    QStringList args;
    for (int i = 0; i < 70; ++i)
        args << QStringLiteral("1");
    // The code would be 70*3 + 4 + 1 = 215 bytes, below 239, so only the stack limit can refuse
    // it.
    QVERIFY(compileExpr("sum(" + args.join(',') + ')').isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8001);
    // 64 pending values are allowed.
    const QByteArray code = compileExpr("sum(" + args.mid(0, 64).join(',') + ')');
    QVERIFY2(!code.isEmpty(), qPrintable(CTransExpr::m_strErr));
    CRunExpr run;
    tagValue v;
    QCOMPARE(int(run.CalcExpr(code.constData(), v)), 3);
    // The sum of 64 ones shows that the evaluator really holds as many values as the compiler lets
    // through.
    QCOMPARE(v.dValue, 64.0);
}

// One object may compile again after a failure. Translate returns the length of the code including
// the end byte, or 0 when it fails, and a success clears the error of the run before.
void tst_TransExpr::compileAgain()
{
    char code[256];
    QString text = QStringLiteral("1+");
    CTransExpr trans(text.constData(), code);
    QCOMPARE(int(trans.Translate()), 0);
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8000);
    text = QStringLiteral("1+2");
    // Assigning to text can move its characters, so the pointer taken by the constructor must be
    // set again.
    trans.m_pSource = text.constData();
    QCOMPARE(int(trans.Translate()), 8);
    QCOMPARE(int(CTransExpr::m_nErrNo), 0);
    QVERIFY(CTransExpr::m_strErr.isEmpty());
    // A new compiler object clears the shared error state.
    QCOMPARE(int(trans.Translate()), 8);
    CTransExpr other(text.constData(), code);
    QCOMPARE(int(CTransExpr::m_nErrNo), 0);
}

void tst_TransExpr::sourceAndCodeStart()
{
    char code[300];
    // The filler makes a write in front of the code start visible.
    std::memset(code, 0x55, sizeof code);
    const QString text = QStringLiteral("=7");
    CTransExpr trans(text.constData(), code);
    trans.m_nSourceStart = 1;
    trans.m_nCodeStart = 10;
    // Reading starts behind the equals sign, and the returned 4 counts from the code start: 05 07
    // 00 and 1a, not 14 bytes from the start of the buffer.
    QCOMPARE(int(trans.Translate()), 4);
    QCOMPARE(QByteArray(code + 10, 4).toHex(), QByteArray("0507001a"));
    QCOMPARE(code[9], char(0x55));
}

void tst_TransExpr::cellCoordMethod()
{
    char code[256];
    QString text = QStringLiteral("B2");
    CTransExpr trans(text.constData(), code);
    // Called on its own, the reference step writes its five bytes with no end byte, since
    // Translate is not involved.
    QVERIFY(trans.CellCoord());
    QCOMPARE(QByteArray(code, 5).toHex(), QByteArray("0101000111"));
    text = QStringLiteral("5");
    CTransExpr trans2(text.constData(), code);
    QVERIFY(!trans2.CellCoord());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x800B);
}

void tst_TransExpr::variableNameAsWritten()
{
    // The name matches the list ignoring case and is stored as written.
    const CVariableList list = vars({"x"});
    QCOMPARE(compileExpr("X", &list).toHex(), QByteArray("1b01581a"));
    // Without a list no name is known, even one that compiled a moment ago.
    QVERIFY(compileExpr("x", nullptr).isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8009);
    QCOMPARE(CTransExpr::m_strErr, QString::fromUtf8("变量'x'未定义"));
}

// ValidateStoredCode keeps code that passes its check and otherwise compiles the text anew. It
// returns false only in the last case here, where neither the code nor the text is usable.
void tst_TransExpr::storedCodeRecompiled()
{
    const CVariableList list = vars({"x"});
    const QByteArray good = compileExpr(QStringLiteral("x*2"), &list);
    QByteArray code = good;
    // The text deliberately differs from the code: x*2 surviving beside the text x*3 proves that
    // nothing was recompiled.
    QVERIFY(CTransExpr::ValidateStoredCode(code, QStringLiteral("x*3"), &list));
    QCOMPARE(code, good);   // sound code is kept as stored
    code = QByteArray::fromHex("1b0178" "9f");   // damaged: no end, unknown operator
    QVERIFY(CTransExpr::ValidateStoredCode(code, QStringLiteral("x*3"), &list));
    QCOMPARE(code, compileExpr(QStringLiteral("x*3"), &list));
    // Relative references are compiled against the owner's cell.
    code.clear();
    // Empty code counts as unusable and is built from the text. The last two arguments are the
    // owner's row and column, so A1 seen from B2 gives -1 in both.
    QVERIFY(CTransExpr::ValidateStoredCode(code, QStringLiteral("A1"), nullptr, false, 1, 1));
    QCOMPARE(code.toHex(), QByteArray("01ffffff111a"));
    code = QByteArray("\x05", 1);
    QVERIFY(!CTransExpr::ValidateStoredCode(code, QStringLiteral("x +"), &list));
    // After a failure the code is emptied, so the damaged bytes cannot be evaluated later, and the
    // error number is that of the failed compile.
    QVERIFY(code.isEmpty());
    QCOMPARE(int(CTransExpr::m_nErrNo), 0x8000);
}

QTEST_APPLESS_MAIN(tst_TransExpr)
#include "tst_transexpr.moc"
