#include "imageplan.h"

#include "menuimages.h"
#include "pictograms.h"
#include "toolbartables.h"
#include "toolboxtables.h"

#include "foundation/deriveclassinfo.h"
#include "toolbox/toolboxrecords.h"
#include "foundation/drawobjectfactory.h"
#include "windows/dxtoolbarmanager.h"

#include <QSet>

namespace {

const QString kUiRoot = QStringLiteral(":/CoreUIRes/");
const QString kCoreRoot = QStringLiteral(":/DravixCore/");

// The simulated floors show the editor's own fill tiles.
const struct
{
    const char* file;
    const char* tile;
} kTileImages[] = {
    {"images/Ice2.png", ":/DravixCore/images/Ice.png"},
    {"images/Grass2.png", ":/DravixCore/images/Grass.png"},
};

// Bar commands that insert an object show the object. The picture box
// (9048) and the text box (9049) hold nothing when new, so their
// pictograms show the frame instead.
const struct
{
    int command;
    int object;
} kInsertingCommands[] = {
    {9081, 995}, // chart
};

// Command items show the object they make: the pinyin commands what they
// make of a character (its pinyin over it, the pinyin word that stands for
// it), the transfer command its electron-transfer arrow.
const struct
{
    int item;
    int object;
    const char* texts[2];
} kCommandObjects[] = {
    {51498, 1351, {"汉", "hàn"}},
    {51499, 1352, {"hàn", nullptr}},
    {9271, 4602, {nullptr, nullptr}},
};

// The editor's table of three more groups (read by nothing) names two
// images of physics groups of its own; each shows its group's first item.
// Its third row names the chemistry tab's image.
const struct
{
    const char* file;
    int group;
} kEditorGroupImages[] = {
    {"images/ToolBoxPhysicsElectricsElementMenu.png", 21},
    {"images/ToolBoxPhysicsElectromagenticsMenu.png", 22},
};

// Both roots compile the one folder of the UI-core resources.
QString fileOf(const QString& resource)
{
    for (const QString& root : {kUiRoot, kCoreRoot}) {
        if (resource.startsWith(root))
            return resource.mid(root.size());
    }
    return QString();
}

class Planner
{
public:
    explicit Planner(const std::function<bool(int)>& placeable) : m_placeable(placeable) {}

    ImagePlan plan;

    // The source an item's image is drawn from.
    ImageJob itemJob(const ToolBoxItemStruct& item, int group)
    {
        ImageJob job;
        job.origin = QStringLiteral("item %1 of group %2").arg(item.id).arg(group);
        if (item.handlerName == QLatin1String("InsertMathSymbol")) {
            job.source = ImageSource::Symbol;
            job.id = item.id;
            return job;
        }
        // The floors show their tiles, even once their class is built.
        for (const auto& tile : kTileImages) {
            if (fileOf(item.icon) == QLatin1String(tile.file)) {
                job.source = ImageSource::Tile;
                job.key = QLatin1String(tile.tile);
                return job;
            }
        }
        for (const auto& command : kCommandObjects) {
            if (command.item == item.id && m_placeable(command.object)) {
                job.source = ImageSource::Object;
                job.id = command.object;
                for (const char* text : command.texts)
                    if (text)
                        job.slotTexts << QString::fromUtf8(text);
                return job;
            }
        }
        long parent = 0;
        char flag = 0;
        const bool derived = GetDeriveClassInfo(item.id, parent, flag);
        const DXClassIdRow* row = DXFindClassIdRow(item.id);
        // An item with a pictogram of its own shows it: constructions, which
        // need parents to be made, and objects too alike or too faint when
        // shrunk to 16 pixels.
        const QString key = QStringLiteral("item:%1").arg(item.id);
        if (HasPictogram(key)) {
            job.source = ImageSource::Pictogram;
            job.key = key;
            return job;
        }
        if (item.handlerName == QLatin1String("OnDrawObject") && !derived && row && row->maker
            && m_placeable(item.id)) {
            job.source = ImageSource::Object;
            job.id = item.id;
            return job;
        }
        if (derived)
            plan.errors << QStringLiteral("construction %1 has no pictogram").arg(item.id);
        job.source = ImageSource::Placeholder;
        job.id = group;
        job.key = QStringLiteral("group:%1").arg(group);
        if (!HasPictogram(job.key))
            plan.errors << QStringLiteral("group %1 has no placeholder pictogram").arg(group);
        return job;
    }

