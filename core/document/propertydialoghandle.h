#ifndef PROPERTYDIALOGHANDLE_H
#define PROPERTYDIALOGHANDLE_H

// The property dialog of one object as the root's commands run it. It may
// close so that the user picks table cells in the document (Exec answers
// kPickCells) and is then shown again with the same state.
class CDXPropertyDialogHandle
{
public:
    static constexpr int kPickCells = 1447;

    virtual ~CDXPropertyDialogHandle() = default;
    // 1 when the changes were applied.
    virtual int Exec() = 0;
    // Fills a page again from its object (after a pick).
    virtual void ReinitPage(int nPage) = 0;
    // The formula dialog of a table cell, kept in the same slot.
    virtual bool IsFormulaDialog() const { return false; }
};

#endif // PROPERTYDIALOGHANDLE_H
