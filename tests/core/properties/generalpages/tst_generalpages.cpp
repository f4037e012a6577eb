// The general pages of single objects: grids, header and footer, chart kind
// and axes, circle or arc, net scale, the size pages and the point page.
// Each takes its members in, shows them, and gives them back; what the
// user left goes back exactly, also values the controls cannot show; what
// the object cannot hold is refused with a message.
#include "properties/propertychart.h"
#include "properties/propertycirclearc.h"
#include "properties/propertygrid.h"
#include "properties/propertyheaderfooter.h"
#include "properties/propertysolidspreadscale.h"
#include "properties/propertyuserdefine.h"
#include "properties/propertyuserdefinepoint.h"
#include "windows/dxconfig.h"

#include "messagecatcher.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace {

// Types into an edit as a user does (the edit's validator applies).
void retype(QLineEdit* edit, const QString& text)
{
    // Emptying the edit first makes the typed text replace the old one. Key clicks go through the
    // validator character by character, whereas setText would bypass it.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

} // namespace

// The tests build their pages on the stack without a parent, so no page state passes from one data
// row to the next. The usual order is: set the members, let OnInitDialog fill the controls, change
// some controls, then let DoDataExchange write the members back. Refusals are tested through
// inputValidation, which reports by message.
class tst_GeneralPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gridPages_data();
    void gridPages();
    void gridStepsAboveZero_data();
    void gridStepsAboveZero();
    void headerFooter();
    void chartType_data();
    void chartType();
    void chartAxis();
    void circleArc_data();
    void circleArc();
    void netScale_data();
    void netScale();
    void sizePages_data();
    void sizePages();
    void sizeRefusals_data();
    void sizeRefusals();
    void pointPage();
    void pointFactor_data();
    void pointFactor();
};

