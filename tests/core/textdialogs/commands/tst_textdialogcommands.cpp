// The paragraph, text-wrap and pinyin dialogs through their commands in a
// view with the core's dialogs: what they open on, what they give the
// document, one undo step per OK and none for Cancel.
#include "../../dialogs/dialogtestutil.h"
#include "../../document/view/viewtestutil.h"
#include "modalchain.h"

#include "document/pinyin.h"
#include "formula/formulapinyin.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "shapes/textframe.h"
#include "tables/table.h"
#include "textdialogs/pinyindialogs.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QListWidget>

#include <functional>

using DialogScript::run;

namespace {

// A rectangle that takes a text wrap.
class WrapRect : public TestRect
{
public:
    bool IsAroundByDefault() override { return true; }
};

// The text is captured by value, so the action can run later, when RunDialogs finds the dialog on
// screen, after the argument itself is gone.
DialogAction script(const QString &text)
{
    return [text](QDialog *dialog) { run(dialog, text); };
}

// What one test works in: a shown view, a recorder for the program's messages and the pinyin
// chooser. The recorder is declared before the view, so it is built first and destroyed last and
// covers the view's whole life.
struct Form
{
    RecordingDialogs dialogs;
    HostForm form;
    Form()
    {
        form.show();
        CSelectPinyinDialog::Install();
    }
    // The chooser is set outside this object, so it is cleared here; otherwise it would still be
    // set when the next test starts.
    ~Form() { SetPinyinChooser(nullptr); }
    CDXDraTypesetArea *root() { return form.root(); }
    CDXParaTypesetArea *text() { return dynamic_cast<CDXParaTypesetArea *>(form.text()); }
    // Types through the view's own key handling, one call per UTF-16 unit. A character outside the
    // Basic Multilingual Plane would arrive as two calls.
    void type(const QString &s)
    {
        for (QChar c : s)
            root()->OnChar(c);
    }
    // Returns a copy of the format at the caret (-1), so a value read before a command does not
    // change with the document. Without a format it returns a default one.
    CParaDescr format()
    {
        CParaDescr *p = nullptr;
        text()->GetParaDsr(-1, &p, nullptr, nullptr);
        return p ? *p : CParaDescr();
    }
    // Gives the caret's paragraph format the values edit sets, as a file
    // may hold them, and lays the text out again as after a load.
    void storeFormat(const std::function<void(CParaDescr &)> &edit)
    {
        // The edit writes through the pointer into the stored format itself, past the limits the
        // dialog's boxes set. The assignment alone moves no line, hence the layout run after it.
        CParaDescr *p = nullptr;
        text()->GetParaDsr(-1, &p, nullptr, nullptr);
        // On failure this returns from the helper only; the calling test goes on with the failure
        // recorded.
        QVERIFY(p);
        edit(*p);
        text()->Typeset(DX_TYPESET_ALL, -1);
        root()->OnIdle();
    }
};

// Dark pixels of a list row in the columns where `letter` stands after
// `before` (the item's text starts one pixel past the focus frame margin).
int letterInk(QListWidget *list, int row, const QString &before, const QString &letter)
{
    // The grab holds the row alone, so x in the image counts from the row's left edge, just as the
    // text offsets below do.
    const QRect r = list->visualItemRect(list->item(row));
    const QImage image = list->viewport()->grab(r).toImage();
    const QFontMetrics fm(list->font());
    const int from = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1
                     + fm.horizontalAdvance(before);
    const int to = from + fm.horizontalAdvance(letter);
    int n = 0;
    // One column is left out on either side, so that a neighbour's edge pixels do not count. A
    // letter from 20 to 28 is read in columns 21 to 26.
    for (int x = from + 1; x < to - 1 && x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

} // namespace

// Each test builds its own Form, so no text, format or undo step passes from one to the next. A
// slot ending in _data supplies the rows for the slot of the same name.
class tst_TextDialogCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paragraph();
    void paragraphKeepsStoredValues();
    void storedFormatKeepsLinesOnThePage_data();
    void storedFormatKeepsLinesOnThePage();
    void textWrap();
    void tableToFloatingBox();
    void pinyinFrames();
    void pinyinReadings_data();
    void pinyinReadings();
};

void tst_TextDialogCommands::initTestCase()
{
    // The scripts name choices by their Chinese texts, such as 两端对齐, so this language has to be
    // loaded before a dialog opens.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    // The program's interface font, through the editor's own mapping.
    QVERIFY(!TestFonts::cjk().isEmpty());
    DravixQtCore core;
    core.LoadNeedFonts();
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 12));
}

