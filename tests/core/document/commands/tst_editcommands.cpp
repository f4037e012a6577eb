// Cut, find by example, the hyperlink command, the slide transition, the
// rectangle-to-picture copy and the states of commands without a dialog.
#include "roottextutil.h"

#include "document/dialogquillet.h"
#include "document/dxdocument.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "foundation/hyperlink.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest>

#include <memory>

namespace {

// Plays the dialogs for finding by example and for saving a picture. A test fills the members
// first; the overrides count their runs and hand the values over.
class EditDialogs : public FakeDialogs
{
public:
    bool RunFindObject(tagFindObjectDialogData &data, QVector<CDrawObject *> &samples) override
    {
        ++m_runs[FindObject];
        // A cancelled dialog returns before it touches the direction or the samples.
        if (!m_bAccept)
            return false;
        data.byDirection = m_byDirection;
        // New boxes are made for each run, and this class keeps no pointer to them: they pass to
        // the caller through the list.
        for (int id : m_findClasses)
            samples.append(new Box(id));
        return true;
    }
    bool RunCopyRectPicture(tagCopyRectPictureDialogData &data) override
    {
        ++m_runs[CopyRectPicture];
        // The whole structure is replaced, also when the dialog is refused. The caller has to go
        // by the return value and not by the data.
        data = m_picture;
        return m_bAccept;
    }
    QString GetSavePictureFileName() override { return m_strFile; }

    quint8 m_byDirection = 0;
    QVector<int> m_findClasses{100};
    tagCopyRectPictureDialogData m_picture;
    QString m_strFile;
};

// A box in front of the root's text with its top at y.
Box *rootBox(CDXDraTypesetArea &root, int y, int id = 100)
{
    auto *b = new Box(id);
    b->place(1000, y, 500, 500);
    b->m_pParent = &root;
    b->m_byTextRelation = 0x40;
    // Appended directly, not through a command, so the undo history stays empty and a test can
    // count its own steps from 0.
    root.m_arrFloatObject.append(b);
    return b;
}

// Twelve short paragraphs on pages of 20 mm, the document's slide
// transition a click or 4 seconds.
void setSlidePages(CDXDraTypesetArea &root)
{
    // The page height has to be set before setRootText(), which lays the text out. Twelve
    // paragraphs on such low pages give several pages.
    root.m_bySlideSwitchMode = 1;
    root.m_bySlideSwitchSeconds = 4;
    root.m_nPageHeight = 2000;
    QStringList paras;
    for (int i = 0; i < 12; ++i)
        paras << QStringLiteral("p%1").arg(i);
    setRootText(root, paras, QVector<int>(12, 0));
}

// Takes its text by value because replace() works in place; the caller's text isn't touched.
QString marks(QString text) { return text.replace(QChar(13), QLatin1Char('|')); }

} // namespace

// The start and end of each text link of the root, in list order.
static QVector<int> textLinkRanges(CDXDraTypesetArea &root)
{
    QVector<int> r;
    for (tagHyperLink *l : qAsConst(root.m_listHyperLink))
        r << l->m_nStart << l->m_nEnd;
    return r;
}

class tst_EditCommands : public QObject
{
    Q_OBJECT

private slots:
    void cut_data();
    void cut();
    void cutWithoutCopy_data();
    void cutWithoutCopy();
    void cutObject();
    void find_data();
    void find();
    void textLink_data();
    void textLink();
    void textLinksInTextOrder();
    void objectLink_data();
    void objectLink();
    void embeddedTextLink();
    void dialogQuillet();
    void state_data();
    void state();
    void slideSwitch_data();
    void slideSwitch();
    void slideOfVanishedPage_data();
    void slideOfVanishedPage();
    void rectPicture_data();
    void rectPicture();
    void objectPicture();
    void pictureFile_data();
    void pictureFile();
};

// The anchor and the caret may stand in either order. When paragraph ends are removed, the joined
// paragraph takes the id of the last one: in "aa|bb|cc|" the cut from 1 to 7 leaves "ac|" with
// 60002, the id of "cc".
void tst_EditCommands::cut_data()
{
    QTest::addColumn<QStringList>("paras");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");       // '|' for paragraph ends
    QTest::addColumn<QVector<int>>("idsAfter");
    QTest::addColumn<QString>("copied");

    QTest::newRow("within a paragraph") << QStringList{"hello world"} << QVector<int>{0} << 0 << 5 << " world|"
                                        << QVector<int>{0} << "hello";
    QTest::newRow("selected backwards") << QStringList{"hello world"} << QVector<int>{0} << 11 << 5 << "hello|"
                                        << QVector<int>{0} << " world";
    // The paragraphs after a removed paragraph end keep their formats.
    const QStringList three{"aa", "bb", "cc"};
    const QVector<int> ids{60000, 60001, 60002};
    QTest::newRow("from the start over a paragraph end") << three << ids << 0 << 4 << "b|cc|"
                                                         << QVector<int>{60001, 60002} << "aa\rb";
    QTest::newRow("a whole paragraph") << three << ids << 0 << 3 << "bb|cc|" << QVector<int>{60001, 60002} << "aa\r";
    QTest::newRow("inside over two paragraph ends") << three << ids << 1 << 7 << "ac|" << QVector<int>{60002}
                                                    << "a\rbb\rc";
}

