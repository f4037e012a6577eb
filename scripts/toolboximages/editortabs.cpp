/*
 * Composes each toolbox tab's picture from an item image already in the folder and the tab's title
 * filled as an outline, at single and double size. Failures are gathered as text and the loop
 * moves on, so one call reports on every tab.
 */
#include "editortabs.h"

#include "render.h"
#include "toolbox/toolboxrecords.h"
#include "windows/dxconfig.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {

const QString kCoreRoot = QStringLiteral(":/DravixCore/");
constexpr int kTabWidth = 64;
constexpr int kTabHeight = 16;

// The first item of the tab that has an image.
QString firstItemFile(const DXUI::ToolBoxTabStruct& tab)
{
    // Icons outside kCoreRoot are passed over, because the result must be a path relative to it;
    // an empty string means that none qualified.
    for (int g = 0; g < tab.nGroupCount; ++g)
        for (int i = 0; i < tab.pGroups[g].nItemCount; ++i)
            if (tab.pGroups[g].pItems[i].strIcon.startsWith(kCoreRoot))
                return tab.pGroups[g].pItems[i].strIcon.mid(kCoreRoot.size());
    return QString();
}

} // namespace

QStringList RenderEditorTabImages(const QDir& folder)
{
    QStringList errors;
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs) {
        const QString file = tab.strIcon.mid(kCoreRoot.size());
        const QString item = firstItemFile(tab);
        const QString title = CDXConfig::getTextResource(tab.strTitleKey);
        for (int dpr : {1, 2}) {
            const QString name = dpr == 1 ? file : TwinImageName(file);
            const QString path = folder.filePath(name);
            // A file already there counts as an item's image and is kept, so tab images left from
            // an earlier run are reported too.
            if (QFileInfo::exists(path)) {
                errors << QStringLiteral("%1 is an item image too").arg(name);
                continue;
            }
            const QImage picture(folder.filePath(dpr == 1 ? item : TwinImageName(item)));
            QPainterPath text = ImageTextPath(QStringLiteral("cjk"), 11.0 * dpr, title);
            if (picture.isNull() || text.isEmpty()) {
                errors << QStringLiteral("tab %1: no picture of %2 or no outline of its title").arg(tab.nIndex).arg(item);
                continue;
            }
            QImage image(kTabWidth * dpr, kTabHeight * dpr, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawImage(QPoint(0, 0), picture);
            // The title centred in the room right of the picture.
            const QRectF room(18.0 * dpr, 0, (kTabWidth - 19.0) * dpr, kTabHeight * dpr);
            // At dpr 1 the room runs from x = 18 to 63, centre 40.5, leaving one pixel free on the
            // right; at dpr 2 it runs from 36 to 126.
            const QRectF bounds = text.boundingRect();
            text.translate(room.center() - bounds.center());
            painter.fillPath(text, QColor(0x30, 0x30, 0x30));
            painter.end();
            // The name may contain subfolders, which save() does not create.
            if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG"))
                errors << QStringLiteral("%1 cannot be written").arg(path);
        }
    }
    return errors;
}
