// Pictures of the file browser, the resource dialog and the object-group
// and picture chooser previewing pictures and groups of the sample tree.
#include "shots.h"

#include "../core/dialogs/choosers/choosertree.h"

#include "dialogs/insertdiskresourcedlg.h"
#include "dialogs/insertnewslideposdialog.h"
#include "dialogs/selectnlodialog.h"
#include "document/dxdocument.h"

#include <QtTest/QTest>
#include <QtWidgets/QFileSystemModel>
#include <QtWidgets/QTreeView>

// Drives three kinds of chooser window over one temporary sample tree and saves a picture of each
// state. It gives back the names of the pictures that failed, so an empty list means success.
// Without a usable tree it stops at once with a single entry. The tree object has to outlive the
// windows, which look up its paths.
QStringList Shots::Choosers(const QString &dir)
{
    ChooserTree::Tree tree;
    if (!tree.ok)
        return {QStringLiteral("the sample tree")};
    QStringList failed;
    CInsertNewSlidePosDialog browser;
    browser.show();
    (void)QTest::qWaitForWindowExposed(&browser);
    // Emitting the view's own signal stands in for a mouse click on the file.
    emit browser.Tree()->clicked(browser.Model()->index(tree.path(QStringLiteral("wide.png"))));
    if (!Save(&browser, dir, QStringLiteral("filebrowser")))
        failed << QStringLiteral("filebrowser");
    CDXDocument owner;
    CInsertDiskResourceDlg resources(0, &owner);
    resources.OnInitDialog();
    if (!Save(&resources, dir, QStringLiteral("diskresource")))
        failed << QStringLiteral("diskresource");
    for (const char *file : {"wide.png", "tall.jpg", "narrow.dgo", "broad.DGO"}) {
        CSelectNloDialog chooser;
        chooser.SetTreeRoot(tree.dir.path());
        chooser.show();
        (void)QTest::qWaitForWindowExposed(&chooser);
        chooser.Tree()->setCurrentIndex(chooser.Model()->index(tree.path(QLatin1String(file))));
        chooser.OnChangePreview();
        QTest::qWait(200);
        // The dot is replaced because Save adds its own extension: "wide.png" becomes
        // chooser_wide_png.png.
        const QString name = QStringLiteral("chooser_") + QString::fromLatin1(file).replace('.', '_');
        if (!Save(&chooser, dir, name))
            failed << name;
    }
    return failed;
}
