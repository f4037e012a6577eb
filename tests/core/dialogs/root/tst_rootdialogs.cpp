// The root's commands with the core's dialogs answered as a user would:
// what each dialog opens on, and what the command makes of the answer.
#include "../../document/commands/commandtestutil.h"
#include "../dialogtestutil.h"

#include "../../document/commands/roottextutil.h"
#include "../../document/view/viewtestutil.h"
#include "dialogs/hyperlinkdialog.h"
#include "dialogs/pagedlgsetup.h"
#include "foundation/filetag.h"
#include "foundation/hyperlink.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>

namespace {

using Command = void (CDXDraTypesetArea::*)();

// Runs a command whose dialog the script answers.
void answered(CDXDraTypesetArea &root, Command command, const QString &script)
{
    // The command opens its dialog itself, so the second lambda is handed that dialog to play the
    // script on. The first lambda returns 0 simply because the command has no result.
    RunModalExec([&] { (root.*command)(); return 0; }, [&](QDialog *dialog) { DialogScript::run(dialog, script); });
}

// Root text of paragraphs in the one paragraph format, as a document has.
void setDocumentText(CDXDraTypesetArea &root, const QStringList &paras)
{
    // Gives each paragraph format index 0, so the root needs a format at that index; one is added
    // when the list is empty.
    setRootText(root, paras, QVector<int>(paras.size(), 0));
    if (root.m_arrParaDescr.isEmpty())
        root.m_arrParaDescr.append(new CParaDescr);
}

// A document saved in one flavour, read back and saved again gives the same
// bytes; reading it back gives a root to check.
struct Reloaded
{
    // Set at the very end of reload. A failed QVERIFY there leaves reload but not the test that
    // called it, so callers must check this flag before using the root.
    bool ok = false;
    CDXDraTypesetArea root;
};

// Passes the bytes out by reference and returns the root's own success flag; the bytes are handed
// over even when saving failed.
bool saveTo(CDXDraTypesetArea &root, QByteArray &bytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool saved = root.SaveFile(&buffer);
    bytes = buffer.data();
    return saved;
}

// Returns nothing because QVERIFY leaves its function with a bare return. Saving, loading and
// saving again must all run under the same flavour, or the two byte strings would not be
// comparable.
void reload(CDXDraTypesetArea &root, bool nlf, Reloaded &out)
{
    const bool flavour = g_bNlfFileFlag;
    g_bNlfFileFlag = nlf;
    QByteArray first, second;
    QVERIFY(saveTo(root, first));
    QBuffer buffer(&first);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(out.root.LoadFile(&buffer));
    QVERIFY(saveTo(out.root, second));
    // The flavour flag is global. It goes back before the byte comparison, so a mismatch does not
    // pass the wrong flavour on to later tests.
    g_bNlfFileFlag = flavour;
    QVERIFY2(first == second, nlf ? "native flavour" : "compatible flavour");
    out.ok = true;
}

// Lengths are in 0.01 mm, so 21000 is 210 mm. The tables fill the fields by position: size,
// margins left, right, top, bottom, then landscape and paper kind.
struct Page
{
    int width, height, left, right, top, bottom, landscape, paper;
};

// Must list the root's members in the order Page declares its fields. The int conversions bring
// the different member types to one.
Page pageOf(const CDXDraTypesetArea &root)
{
    return {int(root.m_nPageWidth), int(root.m_nPageHeight), int(root.m_nLeftMargin), int(root.m_nRightMargin),
            int(root.m_nTopMargin),  int(root.m_nBottomMargin), int(root.m_bLandscape), int(root.m_byPaperType)};
}

// Gives A4 as "21000 x 29700, margins 3170 3170 2540 2540, portrait, paper 0". Pages are compared
// through this text, here and after reloading.
QString describe(const Page &p)
{
    return QStringLiteral("%1 x %2, margins %3 %4 %5 %6, %7, paper %8")
        .arg(p.width).arg(p.height).arg(p.left).arg(p.right).arg(p.top).arg(p.bottom)
        .arg(p.landscape ? "landscape" : "portrait").arg(p.paper);
}

} // namespace

// Needed for Page to be a table column; it works on a complete type at global scope.
Q_DECLARE_METATYPE(Page)

class tst_RootDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrays_data();
    void arrays();
    void arrayOnLine_data();
    void arrayOnLine();
    void drawingOptions_data();
    void drawingOptions();
    void zoom_data();
    void zoom();
    void zoomLaysTheTextOutAgain_data();
    void zoomLaysTheTextOutAgain();
    void pageSetup_data();
    void pageSetup();
    void objectLink();
    void linkLeftAsItWas_data();
    void linkLeftAsItWas();
    void textLink_data();
    void textLink();
    void copyPicture_data();
    void copyPicture();
    void slideSwitch_data();
    void slideSwitch();
};