// Cuts a text selection, then checks the clipboard, the remaining text and the ids. Undo must
// bring back the selection as well as the text, so the anchor and the caret are compared too.
void tst_EditCommands::cut()
{
    QFETCH(QStringList, paras);
    QFETCH(QVector<int>, ids);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, after);
    QFETCH(QVector<int>, idsAfter);
    QFETCH(QString, copied);

    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, paras, ids);
    root.m_nBlockStart = anchor;
    root.m_nCaretPos = caret;
    const QString before = root.m_strText;

    root.OnCut();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(marks(root.m_strText), after);
    QCOMPARE(paragraphIds(root), idsAfter);
    QCOMPARE(root.m_nBlockStart, qint64(-1));

    root.OnUndo();
    QCOMPARE(root.m_strText, before);
    QCOMPARE(paragraphIds(root).size(), ids.size());
    QCOMPARE(root.m_pCurTypesetArea, static_cast<CDXTypesetArea *>(&root));
    QCOMPARE(root.m_nCaretPos, qint64(caret));
    QCOMPARE(root.m_nBlockStart, qint64(anchor));
    // Copying, removing the text and dropping the selection must not leave more than one record.
    QVERIFY2(!root.m_undoHistory.CanUndo(), "the cut is one undo step");

    root.OnRedo();
    QCOMPARE(marks(root.m_strText), after);
}

void tst_EditCommands::cutWithoutCopy_data()
{
    QTest::addColumn<bool>("derived");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("an object built from another") << true;
}

// Covers two cases in which a cut must do nothing at all: no selection, and a focused object that
// is derived from another. Text, objects, clipboard and history are all compared.
void tst_EditCommands::cutWithoutCopy()
{
    QFETCH(bool, derived);
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});
    root.m_nCaretPos = 1;
    Box *parent = rootBox(root, 1000);
    Box *child = rootBox(root, 2000);
    if (derived) {
        // A derivation is entered on both sides, in the child and in the parent. Both entries are
        // made by hand here, so both are removed by hand at the end.
        child->m_arrDeriveParent.append(parent);
        parent->m_arrDeriveChild.append(child);
        root.m_pFocusDrawObject = child;
    }
    // A known text goes on the clipboard first, so that a copy made before the cut was turned down
    // would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    root.OnCut();

    QCOMPARE(root.m_strText, QStringLiteral("hello\r"));
    QCOMPARE(root.m_arrFloatObject.size(), 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(root.m_undoHistory.Count(), 0);
    child->m_arrDeriveParent.clear();
    parent->m_arrDeriveChild.clear();
    root.m_pFocusDrawObject = nullptr;
}

void tst_EditCommands::cutObject()
{
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});
    Box *box = rootBox(root, 1000);
    root.m_pFocusDrawObject = box;

    root.OnCut();
    // An object is copied in the program's own format; this looks for that format's name and not
    // for text.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("__cfDravix")));
    QVERIFY(root.m_arrFloatObject.isEmpty());
    root.OnUndo();
    QCOMPARE(root.m_arrFloatObject.size(), 1);
    QCOMPARE(root.m_strText, QStringLiteral("hello\r"));
}

// Matches come in the order of their position on the page, not in the order of the list. The boxes
// are filed at -500, 2000, 1000, yet the search forward expects 1000 and then 2000.
void tst_EditCommands::find_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QVector<int>>("classes");   // sample classes
    QTest::addColumn<QVector<int>>("found");     // box tops relative to the caret line, in order

    // Boxes of class 100 at -500, +2000, +1000 and one of class 200 at +1500.
    QTest::newRow("forward from the caret") << 0 << QVector<int>{100} << QVector<int>{1000, 2000};
    QTest::newRow("backward from the caret") << 1 << QVector<int>{100} << QVector<int>{-500};
    QTest::newRow("whole document from the top") << 2 << QVector<int>{100} << QVector<int>{-500, 1000, 2000};
    QTest::newRow("first sample that matches") << 0 << QVector<int>{300, 200} << QVector<int>{1500};
    QTest::newRow("no sample matches") << 2 << QVector<int>{300} << QVector<int>{};
    QTest::newRow("no samples") << 2 << QVector<int>{} << QVector<int>{};
}

