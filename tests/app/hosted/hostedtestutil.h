#ifndef HOSTEDTESTUTIL_H
#define HOSTEDTESTUTIL_H

// What the end-to-end hosted sessions share: the stand-in SDK loaded as the
// program loads it, the parts the window stands on, finding the view and the
// tool bars' buttons, and reading back what the SDK wrote.

#include "hvofacadecore.h"
#include "hvoqnjyhelper.h"
#include "hvotoolbarmanager.h"
#include "windows/dravixqtcore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QString>
#include <QToolButton>
#include <QtTest>

inline QByteArray HostedReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes out the folder the stand-in SDK writes a saved session to, without
// what an earlier run left there, for a session with new content.
inline bool HostedOutputFolder(const QString &out)
{
    if (!QDir().mkpath(out))
        return false;
    for (const char *name : {"document.nlf", "preview.png", "data.txt", "imgData.txt", "calls.log"})
        QFile::remove(out + QLatin1Char('/') + QLatin1String(name));
    qputenv("ZORSDK_OUTPUT_DIR", QFile::encodeName(out));
    qunsetenv("ZORSDK_DOCUMENT");
    qunsetenv("ZORSDK_NO_INIT_DATA");
    return true;
}

// Parses the hosted command line naming the stand-in SDK and initialises it;
// tells whether the SDK loaded.
inline bool HostedStartPlatform(HvoQNJYHelper &platform)
{
    QByteArray a0("app"), a1("--formula-tools"),
        a2(QStringLiteral("--zor-sdk-path=\"%1\"").arg(QStringLiteral(ZORSDK_LIBRARY_PATH)).toUtf8());
    char *argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    platform.ParseCommandLine(3, argv);
    platform.Initialize(3, argv);
    return platform.IsLoadedQNJY();
}

// What a hosted window stands on, made in the program's order: the platform
// started, the core library's facade, the tool-bar manager. A session checks
// `started` before it makes the window.
struct HostedParts
{
    HvoQNJYHelper platform;
    const bool started = HostedStartPlatform(platform);
    DravixQtCore facade;
    HvoFacadeCore core{facade};
    HvoToolBarManager manager;
};

// The editor's view, found by its class name (the core library keeps its
// classes to itself).
inline QWidget *HostedView(QWidget *form)
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (QByteArray(w->metaObject()->className()) == "CDXDocument")
            return w;
    }
    return nullptr;
}

// The group button named `text` on a subject tab (its data is
// "tab+special+group").
inline QAction *HostedGroup(QWidget *form, const QString &text)
{
    for (QAction *a : form->findChildren<QAction *>()) {
        if (a->text() == text && a->data().toString().count(QLatin1Char('+')) == 2)
            return a;
    }
    return nullptr;
}

// The button of a pop-up bar whose command is `data`.
inline QToolButton *HostedBarItem(QWidget *bar, const QString &data)
{
    for (QToolButton *b : bar->findChildren<QToolButton *>()) {
        if (b->property("MyData").toString() == data)
            return b;
    }
    return nullptr;
}

#endif // HOSTEDTESTUTIL_H
