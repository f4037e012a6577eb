/*
 * Chooses and installs the application font, and shows a message that also goes to standard
 * output. HvoSystemChineseFamilies may list a name that only a substitution backs;
 * HvoStartupFontFamily prefers that name, and HvoSetApplicationFont finds the installed face
 * behind it for the widgets. The substitution must therefore be registered before the font is set.
 */
#include "hvostartup.h"

#include "hvomessagebox.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cstdio>

QString HvoStartupFontFamily(const QStringList &chineseFamilies, const QString &fallback)
{
    const QString preferred = QStringLiteral("PingFang SC");
    if (chineseFamilies.contains(preferred, Qt::CaseSensitive))
        return preferred;
    // Only the first entry counts: a list of "" and "X" gives fallback, not "X".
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

void HvoSetApplicationFont(const QFont &font)
{
    // Also drops a font set for the widgets before.
    QApplication::setFont(font);
    const QStringList installed = QFontDatabase().families();
    if (installed.contains(font.family(), Qt::CaseInsensitive))
        return;
    // Qt takes the first substitute it finds (substitutes come in lower
    // case; the face is named as the font database names it).
    for (const QString &substitute : QFont::substitutes(font.family())) {
        // When no substitute is installed either, the loops run out and the widgets keep the font
        // set above.
        for (const QString &face : installed) {
            if (face.compare(substitute, Qt::CaseInsensitive) == 0) {
                QFont widgets(font);
                widgets.setFamily(face);
                QApplication::setFont(widgets, "QWidget");
                return;
            }
        }
    }
}

void HvoInfoBox(const QString &title, const QString &text)
{
    // The two-argument arg() fills both places in one pass, so a title that itself holds "%2" is
    // printed unchanged.
    const QByteArray line = QStringLiteral("%1: %2\n").arg(title, text).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    HvoMessageBox::Inform(nullptr, QMessageBox::Information, title, text);
}
