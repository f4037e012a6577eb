/*
 * Checks and evaluates formulas stored as postfix byte code, in which operands are pushed and
 * operators replace the values on top of a stack. Evaluation first tries a decoded plan, built
 * once per code and variable list, which handles just numbers and booleans. What the plan does not
 * cover, or fails at when errors are to be reported, goes to Run, which knows all kinds of values
 * and composes the messages. Prepare followed by CalcPrepared or CalcPreparedLanes repeats a plan
 * without comparing the code again. The return code tells the kind of the result.
 */
#include "runexpr.h"

#include "exprmessages.h"
#include "sysfunctable.h"
#include "runexprmath.h"

#include <QVarLengthArray>
#include <QVector>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

// Indexed by opcode minus 8, so the order must follow EOpcode: OP_NEG (8) gives the first "-",
// OP_EQEQ (23) the last entry.
const char *const __OperatorSymble[16] = {
    "-", "+", "-", "*", "/", "%", "=", "<>", "<=", ">=", "<", ">", "&&", "||", "!", "==",
};

const char *const __AssignmentOperator[13] = {
    "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "++", "--",
};

// Searched by GetArguTypeStr for the name of a kind; a kind without a row is shown by its hex
// code.
const tagFuncArguType __FuncArguType[6] = {
    {VK_NUMBER, "TagArguType_0"}, {VK_TEXT, "TagArguType_1"},  {VK_BOOLEAN, "TagArguType_2"},
    {VK_CELL, "TagArguType_3"},   {VK_RANGE, "TagArguType_4"}, {VK_UNDEFVAR, "TagArguType_5"},
};

namespace {
// These values are stored in compiled formulas. The helpers below also test them by range, so
// neither the numbers nor their grouping can change freely.
enum EOpcode : unsigned char {
    OP_DOUBLE = 0, OP_CELL = 1, OP_RANGE = 2, OP_INT32 = 3, OP_PAREN = 4, OP_INT16 = 5,
    OP_STRING = 6, OP_NEG = 8, OP_ADD = 9, OP_SUB = 10, OP_MUL = 11, OP_DIV = 12, OP_MOD = 13,
    OP_EQ = 14, OP_NE = 15, OP_LE = 16, OP_GE = 17, OP_LT = 18, OP_GT = 19, OP_AND = 20,
    OP_OR = 21, OP_NOT = 22, OP_EQEQ = 23, OP_JUMP = 25, OP_END = 26, OP_VAR = 27,
    OP_CALL = 29, OP_BITNOT = 154, OP_BITAND = 155, OP_BITOR = 156, OP_BITXOR = 157,
    OP_SHL = 158, OP_SHR = 159,
};

inline unsigned char byteAt(const char *code, int pos)
{
    return static_cast<unsigned char>(code[pos]);
}

// Low byte first: the bytes 34 12 (hex) read as 1234 (hex). Reading byte by byte works at any
// address, and byteAt keeps bytes above 127 from turning negative.
inline unsigned short u16At(const char *code, int pos)
{
    return static_cast<unsigned short>(byteAt(code, pos) | (byteAt(code, pos + 1) << 8));
}

bool isBinaryOp(unsigned char op)
{
    // OP_NOT lies between OP_OR and OP_EQEQ and takes one operand, so the first range ends at
    // OP_OR and OP_EQEQ is named apart.
    return (op >= OP_ADD && op <= OP_OR) || op == OP_EQEQ || (op >= OP_BITAND && op <= OP_SHR);
}

bool isUnaryOp(unsigned char op)
{
    return op == OP_NEG || op == OP_NOT || op == OP_BITNOT;
}

bool isComparison(unsigned char op)
{
    return (op >= OP_EQ && op <= OP_GT) || op == OP_EQEQ;
}

// For OP_SHL the index is 158 - 154 = 4, which gives "<<". An opcode without a sign gives an empty
// text.
QString opSign(unsigned char op)
{
    static const char *const s_bitSigns[6] = {"~", "&", "|", "^", "<<", ">>"};
    if (op >= 8 && op <= 23)
        return QString::fromLatin1(__OperatorSymble[op - 8]);
    if (op >= OP_BITNOT && op <= OP_SHR)
        return QString::fromLatin1(s_bitSigns[op - OP_BITNOT]);
    return QString();
}

// Argument count of a call instruction, or -1 when the id is unknown.
int callArgCount(const char *code, int pos)
{
    // The function id fills the two bytes after the opcode. Only functions with a varying number
    // of arguments have a count byte after it; for the others the count comes from the table.
    const unsigned id = u16At(code, pos + 1);
    if (id < 1 || id > unsigned(kSysFuncCount))
        return -1;
    const tagSysFunc &row = __SysFuncTable[id];
    return row.HasFixedArgs() ? row.nMinArgs : byteAt(code, pos + 3);
}
} // namespace

// Walks the code once without computing anything and tracks just how many values the stack would
// hold. It accepts code whose instructions fit in the length, find their operands and leave
// exactly one value at an end code in the last byte. On failure errorPos, if given, receives the
// position of the offending instruction or jump target; on success it is not written.
bool CheckExprCode(const char *code, int length, int *errorPos)
{
    auto bad = [errorPos](int pos) {
        if (errorPos)
            *errorPos = pos;
        return false;
    };
    if (!code || length < 1 || length > kMaxExprCodeLength)
        return bad(0);
    // Stack depth at the start of every instruction (-1: no instruction starts there).
    int depthAt[kMaxExprCodeLength + 1];
    std::fill(std::begin(depthAt), std::end(depthAt), -1);
    // One entry per jump is enough room at this size, since every instruction takes at least one
    // byte.
    struct Jump { int target, depth; } jumps[kMaxExprCodeLength];
    int nJumps = 0;
    int pos = 0, depth = 0;
    while (pos < length) {
        const unsigned char op = byteAt(code, pos);
        depthAt[pos] = depth;
        if (op == OP_END) {
            if (pos != length - 1 || depth != 1)
                return bad(pos);
            // A jump leaves its value on the stack: it must land on an
            // instruction reached with the same depth.
            for (int i = 0; i < nJumps; ++i)
                if (jumps[i].target > pos || depthAt[jumps[i].target] != jumps[i].depth)
                    return bad(jumps[i].target);
            return true;
        }
        // Reserved opcodes never come from the compiler; 30 would even read
        // its size from past the code.
        if (op == 28 || op == 30)
            return bad(pos);
        // The operand bytes that give the size must lie inside the code.
        if ((op == OP_STRING || op == OP_CALL) && pos + 3 > length)
            return bad(pos);
        // A variable's size depends on the name length in its second byte, so that byte must exist
        // before the size is asked for.
        if (op == OP_VAR && pos + 2 > length)
            return bad(pos);
        const int size = GetExprInstrSize(code + pos);
        if (size <= 0 || pos + size > length)
            return bad(pos);
        // need is the number of values the instruction must find on the stack, delta the change in
        // depth it causes.
        int need = 0, delta = 0;
        switch (op) {
        case OP_DOUBLE: case OP_CELL: case OP_RANGE: case OP_INT32: case OP_INT16:
        case OP_STRING: case OP_VAR:
            delta = 1;
            break;
        case OP_PAREN:
            break;
        case OP_JUMP: {
            const unsigned char jop = byteAt(code, pos + 1);
            if (jop != OP_AND && jop != OP_OR)
                return bad(pos);
            need = 1;
            // The distance counts from the byte after the jump's operator byte: at position 10
            // with distance 5 the target is 10 + 2 + 5 = 17. The target lies ahead, so its depth
            // is compared only when the end code is reached.
            jumps[nJumps++] = {pos + 2 + byteAt(code, pos + 2), depth};
            break;
        }
        case OP_CALL: {
            const int count = callArgCount(code, pos);
            if (count < 0)
                return bad(pos);
            const tagSysFunc &row = __SysFuncTable[u16At(code, pos + 1)];
            if (count < row.nMinArgs || count > row.nMaxArgs)
                return bad(pos);
            need = count;
            // All arguments are replaced by one result: three arguments lower the depth by 2, none
            // raises it by 1.
            delta = 1 - count;
            break;
        }
        default:
            if (isUnaryOp(op)) {
                need = 1;
            } else if (isBinaryOp(op)) {
                need = 2;
                delta = -1;
            } else {
                return bad(pos);
            }
        }
        if (depth < need)
            return bad(pos);
        depth += delta;
        // Keeps later evaluation within its fixed stack, which has kExprStackSize slots.
        if (depth > kExprStackSize)
            return bad(pos);
        pos += size;
    }
    return bad(length - 1);   // no end code
}

