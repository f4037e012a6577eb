#ifndef CORERESOURCES_H
#define CORERESOURCES_H

#include "foundation/dravixglobal.h"

class QTranslator;

// Registers the core library's compiled-in resources. Safe to call more than
// once; the configuration calls it before the first resource is read, which
// also keeps the resource object from being dropped when the static core is
// linked into a test.
void DravixInitCoreResources();

// Installs Qt's own Chinese translation (standard buttons, file dialogs) in
// the running application, once. Null when no application runs or the
// translation is not installed on this system; the texts then stay Qt's
// English ones. The translator belongs to the application.
DRAVIXCORE_EXPORT QTranslator* DravixLoadQtTranslation();

#endif // CORERESOURCES_H
