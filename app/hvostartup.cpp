#include "hvostartup.h"

#include <QMessageBox>
#include <QTimer>

#include <cstdio>

QString HvoStartupFontFamily(const QStringList &chineseFamilies, const QString &fallback)
{
    const QString preferred = QStringLiteral("PingFang SC");
    if (chineseFamilies.contains(preferred, Qt::CaseSensitive))
        return preferred;
    if (!chineseFamilies.isEmpty() && !chineseFamilies.first().isEmpty())
        return chineseFamilies.first();
    return fallback;
}

void HvoInfoBox(const QString &title, const QString &text)
{
    const QByteArray line = QStringLiteral("%1: %2\n").arg(title, text).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    QMessageBox box(QMessageBox::Information, title, QStringLiteral("%1").arg(text), QMessageBox::Ok);
    if (qEnvironmentVariableIntValue("DRAVIX_AUTO_CLOSE_BOXES") == 1)
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    box.exec();
}
