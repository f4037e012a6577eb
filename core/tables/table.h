#ifndef TABLE_H
#define TABLE_H

// One row of a table: an object standing alone on its text line, with its
// own column edges and one cell per column. A table is a run of such lines.

#include "foundation/drawobject.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QPainter;
class CPropertyTableFrame;
struct tagTableBorder;
class CTableCell;
class CDXTableTypesetArea;
struct DXClassIdRow;
struct tagValue;

enum : quint16 { DX_TAG_TABLEROW = 3000 };

class CTable : public CDrawObject
{
public:
    CTable();
    ~CTable() override;

    // The selection fields hold a cell index in a byte: rows never have more
    // cells than that.
    static constexpr int kMaxCells = 255;

    quint16 m_nCellCount = 5;
    quint16 m_nReserved = 0;
    quint16 m_nCellMargin = 50;
    qint32 m_nMinHeight = 0;
    // N + 1 column edges relative to the row's left; empty until Init/Read.
    QVector<qint32> m_pColX;
    // N cells, owned; empty until Init/Read.
    QVector<CTableCell *> m_ppCell;
    quint8 m_nSelStart = 0;
    quint8 m_nSelCount = 0;
    qint32 m_nDragState = 0;
    QPoint m_ptDragPoint;

    int GetClass() override { return 9700; }
    unsigned char GetTextRelation() override { return 1; }
    bool Init(int nFontSize) override;
    // A new empty cell at column nIndex (the arrays have room for it).
    void InitCell(int nIndex, int nFontSize);
    void Assign(CDrawObject *pSrc) override;
    void AssignEmpty(CTable *pSrc);
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void ResetSubAreaPos() override;

    // --- property pages (tableproperty.cpp) ---------------------------------
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pPage) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pPage) override;
    // The cells the pages edit: the selected ones, row by row, or the
    // caret's cell of this row (its first cell when the caret is elsewhere).
    QVector<CTableCell *> PropertyCells();
    // The page's left, right and inner vertical borders over cells
    // nFirst..nLast, their neighbours and the rows merged cells cover.
    void FillLeftRightBorder(long nFirst, long nLast, CPropertyTableFrame *pPage);
    void FillTopBorder(long nFirst, long nLast, tagTableBorder &border);
    void FillBottomBorder(long nFirst, long nLast, tagTableBorder &border);

    // --- mouse and caret keys (tableinput.cpp) ------------------------------
    // Device rectangle widened by the zones of the row's borders.
    bool PtInRegion(QPoint pt) override;
    // The cell under a device point, or the source of the block covering it.
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent) override;
    // The cell an arrow key moves the caret to from pFrom (null: entering
    // the row), or null when it leaves the table.
    CDXTypesetArea *GetActiveTypesetArea(quint32 nKey, CDXTypesetArea *pFrom) override;
    // Drags of the kinds -16..-10 (device points).
    void LButtonDown(QPoint pt);
    void MouseMove(QPoint pt);
    void LButtonUp(QPoint pt);
    // Moves the edge at ptOld.x to ptNew.x (both relative to the row's left).
    void AdjustColX(QPoint ptOld, QPoint ptNew);
    CTableCell *GetCell(long x, bool bDevice);
    int GetColByRelX(long x, bool bDevice);
    // Selects from the column under x1 to the last one starting left of x2.
    void SelCol(int x1, int x2);

    int GetCellCount() const { return m_ppCell.size(); }
    unsigned short GetRow();
    CTableCell *GetCell(CDXTypesetArea *pArea);
    int GetCol(CDXTypesetArea *pArea);
    // Column whose edges hold x (document units relative to the page, or
    // view pixels when bDevice).
    int GetCol(long x, bool bDevice);
    CTable *GetPrevTable();
    CTable *GetNextTable();
    CTable *GetSiblingTable(long nLine);
    CTable *GetSiblingTables(long &nLine);
    CTable *GetFirstSiblingTable();
    CTable *GetLastSiblingTable();
    CTable *GetSiblingTable(CDXTableTypesetArea *pCell);
    CTable *GetSiblingTable(QPoint pt);

    // --- layout (tablelayout.cpp) -------------------------------------------
    // Row height from the cells' contributions plus the margins; with
    // bUseMin the dragged minimum applies. Not stored.
    qint32 CalcHeight(bool bUseMin);
    // The row height becomes its line's height in the parent area.
    void SetParentLineHeight();
    void CellReTypeset(int nIndex);
    // The row rectangle narrowed to column nIndex (document units).
    QRect GetCellRect(int nIndex);
    void SetCellX(int *pEdges);

    // --- vertical merges and splitting (tablemerge.cpp) --------------------
    // Source of the merged block covering cell nIndex, or null. pAbove gets
    // the line heights from the row above up to the source's row, pBelow
    // (for a -1 cell) those below down to the block's bottom row.
    CTableCell *GetMergeSourceCell(int nIndex, int *pAbove, int *pBelow);
    // Splits cell nIndex into nParts cells side by side; the new row height.
    qint32 Split(int nIndex, int nParts);

    // --- drawing (tabledraw.cpp) ---------------------------------------------
    void DrawNormal(QPainter &painter, QPoint *pOffset) override;
    void DrawBiasTitle(QPainter &painter, double x1, double y1, double x2, double y2,
                       QString &strTitle, int th, int n);
    void DrawBiasRowTitle(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle, int th);
    void DrawBiasColTitle(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle, int th);
    void DrawBiasRowTitle2(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle, int th,
                           int e);
    void DrawBiasColTitle2(QPainter &painter, int x1, int y1, int x2, int y2, QString &strTitle, int th,
                           int d);
    // Units of a title: an ASCII run, or one other character with the
    // spaces after it.
    static int GetWholeWordCount(QString &strText);
    static int GetNextWholeWordLen(QString &strText, int nFrom);
    void DrawAdjust(QPoint pt, int nState, QPainter &painter);
    // Coordinates of the cells of this row's page, while a formula is edited.
    void DrawCellCoord(QPainter &painter);

    // Limits of the feedback line of a column-edge or row-height drag
    // (device pixels).
    static qint32 m_nAdjustMin;
    static qint32 m_nAdjustMax;

private:
    void DrawBiasHead(QPainter &painter, int nIndex, int L, int T, int R, int B, int nRowBottom);
    CDXTypesetArea *ParentArea();
    CTableCell *MakeCell(int nIndex);
    void DeleteCells();
    // Drops the cells and takes the object part, counts, margin and edges.
    void CopyStructure(CTable *pSrc);
    // Reads block 3000; false when it is refused or cut short.
    bool ReadCells(QIODevice *pDevice, qint64 nEnd);
};

// The rows of the table holding pRow, top to bottom; empty for null.
QVector<CTable *> DXTableRows(CTable *pRow);
// The row on a line of an area, or null.
CTable *DXTableRowOnLine(CDXTypesetArea *pArea, long nLine);
CDrawObject *DXMakeTableRow(const DXClassIdRow &row);
// Value of cell k of a row, as CDXParaTypesetArea::GetCellValue answers it
// (4 for a null row or no such cell).
int DXTableCellValue(CTable *pRow, int k, tagValue &value);

#endif // TABLE_H
