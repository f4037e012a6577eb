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

#endif // RUNEXPRMATH_H