void tst_TextDialogCommands::paragraph()
{
    Form f;
    f.type(QStringLiteral("段落"));
    // Typing may record steps of its own; from here the count starts at 0 and a 1 can only come
    // from the dialog.
    f.root()->m_undoHistory.Clear();
    // The boxes take 0 to 99.99 as they are typed: no sign, nothing above.
    RunDialogs([&] { f.root()->OnPara(); },
               {script(QStringLiteral("?align=两端对齐 ?charAlign=自动对齐 ?leftIndent=0 ?lineSpace=3 "
                                      "leftIndent=12.5 firstIndent=-5 spaceBefore=250 ok"))});
    // Formats hold hundredths: 12.5 becomes 1250 and the line space of 3 becomes 300. The typed -5
    // leaves the first indent at 0, and 250 stops at 25, stored as 2500, because the last digit
    // would exceed 99.99.
    QCOMPARE(int(f.format().m_nLeftIndent), 1250);
    QCOMPARE(int(f.format().m_nFirstIndent), 0);
    QCOMPARE(int(f.format().m_nSpaceBefore), 2500);
    QCOMPARE(int(f.format().m_nLineSpace), 300);
    QCOMPARE(UndoSteps(f.root()->m_undoHistory), 1);
    // Opened again, the indents come back unchanged; Cancel records nothing.
    RunDialogs([&] { f.root()->OnPara(); }, {script(QStringLiteral("?leftIndent=12.5 ?firstIndent=0 align=居中 cancel"))});
    // Still the 两端对齐 the dialog first opened on, although 居中 was chosen before Cancel; accepted,
    // 居中 would have stored 1.
    QCOMPARE(int(f.format().m_nAlign), 3);
    QCOMPARE(UndoSteps(f.root()->m_undoHistory), 1);
    // One undo takes back everything that OK wrote, not just the last box.
    f.root()->OnUndo();
    QCOMPARE(int(f.format().m_nLeftIndent), 0);
    QCOMPARE(int(f.format().m_nFirstIndent), 0);
}

// Values a file holds that the boxes cannot show go back as they came when
// the user leaves their boxes alone.
void tst_TextDialogCommands::paragraphKeepsStoredValues()
{
    Form f;
    f.type(QStringLiteral("段落"));
    // 12000 is 120 mm, above the 99.99 a box can show, and the other two are negative, below its
    // 0. The dialog therefore opens on 99.99, 0 and 0.
    f.storeFormat([](CParaDescr &p) {
        p.m_nLeftIndent = 12000;
        p.m_nFirstIndent = -500;
        p.m_nSpaceBefore = -1000;
    });
    QCOMPARE(int(f.format().m_nFirstIndent), -500);
    // Two other boxes are changed so that OK really writes the format. The three clamped values
    // would be lost here if OK stored what every box shows.
    RunDialogs([&] { f.root()->OnPara(); },
               {script(QStringLiteral("?leftIndent=99.99 ?firstIndent=0 ?spaceBefore=0 align=居中 rightIndent=5 ok"))});
    const CParaDescr after = f.format();
    QCOMPARE(int(after.m_nAlign), 1);
    QCOMPARE(int(after.m_nRightIndent), 500);
    QCOMPARE(int(after.m_nLeftIndent), 12000);
    QCOMPARE(int(after.m_nFirstIndent), -500);
    QCOMPARE(int(after.m_nSpaceBefore), -1000);
    // A box the user sets stores what it shows.
    RunDialogs([&] { f.root()->OnPara(); }, {script(QStringLiteral("firstIndent=2 ok"))});
    // Only the box that was set is stored: 2 becomes 200 in place of -500, while the left indent
    // keeps its 12000.
    QCOMPARE(int(f.format().m_nFirstIndent), 200);
    QCOMPARE(int(f.format().m_nLeftIndent), 12000);
}

