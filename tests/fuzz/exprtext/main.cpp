// Formula text as a user types it: the compiler must refuse or compile any
// text, and what it compiles must pass the stored-code check and run.
#include "tables/runexpr.h"
#include "tables/transexpr.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 20000)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    CVariableList vars;
    vars.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    vars[0].m_value.dValue = 0.5;

    char code[CTransExpr::TokenTextSize];
    CTransExpr trans(text.constData(), code);
    trans.m_pVariables = &vars;
    trans.m_nBaseRow = 3;
    trans.m_nBaseCol = 2;
    const unsigned short n = trans.Translate();
    if (n == 0)
        return 0;
    if (n > 239 || !CheckExprCode(code, n))
        __builtin_trap();   // the compiler produced code its own checker refuses
    CRunExpr run;
    run.m_pVariables = &vars;
    tagValue result;
    run.CalcExpr(code, result);

    // Stored code can be damaged: single-byte changes and cuts of valid code
    // go through the checked entry.
    unsigned hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    for (int k = 0; k < 8; ++k) {
        char damaged[CTransExpr::TokenTextSize];
        std::memcpy(damaged, code, n);
        const unsigned h = hash + 2654435761u * unsigned(k);
        damaged[h % n] = char(h >> 8);
        const int length = (k & 1) ? int(n) : int(1 + (h >> 16) % n);
        CRunExpr checked;
        checked.m_pVariables = &vars;
        checked.CalcExpr(damaged, length, result);
    }
    return 0;
}
