#include "exprmessages.h"

#include "runexpr.h"
#include "sysfunctable.h"

#include <QHash>

QString __strRunTimeErrMsg1;
QString __strRunTimeErrMsg2;

namespace {
struct KeyText
{
    const char *key;
    const char *text;
};

// Texts of the expression engine's keys, until they move to the library's
// text resources.
const KeyText s_exprTexts[] = {
    {"QStringSzExprSyntaxError_1", "语法错误"},
    {"QStringSzExprSyntaxError_2", "表达式过长"},
    {"QStringSzExprSyntaxError_3", "应为表达式"},
    {"QStringSzExprSyntaxError_4", "应为)"},
    {"QStringSzExprSyntaxError_5", "应为成员函数"},
    {"QStringSzExprSyntaxError_6", "函数名后必须为("},
    {"QStringSzExprSyntaxError_7", "函数未定义"},
    {"QStringSzExprSyntaxError_8", "参数个数不正确"},
    {"QStringSzExprSyntaxError_9", "应为]"},
    {"QStringSzExprSyntaxError_10", "变量'%1'未定义"},
    {"QStringSzExprSyntaxError_11", "数组维数不正确"},
    {"QStringSzExprSyntaxError_12", "应为表元坐标"},
    {"QStringSzExprSyntaxError_13", "字符串常量未结束"},
    {"QStringSzExprSyntaxError_14", "应为"},
    {"QStringSzExprSyntaxError_15", "出现非法字符"},
    {"QStringSzExprSyntaxError_16", "应为:"},
    {"QStringSzExprSyntaxError_17", "赋值语句错误"},
    {"QStringSzExprSyntaxError_18", "应为("},
    {"QStringSzExprSyntaxError_19", "应为{"},
    {"QStringSzExprSyntaxError_20", "应为;"},
    {"QStringSzExprSyntaxError_21", "应为while语句"},
    {"QStringSzExprSyntaxError_22", "break语句位置错"},
    {"QStringSzExprSyntaxError_23", "continue语句位置错"},
    {"TagArguType_0", "数字型"},
    {"TagArguType_1", "文字型"},
    {"TagArguType_2", "逻辑型"},
    {"TagArguType_3", "表元坐标"},
    {"TagArguType_4", "表元区域"},
    {"TagArguType_5", "未定义变量"},
    {"GetArguTypeStr_1", "代号#"},
    {"GetClassTypeStr_1", "代号#"},
    {"RTCHKDomain_1", "函数%1第%2个参数定义域错误"},
    {"RTCHKDomain_2", "%1类函数%2第%3个参数定义域错误"},
    {"RTCHKDomain_3", "该值应在%1与%2之间,现在却是%3"},
    {"RTCHKLessThan_1", "函数%1的参数%2的值%3"},
    {"RTCHKLessThan_2", "%1类函数%2的参数%3的值%4"},
    {"RTCHKLessThan_3", "不能大于参数%1的值%2"},
    {"RTEMMathFunc_1", "数学函数%1定义域错误"},
    {"RTEMMathFunc_2", "数学函数%1参数异常"},
    {"RTEMMathFunc_3", "数学函数%1数值上溢错误"},
    {"RTEMMathFunc_4", "数学函数%1数值下溢错误"},
    {"RTEMMathFunc_5", "数学函数%1数值有效位全部丢失"},
    {"RTEMMathFunc_6", "数学函数%1数值有效位部分丢失"},
    {"RTEMArguTypeMismatch_1", "函数%1第%2个参数类型不匹配"},
    {"RTEMArguTypeMismatch_2", "%1类函数%2第%3个参数类型不匹配"},
    {"RTEMArguTypeMismatch_3", "应为%1,实为%2"},
    {"RTEMGlobalFuncArguNum_1", "%1"},
    {"RTEMGlobalFuncArguNum_2", "%1到%2"},
    {"RTEMGlobalFuncArguNum_3", "函数%1的参数"},
    {"RTEMGlobalFuncArguNum_4", "应为%1,实为%2个"},
    {"RTEMMemberFuncArguNum_1", "%1"},
    {"RTEMMemberFuncArguNum_2", "%1到%2"},
    {"RTEMMemberFuncArguNum_3", "%1类函数%2的参数"},
    {"RTEMMemberFuncArguNum_4", "应为%1,实为%2个"},
    {"RTEMTimeInvalid_1", "函数%1的第%2个参数"},
    {"RTEMTimeInvalid_2", "出现非法的时间值%1"},
    {"RTEMDateInvalid_1", "函数%1的第%2个参数"},
    {"RTEMDateInvalid_2", "出现非法的时间值%1"},
    {"RTEMCoordRange_1", "表格类函数%1的第%2个参数"},
    {"RTEMCoordRange_2", "出现非法的表元区域"},
    {"RTEMCoord_1", "表格类函数%1的第%2个参数"},
    {"RTEMCoord_2", "出现非法的表元坐标"},
    {"RTEMCoordStr_1", "表格类函数%1的第%2个参数错误"},
    {"RTEMCoordStr_2", "%1是非法的表元坐标"},
    {"RTEMStringTooLong_1", "函数%1生成的字符串结果太长"},
    {"RTEMStringTooLong_2", "字符串不能超过254字节"},
    {"RTEMStringEmpty_1", "函数%1运行错误"},
    {"RTEMStringEmpty_2", "%1类函数%2运行错误"},
    {"RTEMStringEmpty_3", "第%1个参数的内容不能为空"},
    {"CALC_ERRMSG_CALCEXPR_CELLCOORD2", "公式不在表格中,不能引用表元"},
    {"CALC_ERRMSG_CALCEXPR_CELLCOORD3", "所引用的表元%s含有错误公式"},
    {"CALC_ERRMSG_CALCEXPR_CELLCOORD_NOTFOUND", "表元%s未找到"},
    {"CALC_ERRMSG_CALCEXPR_VAR1", "不能引用类变量%s"},
    {"CALC_ERRMSG_CALCEXPR_VAR2", "变量%s未定义,不能引用"},
    {"CALC_ERRMSG_CALCEXPR_NEGATIVE1", "不能对字符串作负号操作"},
    {"CALC_ERRMSG_CALCEXPR_NEGATIVE2", "不能对%s作负号操作"},
    {"CALC_ERRMSG_CALCEXPR_LOGICALNOT", "不能对%s作逻辑非操作"},
    {"CALC_ERRMSG_CALCEXPR_LOGICALAND", "不能对%s和%s作逻辑与操作"},
    {"CALC_ERRMSG_CALCEXPR_LOGICALOR", "不能对%s和%s作逻辑或操作"},
    {"CALC_ERRMSG_CALCEXPR_DIV", "除法(/)运算中除数不能为0"},
    {"CALC_ERRMSG_CALCEXPR_MOD", "模(%)运算中除数不能为0"},
    {"CALC_ERRMSG_CALCEXPR_LOGICOPRTERR", "不能对两个逻辑值作%s运算"},
    {"CALC_ERRMSG_CALCEXPR_STRINGOPRTERR", "不能对两个文字串作%s运算"},
    {"CALC_ERRMSG_CALCEXPR_STRINGPLUS1", "两个文字串进行+运算之后生成的字符串结果太长"},
    {"CALC_ERRMSG_CALCEXPR_STRINGPLUS2", "字符串不能超过254字节"},
    {"CALC_ERRMSG_CALCEXPR_OPRTERR", "%s与%s不能进行%s运算"},
    {"CALC_ERRMSG_CALCEXPR_ILLEGALOP", "出现非法的表达式操作符#%x"},
    {"CALC_ERRMSG_CALCEXPR_ILLEGALRESULT", "出现非法的计算结果类型#%x"},
    {"CALC_ERRMSG_CALCEXPR_RECOMPILE", "请重新编译后再运行"},
    {"CALC_ERRMSG_SYSFUNC_ERR", "出现用户自己定义的错误"},
    {"CALC_ERRMSG_SYSFUNC_MOD", "函数mod第2个参数不能为0"},
    {"CALC_ERRMSG_SYSFUNC_STRING1", "函数string第2个参数的值"},
    {"CALC_ERRMSG_SYSFUNC_STRING2", "应大于或等于0,而现在是%d"},
    {"CALC_ERRMSG_SYSFUNC_SUM1", "函数%s第%u个参数类型不匹配"},
    {"CALC_ERRMSG_SYSFUNC_SUM2", "应为数字或表元区域,现在为%s"},
    {"CALC_ERRMSG_SYSFUNC_NOTABLE", "公式不在表格中,不能引用表元"},
    {"CALC_ERRMSG_SYSFUNC_VAR1", "参与函数var的数据个数不能小于2"},
    {"CALC_ERRMSG_SYSFUNC_VAR2", "否则计算过程中会出现除0错误"},
    {"CALC_ERRMSG_SYSFUNC_VARP1", "参与函数varp的数据个数不能为0"},
    {"CALC_ERRMSG_SYSFUNC_STDEV", "参与函数stdev的数据个数不能小于2"},
    {"CALC_ERRMSG_SYSFUNC_STDEVP", "参与函数stdevp的数据个数不能为0"},
    {"CALC_ERRMSG_SYSFUNC_MROUND1", "函数mround第2个参数不能为0"},
    {"CALC_ERRMSG_SYSFUNC_MROUND2", "函数mround两个参数的正负符必须相同"},
    {"CALC_ERRMSG_SYSFUNC_MROUND3", "而现在第1个参数为%1,第2个参数为%2"},
    {"CALC_ERRMSG_SYSFUNC_FLOOR1", "函数%s第2个参数不能为0"},
    {"CALC_ERRMSG_SYSFUNC_FLOOR2", "函数%s两个参数的正负符必须相同"},
};
} // namespace

