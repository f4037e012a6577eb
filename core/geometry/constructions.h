#ifndef CONSTRUCTIONS_H
#define CONSTRUCTIONS_H

// The construction families, for the class-id table (their maker is the
// figures' DXMakeBasicShape).

#include "geometry/circlepoints.h"
#include "geometry/lineconstructions.h"
#include "geometry/mirrors.h"
#include "geometry/perpendiculars.h"
#include "geometry/pointconstructions.h"
#include "geometry/polygoncircles.h"
#include "geometry/tangents.h"
#include "geometry/twolines.h"

#endif // CONSTRUCTIONS_H
