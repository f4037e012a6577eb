// DravixQtEditor: the core library's full main window in a window of its
// own, without the education platform.
//
//   DravixQtEditor [document.nlf]
//
// A document named on the command line opens in a tab named after its
// file (in the flavour its name gives: ".nlf" the Windows-compatible one,
// as the platform exchanges documents), and saving writes it back there.
#include "hvoeditorhost.h"

#include "resources/coreresources.h"
#include "windows/dravixqtcore.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTextCodec>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DravixQtEditor"));
    // Qt's own buttons and file dialogs in Chinese, when the translation is installed.
    DravixLoadQtTranslation();
    if (QTextCodec* codec = QTextCodec::codecForName("UTF8"))
        QTextCodec::setCodecForLocale(codec);

    DravixQtCore core;
    core.LoadNeedFonts();
    // The platform's interface family, which the fonts above stand in for.
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));

    QString path;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        path = QFileInfo(arguments.at(1)).absoluteFilePath();
        if (!QFileInfo(path).isReadable()) {
            std::fprintf(stderr, "DravixQtEditor: cannot read %s\n", qPrintable(path));
            path.clear();
        }
    }

    HvoEditorHost host(&core);
    host.setWindowTitle(QStringLiteral("Dravix"));
    // As large as the screen allows, up to 1600 x 1000.
    QSize size(1600, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    host.resize(size);
    if (path.isEmpty())
        host.open(QString());
    else
        host.openFile(path);
    host.show();
    const int result = app.exec();
    host.close();
    return result;
}