QString ExprTextResource(const QString &key)
{
    static const QHash<QString, QString> s_table = [] {
        QHash<QString, QString> table;
        for (const KeyText &entry : s_exprTexts)
            table.insert(QString::fromLatin1(entry.key), QString::fromUtf8(entry.text));
        return table;
    }();
    return s_table.value(key, key);
}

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
        i += filler.size() - 1;
    }
    return text;
}

static QString argFill(QString text, const QStringList &fillers)
{
    for (const QString &f : fillers)
        text = text.arg(f);
    return text;
}

void ExprSetMessage(const char *key1, const QStringList &fillers1, const char *key2,
                    const QStringList &fillers2)
{
    __strRunTimeErrMsg1 = ExprFillPlaceholders(ExprTextResource(key1), fillers1);
    __strRunTimeErrMsg2 = key2 ? ExprFillPlaceholders(ExprTextResource(key2), fillers2) : QString();
}

// The "%1" family of texts takes its fillers through QString::arg.
static void setArgMessage(const QString &line1, const QStringList &fill1, const QString &line2,
                          const QStringList &fill2)
{
    __strRunTimeErrMsg1 = argFill(line1, fill1);
    __strRunTimeErrMsg2 = argFill(line2, fill2);
}

static QString num(double v)
{
    return QString::number(v, 'g', 6);
}