void tst_GeneralPages::initTestCase()
{
    // Runs once before the tests; if either load fails, Qt Test does not go on to the test
    // functions.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_GeneralPages::gridPages_data()
{
    QTest::addColumn<bool>("unit");
    QTest::newRow("fixed count") << false;
    QTest::newRow("fixed cell") << true;
}

void tst_GeneralPages::gridPages()
{
    QFETCH(bool, unit);
    if (!unit) {
        CPropertyGridFixCount page(nullptr);
        // OnInitDialog has not run yet, so these are the values the constructor itself puts into
        // the controls.
        QCOMPARE(page.countXSpin()->value(), 8);
        QCOMPARE(page.countYSpin()->value(), 4);
        QCOMPARE(page.widthSpin()->text(), QStringLiteral("40.00"));
        QCOMPARE(page.heightSpin()->text(), QStringLiteral("20.00"));
        // Beyond the spin boxes: shown clamped, given back as they came.
        page.m_nCountX = 200;
        page.m_nCountY = 3;
        page.m_dTotalWidth = 150;
        page.m_dTotalHeight = 12.345;
        page.OnInitDialog();
        QCOMPARE(page.countXSpin()->value(), 99);
        QCOMPARE(page.widthSpin()->value(), 99.99);
        // The one control changed here; the other three must be recognised as untouched by
        // DoDataExchange.
        page.countYSpin()->setValue(5);
        page.DoDataExchange();
        // Reading the spin box back blindly would give 99 instead of 200, and 99.99 instead of the
        // width 150. An untouched control must leave its member alone.
        QCOMPARE(page.m_nCountX, 200);
        QCOMPARE(page.m_nCountY, 5);
        QCOMPARE(page.m_dTotalWidth, 150.0);
        // The spin boxes show two decimals, so 12.345 survives just because the member is not
        // rewritten from the display.
        QCOMPARE(page.m_dTotalHeight, 12.345);
        // Validation accepts the page although 200 and 150 lie beyond what the spin boxes can
        // show.
        QVERIFY(page.inputValidation());
    } else {
        CPropertyGridFixUnit page(nullptr);
        // The defaults agree with those of the other page: 40 / 8 columns and 20 / 4 rows both
        // give a cell of 5.
        QCOMPARE(page.unitWidthSpin()->text(), QStringLiteral("5.00"));
        QCOMPARE(page.unitHeightSpin()->text(), QStringLiteral("5.00"));
        QCOMPARE(page.widthSpin()->text(), QStringLiteral("40.00"));
        QCOMPARE(page.heightSpin()->text(), QStringLiteral("20.00"));
        QCOMPARE(page.windowTitle(), QStringLiteral("对象属性"));
        page.m_dUnitWidth = 150;
        page.OnInitDialog();
        QCOMPARE(page.unitWidthSpin()->value(), 99.99);
        // The same rule as for the fixed count, in one pass: the untouched 150 returns whole while
        // the edited height becomes 2.5.
        page.unitHeightSpin()->setValue(2.5);
        page.DoDataExchange();
        QCOMPARE(page.m_dUnitWidth, 150.0);
        QCOMPARE(page.m_dUnitHeight, 2.5);
        QCOMPARE(page.m_dTotalWidth, 40.0);
    }
}

void tst_GeneralPages::gridStepsAboveZero_data()
{
    // The field number chooses the control in the test: 0 and 1 are on the fixed count page, 2 and
    // 3 on the fixed cell page. The name is the start of the expected message.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("columns") << 0 << QStringLiteral("横向个数");
    QTest::newRow("rows") << 1 << QStringLiteral("纵向个数");
    QTest::newRow("cell width") << 2 << QStringLiteral("单位宽度");
    QTest::newRow("cell height") << 3 << QStringLiteral("单位高度");
}

void tst_GeneralPages::gridStepsAboveZero()
{
    // The grid divides its frame by these: 0 never reaches it.
    QFETCH(int, field);
    QFETCH(QString, name);
    CPropertyGridFixCount count(nullptr);
    CPropertyGridFixUnit unit(nullptr);
    // The common base types let the four cases share the checks at the end, whichever page and
    // kind of spin box they use.
    QAbstractSpinBox* spin = nullptr;
    CObjectPropertySheet* page = nullptr;
    if (field < 2) {
        QSpinBox* box = field == 0 ? count.countXSpin() : count.countYSpin();
        box->setValue(0);
        spin = box;
        page = &count;
    } else {
        QDoubleSpinBox* box = field == 2 ? unit.unitWidthSpin() : unit.unitHeightSpin();
        // QDoubleSpinBox rounds to its decimals when a value is set, so 0.004 is held as 0 and
        // must be refused although the number passed in is above zero.
        box->setValue(0.004); // shows 0.00
        spin = box;
        page = &unit;
    }
    // Created before the validation so that it is in place when the message comes up.
    MessageCatcher messages;
    QVERIFY(!page->inputValidation());
    QCOMPARE(messages.texts, QStringList{name + QStringLiteral("必须大于0。")});
    // focusWidget gives the child that last asked for focus even while the page is not on screen,
    // so this proves that the refusal leads to the offending control.
    QCOMPARE(page->focusWidget(), spin);
}

void tst_GeneralPages::headerFooter()
{
    CPropertyHeaderFooter page(nullptr);
    page.OnInitDialog();
    // Boxes 0 to 2 stand for first, odd and even pages and start checked; box 3 is the heading
    // rule and starts off.
    for (int i = 0; i < 3; ++i)
        QVERIFY(page.checkBox(i)->isChecked());
    QVERIFY(!page.checkBox(3)->isChecked());
    // With no level or appearance set, the combos show no choice. The -1 must come back as -1 and
    // not turn into the first entry, 0.
    QCOMPARE(page.levelCombo()->currentIndex(), -1);
    QCOMPARE(page.appearCombo()->currentIndex(), -1);
    page.DoDataExchange();
    QCOMPARE(page.m_nTitleLevel, -1);
    QCOMPARE(page.m_nTitleAppear, -1);
    QCOMPARE(QVector<int>({page.m_bFirstPage, page.m_bOddPage, page.m_bEvenPage, page.m_bTitleRelated}),
             QVector<int>({1, 1, 1, 0}));

    // The heading rule switches its sentence on and off.
    CPropertyHeaderFooter related(nullptr);
    related.m_bTitleRelated = 1;
    related.m_nTitleLevel = 1;
    related.m_nTitleAppear = 1;
    // The value 2 shows as a plain checked box, so writing the box state back would turn it into
    // 1.
    related.m_bOddPage = 2; // a flag byte other than 1 goes back as it came
    related.OnInitDialog();
    QVERIFY(related.levelCombo()->isEnabled() && related.appearCombo()->isEnabled());
    QVERIFY(related.pagesLabel()->isEnabled());
    // Switching the rule off and on again must enable the controls without losing the choices in
    // them: the appearance is still 1 at the end, though its combo was disabled in between.
    related.checkBox(3)->setChecked(false);
    QVERIFY(!related.levelCombo()->isEnabled() && !related.appearCombo()->isEnabled());
    QVERIFY(!related.pagesLabel()->isEnabled());
    related.checkBox(3)->setChecked(true);
    QVERIFY(related.levelCombo()->isEnabled());
    related.levelCombo()->setCurrentIndex(2);
    // Clears the even pages flag, the counterpart to the odd pages flag: a box the user changed is
    // written as 0 or 1, an untouched one keeps its byte.
    related.checkBox(2)->setChecked(false);
    related.DoDataExchange();
    QCOMPARE(related.m_nTitleLevel, 2);
    QCOMPARE(related.m_nTitleAppear, 1);
    QCOMPARE(int(related.m_bOddPage), 2);
    QCOMPARE(int(related.m_bEvenPage), 0);
}

void tst_GeneralPages::chartType_data()
{
    // The kind is what the object holds and the row is what the list should select for it. A pick
    // of -1 means the user clicks nothing; stored is the kind expected back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("stored");
    QTest::newRow("pie stays") << 3 << 3 << -1 << 3;
    QTest::newRow("line to stacked") << 0 << 0 << 2 << 2;
    // Kind 9 has no row among the four, so the list falls back to row 0. Without a click the 9
    // must still go back, not the 0 that the list shows.
    QTest::newRow("later kind left alone") << 9 << 0 << -1 << 9;
    // Here the user clicks the row that is already selected. That counts as a choice, so 9 becomes
    // 0, which sets this case apart from the one above.
    QTest::newRow("later kind, line picked") << 9 << 0 << 0 << 0;
}

void tst_GeneralPages::chartType()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, pick);
    QFETCH(int, stored);
    CPropertyChartType page(nullptr);
    // The fixed size keeps the preview, which ends at x 280 and y 140, inside the picture grabbed
    // below.
    page.resize(400, 300);
    page.m_nChartType = quint16(kind);
    page.OnInitDialog();
    QCOMPARE(page.typeList()->currentRow(), row);
    QCOMPARE(page.typeList()->count(), 4);
    QCOMPARE(page.typeList()->item(3)->text(), QStringLiteral("饼图"));
    QCOMPARE(page.m_rcPreview, QRect(160, 20, 121, 121));
    if (pick >= 0) {
        page.typeList()->setCurrentRow(pick);
        // Setting the current row to the row it already has emits no change signal, and setting it
        // from code never emits a click. The signal is sent by hand so that picking row 0 again
        // reaches the page as a user's click would.
        emit page.typeList()->itemClicked(page.typeList()->item(pick));
    }
    // The preview shows the picked kind's picture, scaled into its frame.
    const QImage shot = page.grab().toImage();
    // Scaled to the 121 by 121 of the preview frame, ignoring the aspect ratio, so that equal
    // offsets in both images mean the same spot.
    const QImage picture = QImage(QLatin1String(_ChartType[page.m_nTypeIndex].picture)).scaled(121, 121);
    QVERIFY(!picture.isNull());
    // Compares the centre pixel: offset 60 is the middle of 0 to 120, which is 220, 80 in the
    // page. Sampling there keeps clear of the frame's border.
    QCOMPARE(shot.pixelColor(160 + 60, 20 + 60).rgb(), picture.pixelColor(60, 60).rgb());
    page.DoDataExchange();
    QCOMPARE(int(page.m_nChartType), stored);
}

