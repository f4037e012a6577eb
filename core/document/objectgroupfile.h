#ifndef OBJECTGROUPFILE_H
#define OBJECTGROUPFILE_H

// The object-group file (".DGO"): a mark, a version, the document's global
// block without page setup and the object list of one group (its members,
// then the group). The object-package loaders read it back.

#include "document/objectgrouphead.h"

#include <QtCore/QString>
#include <QtCore/QVector>

class QIODevice;
class CDXDraTypesetArea;
class CDrawObject;
class CGeometryCombo;

// Writes the whole file to an open device; false on a write error.
bool DXWriteObjectGroup(CDXDraTypesetArea* root, CGeometryCombo* group, QIODevice* device);

// The name a chosen group-file name is saved under: ".DGO" appended
// unless it ends so in any letter case.
QString DXGroupFileName(const QString& chosen);

#endif // OBJECTGROUPFILE_H
