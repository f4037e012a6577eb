// A hosted session over the core library, as a teacher edits: a pop-up bar
// used once stays open while the floating bar opens and closes beside the
// page; a rectangle taken from it and drawn on the page opens the floating bar
// beside the page without moving the page; the context menu carries its
// shortcuts as shortcuts; the formatting boxes follow what the caret takes.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvofloattoolbar.h"
#include "hvopopuptoolbar.h"
#include "hvosimpleform.h"
#include "hvosubjecttoolbar.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Where the page's top edge is in the window: the view's top less how far
// it has scrolled (a bar without range has not scrolled, whatever its value).
int pageTop(QWidget *form, QWidget *view)
{
    QScrollBar *vertical = nullptr;
    for (QScrollBar *bar : view->parentWidget()->findChildren<QScrollBar *>()) {
        if (bar->orientation() == Qt::Vertical)
            vertical = bar;
    }
    const int scrolled = vertical && vertical->maximum() > 0 ? qMax(0, vertical->value()) : 0;
    return view->mapTo(form, QPoint(0, 0)).y() - scrolled;
}

QAction *tabAction(QWidget *form, const QString &data)
{
    for (QAction *a : form->findChildren<QAction *>()) {
        if (a->data().toString() == data)
            return a;
    }
    return nullptr;
}

} // namespace

class tst_HostedEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellTestInit(); }

    // The editor form is one per process: one session per test program.
    void editAsATeacher()
    {
        QTemporaryDir dir;
        qputenv("ZORSDK_OUTPUT_DIR", QFile::encodeName(dir.path()));
        qunsetenv("ZORSDK_DOCUMENT");
        HostedParts parts;
        QVERIFY(parts.started);
        HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *view = HostedView(&form);
        QVERIFY(view);
        QWindow *window = form.windowHandle();

        // --- a rectangle from the 多边形 bar: the floating bar opens beside
        // the page once it is placed, and the page stays where it was.
        QAction *group = HostedGroup(&form, QStringLiteral("多边形"));
        QVERIFY(group);
        group->trigger();
        HvoSimplePopToolBarForm *bar = form.PopToolBar(group->data().toString());
        QVERIFY(bar);
        // Used once, the bar stays raised while the floating bar opens beside
        // the page and closes again: the page's view changes size, nothing
        // in the document.
        QPointer<HvoSimplePopToolBarForm> guard(bar);
        QVERIFY(bar->isVisible());
        form.OnShowMoreTB();
        QTRY_VERIFY(form.FloatToolBar()->isVisible());
        QTest::qWait(50);
        QVERIFY2(guard && bar->isVisible(), "the pop-up bar stays open while the floating bar shows");
        QCOMPARE(form.PopToolBar(group->data().toString()), bar);
        QVERIFY2(form.children().indexOf(bar) > form.children().indexOf(form.FloatToolBar()),
                 "the pop-up bar stands above the floating bar");
        form.OnCloseMoreTB();
        QTest::qWait(50);
        QVERIFY2(guard && bar->isVisible(), "the pop-up bar stays open while the floating bar closes");
        QToolButton *rectangle = HostedBarItem(bar, QStringLiteral("OnDrawObject+100"));
        QVERIFY(rectangle);
        QTest::mouseClick(rectangle, Qt::LeftButton);
        QTest::qWait(50);
        const int before = pageTop(&form, view);
        const QPoint from = view->mapTo(&form, QPoint(60, 40)), to = view->mapTo(&form, QPoint(200, 120));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window, to);
        QVERIFY2(!form.FloatToolBar()->isVisible(), "no bar in the middle of the drag");
        QCOMPARE(pageTop(&form, view), before);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        QTRY_VERIFY2(form.FloatToolBar()->isVisible(), "the placed rectangle opens the floating bar");
        QTest::qWait(50);
        QCOMPARE(pageTop(&form, view), before);
        QVERIFY2(form.FloatToolBar()->geometry().left() > view->mapTo(&form, QPoint(view->width(), 0)).x(),
                 "the floating bar stands beside the page");

        // --- the context menu: shortcuts as shortcuts, images from the
        // editor's resources.
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(120, 80));
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, QPoint(120, 80));
        QAction *copy = nullptr, *del = nullptr;
        for (QAction *a : view->actions()) {
            if (a->data().toString() == QStringLiteral("OnCopy+0"))
                copy = a;
            if (a->data().toString() == QStringLiteral("OnDelete+0"))
                del = a;
        }
        QVERIFY2(copy && del, "the view offers the context actions");
        QCOMPARE(copy->text(), QStringLiteral("复制(&C)"));
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(del->text(), QStringLiteral("删除"));
        QCOMPARE(del->shortcut(), QKeySequence(Qt::Key_Delete));
        QVERIFY(!copy->icon().isNull() && !del->icon().isNull());

        // --- the formatting boxes follow the caret: text typed, then 二号.
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("课本"));
        QApplication::sendEvent(form.EditForm(), &commit);
        QTest::qWait(50);
        QAction *format = tabAction(&form, QStringLiteral("0+9000"));
        QVERIFY(format);
        format->trigger();
        QTest::qWait(50);
        auto *sizes = parts.manager.GetFormattingToolBar()->findChildren<QComboBox *>().value(0);
        QFontComboBox *families = parts.manager.GetFormattingToolBar()->findChild<QFontComboBox *>();
        for (QComboBox *box : parts.manager.GetFormattingToolBar()->findChildren<QComboBox *>()) {
            if (box->findText(QStringLiteral("二号")) >= 0)
                sizes = box;
        }
        QVERIFY(sizes && families);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("二号")));
        QMetaObject::invokeMethod(sizes, "activated", Q_ARG(QString, QStringLiteral("二号")));
        QTest::qWait(100);
        QCOMPARE(sizes->currentText(), QStringLiteral("二号"));
        // Still after the editor's next reports (typing, a caret blink).
        commit.setCommitString(QStringLiteral("书"));
        QApplication::sendEvent(form.EditForm(), &commit);
        QTest::qWait(700);
        QCOMPARE(sizes->currentText(), QStringLiteral("二号"));
        // The family box names the face the text is drawn in: the Song family
        // of a new document stands as the free Song face.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("HvoSimSun"))).family(), QStringLiteral("WenQuanYi Micro Hei"));
        QCOMPARE(families->currentText(), QStringLiteral("WenQuanYi Micro Hei"));
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedEditing)
#include "tst_hostedediting.moc"
