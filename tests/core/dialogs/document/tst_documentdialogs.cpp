// The zoom, previewing zoom, page setup, hyperlink, picture and about
// dialogs on their own: what they open on and hand back where the root's
// commands do not show it, and the pictures they carry.
#include "../dialogtestutil.h"
#include "zoomwindow.h"

#include "dialogs/copyrectpicturedialog.h"
#include "dialogs/dxaboutdialog.h"
#include "dialogs/dxzoom.h"
#include "dialogs/hyperlinkdialog.h"
#include "dialogs/optiondrawobjectdialog.h"
#include "dialogs/pagedlgsetup.h"
#include "dialogs/slideswitchdialog.h"
#include "dialogs/zoomdialog.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtGui/QImageReader>
#include <QtWidgets/QLabel>


// Most tests here fill a dialog's members, let OnInitDialog carry them into the controls, act on
// it from the lambda given to RunModal, and then read the members that OK wrote back. A failed
// check inside a lambda or in DialogScript::run leaves only that function; the test function goes
// on and is still reported as failed.
class tst_DocumentDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoomWithParentOnly();
    void previewZoom_data();
    void previewZoom();
    void unfilledPageSetup();
    void pageSetupCustomRow();
    void pageSetupOrientation();
    void hyperlinkBrowse_data();
    void hyperlinkBrowse();
    void copyPictureOpening();
    void aboutBox();
    void images_data();
    void images();
};

void tst_DocumentDialogs::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_DocumentDialogs::zoomWithParentOnly()
{
    CZoomDialog dialog;
    QCOMPARE(dialog.size(), QSize(341, 220));
    // The percentage is disabled while another kind is chosen. Nothing is typed after kind6, so OK
    // returns the 10 the field already showed.
    RunModal(dialog, [&] { DialogScript::run(&dialog, QStringLiteral("?kind2=checked ?percent=10- kind6 ok")); });
    QCOMPARE(int(dialog.m_nZoomKind), 6);
    // A percentage as shown in the field, unlike the factors of the previewing dialog below, where
    // 150 % is 1.5.
    QCOMPARE(dialog.m_nZoom, 10.0);
}

// Each choice previews its zoom at once; any way of rejecting puts the
// former one back, OK keeps the preview.
void tst_DocumentDialogs::previewZoom_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("end"); // 0 OK, 1 Cancel, 2 Escape, 3 title-bar close
    // Every zoom the window is given, in order, with 1.25 as the zoom before the dialog opened.
    QTest::addColumn<QVector<double>>("set");

    QTest::newRow("150 % and Cancel") << "kind1" << 1 << QVector<double>{1.5, 1.25};
    // The typed 300 is not applied: choosing kind7 previews 1.0, and OK adds no further call.
    QTest::newRow("percentage previews 1.0") << "percent=300 kind7" << 0 << QVector<double>{1.0};
    QTest::newRow("page width, Escape") << "kind4" << 2 << QVector<double>{1.0, 1.25};
    // Two choices give two previews, and closing restores 1.25, the zoom from before the dialog,
    // not the 2.0 previewed before 0.75.
    QTest::newRow("75 %, closed") << "kind0 kind3" << 3 << QVector<double>{2.0, 0.75, 1.25};
    QTest::newRow("200 % kept") << "kind0" << 0 << QVector<double>{2.0};
}

void tst_DocumentDialogs::previewZoom()
{
    QFETCH(QString, script);
    QFETCH(int, end);
    QFETCH(QVector<double>, set);

    ZoomWindow window;
    CDXZoom dialog(&window);
    // The dialog takes the zoom to restore from the window when it is constructed, before any
    // preview can change it.
    QCOMPARE(dialog.oldZoom, 1.25);
    // No kind is preselected, so the dialog does not claim that the current zoom matches one of
    // the eight.
    for (int kind = 0; kind < 8; ++kind)
        QVERIFY(!dialog.findChild<QAbstractButton *>(QStringLiteral("kind%1").arg(kind))->isChecked());
    RunModal(dialog, [&] {
        DialogScript::run(&dialog, script);
        if (end == 0)
            DialogScript::run(&dialog, QStringLiteral("ok"));
        else if (end == 1)
            DialogScript::run(&dialog, QStringLiteral("cancel"));
        else if (end == 2)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // Checked inside the lambda, so it is the chosen ending that closed the dialog.
        QVERIFY(!dialog.isVisible());
    });
    // An exact comparison of doubles is fine here, as all the factors used have exact binary
    // forms.
    QCOMPARE(window.m_set, set);
}

