// A hosted session that places a rigid-body frame (the form has no main
// window to find a view through) and draws a circle in it, then saves. The
// saved document goes to HOSTED_FRAME_OUTPUT, where the next test reads it
// with the core (nlfdump): the frame with its circle bound to a body.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvobottombar.h"
#include "hvosimpleform.h"

class tst_HostedFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellTestInit(); }

    void placeFrameAndSave()
    {
        const QString out = QStringLiteral(HOSTED_FRAME_OUTPUT);
        QVERIFY(HostedOutputFolder(out));
        HostedParts parts;
        QVERIFY(parts.started);
        {
            HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
            form.resize(1100, 700);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QWidget *view = HostedView(&form);
            QVERIFY(view);
            // The frame as the toolbox arms it, drawn by a drag; the caret
            // then stands in its area.
            parts.core.DrawContent(QStringLiteral("OnDrawObject+6002"));
            QTest::qWait(50);
            ShellDrag(view, QPoint(40, 20), QPoint(240, 280));
            QTest::qWait(50);
            // A circle drawn inside it.
            parts.core.DrawContent(QStringLiteral("OnDrawObject+121"));
            QTest::qWait(50);
            ShellDrag(view, QPoint(80, 40), QPoint(130, 90));
            QTest::qWait(50);
            ShellSaveShot(&form, QStringLiteral("hosted-frame-placed"));
            form.findChild<HvoSimpleTailForm *>()->save();
            QVERIFY2(!form.isVisible(), "a saved window closes");
        }
        QVERIFY(HostedReadFile(out + QStringLiteral("/document.nlf")).size() > 100);
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedFrame)
#include "tst_hostedframe.moc"
