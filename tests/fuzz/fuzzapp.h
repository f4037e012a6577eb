#ifndef FUZZAPP_H
#define FUZZAPP_H

// The widget application the document readers need (fonts, pictures),
// made once per process on the offscreen platform.
#include <QtWidgets/QApplication>

inline void ensureFuzzApp()
{
    static int argc = 1;
    static char name[] = "document_fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

#endif // FUZZAPP_H