void tst_RootDialogs::initTestCase()
{
    // The page and slide scripts pick entries by their Chinese names, so the Chinese texts are
    // loaded before a dialog opens.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// Expected offsets (0.01 mm) from the array formulas, worked out apart.
void tst_RootDialogs::arrays_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QVector<QPoint>>("offsets");

    // The values index the commands table in arrays(), so both lists must keep the same order.
    enum { RectFill, RectOutline, Line, Circle };
    // Places stand at x 0, 2000, 4000 and y 0, 1000. The original holds (0, 0), which leaves five
    // copies, row by row.
    QTest::newRow("matrix 3 x 2 at 20/10") << int(RectFill) << "ok"
                                           << QVector<QPoint>{{2000, 0}, {4000, 0}, {0, 1000}, {2000, 1000}, {4000, 1000}};
    // The border of a 3 x 3 grid has eight places. Without the original seven remain, and (2000,
    // 1000) in the middle is absent.
    QTest::newRow("outline 3 x 3") << int(RectOutline) << "vertCount=3 ok"
                                   << QVector<QPoint>{{2000, 0}, {4000, 0}, {0, 1000}, {4000, 1000},
                                                      {0, 2000}, {2000, 2000}, {4000, 2000}};
    // A count of 0 is refused, the dialog is checked to be still open, and cancelling then leaves
    // no copies.
    QTest::newRow("matrix refused, then cancelled") << int(RectFill) << "horzCount=0 ok open cancel" << QVector<QPoint>{};
    QTest::newRow("line defaults") << int(Line) << "ok"
                                   << QVector<QPoint>{{2000, 0}, {4000, 0}, {6000, 0}, {8000, 0}};
    // The count includes the original, so 3 gives two copies, at one and two steps of 1.15 and 0.5
    // mm: (115, 50) and (230, 100).
    QTest::newRow("line 1.15 mm") << int(Line) << "count=3 horzInterval=1.15 vertInterval=0.5 ok"
                                  << QVector<QPoint>{{115, 50}, {230, 100}};
    QTest::newRow("line of 1") << int(Line) << "count=1 ok" << QVector<QPoint>{};
    // The original sits at the top and the centre one radius below it. An object at angle a lies
    // at (r sin a, r - r cos a): with r = 1000, 90 degrees gives (1000, 1000) and 180 degrees
    // gives (0, 2000).
    QTest::newRow("circle of 4 at 10 mm") << int(Circle) << "count=4 radius=10 ok"
                                          << QVector<QPoint>{{1000, 1000}, {0, 2000}, {-1000, 1000}};
    // Six places on a radius of 50 mm. At 60 degrees x is 5000 x 0.866 = 4330 and y is 5000 - 2500
    // = 2500. The 7499 against 7500 on the other side is the fraction being cut off, not rounded,
    // and is expected as it stands.
    QTest::newRow("circle defaults") << int(Circle) << "ok"
                                     << QVector<QPoint>{{4330, 2500}, {4330, 7499}, {0, 10000}, {-4330, 7500}, {-4330, 2500}};
    QTest::newRow("circle cancelled") << int(Circle) << "count=3 cancel" << QVector<QPoint>{};
    QTest::newRow("circle of 1") << int(Circle) << "count=1 ok" << QVector<QPoint>{};
    QTest::newRow("matrix 1 x 1") << int(RectFill) << "horzCount=1 vertCount=1 ok" << QVector<QPoint>{};
}

void tst_RootDialogs::arrays()
{
    QFETCH(int, command);
    QFETCH(QString, script);
    QFETCH(QVector<QPoint>, offsets);
    static const Command commands[] = {&CDXDraTypesetArea::OnDrawObjectArrayRectFill,
                                       &CDXDraTypesetArea::OnDrawObjectArrayRect,
                                       &CDXDraTypesetArea::OnDrawObjectArrayLine,
                                       &CDXDraTypesetArea::OnDrawObjectArrayCircle};
    Doc d;
    RecordingDialogs dialogs;
    Box *b = d.box(20000, 2000, 300, 200);
    d.root().m_pFocusDrawObject = b;
    // Cleared after the box is added, so that the flag read at the end speaks of the command
    // alone.
    d.root().SetModifiedFlag(false);
    answered(d.root(), commands[command], script);
    QCOMPARE(copyOffsets(d, b), offsets);
    // No copy, no change: the document is not marked modified.
    QCOMPARE(d.root().IsModified(), !offsets.isEmpty());
}

// One copy on a line from (1000, 3000) to (3000, 3000): its centre.
void tst_RootDialogs::arrayOnLine_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("centreX");

    // A bare name clicks a control. Both ends are checked when the dialog opens, so naming end
    // switches it off and leaves the start. With neither, the copy falls on the midpoint, (1000 +
    // 3000) / 2 = 2000.
    QTest::newRow("start and end: start") << "count=1 ok" << 1000;
    QTest::newRow("start only") << "count=1 end ok" << 1000;
    QTest::newRow("end only") << "count=1 start ok" << 3000;
    QTest::newRow("neither: midpoint") << "count=1 start end ok" << 2000;
}

