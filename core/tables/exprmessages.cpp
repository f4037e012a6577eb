/*
 * Composes the two-line messages for run-time errors of formulas and does the range checks that
 * lead to some of them. A text is fetched by its key, filled with names, positions and values, and
 * stored in two global strings, where a new error replaces the old. The RTCHK functions test a
 * condition and return true when it is violated; the RTEM functions return true in every case, so
 * a caller can pass the result on as its failure flag. With g_bExprMessagesOff set the return
 * values stay the same and the strings are left alone.
 */
#include "exprmessages.h"

#include "runexpr.h"
#include "sysfunctable.h"

#include "foundation/textresourcehook.h"

QString __strRunTimeErrMsg1;
QString __strRunTimeErrMsg2;
bool g_bExprMessagesOff = false;

QString ExprTextResource(const QString &key)
{
    return DxTextOfKey(key);
}

// With "%s is %d" and the single filler "A" the result is "A is A", since the last filler repeats.
// An empty list returns the text unchanged, because there is no last filler to fall back on.
QString ExprFillPlaceholders(QString text, const QStringList &fillers)
{
    if (fillers.isEmpty())
        return text;
    int next = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        const QChar c = text.at(i + 1);
        if (c != QLatin1Char('s') && c != QLatin1Char('d') && c != QLatin1Char('u')
            && c != QLatin1Char('x'))
            continue;
        const QString &filler = fillers.at(qMin(next, fillers.size() - 1));
        ++next;
        text.replace(i, 2, filler);
        // Moves past the inserted text, so a "%s" inside a filler is not filled in turn. For an
        // empty filler this steps back by one, and the loop's increment returns to the same
        // position.
        i += filler.size() - 1;
    }
    return text;
}

QString ExprArgFill(QString text, const QStringList &fillers)
{
    // A text without placeholders (a key shown for a missing text) takes no filler.
    for (const QString &f : fillers) {
        // Tested before each filler, as earlier ones may have used up the placeholders;
        // QString::arg warns when it finds none.
        if (!text.contains(QLatin1Char('%')))
            break;
        text = text.arg(f);
    }
    return text;
}

// Both lines are replaced together. Without a second key the second line is emptied, so that it
// cannot show the rest of an earlier error.
void ExprSetMessage(const char *key1, const QStringList &fillers1, const char *key2,
                    const QStringList &fillers2)
{
    if (g_bExprMessagesOff)
        return;
    __strRunTimeErrMsg1 = ExprFillPlaceholders(ExprTextResource(key1), fillers1);
    __strRunTimeErrMsg2 = key2 ? ExprFillPlaceholders(ExprTextResource(key2), fillers2) : QString();
}

// The "%1" family of texts takes its fillers through QString::arg.
static void setArgMessage(const QString &line1, const QStringList &fill1, const QString &line2,
                          const QStringList &fill2)
{
    // The message switch is not tested here; callers return before they get this far when it is
    // set.
    __strRunTimeErrMsg1 = ExprArgFill(line1, fill1);
    __strRunTimeErrMsg2 = ExprArgFill(line2, fill2);
}

// Six significant digits: 2147483647 is shown as 2.14748e+09.
static QString num(double v)
{
    return QString::number(v, 'g', 6);
}

// Arguments count from 0 in the code and from 1 in messages.
static QString pos1(unsigned short argument)
{
    return QString::number(int(argument) + 1);
}

// A kind missing from the table is shown as a general text with its code in hex, for example 255
// as "ff".
QString GetArguTypeStr(unsigned short type)
{
    for (const tagFuncArguType &row : __FuncArguType)
        if (row.nType == type)
            return ExprTextResource(row.pszKey);
    return ExprTextResource("GetArguTypeStr_1") + QString::number(type, 16);
}

QString GetClassTypeStr(unsigned short classType)
{
    return ExprTextResource("GetClassTypeStr_1") + QString::number(classType, 16);
}

// First line of a message about a function's argument: the global form, or
// the class form whose first filler is the class name.
static QString functionLine(unsigned short classType, const char *globalKey, const char *classKey,
                            QStringList fillers)
{
    if (classType == 0)
        return ExprArgFill(ExprTextResource(globalKey), fillers);
    // The class name goes in front, so in the class form it takes the lowest placeholder and the
    // other fillers move up by one. The list is a copy, and the caller's stays as it is.
    fillers.prepend(GetClassTypeStr(classType));
    return ExprArgFill(ExprTextResource(classKey), fillers);
}

// True means out of range. Both bounds belong to the range, and a NaN fails both comparisons and
// so counts as outside.
bool RTCHKDomain(unsigned short classType, const QString &function, unsigned short argument,
                 double low, double high, double value)
{
    if (low <= value && value <= high)
        return false;
    // The check holds for a caller that takes no message too.
    if (g_bExprMessagesOff)
        return true;
    __strRunTimeErrMsg1 = functionLine(classType, "RTCHKDomain_1", "RTCHKDomain_2",
                                       {function, pos1(argument)});
    __strRunTimeErrMsg2 = ExprArgFill(ExprTextResource("RTCHKDomain_3"), {num(low), num(high), num(value)});
    return true;
}

// True means that argument B is smaller than argument A; equal values pass. The first line names A
// and the second names B.
bool RTCHKLessThan(unsigned short classType, const QString &function, unsigned short argumentA,
                   unsigned short argumentB, long valueA, long valueB)
{
    if (valueB >= valueA)
        return false;
    if (g_bExprMessagesOff)
        return true;
    __strRunTimeErrMsg1 = functionLine(classType, "RTCHKLessThan_1", "RTCHKLessThan_2",
                                       {function, pos1(argumentA), QString::number(valueA)});
    __strRunTimeErrMsg2 = ExprArgFill(ExprTextResource("RTCHKLessThan_3"),
                                  {pos1(argumentB), QString::number(valueB)});
    return true;
}

