#ifndef TABLEEDIT_H
#define TABLEEDIT_H

// Structural edits of one table row, used by the root's table commands:
// new rows, columns put in or taken out, cells of a row merged.

#include <QtCore/QVector>

class CTable;
class CTableCell;
class CDXParaTypesetArea;

// Narrowest column the commands make (5 mm).
constexpr int kDXTableMinColWidth = 500;

// Size in twips of the font of a cell's paragraph mark (12 pt without one).
int DXTableCellFontTwips(CTableCell *pCell);

// Puts nCount empty copies of pTemplate (same columns, borders and fills)
// into the text of pArea at nPos, the start of line nLine, and shifts the
// layout behind them; the caller lays the area out. Answers the first new
// row, null when the area cannot take that many objects; pRows gets them all.
CTable *DXTableInsertRows(CDXParaTypesetArea *pArea, CTable *pTemplate, long nPos, long nLine, int nCount,
                          QVector<CTable *> *pRows = nullptr);

// Inserts nCount columns of width nNewWidth into pRow at index nIndex. When
// dScale is below 1 every existing column is narrowed by it (not below the
// minimum). New cells take merge value, borders and fill from their
// neighbour: the cell left of the insertion for bRight, else the cell that
// stood at their index.
void DXTableInsertColumns(CTable *pRow, int nIndex, int nCount, double dScale, int nNewWidth, bool bRight);

// Deletes the selected cells of pRow (always leaving one), clears its
// selection and shrinks the row; answers the width removed.
int DXTableDeleteSelectedColumns(CTable *pRow);

// Cells nFirst+1..nLast of pRow go; cell nFirst spans their columns.
void DXTableMergeColumns(CTable *pRow, int nFirst, int nLast);

#endif // TABLEEDIT_H
