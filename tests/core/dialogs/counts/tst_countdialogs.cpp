// The count dialogs as objects ask them through the provider: what each
// opens on, what typing and clicking give back, the refusals, and the
// built-in answers that keep objects creatable without a dialog.
#include "../dialogtestutil.h"

#include "dialogs/circuitlinkcountdialogs.h"
#include "dialogs/countdialogs.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

namespace {

// Asks the count of a kind through a provider; args are the kind's inputs.
// The answer as text: the number, or the counts read back, or "cancel".
QString ask(CDXCommandDialogs &provider, const QString &kind, const QVector<int> &args)
{
    // The inputs are minimum, maximum and start value; at() requires all three to be there. This
    // kind has no "cancel" answer: the returned number itself has to tell.
    if (kind == QLatin1String("number"))
        return QString::number(provider.RunInputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL"),
                                                       QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL_PROMPT"),
                                                       args.at(0), args.at(1), args.at(2)));
    if (kind == QLatin1String("polygon")) {
        // Left as constructed, so the 6 that the first polygon row expects comes from the
        // structure's default or from the dialog, not from this test.
        tagPolygonBorderCountDialogData d;
        return provider.RunPolygonBorderCount(d) ? QString::number(d.nBorderCount) : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("dimension")) {
        tagDimensionDialogData d;
        // Columns come first in the inputs but second in the answer, so {0, 1} means no column and
        // one row, and "5 x 1" means five rows of one column.
        d.nColumnCount = qint16(args.at(0));
        d.nRowCount = qint16(args.at(1));
        return provider.RunDimension(d) ? QStringLiteral("%1 x %2").arg(d.nRowCount).arg(d.nColumnCount)
                                        : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("mapframe")) {
        tagMapFrameCountDialogData d;
        return provider.RunMapFrameCount(d) ? QStringLiteral("shape %1, %2").arg(d.nShape).arg(d.nCount)
                                            : QStringLiteral("cancel");
    }
    if (kind == QLatin1String("links")) {
        tagCircuitLinkCountDialogData d;
        return provider.RunCircuitLinkCount(d) ? QStringLiteral("%1 + %2").arg(d.nLeftCount).arg(d.nRightCount)
                                               : QStringLiteral("cancel");
    }
    // The last kind is not checked by name: anything not matched above ends up here, a misspelt
    // kind included.
    tagCircuitLinkUMCountDialogData d;
    return provider.RunCircuitLinkUMCount(d) ? QString::number(d.nLineCount) : QStringLiteral("cancel");
}

} // namespace

// One table scripts the dialogs as a user would work them, the other asks the same kinds with no
// provider installed. Both turn the result into text through ask, so a new kind has to be added
// there first.
class tst_CountDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogs_data();
    void dialogs();
    void builtInAnswers_data();
    void builtInAnswers();
    void inputNumberTexts();
    void screenshots();
};