// Runs the find command once and then continues until the message for a miss appears. The tops of
// the focused boxes, taken relative to the caret's line, must be the expected ones in the expected
// order.
void tst_EditCommands::find()
{
    QFETCH(int, direction);
    QFETCH(QVector<int>, classes);
    QFETCH(QVector<int>, found);
    Doc d;
    EditDialogs dialogs;
    dialogs.m_byDirection = quint8(direction);
    dialogs.m_findClasses = classes;
    CDXDraTypesetArea &root = d.root();
    QStringList paras;
    for (int i = 0; i < 8; ++i)
        paras << QStringLiteral("line %1").arg(i);
    setRootText(root, paras, QVector<int>(8, 0));
    root.m_nCaretPos = root.m_strText.indexOf(QStringLiteral("line 5"));
    // The line position is relative to the root, so the root's top is added to make it comparable
    // with the boxes' rectangles.
    const long ref = root.GetLineYPos(root.GetLineNo(unsigned(root.m_nCaretPos))) + root.GetRect().top();
    // The first box is placed 500 above the line and would otherwise start above the top of the
    // page.
    QVERIFY(ref > 500);
    for (int offset : {-500, 2000, 1000})
        rootBox(root, int(ref) + offset);
    rootBox(root, int(ref) + 1500, 200);
    // This flag is static. A value left by an earlier search must not make the first call continue
    // that one.
    CDXDraTypesetArea::m_fContinueFindOrReplace = 0;

    root.OnEditFind();
    QVector<int> seen;
    // Five steps are enough for three matches and the miss after them. The limit also ends the
    // loop if the search never reports a miss.
    for (int step = 0; step < 5 && dialogs.m_messages.isEmpty(); ++step) {
        if (step > 0)
            root.OnEditContinue(false);
        // A miss keeps the focus on the last match, so without the check of the messages that
        // match would be entered twice.
        if (dialogs.m_messages.isEmpty() && root.m_pFocusDrawObject)
            seen.append(int(root.m_pFocusDrawObject->GetRect().top() - ref));
    }
    QCOMPARE(seen, found);
    QCOMPARE(dialogs.m_messages, QStringList{"CDXDraTypesetAreaIDS_OBJECT_NOT_FIND"});
    // The miss leaves the last match focused.
    if (!found.isEmpty())
        QCOMPARE(int(root.m_pFocusDrawObject->GetRect().top() - ref), found.last());
    QCOMPARE(int(CDXDraTypesetArea::m_fFindDirection), direction);
    CDXDraTypesetArea::m_fContinueFindOrReplace = 0;
    root.m_pFocusDrawObject = nullptr;
}

// The text is "hello world", the object at 11 and the paragraph end at 12. Ranges leave out their
// end: the contents at 0..6 include character 5, so the selection 5..6 lies in them and the dialog
// isn't opened.
void tst_EditCommands::textLink_data()
{
    QTest::addColumn<int>("anchor");        // -1: no selection
    QTest::addColumn<int>("caret");
    QTest::addColumn<QVector<int>>("existing"); // start, end of a link already there
    QTest::addColumn<bool>("contents");     // "hello" is the table of contents
    QTest::addColumn<int>("answer");        // the dialog's kind
    QTest::addColumn<int>("runs");
    QTest::addColumn<QVector<int>>("links"); // start, end pairs afterwards

    // Text: "hello world" with an embedded object at 11.
    QTest::newRow("new link on a selection") << 0 << 5 << QVector<int>{} << false << 1 << 1 << QVector<int>{0, 5};
    QTest::newRow("caret outside every link") << -1 << 2 << QVector<int>{6, 9} << false << 1 << 0 << QVector<int>{6, 9};
    // Kind 0 means no link. The caret alone, at 7 within 6..9, is enough to choose the link that
    // is taken away.
    QTest::newRow("caret in a link, switched off") << -1 << 7 << QVector<int>{6, 9} << false << 0 << 1 << QVector<int>{};
    // The selection 4..8 overlaps the link at 6..10. The old link isn't kept or cut short but
    // gives way to one at 4..8.
    QTest::newRow("overlapping link moves") << 4 << 8 << QVector<int>{6, 10} << false << 1 << 1 << QVector<int>{4, 8};
    QTest::newRow("only an object selected") << 11 << 12 << QVector<int>{} << false << 1 << 0 << QVector<int>{};
    QTest::newRow("inside the table of contents") << 1 << 3 << QVector<int>{} << true << 1 << 0 << QVector<int>{};
    QTest::newRow("ending at the table of contents") << 5 << 6 << QVector<int>{} << true << 1 << 0 << QVector<int>{};
    QTest::newRow("cancelled") << 0 << 5 << QVector<int>{} << false << -1 << 1 << QVector<int>{};
}

