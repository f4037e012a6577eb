// The numbering dialogs as a user drives them: the number formats the
// bullets dialog and the heading-numbering dialog read and write, the
// actions each start mode offers, the contents levels and the page-number
// field.
#include "../../dialogs/dialogtestutil.h"

#include "document/dratypesetarea.h"
#include "tables/expressionobject.h"
#include "textdialogs/bulletsandnumberdialog.h"
#include "textdialogs/contentdialog.h"
#include "textdialogs/expressionpagenodialog.h"
#include "textdialogs/titlenumberstyledialog.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtWidgets/QListWidget>

using DialogScript::run;

namespace {

// Sets only the kind and the symbol; the other fields keep the descriptor's defaults unless a test
// sets them.
CItemDescr item(quint8 kind, const QString &symbol)
{
    CItemDescr d;
    d.m_nKind = kind;
    d.m_strSymbol = symbol;
    return d;
}

// Runs the heading-numbering dialog on the root with a script per level:
// each entry selects that level's row first.
int runLevels(CDXDraTypesetArea &root, const QVector<QPair<int, QString>> &steps)
{
    // The dialog is built anew on each call, so a second call shows what the first one stored in
    // the root. The result is 1 for OK and 0 for Cancel.
    CDXTitleNumberStyleDialog dialog(&root);
    return RunModal(dialog, [&] {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("levels"));
        for (const auto &step : steps) {
            // Selecting another row makes the dialog take over the level it leaves, so the edits
            // of earlier steps are still there when a later script ends with OK.
            list->setCurrentRow(step.first);
            run(&dialog, step.second);
        }
    });
}

// Makes a level a numbered one directly in the root, without a dialog. Its other settings stay as
// they are.
void numberLevel(CDXDraTypesetArea &root, int i, const QString &format)
{
    root.m_arrListLevel[i].m_nKind = CItemDescr::Number;
    root.m_arrListLevel[i].m_strSymbol = format;
}

} // namespace

// The dialogs run here without a view, on a root or a descriptor each test makes for itself, so no
// test depends on the result of another.
class tst_NumberingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bulletFormats_data();
    void bulletFormats();
    void bulletActions_data();
    void bulletActions();
    void bulletLengths();
    void headingFormats_data();
    void headingFormats();
    void headingRefusesHash();
    void headingLevelOffAndContents();
    void contentsLevels();
    void pageNumber_data();
    void pageNumber();
};