namespace {
// The evaluation stack. Slots are built on first use, so a short formula
// does not pay for 64 texts.
class CEvalStack
{
public:
    CEvalStack() = default;
    // Copying is ruled out because the raw bytes hold live objects with texts of their own.
    CEvalStack(const CEvalStack &) = delete;
    CEvalStack &operator=(const CEvalStack &) = delete;
    ~CEvalStack()
    {
        // Destroys only the slots that were built; the rest of the storage holds no objects.
        for (int i = 0; i < m_nBuilt; ++i)
            values()[i].~tagValue();
    }
    tagValue *values() { return reinterpret_cast<tagValue *>(m_raw); }
    tagValue &at(int i)
    {
        // Builds every slot up to i, not just that one, so that the built slots form an unbroken
        // run counted by m_nBuilt.
        while (m_nBuilt <= i)
            new (values() + m_nBuilt++) tagValue();
        return values()[i];
    }

    // One entry more than there are values: Run notes the position at the current depth before
    // each instruction, even when the stack is full.
    unsigned char kind[kExprStackSize + 1];
    unsigned char err[kExprStackSize + 1];
    unsigned char pos[kExprStackSize + 1];

private:
    alignas(tagValue) unsigned char m_raw[kExprStackSize * sizeof(tagValue)];
    int m_nBuilt = 0;
};

// Deferred errors of one evaluation: the value carrying one passes it on.
struct CErrorList
{
    QStringList first, second;
    // Starts at 1 because 0 in the err array means a value without error.
    int next = 1;
    // Whether the messages are kept: a caller that takes none (a curve's
    // samples) is spared copying them at every failing step.
    bool keep = true;

    // Copies the current message lines and returns the number that marks the value; message number
    // n is found at index n - 1. Numbers stop at 255 to fit in a byte, so from the 255th error on
    // all share the 255th message. The number is given out even when no messages are kept, as the
    // value still has to be marked.
    unsigned char Record()
    {
        if (keep) {
            first.append(__strRunTimeErrMsg1);
            second.append(__strRunTimeErrMsg2);
        }
        const int index = next < 255 ? next++ : 255;
        return static_cast<unsigned char>(index);
    }
};

// Compares the name's bytes as Latin-1 with the text's characters. Case is folded only where two
// characters differ, which spares the work for names written alike.
bool sameName(const char *bytes, int n, const QString &name)
{
    if (name.size() != n)
        return false;
    for (int i = 0; i < n; ++i) {
        const ushort a = static_cast<unsigned char>(bytes[i]);
        const ushort b = name.at(i).unicode();
        if (a != b && QChar(a).toCaseFolded() != QChar(b).toCaseFolded())
            return false;
    }
    return true;
}

QStringList kindNames(unsigned char a, unsigned char b)
{
    return {GetArguTypeStr(a), GetArguTypeStr(b)};
}

// Reports a code in hex, for example 30 as "1e"; the second line is the same for all such errors.
void illegal(const char *key, unsigned code)
{
    ExprSetMessage(key, {QString::number(code, 16)}, "CALC_ERRMSG_CALCEXPR_RECOMPILE");
}

// A number as a 32-bit integer for the bitwise operators; false when it has none.
bool toInt32(double d, qint32 &out)
{
    // Written as a negated range test so that a NaN is refused too. Inside the range the
    // conversion is defined and drops the fraction: -2.7 becomes -2.
    if (!(d >= -2147483648.0 && d <= 2147483647.0))
        return false;
    out = static_cast<qint32>(d);
    return true;
}
} // namespace

// A formula decoded into steps on plain doubles, with operand bytes, names and functions already
// resolved. It belongs to one exact byte sequence and one variable list, and PreparePlan makes it
// anew when either differs. A plan with usable false is kept as well: it records that this code
// needs the full path.
struct CExprPlan
{
    // The order is used in arithmetic: AddC to DivC and AddV to DivV follow the order of Add to
    // Div, so Build finds the joined step by adding an offset. Lt to Ne must stay together and in
    // this range, as Build tests it to see which steps give a boolean.
    enum EOp : unsigned char {
        Push, Var, Neg, Add, Sub, Mul, Div, Mod, Call0, Call1, Call2,
        // an operand and the operator after it, as one step
        AddC, SubC, MulC, DivC, AddV, SubV, MulV, DivV,
        Call1V,   // a function of one variable
        Checked1, Checked2,   // a function that fails outside its domain
        Fail,                 // a function not computed, a name no variable has, or
                              // an operation on a boolean it does not take
                              // (index: the values it takes off the stack)
        Lt, Gt, Le, Ge, Eq, Ne,   // comparisons, giving 1 or 0 as a boolean
    };
    struct Op
    {
        EOp op;
        int index;                 // variable index
        // The step's op tells which member is in use: value for constants, fn for Call0, Call1 and
        // Call2, checked for the functions with a domain.
        union {
            double value;          // constant
            const tagPureMathFunc *fn;
            const tagCheckedMathFunc *checked;
        };
        const tagPureMathFunc *fn2;   // the function of Call1V
    };

    QByteArray bytes;              // the code this plan was made from
    bool usable = false;
    bool checked = false;          // bytes passed CheckExprCode
    // Not owned; the address serves to notice that another list has been set.
    const CVariableList *vars = nullptr;
    int varCount = 0;
    QVector<QString> names;        // of the variables, as the plan was made
    // Only variables the code really reads are listed, so one of another type that is not used
    // does not keep the plan from running.
    QVector<QPair<int, QString>> usedVars;   // index and name as matched
    QVarLengthArray<Op, 64> ops;
    // Counted before steps are joined, so it can exceed what the steps need but does not fall
    // below it. CalcPreparedLanes sizes its storage by it.
    int maxDepth = 0;              // the most values on the stack
    bool boolean = false;          // the result is a boolean (a comparison's)
    std::vector<double> lanes;     // the stack of CalcPreparedLanes

    bool Matches(const char *code, int length) const
    {
        return length == bytes.size() && std::memcmp(code, bytes.constData(), size_t(length)) == 0;
    }
    // Code of unknown length: byte by byte, so a shorter code is never read
    // past its end (up to a difference, both have the same instructions).
    bool Matches(const char *code) const
    {
        const int n = bytes.size();
        const char *const own = bytes.constData();
        for (int i = 0; i < n; ++i)
            if (code[i] != own[i])
                return false;
        return n > 0;
    }
    void Build(const char *code, int length, const CVariableList *variables);
};

