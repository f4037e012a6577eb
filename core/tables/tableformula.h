#ifndef TABLEFORMULA_H
#define TABLEFORMULA_H

// Cell formulas: the formula dialog as the cells drive it, the tables of an
// area as formulas see them (row numbers, cell values, who refers to whom),
// and the undo record of the cell texts that formulas change.

#include "layout/macrobase.h"
#include "document/propertydialoghandle.h"
#include "tables/runexpr.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>
#include <vector>

class CDXParaTypesetArea;
class CDXTableTypesetArea;
class CTable;
class CTableCell;

// The cell-formula dialog. The cell fills it before showing it; it may close
// so that the user picks cells on the page (Exec answers kPickCells), and is
// then kept by the root and shown again with the picked reference. Exec
// answers 1 when the user accepted.
class CDXFormulaDialogHandle : public CDXPropertyDialogHandle
{
public:
    // Filled by the cell: the kept formula text, the cell's row and column
    // numbers and, after a pick, the picked reference.
    QString m_strFormula;
    unsigned short m_nRow = 0;
    unsigned short m_nCol = 0;
    QString m_strSelectCell;
    // Read after closing: whether "作为公式" was checked, the formula source
    // (without a leading "="), its code (empty when it did not compile),
    // and the plain text entered otherwise.
    bool m_bAsFormula = true;
    QString m_strSource;
    QByteArray m_code;
    QString m_strText;

    virtual void OnInitDialog() {}
    void ReinitPage(int) override { OnInitDialog(); }
    bool IsFormulaDialog() const override { return true; }
};

// Where cells get their formula dialog; with none installed no dialog opens.
class CDXTableFormulaDialogs
{
public:
    virtual ~CDXTableFormulaDialogs() = default;
    virtual CDXFormulaDialogHandle *CreateFormulaDialog() { return nullptr; }
    // Install does not take ownership; null puts the empty provider back.
    static CDXTableFormulaDialogs *Instance();
    static void Install(CDXTableFormulaDialogs *provider);
};

// Cell texts as formulas changed them: each replay puts back the other
// state (text, formats, result, kind, kept formula text and code) of every
// cell it holds. Cells are found again by row and column number in their
// area, so replays of other records that re-create the rows do no harm.
class CMacroCellFormula : public CMacroModifyBase
{
public:
    explicit CMacroCellFormula(CDXParaTypesetArea *pArea);
    ~CMacroCellFormula() override;

    // Keeps the cell as it is now; once per cell, before its first change.
    void Capture(CDXTableTypesetArea *pCell, int nRow, int nCol);
    bool IsEmpty() const { return m_entries.empty(); }
    bool ResolveTarget() override;
    void GotoPosition() override;
    void Undo() override;

private:
    struct Entry
    {
        int nRow = 0;
        int nCol = 0;
        std::unique_ptr<CDXTableTypesetArea> pState;
        QByteArray code;
    };
    std::vector<Entry> m_entries;
    QSet<const CDXTableTypesetArea *> m_captured;
};

// The tables of one paragraph area as its formulas see them, taken once for
// a recalculation: rows by number, each cell's row and column, the formulas
// that refer to each cell, and what the walks over references found. Valid
// while no row or formula code changes; results may change meanwhile.
class CFormulaTable : public CExprCellSource
{
public:
    explicit CFormulaTable(CDXParaTypesetArea *pArea);
    ~CFormulaTable() override;
    CFormulaTable(const CFormulaTable &) = delete;
    CFormulaTable &operator=(const CFormulaTable &) = delete;

    CDXParaTypesetArea *Area() const { return m_pArea; }
    int RowCount() const { return m_rows.size(); }
    CTableCell *Cell(long nRow, long nCol) const;
    bool Locate(const CDXTableTypesetArea *pCell, int &nRow, int &nCol) const;

    short GetCellValue(tagValue &value, long row, long col) override;
    bool GetExtent(long &rows, long &cols) override;

    quint8 Check(CDXTableTypesetArea *pCell, QList<CDXTableTypesetArea *> &path);
    bool Calc(CDXTableTypesetArea *pCell);
    // Recalculates the formulas that depend on pStart, each after the cells
    // it reads and only when one of them changed.
    bool AutoCalc(CDXTableTypesetArea *pStart);

    // Cells are kept in the record before their first change (not owned).
    void SetRecord(CMacroCellFormula *pRecord) { m_pRecord = pRecord; }
    // Keeps a cell in the record before it changes.
    void Touch(CDXTableTypesetArea *pCell);
    // Lays out the cells whose text changed, except pSkip.
    void LayoutChanged(CDXTableTypesetArea *pSkip);

private:
    int CellCount(const CTable *pRow) const;
    quint8 Scan(CDXTableTypesetArea *pCell, const QSet<CDXTableTypesetArea *> &onPath,
                QVector<CDXTableTypesetArea *> &pending);
    const QVector<CDXTableTypesetArea *> &Dependants(CDXTableTypesetArea *pCell);
    void BuildDependants();

    CDXParaTypesetArea *m_pArea;
    QVector<CTable *> m_rows;
    long m_nMaxCols = 0;
    QHash<const CDXTableTypesetArea *, QPair<int, int>> m_pos;
    // Formula cells from which no cycle and no missing cell can be reached.
    QSet<CDXTableTypesetArea *> m_clean;
    QHash<CDXTableTypesetArea *, quint8> m_checked;
    bool m_bDependants = false;
    QHash<quint64, QVector<CDXTableTypesetArea *>> m_dependants;
    QVector<CDXTableTypesetArea *> m_changed;
    QSet<CDXTableTypesetArea *> m_changedSet;
    CMacroCellFormula *m_pRecord = nullptr;
};

// Replaces a cell's whole text by one paragraph in one font (its first text
// font): a formula result. Objects and text links of the old text go with it.
void DXSetCellText(CDXTableTypesetArea *pCell, const QString &text);

#endif // TABLEFORMULA_H