void tst_NumberingDialogs::initTestCase()
{
    // The scripts pick alignments, styles and levels by their texts, so the language is loaded
    // before the first dialog is built.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// A format opens as its parts and OK without a change gives it back;
// edited parts are written with every "%" doubled.
void tst_NumberingDialogs::bulletFormats_data()
{
    // Kind 1 is a number and kind 0 a bullet. For a number the symbol is prefix, style code
    // between two percent signs, and suffix; for a bullet it is the character itself.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("storedKind");
    QTest::addColumn<QString>("stored");

    QTest::newRow("prefix and suffix") << 1 << "第%0%章" << "?style=1,2,3,... ?prefix=第 ?suffix=章 ok" << 1 << "第%0%章";
    // Read from the left: 5, then %% for one percent sign, then %2% for the style i,ii,iii. The
    // prefix box therefore shows 5% and not 5%%.
    QTest::newRow("percent in the prefix") << 1 << "5%%%2%" << "?prefix=5% ?style=i,ii,iii,... ok" << 1 << "5%%%2%";
    QTest::newRow("typed percent") << 1 << "%0%" << "prefix=5% style=i,ii,iii,... ok" << 1 << "5%%%2%";
    // The code can have two digits, so a reader must take all that stands between the percent
    // signs: 16, not 1.
    QTest::newRow("style 16") << 1 << "%0%" << "style=001,002,003,... ok" << 1 << "%16%";
    QTest::newRow("style 16 reopened") << 1 << "%16%" << "?style=001,002,003,... ok" << 1 << "%16%";
    QTest::newRow("listed bullet") << 0 << "★" << "?symbol=★ ok" << 0 << "★";
    // A bullet that is not in the dialog's list must be shown and given back, not replaced by a
    // listed one.
    QTest::newRow("unlisted bullet kept") << 0 << "✓" << "?symbol=✓ ok" << 0 << "✓";
    QTest::newRow("number to bullet") << 1 << "%0%" << "bullet symbol=■ ok" << 0 << "■";
    // Only prefix and suffix are typed, so the style is the one the dialog starts with after the
    // switch, code 0. Nothing of the bullet is left in the format.
    QTest::newRow("bullet to number") << 0 << "※" << "number prefix=第 suffix=章 ok" << 1 << "第%0%章";
}

void tst_NumberingDialogs::bulletFormats()
{
    QFETCH(int, kind);
    QFETCH(QString, symbol);
    QFETCH(QString, script);
    QFETCH(int, storedKind);
    QFETCH(QString, stored);
    CItemDescr d = item(quint8(kind), symbol);
    CDXBulletsAndNumberDialog dialog(&d, 2);
    QCOMPARE(RunModal(dialog, [&] { run(&dialog, script); }), 1);
    // The result is read from the dialog's own descriptor, which holds the new format after OK.
    QCOMPARE(int(dialog.m_itemDescr.m_nKind), storedKind);
    QCOMPARE(dialog.m_itemDescr.m_strSymbol, stored);
}

// The actions by start mode (item data), the one selected at first, and
// whether the format can be edited under it.
void tst_NumberingDialogs::bulletActions_data()
{
    // The codes are listed in the order the box offers them. The script in shown only checks; its
    // trailing "-" expects a control that cannot be edited.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<int>>("codes");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("shown");

    QTest::newRow("in a list") << 0 << QVector<int>{2, 3, 5, 0} << 2 << "?bullet=checked ?symbol=※ ?start=1-";
    QTest::newRow("in a list after another") << 1 << QVector<int>{2, 3, 6, 0} << 2 << "?bullet=checked";
    QTest::newRow("plain") << 2 << QVector<int>{1} << 1
                           << "?bullet=checked ?symbol=※ ?start=1- ?alignment=编号左对齐，之后加半角空格 "
                              "?length=0- ?indent=0 ?hanging=checked";
    // The action chosen at first need not be the first one offered: here it is 4, the second
    // entry.
    QTest::newRow("plain after a list") << 3 << QVector<int>{1, 4} << 4 << "?bullet=checked";
    // Here the format is shown but not open to editing: the kind buttons, the indent and the font
    // button are all closed.
    QTest::newRow("heading level") << 10 << QVector<int>{0, 7, 8} << 0
                                   << "?bullet=checked- ?number=clear- ?indent=0- ?hanging=checked- ?font=字体(&F)...- "
                                      "?symbol=※";
}

void tst_NumberingDialogs::bulletActions()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, codes);
    QFETCH(int, chosen);
    QFETCH(QString, shown);
    // Without a descriptor the dialog opens on its own defaults, a bullet with ※.
    CDXBulletsAndNumberDialog dialog(nullptr, mode);
    auto *action = dialog.findChild<QComboBox *>(QStringLiteral("action"));
    QVector<int> offered;
    for (int i = 0; i < action->count(); ++i)
        offered << action->itemData(i).toInt();
    QCOMPARE(offered, codes);
    // The script changes no action, so after OK m_nAction is still the one selected when the
    // dialog opened.
    QCOMPARE(RunModal(dialog, [&] { run(&dialog, shown + QStringLiteral(" ok")); }), 1);
    QCOMPARE(dialog.m_nAction, chosen);
}

// Lengths keep their hundredths both ways, also beyond 99.99 mm; the
// start number is not cut at 99.
void tst_NumberingDialogs::bulletLengths()
{
    CItemDescr d = item(CItemDescr::Number, QStringLiteral("%0%"));
    // Lengths are hundredths of a millimetre: 12000 shows as 120 and 65535, the largest value of
    // the 16-bit field, as 655.35.
    d.m_nLength = 12000;
    d.m_nTextIndent = 65535;
    d.m_nStartNumber = 500;
    d.m_nAlign = 4;
    CDXBulletsAndNumberDialog dialog(&d, 2);
    // The script neither accepts nor cancels, so the run ends with -1. This pass only checks what
    // is shown and that the length is still 12000.
    QCOMPARE(RunModal(dialog, [&] {
                 run(&dialog, QStringLiteral("?length=120 ?indent=655.35 ?start=500 ?alignment=编号在固定长度内靠左对齐"));
             }),
             -1);
    QCOMPARE(dialog.m_itemDescr.m_nLength, quint16(12000));
    CDXBulletsAndNumberDialog again(&d, 2);
    QCOMPARE(RunModal(again, [&] { run(&again, QStringLiteral("length=1.15 ok")); }), 1);
    // In binary floating point 1.15 * 100 comes out just under 115, and cutting it off would store
    // 114. So this value shows that the dialog rounds.
    QCOMPARE(again.m_itemDescr.m_nLength, quint16(115));
    // The two boxes left alone keep values above 99.99 and 99 through OK.
    QCOMPARE(again.m_itemDescr.m_nTextIndent, quint16(65535));
    QCOMPARE(again.m_itemDescr.m_nStartNumber, quint16(500));
}

