#ifndef COREUIRESOURCES_H
#define COREUIRESOURCES_H

// Registers the UI-core library's compiled-in resources; see
// DravixInitCoreResources for why this is called explicitly.
void DravixInitCoreUIResources();

#endif // COREUIRESOURCES_H