void tst_CountDialogs::initTestCase()
{
    // The texts compared in inputNumberTexts come from this resource, so it has to be loaded
    // before any dialog is built. If it fails, Qt Test skips the tests that follow.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_CountDialogs::dialogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("args");
    // Steps run from left to right: those with a leading "?" only check, "name=value" types into a
    // field, a bare name clicks, and "ok" or "cancel" presses the button. After a refused OK,
    // "open" confirms that the dialog is still there.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");

    const QVector<int> none;
    QTest::newRow("number 1-16 from 3") << "number" << QVector<int>{1, 16, 3} << "?count=3 ok" << "3" << QStringList();
    QTest::newRow("number 16 typed") << "number" << QVector<int>{1, 16, 3} << "count=16 ok" << "16" << QStringList();
    // The maximum applies to each key: 1 is taken, 7 would make 17 and is turned down, and the
    // field still holds 1 when OK is pressed.
    QTest::newRow("number 17 cannot be typed")
        << "number" << QVector<int>{1, 16, 3} << "count=17 ?count=1 ok" << "1" << QStringList();
    QTest::newRow("number cancelled") << "number" << QVector<int>{1, 16, 3} << "cancel" << "0" << QStringList();
    // Here 0 is a valid count, so a cancel has to be -1. The row above gets 0 for a range that
    // starts at 1: in both cases the answer is the minimum less one.
    QTest::newRow("number 0-20 cancelled") << "number" << QVector<int>{0, 20, 5} << "cancel" << "-1" << QStringList();
    QTest::newRow("number 150 in 1-200") << "number" << QVector<int>{1, 200, 150} << "?count=150 ok" << "150"
                                         << QStringList();
    QTest::newRow("polygon opens on 6") << "polygon" << none << "?sides=6 ok" << "6" << QStringList();
    // The number 2 can be typed and is refused only on OK. It stays in the field for correction,
    // and the accepted 3 adds no second message.
    QTest::newRow("polygon refuses 2")
        << "polygon" << none << "sides=2 ok open ?sides=2 sides=3 ok closed" << "3"
        << QStringList{"CPolygonBorderCountDialogWarningMessage"};
    QTest::newRow("polygon 99") << "polygon" << none << "sides=99 ok" << "99" << QStringList();
    QTest::newRow("polygon cancelled") << "polygon" << none << "sides=8 cancel" << "cancel" << QStringList();
    QTest::newRow("row matrix") << "dimension" << QVector<int>{1, 0} << "?rows=1- ?columns=1 columns=4 ok" << "1 x 4"
                                << QStringList();
    QTest::newRow("column matrix") << "dimension" << QVector<int>{0, 1} << "?columns=1- ?rows=1 rows=5 ok" << "5 x 1"
                                   << QStringList();
    QTest::newRow("matrix refuses 0 columns")
        << "dimension" << QVector<int>{1, 1} << "rows=2 columns=0 ok open columns=3 ok" << "2 x 3"
        << QStringList{"DlgDimensionDialogWarningMessage"};
    // Shape 0 is the round top and shape 1 the ellipse, as this row and the next one show.
    QTest::newRow("map frame opens on round top and 3")
        << "mapframe" << none << "?roundTop=checked ?ellipse=clear ?boxes=3 ok" << "shape 0, 3" << QStringList();
    QTest::newRow("map frame ellipse") << "mapframe" << none << "ellipse boxes=5 ok" << "shape 1, 5" << QStringList();
    // Cancelling after a refusal must still give "cancel"; the refused 0 must not leak into the
    // answer.
    QTest::newRow("map frame refuses 0")
        << "mapframe" << none << "boxes=0 ok open cancel" << "cancel" << QStringList{"DlgMapFrameCountDialogWarningMessage"};
    QTest::newRow("links 2 + 3 at once") << "links" << none << "?left=2 ?right=3 ok" << "2 + 3" << QStringList();
    // Only the right count is typed again after the refusal, so the answer 1 + 2 also shows that
    // the left field kept its 1.
    QTest::newRow("links 1 + 1 refused")
        << "links" << none << "left=1 right=1 ok open right=2 ok closed" << "1 + 2"
        << QStringList{"CCircuitLinkCountDialogfailueMessage1"};
    QTest::newRow("links 32 + 32") << "links" << none << "left=32 right=32 ok" << "32 + 32" << QStringList();
    QTest::newRow("links cancelled") << "links" << none << "cancel" << "cancel" << QStringList();
    QTest::newRow("lead-outs opens on 2") << "leadouts" << none << "?leadOuts=2 ok" << "2" << QStringList();
    QTest::newRow("lead-outs 5") << "leadouts" << none << "leadOuts=5 ok" << "5" << QStringList();
    QTest::newRow("lead-outs cancelled") << "leadouts" << none << "cancel" << "cancel" << QStringList();
}

void tst_CountDialogs::dialogs()
{
    QFETCH(QString, kind);
    QFETCH(QVector<int>, args);
    QFETCH(QString, script);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);

    RecordingDialogs provider;
    // Checks that the provider really claims the dialog before opening it. Number rows check their
    // own entry; all other kinds check the polygon's entry in place of their own.
    QVERIFY(provider.Provides(kind == QLatin1String("number") ? CDXCommandDialogs::InputNumber
                                                              : CDXCommandDialogs::PolygonBorderCount));
    QString got;
    // The opener blocks until the script has ended the dialog, so got is set by the time it is
    // compared. It is captured by reference because the return value here is only a placeholder.
    RunModalExec([&] { got = ask(provider, kind, args); return 0; },
                 [&](QDialog *dialog) { DialogScript::run(dialog, script); });
    QCOMPARE(got, answer);
    QCOMPARE(provider.m_messages, messages);
}