// Turns the code into steps in one pass, tracking the depth and which stack values are booleans.
// Leaving early keeps usable false, which sends the code to the full path. The bytes, list and
// names are stored first, so that even an unusable plan is recognised at the next call and not
// built again.
void CExprPlan::Build(const char *code, int length, const CVariableList *variables)
{
    bytes = QByteArray(code, length);
    vars = variables;
    varCount = variables ? variables->size() : 0;
    names.clear();
    for (int i = 0; i < varCount; ++i)
        names.append(variables->at(i).m_strName);
    usable = false;
    boolean = false;
    usedVars.clear();
    ops.clear();
    maxDepth = 0;
    int pos = 0, depth = 0;
    // Which values on the stack are booleans; every other one is a number.
    bool isBoolean[kExprStackSize] = {};
    while (pos < length) {
        const unsigned char op = byteAt(code, pos);
        if (op == OP_END) {
            // The same end conditions CheckExprCode sets; they are tested here too because code
            // passed without a length has not been through that check.
            usable = depth == 1 && pos == length - 1;
            boolean = usable && isBoolean[0];
            return;
        }
        if (op == 28 || op == 30 || ((op == OP_STRING || op == OP_CALL) && pos + 3 > length)
            || (op == OP_VAR && pos + 2 > length))
            return;
        const int size = GetExprInstrSize(code + pos);
        if (size <= 0 || pos + size > length)
            return;
        Op o{Push, 0, {0.0}, nullptr};
        int need = 0, delta = 0;
        switch (op) {
        case OP_DOUBLE: {
            double d;
            std::memcpy(&d, code + pos + 1, sizeof d);
            o.value = qFromLittleEndian(d);
            delta = 1;
            break;
        }
        case OP_INT16:
            // The cast to short restores the sign: the bytes FF FF give -1.
            o.value = static_cast<short>(u16At(code, pos + 1));
            delta = 1;
            break;
        case OP_INT32:
            o.value = qFromLittleEndian<qint32>(code + pos + 1);
            delta = 1;
            break;
        case OP_VAR: {
            const int n = byteAt(code, pos + 1);
            int found = -1;
            // The first variable whose name matches wins, as in Run, so both paths read the same
            // one.
            for (int i = 0; variables && i < variables->size() && found < 0; ++i)
                if (sameName(code + pos + 2, n, variables->at(i).m_strName))
                    found = i;
            if (found < 0) {
                // A name no variable has is an error every operation of the
                // plan hands on to the result, as a function not computed is.
                o.op = Fail;
                o.index = 0;
                delta = 1;
                break;
            }
            o.op = Var;
            o.index = found;
            bool known = false;
            for (const auto &used : qAsConst(usedVars))
                known = known || used.first == found;
            if (!known)
                usedVars.append(qMakePair(found, variables->at(found).m_strName));
            delta = 1;
            break;
        }
        // In postfix code a parenthesis changes no value, so it adds no step; an operand inside it
        // can still be joined with the operator after it.
        case OP_PAREN:
            pos += size;
            continue;
        case OP_NEG: o.op = Neg; need = 1; break;
        case OP_ADD: o.op = Add; need = 2; delta = -1; break;
        case OP_SUB: o.op = Sub; need = 2; delta = -1; break;
        case OP_MUL: o.op = Mul; need = 2; delta = -1; break;
        case OP_DIV: o.op = Div; need = 2; delta = -1; break;
        case OP_MOD: o.op = Mod; need = 2; delta = -1; break;
        case OP_LT: o.op = Lt; need = 2; delta = -1; break;
        case OP_GT: o.op = Gt; need = 2; delta = -1; break;
        case OP_LE: o.op = Le; need = 2; delta = -1; break;
        case OP_GE: o.op = Ge; need = 2; delta = -1; break;
        case OP_EQ: case OP_EQEQ: o.op = Eq; need = 2; delta = -1; break;
        case OP_NE: o.op = Ne; need = 2; delta = -1; break;
        case OP_CALL: {
            const unsigned short id = u16At(code, pos + 1);
            // Functions fall into three groups: those defined for every argument, those with a
            // domain to test first, and the rest.
            o.fn = PureMathFunc(id);
            if (o.fn) {
                need = o.fn->arity;
                o.op = need == 0 ? Call0 : (need == 1 ? Call1 : Call2);
            } else if ((o.checked = CheckedMathFunc(id))) {
                need = o.checked->arity;
                o.op = need == 1 ? Checked1 : Checked2;
            } else {
                // A function the evaluator does not compute fails every time.
                need = callArgCount(code, pos);
                // A function that Run can compute but the plan cannot makes the whole plan
                // unusable. Only one that nothing computes becomes a step that fails.
                if (need < 0 || SysFuncComputed(id))
                    return;
                o.op = Fail;
                o.index = need;
            }
            delta = 1 - need;
            break;
        }
        // Texts, cells, ranges, jumps, logical and bitwise operators are left to the full path.
        default:
            return;
        }
        if (depth < need || depth + delta > kExprStackSize)
            return;
        // Booleans as the full path takes them: two compare as equal or
        // not; anything else done with one (arithmetic, an order, a
        // function's number argument) fails.
        bool anyBoolean = false, allBoolean = need > 0;
        for (int i = depth - need; i < depth; ++i) {
            anyBoolean = anyBoolean || isBoolean[i];
            allBoolean = allBoolean && isBoolean[i];
        }
        if (anyBoolean && o.op != Fail && !(allBoolean && (o.op == Eq || o.op == Ne))) {
            // Only an argument declared as a number is certain to refuse a boolean. If the
            // parameter has another kind, or lies past the three declared ones, the full path has
            // to decide. So (a < b) + 1 becomes a failing step, while a call may end the plan.
            if (op == OP_CALL) {
                const tagSysFunc &row = __SysFuncTable[u16At(code, pos + 1)];
                for (int i = 0; i < need; ++i)
                    if (isBoolean[depth - need + i] && (i >= 3 || row.nArgKind[i] != VK_NUMBER))
                        return;
            }
            o.op = Fail;
            o.index = need;
        }
        depth += delta;
        maxDepth = std::max(maxDepth, depth);
        // depth already counts the result here, so its slot is depth - 1.
        isBoolean[depth - 1] = o.op >= Lt && o.op <= Ne;
        // An operand right before an arithmetic operator joins it (a constant
        // divisor only when it is not 0, so the full path reports that).
        if (o.op >= Add && o.op <= Div && !ops.isEmpty()) {
            // The last step produced the top of the stack, so a lone Push or Var there is the
            // right operand. The code for x * 2 thus becomes Var and MulC with the value 2.
            Op &prev = ops.last();
            // For Mul the offset is 2, and AddC + 2 is MulC.
            const int k = o.op - Add;
            if (prev.op == Var) {
                prev.op = EOp(AddV + k);
                pos += size;
                continue;
            }
            // A divisor of 0 stays a separate Push and Div, whose test in ExecPlan catches it;
            // DivC has no test.
            if (prev.op == Push && !(o.op == Div && prev.value == 0)) {
                prev.op = EOp(AddC + k);
                pos += size;
                continue;
            }
        }
        if (o.op == Call1 && !ops.isEmpty() && ops.last().op == Var) {
            // The step keeps the variable's index, and the function goes into fn2.
            ops.last().op = Call1V;
            ops.last().fn2 = o.fn;
            pos += size;
            continue;
        }
        ops.append(o);
        pos += size;
    }
}

CRunExpr::CRunExpr() = default;
CRunExpr::~CRunExpr() = default;

// Runs the decoded plan when it covers the code and the variables still are
// the numbers it was made for; false sends the caller to the full path,
// which also reports every error (division by zero and the like).
bool CRunExpr::RunPlan(const char *code, int length, tagValue &result, short &rc)
{
    // ExecPlan relies on the depths and variable indexes that PreparePlan has accepted, so it runs
    // only after that succeeded.
    return PreparePlan(code, length) && ExecPlan(result, rc);
}

