// Time to open each group of the seven tabs of the main window's toolbox, as
// a teacher opens it: the toolbox shown, the tab chosen, the group's header
// clicked (its actions, buttons and icons made, the buttons shown and
// laid out), each icon drawn once at 16 x 16 as a button shows it. Prints the
// slowest group and the sum over all groups; beside decoding the same image
// files with QImageReader alone, in the same run.
//
//   bench_toolbox [TAB GROUP | --grab FOLDER]
//
// --grab saves each tab's page and the toolbox with every group open, to
// compare what a change shows.
// With a tab and group index it opens that one group once, in openGroup,
// for counting instructions:
//   valgrind --tool=callgrind --toggle-collect=openGroup bench_toolbox 1 3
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
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 5;

QPushButton* header(CDXToolBox& box, int tab, const QString& caption)
{
    auto* area = static_cast<QScrollArea*>(box.tabPages().value(tab));
    if (!area || !area->widget())
        return nullptr;
    for (QPushButton* button : area->widget()->findChildren<QPushButton*>())
        if (button->isCheckable() && button->text() == caption)
            return button;
    return nullptr;
}

// Opens a group and draws its new icons; the number of buttons drawn.
__attribute__((noinline)) int openGroup(CDXToolBox& box, QPushButton* head)
{
    const int before = box.findChildren<QToolButton*>().size();
    head->click();
    QCoreApplication::sendPostedEvents();
    const QList<QToolButton*> buttons = box.findChildren<QToolButton*>();
    for (int i = before; i < buttons.size(); ++i)
        if (!buttons.at(i)->icon().isNull())
            buttons.at(i)->icon().pixmap(QSize(16, 16));
    return buttons.size() - before;
}

struct Window
{
    std::unique_ptr<CDXMainWindow> window;
    std::unique_ptr<CDXToolBox> box;

    Window() : window(std::make_unique<CDXMainWindow>())
    {
        window->resize(1600, 1000);
        box = std::make_unique<CDXToolBox>(window.get());
        box->resize(300, 1000);
        box->show();
        QCoreApplication::sendPostedEvents();
    }
    ~Window()
    {
        box.reset();
        window.reset();
    }
    void showTab(int tab)
    {
        box->setCurrentIndex(tab);
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DravixInitCoreResources();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const DXUI::ToolBoxTables& tables = DXUI::toolBoxTables();

    if (argc == 3 && QByteArray(argv[1]) == "--grab") {
        Window w;
        int n = 0;
        for (int t = 0; t < tables.nTabCount; ++t) {
            w.showTab(t);
            for (int g = 0; g < tables.pTabs[t].nGroupCount; ++g) {
                QPushButton* head = header(*w.box, t, CDXConfig::getTextResource(tables.pTabs[t].pGroups[g].strTitleKey));
                if (head && !head->isChecked())
                    openGroup(*w.box, head);
            }
            QCoreApplication::processEvents();
            auto* area = static_cast<QScrollArea*>(w.box->tabPages().value(t));
            const QList<QToolButton*> buttons = area->widget()->findChildren<QToolButton*>();
            if (buttons.size() > 3)
                buttons.at(3)->setChecked(true);
            QCoreApplication::processEvents();
            area->widget()->grab().save(QStringLiteral("%1/page%2.png").arg(argv[2]).arg(t));
            w.box->grab().save(QStringLiteral("%1/box%2.png").arg(argv[2]).arg(t));
            n += 2;
        }
        std::printf("%d grabs\n", n);
        return 0;
    }
    if (argc == 3) {
        const int t = std::atoi(argv[1]), g = std::atoi(argv[2]);
        if (t < 0 || t >= tables.nTabCount || g < 0 || g >= tables.pTabs[t].nGroupCount)
            return 2;
        Window w;
        w.showTab(t);
        const QString caption = CDXConfig::getTextResource(tables.pTabs[t].pGroups[g].strTitleKey);
        QPushButton* head = header(*w.box, t, caption);
        if (!head)
            return 1;
        std::printf("opened %s: %d buttons\n", qPrintable(caption), openGroup(*w.box, head));
        return 0;
    }

    QStringList files;
    for (int t = 0; t < tables.nTabCount; ++t)
        for (int g = 0; g < tables.pTabs[t].nGroupCount; ++g)
            for (int i = 0; i < tables.pTabs[t].pGroups[g].nItemCount; ++i)
                if (!tables.pTabs[t].pGroups[g].pItems[i].strIcon.isEmpty())
                    files << tables.pTabs[t].pGroups[g].pItems[i].strIcon;

    // Best time of each group over runs, each run in a new window.
    QVector<QVector<double>> best(tables.nTabCount);
    for (int t = 0; t < tables.nTabCount; ++t)
        best[t].fill(1e300, tables.pTabs[t].nGroupCount);
    int buttons = 0;
    for (int r = 0; r < kRuns; ++r) {
        Window w;
        buttons = 0;
        for (int t = 0; t < tables.nTabCount; ++t) {
            w.showTab(t);
            for (int g = 0; g < tables.pTabs[t].nGroupCount; ++g) {
                const QString caption = CDXConfig::getTextResource(tables.pTabs[t].pGroups[g].strTitleKey);
                QPushButton* head = header(*w.box, t, caption);
                if (!head || head->isChecked())
                    continue;
                best[t][g] = std::min(best[t][g], BenchBestMs(1, [&] { buttons += openGroup(*w.box, head); }));
            }
        }
    }
    double sum = 0, slowest = 0;
    int slowTab = 0, slowGroup = 0;
    for (int t = 0; t < tables.nTabCount; ++t) {
        for (int g = 0; g < best[t].size(); ++g) {
            if (best[t][g] >= 1e300)
                continue;
            sum += best[t][g];
            if (best[t][g] > slowest) {
                slowest = best[t][g];
                slowTab = t;
                slowGroup = g;
            }
        }
    }
    const double decode = BenchBestMs(kRuns, [&] {
        for (const QString& file : qAsConst(files)) {
            QImageReader reader(file);
            reader.read();
        }
    });
    const DXUI::ToolBoxGroupStruct& slow = tables.pTabs[slowTab].pGroups[slowGroup];
    std::printf("%d item images, %d buttons; best of %d runs (ms)\n", int(files.size()), buttons, kRuns);
    std::printf("slowest group: tab %d group %d (%s, %d items)        %8.2f\n", slowTab, slowGroup,
                qPrintable(CDXConfig::getTextResource(slow.strTitleKey)), slow.nItemCount, slowest);
    std::printf("every group, one after another                      %8.2f\n", sum);
    std::printf("QImageReader on the same files                      %8.2f\n", decode);
    return 0;
}