void tst_RootDialogs::arrayOnLine()
{
    QFETCH(QString, script);
    QFETCH(int, centreX);

    Doc d;
    RecordingDialogs dialogs;
    // The odd sizes suit QRect, whose right edge is left + width - 1: a box 201 wide from 900 ends
    // at 1100, and the mean of the two is exactly 1000.
    CGeometryObject *object = d.box(5000, 5000, 201, 101);
    CGeometryObject *line = d.made(133, 1000, 3000, 2000, 0);
    d.select({object, line});
    answered(d.root(), &CDXDraTypesetArea::OnDrawObjectArrayBeyondLine, script);
    const QVector<CDrawObject *> &list = d.area->m_arrFloatObject;
    // The object, the line and one copy. The copy was appended, so it is the last in the list.
    QCOMPARE(list.size(), 3);
    const QRect r = rectOf(list.last());
    QCOMPARE((r.left() + r.right()) / 2, centreX);
    QCOMPARE((r.top() + r.bottom()) / 2, 3000);
}

void tst_RootDialogs::drawingOptions_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("sizeInfo");
    QTest::addColumn<bool>("focusInfo");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("angleAfter");
    QTest::addColumn<bool>("sizeAfter");
    QTest::addColumn<bool>("focusAfter");

    QTest::newRow("first opening") << 15 << false << false << "?angle=15 ?sizeInfo=clear ?focusInfo=clear ok" << 15
                                   << false << false;
    QTest::newRow("90 chosen") << 15 << false << false << "angle=90 ok" << 90 << false << false;
    QTest::newRow("after 90") << 90 << false << false << "?angle=90 angle=1 focusInfo ok" << 1 << false << true;
    QTest::newRow("after 1") << 1 << false << true << "?angle=1 ?focusInfo=checked sizeInfo ok" << 1 << true << true;
    // An angle the dialog does not offer opens as 90, and OK then stores 90 in place of 7.
    QTest::newRow("not in the table: 90") << 7 << true << false << "?angle=90 ?sizeInfo=checked ok" << 90 << true
                                          << false;
    QTest::newRow("cancel") << 30 << false << false << "angle=45 sizeInfo focusInfo cancel" << 30 << false << false;
}

void tst_RootDialogs::drawingOptions()
{
    QFETCH(int, angle);
    QFETCH(bool, sizeInfo);
    QFETCH(bool, focusInfo);
    QFETCH(QString, script);
    QFETCH(int, angleAfter);
    QFETCH(bool, sizeAfter);
    QFETCH(bool, focusAfter);

    Doc d;
    RecordingDialogs dialogs;
    // These options are static, shared by all roots and kept from row to row, so each row sets the
    // three of them before the dialog opens.
    CDXDraTypesetArea::m_byLineShiftStepAngle = quint8(angle);
    CDXDraTypesetArea::m_bDispInfoWhenChangingSize = sizeInfo;
    CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject = focusInfo;
    answered(d.root(), &CDXDraTypesetArea::OnOptionDrawObject, script);
    QCOMPARE(int(CDXDraTypesetArea::m_byLineShiftStepAngle), angleAfter);
    QCOMPARE(CDXDraTypesetArea::m_bDispInfoWhenChangingSize, sizeAfter);
    QCOMPARE(CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject, focusAfter);
}

void tst_RootDialogs::zoom_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("kindAfter");
    QTest::addColumn<double>("factorAfter");
    QTest::addColumn<int>("boxAfter"); // the tool bar's zoom box: its entry's data

    QTest::newRow("100 %") << 2 << 1.0 << "?kind2=checked ?percent=100- ok" << 2 << 1.0 << 100;
    // The button follows the factor, not the stored kind: kind 0 with factor 1.0 opens on the 100
    // % button, and OK writes kind 2 back.
    QTest::newRow("fixed kind of another factor") << 0 << 1.0 << "?kind2=checked ok" << 2 << 1.0 << 100;
    QTest::newRow("percentage 125") << 7 << 1.25 << "?kind7=checked ?percent=125 ok" << 7 << 1.25 << 100;
    // 33.3 % is shown as 33. Cancelling must leave 0.333, not the number in the box.
    QTest::newRow("0.333") << 7 << 0.333 << "?percent=33 cancel" << 7 << 0.333 << 100;
    // 1250 % is more than the box takes, so it shows 1200 while the root keeps 12.5.
    QTest::newRow("12.5") << 7 << 12.5 << "?percent=1200 cancel" << 7 << 12.5 << 100;
    // In floating point 0.29 x 100 falls just short of 29; cutting the fraction off would show 28.
    QTest::newRow("0.29 rounded") << 7 << 0.29 << "?percent=29 ok" << 7 << 0.29 << 100;
    // The tool bar's box stays on 100 although it has an entry for 150. In these rows it moves
    // with a fixed kind and not with a typed percentage.
    QTest::newRow("typed 150") << 7 << 1.0 << "percent=150 ok" << 7 << 1.5 << 100;
    QTest::newRow("75 %") << 2 << 1.0 << "kind3 ?percent=100- ok" << 3 << 0.75 << 75;
    QTest::newRow("200 %") << 2 << 1.0 << "kind0 ok" << 0 << 2.0 << 200;
    QTest::newRow("percentage enables its box") << 2 << 1.0 << "kind7 ?percent=100 kind1 ?percent=100- cancel" << 2
                                                << 1.0 << 100;
}