void tst_EditCommands::textLink()
{
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QVector<int>, existing);
    QFETCH(bool, contents);
    QFETCH(int, answer);
    QFETCH(int, runs);
    QFETCH(QVector<int>, links);

    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello world"}, {0});
    root.m_nCaretPos = 11;
    root.InsertEmbedObjectAtCaret(new Box);
    // Inserting the object left a record behind. The history is cleared so that the counts below
    // belong to the link command alone.
    root.m_undoHistory.Clear();
    auto linkRanges = [&] { return textLinkRanges(root); };
    if (!existing.isEmpty()) {
        auto *l = new tagHyperLink;
        l->m_nKind = 1;
        l->m_nStart = existing.at(0);
        l->m_nEnd = existing.at(1);
        l->m_strTarget = QStringLiteral("http://old");
        root.m_listHyperLink.append(l);
    }
    if (contents) {
        root.m_nContentStart = 0;
        root.m_nContentEnd = 6;
    }
    root.m_nBlockStart = anchor;
    root.m_nCaretPos = caret;
    d.dialogs.m_bAccept = answer >= 0;
    // The kind is unsigned and -1 would turn into 255. The value isn't used in that row, as the
    // dialog is cancelled.
    d.dialogs.m_link.nKind = quint8(std::max(answer, 0));
    d.dialogs.m_link.strTarget = QStringLiteral("http://new");
    const QVector<int> before = linkRanges();

    root.OnPropertyHyperlink();

    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::HyperLink), runs);
    QCOMPARE(linkRanges(), links);
    // If the dialog opens on a link that exists, it must be given that link's kind and target, not
    // empty fields.
    if (runs && !existing.isEmpty()) {
        QCOMPARE(int(d.dialogs.m_linkIn.nKind), 1);
        QCOMPARE(d.dialogs.m_linkIn.strTarget, QStringLiteral("http://old"));
    }
    // The history must hold one record if the links changed and none otherwise. A cancelled or
    // refused command thus leaves nothing to undo.
    if (links != before) {
        QCOMPARE(root.m_undoHistory.Count(), 1);
        root.OnUndo();
        QCOMPARE(linkRanges(), before);
        root.OnRedo();
        QCOMPARE(linkRanges(), links);
    } else {
        QCOMPARE(root.m_undoHistory.Count(), 0);
    }
    root.m_nContentStart = root.m_nContentEnd = -1;
}

// Links made in any order stand in the order of the text: a selection
// over a link found behind another still moves that link, and undo takes
// out the link that was made.
void tst_EditCommands::textLinksInTextOrder()
{
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello world"}, {0});
    root.m_undoHistory.Clear();
    auto linkRanges = [&] { return textLinkRanges(root); };
    d.dialogs.m_link.nKind = 1;
    d.dialogs.m_link.strTarget = QStringLiteral("http://new");
    auto linkSelection = [&](int from, int to) {
        root.m_nBlockStart = from;
        root.m_nCaretPos = to;
        root.OnPropertyHyperlink();
    };
    linkSelection(6, 9);
    linkSelection(0, 3);
    QCOMPARE(linkRanges(), (QVector<int>{0, 3, 6, 9}));
    // The selection 1..2 lies inside the link at 0..3, which was made second but stands first.
    // That link shrinks to 1..2, and the one at 6..9 is left alone.
    linkSelection(1, 2);
    QCOMPARE(linkRanges(), (QVector<int>{1, 2, 6, 9}));
    root.OnUndo();
    QCOMPARE(linkRanges(), (QVector<int>{0, 3, 6, 9}));
    // This takes out the link at 0..3, which was made last. Removing the last entry of the list
    // would have taken 6..9 instead.
    root.OnUndo();
    QCOMPARE(linkRanges(), (QVector<int>{6, 9}));
    root.OnRedo();
    QCOMPARE(linkRanges(), (QVector<int>{0, 3, 6, 9}));
}

void tst_EditCommands::objectLink_data()
{
    QTest::addColumn<bool>("embed");
    QTest::addColumn<int>("media"); // entries afterwards
    QTest::newRow("link to a path carries no bytes") << false << 0;
    QTest::newRow("embedded target") << true << 1;
}

// Sets a link on an object, switches it off and steps through undo and redo. The embedded bytes
// have to come and go with the link.
void tst_EditCommands::objectLink()
{
    QFETCH(bool, embed);
    QFETCH(int, media);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();

    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});
    // A class the factory builds, so that the undo copy carries the link.
    auto *box = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(989));
    // The cast gives null if the factory returns nothing or another kind of object, and the lines
    // below use the pointer directly.
    QVERIFY(box);
    box->m_pParent = &root;
    box->m_byTextRelation = 0x40;
    root.m_arrFloatObject.append(box);
    root.m_pFocusDrawObject = box;
    d.dialogs.m_link.nKind = embed ? 2 : 1;
    d.dialogs.m_link.bEmbed = embed;
    d.dialogs.m_link.strTarget = file.fileName();
    d.dialogs.m_link.strSecond = QStringLiteral("second");

    root.OnPropertyHyperlink();
    QVERIFY(box->m_pHyperLink);
    QCOMPARE(int(box->m_pHyperLink->m_nKind), embed ? 2 : 1);
    QCOMPARE(box->m_pHyperLink->m_strSecond, QStringLiteral("second"));
    QCOMPARE(root.m_listEmbedHyperLinkMedia.size(), media);

    // Switched off, the link goes; undo brings it back.
    d.dialogs.m_link = tagHyperLinkDialogData();
    root.OnPropertyHyperlink();
    QCOMPARE(int(d.dialogs.m_linkIn.nKind), embed ? 2 : 1);
    QCOMPARE(d.dialogs.m_linkIn.bEmbed, embed);
    QVERIFY(!box->m_pHyperLink);
    // The link was the only one to use the entry, so the stored bytes go with it.
    QCOMPARE(root.m_listEmbedHyperLinkMedia.size(), 0);
    root.OnUndo();
    // The undo puts a copy of the object into the list, so the old pointer can't be used any more
    // and the object is fetched again. value(0) gives null for an empty list, which the next check
    // catches.
    auto *restored = dynamic_cast<CGeometryObject *>(root.m_arrFloatObject.value(0));
    QVERIFY(restored && restored->m_pHyperLink);
    QCOMPARE(restored->m_pHyperLink->m_strTarget, file.fileName());
    // An embedded target comes back with the link, though the file is gone.
    QVERIFY(file.remove());
    const int entry = root.GetEmbedHyperLinkMedia(restored->m_pHyperLink);
    QCOMPARE(entry >= 0, embed);
    if (embed)
        QCOMPARE(root.m_listEmbedHyperLinkMedia.at(entry).m_Data, QByteArray("RIFF"));
    root.OnRedo();
    QVERIFY(!restored->m_pHyperLink);
    root.OnUndo();
    QCOMPARE(root.GetEmbedHyperLinkMedia(restored->m_pHyperLink) >= 0, embed);
    root.m_pFocusDrawObject = nullptr;
}

