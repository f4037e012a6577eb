#ifndef SYSFUNCTABLE_H
#define SYSFUNCTABLE_H

#include <QString>

// One row of the system-function table. A function's id is its row number and
// is stored in compiled code, so the order of the rows is a file format.
struct tagSysFunc
{
    unsigned char nMinArgs;
    unsigned char nMaxArgs;     // 255: no upper limit
    unsigned char nArgKind[3];  // value kinds of the first three arguments, 255 = any
    const char *pszName;

    QString Name() const { return QString::fromLatin1(pszName); }
    bool HasFixedArgs() const { return nMinArgs == nMaxArgs; }
};

constexpr int kSysFuncCount = 100;

// Rows 0..100; row 0 is empty.
extern const tagSysFunc __SysFuncTable[kSysFuncCount + 1];

// Finds a function by name, ignoring case; 0 when there is none.
unsigned short IsSysFunc(const QString &name, unsigned short &minArgs, unsigned short &maxArgs);

// Ids the evaluator treats specially.
enum ESysFuncId : unsigned short {
    SF_CHOOSE = 1,
    SF_IFF = 29,
};

#endif // SYSFUNCTABLE_H
