#ifndef TABLEFIXTURE_H
#define TABLEFIXTURE_H

// A document whose body starts with a table of equal columns, under the
// pinned Latin font.

#include "../../layout/pages/pagestestutil.h"

#include "foundation/paradescr.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtCore/QVector>

struct TableDoc
{
    DocRoot d;
    // bodyWidth is the width of the page's text (the table's width).
    TableDoc(int nRows, int nCols, int bodyWidth = 9000, int pageHeight = 20000)
        : d(pageHeight, bodyWidth + 1000)
    {
        d.root.InsertTable(0, nCols, nRows, false);
    }
    CTable *row(int r) { return d.root.IsTableLine(r); }
    CTableCell *cell(int r, int c) { return row(r)->m_ppCell.at(c); }
    // Puts text at the start of a cell, in the cell's font, and lays it out.
    void type(int r, int c, const char *pText)
    {
        CTableCell *p = cell(r, c);
        const quint16 font = p->m_arrwFontDsr.last();
        p->InsertText(pText, 0);
        for (int i = 0; i < p->m_arrwFontDsr.size(); ++i)
            p->m_arrwFontDsr[i] = font;
        p->Typeset(0, -1);
    }
    long lineHeight(int r) { return d.root.GetLineHeight(r); }
    // Height of one plain line of a cell.
    long oneLine() { return cell(0, 0)->m_nHeight; }
};

#endif // TABLEFIXTURE_H
