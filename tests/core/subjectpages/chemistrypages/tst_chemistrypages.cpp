// The chemistry pages: the chemical bond (rows, units and reverse flag per
// type; what the bond can hold and draw), the electron formula's pickers
// and links, the transfer arrow, the label direction, the atom structure
// and the glassware and pipe pages. Members go in, one control is changed
// as a user would, members come out; refusals name their field.
#include "properties/fillcolor.h"
#include "properties/pagechecks.h"
#include "subjectpages/chemistrytextpages.h"
#include "subjectpages/comboboxchemistrybond.h"
#include "subjectpages/glasswarepages.h"
#include "subjectpages/propertychemistrybond.h"
#include "subjectpages/propertychemistryelectronformula.h"
#include "subjectpages/propertyelementdefine.h"
#include "windows/dxconfig.h"

#include "messagecatcher.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

namespace {

// Looks a string up by its key in the loaded text table, so it gives real texts once initTestCase
// has run. The expected window title is fetched through it instead of being spelled out.
QString text(const char* key) { return CDXConfig::getTextResource(QLatin1String(key)); }

} // namespace

// Pages are built without a parent and never run as dialogs. A test sets members, calls
// OnInitDialog to carry them into the controls, changes a control, and calls DoDataExchange to
// carry the controls back. Where refusals matter, inputValidation comes before DoDataExchange. Qt
// Test pairs a slot with the one of the same name ending in _data and calls it once per row.
class tst_ChemistryPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bondLayout_data();
    void bondLayout();
    void bondValues();
    void bondRefusals_data();
    void bondRefusals();
    void electronFormula();
    void transferArrow();
    void labelDirection();
    void atomStructure_data();
    void atomStructure();
    void glassware_data();
    void glassware();
    void checkBoxPages();
};

// Qt Test calls this before the other tests and skips them if a check here fails. The pages take
// their labels and messages from the text table, and the tests compare those with Chinese
// literals, so the table has to be loaded before a page is built.
void tst_ChemistryPages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_ChemistryPages::bondLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names"); // rows 1 to 4, empty: unused
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<bool>("reverse");
    // Rows measured in millimetres share this unit. A row whose value is a multiple of a line
    // width has another unit text, so the unit labels must change with the type.
    const QString mm = QStringLiteral("毫米");
    QTest::newRow("0 single") << 0 << QStringList({"线宽(&D)", "", "", ""}) << QStringList({mm, "", "", ""}) << false;
    QTest::newRow("1 double") << 1 << QStringList({"线宽(&D)", "间隔(&D)", "", ""}) << QStringList({mm, mm, "", ""})
                              << true;
    // The third value is not a length here: its unit counts multiples of line width 2, the row
    // above it.
    QTest::newRow("4 bar and line") << 4 << QStringList({"线宽1(&W)", "线宽2(&I)", "间隔(&D)", ""})
                                    << QStringList({mm, mm, "倍线宽2", ""}) << true;
    QTest::newRow("6 wedge") << 6 << QStringList({"宽度(&W)", "", "", ""}) << QStringList({mm, "", "", ""}) << true;
    QTest::newRow("7 hollow wedge") << 7 << QStringList({"线宽(&D)", "宽度(&I)", "", ""})
                                    << QStringList({mm, mm, "", ""}) << true;
    QTest::newRow("8 dots") << 8 << QStringList({"圆点半径(&A)", "圆点间隔(&D)", "", ""})
                            << QStringList({mm, mm, "", ""}) << false;
    QTest::newRow("12 hashed bar") << 12 << QStringList({"线宽(&D)", "宽度(&I)", "间隔(&D)", ""})
                                   << QStringList({mm, mm, "倍线宽", ""}) << false;
    QTest::newRow("14 wave") << 14 << QStringList({"线宽(&D)", "波长(&L)", "幅度(&F)", ""})
                             << QStringList({mm, mm, mm, ""}) << false;
    // Type 17 is the last entry of a picker with 18, and it fills the four rows completely.
    QTest::newRow("17 bracket") << 17 << QStringList({"线宽(&D)", "括号上半高度(&H)", "括号下半高度(&E)", "括号头长度(&L)"})
                                << QStringList({mm, mm, mm, mm}) << false;
}

