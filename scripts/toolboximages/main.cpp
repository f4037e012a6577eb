// Renders every image that the UI-core toolbox tables, its two tool bars and
// its context actions name, each 16 x 16 with a 32 x 32 "@2x" twin, into a
// folder laid out as the UI-core resources are ("images/...",
// "images2/subject/..."). Items whose class is not built yet get their
// group's placeholder; the generator lists them, so that the issues that
// build those classes can run it again.
//
//   gentoolboximages OUTPUT_FOLDER
//
// Run it on the offscreen platform (scripts/gen_toolbox_images.sh does).

#include "editortabs.h"
#include "imageplan.h"
#include "render.h"
#include "windows/dxconfig.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// Whether an image is drawn, and only inside its one-pixel margin.
QString checkInk(const QImage& image)
{
    const int side = image.width(), border = int(image.devicePixelRatio());
    int ink = 0, outside = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (qAlpha(image.pixel(x, y)) <= 24)
                continue;
            ++ink;
            if (x < border || y < border || x >= side - border || y >= side - border)
                ++outside;
        }
    }
    if (ink < 2 * border * border)
        return QStringLiteral("draws (almost) nothing");
    if (outside > 0)
        return QStringLiteral("draws %1 pixels in the margin").arg(outside);
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: gentoolboximages OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QString error;
    if (!LoadImageFonts(&error)) {
        err << error << '\n';
        return 1;
    }
    // Objects that name their data by a text (the packaged apparatus
    // pictures find their package entries so) need the texts, as in the editor.
    if (!CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))) {
        err << "the text resources cannot be read\n";
        return 1;
    }

    const ImagePlan plan = PlanToolBoxImages(CanPlaceObject);
    QStringList errors = plan.errors;
    for (const ImageJob& job : plan.jobs) {
        for (int dpr : {1, 2}) {
            const QImage image = RenderToolBoxImage(job, dpr, &error);
            const QString file = dpr == 1 ? job.file : TwinImageName(job.file);
            if (image.isNull()) {
                errors << QStringLiteral("%1 (%2): %3").arg(file, job.origin, error);
                continue;
            }
            const QString ink = checkInk(image);
            if (!ink.isEmpty())
                errors << QStringLiteral("%1 (%2) %3").arg(file, job.origin, ink);
            const QString path = folder.filePath(file);
            if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG"))
                errors << QStringLiteral("%1 cannot be written").arg(path);
        }
    }

    errors << RenderEditorTabImages(folder);

    int total = 0;
    for (auto group = plan.placeholders.cbegin(); group != plan.placeholders.cend(); ++group) {
        QStringList ids;
        for (int id : group.value())
            ids << QString::number(id);
        out << "placeholder group " << group.key() << " (caption " << plan.groupCaptionKeys.value(group.key())
            << "): " << ids.size() << " items: " << ids.join(QLatin1Char(' ')) << '\n';
        total += ids.size();
    }
    out << plan.jobs.size() << " images written, " << total << " items show a placeholder\n";
    out.flush();
    for (const QString& e : qAsConst(errors))
        err << "error: " << e << '\n';
    return errors.isEmpty() ? 0 : 1;
}