// Nobody filled it: no paper row, zeros, fixed width and height, and OK
// refuses the width.
void tst_DocumentDialogs::unfilledPageSetup()
{
    RecordingDialogs dialogs;
    CPageDlgSetup dialog;
    QCOMPARE(dialog.size(), QSize(461, 262));
    RunModal(dialog, [&] {
        // OnInitDialog is not called, which is why the paper box is empty. The trailing - in the
        // script expects width and height to be disabled.
        DialogScript::run(&dialog, QStringLiteral("?paper= ?width=0- ?height=0- ?top=0 ?left=0 ?symmetric=clear ok open"));
        // The refused OK leaves the dialog open, so the script has to end it itself.
        dialog.reject();
    });
    QCOMPARE(dialogs.m_messages, QStringList{"DlgPageSetUpWarningMessage"});
    QCOMPARE(StandardPageInfo[3].strName, QStringLiteral("B4"));
    // Sizes are kept in hundredths of the value shown: 25000 reads as 250 in the width field.
    QCOMPARE(StandardPageInfo[3].nWidth, 25000);
    QCOMPARE(StandardPageInfo[3].nHeight, 35400);
}

// The custom row starts from the size of the row the dialog opened on; one
// opened on the custom row keeps the document's size until another row is
// chosen, and then starts from nothing.
void tst_DocumentDialogs::pageSetupCustomRow()
{
    CPageDlgSetup dialog;
    dialog.m_nPaperType = kCustomPageRow;
    dialog.m_nWidth = 12345;
    dialog.m_nHeight = 23456;
    // Carries the members set above into the controls, so it has to come after them.
    dialog.OnInitDialog();
    RunModal(dialog, [&] {
        // Opens on 12345 by 23456, shown as 123.45 by 234.56. B5 puts in its own 182 by 257 and
        // locks both fields; going back to the custom row unlocks them at 0, since the row the
        // dialog opened on has no fixed size to start from. The typed 100 by 150 comes back as
        // 10000 by 15000.
        DialogScript::run(&dialog, QStringLiteral("?paper=自定义大小 ?width=123.45 ?height=234.56 paper=B5 "
                                                  "?width=182- ?height=257- paper=自定义大小 ?width=0 ?height=0 "
                                                  "width=100 height=150 ok"));
    });
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_nWidth, 10000);
    QCOMPARE(dialog.m_nHeight, 15000);
    QCOMPARE(dialog.m_nPaperType, kCustomPageRow);
}

// Turning the page changes its picture only: the size stays the paper's.
void tst_DocumentDialogs::pageSetupOrientation()
{
    CPageDlgSetup dialog;
    dialog.m_nPaperType = 0;
    dialog.m_nWidth = 21000;
    dialog.m_nHeight = 29700;
    dialog.OnInitDialog();
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("picture"));
    QVERIFY(picture);
    // The size of the portrait picture listed in images_data; the landscape one has the two sides
    // swapped.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(34, 44));
    // The fields still read 210 by 297 and stay disabled after the turn, because the paper row
    // fixes them.
    DialogScript::run(&dialog, QStringLiteral("landscape ?width=210- ?height=297-"));
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(44, 34));
}

