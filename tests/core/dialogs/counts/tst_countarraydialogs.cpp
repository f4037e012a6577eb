// The count dialogs as objects ask them and the array dialogs as the array
// commands ask them, through the provider: what each opens on, what typing
// and clicking give back, the refusals, and the built-in answers that keep
// objects creatable without a dialog.
#include "../dialogtestutil.h"

#include "dialogs/circuitlinkcountdialogs.h"
#include "dialogs/countdialogs.h"
#include "dialogs/drawobjectarraydialogs.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

namespace {

// Asks the count of a kind through a provider; args are the kind's inputs.
// The answer as text: the number, or the counts read back, or "cancel".
QString ask(CDXCommandDialogs &provider, const QString &kind, const QVector<int> &args)
{
    // The inputs are minimum, maximum and start value, and at() requires all three. The answer is
    // the plain return value, so a cancel shows as a number here and not as "cancel".
    if (kind == QLatin1String("number"))
        return QString::number(provider.RunInputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL"),
                                                       QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL_PROMPT"),
                                                       args.at(0), args.at(1), args.at(2)));
    if (kind == QLatin1String("polygon")) {
        // Passed by reference: 6 goes in and the chosen count comes out, so the variable is read
        // only when the provider returns true.
        int sides = 6;
        return provider.RunPolygonBorderCount(sides) ? QString::number(sides) : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("dimension")) {
        tagDimensionDialogData d;
        // The inputs come columns first, while the answer reads rows first: {1, 0} goes in as one
        // column and no row, and "1 x 4" comes back as one row of four columns.
        d.nColumnCount = qint16(args.at(0));
        d.nRowCount = qint16(args.at(1));
        return provider.RunDimension(d) ? QStringLiteral("%1 x %2").arg(d.nRowCount).arg(d.nColumnCount)
                                        : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("mapframe")) {
        // Nothing is filled in, so the answer rests on the structure's own defaults and on what
        // the dialog does with them. The same goes for the two link counts below.
        tagMapFrameCountDialogData d;
        return provider.RunMapFrameCount(d) ? QStringLiteral("shape %1, %2").arg(d.nShape).arg(d.nCount)
                                            : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("links")) {
        tagCircuitLinkCountDialogData d;
        return provider.RunCircuitLinkCount(d) ? QStringLiteral("%1 + %2").arg(d.nLeftCount).arg(d.nRightCount)
                                               : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("leadouts")) {
        tagCircuitLinkUMCountDialogData d;
        return provider.RunCircuitLinkUMCount(d) ? QString::number(d.nLineCount) : QStringLiteral("cancel");
    }
    // The array dialogs get what a caller might pass (args) and ignore it.
    const auto mm = [](double v) { return QString::number(v); };
    if (kind == QLatin1String("arrayRect")) {
        // value() gives 0 for an input that was not passed, so these rows may leave args empty.
        // The intervals of 1.0 differ from the 20 and 10 the dialog opens on, so an answer of
        // 20/10 can only have come from the dialog.
        tagArrayRectDialogData d{args.value(0), args.value(1), 1.0, 1.0};
        return provider.RunArrayRect(d) ? QStringLiteral("%1 x %2 at %3/%4")
                                              .arg(d.nHorzCount)
                                              .arg(d.nVertCount)
                                              .arg(mm(d.dHorzSpace), mm(d.dVertSpace))
                                        : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("arrayLine")) {
        tagArrayLineDialogData d{args.value(0), 1.0, 1.0};
        return provider.RunArrayLine(d)
                   ? QStringLiteral("%1 at %2/%3").arg(d.nCount).arg(mm(d.dHorzSpace), mm(d.dVertSpace))
                   : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("arrayCircle")) {
        tagArrayCircleDialogData d{args.value(0), 1.0};
        return provider.RunArrayCircle(d) ? QStringLiteral("%1 at %2").arg(d.nCount).arg(mm(d.dRadius))
                                          : QStringLiteral("cancel");
    }
    // Reached by every kind not matched above, so a misspelt kind would open this dialog instead
    // of failing. The two ends are written as digits: "5 11" is a count of 5 with both ends set.
    tagArrayBeyondLineDialogData d{args.value(0), 0, 0};
    return provider.RunArrayBeyondLine(d) ? QStringLiteral("%1 %2%3").arg(d.nCount).arg(d.bStart).arg(d.bEnd)
                                          : QStringLiteral("cancel");
}

} // namespace

