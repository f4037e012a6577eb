// The dialog bases: the command dialogs' OK and Cancel sequence, and the
// font adaptation to a screen whose logical resolution is not 72 dpi.
#include "document/commanddialogs.h"
#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "properties/dxcoredialogs.h"
#include "textdialogs/dxdialog.h"
#include "windows/dxconfig.h"

#include <QtGui/QScreen>
#include <QtTest>

#include <functional>
#include <memory>

#include "runmodal.h"
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// A command dialog that records its steps and answers as told.
class StepDialog : public CDXDialog
{
public:
    using CDXDialog::CDXDialog;
    // Notes the call without passing it to the base class, so the log shows the order of the steps
    // and no data moves.
    void DoDataExchange() override { m_steps << "exchange"; }
    bool inputValidation() override
    {
        m_steps << "validate";
        return m_bValid;
    }
    bool independentProcess() override
    {
        m_steps << "process";
        return m_bProcess;
    }
    bool closeIndependentProcess() override
    {
        m_steps << "close";
        return m_bClose;
    }

    // Collects the steps over the dialog's whole life; a test that runs the dialog twice has to
    // clear it in between.
    QStringList m_steps;
    bool m_bValid = true;
    bool m_bProcess = true;
    bool m_bClose = true;
};


struct DpiOverride
{
    explicit DpiOverride(double dpi) { CDXGeneralDialog::SetLogicalDpiOverride(dpi); }
    // The reset belongs in the destructor because a failed QCOMPARE returns from the test at once,
    // and the override would otherwise reach the next test.
    ~DpiOverride() { CDXGeneralDialog::SetLogicalDpiOverride(0); }
};

// The dialogs of the core's provider that opened at the screen's origin,
// each run as its command runs it.
using DialogRun = std::function<void(CDXCoreDialogs &)>;
const QVector<QPair<const char *, DialogRun>> &providerDialogs()
{
    // Built on the first call and kept, so the index stored in a data row still means the same
    // dialog when the test runs.
    static const QVector<QPair<const char *, DialogRun>> runs = {
        {"array", [](CDXCoreDialogs &p) { tagArrayRectDialogData d; p.RunArrayRect(d); }},
        {"side count", [](CDXCoreDialogs &p) { int n = 6; p.RunPolygonBorderCount(n); }},
        {"circuit link", [](CDXCoreDialogs &p) { tagCircuitLinkCountDialogData d; p.RunCircuitLinkCount(d); }},
        {"pinyin settings", [](CDXCoreDialogs &p) { tagPinyinOptionDialogData d; p.RunPinyinOption(d); }},
        {"find", [](CDXCoreDialogs &p) {
             tagFindObjectDialogData d;
             QVector<CDrawObject *> samples;
             p.RunFindObject(d, samples);
             // The list is passed to the dialog run, and whatever objects it holds afterwards are
             // deleted here.
             qDeleteAll(samples);
         }},
        {"insert table", [](CDXCoreDialogs &p) { tagInsertTableDialogData d; p.RunInsertTable(d); }},
        {"object properties", [](CDXCoreDialogs &p) {
             // Declared before the dialog handle, so the object outlives the dialog that shows its
             // properties.
             std::unique_ptr<CDrawObject> rectangle(DXCreateDrawObject(100));
             std::unique_ptr<CDXPropertyDialogHandle> dialog(p.CreatePropertyDialog(rectangle.get()));
             dialog->Exec();
         }},
    };
    return runs;
}

