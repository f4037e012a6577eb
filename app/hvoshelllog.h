#ifndef HVOSHELLLOG_H
#define HVOSHELLLOG_H

#include <QLoggingCategory>

// The shell's diagnostic lines (start-up steps, the platform's data, focus
// and network traces). Off by default; QT_LOGGING_RULES="dravix.shell.debug=true"
// shows them.
Q_DECLARE_LOGGING_CATEGORY(lcShell)

#endif // HVOSHELLLOG_H
