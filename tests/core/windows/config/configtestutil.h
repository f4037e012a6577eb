/*
 * Lets a test run in a throwaway directory, with helpers to read and write whole files there.
 * Relative names resolve in it only once enter() has returned true.
 */
#ifndef CONFIGTESTUTIL_H
#define CONFIGTESTUTIL_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The configuration's data files lie in the working directory; tests run
// in a fresh one.
class ScopedWorkingDir
{
public:
    bool enter()
    {
        m_old = QDir::currentPath();
        return m_dir.isValid() && QDir::setCurrent(m_dir.path());
    }
    ~ScopedWorkingDir() { QDir::setCurrent(m_old); }

private:
    QTemporaryDir m_dir;
    QString m_old;
};

inline QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

#endif // CONFIGTESTUTIL_H
