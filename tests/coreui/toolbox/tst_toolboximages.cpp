// The toolbox images: every image the tables and bars name is compiled in at
// both sizes, and the committed images are what the generator draws today.
#include "toolbartables.h"
#include "toolboxtables.h"
#include "resources/coreuiresources.h"
#include "referenceimage.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The name Qt loads at device-pixel ratio 2.
QString twin(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// Paths are relative to the folder, so the lists of two different folders can be compared name by
// name. The sort is needed because QDirIterator promises no order, and it keeps failure messages
// stable.
QStringList imageFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestToolBoxImages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DravixInitCoreUIResources(); }
    void everyNamedImageResolves_data();
    void everyNamedImageResolves();
    void committedImagesAreTheGeneratorsOwn();
};

void TestToolBoxImages::everyNamedImageResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");
    QSet<QString> seen;
    // Each path becomes one row, and the first caller to name it fixes its side and its row name.
    // Later calls for the same path are dropped, so the order of the loops below decides which
    // size is expected. Blank table records have an empty icon and add no row.
    const auto add = [&seen](const QString& path, const QString& user, int side) {
        if (path.isEmpty() || seen.contains(path))
            return;
        seen.insert(path);
        QTest::newRow(qPrintable(user + QLatin1Char(' ') + path.section(QLatin1Char('/'), -1))) << path << side;
    };
    // Items must come before groups. Group 46 shows the image of item 1204, so that path is
    // already recorded at 16 when the group offers it at 32, and the smaller size stands.
    for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
        for (int g = 0; g < tab.groupCount; ++g) {
            const ToolBoxGroupStruct& group = tab.groups[g];
            for (int i = 0; i < group.itemCount; ++i)
                add(group.items[i].icon, QStringLiteral("item %1").arg(group.items[i].id), 16);
        }
    }
    // A group that names an item's image shows it; an image of the group's
    // own is 32 x 32. The Chinese group names the image of the stroke item,
    // which only the editor's toolbox has.
    add(QStringLiteral(":/CoreUIRes/images/ToolBoxArtChineseGeomeryFontStroke.png"), QStringLiteral("editor item 986"),
        16);
    for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
        add(tab.icon, QStringLiteral("tab %1").arg(tab.index), 16);
        for (int g = 0; g < tab.groupCount; ++g)
            add(tab.groups[g].icon, QStringLiteral("group %1").arg(tab.groups[g].id), 32);
    }
    // Bar rows hold bare file names, unlike the toolbox tables, which hold whole resource paths.
    const QString images = QStringLiteral(":/CoreUIRes/images/");
    for (const ToolBarActionRow& row : DXUI::formattingRows)
        add(images + QLatin1String(row.icon), QStringLiteral("bar %1").arg(row.id), 16);
    for (const ToolBarActionRow& row : DXUI::drawingRows)
        add(images + QLatin1String(row.icon), QStringLiteral("bar %1").arg(row.id), 16);
}

void TestToolBoxImages::everyNamedImageResolves()
{
    QFETCH(QString, path);
    QFETCH(int, side);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " is not compiled in"));
    QCOMPARE(image.size(), QSize(side, side));
    // The twin is loaded by its explicit name and measured in pixels, as QImage::size() ignores
    // the device-pixel ratio. A side of 16 therefore needs a 32 x 32 twin, and a side of 32 needs
    // 64 x 64.
    const QImage large(twin(path));
    QVERIFY2(!large.isNull(), qPrintable(twin(path) + " is not compiled in"));
    QCOMPARE(large.size(), QSize(2 * side, 2 * side));
}

void TestToolBoxImages::committedImagesAreTheGeneratorsOwn()
{
    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The generator's one argument is the folder to draw into, which QTemporaryDir removes at the
    // end of the test. Its error output goes straight to the test's own.
    generator.start(QStringLiteral(TOOLBOX_IMAGE_GENERATOR), {fresh.path()});
    // No clock of its own: on a loaded machine the generator can take minutes,
    // and CTest's timeout bounds the run.
    QVERIFY2(generator.waitForFinished(-1), "the generator did not finish");
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             "the generator reported errors (see above)");

    const QString committed = QStringLiteral(TOOLBOX_IMAGE_FOLDER);
    const QStringList drawn = imageFiles(fresh.path());
    const QStringList kept = imageFiles(committed);
    // The names are compared in both directions before any picture is. QVERIFY2 leaves the
    // function on failure, so the loop below runs only when both folders hold the same files.
    const QSet<QString> drawnSet(drawn.cbegin(), drawn.cend()), keptSet(kept.cbegin(), kept.cend());
    const QStringList missing = (drawnSet - keptSet).values(), stale = (keptSet - drawnSet).values();
    QVERIFY2(missing.isEmpty(), qPrintable("not committed (run scripts/gen_toolbox_images.sh): " + missing.join(' ')));
    QVERIFY2(stale.isEmpty(), qPrintable("committed but drawn no more: " + stale.join(' ')));
    QStringList differing;
    // Files are loaded and compared as images, not byte by byte. The size test comes first, so
    // images of unequal size never reach CountDiffering. Names are gathered so that one failure
    // lists every changed image.
    for (const QString& file : drawn) {
        const QImage now(QDir(fresh.path()).filePath(file)), then(QDir(committed).filePath(file));
        if (now.size() != then.size() || ReferenceImage::CountDiffering(now, then) > 0)
            differing << file;
    }
    QVERIFY2(differing.isEmpty(), qPrintable("drawn differently now (run scripts/gen_toolbox_images.sh): "
                                             + differing.join(' ')));
}

QTEST_MAIN(TestToolBoxImages)
#include "tst_toolboximages.moc"
