// The object-group and picture chooser over a tree of sample files: what
// its preview shows, what it hands back, what it leaves switched, and what
// the insert-file-object command makes of its answer.
#include "../dialogtestutil.h"
#include "choosertree.h"

#include "dialogs/insertdiskresourcedlg.h"
#include "dialogs/insertnewslideposdialog.h"
#include "dialogs/selectnlodialog.h"
#include "document/dialogquillet.h"
#include "document/dxdocument.h"
#include "document/dratypesetarea.h"
#include "document/filemessage.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "shapes/picture.h"
#include "solids/loadgroup.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QFileSystemModel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace {

// Texts of the file messages received so far, shared by all tests in the process. It only grows
// until a test clears it, so a test that counts messages has to clear it just before the step it
// measures, as emptyPreviews does.
QStringList s_fileMessages;

// Keeps the text alone; the kind and the first string are dropped, so the tests can count messages
// but cannot tell one kind from another.
void recordFileMessage(DXFileMessageKind, const QString &, const QString &text) { s_fileMessages << text; }

using ChooserTree::Tree;

// The preview's floating objects.
QVector<CDrawObject *> shown(CSelectNloDialog &chooser)
{
    // The vector comes back by value, so a list taken before a preview change keeps its old size.
    // The objects it points to are not copied, so read what you need from them before the next
    // OnChangePreview.
    return *chooser.PreviewDocument()->GetObjectList(0x40);
}

void select(CSelectNloDialog &chooser, const QString &path)
{
    // This only moves the tree's current index. The tests that look at the preview call
    // OnChangePreview themselves afterwards. A path the model does not know gives an invalid
    // index, which leaves nothing selected.
    chooser.Tree()->setCurrentIndex(chooser.Model()->index(path));
}

// The frame the preview fits into (0.01 mm): left and top 10 in, the text
// width less 20, the 249 pixels of the preview high.
QRect frameOf(CSelectNloDialog &chooser)
{
    // Worked out from the preview document rather than written as numbers, so the expected
    // positions follow the preview's own rectangle and pixel scale. The height is cut to a whole
    // number by the int cast, and the comparisons below rely on that same truncation.
    CDialogQuillet *preview = chooser.PreviewDocument();
    const QRect r = preview->GetRect();
    return QRect(r.left() + 10, r.top() + 10, r.width() - 20, int(preview->PixelToMM(249L)));
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared here, with each _data
// slot supplying the rows of the test it is named after. Tests build their own tree and chooser,
// but the file messages, the ruler switches and the float bar switch are static and carry over
// from one test to the next.
class tst_Choosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headers();
    void pictureEndings_data();
    void pictureEndings();
    void picturePreview_data();
    void picturePreview();
    void groupPreview_data();
    void groupPreview();
    void groupWithoutSavedGroup();
    void sameRowOtherFolder();
    void emptyPreviews_data();
    void emptyPreviews();
    void switchesRestored_data();
    void switchesRestored();
    void insertFileObject_data();
    void insertFileObject();
    void fileBrowser();
    void resourceFrame_data();
    void resourceFrame();
};

void tst_Choosers::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the remaining tests, so a text resource
    // that does not load shows up as one failure here and not as many wrong texts later.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    // Nothing takes the handler out again, so it records for the whole run, including messages
    // from tests that never look at them.
    DXSetFileMessageHandler(recordFileMessage);
}

void tst_Choosers::headers()
{
    MyQFileSystemModel model;
    const QStringList texts{QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("类型"),
                            QStringLiteral("修改日期")};
    for (int section = 0; section < 4; ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), texts[section]);
    // Section 4 is the first one past the four named columns and must give an invalid variant, not
    // an empty text.
    QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    // A missing decoration would convert to a null image of size 0 x 0, so the size check also
    // proves that there is one. The sampled pixel must then be fully transparent.
    const QImage blank = model.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QImage>();
    QCOMPARE(blank.size(), QSize(16, 1));
    QCOMPARE(qAlpha(blank.pixel(3, 0)), 0);
}

void tst_Choosers::pictureEndings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("group");
    // The mixed and upper case rows show that the ending is compared without regard to case. The
    // last three rows are neither picture nor group, and "/a/b.png.txt" shows that only the final
    // ending counts.
    QTest::newRow("jpeg mixed case") << "/a/b.JpEg" << true << false;
    QTest::newRow("tiff") << "/a/b.tiff" << true << false;
    QTest::newRow("ico") << "x.ICO" << true << false;
    QTest::newRow("group lower case") << "/a/b.dgo" << false << true;
    QTest::newRow("text") << "/a/b.txt" << false << false;
    QTest::newRow("ending only in the middle") << "/a/b.png.txt" << false << false;
    QTest::newRow("folder") << "/a/b" << false << false;
}

