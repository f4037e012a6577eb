/*
 * Compiles the text of an expression into postfix byte code in a single pass, with no tree in
 * between. Translate resets the state and calls Expr; each precedence level calls the next tighter
 * one, down to FactorExpr, which writes operands, and a level writes its operator once both
 * operands are out. Tokens come from GetWord, and UngetWord can step back over the latest one
 * only. Failures travel up as false, while the error number and text sit in static members shared
 * by all instances, so they must be read before the next compile.
 */
#include "transexpr.h"

#include "cellcoord.h"
#include "exprmessages.h"
#include "runexpr.h"
#include "sysfunctable.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>

unsigned short CTransExpr::m_nErrNo = 0;
QString CTransExpr::m_strErr;

namespace {
constexpr int kCodeLimit = 240;   // code of this many bytes or more is refused
constexpr int kMaxNameLength = 22;
// With a 256 byte token buffer this is 127 units of two bytes each.
constexpr int kMaxStringUnits = (CTransExpr::TokenTextSize - 2) / 2;

// The level methods write the token to the code as a single byte, so values must stay within 255.
struct OperatorToken
{
    const char *text;
    short token;
};
// Longest first, so "<<=" wins over "<<" and "<".
const OperatorToken s_operators[] = {
    {"<<=", 172}, {">>=", 173},
    {"<<", 158}, {">>", 159}, {"<=", 16}, {">=", 17}, {"<>", 15}, {"!=", 15}, {"==", 23},
    {"&&", 20}, {"||", 21}, {"+=", 164}, {"-=", 165}, {"*=", 166}, {"/=", 167}, {"%=", 168},
    {"++", 174}, {"--", 175},
    {"<", 18}, {">", 19}, {"=", 14}, {"!", 22}, {"+", 9}, {"-", 10}, {"*", 11}, {"/", 12},
    {"%", 13}, {";", 32}, {",", 33}, {":", 34}, {"{", 36}, {"}", 37}, {"[", 38}, {"]", 39},
    {"(", 40}, {")", 41}, {"~", 154}, {"&", 155}, {"|", 156}, {"^", 157},
};

bool isNameStart(ushort c)
{
    // '$' may open a word because cell references can begin with it; characters past ASCII count
    // as letters.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' || c > 127;
}

bool isNameChar(ushort c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
        || c > 127;
}
} // namespace

// Keeps both pointers without copying, so the text and the buffer must outlive the object. The
// shared error state is cleared.
CTransExpr::CTransExpr(const QChar *source, char *code)
    : m_pSource(source), m_pCode(code)
{
    m_nErrNo = 0;
    m_strErr.clear();
}

void CTransExpr::SkipSpace()
{
    // The lower bound of 1 makes the loop stop at the terminating zero.
    while (m_pSource[m_nPos].unicode() >= 1 && m_pSource[m_nPos].unicode() <= 32)
        ++m_nPos;
}

void CTransExpr::MarkWord()
{
    m_nTokenStart = m_nPos;
}

void CTransExpr::UngetWord()
{
    // Goes back to the start of the latest token. Each GetWord moves the mark, so two tokens
    // cannot be put back.
    m_nPos = m_nTokenStart;
}

short CTransExpr::LexError(unsigned short error)
{
    // Overwrites an earlier number, unlike Fail, which keeps the first.
    m_nErrNo = error;
    return TK_ERROR;
}