void tst_GeneralPages::chartAxis()
{
    CPropertyChartAxis page(nullptr);
    page.m_strTitle = QStringLiteral("成绩");
    // A mixed pattern, so that two flags swapped between on and off positions would show up.
    const bool flags[6] = {true, true, false, false, true, false};
    std::copy(flags, flags + 6, page.m_bAxisFlags);
    page.OnInitDialog();
    QVector<bool> shown;
    for (int i = 0; i < 6; ++i)
        shown << page.flagBox(i)->isChecked();
    QCOMPARE(shown, QVector<bool>({true, true, false, false, true, false}));
    // Texts are kept as typed, spaces included.
    page.titleEdit()->setText(QStringLiteral("  期中 "));
    page.flagBox(3)->setChecked(true);
    page.DoDataExchange();
    QCOMPARE(page.m_strTitle, QStringLiteral("  期中 "));
    QVERIFY(page.m_bAxisFlags[3]);
    // The X axis title was never touched and has to stay empty, which also shows that the chart
    // title does not land in the wrong member.
    QCOMPARE(page.m_strXAxisTitle, QString());
    // Every text shows whole: no box narrower than its text, no label under
    // its edit, the two boxes of the first row apart.
    for (int i = 0; i < 6; ++i) {
        const QCheckBox* box = page.flagBox(i);
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
    }
    for (QLabel* label : page.findChildren<QLabel*>()) {
        const QWidget* edit = label->buddy();
        // The buddy ties a label to its edit; a label without one fails here, before its position
        // is compared.
        QVERIFY(edit);
        // Uses the width the text needs, not the width the label has, since a label that is too
        // narrow would cut its text and still end before the edit.
        QVERIFY2(label->x() + label->sizeHint().width() <= edit->x(), qPrintable(label->text()));
    }
    // QRect's right is x + width - 1, the last column inside the box, so a strict comparison means
    // that the two boxes share no column.
    QVERIFY(page.flagBox(0)->geometry().right() < page.flagBox(1)->x());
}