void tst_ChemistryPages::bondLayout()
{
    QFETCH(int, type);
    QFETCH(QStringList, names);
    QFETCH(QStringList, units);
    QFETCH(bool, reverse);
    CPropertyChemistryBond page(nullptr);
    // Counted before OnInitDialog, so the constructor must already have filled the picker. The
    // types 0 to 17 are its indexes.
    QCOMPARE(page.typePicker()->count(), 18);
    page.m_nBondType = type;
    page.OnInitDialog();
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(page.nameLabel(row)->text(), names[row]);
        QCOMPARE(page.unitLabel(row)->text(), units[row]);
        // isHidden reports whether the field was hidden explicitly. isVisible would be false for
        // every row here, because the page itself is never shown.
        QCOMPARE(page.edit(row)->isHidden(), names[row].isEmpty());
    }
    QCOMPARE(page.reverseBox()->isEnabled(), reverse);
    QVERIFY(page.roundCornerBox()->isEnabled());
}

// Follows values through changes of type: what a hidden row holds must survive, and what is typed
// under one type must still be there after switching away and back.
void tst_ChemistryPages::bondValues()
{
    CPropertyChemistryBond page(nullptr);
    page.m_nBondType = 16;
    page.m_bReverse = true;
    page.m_dLineWidth = 0.25;
    page.m_dBondSize1 = 2;
    page.m_dBondSize2 = 1.5;
    // Chosen because 0.29 times 100 falls just below 29 in binary floating point, so a conversion
    // that cuts off the fraction would give 28.
    page.m_dBondSize3 = 0.29;
    page.m_argbColor = 0xff112233;
    page.OnInitDialog();
    QCOMPARE(page.edit(1)->text(), QStringLiteral("2"));
    QCOMPARE(page.colorCombo()->GetColor(), 0xff112233u);
    // From type 16 to 0: the other rows go, their values stay and go back.
    page.typePicker()->setCurrentIndex(0);
    QVERIFY(page.edit(1)->isHidden() && page.edit(3)->isHidden());
    QCOMPARE(page.nameLabel(3)->text(), QString());
    // Row 0 is in use under type 0 as well as type 16, so the 0.5 typed here has to outlast both
    // switches below.
    page.edit(0)->setText(QStringLiteral("0.5"));
    page.typePicker()->setCurrentIndex(16);
    QCOMPARE(page.nameLabel(3)->text(), QStringLiteral("括号头长度(&L)"));
    page.typePicker()->setCurrentIndex(0);
    QVERIFY(page.inputValidation());
    page.DoDataExchange();
    QCOMPARE(page.m_nBondType, 0);
    QCOMPARE(page.m_dLineWidth, 0.5);
    // The second size belongs to a row that type 0 hides, yet its 1.5 must come back unchanged.
    QCOMPARE(page.m_dBondSize2, 1.5);
    // Type 0 disables the reverse box, but disabling must not clear the flag that was set under
    // type 16.
    QVERIFY(page.m_bReverse);
    // The bond keeps hundredths rounded: 0.29 is 29, not 28.
    QCOMPARE(DXHundredths(page.m_dBondSize3), quint16(29));

    // A type the picker lacks goes back as it came.
    CPropertyChemistryBond later(nullptr);
    // The last index of the picker is 17, so 40 selects nothing. DoDataExchange has to keep the
    // member instead of storing whatever the picker reports.
    later.m_nBondType = 40;
    later.OnInitDialog();
    later.DoDataExchange();
    QCOMPARE(later.m_nBondType, 40);
}

// An empty message means the input is accepted. The type decides which rows are checked and
// whether a row is a size that may be 0 or a spacing that may not.
void tst_ChemistryPages::bondRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // This message quotes the label with its shortcut mark, while the page's own messages below
    // leave the mark out. 2000000 also exceeds 655.35, but just the standard range message is
    // expected, so that check has to come first.
    QTest::newRow("beyond the standard range") << 1 << 1 << "2000000" << "请在间隔(&D)中输入一个不大于1000000.000的数";
    QTest::newRow("hidden row not checked") << 0 << 1 << "2000000" << "";
    // Sizes are kept as hundredths in 16 bits, so 65535 hundredths, or 655.35, is the largest.
    // 655.36 would be 65536 and no longer fit.
    QTest::newRow("past the field") << 0 << 0 << "655.36" << "线宽必须在0到655.35之间。";
    QTest::newRow("negative width") << 7 << 1 << "-1" << "宽度必须在0到655.35之间。";
    QTest::newRow("no spacing") << 1 << 1 << "0" << "间隔必须大于0。";
    // 0.001 is above 0 as typed but rounds to 0 hundredths, so the check has to look at the value
    // as it will be stored.
    QTest::newRow("no dot spacing") << 8 << 1 << "0.001" << "圆点间隔必须大于0。";
    // An empty field reads as 0. That is refused for a wavelength, while the last row accepts it
    // for a line width.
    QTest::newRow("no wavelength") << 14 << 1 << "" << "波长必须大于0。";
    QTest::newRow("no spacing of line widths") << 12 << 2 << "0" << "间隔必须大于0。";
    QTest::newRow("a width of 0 draws") << 7 << 1 << "0" << "";
    QTest::newRow("empty width is 0") << 0 << 0 << "" << "";
}

