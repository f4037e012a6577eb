#ifndef MENUIMAGES_H
#define MENUIMAGES_H

// The images of the main window's menus, "images/<name>.png" under the
// editor's root. Only these menu items show an image; every other name a
// menu row gives stays without a file, so that its item shows no icon.
struct MenuImage
{
    const char* name;   // file name without its ending
    const char* script; // a pictogram script, or empty to show `sameAs`
    const char* sameAs; // a bar image whose pictogram the item shares
};

extern const MenuImage kMenuImages[33];

#endif // MENUIMAGES_H