// The rows of dialogs_data drive real dialogs through a script, and those of builtInAnswers_data
// ask without any dialog. Both go through ask, so one kind name and one form of answer serve the
// two tables.
class tst_CountArrayDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogs_data();
    void dialogs();
    void builtInAnswers_data();
    void builtInAnswers();
    void inputNumberTexts();
};

void tst_CountArrayDialogs::initTestCase()
{
    // Has to come before the dialogs are built, as inputNumberTexts expects titles and labels in
    // the resource's language. A failure here skips the rest of the tests.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_CountArrayDialogs::dialogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("args");
    // The steps of a script are separated by spaces and run in order: "?name=value" checks a
    // field, "name=value" fills it, a bare name clicks a control, and "open" or "closed" checks
    // the dialog after an OK.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");

    const QVector<int> none;
    QTest::newRow("number 1-16 from 3") << "number" << QVector<int>{1, 16, 3} << "?count=3 ok" << "3" << QStringList();
    QTest::newRow("number 16 typed") << "number" << QVector<int>{1, 16, 3} << "count=16 ok" << "16" << QStringList();
    // The text is typed key by key against a maximum of 16: the 1 is accepted, the 7 would make 17
    // and is refused, so the field is left at 1 and OK returns that.
    QTest::newRow("number 17 cannot be typed")
        << "number" << QVector<int>{1, 16, 3} << "count=17 ?count=1 ok" << "1" << QStringList();
    // A cancelled number is one below the minimum: 0 for the range 1 to 16, and -1 for the range 0
    // to 20, where 0 is itself a valid answer.
    QTest::newRow("number cancelled") << "number" << QVector<int>{1, 16, 3} << "cancel" << "0" << QStringList();
    QTest::newRow("number 0-20 cancelled") << "number" << QVector<int>{0, 20, 5} << "cancel" << "-1" << QStringList();
    QTest::newRow("number 150 in 1-200") << "number" << QVector<int>{1, 200, 150} << "?count=150 ok" << "150"
                                         << QStringList();
    QTest::newRow("polygon opens on 6") << "polygon" << none << "?sides=6 ok" << "6" << QStringList();
    // A refused OK gives one message and leaves the dialog open with the 2 still in its field. The
    // second OK, with 3, closes it, so a single message is expected.
    QTest::newRow("polygon refuses 2")
        << "polygon" << none << "sides=2 ok open ?sides=2 sides=3 ok closed" << "3"
        << QStringList{"CPolygonBorderCountDialogWarningMessage"};
    QTest::newRow("polygon 99") << "polygon" << none << "sides=99 ok" << "99" << QStringList();
    QTest::newRow("polygon cancelled") << "polygon" << none << "sides=8 cancel" << "cancel" << QStringList();
    QTest::newRow("row matrix") << "dimension" << QVector<int>{1, 0} << "?rows=1- ?columns=1 columns=4 ok" << "1 x 4"
                                << QStringList();
    QTest::newRow("column matrix") << "dimension" << QVector<int>{0, 1} << "?columns=1- ?rows=1 rows=5 ok" << "5 x 1"
                                   << QStringList();
    // The row count entered before the refusal must survive it: only the columns are typed again,
    // and the answer is 2 x 3.
    QTest::newRow("matrix refuses 0 columns")
        << "dimension" << QVector<int>{1, 1} << "rows=2 columns=0 ok open columns=3 ok" << "2 x 3"
        << QStringList{"DlgDimensionDialogWarningMessage"};
    QTest::newRow("map frame opens on round top and 3")
        << "mapframe" << none << "?roundTop=checked ?ellipse=clear ?boxes=3 ok" << "shape 0, 3" << QStringList();
    QTest::newRow("map frame ellipse") << "mapframe" << none << "ellipse boxes=5 ok" << "shape 1, 5" << QStringList();
    QTest::newRow("map frame refuses 0")
        << "mapframe" << none << "boxes=0 ok open cancel" << "cancel" << QStringList{"DlgMapFrameCountDialogWarningMessage"};
    QTest::newRow("links 2 + 3 at once") << "links" << none << "?left=2 ?right=3 ok" << "2 + 3" << QStringList();
    // The pair is what gets refused, not the 1 on either side: the left count stays at 1 and
    // raising the right one to 2 is enough.
    QTest::newRow("links 1 + 1 refused")
        << "links" << none << "left=1 right=1 ok open right=2 ok closed" << "1 + 2"
        << QStringList{"CCircuitLinkCountDialogfailueMessage1"};
    QTest::newRow("links 32 + 32") << "links" << none << "left=32 right=32 ok" << "32 + 32" << QStringList();
    QTest::newRow("links cancelled") << "links" << none << "cancel" << "cancel" << QStringList();
    QTest::newRow("lead-outs opens on 2") << "leadouts" << none << "?leadOuts=2 ok" << "2" << QStringList();
    QTest::newRow("lead-outs 5") << "leadouts" << none << "leadOuts=5 ok" << "5" << QStringList();
    QTest::newRow("lead-outs cancelled") << "leadouts" << none << "cancel" << "cancel" << QStringList();
    // The 7 and 7 passed in must not show: the dialog opens on 3 and 2 all the same.
    QTest::newRow("matrix opens on its defaults")
        << "arrayRect" << QVector<int>{7, 7} << "?horzCount=3 ?vertCount=2 ?horzInterval=20 ?vertInterval=10 ok"
        << "3 x 2 at 20/10" << QStringList();
    QTest::newRow("matrix 0 columns")
        << "arrayRect" << none << "horzCount=0 ok open horzCount=4 ok" << "4 x 2 at 20/10"
        << QStringList{"drawobjectarrayrectdialogWarningMessageOne"};
    // Rows and columns share one message; an interval that is too small has a message of its own,
    // as the next row shows.
    QTest::newRow("matrix 0 rows") << "arrayRect" << none << "vertCount=0 ok open cancel" << "cancel"
                                   << QStringList{"drawobjectarrayrectdialogWarningMessageOne"};
    // An interval of 0.5 can be typed but is refused on OK, while exactly 1 is accepted.
    QTest::newRow("matrix 0.5 mm")
        << "arrayRect" << none << "vertInterval=0.5 ok open vertInterval=1 ok" << "3 x 2 at 20/1"
        << QStringList{"drawobjectarrayrectdialogWarningMessageTwo"};
    QTest::newRow("matrix 24 x 24 at 200 mm")
        << "arrayRect" << none << "horzCount=24 vertCount=24 horzInterval=200 vertInterval=200 ok"
        << "24 x 24 at 200/200" << QStringList();
    // Two limits that act while typing, so no message is expected. With a maximum of 24 the 5 of
    // 25 is refused and 2 remains; with two decimals the 4 of 1.234 is refused and 1.23 remains.
    QTest::newRow("matrix 25 and a third decimal cannot be typed")
        << "arrayRect" << none << "horzCount=25 ?horzCount=2 horzInterval=1.234 ?horzInterval=1.23 ok"
        << "2 x 2 at 1.23/10" << QStringList();
    // Unlike the matrix, a line may have an interval of 0: it is the vertical default and passes
    // OK without a message.
    QTest::newRow("line opens on its defaults")
        << "arrayLine" << QVector<int>{9} << "?count=5 ?horzInterval=20 ?vertInterval=0 ok" << "5 at 20/0"
        << QStringList();
    QTest::newRow("line 1 at 1.15 mm") << "arrayLine" << none << "count=1 horzInterval=1.15 ok" << "1 at 1.15/0"
                                       << QStringList();
    QTest::newRow("circle opens on its defaults")
        << "arrayCircle" << QVector<int>{2} << "?count=6 ?radius=50 ok" << "6 at 50" << QStringList();
    QTest::newRow("circle 64 at 1000 mm") << "arrayCircle" << none << "count=64 radius=1000 ok" << "64 at 1000"
                                          << QStringList();
    QTest::newRow("on a line opens on its defaults")
        << "arrayBeyond" << QVector<int>{1} << "?count=5 ?start=checked ?end=checked ok" << "5 11" << QStringList();
    // The box for the start opens checked, so the bare "start" clears it. The end stays checked,
    // which gives "01" after the count.
    QTest::newRow("on a line, end only") << "arrayBeyond" << none << "count=1 start ok" << "1 01" << QStringList();
    QTest::newRow("array cancelled") << "arrayLine" << none << "count=3 cancel" << "cancel" << QStringList();
}