void tst_Choosers::pictureEndings()
{
    QFETCH(QString, path);
    QFETCH(bool, picture);
    QFETCH(bool, group);
    CSelectNloDialog chooser;
    // The path is set directly, so no file has to exist: both checks judge the name alone.
    // IsPictureExtension reads this member, while DXIsGroupFileName is handed the path and needs
    // no chooser.
    chooser.m_strFilePath = path;
    QCOMPARE(chooser.IsPictureExtension(), picture);
    QCOMPARE(DXIsGroupFileName(path), group);
}

void tst_Choosers::picturePreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fitWidth");  // the frame's width reached
    QTest::addColumn<bool>("fitHeight"); // the frame's height reached
    QTest::newRow("wider than the frame") << "wide.png" << true << false;
    QTest::newRow("higher than the frame") << "tall.jpg" << false << true;
    // Too large both ways: after the fit to the width it is still too high, so the height is
    // fitted as well. The final width may then be below the frame's, which is why only the height
    // is expected to be reached exactly.
    QTest::newRow("both: width, then height") << "big.TIF" << false << true;
    QTest::newRow("small: own size") << "small.png" << false << false;
}

void tst_Choosers::picturePreview()
{
    QFETCH(QString, file);
    QFETCH(bool, fitWidth);
    QFETCH(bool, fitHeight);
    Tree tree;
    QVERIFY(tree.ok);
    // The same picture class loads the file outside the chooser and gives the reference size, so
    // the sample files' dimensions need not be repeated here.
    CDrawObject_Geometry_Picture natural(4, 6000, 4000);
    QVERIFY(natural.LoadFromFile(tree.path(file)));
    CSelectNloDialog chooser;
    chooser.SetTreeRoot(tree.dir.path());
    select(chooser, tree.path(file));
    chooser.OnChangePreview();
    QCOMPARE(chooser.m_strFilePath, tree.path(file));
    const QVector<CDrawObject *> objects = shown(chooser);
    QCOMPARE(objects.size(), 1);
    auto *picture = dynamic_cast<CDrawObject_Geometry_Picture *>(objects[0]);
    QVERIFY(picture);
    const QRect frame = frameOf(chooser);
    const int w = picture->m_nWidth, h = picture->m_nHeight;
    // Holds for every row, including the ones that expect only one side to be reached: the other
    // side must not stick out of the frame.
    QVERIFY(w <= frame.width() && h <= frame.height());
    if (fitWidth)
        QCOMPARE(w, frame.width());
    if (fitHeight)
        QCOMPARE(h, frame.height());
    if (!fitWidth && !fitHeight)
        QCOMPARE(QSize(w, h), QSize(natural.m_nWidth, natural.m_nHeight));
    // The aspect ratio is kept (to the truncation) and the frame centred.
    QVERIFY(qAbs(double(w) / h - double(natural.m_nWidth) / natural.m_nHeight) < 0.02 * w / h);
    // The integer division matters: with 101 units to spare the offset is 50, and the odd unit
    // ends up on the far side.
    QCOMPARE(picture->m_nX, frame.left() + (frame.width() - w) / 2);
    QCOMPARE(picture->m_nY, frame.top() + (frame.height() - h) / 2);
    // The corner points are relative to the object, so the corner opposite the origin equals the
    // scaled size whatever m_nX and m_nY are. A picture resized without its points would fail
    // here.
    QCOMPARE(picture->m_ptPoints[2], QPoint(w, h));
    QCOMPARE(int(picture->GetTextRelation()), 0x40);
    QVERIFY(!chooser.PreviewDocument()->m_pFocusDrawObject);
}

void tst_Choosers::groupPreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wider");
    // The widths are those of the groups saved in the sample files, so they have to change
    // together with the sample tree.
    QTest::newRow("narrow: centred") << "narrow.dgo" << 3000 << false;
    QTest::newRow("broad: at the left edge") << "broad.DGO" << 50000 << true;
}

