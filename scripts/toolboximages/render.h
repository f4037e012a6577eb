#ifndef RENDER_H
#define RENDER_H

#include "imageplan.h"

#include <QImage>
#include <QPainterPath>
#include <QString>

// Every image is 16 x 16 logical pixels at 72 dpi with a one-pixel margin;
// dpr 2 gives its 32 x 32 twin from the same drawing.
constexpr int kIconSize = 16;

// Loads the fonts the images are drawn with from their Debian files, so
// that the images are the same on every machine; false when one is missing.
bool LoadImageFonts(QString* error);

// Whether the editor places a new object of the class on a page (a class
// may refuse until the dialog that fills it in exists).
bool CanPlaceObject(int id);

// The name Qt looks for beside a file at device-pixel ratio 2.
QString TwinImageName(const QString& file);

// The outline of a text in one of the loaded fonts ("cjk", "sans", ...) at
// a pixel size, its baseline at y 0; empty when a character is missing.
QPainterPath ImageTextPath(const QString& fontKey, double pixelSize, const QString& text);

// Draws the image of a job; a null image with error set when it cannot.
QImage RenderToolBoxImage(const ImageJob& job, int dpr, QString* error);

#endif // RENDER_H
