#ifndef FORMULAMATRIX_H
#define FORMULAMATRIX_H

// Matrices: a grid of multi-line cells in aligned columns and rows, stored
// row by row (the cell of column c and row r is slot c + r x columns). The
// classes differ only in the counts their row of the class-id table
// presets; a count of -1 is asked for when the matrix is inserted.

#include "formula/formula.h"
#include "foundation/drawobjectfactory.h"

enum : quint16 { DX_TAG_MATRIX = 40001 };

class CDrawObject_Formula_JuZhen : public CDrawObject_Formula
{
public:
    qint16 m_nColCount = 1;
    qint16 m_nRowCount = 1;

    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;
    bool IsSubAreaListValid() override;

private:
    // The spacing of columns and rows: half the first cell's font height.
    long GetCellGap();
    CDXTypesetArea *GetCell(int c, int r) { return GetSubArea(c + r * m_nColCount); }
};

template <int Id>
class CDXFormulaMatrix : public CDrawObject_Formula_JuZhen
{
public:
    int GetClass() override { return Id; }
};

using CDrawObject_Formula_JuZhen_X2Y1 = CDXFormulaMatrix<1701>;
using CDrawObject_Formula_JuZhen_X1Y2 = CDXFormulaMatrix<1702>;
using CDrawObject_Formula_JuZhen_X2Y2 = CDXFormulaMatrix<1703>;
using CDrawObject_Formula_JuZhen_X3Y1 = CDXFormulaMatrix<1704>;
using CDrawObject_Formula_JuZhen_X1Y3 = CDXFormulaMatrix<1705>;
using CDrawObject_Formula_JuZhen_X3Y3 = CDXFormulaMatrix<1706>;
using CDrawObject_Formula_JuZhen_X4Y1 = CDXFormulaMatrix<1707>;
using CDrawObject_Formula_JuZhen_X1Y4 = CDXFormulaMatrix<1708>;
using CDrawObject_Formula_JuZhen_X4Y4 = CDXFormulaMatrix<1709>;
using CDrawObject_Formula_JuZhen_XNY1 = CDXFormulaMatrix<1710>;
using CDrawObject_Formula_JuZhen_X1YN = CDXFormulaMatrix<1711>;
using CDrawObject_Formula_JuZhen_XNYN = CDXFormulaMatrix<1712>;

// Makes a matrix class with the counts of its table row (value 1 the
// columns, value 2 the rows).
template <typename Matrix>
CDrawObject *DXMakeMatrix(const DXClassIdRow &row)
{
    auto *pMatrix = new Matrix;
    pMatrix->m_nColCount = qint16(row.value1);
    pMatrix->m_nRowCount = qint16(row.value2);
    return pMatrix;
}

#endif // FORMULAMATRIX_H