void tst_Choosers::groupPreview()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(bool, wider);
    Tree tree;
    QVERIFY(tree.ok);
    CSelectNloDialog chooser;
    chooser.SetTreeRoot(tree.dir.path());
    select(chooser, tree.path(file));
    chooser.OnChangePreview();
    const QVector<CDrawObject *> objects = shown(chooser);
    // The members and the saved group, unpacked; the placeholder is gone.
    QCOMPARE(objects.size(), 3);
    // The saved group comes last, after its two members, and the checks below depend on that
    // order.
    auto *group = dynamic_cast<CGeometryCombo *>(objects.last());
    QVERIFY(group);
    QCOMPARE(int(group->m_nWidth), width); // never scaled
    const QRect frame = frameOf(chooser);
    // The size used for placing, not the group's own size. The narrow group counts with its real
    // 3000 x 1500. The broad one, 50000 x 2000, counts as if shrunk to the frame: in a frame 5000
    // wide that is 5000 / 50000 * 2000 = 200 high, so it is centred vertically as a strip of 200
    // while it keeps its width of 50000.
    const int gw = wider ? frame.width() : width, gh = wider ? int(double(frame.width()) / width * 2000) : 1500;
    QCOMPARE(int(group->m_nX), frame.left() + (frame.width() - gw) / 2);
    QCOMPARE(int(group->m_nY), frame.top() + (frame.height() - gh) / 2);
    if (wider)
        QCOMPARE(int(group->m_nX), frame.left());
    // Moved with the group.
    QCOMPARE(objects[0]->m_nX - group->m_nX, 0);
    // The second member starts at half the group's width, 1500 for the narrow group and 25000 for
    // the broad one. A group moved without its members would break both differences.
    QCOMPARE(objects[1]->m_nX - group->m_nX, width / 2);
    // Unpacking must leave no trace in the preview document: no focused object, no temporary group
    // and no object waiting to be placed.
    QVERIFY(!chooser.PreviewDocument()->m_pFocusDrawObject);
    QVERIFY(!chooser.PreviewDocument()->m_pTempCombo);
    QVERIFY(!chooser.PreviewDocument()->m_pInsertDrawObject);
}

// A loaded file whose last object is no saved group has no size to place
// it by: refused, nothing shown.
void tst_Choosers::groupWithoutSavedGroup()
{
    CSelectNloDialog chooser;
    auto *group = new CDrawObject_Geometry_LoadGroup(4, 4000, 2000);
    // The group is filled by hand with a lone picture, so the last object in its list is not a
    // CGeometryCombo.
    group->m_areaGroup.m_arrFloatObject.append(new CDrawObject_Geometry_Picture(4, 100, 100));
    QVERIFY(!DXPreviewGroup(chooser.PreviewDocument(), group, frameOf(chooser)));
    QVERIFY(shown(chooser).isEmpty());
    // After a refusal the group still belongs to the caller, so the test deletes it.
    delete group;
}

// Each folder's picture is the first of its folder; the second one shows.
void tst_Choosers::sameRowOtherFolder()
{
    Tree tree;
    QVERIFY(tree.ok);
    CSelectNloDialog chooser;
    chooser.SetTreeRoot(tree.dir.path());
    const QModelIndex a = chooser.Model()->index(tree.path(QStringLiteral("one/a.png")));
    const QModelIndex b = chooser.Model()->index(tree.path(QStringLiteral("two/b.png")));
    // The precondition of the test: both files have the same row under different parents. A
    // chooser that compared only rows would take the second selection for no change and keep the
    // first picture.
    QCOMPARE(a.row(), b.row());
    select(chooser, tree.path(QStringLiteral("one/a.png")));
    chooser.OnChangePreview();
    QCOMPARE(shown(chooser).size(), 1);
    // The width is copied as a number because the next preview replaces the object it is read
    // from.
    const int first = shown(chooser)[0]->m_nWidth;
    select(chooser, tree.path(QStringLiteral("two/b.png")));
    chooser.OnChangePreview();
    QCOMPARE(chooser.m_strFilePath, tree.path(QStringLiteral("two/b.png")));
    QCOMPARE(shown(chooser).size(), 1);
    // Needs two/b.png to be wider than one/a.png in the sample tree; with equal widths a stale
    // preview could not be told from a new one.
    QVERIFY(shown(chooser)[0]->m_nWidth > first);
}

void tst_Choosers::emptyPreviews_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("messages");
    // A file of another type and a folder are ordinary selections and pass silently. Only a file
    // with the group ending whose content cannot be read is reported, and just once.
    QTest::newRow("text file") << "notes.txt" << 0;
    QTest::newRow("folder") << "one" << 0;
    QTest::newRow("malformed group") << "broken.DGO" << 1;
}

