#ifndef RUNEXPR_H
#define RUNEXPR_H

#include "exprvalue.h"
#include "exprvariables.h"

#include <QString>
#include <QStringList>

#include <memory>

// Where cell references of a formula get their values: the table that holds
// the formula's cell. Status 0 number, 1 text, 2 boolean, 3 the cell's own
// formula failed, anything else no such cell.
class CExprCellSource
{
public:
    virtual ~CExprCellSource() = default;
    virtual short GetCellValue(tagValue &value, long row, long col) = 0;
    // Rows and columns beyond which no cell exists, when known: lets a range
    // such as A1:IU32767 visit only the cells that are there.
    virtual bool GetExtent(long &rows, long &cols) { Q_UNUSED(rows) Q_UNUSED(cols) return false; }
};

// Operator signs for messages, indexed by opcode - 8 (opcodes 8..23).
extern const char *const __OperatorSymble[16];
// Assignment and step operators of the language; kept for completeness.
extern const char *const __AssignmentOperator[13];

struct tagFuncArguType
{
    unsigned char nType;
    const char *pszKey;
};
// Value kinds and the text keys of their display names.
extern const tagFuncArguType __FuncArguType[6];

// Result codes of CalcExpr.
enum ECalcResult : short {
    CALC_NUMBER = 3,
    CALC_TEXT = 4,
    CALC_BOOLEAN = 5,
    CALC_ERROR = 6,
};

constexpr int kExprStackSize = 64;
constexpr int kMaxExprCodeLength = 239;   // end code included
constexpr int kExprLanes = 64;            // values CalcPreparedLanes takes at once

// Checks code read from outside before it runs: instruction sizes walk to the
// end exactly, the code ends in 26, every opcode is one the evaluator knows,
// function ids and argument counts are in the table's bounds, jumps land on
// instructions, and the simulated stack never underflows or exceeds its 64
// slots. On failure errorPos (when given) holds the offending position.
bool CheckExprCode(const char *code, int length, int *errorPos = nullptr);

// Runs compiled expression code.
struct CExprPlan;

class CRunExpr
{
public:
    CRunExpr();
    ~CRunExpr();
    CRunExpr(const CRunExpr &) = delete;
    CRunExpr &operator=(const CRunExpr &) = delete;

    // Code straight from the compiler (ends in 26 within 239 bytes).
    short CalcExpr(const char *code, tagValue &result);
    // Code of the given length from outside (a document): checked first.
    short CalcExpr(const char *code, int length, tagValue &result);

    unsigned char CalcSysFunc(const char *code, unsigned short id, short argc, tagValue *args,
                              unsigned char *kinds, unsigned char *positions,
                              unsigned char *errors);

    const CVariableList *m_pVariables = nullptr;
    unsigned short m_nBaseRow = 0;
    unsigned short m_nBaseCol = 0;
    CExprCellSource *m_pTableCell = nullptr;
    // For a caller that takes no message from a failed evaluation (a curve
    // sample without a value): code its decoded plan covers and finds
    // failing (a division by zero, an argument outside a function's domain)
    // returns CALC_ERROR at once, without the message the full path
    // composes into __strRunTimeErrMsg1/2.
    bool m_bQuietFailures = false;

    // For a caller that runs one code sample after sample, its variables
    // changing in value only (a curve): whether the decoded plan covers the
    // code with the variables as they are. While the code and the variables'
    // names and kinds stay so, CalcPrepared gives what CalcExpr(code, length,
    // result) gives, without checking code and names again at each sample.
    bool Prepare(const char *code, int length);
    short CalcPrepared(tagValue &result);
    // The prepared code over n (at most kExprLanes) values of the first
    // variable at once, for a caller that takes no message: ok[k] whether
    // value k gave a number (or a comparison's boolean), out[k] that value
    // (else 0), as CalcPrepared gives them one by one. False, with nothing
    // computed, unless the code was prepared on the plan and failures are
    // quiet.
    bool CalcPreparedLanes(const double *values, int n, double *out, bool *ok);

private:
    short Run(const char *code, int length, tagValue &result);
    bool RunPlan(const char *code, int length, tagValue &result, short &rc);
    bool PreparePlan(const char *code, int length);
    bool ExecPlan(tagValue &result, short &rc);
    const char *m_pPrepared = nullptr;
    int m_nPreparedLength = 0;
    // Code of numbers and comparisons of them, decoded once and run on plain
    // doubles; falls back to Run for anything it does not cover.
    std::unique_ptr<CExprPlan> m_pPlan;
    unsigned char Aggregate(const char *code, unsigned short id, short argc, tagValue *args,
                            unsigned char *kinds, unsigned char *positions);
};

// Code unit helpers shared by the evaluator's callers.
int strlen(const QChar *text);
void strcpy(char *destination, const QChar *source);

#endif // RUNEXPR_H
