#ifndef RUNEXPRMATH_H
#define RUNEXPRMATH_H

// A system function of numbers that never fails (sin, pow, ...).
struct tagPureMathFunc
{
    unsigned short id;
    unsigned char arity;            // 0, 1 or 2
    double (*f1)(double);           // arity 0 and 1 (arity 0 ignores its argument)
    double (*f2)(double, double);   // arity 2
};

// The entry of a function id, or null for every other function.
const tagPureMathFunc *PureMathFunc(unsigned short id);

// A function of numbers that fails outside a domain (int, mod, the
// roundings): its value f where inDomain holds; elsewhere only the
// evaluator's full path, which reports the failure, runs it.
struct tagCheckedMathFunc
{
    unsigned short id;
    unsigned char arity;               // 1 or 2 (arity 1 ignores the second)
    double (*f)(double, double);
    bool (*inDomain)(double, double);  // false for NaN arguments too
};

const tagCheckedMathFunc *CheckedMathFunc(unsigned short id);

// Whether the evaluator computes the system function at all; every call of
// any other fails (the function is not supported by this version).
bool SysFuncComputed(unsigned short id);

#endif // RUNEXPRMATH_H