void tst_GeneralPages::circleArc_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("arc");
    // -1 is neither of the two kinds. It shows as an arc and is written back as 1, so unlike the
    // chart kind this page does not keep a value it cannot show.
    QTest::newRow("no value from the object") << -1 << true;
    QTest::newRow("whole") << 0 << false;
    QTest::newRow("arc") << 1 << true;
}

void tst_GeneralPages::circleArc()
{
    QFETCH(int, value);
    QFETCH(bool, arc);
    CPropertyCircleArc page(nullptr);
    page.m_nArcType = value;
    page.OnInitDialog();
    QCOMPARE(page.arcButton()->isChecked(), arc);
    QCOMPARE(page.wholeButton()->isChecked(), !arc);
    page.DoDataExchange();
    QCOMPARE(page.m_nArcType, arc ? 1 : 0);
    // Checking one radio button unchecks the other. The second exchange on the same page shows
    // that the member follows the current choice and is not fixed by the first exchange.
    page.wholeButton()->setChecked(true);
    page.DoDataExchange();
    QCOMPARE(page.m_nArcType, 0);
}

void tst_GeneralPages::netScale_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // -1: refused
    QTest::addColumn<QString>("message");
    // 1 and 255 are the two ends that are accepted. 300 is the kind of value a byte cannot hold:
    // it would wrap to 300 - 256 = 44.
    QTest::newRow("1") << "1" << 1 << QString();
    QTest::newRow("255") << "255" << 255 << QString();
    QTest::newRow("300 wraps no more") << "300" << -1 << QStringLiteral("显示比例必须在1到255之间。");
    QTest::newRow("empty") << "" << -1 << QStringLiteral("显示比例必须在1到255之间。");
    // The number breaks both limits, but the test expects one message, the one about 1000000. The
    // standard range is therefore checked first and ends the validation.
    QTest::newRow("beyond the standard range")
        << "1000001" << -1 << QStringLiteral("请在显示比例中输入一个不大于1000000的整数");
}