// Undo and redo of a text link keep it listed with the bytes it embedded,
// also once the files are gone.
void tst_EditCommands::embeddedTextLink()
{
    QTemporaryDir dir;
    // The file is closed when f goes out of scope, so the bytes are written out before the path is
    // used.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString first = write(QStringLiteral("a.wav"), "RIFF");
    const QString second = write(QStringLiteral("b.wav"), "WAVE");
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello world"}, {0});
    // The bytes embedded for the first link. No link and a link without an entry both give an
    // empty array, which can't be mistaken for "RIFF" or "WAVE".
    auto embedded = [&]() -> QByteArray {
        const int i = root.m_listHyperLink.isEmpty() ? -1 : root.GetEmbedHyperLinkMedia(root.m_listHyperLink.first());
        return i >= 0 ? root.m_listEmbedHyperLinkMedia.at(i).m_Data : QByteArray();
    };
    d.dialogs.m_link.nKind = 2;
    d.dialogs.m_link.bEmbed = true;
    d.dialogs.m_link.strTarget = first;
    root.m_nBlockStart = 0;
    root.m_nCaretPos = 5;
    root.OnPropertyHyperlink();
    QCOMPARE(embedded(), QByteArray("RIFF"));

    // Another target for the same link.
    d.dialogs.m_link.strTarget = second;
    // There is no selection now. The caret at 2 is inside the link at 0..5, so that link is
    // changed and no second one is made.
    root.m_nBlockStart = -1;
    root.m_nCaretPos = 2;
    root.OnPropertyHyperlink();
    QCOMPARE(root.m_listHyperLink.size(), 1);
    QCOMPARE(embedded(), QByteArray("WAVE"));
    // The bytes of the old target must leave the list, or each change of target would add another
    // entry to the document.
    QCOMPARE(root.m_listEmbedHyperLinkMedia.size(), 1);
    // With both files gone, undo and redo can get the bytes only from their own records.
    QVERIFY(QFile::remove(first));
    QVERIFY(QFile::remove(second));

    root.OnUndo();
    QCOMPARE(root.m_listHyperLink.first()->m_strTarget, first);
    QCOMPARE(embedded(), QByteArray("RIFF"));
    root.OnUndo();
    QVERIFY(root.m_listHyperLink.isEmpty());
    root.OnRedo();
    QCOMPARE(embedded(), QByteArray("RIFF"));
    root.OnRedo();
    QCOMPARE(embedded(), QByteArray("WAVE"));
}

// Checks that the text area used inside dialogs has no margins, gaps or rulers, fits its width to
// the given rectangle and draws text laid out by hand.
void tst_EditCommands::dialogQuillet()
{
    CDXDocument view;
    CDialogQuillet area(&view, QRect(10, 10, 200, 100));
    QCOMPARE(area.m_nPageWidth, qint32(area.PixelToMM(200)));
    // The page is made so high that the text of a dialog doesn't meet a page end.
    QCOMPARE(area.m_nPageHeight, qint32(0x40000000));
    QCOMPARE(area.m_nLeftMargin + area.m_nRightMargin + area.m_nTopMargin + area.m_nBottomMargin, 0);
    QCOMPARE(area.m_nScrollX + area.m_nScrollY + area.m_nPageLeftGap + area.m_nPageGap, 0);
    QCOMPARE(area.GetVertRulerWidth() + area.GetHorzRulerHeight(), 0);
    QVERIFY(!area.AdjustViewport());
    // The flag is set and then must read as not set: this area doesn't take part in tracking
    // changes.
    area.SetModifiedFlag(true);
    QVERIFY(!area.IsModified());

    auto *font = new CFontDescr;
    font->m_Font = QFont(TestFonts::latin());
    font->m_Font.setPointSizeF(12.0);
    area.m_arrFontDescr.append(font);
    area.m_strText = QStringLiteral("Ab") + QChar(13);
    // One font index per character, the paragraph end included; 0 is the font appended above. The
    // paragraph's end is given as 3, one past its last character at 2.
    area.m_arrwFontDsr = QVector<quint16>(3, 0);
    area.m_arrdwEndCharOfPara = {3};
    area.Typeset(DX_TYPESET_ALL, -1);
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read from the image.
        QPainter painter(&image);
        area.OnDraw(painter, nullptr);
    }
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY2(inked, "the area's text is drawn");
    // The font was made by the test, which also deletes it. The list is emptied so that the area
    // isn't left with a pointer to a deleted font.
    qDeleteAll(area.m_arrFontDescr);
    area.m_arrFontDescr.clear();
}

