#ifndef OBJECTGROUPHEAD_H
#define OBJECTGROUPHEAD_H

// The head of an object-group file (".DGO"): the mark and version records.
// The document writes group files (document/objectgroupfile.h); the object
// families' group loaders read them, and need no more of the document than
// this.

class QIODevice;

extern const char _szDravixObjectGroupMark[];

// Writes the mark and version records.
void DXWriteObjectGroupHead(QIODevice* device);

// Checks the mark and version records at the device's position; true with
// the device placed at the first block after them.
bool DXReadObjectGroupHead(QIODevice* device);

#endif // OBJECTGROUPHEAD_H
