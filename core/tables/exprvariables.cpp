/*
 * Holds named values for formulas and manages the memory of their array form. Create sets up one
 * of three kinds and may be called again on a variable in use, since it first releases what the
 * old kind held. Elements lie in one flat block, whose index GetArrayID works out from the
 * dimensions.
 */
#include "exprvariables.h"

#include <algorithm>

CVariable::CVariable(const QString &name, unsigned char valueType)
{
    Create(name, valueType);
}

// QObject itself cannot be copied, so the copy starts without a parent and takes only the fields
// assigned below.
CVariable::CVariable(const CVariable &other)
    : QObject(nullptr)
{
    *this = other;
}

CVariable::~CVariable()
{
    Clear();
}

CVariable &CVariable::operator=(const CVariable &other)
{
    if (this == &other)
        return *this;
    // Must come before m_nKind changes: Clear looks at the old kind to decide whether there are
    // elements to free.
    Clear();
    m_nValueType = other.m_nValueType;
    m_nKind = other.m_nKind;
    m_strName = other.m_strName;
    m_value = other.m_value;
    m_bFlag = other.m_bFlag;
    // Each variable owns its elements, so an array copy duplicates them.
    m_nDimensions = other.m_nDimensions;
    std::copy(std::begin(other.m_arrDimensions), std::end(other.m_arrDimensions),
              std::begin(m_arrDimensions));
    if (m_nKind == KindArray && other.m_pElements) {
        const unsigned n = std::max<unsigned>(GetArraySize(), 1u);
        m_pElements = new tagValue[n];
        std::copy(other.m_pElements, other.m_pElements + n, m_pElements);
    }
    return *this;
}

void CVariable::Create(const QString &name, unsigned char valueType)
{
    Clear();
    m_strName = name;
    m_nValueType = valueType;
    m_nKind = KindSimple;
    m_bFlag = false;
    m_value = tagValue();
}

void CVariable::Create(const QString &name, unsigned char valueType, unsigned char dimensionCount,
                       const unsigned short *dimensions)
{
    Clear();
    m_strName = name;
    m_nValueType = valueType;
    m_nKind = KindArray;
    m_bFlag = false;
    // Dimensions beyond MaxDimensions are dropped, as the array has no room for them.
    m_nDimensions = std::min<unsigned char>(dimensionCount, MaxDimensions);
    std::fill(std::begin(m_arrDimensions), std::end(m_arrDimensions), 0);
    for (int i = 0; i < m_nDimensions && dimensions; ++i)
        m_arrDimensions[i] = dimensions[i];
    // At least one element is made, even when a dimension is 0.
    m_pElements = new tagValue[std::max<unsigned>(GetArraySize(), 1u)];
}

void CVariable::Create(const QString &name, unsigned char valueType, bool flag)
{
    Clear();
    m_strName = name;
    m_nValueType = valueType;
    m_nKind = KindFlagged;
    m_bFlag = flag;
}

unsigned short CVariable::GetArraySize() const
{
    unsigned short size = 1;
    for (int i = 0; i < m_nDimensions; ++i)
        size = static_cast<unsigned short>(size * m_arrDimensions[i]);
    return size;
}

// Indices count from 1 and the last one runs fastest. For dimensions [3][4] the indices 2 and 3
// give (2 - 1) * 4 + (3 - 1) = 6.
unsigned short CVariable::GetArrayID(const tagValue *indices) const
{
    if (m_nDimensions == 0 || !indices)
        return 0;
    unsigned short id = 0;
    for (int k = 0; k < m_nDimensions; ++k) {
        unsigned short stride = 1;
        for (int j = k + 1; j < m_nDimensions; ++j)
            stride = static_cast<unsigned short>(stride * m_arrDimensions[j]);
        const double d = indices[k].dValue;
        // Indices come from values; keep the conversion defined for any double.
        const long index = (d > -65536.0 && d < 65536.0) ? long(d) : 0;
        id = static_cast<unsigned short>(id + (index - 1) * stride);
    }
    return id;
}

QString CVariable::GetDimensionString() const
{
    QString text;
    for (int i = 0; i < m_nDimensions; ++i)
        text += QLatin1Char('[') + QString::number(m_arrDimensions[i]) + QLatin1Char(']');
    return text;
}

// Frees the elements of an array and keeps everything else. The pointer is reset, so a repeated
// call does no harm.
void CVariable::Clear()
{
    if (m_nKind != KindArray)
        return;
    delete[] m_pElements;
    m_pElements = nullptr;
}
