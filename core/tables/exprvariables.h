/*
 * Declares the variable a formula reads by name, in a simple, an array or a flagged form. A
 * variable owns its elements, and copies are deep, so a list of them can be held by value.
 */
#ifndef EXPRVARIABLES_H
#define EXPRVARIABLES_H

#include "exprvalue.h"

#include <QObject>
#include <QString>
#include <QVector>

// A named value an expression reads by name: curves bind their abscissa or
// parameter to one. The array form is kept for completeness.
class CVariable : public QObject
{
    Q_OBJECT
public:
    enum { MaxDimensions = 11 };
    // The evaluator accepts types up to TypeBoolean by comparing the codes, so their order
    // matters.
    enum EValueType : unsigned char { TypeNumber = 0, TypeString = 1, TypeBoolean = 2 };
    // Formulas read only KindSimple; naming a variable of another kind ends the evaluation with an
    // error.
    enum EKind : unsigned char { KindSimple = 0, KindArray = 1, KindFlagged = 3 };

    CVariable(const QString &name = QString(), unsigned char valueType = TypeNumber);
    CVariable(const CVariable &other);
    ~CVariable() override;
    CVariable &operator=(const CVariable &other);

    void Create(const QString &name, unsigned char valueType);
    void Create(const QString &name, unsigned char valueType, unsigned char dimensionCount,
                const unsigned short *dimensions);
    void Create(const QString &name, unsigned char valueType, bool flag);

    unsigned short GetArraySize() const;
    unsigned short GetArrayID(const tagValue *indices) const;
    QString GetDimensionString() const;
    void Clear();

    unsigned char m_nValueType = TypeNumber;
    unsigned char m_nKind = KindSimple;
    QString m_strName;
    tagValue m_value;
    unsigned char m_nDimensions = 0;
    unsigned short m_arrDimensions[MaxDimensions] = {};
    // Allocated by the array form of Create or by assignment, and freed in Clear; null for a
    // variable that has held no array.
    tagValue *m_pElements = nullptr;
    bool m_bFlag = false;
};

using CVariableList = QVector<CVariable>;

#endif // EXPRVARIABLES_H