void tst_EditCommands::state_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::newRow("find next") << 9020 << int(CDXCommandDialogs::FindObject);
    QTest::newRow("font") << 9038 << int(CDXCommandDialogs::Font);
    QTest::newRow("paragraph") << 9039 << int(CDXCommandDialogs::Paragraph);
    QTest::newRow("hyperlink") << 9053 << int(CDXCommandDialogs::HyperLink);
    QTest::newRow("object properties") << 9051 << int(CDXCommandDialogs::ObjectProperty);
}

// Updates the menu twice, with the command's dialog offered and then refused. All else stays the
// same, so a change of state can come only from the dialog.
void tst_EditCommands::state()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    Doc d;
    CDXDocument view;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});
    QMap<int, bool> reported;
    // The signal carries several kinds of report. Only those of type 1, the enabled state, are
    // recorded.
    QObject::connect(&view, &CDXDocument::updateMenuSlotToUI, [&](bool value, ushort command, int type) {
        if (type == 1)
            reported[command] = value;
    });
    root.m_pDocument = &view;
    // Every one of the commands could run now, but for its dialog.
    CDXDraTypesetArea::m_fContinueFindOrReplace = 1;
    root.m_nBlockStart = 0;
    root.m_nCaretPos = 3;
    // Only the properties command needs a focused object. The other commands work on the text
    // selection, so they get none.
    Box *box = id == 9051 ? rootBox(root, 1000) : nullptr;
    root.m_pFocusDrawObject = box;

    root.MenuStateUpdate();
    QVERIFY(reported.contains(id));
    QVERIFY2(reported.value(id), "offered dialog");
    d.dialogs.m_refused.insert(kind);
    // Without this the state from the first update would still be there, and a command that wasn't
    // reported again would look enabled.
    reported.clear();
    root.MenuStateUpdate();
    // The default of true makes a missing report fail as well: the command has to be reported, and
    // as disabled.
    QVERIFY2(!reported.value(id, true), "a command without its dialog reports disabled");
    // Commands without a dialog are not affected.
    QVERIFY(reported.value(9015));

    CDXDraTypesetArea::m_fContinueFindOrReplace = 0;
    root.m_pFocusDrawObject = nullptr;
    // The view is declared after the document and is destroyed first, so the root must let go of
    // it here.
    root.m_pDocument = nullptr;
}

void tst_EditCommands::slideSwitch_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("useDefault");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("pageAfter");    // the caret's page pair
    QTest::addColumn<int>("otherAfter");   // another page's pair
    QTest::addColumn<int>("defaultAfter"); // the document default pair

    // A pair packs the mode into the low byte and the seconds into the high byte. Mode 1 changes
    // on a click, mode 2 doesn't, and 0 seconds means no timing. A click or 4 seconds is 1 + 4 *
    // 256 = 1025.
    const int start = 1 | (4 << 8); // the pages' and the default's pair before
    // A page pair of 0 means that the page follows the document default. The click and timing
    // choices of the dialog don't count then.
    QTest::newRow("current page, default on") << 2 << true << true << true << 0 << start << start;
    QTest::newRow("current page, no click, timed") << 2 << false << false << true << (2 | (7 << 8)) << start << start;
    // Scope 1 changes only the default, scope 0 all pages and scope 2 the caret's page. The 7
    // seconds are dropped here because the timing is off, which leaves 1.
    QTest::newRow("document default") << 1 << false << true << false << start << start << 1;
    QTest::newRow("all pages") << 0 << false << true << true << (1 | (7 << 8)) << (1 | (7 << 8)) << start;
}