void tst_Choosers::emptyPreviews()
{
    QFETCH(QString, file);
    QFETCH(int, messages);
    Tree tree;
    QVERIFY(tree.ok);
    CSelectNloDialog chooser;
    chooser.SetTreeRoot(tree.dir.path());
    // A picture first, which the empty preview must clear.
    select(chooser, tree.path(QStringLiteral("small.png")));
    chooser.OnChangePreview();
    QCOMPARE(shown(chooser).size(), 1);
    // Cleared after the picture is shown and before the selection under test, so the count covers
    // that selection alone.
    s_fileMessages.clear();
    select(chooser, tree.path(file));
    chooser.OnChangePreview();
    QVERIFY(shown(chooser).isEmpty());
    // The path follows the selection even when there is nothing to show.
    QCOMPARE(chooser.m_strFilePath, tree.path(file));
    QCOMPARE(s_fileMessages.size(), messages);
}

void tst_Choosers::switchesRestored_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << "ok" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected);
    QTest::newRow("close") << "close" << int(QDialog::Rejected);
}

void tst_Choosers::switchesRestored()
{
    QFETCH(QString, end);
    QFETCH(int, result);
    // The two rulers start with different values, so a chooser that simply switched both on at the
    // end would fail. They have to be set before the chooser is built, because its constructor
    // already switches them off.
    CDXDraTypesetArea::m_bShowHorzRuler = true;
    CDXDraTypesetArea::m_bShowVertRuler = false;
    CDXConfig::setDeriveFloatBarEnable(true);
    CSelectNloDialog chooser;
    QVERIFY(!CDXConfig::s_deriveFloatBarShow);
    QVERIFY(!CDXDraTypesetArea::m_bShowHorzRuler);
    const int got = RunModal(chooser, [&] {
        QVERIFY(!CDXDraTypesetArea::m_bShowHorzRuler);
        // Escape and closing the window end the dialog without its buttons, so they are sent
        // straight to the widget; "ok" and "cancel" go through the script.
        if (end == QLatin1String("escape"))
            QTest::keyClick(&chooser, Qt::Key_Escape);
        else if (end == QLatin1String("close"))
            chooser.close();
        else
            DialogScript::run(&chooser, end);
    });
    QCOMPARE(got, result);
    // The chooser is still alive at this point, so the switches must come back when the dialog
    // ends and not only when it is destroyed.
    QVERIFY(CDXDraTypesetArea::m_bShowHorzRuler);
    QVERIFY(!CDXDraTypesetArea::m_bShowVertRuler);
    QVERIFY(CDXConfig::s_deriveFloatBarShow);
    // The switch is static, so the false set above would otherwise reach the tests that follow.
    CDXDraTypesetArea::m_bShowVertRuler = true;
}

void tst_Choosers::insertFileObject_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("classId"); // 0: nothing pending
    // The class of the object left pending tells the two kinds apart: 996 for a loaded group, 994
    // for a picture.
    QTest::newRow("group") << "narrow.dgo" << 996;
    QTest::newRow("picture") << "tall.jpg" << 994;
    QTest::newRow("text file") << "notes.txt" << 0;
    QTest::newRow("folder") << "two" << 0;
    QTest::newRow("malformed group") << "broken.DGO" << 0;
}

