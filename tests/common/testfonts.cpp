/*
 * Registers font files with Qt's application font database and answers their family names. The
 * TestFonts functions pass fixed paths to registerFile, whose cache lasts for the whole process,
 * so later calls skip the database.
 */
#include "testfonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

QString registerFile(const QString &path)
{
    static QHash<QString, QString> s_families;
    auto it = s_families.constFind(path);
    if (it != s_families.constEnd())
        return it.value();
    QString family;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    // A failed load is kept too, as an empty name, so a missing file is tried only once.
    s_families.insert(path, family);
    return family;
}

} // namespace

namespace TestFonts {

QString latin()
{
    return registerFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
}

QString cjk()
{
    return registerFile(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
}

QString kai()
{
    return registerFile(QStringLiteral("/usr/share/fonts/truetype/arphic/ukai.ttc"));
}

QString serif()
{
    // The italic is loaded for its registration alone; the answer comes from the upright file.
    registerFile(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf"));
    return registerFile(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"));
}

QString maths()
{
    return registerFile(QStringLiteral("/usr/share/fonts/opentype/stix/STIXGeneral-Regular.otf"));
}

} // namespace TestFonts
