// Reads arbitrary bytes as the command strings a host sends to the editor
// form, in both forms, and runs what they name against a recording target.
#include "../../core/windows/form/recordingcalls.h"

#include "windows/formcommands.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void check(const QString& command)
{
    FormCommand parsed;
    if (FormCommands::parseToolbox(command, &parsed)) {
        if (!parsed.row || command.split(QLatin1Char('+')).size() != 2)
            __builtin_trap();
        RecordingCalls calls;
        FormCommands::run(parsed, calls);
        if (calls.calls.size() > 1)
            __builtin_trap();
    }
    parsed = FormCommand();
    if (FormCommands::parseToolBar(command, &parsed)) {
        if (!parsed.row || parsed.row->params == FormParams::Uint || !std::isfinite(parsed.args.real))
            __builtin_trap();
        RecordingCalls calls;
        FormCommands::run(parsed, calls);
        if (calls.calls.size() != 1)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    check(QString::fromUtf8(bytes));
    check(QString::fromLatin1(bytes));
    return 0;
}