void tst_RootDialogs::zoom()
{
    QFETCH(int, kind);
    QFETCH(double, factor);
    QFETCH(QString, script);
    QFETCH(int, kindAfter);
    QFETCH(double, factorAfter);
    QFETCH(int, boxAfter);

    Doc d;
    RecordingDialogs dialogs;
    // The tool bar's zoom box as the main window registers it, on 100 %.
    QComboBox box;
    // Each entry carries its own text as data, and currentData is what the test reads at the end.
    // Index 2 is the 100 entry.
    for (const char *entry : {"200", "150", "100", "75", "50", "4", "5", "6"})
        box.addItem(QLatin1String(entry), QString::fromLatin1(entry));
    box.setCurrentIndex(2);
    QVERIFY(CDXConfig::insertCombo(9210, &box));
    d.root().m_byZoomMode = quint8(kind);
    d.root().m_dZoom = factor;
    answered(d.root(), &CDXDraTypesetArea::OnZoom, script);
    // Taken out before the comparisons: a failing QCOMPARE returns at once, and the registration
    // would outlive the box, which is a local.
    CDXConfig::removeCombo(9210);
    QCOMPARE(int(d.root().m_byZoomMode), kindAfter);
    QCOMPARE(d.root().m_dZoom, factorAfter);
    QCOMPARE(box.currentData().toInt(), boxAfter);
}

// The page follows the view, so a zoom gives it another width in document
// units: the text is laid out again for it, as after a resize, and no line
// runs past the page's right edge.
void tst_RootDialogs::zoomLaysTheTextOutAgain_data()
{
    QTest::addColumn<QString>("script"); // the zoom dialog's answer; empty: the tool bar's box
    QTest::addColumn<int>("percent");

    QTest::newRow("dialog 200 %") << "kind0 ok" << 200;
    QTest::newRow("dialog 75 %") << "kind3 ok" << 75;
    QTest::newRow("tool bar 200 %") << "" << 200;
    QTest::newRow("tool bar 300 %") << "" << 300;
}

void tst_RootDialogs::zoomLaysTheTextOutAgain()
{
    QFETCH(QString, script);
    QFETCH(int, percent);

    RecordingDialogs dialogs;
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea *root = form.root();
    // 40 times 16 characters make 640, enough for more than three lines at each zoom tested; the
    // check on the line count below holds the test to that.
    for (int i = 0; i < 40; ++i)
        for (QChar c : QStringLiteral("words that wrap "))
            root->OnChar(c);
    auto *text = dynamic_cast<CDXParaTypesetArea *>(form.text());
    QVERIFY(text);
    // Read after typing, as the zoom must leave the flag as it finds it, whichever way that is.
    const bool modified = root->IsModified();
    if (script.isEmpty())
        root->OnToolbarZoom(percent);
    else
        answered(*root, &CDXDraTypesetArea::OnZoom, script);
    QCOMPARE(root->m_dZoom, percent / 100.0);
    QCOMPARE(root->IsModified(), modified);

    // The line ends serve as a fingerprint of the layout: text broken for another width would end
    // its lines elsewhere.
    auto lineEnds = [text] {
        QVector<long> ends;
        for (long line = 0; line < text->GetLineCount(); ++line)
            ends << text->GetLineEnd(line);
        return ends;
    };
    // Must be taken before the forced Typeset further down, or the final comparison would set a
    // fresh layout against itself.
    const QVector<long> shown = lineEnds();
    QVERIFY(shown.size() > 3);
    // The room for text is the page less its side margins, in document units; it is the limit for
    // each line's x.
    const long width = root->m_nPageWidth - root->m_nLeftMargin - root->m_nRightMargin;
    for (long line = 0; line < text->GetLineCount(); ++line) {
        // The caret after the line's last character stands on the page.
        const long last = text->GetLineEnd(line) - 1;
        // A line of one character or none has no later position worth measuring.
        if (last <= text->GetLineStart(line))
            continue;
        // The point comes packed in one integer with x in the low 32 bits. The steps through
        // unsigned types drop the upper half, and the last cast restores the sign: low bits
        // FFFFFFFF read as -1, not 4294967295.
        const long x = long(qint32(quint32(quint64(text->GetCharPoint(last, nullptr, false)))));
        QVERIFY2(x <= width, qPrintable(QStringLiteral("line %1 reaches %2, page %3").arg(line).arg(x).arg(width)));
    }
    // What is shown is the layout of this page.
    text->Typeset(DX_TYPESET_ALL, -1);
    // Equal line ends mean that laying the text out in full changes nothing, so the zoom had
    // already done it.
    QCOMPARE(shown, lineEnds());
}

