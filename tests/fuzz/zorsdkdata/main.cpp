// Texts handed to the stand-in SDK: "%2B" carriage undone, then base64. A
// decoded value must survive encoding and decoding again unchanged.
#include "zorbase64.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), data ? size : 0);
    std::string bytes;
    if (!zorstandin::Base64Decode(zorstandin::UnescapePlus(text), &bytes))
        return 0;
    std::string again;
    if (!zorstandin::Base64Decode(zorstandin::UnescapePlus(zorstandin::EscapePlus(zorstandin::Base64Encode(bytes))),
                                  &again)
        || again != bytes)
        __builtin_trap();
    return 0;
}