// The main window a dialog without a parent belongs to.
struct MainWindow
{
    QWidget window;
    explicit MainWindow(const QRect &geometry)
    {
        // The provider is given no parent widget, so the window is marked with this property,
        // before any dialog opens.
        window.setProperty("topwin", true);
        window.setGeometry(geometry);
        window.show();
        // The frame geometry is dependable once the window is exposed. A failure here is recorded
        // but leaves the constructor only, not the test.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

// Runs real dialogs modally. RunModal and RunModalExec open the dialog, call the given step while
// it is up and return once it has closed, so geometry and visibility are read inside the step and
// the result after it.
class tst_DialogBases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void largerThanTheScreen();
    void okSequence_data();
    void okSequence();
    void cancelAndEscape();
    void windowFlags();
    void adaptation_data();
    void adaptation();
    void adaptationDepthFirst();
};

void tst_DialogBases::initTestCase()
{
    // The texts are loaded before the configuration, and both before any dialog is made. If either
    // fails, QtTest runs none of the tests.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_DialogBases::placement_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("centred"); // else it meets the screen's edge
    const QVector<QPair<const char *, DialogRun>> &runs = providerDialogs();
    for (int i = 0; i < runs.size(); ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1 over the window").arg(runs.at(i).first)))
            << i << QRect(40, 30, 720, 540) << true;
        // The window ends at x = 620 + 180 = 800. A wider dialog centred on it would pass that
        // line, so on a screen 800 wide it has to be pushed back to the edge.
        QTest::newRow(qPrintable(QStringLiteral("%1 at the screen's edge").arg(runs.at(i).first)))
            << i << QRect(620, 470, 180, 130) << false;
    }
}

// A dialog opens centred on the window it belongs to, inside the
// available area of the screen.
void tst_DialogBases::placement()
{
    QFETCH(int, dialog);
    QFETCH(QRect, window);
    QFETCH(bool, centred);
    MainWindow main(window);
    CDXCoreDialogs provider;
    QRect shown;
    // The provider makes the dialog itself and blocks until it closes, so the test gets hold of it
    // through the second function.
    const int result = RunModalExec([&] { providerDialogs().at(dialog).second(provider); return 0; },
                                    [&](QDialog *d) {
                                        // If no dialog came up, the rectangle stays null and the
                                        // check below reports it.
                                        if (d)
                                            shown = d->frameGeometry();
                                    });
    Q_UNUSED(result);
    QVERIFY2(!shown.isNull(), "the dialog opened");
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(avail.contains(shown), qPrintable(QStringLiteral("shown at %1,%2 %3x%4")
                                                   .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    const QPoint off = shown.center() - main.window.frameGeometry().center();
    // Centres are whole pixels, so odd sizes may shift them a little, hence the 2 allowed. A
    // pushed-back dialog needs to meet just one edge, as it may fit in the other direction.
    if (centred)
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2, qPrintable(QStringLiteral("off by %1,%2").arg(off.x()).arg(off.y())));
    else
        QVERIFY(shown.right() == avail.right() || shown.bottom() == avail.bottom());
}

// A dialog larger than the screen's available area is fitted into it, so
// that its buttons stay on the screen.
void tst_DialogBases::largerThanTheScreen()
{
    MainWindow main(QRect(0, 0, 800, 600));
    CDXCoreDialogs provider;
    std::unique_ptr<CDrawObject> rectangle(DXCreateDrawObject(100));
    std::unique_ptr<CDXPropertyDialogHandle> handle(provider.CreatePropertyDialog(rectangle.get()));
    // The handle type is not a QDialog, so the cast finds the dialog behind it. The handle keeps
    // ownership.
    auto *dialog = dynamic_cast<QDialog *>(handle.get());
    QVERIFY(dialog);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Made too large before it is shown, 200 wider and 300 higher than the available area, so that
    // opening it has to shrink it.
    dialog->resize(avail.size() + QSize(200, 300));
    QRect shown, help;
    RunModal(*dialog, [&] {
        shown = dialog->frameGeometry();
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("帮助"))
                help = QRect(button->mapToGlobal(QPoint()), button->size());
    });
    QVERIFY(avail.contains(shown));
    QVERIFY2(!help.isNull() && avail.contains(help), "the help button is on the screen");
}

void tst_DialogBases::okSequence_data()
{
    // The steps run in the order process, validate, exchange, and the first refusal ends the
    // sequence: no data is exchanged from input that did not pass.
    QTest::addColumn<bool>("process");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true << true << QStringList{"process", "validate", "exchange"} << true;
    QTest::newRow("own step refuses: no validation") << false << true << QStringList{"process"} << false;
    QTest::newRow("validation refuses") << true << false << QStringList{"process", "validate"} << false;
}

void tst_DialogBases::okSequence()
{
    QFETCH(bool, process);
    QFETCH(bool, valid);
    QFETCH(QStringList, steps);
    QFETCH(bool, accepted);
    StepDialog dialog;
    dialog.m_bProcess = process;
    dialog.m_bValid = valid;
    bool openAfterOk = false;
    const int result = RunModal(dialog, [&] {
        dialog.okSlots();
        openAfterOk = dialog.isVisible();
        // After a refused OK the dialog is still open, and without this reject the modal run would
        // not end.
        if (openAfterOk)
            dialog.reject();
    });
    QCOMPARE(dialog.m_steps, steps);
    // 1 and 0 are QDialog's accepted and rejected results; the 0 comes from the reject above.
    QCOMPARE(result, accepted ? 1 : 0);
    QCOMPARE(openAfterOk, !accepted);
}

void tst_DialogBases::cancelAndEscape()
{
    StepDialog dialog;
    dialog.m_bClose = false;
    bool openAfterCancel = false;
    const int result = RunModal(dialog, [&] {
        dialog.cancelSlots();
        openAfterCancel = dialog.isVisible();
        // Escape rejects without asking.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY2(openAfterCancel, "a refused Cancel keeps the dialog open");
    QCOMPARE(result, 0);
    // One entry for two attempts: Cancel asked and was refused, Escape did not ask.
    QCOMPARE(dialog.m_steps, QStringList{"close"});

    dialog.m_bClose = true;
    dialog.m_steps.clear();
    // Now the step agrees, so Cancel closes the dialog by itself with no Escape needed.
    QCOMPARE(RunModal(dialog, [&] { dialog.cancelSlots(); }), 0);
    QCOMPARE(dialog.m_steps, QStringList{"close"});
}

void tst_DialogBases::windowFlags()
{
    CDXDialog dialog;
    QVERIFY(dialog.isModal());
    // None of the three flag bits in the mask may be set.
    QCOMPARE(int(dialog.windowFlags() & 0x1C000), 0);
}

void tst_DialogBases::adaptation_data()
{
    // Sizes scale by 72 / dpi, and a changed size ends half a point higher: 12 * 72 / 96 = 9 gives
    // 9.5, and 12 * 72 / 144 = 6 gives 6.5. At 72 dpi the 12 points stay as they are.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("points");
    QTest::newRow("96 dpi") << 96.0 << 9.5;
    QTest::newRow("72 dpi") << 72.0 << 12.0;
    QTest::newRow("144 dpi") << 144.0 << 6.5;
}

void tst_DialogBases::adaptation()
{
    QFETCH(double, dpi);
    QFETCH(double, points);
    DpiOverride override(dpi);
    CDXGeneralDialog dialog;
    auto *label = new QLabel(QStringLiteral("x"), &dialog);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    // The dialog's own font is left alone; the scaling applies to the widgets inside it.
    const qreal ownSize = dialog.font().pointSizeF();

    dialog.show();
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(dialog.font().pointSizeF(), ownSize);

    // A second show, and screen signals at the same resolution, scale from
    // the size the widget had at the first adaptation.
    dialog.hide();
    dialog.show();
    // Scaling the adapted size again would give 9.5 * 0.75 + 0.5 = 7.625 at 96 dpi.
    QCOMPARE(label->font().pointSizeF(), points);
    // The signals are sent by hand, as the screen does not really change. With no screen to send
    // them, the handler is called directly.
    if (QScreen *screen = QGuiApplication::screens().value(0)) {
        emit screen->logicalDotsPerInchChanged(dpi);
        emit screen->availableGeometryChanged(screen->availableGeometry());
    } else {
        dialog.OnLogicalDotsPerInchChanged(dpi);
    }
    QCOMPARE(label->font().pointSizeF(), points);
}

void tst_DialogBases::adaptationDepthFirst()
{
    // The edit inherits the group's font: adapted before its container it
    // scales from 16 points, after it from the container's adapted size.
    DpiOverride override(96);
    CDXGeneralDialog dialog;
    auto *group = new QGroupBox(&dialog);
    // The edit gets no font of its own, so its size follows the group's until it is adapted.
    auto *edit = new QLineEdit(group);
    QFont font = group->font();
    font.setPointSize(16);
    group->setFont(font);

    dialog.AdapterWindowSize();
    // Both start from 16 points: 16 * 0.75 + 0.5 = 12.5. With the group adapted first, the edit
    // would start from 12.5 and end at 9.875.
    QCOMPARE(edit->font().pointSizeF(), 12.5);
    QCOMPARE(group->font().pointSizeF(), 12.5);
}

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
QTEST_MAIN(tst_DialogBases)
#include "tst_dialogbases.moc"
