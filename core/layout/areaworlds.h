#ifndef AREAWORLDS_H
#define AREAWORLDS_H

// What a paragraph area asks of the simulation worlds it owns. The worlds'
// classes live with the simulation, which defines these.

class CDXParaTypesetArea;
class QIODevice;

// Deletes the area's worlds (after its objects) and clears its pointers.
void DXDeleteAreaWorlds(CDXParaTypesetArea *pArea);
// Writes the record of the area's stepped world, which it has.
void DXWriteAreaWorld(CDXParaTypesetArea *pArea, QIODevice *pDevice);

#endif // AREAWORLDS_H
