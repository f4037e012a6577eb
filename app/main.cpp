#include <QApplication>

// The hosted shell is built on top of this entry point; until then the
// program only starts the application object and leaves.
int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DravixQtApp"));
    return 0;
}