// Reads one token and moves past it. What text and m_dTokenValue hold depends on the token: a cell
// gives 4 bytes per reference and their count, a name its characters and length, a string two
// bytes per unit and the unit count, a number just its value. The buffer needs TokenTextSize
// bytes.
short CTransExpr::GetWord(char *text)
{
    SkipSpace();
    MarkWord();
    const QChar *p = m_pSource + m_nPos;
    const ushort c = p[0].unicode();

    if (isNameStart(c)) {
        tagCellCoord records[2];
        short count = 0;
        // Tried before names, so a word that reads as a cell reference is never taken for a
        // variable or function.
        const short used = ConvCoordStrToMem(p, records, count, m_bAbsolute, m_nBaseRow, m_nBaseCol);
        if (used > 0) {
            for (int i = 0; i < count; ++i)
                records[i].ToBytes(text + 4 * i);
            m_nPos += used;
            m_dTokenValue = count;
            return TK_CELL;
        }
        // '$' is no name character; going on would give an empty name and leave the position where
        // it was.
        if (c == '$')
            return LexError(EXPR_ERR_ILLEGAL_CHAR);
        int n = 0;
        while (isNameChar(p[n].unicode()))
            ++n;
        if (n > kMaxNameLength)
            return LexError(EXPR_ERR_NAME_LONG);
        // One byte per character; a character past Latin-1 ends the stored text.
        text[0] = char(c & 0xFF);
        for (int i = 1; i < n; ++i) {
            const ushort u = p[i].unicode();
            text[i] = u < 256 ? char(u) : char(0);
        }
        text[n] = 0;
        m_nPos += n;
        m_dTokenValue = n;
        return TK_NAME;
    }

    if ((c >= '0' && c <= '9') || c == '.') {
        const short n = _IsNumberString(p);
        // A point that starts no number gets a code of its own, which FactorExpr turns into a
        // syntax error.
        if (n == 0) {
            ++m_nPos;
            return 35;
        }
        QByteArray digits;
        digits.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QChar ch = p[i];
            // A digit past ASCII is replaced by its ASCII digit, such as a full-width 3 by '3', so
            // that the C locale conversion can read it.
            const int dv = ch.unicode() > 127 ? ch.digitValue() : -1;
            digits.append(dv >= 0 ? char('0' + dv) : char(ch.unicode() & 0x7F));
        }
        m_dTokenValue = QLocale::c().toDouble(QString::fromLatin1(digits));   // inf on overflow
        m_nPos += n;
        return TK_NUMBER;
    }

    if (c == '"' || c == '\'') {
        int i = 1, units = 0;
        for (;;) {
            ushort u = p[i].unicode();
            if (u == 0)
                return LexError(EXPR_ERR_STRING_OPEN);
            if (u == c)
                break;
            // A backslash escapes only the quote that opened the string or another backslash.
            // Before any other character it stays in the text.
            if (u == '\\' && (p[i + 1].unicode() == c || p[i + 1].unicode() == '\\')) {
                u = p[i + 1].unicode();
                ++i;
            }
            if (u < 32)
                u = ' ';
            // A literal this long can never fit the code.
            if (units >= kMaxStringUnits)
                return LexError(EXPR_ERR_TOO_LONG);
            text[2 * units] = char(u & 0xFF);
            text[2 * units + 1] = char(u >> 8);
            ++units;
            ++i;
        }
        // At this point i is the index of the closing quote, so one more steps past it; an empty
        // string moves on by 2.
        m_nPos += i + 1;
        m_dTokenValue = units;
        return TK_STRING;
    }

    // The position does not move, so reading again at the end gives TK_END again.
    if (c == 0)
        return TK_END;

    for (const OperatorToken &op : s_operators) {
        const int len = int(std::strlen(op.text));
        int k = 0;
        // The terminating zero matches no operator character, so the comparison cannot run past
        // the source.
        while (k < len && p[k].unicode() == ushort(op.text[k]))
            ++k;
        if (k == len) {
            m_nPos += len;
            return op.token;
        }
    }
    return LexError(EXPR_ERR_ILLEGAL_CHAR);
}

void CTransExpr::PutByte(unsigned char byte)
{
    // Bytes beyond the limit are dropped and only flagged. The callers need not check, because
    // Translate refuses the code at the end.
    if (m_nCodePos - m_nCodeStart >= kCodeLimit) {
        m_bOverflow = true;
        return;
    }
    m_pCode[m_nCodePos++] = char(byte);
}

void CTransExpr::PutWord(unsigned short word)
{
    // Low byte first, whatever the machine's byte order.
    PutByte(static_cast<unsigned char>(word & 0xFF));
    PutByte(static_cast<unsigned char>(word >> 8));
}

bool CTransExpr::Fail(unsigned short error)
{
    // The first number is kept, so a precise error from the lexer is not replaced by a general one
    // on the way up.
    if (m_nErrNo == 0)
        m_nErrNo = error;
    return false;
}