void tst_ChemistryPages::bondRefusals()
{
    QFETCH(int, type);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CPropertyChemistryBond page(nullptr);
    page.m_nBondType = type;
    page.m_dLineWidth = 0.25;
    // The remaining sizes are valid for any type used here, so a refusal can come from nothing but
    // the row typed into.
    page.m_dBondSize1 = page.m_dBondSize2 = page.m_dBondSize3 = 1;
    page.OnInitDialog();
    page.edit(row)->setText(typed);
    MessageCatcher messages;
    QCOMPARE(page.inputValidation(), message.isEmpty());
    // Comparing the whole list also proves that a refusal raises exactly one message and that an
    // accepted value raises none.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
}

void tst_ChemistryPages::electronFormula()
{
    CPropertyChemistryElectronFormula page(nullptr);
    // The sides are numbered top, left, bottom, right. The 13 entries give the values 0 to 12, and
    // they must be there before OnInitDialog selects one.
    for (int side = 0; side < 4; ++side) {
        QCOMPARE(page.picker(side)->count(), 13);
        QCOMPARE(page.picker(side)->itemText(0), QStringLiteral("无"));
        QCOMPARE(page.picker(side)->iconSize(), QSize(91, 22));
    }
    page.m_nTopElectron = page.m_nLeftElectron = page.m_nBottomElectron = page.m_nRightElectron = 4;
    page.m_bLinkAbove = false;
    page.m_bLinkBelow = true;
    page.OnInitDialog();
    QCOMPARE(page.picker(1)->currentIndex(), 4);
    // Side 2 is the bottom. The top is checked after the exchange as well, so that a mix-up of
    // sides shows.
    page.picker(2)->setCurrentIndex(12);
    page.linkAboveBox()->setChecked(true);
    page.DoDataExchange();
    QCOMPARE(page.m_nBottomElectron, 12);
    QCOMPARE(page.m_nTopElectron, 4);
    // The link byte: below twice, above once.
    QCOMPARE(2 * page.m_bLinkBelow + page.m_bLinkAbove, 3);
    page.linkAboveBox()->setChecked(false);
    page.DoDataExchange();
    // Clearing the upper link takes 1 from the sum and leaves the 2 of the lower link, so the two
    // flags do not disturb each other.
    QCOMPARE(2 * page.m_bLinkBelow + page.m_bLinkAbove, 2);

    // The grey bar between the pickers on every repaint.
    page.resize(501, 155);
    // grab paints the widget into a pixmap without showing it. The sampled points hold for the
    // size set just before, so they must be chosen anew if the layout or that size changes.
    const QImage shot = page.grab().toImage();
    QCOMPARE(shot.pixelColor(170, 60), QColor(0xa0, 0xa0, 0xa4));
    QCOMPARE(shot.pixelColor(310, 80), QColor(0xa0, 0xa0, 0xa4));
}

void tst_ChemistryPages::transferArrow()
{
    CPropertyChemistryElectronTransferArrow page(nullptr);
    // No member is set first, so the texts and the 100 below are the page's own defaults.
    page.OnInitDialog();
    QCOMPARE(page.positionCombo()->currentText(), QStringLiteral("上方"));
    QCOMPARE(page.arrowCombo()->currentText(), QStringLiteral("向右"));
    QCOMPARE(page.textCombo()->currentText(), QStringLiteral("上面"));
    QCOMPARE(page.heightSpin()->value(), 100);
    QCOMPARE(page.heightSpin()->minimum(), 25);
    QCOMPARE(page.heightSpin()->maximum(), 400);

    // A stored height beyond the box goes back whole; the box refuses
    // values outside 25 to 400.
    page.m_nHeightPercent = 500;
    page.m_nArrowDirection = 1;
    page.OnInitDialog();
    QCOMPARE(page.heightSpin()->value(), 400);
    QCOMPARE(page.arrowCombo()->currentText(), QStringLiteral("向左"));
    page.textCombo()->setCurrentIndex(3);
    page.DoDataExchange();
    // The box showed 400 and was not touched, so the stored 500 wins. Writing the box back blindly
    // would cut it to 400.
    QCOMPARE(page.m_nHeightPercent, 500);
    QCOMPARE(page.m_nTextPlace, 3);
    // The spin box lifts 10 to its minimum of 25. That differs from the 400 shown, so it counts as
    // a change and is stored.
    page.heightSpin()->setValue(10);
    page.DoDataExchange();
    QCOMPARE(page.m_nHeightPercent, 25);
}

