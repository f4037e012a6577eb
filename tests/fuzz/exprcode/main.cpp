// Stored expression code as a document carries it: the checker, the code
// walkers and the evaluator must take any bytes without a fault.
#include "tables/cellcoord.h"
#include "tables/runexpr.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
// A small table: every cell a number but one text, one boolean, one failure.
class CFuzzCells : public CExprCellSource
{
public:
    short GetCellValue(tagValue &value, long row, long col) override
    {
        value.dValue = 0;
        if (row < 0 || row > 6 || col < 0 || col > 6)
            return 4;
        switch ((row * 7 + col) % 5) {
        case 0: value.strValue = QStringLiteral("t"); return 1;
        case 1: value.dValue = 1; return 2;
        case 2: return 3;
        default: value.dValue = double(row - col); return 0;
        }
    }
    bool GetExtent(long &rows, long &cols) override
    {
        rows = cols = 7;
        return true;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the evaluation context.
    const unsigned char mode = data[0];
    const char *code = reinterpret_cast<const char *>(data + 1);
    const int length = int(size - 1 > 4096 ? 4096 : size - 1);

    CVariableList vars;
    vars.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    vars.append(CVariable(QStringLiteral("s"), CVariable::TypeString));
    vars[0].m_value.dValue = 1.5;
    CFuzzCells cells;
    CRunExpr run;
    run.m_pVariables = (mode & 1) ? &vars : nullptr;
    run.m_pTableCell = (mode & 2) ? &cells : nullptr;
    run.m_nBaseRow = (mode >> 2) & 3;
    run.m_nBaseCol = (mode >> 4) & 3;
    tagValue result;
    run.CalcExpr(code, length, result);

    if (CheckExprCode(code, length)) {
        // Walkers run on checked code only, as their callers do.
        unsigned short pos = 0, step = 0;
        for (int guard = 0; guard < 300; ++guard)
            if (ExprIterator(code, pos, step) == 26)
                break;
        char part[256];
        GetPartialExpr(part, code, short(mode % length), short(length));
    }
    return 0;
}