// Compiles a chain of && or || so that evaluation can skip the remaining operands. After each left
// operand come byte 25, the operator and a distance byte, filled in when the chain ends. For 1||2
// the code is 5 1 0, 25 21 d, 5 2 0, 21: d lies at offset 5, the end is 10, so d is 5.
bool CTransExpr::ChainLevel(LevelFn operand, unsigned char op)
{
    if (!(this->*operand)())
        return false;
    QVarLengthArray<int, 16> holes;
    char text[TokenTextSize];
    for (;;) {
        const short token = GetWord(text);
        if (token != op) {
            UngetWord();
            break;
        }
        PutByte(25);
        PutByte(op);
        holes.append(m_nCodePos);
        PutByte(0);
        if (!(this->*operand)())
            return false;
        PutByte(op);
    }
    // Every jump of the chain lands just after its last operator.
    for (int hole : holes)
        if (hole < m_nCodePos && m_nCodePos - hole <= 255)
            m_pCode[hole] = char(m_nCodePos - hole);
    return true;
}

// Looping here instead of recursing makes operators group from the left: 7-2-1 gives 7, 2, op 10,
// 1, op 10, which is 4.
bool CTransExpr::BinaryLevel(LevelFn operand, std::initializer_list<short> ops)
{
    if (!(this->*operand)())
        return false;
    char text[TokenTextSize];
    for (;;) {
        const short token = GetWord(text);
        if (std::find(ops.begin(), ops.end(), token) == ops.end()) {
            // A token that fits no operator of this level, even an unreadable one, is put back so
            // that the caller meets it again and reports it.
            UngetWord();
            return true;
        }
        if (!(this->*operand)())
            return false;
        PutByte(static_cast<unsigned char>(token));
    }
}

// From here down the levels run from loosest to tightest binding. In 2+3*4 SimpleExpr compiles 2,
// TermExpr then compiles 3, 4 and op 11, and only after that does SimpleExpr write op 9.
bool CTransExpr::Expr() { return ChainLevel(&CTransExpr::LogAndExpr, 21); }
bool CTransExpr::LogAndExpr() { return ChainLevel(&CTransExpr::BitOrExpr, 20); }
bool CTransExpr::BitOrExpr() { return BinaryLevel(&CTransExpr::BitXorExpr, {156}); }
bool CTransExpr::BitXorExpr() { return BinaryLevel(&CTransExpr::BitAndExpr, {157}); }
bool CTransExpr::BitAndExpr() { return BinaryLevel(&CTransExpr::EqualExpr, {155}); }
bool CTransExpr::EqualExpr() { return BinaryLevel(&CTransExpr::RelationExpr, {14, 15, 23}); }
bool CTransExpr::RelationExpr() { return BinaryLevel(&CTransExpr::ShiftExpr, {16, 17, 18, 19}); }
bool CTransExpr::ShiftExpr() { return BinaryLevel(&CTransExpr::SimpleExpr, {158, 159}); }
bool CTransExpr::SimpleExpr() { return BinaryLevel(&CTransExpr::TermExpr, {9, 10}); }
bool CTransExpr::TermExpr() { return BinaryLevel(&CTransExpr::UnaryExpr, {11, 12, 13}); }

// Accepts at most one prefix operator, since its operand is a factor: 2*-3 compiles, but - -3 is a
// syntax error. The operator follows its operand, so -5 gives 5 5 0 and then 8.
bool CTransExpr::UnaryExpr()
{
    char text[TokenTextSize];
    const short token = GetWord(text);
    unsigned char op;
    switch (token) {
    // Unary plus is accepted but writes no code; 0 stands for that below.
    case 9: op = 0; break;
    case 10: op = 8; break;
    case 22: op = 22; break;
    case 154: op = 154; break;
    default:
        UngetWord();
        return FactorExpr();
    }
    if (!FactorExpr())
        return false;
    if (op)
        PutByte(op);
    return true;
}

// Starts just after the opening parenthesis and reads through the closing one, leaving the number
// of arguments in count. An empty list is valid here; the caller checks the count against the
// function's limits.
bool CTransExpr::Function(unsigned short &count)
{
    char text[TokenTextSize];
    count = 0;
    if (GetWord(text) == TK_RPAREN)
        return true;
    UngetWord();
    for (;;) {
        if (!Expr())
            return false;
        ++count;
        const short token = GetWord(text);
        if (token == TK_RPAREN)
            return true;
        // The lexer has already set its own number, so Fail is not needed.
        if (token == TK_ERROR)
            return false;
        if (token != TK_COMMA)
            return Fail(EXPR_ERR_ARG_SEPARATOR);
    }
}

