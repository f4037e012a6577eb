// The chooser's preview step (OnChangePreview) on a 20 MB PNG and on a
// saved group of 5,000 and of 50,000 rectangles, beside reading the same files alone:
// the picture through QImageReader, the group through the group reader
// (CDrawObject_Geometry_LoadGroup::LoadFromFile) without the placing. Each
// timed step starts from an empty preview: a folder is previewed between
// runs, which clears the last file's objects outside the clock. The
// preview's repaint is queued, not timed.
#include "../common/benchtimer.h"

#include "dialogs/selectnlodialog.h"
#include "document/dialogquillet.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "resources/coreresources.h"
#include "solids/loadgroup.h"
#include "windows/dxconfig.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileSystemModel>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRepeats = 10;
// Groups of 5,000 and of 50,000 rectangles, 100 a row: the reader's cost
// should grow with the members, no faster.
constexpr int kGroupSizes[] = {5000, 50000};
constexpr int kColumns = 100;
// A square of noise: PNG barely compresses it, about 20 MB on disk.
constexpr int kSide = 2600;

bool writeNoisePng(const QString& path)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    std::mt19937 random(34);
    for (int y = 0; y < kSide; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x)
            line[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return image.save(path, "PNG", 0);
}

// count rectangles of 2 x 1 mm in one group, saved by the core's writer.
bool writeGroup(const QString& path, int count)
{
    CDXDraTypesetArea root;
    root.NewFile();
    CGeometryCombo group;
    std::vector<std::unique_ptr<CGeometryObject>> members;
    constexpr int w = 200, h = 100;
    for (int i = 0; i < count; ++i) {
        members.emplace_back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(100)));
        CGeometryObject* member = members.back().get();
        if (!member)
            return false;
        member->m_pParent = &root;
        member->m_nX = 100 + (i % kColumns) * w;
        member->m_nY = 200 + (i / kColumns) * h;
        member->m_nWidth = w;
        member->m_nHeight = h;
        member->m_ptPoints[1] = QPoint(w, 0);
        member->m_ptPoints[2] = QPoint(w, h);
        member->m_ptPoints[3] = QPoint(0, h);
        group.AddMember(member);
    }
    group.m_nX = 100;
    group.m_nY = 200;
    group.m_nWidth = kColumns * w;
    group.m_nHeight = (count / kColumns) * h;
    QString name = path;
    const bool saved = root.SaveAsDrawObjectGroup(&group, name);
    for (auto& member : members)
        group.RemoveMember(member.get());
    return saved;
}

// Best of kRepeats: before each run, untimed, the folder is previewed,
// which frees the last run's objects.
double previewMs(CSelectNloDialog& chooser, const QString& file, const QString& folder)
{
    QTreeView* tree = chooser.Tree();
    QFileSystemModel* model = chooser.Model();
    double best = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        tree->setCurrentIndex(model->index(folder));
        chooser.OnChangePreview();
        tree->setCurrentIndex(model->index(file));
        best = std::min(best, BenchBestMs(1, [&] { chooser.OnChangePreview(); }));
    }
    // A preview that refused the file would time nothing.
    const QVector<CDrawObject*>* shown = chooser.PreviewDocument()->GetObjectList(0x40);
    if (!shown || shown->isEmpty())
        std::fprintf(stderr, "the preview does not show %s\n", qPrintable(file));
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DravixInitCoreResources();
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("noise.png"));
    const QString folder = dir.filePath(QStringLiteral("empty"));
    QDir(dir.path()).mkpath(QStringLiteral("empty"));
    QStringList groups;
    for (int count : kGroupSizes) {
        groups.append(dir.filePath(QStringLiteral("rects%1.DGO").arg(count)));
        if (!writeGroup(groups.last(), count)) {
            std::fprintf(stderr, "could not write the sample files\n");
            return 1;
        }
    }
    if (!writeNoisePng(png)) {
        std::fprintf(stderr, "could not write the sample files\n");
        return 1;
    }

    const double readPicture = BenchBestMs(kRepeats, [&] {
        QImageReader reader(png);
        const QImage image = reader.read();
        if (image.isNull())
            std::fprintf(stderr, "QImageReader failed\n");
    });
    // The loaded groups are freed after the clock, as the preview's are.
    CDXDraTypesetArea root;
    root.NewFile();
    QVector<double> readGroup;
    for (const QString& dgo : qAsConst(groups)) {
        std::vector<std::unique_ptr<CDrawObject_Geometry_LoadGroup>> loaded;
        readGroup.append(BenchBestMs(kRepeats, [&] {
            loaded.push_back(std::make_unique<CDrawObject_Geometry_LoadGroup>(4, 4000, 2000));
            loaded.back()->m_pParent = &root;
            QString path = dgo;
            if (!loaded.back()->LoadFromFile(path))
                std::fprintf(stderr, "group reader failed\n");
        }));
    }

    CSelectNloDialog chooser;
    chooser.SetTreeRoot(dir.path());
    const double previewPicture = previewMs(chooser, png, folder);
    QVector<double> previewGroup;
    for (const QString& dgo : qAsConst(groups))
        previewGroup.append(previewMs(chooser, dgo, folder));
    chooser.reject();

    std::printf("chooser preview, best of %d (ms)\n", kRepeats);
    std::printf("PNG %dx%d, %.1f MB   OnChangePreview %8.2f   QImageReader::read %8.2f\n", kSide, kSide,
                QFileInfo(png).size() / 1e6, previewPicture, readPicture);
    for (int i = 0; i < groups.size(); ++i)
        std::printf(".DGO %d objects, %.1f MB OnChangePreview %8.2f   group reader alone %8.2f\n", kGroupSizes[i],
                    QFileInfo(groups.at(i)).size() / 1e6, previewGroup.at(i), readGroup.at(i));
    return 0;
}