// The document opens in portrait on its paper kind (A4 for a kind the table
// lacks) with margins of 31.7 and 25.4 mm.
void tst_RootDialogs::pageSetup_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message"); // empty: accepted at once
    QTest::addColumn<Page>("page");

    const Page a4{21000, 29700, 3170, 3170, 2540, 2540, 0, 0};
    // The side margins go down to 5 mm each because the default 31.7 + 31.7 = 63.4 mm would not
    // fit a page 30 mm wide, and the row would then test the margins and not the width.
    const QString custom = QStringLiteral("paper=自定义大小 left=5 right=5 ");
    QTest::newRow("unchanged") << 0 << "?paper=A4 ?width=210- ?height=297- ok" << "" << a4;
    // 30 and 3200 mm are the limits and count as allowed; the rows below step 0.01 mm past either
    // one. A custom size is stored as paper 16.
    QTest::newRow("width 30") << 0 << custom + "width=30 ok" << "" << Page{3000, 29700, 500, 500, 2540, 2540, 0, 16};
    QTest::newRow("width 3200") << 0 << custom + "width=3200 ok" << ""
                                << Page{320000, 29700, 500, 500, 2540, 2540, 0, 16};
    QTest::newRow("width 29.99") << 0 << custom + "width=29.99 ok open @width cancel" << "DlgPageSetUpWarningMessage" << a4;
    QTest::newRow("width 3200.01") << 0 << custom + "width=3200.01 ok open cancel" << "DlgPageSetUpWarningMessage"
                                   << a4;
    // A document keeps pages up to 594 mm high.
    QTest::newRow("height 594") << 0 << custom + "height=594 ok" << ""
                                << Page{21000, 59400, 500, 500, 2540, 2540, 0, 16};
    QTest::newRow("height 594.01") << 0 << custom + "height=594.01 ok open @height cancel"
                                   << "DlgPageSetUpWarningMessage_2" << a4;
    QTest::newRow("height 4800.01") << 0 << custom + "height=4800.01 ok open cancel"
                                    << "DlgPageSetUpWarningMessage_2" << a4;
    // More than 10 mm must remain between the margins. 210 - 200 leaves exactly 10 and is refused,
    // 210 - 199.99 leaves 10.01 and passes.
    QTest::newRow("A4 left + right 200") << 0 << "left=100 right=100 ok open @left cancel"
                                         << "DlgPageSetUpWarningMessage_3" << a4;
    QTest::newRow("A4 left + right 199.99") << 0 << "left=100 right=99.99 ok" << ""
                                            << Page{21000, 29700, 10000, 9999, 2540, 2540, 0, 0};
    // Landscape swaps the sides before the margins are judged: 297 - 286.99 leaves 10.01 mm
    // across, while top and bottom in the next row have the 210 mm side.
    QTest::newRow("landscape left + right 286.99") << 0 << "landscape left=143.5 right=143.49 ok" << ""
                                                   << Page{29700, 21000, 14350, 14349, 2540, 2540, 1, 0};
    QTest::newRow("landscape top + bottom 200") << 0 << "landscape top=100 bottom=100 ok open @top cancel"
                                                << "DlgPageSetUpWarningMessage_4" << a4;
    QTest::newRow("custom after A4") << 0 << "paper=自定义大小 ?width=210 ?height=297 cancel" << "" << a4;
    QTest::newRow("Letter") << 0 << "paper=Letter ?width=215.9- ?height=279.4- ok" << ""
                            << Page{21590, 27940, 3170, 3170, 2540, 2540, 0, 5};
    QTest::newRow("Letter unchanged") << 5 << "?width=215.9- ?height=279.4- ok" << ""
                                      << Page{21590, 27940, 3170, 3170, 2540, 2540, 0, 5};
    // A paper kind beyond the table opens as the custom size with the page's own measurements. OK
    // then stores 16 for 200, so this row counts as a change although nothing was typed.
    QTest::newRow("paper byte 200") << 200 << "?paper=自定义大小 ?width=210 ?height=297 ok" << ""
                                    << Page{21000, 29700, 3170, 3170, 2540, 2540, 0, 16};
}