void tst_DocumentDialogs::hyperlinkBrowse_data()
{
    QTest::addColumn<QString>("answer"); // what the file dialog gives
    QTest::addColumn<QString>("path");

    // An empty answer stands for a cancelled file dialog and must leave the typed path alone.
    QTest::newRow("cancelled") << "" << "kept.txt";
    QTest::newRow("a file that does not exist") << "/nowhere/new.txt" << "/nowhere/new.txt";
}

void tst_DocumentDialogs::hyperlinkBrowse()
{
    QFETCH(QString, answer);
    QFETCH(QString, path);

    // The hook answers in place of the file dialog, which would otherwise wait for a user. The
    // answer is captured by value, so the stored function does not depend on this scope.
    CHyperLinkDialog::SetFileNameHook([answer](QWidget *) { return answer; });
    CHyperLinkDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("超级链接"));
    RunModal(dialog, [&] { DialogScript::run(&dialog, QStringLiteral("enable path=kept.txt browse ok")); });
    // The hook belongs to the class, not to this dialog. It is removed before the comparisons,
    // because a failing one returns at once and would leave it set for later tests.
    CHyperLinkDialog::SetFileNameHook(nullptr);
    QCOMPARE(dialog.m_strTargetPath, path);
    QCOMPARE(int(dialog.m_nLinkKind), 1);
    // Null and not merely empty: no text was ever assigned.
    QVERIFY(dialog.m_strExtraText.isNull());
}

void tst_DocumentDialogs::copyPictureOpening()
{
    CCopyRectPictureDialog dialog;
    dialog.m_nResolution = 96;
    dialog.OnInitDialog();
    // The dialog opens on 300 although the member was set to 96, and OK writes the 300 back.
    RunModal(dialog, [&] { DialogScript::run(&dialog, QStringLiteral("?resolution=300 clipboard file ok")); });
    QCOMPARE(dialog.m_nResolution, 300);
    QVERIFY(!dialog.m_bToClipboard);
    QVERIFY(dialog.m_bToFile);
}

void tst_DocumentDialogs::aboutBox()
{
    RecordingDialogs dialogs;
    QWidget window;
    // RunAbout returns with the box still open; the QPointer lets the test notice its deletion
    // later.
    QPointer<QDialog> box = dialogs.RunAbout(&window);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->parentWidget(), &window);
    QCOMPARE(box->windowTitle(), QStringLiteral("关于 Norlith Q-Compose"));
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("version"))->text(), QStringLiteral("版本 1.0.0"));
    const QLabel *icon = box->findChild<QLabel *>(QStringLiteral("icon"));
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    DialogScript::run(box, QStringLiteral("close"));
    // Closing hides the box at once, but it may be deleted only when events are processed, so the
    // check is retried.
    QTRY_VERIFY(!box);
}

void tst_DocumentDialogs::images_data()
{
    // Covers the pictures compiled into the resources, so a missing one or one with changed
    // dimensions fails under its own row name.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("portrait") << ":/DravixCore/images/pagevert.bmp" << QSize(34, 44);
    QTest::newRow("landscape") << ":/DravixCore/images/pagehorz.bmp" << QSize(44, 34);
    QTest::newRow("program icon") << ":/DravixCore/images/QuilletProg.ico" << QSize(64, 64);
    QTest::newRow("help") << ":/DravixCore/images/help-dra.bmp" << QSize(20, 20);
    QTest::newRow("new") << ":/DravixCore/images/new-dra.bmp" << QSize(16, 18);
    QTest::newRow("delete") << ":/DravixCore/images/delete-dra.bmp" << QSize(18, 18);
    QTest::newRow("up") << ":/DravixCore/images/up-dra.bmp" << QSize(18, 18);
    QTest::newRow("down") << ":/DravixCore/images/down-dra.bmp" << QSize(18, 18);
}

void tst_DocumentDialogs::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Checked before any pixel is read: a wrong size ends the test here, so the centre point below
    // lies inside the image, at (17, 22) for the 34 by 44 portrait.
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Transparent around the drawing, opaque inside it.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
}

QTEST_MAIN(tst_DocumentDialogs)
#include "tst_documentdialogs.moc"
