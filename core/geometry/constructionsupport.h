#ifndef CONSTRUCTIONSUPPORT_H
#define CONSTRUCTIONSUPPORT_H

// Answers of the document root that the later construction families ask
// beyond construction.h (kept here so that their files need not include
// the root's class).

class CDrawObject;

namespace DXConstructionRoot {

// The document is printed or rendered into a picture: marks that only
// help editing are left out.
bool IsOutputDrawing(CDrawObject* object);

} // namespace DXConstructionRoot

#endif // CONSTRUCTIONSUPPORT_H