void tst_CountArrayDialogs::dialogs()
{
    QFETCH(QString, kind);
    QFETCH(QVector<int>, args);
    QFETCH(QString, script);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);

    RecordingDialogs provider;
    QString got;
    // The call blocks while its dialog is open and the second function drives the dialog
    // meanwhile. The answer leaves through got, so the 0 returned is only there to satisfy
    // RunModalExec.
    RunModalExec([&] { got = ask(provider, kind, args); return 0; },
                 [&](QDialog *dialog) { DialogScript::run(dialog, script); });
    QCOMPARE(got, answer);
    // The whole list is compared, so an empty one in the table means that no message may appear at
    // all.
    QCOMPARE(provider.m_messages, messages);
}

// Without a dialog each count is what its dialog gives on an immediate OK.
void tst_CountArrayDialogs::builtInAnswers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("args");
    QTest::addColumn<QString>("answer");

    QTest::newRow("number") << "number" << QVector<int>{1, 16, 3} << "3";
    // A start value outside the range is brought back to the nearest limit: 250 in 1 to 200 gives
    // 200.
    QTest::newRow("number above the range") << "number" << QVector<int>{1, 200, 250} << "200";
    QTest::newRow("polygon") << "polygon" << QVector<int>{} << "6";
    // The missing row count of 0 is raised to 1, as the dialog would do.
    QTest::newRow("row matrix") << "dimension" << QVector<int>{1, 0} << "1 x 1";
    QTest::newRow("map frame") << "mapframe" << QVector<int>{} << "shape 0, 3";
    QTest::newRow("links") << "links" << QVector<int>{} << "2 + 3";
    QTest::newRow("lead-outs") << "leadouts" << QVector<int>{} << "2";
}

