// Time of one keystroke (OnChar or Backspace and the idle step after it)
// near the top of page 1, beside a full re-layout of the same document, for
// documents of 10 to 100 pages of mixed Chinese and Latin paragraphs. A
// keystroke lays out from the caret's line until the lines end where they
// did, so its time should not grow with the document's length. So should a
// font size set on a few characters there through the font dialog ("font
// ms") or the tool bar's size box ("bar ms"), the idle step and the settle
// of the lines below included, and the undo of the dialog's change ("undo
// ms"), which puts the characters' old image back.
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

#include "document/commanddialogs.h"
#include "document/dxdocument.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

using namespace BenchDocument;

// The font dialog answers with a size other than the font's.
class FontDialogs : public CDXCommandDialogs
{
public:
    FontDialogs() { Install(this); }
    ~FontDialogs() override { Install(nullptr); }
    bool Provides(Kind kind) const override { return kind == Font; }
    bool RunFont(CFontDescr &font) override
    {
        font.m_Font.setPointSizeF(font.m_Font.pointSizeF() == kPoints ? 14.0 : kPoints);
        return true;
    }
};

// Mean times of a font size set through the dialog (or with bBar the tool
// bar) on eight characters of the second paragraph of page 1, and of its
// undo, with the idle step and the settle of the lines below; the best of
// the runs.
void fontChange(Editor &e, bool bBar, double &font, double &undo)
{
    constexpr int kChanges = 20;
    FontDialogs dialogs;
    font = undo = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        double changes = 0, undos = 0;
        for (int k = 0; k < kChanges; ++k) {
            e.root.m_pCurTypesetArea = &e.root;
            e.root.m_nCaretPos = e.root.GetLineStart(4) + 3;
            e.root.m_nBlockStart = e.root.m_nCaretPos + 8;
            auto t = Clock::now();
            if (bBar) {
                QString family;
                e.root.OnFont(1, family, 14.0, 0);
            } else {
                e.root.OnFont();
            }
            e.root.OnIdle();
            e.root.SettleLinePlaces();
            changes += msSince(t);
            t = Clock::now();
            e.root.OnUndo();
            e.root.SettleLinePlaces();
            undos += msSince(t);
        }
        font = std::min(font, changes / kChanges);
        undo = std::min(undo, undos / kChanges);
    }
    e.root.m_nBlockStart = -1;
}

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
        std::printf("%8s %8s %12s %14s %10s %10s %10s %10s\n", "pages", "lines", "full ms", "keystroke ms", "ratio",
                    "font ms", "bar ms", "undo ms");
        std::fflush(stdout);
        const double perPage = paragraphsPerPage();
        for (int pages : {10, 25, 50, 100}) {
            Editor d(paragraphsFor(pages, perPage));
            const double full = d.fullLayout();
            double slowest = 0;
            const double key = d.keystroke(slowest);
            double font = 0, undo = 0, bar = 0, barUndo = 0;
            fontChange(d, false, font, undo);
            fontChange(d, true, bar, barUndo);
            std::printf("%8ld %8ld %12.2f %14.4f %10.1f %10.4f %10.4f %10.4f\n", d.root.GetPageCount(),
                        d.root.GetLineCount(), full, key, full / key, font, bar, undo);
            std::fflush(stdout);
        }
    }
    tableKeys(rowCounts);
    return 0;
}
