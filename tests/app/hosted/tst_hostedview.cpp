// The hosted view as a teacher meets it: a figure drawn near the bottom of
// the page can be scrolled to; the view stays where it is while a formula
// slot is typed into; what a pop-up bar's symbol or typing into a chemical
// equation changes is on the screen at once, without another key or click.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvopopuptoolbar.h"
#include "hvosimpleform.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

namespace {

QScrollBar *verticalBar(QWidget *view)
{
    for (QScrollBar *bar : view->parentWidget()->findChildren<QScrollBar *>()) {
        if (bar->orientation() == Qt::Vertical)
            return bar;
    }
    return nullptr;
}

// Presses OK of the next modal dialog once it shows (the electron-dot
// formula opens its page as it is made).
void acceptNextDialog()
{
    auto *poll = new QTimer;
    int *tries = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            QPushButton *ok = nullptr;
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("确定"))
                    ok = b;
            if (ok)
                ok->click();
            else
                dialog->accept();
        }
        if (modal || ++*tries > 200) {
            poll->stop();
            poll->deleteLater();
            delete tries;
        }
    });
    poll->start(20);
}

// Shows the subject tab named `name` (its data is "index+special").
bool showTab(QWidget *form, const QString &name)
{
    for (QAction *a : form->findChildren<QAction *>()) {
        if (a->text() == name && a->data().toString().count(QLatin1Char('+')) == 1) {
            a->trigger();
            QTest::qWait(20);
            return true;
        }
    }
    return false;
}

// Takes the pop-up bar's item of the group named `group` of the tab `tab`,
// the bar kept open (pinned) when `pin`.
bool takeItem(QWidget *form, const QString &tab, const QString &group, const QString &data, bool pin = false)
{
    if (!showTab(form, tab))
        return false;
    QAction *action = HostedGroup(form, group);
    if (!action)
        return false;
    action->trigger();
    HvoSimplePopToolBarForm *bar = static_cast<HvoSimpleForm *>(form)->PopToolBar(action->data().toString());
    if (!bar || !QTest::qWaitFor([bar] { return bar->isVisible(); }))
        return false;
    if (pin) {
        auto *head = bar->findChild<HvoSimplePopToolBarHeadForm *>();
        if (!head)
            return false;
        head->OnBtnUseFixed();
        if (!head->IsUseFixed())
            return false;
    }
    QToolButton *item = HostedBarItem(bar, data);
    if (!item)
        return false;
    QTest::mouseClick(item, Qt::LeftButton);
    QTest::qWait(50); // the facade hands the command on through a queued call
    return true;
}

// Pixels of the view that the screen shows otherwise than the view draws
// them now: what an edit changed and nothing repainted.
int staleOnScreen(QWidget *form, QWidget *view)
{
    QTest::qWait(50);
    const QImage screen = form->windowHandle()->screen()->grabWindow(form->winId()).toImage();
    const QImage fresh = view->grab().toImage().convertToFormat(screen.format());
    const QPoint at = view->mapTo(form, QPoint(0, 0));
    // What lies over the view (a pop-up bar kept open) is not the view's.
    QRegion over;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->isVisible() && w != view && !w->isAncestorOf(view) && !view->isAncestorOf(w))
            over += QRect(w->mapTo(form, QPoint(0, 0)), w->size()).adjusted(-12, -12, 12, 12); // with its shadow
    }
    int stale = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (screen.rect().contains(at + QPoint(x, y)) && !over.contains(at + QPoint(x, y))
                && screen.pixel(at + QPoint(x, y)) != fresh.pixel(x, y))
                ++stale;
    return stale;
}

} // namespace

class tst_HostedView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellTestInit(); }

    // The editor form is one per process: one session per test program.
    void viewFollowsTheTeacher()
    {
        QTemporaryDir dir;
        QVERIFY(HostedOutputFolder(dir.path()));
        HostedParts parts;
        QVERIFY(parts.started);
        HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
        form.resize(1100, 700);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *view = HostedView(&form);
        QVERIFY(view);
        QScrollBar *vertical = verticalBar(view);
        QVERIFY(vertical);
        QWidget *edit = form.EditForm();

        // --- a rectangle drawn down past the bottom of the view, on an empty
        // page: the wheel scrolls to its lower edge.
        QVERIFY(takeItem(&form, QStringLiteral("数学"), QStringLiteral("多边形"), QStringLiteral("OnDrawObject+100")));
        const QPoint from(300, view->height() - 120), to(420, view->height() + 80);
        ShellDrag(view, from, to);
        QTest::qWait(50);
        QTest::keyClick(edit, Qt::Key_Escape);
        for (int notch = 0; notch < 10; ++notch) {
            QWheelEvent wheel(QPointF(200, 200), QPointF(view->mapToGlobal(QPoint(200, 200))), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        }
        QVERIFY2(to.y() - vertical->value() < view->height(),
                 qPrintable(QStringLiteral("the rectangle's lower edge at %1 of a view %2 high")
                                .arg(to.y() - vertical->value())
                                .arg(view->height())));
        vertical->setValue(0);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(700, 20));

        // --- lines enough to scroll; an electron-dot formula at their end:
        // typing into its slot leaves the view where it was.
        for (int i = 1; i <= 40; ++i) {
            QTest::keyClicks(edit, QStringLiteral("line%1").arg(i));
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QVERIFY2(vertical->value() > 100, "the view follows the caret down the lines");
        acceptNextDialog();
        QVERIFY(takeItem(&form, QStringLiteral("化学"), QStringLiteral("方程式与物质结构"), QStringLiteral("OnDrawObject+2900")));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const int scrolled = vertical->value();
        QVERIFY2(scrolled > 100, "the formula is made at the caret, down the page");
        QTest::keyClicks(edit, QStringLiteral("N"));
        QTest::qWait(50);
        QVERIFY2(std::abs(vertical->value() - scrolled) <= 20,
                 qPrintable(QStringLiteral("typed into the slot, the view scrolled from %1 to %2")
                                .arg(scrolled)
                                .arg(vertical->value())));
        QTest::keyClicks(edit, QStringLiteral("a"));
        QVERIFY(std::abs(vertical->value() - scrolled) <= 20);
        QCOMPARE(staleOnScreen(&form, view), 0);

        // --- symbols from a pop-up bar kept open show as they are typed.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(700, view->height() - 30));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::qWait(50);
        QVERIFY(takeItem(&form, QStringLiteral("符号"), QStringLiteral("关系符号"), QStringLiteral("InsertMathSymbol+37015"), true));
        QVERIFY2(staleOnScreen(&form, view) == 0, "the symbol shows at once");

        // --- a chemical equation drawn on the page: what typing at its
        // start moves on shows at once, however far it reaches.
        QTest::keyClick(edit, Qt::Key_Escape);
        vertical->setValue(0);
        QVERIFY(takeItem(&form, QStringLiteral("化学"), QStringLiteral("方程式与物质结构"), QStringLiteral("OnDrawObject+4600")));
        ShellDrag(view, QPoint(420, 120), QPoint(680, 160));
        QTest::qWait(50);
        QTest::keyClicks(edit, QStringLiteral("2H2+O2=2H2O"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::qWait(50);
        QTest::keyClicks(edit, QStringLiteral("4"));
        QVERIFY2(staleOnScreen(&form, view) == 0, "the equation's words move on at once");
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedView)
#include "tst_hostedview.moc"
