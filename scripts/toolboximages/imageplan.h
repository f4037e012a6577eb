#ifndef IMAGEPLAN_H
#define IMAGEPLAN_H

#include <functional>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What each image file that the UI-core tables and bars name is drawn from.
enum class ImageSource {
    Object,      // the object of a class id, made by the core's factory
    Symbol,      // the character of a symbol id
    Pictogram,   // a drawn pictogram (constructions, commands, bar buttons)
    Placeholder, // the neutral pictogram of a group whose class is not built
                 // (or cannot be placed yet)
    Tile,        // a floor filled with one of the editor's fill tiles
};

struct ImageJob
{
    QString file;    // relative to the resource folder: "images/X.png"
    ImageSource source = ImageSource::Pictogram;
    int id = 0;      // class id or symbol id; group id for a placeholder
    QString key;     // pictogram key; the tile's resource path for a tile
    int scale = 1;   // 2 for the 32 x 32 group images
    QStringList slotTexts; // what an inline object's slots show, in order
    QString origin;  // what chose the source, for messages
};

struct ImagePlan
{
    QList<ImageJob> jobs;               // one per file, in the order found
    QMap<int, QList<int>> placeholders; // group id -> item ids drawn as placeholders
    QMap<int, QString> groupCaptionKeys;
    QStringList errors;
};

// Walks the subject tabs (items of a tab's groups, then the tab's group
// images), then the tab images, the two bars and the context actions. The
// first row that names a file decides what it shows. An object is drawn when
// `placeable` says its class can be placed on a page; a class the editor
// does not place yet (it waits for a dialog) shows its group's placeholder.
ImagePlan PlanToolBoxImages(const std::function<bool(int)>& placeable);

#endif // IMAGEPLAN_H
