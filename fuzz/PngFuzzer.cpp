#include "pictures/PngDecoder.h"
#include "toolkit/Exceptions.h"

#include "FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        CheckDecodedPicture(DecodePng({data, size}));
    } catch (const tk::Exception&) {
        // Refusing damaged input with the program's own error is the expected outcome.
    }
    DecodeAsFile(data, size, [](PictureStream& stream) { return DecodePng(stream); });
    return 0;
}
