#ifndef SLIDECANVAS_H
#define SLIDECANVAS_H

// The root's canvas while a slide show runs (its slide page is not -1): a
// picture the size of the screen, black, with the document rendered at the
// root's zoom, scroll offsets and left offset, pages without gaps.

class CDXDraTypesetArea;

// Renders the canvas into the root's slide picture afresh.
void DXPaintSlideCanvas(CDXDraTypesetArea* root);

#endif // SLIDECANVAS_H
