#ifndef PYORACLE_H
#define PYORACLE_H

// Asks tests/common/pyoracle.py (Python's math, openpyxl and codecs) for
// independent answers: one case per line in, one answer per line out. An
// empty list when Python could not be run.

#include <QtCore/QProcess>
#include <QtCore/QStringList>

inline QStringList PyOracle(const QString &command, const QStringList &cases)
{
    QProcess python;
    python.start(QStringLiteral(DRAVIX_TEST_PYTHON),
                 {QStringLiteral(DRAVIX_TEST_COMMON_DIR "/pyoracle.py"), command});
    if (!python.waitForStarted(10000))
        return {};
    python.write(cases.join(QLatin1Char('\n')).toUtf8() + '\n');
    python.closeWriteChannel();
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return {};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

#endif // PYORACLE_H