// Whether the decoded plan, made anew when the code or the variables' names
// changed, covers the code with the variables as they are.
bool CRunExpr::PreparePlan(const char *code, int length)
{
    if (!m_pPlan)
        m_pPlan.reset(new CExprPlan);
    CExprPlan &plan = *m_pPlan;
    // A negative length means that the caller does not know it, and the code is compared up to the
    // plan's own end.
    const bool same = length >= 0 ? plan.Matches(code, length) : plan.Matches(code);
    // A variable renamed since (a curve's form changed) makes the plan anew.
    auto renamed = [&] {
        for (int i = 0; i < plan.varCount; ++i) {
            const QString &name = m_pVariables->at(i).m_strName;
            // Names usually still share their data with the plan's copies, which is a quick
            // comparison; the characters are compared only when they do not.
            if (!name.isSharedWith(plan.names.at(i)) && name != plan.names.at(i))
                return true;
        }
        return false;
    };
    // The order of the tests matters: the list and its size are compared before renamed runs,
    // because that reads as many variables as the plan recorded.
    if (!same || plan.vars != m_pVariables || (m_pVariables && m_pVariables->size() != plan.varCount)
        || (m_pVariables && renamed())) {
        // If only the variables changed, the bytes need no second check and keep their earlier
        // verdict.
        bool checked = same && plan.checked;
        if (length < 0) {
            // Code from the compiler: its length is where its end code is.
            length = 0;
            // Steps from instruction to instruction, since the value of the end code may also
            // occur inside an operand. Without an end code within the size limit no plan is made.
            for (int pos = 0; pos < kMaxExprCodeLength;) {
                if (byteAt(code, pos) == OP_END) {
                    length = pos + 1;
                    break;
                }
                const int size = GetExprInstrSize(code + pos);
                if (size <= 0)
                    break;
                pos += size;
            }
            if (length == 0)
                return false;
        } else if (!same) {
            if (!CheckExprCode(code, length))
                return false;
            checked = true;
        }
        plan.Build(code, length, m_pVariables);
        plan.checked = checked;
    }
    if (!plan.usable)
        return false;
    // Looked at on every call, as a variable may have changed its type or kind while its name
    // stayed. Anything but a simple number goes to the full path.
    for (const auto &used : qAsConst(plan.usedVars)) {
        const CVariable &var = m_pVariables->at(used.first);
        if (var.m_nKind != CVariable::KindSimple || var.m_nValueType != CVariable::TypeNumber)
            return false;
    }
    return true;
}

// Runs the plan PreparePlan accepted, on the variables' values as they are.
bool CRunExpr::ExecPlan(tagValue &result, short &rc)
{
    const CExprPlan &plan = *m_pPlan;
    const CVariable *const var = m_pVariables ? m_pVariables->constData() : nullptr;
    // A failure goes to the full path, which reports it, unless the caller
    // wants no report.
    auto failed = [&] {
        // Returning false makes the caller run the full path, which finds the same error again and
        // composes its message. A quiet caller gets 0 and CALC_ERROR at once.
        if (!m_bQuietFailures)
            return false;
        result.dValue = 0;
        rc = CALC_ERROR;
        return true;
    };
    // The top of the stack stays in t; s holds the values below it.
    double s[kExprStackSize];
    // The first push saves this 0 in s[0], where it is not used as an operand. So d equals the
    // number of values on the stack, and a binary step finds its left operand at s[d - 1].
    double t = 0;
    int d = 0;
    for (const CExprPlan::Op &o : plan.ops) {
        switch (o.op) {
        case CExprPlan::Push: s[d++] = t; t = o.value; break;
        case CExprPlan::Var: s[d++] = t; t = var[o.index].m_value.dValue; break;
        case CExprPlan::AddC: t += o.value; break;
        case CExprPlan::SubC: t -= o.value; break;
        case CExprPlan::MulC: t *= o.value; break;
        // Needs no test, as Build joins only divisors other than 0.
        case CExprPlan::DivC: t /= o.value; break;
        case CExprPlan::AddV: t += var[o.index].m_value.dValue; break;
        case CExprPlan::SubV: t -= var[o.index].m_value.dValue; break;
        case CExprPlan::MulV: t *= var[o.index].m_value.dValue; break;
        case CExprPlan::DivV: {
            const double b = var[o.index].m_value.dValue;
            if (b == 0)
                return failed();
            t /= b;
            break;
        }
        case CExprPlan::Neg: t = -t; break;
        case CExprPlan::Add: t = s[--d] + t; break;
        case CExprPlan::Sub: t = s[--d] - t; break;
        case CExprPlan::Mul: t = s[--d] * t; break;
        case CExprPlan::Div:
            if (t == 0)
                return failed();
            t = s[--d] / t;
            break;
        case CExprPlan::Mod:
            if (t == 0)
                return failed();
            t = std::fmod(s[--d], t);
            break;
        case CExprPlan::Call0: s[d++] = t; t = o.fn->f1(0); break;
        case CExprPlan::Call1: t = o.fn->f1(t); break;
        case CExprPlan::Call1V: s[d++] = t; t = o.fn2->f1(var[o.index].m_value.dValue); break;
        case CExprPlan::Call2: t = o.fn->f2(s[--d], t); break;
        // Outside the domain the full path runs and reports the failure.
        case CExprPlan::Checked1:
            if (!o.checked->inDomain(t, 0))
                return failed();
            t = o.checked->f(t, 0);
            break;
        case CExprPlan::Checked2:
            // Both operands are tested while still in place; the left one is dropped after the
            // function has run.
            if (!o.checked->inDomain(s[d - 1], t))
                return failed();
            t = o.checked->f(s[d - 1], t);
            --d;
            break;
        case CExprPlan::Fail:
            return failed();
        case CExprPlan::Lt: t = s[--d] < t ? 1.0 : 0.0; break;
        case CExprPlan::Gt: t = s[--d] > t ? 1.0 : 0.0; break;
        case CExprPlan::Le: t = s[--d] <= t ? 1.0 : 0.0; break;
        case CExprPlan::Ge: t = s[--d] >= t ? 1.0 : 0.0; break;
        case CExprPlan::Eq: t = s[--d] == t ? 1.0 : 0.0; break;
        case CExprPlan::Ne: t = s[--d] != t ? 1.0 : 0.0; break;
        }
    }
    result.dValue = t;
    rc = plan.boolean ? CALC_BOOLEAN : CALC_NUMBER;
    return true;
}

// Prepares code for repeated evaluation. Only the pointer is kept, so the buffer must outlive the
// calls that follow. Those calls do not look again at the bytes or at the variables' names and
// types, and they use the object's one plan, which a CalcExpr with other code replaces; call
// Prepare again after such a change. The old preparation is dropped first, so a failure leaves
// none.
bool CRunExpr::Prepare(const char *code, int length)
{
    m_pPrepared = nullptr;
    if (!code || length <= 0 || length > kMaxExprCodeLength || !PreparePlan(code, length))
        return false;
    m_pPrepared = code;
    m_nPreparedLength = length;
    return true;
}

