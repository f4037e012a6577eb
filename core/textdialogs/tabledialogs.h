#ifndef TABLEDIALOGS_H
#define TABLEDIALOGS_H

// The counts of a new table and of a cell split. Both counts start at 1 at
// least: a table or a split part without rows or columns has no meaning.

#include "textdialogs/dxdialog.h"

class QSpinBox;

class CInsertTableDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CInsertTableDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    // Refuses a table of one cell.
    bool inputValidation() override;
    virtual void OnInitDialog();

    int m_nCols = 5;
    int m_nRows = 2;

private:
    QSpinBox* m_pRows;
    QSpinBox* m_pCols;
};

class CTableSplitCellDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CTableSplitCellDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    // Refuses one column by one row, and rows that do not divide the rows
    // the cell covers.
    bool inputValidation() override;
    virtual void OnInitDialog();

    int m_nCols = 2;
    int m_nRows = 1;
    int m_nCoveredRows = 1; // set by the caller

private:
    QSpinBox* m_pCols;
    QSpinBox* m_pRows;
};

#endif // TABLEDIALOGS_H