static QString pos1(unsigned short argument)
{
    return QString::number(int(argument) + 1);
}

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
        return argFill(ExprTextResource(globalKey), fillers);
    fillers.prepend(GetClassTypeStr(classType));
    return argFill(ExprTextResource(classKey), fillers);
}

bool RTCHKDomain(unsigned short classType, const QString &function, unsigned short argument,
                 double low, double high, double value)
{
    if (low <= value && value <= high)
        return false;
    __strRunTimeErrMsg1 = functionLine(classType, "RTCHKDomain_1", "RTCHKDomain_2",
                                       {function, pos1(argument)});
    __strRunTimeErrMsg2 = argFill(ExprTextResource("RTCHKDomain_3"), {num(low), num(high), num(value)});
    return true;
}

bool RTCHKLessThan(unsigned short classType, const QString &function, unsigned short argumentA,
                   unsigned short argumentB, long valueA, long valueB)
{
    if (valueB >= valueA)
        return false;
    __strRunTimeErrMsg1 = functionLine(classType, "RTCHKLessThan_1", "RTCHKLessThan_2",
                                       {function, pos1(argumentA), QString::number(valueA)});
    __strRunTimeErrMsg2 = argFill(ExprTextResource("RTCHKLessThan_3"),
                                  {pos1(argumentB), QString::number(valueB)});
    return true;
}