// The command runs the chooser; the chosen file waits to be placed.
void tst_Choosers::insertFileObject()
{
    QFETCH(QString, file);
    QFETCH(int, classId);
    Tree tree;
    QVERIFY(tree.ok);
    RecordingDialogs dialogs;
    CDXDraTypesetArea root;
    root.NewFile();
    // InsertFileObject builds the chooser itself, so the test can only reach it once it is open.
    // The second function gets the dialog there, points it at the sample tree, selects the file
    // and ends it.
    RunModalExec([&] { root.InsertFileObject(); return 0; }, [&](QDialog *dialog) {
        auto *chooser = qobject_cast<CSelectNloDialog *>(dialog);
        QVERIFY(chooser);
        chooser->SetTreeRoot(tree.dir.path());
        select(*chooser, tree.path(file));
        // OnChangePreview is not called here, so OK itself has to work from the current selection.
        DialogScript::run(chooser, QStringLiteral("ok"));
    });
    CGeometryObject *pending = root.m_pInsertDrawObject;
    // No pending object counts as class 0, which lets the rows that insert nothing share this
    // comparison; they end right after it.
    QCOMPARE(pending ? pending->GetClass() : 0, classId);
    if (!pending)
        return;
    QCOMPARE(int(pending->GetTextRelation()), 0x40);
    QCOMPARE(pending->m_pParent, static_cast<CDrawObject *>(&root));
    if (classId == 996) {
        // The pending group measures 4000 x 2000 although the group saved in narrow.dgo is 3000 x
        // 1500; its own size does not come from the file.
        QCOMPARE(QSize(pending->m_nWidth, pending->m_nHeight), QSize(4000, 2000));
        QCOMPARE(static_cast<CDrawObject_Geometry_LoadGroup *>(pending)->LoadedObjects().size(), 3);
    } else {
        CDrawObject_Geometry_Picture natural(4, 6000, 4000);
        QVERIFY(natural.LoadFromFile(tree.path(file)));
        QCOMPARE(QSize(pending->m_nWidth, pending->m_nHeight), QSize(natural.m_nWidth, natural.m_nHeight));
    }
    // Taken off the document before the delete, so the document, which is destroyed later, holds
    // no pointer to a freed object.
    root.m_pInsertDrawObject = nullptr;
    delete pending;
}

// A clicked picture shows at its own size from the corner, cut at the
// frame; a folder or a file without a picture empties the preview.
void tst_Choosers::fileBrowser()
{
    Tree tree;
    QVERIFY(tree.ok);
    CInsertNewSlidePosDialog browser;
    const auto clickOn = [&](const char *name) {
        // The signal is emitted directly, so the preview must react to the click itself; the
        // current index is not moved.
        emit browser.Tree()->clicked(browser.Model()->index(tree.path(QLatin1String(name))));
    };
    clickOn("wide.png");
    QVERIFY(!browser.Preview()->pixmap(Qt::ReturnByValue).isNull());
    // The label keeps the whole 800 x 100 pixmap although it is only 291 x 251 itself. The cut
    // comes from the label's size and its top left alignment, not from scaling, so 509 columns on
    // the right stay out of sight.
    QCOMPARE(browser.Preview()->pixmap(Qt::ReturnByValue).size(), QSize(800, 100));
    QCOMPARE(browser.Preview()->size(), QSize(291, 251));
    QCOMPARE(browser.Preview()->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // Each click that must empty the preview follows one that filled it, so an ignored click would
    // leave the old pixmap and fail.
    clickOn("one");
    QVERIFY(browser.Preview()->pixmap(Qt::ReturnByValue).isNull());
    clickOn("small.png");
    QCOMPARE(browser.Preview()->pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    clickOn("notes.txt");
    QVERIFY(browser.Preview()->pixmap(Qt::ReturnByValue).isNull());
    RunModal(browser, [&] { DialogScript::run(&browser, QStringLiteral("ok")); });
    QCOMPARE(browser.result(), int(QDialog::Accepted));
}

void tst_Choosers::resourceFrame_data()
{
    QTest::addColumn<bool>("init");
    QTest::newRow("initialised") << true;
    QTest::newRow("never initialised") << false;
}

// Built and destroyed clean (the sanitizer sees a double free); its lists
// stay empty and its folder is the relative resource folder.
void tst_Choosers::resourceFrame()
{
    QFETCH(bool, init);
    // The document lives on the stack and outlasts the dialog that is given its address, which is
    // deleted at the end of the test.
    CDXDocument owner;
    auto *dialog = new CInsertDiskResourceDlg(3, &owner);
    if (init) {
        // The resource folder and the preview's typeset area are checked only after this call; the
        // checks below the branch must hold without it too.
        dialog->OnInitDialog();
        QCOMPARE(dialog->ResourceFolder(), QStringLiteral("resource\\"));
        QVERIFY(dialog->PreviewView()->m_pTypesetArea);
    }
    // The lists are looked up by object name in both rows, so the constructor has to create them
    // under these names; findChild gives null for a name it does not find.
    QCOMPARE(dialog->findChild<QListWidget *>(QStringLiteral("categories"))->count(), 0);
    QCOMPARE(dialog->findChild<QTreeWidget *>(QStringLiteral("files"))->topLevelItemCount(), 0);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("选择分类资源"));
    QVERIFY(!dialog->IsPictureExtension());
    delete dialog;
}

QTEST_MAIN(tst_Choosers)
#include "tst_choosers.moc"
