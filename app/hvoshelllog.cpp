/*
 * Defines the shell's log category, with info as its lowest enabled level.
 */
#include "hvoshelllog.h"

Q_LOGGING_CATEGORY(lcShell, "dravix.shell", QtInfoMsg)
