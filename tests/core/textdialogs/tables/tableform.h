#ifndef TABLEFORM_H
#define TABLEFORM_H

// A view with the core's dialogs (message boxes recorded) and a table
// inserted through the insert-table dialog, with the caret and the cell
// selection set as clicks set them.

#include "../../dialogs/dialogtestutil.h"
#include "../../document/view/viewtestutil.h"
#include "../commands/modalchain.h"

#include "layout/paratypesetarea.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

struct TableForm
{
    RecordingDialogs dialogs;
    HostForm form;

    explicit TableForm(const QSize &size = QSize(640, 480)) : form(size) { form.show(); }
    CDXDraTypesetArea *root() { return form.root(); }
    CDXParaTypesetArea *text() { return dynamic_cast<CDXParaTypesetArea *>(form.text()); }
    // The table's rows, top to bottom.
    QVector<CTable *> rows()
    {
        for (long l = 0; l < text()->GetLineCount(); ++l)
            if (CTable *row = text()->IsTableLine(l))
                return DXTableRows(row);
        return {};
    }
    CTableCell *cell(int r, int c) { return rows().value(r) ? rows().value(r)->m_ppCell.value(c) : nullptr; }
    void insert(int r, int c)
    {
        RunDialogs([&] { root()->TableInsertTable(); },
                   {[=](QDialog *d) { DialogScript::run(d, QStringLiteral("rows=%1 cols=%2 ok").arg(r).arg(c)); }});
    }
    // The caret into a cell; no cells selected.
    void enter(int r, int c)
    {
        root()->CancelSelectTable();
        text()->m_nCaretPos = text()->GetLineStart(rows().at(r)->m_nAnchorLine);
        cell(r, c)->m_nCaretPos = 0;
        root()->m_pCurTypesetArea = cell(r, c);
        root()->m_nBlockStart = -1;
    }
    // Rows r1..r2 select columns c .. c + n - 1, the caret in the first.
    void select(int r1, int r2, int c, int n)
    {
        enter(r1, c);
        for (int r = r1; r <= r2; ++r) {
            rows().at(r)->m_nSelStart = quint8(c);
            rows().at(r)->m_nSelCount = quint8(n);
        }
        root()->m_pSelectTable = rows().at(r1);
    }
    void typeInto(CTableCell *target, const QString &s)
    {
        root()->m_pCurTypesetArea = target;
        for (QChar ch : s)
            root()->OnChar(ch);
    }
};

#endif // TABLEFORM_H