void tst_GeneralPages::netScale()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, message);
    CPropertySolidSpreadScale page(nullptr);
    // 100 is the constructor's default; the 60 set next reaches the edit through InitData.
    QCOMPARE(page.scaleEdit()->text(), QStringLiteral("100"));
    page.m_nScale = 60;
    page.InitData();
    QCOMPARE(page.scaleEdit()->text(), QStringLiteral("60"));
    page.scaleEdit()->setText(typed);
    MessageCatcher messages;
    QCOMPARE(page.inputValidation(), stored >= 0);
    // Compares the whole list, so an accepted scale must raise no message and a refused one
    // exactly one.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // The exchange is run for accepted input alone; a refused text has no value to compare.
    if (stored >= 0) {
        page.DoDataExchange();
        QCOMPARE(page.m_nScale, stored);
    }
}

void tst_GeneralPages::sizePages_data()
{
    // The kind is the index into the pages, members and edits arrays of the test, in the order
    // angle, circle, square, line, rectangle.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // angle, circle, square and rectangle show the shortest text; the line
    // six digits.
    QTest::newRow("angle") << 0 << 59.99 << "59.99" << "120" << 120.0;
    QTest::newRow("circle") << 1 << 25.4 << "25.4" << "12.5" << 12.5;
    QTest::newRow("square") << 2 << 30.0 << "30" << "7" << 7.0;
    QTest::newRow("line") << 3 << 25.0 << "25" << "40.5" << 40.5;
    QTest::newRow("rectangle") << 4 << 18.2 << "18.2" << "3" << 3.0;
}

void tst_GeneralPages::sizePages()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    CPropertyUserDefineAngle angle(nullptr);
    CPropertyUserDefineCircle circle(nullptr);
    CPropertyUserDefineSquare square(nullptr);
    CPropertyUserDefineLine line(nullptr);
    CPropertyUserDefineRectangle rect(nullptr);
    // The three arrays run in parallel and must keep the same order; otherwise one page's edit
    // would be compared with another page's member.
    CObjectPropertySheet* pages[] = {&angle, &circle, &square, &line, &rect};
    double* members[] = {&angle.m_dAngle, &circle.m_dRadius, &square.m_dSide, &line.m_dLength, &rect.m_dLength};
    QLineEdit* edits[] = {angle.angleEdit(), circle.radiusEdit(), square.sideEdit(), line.lengthEdit(),
                          rect.lengthEdit()};
    *members[kind] = value;
    pages[kind]->OnInitDialog();
    QCOMPARE(edits[kind]->text(), shown);
    // Typed by key, so the row also proves that the validator lets an ordinary number such as 12.5
    // through.
    retype(edits[kind], typed);
    QVERIFY(pages[kind]->inputValidation());
    pages[kind]->DoDataExchange();
    QCOMPARE(*members[kind], stored);

    // A circle that follows its parents shows its radius greyed out.
    circle.m_bEnable = false;
    static_cast<CObjectPropertySheet&>(circle).OnInitDialog();
    QVERIFY(!circle.radiusEdit()->isEnabled());
    // Exchanging data with the edit disabled must not switch the flag back on.
    circle.DoDataExchange();
    QVERIFY(!circle.m_bEnable);
}

void tst_GeneralPages::sizeRefusals_data()
{
    // The kinds are numbered as for the size pages. The row picks the edit: 0 is the length and 1
    // the line's angle or the rectangle's height. The circle has one edit here and ignores it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("radius beyond the range") << 1 << 0 << "1000001" << "请在半径中输入一个不大于1000000.000的数";
    QTest::newRow("rectangle height below")
        << 4 << 1 << "-1000001" << "请在高度中输入一个不小于-1000000.000的数";
    // -2 lies within the standard range of a million either way, so it takes the line's own rule,
    // a length above 0, to refuse it.
    QTest::newRow("negative line length") << 3 << 0 << "-2" << "长度必须大于0。";
    QTest::newRow("line angle beyond") << 3 << 1 << "2000000" << "请在角度中输入一个不大于1000000.000的数";
}