    void add(const QString& resource, ImageJob job)
    {
        if (resource.isEmpty())
            return;
        job.file = fileOf(resource);
        if (job.file.isEmpty()) {
            plan.errors << QStringLiteral("%1 is outside the resource roots").arg(resource);
            return;
        }
        if (m_files.contains(job.file))
            return;
        // An image with a pictogram of its own shows it, whichever row
        // names it first.
        const QString own = QStringLiteral("image:") + job.file.section(QLatin1Char('/'), -1);
        if (HasPictogram(own) && job.key != own) {
            job.source = ImageSource::Pictogram;
            job.key = own;
            job.id = 0;
        }
        // An item's image is 16 x 16 wherever a group names it too.
        if (m_itemFiles.contains(job.file))
            job.scale = 1;
        m_files.insert(job.file);
        plan.jobs << job;
    }

    void addItem(const ToolBoxItemStruct& item, int group)
    {
        if (item.id == 0 || item.icon.isEmpty())
            return;
        m_shown << ShownItem{item.id, group, fileOf(item.icon)};
        add(item.icon, itemJob(item, group));
    }

    // A group's image is its first item's, unless an item names it.
    ImageJob firstItemJob(const ToolBoxGroupStruct& group)
    {
        for (int i = 0; i < group.itemCount; ++i) {
            if (group.items[i].id != 0)
                return itemJob(group.items[i], group.id);
        }
        ImageJob job;
        job.source = ImageSource::Placeholder;
        job.id = group.id;
        job.key = QStringLiteral("group:%1").arg(group.id);
        return job;
    }

    ImageJob barJob(const ToolBarActionRow& row)
    {
        ImageJob job;
        job.key = QStringLiteral("image:%1").arg(QLatin1String(row.icon));
        job.origin = QStringLiteral("bar action %1").arg(row.id);
        for (const auto& command : kInsertingCommands) {
            const DXClassIdRow* object = DXFindClassIdRow(command.object);
            if (command.command == row.id && object && object->maker && m_placeable(command.object)) {
                job.source = ImageSource::Object;
                job.id = command.object;
                return job;
            }
        }
        if (!HasPictogram(job.key))
            plan.errors << QStringLiteral("bar action %1 has no pictogram").arg(row.id);
        return job;
    }

