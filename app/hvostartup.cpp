#include "hvostartup.h"

#include "hvomessagebox.h"

#include <QFont>
#include <QFontDatabase>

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

QStringList HvoSystemChineseFamilies()
{
    const QString platformFamily = QStringLiteral("PingFang SC");
    const QString standIn = QStringLiteral("WenQuanYi Micro Hei");
    QStringList families = QFontDatabase().families(QFontDatabase::SimplifiedChinese);
    if (!families.contains(platformFamily) && families.contains(standIn)) {
        QFont::insertSubstitution(platformFamily, standIn);
        families.prepend(platformFamily);
    }
    return families;
}

void HvoInfoBox(const QString &title, const QString &text)
{
    const QByteArray line = QStringLiteral("%1: %2\n").arg(title, text).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    HvoMessageBox::Inform(nullptr, QMessageBox::Information, title, text);
}