// Whatever indents and spacing a file holds, each line of the text lies
// inside the page, below the one before it and on one page.
void tst_TextDialogCommands::storedFormatKeepsLinesOnThePage_data()
{
    // Values are in hundredths of a millimetre. The rows go to both ends of a signed 16-bit field,
    // -32768 and 32767, except for the first, which is a moderate negative space.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("space before -10 mm") << 0 << 0 << 0 << -1000 << 0;
    QTest::newRow("space before -327.68 mm") << 0 << 0 << 0 << -32768 << 0;
    QTest::newRow("space after -327.68 mm") << 0 << 0 << 0 << 0 << -32768;
    QTest::newRow("indents 327.67 + 327.67 mm") << 32767 << 32767 << 0 << 0 << 0;
    QTest::newRow("first indent 327.67 mm") << 0 << 0 << 32767 << 0 << 0;
    QTest::newRow("left indent -327.68 mm") << -32768 << 0 << 0 << 0 << 0;
    QTest::newRow("right indent -327.68 mm") << 0 << -32768 << 0 << 0 << 0;
}

void tst_TextDialogCommands::storedFormatKeepsLinesOnThePage()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, first);
    QFETCH(int, before);
    QFETCH(int, after);

    Form f;
    // Four paragraphs are typed and the format goes to the last, where the caret is. So there are
    // lines above it that a negative space before could pull it over.
    const QString words = QStringLiteral("words that wrap over lines of the page ");
    for (int i = 0; i < 3; ++i) {
        f.type(words + words + words);
        f.root()->OnKey(Qt::Key_Return);
    }
    f.type(words);
    f.storeFormat([&](CParaDescr &p) {
        // The columns are int for the test table; the casts lose nothing as long as each row stays
        // within -32768 to 32767.
        p.m_nLeftIndent = qint16(left);
        p.m_nRightIndent = qint16(right);
        p.m_nFirstIndent = qint16(first);
        p.m_nSpaceBefore = qint16(before);
        p.m_nSpaceAfter = qint16(after);
    });
    CDXTypesetArea *text = f.form.text();
    const QRect area = text->GetRect();
    const long page = f.root()->m_nPageHeight;
    // The height divides the line positions below, so zero must be ruled out first.
    QVERIFY(page > 0);
    const long lines = text->GetLineCount();
    // Four paragraphs give at least one line each; fewer would mean the loop checks too little.
    QVERIFY(lines >= 4);
    long bottom = 0;
    for (long line = 0; line < lines; ++line) {
        const QRect r = text->GetLineRect(line);
        const long y = text->GetLineYPos(line), h = text->GetLineHeight(line);
        const QString where = QStringLiteral("line %1: x %2 to %3 in %4 to %5, y %6 + %7, page %8")
                                  .arg(line).arg(r.left()).arg(r.right()).arg(area.left()).arg(area.right())
                                  .arg(y).arg(h).arg(page);
        QVERIFY2(r.left() >= area.left() && r.right() <= area.right() && r.width() > 0, qPrintable(where));
        // bottom is the end of the line before, or 0 for the first line, so this also refuses a
        // negative position. The page check needs that, because integer division would put y = -5
        // on page 0.
        QVERIFY2(y >= bottom, qPrintable(where));
        // The line's first and last unit must fall on the same page. With a page of 1000, y 980
        // and height 20 end at 999 and pass; height 30 ends at 1009, on page 1, and fails.
        QVERIFY2(y / page == (y + h - 1) / page, qPrintable(where));
        bottom = y + h;
    }
    // Nothing stands off the page's top.
    QVERIFY(text->GetLineYPos(0) >= 0);
}

