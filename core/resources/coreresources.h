#ifndef CORERESOURCES_H
#define CORERESOURCES_H

// Registers the core library's compiled-in resources. Safe to call more than
// once; the configuration calls it before the first resource is read, which
// also keeps the resource object from being dropped when the static core is
// linked into a test.
void DravixInitCoreResources();

#endif // CORERESOURCES_H
