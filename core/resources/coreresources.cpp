/*
 * Registers two compiled-in resource sets once, through a static variable's initialiser.
 */
#include "coreresources.h"

#include <QtCore/qglobal.h>

void DravixInitCoreResources()
{
    static const bool s_bDone = [] {
        Q_INIT_RESOURCE(core);
        Q_INIT_RESOURCE(coreimages);
        return true;
    }();
    Q_UNUSED(s_bDone);
}