void tst_TextDialogCommands::textWrap()
{
    Form f;
    f.type(QStringLiteral("环绕的文字"));
    CDXParaTypesetArea *area = f.text();
    auto *box = new WrapRect;
    box->m_pParent = area;
    // The relation and the list the box is put in must agree, so 48 is used for both.
    box->m_byTextRelation = 48;
    area->GetObjectList(48)->append(box);
    area->SetDrawObjectPos(QPoint(area->GetRect().left() + 1000, area->GetRect().top() + 500), box);
    box->InitPt1();
    area->ChangeAroundBlock(box, 0);
    // The command works on the focused object. The history is cleared after the setup, so that
    // only the dialog's step is counted.
    f.root()->m_pFocusDrawObject = box;
    f.root()->m_undoHistory.Clear();
    // The dialog opens on the wrap the box has. A trailing "-" expects a control that cannot be
    // edited: float and back close the distances, and line opens the top distance again. The last
    // choice, float, is what OK stores.
    RunDialogs([&] { f.root()->OnObjectTextRalation(); },
               {script(QStringLiteral("?around=checked ?leftDistance=0 ?baseline=0 float ?leftDistance=0- ?baseline=0- "
                                      "back ?topDistance=0- line ?topDistance=0 float ok"))});
    QCOMPARE(int(box->GetTextRelation()), 64);
    QCOMPARE(UndoSteps(f.root()->m_undoHistory), 1);
    RunDialogs([&] { f.root()->OnObjectTextRalation(); }, {script(QStringLiteral("?float=checked embed cancel"))});
    QCOMPARE(int(box->GetTextRelation()), 64);
    QCOMPARE(UndoSteps(f.root()->m_undoHistory), 1);
}

// A table set to wrap on the left becomes a floating table box.
void tst_TextDialogCommands::tableToFloatingBox()
{
    Form f;
    f.type(QStringLiteral("表"));
    RunDialogs([&] { f.root()->TableInsertTable(); }, {script(QStringLiteral("rows=2 cols=3 ok"))});
    CDXParaTypesetArea *area = f.text();
    CTable *first = nullptr;
    // The table is found by asking line after line; a line without one gives null and the search
    // goes on to the next.
    for (long l = 0; l < area->GetLineCount() && !first; ++l)
        first = area->IsTableLine(l);
    QVERIFY(first);
    // The selection is kept per row, so covering the whole table takes all three columns in each
    // of its rows.
    for (CTable *row : DXTableRows(first)) {
        row->m_nSelStart = 0;
        row->m_nSelCount = 3;
    }
    f.root()->m_pSelectTable = first;
    // Inserting the table has left steps of its own, so the one for the wrap is counted from here.
    const int steps = UndoSteps(f.root()->m_undoHistory);
    RunDialogs([&] { f.root()->OnObjectTextRalation(); }, {script(QStringLiteral("?embed=checked left ok"))});
    CDrawObject_Geometry_TableBox *tableBox = nullptr;
    // Changing the wrap replaces the table in the text by an object, which is looked for in all
    // the object lists rather than in one picked by number.
    for (int i = 0; i < area->GetObjectListCount(); ++i)
        for (CDrawObject *o : *area->GetObjectListAt(i))
            if (auto *b = dynamic_cast<CDrawObject_Geometry_TableBox *>(o))
                tableBox = b;
    QVERIFY(tableBox);
    QCOMPARE(int(tableBox->GetTextRelation()), 16);
    QCOMPARE(UndoSteps(f.root()->m_undoHistory), steps + 1);
}

// Printed but not shown, each label framed by the prefix and suffix.
void tst_TextDialogCommands::pinyinFrames()
{
    Form f;
    f.type(QStringLiteral("我们"));
    CDXParaTypesetArea *area = f.text();
    // The block runs from its start to the caret, here 0 to 2, both characters.
    f.root()->m_nBlockStart = 0;
    area->m_nCaretPos = 2;
    f.root()->m_undoHistory.Clear();
    RunDialogs([&] { f.root()->AutoAddPinyin(); },
               {script(QStringLiteral("?mode0=checked mode2 prefix=( suffix=) ok"))});
    // Each character turns into prefix, one place for the label, and suffix. That is three
    // positions, so the labels stand at 1 and 4; the final \r ends the paragraph.
    QCOMPARE(area->m_strText, QStringLiteral("( )( )\r"));
    for (int pos : {1, 4}) {
        auto *label = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(area->GetEmbedObject(pos));
        QVERIFY(label);
        QCOMPARE(int(label->m_byHanziPrintOnly), 1);
    }
    QCOMPARE(UndoSteps(f.root()->m_undoHistory), 1);
    // Both characters come back with a single undo, as they were replaced in a single step.
    f.root()->OnUndo();
    QCOMPARE(area->m_strText, QStringLiteral("我们\r"));
    // Cancel adds nothing.
    f.root()->m_nBlockStart = 0;
    area->m_nCaretPos = 2;
    RunDialogs([&] { f.root()->AutoAddPinyin(); }, {script(QStringLiteral("mode1 cancel"))});
    QCOMPARE(area->m_strText, QStringLiteral("我们\r"));
}

