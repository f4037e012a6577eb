// Pictures of each tab of the customise dialog, with a user tool bar on the
// tool bars page of a registered main window.
#include "shots.h"

#include "dialogs/customsizedlg.h"
#include "dialogs/toolbarsdlg.h"
#include "windows/dxconfig.h"
#include "windows/toolbar.h"

#include <QtTest/QTest>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QTabWidget>

// Registers a local main window and tool bar with the static CDXConfig, then pictures the
// customise dialog once per tab. Failed pictures are collected by name and do not stop the loop.
QStringList Shots::Customise(const QString &dir)
{
    QMainWindow window;
    auto *standard = new CToolBar(QStringLiteral("标准"), &window, 0);
    standard->setToolBarId(9001);
    window.addToolBar(Qt::TopToolBarArea, standard);
    CDXConfig::insertToolBar(standard);
    CDXConfig::setMainWindow(&window);
    QStringList failed;
    {
        CCustomsizeDlg dialog;
        auto *page = qobject_cast<CToolbarsDlg *>(dialog.Tabs()->widget(1));
        // With another page type at index 1 the cast gives null and the pictures are taken without
        // the user tool bar.
        if (page)
            page->addToolBarsItem(QStringLiteral("我的工具栏"));
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        for (int i = 0; i < dialog.Tabs()->count(); ++i) {
            dialog.Tabs()->setCurrentIndex(i);
            QTest::qWait(20);
            const QString name = QStringLiteral("customise_%1").arg(i + 1);
            if (!Save(&dialog, dir, name))
                failed << name;
        }
    }
    // The window and its child tool bar die on return, so the static state must let go of them
    // first.
    CDXConfig::setMainWindow(nullptr);
    CDXConfig::s_uiToolBarMap.clear();
    return failed;
}