    void run()
    {
        for (const SubjectTabStruct& tab : DXUI::subjectTabs)
            for (int g = 0; g < tab.groupCount; ++g)
                for (int i = 0; i < tab.groups[g].itemCount; ++i)
                    m_itemFiles.insert(fileOf(tab.groups[g].items[i].icon));
        // The editor's own items (those only its toolbox has) show theirs too.
        for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs)
            for (int g = 0; g < tab.nGroupCount; ++g)
                for (int i = 0; i < tab.pGroups[g].nItemCount; ++i)
                    m_itemFiles.insert(fileOf(tab.pGroups[g].pItems[i].strIcon));
        QSet<const ToolBoxGroupStruct*> seen;
        for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
            if (seen.contains(tab.groups))
                continue;
            seen.insert(tab.groups);
            for (int g = 0; g < tab.groupCount; ++g) {
                const ToolBoxGroupStruct& group = tab.groups[g];
                plan.groupCaptionKeys[group.id] = group.idText;
                for (int i = 0; i < group.itemCount; ++i)
                    addItem(group.items[i], group.id);
            }
            // A group image of its own name is drawn at 32 x 32; one that
            // names its first item's image is that image.
            for (int g = 0; g < tab.groupCount; ++g) {
                ImageJob job = firstItemJob(tab.groups[g]);
                job.origin = QStringLiteral("group %1").arg(tab.groups[g].id);
                job.scale = 2;
                add(tab.groups[g].icon, job);
            }
        }
        for (const auto& image : kEditorGroupImages) {
            for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
                for (int g = 0; g < tab.groupCount; ++g) {
                    if (tab.groups[g].id != image.group)
                        continue;
                    ImageJob job = firstItemJob(tab.groups[g]);
                    job.origin = QStringLiteral("editor group image of group %1").arg(image.group);
                    job.scale = 2;
                    add(kCoreRoot + QLatin1String(image.file), job);
                }
            }
        }
        // The formatting tab stands for the formatting bar and the more tab
        // for the floating bar: each shows its bar's first button.
        for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
            ImageJob job;
            if (tab.specialId == 9000)
                job = barJob(DXUI::formattingRows[0]);
            else if (tab.specialId == 9001)
                job = barJob(DXUI::drawingRows[0]);
            else
                job = firstItemJob(tab.groups[0]);
            job.origin = QStringLiteral("subject tab %1").arg(tab.index);
            add(tab.icon, job);
        }
        for (const ToolBarActionRow& row : DXUI::formattingRows)
            add(kUiRoot + QStringLiteral("images/") + QLatin1String(row.icon), barJob(row));
        for (const ToolBarActionRow& row : DXUI::drawingRows)
            add(kUiRoot + QStringLiteral("images/") + QLatin1String(row.icon), barJob(row));
        // The main window's Navigation bar; its other bars name the
        // UI-core's images.
        for (const QString& image : CDXToolBarManager::NavigationImages()) {
            ImageJob job;
            job.key = QStringLiteral("image:") + image;
            job.origin = QStringLiteral("navigation bar image %1").arg(image);
            if (!HasPictogram(job.key))
                plan.errors << QStringLiteral("navigation bar image %1 has no pictogram").arg(image);
            add(kCoreRoot + QStringLiteral("images/") + image, job);
        }
        for (const ContextMenuActionStruct& row : DXUI::contextMenuActions) {
            if (row.icon.isEmpty())
                continue;
            ImageJob job;
            job.key = QStringLiteral("image:%1").arg(row.icon.section(QLatin1Char('/'), -1));
            job.origin = QStringLiteral("context action %1").arg(row.id);
            if (!HasPictogram(job.key))
                plan.errors << QStringLiteral("context action %1 has no pictogram").arg(row.id);
            add(row.icon, job);
        }
        for (const MenuImage& menu : kMenuImages) {
            ImageJob job;
            job.key = QStringLiteral("image:%1.png").arg(QLatin1String(menu.name));
            job.origin = QStringLiteral("menu image %1").arg(QLatin1String(menu.name));
            if (PictogramScript(job.key).isEmpty())
                plan.errors << QStringLiteral("menu image %1 has no pictogram").arg(QLatin1String(menu.name));
            add(kCoreRoot + QStringLiteral("images/") + QLatin1String(menu.name) + QStringLiteral(".png"), job);
        }
        // The items that show a placeholder, whichever item chose it.
        QMap<QString, ImageSource> sources;
        for (const ImageJob& job : qAsConst(plan.jobs))
            sources.insert(job.file, job.source);
        for (const ShownItem& item : qAsConst(m_shown)) {
            if (sources.value(item.file) != ImageSource::Placeholder)
                continue;
            QList<int>& ids = plan.placeholders[item.group];
            if (!ids.contains(item.id))
                ids << item.id;
        }
    }

private:
    struct ShownItem
    {
        int id;
        int group;
        QString file;
    };
    const std::function<bool(int)>& m_placeable;
    QSet<QString> m_files;
    QSet<QString> m_itemFiles;
    QList<ShownItem> m_shown;
};

} // namespace

ImagePlan PlanToolBoxImages(const std::function<bool(int)>& placeable)
{
    Planner planner(placeable);
    planner.run();
    return planner.plan;
}