// What the heading dialog stores for a level, from what is typed on it.
void tst_NumberingDialogs::headingFormats_data()
{
    // stored is the format expected in the root after the script; reopened is a script of checks
    // run on a new dialog afterwards.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reopened");

    // Stored as 第, then %% for the typed percent sign, then %5% for the style 一,二,三, then the
    // suffix that was there before.
    QTest::newRow("percent in the prefix") << 0 << "%5%、" << "prefix=第% ok" << "第%%%5%、" << "?prefix=第% ?style=一,二,三,...";
    // The own part comes before "#", the part for an earlier level after it. In %0.0% the first
    // number is the style and the second the level counted from 0, so level 1 here refers to level
    // 0.
    QTest::newRow("earlier level") << 1 << "%0%" << "preFlag preStyle=1,2,3,... preSuffix=. ok" << "%0%#%0.0%."
                                   << "?preFlag=checked ?preSuffix=. ?preLevel=1~√";
    // Both parts have a prefix and a suffix of their own, and an OK without edits must put all
    // four back in their places.
    QTest::newRow("earlier level kept as it came") << 1 << "(%0%)#第%5.0%章" << "ok" << "(%0%)#第%5.0%章"
                                                   << "?prefix=( ?suffix=) ?preFlag=checked ?prePrefix=第 ?preSuffix=章";
    // The check box is on when the dialog opens, so this click clears it and the "#" goes together
    // with all that follows it.
    QTest::newRow("earlier level dropped") << 1 << "%0%#%0.0%." << "preFlag ok" << "%0%" << "?preFlag=clear";
    QTest::newRow("style 16") << 0 << "%0%" << "style=001,002,003,... ok" << "%16%" << "?style=001,002,003,...";
    QTest::newRow("hundredths") << 0 << "%0%" << "alignment=编号在固定长度内靠左对齐 length=1.15 indent=1.15 ok" << "%0%"
                                << "?length=1.15 ?indent=1.15";
    QTest::newRow("start beyond 99") << 0 << "%0%" << "start=150 ok" << "%0%" << "?start=150";
}

void tst_NumberingDialogs::headingFormats()
{
    QFETCH(int, level);
    QFETCH(QString, before);
    QFETCH(QString, script);
    QFETCH(QString, stored);
    QFETCH(QString, reopened);
    CDXDraTypesetArea root;
    // Level 0 is numbered first, so that the rows for level 1 have an earlier level to refer to.
    // In the rows for level 0 the next line replaces this format.
    numberLevel(root, 0, QStringLiteral("%5%、"));
    numberLevel(root, level, before);
    QCOMPARE(runLevels(root, {{level, script}}), 1);
    QCOMPARE(root.m_arrListLevel[level].m_strSymbol, stored);
    // Only the row that types the hundredths is checked here. As in bulletLengths, 1.15 has to be
    // rounded to 115.
    if (script.contains(QStringLiteral("length=1.15"))) {
        QCOMPARE(root.m_arrListLevel[level].m_nLength, quint16(115));
        QCOMPARE(root.m_arrListLevel[level].m_nTextIndent, quint16(115));
    }
    if (script.contains(QStringLiteral("start=150")))
        QCOMPARE(root.m_arrListLevel[level].m_nStartNumber, quint16(150));
    // Reads the stored values back through a new dialog and leaves by Cancel, which gives 0.
    QCOMPARE(runLevels(root, {{level, reopened + QStringLiteral(" cancel")}}), 0);
}

