#ifndef DRAVIXGLOBAL_H
#define DRAVIXGLOBAL_H

#include <QtCore/qglobal.h>

// The core library exports only its facade; everything else stays hidden.
#if defined(DRAVIXCORE_LIBRARY)
#  define DRAVIXCORE_EXPORT Q_DECL_EXPORT
#else
#  define DRAVIXCORE_EXPORT Q_DECL_IMPORT
#endif

#endif // DRAVIXGLOBAL_H
