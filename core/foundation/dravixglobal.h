#ifndef DRAVIXGLOBAL_H
#define DRAVIXGLOBAL_H

#include <QtCore/qglobal.h>

// Marks the core library's facade; what the library exports is decided by
// its version script (dravixqtcore.map).
#if defined(DRAVIXCORE_LIBRARY)
#  define DRAVIXCORE_EXPORT Q_DECL_EXPORT
#else
#  define DRAVIXCORE_EXPORT Q_DECL_IMPORT
#endif

#endif // DRAVIXGLOBAL_H
