#ifndef TABLECMDTESTUTIL_H
#define TABLECMDTESTUTIL_H

// A document root with a dialog provider for the table commands, and a
// readable picture of its lines to compare states by.

#include "../../layout/pages/pagestestutil.h"

#include "document/commanddialogs.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtCore/QStringList>

class TableDialogs : public CDXCommandDialogs
{
public:
    bool Provides(Kind) const override { return true; }
    bool RunInsertTable(tagInsertTableDialogData &data) override
    {
        data.nRows = rows;
        data.nCols = cols;
        return ok;
    }
    bool RunTableSplitCell(tagTableSplitCellDialogData &data) override
    {
        blockRows = data.nBlockRows;
        data.nRows = splitRows;
        data.nCols = splitCols;
        return ok;
    }
    bool RunTableBiasHead(tagTableBiasHeadDialogData &data) override
    {
        data.bDefined = headDefined;
        data.nStyle = 2;
        data.strTitle[0] = QStringLiteral("A");
        return ok;
    }
    bool RunFont(CFontDescr &font) override
    {
        font.m_Font.setPointSizeF(fontSize);
        return ok;
    }
    QMessageBox::StandardButton Message(const QString &key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString &) override
    {
        messages << key;
        return QMessageBox::Ok;
    }

    int rows = 2, cols = 5;
    int splitRows = 1, splitCols = 2, blockRows = 0;
    bool headDefined = true;
    double fontSize = 20.0;
    bool ok = true;
    QStringList messages;
};

struct TableDoc
{
    DocRoot d;
    TableDialogs dialogs;

    explicit TableDoc(qint32 pageWidth = 11000) : d(40000, pageWidth)
    {
        CDXCommandDialogs::Install(&dialogs);
    }
    ~TableDoc() { CDXCommandDialogs::Install(nullptr); }

    CDXDraTypesetArea &root() { return d.root; }
    CTable *row(long line) { return d.root.IsTableLine(line); }
    CTableCell *cell(long line, int col) { return row(line) ? row(line)->m_ppCell.value(col) : nullptr; }

    // A table of r rows and c columns behind the document's first paragraph
    // mark: its rows are on lines 1 .. r.
    void table(int r, int c)
    {
        dialogs.rows = r;
        dialogs.cols = c;
        d.root.TableInsertTable();
    }
    // The caret into a cell, as a click puts it there.
    void enter(long line, int col)
    {
        d.root.m_nCaretPos = d.root.GetLineStart(line);
        d.root.m_pCurTypesetArea = cell(line, col);
        d.root.m_nBlockStart = -1;
    }
    // Rows first..last select columns [start, start + count).
    void select(long first, long last, int start, int count)
    {
        for (long l = first; l <= last; ++l) {
            row(l)->m_nSelStart = quint8(start);
            row(l)->m_nSelCount = quint8(count);
        }
        d.root.m_pSelectTable = row(first);
    }
    // The caret's place: "line:col" in a cell, "text" otherwise.
    QString current()
    {
        auto *c = dynamic_cast<CTableCell *>(d.root.m_pCurTypesetArea);
        CTable *r = c ? c->GetTable() : nullptr;
        return r ? QStringLiteral("%1:%2").arg(r->m_nAnchorLine).arg(r->GetCol(c)) : QStringLiteral("text");
    }
    // Every line: a row as its edges, merge values and cell texts, other
    // lines as their text.
    QString lines()
    {
        QStringList out;
        for (long l = 0; l < d.root.GetLineCount(); ++l) {
            if (CTable *r = row(l)) {
                QStringList edges, cells;
                for (qint32 e : qAsConst(r->m_pColX))
                    edges << QString::number(e);
                for (CTableCell *c : qAsConst(r->m_ppCell))
                    cells << QStringLiteral("%1%2").arg(c->m_nMerge).arg(c->m_strText.chopped(1));
                out << QStringLiteral("R[%1]{%2}").arg(edges.join(','), cells.join(','));
            } else {
                const long s = d.root.GetLineStart(l);
                out << d.root.m_strText.mid(int(s), int(d.root.GetLineEnd(l) - s));
            }
        }
        return out.join('|');
    }
    // Types into a cell as the keyboard does; the history starts afresh.
    void type(CTableCell *c, const QString &text)
    {
        CDXTypesetArea *old = d.root.m_pCurTypesetArea;
        d.root.m_pCurTypesetArea = c;
        c->m_nCaretPos = 0;
        for (QChar ch : text)
            c->Char(ch, 0);
        d.root.m_pCurTypesetArea = old;
        d.root.m_undoHistory.Clear();
    }
};

#endif // TABLECMDTESTUTIL_H