// A "#" would end the own part: it is refused, on OK and when moving to
// another level, and the dialog stays on the level.
void tst_NumberingDialogs::headingRefusesHash()
{
    // Messages are recorded here, so the test can count the refusals and tell which message was
    // given.
    RecordingDialogs dialogs;
    CDXDraTypesetArea root;
    numberLevel(root, 0, QStringLiteral("%0%"));
    numberLevel(root, 1, QStringLiteral("%0%"));
    CDXTitleNumberStyleDialog dialog(&root);
    const int result = RunModal(dialog, [&] {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("levels"));
        // OK is refused: the dialog is still open and the input focus is back in the suffix box
        // that holds the "#".
        run(&dialog, QStringLiteral("suffix=#1 ok open @suffix"));
        // The second way out of the level is refused as well: the list returns to row 0 and a
        // second message is recorded.
        list->setCurrentRow(1);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(dialogs.m_messages.size(), 2);
        // With the suffix corrected the same dialog accepts OK, so a refusal does not block it for
        // good.
        run(&dialog, QStringLiteral("suffix=. ok closed"));
    });
    QCOMPARE(result, 1);
    // The recorded text is the message's key, so the check does not depend on its translation.
    QCOMPARE(dialogs.m_messages.value(0), QStringLiteral("DlgTitleNumberStyleDialogHashMessage"));
    QCOMPARE(root.m_arrListLevel[0].m_strSymbol, QStringLiteral("%0%."));
}

// A level switched off stores 0xFF and loses its own part; the contents
// levels take the number settings but one left out of the contents stays
// out, and one in it follows the heading level off.
void tst_NumberingDialogs::headingLevelOffAndContents()
{
    CDXDraTypesetArea root;
    numberLevel(root, 0, QStringLiteral("%5%、"));
    numberLevel(root, 1, QStringLiteral("%0%#%0.0%."));
    numberLevel(root, 2, QStringLiteral("(%0%)"));
    // Contents levels 0 and 2 are in the contents, while level 1 is left out. The leader of level
    // 2 belongs to the contents alone and must survive the update.
    root.m_arrContentLevel[0].m_nKind = CItemDescr::Number;
    root.m_arrContentLevel[2].m_nKind = CItemDescr::Number;
    root.m_arrContentLevel[2].m_strLeader = QStringLiteral("-");
    // The levels are visited as 1, 0, 2 with a single OK at the end, so the changes to 1 and 0
    // must be kept while the dialog moves on.
    QCOMPARE(runLevels(root, {{1, QStringLiteral("numbered")},
                              {0, QStringLiteral("style=A,B,C,...")},
                              {2, QStringLiteral("numbered ok")}}),
             1);
    QCOMPARE(int(root.m_arrListLevel[1].m_nKind), 0xFF);
    // Only the own part %0% is dropped; "#" and the part for the earlier level stay.
    QCOMPARE(root.m_arrListLevel[1].m_strSymbol, QStringLiteral("#%0.0%."));
    QCOMPARE(root.m_arrListLevel[0].m_strSymbol, QStringLiteral("%3%、"));
    QCOMPARE(int(root.m_arrContentLevel[0].m_nKind), 1);
    QCOMPARE(root.m_arrContentLevel[0].m_strSymbol, QStringLiteral("%3%、"));
    // Level 1 stays out of the contents but still receives the changed symbol, so the two are
    // checked apart.
    QCOMPARE(int(root.m_arrContentLevel[1].m_nKind), 0xFF);
    QCOMPARE(root.m_arrContentLevel[1].m_strSymbol, QStringLiteral("#%0.0%."));
    // Level 2 was in the contents and drops out because its heading level was switched off, yet it
    // keeps its leader.
    QCOMPARE(int(root.m_arrContentLevel[2].m_nKind), 0xFF);
    QCOMPARE(root.m_arrContentLevel[2].m_strLeader, QStringLiteral("-"));
    // Off and back: bullet, style 0, nothing typed.
    QCOMPARE(runLevels(root, {{1, QStringLiteral("?numbered=clear numbered ?bullet=checked ?style=1,2,3,...- ?prefix=- "
                                                 "cancel")}}),
             0);
}

