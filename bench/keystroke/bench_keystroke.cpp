// Time of one keystroke (OnChar or Backspace and the idle step after it)
// near the top of page 1, beside a full re-layout of the same document, for
// documents of 10 to 100 pages of mixed Chinese and Latin paragraphs. A
// keystroke lays out from the caret's line until the lines end where they
// did, so its time should not grow with the document's length.
//
// A second table types into a cell of a three-column table of 10 to 16000
// rows between paragraphs: a key that leaves the cell's height as it was,
// and a key that makes the cell (and so its row) a line taller or shorter
// (Enter, then Backspace), in the first and in the middle row, and the
// first kind again with a view attached (the command states reported and
// the view's 800 x 600 pixels painted after each key). All should stay
// flat as the table grows: the rows below only move, and those below the
// pages a key needs are placed after it, when the event loop idles
// ("settle": the slowest such placing after a growing key; "grow+set": the
// slowest growing key with it).
#include "../common/benchdocument.h"

#include "document/dxdocument.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

using namespace BenchDocument;

struct TableTimes
{
    double key = 0, keyMax = 0, grow = 0, growMax = 0;
    // The slowest placing of the lines a key left below the view (done when
    // the event loop idles), and the slowest key with it.
    double settleMax = 0, bothMax = 0;
};

// Mean and slowest time of keys typed at the start of cell 1 of a row: with
// bGrow each key pair is Enter and Backspace, else a letter and Backspace.
// With pView each key is followed by a paint of the view.
TableTimes typeInCell(Editor &e, CTable *pRow, bool bGrow, CDXDocument *pView = nullptr)
{
    QImage image(pView ? pView->size() : QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    TableTimes t;
    constexpr int kPairs = 50;
    KeyRuns runs;
    for (int r = 0; r < kRepeats; ++r) {
        CTableCell *pCell = pRow->m_ppCell.at(1);
        e.root.m_nBlockStart = -1;
        e.root.m_pCurTypesetArea = pCell;
        pCell->m_nCaretPos = 0;
        runs.startRun();
        for (int k = 0; k < 2 * kPairs; ++k) {
            const auto tk = Clock::now();
            if (k % 2 == 0)
                e.root.OnChar(bGrow ? QChar(13) : QChar('a' + k % 26));
            else
                e.root.OnKey(Qt::Key_Backspace);
            e.root.OnIdle();
            if (pView) {
                e.root.m_bRedraw = true;
                pView->render(&image);
            }
            runs.settle(e.root, msSince(tk));
        }
        runs.endRun(2 * kPairs);
    }
    if (bGrow) {
        t.settleMax = runs.settleBest;
        t.bothMax = runs.bothBest;
    }
    e.root.m_pCurTypesetArea = &e.root;
    (bGrow ? t.grow : t.key) = runs.best;
    (bGrow ? t.growMax : t.keyMax) = runs.slowest;
    return t;
}

void tableKeys(const QVector<int> &rowCounts)
{
    std::printf("\ntyping in a cell of a table of three columns between paragraphs\n");
    std::printf("%7s %6s %5s %9s %9s %9s %9s %9s %9s %9s %9s %10s %10s\n", "rows", "pages", "row", "key ms",
                "key max", "key ratio", "grow ms", "grow max", "grow ratio", "settle", "grow+set", "key+ui ms",
                "ui ratio");
    std::fflush(stdout);
    double firstKey[2] = {0, 0}, firstGrow[2] = {0, 0}, firstUi[2] = {0, 0};
    for (int nRows : rowCounts) {
        Editor e(6);
        // The table goes in after the third paragraph.
        long nPara = 0;
        for (int i = 0, n = 0; i < e.root.m_strText.size(); ++i)
            if (e.root.m_strText.at(i).unicode() == 13 && ++n == 3) {
                nPara = i + 1;
                break;
            }
        CTable *pFirst = e.root.InsertTable(int(nPara), 3, nRows, false);
        if (!pFirst) {
            std::printf("no table of %d rows\n", nRows);
            continue;
        }
        e.root.Typeset(DX_TYPESET_ALL, -1);
        const QVector<CTable *> rows = DXTableRows(pFirst);
        for (int w = 0; w < 2; ++w) {
            CTable *pRow = rows.at(w == 0 ? 0 : rows.size() / 2);
            const TableTimes key = typeInCell(e, pRow, false);
            const TableTimes grow = typeInCell(e, pRow, true);
            CDXDocument view;
            view.resize(800, 600);
            view.m_pTypesetArea = &e.root;
            e.root.m_pDocument = &view;
            const TableTimes ui = typeInCell(e, pRow, false, &view);
            view.m_pTypesetArea = nullptr;
            e.root.m_pDocument = nullptr;
            if (firstKey[w] <= 0) {
                firstKey[w] = std::max(key.key, 1e-9);
                firstGrow[w] = std::max(grow.grow, 1e-9);
                firstUi[w] = std::max(ui.key, 1e-9);
            }
            std::printf("%7d %6ld %5s %9.4f %9.4f %9.2f %9.4f %9.4f %9.2f %9.4f %9.4f %10.4f %10.2f\n", nRows,
                        e.root.GetPageCount(), w == 0 ? "first" : "mid", key.key, key.keyMax, key.key / firstKey[w],
                        grow.grow, grow.growMax, grow.grow / firstGrow[w], grow.settleMax, grow.bothMax, ui.key,
                        ui.key / firstUi[w]);
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QVector<int> rowCounts;
    bool bText = true;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--tables-only")
            bText = false;
        else if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            rowCounts.append(n);
    }
    if (rowCounts.isEmpty())
        rowCounts = {10, 100, 1000, 8000, 16000};
    if (bText) {
        std::printf("%8s %8s %12s %14s %10s\n", "pages", "lines", "full ms", "keystroke ms", "ratio");
        std::fflush(stdout);
        const double perPage = paragraphsPerPage();
        for (int pages : {10, 25, 50, 100}) {
            Editor d(paragraphsFor(pages, perPage));
            const double full = d.fullLayout();
            double slowest = 0;
            const double key = d.keystroke(slowest);
            std::printf("%8ld %8ld %12.2f %14.4f %10.1f\n", d.root.GetPageCount(), d.root.GetLineCount(), full,
                        key, full / key);
            std::fflush(stdout);
        }
    }
    tableKeys(rowCounts);
    return 0;
}