void tst_RootDialogs::pageSetup()
{
    QFETCH(int, paper);
    QFETCH(QString, script);
    QFETCH(QString, message);
    QFETCH(Page, page);

    Doc d;
    RecordingDialogs dialogs;
    CDXDraTypesetArea &root = d.root();
    setDocumentText(root, {"page"});
    // The bound check keeps paper kind 200 from reading past the end of the size table; it takes
    // the A4 sizes instead.
    root.m_nPageWidth = paper < kStandardPageCount ? StandardPageInfo[paper].nWidth : 21000;
    root.m_nPageHeight = paper < kStandardPageCount ? StandardPageInfo[paper].nHeight : 29700;
    root.m_nLeftMargin = root.m_nRightMargin = 3170;
    root.m_nTopMargin = root.m_nBottomMargin = 2540;
    root.m_bLandscape = 0;
    root.m_byPaperType = quint8(paper);
    // Emptied after the page is prepared, so that the count checked later holds the command's
    // steps alone.
    root.m_undoHistory.Clear();
    const Page before = pageOf(root);
    answered(root, &CDXDraTypesetArea::OnPageSetup, script);
    QCOMPARE(dialogs.m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    const Page after = pageOf(root);
    QCOMPARE(describe(after), describe(page));
    const bool changed = describe(after) != describe(before);
    // A page that differs must be one undo step, and OK or Cancel without a difference must leave
    // none.
    QCOMPARE(root.m_undoHistory.Count(), changed ? 1 : 0);
    if (!changed)
        return;
    for (bool nlf : {true, false}) {
        Reloaded back;
        reload(root, nlf, back);
        QVERIFY(back.ok);
        QCOMPARE(describe(pageOf(back.root)), describe(after));
    }
}

// An object's embedded link opens with both boxes checked; switching the
// link off removes it, whatever the embed box says.
void tst_RootDialogs::objectLink()
{
    Doc d;
    RecordingDialogs dialogs;
    CDXDraTypesetArea &root = d.root();
    setDocumentText(root, {"hello"});
    auto *box = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(100));
    QVERIFY(box);
    box->m_nAnchorLine = -1;
    box->m_pParent = &root;
    box->m_byTextRelation = 0x40;
    root.m_arrFloatObject.append(box);
    // The focus makes the link command work on this object and not on the text.
    root.m_pFocusDrawObject = box;

    // Without a link the other controls are disabled, shown by the trailing -. Checking enable
    // brings them to life, so the order of the words matters.
    answered(root, &CDXDraTypesetArea::OnPropertyHyperlink,
             "?enable=clear ?embed=clear- ?path=- ?browse=- enable path=http://example.org/a ok");
    QVERIFY(box->m_pHyperLink);
    QCOMPARE(int(box->m_pHyperLink->m_nKind), 1);
    QCOMPARE(box->m_pHyperLink->m_strTarget, QStringLiteral("http://example.org/a"));
    for (bool nlf : {true, false}) {
        Reloaded back;
        reload(root, nlf, back);
        QVERIFY(back.ok);
        // The emptiness test comes before first(), which may not be called on an empty list; the
        // null then fails the check below.
        auto *copy = back.root.m_arrFloatObject.isEmpty()
                         ? nullptr
                         : dynamic_cast<CGeometryObject *>(back.root.m_arrFloatObject.first());
        QVERIFY(copy && copy->m_pHyperLink);
        QCOMPARE(copy->m_pHyperLink->m_strTarget, QStringLiteral("http://example.org/a"));
    }

    // Kind 1 is a plain link and 2 an embedded one, so the next opening has to show the embed box
    // checked.
    box->m_pHyperLink->m_nKind = 2;
    // A path of spaces alone is refused: the message is recorded, the dialog stays open and the
    // object keeps its link.
    answered(root, &CDXDraTypesetArea::OnPropertyHyperlink,
             "?enable=checked ?embed=checked ?path=http://example.org/a path=~~ ok open");
    QCOMPARE(dialogs.m_messages, QStringList{"DlgHyperLinkDialogWarningMessage"});
    QVERIFY(box->m_pHyperLink);
    // enable is already checked, so clicking it switches the link off. The embed box is still
    // checked but disabled, and must not keep the link alive.
    answered(root, &CDXDraTypesetArea::OnPropertyHyperlink, "enable ?embed=checked- ok");
    QVERIFY(!box->m_pHyperLink);
    root.m_pFocusDrawObject = nullptr;
}

// OK on the link dialog as it opened changes nothing: no step to undo and
// the document keeps its modified flag; a real change is one step that undo
// and redo walk.
void tst_RootDialogs::linkLeftAsItWas_data()
{
    QTest::addColumn<bool>("onObject");
    QTest::addColumn<int>("kind"); // of the link there at first; 0: none

    QTest::newRow("object without a link") << true << 0;
    QTest::newRow("object with a link") << true << 1;
    QTest::newRow("object with an embedded link") << true << 2;
    QTest::newRow("text with a link") << false << 1;
}

void tst_RootDialogs::linkLeftAsItWas()
{
    QFETCH(bool, onObject);
    QFETCH(int, kind);

    Doc d;
    RecordingDialogs dialogs;
    CDXDraTypesetArea &root = d.root();
    setDocumentText(root, {"hello world"});
    tagHyperLink *link = nullptr;
    // The rows on text need a kind other than 0: that branch below writes to the link without
    // testing for null.
    if (kind) {
        link = new tagHyperLink;
        link->m_nKind = quint8(kind);
        link->m_strTarget = QStringLiteral("http://example.org/a");
    }
    CGeometryObject *box = nullptr;
    if (onObject) {
        box = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(100));
        QVERIFY(box);
        box->m_nAnchorLine = -1;
        box->m_pParent = &root;
        box->m_byTextRelation = 0x40;
        root.m_arrFloatObject.append(box);
        root.m_pFocusDrawObject = box;
        box->m_pHyperLink = link;
    } else {
        // The link covers characters 0 to 5, the word hello, and the caret at 2 stands inside it,
        // so the command finds it without a selection.
        link->m_nStart = 0;
        link->m_nEnd = 5;
        root.m_listHyperLink.append(link);
        root.m_nCaretPos = 2;
    }
    root.SetModifiedFlag(false);
    // Putting the link in place by hand must record no undo step, or the same check after the
    // command would prove nothing.
    QVERIFY(!root.m_undoHistory.CanUndo());
    answered(root, &CDXDraTypesetArea::OnPropertyHyperlink, "ok");
    QVERIFY(!root.m_undoHistory.CanUndo());
    QVERIFY(!root.IsModified());
    // value(0) yields null on an empty list, so a lost link shows up as a failed comparison.
    const tagHyperLink *now = onObject ? box->m_pHyperLink : root.m_listHyperLink.value(0);
    QCOMPARE(now != nullptr, kind != 0);

    // With a link there, enable is already checked and naming it would switch the link off, so
    // that script changes the path alone.
    answered(root, &CDXDraTypesetArea::OnPropertyHyperlink, kind ? "path=http://example.org/b ok"
                                                                 : "enable path=http://example.org/b ok");
    QVERIFY(root.IsModified());
    // Looks the object or link up afresh on each call and does not rely on pointers taken earlier,
    // since undo and redo may put other instances in their place. No link gives a null string,
    // which compares equal to an empty one.
    const auto target = [&] {
        CGeometryObject *shown = onObject && !root.m_arrFloatObject.isEmpty()
                                     ? dynamic_cast<CGeometryObject *>(root.m_arrFloatObject.first())
                                     : nullptr;
        const tagHyperLink *l = onObject ? (shown ? shown->m_pHyperLink : nullptr) : root.m_listHyperLink.value(0);
        return l ? l->m_strTarget : QString();
    };
    QCOMPARE(target(), QStringLiteral("http://example.org/b"));
    root.OnUndo();
    // Undo goes back to what was there at first: the old address, or no link at all for kind 0.
    QCOMPARE(target(), kind ? QStringLiteral("http://example.org/a") : QString());
    // One step: nothing more to undo.
    QVERIFY(!root.m_undoHistory.CanUndo());
    root.OnRedo();
    QCOMPARE(target(), QStringLiteral("http://example.org/b"));
    root.m_pFocusDrawObject = nullptr;
}