bool CTransExpr::CellCoord()
{
    char text[TokenTextSize];
    if (GetWord(text) != TK_CELL) {
        // Cleared first, because Fail would otherwise keep a number left by the lexer.
        m_nErrNo = 0;
        return Fail(EXPR_ERR_NO_CELL);
    }
    const int count = int(m_dTokenValue);
    PutByte(static_cast<unsigned char>(count));
    for (int i = 0; i < 4 * count; ++i)
        PutByte(static_cast<unsigned char>(text[i]));
    return true;
}

bool CTransExpr::FactorExpr()
{
    // Each nesting level adds at least one byte of code, so nesting this deep
    // is too long anyway; refusing it keeps the recursion bounded.
    if (m_bOverflow || m_nDepth >= kCodeLimit)
        return Fail(EXPR_ERR_TOO_LONG);

    char text[TokenTextSize];
    const short token = GetWord(text);
    switch (token) {
    case TK_NUMBER: {
        const double v = m_dTokenValue;
        // Whole numbers take the shortest form that holds them: 5 takes 3 bytes, 70000 takes 5,
        // and 0.5 takes 9. Range is tested before each cast, since casting a double out of range
        // is undefined. Infinity is not finite and so goes out as a double.
        const bool integral = std::isfinite(v) && std::trunc(v) == v;
        if (integral && v >= -32768 && v <= 32767) {
            PutByte(5);
            PutWord(static_cast<unsigned short>(static_cast<short>(v)));
        } else if (integral && v >= -2147483648.0 && v <= 2147483647.0) {
            const quint32 u = static_cast<quint32>(static_cast<qint32>(v));
            PutByte(3);
            PutWord(static_cast<unsigned short>(u & 0xFFFF));
            PutWord(static_cast<unsigned short>(u >> 16));
        } else {
            quint64 bits;
            std::memcpy(&bits, &v, sizeof bits);
            PutByte(0);
            for (int i = 0; i < 8; ++i)
                PutByte(static_cast<unsigned char>(bits >> (8 * i)));
        }
        return true;
    }
    case TK_STRING: {
        const int units = int(m_dTokenValue);
        PutByte(6);
        // The length is in bytes, not units: "ab" gives 6, then 4 as a word, then 4 bytes of text.
        PutWord(static_cast<unsigned short>(2 * units));
        for (int i = 0; i < 2 * units; ++i)
            PutByte(static_cast<unsigned char>(text[i]));
        return true;
    }
    case TK_CELL: {
        const int count = int(m_dTokenValue);
        // The number of references, 1 or 2, is itself the leading byte, followed by 4 bytes for
        // each.
        PutByte(static_cast<unsigned char>(count));
        for (int i = 0; i < 4 * count; ++i)
            PutByte(static_cast<unsigned char>(text[i]));
        return true;
    }
    case TK_NAME: {
        const QString name = QString::fromLatin1(text);
        char next[TokenTextSize];
        // One token of lookahead decides: a parenthesis makes the name a function call, anything
        // else is put back and the name must be a variable.
        if (GetWord(next) != TK_LPAREN) {
            UngetWord();
            return Variable(name, 27);
        }
        unsigned short minArgs = 0, maxArgs = 0;
        const unsigned short id = IsSysFunc(name, minArgs, maxArgs);
        if (id == 0)
            return Fail(EXPR_ERR_NO_FUNCTION);
        unsigned short count = 0;
        ++m_nDepth;
        const bool ok = Function(count);
        // Lowered before the result is tested, so the depth stays balanced on failure as well.
        --m_nDepth;
        if (!ok)
            return false;
        if (count < minArgs || count > maxArgs)
            return Fail(EXPR_ERR_ARG_COUNT);
        PutByte(29);
        PutWord(id);
        // The argument count is written only for functions that accept a varying number; with
        // equal limits the id already settles it.
        if (minArgs != maxArgs)
            PutByte(static_cast<unsigned char>(count));
        return true;
    }
    case TK_LPAREN: {
        ++m_nDepth;
        const bool ok = Expr();
        --m_nDepth;
        if (!ok)
            return false;
        const short close = GetWord(text);
        if (close == TK_ERROR)
            return false;
        if (close != TK_RPAREN)
            return Fail(EXPR_ERR_RPAREN);
        // This byte after the inner code is what makes each pair of parentheses use up code
        // length.
        PutByte(4);
        return true;
    }
    case TK_ERROR:
        // Where an operand belongs, a character the lexer cannot read is a
        // syntax error; an open string and an overlong name or literal keep
        // their own numbers.
        if (m_nErrNo == EXPR_ERR_ILLEGAL_CHAR)
            m_nErrNo = EXPR_ERR_SYNTAX;
        return false;
    default:
        return Fail(EXPR_ERR_SYNTAX);
    }
}