void tst_CountArrayDialogs::builtInAnswers()
{
    QFETCH(QString, kind);
    QFETCH(QVector<int>, args);
    QFETCH(QString, answer);

    // With no provider installed, Instance() still returns an object, the one with the built-in
    // answers. The Provides check makes sure of that before the answers are compared.
    CDXCommandDialogs::Install(nullptr);
    CDXCommandDialogs *builtIn = CDXCommandDialogs::Instance();
    QVERIFY(!builtIn->Provides(CDXCommandDialogs::InputNumber));
    // Called without RunModalExec, since no dialog may open here; one that did would have nobody
    // to close it.
    QCOMPARE(ask(*builtIn, kind, args), answer);
}

// Title and label are keys or texts; a text that is no key shows as it is.
void tst_CountArrayDialogs::inputNumberTexts()
{
    RecordingDialogs provider;
    RunModalExec(
        [&] {
            // The title is a key and the label is not, so one call covers both cases. InputNumber
            // names no provider, unlike ask, and so takes the way by which a caller reaches the
            // installed one.
            return InputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_PUNCHTAPE"), QStringLiteral("几个？"), 0, 20, 5);
        },
        [&](QDialog *dialog) {
            auto *levels = qobject_cast<CDXLevelCountDialog *>(dialog);
            QVERIFY(levels);
            QCOMPARE(levels->windowTitle(), QStringLiteral("穿孔纸带"));
            QCOMPARE(levels->label()->text(), QStringLiteral("几个？"));
            // Ends the dialog so that InputNumber can return. Its result is ignored, as only the
            // texts matter here.
            dialog->reject();
        });
    // Built without arguments, the dialog has its own title, label and upper limit. The "&L" in
    // the label is Qt's marker for the keyboard shortcut.
    CDXLevelCountDialog plain;
    QCOMPARE(plain.windowTitle(), QStringLiteral("层数"));
    QCOMPARE(plain.label()->text(), QStringLiteral("请输入层数(&L)"));
    QCOMPARE(plain.spinBox()->maximum(), 99);
}

QTEST_MAIN(tst_CountArrayDialogs)
#include "tst_countarraydialogs.moc"
