#ifndef CONSTRUCTIONS_H
#define CONSTRUCTIONS_H

// The construction families, for the class-id table (their maker is the
// figures' DXMakeBasicShape).

#include "geometry/arcsandmarks.h"
#include "geometry/circlepoints.h"
#include "geometry/copies.h"
#include "geometry/dimensions.h"
#include "geometry/lineconstructions.h"
#include "geometry/linetools.h"
#include "geometry/mirrors.h"
#include "geometry/perpendiculars.h"
#include "geometry/picks.h"
#include "geometry/pointconstructions.h"
#include "geometry/polygoncircles.h"
#include "geometry/regionfills.h"
#include "geometry/roundjoin.h"
#include "geometry/tangents.h"
#include "geometry/trianglelines.h"
#include "geometry/twolines.h"

#endif // CONSTRUCTIONS_H