// The plan's steps over lanes of values of the first variable, in the order
// ExecPlan takes them; a lane that fails is marked and goes on with
// whatever it holds (no step calls a function outside its domain).
bool CRunExpr::CalcPreparedLanes(const double *values, int n, double *out, bool *ok)
{
    // Requires quiet failures, because a lane can only be marked as failed, not reported. The
    // limit on n is the size of the local arrays and of each row.
    if (!m_pPrepared || !m_bQuietFailures || n < 0 || n > kExprLanes)
        return false;
    CExprPlan &plan = *m_pPlan;
    const CVariable *const var = m_pVariables ? m_pVariables->constData() : nullptr;
    // One row of kExprLanes values per stack level. The vector stays with the plan, so repeated
    // calls reuse its memory.
    plan.lanes.resize(size_t(std::max(plan.maxDepth, 1)) * kExprLanes);
    double *const stack = plan.lanes.data();
    auto lane = [stack](int depth) { return stack + depth * kExprLanes; };
    // A mark is not taken back by later steps, so one failure anywhere decides the lane's outcome.
    bool bad[kExprLanes] = {};
    double others[kExprLanes];
    int d = 0;
    for (const CExprPlan::Op &o : plan.ops) {
        // The variable's lanes: the values, or another variable's one value
        // in every lane.
        const bool reads = o.op == CExprPlan::Var || (o.op >= CExprPlan::AddV && o.op <= CExprPlan::DivV)
                           || o.op == CExprPlan::Call1V;
        const double *operand = values;
        if (reads && o.index != 0) {
            std::fill_n(others, n, var ? var[o.index].m_value.dValue : 0);
            operand = others;
        }
        switch (o.op) {
        case CExprPlan::Push:
            std::fill_n(lane(d++), n, o.value);
            break;
        case CExprPlan::Var:
            // Copied, because the steps after it overwrite the row in place and the caller's
            // values must stay.
            std::copy_n(operand, n, lane(d++));
            break;
        case CExprPlan::AddC: { double *r = lane(d - 1); for (int k = 0; k < n; ++k) r[k] += o.value; break; }
        case CExprPlan::SubC: { double *r = lane(d - 1); for (int k = 0; k < n; ++k) r[k] -= o.value; break; }
        case CExprPlan::MulC: { double *r = lane(d - 1); for (int k = 0; k < n; ++k) r[k] *= o.value; break; }
        case CExprPlan::DivC: { double *r = lane(d - 1); for (int k = 0; k < n; ++k) r[k] /= o.value; break; }
        case CExprPlan::AddV: {
            double *r = lane(d - 1);
            for (int k = 0; k < n; ++k) r[k] += operand[k];
            break;
        }
        case CExprPlan::SubV: {
            double *r = lane(d - 1);
            for (int k = 0; k < n; ++k) r[k] -= operand[k];
            break;
        }
        case CExprPlan::MulV: {
            double *r = lane(d - 1);
            for (int k = 0; k < n; ++k) r[k] *= operand[k];
            break;
        }
        case CExprPlan::DivV: {
            double *r = lane(d - 1);
            for (int k = 0; k < n; ++k) {
                const double b = operand[k];
                // The division is skipped and the lane keeps its number; the mark makes that
                // number irrelevant.
                if (b == 0)
                    bad[k] = true;
                else
                    r[k] /= b;
            }
            break;
        }
        case CExprPlan::Neg: { double *r = lane(d - 1); for (int k = 0; k < n; ++k) r[k] = -r[k]; break; }
        case CExprPlan::Add: case CExprPlan::Sub: case CExprPlan::Mul: case CExprPlan::Div:
        case CExprPlan::Mod: case CExprPlan::Call2: case CExprPlan::Checked2:
        case CExprPlan::Lt: case CExprPlan::Gt: case CExprPlan::Le: case CExprPlan::Ge:
        case CExprPlan::Eq: case CExprPlan::Ne: {
            // The left operand's row receives the result and the right one's is released, just as
            // two stack values become one.
            double *a = lane(d - 2);
            const double *b = lane(d - 1);
            --d;
            switch (o.op) {
            case CExprPlan::Add: for (int k = 0; k < n; ++k) a[k] = a[k] + b[k]; break;
            case CExprPlan::Sub: for (int k = 0; k < n; ++k) a[k] = a[k] - b[k]; break;
            case CExprPlan::Mul: for (int k = 0; k < n; ++k) a[k] = a[k] * b[k]; break;
            case CExprPlan::Div:
                for (int k = 0; k < n; ++k) {
                    if (b[k] == 0)
                        bad[k] = true;
                    else
                        a[k] = a[k] / b[k];
                }
                break;
            case CExprPlan::Mod:
                for (int k = 0; k < n; ++k) {
                    if (b[k] == 0)
                        bad[k] = true;
                    else
                        a[k] = std::fmod(a[k], b[k]);
                }
                break;
            case CExprPlan::Call2: for (int k = 0; k < n; ++k) a[k] = o.fn->f2(a[k], b[k]); break;
            case CExprPlan::Lt: for (int k = 0; k < n; ++k) a[k] = a[k] < b[k] ? 1.0 : 0.0; break;
            case CExprPlan::Gt: for (int k = 0; k < n; ++k) a[k] = a[k] > b[k] ? 1.0 : 0.0; break;
            case CExprPlan::Le: for (int k = 0; k < n; ++k) a[k] = a[k] <= b[k] ? 1.0 : 0.0; break;
            case CExprPlan::Ge: for (int k = 0; k < n; ++k) a[k] = a[k] >= b[k] ? 1.0 : 0.0; break;
            case CExprPlan::Eq: for (int k = 0; k < n; ++k) a[k] = a[k] == b[k] ? 1.0 : 0.0; break;
            case CExprPlan::Ne: for (int k = 0; k < n; ++k) a[k] = a[k] != b[k] ? 1.0 : 0.0; break;
            // Of the steps grouped above only Checked2 is left here.
            default:
                for (int k = 0; k < n; ++k) {
                    if (!o.checked->inDomain(a[k], b[k]))
                        bad[k] = true;
                    else
                        a[k] = o.checked->f(a[k], b[k]);
                }
                break;
            }
            break;
        }
        case CExprPlan::Call0: {
            double *r = lane(d++);
            for (int k = 0; k < n; ++k) r[k] = o.fn->f1(0);
            break;
        }
        case CExprPlan::Call1: { double *r = lane(d - 1); for (int k = 0; k < n; ++k) r[k] = o.fn->f1(r[k]); break; }
        case CExprPlan::Call1V: {
            double *r = lane(d++);
            for (int k = 0; k < n; ++k) r[k] = o.fn2->f1(operand[k]);
            break;
        }
        case CExprPlan::Checked1: {
            double *r = lane(d - 1);
            for (int k = 0; k < n; ++k) {
                if (!o.checked->inDomain(r[k], 0))
                    bad[k] = true;
                else
                    r[k] = o.checked->f(r[k], 0);
            }
            break;
        }
        case CExprPlan::Fail: {
            // Takes away the operands and puts one value in their place, so that later steps find
            // their rows. The failure does not depend on the values, so all lanes are marked.
            d -= o.index;
            std::fill_n(lane(d++), n, 0.0);
            std::fill_n(bad, n, true);
            break;
        }
        }
    }
    // A usable plan ends with one value, which is in the lowest row. A comparison gives 1 or 0
    // here, and nothing tells the caller that it is a boolean.
    const double *r = lane(0);
    for (int k = 0; k < n; ++k) {
        ok[k] = !bad[k];
        out[k] = bad[k] ? 0 : r[k];
    }
    return true;
}

// With quiet failures a prepared plan answers every call itself. Otherwise a failing plan leads to
// a full evaluation for the message. If nothing is prepared, the null pointer ends in the
// illegal-code error.
short CRunExpr::CalcPrepared(tagValue &result)
{
    short rc;
    if (m_pPrepared && ExecPlan(result, rc))
        return rc;
    // A failure the caller wants reported, which the full path composes.
    return CalcExpr(m_pPrepared, m_nPreparedLength, result);
}

// For code whose length is unknown, which must therefore contain its end code. It is run without
// CheckExprCode, and only the tests inside Run guard the stack.
short CRunExpr::CalcExpr(const char *code, tagValue &result)
{
    short rc;
    if (code && RunPlan(code, -1, result, rc))
        return rc;
    return Run(code, kMaxExprCodeLength, result);
}

// Tries the plan, then runs code that is known to be checked, and only then checks it. The second
// step matters for code the plan cannot take: the check is made once and not at each evaluation.
short CRunExpr::CalcExpr(const char *code, int length, tagValue &result)
{
    short rc;
    if (code && length > 0 && length <= kMaxExprCodeLength) {
        if (RunPlan(code, length, result, rc))
            return rc;
        // Code the plan does not cover, checked when its plan was made: a
        // curve runs it once per sample.
        if (m_pPlan && m_pPlan->checked && m_pPlan->Matches(code, length))
            return Run(code, length, result);
    }
    // Position 0 is also reported for a null pointer or a bad length, hence the tests before the
    // byte is read for the message.
    int at = 0;
    if (!CheckExprCode(code, length, &at)) {
        illegal("CALC_ERRMSG_CALCEXPR_ILLEGALOP",
                (code && at >= 0 && at < length) ? byteAt(code, at) : 0u);
        result.dValue = 0;
        return CALC_ERROR;
    }
    return Run(code, length, result);
}