void tst_NumberingDialogs::contentsLevels()
{
    CDXDraTypesetArea root;
    // Only levels 0 and 2 are numbered, so the list has two rows, and row 1 stands for level 2.
    // Row numbers must not be used as level numbers.
    numberLevel(root, 0, QStringLiteral("%0%"));
    numberLevel(root, 2, QStringLiteral("%0%"));
    root.m_arrContentLevel[0].m_nKind = CItemDescr::Number;
    root.m_arrContentLevel[2].m_nKind = CItemDescr::Number;
    root.m_arrContentLevel[2].m_strLeader = QStringLiteral("-");
    root.m_arrContentLevel[2].m_nPageNumberRight = 1;
    CContentDialog dialog(&root);
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("levels"));
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    QCOMPARE(rows, (QStringList{QStringLiteral("1 √"), QStringLiteral("3 √")}));
    QCOMPARE(RunModal(dialog, [&] {
                 list->setCurrentRow(1);
                 // Switching the page number off closes its three settings without losing them:
                 // the width still reads 12.34 and can be edited again once it is switched on.
                 run(&dialog, QStringLiteral("?leader=checked ?leaderText=- width=12.34 "
                                             "show ?right=checked- ?leader=checked- ?width=12.34- show ?width=12.34"));
                 // The width typed for the other row is taken over when the selection moves, since
                 // OK is given only here, on row 0.
                 list->setCurrentRow(0);
                 run(&dialog, QStringLiteral("included ?leader=clear- ok"));
             }),
             1);
    // Stored in hundredths, 12.34 as 1234, in level 2, which is the second row.
    QCOMPARE(root.m_arrContentLevel[2].m_nPageNumberWidth, qint16(1234));
    QCOMPARE(root.m_arrContentLevel[2].m_strLeader, QStringLiteral("-"));
    QCOMPARE(int(root.m_arrContentLevel[0].m_nKind), 0xFF);
    // Checked again, a level takes its heading level's kind; the leader
    // goes with its check box.
    CContentDialog again(&root);
    QCOMPARE(RunModal(again, [&] {
                 auto *l = again.findChild<QListWidget *>(QStringLiteral("levels"));
                 QCOMPARE(l->item(0)->text(), QStringLiteral("1"));
                 // The row's mark follows the check box at once, before OK.
                 run(&again, QStringLiteral("included"));
                 QCOMPARE(l->item(0)->text(), QStringLiteral("1 √"));
                 l->setCurrentRow(1);
                 run(&again, QStringLiteral("leader ok"));
             }),
             1);
    QCOMPARE(int(root.m_arrContentLevel[0].m_nKind), 1);
    // Clearing the leader's check box empties the stored text.
    QCOMPARE(root.m_arrContentLevel[2].m_strLeader, QString());
}

void tst_NumberingDialogs::pageNumber_data()
{
    // numbered holds levels counted from 0, and level is what the field should store, with 0xFF
    // when it uses a start value instead of a heading level.
    QTest::addColumn<QVector<int>>("numbered");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("level");

    QTest::newRow("start value") << QVector<int>{1, 2} << "?startRadio=checked ?start=1 ?level=第一级标题- ok" << 0xFF;
    // The choices count numbered levels only. With 1 and 2 numbered, the first choice means level
    // 1 and the second level 2.
    QTest::newRow("first numbered level") << QVector<int>{1, 2} << "levelRadio ?start=1- level=第一级标题 ok" << 1;
    QTest::newRow("second numbered level") << QVector<int>{1, 2} << "levelRadio level=第二级标题 ok" << 2;
    // With nothing numbered the choices name the plain levels, so the third one is level 2.
    QTest::newRow("no numbered level") << QVector<int>{} << "levelRadio level=第三级标题 ok" << 2;
}

void tst_NumberingDialogs::pageNumber()
{
    QFETCH(QVector<int>, numbered);
    QFETCH(QString, script);
    QFETCH(int, level);
    CDXDraTypesetArea root;
    for (int i : numbered)
        numberLevel(root, i, QStringLiteral("%0%"));
    // Declared before the dialog, which holds its address, so that it outlives the dialog.
    CPagenoInterfacialExpressionObject field;
    CExpressionPagenoDialog dialog(&root, &field);
    QCOMPARE(RunModal(dialog, [&] {
                 // These steps are the same for all rows: they check the defaults and set width
                 // and style. The row's own script follows and ends with OK.
                 run(&dialog, QStringLiteral("?style=1,2,3,... ?width=0 ?alignment=左对齐 width=25 style=I,II,III,... ")
                                  + script);
             }),
             1);
    QCOMPARE(int(field.m_byHeadingLevel), level);
    // 25 is stored in hundredths, both as the field's set width and as its current width.
    QCOMPARE(field.m_nFieldWidth, 2500);
    QCOMPARE(field.m_nWidth, 2500);
    QCOMPARE(int(field.m_byNumberStyle), 1);
}

QTEST_MAIN(tst_NumberingDialogs)
#include "tst_numberingdialogs.moc"