void tst_EditCommands::slideSwitch()
{
    QFETCH(int, scope);
    QFETCH(bool, useDefault);
    QFETCH(bool, click);
    QFETCH(bool, timed);
    QFETCH(int, pageAfter);
    QFETCH(int, otherAfter);
    QFETCH(int, defaultAfter);
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setSlidePages(root);
    QVERIFY(root.m_arrdwEndLineOfPage.size() > 1);
    root.m_arrwPageSlide.fill(quint16(1 | (4 << 8)));
    // The caret goes to the last page, so that page 0 can stand for the pages the command must
    // leave alone in the scope of one page.
    root.m_nCaretPos = root.m_strText.size() - 1;
    const int page = int(root.GetPageNo(root.GetLineNo(unsigned(root.m_nCaretPos))));
    QVERIFY(page > 0);
    root.m_bModified = false;
    d.dialogs.m_slide.bDefault = useDefault;
    d.dialogs.m_slide.bClick = click;
    d.dialogs.m_slide.bTimed = timed;
    d.dialogs.m_slide.nSeconds = 7;
    d.dialogs.m_slide.nScope = scope;

    root.SlideSwitchPage();

    // The dialog showed the page's own pair.
    QVERIFY(!d.dialogs.m_slideIn.bDefault);
    QVERIFY(d.dialogs.m_slideIn.bClick);
    QCOMPARE(d.dialogs.m_slideIn.nSeconds, 4);
    QVERIFY(d.dialogs.m_slideIn.bTimed);
    QCOMPARE(int(root.m_arrwPageSlide.at(page)), pageAfter);
    QCOMPARE(int(root.m_arrwPageSlide.at(0)), otherAfter);
    QCOMPARE(root.m_bySlideSwitchMode | (root.m_bySlideSwitchSeconds << 8), defaultAfter);
    QVERIFY(root.IsModified());
    // Setting a transition marks the document as changed but can't be undone.
    QCOMPARE(root.m_undoHistory.Count(), 0);
}

void tst_EditCommands::slideOfVanishedPage_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cut, undone") << "cut";
    QTest::newRow("deleted with the Delete key, undone") << "delete";
    QTest::newRow("cut, undone, redone, undone") << "redo";
}

// A page's own slide transition survives the page going away with removed
// text and coming back when the removal is undone: the page shows as the
// user set it.
void tst_EditCommands::slideOfVanishedPage()
{
    QFETCH(QString, how);
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setSlidePages(root);
    const int pages = root.m_arrdwEndLineOfPage.size();
    QVERIFY(pages > 2);
    root.m_nCaretPos = root.m_strText.size() - 1;
    QCOMPARE(int(root.GetPageNo(root.GetLineNo(unsigned(root.m_nCaretPos)))), pages - 1);
    d.dialogs.m_slide.bDefault = false;
    d.dialogs.m_slide.bClick = false;
    d.dialogs.m_slide.bTimed = true;
    d.dialogs.m_slide.nSeconds = 7;
    d.dialogs.m_slide.nScope = 2;
    root.SlideSwitchPage();
    // A copy taken while all pages exist; the later comparison needs the values from before the
    // removal.
    const QVector<quint16> slides = root.m_arrwPageSlide;
    QCOMPARE(int(slides.value(pages - 1)), 2 | (7 << 8));
    const QString text = root.m_strText;

    // Everything after the first paragraph goes: one page is left.
    root.m_nBlockStart = root.m_strText.indexOf(QChar(13)) + 1;
    root.m_nCaretPos = root.m_strText.size() - 1;
    // Both ways of removing text are tried, since each has to keep the transitions of the pages it
    // makes vanish. The "redo" row uses the cut.
    if (how == QLatin1String("delete"))
        root.OnKey(Qt::Key_Delete);
    else
        root.OnCut();
    QCOMPARE(root.m_arrdwEndLineOfPage.size(), 1);
    root.OnUndo();
    if (how == QLatin1String("redo")) {
        root.OnRedo();
        QCOMPARE(root.m_arrdwEndLineOfPage.size(), 1);
        root.OnUndo();
    }
    QCOMPARE(root.m_strText, text);
    QCOMPARE(root.m_arrdwEndLineOfPage.size(), pages);
    // Only the entries of existing pages are compared, as the array may be longer than the number
    // of pages.
    QCOMPARE(root.m_arrwPageSlide.mid(0, pages), slides.mid(0, pages));
}

void tst_EditCommands::rectPicture_data()
{
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<bool>("pictureOnClipboard");
    QTest::addColumn<bool>("fileWritten");
    QTest::newRow("both off") << false << false << false << false;
    QTest::newRow("clipboard") << true << false << true << false;
    QTest::newRow("file") << false << true << false << true;
}

// First checks that the command switches to the mode for drawing a rectangle, then passes a
// rectangle directly, as if it had been drawn. The picture must go only where the dialog says.
void tst_EditCommands::rectPicture()
{
    QFETCH(bool, clipboard);
    QFETCH(bool, toFile);
    QFETCH(bool, pictureOnClipboard);
    QFETCH(bool, fileWritten);
    QTemporaryDir dir;
    Doc d;
    EditDialogs dialogs;
    dialogs.m_picture.bClipboard = clipboard;
    dialogs.m_picture.bFile = toFile;
    dialogs.m_strFile = dir.filePath(QStringLiteral("area.png"));
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});
    rootBox(root, 500);

    // The mode: a pending object is dropped first.
    root.m_pInsertDrawObject = new Box;
    root.OnEditCopyRectPicture();
    QVERIFY(!root.m_pInsertDrawObject);
    QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), 100);
    CDXDraTypesetArea::m_fDrawObjectSelectMode = 0;

    // Text on the clipboard makes image() return a null image, so a picture found later must come
    // from this run.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // The zoom and the scroll position are noted, because saving a picture must leave the user's
    // view as it was.
    const double zoom = root.m_dZoom;
    const qint64 scrollY = root.m_nScrollY;
    root.SelectRectSaveAsPicture(QRect(0, 0, 3000, 2000), nullptr);
    QCOMPARE(dialogs.runs(CDXCommandDialogs::CopyRectPicture), 1);
    QCOMPARE(!QGuiApplication::clipboard()->image().isNull(), pictureOnClipboard);
    QCOMPARE(QFile::exists(dialogs.m_strFile), fileWritten);
    QCOMPARE(root.m_dZoom, zoom);
    QCOMPARE(root.m_nScrollY, scrollY);
}

