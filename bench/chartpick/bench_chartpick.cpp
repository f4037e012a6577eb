// The chart data page's OnInitDialog after a pick of the first two columns
// of every row of a three-column table, as the document runs it when the
// dialog comes back from a pick. The time per row should stay the same as
// the table grows: the rows are walked once, and each row's number is not
// counted again from the top.
#include "../common/benchpage.h"
#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "properties/propertychartdata.h"
#include "tables/table.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
constexpr int kRepeats = 5; // best of, against noise

using Clock = std::chrono::steady_clock;

// Milliseconds for one OnInitDialog, best of kRepeats; false when the page
// took a wrong range.
bool run(int rows, double& best)
{
    CDXDraTypesetArea root;
    BenchPlainPage(root);
    root.InsertTable(0, 3, rows, false);
    for (int i = 0; i < rows; ++i) {
        CTable* row = root.GetTableRow(i);
        row->m_nSelStart = 0;
        row->m_nSelCount = i % 2 ? 2 : 3;
    }
    // The pick was made from the middle of the table.
    root.m_pSelectTable = root.GetTableRow(rows / 2);
    CPropertyChartData page(nullptr);
    page.m_pDrawObject = &root;
    page.m_nSelectCellGroup = 0;
    page.OnInitDialog();
    best = 1e300;
    for (int rep = 0; rep < kRepeats; ++rep) {
        const auto t0 = Clock::now();
        page.OnInitDialog();
        const auto t1 = Clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // Alternating runs of three and two columns, one range a row.
    const QString values = page.m_listGroupValue.value(0);
    return values.startsWith(QStringLiteral("A1:C1 A2:B2 A3:C3"))
        && values.endsWith(QStringLiteral(" A%1:%2%1").arg(QString::number(rows), rows % 2 ? QStringLiteral("C") : QStringLiteral("B")));
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    std::printf("%6s %12s %14s\n", "rows", "ms", "us per row");
    for (const int rows : {100, 1000}) {
        double ms = 0;
        if (!run(rows, ms)) {
            std::printf("wrong values for %d rows\n", rows);
            return 1;
        }
        std::printf("%6d %12.3f %14.3f\n", rows, ms, ms * 1000 / rows);
    }
    return 0;
}
