// Recalculates tables of 20 columns whose every cell but one reads its
// neighbour in a chain (down: each cell the one before it in reading order;
// up: each cell the one after it), after the chain's first cell changed.
// The time per cell should stay the same as the table grows.
#include "../common/benchpage.h"
#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "layout/paratypesetarea.h"
#include "tables/cellcoord.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"
#include "tables/transexpr.h"

#include <QtGui/QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
constexpr int kCols = 20;
constexpr int kRepeats = 5; // best of, against noise

using Clock = std::chrono::steady_clock;

QByteArray compile(const QString &source, int row, int col)
{
    char code[CTransExpr::TokenTextSize + 16] = {};
    CTransExpr trans(source.constData(), code);
    trans.m_nBaseRow = quint16(row);
    trans.m_nBaseCol = quint16(col);
    return QByteArray(code, trans.Translate());
}

QString coord(int index)
{
    return GetCoordFromRowCol(quint16(index / kCols), quint16(index % kCols));
}

// Milliseconds for one recalculation of the whole chain, best of kRepeats;
// false when a cell shows a wrong result.
bool run(int rows, bool bUp, double &best)
{
    CDXDraTypesetArea root;
    BenchPlainPage(root);
    root.InsertTable(0, kCols, rows, false);
    const int n = rows * kCols;
    QVector<CTableCell *> chain;
    for (int i = 0; i < n; ++i) {
        const int k = bUp ? n - 1 - i : i;
        chain.append(root.GetTableRow(k / kCols)->m_ppCell.at(k % kCols));
    }
    for (int i = 0; i < n; ++i) {
        const int k = bUp ? n - 1 - i : i;
        const QString source = i == 0 ? QStringLiteral("1") : coord(bUp ? k + 1 : k - 1) + QStringLiteral("+1");
        chain[i]->m_pFormulaCode = compile(source, k / kCols, k % kCols);
        chain[i]->m_nFormulaCodeLen = quint16(chain[i]->m_pFormulaCode.size());
        chain[i]->Calc();
    }
    best = 1e300;
    for (int rep = 0; rep < kRepeats; ++rep) {
        const int first = 100 + rep;
        chain[0]->m_pFormulaCode = compile(QString::number(first), 0, 0);
        chain[0]->m_nFormulaCodeLen = quint16(chain[0]->m_pFormulaCode.size());
        const auto t0 = Clock::now();
        chain[0]->Calc();
        chain[0]->AutoCalc();
        const auto t1 = Clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (chain.last()->m_strText != QStringLiteral("%1\r").arg(first + n - 1))
            return false;
        root.m_undoHistory.Clear();
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("%-6s %6s %6s %12s %14s\n", "chain", "rows", "cells", "ms", "us per cell");
    for (const bool bUp : {false, true})
        for (const int rows : {10, 20, 40, 80, 160}) {
            double ms = 0;
            if (!run(rows, bUp, ms)) {
                std::printf("wrong result for %d rows\n", rows);
                return 1;
            }
            const int cells = rows * kCols;
            std::printf("%-6s %6d %6d %12.2f %14.2f\n", bUp ? "up" : "down", rows, cells, ms, ms * 1000 / cells);
        }
    return 0;
}
