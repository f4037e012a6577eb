#ifndef SIMULATIONHOST_H
#define SIMULATIONHOST_H

// What the simulation takes of the document root: the view a world is
// stepped by, found through the object's own document. The document defines
// these (document/simulationhost.cpp); the view is only named here.

class CDrawObject;
class CDXDocument;
class Engine_Active_World;

// The view showing the document the object belongs to; null for an object
// outside any shown document.
CDXDocument *DXSimulationView(CDrawObject *pObject);
// Draws the whole document of the object again at once (a new object
// placed by the simulation itself).
void DXSimulationRepaintNow(CDrawObject *pObject);

// A full redraw of the document the object belongs to (a solved circuit
// changes what every element shows).
void DXSimulationRepaint(CDrawObject *pObject);

// The view's stepped worlds: a world enters when it finds its view and
// leaves when it is deleted; starting a world starts the view's timer.
void DXSimulationAddWorld(CDXDocument *pView, Engine_Active_World *pWorld);
void DXSimulationRemoveWorld(CDXDocument *pView, Engine_Active_World *pWorld);
void DXSimulationStartTimer(CDXDocument *pView);

#endif // SIMULATIONHOST_H
