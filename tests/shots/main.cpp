// dialogshots FOLDER: writes the pictures of the editor's dialogs and pages
// into FOLDER (made when missing), with the test fonts pinned, for a look
// by eye. scripts/dialog_shots.sh builds and runs it.
#include "shots.h"

#include "resources/coreresources.h"
#include "windows/dxconfig.h"

#include "testfonts.h"

#include <QtCore/QDir>
#include <QtCore/QTextStream>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

bool Shots::Save(QWidget *widget, const QString &dir, const QString &name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return false;
    return widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        err << "usage: dialogshots FOLDER\n";
        return 2;
    }
    DravixInitCoreResources();
    if (!CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")) || !CDXConfig::initConfig()) {
        err << "the text resources or the configuration did not load\n";
        return 1;
    }
    QApplication::setFont(QFont(TestFonts::cjk(), 9));
    QStringList failed;
    for (auto step : {Shots::TextDialogs, Shots::PropertyPages, Shots::DocumentDialogs, Shots::CountDialogs,
                      Shots::Choosers, Shots::Customise})
        failed += step(dir);
    for (const QString &name : failed)
        err << "no picture: " << name << '\n';
    QTextStream(stdout) << "pictures in " << QDir(dir).absolutePath() << '\n';
    return failed.isEmpty() ? 0 : 1;
}