// A link over selected text, through the browse button's file name; the
// path is kept as typed, spaces around it included.
void tst_RootDialogs::textLink_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");

    QTest::newRow("browsed") << "enable browse ok" << 1 << "/tmp/chosen.txt";
    QTest::newRow("browsed, embedded") << "enable embed browse ok" << 2 << "/tmp/chosen.txt";
    QTest::newRow("typed with spaces") << "enable path=~a.txt~ ok" << 1 << " a.txt ";
}

void tst_RootDialogs::textLink()
{
    QFETCH(QString, script);
    QFETCH(int, kind);
    QFETCH(QString, target);

    Doc d;
    RecordingDialogs dialogs;
    // Stands in for the file chooser the browse button would open, which a script could not
    // answer.
    CHyperLinkDialog::SetFileNameHook([](QWidget *) { return QStringLiteral("/tmp/chosen.txt"); });
    CDXDraTypesetArea &root = d.root();
    setDocumentText(root, {"hello world"});
    // The selection runs from the block start to the caret, 0 to 5, and the link must span the
    // same; its end is checked again after each reload.
    root.m_nBlockStart = 0;
    root.m_nCaretPos = 5;
    answered(root, &CDXDraTypesetArea::OnPropertyHyperlink, script);
    // The hook outlives the dialog, so it is taken off before the checks, any of which may leave
    // the test early.
    CHyperLinkDialog::SetFileNameHook(nullptr);
    QCOMPARE(root.m_listHyperLink.size(), 1);
    const tagHyperLink *link = root.m_listHyperLink.first();
    QCOMPARE(int(link->m_nKind), kind);
    QCOMPARE(link->m_strTarget, target);
    for (bool nlf : {true, false}) {
        Reloaded back;
        reload(root, nlf, back);
        QVERIFY(back.ok);
        QCOMPARE(back.root.m_listHyperLink.size(), 1);
        QCOMPARE(back.root.m_listHyperLink.first()->m_strTarget, target);
        QCOMPARE(back.root.m_listHyperLink.first()->m_nEnd, 5);
    }
}

// The chosen resolution scales the picture: dpi / 72 times the 72 dpi size,
// one pixel a point.
void tst_RootDialogs::copyPicture_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("dpi"); // 0: no picture

    // The first row also pins what the dialog opens on. In the row named nowhere the click
    // unchecks the clipboard, and with the file box clear there is no target left.
    QTest::newRow("opens on 300") << "?resolution=300 ?clipboard=checked ?file=clear ok" << 300;
    QTest::newRow("72") << "resolution=72 ok" << 72;
    QTest::newRow("150") << "resolution=150 ok" << 150;
    QTest::newRow("2400") << "resolution=2400 ok" << 2400;
    QTest::newRow("nowhere") << "clipboard ok" << 0;
    QTest::newRow("cancelled") << "cancel" << 0;
}

void tst_RootDialogs::copyPicture()
{
    QFETCH(QString, script);
    QFETCH(int, dpi);

    Doc d;
    RecordingDialogs dialogs;
    CDXDraTypesetArea &root = d.root();
    setDocumentText(root, {"hello"});
    // Without this a picture from an earlier row would still be there and hide that none was
    // copied.
    QGuiApplication::clipboard()->clear();
    const QRect area(0, 0, 3000, 2000);
    RunModalExec([&] { root.SelectRectSaveAsPicture(area, nullptr); return 0; },
                 [&](QDialog *dialog) { DialogScript::run(dialog, script); });
    const QImage picture = QGuiApplication::clipboard()->image();
    QCOMPARE(picture.isNull(), dpi == 0);
    // There are 2540 hundredths of a millimetre in an inch. QRect's right edge is inclusive, so
    // the width taken is 2999: at 300 dpi 2999 x 300 / 2540 = 354.2, rounded to 354 pixels.
    if (dpi)
        QCOMPARE(picture.width(), int(std::lround((area.right() - area.left()) * dpi / 2540.0)));
}

// A slide pair as the page layer keeps it: mode, and the seconds above it.
constexpr int pair(int mode, int seconds) { return mode | (seconds << 8); }