// The full evaluator. Errors come in two sorts. A deferred one marks the value it belongs to,
// travels with it through later operators and is reported only if it reaches the result; a
// function that selects among its arguments can thus drop it. An immediate one ends the evaluation
// through fail. Bounds are tested at every step, as not all code arrives checked.
short CRunExpr::Run(const char *code, int length, tagValue &result)
{
    if (!code) {
        illegal("CALC_ERRMSG_CALCEXPR_ILLEGALOP", 0);
        result.dValue = 0;
        return CALC_ERROR;
    }
    CEvalStack st;
    CErrorList errors;
    errors.keep = !m_bQuietFailures;
    // Nor are messages composed for such a caller, while this code runs.
    struct Messages
    {
        // Restores the switch on every way out of the function, of which there are many.
        bool wereOff = g_bExprMessagesOff;
        ~Messages() { g_bExprMessagesOff = wereOff; }
    } messages;
    g_bExprMessagesOff = messages.wereOff || m_bQuietFailures;
    int depth = 0;
    int pc = 0;

    // The message has to be composed before this is called; it sets just the result and the return
    // code.
    auto fail = [&]() -> short {
        result.dValue = 0;
        return CALC_ERROR;
    };
    // Unsound code (never the compiler's): stop before the stack or the
    // buffer is left.
    auto unsound = [&]() -> short {
        illegal("CALC_ERRMSG_CALCEXPR_ILLEGALOP", pc < length ? byteAt(code, pc) : 0u);
        return fail();
    };
    // Record copies the message lines as they are now, so the message must be composed first.
    auto defer = [&](int slot, unsigned char newKind) {
        st.err[slot] = errors.Record();
        st.kind[slot] = newKind;
        st.at(slot).dValue = 0;
    };
    // The slot may hold a value left from earlier use, so the caller must set the field that goes
    // with the kind. The reference stays valid after further pushes, as the storage does not move.
    auto push = [&](unsigned char kind) -> tagValue & {
        tagValue &v = st.at(depth);
        st.kind[depth] = kind;
        st.err[depth] = 0;
        ++depth;
        return v;
    };

    tagValue *const values = st.values();
    for (;;) {
        if (pc < 0 || pc >= length)
            return unsound();
        const unsigned char op = byteAt(code, pc);
        // Only the low byte of the position is kept, which is what the array passed to CalcSysFunc
        // holds.
        st.pos[depth] = static_cast<unsigned char>(pc & 0xFF);
        // Fast paths for what curves run most: numbers, and arithmetic on two
        // plain numbers (kind 0, no error). Everything else takes the full path.
        switch (op) {
        case OP_INT16:
            if (depth < kExprStackSize && pc + 3 <= length) {
                push(VK_NUMBER).dValue = static_cast<short>(u16At(code, pc + 1));
                pc += 3;
                continue;
            }
            break;
        case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV:
            if (depth >= 2) {
                const int l = depth - 2;
                const double b = values[l + 1].dValue;
                // VK_NUMBER is 0 and so is no error, so the combined bits are 0 only for two plain
                // numbers. A division by 0 goes on to the full path for its message.
                if (!(st.kind[l] | st.kind[l + 1] | st.err[l] | st.err[l + 1])
                    && (op != OP_DIV || b != 0)) {
                    double &a = values[l].dValue;
                    switch (op) {
                    case OP_ADD: a += b; break;
                    case OP_SUB: a -= b; break;
                    case OP_MUL: a *= b; break;
                    default: a /= b; break;
                    }
                    --depth;
                    ++pc;
                    continue;
                }
            }
            break;
        default:
            break;
        }
        const int size = GetExprInstrSize(code + pc);
        if (size <= 0 || pc + size > length)
            return unsound();
        switch (op) {
        case OP_DOUBLE: case OP_INT32: case OP_INT16: case OP_STRING: case OP_VAR:
        case OP_CELL: case OP_RANGE:
            if (depth >= kExprStackSize)
                return unsound();
            break;
        default:
            break;
        }

        switch (op) {
        case OP_DOUBLE: {
            double d;
            std::memcpy(&d, code + pc + 1, sizeof d);
            push(VK_NUMBER).dValue = qFromLittleEndian(d);
            break;
        }
        case OP_INT16:
            push(VK_NUMBER).dValue = static_cast<short>(u16At(code, pc + 1));
            break;
        case OP_INT32:
            push(VK_NUMBER).dValue = qFromLittleEndian<qint32>(code + pc + 1);
            break;
        case OP_STRING: {
            // The length is stored in bytes and a character takes two: a length of 6 gives 3
            // characters, starting after the length field.
            const int units = u16At(code, pc + 1) / 2;
            QString text(units, Qt::Uninitialized);
            for (int i = 0; i < units; ++i)
                text[i] = QChar(u16At(code, pc + 3 + 2 * i));
            push(VK_TEXT).strValue = text;
            break;
        }
        case OP_RANGE: {
            tagValue &v = push(VK_RANGE);
            // The two corners follow each other, four bytes apiece.
            v.range[0] = tagCellCoord::FromBytes(code + pc + 1);
            v.range[1] = tagCellCoord::FromBytes(code + pc + 5);
            v.dValue = 0;
            break;
        }
        case OP_CELL: {
            // Without a source of cell values the evaluation ends here; a cell that exists but
            // cannot be read only defers its error below.
            if (!m_pTableCell) {
                ExprSetMessage("CALC_ERRMSG_CALCEXPR_CELLCOORD2");
                return fail();
            }
            unsigned short row, col;
            ConvMemToRowCol(tagCellCoord::FromBytes(code + pc + 1), row, col, m_nBaseRow, m_nBaseCol);
            // push raises the depth, so the slot is noted first for the status that is known only
            // after the cell was read.
            const int slot = depth;
            tagValue &v = push(VK_NUMBER);
            v.dValue = 0;
            const short status = m_pTableCell->GetCellValue(v, row, col);
            // Status 0 is a number, 1 a text and 2 a boolean. Status 3 has a message of its own,
            // and any other counts as a cell not found.
            if (status == 0 || status == 1 || status == 2) {
                st.kind[slot] = status == 1 ? VK_TEXT : (status == 2 ? VK_BOOLEAN : VK_NUMBER);
            } else {
                ExprSetMessage(status == 3 ? "CALC_ERRMSG_CALCEXPR_CELLCOORD3"
                                           : "CALC_ERRMSG_CALCEXPR_CELLCOORD_NOTFOUND",
                               {GetCoordFromRowCol(row, col)});
                defer(slot, VK_NUMBER);
            }
            break;
        }
        case OP_VAR: {
            const int n = byteAt(code, pc + 1);
            const char *name = code + pc + 2;
            const CVariable *found = nullptr;
            if (m_pVariables) {
                // Names match as the compiler matched them, ignoring case.
                for (const CVariable &var : *m_pVariables)
                    if (sameName(name, n, var.m_strName)) {
                        found = &var;
                        break;
                    }
            }
            // The name is turned into a text only when it is needed for the message or the
            // undefined value.
            const QString nameText = found ? QString() : QString::fromLatin1(name, n);
            if (found && found->m_nKind == CVariable::KindSimple
                && found->m_nValueType <= CVariable::TypeBoolean) {
                if (found->m_nValueType == CVariable::TypeString)
                    push(VK_TEXT).strValue = found->m_value.strValue;
                else
                    push(found->m_nValueType == CVariable::TypeBoolean ? VK_BOOLEAN : VK_NUMBER)
                        .dValue = found->m_value.dValue;
            } else if (found) {
                // A variable of a kind that formulas cannot read ends the evaluation at once,
                // unlike an unknown name, whose error is deferred.
                ExprSetMessage("CALC_ERRMSG_CALCEXPR_VAR1", {found->m_strName});
                return fail();
            } else {
                ExprSetMessage("CALC_ERRMSG_CALCEXPR_VAR2", {nameText});
                const int slot = depth;
                // The value keeps the unknown name as its text, and defer then adds the error
                // mark.
                push(VK_UNDEFVAR).strValue = nameText;
                defer(slot, VK_UNDEFVAR);
            }
            break;
        }
        case OP_PAREN:
            break;
        case OP_NEG: case OP_NOT: case OP_BITNOT: {
            if (depth < 1)
                return unsound();
            const int t = depth - 1;
            tagValue &v = st.at(t);
            // A value that already carries an error passes through, so its first cause is the one
            // reported.
            if (st.err[t])
                break;
            const unsigned char k = st.kind[t];
            if (op == OP_NEG) {
                if (k == VK_NUMBER) {
                    v.dValue = -v.dValue;
                } else if (k == VK_TEXT) {
                    // Negating a text defers the error; negating any other kind that is not a
                    // number ends the evaluation.
                    ExprSetMessage("CALC_ERRMSG_CALCEXPR_NEGATIVE1");
                    v.strValue.clear();
                    defer(t, VK_NUMBER);
                } else {
                    ExprSetMessage("CALC_ERRMSG_CALCEXPR_NEGATIVE2", {GetArguTypeStr(k)});
                    return fail();
                }
            } else if (op == OP_NOT) {
                if (k == VK_BOOLEAN) {
                    v.dValue = v.dValue == 0.0 ? 1.0 : 0.0;
                } else {
                    ExprSetMessage("CALC_ERRMSG_CALCEXPR_LOGICALNOT", {GetArguTypeStr(k)});
                    defer(t, VK_BOOLEAN);
                }
            } else {
                qint32 i;
                if (k != VK_NUMBER) {
                    RTEMArguTypeMismatch(0, opSign(op), 0, VK_NUMBER, k);
                    defer(t, VK_NUMBER);
                } else if (!toInt32(v.dValue, i)) {
                    RTCHKDomain(0, opSign(op), 0, -2147483648.0, 2147483647.0, v.dValue);
                    defer(t, VK_NUMBER);
                } else {
                    // Works on the 32-bit integer: 5 gives -6.
                    v.dValue = ~i;
                }
            }
            break;
        }
        // Skips the right operand when the left already decides the outcome. The left value stays
        // on the stack as the result of the whole operation, which is why CheckExprCode compares
        // depths at the target. defer leaves 0 in a value, so after a deferred error AND jumps and
        // the value carries its error along. Targets lie ahead, so the loop cannot repeat.
        case OP_JUMP: {
            if (depth < 1)
                return unsound();
            const unsigned char jop = byteAt(code, pc + 1);
            const double top = st.at(depth - 1).dValue;
            if ((jop == OP_AND && top == 0.0) || (jop == OP_OR && top == 1.0)) {
                pc = pc + 2 + byteAt(code, pc + 2);
                continue;
            }
            break;
        }
        case OP_CALL: {
            const int count = callArgCount(code, pc);
            if (count < 0 || count > depth)
                return unsound();
            const unsigned short id = u16At(code, pc + 1);
            const tagSysFunc &row = __SysFuncTable[id];
            if (count < row.nMinArgs || count > row.nMaxArgs) {
                RTEMGlobalFuncArguNum(id, static_cast<unsigned short>(count));
                return fail();
            }
            if (count == 0 && depth >= kExprStackSize)
                return unsound();
            const int base = depth - count;
            // A function without arguments has no slot to receive its result, so an empty number
            // is made for it.
            if (count == 0) {
                push(VK_NUMBER).dValue = 0;
                --depth;   // the slot is counted once the call is done
            }
            // These two functions are called even when arguments carry errors, since the argument
            // that failed may not be the one they choose.
            const bool selecting = id == SF_CHOOSE || id == SF_IFF;
            int firstError = 0;
            // The leftmost error is the one passed on.
            for (int i = 0; i < count && !firstError; ++i)
                firstError = st.err[base + i];
            if (firstError && !selecting) {
                st.err[base] = static_cast<unsigned char>(firstError);
                st.kind[base] = VK_NUMBER;
                st.at(base).dValue = 0;
            } else {
                int mismatch = -1;
                // The table declares kinds for the first three arguments only; VK_ANY accepts all.
                for (int i = 0; i < count && i < 3; ++i)
                    if (row.nArgKind[i] != VK_ANY && row.nArgKind[i] != st.kind[base + i]) {
                        mismatch = i;
                        break;
                    }
                if (mismatch >= 0) {
                    RTEMArguTypeMismatch(0, row.Name(), static_cast<unsigned short>(mismatch),
                                         row.nArgKind[mismatch], st.kind[base + mismatch]);
                    defer(base, VK_NUMBER);
                } else {
                    // Saved because the function receives the err array and may change this entry
                    // along with the result. An error in the selector itself must not vanish, so
                    // it is put back afterwards.
                    const unsigned char selectorError = count > 0 ? st.err[base] : 0;
                    const unsigned char failed =
                        CalcSysFunc(code, id, static_cast<short>(count), st.values() + base,
                                    st.kind + base, st.pos + base, st.err + base);
                    if (failed) {
                        defer(base, VK_NUMBER);
                    } else if (selecting && selectorError) {
                        st.err[base] = selectorError;
                    }
                }
            }
            // The arguments shrink to the one result in the slot of the first.
            depth = base + 1;
            break;
        }
        case OP_END: {
            if (depth != 1)
                return unsound();
            const tagValue &v = st.at(0);
            // Later steps may have composed other messages since, some for values that were
            // dropped, so the lines of this value's own error are brought back. When none were
            // kept the lists are empty and the lines stay untouched.
            if (st.err[0]) {
                const int i = st.err[0] - 1;
                if (i < errors.first.size()) {
                    __strRunTimeErrMsg1 = errors.first.at(i);
                    __strRunTimeErrMsg2 = errors.second.at(i);
                }
                return fail();
            }
            // Only the field that goes with the kind is written, so the caller must read the one
            // the return code names. A range or any other kind is not a valid result.
            switch (st.kind[0]) {
            case VK_NUMBER:
                result.dValue = v.dValue;
                return CALC_NUMBER;
            case VK_BOOLEAN:
                result.dValue = v.dValue;
                return CALC_BOOLEAN;
            case VK_TEXT:
                result.strValue = v.strValue;
                return CALC_TEXT;
            default:
                illegal("CALC_ERRMSG_CALCEXPR_ILLEGALRESULT", st.kind[0]);
                return fail();
            }
        }
        default: {
            if (!isBinaryOp(op)) {
                illegal("CALC_ERRMSG_CALCEXPR_ILLEGALOP", op);
                return fail();
            }
            if (depth < 2)
                return unsound();
            const int l = depth - 2, r = depth - 1;
            tagValue &lv = st.at(l);
            const tagValue &rv = st.at(r);
            // The right operand leaves the count but its slot is not destroyed, so rv can still be
            // read below.
            --depth;
            if (op == OP_AND || op == OP_OR) {
                // If both sides failed, the left error is kept; otherwise the failing side's error
                // passes to the result.
                if (st.err[r] && !st.err[l])
                    st.err[l] = st.err[r];
                if (st.err[l]) {
                    st.kind[l] = VK_BOOLEAN;
                    lv.dValue = 0;
                } else if (st.kind[l] == VK_BOOLEAN && st.kind[r] == VK_BOOLEAN) {
                    const bool a = lv.dValue != 0.0, b = rv.dValue != 0.0;
                    lv.dValue = (op == OP_AND ? (a && b) : (a || b)) ? 1.0 : 0.0;
                } else {
                    ExprSetMessage(op == OP_AND ? "CALC_ERRMSG_CALCEXPR_LOGICALAND"
                                                : "CALC_ERRMSG_CALCEXPR_LOGICALOR",
                                   kindNames(st.kind[l], st.kind[r]));
                    defer(l, VK_BOOLEAN);
                }
                break;
            }
            const bool cmp = isComparison(op);
            // Errors pass through without a new message. The result of a comparison is still
            // marked as boolean, so that later operators see the kind they would have seen without
            // the error.
            if (st.err[r]) {
                lv.dValue = 0;
                if (!st.err[l]) {
                    st.err[l] = st.err[r];
                    st.kind[l] = st.kind[r];
                }
                if (cmp)
                    st.kind[l] = VK_BOOLEAN;
                break;
            }
            if (st.err[l]) {
                lv.dValue = 0;
                if (cmp)
                    st.kind[l] = VK_BOOLEAN;
                break;
            }
            const unsigned char kl = st.kind[l], kr = st.kind[r];
            // All bitwise operators lie above the other opcodes, so one comparison separates them.
            if (op >= OP_BITAND) {
                qint32 a, b;
                if (kl != VK_NUMBER || kr != VK_NUMBER) {
                    RTEMArguTypeMismatch(0, opSign(op), kl != VK_NUMBER ? 0 : 1, VK_NUMBER,
                                         kl != VK_NUMBER ? kl : kr);
                    defer(l, VK_NUMBER);
                } else if (!toInt32(lv.dValue, a)) {
                    RTCHKDomain(0, opSign(op), 0, -2147483648.0, 2147483647.0, lv.dValue);
                    defer(l, VK_NUMBER);
                } else if (op >= OP_SHL ? !(rv.dValue >= 0 && rv.dValue <= 31)
                                        : !toInt32(rv.dValue, b)) {
                    // A shift count must be from 0 to 31, as C++ leaves other shifts of a 32-bit
                    // value undefined. For shifts b is not set, and the count is taken from rv.
                    if (op >= OP_SHL)
                        RTCHKDomain(0, opSign(op), 1, 0, 31, rv.dValue);
                    else
                        RTCHKDomain(0, opSign(op), 1, -2147483648.0, 2147483647.0, rv.dValue);
                    defer(l, VK_NUMBER);
                } else {
                    // The left shift is done unsigned to keep it defined for negative numbers and
                    // for bits moving into the sign: 1 shifted by 31 gives -2147483648. The right
                    // shift works on the signed value.
                    const quint32 ua = static_cast<quint32>(a);
                    switch (op) {
                    case OP_BITAND: lv.dValue = a & b; break;
                    case OP_BITOR: lv.dValue = a | b; break;
                    case OP_BITXOR: lv.dValue = a ^ b; break;
                    case OP_SHL: lv.dValue = static_cast<qint32>(ua << int(rv.dValue)); break;
                    default: lv.dValue = a >> int(rv.dValue); break;
                    }
                }
                break;
            }
            if (kl == VK_NUMBER && kr == VK_NUMBER) {
                const double a = lv.dValue, b = rv.dValue;
                double x = 0;
                switch (op) {
                case OP_ADD: x = a + b; break;
                case OP_SUB: x = a - b; break;
                case OP_MUL: x = a * b; break;
                case OP_DIV:
                case OP_MOD:
                    // The error is deferred, so the formula may still drop this value. The
                    // remainder takes the sign of the dividend: -7 and 3 give -1.
                    if (b == 0) {
                        ExprSetMessage(op == OP_DIV ? "CALC_ERRMSG_CALCEXPR_DIV"
                                                    : "CALC_ERRMSG_CALCEXPR_MOD");
                        defer(l, VK_NUMBER);
                    } else {
                        x = op == OP_DIV ? a / b : std::fmod(a, b);
                    }
                    break;
                case OP_LT: x = a < b; break;
                case OP_GT: x = a > b; break;
                case OP_LE: x = a <= b; break;
                case OP_GE: x = a >= b; break;
                case OP_EQ: case OP_EQEQ: x = a == b; break;
                default: x = a != b; break;
                }
                // After a division by 0 the slot already holds the deferred error and must not be
                // overwritten.
                if (!st.err[l]) {
                    lv.dValue = x;
                    st.kind[l] = cmp ? VK_BOOLEAN : VK_NUMBER;
                }
            } else if (kl == VK_BOOLEAN && kr == VK_BOOLEAN) {
                // Booleans can be equal or not but have no order and no arithmetic; anything else
                // ends the evaluation.
                if (op == OP_EQ || op == OP_EQEQ || op == OP_NE) {
                    const bool same = lv.dValue == rv.dValue;
                    lv.dValue = (op == OP_NE ? !same : same) ? 1.0 : 0.0;
                } else {
                    ExprSetMessage("CALC_ERRMSG_CALCEXPR_LOGICOPRTERR", {opSign(op)});
                    return fail();
                }
            } else if (kl == VK_TEXT && kr == VK_TEXT) {
                const QString &a = lv.strValue, &b = rv.strValue;
                if (op == OP_ADD) {
                    // Joined texts must stay below 255 characters: 200 and 54 pass, 200 and 55 do
                    // not. The limit is not applied when one side is empty.
                    if (!a.isEmpty() && !b.isEmpty() && a.size() + b.size() >= 255) {
                        ExprSetMessage("CALC_ERRMSG_CALCEXPR_STRINGPLUS1", {},
                                       "CALC_ERRMSG_CALCEXPR_STRINGPLUS2");
                        return fail();
                    }
                    lv.strValue = a + b;
                } else if (cmp) {
                    // All text comparisons ignore case. The default branch is the single "=",
                    // which asks whether the left text starts with the right one: "Apple" = "app"
                    // holds, while "Apple" == "app" does not.
                    const int c = a.compare(b, Qt::CaseInsensitive);
                    bool t;
                    switch (op) {
                    case OP_LT: t = c < 0; break;
                    case OP_GT: t = c > 0; break;
                    case OP_LE: t = c <= 0; break;
                    case OP_GE: t = c >= 0; break;
                    case OP_EQEQ: t = c == 0; break;
                    case OP_NE: t = c != 0; break;
                    default: t = a.startsWith(b, Qt::CaseInsensitive); break;
                    }
                    lv.dValue = t ? 1.0 : 0.0;
                    st.kind[l] = VK_BOOLEAN;
                } else {
                    ExprSetMessage("CALC_ERRMSG_CALCEXPR_STRINGOPRTERR", {opSign(op)});
                    defer(l, VK_NUMBER);
                }
            } else {
                ExprSetMessage("CALC_ERRMSG_CALCEXPR_OPRTERR",
                               {GetArguTypeStr(kl), GetArguTypeStr(kr), opSign(op)});
                // With a text on either side the error is deferred; other mixtures, such as a
                // number and a boolean, end the evaluation.
                if (kl == VK_TEXT || kr == VK_TEXT) {
                    defer(l, cmp ? VK_BOOLEAN : VK_NUMBER);
                } else {
                    return fail();
                }
            }
            break;
        }
        }
        // Reached by every instruction that did not set pc itself; a jump taken and the fast paths
        // have already gone on.
        pc += size;
    }
}

// Counts the characters before the terminating zero; a null pointer gives 0.
int strlen(const QChar *text)
{
    int n = 0;
    while (text && text[n].unicode() != 0)
        ++n;
    return n;
}

// Each character up to 255 becomes one byte, so the destination needs room for as many bytes as
// strlen counts. A null source copies nothing.
void strcpy(char *destination, const QChar *source)
{
    for (int i = 0; source && source[i].unicode() != 0; ++i) {
        const ushort u = source[i].unicode();
        destination[i] = u > 255 ? char(0) : char(u);
    }
}
