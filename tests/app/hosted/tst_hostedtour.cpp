// A tour of the hosted window over the core library: every subject tab, and
// under each every group's pop-up bar opened from its button, as a teacher
// opens them. Each bar lies whole in the window, each of its buttons shows
// an image, and every widget of the shell and the UI-core is drawn in the one
// interface face. With DRAVIX_TOUR_SHOTS naming a folder, a picture of every
// step goes there, for a look by eye (run it under xvfb-run with
// QT_QPA_PLATFORM=xcb, at the screen sizes and QT_SCALE_FACTOR of interest).
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "hvofloattoolbar.h"
#include "hvopopuptoolbar.h"
#include "hvosimpleform.h"
#include "hvostartup.h"
#include "hvosubjecttoolbar.h"
#include "toolboxtables.h"

#include <QAction>
#include <QFontInfo>
#include <QToolButton>

namespace {

// A picture of the window, when the tour keeps them.
void shoot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("DRAVIX_TOUR_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

// Whether an icon draws anything at the size a button shows it.
bool drawsSomething(const QIcon &icon, const QSize &size)
{
    const QImage image = icon.pixmap(size).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

QAction *findAction(QWidget *form, const std::function<bool(const QString &)> &data)
{
    for (QAction *a : form->findChildren<QAction *>()) {
        if (data(a->data().toString()))
            return a;
    }
    return nullptr;
}

} // namespace

class tst_HostedTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellTestInit();
        // The interface face as the program picks and sets it.
        const QString family = HvoStartupFontFamily(HvoSystemChineseFamilies(), QApplication::font().family());
        HvoSetApplicationFont(QFont(family, 12));
    }

    void tour()
    {
        if (QFontInfo(QFont(QStringLiteral("WenQuanYi Micro Hei"))).family() != QStringLiteral("WenQuanYi Micro Hei"))
            QSKIP("fonts-wqy-microhei is not installed");
        HostedParts parts;
        QVERIFY(parts.started);
        HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.DealQNJYAppStartContent(QString());
        QTest::qWait(600);
        auto *subjects = form.findChild<HvoSimpleFixedToolBarForm *>();
        QRect inside = form.rect().adjusted(1, 1, -1, -1);
        inside.setTop(subjects->geometry().bottom() + 1);

        for (const SubjectTabStruct &tab : DXUI::subjectTabs) {
            const QString tabData = QStringLiteral("%1+%2").arg(tab.index).arg(tab.specialId);
            QAction *tabAction = findAction(&form, [&](const QString &d) { return d == tabData; });
            QVERIFY2(tabAction, qPrintable(tab.name));
            tabAction->trigger();
            QTest::qWait(20);
            shoot(&form, QStringLiteral("tab%1").arg(tab.index));
            if (tab.specialId == 9001) {
                QVERIFY2(form.FloatToolBar()->isVisible(), "更多 shows the floating bar");
                tabAction->trigger();
                continue;
            }
            if (tab.specialId == 9000) {
                const QList<QToolButton *> buttons = parts.manager.GetFormattingToolBar()->findChildren<QToolButton *>(QStringLiteral("TBFormat"));
                QCOMPARE(buttons.size(), 3);
                for (QToolButton *b : buttons)
                    QVERIFY2(drawsSomething(b->icon(), b->iconSize()), qPrintable(b->text()));
                continue;
            }
            for (int g = 0; g < tab.groupCount; ++g) {
                const QString prefix = QStringLiteral("%1+%2+").arg(tab.index).arg(tab.groups[g].id);
                QAction *group = findAction(&form, [&](const QString &d) { return d.startsWith(prefix); });
                QVERIFY2(group, qPrintable(prefix));
                QVERIFY2(drawsSomething(group->icon(), QSize(32, 32)), qPrintable(prefix + " has an image"));
                group->trigger();
                HvoSimplePopToolBarForm *bar = form.PopToolBar(group->data().toString());
                QVERIFY(bar);
                QTRY_VERIFY(bar->isVisible());
                QVERIFY2(inside.contains(bar->geometry()), qPrintable(prefix + " is cut off"));
                for (QToolButton *b : bar->findChildren<QToolButton *>()) {
                    if (b->property("MyData").isNull())
                        continue;  // the head's buttons
                    QVERIFY2(drawsSomething(b->icon(), b->iconSize()), qPrintable(b->property("MyData").toString()));
                }
                shoot(&form, QStringLiteral("tab%1-group%2").arg(tab.index).arg(tab.groups[g].id));
                QTest::keyClick(form.EditForm(), Qt::Key_Escape);
                QTRY_VERIFY(!form.PopToolBar(group->data().toString()));
            }
        }

        // One face for the whole shell, its bars and boxes included.
        for (QWidget *w : form.findChildren<QWidget *>())
            QVERIFY2(QFontInfo(w->font()).family() == QStringLiteral("WenQuanYi Micro Hei"),
                     qPrintable(QStringLiteral("%1 draws in %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                   QFontInfo(w->font()).family())));
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedTour)
#include "tst_hostedtour.moc"