// Mode 1 moves on at a click, also after a time when the seconds are not 0; mode 2 moves on by
// time alone; pair(0, 0) marks a page that follows the default. The seconds sit in the high byte:
// pair(2, 3) is 2 + 3 x 256 = 770.
void tst_RootDialogs::slideSwitch_data()
{
    QTest::addColumn<int>("pageBefore");
    QTest::addColumn<int>("defaultBefore");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("pageAfter");  // the caret's page
    QTest::addColumn<int>("otherAfter"); // the last page
    QTest::addColumn<int>("defaultAfter");

    const int fresh = pair(1, 0);
    // Seconds typed while the time box is clear are not stored: the pair stays (1, 0) in spite of
    // the 10.
    QTest::newRow("new document, time off with 10")
        << fresh << fresh
        << "?range=当前页面 ?default=clear ?click=checked ?time=clear ?seconds=0 seconds=10 ok" << fresh << fresh
        << fresh;
    // The range opens on the current page, so the first page changes to the default while the last
    // keeps (2, 3).
    QTest::newRow("current page follows the default") << pair(2, 3) << fresh << "?time=checked ?seconds=3 default ok"
                                                       << pair(0, 0) << pair(2, 3) << fresh;
    // Clicks take click off and time on, which turns (1, 0) into (2, 5). This goes to the default
    // record, and no page is touched.
    QTest::newRow("default record") << fresh << fresh << "range=缺省页面 ?default=clear- click time seconds=5 ok"
                                    << fresh << fresh << pair(2, 5);
    // A page that followed the default gets a pair of its own here, and the default record itself
    // stays at (2, 5).
    QTest::newRow("all pages, also one that followed the default")
        << pair(0, 0) << pair(2, 5) << "range=全部页面 ?default=clear ?click=checked ?time=checked seconds=4 ok"
        << pair(1, 4) << pair(1, 4) << pair(2, 5);
    // The disabled controls show the default's 5 seconds. Once the page stops following, they
    // start from those values, and adding click to the time gives (1, 5).
    QTest::newRow("a page that follows the default may stop")
        << pair(0, 0) << pair(2, 5) << "?default=checked ?click=clear- ?time=checked- ?seconds=5- default click ok"
        << pair(1, 5) << pair(0, 0) << pair(2, 5);
    QTest::newRow("cancel") << pair(2, 3) << fresh << "default cancel" << pair(2, 3) << pair(2, 3) << fresh;
}

void tst_RootDialogs::slideSwitch()
{
    QFETCH(int, pageBefore);
    QFETCH(int, defaultBefore);
    QFETCH(QString, script);
    QFETCH(int, pageAfter);
    QFETCH(int, otherAfter);
    QFETCH(int, defaultAfter);

    Doc d;
    RecordingDialogs dialogs;
    CDXDraTypesetArea &root = d.root();
    // A page 20 mm high makes twelve short paragraphs run over several pages, so the caret's page
    // and the last page are different ones.
    root.m_nPageHeight = 2000;
    QStringList paras;
    for (int i = 0; i < 12; ++i)
        paras << QStringLiteral("p%1").arg(i);
    setDocumentText(root, paras);
    const int pages = root.m_arrdwEndLineOfPage.size();
    QVERIFY(pages > 1);
    root.m_bySlideSwitchMode = quint8(defaultBefore & 0xFF);
    root.m_bySlideSwitchSeconds = quint8(defaultBefore >> 8);
    // Follows the text because fill keeps the array's length, which the layout has to settle
    // first.
    root.m_arrwPageSlide.fill(quint16(pageBefore));
    // Position 0 puts the caret on the first page, the one pageAfter describes.
    root.m_nCaretPos = 0;
    root.m_bModified = false;

    answered(root, &CDXDraTypesetArea::SlideSwitchPage, script);

    QCOMPARE(int(root.m_arrwPageSlide.at(0)), pageAfter);
    QCOMPARE(int(root.m_arrwPageSlide.last()), otherAfter);
    QCOMPARE(root.m_bySlideSwitchMode | (root.m_bySlideSwitchSeconds << 8), defaultAfter);
    const bool changed = pageAfter != pageBefore || otherAfter != pageBefore || defaultAfter != defaultBefore;
    // Unlike the link dialog, OK marks the document modified even when no value differs, as in the
    // first row; cancelling must leave the flag clear.
    QCOMPARE(root.IsModified(), !script.endsWith(QLatin1String("cancel")));
    if (!changed)
        return;
    for (bool nlf : {true, false}) {
        Reloaded back;
        reload(root, nlf, back);
        QVERIFY(back.ok);
        // The reloaded root must have a pair for each page again, as at() and last() below rely on
        // the array being filled.
        QCOMPARE(back.root.m_arrwPageSlide.size(), pages);
        QCOMPARE(int(back.root.m_arrwPageSlide.at(0)), pageAfter);
        QCOMPARE(int(back.root.m_arrwPageSlide.last()), otherAfter);
        QCOMPARE(back.root.m_bySlideSwitchMode | (back.root.m_bySlideSwitchSeconds << 8), defaultAfter);
    }
}

QTEST_MAIN(tst_RootDialogs)
#include "tst_rootdialogs.moc"
