#ifndef FONTLISTITEMS_H
#define FONTLISTITEMS_H

// The records of the configuration's font lists. Both libraries' configuration
// objects hold them, and the pages below the windows read them through
// foundation/uicontrolhook.h; the records are plain values and own nothing.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// One entry of the font-size box: the size's name as shown and its points.
struct FontSizeItem
{
    QString dis;
    double size = 0.0;
};

// One font style of the font pages: its number and its label.
struct FontStyleItem
{
    qint32 id = 0;
    QString text;
};

#endif // FONTLISTITEMS_H
