#ifndef SIMULATIONHOST_H
#define SIMULATIONHOST_H

// What the simulation takes of the document root: the view a world is
// stepped by, found through the object's own document.

class CDrawObject;
class CDXDocument;

// The view showing the document the object belongs to; null for an object
// outside any shown document.
CDXDocument *DXSimulationView(CDrawObject *pObject);
// Draws the whole document of the object again at once (a new object
// placed by the simulation itself).
void DXSimulationRepaintNow(CDrawObject *pObject);

// A full redraw of the document the object belongs to (a solved circuit
// changes what every element shows).
void DXSimulationRepaint(CDrawObject *pObject);

#endif // SIMULATIONHOST_H
