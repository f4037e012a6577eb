// The columns dialog on a text width of 146.50 mm: presets, counts, and
// widths typed in equal and unequal mode. The expected numbers come from
// columns_oracle.py beside this file, which works them out again from the
// dialog's description.
#include "../../dialogs/dialogtestutil.h"
#include "../../layout/pages/pagestestutil.h"

#include "textdialogs/snakingcolumnsdialog.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtWidgets/QCheckBox>

using DialogScript::run;

namespace {

constexpr int kTextWidth = 14650;

// A document whose text is kTextWidth wide.
struct ColumnsDoc
{
    DocRoot d{20000, 21000};
    ColumnsDoc()
    {
        d.root.m_nLeftMargin = d.root.m_nRightMargin = (21000 - kTextWidth) / 2;
        d.setText(QStringLiteral("p\r"));
    }
};

QString columns(const CDXSnakingColumnsDialog &dialog)
{
    QStringList widths, spaces;
    for (int i = 0; i < dialog.m_nCount; ++i) {
        widths << QString::number(dialog.m_nWidth[i]);
        if (i + 1 < dialog.m_nCount)
            spaces << QString::number(dialog.m_nSpace[i]);
    }
    return widths.join(' ') + QStringLiteral(" / ") + spaces.join(' ');
}

// Types into a box and moves the focus on, as a click elsewhere does.
void typeAndLeave(QWidget *dialog, const QString &box, const QString &value)
{
    // Focus changes reach the boxes of the active window only.
    QApplication::setActiveWindow(dialog);
    run(dialog, box + QLatin1Char('=') + value);
    dialog->findChild<QCheckBox *>(QStringLiteral("equal"))->setFocus(Qt::MouseFocusReason);
}

} // namespace

class tst_ColumnsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presets_data();
    void presets();
    void typedWidths_data();
    void typedWidths();
    void narrowColumnRefused();
    void exchange();
};

void tst_ColumnsDialog::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_ColumnsDialog::presets_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown");

    QTest::newRow("two") << "two" << "7075 7075 / 500" << "?doubleSpinBox=70.75 ?doubleSpinBox_2=5 ?equal=checked";
    QTest::newRow("three") << "three" << "4613 4613 4614 / 405 405" << "?doubleSpinBox=46.13 ?doubleSpinBox_3=0-";
    QTest::newRow("left") << "left" << "9433 4717 / 500" << "?doubleSpinBox=94.33 ?doubleSpinBox_3=47.17- ?equal=checked-";
    QTest::newRow("right") << "right" << "4717 9433 / 500" << "?doubleSpinBox_3=94.33- ?equal=checked-";
    QTest::newRow("count 20") << "count countBox=20 equal equal"
                              << "1330 1330 1330 1330 1330 1330 1330 1330 1330 1330 / 150 150 150 150 150 150 150 150 150"
                              << "?countBox=10";
    QTest::newRow("one") << "one" << "14650 / " << "?doubleSpinBox=99.99- ?countBox=1-";
}

void tst_ColumnsDialog::presets()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    ColumnsDoc doc;
    CDXSnakingColumnsDialog dialog(&doc.d.root);
    QCOMPARE(RunModal(dialog, [&] {
                 run(&dialog, script);
                 QCOMPARE(columns(dialog), expected);
                 run(&dialog, shown + QStringLiteral(" cancel"));
             }),
             0);
}

// A width or space typed in a box counts once the box loses the focus.
void tst_ColumnsDialog::typedWidths_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("equal 60.00") << "two" << "doubleSpinBox" << "60" << "6000 6000 / 2650";
    QTest::newRow("equal below the minimum") << "two" << "doubleSpinBox" << "10" << "1300 1300 / 12050";
    QTest::newRow("equal, no space below nothing") << "three" << "doubleSpinBox" << "80" << "4883 4883 4884 / 0 0";
    QTest::newRow("unequal first widened") << "two equal" << "doubleSpinBox" << "80" << "8000 6150 / 500";
    QTest::newRow("unequal second widened") << "three equal" << "doubleSpinBox_3" << "90" << "4613 9000 227 / 405 405";
}

void tst_ColumnsDialog::typedWidths()
{
    QFETCH(QString, preset);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ColumnsDoc doc;
    CDXSnakingColumnsDialog dialog(&doc.d.root);
    QCOMPARE(RunModal(dialog, [&] {
                 run(&dialog, preset);
                 typeAndLeave(&dialog, box, value);
                 QCOMPARE(columns(dialog), expected);
                 run(&dialog, QStringLiteral("cancel"));
             }),
             0);
}

// A column below 13.00 mm keeps the dialog open with the message; its box
// cannot be edited any more.
void tst_ColumnsDialog::narrowColumnRefused()
{
    RecordingDialogs dialogs;
    ColumnsDoc doc;
    CDXSnakingColumnsDialog dialog(&doc.d.root);
    QCOMPARE(RunModal(dialog, [&] {
                 run(&dialog, QStringLiteral("three equal"));
                 typeAndLeave(&dialog, QStringLiteral("doubleSpinBox_3"), QStringLiteral("90"));
                 run(&dialog, QStringLiteral("?doubleSpinBox_5=2.27- ok open"));
                 QCOMPARE(dialogs.m_messages, QStringList{QStringLiteral("CDXSnakingColumnsDialogMessage")});
                 typeAndLeave(&dialog, QStringLiteral("doubleSpinBox_3"), QStringLiteral("60"));
                 run(&dialog, QStringLiteral("ok closed"));
             }),
             1);
    QCOMPARE(dialog.m_columnInfo.m_arrwWidth, (QVector<unsigned short>{4613, 6000, 3227}));
    QCOMPARE(dialog.m_columnInfo.m_arrwGap, (QVector<unsigned short>{0, 405, 405}));
}

// The exchange writes the columns it computed, whatever the count box says
// since; the first space is always 0.
void tst_ColumnsDialog::exchange()
{
    ColumnsDoc doc;
    CDXSnakingColumnsDialog dialog(&doc.d.root);
    auto *action = dialog.findChild<QComboBox *>(QStringLiteral("action"));
    QCOMPARE(action->count(), 2);
    QCOMPARE(RunModal(dialog, [&] { run(&dialog, QStringLiteral("count countBox=30 action=在当前点处插入新的分栏 ok")); }), 1);
    QCOMPARE(dialog.m_nAction, 1);
    QCOMPARE(dialog.m_nPreset, 6);
    QCOMPARE(dialog.m_nColumnCount, 2);
    QCOMPARE(dialog.m_columnInfo.m_arrwWidth, (QVector<unsigned short>{7075, 7075}));
    QCOMPARE(dialog.m_columnInfo.m_arrwGap, (QVector<unsigned short>{0, 500}));
}

QTEST_MAIN(tst_ColumnsDialog)
#include "tst_columnsdialog.moc"