bool RTEMMathFunc(unsigned short kind, const QString &function)
{
    static const QString s_texts[6] = {
        ExprTextResource("RTEMMathFunc_1"), ExprTextResource("RTEMMathFunc_2"),
        ExprTextResource("RTEMMathFunc_3"), ExprTextResource("RTEMMathFunc_4"),
        ExprTextResource("RTEMMathFunc_5"), ExprTextResource("RTEMMathFunc_6"),
    };
    const int i = (kind >= 1 && kind <= 6) ? kind - 1 : 0;
    __strRunTimeErrMsg1 = s_texts[i].arg(function);
    __strRunTimeErrMsg2.clear();
    return true;
}

bool RTEMArguTypeMismatch(unsigned short classType, const QString &function,
                          unsigned short argument, unsigned short expected, unsigned short actual)
{
    return RTEMArguTypeMismatch(classType, function, argument,
                                argFill(ExprTextResource("RTEMArguTypeMismatch_3"),
                                        {GetArguTypeStr(expected), GetArguTypeStr(actual)}));
}

bool RTEMArguTypeMismatch(unsigned short classType, const QString &function,
                          unsigned short argument, const QString &detail)
{
    __strRunTimeErrMsg1 = functionLine(classType, "RTEMArguTypeMismatch_1", "RTEMArguTypeMismatch_2",
                                       {function, pos1(argument)});
    __strRunTimeErrMsg2 = detail;
    return true;
}

bool RTEMGlobalFuncArguNum(unsigned short functionId, unsigned short actualCount)
{
    const tagSysFunc &row = __SysFuncTable[functionId <= kSysFuncCount ? functionId : 0];
    const QString counts = row.HasFixedArgs()
        ? argFill(ExprTextResource("RTEMGlobalFuncArguNum_1"), {QString::number(row.nMinArgs)})
        : argFill(ExprTextResource("RTEMGlobalFuncArguNum_2"),
                  {QString::number(row.nMinArgs), QString::number(row.nMaxArgs)});
    setArgMessage(ExprTextResource("RTEMGlobalFuncArguNum_3"), {row.Name()},
                  ExprTextResource("RTEMGlobalFuncArguNum_4"), {counts, QString::number(actualCount)});
    return true;
}

bool RTEMTimeInvalid(const QString &function, unsigned short argument, unsigned int value)
{
    setArgMessage(ExprTextResource("RTEMTimeInvalid_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMTimeInvalid_2"), {QString::number(value)});
    return true;
}

bool RTEMDateInvalid(const QString &function, unsigned short argument, const QDate &date)
{
    setArgMessage(ExprTextResource("RTEMDateInvalid_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMDateInvalid_2"), {QString::number(date.day())});
    return true;
}

bool RTEMCoordRange(const QString &function, unsigned short argument)
{
    setArgMessage(ExprTextResource("RTEMCoordRange_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMCoordRange_2"), {});
    return true;
}

bool RTEMCoord(const QString &function, unsigned short argument)
{
    setArgMessage(ExprTextResource("RTEMCoord_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMCoord_2"), {});
    return true;
}

bool RTEMCoordStr(const QString &function, unsigned short argument, const QString &coordinate)
{
    setArgMessage(ExprTextResource("RTEMCoordStr_1"), {function, pos1(argument)},
                  ExprTextResource("RTEMCoordStr_2"), {coordinate});
    return true;
}

bool RTEMStringTooLong(const QString &function)
{
    setArgMessage(ExprTextResource("RTEMStringTooLong_1"), {function},
                  ExprTextResource("RTEMStringTooLong_2"), {});
    return true;
}

bool RTEMStringEmpty(unsigned short classType, const QString &function, unsigned short argument)
{
    __strRunTimeErrMsg1 = functionLine(classType, "RTEMStringEmpty_1", "RTEMStringEmpty_2", {function});
    __strRunTimeErrMsg2 = argFill(ExprTextResource("RTEMStringEmpty_3"), {pos1(argument)});
    return true;
}
