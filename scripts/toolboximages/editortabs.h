#ifndef EDITORTABS_H
#define EDITORTABS_H

#include <QDir>
#include <QStringList>

// The tab images of the editor's toolbox, 64 x 16 with 128 x 32 "@2x"
// twins: the image of the tab's first item beside the tab's title, which
// the tab bar on the window's left shows running along the tab. Drawn after
// the item images, which they take their picture from; the errors.
QStringList RenderEditorTabImages(const QDir& folder);

#endif // EDITORTABS_H