// Without a dialog each count is what its dialog gives on an immediate OK.
void tst_CountDialogs::builtInAnswers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("args");
    QTest::addColumn<QString>("answer");

    QTest::newRow("number") << "number" << QVector<int>{1, 16, 3} << "3";
    // The start value lies above the maximum, and the answer is the maximum. Without a dialog
    // there is no field to limit it, so the built-in answer has to do so itself.
    QTest::newRow("number above the range") << "number" << QVector<int>{1, 200, 250} << "200";
    QTest::newRow("polygon") << "polygon" << QVector<int>{} << "6";
    // The inputs are one column and no row; the answer must still be a matrix that can be created,
    // so the 0 becomes 1.
    QTest::newRow("row matrix") << "dimension" << QVector<int>{1, 0} << "1 x 1";
    QTest::newRow("map frame") << "mapframe" << QVector<int>{} << "shape 0, 3";
    QTest::newRow("links") << "links" << QVector<int>{} << "2 + 3";
    QTest::newRow("lead-outs") << "leadouts" << QVector<int>{} << "2";
}

void tst_CountDialogs::builtInAnswers()
{
    QFETCH(QString, kind);
    QFETCH(QVector<int>, args);
    QFETCH(QString, answer);

    // Removes any installed provider, so that Instance() returns the built-in one. Were a real
    // provider still in place, the calls below would open dialogs that nothing closes.
    CDXCommandDialogs::Install(nullptr);
    CDXCommandDialogs *builtIn = CDXCommandDialogs::Instance();
    QVERIFY(!builtIn->Provides(CDXCommandDialogs::InputNumber));
    QCOMPARE(ask(*builtIn, kind, args), answer);
}

// Title and label are keys or texts; a text that is no key shows as it is.
void tst_CountDialogs::inputNumberTexts()
{
    RecordingDialogs provider;
    RunModalExec(
        [&] { return InputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_PUNCHTAPE"), QStringLiteral("几个？"), 0, 20, 5); },
        [&](QDialog *dialog) {
            // The cast also checks which dialog InputNumber opens; the title and label are then
            // read from that very dialog while it is on screen.
            auto *levels = qobject_cast<CDXLevelCountDialog *>(dialog);
            QVERIFY(levels);
            QCOMPARE(levels->windowTitle(), QStringLiteral("穿孔纸带"));
            QCOMPARE(levels->label()->text(), QStringLiteral("几个？"));
            // Without this the dialog would stay open and InputNumber would never return.
            dialog->reject();
        });
    CDXLevelCountDialog plain;
    QCOMPARE(plain.windowTitle(), QStringLiteral("层数"));
    QCOMPARE(plain.label()->text(), QStringLiteral("请输入层数(&L)"));
    // The limit of a dialog that was given no range; InputNumber sets its own, 0 to 20 in the call
    // above.
    QCOMPARE(plain.spinBox()->maximum(), 99);
}

// Pictures of the dialogs for a look by eye, in DRAVIX_SHOT_DIR.
void tst_CountDialogs::screenshots()
{
    const QString dir = qEnvironmentVariable("DRAVIX_SHOT_DIR");
    // An unset variable and an empty one both read as an empty string, so an ordinary run skips
    // this test and writes nothing.
    if (dir.isEmpty())
        QSKIP("set DRAVIX_SHOT_DIR to write the dialogs' pictures");
    CDXLevelCountDialog levels;
    CPolygonBorderCountDialog polygon;
    CDXDimensionDialog dimension;
    // Set before OnInitDialog, which has to see the count to open as it does for a matrix with one
    // side given. The other dialogs are shown just as their constructors leave them.
    dimension.m_nColumnCount = 1;
    dimension.OnInitDialog();
    CDXMapFrameCountDialog mapFrame;
    CCircuitLinkCountDialog links;
    CCircuitLinkUMCountDialog leadOuts;
    // The list holds plain pointers to the dialogs above, which live on the stack until the test
    // ends. The second entry is the file name without its ending.
    const QVector<QPair<QDialog *, const char *>> shots{{&levels, "levelcount"},    {&polygon, "polygonsides"},
                                                        {&dimension, "dimension"},  {&mapFrame, "mapframe"},
                                                        {&links, "circuitlinks"}, {&leadOuts, "leadouts"}};
    for (const auto &shot : shots) {
        shot.first->show();
        // The picture is taken only once the window is really on screen; if that does not happen
        // within Qt's time limit, the test fails instead of saving.
        QVERIFY(QTest::qWaitForWindowExposed(shot.first));
        // For the first entry this writes levelcount.png into the directory. The directory must
        // already exist, as saving a pixmap does not create it.
        shot.first->grab().save(dir + QLatin1Char('/') + QLatin1String(shot.second) + QStringLiteral(".png"));
    }
}

QTEST_MAIN(tst_CountDialogs)
#include "tst_countdialogs.moc"