// Writes the opcode, a length byte and the name as typed, not as declared, since the match ignores
// case. The length fits a byte because names end at 22 characters. With no list every name fails.
bool CTransExpr::Variable(QString name, unsigned char opcode)
{
    if (m_pVariables) {
        for (const CVariable &var : *m_pVariables) {
            if (var.m_strName.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const QByteArray bytes = name.toLatin1();
            PutByte(opcode);
            PutByte(static_cast<unsigned char>(bytes.size()));
            for (char b : bytes)
                PutByte(static_cast<unsigned char>(b));
            return true;
        }
    }
    m_nErrNo = EXPR_ERR_NO_VARIABLE;
    // Set here because this message carries the name; Translate builds a text only when m_strErr
    // is still empty.
    m_strErr = ExprArgFill(ExprTextResource("QStringSzExprSyntaxError_10"), {name});
    return false;
}

unsigned short CTransExpr::Translate()
{
    m_nPos = m_nSourceStart;
    m_nCodePos = m_nCodeStart;
    m_nDepth = 0;
    m_bOverflow = false;
    m_nErrNo = 0;
    m_strErr.clear();

    // A null source or buffer fails with no error number set; the range check below then makes it
    // a syntax error.
    bool ok = m_pSource && m_pCode && Expr();
    if (ok) {
        char text[TokenTextSize];
        const short token = GetWord(text);
        // The whole text must be used up: in "1 2" the second number is left over and gives a
        // syntax error.
        if (token != TK_END)
            ok = token == TK_ERROR ? false : Fail(EXPR_ERR_SYNTAX);
    }
    if (ok) {
        PutByte(26);
        const int length = m_nCodePos - m_nCodeStart;
        // Past the length, the stack: too many pending values (a call with
        // some 70 arguments) would not fit the evaluator's 64 slots.
        if (m_bOverflow || length >= kCodeLimit
            || !CheckExprCode(m_pCode + m_nCodeStart, length))
            ok = Fail(EXPR_ERR_TOO_LONG);
        else
            return static_cast<unsigned short>(length);
    }
    // Code that is too long takes priority over whatever error the parser met after the overflow.
    if (m_bOverflow)
        m_nErrNo = EXPR_ERR_TOO_LONG;
    if (m_strErr.isEmpty()) {
        if (m_nErrNo < EXPR_ERR_SYNTAX || m_nErrNo > EXPR_ERR_LAST)
            m_nErrNo = EXPR_ERR_SYNTAX;
        // Message names count from 1, so 0x8003 looks up the text ending in _4.
        m_strErr = ExprTextResource(QStringLiteral("QStringSzExprSyntaxError_%1")
                                        .arg(m_nErrNo - EXPR_ERR_SYNTAX + 1));
    }
    return 0;
}

bool CTransExpr::ValidateStoredCode(QByteArray &code, const QString &source,
                                    const CVariableList *variables, bool absolute,
                                    unsigned short baseRow, unsigned short baseCol)
{
    // Code that passes is left untouched, and the shared error state is not reset on this path.
    if (CheckExprCode(code.constData(), code.size()))
        return true;
    char buffer[TokenTextSize];
    CTransExpr trans(source.constData(), buffer);
    trans.m_pVariables = variables;
    trans.m_bAbsolute = absolute;
    trans.m_nBaseRow = baseRow;
    trans.m_nBaseCol = baseCol;
    const unsigned short length = trans.Translate();
    // On failure the length is 0, which empties the array, so the rejected code cannot remain in
    // it.
    code = QByteArray(buffer, length);
    return length > 0;
}
