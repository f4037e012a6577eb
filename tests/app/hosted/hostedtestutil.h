#ifndef HOSTEDTESTUTIL_H
#define HOSTEDTESTUTIL_H

// What the end-to-end hosted sessions share: the stand-in SDK loaded as the
// program loads it, and reading back what it wrote.

#include "hvoqnjyhelper.h"

#include <QFile>
#include <QString>
#include <QtTest>

inline QByteArray HostedReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parses the hosted command line naming the stand-in SDK and initialises it.
inline void HostedStartPlatform(HvoQNJYHelper &platform)
{
    QByteArray a0("app"), a1("--formula-tools"),
        a2(QStringLiteral("--zor-sdk-path=\"%1\"").arg(QStringLiteral(ZORSDK_LIBRARY_PATH)).toUtf8());
    char *argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    platform.ParseCommandLine(3, argv);
    platform.Initialize(3, argv);
    QVERIFY(platform.IsLoadedQNJY());
}

#endif // HOSTEDTESTUTIL_H
