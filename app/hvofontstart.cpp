#include "hvofontstart.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace {

std::future<void> &fontStart()
{
    static std::future<void> start;
    return start;
}

} // namespace

void HvoBeginFontStart()
{
    std::future<void> &start = fontStart();
    if (start.valid())
        return;
    try {
        start = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first font reads the configuration.
    }
}

void HvoFinishFontStart()
{
    std::future<void> &start = fontStart();
    if (start.valid())
        start.get();
}