void tst_ChemistryPages::labelDirection()
{
    CPropertyChemistryMoleculaFormulaDirection page(nullptr);
    page.m_nDirection = 4;
    page.OnInitDialog();
    QCOMPARE(page.button(4)->text(), QStringLiteral("上右排列"));
    // Counting over the nine buttons shows that 4 is checked and that no other is checked with it.
    int checked = 0;
    for (int v = 0; v < 9; ++v)
        checked += page.button(v)->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(page.button(4)->isChecked());
    page.DoDataExchange();
    QCOMPARE(page.m_nDirection, 4);
    page.button(8)->click();
    QVERIFY(!page.button(4)->isChecked());
    page.DoDataExchange();
    QCOMPARE(page.m_nDirection, 8);

    CPropertyChemistryMoleculaFormulaDirection none(nullptr);
    // The buttons cover 0 to 8, so with 12 none stands for the value and the exchange must leave
    // the member alone.
    none.m_nDirection = 12;
    none.OnInitDialog();
    none.DoDataExchange();
    QCOMPARE(none.m_nDirection, 12);
}

// Rows that expect a message carry 0 as the stored value, which is never compared because the test
// returns after the refusal.
void tst_ChemistryPages::atomStructure_data()
{
    QTest::addColumn<int>("field"); // 0 shells, 1 to 7 shells K to Q
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // when accepted
    QTest::addColumn<QString>("message");
    QTest::newRow("9 shells pass") << 0 << "9" << 9 << "";
    QTest::newRow("0 shells") << 0 << "0" << 0 << "";
    QTest::newRow("-1 shells") << 0 << "-1" << 0 << "层必须在0到1000000之间。";
    // The fraction is dropped, not rounded: 2.7 is stored as 2.
    QTest::newRow("2.7 electrons") << 2 << "2.7" << 2 << "";
    QTest::newRow("65535 electrons") << 7 << "65535" << 65535 << "";
    QTest::newRow("-1 electrons") << 1 << "-1" << 0 << "K必须在0到65535之间。";
    QTest::newRow("70000 electrons") << 3 << "70000" << 0 << "M必须在0到65535之间。";
    // The limit of 65535 is broken too, but the standard range check speaks first and its message
    // is the one expected.
    QTest::newRow("beyond the standard range") << 4 << "1000001" << 0 << "请在N中输入一个不大于1000000的整数";
}

void tst_ChemistryPages::atomStructure()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, message);
    CPropertyElementDefine page(nullptr);
    page.m_strSymbol = QStringLiteral("Na");
    page.m_strUpperLeft = QStringLiteral("23");
    page.m_nShellCount = 3;
    const int electrons[] = {2, 8, 1, 0, 0, 0, 0};
    std::copy(electrons, electrons + 7, page.m_nElectrons);
    page.OnInitDialog();
    QCOMPARE(page.symbolEdit()->text(), QStringLiteral("Na"));
    // Field 0 is the shell count. Fields 1 to 7 map to electron indexes 0 to 6, so field 3 is
    // index 2, the shell M.
    QLineEdit* edit = field == 0 ? page.shellCountEdit() : page.electronEdit(field - 1);
    edit->setText(typed);
    MessageCatcher messages;
    QCOMPARE(page.inputValidation(), message.isEmpty());
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        return;
    // Runs after a successful validation, the order in which a dialog would call the two.
    page.DoDataExchange();
    QCOMPARE(field == 0 ? page.m_nShellCount : page.m_nElectrons[field - 1], stored);
    QCOMPARE(page.m_strUpperLeft, QStringLiteral("23"));
    QCOMPARE(page.m_strLowerLeft, QString());
}

