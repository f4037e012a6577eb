// DravixQtEditor: the core library's full main window in a window of its
// own, without the education platform.
//
//   DravixQtEditor [document.nlf]
//
// A document named on the command line (in the Windows-compatible flavour
// the platform exchanges) opens in a tab "webdata".
#include "hvoeditorhost.h"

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
    if (QTextCodec* codec = QTextCodec::codecForName("UTF8"))
        QTextCodec::setCodecForLocale(codec);

    DravixQtCore core;
    core.LoadNeedFonts();
    // The platform's interface family, which the fonts above stand in for.
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));

    QString data;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        data = HvoExchangeTextOfFile(path);
        if (data.isEmpty())
            std::fprintf(stderr, "DravixQtEditor: cannot read %s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
    }

    HvoEditorHost host(&core);
    host.setWindowTitle(QStringLiteral("Dravix"));
    // As large as the screen allows, up to 1600 x 1000.
    QSize size(1600, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    host.resize(size);
    host.open(data);
    host.show();
    const int result = app.exec();
    host.close();
    return result;
}
