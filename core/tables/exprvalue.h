#ifndef EXPRVALUE_H
#define EXPRVALUE_H

#include "cellcoord.h"

#include <QString>

// Value kinds; the codes are fixed because the function table and the
// messages use them.
enum EValueKind : unsigned char {
    VK_NUMBER = 0,
    VK_CELL = 1,
    VK_RANGE = 2,
    VK_BOOLEAN = 5,
    VK_TEXT = 6,
    VK_UNDEFVAR = 27,
    VK_ANY = 255,
};

// One value of the expression language; its kind travels beside it.
struct tagValue
{
    double dValue = 0.0;
    QString strValue;
    tagCellCoord range[2];
};

#endif // EXPRVALUE_H
