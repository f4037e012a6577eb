#ifndef EXPRMESSAGES_H
#define EXPRMESSAGES_H

#include <QDate>
#include <QString>
#include <QStringList>

// The last run-time message of the expression engine, in two lines. Every
// error composes into these; they keep their content until the next error.
extern QString __strRunTimeErrMsg1;
extern QString __strRunTimeErrMsg2;
// While set, errors compose no message: an evaluation whose caller takes
// none (a curve's samples) is spared building it at every failing step.
extern bool g_bExprMessagesOff;

// The text of a resource key of the expression engine; the key itself when
// there is none.
QString ExprTextResource(const QString &key);
inline QString ExprTextResource(const char *key) { return ExprTextResource(QString::fromLatin1(key)); }

// Fills "%s", "%d", "%u" and "%x" placeholders in order; once the fillers are
// used up, the last one fills every placeholder still left.
QString ExprFillPlaceholders(QString text, const QStringList &fillers);

// Fills "%1", "%2"... with QString::arg, lowest number first.
QString ExprArgFill(QString text, const QStringList &fillers);

// Stores a message composed from keys into the two message lines.
void ExprSetMessage(const char *key1, const QStringList &fillers1 = {},
                    const char *key2 = nullptr, const QStringList &fillers2 = {});

QString GetArguTypeStr(unsigned short type);
QString GetClassTypeStr(unsigned short classType);

bool RTCHKDomain(unsigned short classType, const QString &function, unsigned short argument,
                 double low, double high, double value);
bool RTCHKLessThan(unsigned short classType, const QString &function, unsigned short argumentA,
                   unsigned short argumentB, long valueA, long valueB);
bool RTEMMathFunc(unsigned short kind, const QString &function);
bool RTEMArguTypeMismatch(unsigned short classType, const QString &function,
                          unsigned short argument, unsigned short expected, unsigned short actual);
bool RTEMArguTypeMismatch(unsigned short classType, const QString &function,
                          unsigned short argument, const QString &detail);
bool RTEMGlobalFuncArguNum(unsigned short functionId, unsigned short actualCount);
bool RTEMTimeInvalid(const QString &function, unsigned short argument, unsigned int value);
bool RTEMDateInvalid(const QString &function, unsigned short argument, const QDate &date);
bool RTEMCoordRange(const QString &function, unsigned short argument);
bool RTEMCoord(const QString &function, unsigned short argument);
bool RTEMCoordStr(const QString &function, unsigned short argument, const QString &coordinate);
bool RTEMStringTooLong(const QString &function);
bool RTEMStringEmpty(unsigned short classType, const QString &function, unsigned short argument);

#endif // EXPRMESSAGES_H