void tst_ChemistryPages::glassware_data()
{
    QTest::addColumn<int>("page"); // 0 side arm, 1 neck ratio, 2 gauze, 3 pipe sizes
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("arm 1.234") << 0 << 0 << "1.234" << "";
    QTest::newRow("arm 2.55") << 0 << 1 << "2.55" << "";
    // The ratio is kept as whole percent in a byte, so 255, or 2.55, is the most it can hold.
    QTest::newRow("arm 2.56") << 0 << 1 << "2.56" << "侧口半径相对试管宽度的比例必须在0到2.55之间。";
    QTest::newRow("neck 0.5") << 1 << 0 << "0.5" << "";
    // The ratio must lie strictly between 0 and 1, so both ends are refused, with the same
    // message.
    QTest::newRow("neck 0") << 1 << 0 << "0" << "径宽比：必须大于0且小于1。";
    QTest::newRow("neck 1") << 1 << 0 << "1" << "径宽比：必须大于0且小于1。";
    QTest::newRow("neck beyond the range") << 1 << 0 << "1000001" << "请在径宽比：中输入一个不大于1000000.000的数";
    QTest::newRow("gauze 0") << 2 << 0 << "0" << "石棉网必须大于0。";
    QTest::newRow("gauze 0.8") << 2 << 0 << "0.8" << "";
    QTest::newRow("rubber length below") << 3 << 0 << "-2000000" << "请在橡皮管长度中输入一个不小于-1000000.000的数";
    QTest::newRow("pipe radius 0 draws") << 3 << 2 << "0" << "";
}

void tst_ChemistryPages::glassware()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CPropertyTestTubeSideJaws arm(nullptr);
    CPropertyRatio neck(nullptr);
    neck.m_dRatio = 0.2;
    CPropertyAsbestineNet gauze(nullptr);
    gauze.m_dSpacing = 1.6;
    CPropertyStraightPipeDefine pipe(nullptr);
    pipe.m_dPipeRadius = 0.5;
    pipe.m_dRubberRadius = 1.2;
    pipe.m_dRubberLength = 5;
    // The four pages share a base class, so the row's page number can pick one and the steps below
    // need no branch per page.
    CDXNumberPage* const pages[] = {&arm, &neck, &gauze, &pipe};
    pages[page]->OnInitDialog();
    if (page == 3) // from the top: rubber length, rubber radius, pipe radius
        QCOMPARE(QStringList({pipe.field(0)->text(), pipe.field(1)->text(), pipe.field(2)->text()}),
                 QStringList({"5", "1.2", "0.5"}));
    pages[page]->field(field)->setText(typed);
    MessageCatcher messages;
    QCOMPARE(pages[page]->inputValidation(), message.isEmpty());
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (page == 0 && message.isEmpty()) {
        arm.DoDataExchange();
        // Kept as whole percent in a byte: 1.234 is 123, shown 1.23 again.
        const double stored = CPropertyTestTubeSideJaws::FromPercent(
            CPropertyTestTubeSideJaws::ToPercent(field == 0 ? arm.m_dArmLength : arm.m_dArmRadius));
        // 2.55 times 100 falls just below 255 in binary floating point. The percent conversion
        // therefore has to round, as cutting off would give 2.54 back.
        QCOMPARE(stored, field == 0 ? 1.23 : 2.55);
        QVERIFY(arm.m_bPlug);
    }
}

void tst_ChemistryPages::checkBoxPages()
{
    // On the curved pipe the third box is the middle piece.
    CPropertyRubber2Define curved(nullptr);
    // The three flags start cleared, so after the click a box wired to the wrong member is
    // noticed.
    curved.m_bStartRubber = curved.m_bEndRubber = curved.m_bMiddleRubber = false;
    curved.OnInitDialog();
    QCOMPARE(curved.checkBox(2)->text(), QStringLiteral("中间橡皮管"));
    curved.checkBox(2)->setChecked(true);
    curved.DoDataExchange();
    QVERIFY(curved.m_bMiddleRubber && !curved.m_bStartRubber && !curved.m_bEndRubber);

    CPropertyDryTubeDefine dry(nullptr);
    QVERIFY(!dry.m_bPlug && dry.m_bDesiccant);
    dry.OnInitDialog();
    // Both boxes are turned against their defaults, one on and one off, so two swapped members
    // would fail the check.
    dry.checkBox(0)->setChecked(true);
    dry.checkBox(1)->setChecked(false);
    dry.DoDataExchange();
    QVERIFY(dry.m_bPlug && !dry.m_bDesiccant);

    CPropertyElicitationCom apparatus(nullptr);
    apparatus.OnInitDialog();
    QCOMPARE(QVector<bool>({apparatus.checkBox(0)->isChecked(), apparatus.checkBox(1)->isChecked(),
                            apparatus.checkBox(2)->isChecked()}),
             QVector<bool>({false, true, false}));
    QCOMPARE(apparatus.windowTitle(), text("CPropertyElicitationComWindowTitle"));
}

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ChemistryPages)
#include "tst_chemistrypages.moc"
