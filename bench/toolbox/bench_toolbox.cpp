// Time to open every group of the seven tabs of the main window's toolbox:
// the actions of its 931 items, their buttons and icons, each icon drawn
// once at 16 x 16 as a button shows it; beside decoding the same image
// files with QImageReader alone, in the same run.
#include "../common/benchtimer.h"

#include "resources/coreresources.h"
#include "toolbox/toolboxrecords.h"
#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"
#include "windows/dxtoolbox.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 10;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DravixInitCoreResources();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    // A window reads the configuration and the real tables; its own
    // toolbox builds the headers of the first tab only.
    std::unique_ptr<CDXMainWindow> window;

    QStringList files;
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs)
        for (int g = 0; g < tab.nGroupCount; ++g)
            for (int i = 0; i < tab.pGroups[g].nItemCount; ++i)
                if (!tab.pGroups[g].pItems[i].strIcon.isEmpty())
                    files << tab.pGroups[g].pItems[i].strIcon;

    // Each run opens the groups in a new window, built untimed.
    int buttons = 0;
    double open = 1e300;
    for (int r = 0; r < kRuns; ++r) {
        window = std::make_unique<CDXMainWindow>();
        window->resize(1600, 1000);
        open = std::min(open, BenchBestMs(1, [&] {
            CDXToolBox box(window.get());
            box.initToolBoxFromUIByOwnDrawer();
            buttons = 0;
            for (QToolButton* button : box.findChildren<QToolButton*>()) {
                if (button->icon().isNull())
                    continue;
                button->icon().pixmap(QSize(16, 16));
                ++buttons;
            }
        }));
        window.reset();
    }
    const double decode = BenchBestMs(kRuns, [&] {
        for (const QString& file : qAsConst(files)) {
            QImageReader reader(file);
            reader.read();
        }
    });
    std::printf("%d item images, %d buttons with an icon; best of %d runs (ms)\n", int(files.size()), buttons, kRuns);
    std::printf("open every group (actions, buttons, icons drawn)   %8.2f\n", open);
    std::printf("QImageReader on the same files                    %8.2f\n", decode);
    return 0;
}