void tst_GeneralPages::sizeRefusals()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CPropertyUserDefineCircle circle(nullptr);
    CPropertyUserDefineLine line(nullptr);
    CPropertyUserDefineRectangle rect(nullptr);
    // The casts to the base class give the branches of the conditional a common type; pointers to
    // two sibling classes would not compile there.
    CObjectPropertySheet* page = kind == 1 ? static_cast<CObjectPropertySheet*>(&circle)
                                           : (kind == 3 ? static_cast<CObjectPropertySheet*>(&line) : &rect);
    page->OnInitDialog();
    QLineEdit* edit = kind == 1 ? circle.radiusEdit()
                                : (kind == 3 ? (row ? line.angleEdit() : line.lengthEdit())
                                             : (row ? rect.heightEdit() : rect.lengthEdit()));
    // setText bypasses the validator, unlike retype, so the out-of-range text is sure to reach
    // inputValidation.
    edit->setText(typed);
    MessageCatcher messages;
    QVERIFY(!page->inputValidation());
    QCOMPARE(messages.texts, QStringList{message});
}

void tst_GeneralPages::pointPage()
{
    CPropertyUserDefinePoint page(nullptr);
    QCOMPARE(page.typeCombo()->count(), 9);
    page.m_nPointType = 1;
    page.m_dSize = 2;
    page.m_dHeight = 1;
    page.m_dAngle = 30.25;
    page.OnInitDialog();
    QCOMPARE(page.typeCombo()->currentText(), QStringLiteral("圆点"));
    QCOMPARE(page.edit(0)->text(), QStringLiteral("2"));
    // The angle is filled in even though type 1 hides its edit, so switching to a type that uses
    // it shows the object's value.
    QCOMPARE(page.edit(2)->text(), QStringLiteral("30.25"));
    // The page is never shown, so isVisible would be false for all its children; isHidden tells
    // whether the page itself hid the row.
    QVERIFY(page.edit(1)->isHidden() && page.edit(2)->isHidden());
    QVERIFY(!page.edit(0)->isHidden());
    // Type 7 uses height and angle as well as size; going on to type 2 must hide the height again,
    // so the rows follow the choice in both directions.
    page.typeCombo()->setCurrentIndex(7);
    QVERIFY(!page.edit(1)->isHidden() && !page.edit(2)->isHidden());
    page.typeCombo()->setCurrentIndex(2);
    QVERIFY(page.edit(1)->isHidden());
    page.DoDataExchange();
    QCOMPARE(page.m_nPointType, 2);

    // A type the list does not have goes back as it came.
    CPropertyUserDefinePoint later(nullptr);
    // The list has nine types, indices 0 to 8, so 12 cannot be selected. With nothing picked, the
    // exchange must leave the member as it is.
    later.m_nPointType = 12;
    later.OnInitDialog();
    later.DoDataExchange();
    QCOMPARE(later.m_nPointType, 12);
}

void tst_GeneralPages::pointFactor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");
    // The upper end is that of a byte counting hundredths: 2.55 is 255, while 3.0 would be 300.
    // Both ends, 0 and 2.55, are accepted.
    QTest::newRow("2.55") << 6 << "2.55" << QString();
    QTest::newRow("0") << 6 << "0" << QString();
    QTest::newRow("3.0 does not fit the byte") << 6 << "3.0" << QStringLiteral("高度必须在0到2.55之间。");
    QTest::newRow("negative") << 8 << "-0.5" << QStringLiteral("高度必须在0到2.55之间。");
    // A hidden row is checked as well.
    QTest::newRow("hidden, beyond the range")
        << 1 << "1000001" << QStringLiteral("请在高度中输入一个不大于1000000.000的数");
}

void tst_GeneralPages::pointFactor()
{
    QFETCH(int, type);
    QFETCH(QString, height);
    QFETCH(QString, message);
    CPropertyUserDefinePoint page(nullptr);
    page.m_nPointType = type;
    page.OnInitDialog();
    // Edit 1 is the height. setText gets past the validator, so the check itself has to decide.
    page.edit(1)->setText(height);
    MessageCatcher messages;
    // An empty message column stands for input that must be accepted without a word.
    QCOMPARE(page.inputValidation(), message.isEmpty());
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
}

QTEST_MAIN(tst_GeneralPages)
#include "tst_generalpages.moc"
