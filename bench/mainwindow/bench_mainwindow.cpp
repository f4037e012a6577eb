// Time to build the full main window in a host widget (configuration read
// again, menus and their actions, the four tool bars, the toolbox with the
// headers of its first tab, one document), show it once and take it apart,
// beside the same for the embeddable editor form, which has one document
// view and no bars. The toolbox reads a table the size of the geometry tab:
// eleven groups of twenty items, of which only the headers are built.
#include "resources/coreresources.h"
#include "toolbox/toolboxrecords.h"
#include "windows/dxconfig.h"
#include "windows/dxdravixform.h"
#include "windows/dxmainwindow.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 20;
constexpr int kGroups = 11;
constexpr int kItems = 20;

struct Times
{
    double best = 1e30, mean = 0;
};

Times measure(const std::function<void()>& buildShowAndClose)
{
    Times t;
    for (int r = 0; r < kRuns; ++r) {
        const auto start = Clock::now();
        buildShowAndClose();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        t.best = std::min(t.best, ms);
        t.mean += ms / kRuns;
    }
    return t;
}

void readConfiguration()
{
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    CDXConfig::initConfig();
    CDXConfig::initRelatedData();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DravixInitCoreResources();
    // The recent-files store goes to a folder of its own.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    std::vector<DXUI::ToolBoxActionStruct> items(kGroups * kItems);
    std::vector<DXUI::ToolBoxGroupStruct> groups(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        for (int i = 0; i < kItems; ++i) {
            DXUI::ToolBoxActionStruct& item = items[g * kItems + i];
            item.nID = 100 + i;
            item.strID = QString::number(item.nID);
            item.nFuncType = 2;
            item.pfnFunc = &CDXMainWindow::OnDrawObject;
        }
        groups[g].nToolBarID = 10 + g;
        groups[g].strTitleKey = QStringLiteral("Group %1").arg(g);
        groups[g].pItems = &items[g * kItems];
        groups[g].nItemCount = kItems;
    }
    DXUI::ToolBoxTabStruct tabs[7];
    for (int t = 0; t < 7; ++t) {
        tabs[t].nIndex = t;
        tabs[t].strTitleKey = QStringLiteral("Tab %1").arg(t);
        tabs[t].pGroups = groups.data();
        tabs[t].nGroupCount = kGroups;
    }
    DXUI::ToolBoxTables tables;
    tables.pTabs = tabs;
    tables.nTabCount = 7;
    DXUI::setToolBoxTables(&tables);

    const Times window = measure([] {
        QWidget host;
        host.resize(1600, 1000);
        auto* main = new CDXMainWindow(&host);
        main->resize(host.size());
        host.show();
        QApplication::processEvents();
    });
    const Times form = measure([] {
        readConfiguration();
        QWidget host;
        host.resize(1600, 1000);
        auto* editor = new CDXDravixForm;
        editor->setParent(&host);
        editor->resize(host.size());
        editor->openDoc();
        host.show();
        QApplication::processEvents();
    });
    std::printf("build, show once and close, %d runs (ms)   best     mean\n", kRuns);
    std::printf("CDXMainWindow (menus, 4 bars, toolbox)   %8.2f %8.2f\n", window.best, window.mean);
    std::printf("CDXDravixForm (one view)                 %8.2f %8.2f\n", form.best, form.mean);
    DXUI::setToolBoxTables(nullptr);
    return 0;
}
