#include "coreuiresources.h"

#include <QtCore/qglobal.h>

void DravixInitCoreUIResources()
{
    static const bool s_bDone = [] {
        Q_INIT_RESOURCE(coreui);
        Q_INIT_RESOURCE(coreuiimages);
        return true;
    }();
    Q_UNUSED(s_bDone);
}
