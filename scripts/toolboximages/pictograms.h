#ifndef PICTOGRAMS_H
#define PICTOGRAMS_H

#include <QString>

// Pictograms are short drawing scripts on a 16 x 16 box (y down). Keys:
// "item:<id>" for toolbox items drawn as pictograms (constructions and
// commands), "image:<file>" for tool-bar and context images, "group:<id>"
// for a group's placeholder.
//
// Script words, separated by blanks:
//   @k @b @r @g @n  pen colour: figure, construction, accent, guide, neutral
//   ~  dashes on/off     =  thick pen on/off
//   +f fill shapes with the light tone of the pen, +F with the pen, -f no fill
//   L x y x y...       open polyline        Z x y x y...   closed polygon
//   Q x y x y...       smooth curve through the points
//   C cx cy r          circle               E cx cy rx ry  ellipse
//   A cx cy r a0 span  arc (degrees, counter-clockwise from 3 o'clock)
//   J cx cy r a0 span  arc ending in an arrow head
//   R x y w h          rectangle            S x y          handle square at x, y
//   P x y              point                X x y s        cross of half-size s
//   V x0 y0 x1 y1      arrow                D x0 y0 x1 y1  arrow with two heads
//   K x y x y x y      arc through three points, first to last
//   O x y x y x y      circle through three points
//   I x y x y x y      circle inside the triangle of three points
//   H cx cy r n a0     regular polygon of n corners, first at a0 degrees
//   N px py cx cy r    the two tangents from a point to a circle
//   U cx cy r cx cy r  outer common tangents  W ...  inner common tangents
//   B cx cy r cx cy r  the overlap of two circles, filled light
//   Y ox oy            coordinate axes through the origin ox, oy
//   T x y size font text  text centred at x, y; font s serif, S sans, c CJK,
//                      m maths, followed by b for bold or i for italic
bool HasPictogram(const QString& key);
QString PictogramScript(const QString& key);

#endif // PICTOGRAMS_H