// The focused figure is saved with its line width around it (at 72 dpi, one
// pixel a point); with nothing to save no dialog is asked.
void tst_EditCommands::objectPicture()
{
    Doc d;
    EditDialogs dialogs;
    dialogs.m_picture.bClipboard = true;
    dialogs.m_picture.bFile = false;
    dialogs.m_picture.nResolution = 72;
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});

    root.OnDrawObjectSaveAsPicture();
    QCOMPARE(dialogs.runs(CDXCommandDialogs::CopyRectPicture), 0);

    // The figure belongs to the test and isn't filed in the root's list; being focused is enough
    // for the command. The focus is cleared afterwards because the pointer here deletes the figure
    // before the document goes.
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(100));
    auto *figure = dynamic_cast<CGeometryObject *>(object.get());
    QVERIFY(figure);
    figure->m_propLine.m_nWidth = 50;
    const QRect rect = figure->GetRect();
    root.m_pFocusDrawObject = figure;
    QGuiApplication::clipboard()->clear();
    root.OnDrawObjectSaveAsPicture();
    root.m_pFocusDrawObject = nullptr;
    QCOMPARE(dialogs.runs(CDXCommandDialogs::CopyRectPicture), 1);
    const QImage shot = QGuiApplication::clipboard()->image();
    QVERIFY(!shot.isNull());
    // The full line width of 50 is added on each side, so the outline isn't cut off at the edge of
    // the picture.
    const QRect grown = rect.adjusted(-50, -50, 50, 50);
    // The difference of the edges is used on purpose: QRect::width() counts both edge points and
    // would be larger by 1.
    QCOMPARE(shot.width(), int(root.MMToPixel(grown.right() - grown.left())));
    QCOMPARE(shot.height(), int(root.MMToPixel(grown.bottom() - grown.top())));
}

// A picture file keeps the transparent ground where its format can; a
// format without alpha gets the figure on white, not on black.
void tst_EditCommands::pictureFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("png") << "figure.png" << true;
    QTest::newRow("tiff") << "figure.tif" << true;
    QTest::newRow("jpg") << "figure.jpg" << false;
    QTest::newRow("jpeg, upper case") << "figure.JPEG" << false;
    QTest::newRow("bmp") << "figure.bmp" << false;
}

void tst_EditCommands::pictureFile()
{
    QFETCH(QString, name);
    QFETCH(bool, transparent);
    QTemporaryDir dir;
    Doc d;
    EditDialogs dialogs;
    dialogs.m_picture.bClipboard = false;
    dialogs.m_picture.bFile = true;
    dialogs.m_picture.nResolution = 72;
    dialogs.m_strFile = dir.filePath(name);
    CDXDraTypesetArea &root = d.root();
    setRootText(root, {"hello"}, {0});
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(100));
    auto *figure = dynamic_cast<CGeometryObject *>(object.get());
    QVERIFY(figure);
    figure->m_propLine.m_nWidth = 100;
    root.m_pFocusDrawObject = figure;
    root.OnDrawObjectSaveAsPicture();
    root.m_pFocusDrawObject = nullptr;

    QImage saved(dialogs.m_strFile);
    QVERIFY2(!saved.isNull(), qPrintable(dialogs.m_strFile));
    // One common format lets the checks below read alpha in the same way. A file without alpha
    // comes out as fully opaque, 255.
    saved = saved.convertToFormat(QImage::Format_ARGB32);
    // The middle of the unfilled rectangle is the ground; its outline is ink.
    const QRgb ground = saved.pixel(saved.width() / 2, saved.height() / 2);
    if (transparent) {
        QCOMPARE(qAlpha(ground), 0);
    } else {
        QCOMPARE(qAlpha(ground), 255);
        // The limit is 245 and not 255 because JPEG compression can shift the white a little.
        QVERIFY2(qRed(ground) > 245 && qGreen(ground) > 245 && qBlue(ground) > 245,
                 qPrintable(QStringLiteral("ground %1").arg(ground, 8, 16)));
    }
    // Row 2 lies in the top outline. The line width of 100 is 1 mm, about 2.8 pixels at 72 dpi,
    // and the picture is grown by that much, so row 0 could still be ground.
    const QRgb outline = saved.pixel(saved.width() / 2, 2);
    QVERIFY2(qAlpha(outline) > 200 && qGray(outline) < 100, qPrintable(QStringLiteral("outline %1").arg(outline, 8, 16)));
}

QTEST_MAIN(tst_EditCommands)
#include "tst_editcommands.moc"
