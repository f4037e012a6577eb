/*
 * Support for formula tests: compileExpr turns formula text into compiled code, and CFakeCells
 * answers cell lookups from a map. A test fills the map with set and, where a formula needs the
 * table's size, assigns the extent before evaluating.
 */
#ifndef EXPRTESTHELPERS_H
#define EXPRTESTHELPERS_H

#include "tables/runexpr.h"
#include "tables/transexpr.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>

// Compiles a formula; an empty result means the compiler refused it.
inline QByteArray compileExpr(const QString &text, const CVariableList *vars = nullptr,
                              int baseRow = 0, int baseCol = 0)
{
    char code[CTransExpr::TokenTextSize] = {};
    CTransExpr trans(text.constData(), code);
    trans.m_pVariables = vars;
    trans.m_nBaseRow = ushort(baseRow);
    trans.m_nBaseCol = ushort(baseCol);
    const unsigned short n = trans.Translate();
    // Copying by length keeps zero bytes inside the code, and a length of 0 gives the empty
    // result.
    return QByteArray(code, n);
}

// A table of cells by (row, column), as a table area would answer.
class CFakeCells : public CExprCellSource
{
public:
    struct Cell
    {
        short status;
        double number;
        QString text;
    };
    short GetCellValue(tagValue &value, long row, long col) override
    {
        value.dValue = 0;
        const auto it = m_cells.constFind(qMakePair(int(row), int(col)));
        // A cell that was not set answers status 4 with the number 0. Text is passed on only with
        // status 1.
        if (it == m_cells.constEnd())
            return 4;
        value.dValue = it->number;
        if (it->status == 1)
            value.strValue = it->text;
        return it->status;
    }
    bool GetExtent(long &rows, long &cols) override
    {
        rows = m_nRows;
        cols = m_nCols;
        // There is no extent until m_nRows is 0 or more.
        return m_nRows >= 0;
    }
    void set(int row, int col, short status, double number, const QString &text = QString())
    {
        m_cells.insert(qMakePair(row, col), Cell{status, number, text});
    }
    QMap<QPair<int, int>, Cell> m_cells;
    long m_nRows = -1;   // extent, when set
    long m_nCols = -1;
};

#endif // EXPRTESTHELPERS_H