bool RTEMMathFunc(unsigned short kind, const QString &function)
{
    if (g_bExprMessagesOff)
        return true;
    // The six texts are fetched at the first call that composes a message and kept from then on.
    static const QString s_texts[6] = {
        ExprTextResource("RTEMMathFunc_1"), ExprTextResource("RTEMMathFunc_2"),
        ExprTextResource("RTEMMathFunc_3"), ExprTextResource("RTEMMathFunc_4"),
        ExprTextResource("RTEMMathFunc_5"), ExprTextResource("RTEMMathFunc_6"),
    };
    // A kind outside 1 to 6 gets the first text.
    const int i = (kind >= 1 && kind <= 6) ? kind - 1 : 0;
    __strRunTimeErrMsg1 = ExprArgFill(s_texts[i], {function});
    __strRunTimeErrMsg2.clear();
    return true;
}

// Builds the detail line from the two kinds and leaves the rest to the overload below. The switch
// is tested here as well, so that the detail is not built for nothing.
bool RTEMArguTypeMismatch(unsigned short classType, const QString &function,
                          unsigned short argument, unsigned short expected, unsigned short actual)
{
    if (g_bExprMessagesOff)
        return true;
    return RTEMArguTypeMismatch(classType, function, argument,
                                ExprArgFill(ExprTextResource("RTEMArguTypeMismatch_3"),
                                        {GetArguTypeStr(expected), GetArguTypeStr(actual)}));
}

bool RTEMArguTypeMismatch(unsigned short classType, const QString &function,
                          unsigned short argument, const QString &detail)
{
    if (g_bExprMessagesOff)
        return true;
    __strRunTimeErrMsg1 = functionLine(classType, "RTEMArguTypeMismatch_1", "RTEMArguTypeMismatch_2",
                                       {function, pos1(argument)});
    __strRunTimeErrMsg2 = detail;
    return true;
}

bool RTEMGlobalFuncArguNum(unsigned short functionId, unsigned short actualCount)
{
    if (g_bExprMessagesOff)
        return true;
    // An id above the table's range reads row 0 in place of memory past the end.
    const tagSysFunc &row = __SysFuncTable[functionId <= kSysFuncCount ? functionId : 0];
    // The allowed count is a text of its own, one number or a range from least to most, which then
    // fills the second line next to the count actually given.
    const QString counts = row.HasFixedArgs()
        ? ExprArgFill(ExprTextResource("RTEMGlobalFuncArguNum_1"), {QString::number(row.nMinArgs)})
        : ExprArgFill(ExprTextResource("RTEMGlobalFuncArguNum_2"),
                  {QString::number(row.nMinArgs), QString::number(row.nMaxArgs)});
    setArgMessage(ExprTextResource("RTEMGlobalFuncArguNum_3"), {row.Name()},
                  ExprTextResource("RTEMGlobalFuncArguNum_4"), {counts, QString::number(actualCount)});
    return true;
}

bool RTEMTimeInvalid(const QString &function, unsigned short argument, unsigned int value)
{
    if (g_bExprMessagesOff)
        return true;
    setArgMessage(ExprTextResource("RTEMTimeInvalid_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMTimeInvalid_2"), {QString::number(value)});
    return true;
}

bool RTEMDateInvalid(const QString &function, unsigned short argument, const QDate &date)
{
    if (g_bExprMessagesOff)
        return true;
    // Only the day of the date is shown.
    setArgMessage(ExprTextResource("RTEMDateInvalid_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMDateInvalid_2"), {QString::number(date.day())});
    return true;
}

bool RTEMCoordRange(const QString &function, unsigned short argument)
{
    if (g_bExprMessagesOff)
        return true;
    // The second text takes no filler, so the empty list leaves it as it is.
    setArgMessage(ExprTextResource("RTEMCoordRange_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMCoordRange_2"), {});
    return true;
}

bool RTEMCoord(const QString &function, unsigned short argument)
{
    if (g_bExprMessagesOff)
        return true;
    setArgMessage(ExprTextResource("RTEMCoord_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMCoord_2"), {});
    return true;
}

bool RTEMCoordStr(const QString &function, unsigned short argument, const QString &coordinate)
{
    if (g_bExprMessagesOff)
        return true;
    setArgMessage(ExprTextResource("RTEMCoordStr_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMCoordStr_2"), {coordinate});
    return true;
}

bool RTEMStringTooLong(const QString &function)
{
    if (g_bExprMessagesOff)
        return true;
    setArgMessage(ExprTextResource("RTEMStringTooLong_1"), {function},
                  ExprTextResource("RTEMStringTooLong_2"), {});
    return true;
}

bool RTEMStringEmpty(unsigned short classType, const QString &function, unsigned short argument)
{
    if (g_bExprMessagesOff)
        return true;
    // The argument's position stands in the second line here, so the first takes just the function
    // name, after the class name if there is one.
    __strRunTimeErrMsg1 = functionLine(classType, "RTEMStringEmpty_1", "RTEMStringEmpty_2", {function});
    __strRunTimeErrMsg2 = ExprArgFill(ExprTextResource("RTEMStringEmpty_3"), {pos1(argument)});
    return true;
}
