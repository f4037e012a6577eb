#ifndef COREUIGLOBAL_H
#define COREUIGLOBAL_H

#include <QtCore/qglobal.h>

// The UI-core library exports only its three public classes.
#if defined(DRAVIXCOREUI_LIBRARY)
#  define DRAVIXCOREUI_EXPORT Q_DECL_EXPORT
#else
#  define DRAVIXCOREUI_EXPORT Q_DECL_IMPORT
#endif

#endif // COREUIGLOBAL_H
