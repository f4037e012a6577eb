// The dialog bases: the command dialogs' OK and Cancel sequence, and the
// font adaptation to a screen whose logical resolution is not 72 dpi.
#include "textdialogs/dxdialog.h"

#include <QtGui/QScreen>
#include <QtTest>

#include "runmodal.h"
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

// A command dialog that records its steps and answers as told.
class StepDialog : public CDXDialog
{
public:
    using CDXDialog::CDXDialog;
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

    QStringList m_steps;
    bool m_bValid = true;
    bool m_bProcess = true;
    bool m_bClose = true;
};


struct DpiOverride
{
    explicit DpiOverride(double dpi) { CDXGeneralDialog::SetLogicalDpiOverride(dpi); }
    ~DpiOverride() { CDXGeneralDialog::SetLogicalDpiOverride(0); }
};

} // namespace

class tst_DialogBases : public QObject
{
    Q_OBJECT

private slots:
    void okSequence_data();
    void okSequence();
    void cancelAndEscape();
    void windowFlags();
    void adaptation_data();
    void adaptation();
    void adaptationDepthFirst();
};

void tst_DialogBases::okSequence_data()
{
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
        if (openAfterOk)
            dialog.reject();
    });
    QCOMPARE(dialog.m_steps, steps);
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
    QCOMPARE(dialog.m_steps, QStringList{"close"});

    dialog.m_bClose = true;
    dialog.m_steps.clear();
    QCOMPARE(RunModal(dialog, [&] { dialog.cancelSlots(); }), 0);
    QCOMPARE(dialog.m_steps, QStringList{"close"});
}

void tst_DialogBases::windowFlags()
{
    CDXDialog dialog;
    QVERIFY(dialog.isModal());
    QCOMPARE(int(dialog.windowFlags() & 0x1C000), 0);
}

void tst_DialogBases::adaptation_data()
{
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
    const qreal ownSize = dialog.font().pointSizeF();

    dialog.show();
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(dialog.font().pointSizeF(), ownSize);

    // A second show, and screen signals at the same resolution, scale from
    // the size the widget had at the first adaptation.
    dialog.hide();
    dialog.show();
    QCOMPARE(label->font().pointSizeF(), points);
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
    auto *edit = new QLineEdit(group);
    QFont font = group->font();
    font.setPointSize(16);
    group->setFont(font);

    dialog.AdapterWindowSize();
    QCOMPARE(edit->font().pointSizeF(), 12.5);
    QCOMPARE(group->font().pointSizeF(), 12.5);
}

QTEST_MAIN(tst_DialogBases)
#include "tst_dialogbases.moc"