// 了 has three readings; the chooser lists them in table order.
void tst_TextDialogCommands::pinyinReadings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("reading");
    // The hosted shell gives the widgets the face the interface family
    // stands for (a font for the class QWidget).
    QTest::addColumn<bool>("widgetsNameTheFace");

    // An accepted row's reading is the text expected in the label, without the paragraph end,
    // which the test adds. The cancelled row has none, since no label is made.
    QTest::newRow("first at once") << 0 << true << "le" << false;
    QTest::newRow("second") << 1 << true << "liǎo" << false;
    QTest::newRow("cancelled") << 1 << false << "" << false;
    QTest::newRow("second, widgets naming the face") << 1 << true << "liǎo" << true;
}

void tst_TextDialogCommands::pinyinReadings()
{
    QFETCH(int, row);
    QFETCH(bool, accept);
    QFETCH(QString, reading);
    QFETCH(bool, widgetsNameTheFace);
    // Kept before anything is changed. The guard below refers to this copy and is destroyed before
    // it, also when a failed check leaves the test early.
    const QFont interface = QApplication::font();
    // Setting the application font drops the widgets' font too.
    const auto restore = qScopeGuard([&] { QApplication::setFont(interface); });
    // This has to come before Form, whose widgets are to be created under the changed font.
    if (widgetsNameTheFace) {
        QFont face(interface);
        face.setFamily(TestFonts::cjk());
        QApplication::setFont(face, "QWidget");
    }
    Form f;
    f.type(QStringLiteral("了"));
    CDXParaTypesetArea *area = f.text();
    f.root()->m_nBlockStart = 0;
    area->m_nCaretPos = 1;
    QStringList offered;
    int toneInk = 0;
    // Two dialogs open in turn: the first takes the pinyin settings and gets a plain OK, the
    // second is the chooser. The actions can use this function's locals by reference because
    // RunDialogs returns only after the command has ended.
    RunDialogs([&] { f.root()->AutoAddPinyin(); },
               {script(QStringLiteral("ok")), [&](QDialog *dialog) {
                    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("readings"));
                    for (int i = 0; i < list->count(); ++i)
                        offered << list->item(i)->text();
                    // Row 1 reads (了)liǎo, so ǎ stands right after "(了)li". It is measured before
                    // the row is selected, because a highlight could be counted as ink.
                    toneInk = letterInk(list, 1, QStringLiteral("(了)li"), QStringLiteral("ǎ"));
                    list->setCurrentRow(row);
                    run(dialog, QLatin1String(accept ? "ok" : "cancel"));
                }});
    QCOMPARE(offered, (QStringList{QStringLiteral("(了)le"), QStringLiteral("(了)liǎo"), QStringLiteral("(了)liào")}));
    QVERIFY2(toneInk > 0, "the tone letter of liǎo shows in the list");
    // No prefix is set here, so the label takes the place of the character itself, at 0. After
    // Cancel there is no label and the text is as typed.
    auto *label = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(area->GetEmbedObject(0));
    QCOMPARE(label != nullptr, accept);
    if (label)
        QCOMPARE(label->PinyinArea()->m_strText, reading + QStringLiteral("\r"));
    else
        QCOMPARE(area->m_strText, QStringLiteral("了\r"));
}

QTEST_MAIN(tst_TextDialogCommands)
#include "tst_textdialogcommands.moc"
