#ifndef SHELLTESTUTIL_H
#define SHELLTESTUTIL_H

#include "hvodataconfig.h"
#include "hvoshellstyle.h"
#include "resources/coreuiresources.h"
#include "testfonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// What every shell test needs: the UI-core texts and configuration, and a
// pinned application font so that bar sizes are the same on every machine.
inline void ShellTestInit()
{
    DravixInitCoreUIResources();
    QVERIFY(HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(HvoDataConfig::initConfig());
    QString family = TestFonts::cjk();
    if (family.isEmpty())
        family = TestFonts::latin();
    QApplication::setFont(QFont(family, 12));
}

inline int ShellScaled(double v)
{
    return HvoShellStyle::Scaled(v);
}

// A drag inside w's window through the window system's path, so that the
// pressed widget keeps the mouse and the moves carry the button.
inline void ShellDrag(QWidget* w, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = w->window()->windowHandle();
    QVERIFY(window);
    const QPoint f = w->mapTo(w->window(), from);
    const QPoint t = w->mapTo(w->window(), to);
    QTest::mousePress(window, button, Qt::NoModifier, f);
    QTest::mouseMove(window, t);
    QTest::mouseRelease(window, button, Qt::NoModifier, t);
}

// Saves a picture of the widget for a look by eye.
inline void ShellSaveShot(QWidget* widget, const QString& name)
{
    const QPixmap shot = widget->grab();
    QVERIFY(!shot.isNull());
    shot.save(QDir::tempPath() + QStringLiteral("/dravix-shell-") + name + QStringLiteral(".png"), "PNG");
}

#endif // SHELLTESTUTIL_H
