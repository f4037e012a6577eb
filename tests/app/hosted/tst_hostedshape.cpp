// A hosted session that draws: the "多边形" group of the subject tool bar
// opens its pop-up bar, the rectangle item arms the editor, a drag on the
// page places the rectangle, an input method commits Chinese text and the
// bottom bar saves. The saved document goes to HOSTED_SHAPE_OUTPUT, where
// the next test reads it with the core (nlfdump).
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvobottombar.h"
#include "hvopopuptoolbar.h"
#include "hvosimpleform.h"

#include <QInputMethodEvent>

class tst_HostedShape : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellTestInit(); }

    void drawTypeAndSave()
    {
        const QString out = QStringLiteral(HOSTED_SHAPE_OUTPUT);
        QVERIFY(HostedOutputFolder(out));

        HostedParts parts;
        QVERIFY(parts.started);
        {
            HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
            form.resize(1100, 700);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QWidget *view = HostedView(&form);
            QVERIFY2(view, "the editor form holds its view");

            // The group button of the maths tab opens the group's pop-up bar.
            QAction *group = HostedGroup(&form, QStringLiteral("多边形"));
            QVERIFY2(group, "the subject tool bar offers the polygon group");
            group->trigger();
            HvoSimplePopToolBarForm *bar = form.PopToolBar(group->data().toString());
            QVERIFY(bar);
            QTRY_VERIFY(bar->isVisible());
            QToolButton *item = HostedBarItem(bar, QStringLiteral("OnDrawObject+100"));
            QVERIFY2(item, "the pop-up bar offers the rectangle");
            QTest::mouseClick(item, Qt::LeftButton);
            QTRY_VERIFY2(!bar->isVisible(), "a use-once bar hides after its click");
            QTest::qWait(50); // the facade hands the command on through a queued call

            // The next drag on the page draws the rectangle.
            ShellDrag(view, QPoint(120, 120), QPoint(320, 260));
            QTest::qWait(50);
            ShellSaveShot(&form, QStringLiteral("hosted-shape-drawn"));

            // A click on an empty place puts the caret into the text; the
            // input method commits the line.
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(700, 350));
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("数学课本：长方形"));
            QApplication::sendEvent(form.EditForm(), &commit);
            QTest::qWait(50);
            ShellSaveShot(&form, QStringLiteral("hosted-shape-typed"));

            form.findChild<HvoSimpleTailForm *>()->save();
            QVERIFY2(!form.isVisible(), "a saved window closes");
        }
        QVERIFY(HostedReadFile(out + QStringLiteral("/document.nlf")).size() > 100);
        QVERIFY(HostedReadFile(out + QStringLiteral("/preview.png")).startsWith("\x89PNG"));
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedShape)
#include "tst_hostedshape.moc"
